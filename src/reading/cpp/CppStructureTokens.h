// The pieces of the C++ structure reader (CppStructure.cpp) that read
// tokens: a line's tokens (CppLineTokens.cpp), and what a declaration's
// tokens declare or what the "{" after them opens (CppStructureTokens.cpp).
// The macros the file itself defines are expanded as the compiler does
// (CppMacroExpansion.cpp); the toolkit's macros that declare names are a
// table (CppDeclaringMacros.cpp).
#pragma once

#include "reading/text/SourceStructure.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cppread {

// The reading's work on tokens, for the tests that hold it linear in a
// file's size: every copy of a token, every token that matching a bracket,
// finding an access label or the place of a macro's use in its declaration
// looks at, every character joined into a qualified name, and every set of
// names an included file's reading hands to its includer's counts one (on
// the thread that reads).
size_t TokenWork();
// Adds to it the tokens a reading's own scan looked at.
void CountTokenWork(size_t tokens);

// A token's member that counts the token's copies; a move is free.
struct CopyCount
{
    CopyCount() = default;
    CopyCount(const CopyCount&) noexcept;
    CopyCount(CopyCount&&) noexcept = default;
    CopyCount& operator=(const CopyCount&) noexcept;
    CopyCount& operator=(CopyCount&&) noexcept = default;
    ~CopyCount() = default;
};

struct Token
{
    std::string text;  // "operator" with its symbol or first word is one token ("operator==", "operator new")
    int line = -1;
    // A token of a macro's expansion stands on the line of the macro's
    // name; its call may end on a later line.
    int lastLine = -1;

    [[no_unique_address]] CopyCount copies{};

    int LastLine() const { return lastLine > line ? lastLine : line; }
};
using Tokens = std::vector<Token>;

// Stand-ins for a closed body in a declaration that goes on after it: a
// class's or enum's ("struct { ... } name;"), an initialiser's ("= { 1 }").
extern const char kTypeBody[];
extern const char kBraces[];

// The tokens of a line of code (strings and comments already blank).
Tokens LineTokens(const std::string& code, int line);
// The same of a directive's text (DirectiveText), its numbers and its
// character and string literals as written, each literal one token (a
// line of code has none: they are blank): what a macro stands for, an
// #if's condition.
Tokens DirectiveTokens(const std::string& code, int line);
// Whether a token of DirectiveTokens is a character or string literal
// ("'a'", "u8\"x\"", "R\"(x)\"").
bool IsLiteralToken(const std::string& text);
// Where the literal whose quote is at `quote` ends (past its closing
// quote; the text's end or its line break where it isn't closed); `raw`:
// a raw string's R"delim( ... )delim".
size_t LiteralEnd(const std::string& code, size_t quote, bool raw);

// A directive's text as the compiler reads it, made from the bytes of its
// lines as written, one line after the other: a backslash at a line's end
// joins the next without a break, each comment is one blank, literals stay
// as written. A /* */ comment still open at a line's end takes the
// directive onto the next line, as a backslash does.
class DirectiveText
{
public:
    // A directive begins; `inComment`: its line begins inside a comment
    // that a line above opened.
    void Start(bool inComment);
    void Add(std::string_view line);
    // Whether the directive goes on onto the next line.
    bool GoesOn() const { return m_goesOn; }
    const std::string& Code() const { return m_code; }

private:
    enum class State
    {
        Code,
        BlockComment,
        LineComment,
        Literal
    };
    void Take(std::string_view line, size_t& at);

    std::string m_code;
    State m_state = State::Code;
    char m_quote = '"';
    std::string m_word;      // the start of the word being read (a literal's prefix)
    bool m_inWord = false;
    bool m_inNumber = false;
    bool m_goesOn = false;
};
std::string FirstWord(const std::string& text);
// What the condition of a directive's text after its "#" ("if 0", "elif
// true", "ifdef __cplusplus") always is: 0 ("#if 0", "#if (false)"), 1
// ("#if 1", "#ifdef __cplusplus": C++ is read), or -1 when it depends on
// what is defined (also for any other directive). C#'s "#if false" and
// "#if true" read the same.
int ConstantCondition(const std::string& directive);
// The macro a directive's condition tests alone ("ifdef NAME", "if
// defined(NAME)", "elif !defined NAME", "ifndef NAME"), with `defined` set
// to the answer that reads its first branch; empty for any other
// condition.
std::string TestedMacro(const std::string& directive, bool* defined);
// The tokens of such a condition of a few tokens, its parentheses left
// out, "#ifdef NAME" read as "defined NAME" and "#ifndef NAME" as
// "! defined NAME"; false for any other directive, or a condition of more.
bool FewConditionTokens(const std::string& directive, std::vector<std::string>* tokens);
bool IsIdentifier(const std::string& text);

