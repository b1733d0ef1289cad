/*
 * Edits a foreign control: its identifier, one piece of creation source for each of four
 * languages, and its size. The class derives straight from wxDialog, so the constructor builds the
 * whole window itself, buttons included, and fills it from the item. On OK, wxDialog calls
 * Validate, which checks the identifier, and then TransferDataFromWindow, which records an undo
 * step and writes the fields to the item. Cancel leaves the item as it was.
 */
#include "propdlg/ForeignControlPropertyDialog.h"

#include "items/ForeignControlItem.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

// The ids of the source fields, as the layouts of the program number them.
enum
{
    ID_CPP_SOURCE = 10108,
    ID_PYTHON_SOURCE = 10109,
    ID_PERL_SOURCE = 10110,
    ID_CSHARP_SOURCE = 10111,
};

// Shows the text as given; callers pass it through _() where it should be translated, which the
// language names and placeholders are not.
wxStaticText* ForeignLabel(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_ANY, text);
}

}  // namespace

ForeignControlPropertyDialog::ForeignControlPropertyDialog(wxWindow* parent, ForeignControlItem* item,
                                                           const EditorContext& context)
    : wxDialog(parent, wxID_ANY, _("Foreign control dialog"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_item(item),
      m_context(context)
{
    m_topSizer = new wxBoxSizer(wxVERTICAL);
    const int labelFlags = SizerAlignRight | SizerAlignCenterVertical;

    // The identifier. "ID" is a toolkit term and stays untranslated.
    auto* idBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, "ID"), wxHORIZONTAL);
    AddTo(m_topSizer, idBox, 0, SizerGrow | SizerAll, 5);
    // Four columns put both label and field pairs on one row.
    auto* idGrid = new wxFlexGridSizer(4, 10, 10);
    AddTo(idBox, idGrid, 0, SizerAll, 5);
    AddTo(idGrid, ForeignLabel(this, _("Name:")), 0, labelFlags, 0);
    m_idNameText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(120, -1), 0);
    m_idNameText->ChangeValue(item->GetIdName());
    SetIdentifierFieldWidth(m_idNameText, 120);
    AddTo(idGrid, m_idNameText, 0, SizerAlignCenterVertical, 0);
    AddTo(idGrid, ForeignLabel(this, _("Value:")), 0, labelFlags, 0);
    // The range starts at -1, the value of wxID_ANY, so a control without a fixed id can be shown
    // and entered.
    m_idValueSpin = new ValueSpin(this, wxID_ANY, 120, wxSP_ARROW_KEYS, -1, 1000000);
    m_idValueSpin->ShowStored(item->GetIdValue());
    AddTo(idGrid, m_idValueSpin, 0, SizerAlignCenterVertical, 0);

    // One line of source per language, shown and kept exactly as typed.
    auto* sourceBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Control creation source")), wxVERTICAL);
    AddTo(m_topSizer, sourceBox, 0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5);
    auto* sourceGrid = new wxFlexGridSizer(2, 0, 0);
    AddTo(sourceBox, sourceGrid, 0, SizerAlignCenterVertical, 0);
    // One row of the source grid. field is a reference to a member pointer, so that the loop below
    // can set m_cppSourceText and the others through the table; text refers to the item's own
    // string and is copied into the control.
    struct Source
    {
        const char* label;
        int labelFlags;
        wxTextCtrl*& field;
        int id;
        const wxString& text;
    };
    const Source sources[] = {
        {"C++:", SizerAll | SizerAlignRight, m_cppSourceText, ID_CPP_SOURCE, item->cppTemplate},
        {"Python:", SizerAll | SizerAlignCenterHorizontal, m_pythonSourceText, ID_PYTHON_SOURCE,
         item->pythonTemplate},
        {"Perl:", SizerAll | SizerAlignRight, m_perlSourceText, ID_PERL_SOURCE, item->perlTemplate},
        {"C#:", SizerAll | SizerAlignRight, m_csharpSourceText, ID_CSHARP_SOURCE, item->csharpTemplate},
    };
    for (const Source& source : sources) {
        AddTo(sourceGrid, ForeignLabel(this, source.label), 0, source.labelFlags, 5);
        // Stores the new control in the dialog's member. This works although source is const,
        // because the constness does not extend to what a reference member refers to.
        source.field = new wxTextCtrl(this, source.id, wxEmptyString, wxDefaultPosition, wxSize(350, 40),
                                      wxTE_MULTILINE | wxVSCROLL);
        source.field->ChangeValue(source.text);
        AddTo(sourceGrid, source.field, 0, SizerAll | SizerAlignCenterVertical, 5);
    }

    // The size, with the placeholder each number replaces in the lines.
    auto* sizeBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Dimension")), wxHORIZONTAL);
    AddTo(m_topSizer, sizeBox, 0, SizerGrow | SizerAll, 5);
    // Three columns: label, number and placeholder, with width in the first row and height in the
    // second.
    auto* sizeGrid = new wxFlexGridSizer(3, 10, 10);
    AddTo(sizeBox, sizeGrid, 0, SizerAll, 5);
    AddTo(sizeGrid, ForeignLabel(this, _("Width:")), 0, labelFlags, 0);
    // Width and height both run from 10 to 10000.
    m_widthSpin = new ValueSpin(this, wxID_ANY, 120, wxSP_ARROW_KEYS, 10, 10000);
    m_widthSpin->ShowStored(item->GetWidth());
    AddTo(sizeGrid, m_widthSpin, 0, SizerAlignCenterVertical, 0);
    AddTo(sizeGrid, ForeignLabel(this, "  = \"$width\""), 0, labelFlags, 0);
    AddTo(sizeGrid, ForeignLabel(this, _("Height:")), 0, labelFlags, 0);
    m_heightSpin = new ValueSpin(this, wxID_ANY, 120, wxSP_ARROW_KEYS, 10, 10000);
    m_heightSpin->ShowStored(item->GetHeight());
    AddTo(sizeGrid, m_heightSpin, 0, SizerAlignCenterVertical, 0);
    AddTo(sizeGrid, ForeignLabel(this, "  = \"$height\""), 0, labelFlags, 0);

    AddTo(m_topSizer, new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
          SizerGrow | SizerLeft | SizerRight | SizerTop, 10);
    // The standard buttons carry wxID_OK and wxID_CANCEL, which wxDialog handles itself; that is
    // how Validate and TransferDataFromWindow come to be called.
    AddTo(m_topSizer, CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, SizerGrow | SizerAll, 10);

    SetAutoLayout(true);
    SetSizer(m_topSizer);
    // Must follow the creation of the controls: the window is fitted to their sizes, and
    // SetSizeHints makes that its smallest size.
    m_topSizer->Fit(this);
    m_topSizer->SetSizeHints(this);
    Centre(wxBOTH);
}

