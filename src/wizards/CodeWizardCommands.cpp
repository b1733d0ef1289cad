#include "wizards/CodeWizardCommands.h"

#include "editor/EditorFrames.h"
#include "editor/SourceViews.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MenuHandlerDialog.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

enum class Wizard
{
    Handler,
    MenuHandler,
    Getter
};

// The titles name the wizard and the language; they caption the messages.
wxString Title(Wizard wizard, CodeLanguage language)
{
    static const char* const kTitles[][4] = {
        // C++, Python, C#, Perl (the order of CodeLanguage)
        {wxTRANSLATE("Add C++ handler"), wxTRANSLATE("Add Python handler"), wxTRANSLATE("Add C# handler"),
         wxTRANSLATE("Add Perl handler")},
        {wxTRANSLATE("Add C++ menu handler"), wxTRANSLATE("Add Python menu handler"),
         wxTRANSLATE("Add C# menu handler"), wxTRANSLATE("Add Perl menu handler")},
        {wxTRANSLATE("Add C++ getter"), wxTRANSLATE("Add Python getter"), wxTRANSLATE("Add C# getter"),
         wxTRANSLATE("Add Perl getter")},
    };
    return wxGetTranslation(kTitles[static_cast<int>(wizard)][static_cast<int>(language)]);
}

// What a command works on: the target of the merges and the texts read now.
struct Opening
{
    MergeTarget target;
    MergeTexts texts;
    wxWindow* parent;
    std::vector<wxString> classNames;
    std::vector<DialogFunctionEntry> dialogFunctions;
    wxString title;
};

// The target and the class names, or false after the message (or, for a
// file without a language of the wizards, silently).
bool Open(EditorCommandContext& c, Wizard wizard, Opening* opening)
{
    if (c.cpp) {
        opening->target = MergeTarget::ForCpp(*c.cpp);
        opening->parent = c.cpp;
    } else {
        auto* frame = dynamic_cast<ScriptFrame*>(&c.frame);
        const CodeLanguage language = frame ? ScriptLanguage(frame->GetLanguage()) : CodeLanguage::Cpp;
        if (!frame || language == CodeLanguage::Cpp)
            return false;
        opening->target = MergeTarget::ForScript(*frame->GetView(), language);
        opening->parent = frame->GetView();
    }
    const CodeLanguage language = opening->target.Language();
    opening->texts = opening->target.Read();
    opening->title = Title(wizard, language);
    const bool cpp = language == CodeLanguage::Cpp;
    const Marker marker = wizard != Wizard::Getter ? Marker::HandlerDeclarations
                          : cpp                   ? Marker::MethodDeclarations
                                                  : Marker::Methods;
    const SourceLines& classLines = cpp ? opening->texts.header : opening->texts.source;
    opening->classNames = CollectMarkerNames(classLines, marker);
    if (opening->classNames.empty()) {
        ShowWizardMessage(opening->parent,
                          MissingMarkerMessage(marker, cpp ? opening->texts.headerName : opening->texts.sourceName),
                          opening->title);
        return false;
    }
    // A name that is no class name (a comment behind it, say) would go into
    // the code as it stands: the line is shown to be mended first.
    const wxString nameFault = MarkerNamesFault(classLines, cpp ? MarkerFile::CppHeader : opening->texts.SourceFile(),
                                                marker, cpp ? opening->texts.headerName : opening->texts.sourceName);
    if (!nameFault.empty()) {
        ShowWizardMessage(opening->parent, nameFault, opening->title);
        return false;
    }
    opening->dialogFunctions = CollectDialogFunctions(opening->texts.source);
    return true;
}

template <class Dialog>
void RunModal(std::unique_ptr<Dialog> dialog)
{
    if (dialog)
        dialog->ShowModal();
}

}  // namespace

std::unique_ptr<HandlerDialog> OpenHandlerWizard(EditorCommandContext& c)
{
    Opening o;
    if (!Open(c, Wizard::Handler, &o))
        return nullptr;
    return std::make_unique<HandlerDialog>(o.parent, o.title, o.classNames, o.dialogFunctions, o.target);
}

std::unique_ptr<MenuHandlerDialog> OpenMenuHandlerWizard(EditorCommandContext& c)
{
    Opening o;
    if (!Open(c, Wizard::MenuHandler, &o))
        return nullptr;
    return std::make_unique<MenuHandlerDialog>(o.parent, o.title, o.classNames, o.target);
}

std::unique_ptr<GetterDialog> OpenGetterWizard(EditorCommandContext& c)
{
    Opening o;
    if (!Open(c, Wizard::Getter, &o))
        return nullptr;
    return std::make_unique<GetterDialog>(o.parent, o.title, o.classNames, o.dialogFunctions, o.target);
}

void RunHandlerWizard(EditorCommandContext& c)
{
    RunModal(OpenHandlerWizard(c));
}

void RunMenuHandlerWizard(EditorCommandContext& c)
{
    RunModal(OpenMenuHandlerWizard(c));
}

void RunGetterWizard(EditorCommandContext& c)
{
    RunModal(OpenGetterWizard(c));
}
