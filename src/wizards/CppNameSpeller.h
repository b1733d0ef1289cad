// The C++ speller's class and the types its lookup shares, for the two
// files that define it: CppNameSpelling.cpp decides what each name is
// written as from the first binding of the name at the line, and reads
// the units its spellers share; CppNameLookup.cpp finds that binding,
// walking the scopes of C++'s lookup of a name written without a
// qualifier. Not for other code: NameSpelling.h is the spellers'
// interface, CppNameSpelling.h makes the C++ spellers of a merge.
#pragma once

#include "wizards/NameSpelling.h"

#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace cppspell {

// The scopes the lookup of a name written without a qualifier walks, in
// its order (CppNameLookup.cpp's first comment says what each holds).
enum class CppScope
{
    Macros,
    Class,
    Unread,
    Namespaces,
    Unseen,
};
constexpr CppScope kCppLookupOrder[] = {CppScope::Macros, CppScope::Class, CppScope::Unread, CppScope::Namespaces,
                                        CppScope::Unseen};

// The units of one file, read once for all the spellers of a merge: the
// file's own, and for a header the source includes, the one with the
// source's lines above its #include of the header standing above it (made
// when first asked for).
struct CppUnits
{
    const MergeTexts* texts = nullptr;
    MarkerFile file = MarkerFile::CppSource;
    CppUnitAbove own;
    mutable std::unique_ptr<CppUnitAbove> beside;
    mutable bool besideRead = false;
    mutable std::optional<bool> prefixedMacros;
    mutable std::unique_ptr<CppUnitAbove> header;

    // For the source, the unit of the class's header read on its own: the
    // namespaces it opens inline are known though the source's lines may
    // not reach the header (one it can't find). nullptr for the header.
    const CppUnitAbove* HeaderUnit() const;
    // Whether the toolkit's macros of two names (CppWxMacroName) are
    // written with their "wx" names: as the file's own lines write them,
    // else as the other file of the class (the header's source, the
    // source's header) does; the older names where neither writes one
    // more often.
    bool PrefixedMacros() const;
    // The header's unit with the source's lines above its #include of the
    // header standing above it; nullptr for the source, or where the
    // source doesn't include the header.
    const CppUnitAbove* Beside() const;
};

// A name looked up, and whose declaration is meant: the generated code's
// (which a generated header that can't be read declares too), the
// toolkit's (which its headers included declare), or any the files hold.
struct CppLookup
{
    enum class Meaning
    {
        Any,
        Generated,
        Toolkit,
    };
    wxString name;
    Meaning meaning = Meaning::Any;
};

// A declaration the lookup finds: one of a file the unit read, or one known
// without reading a file (the toolkit's, in the global namespace; the
// generated header's where it can't be read, in the namespaces its #include
// stands in, counted at that line).
struct CppFound
{
    enum class From
    {
        File,
        Toolkit,
        UnreadGenerated,
    };
    From from = From::File;
    // A known one's: its name, namespaces, line and whether a macro.
    CppUnitName declared;
};

// What the lookup of a name written without a qualifier finds first.
struct CppBinding
{
    enum class Kind
    {
        None,
        // Macros of the name (where: the first's #define).
        Macro,
        // A member of the class, a base or an outer class (where: its line).
        Member,
        // Declarations of a namespace around (depth: how many of the
        // lookup's namespaces hold it, 0 for the global one).
        Namespace,
        // A scope that can't be read, which may bind it.
        Doubt,
        // The lines above a file that includes nothing, which may.
        Unseen,
    };
    Kind kind = Kind::None;
    // The index of its scope in kCppLookupOrder.
    size_t scope = 0;
    // The binding's file and line, for a refusal (a macro: no owner).
    wxString file;
    int line = -1;  // counted from 1
    wxString owner;
    size_t depth = 0;
    std::vector<CppFound> found;
    // Whether each found is the namespace's own (no using-directive of the
    // scope brought it in).
    bool own = true;

    bool Binds() const { return kind != Kind::None; }
};

// A using-directive in effect at the line: the namespace it names, whose
// names are taken as found at the depth of the namespaces around the
// lookup that holds it.
struct ActiveDirective
{
    size_t depth = 0;
    std::vector<wxString> nominated;
};

// A file a class is read from: its lines, its reading, its name in the
// messages and the namespaces its #include stands in.
struct ClassFile
{
    const SourceLines* lines = nullptr;
    const SourceStructure* reading = nullptr;
    wxString name;
    std::vector<wxString> outer;
};

