// Shared by the tests of the menu item and tool panes, the bitmap chooser
// and the resource dialogs: a shown frame with a resource tree of a fresh
// document, the context the panes get, and helpers that act on a pane's
// controls the way a user's click or keystroke does.
#pragma once

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "layouts/LayoutIds.h"
#include "model/CodeNames.h"
#include "model/Groups.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "propdlg/PropertyDialogs.h"
#include "support/ItemRecords.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/EditorContext.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
// After wx/msgdlg.h, which it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A message box of the toolkit's generic kind, built to be shown without a
// modal loop: for a picture of what a modal message says.
class ShownMessage : public wxGenericMessageDialog
{
public:
    ShownMessage(wxWindow* parent, const wxString& message, const wxString& caption)
        : wxGenericMessageDialog(parent, message, caption, wxOK | wxICON_EXCLAMATION)
    {
        DoCreateMsgdialog();
    }
};

class PaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "panes", wxPoint(0, 0), wxSize(1000, 720));
        tree = new DocumentTree(frame, wxID_ANY, wxPoint(0, 0), wxSize(240, 680));
        doc = std::make_unique<ResourceDocument>();
        tree->Fill(*doc);
        context.document = doc.get();
        context.tree = tree;
        context.setModified = [this]() { ++modified; };
        context.hasPropertyDialog = &HasPropertyDialog;
        context.runPropertyDialog = &RunPropertyDialog;
        context.pushUndo = [this](int, ResourceItem*, const wxString&) {
            ++undoSteps;
            return true;
        };
        context.recordEdit = [this](int type, ResourceItem*, const std::string&, int, const wxString&) {
            editSteps.push_back(type);
            return true;
        };
        frame->Show();
    }

    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }

    // A bitmap list of the document with count bitmaps of size, shown in the tree.
    BitmapListResourceItem* AddBitmapList(const wxString& name, int count, wxSize size = wxSize(16, 15))
    {
        BitmapListResourceItem* list = ::AddBitmapList(*doc, name, tree);
        for (int i = 0; i < count; ++i) {
            auto* bitmap = new BitmapItem(wxString::Format("%s %d", name, i), list);
            wxImage image(size.x, size.y);
            image.SetRGB(wxRect(0, 0, size.x, size.y), 255, 0, 0);
            bitmap->SetImage(image);
            list->InsertChildInTree(bitmap, tree, -1, nullptr);
        }
        return list;
    }

    // A tool of the sub-kind appended to the toolbar and its node.
    ToolItem* AddTool(ToolBarResourceItem* toolBar, int subKind, const wxString& name)
    {
        auto* tool = new ToolItem(toolBar, subKind, name);
        toolBar->InsertChildInTree(tool, tree, -1, nullptr);
        return tool;
    }

    // A menu entry of the sub-kind appended to parent and its node.
    MenuEntryItem* AddEntry(ResourceItem* parent, int subKind, const wxString& name)
    {
        auto* entry = new MenuEntryItem(parent);
        entry->SetType(desMenuItem, subKind, 0);
        entry->SetName(name);
        parent->InsertChildInTree(entry, tree, -1, nullptr);
        return entry;
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(NodeOf(tree, item));
        PumpEvents();
    }

    // What a click on a radio button does: it becomes checked and tells its
    // parent.
    static void ClickRadio(wxWindow* pane, int id)
    {
        auto* radio = static_cast<wxRadioButton*>(pane->FindWindow(id));
        ASSERT_NE(radio, nullptr);
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetEventObject(radio);
        event.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(event);
    }

    static void ClickCheckBox(wxWindow* pane, int id, bool value)
    {
        auto* box = static_cast<wxCheckBox*>(pane->FindWindow(id));
        ASSERT_NE(box, nullptr);
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(value ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(event);
    }

    static void ClickButton(wxWindow* pane, int id)
    {
        wxWindow* button = pane->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    // A text edit as a keystroke makes it: the field's text changes and the
    // field sends its text event.
    static void TypeText(wxWindow* pane, int id, const wxString& text)
    {
        wxWindow* field = pane->FindWindow(id);
        ASSERT_NE(field, nullptr);
        if (auto* combo = dynamic_cast<wxComboBox*>(field))
            combo->SetValue(text);
        else
            static_cast<wxTextCtrl*>(field)->SetValue(text);
    }

    static void SpinTo(wxWindow* pane, int id, int value)
    {
        auto* spin = static_cast<wxSpinCtrl*>(pane->FindWindow(id));
        ASSERT_NE(spin, nullptr);
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, id);
        event.SetEventObject(spin);
        event.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(event);
    }

    static bool IsEnabled(wxWindow* pane, int id)
    {
        wxWindow* window = pane->FindWindow(id);
        return window && window->IsThisEnabled();
    }

    // The identifier name box of a pane that stores as the user types takes
    // what the property dialogs take: a name they refuse on OK is refused,
    // in their words, when its typing ends (the box is left, or another
    // item is chosen), and the box shows the item's last good name again,
    // which the item kept all along; every generator still takes the
    // document. A good name is stored at once and left without a word.
    // edited holds "ID_OPEN", other "ID_CLOSE"; load shows an item in the
    // pane as the main window does when it is chosen in the tree.
    void CheckIdNameRefusals(wxWindow* pane, ResourceItem* edited, ResourceItem* other,
                             const std::function<void(ResourceItem*)>& load,
                             const std::function<wxString(const ResourceItem*)>& idName, const char* screenshot)
    {
        auto* box = static_cast<wxComboBox*>(pane->FindWindow(ID_ITEM_ID_NAME));
        ASSERT_NE(box, nullptr);
        const wxString refused = ";x( #";
        const wxString said = "The name \";x( #\" holds \";\"";
        const auto typeIntoBox = [&](const wxString& text) {
            box->SetFocus();
            WaitForInputHandled();
            box->SelectAll();
            wxUIActionSimulator sim;
            sim.Text(text.utf8_str());
            WaitForInputHandled();
            ASSERT_EQ(box->GetValue(), text);
        };
        // The refusal as the dialogs say it, pictured over the pane.
        const auto expectRefusal = [&](bool picture) {
            ExpectModalCall(
                [&, picture](wxDialog* dialog) {
                    auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
                    EXPECT_NE(message, nullptr);
                    if (!message)
                        return wxID_OK;
                    EXPECT_TRUE(message->GetMessage().StartsWith(said)) << message->GetMessage();
                    EXPECT_EQ(dialog->GetTitle(), "Panelsmith message");
                    if (picture && !ScreenshotDir().empty()) {
                        // The toolkit's own box shows no window while it is answered here: the
                        // same words in a box of the toolkit's generic kind stand for it.
                        ShownMessage shown(dialog->GetParent(), message->GetMessage(), dialog->GetTitle());
                        shown.Move(pane->GetScreenRect().GetBottomLeft() + wxPoint(0, 10));
                        shown.Show();
                        WaitForDrawn(&shown);
                        const wxImage picture = GrabScreen(frame->GetScreenRect().Union(shown.GetScreenRect()));
                        EXPECT_TRUE(picture.IsOk() && picture.SaveFile(ScreenshotDir() + "/" + screenshot + ".png",
                                                                        wxBITMAP_TYPE_PNG));
                    }
                    return wxID_OK;
                },
                "the refusal of the identifier name");
        };
        const struct
        {
            const char* what;
            bool chooses;  // another item
            std::function<void()> endTyping;
        } ends[] = {
            {"Tab to the next field", false, [] { wxUIActionSimulator().Char(WXK_TAB); }},
            {"Shift-Tab to the field before", false, [] { wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT); }},
            {"a click on another item in the tree", true,
             [&] {
                 wxRect node;
                 ASSERT_TRUE(tree->GetBoundingRect(NodeOf(tree, other), node, true));
                 const wxPoint at = tree->ClientToScreen(node.GetPosition() + wxPoint(3, node.height / 2));
                 wxUIActionSimulator sim;
                 sim.MouseMove(at);
                 WaitForPointer(at);
                 SinglePresses single;
                 sim.MouseClick();
                 WaitForInputHandled();
                 load(other);
             }},
            {"another item chosen", true, [&] { load(other); }},
        };
        for (const auto& end : ends) {
            SCOPED_TRACE(end.what);
            load(edited);
            typeIntoBox(refused);
            EXPECT_EQ(idName(edited), "ID_OPEN") << "kept while the name is typed";
            expectRefusal(&end == &ends[0]);
            end.endTyping();
            WaitForInputHandled();
            CheckModalExpectations();
            EXPECT_EQ(idName(edited), "ID_OPEN");
            EXPECT_EQ(idName(other), "ID_CLOSE");
            EXPECT_EQ(box->GetValue(), end.chooses ? "ID_CLOSE" : "ID_OPEN");
        }
        load(edited);
        EXPECT_EQ(box->GetValue(), "ID_OPEN");
        // A good name is stored as it is typed; leaving it says nothing.
        typeIntoBox("ID_FILE_OPEN");
        EXPECT_EQ(idName(edited), "ID_FILE_OPEN");
        wxUIActionSimulator().Char(WXK_TAB);
        WaitForInputHandled();
        EXPECT_FALSE(CheckCodeNames(*doc).fault) << CheckCodeNames(*doc).fault.message;
    }

    wxFrame* frame = nullptr;
    DocumentTree* tree = nullptr;
    std::unique_ptr<ResourceDocument> doc;
    EditorContext context;
    int modified = 0;
    int undoSteps = 0;
    // The types of the stored edits the panes recorded.
    std::vector<int> editSteps;
};
