// Perl's packages read the way perl reads them: "package NAME;" holds from
// its statement to the next package statement of the same block, or to the
// end of the block that holds it (a bare block, a sub's body, a package
// block); "package NAME { ... }" and "package NAME VERSION { ... }" hold
// their block. A package block or statement inside another package's
// stretch is a class of its own; the outer package goes on after it.
// A package binds a name by a sub ("sub NAME", "our sub NAME"; "sub
// Other::NAME" binds it in Other), a glob assignment ("*NAME = ...",
// "*{'NAME'} = ...", "*{__PACKAGE__ . '::NAME'} = ...": __PACKAGE__ is the
// package in effect), or a constant ("use constant NAME => ...", "use
// constant { A => ..., B => ... }"), Class::Struct ("struct NAME => {...}"
// binds NAME's new and accessors), and the code of a string eval whose text
// is a plain literal ("eval q{ sub NAME { } }"), read as a block where it
// stands. A package filled from outside ("sub Other::NAME", "@Other::ISA =
// ...") is a top-level name. Names made at run time ("*{$name} = ...",
// "*{__PACKAGE__ . "::$name"} = ...", a named sub in the text of an eval
// that interpolates or is joined at run time: "eval 'sub ' . $name . ' {
// }'")
// no reader can list: they are a doubt of the package in effect (its
// lines; main's: the top-level names). The strings an eval's text is
// joined from are strings, never the file's code. Perl 4's
// package separator is read as "::" ("sub Shop'OnHelp" binds OnHelp in
// Shop). The names package main binds (subs, globs, constants) are top-level
// names beside the packages: a new package of such a name would be called
// as the sub ("Receipt->new" calls main's Receipt). The methods statements
// make at run time (accessor generators, attributes, imports) and those a
// package inherits from the file's other packages are its members too
// (reading/perl/PerlMembers.h).
//
// The text is read through reading/text/BraceLines (strings, comments,
// documentation, here-documents and formats are no code); what the reader
// can't be sure of is a doubt: braces that don't balance (the sign of a
// quote or match read another way than perl reads it), a string or quote
// that never ends, a package statement the reader can't read, a source
// filter that rewrites the file. A brace doubt names the quote that runs
// over lines nearest the brace (the likeliest misreading), else the brace.
#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/text/CharClasses.h"
#include "reading/perl/PerlEvalText.h"
#include "reading/perl/PerlMembers.h"
#include "reading/perl/PerlTokens.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/SourceStructure.h"

#include <wx/intl.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Token = PerlToken;
using TokenKind = PerlTokenKind;

// A block the reader is inside: what it restores at its "}".
struct OpenBlock
{
    int line = -1;
    int outside = -1;   // the class in effect outside it
    int block = -1;     // the package block it is ("package NAME {"), or -1
    int stretch = -1;   // the package statement's stretch inside it, or -1
};

// A doubt of the names one package binds, whose lines are known at the
// file's end.
struct PackageDoubtAt
{
    int line;
    wxString reason;
    int package;  // the index of its class, -1: main
};

// A name bound outside a stretch of its package ("Other::NAME", or one of
// main's before "package main;"), given to the first class of that name.
struct QualifiedBinding
{
    std::string package;
    std::string name;
    int line;
};

thread_local size_t t_evalWork = 0;

// The file's tokens, read as they are shared with the file's other
// readings until an eval's text is read into them: then the tokens before
// it are the reader's own. The reading only goes forward, and each text
// goes in just after the eval it reads, so the list is kept in three
// parts: its own tokens up to the last text read in, those after it that
// a text read in before them moved aside (last first), and the shared ones
// from there on. A text read in moves only the tokens between the last
// one's place and its own, so that a file of many evals costs its length,
// not the length for each eval.
class PerlTokenList
{
public:
    explicit PerlTokenList(const std::vector<Token>& shared) : m_shared(shared) {}
    PerlTokenList(const PerlTokenList&) = delete;
    PerlTokenList& operator=(const PerlTokenList&) = delete;

