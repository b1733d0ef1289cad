// What the code wizards' merges share: the texts a merge reads, the result
// it hands back, and the spelling of identifiers in the user's classes.
//
// A merge is a plain function: (the file's lines, the class, the choices)
// -> the lines to insert, or a refusal with a message. It finds and checks
// every place it needs before it answers, so a result either goes in whole
// or not at all; the windows only show the message or apply the blocks
// (wizards/MergeEditors.h). Indexes in a result count lines of the text as
// the merge read it, before anything was inserted.
#pragma once

#include "codegen/Markers.h"
#include "reading/csharp/CSharpNames.h"
#include "reading/perl/PerlLoads.h"
#include "reading/perl/PerlPackageBases.h"
#include "reading/python/PythonModuleMembers.h"
#include "reading/python/PythonNames.h"
#include "reading/python/PythonPlaces.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

struct PerlFileReading;

// The text of the files a merge works on: a C++ class has a header and a
// source, a script class one file (in source). The lines change only
// through SetLines, which drops what was read of them before: so a reading
// is made once for the lines as they stand, however often a merge asks.
class MergeTexts
{
public:
    CodeLanguage language = CodeLanguage::Cpp;
    // The names the messages give the two files.
    wxString sourceName;
    wxString headerName;
    // Python: the name of the module the program generates from the
    // document ("shop_pnx"), through which the class reaches identifiers
    // and dialog functions; empty when no document names it (any module
    // whose name ends in "_pnx" is taken for it then).
    wxString pythonModule;
    // Python: the folder the file stands in (reading/python/PythonNames.h), which
    // says how an import the file lacks finds a module beside it; unset: a
    // script's folder.
    PythonFolder pythonFolder;
    // Python: the project's modules the file's imports reach, where the
    // class's bases and mixins are read (reading/python/PythonModuleMembers.h);
    // unset: none is read, and a class whose base another module gives is
    // left alone.
    PythonProjectModules pythonModules;
    // C++: the files the header and the source include by a quoted path,
    // whose macros they use (reading/text/SourceStructure.h); none when unset.
    IncludedFiles included;
    // C#: the program's other files (reading/csharp/CSharpProgramFiles.h), asked
    // once, when a speller first needs them; unset: the file is the whole
    // program.
    CSharpProgramFiles csharpProgram;
    // Perl: the file's path, through which the modules its "use"
    // statements load are found (reading/perl/PerlLoads.h); empty: none is read.
    wxString perlPath;

