// Images from outside through the program's commands: "Add bitmap from
// file", "Replace bitmap", "Add bitmap from clipboard" and Paste into the
// bitmap editor. A damaged file says so and changes nothing (the toolkit's
// own decoders used to crash the program on the damaged GIF); damaged
// clipboard bytes paste nothing; good files of the formats the toolkit does
// not decode safely arrive pixel for pixel.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "imageimport/ImageSamples.h"
#include "items/DocumentBuilding.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "model/ResourceDocument.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/BitmapEditor.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/treectrl.h>

namespace
{

// Runs the program's own image commands against a document that holds one bitmap list with one
// bitmap, then checks the item tree, the saved bytes, the undo steps and the modified flag. The
// fixture builds that list without recording an undo step, so a step found later comes from a
// command under test. Image bytes reach the commands either as a file in the temporary directory
// or as raw clipboard data. Each command acts on the selected tree node, so a test selects the
// list to add and a bitmap to replace or paste.
class BitmapImportTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        list = AddBitmapList(*doc, "Icons", tree);
        auto* bitmap = new BitmapItem("icon", list);
        bitmap->SetImage(samples::Picture());
        list->InsertChildInTree(bitmap, tree, -1, nullptr);
        // Building the fixture must not count as a change, or the later check that Modified() is
        // false would mean nothing.
        frame->ClearModified();
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(NodeOf(tree, item));
        PumpEvents();
    }
    wxString File(const char* name, const std::string& bytes)
    {
        const wxString path = TempDir() + "/" + name;
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }
    // Raw bytes are offered under the standard bitmap format, so damaged data gets through; a
    // wxBitmapDataObject would need a valid bitmap first. The locker closes the clipboard on
    // return, leaving it free for the command to open.
    void PutOnClipboard(const std::string& bytes)
    {
        wxClipboardLocker locker;
        // wxClipboardLocker offers only operator!, hence the double negative.
        ASSERT_FALSE(!locker);
        auto* data = new wxCustomDataObject(wxDataFormat(wxDF_BITMAP));
        data->SetData(bytes.size(), bytes.data());
        // The clipboard takes ownership of data, so it is not deleted here.
        ASSERT_TRUE(wxTheClipboard->SetData(data));
    }

    BitmapListResourceItem* list = nullptr;
};

}  // namespace

TEST_F(BitmapImportTest, DamagedFilesSaySoAndChangeNothing)
{
    const struct
    {
        const char* name;
        std::string bytes;
    } files[] = {{"damaged.gif", samples::DamagedGif()},
                 {"damaged.xpm", samples::DamagedXpm()},
                 {"notes.png", "no picture at all"}};
    // Taken once, before all six runs (three files, two commands), so a change left by an earlier
    // run also shows in the later ones.
    const std::string before = frame->GetDocument()->SaveToBytes();
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const wxString path = File(file.name, file.bytes);
        for (int command : {CmdAddBitmapFromFile, CmdReplaceBitmap}) {
            Select(command == CmdAddBitmapFromFile ? static_cast<ResourceItem*>(list) : list->GetBitmap(0));
            // The expected dialogs are queued first because they open while Run is still
            // executing.
            ExpectFileDialog(path);
            ExpectModal(wxID_OK, file.name);
            Run(command);
            CheckModalExpectations();
            EXPECT_EQ(list->GetChildCount(), 1u);
            EXPECT_EQ(frame->GetDocument()->SaveToBytes(), before);
            EXPECT_TRUE(UndoSteps().empty());
            EXPECT_FALSE(Modified());
        }
    }
}

TEST_F(BitmapImportTest, GoodFilesArriveWholeThroughAddAndReplace)
{
    const wxImage picture = samples::Picture();
    const wxString gif = File("picture.gif", samples::Gif(picture, true));
    const wxString iff = File("picture.iff", samples::Iff(picture, true));
    Select(list);
    ExpectFileDialog(gif);
    Run(CmdAddBitmapFromFile);
    ASSERT_EQ(list->GetChildCount(), 2u);
    const wxImage& added = list->GetBitmap(1)->GetImage();
    // The size must match before memcmp, which reads 13 * 7 * 3 = 273 bytes of RGB data from both
    // images.
    ASSERT_EQ(added.GetSize(), picture.GetSize());
    EXPECT_EQ(memcmp(added.GetData(), picture.GetData(), 13 * 7 * 3), 0);

    Select(list->GetBitmap(0));
    ExpectFileDialog(iff);
    Run(CmdReplaceBitmap);
    const wxImage& replaced = list->GetBitmap(0)->GetImage();
    ASSERT_EQ(replaced.GetSize(), picture.GetSize());
    EXPECT_EQ(memcmp(replaced.GetData(), picture.GetData(), 13 * 7 * 3), 0);
    // One step for the add and one for the replace.
    ASSERT_EQ(UndoSteps().size(), 2u);
    EXPECT_EQ(UndoSteps().back()->GetDescription(), "Replace bitmap");
}

// The clipboard's bitmap is bytes from another program: damaged, it adds
// and pastes nothing; good, it arrives.
TEST_F(BitmapImportTest, ClipboardBytesAreDecodedLikeFiles)
{
    // The last sample is just the eight-byte PNG signature, with no image data after it.
    for (const std::string& damaged : {samples::DamagedGif(), samples::DamagedXpm(), std::string("\x89PNG\r\n\x1a\n", 8)}) {
        PutOnClipboard(damaged);
        Select(list);
        Run(CmdAddBitmapFromClipboard);
        EXPECT_EQ(list->GetChildCount(), 1u);
        Select(list->GetBitmap(0));
        BitmapEditor* editor = frame->GetNodeEditors().GetBitmapEditor();
        ASSERT_NE(editor, nullptr);
        Run(CmdPaste);
        // A successful paste leaves a selection, as the end of this test shows, so having none
        // means nothing was pasted.
        EXPECT_FALSE(editor->HasSelection());
    }
    EXPECT_TRUE(UndoSteps().empty());

    PutOnClipboard(samples::Saved(samples::Picture(), wxBITMAP_TYPE_PNG));
    Select(list);
    Run(CmdAddBitmapFromClipboard);
    ASSERT_EQ(list->GetChildCount(), 2u);
    EXPECT_EQ(list->GetBitmap(1)->GetImage().GetSize(), wxSize(13, 7));
    Select(list->GetBitmap(0));
    // The clipboard still holds the PNG, so the same bytes serve both commands.
    Run(CmdPaste);
    EXPECT_TRUE(frame->GetNodeEditors().GetBitmapEditor()->HasSelection());
}
