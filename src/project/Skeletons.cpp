// The names of a new project, its starter resources and the creation of its
// files.
#include "project/Skeletons.h"

#include "model/Identifiers.h"

#include "codegen/CodeStream.h"
#include "codegen/FileWriters.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolBarItem.h"
#include "model/AtomicFile.h"
#include "model/ByteSink.h"
#include "model/Groups.h"
#include "model/ItemTypes.h"
#include "model/ResourceDocument.h"
#include "model/SafePath.h"

#include <wx/filename.h>
#include <wx/intl.h>

const char kSkeletonMenuBarFunction[] = "MyMenuBarFunc";
const char kSkeletonToolBarFunction[] = "MyToolBarFunc";

namespace {

// Names the skeletons and the generated code use themselves: a class of
// that name would hide or replace them.
const char* const kSkeletonNames[] = {
    "wx", "Wx", "main", "App", "Frame", "Main", "Menu", "MenuBar", "ToolBar", "Window", "Dialog",
    "MessageDialog", "Point", "Size", "Event", "EventListener", "MenuIDs", "Bitmap", "System", "STAThread",
    "MyMenuBarFunc", "MyToolBarFunc", "CreateMyMenuBar", "CreateMyToolBar", "OnInit", "OnExit", "OnAbout",
    "OnQuit", "OnCloseWindow", "OnSize", "OnUpdateUI", "FindBin", "UNIVERSAL", "SUPER",
};

// Modules a Python skeleton or its generated module imports: a skeleton
// file of that name, beside them, would be imported in their place.
const char* const kPythonModules[] = {"wx", "gettext"};

bool InList(const wxString& name, const char* const* list, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (name == list[i])
            return true;
    return false;
}

template <size_t N>
bool InList(const wxString& name, const char* const (&list)[N])
{
    return InList(name, list, N);
}

SkeletonProblem Problem(SkeletonField field, const wxString& message)
{
    return {field, message};
}

std::string SkeletonText(const SkeletonOptions& options, void (*write)(CodeStream&, const SkeletonOptions&,
                                                                      const wxString&))
{
    StringSink sink;
    {
        CodeStream out(sink, 1);
        write(out, options, SkeletonBaseName(options));
    }
    return std::move(sink.bytes);
}

wxString ResourceClassName(const SkeletonOptions& options)
{
    ResourceDocument named;
    named.path = SkeletonPath(options, "pnx");
    return GetCSharpClassName(named);
}

// The generated files the language needs beside its skeleton.
std::vector<OutputKind> GeneratedKinds(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp: return {OutputKind::CppSource, OutputKind::CppHeader};
    case CodeLanguage::Python: return {OutputKind::Python};
    case CodeLanguage::Perl: return {OutputKind::Perl};
    case CodeLanguage::CSharp: return {OutputKind::CSharp};
    }
    return {};
}

MenuEntryItem* AddMenuEntry(ResourceItem* parent, const char* name, int subKind, int image, int selectedImage)
{
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, subKind, 0);
    entry->SetTreeImages(image, selectedImage);
    entry->SetName(name);
    entry->SetLabel(name);
    parent->InsertChild(entry, -1);
    return entry;
}

}  // namespace

wxString SkeletonBaseName(const SkeletonOptions& options)
{
    wxFileName file;
    file.SetFullName(options.projectName);
    return file.GetName();
}

wxString SkeletonPath(const SkeletonOptions& options, const char* extension)
{
    wxFileName file = wxFileName::DirName(options.directory);
    file.SetName(SkeletonBaseName(options));
    file.SetExt(extension);
    return file.GetFullPath();
}

wxString SkeletonIdentifierFault(const wxString& name)
{
    return IdentifierFault(name, CodeNameKind::ClassName);
}

SkeletonProblem CheckSkeletonNames(const SkeletonOptions& options)
{
    const wxString& project = options.projectName;
    if (project.empty())
        return Problem(SkeletonField::ProjectName, _("Missing project name."));
    if (!IsBareFileName(project))
        return Problem(SkeletonField::ProjectName,
                       wxString::Format(_("The project name \"%s\" must be a file name without a directory."),
                                        project));
    const wxString base = SkeletonBaseName(options);
    wxString fault = SkeletonIdentifierFault(base);
    if (!fault.empty())
        return Problem(SkeletonField::ProjectName,
                       wxString::Format(_("The project name names the generated module and classes: %s"), fault));
    if (options.language == CodeLanguage::Python && InList(base, kPythonModules))
        return Problem(SkeletonField::ProjectName,
                       wxString::Format(_("A Python program named \"%s\" would import itself instead of the module "
                                          "\"%s\". Choose another project name."),
                                        base, base));

    struct ClassField
    {
        SkeletonField field;
        const wxString& name;
        const char* what;
    };
    const ClassField classes[] = {
        {SkeletonField::AppClassName, options.appClassName, wxTRANSLATE("application class")},
        {SkeletonField::FrameClassName, options.frameClassName, wxTRANSLATE("main frame class")},
    };
    const wxString resourceClass = ResourceClassName(options);
    for (const ClassField& c : classes) {
        fault = SkeletonIdentifierFault(c.name);
        if (fault.empty() && (c.name.StartsWith("wx") || InList(c.name, kSkeletonNames) || c.name == resourceClass))
            fault = wxString::Format(_("\"%s\" is a name the program uses itself."), c.name);
        if (!fault.empty())
            return Problem(c.field,
                           wxString::Format(_("The name of the %s: %s"), wxGetTranslation(c.what), fault));
    }
    if (options.appClassName == options.frameClassName)
        return Problem(SkeletonField::FrameClassName,
                       _("The application class and the main frame class need different names."));
    return SkeletonProblem();
}

