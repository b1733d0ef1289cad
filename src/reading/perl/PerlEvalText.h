// What the text of a string eval that perl joins or interpolates at run
// time may define: the reader can't know the text, but it knows its
// pieces. The text is read as a pattern: the strings as perl reads them,
// every value made at run time (a variable, a call) one unknown mark, and
// "__PACKAGE__" the package in effect. A sub named there ("sub NAME",
// "sub $name") binds in the package in effect, unless the text's own
// package statement names another before it ("package " . __PACKAGE__ .
// "::Sandbox;"); an anonymous sub ("sub {", "sub (") names nothing.
#pragma once

#include <wx/string.h>

#include <string>

// The marks of a pattern (kPerlUnknown: a value made at run time;
// kPerlThisPackage: __PACKAGE__).
constexpr char kPerlUnknown = '\x01';
constexpr char kPerlThisPackage = '\x02';

// A string's text (its delimiters gone) as the pattern of what perl reads:
// an interpolating one ("...", qq{...}) with each variable and element an
// unknown mark and its escapes read; a single-quoted one with "\\" and the
// delimiter's escape read.
std::string PerlStringPattern(const wxString& text, bool interpolating, char open);

// Whether the eval of a text of this pattern may define a named sub in
// package `package` (the package in effect at the eval).
bool PerlEvalMayBindHere(const std::string& pattern, const std::string& package);
