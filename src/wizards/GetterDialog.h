// The getter wizard: the user chooses the class, the control's type and
// identifier (typed, or filled in by clicking the control in a live preview
// of one of the document's dialogs, which also suggests the method name)
// and the method name; a line previews the C++ getter. "  Add getter  "
// merges the getter into the view's files (wizards/GetterMerge.h) and the
// wizard stays open for the next one until the user leaves it.
#pragma once

#include "wizards/GetterMerge.h"
#include "wizards/PickingWizardDialog.h"

class GetterDialog : public PickingWizardDialog
{
public:
    GetterDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                 const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target);

    // Fills type, identifier and (for an identifier with "ID_") the
    // suggested method name. C++ and Perl take a control's own class when
    // it has one: their getters return that class.
    void OnControlPicked(ResourceItem* item) override;
    GetterChoices Choices() const;
    bool Add() override;

private:
    void UpdatePreview() override;

    wxTextCtrl* m_controlType = nullptr;
    wxTextCtrl* m_codePreview = nullptr;
};
