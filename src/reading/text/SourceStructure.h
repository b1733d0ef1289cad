// What a user's source file declares, read the way its language reads it:
// the classes (packages in Perl) with the lines each spans and the names its
// own body binds, the names the file binds where a new class would go, and
// the places where the reader can't be sure how the language reads the
// file. Every question a code wizard asks of a user's file (is there a class
// of this name, where does it end, has it a method of this name, which
// package holds this line) is a look-up in this one reading, so that a
// language is read in one place, and that place can be held against the
// language's own parser (tests/consumers/check_structure_*.sh).
//
// A reader never guesses: where the file holds something it can't read for
// sure (braces that an "#if" and its "#else" leave at different depths, a
// construct it doesn't know), it adds a doubt, and the wizards refuse what
// the doubt covers with its line and the reason instead of inserting
// anything. A doubt covers the whole file, unless the reader can bound it to
// the lines of one stretch (a macro the class body calls leaves only that
// class's members unknown).
#pragma once

#include "codegen/Markers.h"

#include <wx/string.h>

#include <functional>
#include <optional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// What a class's member is, where its reader knows it (for the words of a
// refusal: "already has an event Bought").
enum class MemberKind
{
    Unknown,
    Method,
    Field,
    Property,
    Event,
    Type,
};

// A name declared on a line (an index into the file's lines).
struct DeclaredName
{
    wxString name;
    int line = -1;
    MemberKind kind = MemberKind::Unknown;
};

struct DeclaredClass
{
    // C++ and C#: the type's own name, without namespace or outer class;
    // Python: the class's name; Perl: the whole package name ("Shop::Cart").
    wxString name;
    // The line of its head ("class NAME", "struct NAME", "package NAME").
    int head = -1;
    // The line after its last: C++ and C#, the line after the brace that
    // closes its body ("};"); Python, the first statement not indented deeper
    // than the head; Perl, the next package statement of the same block, or
    // the line after the "}" that closes the block holding it.
    int end = -1;
    // The index (in SourceStructure::classes) of the class whose body holds
    // this one, -1 at namespace or module level (Python: also in a
    // function's body, a method's too: the function's local is no member).
    int outer = -1;
    // C++: a class defined outside the class that declares it ("class
    // Shop::BuyPanel : public wxPanel { ... }", written after "class Shop"
    // declared it), where the file doesn't define that class: the classes
    // its head's qualifier names, as written ("Shop"), outermost first and
    // joined by "::". Its names are qualified with them, as with an outer
    // class's. Empty otherwise (a qualifier that names a namespace is one
    // of the file's namespaces).
    wxString qualifier;
    // C#: its head says "partial": the program's other files may hold
    // more parts of it, whose members are its members too; the namespace
    // and outer types it stands in, dot-joined ("Shop.Ui.Outer"; empty in
    // the global namespace), which its other parts stand in as well.
    bool partial = false;
    wxString space;
    // Every name the class's own body binds, in the order of their lines:
    // methods (each overload), fields, properties, events, nested types,
    // Python names assigned in the class body (also under if/try; an
    // annotation without a value as a field, which a dataclass makes one),
    // the slots its "__slots__" lists, and the attributes "CLASS.NAME" and
    // setattr(CLASS, "NAME", ...) the module assigns (also under if/try);
    // not the names of a nested class's body nor of a local function. Perl:
    // also the methods the file's statements make for the package
    // (accessors, attributes, imports) and those of the file's packages it
    // inherits from (reading/perl/PerlMembers.h), after its own.
    std::vector<DeclaredName> members;
    // Python: the bases its head names by a plain name ("A" of "class
    // B(A, wx.Dialog)"), folded as Python folds names: the file's own
    // class of that name may be one (PythonClassLineage). Empty in the
    // other languages.
    std::vector<wxString> bases;
};

// C++: a namespace body the file opens ("namespace shop {").
struct DeclaredNamespace
{
    // As written: "shop", "a::b" (a nested namespace definition), empty for
    // an unnamed namespace.
    wxString name;
    // The line of its "{", and the line after the "}" that closes it.
    int head = -1;
    int end = -1;
};