bool ForeignControlPropertyDialog::Validate()
{
    const wxString name = m_idNameText->GetValue();
    // A name found among the stock identifiers is checked with the value listed there, whatever
    // the spin control shows. For other names the pointer is null and the entered value is used.
    const StockIdentifier* stock = FindStockIdentifier(name);
    return AcceptCodeName(this, m_idNameText, m_context, m_item, CodeNameKind::IdName, name,
                          stock ? stock->value : m_idValueSpin->StoredValue());
}

bool ForeignControlPropertyDialog::TransferDataFromWindow()
{
    // Comes before the setters so that the step is recorded while the item still has its old
    // values. The call is made on each OK, without first comparing the fields here.
    RecordPropertyUndo(m_context, m_item, _("Edit foreign control"));
    m_item->SetSize(m_widthSpin->StoredValue(), m_heightSpin->StoredValue());
    m_item->SetIdValue(m_idValueSpin->StoredValue());
    m_item->SetIdName(m_idNameText->GetValue());
    // The source texts are stored without trimming or checking, line breaks included.
    m_item->cppTemplate = m_cppSourceText->GetValue();
    m_item->pythonTemplate = m_pythonSourceText->GetValue();
    m_item->perlTemplate = m_perlSourceText->GetValue();
    m_item->csharpTemplate = m_csharpSourceText->GetValue();
    return true;
}
