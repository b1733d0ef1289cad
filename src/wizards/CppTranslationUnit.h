// What a C++ translation unit declares above a line of one of its files, as
// the compiler reaches it there: the file's own declarations above the
// line, those of the project's headers it includes, found where the
// compiler finds them (each in the namespaces its #include line stands
// in), and the toolkit's headers it includes. A header is read in the unit of the source beside it: what
// that source brings in above its #include of the header (a precompiled
// header's "stdafx.h", the "wx/wxprec.h" preamble) stands above the
// header's first line.
//
// The reading of the file (reading/text/SourceStructure.h) holds what it read of
// every header of the project its #includes reach, once each: the unit takes those
// readings and reads no file again.
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// A file whose names the unit holds.
struct CppUnitFile
{
    // As the file read would write it in an #include ("gen/shop_pnx.h");
    // the given name for the file read and the source beside a header.
    wxString name;
    const SourceLines* lines = nullptr;
    const SourceStructure* reading = nullptr;
    // The namespaces its #include line stands in, outermost first.
    std::vector<wxString> outer;
    // The line of the file read that its names count at: its #include's
    // (for a header it reaches through another, the first's), -1 above the
    // first line (the source beside a header), kOwnLines for the file read
    // itself.
    static constexpr int kOwnLines = INT_MIN;
    int at = kOwnLines;
    // Its lines above this one are the unit's (the source beside a header:
    // those above its #include of the header).
    int end = INT_MAX;
    // The generated header ("*_pnx.h"), whose names the wizards mean.
    bool generated = false;
    // The source beside a header, or a file that source includes.
    bool beside = false;
    // The file whose #include reached it (an index into
    // CppUnitAbove::files) and the line of that #include there; kNoIncluder
    // for the file read and the source beside a header.
    static constexpr size_t kNoIncluder = static_cast<size_t>(-1);
    size_t includer = kNoIncluder;
    int includedAt = -1;

    int LineOf(int own) const { return at == kOwnLines ? own : at; }
};

// A declaration of a name at namespace level, or a macro, with where it
// stands.
struct CppUnitName
{
    wxString name;
    // The namespaces that hold it, outermost first, each part on its own.
    std::vector<wxString> namespaces;
    // A macro (#define NAME): no namespace holds it.
    bool macro = false;
    // The line of the file read it counts at (CppUnitFile::LineOf), the file
    // (an index into CppUnitAbove::files) and its own line there.
    int line = -1;
    size_t file = 0;
    int own = -1;
};

// A toolkit header the unit includes, as written ("wx/panel.h"), and the
// line of the file read that includes it or the header that does.
struct CppUnitHeader
{
    wxString path;
    int line = -1;
};

// A using-directive of a file of the unit ("using namespace keys;").
struct CppUnitDirective
{
    // The namespaces that hold it, outermost first, each part on its own.
    std::vector<wxString> in;
    // The namespace it names (CppUsingDirective::nominated).
    std::vector<wxString> nominated;
    // The line of the file read it counts at (CppUnitFile::LineOf).
    int line = -1;
};

// An #include of the generated header that could not be read (not written
// yet, or found only through the compiler's search path): the generated
// names land in the namespaces it stands in.
struct CppUnitUnreadGenerated
{
    // The namespaces its #include line stands in, outermost first.
    std::vector<wxString> outer;
    // The line of the file read it counts at (CppUnitFile::LineOf).
    int line = -1;
};

// An #include of a file of the unit whose file could not be read.
struct CppUnitUnread
{
    enum class Why
    {
        NotFound,    // found nowhere the build searches
        NotRead,     // found, and not readable (no regular file, past the bounds)
        ReadInPart,  // read only in part (IncludedReading::unfinished)
    };
    Why why = Why::NotFound;
    // The file that holds it (an index into CppUnitAbove::files), its own
    // line there, and its path as written, delimiters included.
    size_t file = 0;
    int own = -1;
    wxString written;
};

// What the unit declares, each with the line of the file read it comes
// from, so that one reading answers for every line of the file.
struct CppUnitAbove
{
    static constexpr int kNone = INT_MAX;
    // The first line that includes anything (kNone: none; -1: the source
    // beside includes something above the header): a file without an
    // #include above a line is the tail of a unit that someone else puts
    // together, whose declarations above it nobody here can see.
    int firstInclude = kNone;
    // The first line that includes a file that could not be read (found
    // nowhere the compiler looks, found and not readable, or read only in
    // part: IncludedReading::unfinished), directly or through another: it
    // may declare anything. Neither the toolkit's
    // headers nor those found in the compiler's own folders (<vector>,
    // <stdio.h>) count: they declare none of the user's names.
    int firstUnread = kNone;
    // The #include that makes firstUnread (the first met, where several
    // count at that line): what keeps the names below it long.
    CppUnitUnread unread;
    // The file read first, then the files it reaches, each before those it
    // includes.
    std::vector<CppUnitFile> files;
    std::vector<CppUnitHeader> toolkitHeaders;
    // Each #include of the generated header that could not be read, in the
    // order of the files.
    std::vector<CppUnitUnreadGenerated> unreadGenerated;
    // Of each name the files declare at namespace level (macros too), the
    // file and the index in its reading's topNames: made with the unit, so
    // that a look-up costs no pass over the names.
    std::map<wxString, std::vector<std::pair<size_t, size_t>>> byName;
    // The same of the files' #undef lines (indexes into their undefines).
    std::map<wxString, std::vector<std::pair<size_t, size_t>>> undefined;

