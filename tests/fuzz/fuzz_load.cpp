// Loading a resource file: any bytes give a document or a message, never a
// crash, a hang or an exhausted memory.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(bytes, "fuzz.pnx", &error);
    if (!doc && error.empty()) {
        fprintf(stderr, "a refused file without a message\n");
        abort();
    }
    return 0;
}
