// Shared by the property dialog tests: a document with one dialog resource
// and a context that records the undo steps asked for, the user's edits
// sent as the toolkit sends them, OK without a modal loop, and the check of
// a shown dialog that nothing in it is cut off.
//
// Driving a dialog without a modal loop:
//   SomePropertyDialog dialog(nullptr, item, context);
//   Type(dialog.m_idNameText, "ID_OTHER");      // fires wxEVT_TEXT
//   Tick(dialog.m_defaultWidthCheck, true);     // fires wxEVT_CHECKBOX
//   EXPECT_TRUE(PressOk(dialog));               // Validate, then the write-back
// A refused name answers the message box through the modal hook:
//   ExpectModal(wxID_OK, "ID name already used");
#pragma once

#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "support/ItemRecords.h"
#include "support/TestSupport.h"
#include "views/EditorContext.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace propdlg {

struct RecordedUndo
{
    int type;
    ResourceItem* item;
    wxString description;
};

// A document with the dialog "MyDialogFunc" (root: a vertical box sizer)
// and a context whose pushUndo only records what it is asked.
class PropertyDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        undo.clear();
        doc = std::make_unique<ResourceDocument>();
        dialog = AddDialog(*doc, "MyDialogFunc", nullptr);
        root = dialog->GetRootSizer();
        context.document = doc.get();
        context.pushUndo = [this](int type, ResourceItem* item, const wxString& description) {
            undo.push_back({type, item, description});
            return true;
        };
        context.setModified = [this]() { ++modifiedCalls; };
    }

    void TearDown() override { PumpEvents(); }

    // Appends item to sizer (the root by default) and returns it.
    template <class Item>
    Item* Add(Item* item, SizerItem* sizer = nullptr)
    {
        (sizer ? sizer : root)->InsertChild(item, -1);
        return item;
    }

    // A second dialog resource of the same document.
    SizerItem* AddOtherDialog() { return AddDialog(*doc, "OtherDialogFunc", nullptr)->GetRootSizer(); }

    std::unique_ptr<ResourceDocument> doc;
    DialogResourceItem* dialog = nullptr;
    SizerItem* root = nullptr;
    EditorContext context;
    std::vector<RecordedUndo> undo;
    int modifiedCalls = 0;
};

// ---- The user's edits, each with the event the toolkit sends ---------------

inline void Send(wxWindow* control, wxCommandEvent& event)
{
    event.SetEventObject(control);
    event.SetId(control->GetId());
    control->GetEventHandler()->ProcessEvent(event);
}

// SetValue of a text field or combo box sends wxEVT_TEXT itself.
inline void Type(wxTextCtrl* field, const wxString& text)
{
    field->SetValue(text);
}
inline void Type(wxComboBox* field, const wxString& text)
{
    field->SetValue(text);
}
// A pick from a combo box's list.
inline void Pick(wxComboBox* field, const wxString& entry)
{
    field->SetStringSelection(entry);
    wxCommandEvent event(wxEVT_COMBOBOX);
    event.SetString(entry);
    event.SetInt(field->GetSelection());
    Send(field, event);
}

inline void Tick(wxCheckBox* check, bool ticked)
{
    check->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX);
    event.SetInt(ticked ? 1 : 0);
    Send(check, event);
}

inline void Choose(wxChoice* choice, const wxString& entry)
{
    ASSERT_TRUE(choice->SetStringSelection(entry)) << entry;
    wxCommandEvent event(wxEVT_CHOICE);
    event.SetInt(choice->GetSelection());
    event.SetString(entry);
    Send(choice, event);
}

inline void SetSpin(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetPosition(spin->GetValue());
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
}

inline void Select(wxRadioBox* box, int index)
{
    box->SetSelection(index);
    wxCommandEvent event(wxEVT_RADIOBOX);
    event.SetInt(index);
    event.SetString(box->GetString(index));
    Send(box, event);
}

inline void Select(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON);
    event.SetInt(1);
    Send(radio, event);
}

// What the toolkit's OK button does before it ends the modal run.
inline bool PressOk(wxDialog& dialog)
{
    return dialog.Validate() && dialog.TransferDataFromWindow();
}

// ---- What the user sees ---------------------------------------------------------

// Every visible label, check box, radio button, button, spin control, choice
// and text field below window has at least its best size and lies inside
// its parent's client area.
inline void ExpectNothingClipped(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        SCOPED_TRACE(testing::Message() << child->GetClassInfo()->GetClassName() << " \"" << child->GetLabel()
                                        << "\"");
        const bool whole = wxDynamicCast(child, wxStaticText) || wxDynamicCast(child, wxCheckBox) ||
                           wxDynamicCast(child, wxRadioButton) || wxDynamicCast(child, wxSpinCtrl) ||
                           wxDynamicCast(child, wxChoice) || wxDynamicCast(child, wxButton) ||
                           wxDynamicCast(child, wxRadioBox);
        if (whole) {
            EXPECT_GE(child->GetSize().x, child->GetBestSize().x);
            EXPECT_GE(child->GetSize().y, child->GetBestSize().y);
        }
        const wxRect inside(window->GetClientSize());
        EXPECT_TRUE(inside.Contains(child->GetRect())) << "sticks out of its parent";
        if (!wxDynamicCast(child, wxSpinCtrl) && !wxDynamicCast(child, wxComboBox))
            ExpectNothingClipped(child);
    }
}

// Shows dialog (not modally), checks it and, when PANELSMITH_SCREENSHOT_DIR
// is set, saves a picture of it there as name.png. With a notebook, each
// page is shown in turn (name-0.png, name-1.png, ...).
inline void ShowAndCheck(wxDialog& dialog, const wxString& name)
{
    wxString dir;
    const bool keep = wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) && !dir.empty();
    dialog.Move(20, 20);
    dialog.Show();
    WaitForDrawn(&dialog);
    wxNotebook* notebook = nullptr;
    for (wxWindow* child : dialog.GetChildren())
        if ((notebook = wxDynamicCast(child, wxNotebook)))
            break;
    const size_t pages = notebook ? notebook->GetPageCount() : 1;
    for (size_t page = 0; page < pages; ++page) {
        if (notebook) {
            notebook->SetSelection(page);
            WaitForDrawn(&dialog);
        }
        SCOPED_TRACE(testing::Message() << name << " page " << page);
        ExpectNothingClipped(&dialog);
        if (keep) {
            const wxString file = notebook ? wxString::Format("%s/%s-%zu.png", dir, name, page)
                                           : wxString::Format("%s/%s.png", dir, name);
            wxImage shot = GrabScreen(dialog.GetScreenRect());
            EXPECT_TRUE(shot.IsOk() && shot.SaveFile(file, wxBITMAP_TYPE_PNG));
        }
    }
    dialog.Hide();
    PumpEvents();
}

}  // namespace propdlg
