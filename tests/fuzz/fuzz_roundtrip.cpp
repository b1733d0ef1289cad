// Load, save, load: a document that loads saves into bytes that load again
// and save into exactly the same bytes.
#include "FuzzTarget.h"
#include "FuzzSupport.h"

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
    if (doc)
        fuzz::CheckSavesAndReloads(*doc);
    return 0;
}