    const Token& operator[](size_t index) const
    {
        if (index < m_own.size())
            return m_own[index];
        index -= m_own.size();
        if (index < m_aside.size())
            return m_aside[m_aside.size() - 1 - index];
        return m_shared[m_rest + index - m_aside.size()];
    }
    size_t size() const { return m_own.size() + m_aside.size() + m_shared.size() - m_rest; }
    void Insert(size_t at, const std::vector<Token>& more)
    {
        while (m_own.size() > at) {
            m_aside.push_back(std::move(m_own.back()));
            m_own.pop_back();
            ++t_evalWork;
        }
        for (; m_own.size() < at && !m_aside.empty(); m_aside.pop_back()) {
            m_own.push_back(std::move(m_aside.back()));
            ++t_evalWork;
        }
        const size_t shared = at - m_own.size();
        m_own.insert(m_own.end(), m_shared.begin() + static_cast<std::ptrdiff_t>(m_rest),
                     m_shared.begin() + static_cast<std::ptrdiff_t>(m_rest + shared));
        m_rest += shared;
        m_own.insert(m_own.end(), more.begin(), more.end());
        t_evalWork += shared + more.size();
    }
    // The index of the bracket that closes the one at `open`, or size()
    // (PerlClosingBracket on these tokens).
    size_t ClosingBracket(size_t open) const
    {
        int depth = 0;
        for (size_t at = open; at < size(); ++at) {
            depth += PerlBracketStep((*this)[at]);
            if (depth == 0)
                return at;
        }
        return size();
    }

private:
    const std::vector<Token>& m_shared;
    std::vector<Token> m_own;
    std::vector<Token> m_aside;
    size_t m_rest = 0;  // the first shared token that follows the others
};

class PerlReader
{
public:
    PerlReader(const SourceLines& lines, const std::vector<Token>& tokens, BraceOpenTexts texts)
        : m_lines(lines),
          m_count(static_cast<int>(lines.size())),
          m_tokens(tokens),
          m_texts(std::move(texts))
    {
        m_blocks.push_back(OpenBlock());  // the file
    }

    SourceStructure Read()
    {
        for (m_at = 0; m_at < m_tokens.size() && m_out.doubts.empty(); ++m_at)
            ReadToken();
        // A text that never ends explains the braces that don't balance.
        if (m_texts.openAtEnd >= 0 && (m_out.doubts.empty() || m_strayBrace)) {
            m_out.doubts.clear();
            Doubt(m_texts.openAtEnd, _("a string, quote or here-document opened here never ends"));
        } else if (m_out.doubts.empty() && m_blocks.size() > 1) {
            DoubtUnclosed(m_blocks.back().line);
        }
        // The file's end closes what is open.
        for (const OpenBlock& open : m_blocks) {
            for (int index : {open.block, open.stretch})
                if (index >= 0 && m_out.classes[static_cast<size_t>(index)].end < 0)
                    m_out.classes[static_cast<size_t>(index)].end = m_count;
        }
        // A doubt of a package covers its lines, known now; one of main's,
        // the names main binds, whatever lines they stand on.
        for (const PackageDoubtAt& doubt : m_packageDoubts) {
            if (doubt.package < 0) {
                m_out.doubts.push_back(StructureDoubt::AtTopLevel(doubt.line, doubt.reason, doubt.line, doubt.line + 1));
            } else {
                // "package main;": main's names are the top-level names.
                const DeclaredClass& declared = m_out.classes[static_cast<size_t>(doubt.package)];
                m_out.doubts.push_back(
                    declared.name == "main"
                        ? StructureDoubt::AtTopLevel(doubt.line, doubt.reason, declared.head, declared.end)
                        : StructureDoubt::InBody(doubt.line, doubt.reason, declared.head, declared.end));
            }
        }
        for (const QualifiedBinding& binding : m_qualified)
            for (DeclaredClass& declared : m_out.classes)
                if (declared.name == wxString::FromUTF8(binding.package)) {
                    declared.members.push_back({wxString::FromUTF8(binding.name), binding.line});
                    break;
                }
        for (DeclaredClass& declared : m_out.classes)
            std::stable_sort(declared.members.begin(), declared.members.end(),
                             [](const DeclaredName& a, const DeclaredName& b) { return a.line < b.line; });
        return m_out;
    }

private:
    const Token* At(size_t index) const { return index < m_tokens.size() ? &m_tokens[index] : nullptr; }

    bool Is(size_t index, TokenKind kind, const char* text = nullptr) const
    {
        const Token* token = At(index);
        return token && token->kind == kind && (!text || std::string_view(token->text) == text);
    }

    // Whether the token at `index` begins a statement: the file's first, or
    // one after ";", "{" or "}".
    bool StatementStart(size_t index) const { return PerlStatementStartsAfter(index == 0 ? nullptr : &m_tokens[index - 1]); }

    // Whether the token right before `index` touches it and makes it a
    // variable, a method or a hash key ("$sub", "->package").
    bool NoKeyword(size_t index) const
    {
        if (index == 0)
            return false;
        const Token& before = m_tokens[index - 1];
        const Token& token = m_tokens[index];
        if (before.kind != TokenKind::Punct)
            return false;
        const std::string_view text = before.text;
        if (text == "->")
            return true;
        const bool touches = before.line == token.line && before.end == token.column;
        return touches && (text == "$" || text == "@" || text == "%" || text == "&" || text == "*" || text == "-");
    }

