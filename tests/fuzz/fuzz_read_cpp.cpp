// Reading a user's C++ file for the code wizards, and the files it includes
// by a quoted path: any bytes give the file's classes, names, doubts and
// each class's bases, never a crash, a hang or an exhausted memory. The bytes up to the first
// NUL are the file; those after it, when there is one, are the text of
// every file it includes by a quoted path ("#include \"defs.h\""), the
// first 64 times one is read: the reader's bound on the includes it reads
// is the unit tests', and the fuzzer's time goes to other shapes.
#include "FuzzTarget.h"
#include "ReadingFuzz.h"

#include <cstring>

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = memchr(bytes, '\0', size);
    const size_t fileSize = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : size;
    const SourceLines file = fuzz::BytesLines(std::string(bytes, fileSize));
    if (!nul) {
        fuzz::AskCppBases(file, fuzz::ReadAndAsk(CodeLanguage::Cpp, file));
        return 0;
    }
    const SourceLines header = fuzz::BytesLines(std::string(bytes + fileSize + 1, size - fileSize - 1));
    int handed = 0;
    const SourceStructure structure =
        fuzz::ReadAndAsk(CodeLanguage::Cpp, file, [&header, &handed](const wxString&, SourceLines* lines) {
            if (++handed > 64)
                return false;
            *lines = header;
            return true;
        });
    fuzz::AskCppBases(file, structure);
    return 0;
}