// A place the reader can't read for sure.
struct StructureDoubt
{
    int line = -1;
    // Why, for the user: "the braces of #if and #else leave different depths".
    wxString reason;
    // The lines whose reading it leaves uncertain, [first, end): the body of
    // the class it stands in, of the function it stands in, or of the enum
    // or the macro's call it is about; first < 0: the whole file.
    int first = -1;
    int end = -1;
    // Whether the names the file binds at its top level may be other than
    // read: never for a doubt in a class's or a function's body.
    bool topLevel = true;
    // Whether its lines are one member's body, which every build reads from
    // the same "{" to the same "}": the class's members and its lines are
    // read for sure, only what a wizard would write or look up inside that
    // body is not.
    bool memberBody = false;

    // Each kind of doubt is made by the one of these that says what it
    // covers, so that no field is left to a default by mistake.
    // The whole file: every question of the wizards.
    static StructureDoubt WholeFile(int line, const wxString& reason);
    // The body of a class or a function, [first, end): what the file says
    // of the classes there, never its top-level names.
    static StructureDoubt InBody(int line, const wxString& reason, int first, int end);
    // Lines at namespace or module level, [first, end) (a macro's call, an
    // enum whose names are the file's): the classes there and the file's
    // top-level names.
    static StructureDoubt AtTopLevel(int line, const wxString& reason, int first, int end);
    // One member's body, [first, end): only the wizards that write lines
    // there (or look up the names those lines declare) leave the class
    // alone.
    static StructureDoubt InMemberBody(int line, const wxString& reason, int first, int end);
};

// C++: the lines of a branch of an #if that the build may read or drop, as
// far as the reader can tell: a condition it couldn't decide, or one after
// such a condition (the "#else" of it). What stands there may not be in
// the build; what the reader can't decide, it reads.
struct UndecidedBranch
{
    // The line of the "#if" (of the whole chain, "#elif"s and "#else"
    // included), and the branch's lines [first, end) after its directive.
    int ifLine = -1;
    int first = -1;
    int end = -1;
    // Why it couldn't be decided, for the user: "the build's command line
    // is not known".
    wxString why;
};

// C++: the file an #include line names, as the compiler finds it.
struct IncludeFound
{
    // A file of the project, to be read: the path the including file's
    // folder and the written path join to ("sub/helper.h", relative to the
    // folder of the file read), or the one a search folder gives (absolute,
    // or relative to the folder of the file read where it lies within).
    // Empty where none is.
    wxString path;
    // Found in the compiler's own folders or the toolkit's: outside the
    // project, declaring none of its names, and not read.
    bool outside = false;
};

// C++: a file the reader read through an #include, directly or
// through another, with what it read of it there (the macros of the files
// before it known).
struct IncludedReading
{
    // The path joined as IncludedFiles is asked for it.
    wxString path;
    // The file that includes it: an index into the list that holds this
    // one, -1 for the file read; and the line of that file's #include.
    int includer = -1;
    int line = -1;
    std::shared_ptr<const SourceLines> lines;
    std::shared_ptr<const struct SourceStructure> structure;
    // An #include of the file read whose reading hit a bound of the reader
    // (more files, lines, macros' code or branches than it reads, or a
    // chain nested too deep): what was read is kept, the macros it defined
    // so far taken, and the file counts as unread.
    bool unfinished = false;
};

struct SourceStructure
{
    // Every class the file declares, nested ones too, in the order of their
    // heads. A C# partial class has an entry for each of its parts; a Perl
    // package that is entered twice has one for each time.
    std::vector<DeclaredClass> classes;
    // The names a class that the class wizard adds at the file's top level
    // would collide with: C++, every name declared at namespace level
    // (classes, structs, unions, enums, typedefs, aliases, namespaces,
    // functions, variables); C#, every type (delegates too) and namespace;
    // Python, every name the module binds in any way at module level (any
    // depth of if/try/with/for); Perl, every package and every name package
    // main binds (subs, globs, constants: "Receipt->new" would call main's
    // sub Receipt).
    std::vector<DeclaredName> topNames;
    // C++: functions defined outside their class body ("void Shop::OnBuy(...)
    // {"), named "CLASS::METHOD" as written (CLASS may be qualified).
    std::vector<DeclaredName> definitions;
    // C++: every namespace body, nested ones too, in the order of their heads
    // (not extern "C" blocks, which name no scope).
    std::vector<DeclaredNamespace> namespaces;
    std::vector<StructureDoubt> doubts;
    // C++: the macros the file itself defines (#define NAME) and those it
    // undefines (#undef NAME), and its #include lines, each path with its
    // delimiters ("\"shop.h\"", "<wx/panel.h>"), in the order of their
    // lines.
    std::vector<DeclaredName> macros;
    std::vector<DeclaredName> undefines;
    std::vector<DeclaredName> includes;
    // C++: the files its #includes read, nested ones too, each
    // before the files it includes (IncludedReading::includer indexes
    // this list).
    std::vector<IncludedReading> includedFiles;
    // C++: the lines of the branches of an #if that the build drops,
    // [first, end), in the order of their lines: those whose condition is
    // always false ("#if 0", the "#else" of "#if 1") or false by the macros
    // the reader knows (the file's own, those of the files it reads, the
    // build database's -D). The directives themselves are none of them.
    std::vector<std::pair<int, int>> droppedLines;
    // C++: the branches read that the build may drop (UndecidedBranch), in
    // the order their ends are met (an inner one before the one around it).
    std::vector<UndecidedBranch> undecidedBranches;
    // C++: of each #include looked up (IncludedFiles::Find), where its file
    // was found, with the line; an #include missing here was found nowhere
    // (or not looked up: the reader was given no IncludedFiles).
    std::vector<std::pair<int, IncludeFound>> foundIncludes;
    // C#: the line after the last top-level statement ("app.Run();"), which
    // every type and namespace must follow; -1 where the file has none.
    int statementsEnd = -1;
};

