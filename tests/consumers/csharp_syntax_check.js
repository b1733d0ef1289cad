// The syntax check of C# files newer than Mono's mcs reads (local
// functions, top-level statements, global usings), by tree-sitter's C#
// grammar: a file passes when the parse has no error node, no type
// declares a method, property, field or event twice (the same name and
// parameter types, its partial parts together), and no top-level statement
// follows a type or namespace declaration (which the compiler refuses). Of
// an #if group only the first branch is read, as a build with its symbols
// defined reads it (csharp_first_branch.js).
//
// Usage: node csharp_syntax_check.js NODE_MODULES FILE...
// Prints a line for each fault; exits 1 when there is one or when no file
// was read.
'use strict';
const fs = require('fs');
const path = require('path');
const { firstBranch } = require('./csharp_first_branch.js');

const TYPES = new Set(['class_declaration', 'struct_declaration', 'interface_declaration', 'record_declaration']);
const MEMBERS = new Set(['method_declaration', 'property_declaration', 'field_declaration', 'event_field_declaration',
    'event_declaration']);
const LATER_BRANCHES = new Set(['preproc_elif', 'preproc_else']);

function line(node) {
    return node.startPosition.row + 1;
}

function errorLines(root) {
    const lines = [];
    const walk = (node) => {
        if (node.type === 'ERROR' || node.isMissing)
            lines.push(line(node));
        else if (node.hasError)
            node.children.forEach(walk);
    };
    walk(root);
    return lines;
}

// The children a build with the #if symbols defined reads: an #if group's
// first branch in place of the group.
function readChildren(node) {
    const out = [];
    for (const child of node.namedChildren) {
        if (child.type === 'preproc_if') {
            const condition = child.childForFieldName('condition');
            for (const inner of readChildren(child))
                if (!LATER_BRANCHES.has(inner.type) && (!condition || inner.id !== condition.id))
                    out.push(inner);
        } else {
            out.push(child);
        }
    }
    return out;
}

// The names a member declares, each with its parameter types ("" for
// those without parameters).
function memberKeys(node) {
    if (node.type === 'field_declaration' || node.type === 'event_field_declaration') {
        const variables = node.namedChildren.find((child) => child.type === 'variable_declaration');
        return variables ? variables.namedChildren.filter((d) => d.type === 'variable_declarator')
            .map((d) => d.childForFieldName('name').text) : [];
    }
    if (node.namedChildren.some((child) => child.type === 'explicit_interface_specifier'))
        return [];
    const name = node.childForFieldName('name');
    const parameters = node.childForFieldName('parameters');
    const types = parameters ? parameters.namedChildren.filter((p) => p.type === 'parameter')
        .map((p) => (p.childForFieldName('type') || p).text.replace(/\s+/g, '')) : [];
    return name ? [name.text + '(' + types.join(',') + ')'] : [];
}

function check(root, file, faults) {
    const declared = new Map();  // "Outer/Inner" -> Map(key -> line)
    let declarationSeen = 0;
    const walk = (node, outer) => {
        for (const child of readChildren(node)) {
            if (child.type === 'global_statement' && declarationSeen)
                faults.push(`${file}:${line(child)}: a top-level statement after the declaration at line ` +
                    `${declarationSeen}`);
            if (outer === '' && (TYPES.has(child.type) || child.type.endsWith('namespace_declaration') ||
                child.type === 'enum_declaration' || child.type === 'delegate_declaration'))
                declarationSeen = declarationSeen || line(child);
            if (TYPES.has(child.type)) {
                const name = child.childForFieldName('name').text;
                const typePath = outer ? outer + '/' + name : name;
                if (!declared.has(typePath))
                    declared.set(typePath, new Map());
                const body = child.childForFieldName('body');
                if (body)
                    walk(body, typePath);
            } else if (child.type.endsWith('namespace_declaration')) {
                walk(child.childForFieldName('body') || child, outer);
            } else if (outer && MEMBERS.has(child.type)) {
                const members = declared.get(outer);
                for (const key of memberKeys(child)) {
                    if (members.has(key))
                        faults.push(`${file}:${line(child)}: ${outer} declares ${key} again (line ` +
                            `${members.get(key)})`);
                    else
                        members.set(key, line(child));
                }
            }
        }
    };
    walk(root, '');
}

async function main() {
    const [modules, ...files] = process.argv.slice(2);
    const { Parser, Language } = require(path.join(modules, 'web-tree-sitter', 'tree-sitter.cjs'));
    await Parser.init();
    const grammar = await Language.load(path.join(modules, 'tree-sitter-c-sharp', 'tree-sitter-c_sharp.wasm'));
    const parser = new Parser();
    parser.setLanguage(grammar);
    const faults = [];
    for (const file of files) {
        const tree = parser.parse(firstBranch(fs.readFileSync(file, 'utf8')));
        for (const at of errorLines(tree.rootNode))
            faults.push(`${file}:${at}: a syntax error`);
        check(tree.rootNode, file, faults);
        tree.delete();
    }
    if (files.length === 0)
        faults.push('no file was read');
    for (const fault of faults)
        process.stdout.write(fault + '\n');
    process.exit(faults.length ? 1 : 0);
}

main().catch((error) => {
    process.stderr.write(String(error && error.stack || error) + '\n');
    process.exit(1);
});
