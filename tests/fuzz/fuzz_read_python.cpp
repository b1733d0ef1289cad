// Reading a user's Python file for the code wizards: any bytes give the
// file's classes, names and doubts, never a crash, a hang or an exhausted
// memory.
#include "FuzzTarget.h"
#include "ReadingFuzz.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    fuzz::ReadAndAsk(CodeLanguage::Python, fuzz::BytesLines(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