    bool IncludesAbove(int end) const { return firstInclude < end; }
    bool UnreadAbove(int end) const { return firstUnread < end; }
    // The declarations of a name at namespace level and its macros above
    // line `end` (not one an #undef above `end` ends), in the order the
    // compiler meets them.
    std::vector<CppUnitName> Find(const wxString& name, int end) const;
    // Whether a toolkit header included above line `end` declares the name.
    bool ToolkitDeclaresAbove(const wxString& name, int end) const;
    // The last line above `end` that includes a toolkit header, or -1.
    int LastToolkitLineAbove(int end) const;
    // The innermost branch of an #if the build may drop (UndecidedBranch)
    // that holds line `own` of file `file`, or the #include that reaches
    // that file, or the one that reaches its includer, and so on; nullptr
    // where none does. `in` (when given) gets the file that holds it.
    const UndecidedBranch* UndecidedAround(size_t file, int own, size_t* in = nullptr) const;
    // The files' using-directives (read when first asked for: most look-ups
    // find no declaration that they could bring in).
    const std::vector<CppUnitDirective>& Directives() const;
    // The namespaces as the lookup of a name sees them: without those
    // opened inline, whose members are the namespace's around them. A
    // namespace is inline by its qualified name: "a::v1" opened inline
    // leaves another "b::v1" as it is.
    std::vector<wxString> Effective(const std::vector<wxString>& namespaces) const;
    // The namespaces a line stands in as its namespaces' heads write them
    // ("namespace shop::ui {" gives shop, ui), as the compiler takes them:
    // each part names the namespace its lookup finds in the namespace
    // before it, which is one that a namespace opened inline there holds
    // (however deep: shop::v3::ui, where shop opens v3 inline), else the
    // one of that name there. Two found through inline namespaces leave
    // the part as written.
    std::vector<wxString> Reopened(const std::vector<wxString>& written) const;
    // The name a using-declaration names, each part on its own ("using
    // shop::ui::BuyDialog;" gives shop, ui, BuyDialog), where the
    // declaration found (Find) is one written on a line of its own; else
    // nullptr.
    const std::vector<wxString>* UsingDeclared(const CppUnitName& declared) const;

private:
    void ReadUsings() const;
    mutable bool m_usingsRead = false;
    mutable std::vector<CppUnitDirective> m_directives;
    // The qualified names of the namespaces the files open inline, each
    // part on its own.
    mutable std::set<std::vector<wxString>> m_inlineNamespaces;
    // The qualified names of every namespace the files open, and of those
    // that hold them.
    mutable std::set<std::vector<wxString>> m_namespaces;
    // The files' using-declarations by the file, the line and the name
    // they declare: the name's parts.
    mutable std::map<std::tuple<size_t, int, wxString>, std::vector<wxString>> m_usingDeclarations;
};

// The source beside a header, read above its #include of the header.
struct CppUnitBeside
{
    wxString name;
    const SourceLines* lines = nullptr;
    const SourceStructure* reading = nullptr;
    // The line of its #include of the header.
    int include = -1;
};

// What the unit declares through the file of `lines` (read by `reading`,
// named `name` in the messages), every line of it: the queries above take
// the line. `beside`: the source whose lines stand above a header's.
CppUnitAbove ReadCppUnit(const SourceLines& lines, const SourceStructure& reading, const wxString& name,
                         const CppUnitBeside* beside = nullptr);

// The line of the source's #include of the header named `headerName` (a
// file name), or -1.
int CppIncludeOfHeader(const SourceStructure& source, const wxString& headerName);

// The header named `headerName` as the source's reading read it at the
// source's #include of it, with what the source's lines and the build's
// command line define above: the wizards' one reading of a header whose
// source includes it, wherever they write. Nullopt where the source
// doesn't include it, the reading read other lines than `header` there, or
// read it only in part.
std::optional<SourceStructure> CppHeaderAsSourceReadsIt(const SourceStructure& source, const wxString& headerName,
                                                       const SourceLines& header);

// The name qualified from the global namespace: "::ID_BUY",
// "::shop_ids::ID_BUY".
wxString CppNameFromGlobal(const std::vector<wxString>& declared, const wxString& name);
