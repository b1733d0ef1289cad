// Reading a user's CSharp file for the code wizards: any bytes give the
// file's classes, names and doubts, never a crash, a hang or an exhausted
// memory.
#include "ReadingFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ReadAndAsk(CodeLanguage::CSharp, fuzz::BytesLines(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
