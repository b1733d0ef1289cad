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
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <memory>
#include <string>
#include <vector>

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

    wxFrame* frame = nullptr;
    DocumentTree* tree = nullptr;
    std::unique_ptr<ResourceDocument> doc;
    EditorContext context;
    int modified = 0;
    int undoSteps = 0;
    // The types of the stored edits the panes recorded.
    std::vector<int> editSteps;
};
