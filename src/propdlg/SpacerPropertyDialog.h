// The property dialog of a spacer: its width and height.
#pragma once

#include "propdlg/PropertyDialogSupport.h"

#include <wx/dialog.h>

class SpacerItem;
class wxBoxSizer;

class SpacerPropertyDialog : public wxDialog
{
public:
    SpacerPropertyDialog(wxWindow* parent, SpacerItem* item, const EditorContext& context);

    // Records "Edit spacer", then writes width and height.
    bool TransferDataFromWindow() override;

    SpacerItem* m_item;
    wxBoxSizer* m_topSizer = nullptr;
    ValueSpin* m_widthSpin = nullptr;
    ValueSpin* m_heightSpin = nullptr;

private:
    EditorContext m_context;
};
