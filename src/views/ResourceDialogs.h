// The modal property dialogs of menubar and toolbar resources: the name of
// the function the generated code gives the resource (also its tree label),
// the menubar's dockable style, the toolbar's margin and tool bitmap size.
//
// A function name that another resource already uses is refused; keeping
// the resource's own name is allowed. OK writes the fields and relabels
// the resource's tree node; neither dialog records an undo step or sets the
// modified flag (their callers do that on wxID_OK).
//
// Each dialog has two constructors: one with the main frame's arguments,
// which takes the open document and the tree from the main frame (defined
// with the frame, app/MainFramePanes.cpp), and one with an explicit context.
#pragma once

#include "views/EditorContext.h"
#include "views/SpinValues.h"

#include <wx/dialog.h>

class MenuBarResourceItem;
class ToolBarResourceItem;
class wxCheckBox;
class wxSpinCtrl;
class wxTextCtrl;

class ToolBarDialog : public wxDialog
{
public:
    ToolBarDialog(wxWindow* parent, wxWindowID id, const wxString& title, ToolBarResourceItem* toolBar,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);
    ToolBarDialog(const EditorContext& context, wxWindow* parent, wxWindowID id, const wxString& title,
                  ToolBarResourceItem* toolBar, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    bool Validate() override;
    bool TransferDataToWindow() override { return true; }
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetFunctionName() const;
    wxSpinCtrl* GetBitmapWidth() const;
    wxSpinCtrl* GetBitmapHeight() const;
    wxSpinCtrl* GetMargin() const;

private:
    EditorContext m_context;
    ToolBarResourceItem* m_toolBar;
    wxString m_oldFunctionName;
    SpinValues m_spinValues;
};

class MenuBarDialog : public wxDialog
{
public:
    MenuBarDialog(wxWindow* parent, wxWindowID id, const wxString& title, MenuBarResourceItem* menuBar,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);
    MenuBarDialog(const EditorContext& context, wxWindow* parent, wxWindowID id, const wxString& title,
                  MenuBarResourceItem* menuBar, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    bool Validate() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetFunctionName() const;
    wxCheckBox* GetDockable() const;

private:
    EditorContext m_context;
    MenuBarResourceItem* m_menuBar;
    wxString m_oldFunctionName;
};

// Whether a resource whose function name was oldName may take name: when
// no resource of the document uses it, or when it is the resource's own
// name. Otherwise shows "Invalid dialog name or name already in use." in a
// box captioned caption over dialog, gives the focus to field and refuses.
bool AcceptFunctionName(wxDialog* dialog, const EditorContext& context, wxTextCtrl* field,
                        const wxString& oldName, const wxString& caption);
