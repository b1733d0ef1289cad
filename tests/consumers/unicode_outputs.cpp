// Writes the five outputs of a document whose texts the resource file can't
// hold (Japanese, a Polish l, an em dash) beside Latin-9 letters, straight
// from the document in memory, as the program's write commands do: a saved
// file would hold "?" instead. Also writes expected.txt, the texts the
// consumers must show, one a line in UTF-8.
// Usage: unicode_outputs DIRECTORY
#include "codegen/FileWriters.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/TextCtrlItem.h"
#include "model/FlagTable.h"
#include "model/ResourceDocument.h"

#include <wx/init.h>

#include <cstdio>
#include <fstream>

namespace {

// One text for every label; the second line only in the text control.
const char* const kText = "\xe6\x97\xa5\xe6\x9c\xac \xc5\x82 \xe2\x80\x94 caf\xc3\xa9 \xc3\xbc \xe2\x82\xac \xc5\x92";
const char* const kSecondLine = "\xc5\x81\xc3\xb3" "d\xc5\xba \xe2\x80\x94 \xe6\x9d\xb1\xe4\xba\xac";

template <class Control>
Control* Add(SizerItem* sizer, Control* control)
{
    sizer->InsertChild(control, -1);
    return control;
}

void Build(ResourceDocument& doc)
{
    const wxString text = wxString::FromUTF8(kText);
    DialogResourceItem* dialog = AddDialog(doc, "UnicodeFunc", nullptr);
    dialog->SetBaseClass("wxDialog");
    dialog->SetDialogTitle(text);
    SizerItem* root = dialog->GetRootSizer();
    auto args = [root](const char* idName) {
        return NewControlArgs(root, idName).Sizer(0, SizerAll, 5).Size(-1, -1, true, true);
    };
    Add(root, new StaticTextItem(args("ID_UNICODE_TEXT"), text));
    Add(root, new ButtonItem(args("ID_UNICODE_BUTTON"), text));
    Add(root, new TextCtrlItem(NewControlArgs(root, "ID_UNICODE_VALUE").Sizer(0, SizerAll, 5).Size(300, 80),
                               text + "\n" + wxString::FromUTF8(kSecondLine)))
        ->SetStyle(TextCtrlItem::Styles().Parse("wxTE_MULTILINE"));
    wxArrayString entries;
    entries.Add(text);
    entries.Add("plain");
    Add(root, new ChoiceItem(args("ID_UNICODE_CHOICE"), entries));

    MenuBarResourceItem* bar = AddMenuBar(doc, "UnicodeMenuBarFunc", nullptr, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel(text);
    menu->SetIdName("ID_UNICODE_MENU");
    bar->InsertChild(menu, -1);
    auto* item = new MenuEntryItem(menu);
    item->SetLabel(text);
    item->SetHelpText(text);
    item->SetIdName("ID_UNICODE_ITEM");
    menu->InsertChild(item, -1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: unicode_outputs DIRECTORY\n");
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    ResourceDocument doc;
    doc.path = wxString::FromUTF8(argv[1]) + "/unicode.pnx";
    doc.unnamed = false;
    doc.endOfLineMode = 1;
    Build(doc);
    int status = 0;
    for (OutputKind kind : {OutputKind::CppSource, OutputKind::CppHeader, OutputKind::Python, OutputKind::Perl,
                            OutputKind::CSharp, OutputKind::Xrc}) {
        const GeneratedOutput output = GenerateOutput(doc, kind);
        wxString error;
        if (output.replacedCharacters) {
            fprintf(stderr, "%s: a character became \"?\"\n", OutputExtension(kind));
            status = 1;
        }
        if (!WriteGeneratedOutputs({output}, &error)) {
            fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            status = 1;
        }
    }
    std::ofstream expected(std::string(argv[1]) + "/expected.txt", std::ios::binary);
    expected << kText << "\n" << kSecondLine << "\n";
    return expected ? status : 1;
}
