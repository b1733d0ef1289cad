// Load, save, load: a document that loads saves into bytes that load again
// and save into exactly the same bytes.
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
    if (doc)
        fuzz::CheckSavesAndReloads(*doc);
    return 0;
}