    // The script file's kind, or CppSource for C++.
    MarkerFile SourceFile() const { return ScriptMarkerFile(language); }
    // The lines of the header (CppHeader) or of the source (any other).
    const SourceLines& Lines(MarkerFile file) const;
    const SourceLines& Source() const { return m_source.lines; }
    const SourceLines& Header() const { return m_header.lines; }
    void SetLines(MarkerFile file, SourceLines lines);
    // The lines with what was read of them already (the class wizard's
    // plan reads its targets itself): they are not read again.
    void SetReadLines(MarkerFile file, SourceLines lines, SourceStructure structure, SourceLines markerLines);
    // What the reader of the language finds in the header (CppHeader) or
    // the source (reading/text/SourceStructure).
    const SourceStructure& Reading(MarkerFile file) const;
    // The lines of the header (CppHeader) or the source as the search for
    // markers reads them (reading/MarkerLines.h): a marker only in a line
    // comment, none in a string, a block comment or a group of lines no
    // compiler reads ("#if 0"). Made with the reading; every search of the
    // class's markers reads these.
    const SourceLines& MarkerLines(MarkerFile file) const;
    // Python: the source's lines as Python's blocks place them
    // (reading/python/PythonPlaces.h), made once for the lines as they stand.
    const std::vector<PlacedPythonLine>& PythonPlaces() const;
    // C#: the source's tokens as one build reads them
    // (reading/csharp/CSharpNames.h), made once for the lines as they stand; the
    // structure (Reading) is read from them too.
    const CSharpBuildReading& CSharpBuild() const;
    // C#: what the program's other files declare (reading/csharp/CSharpNames.h),
    // read once however often the source's lines change; none when
    // csharpProgram is unset. Shared: a speller may keep it.
    std::shared_ptr<const CSharpProgramNames> CSharpProgramRead() const;
    // Takes what was read of the program before (a window that merges
    // again and again, at each choice, reads it once).
    void SetCSharpProgramRead(std::shared_ptr<const CSharpProgramNames> names) { m_csharpProgram = std::move(names); }
    // Perl: the source's scan and tokens (reading/perl/PerlTokens.h), made once
    // for the lines as they stand; the structure and the marker search's
    // lines (Reading, MarkerLines) are read from them too.
    const PerlFileReading& PerlReading() const;
    // Perl: whether a module the source's "use" statements load, found
    // through perlPath, loads the generated code in package main as perl
    // compiles the file (reading/perl/PerlLoads.h). The modules' files are read
    // once for the modules and folders the lines name, however often the
    // lines change: an Add that names no other module reads nothing.
    bool PerlUsedModuleLoadsGeneratedCode() const;
    // Perl: what the modules the source loads, found through perlPath as
    // the used modules are, may do to its packages' bases
    // (reading/perl/PerlModuleBases.h); each module's file read once for the
    // folders the lines name, however often the lines change. Unset where
    // no folder is known (no perlPath): then nothing is read.
    PerlModuleBasesOf PerlModuleBases() const;
    // Any other reading of the source that a speller or a merge makes for
    // itself (the imports of a Python file, the tokens of a Perl file):
    // made by read() the first time one of type Reading is asked for the
    // lines as they stand, then handed back, however many spellers ask.
    template <class Reading, class Read>
    const Reading& Kept(Read read) const
    {
        std::shared_ptr<const void>& kept = m_source.kept[std::type_index(typeid(Reading))];
        if (!kept) {
            kept = std::make_shared<const Reading>(read());
            ++m_readingsMade;
        }
        return *static_cast<const Reading*>(kept.get());
    }
    // How many readings of the lines were made so far (a structure with
    // its marker search's lines, Python's places, C#'s build, a kept
    // reading), however often they were asked for.
    int ReadingsMade() const { return m_readingsMade; }

private:
    struct File
    {
        SourceLines lines;
        // What was read of the lines, once asked for.
        mutable bool read = false;
        mutable SourceStructure structure;
        mutable SourceLines markerLines;
        mutable bool placed = false;
        mutable std::vector<PlacedPythonLine> pythonPlaces;
        mutable std::shared_ptr<const CSharpBuildReading> csharpBuild;
        mutable std::map<std::type_index, std::shared_ptr<const void>> kept;
    };
    File& FileOf(MarkerFile file) { return file == MarkerFile::CppHeader ? m_header : m_source; }
    const File& FileOf(MarkerFile file) const { return file == MarkerFile::CppHeader ? m_header : m_source; }
    // Reads the file's lines unless they were read as they stand.
    const File& Read(MarkerFile file) const;
    // Python: where the reading of the source's structure places its lines
    // too, unless they were placed already.
    std::vector<PlacedPythonLine>* PlacedWhileReading() const;

    // C++: the readings of the files the header and the source include,
    // shared by theirs (the source reads the header's includes again);
    // each kept with the lines it read, taken only for the same lines.
    const std::shared_ptr<CppIncludedReadings>& IncludedReadings() const;
    // C++: the included files as the header is read with them: its macros
    // are not known from the build's command line alone.
    IncludedFiles HeaderIncluded() const;
    // C++: the header's reading, with the build's macros known: as the
    // source's reading read it where the source includes it, else alone
    // with HeaderIncluded.
    SourceStructure HeaderReading() const;

    File m_source;
    File m_header;
    mutable std::shared_ptr<CppIncludedReadings> m_includedReadings;
    mutable std::shared_ptr<const CSharpProgramNames> m_csharpProgram;
    // Perl: what was read of the used modules, by the modules and folders.
    mutable std::map<PerlUsedModules, bool> m_perlUsedModulesRead;
    // Perl: the readers of the modules' bases, by the folders.
    mutable std::map<std::vector<wxString>, PerlModuleBasesOf> m_perlModuleBases;
    mutable int m_readingsMade = 0;
};

