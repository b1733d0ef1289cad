// The C++ structure reader's state and its reader, shared by the reading
// of declarations (CppStructure.cpp), of the preprocessor's directives
// (CppPreprocessor.cpp) and the conditions of "#if" (CppConditions.cpp),
// of "#include" with the budget of what the reading takes
// (CppIncludes.cpp), and the macro table (CppMacroTable.cpp). Not for other
// readers: SourceStructure.h is the reading's interface.
#pragma once

#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/SourceDecoding.h"
#include "reading/text/SourceStructure.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cppread {

// A declaration's scope: what a "{" opened.
struct CppScope
{
    enum class Kind
    {
        Namespace,  // the file, a namespace, an extern "C" block
        Class,
        Enum,
        Body,       // a function's body or a block in it: only counted
        Braces      // braces inside a declaration (an initialiser, a lambda)
    };
    Kind kind = Kind::Namespace;
    int index = -1;        // Class: its index in the structure's classes
    // Class: an unnamed class's body in a class ("union { int a; float b; };",
    // "struct { int a; } m_pair;"), which is no class of a name: its members
    // are read as the enclosing class's (index), which they are unless a
    // declarator follows it.
    bool unnamedInClass = false;
    // Class: where the members of an unnamed class's body in the
    // declaration being read start, or npos.
    size_t unnamedMembers = std::string::npos;
    int owner = -1;        // Enum: the class holding it (-1: namespace level)
    bool scoped = false;   // Enum: "enum class", whose enumerators are its own names
    int id = 0;            // tells a scope from one opened later in its place
    int firstLine = -1;    // the first line of the declaration that opened it
    std::vector<size_t> doubts;     // the doubts bounded to its lines: they end at its "}"
    cppread::Tokens statement;      // Namespace, Class, Enum: the declaration being read
    int parens = 0;        // ( and [ open in the statement
    // The line of an "#if" whose branches name the namespace or class whose
    // head the statement is otherwise ("namespace" / "#ifdef A" / "old" /
    // "#else" / "shop" / "#endif"), or -1.
    int varyingHead = -1;
    // Namespace, Class: where in its statement a name that comes next
    // stands, read on from the tokens looked at before (CppStructure.cpp),
    // so that each token is looked at once however many uses of a macro
    // ask. The statement only grows until it is cleared, which starts it
    // afresh.
    struct Place
    {
        size_t read = 0;                     // the statement's tokens looked at
        bool assigns = false;                // an "=" stands in it
        size_t classKey = std::string::npos; // its first "class", "struct" or "union"
        bool namesAfterKey = true;           // only names after that key
        bool colonAfterKey = false;
        bool bodyAfterKey = false;           // a class's or enum's body after the key
        bool initializers = false;           // a ":" after ")" or "noexcept"
        bool templateHead = false;           // "template <" begins it
        bool templateClosed = false;         // and its "<" was closed
        int angles = 0;
        int parens = 0;
    } place;
};

inline CppScope MakeCppScope(CppScope::Kind kind)
{
    CppScope scope;
    scope.kind = kind;
    return scope;
}

// Of a macro of the file's own that the branches of an #if define
// otherwise: the file's macros that are defined wherever it is (so that
// in "#ifndef ONE" a macro defined only along with ONE is none either).
using Companions = std::shared_ptr<const std::set<std::string>>;
using Uncertain = std::map<std::string, Companions>;

// Where a file holds "#pragma once": nowhere, in a branch the build may not
// take, or where the build reads it for sure.
enum PragmaOnceAt
{
    kNoPragmaOnce = 0,
    kPragmaOnceInBranch = 1,
    kPragmaOnceSure = 2,
};
// A file of "#pragma once" included again (CppStructureReader::m_includedAgain).
const int kIncludedAgainMaybe = 1;
const int kIncludedAgainSure = 2;

// Of each macro name a reading changed (defined, undefined or defined
// otherwise, in any branch): what it stood for where the reading began
// (nullptr: nothing). Every other name stands for what it stood for then,
// so that an included file's reading takes its includer's macro table
// itself, and hands it back with these, instead of a copy of the table and
// a comparison of every name.
using MacroChanges = std::map<std::string, std::shared_ptr<const cppread::Macro>>;

// Whether two definitions of a macro are one but for whether it is known
// for sure.
bool SameButSettled(const cppread::Macro& a, const cppread::Macro& b);

