// The names the bases' lists of Perl statements hold where they are written
// plainly ("use base qw(Exporter Wx::Panel);", "our @ISA = ('Wx::Frame');"):
// what the readers of a package's bases and members take for names.
#pragma once

#include <string>
#include <vector>

// Whether `c` may stand in a name (a letter, a digit, "_").
bool PerlNameChar(char c);

// Whether `text` is a package name as perl writes one plainly: words joined
// by "::" ("Wx::Frame"), nothing else.
bool PerlPlainPackageName(const std::string& text);

// The names the text between two tokens holds, where it holds only blanks,
// comments and strings each of which is a plain name ('Wx::Frame', "gift",
// q(...), the words of qw(...)), as the bases' lists are read; false where
// it holds anything else (a string that interpolates, a here-document's
// lines, documentation). `options`: use parent's "-norequire" stands among
// them and is none.
bool PerlGapNames(const std::string& gap, bool options, std::vector<std::string>* names);
