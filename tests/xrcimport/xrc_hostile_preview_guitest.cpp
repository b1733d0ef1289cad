// Every hostile file that passes the file check opens in the import dialog
// and ends with a preview and no assert box: the toolkit's loader is handed
// only what it can build, what it objects to becomes a line under the
// preview, and what it must not build is shown as converted, saying so.
#include "XrcHostileFiles.h"
#include "XrcTestSupport.h"

#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "xrcimport/XrcImportDialog.h"

#include <wx/panel.h>
#include <wx/toplevel.h>

#include <map>

namespace {

wxString JoinedLines(const XrcImportDialog& dialog)
{
    wxString text;
    for (const wxString& line : dialog.PreviewLines())
        text << line << "\n";
    return text;
}

}  // namespace

TEST(XrcHostilePreview, EveryHostileFileEndsWithAPreviewAndNoAssert)
{
    struct Expected
    {
        bool loaderBuild;  // the toolkit's loader builds the preview
        const char* line;  // in the lines under it
    };
    const std::map<std::string, Expected> expected = {
        {"a reference to itself", {false, "leads back into itself"}},
        {"a sizer holding itself", {false, "leads back into itself"}},
        {"two panels holding each other", {false, "leads back into itself"}},
        {"a reference chain in a loop", {false, "leads back into itself"}},
        {"references growing tenfold a level", {false, "more than"}},
        {"a reference laying many properties over many", {false, "holds more than"}},
        {"a reference to nothing", {true, "nowhere"}},
        {"an unknown class", {true, "wxEvilControl"}},
        {"pictures that never end or are no files", {true, "Left out bitmap \"/dev/zero\": not a plain file"}},
        {"a subclass on the root", {true, ""}},
        {"a notebook with a page out of range", {true, "Brought the minimum and maximum of wxSlider"}},
        {"extreme values", {true, "Brought font of wxTextCtrl into the toolkit's range."}},
    };
    const size_t topLevelsBefore = wxTopLevelWindows.size();
    for (const HostileXrcFile& c : HostileXrcFiles()) {
        SCOPED_TRACE(c.what);
        XrcDocument doc = XrcDocument::FromBytes(c.file);
        // A file the screening refuses never reaches the dialog.
        if (!doc.Ok())
            continue;
        ResourceDocument target;
        auto* dialog = new XrcImportDialog(nullptr, std::move(doc), target,
                                           [](SizerItem* root, const wxString&) { delete root; });
        const std::string stderrText = CaptureStderr([&] {
            dialog->Show();
            dialog->ShowObject(0);
            WaitForDrawn(dialog);
        });
        EXPECT_TRUE(dialog->IsShown());
        ASSERT_TRUE(dialog->PreviewPanel());
        EXPECT_EQ(stderrText.find("CRITICAL"), std::string::npos) << stderrText;
        if (const auto found = expected.find(c.what); found != expected.end()) {
            EXPECT_EQ(dialog->ShowsLoaderBuild(), found->second.loaderBuild) << JoinedLines(*dialog);
            EXPECT_NE(JoinedLines(*dialog).find(found->second.line), wxString::npos) << JoinedLines(*dialog);
        }
        // The loader's build stands in for the converted items only when it
        // was made; otherwise the converted ones show, or why there are none,
        // or, for an object too large to build at all, why nothing is built.
        if (!dialog->ShowsLoaderBuild()) {
            EXPECT_TRUE(JoinedLines(*dialog).Contains("The toolkit does not build this object") ||
                        JoinedLines(*dialog).Contains("to preview live"))
                << JoinedLines(*dialog);
        }
        EXPECT_TRUE(dialog->PreviewPanel()->IsShownOnScreen());
        ScreenshotIfAsked(dialog, (std::string("hostile-") + c.what).c_str());
        dialog->Destroy();
        PumpEvents();
    }
    // Windows the file made on its own (a dialog or frame inside a panel)
    // went with the preview.
    EXPECT_EQ(wxTopLevelWindows.size(), topLevelsBefore);
}