// C++: how the reader finds and reads the files a file includes, as the
// compiler finds them. Find() names the file an #include line means;
// reading it is asking the call operator for its lines (false when there
// are none to read: a FIFO, a file past the bound, no file at all). The
// reader takes the macros and declarations of the files it reads, as the
// compiler does; without them, a name another file declares is one it
// doesn't know.
class IncludedFiles
{
public:
    // The file that the file at `including` (a path Find() gave, empty for
    // the file read) includes as `written` ("\"shop.h\"", "<vector>").
    using Finder = std::function<IncludeFound(const wxString& including, const wxString& written)>;
    using Reader = std::function<bool(const wxString& path, SourceLines* lines)>;

    IncludedFiles() = default;
    IncludedFiles(Finder find, Reader read) : m_find(std::move(find)), m_read(std::move(read)) {}
    // Only the reading given: a quoted path is looked for beside the file
    // that includes it (joined to its folder, "/" between), an angled one
    // nowhere.
    template <typename Read,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<Read>, IncludedFiles> &&
                                          std::is_invocable_r_v<bool, Read&, const wxString&, SourceLines*>>>
    IncludedFiles(Read read) : m_read(std::move(read))
    {
    }

    // These files found and read otherwise, all else the same: the
    // command line, the compiler's macros and its answers over the lines.
    IncludedFiles WithAccess(Finder find, Reader read) const
    {
        IncludedFiles other = *this;
        other.m_find = std::move(find);
        other.m_read = std::move(read);
        return other;
    }

    explicit operator bool() const { return static_cast<bool>(m_read); }
    bool operator()(const wxString& path, SourceLines* lines) const { return m_read && m_read(path, lines); }
    IncludeFound Find(const wxString& including, const wxString& written) const;

    // What the compiler's command line puts before the first line of the
    // file read (and of the header read in its unit): its -D and -U as
    // "#define" and "#undef" lines, then its -include files as "#include"
    // lines. The reader reads these lines as a file that the file read
    // includes above its first line, named kCommandLinePath; nullptr where
    // there are none.
    static const char kCommandLinePath[];
    const std::shared_ptr<const SourceLines>& CommandLine() const { return m_commandLine; }
    void SetCommandLine(SourceLines lines)
    {
        m_commandLine = lines.empty() ? nullptr : std::make_shared<const SourceLines>(std::move(lines));
    }

    // The compiler's own macros for the build's flags, as "#define" lines
    // (reading/cppbuild/CompilerMacros.h), which stand above the command line's: the
    // reader reads them first, as a file named kCompilerMacrosPath whose
    // macros decide #if alone (the wizards' view of the unit holds none of
    // them); nullptr where they are not known.
    static const char kCompilerMacrosPath[];
    const std::shared_ptr<const SourceLines>& CompilerMacros() const { return m_compilerMacros; }
    void SetCompilerMacros(SourceLines lines)
    {
        m_compilerMacros = lines.empty() ? nullptr : std::make_shared<const SourceLines>(std::move(lines));
    }

    // Whether the build's command line for the file read is known whole
    // (its entry in the build database, read without a cut): a macro that
    // neither it nor any line read above defines is one the build leaves
    // undefined, and the branch of "#ifdef NAME" is one the compiler drops.
    // False where the file read is a header, whose includers' macros
    // stand above its first line.
    bool MacrosKnown() const { return m_macrosKnown; }
    void SetMacrosKnown(bool known) { m_macrosKnown = known; }

