// Importing from XRC: any bytes give the file's dialogs and panels or a
// message; each of them converts into items or is refused with a message,
// never a crash, a hang or an exhausted memory. What converts fits a
// resource file, and written as XRC it reads and converts again into as
// many items.
#include "FuzzTarget.h"
#include "FuzzSupport.h"

#include "codegen/FileWriters.h"
#include "items/DocumentBuilding.h"
#include "xrcimport/XrcConversion.h"
#include "xrcimport/XrcLiveBuild.h"
#include "xrcimport/XrcSource.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

namespace {

[[noreturn]] void Fail(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

}  // namespace

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    XrcDocument source = XrcDocument::FromBytes(bytes);
    if (!source.Ok()) {
        if (source.Error().empty())
            Fail("a refused file without a message");
        return 0;
    }
    for (const XrcTopObject& object : source.ImportableObjects()) {
        // The copy the toolkit's loader would build, screened.
        const XrcLiveDocument live = PrepareLiveBuild(source, object.node, wxString());
        if (!live.document && live.refusal.empty())
            Fail("an object kept from the loader without a reason");
        XrcConversion conversion = ConvertXrcObject(source, object.node);
        if (!conversion.root) {
            if (conversion.refusal.empty())
                Fail("a refused object without a message");
            continue;
        }
        const size_t items = conversion.itemCount;
        XrcImportSummary("Fuzz", conversion);
        ResourceDocument doc;
        doc.path = "fuzz.pnx";
        doc.unnamed = false;
        AddDialogWithRoot(doc, conversion.root.release(), "Fuzz", nullptr);
        if (doc.RecordDepth() > RecordReader::kMaxDepth)
            Fail("an import deeper than a resource file holds");
        const GeneratedOutput xrc = GenerateOutput(doc, OutputKind::Xrc);
        XrcDocument written = XrcDocument::FromBytes(xrc.bytes);
        const std::vector<XrcTopObject> again = written.ImportableObjects();
        if (!written.Ok() || again.size() != 1)
            Fail("the written XRC of an import does not read back");
        XrcConversion second = ConvertXrcObject(written, again.front().node);
        if (!second.root || second.itemCount != items)
            Fail("the written XRC of an import converts into other items");
    }
    return 0;
}
