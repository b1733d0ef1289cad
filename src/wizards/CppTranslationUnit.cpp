#include "wizards/CppTranslationUnit.h"

#include "reading/cpp/CppNamespaceUsings.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/SourceDeclarations.h"

#include <wx/arrstr.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace {

wxString UnitPathFileName(const wxString& path)
{
    const size_t slash = path.rfind('/');
    return slash == wxString::npos ? path : path.Mid(slash + 1);
}

// Whether the line of the reading's file includes another: the macros
// that file defines are the including file's names at that line, which
// the unit takes from the file itself. Above the first line: the command
// line's, the file the unit holds as one of its own.
bool IncludeLine(const SourceStructure& reading, int line)
{
    if (line < 0)
        return true;
    for (const DeclaredName& include : reading.includes)
        if (include.line == line)
            return true;
    return false;
}

bool IsMacro(const SourceStructure& reading, const DeclaredName& name)
{
    for (const DeclaredName& macro : reading.macros)
        if (macro.line == name.line && macro.name == name.name)
            return true;
    return false;
}

// The namespaces a line of a file of the unit stands in, outermost first.
std::vector<wxString> OuterAt(const CppUnitFile& file, int line)
{
    std::vector<wxString> outer = file.outer;
    const std::vector<wxString> own = CppScopesAt(*file.reading, line).namespaces;
    outer.insert(outer.end(), own.begin(), own.end());
    return outer;
}

// The qualified name of the file's namespace `index`, each part on its
// own, its own parts last: those that hold its "{" and come before it
// (several may open on one line: "namespace a { inline namespace v1 {").
std::vector<wxString> NamespacePath(const CppUnitFile& file, size_t index)
{
    const std::vector<DeclaredNamespace>& spaces = file.reading->namespaces;
    const int head = spaces[index].head;
    std::vector<wxString> path = file.outer;
    for (size_t i = 0; i <= index; ++i)
        if (i == index || (spaces[i].head <= head && head < spaces[i].end))
            for (const wxString& part : wxSplit(spaces[i].name, ':'))
                if (!part.empty())
                    path.push_back(part);
    return path;
}

// The qualified name of the namespace a line opens inline, each part on its
// own: the first the file opens at or below the line whose name holds the
// part ("namespace a::inline b {" holds b); empty where none does.
std::vector<wxString> InlineNamespaceAt(const CppUnitFile& file, const CppInlineNamespace& opened)
{
    const std::vector<DeclaredNamespace>& spaces = file.reading->namespaces;
    size_t first = spaces.size();
    size_t part = 0;
    for (size_t i = 0; i < spaces.size(); ++i) {
        const DeclaredNamespace& space = spaces[i];
        if (space.head < opened.line || (first < spaces.size() && space.head >= spaces[first].head))
            continue;
        const wxArrayString parts = wxSplit(space.name, ':');
        size_t index = 0;
        for (const wxString& name : parts) {
            if (name.empty())
                continue;
            if (name == opened.name) {
                first = i;
                part = index;
                break;
            }
            ++index;
        }
    }
    if (first == spaces.size())
        return {};
    // Its path ends with its own parts.
    std::vector<wxString> path = NamespacePath(file, first);
    size_t own = 0;
    for (const wxString& name : wxSplit(spaces[first].name, ':'))
        own += name.empty() ? 0 : 1;
    path.resize(path.size() - std::min(path.size(), own - part - 1));
    return path;
}

constexpr size_t kLeftOut = static_cast<size_t>(-1);

class UnitBuilder
{
public:
    explicit UnitBuilder(CppUnitAbove& unit) : m_unit(unit) {}