    void Doubt(int line, const wxString& reason) { m_out.doubts.push_back(StructureDoubt::WholeFile(line, reason)); }

    // A doubt of the names the package in effect binds: its lines (known
    // at the end); main's, the top-level names, whatever line they stand on.
    void PackageDoubt(int line, const wxString& reason) { m_packageDoubts.push_back({line, reason, m_current}); }

    // Whether a string or quote opens on the line and goes on past its end.
    bool QuoteOverLines(int line) const { return m_texts.quoteStart[static_cast<size_t>(line)] == line; }

    // A brace never closed: a quote over lines after it most likely took
    // its "}" (a quote perl reads otherwise); the first such one is named.
    void DoubtUnclosed(int braceLine)
    {
        for (int line = braceLine; line < m_count; ++line)
            if (QuoteOverLines(line)) {
                Doubt(line, wxString::Format(_("a quote runs over lines from here and leaves the brace of line %d "
                                               "unclosed (perl may read the quote otherwise)"),
                                             braceLine + 1));
                return;
            }
        Doubt(braceLine, _("a brace opened here is never closed"));
    }

    // A "}" that closes no block: a quote over lines before it most likely
    // took its "{"; the nearest such one is named.
    void DoubtStray(int braceLine)
    {
        m_strayBrace = true;
        for (int line = braceLine - 1; line >= 0; --line)
            if (QuoteOverLines(line)) {
                Doubt(line, wxString::Format(_("a quote runs over lines from here and leaves the closing brace of "
                                               "line %d without its block (perl may read the quote otherwise)"),
                                             braceLine + 1));
                return;
            }
        Doubt(braceLine, _("this closing brace closes no block"));
    }

    // A name bound in the package in effect, or in the one it names
    // ("Other::NAME"); main's names are top-level names too.
    void Bind(const std::string& name, int line, MemberKind kind = MemberKind::Unknown)
    {
        if (name.empty())
            return;
        const size_t split = name.rfind("::");
        const std::string own = split == std::string::npos ? name : name.substr(split + 2);
        const std::string package = split == std::string::npos ? CurrentPackage() : name.substr(0, split);
        if (own.empty())
            return;
        if (package == "main")
            m_out.topNames.push_back({wxString::FromUTF8(own), line});
        else if (split != std::string::npos)
            BindPackage(package, line);
        if (m_current >= 0 && m_out.classes[static_cast<size_t>(m_current)].name == wxString::FromUTF8(package))
            m_out.classes[static_cast<size_t>(m_current)].members.push_back({wxString::FromUTF8(own), line, kind});
        else
            m_qualified.push_back({package, own, line});
    }

    // A package the file fills from outside it ("sub Receipt::new",
    // "@Voucher::ISA = ..."): a new package of its name would meet its subs.
    void BindPackage(const std::string& package, int line)
    {
        if (!package.empty() && package != "main")
            m_out.topNames.push_back({wxString::FromUTF8(package), line});
    }

    std::string CurrentPackage() const
    {
        return m_current >= 0 ? Utf8String(m_out.classes[static_cast<size_t>(m_current)].name) : std::string("main");
    }

    int NewClass(const std::string& name, int line)
    {
        DeclaredClass declared;
        declared.name = wxString::FromUTF8(name);
        declared.head = line;
        declared.outer = m_current;
        m_out.classes.push_back(declared);
        m_out.topNames.push_back({declared.name, line});
        return static_cast<int>(m_out.classes.size()) - 1;
    }

    void End(int index, int end)
    {
        DeclaredClass& declared = m_out.classes[static_cast<size_t>(index)];
        declared.end = std::max(end, declared.head + 1);
    }

    void ReadToken()
    {
        const Token& token = m_tokens[m_at];
        // Compared as views: a view tells a different length before it
        // compares a byte, and most tokens differ in length from these.
        const std::string_view text = token.text;
        if (token.kind == TokenKind::Punct) {
            if (text == "{")
                m_blocks.push_back({token.line, m_current, -1, -1});
            else if (text == "}")
                CloseBlock(token);
            else if (text == "*")
                ReadGlobAssignment();
            else if (text == "$" || text == "@" || text == "%")
                ReadPackageVariable();
            return;
        }
        if (token.kind != TokenKind::Word || NoKeyword(m_at))
            return;
        if (text == "package" && StatementStart(m_at))
            ReadPackage();
        // "AUTOLOAD {" and "DESTROY {" define their subs without "sub".
        else if ((text == "AUTOLOAD" || text == "DESTROY") && StatementStart(m_at) &&
                 Is(m_at + 1, TokenKind::Punct, "{"))
            Bind(token.text, token.line);
        else if (text == "sub")
            ReadSub();
        else if (text == "use" && StatementStart(m_at))
            ReadUse();
        else if (text == "struct" && m_classStruct && StatementStart(m_at))
            ReadStruct(m_at + 1, false);
        else if (text == "eval")
            ReadEval();
    }

