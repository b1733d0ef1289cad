// The ways a Python class gets members that no plain binding of its body
// spells: its head (the bases it names, a metaclass), its decorators,
// __slots__, and setattr(CLASS, "NAME", ...) at module level. Each reads
// one statement's code (strings masked, PythonLineScanner) beside its text
// as written (the same bytes where the code holds a string), and says what
// it can read for sure; the structure reader doubts the rest.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "class NAME(BASES):" as written.
struct PythonClassHead
{
    // The bases named by a plain name ("A" of "class B(A, wx.Dialog)"), in
    // their order: the file's own class of that name may be one. A dotted
    // base is imported, any other expression computed: neither is read.
    std::vector<std::string> bases;
    // Every base as written, dotted ones too ("wx.Dialog", "m.HelpMixin"),
    // in their order; an empty one for a base that is computed
    // ("*more", "make_base()"), which can't be read.
    std::vector<std::string> written;
    // The metaclass the head names by a plain or dotted name, as written
    // (empty: none, or one given otherwise).
    std::string metaclass;
    // Why the class may get members from its head that the body doesn't
    // spell: a metaclass other than type and ABCMeta (its __new__ may put
    // any name in the class), or "**" keywords (which may name one); empty
    // when it can't.
    std::string unknownMaker;
};

PythonClassHead ReadPythonClassHead(std::string_view code);

// Whether the decorator ("@dataclass", "@functools.total_ordering",
// "@dataclass(order=True)": the statement's code) is one of those known to
// add no name but dunder ones to the class it decorates. Any other may
// return a class with any members.
bool PythonDecoratorKnown(std::string_view code);

// A literal string's value as written, for a string of plain characters
// (no escape, no f-string): `code` the string's masked bytes, `text` the
// same bytes as written, with the prefix before them. Adjacent strings join
// ("'a' 'b'" is "ab"). False for anything else.
bool PythonPlainString(std::string_view code, std::string_view text, std::string* value);

// "__slots__ = VALUE" (or annotated): the names VALUE lists, each with where
// its string starts in the code, when VALUE is a string, or a tuple, list
// or dict (its keys) of strings; false when VALUE is anything else, which
// may name any slot.
bool PythonSlotNames(std::string_view code, std::string_view text,
                     std::vector<std::pair<std::string, size_t>>* names);

// Each "setattr(OWNER, NAME, ...)" a statement calls: OWNER when it is a
// plain name, NAME's value when it is a plain string (empty where it is
// not: a computed name, which may be any), and where the call starts.
struct PythonSetattrCall
{
    std::string owner;
    std::string name;
    size_t at = 0;
};

std::vector<PythonSetattrCall> PythonSetattrCalls(std::string_view code, std::string_view text);