    // Adds the file and every file its reading reached; `end`: its lines
    // above it count (the source beside a header); `at`: the line its names
    // and those of its headers count at (kOwnLines: their own).
    void Add(const wxString& name, const SourceLines& lines, const SourceStructure& reading, int at, int end,
             bool beside)
    {
        const size_t top = m_unit.files.size();
        CppUnitFile file;
        file.name = name;
        file.lines = &lines;
        file.reading = &reading;
        file.at = at;
        file.end = end;
        file.beside = beside;
        m_unit.files.push_back(file);
        std::vector<size_t> indexes;
        for (const IncludedReading& included : reading.includedFiles) {
            // A file included below the lines taken is none of the unit's,
            // nor are those it includes.
            const size_t includer = included.includer < 0 ? top : indexes[static_cast<size_t>(included.includer)];
            if (includer == kLeftOut || included.line >= m_unit.files[includer].end) {
                indexes.push_back(kLeftOut);
                continue;
            }
            const CppUnitFile& from = m_unit.files[includer];
            indexes.push_back(m_unit.files.size());
            m_readIncludes.insert({includer, included.line});
            CppUnitFile header;
            header.name = included.path;
            header.lines = included.lines.get();
            header.reading = included.structure.get();
            header.outer = OuterAt(from, included.line);
            header.at = from.LineOf(included.line);
            header.generated = UnitPathFileName(included.path).EndsWith("_pnx.h");
            header.beside = beside;
            header.includer = includer;
            header.includedAt = included.line;
            // Read in part (the reader couldn't finish it): what it holds
            // past that is unknown, as a file's that can't be read.
            if (included.unfinished)
                Unread(header.at, {CppUnitUnread::Why::ReadInPart, includer, included.line,
                                   WrittenAt(*from.reading, included.line)});
            m_unit.files.push_back(std::move(header));
        }
    }

    // The toolkit's headers and those that could not be read, of every file.
    void ReadIncludes()
    {
        for (size_t i = 0; i < m_unit.files.size(); ++i) {
            const CppUnitFile& file = m_unit.files[i];
            for (const DeclaredName& include : file.reading->includes) {
                if (include.line >= file.end || include.name.length() < 2)
                    continue;
                const int line = file.LineOf(include.line);
                m_unit.firstInclude = std::min(m_unit.firstInclude, line);
                if (m_readIncludes.count({i, include.line}))
                    continue;
                const wxString path = include.name.Mid(1, include.name.length() - 2);
                const IncludeFound found = Found(*file.reading, include.line);
                if (IsToolkitHeader(path)) {
                    m_unit.toolkitHeaders.push_back({path, line});
                } else if (found.outside || ReadElsewhere(found.path)) {
                    // Outside the project (the compiler's own headers):
                    // none of its names is the user's or the generated
                    // code's. Or read through another #include already.
                } else if (include.name[0] == '"' && UnitPathFileName(path).EndsWith("_pnx.h")) {
                    // The generated header, not written yet (or not
                    // readable where it is found): what it holds is
                    // known. It includes the toolkit's <wx/wx.h> and
                    // declares the generated names, nothing of the user's.
                    m_unit.toolkitHeaders.push_back({"wx/wx.h", line});
                    m_unit.unreadGenerated.push_back({OuterAt(file, include.line), line});
                } else {
                    // Found nowhere, or found and not read (no regular
                    // file, past the bounds of a reading): it may declare
                    // anything.
                    Unread(line, {found.path.empty() ? CppUnitUnread::Why::NotFound : CppUnitUnread::Why::NotRead, i,
                                  include.line, include.name});
                }
            }
        }
    }

private:
    // An include that can't be read, counting at `line` of the file read:
    // the first met of the first line is the unit's.
    void Unread(int line, CppUnitUnread unread)
    {
        if (line >= m_unit.firstUnread)
            return;
        m_unit.firstUnread = line;
        m_unit.unread = std::move(unread);
    }

    // The path written by the #include at the line of the reading's file.
    static wxString WrittenAt(const SourceStructure& reading, int line)
    {
        for (const DeclaredName& include : reading.includes)
            if (include.line == line)
                return include.name;
        return wxString();
    }

    static IncludeFound Found(const SourceStructure& reading, int line)
    {
        for (const auto& [at, found] : reading.foundIncludes)
            if (at == line)
                return found;
        return IncludeFound();
    }

    // A file the unit read through another #include (a cycle kept the
    // reader from reading it here again): the file the #include found is
    // one of the unit's by its path. Not the file read, which includes
    // itself through others: that is one the reader took as unread.
    bool ReadElsewhere(const wxString& path) const
    {
        if (path.empty())
            return false;
        for (const CppUnitFile& file : m_unit.files)
            if (file.at != CppUnitFile::kOwnLines && file.name == path)
                return true;
        return false;
    }

    CppUnitAbove& m_unit;
    std::set<std::pair<size_t, int>> m_readIncludes;
};

}  // namespace

