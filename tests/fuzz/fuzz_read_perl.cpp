// Reading a user's Perl file for the code wizards: any bytes give the
// file's classes, names and doubts, and the window each constructor's
// bindings are made on, never a crash, a hang or an exhausted memory. The
// structure and the window are read from one reading of the file, as the
// wizards read them.
#include "FuzzTarget.h"
#include "ReadingFuzz.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    const SourceLines lines = fuzz::BytesLines(std::string(reinterpret_cast<const char*>(data), size));
    const PerlFileReading file = ReadPerlFile(lines);
    fuzz::AskOfReading(ReadPerlStructure(lines, file), lines.size());
    fuzz::AskPerlWindows(lines, file);
    return 0;
}
