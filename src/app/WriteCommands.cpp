// The five write commands of the File menu (C++, Perl, Python, C#, XRC).
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/WriteCommands.h"
#include "app/StartupSettings.h"
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "project/OutputDialogs.h"
#include "propdlg/StorableText.h"

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

#include <memory>
#include <vector>

namespace {

const char* const kSavePnxKey = "/misc/SavePnxAsWell";

struct WriteCommand
{
    int id;
    const char* unnamedNotice;
    const char* title;
    std::unique_ptr<OutputOptionsDialog> (*dialog)(wxWindow* parent, const wxString& title, ResourceDocument* doc);
    std::vector<OutputKind> outputs;  // in the order they are written
};

template <class Dialog>
std::unique_ptr<OutputOptionsDialog> Make(wxWindow* parent, const wxString& title, ResourceDocument* document)
{
    return std::make_unique<Dialog>(parent, wxID_ANY, title, document);
}

const WriteCommand kWriteCpp = {
    CmdWriteCpp,
    wxTRANSLATE("Resource has no name yet. Please save resource\nto file before creating C++ output."),
    wxTRANSLATE("Write C++ source"), Make<CppOutputDialog>, OutputKindsOf(CodeLanguage::Cpp)};
const WriteCommand kWritePerl = {
    CmdWritePerl,
    wxTRANSLATE("Resource has no name yet. Please save the resource\nto disk before creating Perl output."),
    wxTRANSLATE("Write Perl source"), Make<PerlOutputDialog>, OutputKindsOf(CodeLanguage::Perl)};
const WriteCommand kWritePython = {
    CmdWritePython,
    wxTRANSLATE("Resource has no name yet. Please save the resource\nto disk before creating Python output."),
    wxTRANSLATE("Write Python source"), Make<PythonOutputDialog>, OutputKindsOf(CodeLanguage::Python)};
const WriteCommand kWriteCSharp = {
    CmdWriteCSharp,
    wxTRANSLATE("Resource has no name yet. Please save the resource\nto disk before creating C# output."),
    wxTRANSLATE("Write C# source"), Make<CSharpOutputDialog>, OutputKindsOf(CodeLanguage::CSharp)};
const WriteCommand kWriteXrc = {
    CmdWriteXrc,
    wxTRANSLATE("Resource has no name yet. Please save the resource\nto disk before creating XML output."),
    wxTRANSLATE("Write XML"), Make<XmlOutputDialog>, {OutputKind::Xrc}};

// The node of the main tree that shows an item: menu entries and tools are
// shown by their menubar or toolbar.
wxTreeItemId NodeShowing(const DocumentTree* tree, const ResourceItem* item)
{
    const ResourceItem* shown = item;
    for (const ResourceItem* at = item; at; at = at->GetParent())
        if (at->GetKind() == desMenuItem || at->GetKind() == desToolBarItem)
            shown = at->GetParent();
    return shown ? tree->NodeOf(shown) : wxTreeItemId();
}

// Generates and writes the outputs; a failure is said and leaves every old
// file whole: the outputs of a command are written together or not at all
// (a C++ source is no use without its header), and an output that is
// refused writes none of its files. An item whose names cannot be written
// stops every output: that is said once, and the tree shows the item, whose
// dialog can mend it.
void WriteOutputs(wxWindow* parent, DocumentTree* tree, ResourceDocument& document,
                  const std::vector<OutputKind>& kinds)
{
    std::vector<GeneratedOutput> outputs;
    bool replaced = false;
    for (OutputKind kind : kinds) {
        outputs.push_back(GenerateOutput(document, kind));
        replaced = replaced || outputs.back().replacedCharacters;
    }
    for (const GeneratedOutput& output : outputs) {
        if (output.problem.empty())
            continue;
        const wxTreeItemId node =
            tree && output.problemItem ? NodeShowing(tree, output.problemItem) : wxTreeItemId();
        if (node.IsOk()) {
            tree->EnsureVisible(node);
            tree->SelectItem(node);
        }
        wxMessageBox(output.problem, "Panelsmith", wxOK | wxICON_ERROR, parent);
        return;
    }
    if (replaced)
        wxMessageBox(_("Some characters cannot be written in ISO-8859-15; they are written as \"?\"."),
                     "Panelsmith", wxOK | wxICON_EXCLAMATION, parent);
    // Every output of a document leaves out the same things.
    if (!outputs.empty() && !outputs.front().leftOut.empty())
        wxMessageBox(wxJoin(outputs.front().leftOut, '\n', '\0'), "Panelsmith", wxOK | wxICON_EXCLAMATION, parent);
    wxString error;
    // An unchanged header keeps its time, so the user's build does not
    // recompile for nothing.
    if (!WriteGeneratedOutputs(outputs, &error))
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, parent);
}

}  // namespace

void RunWriteCommand(CommandContext& c, int id)
{
    const WriteCommand* command = nullptr;
    for (const WriteCommand* candidate : {&kWriteCpp, &kWritePerl, &kWritePython, &kWriteCSharp, &kWriteXrc})
        if (candidate->id == id)
            command = candidate;
    if (!command)
        return;
    ResourceDocument& document = c.Document();
    wxWindow* parent = c.Window();
    if (document.unnamed) {
        wxMessageBox(wxGetTranslation(command->unnamedNotice), "Panelsmith", wxOK | wxICON_EXCLAMATION, parent);
        return;
    }
    std::unique_ptr<OutputOptionsDialog> dialog = command->dialog(parent, wxGetTranslation(command->title), &document);
    wxConfigBase* config = wxConfigBase::Get();
    // Read as a number: the toolkit asserts on a stored flag other than 0 or 1.
    bool saveAsWell = ReadSettingsNumber(config, kSavePnxKey, 0, 0, 1) != 0;
    dialog->GetSavePnxCheck()->SetValue(saveAsWell);
    AskBeforeUnstorableText(*dialog);
    if (dialog->ShowModal() != wxID_OK)
        return;
    if (dialog->ChangedDocument())
        c.design.setModified();
    saveAsWell = dialog->GetSavePnxCheck()->GetValue();
    WriteOutputs(parent, c.Tree(), document, command->outputs);
    if (saveAsWell)
        c.frame->SaveDocument(wxString());
    config->Write(kSavePnxKey, saveAsWell);
}