std::vector<CppUnitName> CppUnitAbove::Find(const wxString& name, int end) const
{
    std::vector<CppUnitName> found;
    const auto named = byName.find(name);
    if (named == byName.end())
        return found;
    for (const auto& [i, index] : named->second) {
        const CppUnitFile& file = files[i];
        const DeclaredName& declared = file.reading->topNames[index];
        if (declared.line >= file.end || file.LineOf(declared.line) >= end ||
            IncludeLine(*file.reading, declared.line))
            continue;
        CppUnitName unitName;
        unitName.name = name;
        unitName.macro = IsMacro(*file.reading, declared);
        if (!unitName.macro) {
            unitName.namespaces = file.outer;
            const std::vector<wxString> own = CppScopesAt(*file.reading, declared.line).namespaces;
            unitName.namespaces.insert(unitName.namespaces.end(), own.begin(), own.end());
            // A namespace's name stands in the namespace around it, though
            // its "{" (which the namespace's lines start at) shares its line.
            if (!unitName.namespaces.empty() && unitName.namespaces.back() == name)
                for (const DeclaredNamespace& space : file.reading->namespaces)
                    if (space.head == declared.line && space.name == name) {
                        unitName.namespaces.pop_back();
                        break;
                    }
        }
        unitName.line = file.LineOf(declared.line);
        unitName.file = i;
        unitName.own = declared.line;
        found.push_back(std::move(unitName));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CppUnitName& a, const CppUnitName& b) { return a.line < b.line; });
    // A macro an #undef after it (and above `end`) ends is none there.
    const auto undefines = undefined.find(name);
    if (undefines == undefined.end())
        return found;
    const auto order = [](int line, size_t file, int own) { return std::make_tuple(line, file, own); };
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const CppUnitName& declared) {
                                   if (!declared.macro)
                                       return false;
                                   for (const auto& [i, index] : undefines->second) {
                                       const CppUnitFile& file = files[i];
                                       const int own = file.reading->undefines[index].line;
                                       const int line = file.LineOf(own);
                                       if (own < file.end && line < end &&
                                           order(declared.line, declared.file, declared.own) < order(line, i, own))
                                           return true;
                                   }
                                   return false;
                               }),
                found.end());
    return found;
}

bool CppUnitAbove::ToolkitDeclaresAbove(const wxString& name, int end) const
{
    for (const CppUnitHeader& header : toolkitHeaders)
        if (header.line < end && ToolkitHeaderDeclares(header.path, name))
            return true;
    return false;
}

int CppUnitAbove::LastToolkitLineAbove(int end) const
{
    int last = -1;
    for (const CppUnitHeader& header : toolkitHeaders)
        if (header.line < end)
            last = std::max(last, header.line);
    return last;
}

void CppUnitAbove::ReadUsings() const
{
    if (m_usingsRead)
        return;
    m_usingsRead = true;
    for (size_t index = 0; index < files.size(); ++index) {
        const CppUnitFile& file = files[index];
        CppNamespaceUsings usings = ReadCppNamespaceUsings(*file.lines, *file.reading, file.end);
        for (CppUsingDirective& directive : usings.directives) {
            CppUnitDirective held;
            held.in = file.outer;
            const std::vector<wxString> own = CppScopesAt(*file.reading, directive.line).namespaces;
            held.in.insert(held.in.end(), own.begin(), own.end());
            held.nominated = std::move(directive.nominated);
            held.line = file.LineOf(directive.line);
            m_directives.push_back(std::move(held));
        }
        for (CppUsingDeclaration& declaration : usings.declarations)
            m_usingDeclarations[{index, declaration.line, declaration.named.back()}] = std::move(declaration.named);
        for (const CppInlineNamespace& opened : usings.inlines) {
            std::vector<wxString> path = InlineNamespaceAt(file, opened);
            if (!path.empty())
                m_inlineNamespaces.insert(std::move(path));
        }
        for (size_t i = 0; i < file.reading->namespaces.size(); ++i)
            if (file.reading->namespaces[i].head < file.end)
                for (std::vector<wxString> path = NamespacePath(file, i); !path.empty(); path.pop_back())
                    if (!m_namespaces.insert(path).second)
                        break;
    }
}

const std::vector<CppUnitDirective>& CppUnitAbove::Directives() const
{
    ReadUsings();
    return m_directives;
}

std::vector<wxString> CppUnitAbove::Effective(const std::vector<wxString>& namespaces) const
{
    ReadUsings();
    if (m_inlineNamespaces.empty())
        return namespaces;
    std::vector<wxString> effective;
    std::vector<wxString> path;
    for (const wxString& part : namespaces) {
        path.push_back(part);
        if (!m_inlineNamespaces.count(path))
            effective.push_back(part);
    }
    return effective;
}

const std::vector<wxString>* CppUnitAbove::UsingDeclared(const CppUnitName& declared) const
{
    ReadUsings();
    const auto found = m_usingDeclarations.find({declared.file, declared.own, declared.name});
    return found == m_usingDeclarations.end() ? nullptr : &found->second;
}

