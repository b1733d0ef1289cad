// The document the wizards' window tests work on: one dialog of a button and
// a text control (ID_NAME), and a menu bar whose File menu holds Open
// (ID_OPEN), built through the model's API.
#pragma once

#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/TextCtrlItem.h"
#include "model/ResourceDocument.h"

struct WizardTestControls
{
    ButtonItem* button = nullptr;
    TextCtrlItem* name = nullptr;
};

inline WizardTestControls AddWizardTestDocument(ResourceDocument& document, const char* buttonId,
                                                const char* buttonLabel, const char* dialogFunction,
                                                const char* menuBarFunction)
{
    WizardTestControls controls;
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    controls.button = new ButtonItem(NewControlArgs(root, buttonId).Size(90, 30), buttonLabel);
    root->InsertChild(controls.button, -1);
    controls.name = new TextCtrlItem(NewControlArgs(root, "ID_NAME").Size(160, -1, false, true), "name");
    root->InsertChild(controls.name, -1);
    AddDialogWithRoot(document, root, dialogFunction, nullptr);
    MenuBarResourceItem* bar = AddMenuBar(document, menuBarFunction, nullptr, false);
    auto* file = new MenuEntryItem(bar);
    file->SetType(desMenuItem, desMenuItemSubMenu, 0);
    file->SetLabel("&File");
    file->SetName("&File");
    file->SetIdName("ID_FILE_MENU");
    bar->InsertChild(file, -1);
    auto* open = new MenuEntryItem(file);
    open->SetType(desMenuItem, desMenuItemNormal, 0);
    open->SetLabel("&Open");
    open->SetName("&Open");
    open->SetIdName("ID_OPEN");
    file->InsertChild(open, -1);
    return controls;
}