// Lines that go in together before the line with index at (at may equal the
// line count: the end of the file); or, where replaced is above 0, in place
// of the replaced lines from at on (a line the merge extends, as an import
// that gets a name more). A block that replaces holds at least one line.
struct MergeBlock
{
    MarkerFile file;
    int at;
    SourceLines lines;
    int replaced = 0;
};

// Where a file's caret goes after the merge: a column of one line of a block.
struct MergeCaret
{
    MarkerFile file;
    size_t block;
    int row;
    int column;
};

struct MergeResult
{
    // Why nothing goes in; empty when the blocks can be applied.
    wxString message;
    std::vector<MergeBlock> blocks;
    std::vector<MergeCaret> carets;

    // The message refuses the name chosen (one the class already has): the
    // help's part on names explains it.
    bool nameRefused = false;
    // The message is a speller's (wizards/NameSpelling.h): a name the lines
    // write can't be reached where they go. The help's part on those
    // refusals explains each.
    bool spellingRefused = false;

    bool Ok() const { return message.empty(); }
    static MergeResult Refused(const wxString& message);
    static MergeResult RefusedName(const wxString& message);
    static MergeResult RefusedSpelling(const wxString& message);
};

// The line a caret stands on once every block of its file is in.
int MergedCaretLine(const MergeResult& result, const MergeCaret& caret);
// The blocks of one file in the order they are applied: the highest index
// first, so that the indexes of the others stay valid (of two blocks at one
// index the one listed later goes in first and so ends up below; one that
// replaces goes in before the insertions there, which so end up above it).
std::vector<const MergeBlock*> BlocksInApplyOrder(const MergeResult& result, MarkerFile file);
// Whether the blocks of every file can go in as they say: none replaces
// lines past the file's end (lineCount(file)), none goes in inside the
// lines another replaces, no two replace one line, none replaces without a
// line to put there. A merge's result always can; the windows refuse one
// that can't rather than write a part of it.
bool BlocksFit(const MergeResult& result, const std::function<size_t(MarkerFile)>& lineCount);
// The lines of one file once the result's blocks of that file are in, in
// BlocksInApplyOrder's order, as the editor puts them (MergeTarget::Apply);
// a refused result leaves them as they are.
SourceLines AppliedBlocks(const SourceLines& lines, MarkerFile file, const MergeResult& result);
// A block's lines as one UTF-8 text, joined by '\n' (no line end after the
// last): what the editing of a text takes in place of lines.
std::string BlockText(const SourceLines& lines);

// One block written in the file's indentation unit at the depth of the
// marker it goes under (the merges build the block with four blanks a
// level, the marker standing at markerLevel): new lines take the depth of
// the lines they join, whatever the file's other lines do. Lines of blanks
// only become empty, except the one a caret stands on (the user types
// there); carets that stood at the end of a line's indentation move with it.
void IndentBlock(MergeResult& result, size_t block, const wxString& marker, int markerLevel, const wxString& unit);
// The same with the indentation of the depth given (`base`, at baseLevel)
// rather than read from the marker's line: Python's statements take their
// body's (reading/python/PythonPlaces.h).
void IndentBlockAt(MergeResult& result, size_t block, const wxString& base, int baseLevel, const wxString& unit);
// The unit of the class's lines (ClassLineRange) in the header (CppHeader)
// or the source, else of that file.
wxString ClassIndentUnit(const MergeTexts& texts, MarkerFile file, const wxString& className);

// ---- The marks -------------------------------------------------------------------

// The marks as every wizard of a language finds them (handler, menu
// handler, getter, class): searched in the file's one reading for marks,
// MergeTexts::MarkerLines, so that text the language never runs (a
// string, documentation, a heredoc, a block comment) holds none for any
// of them. The messages name the file (headerName or sourceName).
//   FindClassMarks: the class's markers, all or nothing (FindClassMarkers);
//   FindFileMark: a file marker, a new class's place (FindMarker);
//   FirstClassMark: the first line of that marker naming the class, or -1.
MarkerSearches FindClassMarks(const MergeTexts& texts, MarkerFile file, std::initializer_list<Marker> markers,
                              const wxString& className);