std::vector<wxString> CppUnitAbove::Reopened(const std::vector<wxString>& written) const
{
    ReadUsings();
    if (m_inlineNamespaces.empty())
        return written;
    std::vector<wxString> path;
    for (const wxString& part : written) {
        // The namespaces `path` opens inline, and those they open inline in
        // turn: one of them that holds a namespace of the part's name is
        // the one a lookup of the name finds.
        std::vector<std::vector<wxString>> inlines = {path};
        for (size_t next = 0; next < inlines.size(); ++next)
            for (const std::vector<wxString>& opened : m_inlineNamespaces)
                if (opened.size() == inlines[next].size() + 1 &&
                    std::equal(inlines[next].begin(), inlines[next].end(), opened.begin()))
                    inlines.push_back(opened);
        std::vector<std::vector<wxString>> found;
        for (size_t i = 1; i < inlines.size(); ++i) {
            std::vector<wxString> named = inlines[i];
            named.push_back(part);
            if (m_namespaces.count(named))
                found.push_back(std::move(named));
        }
        if (found.size() == 1)
            path = std::move(found.front());
        else
            path.push_back(part);
    }
    return path;
}

CppUnitAbove ReadCppUnit(const SourceLines& lines, const SourceStructure& reading, const wxString& name,
                         const CppUnitBeside* beside)
{
    CppUnitAbove unit;
    UnitBuilder builder(unit);
    if (beside && beside->lines && beside->reading && beside->include >= 0)
        builder.Add(beside->name, *beside->lines, *beside->reading, -1, beside->include, true);
    builder.Add(name, lines, reading, CppUnitFile::kOwnLines, INT_MAX, false);
    builder.ReadIncludes();
    for (size_t i = 0; i < unit.files.size(); ++i) {
        const std::vector<DeclaredName>& names = unit.files[i].reading->topNames;
        for (size_t index = 0; index < names.size(); ++index)
            unit.byName[names[index].name].push_back({i, index});
        const std::vector<DeclaredName>& undefines = unit.files[i].reading->undefines;
        for (size_t index = 0; index < undefines.size(); ++index)
            unit.undefined[undefines[index].name].push_back({i, index});
    }
    return unit;
}

const UndecidedBranch* CppUnitAbove::UndecidedAround(size_t file, int own, size_t* in) const
{
    // Up the chain of #includes: a file's own lines first, then the
    // #include that brings it in (every file is below its includer, so the
    // walk ends).
    while (file < files.size()) {
        const CppUnitFile& at = files[file];
        if (at.reading)
            if (const UndecidedBranch* branch = UndecidedBranchAt(*at.reading, own)) {
                if (in)
                    *in = file;
                return branch;
            }
        if (at.includer == CppUnitFile::kNoIncluder || at.includer >= file)
            break;
        own = at.includedAt;
        file = at.includer;
    }
    return nullptr;
}

int CppIncludeOfHeader(const SourceStructure& source, const wxString& headerName)
{
    for (const DeclaredName& include : source.includes)
        if (include.name.StartsWith("\"") && UnitPathFileName(include.name.Mid(1, include.name.length() - 2)) == headerName)
            return include.line;
    return -1;
}

std::optional<SourceStructure> CppHeaderAsSourceReadsIt(const SourceStructure& source, const wxString& headerName,
                                                       const SourceLines& header)
{
    const int include = CppIncludeOfHeader(source, headerName);
    if (include < 0)
        return std::nullopt;
    const std::vector<IncludedReading>& files = source.includedFiles;
    for (size_t i = 0; i < files.size(); ++i) {
        const IncludedReading& read = files[i];
        if (read.includer >= 0 || read.line != include)
            continue;
        if (read.unfinished || !read.structure || !read.lines || *read.lines != header)
            return std::nullopt;
        SourceStructure structure = *read.structure;
        // The files it includes follow it in the source's list, each with
        // its includer's index there.
        const int at = static_cast<int>(i);
        structure.includedFiles.clear();
        for (size_t nested = i + 1; nested < files.size() && files[nested].includer >= at; ++nested) {
            IncludedReading file = files[nested];
            file.includer = file.includer == at ? -1 : file.includer - at - 1;
            structure.includedFiles.push_back(std::move(file));
        }
        return structure;
    }
    return std::nullopt;
}

wxString CppNameFromGlobal(const std::vector<wxString>& declared, const wxString& name)
{
    wxString written = "::";
    for (const wxString& part : declared)
        written << part << "::";
    return written + name;
}
