/*
 * Builds the toolbar and menubar property dialogs and moves values between a resource and its
 * controls. Each constructor creates the window, runs the layout function, then fills the
 * controls; the getters find those controls by identifier, so they work only after the layout has
 * run. On OK, wxWidgets calls Validate first and TransferDataFromWindow only when that returns
 * true, so a refused function name leaves the resource untouched.
 */
#include "views/ResourceDialogs.h"

#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "model/CodeNames.h"
#include "model/ResourceDocument.h"
#include "views/DocumentTree.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

bool AcceptFunctionName(wxWindow* dialog, const EditorContext& context, wxTextCtrl* field,
                        const ResourceItem* resource, const wxString& caption)
{
    const wxString name = field->GetValue();
    // Without a document there are no other resources to compare with, so only the form of the
    // name is checked.
    NameProblem problem;
    if (context.document)
        problem = CheckNewName(*context.document, CodeNameKind::FunctionName, name, -1, resource);
    else
        problem.message = IdentifierFault(name, CodeNameKind::FunctionName);
    if (!problem)
        return true;
    wxMessageDialog refusal(dialog, _("Invalid dialog name or name already in use.") + "\n\n" + problem.message,
                            caption, wxOK | wxICON_EXCLAMATION);
    refusal.ShowModal();
    field->SetFocus();
    return false;
}

// ---- ToolBarDialog -----------------------------------------------------------

ToolBarDialog::ToolBarDialog(const EditorContext& context, wxWindow* parent, wxWindowID id, const wxString& title,
                             ToolBarResourceItem* toolBar, const wxPoint& pos, const wxSize& size, long style)
    : m_context(context), m_toolBar(toolBar)
{
    // The base class was default-constructed, so the window exists only from here on; the layout
    // function needs it as the parent of its controls.
    wxDialog::Create(parent, id, title, pos, size, style);
    ToolBarDialogFunc(this, true, true);
    if (m_toolBar) {
        GetFunctionName()->ChangeValue(m_toolBar->GetFunctionName());
        // A stored number outside a spin's range stays unless edited.
        m_spinValues.Show(GetMargin(), m_toolBar->GetMargin());
        m_spinValues.Show(GetBitmapWidth(), m_toolBar->GetBitmapWidth());
        m_spinValues.Show(GetBitmapHeight(), m_toolBar->GetBitmapHeight());
    }
    Centre(wxBOTH);
}

wxTextCtrl* ToolBarDialog::GetFunctionName() const
{
    return static_cast<wxTextCtrl*>(FindWindow(ID_FUNCTION_NAME));
}

wxSpinCtrl* ToolBarDialog::GetBitmapWidth() const
{
    return static_cast<wxSpinCtrl*>(FindWindow(ID_TOOLBAR_BITMAP_WIDTH));
}

wxSpinCtrl* ToolBarDialog::GetBitmapHeight() const
{
    return static_cast<wxSpinCtrl*>(FindWindow(ID_TOOLBAR_BITMAP_HEIGHT));
}

wxSpinCtrl* ToolBarDialog::GetMargin() const
{
    return static_cast<wxSpinCtrl*>(FindWindow(ID_TOOL_SPINCTRL));
}

bool ToolBarDialog::Validate()
{
    return AcceptFunctionName(this, m_context, GetFunctionName(), m_toolBar, _("wxToolBar dialog"));
}

bool ToolBarDialog::TransferDataFromWindow()
{
    // With no resource there is nothing to write, but true still lets the dialog close with OK.
    if (!m_toolBar)
        return true;
    // Stored gives back the resource's own number for a spin the user left alone. With a spin that
    // ends at 100, a stored 500 shows as 100 and is written back as 500 unless edited.
    m_toolBar->SetMargin(m_spinValues.Stored(GetMargin()));
    m_toolBar->SetBitmapWidth(m_spinValues.Stored(GetBitmapWidth()));
    m_toolBar->SetBitmapHeight(m_spinValues.Stored(GetBitmapHeight()));
    m_toolBar->SetFunctionName(GetFunctionName()->GetValue());
    // The tree label shows the function name, so the node is relabelled after the setter has run.
    if (m_context.tree)
        UpdateNodeLabel(m_context.tree, m_toolBar);
    return true;
}

// ---- MenuBarDialog -----------------------------------------------------------

MenuBarDialog::MenuBarDialog(const EditorContext& context, wxWindow* parent, wxWindowID id, const wxString& title,
                             MenuBarResourceItem* menuBar, const wxPoint& pos, const wxSize& size, long style)
    : m_context(context), m_menuBar(menuBar)
{
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    MenuBarDialogFunc(this, true, true);
    if (m_menuBar) {
        GetDockable()->SetValue(m_menuBar->IsDockable());
        GetFunctionName()->ChangeValue(m_menuBar->GetFunctionName());
    }
    Centre(wxBOTH);
}

wxTextCtrl* MenuBarDialog::GetFunctionName() const
{
    return static_cast<wxTextCtrl*>(FindWindow(ID_FUNCTION_NAME));
}

wxCheckBox* MenuBarDialog::GetDockable() const
{
    return static_cast<wxCheckBox*>(FindWindow(ID_MENUBAR_DOCKABLE));
}

bool MenuBarDialog::Validate()
{
    return AcceptFunctionName(this, m_context, GetFunctionName(), m_menuBar, _("wxMenuBar dialog"));
}

bool MenuBarDialog::TransferDataFromWindow()
{
    // As in the toolbar dialog, a missing resource does not keep the dialog from closing.
    if (!m_menuBar)
        return true;
    m_menuBar->SetDockable(GetDockable()->GetValue());
    m_menuBar->SetFunctionName(GetFunctionName()->GetValue());
    if (m_context.tree)
        UpdateNodeLabel(m_context.tree, m_menuBar);
    return true;
}