class CppNameSpeller : public NameSpeller
{
public:
    CppNameSpeller(const MergeTexts& texts, const NamePlace& place, std::shared_ptr<const CppUnits> units);

    const std::shared_ptr<const CppUnits>& Units() const { return m_units; }

    wxString Spell(NameEntity entity, const wxString& name) override;

private:
    // ---- The names (CppNameSpelling.cpp) ------------------------------------------

    // The file's name in the messages.
    const wxString& FileName() const;
    // The line the new lines go below (counted from 1): their marker's.
    int PlaceLine() const;

    // The generated code's name, where the generated header declares it (in
    // the namespaces its #include stands in, read or not) or else a file of
    // the user's does.
    wxString Generated(const wxString& name);
    // The declaration meant, spelled as short as the lookup is proven to
    // reach it: bare where the first binding of the name is it, in a
    // namespace around; else from the namespace it shares with the line;
    // from the global namespace else.
    wxString Shortest(const CppFound& meant, const CppBinding& first) const;
    // The toolkit's name, which its headers declare in the global namespace.
    wxString Toolkit(const wxString& name);
    // The toolkit's macro of the name, which no declaration can hide:
    // written bare where nothing of the user's takes what it names. An event
    // table's entry expands to the event type's name, looked up where it
    // stands; a macro of the toolkit's own names (wxDEFAULT_DIALOG_STYLE)
    // would replace a declaration of the user's; other macros (TRUE) are
    // the toolkit's to define alone.
    wxString ToolkitMacro(const wxString& name);

    // Whether one of the binding's declarations comes from `from`.
    static bool Holds(const CppBinding& binding, CppFound::From from);
    // A binding of the user's that the bare name reaches before the
    // toolkit's (which is at the global namespace; a declaration of the
    // user's there clashes with it, and the compiler says so).
    static bool UserBinding(const CppBinding& binding);
    // Whether the declaration is the generated header's.
    bool FromGenerated(const CppFound& declared) const;
    // Of the declarations found, the one the wizards mean: the generated
    // header's, else one a header declares, else the first; nullptr where
    // none is found.
    const CppFound* Meant(const std::vector<CppFound>& found) const;

    // The innermost branch of an #if the build may drop that holds the
    // declaration (CppUnitAbove::UndecidedAround); `file` (when given) gets
    // the name of the file that holds that #if.
    const UndecidedBranch* UndecidedAround(const CppFound& declared, wxString* file = nullptr) const;
    // Of the macros found, the first of the user's (`stray` says which):
    // one whose #define surely stands in the build before one under an #if
    // the reader can't decide; nullptr where none is.
    const CppFound* StrayMacro(const std::vector<CppFound>& found,
                               const std::function<bool(const CppFound&)>& stray) const;
    // The refusals of a name that a macro of the user's replaces (one whose
    // #define stands under an #if the reader can't decide may replace it:
    // said so, with that #if and why), and of a declaration of the user's
    // that hides the toolkit's name.
    wxString MacroRefusal(const CppFound& macro, const wxString& name, const wxString& whose) const;
    wxString HidingRefusal(const CppBinding& hiding, const wxString& name, const wxString& how) const;
    // Nothing above the line declares the generated name: the header to
    // include, as this file would write it, where another file of the
    // class includes one that declares it.
    wxString NotDeclaredRefusal(const wxString& name) const;
    // The path of the header, included by a file of the class, that
    // declares the generated name: the generated header where one does (or
    // one included that can't be read), else the first; empty where none.
    wxString HeaderDeclaring(const wxString& name) const;
    // Whether the place is in a header that the source beside includes
    // above its #include of the generated header.
    bool GeneratedBelowHeader() const;
    // Whether the file's #include at the line was read.
    static bool ReadInclude(const SourceStructure& reading, int line);

