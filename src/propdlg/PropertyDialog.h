// The common base of the control property dialogs.
//
// A modal dialog with a notebook of two pages and the OK/Cancel row below
// it. The "Normal" page holds the derived dialog's own boxes at its top,
// then the "ID" box (identifier name and value) and the "Dimension" box
// (default or explicit width and height); the "Advanced" page holds the
// common settings (MiscSettingsPageFunc): initial state, tooltip, window
// name, custom class, colours and font. The base fills every common
// control from the item while it builds them, refuses an identifier name,
// custom class or style text that generated code cannot hold (or a name
// another item of the document holds with another value), and writes the
// common fields back.
//
// A derived dialog, in this order:
//   1. constructor (parent, item, context): calls the base with its
//      translated title, such as _("wxButton dialog");
//   2. creates its controls as children of m_normalPage in a box whose
//      sizer it inserts at position 0 of m_pageSizer (proportion 0,
//      SizerGrow | SizerAll, border 5; see AddTo in PropertyDialogSupport.h);
//      its own control ids start at 5010;
//   3. creates its style controls through m_styles (StyleControls), which
//      takes the names from the item's style table and reads the item's
//      style, and selects the radio button of each set by its own rule;
//      AddPages takes what they show, and the base writes the style back
//      from them;
//   4. calls AddStyleFlagsRow(sizer) when it offers the extra style text;
//   5. calls AddPages() last;
//   6. overrides TransferDataFromWindow: RecordUndo(_("Edit button")), then
//      PropertyDialog::TransferDataFromWindow(), then its own fields, and
//      returns true. Validate is the base's unless the dialog wants no
//      identifier name check.
#pragma once

#include "propdlg/PropertyDialogSupport.h"
#include "propdlg/WindowDialogSupport.h"
#include "views/EditorContext.h"

#include <wx/dialog.h>
#include <wx/panel.h>

class WindowItem;
class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxCommandEvent;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxSizer;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

// The ids of the base's own controls; derived dialogs number from
// PropertyDialogFirstId on.
enum PropertyDialogId
{
    ID_PROPERTY_DEFAULT_WIDTH = 5000,
    ID_PROPERTY_DEFAULT_HEIGHT = 5001,
    ID_PROPERTY_ID_NAME = 5002,
    PropertyDialogFirstId = 5010,
};

class PropertyDialog : public wxDialog
{
public:
    PropertyDialog(wxWindow* parent, const wxString& title, WindowItem* item, const EditorContext& context);

    // The dialog edits a control placed in a toolbar (opened from the tool
    // pane): set after construction, before the modal run. Its write-back
    // then records no undo step.
    void SetToolBarMode() { m_inToolBar = true; }

    // The label of a style check box: "Set wxNO_BORDER style", with
    // " (MSW only)" for a style only the Windows port honours.
    static wxString StyleCheckLabel(const char* styleName, bool mswOnly);

    // True when the identifier name (with the value OK would store), the
    // custom class in use and the style text may be written; otherwise
    // tells the user why and keeps the dialog open.
    bool Validate() override;
    // Writes every common field, and the style from the style controls,
    // into the item; what the user left alone stays as stored. Records no
    // undo step.
    bool TransferDataFromWindow() override;

    // The identifier name as typed (text field or combo box).
    wxString GetIdNameText() const;

    WindowItem* m_item;
    wxBoxSizer* m_pageSizer = nullptr;
    wxTextCtrl* m_idNameText = nullptr;
    wxComboBox* m_idNameCombo = nullptr;
    ValueSpin* m_idValueSpin = nullptr;
    wxCheckBox* m_defaultWidthCheck = nullptr;
    wxCheckBox* m_defaultHeightCheck = nullptr;
    ValueSpin* m_widthSpin = nullptr;
    ValueSpin* m_heightSpin = nullptr;
    wxNotebook* m_notebook = nullptr;
    wxPanel* m_normalPage = nullptr;
    wxPanel* m_advancedPage = nullptr;
    wxCheckBox* m_disabledCheck = nullptr;
    wxCheckBox* m_noTranslateCheck = nullptr;
    wxCheckBox* m_hiddenCheck = nullptr;
    wxCheckBox* m_customClassCheck = nullptr;
    wxTextCtrl* m_customClassText = nullptr;
    wxChoice* m_foregroundChoice = nullptr;
    wxChoice* m_backgroundChoice = nullptr;
    wxCheckBox* m_customFontCheck = nullptr;
    wxSpinCtrl* m_fontSizeSpin = nullptr;
    wxChoice* m_fontStyleChoice = nullptr;
    wxChoice* m_fontFamilyChoice = nullptr;
    wxTextCtrl* m_tooltipText = nullptr;
    wxTextCtrl* m_windowNameText = nullptr;
    wxTextCtrl* m_styleFlagsText = nullptr;
    bool m_inToolBar = false;

protected:
    // Appends the "Style flags:" row (the item's extra style text) to sizer.
    void AddStyleFlagsRow(wxSizer* sizer);
    // Adds both pages, builds and fills the "Advanced" page, then sizes and
    // centres the dialog. Derived constructors call it last.
    void AddPages();

    // Records the dialog's undo step before the write-back, unless the
    // dialog edits a control in a toolbar.
    void RecordUndo(const wxString& description);

    const EditorContext& Context() const { return m_context; }

    // The style controls; AddPages takes what they show.
    StyleControls m_styles;
    // Spin controls whose numbers may lie outside what they can show.
    SpinValues m_spinValues;

private:
    wxSizer* BuildIdBox();
    wxSizer* BuildDimensionBox();
    void FillAdvancedPage();

    void OnDefaultWidth(wxCommandEvent& event);
    void OnDefaultHeight(wxCommandEvent& event);
    void OnIdNameText(wxCommandEvent& event);
    void OnFontChoice(wxCommandEvent& event);
    void OnFontSize(wxSpinEvent& event);
    void OnCustomClassText(wxCommandEvent& event);

    EditorContext m_context;

    wxDECLARE_EVENT_TABLE();
};
