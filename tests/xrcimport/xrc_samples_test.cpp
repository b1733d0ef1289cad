// The toolkit's own sample XRC files: every dialog and panel in them imports.
#include "XrcTestSupport.h"

#include "support/TestSupport.h"

#include <wx/dir.h>

#include <map>

namespace {

wxArrayString SampleFiles()
{
    wxArrayString files;
    wxDir::GetAllFiles(SourceDir() + "/tests/xrcimport/samples", &files, "*.xrc", wxDIR_FILES);
    files.Sort();
    return files;
}

}  // namespace

TEST(XrcSamples, EveryDialogAndPanelImports)
{
    const wxArrayString files = SampleFiles();
    ASSERT_EQ(files.size(), 15u);
    size_t imported = 0;
    std::map<wxString, size_t> items;
    for (const wxString& path : files) {
        XrcDocument doc = XrcDocument::FromFile(path);
        ASSERT_TRUE(doc.Ok()) << path << ": " << doc.Error();
        for (const XrcTopObject& object : doc.ImportableObjects()) {
            SCOPED_TRACE(path + " " + object.name);
            XrcConversion conversion = ConvertXrcObject(doc, object.node);
            ASSERT_TRUE(conversion.root) << conversion.refusal;
            EXPECT_GT(conversion.itemCount, 1u);
            items[object.name] = conversion.itemCount;
            ++imported;
        }
    }
    // The dialogs of the sample and the two panels its object references use.
    EXPECT_EQ(imported, 15u);
    EXPECT_EQ(items["bottom_panel"], 4u);
    EXPECT_EQ(items["checkboxes"], 4u);
}