    // "eval q{ ... }", "eval '...'", and "eval qq{...}", "eval \"...\""
    // whose text is a plain literal: its code is read where it stands, as a
    // block (a package statement in it ends with it). A text that
    // interpolates, or one joined at run time ("eval 'sub ' . $name . ' {
    // }'"), is a doubt of the package where it may name a sub in that
    // package (reading/perl/PerlEvalText: "sub {" names none, and a package
    // statement of the text sends its subs elsewhere): its strings are
    // strings, never code of the file.
    void ReadEval()
    {
        size_t at = m_at + 1;
        if (Is(at, TokenKind::Punct, "("))
            ++at;
        const Token* word = At(at);
        // "eval { ... }" runs a block, no text.
        if (!word || (at == m_at + 1 && Is(at, TokenKind::Punct, "{")))
            return;
        const bool quoteWord = word->kind == TokenKind::Word && (word->text == "q" || word->text == "qq");
        const size_t after = quoteWord ? at + 1 : at;
        const Token& from = quoteWord ? *word : m_tokens[at - 1];
        const size_t end = EvalTextEnd(after);
        SourceLines text;
        char open = 0;
        if (end == after && end < m_tokens.size()) {
            text = TextBetweenTokens(from, m_tokens[after]);
            if (!StripDelimiters(text, &open) || (!quoteWord && open != '\'' && open != '"'))
                open = 0;
        }
        if (open == 0) {
            if (end > at && PerlEvalMayBindHere(JoinedPattern(at - 1, end), CurrentPackage()))
                PackageDoubt(from.line, _("a sub defined in a string eval whose text is joined at run time"));
            return;
        }
        const Token& to = m_tokens[after];
        const bool interpolating = (quoteWord && word->text == "qq") || (!quoteWord && open == '"');
        if (interpolating && Interpolates(text)) {
            wxString joined;
            for (const wxString& line : text)
                if (!line.empty())
                    joined << (joined.empty() ? "" : "\n") << line;
            if (PerlEvalMayBindHere(PerlStringPattern(joined, true, open), CurrentPackage()))
                PackageDoubt(from.line, _("a sub defined in a string eval whose text is made at run time"));
            return;
        }
        if (!interpolating)
            Unescape(text, open);
        std::vector<Token> inner;
        if (BracePerlOpenTexts(text).openAtEnd < 0)
            inner = PerlFileTokens(text);
        for (Token& token : inner)
            token.line += from.line;  // the text's lines counted from the eval's
        if (inner.empty() || !Balanced(inner)) {
            if (!inner.empty() || BracePerlOpenTexts(text).openAtEnd >= 0)
                PackageDoubt(from.line, _("the text of a string eval the reader can't read"));
            return;
        }
        inner.insert(inner.begin(), {TokenKind::Punct, "{", from.line, 0, 0});
        inner.push_back({TokenKind::Punct, "}", to.line, 0, 0});
        m_tokens.Insert(after, inner);
    }

    // The index of the first token after the text an eval runs, which
    // begins at `at`: its ";", a "," or a bracket that closes around it, or
    // an operator that binds more loosely than eval ("or", "||", "? :", a
    // statement's modifier).
    size_t EvalTextEnd(size_t at) const
    {
        static const char* const kLooser[] = {"or", "and", "xor", "if", "unless", "while", "until", "for", "foreach",
                                              "lt", "gt", "le", "ge", "eq", "ne", "cmp"};
        int depth = 0;
        for (; at < m_tokens.size(); ++at) {
            const Token& token = m_tokens[at];
            const int step = PerlBracketStep(token);
            depth += step;
            if (depth < 0 || (step == 0 && depth == 0 && token.kind == TokenKind::Punct &&
                              std::string(";,?:|&<>!=").find(token.text[0]) != std::string::npos &&
                              token.text != "=~"))
                return at;
            if (depth == 0 && token.kind == TokenKind::Word &&
                std::find_if(std::begin(kLooser), std::end(kLooser),
                             [&](const char* looser) { return token.text == looser; }) != std::end(kLooser))
                return at;
        }
        return at;
    }

