#include "wizards/CodeWizardCommands.h"

#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceViews.h"
#include "wizards/ClassWizard.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MenuHandlerDialog.h"

#include <wx/filename.h>

#include <algorithm>
#include <wx/intl.h>

namespace {

// What a command works on: the target of the merges, which reads the
// texts now and keeps them for the wizard's window.
struct Opening
{
    MergeTarget target;
    wxWindow* parent;
    std::vector<wxString> classNames;
    std::vector<DialogFunctionEntry> dialogFunctions;
    wxString title;
};

// The target and the class names, or false after the message (or, for a
// file without a language of the wizards, silently).
bool Open(EditorCommandContext& c, int wizard, Opening* opening)
{
    if (c.cpp) {
        opening->target = MergeTarget::ForCpp(*c.cpp);
        opening->parent = c.cpp;
    } else {
        auto* frame = dynamic_cast<ScriptFrame*>(&c.frame);
        // A text file of no language has no wizards, like a C++ file in a script frame.
        const CodeLanguage language = frame ? frame->GetLanguage().value_or(CodeLanguage::Cpp) : CodeLanguage::Cpp;
        if (!frame || language == CodeLanguage::Cpp)
            return false;
        opening->target = MergeTarget::ForScript(*frame->GetView(), language);
        opening->parent = frame->GetView();
    }
    const CodeLanguage language = opening->target.Language();
    const MergeTexts& texts = opening->target.Read();
    opening->title = EditorWizardOf(wizard)->Title(language);
    const bool cpp = language == CodeLanguage::Cpp;
    const Marker marker = wizard != EdAddCppGetter ? Marker::HandlerDeclarations
                          : cpp                   ? Marker::MethodDeclarations
                                                  : Marker::Methods;
    // Markers only in comments: a string that quotes one holds none.
    const SourceLines& classLines =
        texts.MarkerLines(cpp ? MarkerFile::CppHeader : texts.SourceFile());
    opening->classNames = CollectMarkerNames(classLines, marker);
    // C++: a class the source alone declares (a dialog class kept to one
    // .cpp file) is offered too; its markers there take its lines.
    const SourceLines& sourceLines = texts.MarkerLines(texts.SourceFile());
    if (cpp)
        for (const wxString& name : CollectMarkerNames(sourceLines, marker))
            if (std::find(opening->classNames.begin(), opening->classNames.end(), name) == opening->classNames.end())
                opening->classNames.push_back(name);
    if (opening->classNames.empty()) {
        ShowWizardRefusal(opening->parent,
                          MissingMarkerMessage(marker, cpp ? texts.headerName : texts.sourceName),
                          opening->title);
        return false;
    }
    // A name that is no class name (a comment glued to it, say) would go
    // into the code as it stands: the line is shown to be mended first.
    const wxString nameFault = MarkerNamesFault(classLines, cpp ? MarkerFile::CppHeader : texts.SourceFile(),
                                                marker, cpp ? texts.headerName : texts.sourceName);
    const wxString sourceFault =
        nameFault.empty() && cpp ? MarkerNamesFault(sourceLines, MarkerFile::CppSource, marker, texts.sourceName)
                                 : wxString();
    if (!nameFault.empty() || !sourceFault.empty()) {
        ShowWizardRefusal(opening->parent, nameFault.empty() ? sourceFault : nameFault, opening->title);
        return false;
    }
    opening->dialogFunctions = CollectDialogFunctions(texts.MarkerLines(texts.SourceFile()));
    return true;
}

// A wizard's run function: the dialog its open function made, shown
// modally.
template <auto open>
void RunCodeWizardDialog(EditorCommandContext& c)
{
    if (auto dialog = open(c))
        dialog->ShowModal();
}

}  // namespace

std::unique_ptr<HandlerDialog> OpenHandlerWizard(EditorCommandContext& c)
{
    Opening o;
    if (!Open(c, EdAddCppHandler, &o))
        return nullptr;
    return std::make_unique<HandlerDialog>(o.parent, o.title, o.classNames, o.dialogFunctions, o.target);
}

std::unique_ptr<MenuHandlerDialog> OpenMenuHandlerWizard(EditorCommandContext& c)
{
    Opening o;
    if (!Open(c, EdAddCppMenuHandler, &o))
        return nullptr;
    return std::make_unique<MenuHandlerDialog>(o.parent, o.title, o.classNames, o.target);
}

std::unique_ptr<GetterDialog> OpenGetterWizard(EditorCommandContext& c)
{
    Opening o;
    if (!Open(c, EdAddCppGetter, &o))
        return nullptr;
    return std::make_unique<GetterDialog>(o.parent, o.title, o.classNames, o.dialogFunctions, o.target);
}

void ConnectCodeWizards()
{
    EditorWizardOf(EdAddCppClass)->run = RunClassWizard;
    EditorWizardOf(EdAddCppHandler)->run = RunCodeWizardDialog<OpenHandlerWizard>;
    EditorWizardOf(EdAddCppMenuHandler)->run = RunCodeWizardDialog<OpenMenuHandlerWizard>;
    EditorWizardOf(EdAddCppGetter)->run = RunCodeWizardDialog<OpenGetterWizard>;
}
