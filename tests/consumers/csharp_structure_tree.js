// Lists what tree-sitter's C# grammar reads in each C# file, for
// check_structure_csharp.sh: a JSON object a line for each file named, with
// the types as the wizards' reader counts them (class, struct, interface,
// record, enum: the path of names from the outermost, the line of the
// keyword, the line of the brace that ends the body or of the ";" that ends
// a body-less type, and the names its body binds), the names the file binds
// at its top level (types, delegates, the parts of namespace names, using
// aliases), and the lines where the parse found an error (such a file is
// not compared).
//
// The grammar reads every branch of an #if group: the names of all branches
// count, as the reader adds them too. A file it can't parse whole (an #if
// that cuts a head or an "if" in two) is read cut to the build the reader
// reads first, the first branch of each group (csharp_first_branch.js), and
// marked "cut"; its other branches' names are then not compared. Lines
// count from 1.
//
// Usage: node csharp_structure_tree.js NODE_MODULES LIST
// NODE_MODULES holds web-tree-sitter and tree-sitter-c-sharp; LIST names
// one file a line.
'use strict';
const fs = require('fs');
const path = require('path');
const { firstBranch } = require('./csharp_first_branch.js');

const TYPES = new Set(['class_declaration', 'struct_declaration', 'interface_declaration', 'record_declaration',
    'enum_declaration']);
const KEYWORDS = new Set(['class', 'struct', 'interface', 'record', 'enum']);
// Declarations that stand for their branches' declarations.
const BRANCHES = new Set(['preproc_if', 'preproc_elif', 'preproc_else']);

// "@default" names "default"; "Get\u004Eame" names "GetName" (the grammar
// keeps a name's escapes as written, the compiler reads their letters).
function plain(name) {
    return name.replace(/^@/, '').replace(/\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})/g,
        (escape, short, long) => String.fromCodePoint(parseInt(short || long, 16)));
}

function line(node) {
    return node.startPosition.row + 1;
}

function explicitImplementation(node) {
    return node.namedChildren.some((child) => child.type === 'explicit_interface_specifier');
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

class Listing {
    constructor() {
        this.types = [];
        this.top = new Set();
    }

    bind(owner, word) {
        const name = plain(word);
        if (owner === null)
            this.top.add(name);
        else
            owner.members.add(name);
    }

    declarations(node, owner, outer) {
        for (const child of node.namedChildren)
            this.declaration(child, owner, outer);
    }

    declaration(node, owner, outer) {
        const name = node.childForFieldName('name');
        if (BRANCHES.has(node.type)) {
            const condition = node.childForFieldName('condition');
            for (const child of node.namedChildren)
                if (!condition || child.id !== condition.id)
                    this.declaration(child, owner, outer);
        } else if (node.type === 'namespace_declaration' || node.type === 'file_scoped_namespace_declaration') {
            for (const part of name.descendantsOfType('identifier'))
                this.top.add(plain(part.text));
            if (name.type === 'identifier')
                this.top.add(plain(name.text));
            const body = node.childForFieldName('body');
            this.declarations(body || node, null, outer);
        } else if (node.type === 'using_directive') {
            // An alias ("using Money = System.Decimal;") is a name of the
            // file, in a namespace's body too.
            if (name)
                this.top.add(plain(name.text));
        } else if (TYPES.has(node.type)) {
            this.type(node, owner, outer);
        } else if (node.type === 'delegate_declaration') {
            this.bind(owner, name.text);
        } else if (owner === null) {
            return;
        } else if (node.type === 'field_declaration' || node.type === 'event_field_declaration') {
            const variables = node.namedChildren.find((child) => child.type === 'variable_declaration');
            for (const declarator of variables.namedChildren)
                if (declarator.type === 'variable_declarator')
                    this.bind(owner, declarator.childForFieldName('name').text);
        } else if (['method_declaration', 'property_declaration', 'event_declaration'].includes(node.type)) {
            if (!explicitImplementation(node))
                this.bind(owner, name.text);
        } else if (node.type === 'indexer_declaration') {
            if (!explicitImplementation(node))
                this.bind(owner, 'Item');
        } else if (node.type === 'enum_member_declaration') {
            this.bind(owner, name.text);
        }
    }

    type(node, owner, outer) {
        const name = plain(node.childForFieldName('name').text);
        this.bind(owner, name);
        const keyword = node.children.find((child) => !child.isNamed && KEYWORDS.has(child.type));
        const body = node.childForFieldName('body');
        const declared = {
            path: outer ? outer + '/' + name : name,
            head: line(keyword || node),
            end: (body || node).endPosition.row + 1,
            members: new Set(),
        };
        this.types.push(declared);
        // A record's parameters are its properties; a class's or struct's
        // primary constructor's are not.
        if (node.type === 'record_declaration') {
            const parameters = node.namedChildren.find((child) => child.type === 'parameter_list');
            for (const parameter of parameters ? parameters.namedChildren : [])
                if (parameter.type === 'parameter')
                    declared.members.add(plain(parameter.childForFieldName('name').text));
        }
        if (body)
            this.declarations(body, declared, declared.path);
    }

    json(file, errors, cut) {
        return JSON.stringify({
            file,
            errors,
            cut,
            types: this.types.map((t) => ({ path: t.path, head: t.head, end: t.end, members: [...t.members].sort() })),
            top: [...this.top].sort(),
        });
    }
}

async function main() {
    const [modules, list] = process.argv.slice(2);
    const { Parser, Language } = require(path.join(modules, 'web-tree-sitter', 'tree-sitter.cjs'));
    await Parser.init();
    const grammar = await Language.load(path.join(modules, 'tree-sitter-c-sharp', 'tree-sitter-c_sharp.wasm'));
    const parser = new Parser();
    parser.setLanguage(grammar);
    const out = [];
    for (const file of fs.readFileSync(list, 'utf8').split('\n').filter(Boolean)) {
        const text = fs.readFileSync(file, 'utf8');
        let tree = parser.parse(text);
        let errors = errorLines(tree.rootNode);
        let cut = false;
        if (errors.length > 0 && /^\s*#\s*if\b/m.test(text)) {
            const first = parser.parse(firstBranch(text));
            if (errorLines(first.rootNode).length === 0) {
                tree.delete();
                tree = first;
                errors = [];
                cut = true;
            } else {
                first.delete();
            }
        }
        const listing = new Listing();
        if (errors.length === 0)
            listing.declarations(tree.rootNode, null, '');
        out.push(listing.json(file, errors, cut));
        tree.delete();
    }
    process.stdout.write(out.join('\n') + '\n');
}

main().catch((error) => {
    process.stderr.write(String(error && error.stack || error) + '\n');
    process.exit(1);
});
