// Loading a resource file: any bytes give a document or a message, never a
// crash, a hang or an exhausted memory; read through a small moving window,
// as files are, they give the same document or the same message.
#include "FuzzTarget.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(bytes, "fuzz.pnx", &error);
    if (!doc && error.empty()) {
        fprintf(stderr, "a refused file without a message\n");
        abort();
    }
    struct Source : ByteSource
    {
        explicit Source(const std::string& b) : bytes(b) {}
        size_t Get(char* to, size_t wanted) override
        {
            const size_t n = std::min(wanted, bytes.size() - at);
            memcpy(to, bytes.data() + at, n);
            at += n;
            return n;
        }
        const std::string& bytes;
        size_t at = 0;
    } source(bytes);
    wxString windowedError;
    std::unique_ptr<ResourceDocument> windowed =
        ResourceDocument::LoadFromSource(source, bytes.size(), "fuzz.pnx", &windowedError, 64);
    if (!doc != !windowed || windowedError != error ||
        (doc && doc->SaveToBytes() != windowed->SaveToBytes())) {
        fprintf(stderr, "a file read through a window differs from the same bytes in memory\n");
        abort();
    }
    return 0;
}
