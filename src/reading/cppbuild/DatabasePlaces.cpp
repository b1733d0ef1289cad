/*
 * Finds the compile_commands.json that tells how a source file is built, climbing from its folder
 * towards the root until a level holds one. FindDatabasePlace does the file access: at a level it
 * gathers three usual places, the binary folders of the CMake presets and the folder a .clangd
 * file names, then takes the newest regular file among them. The functions that read presets and
 * .clangd text work on strings alone and leave out what they can't resolve, so a broken settings
 * file costs its own candidates and not the search. Paths found to be no regular file end up as
 * notes.
 */
#include "reading/cppbuild/DatabasePlaces.h"

#include "codegen/Utf8Text.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/UnixPaths.h"

#include <wx/intl.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace dbplaces {

// Far more than a project's presets or clangd configuration hold.
const size_t kMaxSettingsBytes = 4 * 1024 * 1024;
// Deeper inheritance than this is none a project writes.
const int kMaxInheritance = 32;

// The configure presets of the files, by name: the first of a name counts.
class Presets
{
public:
    // Text that is empty or no JSON parses to a discarded value instead of throwing, and adds no
    // preset. Add every file before BinaryFolders is called: what that resolves stays in
    // m_resolved and would not see a later file.
    void Add(const std::string& text)
    {
        // Kept where it stands: the presets are found by pointers into it.
        m_files.push_back(nlohmann::json::parse(text, nullptr, false));
        const nlohmann::json& file = m_files.back();
        if (!file.is_object())
            return;
        const auto list = file.find("configurePresets");
        if (list == file.end() || !list->is_array())
            return;
        for (const nlohmann::json& preset : *list) {
            // An entry that is no object gets the end iterator, so the test below drops it
            // together with those that have no name.
            const auto name = preset.is_object() ? preset.find("name") : preset.end();
            if (name == preset.end() || !name->is_string() || m_byName.count(name->get<std::string>()))
                continue;
            m_byName.emplace(name->get<std::string>(), &preset);
            m_order.push_back(name->get<std::string>());
        }
    }

    // Each preset a build is configured by, with its binary folder as
    // written (its own, or the first of those it inherits, in order).
    std::vector<std::pair<std::string, std::string>> BinaryFolders()
    {
        std::vector<std::pair<std::string, std::string>> folders;
        for (const std::string& name : m_order) {
            const nlohmann::json& preset = *m_byName[name];
            // A hidden preset is left out of the result, yet it still lends its folder to those
            // that inherit from it, since BinaryFolderOf does not look at this flag.
            const auto hidden = preset.find("hidden");
            if (hidden != preset.end() && hidden->is_boolean() && hidden->get<bool>())
                continue;
            if (const std::optional<std::string> folder = BinaryFolderOf(name, 0))
                folders.push_back({name, *folder});
        }
        return folders;
    }

private:
    // Depth-first search with a memo: with "a" inheriting ["b", "c"], where "b" has no folder and
    // "c" has "out", "a" resolves to "out". An unknown name resolves to none.
    std::optional<std::string> BinaryFolderOf(const std::string& name, int depth)
    {
        const auto known = m_resolved.find(name);
        if (known != m_resolved.end())
            return known->second;
        const auto preset = m_byName.find(name);
        // Resolved as none until done: a preset that inherits from itself
        // ends there.
        m_resolved[name] = std::nullopt;
        if (preset == m_byName.end() || depth > kMaxInheritance)
            return std::nullopt;
        std::optional<std::string> folder;
        const nlohmann::json& p = *preset->second;
        const auto own = p.find("binaryDir");
        const auto inherits = p.find("inherits");
        // A binaryDir that is no string counts as absent, and the parents are tried.
        if (own != p.end() && own->is_string()) {
            folder = own->get<std::string>();
        } else if (inherits != p.end()) {
            // One name, or a list of them searched in order.
            const nlohmann::json list = inherits->is_string() ? nlohmann::json::array({*inherits}) : *inherits;
            if (list.is_array())
                for (const nlohmann::json& parent : list)
                    if (parent.is_string() && (folder = BinaryFolderOf(parent.get<std::string>(), depth + 1)))
                        break;
        }
        m_resolved[name] = folder;
        return folder;
    }