// Where the reading stands; copied at each "#if" to read every branch from
// the same place.
struct CppReadState
{
    std::vector<CppScope> scopes{CppScope()};
    bool unbalanced = false;  // a "}" that no "{" opened
    cppread::Macros macros;   // the file's own, as defined so far
    Uncertain uncertain;      // the file's own that the branches of an #if define otherwise
    // Objective-C++ ("@implementation Shop ... @end"): the line of the
    // section being read, or -1; and whether the last token was an "@".
    int objectiveC = -1;
    bool at = false;

    int Depth() const
    {
        int depth = 0;
        for (const CppScope& scope : scopes)
            depth += 1 + scope.parens;
        return depth;
    }
};

struct CppConditional
{
    int line = -1;
    CppReadState before;                  // at the "#if"
    std::optional<CppReadState> afterLive;  // at the end of the first branch the compiler may read
    bool differs = false;
    bool bounded = true;   // every branch stays in the function body the "#if" stands in
    bool dead = false;     // the branch being read is never compiled
    int deadFrom = -1;     // and its first line after the directive
    bool settled = false;  // a branch that is always compiled was read: the rest are dead
    std::set<std::string> varying;  // macros the branches define otherwise
    // Macros the branches define alike, but some not for sure (a header
    // not read in one of them): not for sure after the "#endif".
    std::set<std::string> unsettling;
    // "#ifndef NAME" with no other branch: NAME, which the file defines
    // here for when nothing else has ("#ifndef SHOP_API").
    std::string guarded;
    // "#ifndef NAME": NAME and the macros defined only along with it, which
    // are none in the first branch whatever the branches of an earlier #if
    // made of them; with what they were defined along with before.
    Uncertain undefined;
    // The macros at the end of each branch the compiler may read.
    std::vector<std::pair<cppread::Macros, Uncertain>> ends;
    // "#ifndef NAME" before any code of the file: an include guard once it
    // defines NAME before any code, whose branch the compiler reads (the
    // first time the file is included, which is the one that declares).
    bool mayGuard = false;
    // Taken for sure only as such a guard: where what isn't read may have
    // defined NAME, the branch holds no code and code follows the "#endif"
    // (a default, "#ifndef P4" / "#define P4 2", not the file's guard), it
    // is not.
    bool guardSettled = false;
    // The declaration each branch the compiler may read leaves being read
    // in the scope the "#if" stands in (a head the branches spell otherwise).
    std::vector<cppread::Tokens> statements;
    // A condition of the chain so far couldn't be decided (why: `why`):
    // the branch being read, from its first line `liveFrom`, may be one the
    // build drops (SourceStructure::undecidedBranches).
    bool undecided = false;
    wxString why;
    int liveFrom = -1;
};

// A class or namespace that a later branch of an "#if" opens where the
// first opens one ("#ifdef A" / "class Shop : public A {" / "#else" /
// "class Shop {" / "#endif"): one with the first's, its body the one that
// goes on after the "#endif".
struct BranchCopy
{
    int copy = -1;  // the index of the copy the later branch read
    int kept = -1;  // the first branch's
};

