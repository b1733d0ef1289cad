/*
 * Gathers the layout tables of the program's pages and dialogs into one list, and opens the About
 * box built from one of those layouts.
 */
#include "layouts/ProgramLayouts.h"

#include "layouts/ProjectDialogLayouts.h"
#include "layouts/SearchLayouts.h"
#include "layouts/SourceDialogLayouts.h"
#include "layouts/WizardLayouts.h"
#include "layouts/XrcImportLayout.h"

#include <wx/dialog.h>

const std::vector<const LayoutTable*>& ProgramLayoutTables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new table is walked only once it is listed here.
    static const std::vector<const LayoutTable*> tables = {
        &MiscSettingsPageTable(),    &AboutDialogTable(),      &MenuItemPanelTable(),
        &MenuBarDialogTable(),       &ToolPanelTable(),        &ToolBarDialogTable(),
        &BitmapChooserDialogTable(), &GridSettingsPageTable(), &ScrollingOptionsPageTable(),
        &CppSourceLocationDialogTable(), &PythonSourceLocationDialogTable(), &PerlSourceLocationDialogTable(),
        &CSharpSourceLocationDialogTable(), &DialogPropertiesDialogTable(),
        &HandlerDialogTable(), &ClassDialogTable(), &GetterDialogTable(), &MenuHandlerDialogTable(),
        &NewProjectDialogTable(), &MakefileDialogTable(),
        &XrcImportDialogTable(), &SearchDialogTable(), &ReplaceDialogTable(),
    };
    return tables;
}

void ShowAboutBox(wxWindow* parent)
{
    wxDialog dialog(parent, wxID_ANY, "Panelsmith", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    AboutDialogFunc(&dialog, true, true);
    // Has to follow AboutDialogFunc, which fits the dialog: centred earlier, it would be placed by
    // its unfitted size.
    dialog.Centre(wxBOTH);
    // OK carries wxID_OK, so the dialog's own handling ends the run.
    dialog.ShowModal();
}
