// The property dialog of a sizer: which of the six sizer kinds it is,
// whether the generated code keeps it in a variable, and the settings of
// its kind (the label and label font of a static-box sizer; columns or
// rows, gaps and growable rows and columns of a grid). Proportion, flags
// and border are the layout commands' business.
//
// The settings of a kind stand on a page below the access settings; a
// page is built when its kind is chosen. Its entry controls are made the
// first time and only hidden when another kind is chosen, so what the user
// typed survives switching back and forth, and OK writes the values of
// every page that was built during the dialog.
#pragma once

#include "propdlg/PropertyDialogSupport.h"

#include <wx/dialog.h>

#include <vector>

class SizerItem;
class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxFlexGridSizer;
class wxRadioBox;
class wxRadioButton;
class wxSpinEvent;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

enum SizerPropertyDialogId
{
    ID_SIZER_KIND = 5000,
    ID_SIZER_FONT_STYLE = 5002,
    ID_SIZER_FONT_FAMILY = 5003,
    ID_SIZER_FONT_SIZE = 5004,
    ID_SIZER_ALLOW_ACCESS = 5005,
};

class SizerPropertyDialog : public wxDialog
{
public:
    SizerPropertyDialog(wxWindow* parent, SizerItem* item, const EditorContext& context);

    // The six kinds in the order of the radio box: label (also the item's
    // name) and sub-kind. Horizontal comes before vertical.
    struct Kind
    {
        const char* label;
        int subKind;
    };
    static const std::vector<Kind>& Kinds();
    // The radio box index of a sub-kind; 1 (vertical box) for any other.
    static int KindIndex(int subKind);

    // Growable rows or columns as typed: the pieces between commas that are
    // decimal numbers (blanks around them allowed), in the order typed,
    // duplicates included; other pieces are dropped. Validate refuses an
    // index outside the grid or given twice.
    static std::vector<int> ParseIndexList(const wxString& text);
    // The indices joined by "," without blanks.
    static wxString FormatIndexList(const std::vector<int>& indices);

    // Takes down the page shown and builds the page of kind index (0-5).
    void BuildSettingsPage(int index);
    // Refuses, with a message, an access variable name generated code
    // cannot hold or another item uses, and a flex grid's growable row or
    // column outside the grid the settings give (or given twice) when the
    // user typed the list or changed the grid.
    bool Validate() override;
    // Records "Edit sizer", then writes the kind, the access variable and
    // the values of every page built during the dialog.
    bool TransferDataFromWindow() override;

    int m_kindIndex = -1;
    SizerItem* m_item;
    wxRadioBox* m_kindRadio = nullptr;
    wxStaticBoxSizer* m_settingsSizer = nullptr;
    wxCheckBox* m_accessCheck = nullptr;
    wxTextCtrl* m_accessText = nullptr;
    wxStaticText* m_accessLabel = nullptr;
    wxTextCtrl* m_titleText = nullptr;
    ValueSpin* m_vgapSpin = nullptr;
    ValueSpin* m_hgapSpin = nullptr;
    wxRadioButton* m_fixedColumnsRadio = nullptr;
    ValueSpin* m_columnsSpin = nullptr;
    wxRadioButton* m_fixedRowsRadio = nullptr;
    ValueSpin* m_rowsSpin = nullptr;
    wxTextCtrl* m_growableColumnsText = nullptr;
    wxTextCtrl* m_growableRowsText = nullptr;
    wxCheckBox* m_customFontCheck = nullptr;
    wxChoice* m_fontFamilyChoice = nullptr;
    wxChoice* m_fontStyleChoice = nullptr;
    ValueSpin* m_fontSizeSpin = nullptr;
    wxFlexGridSizer* m_accessGrid = nullptr;
    // The sizer that holds the page shown, and its labels.
    wxBoxSizer* m_pageSizer = nullptr;
    std::vector<wxStaticText*> m_pageLabels;

private:
    void TakeDownPage();
    void BuildBoxPage();
    void BuildStaticBoxPage();
    void BuildGridPage(bool flex);
    wxStaticText* PageLabel(const wxString& text);
    // Gives the dialog room for the page shown; it never shrinks.
    void MakeRoomForPage();
    static void ReadIndexList(const wxTextCtrl* text, std::vector<int>& indices);

    void OnKindSelected(wxCommandEvent& event);
    void OnFontChoice(wxCommandEvent& event);
    void OnFontSize(wxSpinEvent& event);
    void OnAllowAccess(wxCommandEvent& event);

    EditorContext m_context;

    wxDECLARE_EVENT_TABLE();
};