std::vector<SkeletonFile> SkeletonFiles(const SkeletonOptions& options)
{
    switch (options.language) {
    case CodeLanguage::Cpp:
        return {{SkeletonPath(options, "cpp"), SkeletonText(options, WriteCppSourceSkeleton)},
                {SkeletonPath(options, "h"), SkeletonText(options, WriteCppHeaderSkeleton)}};
    case CodeLanguage::Python:
        return {{SkeletonPath(options, "py"), SkeletonText(options, WritePythonSkeleton)}};
    case CodeLanguage::Perl:
        return {{SkeletonPath(options, "pl"), SkeletonText(options, WritePerlSkeleton)}};
    case CodeLanguage::CSharp: {
        StringSink sink;
        {
            CodeStream out(sink, 1);
            WriteCSharpSkeleton(out, options, SkeletonBaseName(options), ResourceClassName(options));
        }
        return {{SkeletonPath(options, "cs"), std::move(sink.bytes)}};
    }
    }
    return {};
}

std::vector<ResourceItem*> AddSkeletonResources(ResourceDocument& doc, const SkeletonOptions& options)
{
    std::vector<ResourceItem*> added;
    if (options.useMenuBarResource) {
        auto* menuBar = new MenuBarResourceItem(kSkeletonMenuBarFunction, doc.menuBars.get());
        doc.menuBars->InsertChild(menuBar, -1);
        // The tree images of a menu and of an item.
        MenuEntryItem* file = AddMenuEntry(menuBar, "File", desMenuItemSubMenu, 7, 7);
        if (options.onAboutHandler)
            AddMenuEntry(file, "About", desMenuItemNormal, 2, -1)->SetIdName("wxID_ABOUT");
        if (options.onQuitHandler)
            AddMenuEntry(file, "Quit", desMenuItemNormal, 2, -1)->SetIdName("wxID_EXIT");
        added.push_back(menuBar);
    }
    if (options.useToolBarResource) {
        auto* toolBar = new ToolBarResourceItem(kSkeletonToolBarFunction, doc.toolBars.get());
        doc.toolBars->InsertChild(toolBar, -1);
        added.push_back(toolBar);
    }
    return added;
}

std::vector<wxString> SkeletonTargets(const SkeletonOptions& options)
{
    std::vector<wxString> targets{SkeletonPath(options, "pnx")};
    for (const SkeletonFile& file : SkeletonFiles(options))
        targets.push_back(file.path);
    ResourceDocument named;
    named.path = targets.front();
    for (OutputKind kind : GeneratedKinds(options.language))
        targets.push_back(OutputPath(named, kind));
    return targets;
}

std::vector<wxString> ExistingSkeletonTargets(const SkeletonOptions& options)
{
    std::vector<wxString> existing;
    for (const wxString& path : SkeletonTargets(options))
        if (wxFileName::Exists(path))
            existing.push_back(path);
    return existing;
}

bool CreateSkeletonProject(ResourceDocument& doc, const SkeletonOptions& options, wxString* error,
                           std::vector<ResourceItem*>* addedItems)
{
    const wxString base = SkeletonBaseName(options);
    const wxString oldPath = doc.path;
    const bool oldUnnamed = doc.unnamed;
    std::vector<ResourceItem*> added;
    // The source-file entry names the files without their directory.
    switch (options.language) {
    case CodeLanguage::Cpp:
        added.push_back(new CppSourceFileItem(base + ".cpp", base + ".h", doc.cppSources.get()));
        break;
    case CodeLanguage::Python:
        added.push_back(new PythonSourceFileItem(base + ".py", doc.pythonSources.get()));
        break;
    case CodeLanguage::Perl:
        added.push_back(new PerlSourceFileItem(base + ".pl", doc.perlSources.get()));
        break;
    case CodeLanguage::CSharp:
        added.push_back(new CSharpSourceFileItem(base + ".cs", doc.csSources.get()));
        break;
    }
    added.front()->GetParent()->InsertChild(added.front(), -1);
    // The resources come first, so that the saved file and the generated
    // code hold them and the skeleton builds at once.
    for (ResourceItem* resource : AddSkeletonResources(doc, options))
        added.push_back(resource);
    doc.path = SkeletonPath(options, "pnx");
    doc.unnamed = false;

    wxString why;
    bool ok = doc.Save(&why);
    if (!ok)
        why = wxString::Format(_("Could not write file %s\n%s"), doc.path, why);
    if (ok) {
        for (const SkeletonFile& file : SkeletonFiles(options)) {
            wxString fileError;
            if (!WriteFileSafely(file.path, file.bytes, &fileError)) {
                why = wxString::Format(_("Could not write file %s\n%s"), file.path, fileError);
                ok = false;
                break;
            }
        }
    }
    if (ok) {
        for (OutputKind kind : GeneratedKinds(options.language)) {
            if (!WriteGeneratedOutput(GenerateOutput(doc, kind), false, &why)) {
                ok = false;
                break;
            }
        }
    }
    if (ok) {
        if (addedItems)
            *addedItems = added;
        return true;
    }
    for (ResourceItem* item : added)
        item->GetParent()->DeleteChild(item);
    doc.path = oldPath;
    doc.unnamed = oldUnnamed;
    if (error)
        *error = why;
    return false;
}