    // Which macros stand after the first lines of the file read, as the
    // build's compiler says them ("#define" lines, every one there;
    // reading/cppbuild/CompilerMacros.h, CompilerMacroLinesAt): where a header the
    // reader doesn't read stands above, what the build's -D and the file
    // defined is known again from it. The lines given end the #ifs open
    // there. Empty where there is none to ask; the answer is nullopt where
    // none came, `missing` saying why.
    using MacrosAsk = std::function<std::optional<SourceLines>(const SourceLines& lines, wxString* missing)>;
    const MacrosAsk& MacrosAt() const { return m_macrosAt; }
    void SetMacrosAt(MacrosAsk ask) { m_macrosAt = std::move(ask); }
    // Why the compiler's own macros for the build's flags couldn't be had
    // (reading/cppbuild/CompilerMacros.h, CompilerMacroLines' `missing`),
    // as a note says it; empty where they were, or not asked for (no
    // command line known).
    const wxString& CompilerMacrosMissing() const { return m_compilerMacrosMissing; }
    void SetCompilerMacrosMissing(const wxString& why) { m_compilerMacrosMissing = why; }

    // What the build's programs have not answered yet (the compiler's own
    // macros, its folders), in words for a refusal: "g++ has not answered
    // yet". A macro's members left unknown for want of it may be known
    // when asked again; empty where nothing is awaited.
    const wxString& Unanswered() const { return m_unanswered; }
    void SetUnanswered(const wxString& why) { m_unanswered = why; }

private:
    Finder m_find;
    Reader m_read;
    std::shared_ptr<const SourceLines> m_commandLine;
    std::shared_ptr<const SourceLines> m_compilerMacros;
    wxString m_compilerMacrosMissing;
    bool m_macrosKnown = false;
    MacrosAsk m_macrosAt;
    wxString m_unanswered;
};

// The folders the compiler searches for a file's #includes, past the folder
// of the including file (for a quoted path): in this order, each list
// absolute paths.
struct IncludeSearch
{
    // -iquote: quoted paths only.
    std::vector<wxString> quoted;
    // -I, then -isystem: the project's build names them (a folder that is
    // also one of `outside` counts as that). A header that lies outside
    // `projectTree` where the machine says libraries are is a library's,
    // outside the project as well: in one of `outside`, `toolkit`,
    // `system` or `after`, or where the machine's records say installing a
    // library put it (InstalledLibraries: a pkg-config or CMake package
    // file of its prefix names its folder, or dpkg lists it). Any other,
    // wherever it lies and whatever its path looks like
    // ("/usr/local/src/shop/common", "/opt/src/common/include"), is the
    // project's.
    std::vector<wxString> user;
    std::vector<wxString> system;
    // The compiler's own folders and the toolkit's: what is found there is
    // outside the project and not read.
    std::vector<wxString> outside;
    // Those of `outside` that are the toolkit's (wx-config's): each counts
    // as a library's place on its own, so that a toolkit built into the
    // user's home doesn't widen the compiler's prefix to the whole disk.
    std::vector<wxString> toolkit;
    // -idirafter: searched after all the others (a folder that is also one
    // of `outside` counts as that).
    std::vector<wxString> after;
    // The project's tree: the folder that holds the build folder of its
    // database. Empty: the folder of the file read.
    wxString projectTree;
    // The folder the build runs in: a quoted path of the command line's
    // (IncludedFiles::kCommandLinePath, its -include) is looked for there
    // in place of the including file's folder. Empty: nowhere.
    wxString commandDirectory;
};

// The files a file in `directory` includes, found as the compiler finds
// them through `search` and read from the disk (regular files only; UTF-8,
// else Latin-1; none past 8 MiB, far more than any header of macros). A
// quoted path is looked for in the including file's folder first; the
// first folder that holds an entry of that name decides, as for the
// compiler, whether or not it can be read. The toolkit's own headers
// ("wx/..." found past the folder beside) are never read: their names are
// known by the wizards; nor are the compiler's and the libraries' (see
// IncludeSearch). `open`,
// when given, is asked first with the file's full path: the text of a file
// open in an editor, unsaved edits too. An empty `directory`: a file not
// saved yet, with no folder of its own to look in.
IncludedFiles IncludedFilesFound(const wxString& directory, IncludeSearch search,
                                 const IncludedFiles::Reader& open = IncludedFiles::Reader());