    // m_byName points into these values; push_back on a deque leaves its elements in place.
    std::deque<nlohmann::json> m_files;
    std::map<std::string, const nlohmann::json*> m_byName;
    // The map sorts by name, so the order in which the files list the presets is kept here.
    std::vector<std::string> m_order;
    // No entry: not looked at yet. An entry of nullopt: no folder, or still being resolved.
    std::map<std::string, std::optional<std::string>> m_resolved;
};

// `text` with the presets' macros replaced; false where one can't be
// known here.
bool ExpandPresetMacros(const std::string& text, const std::map<std::string, std::string>& values, std::string* out)
{
    // After a return of false this holds just the part expanded so far, so callers must not use
    // it.
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            *out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            const size_t close = text.find('}', i + 2);
            if (close == std::string::npos)
                return false;
            // With sourceDir "/p", "${sourceDir}/b" becomes "/p/b". Inserted values are not
            // scanned again: "${dollar}{x}" ends as the plain text "${x}".
            const auto value = values.find(text.substr(i + 2, close - i - 2));
            if (value == values.end())
                return false;
            *out += value->second;
            i = close;
            continue;
        }
        // $env{...}, $penv{...}, $vendor{...}: the environment of the build.
        const size_t brace = text.find('{', i);
        // Just lowercase letters between '$' and '{' make it a macro of this kind, as in
        // "$env{HOME}"; any other '$' is kept as a character.
        if (brace != std::string::npos && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", i + 1) == brace)
            return false;
        *out += '$';
    }
    return true;
}

// Whitespace at both ends off.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    // For " ab " the first is 1 and the last 2, so the length is 2. The last can't be npos here,
    // as a character other than a blank was found.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A YAML scalar on the rest of a line: quoted ('' a quote within single
// quotes), or plain, up to a comment. Nullopt for what isn't one scalar
// (a flow collection, a block's start, a double-quoted escape).
std::optional<std::string> LineScalar(const std::string& rest)
{
    const std::string text = Trimmed(rest);
    if (text.empty() || text[0] == '{' || text[0] == '[' || text[0] == '|' || text[0] == '>' || text[0] == '&' ||
        text[0] == '*' || text[0] == '!')
        return std::nullopt;
    if (text[0] == '\'' || text[0] == '"') {
        std::string value;
        for (size_t i = 1; i < text.size(); ++i) {
            if (text[i] == text[0]) {
                // A doubled quote is one quote of the value, so 'it''s' reads as it's; the extra
                // step skips its second half.
                if (text[0] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
                    value += '\'';
                    ++i;
                    continue;
                }
                const std::string after = Trimmed(text.substr(i + 1));
                if (!after.empty() && after[0] != '#')
                    return std::nullopt;
                return value;
            }
            if (text[0] == '"' && text[i] == '\\')
                return std::nullopt;
            value += text[i];
        }
        // The quote is not closed on this line; a scalar that runs over several lines is not read.
        return std::nullopt;
    }
    // A plain scalar ends at a comment: a '#' after whitespace.
    size_t end = text.size();
    // Starts at 1 because it looks one character back: "a#b" stays whole, "a #b" ends as "a".
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == '#' && (text[i - 1] == ' ' || text[i - 1] == '\t')) {
            end = i;
            break;
        }
    return Trimmed(text.substr(0, end));
}

// A regular file found at one folder level. Its stamp serves twice: device and inode show that two
// paths are one file, and the times decide which database is the newest.
struct Candidate
{
    wxString path;
    FileStamp stamp;
};

}  // namespace dbplaces

