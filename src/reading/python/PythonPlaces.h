// Where the lines a wizard inserts into a user's Python file stand, as
// Python reads the file: which body a statement inserted before a line
// joins, with what indentation, and how the file reaches the names of the
// module the program generates.
//
// Python reads a comment as nothing: a marker's own column says nothing
// about the block it stands in. A line the wizards write takes the
// indentation of the body it belongs to, written as that body writes it
// (tabs or blanks, after a form feed only what follows it).
#pragma once

#include "codegen/Markers.h"
#include "reading/python/PythonLines.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <string>
#include <vector>

// One line of the file as Python's blocks place it, with its code
// (strings masked, the comment dropped).
struct PlacedPythonLine
{
    PythonScopedLine scoped;
    std::string text;
    std::string code;
};

// Every line of the file, placed: one pass of Python's tokenizer over the
// whole file, which the questions below take instead of the lines when they
// are asked several times of the same text.
std::vector<PlacedPythonLine> PlacePythonLines(const SourceLines& lines);
// ReadPythonStructure (reading/text/SourceStructure.h), which places the lines
// in the same pass into *placed (when given) as PlacePythonLines does.
SourceStructure ReadPythonStructure(const SourceLines& lines, std::vector<PlacedPythonLine>* placed);

// The indentation of the statements inserted at a place, or why none fits.
struct PythonBodyPlace
{
    wxString indent;
    // Why nothing can go there (for the user, after the file's name and
    // the line), and that line (an index); empty when something can.
    wxString fault;
    int faultLine = -1;

    bool Ok() const { return fault.empty(); }
};

// Statements inserted before line `at` into the body of the class or def
// whose head is line `head` (-1: the module). They take the indentation of
// that body's statements; when the statement below them stands deeper in
// the same body (the marker stands inside an if or a try of the body), its
// indentation. A place inside a statement (brackets, a string), inside
// another class's or function's body, or of a body written on its head's
// line, has none.
PythonBodyPlace PythonBodyIndent(const SourceLines& lines, int at, int head);
PythonBodyPlace PythonBodyIndent(const std::vector<PlacedPythonLine>& placed, int at, int head);

// The def directly in the body of the class whose head is line `head` that
// holds the last statement above line `at` (at any depth), or that is that
// statement: its head's line, or -1 when that statement belongs to no
// method of the class.
int PythonMethodAbove(const std::vector<PlacedPythonLine>& placed, int at, int head);

// ---- How the file reaches the generated module's names -----------------------------------

// One name an import statement binds from a module (the statement read
// by ReadPythonStatement), and where it binds it.
struct PythonImport
{
    int line = -1;  // the statement's first line
    int end = -1;   // the line after its last
    // The module as written: "shop_pnx", "app.shop_pnx", ".shop_pnx".
    wxString module;
    // "from MODULE import NAME [as ALIAS]": NAME ("*" for all of them);
    // empty for "import MODULE [as ALIAS]".
    wxString name;
    // What the statement binds: ALIAS, else NAME, else for "import a.b"
    // the whole dotted module ("a.b", reached through "a").
    wxString bound;
    // The head's line of the class or def whose body holds the statement;
    // -1 at module level (any depth of if/try).
    int scope = -1;
    // False under an "if" that never runs ("if TYPE_CHECKING:"): the name
    // is bound for type checkers only.
    bool runs = true;
    // Where the item starts in the statement's lines joined (PythonBinding::at):
    // Python binds the items of a line in that order.
    size_t at = 0;
};

// Every import of the file, in its order; also "from PACKAGE import
// MODULE", which names the module as PACKAGE's NAME, and a module that a
// call binds by a literal name on its own line: "ui =
// importlib.import_module('shop_pnx')" reads as "import shop_pnx as ui"
// (".shop_pnx" with __package__ as "from . import shop_pnx as ui").
std::vector<PythonImport> ReadPythonImports(const std::vector<PlacedPythonLine>& placed);
