#include "reading/cppbuild/CompileCommands.h"

#include "codegen/Utf8Text.h"
#include "reading/cppbuild/CompileDatabase.h"
#include "reading/cppbuild/CompilerMacros.h"
#include "reading/cppbuild/CompilerOptions.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "reading/cppbuild/DatabasePlaces.h"
#include "reading/text/UnixPaths.h"

#include <wx/filename.h>
#include <wx/intl.h>


wxString FindCompileCommands(const wxString& path)
{
    return FindDatabasePlace(path).database;
}

bool CompileFlagsOf(const std::string& database, const wxString& source, CompileFlags* flags)
{
    return CompileDatabase::FromText(database)->FlagsOf(source, flags);
}

namespace {

// A database as a note names it: relative to the project's tree, through
// ".." where it stands beside the tree (a .clangd or a preset may name a
// build folder anywhere); in full where the two share no folder but the
// root, which a relative name would only lengthen.
wxString NameFromProject(const wxString& path, const wxString& project)
{
    const wxString inside = NameInProject(path, project);
    if (inside != path || project.empty() || !path.StartsWith("/") || !project.StartsWith("/"))
        return inside;
    // The folders of the tree, and the length of the path they share.
    const wxString tree = project.EndsWith("/") ? project : project + "/";
    size_t shared = 0;
    for (size_t i = 0; i < tree.length() && i < path.length() && tree[i] == path[i]; ++i)
        if (tree[i] == '/')
            shared = i + 1;
    if (shared <= 1)
        return path;
    wxString name;
    for (size_t i = shared; i < tree.length(); ++i)
        if (tree[i] == '/')
            name += "../";
    return name + path.Mid(shared);
}

// The flags of `source` in the database found at `place`, with the notes of
// how it was found and read.
bool FlagsAt(const DatabasePlace& place, const wxString& source, CompileFlags* flags, std::vector<wxString>* notes)
{
    if (notes)
        notes->insert(notes->end(), place.notes.begin(), place.notes.end());
    if (place.database.empty())
        return false;
    const std::shared_ptr<const CompileDatabase> database = ReadCompileDatabase(place.database);
    const wxString name = NameFromProject(place.database, place.project);
    if (notes)
        for (const wxString& note : CompileDatabaseNotes(*database, name))
            notes->push_back(note);
    if (!database->FlagsOf(source, flags)) {
        // Read, and nothing in it is the source's: the build is one the
        // database doesn't describe (or not yet).
        if (notes && database->Read())
            notes->push_back(wxString::Format(_("%s has no entry for %s, nor for a source in its folder; the "
                                                "build's flags for it are not known."),
                                              name, NameInProject(AbsoluteUnixPath(source, wxString()), place.project)));
        return false;
    }
    // Where the entry's command was read short (a response file).
    if (notes) {
        for (const wxString& note : CommandLineNotes(*flags, name, place.project))
            notes->push_back(note);
        // The reader can't take a file's macros alone: the names of the
        // whole source stay long (CommandLineLines).
        for (const wxString& file : flags->macroFiles)
            notes->push_back(wxString::Format(
                _("%s: the command's -imacros file %s is not read; names are written in full."), name, file));
    }
    return true;
}

// `path` (absolute) named through the project's tree `tree` where the file
// system reaches it within the tree's real folder `real`: as the source is
// named, so that what lies in the tree is seen as the tree's.
wxString ThroughTree(const wxString& path, const wxString& tree, const wxString& real)
{
    const auto below = [](const wxString& inside, const wxString& folder) {
        return inside == folder || inside.StartsWith(folder.EndsWith("/") ? folder : folder + "/");
    };
    if (path.empty() || below(path, tree))
        return path;
    wxString resolved = path;
    if (!below(resolved, real)) {
        // Named through a link of its own (the build ran in the tree
        // reached through another link).
        const wxScopedCharBuffer bytes = path.utf8_str();
        resolved = WideFromUtf8(RealUnixPath(std::string(bytes.data(), bytes.length())));
        if (resolved.empty() || !below(resolved, real))
            return path;
    }
    const wxString rest = resolved.Mid(real.length());
    return (tree.EndsWith("/") && rest.StartsWith("/") ? tree.Left(tree.length() - 1) : tree) + rest;
}

// The entry's folders and files named through the tree, where the tree
// and the database name it otherwise (one of them through a link).
void NameThroughTree(const wxString& tree, CompileFlags* flags)
{
    const wxScopedCharBuffer bytes = tree.utf8_str();
    const wxString real = WideFromUtf8(RealUnixPath(std::string(bytes.data(), bytes.length())));
    if (real.empty() || real == "/")
        return;
    for (std::vector<wxString>* paths : {&flags->quoted, &flags->user, &flags->system, &flags->after, &flags->forced,
                                         &flags->macroFiles})
        for (wxString& path : *paths)
            if (path.StartsWith("/"))
                path = ThroughTree(path, tree, real);
    flags->commandDirectory = ThroughTree(flags->commandDirectory, tree, real);
}

}  // namespace