// "NAME( ... )" and nothing else: a macro's call (a declaration needs a type).
bool IsMacroCallStatement(const Tokens& statement);
// Whether a token on the next line may go on a declaration "NAME(...)"
// (a constructor's "{", ":", "const" ...), so that it is no macro's call.
bool CanFollowParameters(const std::string& text);
// "public", "protected slots", ... before a ":", or a name alone (a macro
// that stands for a label).
bool IsAccessLabel(const Tokens& statement);
// Where an access label begins that ends the statement on a line of its
// own after macros used without a semicolon ("Q_OBJECT" / "public"), or
// statement.size() when none does; 0 when the statement is the label.
// Asked at each ":" of a class body, it looks at the label's words from
// the end and copies nothing, so that a long declaration costs no more
// for a ":" in it.
size_t AccessLabelStart(const Tokens& statement);

// A bare name that a table row declares names for, used without arguments
// on a line of its own ("Q_OBJECT").
bool IsBareDeclaringMacro(const std::string& text);
// Whether the statement is a name alone ("QT_BEGIN_NAMESPACE"), or names
// each on a line of its own, that the line's end ends: macros', since
// `next`, on the next line, begins a declaration of its own ("namespace Ui {").
bool IsBareMacroBefore(const Tokens& statement, const std::string& next);
// "Shop::~Shop() = default;", "= delete;": a definition.
bool IsDefaultedDefinition(const Tokens& statement);

enum class BraceOpens
{
    Namespace,
    Class,
    Enum,
    Function,
    Braces  // an initialiser, a lambda, braces inside parentheses
};

struct BraceOpening
{
    BraceOpens kind = BraceOpens::Braces;
    std::string name;       // may be empty (an anonymous struct or namespace)
    int nameLine = -1;
    int headLine = -1;      // Class: the line of "class", "struct" or "union"
    bool qualified = false; // "Outer::Inner", "Shop::OnBuy": defined outside its scope
    std::string qualifier;  // Class: "ns" of "class ns::Shop", as written
    bool scoped = false;    // Enum: "enum class"
};

// What a "{" after the declaration's tokens opens.
BraceOpening ReadBraceOpening(const Tokens& statement, int parens);
// The name of the namespace whose head the tokens are, as written: "shop",
// "a::b" (also from "a::inline b"); empty for an unnamed namespace. False
// for tokens that open no namespace (extern "C").
bool NamespaceName(const Tokens& statement, std::string* name);
// The class a declaration ending in ";" declares without defining it
// ("class Shop;", "friend class Shop;", "struct SHOP_API Shop;"), or empty.
std::string DeclaredClassName(const Tokens& statement);

struct NameAt
{
    std::string name;
    int line = -1;
    bool qualified = false;
    // What the name is, where the declaration says it: a function, a
    // variable, a type (for the words of a refusal).
    MemberKind kind = MemberKind::Unknown;
};

// The names a declaration ending in ";" binds in its scope. "NAME(...)" is
// a macro's call unless it is a `constructor` of the class.
std::vector<NameAt> StatementNames(const Tokens& statement, bool constructor = false);
// The same in a class body, where a call of a known macro of the toolkit
// declares members; *unknownMacro is set for the call of a macro the table
// doesn't know (which may declare any members).
std::vector<NameAt> ClassStatementNames(const Tokens& statement, const std::string& className, bool* unknownMacro);
// The names a call of a known macro declares, or false for a macro the
// table doesn't know. `classLevel`: in a class body, else at namespace level.
// A name "CLASS::NAME" is a member function the call defines (qualified).
bool MacroNames(const Tokens& statement, bool classLevel, std::vector<NameAt>* names);
// The names macros used one after the other without a semicolon declare
// in a class body ("Q_OBJECT", "Q_PROPERTY(int count READ count)");
// *unknownMacro is the first name the table doesn't know, or empty.
std::vector<NameAt> MacroUsesNames(const Tokens& uses, std::string* unknownMacro);
// The declaration a deprecation wrapper's call holds ("wxDEPRECATED( void
// Foo() )" holds "void Foo()"), or false for any other statement.
bool WrappedDeclaration(const Tokens& statement, Tokens* declaration);

