// A build database's text read as JSON, for CompileDatabase.cpp, which
// holds the text and chooses a source's entry: the text read in one pass
// into the database's entries, and the JSON strings of an entry's command
// unescaped when a wizard asks for it. Not for other readers:
// CompileDatabase.h is the database's interface.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CompileDatabase;

namespace compiledb {

// Reads the `size` bytes at `text` (the database's own text, with a NUL
// after them) in one pass, as JSON, keeping of each entry its directory,
// file and the place of its command or arguments: `database` then holds
// its entries, indexed, what was read and why the rest was not. Counted
// by CompileDatabaseParses.
void ParseCompileDatabase(CompileDatabase* database, const char* text, size_t size);

// The text of a JSON string's inside (between its quotes) as it stands in
// a file. It was checked as it was read; anything else is kept as it is.
std::string Unescaped(std::string_view raw);

// The strings of a JSON list of strings, as it stands in a file (checked
// as it was read).
std::vector<std::string> ListedStrings(std::string_view list);

}  // namespace compiledb