    // The user's class as code at the place names it.
    wxString UserClass(const wxString& className);
    // The class as code at the source's line names it: qualified by the
    // namespaces (and outer classes) that hold the class in the header but
    // not that line, or refused where that line stands in a namespace that
    // doesn't hold the class.
    wxString ClassNameAt(const wxString& className);
    // The namespaces around the line as the compiler takes them
    // (CppUnitAbove::Reopened): through the namespaces the unit opens
    // inline, or the class's header does where the line's unit doesn't
    // read it.
    std::vector<wxString> ReopenedAt() const;
    // A new class below the header's new-class marker: in the header, a
    // name the unit declares in the namespace it goes to is taken (a class
    // template too); in the source, its definitions name it as the
    // source's marker reaches the header's.
    wxString NewClass(const wxString& className);
    // The class of the scopes `declared` at the source's line, as short as
    // the lookup there proves (wizards/CppFileSpelling.h); `reached`: the
    // name written from the namespaces `at` around the line (ReopenedAt).
    wxString ShortestClassName(const CppScopes& declared, const wxString& reached,
                               const std::vector<wxString>& at) const;

    // ---- The lookup (CppNameLookup.cpp) -------------------------------------------

    // The unit the lookup goes through: the file's own, or for a header the
    // source includes, the one with the source's lines above its #include
    // of the header standing above it.
    const CppUnitAbove& Widest() const;
    // The class the place stands in: the one the markers name, whose
    // members and event table the wizard writes; nullptr for a new class.
    const DeclaredClass* PlaceClass() const;

    // Every declaration of the name above the line that the lookup can find:
    // the unit's files', and for the generated code's name or the toolkit's,
    // those known without a file to read.
    std::vector<CppFound> Declarations(const CppLookup& lookup) const;
    // The first binding of the name written without a qualifier at the
    // line: the scopes of kCppLookupOrder walked from the `from`th on.
    CppBinding First(const CppLookup& lookup, size_t from = 0) const;
    // What one scope of the lookup binds of the declarations found.
    CppBinding In(CppScope scope, const wxString& name, const std::vector<CppFound>& found) const;
    // The innermost namespace around the lookup whose scope holds a
    // declaration of the name.
    CppBinding InNamespaces(const CppUnitAbove& unit, const std::vector<CppFound>& found) const;
    // The using-directives above the line whose namespaces hold the lookup,
    // and those the namespaces they name hold (followed through), each
    // with the depth of the namespace around the lookup that holds the
    // first: its names are taken as found there. Read once per speller;
    // past kMaxDirectives, as one directive of any namespace in the
    // innermost namespace around the lookup.
    const std::vector<ActiveDirective>& Directives(const CppUnitAbove& unit) const;
    // A member of the class, of its bases or its outer classes, in the
    // order the language looks.
    CppBinding MemberIn(const DeclaredClass& declared, const ClassFile& file, const wxString& name,
                        std::set<const DeclaredClass*>& seen) const;
    // The class a base's name, as the head of `declared` writes it, names:
    // looked up from the scopes that hold the head, innermost first, among
    // the classes the unit declares above it. False where it can't be told
    // (no class of the unit, or two at one scope, as under #if and #else);
    // true with nullptr for a toolkit class, which declares none of the
    // user's names.
    bool ResolveBase(const DeclaredClass& declared, const ClassFile& file, const wxString& base,
                     const DeclaredClass** resolved, ClassFile* resolvedFile) const;

    // Whether the binding is the declaration meant, as one of a namespace's
    // own declarations of the name.
    bool Is(const CppBinding& binding, const CppFound& meant) const;
    // Whether a doubt (a file that can't be read, or the lines above a file
    // that includes nothing) binds the name past the binding, in the rest
    // of the lookup.
    bool DoubtPast(const CppLookup& lookup, const CppBinding& nearer) const;
    // Whether two declarations are one: the same line of the same file's
    // text, or the same known one.
    bool SameDeclaration(const CppFound& x, const CppFound& y) const;
    // The file and line (counted from 1) a declaration stands at, for a
    // refusal: a known one's at the #include that brings it.
    wxString FileOf(const CppFound& declared) const;
    int LineOf(const CppFound& declared) const;

    const MergeTexts& m_texts;
    NamePlace m_place;
    const SourceStructure& m_reading;
    std::shared_ptr<const CppUnits> m_units;
    int m_line = 0;
    // The namespaces that hold the line, and those the lookup of a name
    // goes through after the class (the class's own, in its members).
    std::vector<wxString> m_at;
    std::vector<wxString> m_lookup;
    // The class whose members and event table the place is in, or nullptr.
    const DeclaredClass* m_class = nullptr;
    // The using-directives in effect at the line, and the unit they are of.
    mutable std::vector<ActiveDirective> m_directives;
    mutable const CppUnitAbove* m_directivesOf = nullptr;
};

}  // namespace cppspell
