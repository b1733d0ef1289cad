/*
 * Runs the dialog in which a handler for a menu event is put together and merged into the view's
 * files. Picking a menubar refills the tree, and picking an entry in the tree copies its
 * identifier into the id field. The preview and the merge both take their input from Choices(),
 * which reads the controls afresh, so what is previewed is what Add() hands on. The constructor
 * has to create and look up the controls before anything fills them, because filling them already
 * updates the preview.
 */
#include "wizards/MenuHandlerDialog.h"

#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/WizardLayouts.h"
#include "model/ResourceDocument.h"
#include "views/MenuTree.h"
#include "wizards/MergeEditors.h"
#include "wizards/WizardDialogs.h"

#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

// Bitmaps and image list must agree on this size; the drawing coordinates in TreePicture are
// literals laid out for 16 pixels and don't follow a change here.
constexpr int kImageSize = 16;

// The tree's three pictures, in the order the menubar fills the tree with
// them: a menubar, a menu, a menu entry.
wxBitmap TreePicture(int index)
{
    wxBitmap bitmap(kImageSize, kImageSize);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    switch (index) {
    case 0:  // a black bar with a white menu dropping from it
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 1, 16, 4);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(3, 5, 9, 10);
        break;
    case 1:  // a white panel of black-outlined rows with a grey shadow
        dc.SetPen(*wxGREY_PEN);
        dc.SetBrush(*wxGREY_BRUSH);
        dc.DrawRectangle(4, 3, 11, 13);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        // The tops are at 1, 5 and 9 and each row is 5 high, so neighbouring rows share one black
        // line; the panel ends at y 13, leaving the grey shadow visible below and to the right.
        for (int row = 0; row < 3; ++row)
            dc.DrawRectangle(1, 1 + row * 4, 11, 5);
        break;
    default:  // a yellow rectangle with a black border
        dc.SetBrush(wxBrush(wxColour(255, 255, 0)));
        dc.DrawRectangle(1, 4, 14, 8);
        break;
    }
    // The bitmap has to leave the DC before a mask is made from it.
    dc.SelectObject(wxNullBitmap);
    // White turns transparent, inside the outlines as well as around them, so the white parts take
    // on the tree's background. The bitmap owns the mask.
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

}  // namespace

// `target` is copied, but the copy shares the texts kept by the caller's target and points at the
// same view, which must outlive the dialog.
MenuHandlerDialog::MenuHandlerDialog(wxWindow* parent, const wxString& title,
                                     const std::vector<wxString>& classNames, const MergeTarget& target)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_target(target)
{
    MenuHandlerDialogFunc(this, true, true);
    m_classChoice = FindControl<wxChoice>(this, ID_HANDLER_CLASS);
    m_menuId = FindControl<wxTextCtrl>(this, ID_HANDLER_CONTROL_ID);
    m_eventTypeChoice = FindControl<wxChoice>(this, ID_MENU_HANDLER_EVENT_TYPE);
    m_methodName = FindControl<wxTextCtrl>(this, ID_HANDLER_METHOD);
    m_menuBarChoice = FindControl<wxChoice>(this, ID_MENU_HANDLER_MENUBAR);
    m_tree = FindControl<wxTreeCtrl>(this, ID_MENU_HANDLER_TREE);
    m_codePreview1 = FindControl<wxTextCtrl>(this, ID_CODE_PREVIEW_1);
    m_codePreview2 = FindControl<wxTextCtrl>(this, ID_CODE_PREVIEW_2);
    m_codePreview3 = FindControl<wxTextCtrl>(this, ID_CODE_PREVIEW_3);

    m_eventTypeChoice->SetSelection(0);
    auto* images = new wxImageList(kImageSize, kImageSize, true, 3);
    for (int i = 0; i < 3; ++i)
        images->Add(TreePicture(i));
    // Assign, unlike SetImageList, makes the tree the owner that deletes the list.
    m_tree->AssignImageList(images);
    FillClassChoice(m_classChoice, classNames);
    if (const ResourceDocument* doc = m_target.Document())
        for (size_t i = 0; i < doc->MenuBars().GetChildCount(); ++i)
            m_menuBarChoice->Append(doc->MenuBars().GetChild(static_cast<int>(i))->GetName());
    // Goes through UpdatePreview, so the controls above must be set by now. Without a menubar the
    // tree stays empty and an identifier can still be typed.
    if (m_menuBarChoice->GetCount() > 0)
        ChooseMenuBar(0);
    ShowWrittenIdNotes(this, m_target, m_menuId->GetValue(), true, &m_notedNames);
    CentreOnParent(wxBOTH);

    // Bound after the first fill, so events raised while the controls are being set up don't reach
    // these handlers.
    m_menuBarChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { ChooseMenuBar(event.GetSelection()); });
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &MenuHandlerDialog::OnTreeSelect, this);
    for (wxChoice* choice : {m_classChoice, m_eventTypeChoice})
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdatePreview(); });
    BindWizardFields(this, {m_menuId, m_methodName}, [this] { UpdatePreview(); }, [this] { Add(); });
    // Needed for a document without menubars, where ChooseMenuBar hasn't run and the preview is
    // still blank.
    UpdatePreview();
}

void MenuHandlerDialog::ChooseMenuBar(int n)
{
    const ResourceDocument* doc = m_target.Document();
    // With two menubars, 0 and 1 pass, while -1 (no selection) and 2 leave the tree as it is.
    if (!doc || n < 0 || static_cast<size_t>(n) >= doc->MenuBars().GetChildCount())
        return;
    // Already equal when the user made the choice; a call from code moves the choice along.
    // SetSelection sends no event, so this doesn't come back here.
    if (m_menuBarChoice->GetSelection() != n)
        m_menuBarChoice->SetSelection(n);
    m_tree->DeleteAllItems();
    if (auto* menuBar = dynamic_cast<MenuBarResourceItem*>(doc->MenuBars().GetChild(n)))
        FillMenuTree(m_tree, *menuBar);
    UpdatePreview();
}

void MenuHandlerDialog::OnTreeSelect(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    // The event can carry an invalid item, which GetItemData must not be asked about. An item
    // whose data is no menu entry, such as the root, leaves the typed identifier alone.
    auto* data = node.IsOk() ? dynamic_cast<MenuTreeData*>(m_tree->GetItemData(node)) : nullptr;
    // The root is the menubar; every other node is a menu entry.
    if (auto* entry = data ? dynamic_cast<MenuEntryItem*>(data->GetItem()) : nullptr)
        m_menuId->SetValue(entry->GetIdName());
}

HandlerChoices MenuHandlerDialog::Choices() const
{
    return MenuHandlerChoices(m_classChoice->GetStringSelection(), m_menuId->GetValue(),
                              m_eventTypeChoice->GetSelection(), m_methodName->GetValue(), m_target.CSharpClass());
}

void MenuHandlerDialog::UpdatePreview()
{
    // The last control the constructor looks up: while it is null, the dialog isn't ready to be
    // read.
    if (!m_codePreview3)
        return;
    const HandlerChoices choices = Choices();
    ShowHandlerPreview(m_target, choices, m_codePreview1, m_codePreview2, m_codePreview3);
    if (m_menuId)
        ShowWrittenIdNotes(this, m_target, m_menuId->GetValue(), true, &m_notedNames);
}

bool MenuHandlerDialog::Add()
{
    // Choices() is read at this moment, so the merge doesn't depend on an earlier preview; the
    // result of AddHandler goes back to the caller unchanged.
    return AddHandler(this, m_target, Choices(), m_menuId, m_methodName);
}