    // The pattern of an eval's text joined from the strings and values
    // between the tokens from `first` to `end` (reading/perl/PerlEvalText).
    std::string JoinedPattern(size_t first, size_t end) const
    {
        std::string pattern;
        const auto unknown = [&pattern] {
            if (pattern.empty() || pattern.back() != kPerlUnknown)
                pattern += kPerlUnknown;
        };
        for (size_t at = first; at < end && at + 1 < m_tokens.size(); ++at) {
            const Token& before = m_tokens[at];
            const bool quoteWord = before.kind == TokenKind::Word && (before.text == "q" || before.text == "qq");
            if (at > first && before.kind == TokenKind::Word && before.text == "__PACKAGE__")
                pattern += kPerlThisPackage;
            else if (at > first && !quoteWord && before.text != "." && before.text != "(" && before.text != ")")
                unknown();
            // The string between this token and the next.
            SourceLines text = TextBetweenTokens(before, m_tokens[at + 1]);
            char open = 0;
            if (!StripDelimiters(text, &open))
                continue;
            if (!quoteWord && open != '\'' && open != '"') {
                unknown();
                continue;
            }
            wxString joined;
            for (const wxString& line : text)
                if (!line.empty())
                    joined << (joined.empty() ? "" : "\n") << line;
            pattern += PerlStringPattern(joined.Trim(true).Trim(false), open == '"' || before.text == "qq", open);
        }
        return pattern;
    }

    static bool Balanced(const std::vector<Token>& tokens)
    {
        int depth = 0;
        for (const Token& token : tokens) {
            depth += PerlBracketStep(token);
            if (depth < 0)
                return false;
        }
        return depth == 0;
    }

    // The text between two tokens, in the lines from the first's to the
    // second's (the first's at index 0), every other column blank: only its
    // own lines, since a file with an eval on each line would read the
    // file's length of lines for each.
    SourceLines TextBetweenTokens(const Token& before, const Token& after) const
    {
        if (after.line < before.line)
            return SourceLines();
        SourceLines text(static_cast<size_t>(after.line - before.line + 1));
        t_evalWork += text.size();
        for (int n = before.line; n <= after.line; ++n) {
            const wxString& line = m_lines[static_cast<size_t>(n)];
            const size_t from = n == before.line ? before.end : 0;
            const size_t to = n == after.line ? std::min(after.column, line.length()) : line.length();
            if (from < to)
                text[static_cast<size_t>(n - before.line)] = wxString(' ', from) + line.Mid(from, to - from);
        }
        return text;
    }

    // Blanks the first and last characters that are no blank (a quote's
    // delimiters), `*open` the first; false when there are not two.
    static bool StripDelimiters(SourceLines& text, char* open)
    {
        size_t firstLine = text.size();
        size_t lastLine = text.size();
        size_t firstAt = 0;
        size_t lastAt = 0;
        for (size_t n = 0; n < text.size(); ++n)
            for (size_t i = 0; i < text[n].length(); ++i)
                if (!IsBlankChar(text[n][i])) {
                    if (firstLine == text.size()) {
                        firstLine = n;
                        firstAt = i;
                    } else {
                        lastLine = n;
                        lastAt = i;
                    }
                }
        if (lastLine == text.size())
            return false;
        const wxUniChar first = text[firstLine][firstAt];
        if (first.GetValue() >= 0x80 || IsNameChar(first))
            return false;
        *open = static_cast<char>(first.GetValue());
        if (text[lastLine][lastAt] != wxUniChar(BraceClosing(*open)))
            return false;
        text[firstLine][firstAt] = ' ';
        text[lastLine][lastAt] = ' ';
        return true;
    }

    // Whether an interpolating text holds a variable or an escape.
    static bool Interpolates(const SourceLines& text)
    {
        for (const wxString& line : text)
            if (line.find_first_of("$@\\") != wxString::npos)
                return true;
        return false;
    }

    // A single-quoted text: "\\" and "\'" (the delimiter's escape) are the
    // character behind the backslash, which stays where it is.
    static void Unescape(SourceLines& text, char open)
    {
        for (wxString& line : text)
            for (size_t i = 0; i + 1 < line.length(); ++i)
                if (line[i] == '\\' && (line[i + 1] == '\\' || line[i + 1] == open ||
                                         line[i + 1] == wxUniChar(BraceClosing(open)))) {
                    line[i] = ' ';
                    ++i;
                }
    }