std::vector<wxString> PresetsBinaryFolders(const std::string& presets, const std::string& more,
                                           const wxString& sourceDir)
{
    using namespace dbplaces;
    Presets all;
    // The order matters: a name in both texts keeps the preset of the first one.
    all.Add(presets);
    all.Add(more);
    const std::string source = NormalUnixPath(Utf8String(sourceDir), std::string());
    // For "/p/q" the slash is at 2, giving parent "/p" and name "q"; for "/q" it is at 0, where
    // the cut would leave an empty parent instead of "/".
    const size_t slash = source.rfind('/');
    std::map<std::string, std::string> values = {
        {"sourceDir", source},
        {"sourceParentDir", slash == 0 ? std::string("/") : source.substr(0, slash)},
        {"sourceDirName", source.substr(slash + 1)},
        {"dollar", "$"},
    };
    std::vector<wxString> folders;
    for (const auto& [name, written] : all.BinaryFolders()) {
        // Set anew per preset, as an inherited folder is expanded for the heir:
        // "${sourceDir}/out/${presetName}" written in a parent gives "/p/out/dev" for "dev" in
        // "/p".
        values["presetName"] = name;
        std::string expanded;
        if (ExpandPresetMacros(written, values, &expanded) && !expanded.empty())
            folders.push_back(WideFromUtf8(NormalUnixPath(expanded, source)));
    }
    return folders;
}

// Reads line by line and knows just the YAML this key needs. The first fragment that names a
// folder and has no condition wins; an "If" may stand below the folder's line, so that is judged
// at the fragment's end.
wxString ClangdDatabaseFolder(const std::string& clangd)
{
    using namespace dbplaces;
    // Per fragment (documents apart by "---"): whether it has a condition,
    // and the folder it names.
    bool conditional = false;
    std::optional<std::string> named;
    bool inCompileFlags = false;
    size_t childIndent = 0;
    // from == size is still a valid start for substr and reads as an empty line; the next step
    // sets from past the size and ends the loop.
    for (size_t from = 0; from <= clangd.size();) {
        size_t end = clangd.find('\n', from);
        if (end == std::string::npos)
            end = clangd.size();
        std::string line = clangd.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, 3, "---") == 0 || line.compare(0, 3, "...") == 0) {
            if (named && !conditional)
                break;
            conditional = false;
            named.reset();
            inCompileFlags = false;
            continue;
        }
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#')
            continue;
        const size_t colon = line.find(':', indent);
        const std::string key = colon == std::string::npos ? std::string() : Trimmed(line.substr(indent, colon - indent));
        // A line at column 0 starts a new block, which also closes CompileFlags and forgets the
        // indent of its children.
        if (indent == 0) {
            inCompileFlags = key == "CompileFlags";
            childIndent = 0;
            if (key == "If")
                conditional = true;
            continue;
        }
        if (!inCompileFlags)
            continue;
        // The first child sets the indent of all direct children; a CompilationDatabase indented
        // deeper belongs to a nested value and is passed over.
        if (childIndent == 0)
            childIndent = indent;
        if (indent != childIndent || key != "CompilationDatabase")
            continue;
        // A key that matched implies a colon was found. A later line of the same fragment replaces
        // the earlier one, even with none where its value is no single scalar.
        named = LineScalar(line.substr(colon + 1));
    }
    // The last fragment has no separator after it, so its condition is tested here. "Ancestors"
    // and "None" are clangd's own words for this setting, not folders.
    if (!named || conditional || *named == "Ancestors" || *named == "None")
        return wxString();
    return WideFromUtf8(*named);
}

wxString NameInProject(const wxString& path, const wxString& project)
{
    // The slash at the end keeps "/p/ab" from passing as part of the project "/p/a".
    const wxString prefix = project.EndsWith("/") ? project : project + "/";
    return !project.empty() && path.StartsWith(prefix) ? path.Mid(prefix.length()) : path;
}

