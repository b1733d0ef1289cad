// The modal property dialogs of menubar and toolbar resources: the name of
// the function the generated code gives the resource (also its tree label),
// the menubar's dockable style, the toolbar's margin and tool bitmap size.
//
// A function name that cannot name a function in generated code, or that
// another resource already uses (whatever the case of its letters), is
// refused with a message that says why or where. OK writes the fields and
// relabels the resource's tree node; neither dialog records an undo step or
// sets the modified flag (their callers do that on wxID_OK).
//
// Each dialog has two constructors: one with the main frame's arguments,
// which takes the open document and the tree from the main frame (defined
// with the frame, app/MainFramePanes.cpp), and one with an explicit context.
#pragma once

#include "views/EditorContext.h"
#include "views/SpinValues.h"

#include <wx/dialog.h>

class MenuBarResourceItem;
class ResourceItem;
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
};

// Whether resource (a dialog, menubar, toolbar or bitmap list; null for one
// not made yet) may take the function name typed into field: a name
// generated code can hold (model/Identifiers.h) that no other resource of
// context's document bears, whatever the case of its letters. Otherwise a
// box captioned caption over dialog says why, or which resource has the
// name, field gets the focus, and the name is refused.
bool AcceptFunctionName(wxWindow* dialog, const EditorContext& context, wxTextCtrl* field,
                        const ResourceItem* resource, const wxString& caption);
