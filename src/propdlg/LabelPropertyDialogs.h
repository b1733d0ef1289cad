// The property dialogs of the controls that carry a label: static text,
// button, check box and radio button. Each puts a "Settings" box with the
// label field and its own switches at the top of the "Normal" page and, on
// OK, records its undo step, lets the base write the common fields and the
// style bits of the switches the user changed, then writes its own.
#pragma once

#include "propdlg/ControlDialogSupport.h"
#include "propdlg/PropertyDialog.h"

#include <cstddef>

class ButtonItem;
class CheckBoxItem;
class RadioButtonItem;
class StaticTextItem;

// A text too long for a text field to lay out at once (the toolkit takes
// seconds for megabytes, and draws a line of millions of characters with its
// glyphs run together): the field holds its head, up to limit characters and
// ending after a line break where one lies in the head's second half; the
// tail is kept as it is and follows whatever the field holds.
struct ShownText
{
    wxString shown;
    wxString kept;
};
ShownText SplitShownText(const wxString& text, size_t limit);

// The most characters of a label the label field of the four dialogs holds:
// a field that wraps its lines (the button's) takes far longer to lay out
// the same text than one that scrolls, so it holds less.
const size_t kShownLabelLength = 32768;
const size_t kShownWrappedLabelLength = 2048;
// Puts at most the label's first `limit` characters into the dialog's label
// field, and the field (with the caption in front, or above it) into the
// box; a note below says how much of a longer label the field shows.
// Returns the rest, kept as it is, which follows the field's text on OK.
wxString FillLabelField(wxSizer* box, wxWindow* page, const wxString& caption, wxTextCtrl* field,
                        const wxString& label, bool captionAtTop, size_t limit = kShownLabelLength);

class StaticTextPropertyDialog : public PropertyDialog
{
public:
    StaticTextPropertyDialog(wxWindow* parent, StaticTextItem* item, const EditorContext& context);

    // "Edit static text"; the label as typed (line breaks kept), followed by
    // the part too long to show; the style: no-autoresize and one alignment.
    bool TransferDataFromWindow() override;

    StaticTextItem* m_staticTextItem;
    wxTextCtrl* m_labelText = nullptr;
    // The end of a label too long for the field (FillLabelField).
    wxString m_keptLabelTail;
    wxCheckBox* m_noAutoResizeCheck = nullptr;
    wxRadioButton* m_alignLeftRadio = nullptr;
    wxRadioButton* m_alignCentreRadio = nullptr;
    wxRadioButton* m_alignRightRadio = nullptr;
};

class ButtonPropertyDialog : public PropertyDialog
{
public:
    ButtonPropertyDialog(wxWindow* parent, ButtonItem* item, const EditorContext& context);

    // "Edit button"; the default flag, the label (followed by the part too
    // long to show) and the style's
    // wxNO_BORDER (wxBU_EXACTFIT has no control and is kept).
    bool TransferDataFromWindow() override;

    ButtonItem* m_buttonItem;
    wxTextCtrl* m_labelText = nullptr;
    wxString m_keptLabelTail;
    wxCheckBox* m_defaultCheck = nullptr;
    wxCheckBox* m_noBorderCheck = nullptr;
};

class CheckBoxPropertyDialog : public PropertyDialog
{
public:
    CheckBoxPropertyDialog(wxWindow* parent, CheckBoxItem* item, const EditorContext& context);

    // "Edit checkbox"; the initial state and the label (followed by the
    // part too long to show). The style has no
    // control and is kept.
    bool TransferDataFromWindow() override;

    CheckBoxItem* m_checkBoxItem;
    wxTextCtrl* m_labelText = nullptr;
    wxString m_keptLabelTail;
    wxCheckBox* m_initialCheck = nullptr;
};

class RadioButtonPropertyDialog : public PropertyDialog
{
public:
    RadioButtonPropertyDialog(wxWindow* parent, RadioButtonItem* item, const EditorContext& context);

    // "Edit radio button"; the initial state (1 or 0), the label (followed
    // by the part too long to show), and the
    // style's wxRB_GROUP.
    bool TransferDataFromWindow() override;

    RadioButtonItem* m_radioButtonItem;
    wxTextCtrl* m_labelText = nullptr;
    wxString m_keptLabelTail;
    wxCheckBox* m_groupCheck = nullptr;
    wxCheckBox* m_initialCheck = nullptr;
};