// What the reading of one file the wizards read may take, through every
// file it includes: each include is read anew (an include guard only
// leaves its text out), and headers that include two others each, some
// levels deep, would be read more times, and more lines, than any build
// opens (a million lines: the headers of a picture's data too); macros
// that each stand for ten uses of the next make ten thousand tokens of
// each use, on every line; each branch of an #if is read from a copy of
// the reading's state (the macros, the declarations being read), and
// thousands of them over thousands of macros copy millions. Past these,
// in the file read's own lines, the file is a doubt; in a file it
// includes, that #include of the file read is one the reading couldn't
// finish, which counts as unread (IncludedReading::unfinished).
struct ReadingBudget
{
    static constexpr int kMaxReads = 1024;
    static constexpr size_t kMaxLines = 1000000;
    static constexpr size_t kMaxExpanded = 200000;
    static constexpr size_t kMaxCopied = 5000000;
    int reads = 0;
    size_t lines = 0;
    size_t expanded = 0;  // tokens the file's macros made
    bool expanding = true;  // false past kMaxExpanded: macros are read as their names
    size_t copied = 0;      // macros and tokens the branches of #if copied
    // The tokens the conditions of #if looked at through the macros they
    // name: past kMaxConditions, no condition is decided by the macros (each
    // branch is read, as of a macro not known).
    static constexpr size_t kMaxConditions = 2000000;
    size_t conditions = 0;
    bool stopped = false;   // past kMaxCopied: the rest of every file is left unread
    // Why the rest was left unread or unexpanded, once it was.
    wxString exhausted;
    bool doubted = false;  // the file's doubt says so
    // What the included files' readings asked of the world outside their
    // lines, in order, through every file: each ask of the included files
    // (the path, and the lines or none), each path checked against the
    // chain of includers (with the chain's length then), and how many
    // includes were left unread for a cycle or the depth. A reading kept
    // for another is taken again only where these come out the same.
    struct Ask
    {
        wxString path;
        std::shared_ptr<const SourceLines> lines;  // none: not found
    };
    std::vector<Ask> asks;
    std::vector<std::pair<wxString, size_t>> visits;
    int refused = 0;
    // The files of "#pragma once" read so far (CppStructureReader::ReadIncluded),
    // and those of them whose "#pragma once" the compiler read for sure (on
    // the build's way, as was each #include that led there): it reads
    // none of these again. Each as it was added, for a reading kept
    // (KeptInclude::onces), whether for sure with it; and how many
    // files were included again.
    std::set<wxString> onceRead;
    std::set<wxString> onceSure;
    std::vector<std::pair<wxString, bool>> onceLog;
    int includedAgain = 0;
    // An #include of the file read was left unfinished, its work given
    // back: the file read reads none of its later includes, so that the
    // whole reading costs no more than twice the budget.
    bool abandoned = false;
    // An #include above was not read whole (found nowhere, not readable,
    // left unfinished, or a file the reader never reads: a library's, the
    // compiler's, the toolkit's): it may have defined any macro, so that
    // none is known to be undefined from there on.
    bool unreadAbove = false;
    // The macros an #undef on the build's way undid since the last header
    // left unread (which may define any): without the build's command
    // line, these are the ones known to be undefined.
    std::set<std::string> undefinedSinceUnread;
    // A header not read since the compiler was last asked left macros not
    // known for sure (CppStructureReader::MacrosMayChange).
    bool unsettledAbove = false;
    // How many times the compiler was asked (SettleFromCompiler), and
    // how many headers not read left macros not known for sure.
    int compilerAsks = 0;
    int unsettlings = 0;
    // Why the compiler, asked, didn't settle them ("g++ failed, saying
    // ..."): a doubt they leave says it.
    wxString compilerUnsaid;
    // How many headers not read were met (CppStructureReader::MacrosMayChange);
    // the names the compiler last said stood (every macro there), and how
    // many such headers were met then: while none has been since, a name
    // it didn't say is undefined where the build's command line is known.
    int unreads = 0;
    std::shared_ptr<const std::set<std::string>> compilerSaid;
    int saidUnreads = -1;
};

// The names of the namespaces, or of the classes, that a file and the
// files it includes declare so far: the file's own, and each included
// file's as its reading left them, shared and never copied, so that a chain
// of includes hands its names up by the file, not name by name.
class DeclaredNameSet
{
public:
    void Insert(std::string name);
    bool Contains(const std::string& name) const;
    // Takes in those of a file read: its own and those of the files it
    // included.
    void Include(const DeclaredNameSet& read);

private:
    using Names = std::set<std::string>;
    std::shared_ptr<Names> m_own;  // shared with its copies until it changes
    std::vector<std::shared_ptr<const Names>> m_included;
};