DatabasePlace FindDatabasePlace(const wxString& source)
{
    using namespace dbplaces;
    const wxString start = UnixFolderOf(AbsoluteUnixPath(source, wxString()));
    DatabasePlace place;
    // Named once the project's folder is known, and once it is known
    // whether another database is read in their place: without one, the
    // build's flags are not known.
    std::vector<wxString> notRegular;
    // Call it after place.database and place.project are set, since both shape the text. The
    // pointer difference is the path's index, so the notes go in front of those already there and
    // keep the order of notRegular.
    const auto noteNotRegular = [&] {
        const wxString note = place.database.empty()
                                  ? _("%s is not read: it is no regular file; the build's flags are not known.")
                                  : _("%s is not read: it is no regular file.");
        for (const wxString& path : notRegular)
            place.notes.insert(place.notes.begin() + static_cast<std::ptrdiff_t>(&path - notRegular.data()),
                               wxString::Format(note, NameInProject(path, place.project)));
    };
    // An empty folder stands for the root: it is searched too, and the loop ends after it.
    // notRegular lives outside the loop and collects over all levels passed.
    for (wxString folder = start;; folder = UnixFolderOf(folder)) {
        std::vector<wxString> paths = {folder + "/compile_commands.json", folder + "/build/compile_commands.json",
                                       folder + "/builddir/compile_commands.json"};
        const wxString base = folder.empty() ? wxString("/") : folder;
        std::string presets, userPresets, clangd;
        ReadRegularFile(folder + "/CMakePresets.json", kMaxSettingsBytes, &presets);
        ReadRegularFile(folder + "/CMakeUserPresets.json", kMaxSettingsBytes, &userPresets);
        if (!presets.empty() || !userPresets.empty())
            for (const wxString& binary : PresetsBinaryFolders(presets, userPresets, base))
                paths.push_back(AbsoluteUnixPath(binary + "/compile_commands.json", wxString()));
        if (ReadRegularFile(folder + "/.clangd", kMaxSettingsBytes, &clangd)) {
            const wxString named = ClangdDatabaseFolder(clangd);
            if (!named.empty())
                paths.push_back(WideFromUtf8(NormalUnixPath(Utf8String(named), Utf8String(base))) + "/compile_commands.json");
        }
        std::vector<Candidate> found;
        for (const wxString& path : paths) {
            FileStamp stamp;
            const FileFound what = StampOfFile(path, &stamp);
            bool seen = false;
            for (const Candidate& candidate : found)
                seen = seen || candidate.path == path ||
                       (candidate.stamp.device == stamp.device && candidate.stamp.inode == stamp.inode);
            // One file reached by two paths, as through a linked build folder, must count once, or
            // the note below would call it two databases.
            if (seen)
                continue;
            if (what == FileFound::kRegular)
                found.push_back({path, stamp});
            else if (what == FileFound::kNotRegular &&
                     std::find(notRegular.begin(), notRegular.end(), path) == notRegular.end())
                notRegular.push_back(path);
        }
        // The nearest level with a database ends the climb, even if one further up is newer.
        if (!found.empty()) {
            size_t newest = 0;
            // With equal stamps the earlier path stays, so the order of `paths` breaks ties.
            for (size_t i = 1; i < found.size(); ++i)
                if (found[i].stamp.NewerThan(found[newest].stamp))
                    newest = i;
            place.database = found[newest].path;
            place.project = base;
            if (found.size() > 1) {
                wxString others;
                for (size_t i = 0; i < found.size(); ++i)
                    if (i != newest)
                        others += (others.empty() ? "" : ", ") + NameInProject(found[i].path, base);
                place.notes.push_back(NameInProject(place.database, base) + " is read, the newest of the " +
                                      std::to_string(found.size()) + " build databases found; " + others +
                                      (found.size() > 2 ? " are not." : " is not."));
            }
            noteNotRegular();
            return place;
        }
        if (folder.empty())
            break;
    }
    // No level had a database: place.database stays empty, which gives the notes their longer
    // wording, and the source's own folder serves as the project.
    place.project = start.empty() ? wxString("/") : start;
    noteNotRegular();
    return place;
}
