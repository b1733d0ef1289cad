// Every dialog and panel of the toolkit's sample XRC files makes the round
// trip: imported into a document, saved and opened again, written as XRC,
// the file loads with the toolkit's own loader without an error or assert,
// and importing the written file again gives the same items.
#include "XrcTestSupport.h"

#include "codegen/FileWriters.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/LabelItems.h"
#include "items/StaticBitmapItems.h"
#include "model/Groups.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "support/ItemRecords.h"
#include "support/TestSupport.h"
#include "xrcimport/XrcNames.h"

#include <wx/dir.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

// The custom class of the samples, as the user's program would define it:
// the loader makes it by name.
class MyResizableListCtrl : public wxListCtrl
{
    wxDECLARE_DYNAMIC_CLASS(MyResizableListCtrl);
};
wxIMPLEMENT_DYNAMIC_CLASS(MyResizableListCtrl, wxListCtrl);

namespace {

// The designer keeps images in bitmap lists, so a bitmap control comes in
// without one and is written as the writers' placeholder ("no image" text or
// button). Read back, the placeholder is what a second import sees.
void AsWrittenWithoutBitmaps(ResourceItem* item)
{
    for (ResourceItem* child : item->GetChildren()) {
        AsWrittenWithoutBitmaps(child);
        auto* bitmap = dynamic_cast<BitmapControlItem*>(child);
        if (!bitmap || bitmap->GetBitmap() || !bitmap->Settings().UsedCustomClass().empty())
            continue;
        NewControlArgs args(nullptr, bitmap->GetIdName());
        args.Sizer(bitmap->GetProportion(), bitmap->GetFlags(), bitmap->GetBorder())
            .Id(bitmap->GetIdValue())
            .Size(bitmap->GetWidth(), bitmap->GetHeight(), bitmap->HasDefaultWidth(), bitmap->HasDefaultHeight());
        WindowItem* placeholder = nullptr;
        if (bitmap->GetControlKind() == desStaticBitmap)
            placeholder = new StaticTextItem(args, "no image");
        else
            placeholder = new ButtonItem(args, "no image");
        placeholder->Settings() = bitmap->Settings();
        placeholder->SetParent(item);
        delete item->ReplaceChild(child, placeholder);
    }
}

}  // namespace

TEST(XrcRoundTrip, SampleDialogsLoadWithTheToolkitAndImportAgainTheSame)
{
    wxArrayString files;
    wxDir::GetAllFiles(SourceDir() + "/tests/xrcimport/samples", &files, "*.xrc", wxDIR_FILES);
    files.Sort();
    ASSERT_FALSE(files.empty());
    const wxString dir = TempDir();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "round trip");
    size_t checked = 0;
    for (const wxString& path : files) {
        XrcDocument source = XrcDocument::FromFile(path);
        ASSERT_TRUE(source.Ok()) << source.Error();
        for (const XrcTopObject& object : source.ImportableObjects()) {
            SCOPED_TRACE(path + " " + object.name);
            const wxString name = IsImportableName(object.name) ? object.name : wxString("Imported");
            XrcConversion first = ConvertXrcObject(source, object.node);
            ASSERT_TRUE(first.root) << first.refusal;

            // Into a document, saved and opened again.
            ResourceDocument doc;
            doc.path = dir + "/" + name + ".pnx";
            doc.unnamed = false;
            AddDialogWithRoot(doc, first.root.release(), name, nullptr);
            wxString error;
            std::unique_ptr<ResourceDocument> loaded = ResourceDocument::LoadFromBytes(doc.SaveToBytes(), doc.path,
                                                                                      &error);
            ASSERT_TRUE(loaded) << error;
            auto* dialog = static_cast<DialogResourceItem*>(loaded->Dialogs().GetChild(0));
            ASSERT_TRUE(dialog && dialog->GetRootSizer());

            // Written as XRC and loaded by the toolkit.
            GeneratedOutput xrc = GenerateOutput(*loaded, OutputKind::Xrc);
            ASSERT_TRUE(xrc.problem.empty()) << xrc.problem;
            ASSERT_TRUE(WriteGeneratedOutputs({xrc}, &error)) << error;
            {
                LoggedErrors log;
                wxXmlResource resource(wxXRC_USE_LOCALE);
                resource.InitAllHandlers();
                ASSERT_TRUE(resource.Load(xrc.path));
                wxPanel* panel = resource.LoadPanel(frame, name);
                EXPECT_TRUE(panel);
                EXPECT_TRUE(log.messages.empty()) << log.Text();
                if (panel)
                    panel->Destroy();
            }

            // Imported again: the same items.
            XrcDocument written = XrcDocument::FromBytes(xrc.bytes);
            ASSERT_TRUE(written.Ok()) << written.Error();
            const std::vector<XrcTopObject> objects = written.ImportableObjects();
            ASSERT_EQ(objects.size(), 1u);
            XrcConversion second = ConvertXrcObject(written, objects.front().node);
            ASSERT_TRUE(second.root) << second.refusal;
            SizerItem* expected = dialog->GetRootSizer();
            AsWrittenWithoutBitmaps(expected);
            EXPECT_EQ(Describe(second.root.get()), Describe(expected));
            EXPECT_EQ(ItemRecordBytes(*second.root), ItemRecordBytes(*expected));
            ++checked;
        }
    }
    frame->Destroy();
    PumpEvents();
    EXPECT_EQ(checked, 15u);
}