// An included file's reading kept for another reading of the same file
// that can't differ: the same lines, entered with equal macros, its own
// includes finding the same lines, none of them in the chain that led
// there nor nested past the depth, and the budget far from every limit.
struct KeptInclude
{
    std::shared_ptr<const SourceLines> lines;
    cppread::Macros macros;  // entering
    Uncertain uncertain;     // entering
    std::vector<ReadingBudget::Ask> asks;                // its includes', in order
    std::vector<std::pair<wxString, size_t>> visits;     // chain lengths less the file's own
    int reads = 0;
    size_t lineCount = 0;
    size_t expanded = 0;
    size_t copied = 0;
    size_t conditions = 0;
    SourceStructure structure;  // its included files' readings in it
    // The macros it defined or undefined (none: undefined), and those
    // whose uncertainty it changed (none: certain again).
    std::vector<std::pair<std::string, std::shared_ptr<const cppread::Macro>>> macroChanges;
    std::vector<std::pair<std::string, std::optional<Companions>>> uncertainChanges;
    DeclaredNameSet namespaceNames;
    DeclaredNameSet classNames;
    // Entering: whether the build's macros were known
    // (IncludedFiles::MacrosKnown), and whether an #include above was left
    // unread (ReadingBudget::unreadAbove). Whether it left one unread.
    bool buildMacros = false;
    bool unreadAbove = false;
    bool leftUnread = false;
    // Whether a header it didn't read left macros not known for sure.
    bool leftUnsettled = false;
    // The names the compiler said that held entering (ReadingBudget::compilerSaid),
    // or none.
    std::shared_ptr<const std::set<std::string>> compilerSaid;
    // Whether it is a file of "#pragma once" (PragmaOnceAt), and the files
    // of "#pragma once" its reading read (none of them read before).
    int pragmaOnce = 0;
    std::vector<std::pair<wxString, bool>> onces;
};

}  // namespace cppread

// The included files' readings shared by the readings made for one answer
// (the header's and the source's, which reads the header again).
struct CppIncludedReadings
{
    std::map<wxString, std::vector<cppread::KeptInclude>> kept;
    // The lines each path asked for came back with (none: not found): the
    // readings read one text of each file, asked once.
    std::map<wxString, std::shared_ptr<const SourceLines>> asked;
    // The macros the readings kept entered with, all told: past so many a
    // file included again is read again (headers of thousands of macros,
    // each included after the last, would keep a copy of them all each).
    static constexpr size_t kMaxKeptMacros = 500000;
    size_t keptMacros = 0;
};

namespace cppread {

class CppStructureReader
{
public:
    // `chain`: the paths of the files whose includes led here, this
    // file's last (none for the file the wizards read).
    CppStructureReader(const SourceLines& lines, const IncludedFiles& included, std::vector<wxString> chain = {},
                       std::shared_ptr<CppIncludedReadings> shared = nullptr)
        : m_lines(lines), m_included(included), m_chain(std::move(chain)), m_shared(std::move(shared))
    {
    }