    static char BraceClosing(char open)
    {
        switch (open) {
        case '(': return ')';
        case '[': return ']';
        case '{': return '}';
        case '<': return '>';
        default: return open;
        }
    }

    // "@Voucher::ISA = ...", "$Shop::VERSION = ...", "push @Gift::ISA,
    // ...": a variable of another package set.
    void ReadPackageVariable()
    {
        const Token& sigil = m_tokens[m_at];
        const Token* name = At(m_at + 1);
        if (!name || name->kind != TokenKind::Word || name->line != sigil.line || name->column != sigil.end)
            return;
        const size_t split = name->text.rfind("::");
        if (split == std::string::npos)
            return;
        const bool set = Is(m_at + 2, TokenKind::Punct, "=") ||
                         (m_at > 0 && m_tokens[m_at - 1].kind == TokenKind::Word &&
                          (m_tokens[m_at - 1].text == "push" || m_tokens[m_at - 1].text == "unshift"));
        if (set && name->text.compare(0, 6, "main::") != 0)
            BindPackage(name->text.substr(0, split), name->line);
    }

    // Class::Struct from `at`: "struct( NAME => { ELEMENTS } )", "struct
    // NAME => [ ELEMENTS ]" ("'NAME'", "NAME, ..." too) make the class NAME
    // with its constructor and an accessor per element; "struct( ELEMENTS
    // )" makes them in the package in effect; "use Class::Struct NAME =>
    // ..." (`named`) only the first.
    void ReadStruct(size_t at, bool namedOnly)
    {
        const bool parenthesised = Is(at, TokenKind::Punct, "(");
        if (parenthesised)
            ++at;
        const Token* first = At(at);
        if (!first)
            return;
        // The class's name: a word or a string (blank in the code) before
        // "=>" or ",".
        std::string name;
        size_t separator = at + 1;
        if (first->kind == TokenKind::Word) {
            name = first->text;
        } else if (at > 0 && (first->text == "=>" || first->text == ",")) {
            name = QuotedName(TextBetween(m_tokens[at - 1], *first));
            separator = at;
        }
        const bool named = !name.empty() && (Is(separator, TokenKind::Punct, "=>") || Is(separator, TokenKind::Punct, ",")) &&
                           (Is(separator + 1, TokenKind::Punct, "{") || Is(separator + 1, TokenKind::Punct, "["));
        const Token& head = m_tokens[at > 0 ? at - 1 : 0];
        if (named) {
            Bind(name + "::new", head.line);
            ReadConstantHash(separator + 1, name + "::");
        } else if (parenthesised && !namedOnly) {
            Bind("new", head.line);
            ReadConstantHash(at - 1, std::string());
        }
    }

    void CloseBlock(const Token& token)
    {
        if (m_blocks.size() < 2) {
            DoubtStray(token.line);
            return;
        }
        const OpenBlock closed = m_blocks.back();
        m_blocks.pop_back();
        for (int index : {closed.stretch, closed.block})
            if (index >= 0)
                End(index, token.line + 1);
        m_current = closed.outside;
    }

    // "package NAME;", "package NAME VERSION;", "package NAME {" or
    // "package NAME VERSION {" (the name may stand on a line of its own:
    // "package # hidden from the index" / "    Name;").
    void ReadPackage()
    {
        const Token& head = m_tokens[m_at];
        const Token* name = At(m_at + 1);
        size_t at = m_at + 2;
        // A version: digits and dots, "v1.2.3".
        while (At(at) && ((At(at)->kind == TokenKind::Word && (isdigit(static_cast<unsigned char>(At(at)->text[0])) ||
                                                     (At(at)->text[0] == 'v' && At(at)->text.size() > 1 &&
                                                      isdigit(static_cast<unsigned char>(At(at)->text[1]))))) ||
                Is(at, TokenKind::Punct, ".") || Is(at, TokenKind::Punct, "_")))
            ++at;
        const Token* end = At(at);
        // "package => 1", "$h{package}": a word.
        if (!name || name->kind != TokenKind::Word)
            return;
        if (!end || end->kind != TokenKind::Punct || (end->text != ";" && end->text != "{")) {
            Doubt(head.line, _("a package statement the reader can't read"));
            return;
        }
        if (end->text == "{") {
            const int index = NewClass(name->text, head.line);
            m_blocks.push_back({end->line, m_current, index, -1});
            m_current = index;
        } else {
            OpenBlock& block = m_blocks.back();
            if (block.stretch >= 0) {
                End(block.stretch, head.line);
                // The package in effect before this stretch's statement.
                m_current = m_out.classes[static_cast<size_t>(block.stretch)].outer;
            }
            const int index = NewClass(name->text, head.line);
            block.stretch = index;
            m_current = index;
        }
        m_at = at;
    }

