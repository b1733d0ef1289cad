/*
 * Builds the dialog's controls, keeps them consistent while the user works, and turns their states
 * into a ClassChoices. The constructor first lets the layout function create the controls, then
 * looks each one up by id, and the other methods work through those pointers. The radio and check
 * handlers adjust dependent controls. On OK, Validate reads the choices, hands them to the
 * caller's refusal check and keeps the dialog open when a plan comes back refused.
 */
#include "wizards/ClassDialog.h"

#include "layouts/LayoutIds.h"
#include "layouts/WizardLayouts.h"
#include "wizards/MergeEditors.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <iterator>

// GetChoices casts a button's index to ClassBase, and the constructor adds the index to the first
// id. The check compares just the distance from first to last, so a swap in between would go
// unnoticed.
static_assert(ID_CLASS_BASE_OTHER - ID_CLASS_BASE_DIALOG == static_cast<int>(ClassBase::Other),
              "the base buttons follow the bases' order");
static_assert(ID_CLASS_ON_KILL_FOCUS - ID_CLASS_VALIDATE + 1 == static_cast<int>(kClassOverrideCount),
              "the override boxes follow the overrides' order");

namespace {

template <class Control>
Control* FindClassControl(wxWindow* dialog, int id)
{
    // wxStaticCast checks the control's class in debug builds, so an id that belongs to another
    // kind of control shows up there.
    return wxStaticCast(dialog->FindWindow(id), Control);
}

}  // namespace

wxString ClassDialog::TitleFor(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp: return _("Add C++ class");
    case CodeLanguage::Perl: return _("Add Perl class");
    case CodeLanguage::Python: return _("Add Python class");
    case CodeLanguage::CSharp: return _("Add C# class");
    }
    return wxString();
}

ClassDialog::ClassDialog(wxWindow* parent, CodeLanguage language, const wxArrayString& dialogFunctions,
                         Refusal refusal)
    : wxDialog(parent, wxID_ANY, TitleFor(language), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_refusal(std::move(refusal))
{
    // Has to run before the lookups below, which find the controls it creates. The dialog owns
    // these as child windows; the members only point to them.
    ClassDialogFunc(this, true, true);
    Centre(wxBOTH);

    m_className = FindClassControl<wxTextCtrl>(this, ID_CLASS_NAME);
    m_dialogFunction = FindClassControl<wxChoice>(this, ID_CLASS_DIALOG_FUNCTION);
    m_callFit = FindClassControl<wxCheckBox>(this, ID_CLASS_CALL_FIT);
    for (size_t i = 0; i < std::size(m_bases); ++i)
        m_bases[i] = FindClassControl<wxRadioButton>(this, ID_CLASS_BASE_DIALOG + static_cast<int>(i));
    m_otherBaseName = FindClassControl<wxTextCtrl>(this, ID_CLASS_OTHER_BASE_NAME);
    m_constructor = FindClassControl<wxCheckBox>(this, ID_CLASS_CONSTRUCTOR);
    m_defaultConstructor = FindClassControl<wxCheckBox>(this, ID_CLASS_DEFAULT_CONSTRUCTOR);
    m_destructor = FindClassControl<wxCheckBox>(this, ID_CLASS_DESTRUCTOR);
    m_rttiMacros = FindClassControl<wxCheckBox>(this, ID_CLASS_RTTI);
    m_eventTableMacros = FindClassControl<wxCheckBox>(this, ID_CLASS_EVENT_TABLE);
    for (size_t i = 0; i < kClassOverrideCount; ++i)
        m_overrides[i] = FindClassControl<wxCheckBox>(this, ID_CLASS_VALIDATE + static_cast<int>(i));

    m_className->SetFocus();
    m_otherBaseName->Enable(false);
    // A script class always has its one constructor and nothing else of
    // these; the boxes keep their states, greyed.
    if (language != CodeLanguage::Cpp)
        for (wxCheckBox* box : {m_constructor, m_defaultConstructor, m_destructor, m_rttiMacros, m_eventTableMacros})
            box->Enable(false);

    // "(None)" has to stay at index 0, since GetChoices takes a selection above 0 for a function.
    // With two functions in the list, the second is at index 2.
    m_dialogFunction->Append(_("(None)"));
    for (const wxString& function : dialogFunctions)
        m_dialogFunction->Append(function);
    m_dialogFunction->SetSelection(0);

    // Bound once on the dialog, as command events travel up from the radio buttons to their
    // parent.
    Bind(wxEVT_RADIOBUTTON, &ClassDialog::OnBaseClassRadio, this);
    // Every handler override needs the event table (in C++), the mouse
    // handler as much as the others.
    for (size_t i = 0; i < kClassOverrideCount; ++i)
        if (IsHandlerOverride(static_cast<ClassOverride>(i)))
            m_overrides[i]->Bind(wxEVT_CHECKBOX, &ClassDialog::OnHandlerOverrideCheck, this);
}

void ClassDialog::OnBaseClassRadio(wxCommandEvent& event)
{
    m_otherBaseName->Enable(event.GetId() == ID_CLASS_BASE_OTHER);
    event.Skip();
}

void ClassDialog::OnHandlerOverrideCheck(wxCommandEvent& event)
{
    // Clearing an override leaves the event table ticked, as other handlers may still need it.
    if (event.IsChecked())
        m_eventTableMacros->SetValue(true);
    event.Skip();
}

// Returns false so that Validate can return the result directly, which keeps the dialog open.
bool ClassDialog::Refuse(const wxString& message)
{
    wxMessageDialog box(this, message, _("Add class"), wxOK | wxICON_EXCLAMATION);
    box.ShowModal();
    m_className->SetFocus();
    return false;
}

bool ClassDialog::RefuseWithHelp(const ClassPlan& plan)
{
    ShowWizardRefusal(this, plan.message, _("Add class"), RefusalHelpPage(plan.nameRefused, plan.spellingRefused));
    m_className->SetFocus();
    return false;
}

bool ClassDialog::Validate()
{
    if (m_className->GetValue().empty())
        return Refuse(_("Class name missing."));
    // An empty std::function tests false here; calling it would throw.
    if (m_refusal) {
        const ClassPlan plan = m_refusal(GetChoices());
        if (!plan.Ok())
            return RefuseWithHelp(plan);
    }
    return wxDialog::Validate();
}

ClassChoices ClassDialog::GetChoices() const
{
    ClassChoices c;
    c.className = m_className->GetValue();
    // Other is the result when none of the listed buttons is on, so the loop stops short of it.
    c.base = ClassBase::Other;
    for (size_t i = 0; i < static_cast<size_t>(ClassBase::Other); ++i) {
        if (m_bases[i]->GetValue()) {
            c.base = static_cast<ClassBase>(i);
            break;
        }
    }
    // Copied whichever base is chosen; ClassChoicesFault looks at it only when the base is Other.
    c.otherBase = m_otherBaseName->GetValue();
    const int selection = m_dialogFunction->GetSelection();
    // Both "(None)" at 0 and wxNOT_FOUND, which is -1, leave the function name empty.
    if (selection > 0)
        c.dialogFunction = m_dialogFunction->GetString(static_cast<unsigned>(selection));
    c.callFit = m_callFit->GetValue();
    c.constructor = m_constructor->GetValue();
    c.defaultConstructor = m_defaultConstructor->GetValue();
    c.destructor = m_destructor->GetValue();
    c.rttiMacros = m_rttiMacros->GetValue();
    c.eventTableMacros = m_eventTableMacros->GetValue();
    for (size_t i = 0; i < kClassOverrideCount; ++i)
        c.overrides[i] = m_overrides[i]->GetValue();
    return c;
}
