// The class wizard: the modal dialog in which the user names a new class,
// picks its base class, optionally the dialog function that fills its
// window, and what the class contains and overrides. It writes no code: the
// caller reads the choices (GetChoices) and plans the class
// (wizards/ClassGenerator.h).
//
// OK is refused, with a message and the dialog kept open, while the class
// name is empty or the caller's refusal check has something to say about
// the choices (a name no compiler takes, a class the file already has).
#pragma once

#include "codegen/Language.h"
#include "wizards/ClassGenerator.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <functional>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class ClassDialog : public wxDialog
{
public:
    // Why the choices cannot be taken: the plan's message (empty: they
    // can), and whether it refuses a name.
    using Refusal = std::function<ClassPlan(const ClassChoices&)>;

    // language: the title names it ("Add C++ class" ...), and only a C++
    // class offers the "Contains" options. dialogFunctions: the function
    // names of the document's dialogs, in document order.
    ClassDialog(wxWindow* parent, CodeLanguage language, const wxArrayString& dialogFunctions,
                Refusal refusal = Refusal());

    bool Validate() override;

    // The choices as the controls show them: a dialog function only when
    // one other than "(None)" is selected, the "Contains" options as
    // checked (the script classes ignore them).
    ClassChoices GetChoices() const;

    // The title for a language.
    static wxString TitleFor(CodeLanguage language);

    wxTextCtrl* m_className = nullptr;
    wxChoice* m_dialogFunction = nullptr;
    wxCheckBox* m_callFit = nullptr;
    wxRadioButton* m_bases[static_cast<size_t>(ClassBase::Other) + 1] = {};
    wxTextCtrl* m_otherBaseName = nullptr;
    wxCheckBox* m_constructor = nullptr;
    wxCheckBox* m_defaultConstructor = nullptr;
    wxCheckBox* m_destructor = nullptr;
    wxCheckBox* m_rttiMacros = nullptr;
    wxCheckBox* m_eventTableMacros = nullptr;
    wxCheckBox* m_overrides[kClassOverrideCount] = {};

private:
    void OnBaseClassRadio(wxCommandEvent& event);
    void OnHandlerOverrideCheck(wxCommandEvent& event);
    bool Refuse(const wxString& message);
    // A refusal of the files (the plan's): with the wizards' help at hand,
    // its part on names for a name's refusal.
    bool RefuseWithHelp(const ClassPlan& plan);

    Refusal m_refusal;
};