// ---- Look-ups -------------------------------------------------------------

// The class of that name whose lines hold line `line` (the innermost, when
// several do), or nullptr.
const DeclaredClass* ClassHolding(const SourceStructure& structure, const wxString& name, int line);
// The innermost class whose lines hold line `line`, whatever its name, or
// nullptr.
const DeclaredClass* ClassAt(const SourceStructure& structure, int line);
// The member of that name in the class, or nullptr.
const DeclaredName* FindMember(const DeclaredClass& declared, const wxString& name);
// The top-level name, or nullptr.
const DeclaredName* FindTopName(const SourceStructure& structure, const wxString& name);
// Python: the classes whose members a class of that name has, as far as
// the file defines them: every class of that name, then every class named
// by their bases, and so on (each name once, nearest first). A base that
// the file doesn't define (imported, computed) adds none.
std::vector<const DeclaredClass*> PythonClassLineage(const SourceStructure& structure, const wxString& name);
// Perl: the package in effect at line `line`: the innermost package whose
// lines hold it, else "main".
wxString PackageAt(const SourceStructure& structure, int line);

// C++: the names of the namespaces whose bodies hold line `line`, outermost
// first, each as written ("a::b"; empty for an unnamed one).
std::vector<wxString> NamespacesAt(const SourceStructure& structure, int line);
// C++: whether line `line` stands in a branch of an #if that the build
// drops (SourceStructure::droppedLines).
bool LineDropped(const SourceStructure& structure, int line);

// C++: the innermost branch the build may drop that holds line `line`
// (SourceStructure::undecidedBranches), or nullptr where the line stands
// in none: what it holds stands in the build for sure as far as #ifs go.
const UndecidedBranch* UndecidedBranchAt(const SourceStructure& structure, int line);

// Whether the doubt leaves uncertain what the file says of the classes
// named `className`: it covers the whole file, or lines that hold a part of
// such a class (its body, a definition of one of its members), unless they
// are one member's body only.
bool DoubtCoversClass(const SourceStructure& structure, const StructureDoubt& doubt, const wxString& className);
// Whether the doubt leaves uncertain the names the file binds at its top
// level: it covers the whole file, or lines outside every class's and
// function's body.
bool DoubtCoversTopNames(const StructureDoubt& doubt);

// The refusal of a question the reader has doubts about: the file's name,
// the line (counted from 1) and reason of the first doubt that covers the
// classes named `className`, and what the wizards leave alone (the file, or
// for a doubt bounded to some lines, that class); empty when none does.
wxString ClassDoubtMessage(const SourceStructure& structure, const wxString& fileName, const wxString& className);
// The same of the first doubt that covers the top-level names.
wxString TopNamesDoubtMessage(const SourceStructure& structure, const wxString& fileName);
// The same of the first doubt of a member's body that holds line `line`
// (a text mark a wizard writes under): that class is left alone.
wxString PlaceDoubtMessage(const SourceStructure& structure, const wxString& fileName, const wxString& className,
                           int line);

// C++: the base classes the head of the class names, as written without
// access or template arguments ("Base", "shop::Base"), read from `lines`,
// the lines of the file whose reading holds the class.
std::vector<wxString> CppClassBases(const SourceLines& lines, const DeclaredClass& declared);

// ---- The readers of each language (one file each) ---------------------------

SourceStructure ReadCppStructure(const SourceLines& lines, const IncludedFiles& included = IncludedFiles());
// C++: the readings of the files the files read include, shared by the
// readings made for one answer (a class's header, and its source, which
// includes the header and so its includes again): a file included again
// where its reading can't differ is read once. Each reading made with
// them is the one made without.
struct CppIncludedReadings;
std::shared_ptr<CppIncludedReadings> MakeCppIncludedReadings();
SourceStructure ReadCppStructure(const SourceLines& lines, const IncludedFiles& included,
                                 std::shared_ptr<CppIncludedReadings> shared);
// Tests (the differential check's break): an #include whose path a macro
// gives ("#include HEADER") taken to change no macro, as though the file
// it names defined and undefined nothing; false reads it as a file that
// may change any.
void SetComputedIncludeChangesNothingForTesting(bool nothing);
SourceStructure ReadCSharpStructure(const SourceLines& lines);
SourceStructure ReadPerlStructure(const SourceLines& lines);
SourceStructure ReadPythonStructure(const SourceLines& lines);