    // "sub NAME" (not "my sub" nor "state sub": those bind no package's
    // name), "sub Other::NAME".
    void ReadSub()
    {
        const Token* name = At(m_at + 1);
        if (!name || name->kind != TokenKind::Word || Is(m_at + 2, TokenKind::Punct, "=>"))
            return;
        // "sub BEGIN { }" is a BEGIN block: it binds no name (nor END,
        // INIT, CHECK, UNITCHECK).
        for (const char* phase : {"BEGIN", "END", "INIT", "CHECK", "UNITCHECK"})
            if (name->text == phase) {
                ++m_at;
                return;
            }
        if (m_at > 0 && m_tokens[m_at - 1].kind == TokenKind::Word &&
            (m_tokens[m_at - 1].text == "my" || m_tokens[m_at - 1].text == "state"))
            return;
        Bind(name->text, name->line, MemberKind::Method);
        ++m_at;
    }

    // "*NAME = ...", "*{'NAME'} = ..." and "*{__PACKAGE__ . '::NAME'} = ..."
    // ("local *NAME = ..." too); not "**", "*NAME{CODE}" nor a product.
    void ReadGlobAssignment()
    {
        const Token& star = m_tokens[m_at];
        if (m_at > 0 && Is(m_at - 1, TokenKind::Punct, "*") && m_tokens[m_at - 1].end == star.column)
            return;
        const Token* name = At(m_at + 1);
        if (!name || name->line != star.line || name->column != star.end)
            return;
        if (name->kind == TokenKind::Word && Is(m_at + 2, TokenKind::Punct, "=")) {
            Bind(name->text, name->line);
            return;
        }
        if (Is(m_at + 1, TokenKind::Punct, "{") && Is(m_at + 2, TokenKind::Punct, "}") &&
            Is(m_at + 3, TokenKind::Punct, "=") && m_tokens[m_at + 2].line == star.line) {
            const std::string named = QuotedName(TextBetween(m_tokens[m_at + 1], m_tokens[m_at + 2]));
            if (!named.empty()) {
                Bind(named.compare(0, 2, "::") == 0 ? "main" + named : named, star.line);
                return;
            }
        }
        // "*{__PACKAGE__ . '::NAME'} = ...": the package in effect.
        if (Is(m_at + 1, TokenKind::Punct, "{") && Is(m_at + 2, TokenKind::Word, "__PACKAGE__") &&
            Is(m_at + 3, TokenKind::Punct, ".") && Is(m_at + 4, TokenKind::Punct, "}") &&
            Is(m_at + 5, TokenKind::Punct, "=") && m_tokens[m_at + 4].line == m_tokens[m_at + 3].line) {
            const std::string named = QuotedName(TextBetween(m_tokens[m_at + 3], m_tokens[m_at + 4]));
            if (named.size() > 2 && named.compare(0, 2, "::") == 0) {
                const std::string own = named.substr(2);
                Bind(own.find("::") == std::string::npos ? own : CurrentPackage() + named, star.line);
                return;
            }
        }
        // "*{EXPRESSION} = ...", "*$name = ...": a name made at run time.
        size_t close = m_at + 2;
        if (Is(m_at + 1, TokenKind::Punct, "{"))
            close = m_tokens.ClosingBracket(m_at + 1);
        else if (!Is(m_at + 1, TokenKind::Punct, "$") || !Is(m_at + 2, TokenKind::Word) ||
                 m_tokens[m_at + 2].column != m_tokens[m_at + 1].end)
            return;
        if (close < m_tokens.size() && Is(close + 1, TokenKind::Punct, "="))
            DoubtRunTimeGlob(star.line);
    }

    // A glob assigned through a name made at run time defines a name no
    // reader can list, which is a doubt of the package in effect.
    void DoubtRunTimeGlob(int line)
    {
        PackageDoubt(line, _("a glob named at run time may define any sub"));
    }

    // The file's own text between two tokens, blanks trimmed (a string the
    // code lines hold as blanks).
    std::string TextBetween(const Token& before, const Token& after) const
    {
        // On a line of its own, the text from the line's start.
        const size_t from = before.line == after.line ? before.end : 0;
        wxString text = m_lines[static_cast<size_t>(after.line)].Mid(from, after.column - from);
        return Utf8String(text.Strip(wxString::both));
    }

