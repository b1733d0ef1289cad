// A C# file as the build that takes the first branch of every #if group
// reads it (the wizards' reader reads that build first): the lines of the
// other branches and the #if, #elif, #else and #endif lines themselves are
// blanked, every line kept, so that line numbers hold. For tree-sitter's
// grammar, which reads every branch and so can't parse a file whose #if
// cuts a head or an "if" in two.
'use strict';

const DIRECTIVE = /^\s*#\s*(if|elif|else|endif)\b/;

function firstBranch(text) {
    const lines = text.split('\n');
    const open = [];  // of each open group: whether its current branch is the first
    let skipped = 0;  // open groups outside their first branch
    for (let i = 0; i < lines.length; ++i) {
        const directive = DIRECTIVE.exec(lines[i]);
        if (directive) {
            const word = directive[1];
            if (word === 'if') {
                open.push(true);
            } else if (word === 'endif') {
                if (open.length && !open.pop())
                    --skipped;
            } else if (open.length && open[open.length - 1]) {
                open[open.length - 1] = false;
                ++skipped;
            }
            lines[i] = '';
        } else if (skipped > 0) {
            lines[i] = '';
        }
    }
    return lines.join('\n');
}

module.exports = { firstBranch };
