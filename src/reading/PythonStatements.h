// The names one Python statement binds, read from its code alone (the
// statement's lines joined, strings turned into kPythonStringByte and
// comments dropped by PythonLineScanner). The structure reader hands each
// statement here with the scope it stands in.
#pragma once

#include "reading/PythonLines.h"

#include <string>
#include <string_view>
#include <vector>

enum class PythonStatementKind
{
    Simple,      // one or more simple statements ("a = 1; import os")
    Definition,  // "class", "def", "async def": its head binds the name
    Compound,    // if, elif, else, while, for, try, except, finally, with
    Match,       // "match SUBJECT:" or "case PATTERN:" (names in patterns)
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
};

struct PythonStatement
{
    PythonStatementKind kind = PythonStatementKind::Simple;
    std::vector<PythonBinding> bindings;
};

// Reads the statement's code. `opensBlock`: its last line ends with the
// colon of a block's head.
PythonStatement ReadPythonStatement(std::string_view code, bool opensBlock);