    // The name a quoted string gives when nothing in it is interpolated.
    static std::string QuotedName(const std::string& literal)
    {
        if (literal.size() < 2 || (literal[0] != '\'' && literal[0] != '"'))
            return std::string();
        const size_t close = literal.find(literal[0], 1);
        if (close == std::string::npos)
            return std::string();
        const std::string inside = literal.substr(1, close - 1);
        for (char c : inside)
            if (!IsNameByte(c) && c != ':')
                return std::string();
        return inside;
    }

    // "use constant NAME => ...", "use constant { A => ..., B => ... }";
    // a source filter is a doubt.
    void ReadUse()
    {
        const Token* module = At(m_at + 1);
        if (!module || module->kind != TokenKind::Word)
            return;
        if (module->text == "Class::Struct") {
            m_classStruct = true;
            if (!Is(m_at + 2, TokenKind::Punct, ";"))
                ReadStruct(m_at + 2, true);
        } else if (SourceFilter(module->text))
            Doubt(module->line, _("a source filter rewrites the file before perl reads it"));
        else if (module->text == "constant" && Is(m_at + 2, TokenKind::Punct, "{"))
            ReadConstantHash(m_at + 2, std::string());
        else if (module->text == "constant")
            ReadConstantList(m_at + 2);
    }

    // Filter::Simple and Filter::Util::Call make filters for other files.
    static bool SourceFilter(const std::string& module)
    {
        return module == "Switch" || module == "Spiffy" ||
               (module.compare(0, 8, "Filter::") == 0 && module != "Filter::Simple" && module != "Filter::Util::Call");
    }

    // "use constant NAME => ..." (or "NAME, ...", "'NAME' => ...") from `at`.
    void ReadConstantList(size_t at)
    {
        if (Is(at, TokenKind::Punct, "=>"))
            BindString(m_tokens[at - 1], m_tokens[at]);
        else if (At(at) && (Is(at + 1, TokenKind::Punct, "=>") || Is(at + 1, TokenKind::Punct, ",") ||
                            Is(at + 1, TokenKind::Punct, ";")))
            BindConstant(m_tokens[at]);
    }

    // "{ A => ..., 'B' => ... }" from its "{" at `at`: the keys at the hash's
    // own depth, each before "=>", bound with `prefix` ("Order::") before them.
    void ReadConstantHash(size_t at, const std::string& prefix)
    {
        int depth = 0;
        bool keyDue = true;
        for (; At(at); ++at) {
            const Token& token = m_tokens[at];
            const int step = PerlBracketStep(token);
            depth += step;
            if (step > 0 && depth == 1)
                keyDue = true;
            if (step < 0 && depth == 0)
                return;
            if (step != 0 || depth != 1)
                continue;
            if (token.kind == TokenKind::Punct && token.text == ",") {
                keyDue = true;
                continue;
            }
            if (keyDue && token.kind == TokenKind::Punct && token.text == "=>")
                BindString(m_tokens[at - 1], token, prefix);
            else if (keyDue && Is(at + 1, TokenKind::Punct, "=>"))
                BindConstant(token, prefix);
            keyDue = false;
        }
    }

    void BindConstant(const Token& token, const std::string& prefix = std::string())
    {
        if (token.kind == TokenKind::Word)
            Bind(prefix + token.text, token.line);
    }

    // A name given as a string between two tokens ("'BLUE' =>").
    void BindString(const Token& before, const Token& after, const std::string& prefix = std::string())
    {
        const std::string named = QuotedName(TextBetween(before, after));
        if (!named.empty())
            Bind(prefix + named, after.line);
    }

    const SourceLines& m_lines;
    int m_count;
    PerlTokenList m_tokens;
    BraceOpenTexts m_texts;
    bool m_strayBrace = false;    // the doubt is a "}" that closes no block
    bool m_classStruct = false;   // "use Class::Struct": "struct" makes classes
    std::vector<PackageDoubtAt> m_packageDoubts;
    size_t m_at = 0;
    std::vector<OpenBlock> m_blocks;
    int m_current = -1;
    std::vector<QualifiedBinding> m_qualified;
    SourceStructure m_out;
};

}  // namespace

size_t PerlEvalWork()
{
    return t_evalWork;
}

SourceStructure ReadPerlStructure(const SourceLines& lines)
{
    const PerlFileReading file = ReadPerlFile(lines);
    return ReadPerlStructure(lines, file);
}

SourceStructure ReadPerlStructure(const SourceLines& lines, const PerlFileReading& file)
{
    SourceStructure structure = PerlReader(lines, file.tokens, file.scan.texts).Read();
    // The methods the file's statements make (accessors, attributes,
    // imports) and those its packages inherit from each other.
    AddPerlMadeMembers(lines, file.tokens, &structure);
    return structure;
}