    SourceStructure Read();

private:
    void ReadLines();
    void Finish();
    void BoundDoubts();
    // `last`: the directive's last line (it goes on over those ending in
    // a backslash).
    void Directive(const std::string& text, int line, int last);
    // "#pragma" or "_Pragma(...)": `text` its words after "pragma"
    // ("once", "push_macro(\"P\")").
    void Pragma(const std::string& text);
    // The "_Pragma(...)" of a line of code, `bytes` as written and `code`
    // with its literals blank.
    void PragmaOperators(const std::string& bytes, const std::string& code);
    void OpenConditional(const std::string& text, int line, int last);
    // What the condition of the directive comes to (KnownCondition) with
    // the macros of `state` (those at the "#if"), or where it tests one
    // macro the build leaves undefined for sure, what it is then; -1 where
    // that depends on what may be defined, and for an included file's
    // include guard.
    int Condition(const std::string& text, int line, const CppReadState& state, bool guardPlace);
    // Whether the build leaves the macro undefined at this line, `state`
    // its macros: its command line is known (IncludedFiles::MacrosKnown),
    // no #include above was left unread, nothing read defines it, and it
    // is no name of the toolkit's ("wx", "WX"), nor one of the compiler's
    // own (reserved: "_X", "__x"; "linux", "unix" of g++'s GNU modes)
    // unless the compiler said its macros for the entry's flags.
    bool UndefinedForSure(const std::string& name, const CppReadState& state) const;
    bool MacrosKnown() const;
    // A dead branch ends at the directive on `line`: its lines are the build's to drop.
    void EndDeadBranch(CppConditional& open, int line);
    void EndBranch(CppConditional& open);
    void CloseConditional();
    // At the "#endif" on `line` of a branch taken only as an include
    // guard (CppConditional::guardSettled): taken for sure no more where
    // what isn't read may have defined its name and the file goes on.
    void UnsettleDefaultGuard(CppConditional& open, int line);
    bool ReadUnnamedNamespaceBranch(const CppConditional& open);
    void MatchBranchScopes(CppConditional& open);
    bool VaryingHead(const CppConditional& open) const;
    void DoubtVaryingHead(const cppread::BraceOpening& opening, int line, CppScope& opened);
    void DropBranchCopies();
    void ReadQualifier(const std::string& qualifier, int classIndex);
    void DefineMacro(const std::string& text, int line);
    void Include(const std::string& word, int line);
    // An #include the reader doesn't read stands here: every macro known
    // may have been undefined or redefined by it, and is known for sure no
    // more. `named`: the path is written out, and so is no file of the
    // user's that could touch the compiler's own macros.
    void MacrosMayChange(bool named);
    // At an #if of the file read, on the way the build takes, where a
    // header not read above left macros not known for sure: what the
    // build's compiler says stands there (IncludedFiles::MacrosAt) settles
    // them, each as it says, or none. `undefinedToo`: asked also where a
    // header not read since it was last asked left only the names it
    // doesn't list unknown (an #if that tests one). Whether it answered.
    bool SettleFromCompiler(int line, bool undefinedToo = false);
    // The names the compiler last said, where they still hold: no header
    // not read stands between, and the build's command line is known whole.
    const std::set<std::string>* CompilerSaid() const;
    // `reason` for a doubt an #if on macros left unsettled raises, with
    // why the compiler didn't settle them where it was asked.
    wxString WithCompilerUnsaid(const wxString& reason) const;
    // Why a condition the reader tests can't be decided here, for the user:
    // the reader's bound, the build's command line not known, the
    // compiler's own macros not had (IncludedFiles::CompilerMacrosMissing),
    // the compiler not answering below a header not read, or such a header.
    wxString UndecidedWhy() const;
    // The branch of `open` read up to line `line` (its directive), kept
    // as one the build may drop where a condition of the chain so far
    // couldn't be decided.
    void EndUndecidedBranch(CppConditional& open, int line);
    // Whether every #if around is one whose branch the build takes for sure.
    bool OnBuildsWay() const;
    // `given`: its lines, not asked of the included files (the command
    // line's).
    void ReadIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> given = nullptr);
    // The lines of the included file (none: not found), asked once of the
    // readings shared.
    std::shared_ptr<const SourceLines> Ask(const wxString& path);
    // No budget ran out: a reading kept can be taken again, or kept.
    bool Unexhausted() const;
    // A reading of the file kept that its reading here can't differ from,
    // its asks and budget counted as made; or nullptr.
    const KeptInclude* TakeKept(const wxString& path, const std::shared_ptr<const SourceLines>& lines);
    // `macros`: the table as the included file's reading left it, which
    // differs from this reading's only in the names of `changed`.
    void EndIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> shared,
                     std::shared_ptr<SourceStructure> read, cppread::Macros macros, Uncertain uncertain,
                     const MacroChanges& changed, const DeclaredNameSet& namespaceNames,
                     const DeclaredNameSet& classNames, bool unfinished = false);
    // Notes what the macro `name` stands for before the reading first
    // changes it.
    void ChangingMacro(const std::string& name);
    // Keeps what was read of the included file for the wizards' view of
    // the whole unit.
    void KeepIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> shared,
                      std::shared_ptr<SourceStructure> read, bool unfinished);
    void DoubtExhausted(int line);
    void CountStateCopy(int line);
    bool Dead() const { return !m_conditionals.empty() && m_conditionals.back().dead; }
    // The macros of the file, expanded before the tokens are read.
    void Take(const cppread::Token& token);
    bool ObjectiveC(const cppread::Token& token);
    void FlushCall();
    void FeedExpanded(const cppread::Tokens& tokens, const cppread::Tokens& expanded, bool cut);
    void UseUncertainMacro(const cppread::Token& name);
    void DoubtUncertainMacro(const cppread::Token& name);
    void DoubtBracingMacro(const cppread::Token& name);
    void SettleSpecifier(const cppread::Token* next);
    void DoubtExpandedCall(const cppread::Tokens& statement);
    void DoubtBareMacro(CppScope& scope);
    void Feed(const cppread::Token& token);
    void FeedDeclarationScope(const cppread::Token& token);
    void FeedEnum(const cppread::Token& token);
    void OpenBrace();
    void PushScope(CppScope scope);
    void CloseBrace(const cppread::Token& token);
    void EndStatement(CppScope& scope);
    void EndMacroUses(CppScope& scope, const cppread::Tokens& uses);
    void EndEnumerator(CppScope& scope);
    void AddName(const CppScope& scope, const std::string& name, int line, MemberKind kind = MemberKind::Unknown);
    void AddNestedNamespaceNames(const CppScope& scope, const std::string& name, int line);
    int ScopeClass(const CppScope& scope) const;
    void Doubt(int line, const wxString& reason, int inClass = -1);
    // `inClass`: the index of the class whose lines it covers, once read.
    void AddDoubt(StructureDoubt doubt, int inClass = -1);
    // A doubt whose lines end with the scope's.
    void DoubtInScope(CppScope& scope, StructureDoubt doubt);
    void EndScopeDoubts(const CppScope& scope, int end);
    void DoubtMacro(const cppread::Token& name, int inClass);

    const SourceLines& m_lines;
    const IncludedFiles& m_included;
    std::vector<wxString> m_chain;
    std::shared_ptr<CppIncludedReadings> m_shared;  // none: every include is read
    // The lines the compiler reads before this file's first, on the way
    // the build takes: of each includer, its first lines up to its
    // #include (they outlive this reading). None known for a file read
    // through a branch the build may not take, or for the command line's.
    std::vector<std::pair<const SourceLines*, size_t>> m_above;
    bool m_aboveKnown = true;
    // How many #ifs of those files stand open at their #include.
    size_t m_openAbove = 0;
    std::shared_ptr<ReadingBudget> m_budget = std::make_shared<ReadingBudget>();
    SourceStructure m_structure;
    CppReadState m_state;
    std::vector<CppConditional> m_conditionals;
    int m_deadNesting = 0;      // conditionals opened inside a dead branch
    int m_lastLine = -1;
    int m_scopes = 0;           // scopes opened so far
    std::vector<int> m_doubtClass;  // of each doubt, the class it is bounded to, or -1
    cppread::Tokens m_call;     // a function-like macro's call being read
    int m_callParens = 0;
    // A use of a macro the branches of an #if define otherwise among the
    // specifiers of a class's head: the next token tells whether it is the
    // class's name.
    std::optional<cppread::Token> m_specifier;
    // An unnamed namespace that only an #if's branch opens ("#ifndef
    // JSON_HAS_CPP_17" / "namespace {"): the #if's line and the scope's id,
    // until a like #if closes it.
    std::optional<std::pair<int, int>> m_branchNamespace;
    // Of each class defined by a qualified name at namespace level, the
    // namespace its qualifier stands for, spanning its lines: the indices.
    std::vector<std::pair<size_t, size_t>> m_qualifierNamespaces;
    // The file's macros that a definition gives a "{" or "}" without its pair.
    std::set<std::string> m_bracingMacros;
    // The macros the reading changed, with what each stood for as it began.
    MacroChanges m_macrosChanged;
    // The names of the namespaces the file and the files it includes open
    // so far, each part of "a::b" on its own: a qualifier's part that names
    // one is a namespace, any other a class.
    DeclaredNameSet m_namespaceNames;
    // The names of the classes the file and the files it includes define or
    // declare so far ("class Shop;"): a qualifier's first part that names
    // no namespace must name one of them to be read as a class.
    DeclaredNameSet m_classNames;
    // The included file being ended is one of "#pragma once" read before:
    // kIncludedAgainMaybe, or kIncludedAgainSure where the compiler read its
    // "#pragma once" for sure, and so reads none of it now.
    int m_includedAgain = 0;
    // Whether each #include that led here stands where the build's way
    // goes for sure (CppStructureReader::OnBuildsWay).
    bool m_sureWay = true;
    // Whether the file holds "#pragma once" (PragmaOnceAt).
    int m_pragmaOnce = 0;
    // The macros pushed by "#pragma push_macro", each name's last on top:
    // what it stood for then (none: undefined), and whether it was one the
    // branches of an #if define otherwise.
    struct PushedMacro
    {
        std::shared_ptr<const Macro> macro;
        std::optional<Companions> uncertain;
    };
    std::map<std::string, std::vector<PushedMacro>> m_pushed;
    // The classes and namespaces later branches of an "#if" read again.
    std::vector<BranchCopy> m_classCopies;
    std::vector<BranchCopy> m_namespaceCopies;
};

// Bytes of the lines read, as characters again (every one kept, whatever
// a cut through a character left at the ends).
inline wxString FromUtf8(const std::string& text)
{
    return SourceLineText(text);
}

}  // namespace cppread
