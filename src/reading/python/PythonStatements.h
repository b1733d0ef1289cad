// The names one Python statement binds, read from its code alone (the
// statement's lines joined, strings turned into kPythonStringByte and
// comments dropped by PythonLineScanner). The structure reader hands each
// statement here with the scope it stands in.
#pragma once

#include "reading/python/PythonLines.h"

#include <string>
#include <string_view>
#include <vector>

// The words through which code binds names that no statement spells:
// globals()[...], vars(), locals(), setattr(module, ...), exec(...), a
// module's __dict__, sys.modules[__name__] (PythonStatement::codeBindings).
constexpr std::string_view kPythonBindingByCode[] = {"globals", "vars",     "locals", "setattr",
                                                     "exec",    "__dict__", "modules"};

// A simple statement (or a block's head) that may bind names by code.
struct PythonCodeBindingAt
{
    size_t at = 0;  // where it starts in the statement's code
    // Through locals() or vars(), which are the module's names only at the
    // module's level (in a function, its own).
    bool moduleLevelOnly = false;
    // In the body of the one-line def or class the statement opens ("def
    // f(): globals()['x'] = 1"): it runs whenever that does.
    bool inner = false;
};

enum class PythonStatementKind
{
    Simple,      // one or more simple statements ("a = 1; import os")
    Definition,  // "class", "def", "async def": its head binds the name
    Compound,    // if, elif, else, while, for, try, except, finally, with
    Match,       // "match SUBJECT:"
    Case,        // "case PATTERN:" (its captures bind)
};

// One name a statement binds, and where: in the scope the statement stands
// in, or (`inner`) in the body of the one-line class or def it opens
// ("class Money: pass", "def f(): global total; total = 1").
struct PythonBinding
{
    std::string name;
    bool inner = false;
    // A "global" declaration of the name, not a binding.
    bool declared = false;
    // Not empty: the statement binds the attribute `name` of what this name
    // names ("BuyDialog.OnOpen = _open": owner "BuyDialog"), no name of
    // the scope.
    std::string owner;
    // A "def" or "class" statement's name: what the name is.
    PythonDefinitionKind definition = PythonDefinitionKind::None;
    // Where in the statement's code the simple statement (or the import's
    // item) that binds it starts: Python binds in that order ("from m
    // import a; a = 5" binds a to 5 last).
    size_t at = 0;
    // An annotation without a value ("ID_BUY: int"): it binds nothing (in a
    // function's body it makes the name the function's own all the same).
    bool annotates = false;
};

// One name a "del" statement unbinds ("del a, (b, c)"; an attribute or an
// item deleted unbinds no name), and where its simple statement starts.
struct PythonDeletedName
{
    std::string name;
    size_t at = 0;
};

// One name an import statement binds from a module.
struct PythonImportedName
{
    // The module as written, blanks dropped: "shop_pnx", "app.shop_pnx",
    // ".shop_pnx", "." ("from . import shop_pnx").
    std::string module;
    // "from MODULE import NAME [as ALIAS]": NAME ("*" for all of them);
    // empty for "import MODULE [as ALIAS]".
    std::string name;
    // What the statement binds: ALIAS, else NAME, else for "import a.b"
    // the whole dotted module ("a.b", reached through "a").
    std::string bound;
    // False on the line of an "if" that never runs (skipsBody): "if
    // TYPE_CHECKING: import shop_pnx".
    bool runs = true;
    // Where the item starts in the statement's code (PythonBinding::at of
    // the binding it makes).
    size_t at = 0;
};

struct PythonStatement
{
    PythonStatementKind kind = PythonStatementKind::Simple;
    std::vector<PythonBinding> bindings;
    // Every name its import statements bind, in their order.
    std::vector<PythonImportedName> imports;
    // Every name its "del" statements unbind, in their order.
    std::vector<PythonDeletedName> deletions;
    // The simple statements (or block heads) that may bind names by code,
    // which can't be read: they name globals(), exec, a __dict__, vars()
    // or locals(), setattr on anything but self or cls, or sys.modules
    // where they assign (an alias of the module: "this =
    // sys.modules[__name__]") or call setattr. Reading sys.modules, or
    // setattr(self, ...), binds none of the module's names.
    std::vector<PythonCodeBindingAt> codeBindings;
    // "if TYPE_CHECKING:", "if typing.TYPE_CHECKING:", "if False:": a block
    // that never runs (type checkers read it; Python skips it). The names
    // it binds are bound for a type checker all the same.
    bool skipsBody = false;
};

// Reads the statement's code. `opensBlock`: its last line ends with the
// colon of a block's head. `inMatch`: the statement stands directly in a
// match statement's body, where "case PATTERN: BODY" on one line is a case
// (elsewhere it reads as an annotation: "case[x]: int").
PythonStatement ReadPythonStatement(std::string_view code, bool opensBlock, bool inMatch = false);