bool ReadCompileFlags(const wxString& source, CompileFlags* flags, std::vector<wxString>* notes)
{
    return FlagsAt(FindDatabasePlace(source), source, flags, notes);
}

wxString ProjectTreeOf(const wxString& source)
{
    return FindDatabasePlace(source).project;
}

IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open, BuildNotes* notes)
{
    IncludeSearch search;
    CompileFlags flags;
    bool entry = false;
    if (!source.empty()) {
        const DatabasePlace place = FindDatabasePlace(source);
        entry = FlagsAt(place, source, &flags, notes ? &notes->build : nullptr);
        if (entry) {
            NameThroughTree(place.project, &flags);
            search = flags;
        }
        search.projectTree = place.project;
    }
    // The compiler's own macros for the command's flags, asked while its
    // folders are: a command read short may hide the flags that change them.
    const bool wholeCommand = entry && flags.cuts.empty();
    if (wholeCommand)
        StartCompilerMacroAsk(flags);
    search.outside =
        CompilerFoldersOf(flags, CompilerSearchFolders(notes ? &notes->unknownFolders : nullptr, &search.toolkit));
    const wxString folder = source.empty() ? wxString() : UnixFolderOf(AbsoluteUnixPath(source, wxString()));
    IncludedFiles included = IncludedFilesFound(folder, std::move(search), open);
    if (CompilerSearchAsksUnderWay() > 0)
        included.SetUnanswered(_("the compiler's folders are still being asked"));
    if (wholeCommand) {
        wxString missing;
        const std::optional<SourceLines> macros = CompilerMacroLines(flags, &missing);
        included.SetCompilerMacros(macros.value_or(SourceLines()));
        if (!macros && CompilerMacrosAsking(flags))
            included.SetUnanswered(missing);
        if (!macros)
            included.SetCompilerMacrosMissing(missing.empty() ? wxString(_("the compiler gave no answer")) : missing);
        if (!macros && notes && !missing.empty())
            notes->unknownMacros.push_back(wxString::Format(
                _("The compiler's own macros for this build couldn't be had: %s. An #if that tests one is taken "
                  "both ways, so an #include in either branch counts."),
                missing));
        // Asked over the file's lines where it said its own macros: a
        // compiler that didn't would hold each reading for the whole wait.
        // Shared by the copies of the included files: a command's flags
        // may be a hundred thousand words.
        if (macros && !CompilerMacroArgvAt(flags, source, std::string()).empty())
            included.SetMacrosAt([shared = std::make_shared<const CompileFlags>(flags), source](const SourceLines& lines,
                                                                                           wxString* missing) {
                return CompilerMacroLinesAt(*shared, source, lines, missing);
            });
    }
    included.SetCommandLine(CommandLineLines(flags));
    // A command read short, or a file of macros the reader can't take, may
    // define any macro.
    included.SetMacrosKnown(entry && flags.cuts.empty() && flags.macroFiles.empty());
    return included;
}