// A macro the file defines: "#define NAME body", "#define NAME(a, ...) body".
struct Macro
{
    bool functionLike = false;
    std::vector<std::string> parameters;  // "..." last: the rest, __VA_ARGS__
    Tokens body;
    // A stand-in for the specifiers the branches of an #if define it as
    // (each otherwise, or in some branches only): whether it is defined,
    // and as what, is the build's to tell. So is one defined above an
    // #include the reader didn't read, which may #undef or redefine it.
    bool unsettled = false;
    // One of the compiler's own (IncludedFiles::kCompilerMacrosPath).
    bool builtIn = false;
};
// The macros known at a place. Shared between the places that keep them
// (an #if's start, the ends of its branches, a header read once) until one
// of them changes the table: most keep it unchanged, and the toolkit's
// headers define thousands of macros under thousands of #ifs. Read through
// const iterators only; a change goes through Own(), which copies a shared
// table first, so an iterator taken before a change may be the other
// sharer's.
class Macros
{
public:
    using Map = std::map<std::string, std::shared_ptr<const Macro>>;
    using const_iterator = Map::const_iterator;
    using value_type = Map::value_type;

    const_iterator begin() const { return Read().begin(); }
    const_iterator end() const { return Read().end(); }
    const_iterator find(const std::string& name) const { return Read().find(name); }
    size_t count(const std::string& name) const { return m_map ? m_map->count(name) : 0; }
    size_t size() const { return m_map ? m_map->size() : 0; }
    bool empty() const { return size() == 0; }

    // The table to change, this place's own.
    Map& Own()
    {
        if (!m_map)
            m_map = std::make_shared<Map>();
        else if (m_map.use_count() > 1)
            m_map = std::make_shared<Map>(*m_map);
        return *m_map;
    }
    std::shared_ptr<const Macro>& operator[](const std::string& name) { return Own()[name]; }
    size_t erase(const std::string& name) { return count(name) != 0 ? Own().erase(name) : 0; }
    void clear() { m_map.reset(); }
    // Whether the two are one table, unchanged since shared.
    bool SharedWith(const Macros& other) const { return m_map == other.m_map; }

private:
    const Map& Read() const
    {
        static const Map none;
        return m_map ? *m_map : none;
    }

    std::shared_ptr<Map> m_map;
};

// What the condition of an "#if", "#elif", "#ifdef" ... (the directive's
// text after its "#") comes to, given the macros known where it stands
// (the file's own, those of the files it includes, the build database's
// -D): 1 or 0 where every macro it names is one of them, defined for sure,
// and what they stand for reads as a number; -1 where it names any other
// name (which a header not read or the compiler itself may define), or
// can't be read. Past so many tokens looked at, -1 too. *work: the tokens
// it looked at and made. `undefined`, where given, tells a name that no
// macro can stand for where the condition stands: it is 0 to the
// compiler, and "defined NAME" of it too.
using NoSuchMacro = std::function<bool(const std::string& name)>;
int KnownCondition(const std::string& directive, int line, const Macros& macros, size_t* work,
                   const NoSuchMacro& undefined = NoSuchMacro());

// Whether what the macro stands for is specifiers, attributes ("[[...]]",
// "__attribute__((...))", "__declspec(...)"), pragmas ("_Pragma(...)"), a
// template head or nothing: its use can't change the name a declaration
// declares.
bool ExpandsToSpecifiers(const Macro& macro);
// A "#define" directive's text after the "#" ("define NAME(a) body"):
// the macro's name and what it stands for, or false.
bool ReadMacroDefinition(const std::string& directive, int line, std::string* name, Macro* macro);
// A macro's name (nothing after it: "#undef NAME", "#ifdef NAME"), or "".
std::string DirectiveName(const std::string& directive);
// The arguments of the call whose "(" is at `open`, split at the commas
// outside its own parentheses; the index of its ")" in *close (the size
// when it isn't closed).
std::vector<Tokens> CallArguments(const Tokens& tokens, size_t open, size_t* close);
// The tokens the macros in `tokens` stand for, expanded again in what they
// stand for up to a few levels deep (a macro never in itself), every token
// of an expansion on the line `line`, its call ending on `lastLine`. A
// function-like macro's name with no "(" after it stays. The literals of
// what the macros stand for are left out (the code's own are blank) unless
// `literals` (a condition's expansion).
Tokens ExpandMacros(const Tokens& tokens, const Macros& macros, int line, int lastLine, bool* cut = nullptr,
                    bool literals = false);

}  // namespace cppread