MarkerSearch FindFileMark(const MergeTexts& texts, MarkerFile file, Marker marker);
int FirstClassMark(const MergeTexts& texts, MarkerFile file, Marker marker, const wxString& className);

// ---- Names in the user's classes --------------------------------------------------

// Why a method name cannot stand in the user's class ("Method name
// missing." for an empty one); empty when it can.
wxString MethodNameFault(const wxString& method);
// Why an identifier cannot be bound ("ID missing." for an empty one).
wxString IdentifierNameFault(const wxString& id);

// The lines of the class's text marks: from its first marker to the first
// marker, after that, of another class. first is -1 when it has none.
// lines: as the marker search reads them (MergeTexts::MarkerLines).
void ClassMarkerRange(const SourceLines& lines, const wxString& className, int* first, int* end);
// The class's own lines: from the head that declares it ("class NAME",
// "struct NAME", Perl "package NAME") to its end, as the reading of the
// lines finds them (reading/text/SourceStructure): the class of that name whose
// lines hold its first marker. Without such a class, the range of its
// markers. first is -1 when it has no marker. lines: as the marker search
// reads them (MergeTexts::MarkerLines).
void ClassLineRange(const SourceStructure& structure, const SourceLines& lines, const wxString& className,
                    int* first, int* end);

// The line of a method (or any other member) of that name in the class, or
// -1, as the language's reader finds them: in every class of that name in
// the file (each part of a C# partial class, each stretch of a Perl
// package), in C++ also the definitions CLASS::METHOD outside the class in
// the source or the header; and in the class whose lines hold the class's
// first marker, when its head names it otherwise; in Python also in the
// classes of the file it names as bases (PythonClassLineage). Only code counts, no text
// that looks like a head. fileName is set to the file it is in, *kind (when
// given) to what the member is as far as the reading knows (a definition
// outside the class is a method's).
int FindExistingMethod(const MergeTexts& texts, const wxString& className, const wxString& method,
                       wxString* fileName, MemberKind* kind = nullptr);
// Why the wizards leave the class's files alone: the reader of the
// language can't be sure how it reads what one of them says of the class;
// empty when both can be read.
wxString DoubtedClassRefusal(const MergeTexts& texts, const wxString& className);
// Why the wizards leave the class alone although the file says for sure
// what it holds: a marker they write under stands in a member's body that
// the reader can't read for sure (reading/text/SourceStructure.h); empty when
// none does.
wxString DoubtedPlacesRefusal(const MergeTexts& texts, MarkerFile file, const MarkerSearches& found,
                              const wxString& className);
// Why the wizards leave the class alone although its markers are in place:
// they stand in no class the reader found, so nothing tells which methods
// the class has; empty when a class holds them (or there are none: the
// marker search says so).
wxString MarkersOutsideClassFault(const MergeTexts& texts, const wxString& className);
// C#: why the wizards leave a partial class alone: the program's other
// files, which may hold more of its parts (and so of its members), are not
// all read (CSharpProgramNames::unread); empty when they are, when the
// class is not partial, or when no program is given (the file is all of
// it).
wxString CSharpPartsUnreadRefusal(const MergeTexts& texts, const wxString& className);
// The message for a name the class has already, said as what it is ("a
// method", "an event", ...; "a member named" where the reading doesn't know).
wxString ExistingMethodMessage(const wxString& className, const wxString& method, const wxString& fileName,
                               int line, MemberKind kind);

// What the handler and getter merges ask of the class before they look for
// its markers: the refusal of a class the reader can't be sure of
// (DoubtedClassRefusal), of a partial class whose other parts can't all be
// read (CSharpPartsUnreadRefusal), or of a name the class has already, in
// any of its parts (a name's refusal, ExistingMethodMessage); Ok when a method of that name can go in.
MergeResult NewMethodRefusal(const MergeTexts& texts, const wxString& className, const wxString& method);
// What they ask of the markers found in a script file or the header:
// MarkersOutsideClassFault, then DoubtedPlacesRefusal; empty when the
// lines can go below them.
wxString MarkerPlacesRefusal(const MergeTexts& texts, MarkerFile file, const MarkerSearches& found,
                             const wxString& className);
