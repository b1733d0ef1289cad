#include "reading/PerlPackageBases.h"

#include "reading/ReadingWork.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The packages wxPerl makes windows, in byte order
// (scripts/perl_window_classes.sh writes the list).
const char* const kPerlWindowClasses[] = {
#include "reading/PerlWindowClasses.inc"
};

bool NameStart(char c)
{
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool NameChar(char c)
{
    return NameStart(c) || (c >= '0' && c <= '9');
}

// Whether `text` is a package name as perl writes one plainly: words joined
// by "::" ("Wx::Frame"), nothing else.
bool PlainPackageName(const std::string& text)
{
    size_t at = 0;
    while (true) {
        if (at >= text.size() || !NameStart(text[at]))
            return false;
        while (at < text.size() && NameChar(text[at]))
            ++at;
        if (at == text.size())
            return true;
        if (text.compare(at, 2, "::") != 0)
            return false;
        at += 2;
    }
}

char ClosingDelimiter(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    case '<':
        return '>';
    default:
        return open;
    }
}

// The names that one gap between two tokens holds, where it holds only
// blanks, comments and strings each of which is a package name ('Wx::Frame',
// "Exporter", q(...), qw(Exporter Wx::Panel)); false where it holds
// anything else (a string with a variable in it, a here-document's lines,
// documentation). `options`: "-norequire" stands among the names and is
// none (use parent's).
bool GapNames(const std::string& gap, bool options, std::vector<std::string>* names)
{
    const auto take = [&](const std::string& name) {
        if (options && name == "-norequire")
            return true;
        if (!PlainPackageName(name))
            return false;
        names->push_back(name);
        return true;
    };
    for (size_t at = 0; at < gap.size();) {
        const char c = gap[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++at;
            continue;
        }
        if (c == '#') {
            const size_t end = gap.find('\n', at);
            at = end == std::string::npos ? gap.size() : end;
            continue;
        }
        // The quote's kind: '...', "...", q, qq, qw.
        std::string kind;
        size_t open = at;
        if (c == '\'' || c == '"') {
            kind = std::string(1, c);
        } else if (gap.compare(at, 2, "qw") == 0 || gap.compare(at, 2, "qq") == 0) {
            kind = gap.substr(at, 2);
            open = at + 2;
        } else if (c == 'q') {
            kind = "q";
            open = at + 1;
        } else {
            return false;
        }
        if (kind.size() > 1 || kind == "q")
            while (open < gap.size() && (gap[open] == ' ' || gap[open] == '\t' || gap[open] == '\n'))
                ++open;
        if (open >= gap.size() || NameChar(gap[open]) || gap[open] == '#')
            return false;
        const char close = ClosingDelimiter(gap[open]);
        const size_t end = gap.find(close, open + 1);
        if (end == std::string::npos)
            return false;
        const std::string inside = gap.substr(open + 1, end - open - 1);
        // No escape, nested bracket or variable: such a string's value is
        // not what it reads.
        if (inside.find_first_of("\\$@") != std::string::npos ||
            (close != gap[open] && inside.find(gap[open]) != std::string::npos))
            return false;
        if (kind == "qw") {
            for (size_t word = 0; word < inside.size();) {
                if (inside[word] == ' ' || inside[word] == '\t' || inside[word] == '\n' || inside[word] == '\r') {
                    ++word;
                    continue;
                }
                const size_t stop = inside.find_first_of(" \t\n\r", word);
                const size_t last = stop == std::string::npos ? inside.size() : stop;
                if (!take(inside.substr(word, last - word)))
                    return false;
                word = last;
            }
        } else if (!take(inside)) {
            return false;
        }
        at = end + 1;
    }
    return true;
}

// The package that a lexical "my @ISA" stands for: none.
const char* const kMine = "my @ISA";

// How a block's statements run as the file loads.
enum class BlockRun
{
    Load,      // at the file's top level, a package's block or a bare block: each statement in its turn
    Maybe,     // a condition's, a loop's, an eval's or a do's block: in its place, or not at all
    Anytime,   // a sub's (named or anonymous) or BEGIN's and END's: when it is called, perhaps never
};

struct Block
{
    BlockRun run;
    std::string package;  // the package in effect in it
    // Whose @ISA a plain "@ISA" is in it: that of the package of the
    // "our @ISA" in effect ("our" names it for the rest of its block,
    // whatever package follows), or of a "my @ISA" (kMine); empty: the
    // package's own.
    std::string isa;
};

// What a statement does to a package's @ISA, in the order perl does it.
struct BaseChange
{
    std::string package;
    bool set;                        // the bases replaced (else added to)
    std::vector<std::string> bases;  // the bases known; a set whose list code makes leaves none known
    // use base's: a base that the package (or a base named before it)
    // already is is not added, as base.pm decides while perl compiles.
    bool unlessAlready = false;
};

// Reads what the file does to its packages' bases, in one pass over its
// tokens: the bases each package surely has once the file is loaded, and
// the packages whose bases the file may change in ways not followed.
class BaseReader
{
public:
    BaseReader(const SourceLines& lines, const std::vector<PerlToken>& tokens) : m_lines(lines), m_tokens(tokens) {}

    void Read()
    {
        m_blocks.push_back({BlockRun::Load, "main", std::string()});
        for (size_t at = 0; at < m_tokens.size(); ++at) {
            AddPerlWindowWork(1);
            const PerlToken& token = m_tokens[at];
            ReadDeclaration(at);
            if (PerlStatementStartsAfter(at == 0 ? nullptr : &m_tokens[at - 1]))
                ReadStatement(at);
            if (token.kind == PerlTokenKind::Punct)
                ReadPunct(at);
            else
                ReadWord(at);
        }
        // A file that defines its own "extends" calls that one.
        if (m_ownExtends)
            for (const std::string& package : m_extended)
                m_unknown.insert(package);
        m_changed = m_unknown;
        for (const std::vector<BaseChange>* changes : {&m_compiled, &m_run})
            for (const BaseChange& change : *changes)
                m_changed.insert(change.package);
        for (const BaseChange& change : m_compiled)
            Apply(change);
        for (const BaseChange& change : m_run)
            Apply(change);
    }

    bool IsAWindow(const std::string& package) const
    {
        if (m_allDoubted)
            return false;
        // Up the bases, each package once (a circle of them shows nothing).
        std::vector<std::string> open{package};
        std::unordered_set<std::string> seen(open.begin(), open.end());
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            if (m_unknown.count(at) != 0)
                continue;
            const auto found = m_bases.find(at);
            if (found == m_bases.end())
                continue;
            for (const std::string& base : found->second) {
                AddPerlWindowWork(1);
                if (IsPerlToolkitWindowClass(base))
                    return true;
                if (seen.insert(base).second)
                    open.push_back(base);
            }
        }
        return false;
    }

private:
    bool Punct(size_t at, const char* text) const
    {
        return at < m_tokens.size() && m_tokens[at].kind == PerlTokenKind::Punct && m_tokens[at].text == text;
    }

    bool Word(size_t at, const char* text) const
    {
        return at < m_tokens.size() && m_tokens[at].kind == PerlTokenKind::Word && m_tokens[at].text == text;
    }

    bool Touching(size_t before, size_t at) const
    {
        return at < m_tokens.size() && m_tokens[before].line == m_tokens[at].line &&
               m_tokens[before].end == m_tokens[at].column;
    }

    const Block& Current() const { return m_blocks.back(); }

    // The statements from here on run as the file loads, each in its turn.
    bool Loading() const { return Current().run == BlockRun::Load && !m_stopped; }

    void ReadPunct(size_t at)
    {
        const std::string& text = m_tokens[at].text;
        if (text == "{") {
            OpenBlock(at);
        } else if (text == "}") {
            if (m_blocks.size() > 1)
                m_blocks.pop_back();
        } else if (text == ";") {
            m_subAt = -1;
        }
        m_depth += PerlBracketStep(m_tokens[at]);
        // A symbolic array or glob ("@{"${class}::ISA"}", "*{'Shop::ISA'}"):
        // any package's bases may change.
        if ((text == "@" || text == "*") && Punct(at + 1, "{") && Touching(at, at + 1)) {
            const size_t close = PerlClosingBracket(m_tokens, at + 1);
            if (close < m_tokens.size() && TextHoldsIsa(at + 1, close))
                m_allDoubted = true;
        }
    }

    void OpenBlock(size_t at)
    {
        const Block& outer = Current();
        Block block{BlockRun::Maybe, outer.package, outer.isa};
        const PerlToken* before = at == 0 ? nullptr : &m_tokens[at - 1];
        const bool special = before && before->kind == PerlTokenKind::Word &&
                             (before->text == "BEGIN" || before->text == "END" || before->text == "INIT" ||
                              before->text == "CHECK" || before->text == "UNITCHECK");
        if (outer.run == BlockRun::Anytime || m_subAt == m_depth || special)
            block.run = BlockRun::Anytime;
        else if (at == m_packageBrace || PerlStatementStartsAfter(before))
            block.run = outer.run;
        if (at == m_packageBrace)
            block.package = m_packageName;
        if (m_subAt == m_depth)
            m_subAt = -1;
        m_blocks.push_back(block);
    }

    // "our @ISA", "my (@ISA)", "local our @ISA": what a plain @ISA names
    // from here on, the declaration's own statement included.
    void ReadDeclaration(size_t at)
    {
        const std::string& text = m_tokens[at].text;
        if (m_tokens[at].kind != PerlTokenKind::Word || (text != "our" && text != "my" && text != "state"))
            return;
        size_t in = at + 1;
        const size_t close = Punct(in, "(") ? PerlClosingBracket(m_tokens, in) : in + 2;
        for (; in + 1 < m_tokens.size() && in < close; ++in)
            if (Punct(in, "@") && Word(in + 1, "ISA") && Touching(in, in + 1))
                m_blocks.back().isa = text == "our" ? Current().package : kMine;
    }

    void ReadWord(size_t at)
    {
        const PerlToken& token = m_tokens[at];
        const std::string& text = token.text;
        if (text == "sub")
            m_subAt = m_depth;
        // What ends the file, or the block it stands in, before what
        // follows it: nothing after it is sure to run.
        const bool called = (at > 0 && Punct(at - 1, "->")) || Punct(at + 1, "=>");
        if (Current().run != BlockRun::Anytime && !called &&
            (text == "return" || text == "last" || text == "next" || text == "redo" || text == "goto" ||
             text == "dump"))
            m_stopped = true;
        if (text == "extends" && m_read.count(at) == 0)
            m_ownExtends = true;
        if (text == "superclasses")
            m_unknown.insert(Current().package);
        // An eval of a text that names @ISA: any package's bases may change.
        if (text == "eval" && !Punct(at + 1, "{")) {
            size_t end = at + 1;
            while (end < m_tokens.size() && !Punct(end, ";") && !Punct(end, "}"))
                ++end;
            if (end < m_tokens.size() && TextHoldsIsa(at, end))
                m_allDoubted = true;
        }
        const std::string package = IsaPackage(at);
        if (!package.empty()) {
            if (package == "Wx" || package.compare(0, 4, "Wx::") == 0)
                m_allDoubted = true;
            // A glob ("*ISA") is the package's own whatever "our" says:
            // both may change.
            if (m_read.count(at) == 0) {
                m_unknown.insert(package);
                if (token.text == "ISA")
                    m_unknown.insert(Current().package);
            }
        }
    }

    // The package whose @ISA the word at `at` names ("ISA", "Shop::ISA"),
    // or empty.
    std::string IsaPackage(size_t at) const
    {
        const std::string& text = m_tokens[at].text;
        if (text == "ISA")
            return Current().isa.empty() ? Current().package : Current().isa;
        if (text.size() > 5 && text.compare(text.size() - 5, 5, "::ISA") == 0) {
            const std::string package = text.substr(0, text.size() - 5);
            return package.empty() ? std::string("main") : package;
        }
        return std::string();
    }

    // Whether the text the tokens from `from` to `to` span holds "ISA" or
    // "extends" (in a string the tokens leave out).
    bool TextHoldsIsa(size_t from, size_t to)
    {
        const std::string text = TextBetween(from, to);
        return text.find("ISA") != std::string::npos || text.find("extends") != std::string::npos;
    }

    // The text between the end of token `from` and the start of token `to`.
    std::string TextBetween(size_t from, size_t to)
    {
        std::string text;
        const PerlToken& first = m_tokens[from];
        const PerlToken& last = m_tokens[to];
        for (int line = first.line; line <= last.line; ++line) {
            AddPerlWindowWork(1);
            const std::string& whole = LineText(line);
            const size_t begin = line == first.line ? std::min(first.end, whole.size()) : 0;
            const size_t end = line == last.line ? std::min(last.column, whole.size()) : whole.size();
            if (line != first.line)
                text += '\n';
            if (end > begin)
                text.append(whole, begin, end - begin);
        }
        return text;
    }

    // A line's text in UTF-8, converted once however many gaps it holds.
    const std::string& LineText(int line)
    {
        if (line != m_textLine) {
            m_textLine = line;
            // A token's line past the file's (an end mark) holds no text.
            if (line < 0 || static_cast<size_t>(line) >= m_lines.size())
                m_text.clear();
            else
                m_text = m_lines[static_cast<size_t>(line)].utf8_string();
        }
        return m_text;
    }

    // The index of the token that ends the statement from `at`: its ";",
    // or the "}" of the block it ends; tokens.size() where none does.
    size_t StatementEnd(size_t at) const
    {
        int depth = 0;
        for (; at < m_tokens.size(); ++at) {
            AddPerlWindowWork(1);
            if (depth == 0 && Punct(at, ";"))
                return at;
            depth += PerlBracketStep(m_tokens[at]);
            if (depth < 0)
                return at;
        }
        return at;
    }

    // The names of the list written between tokens `from` and `to` (neither
    // of them in it), where it is written literally: brackets, commas and
    // strings of package names alone (and use parent's "-norequire").
    bool LiteralList(size_t from, size_t to, bool options, std::vector<std::string>* names)
    {
        for (size_t at = from; at < to; ++at) {
            // A quoting operator's word stays a token; its text is blank.
            std::string quote;
            if (at > from) {
                const PerlToken& token = m_tokens[at];
                const bool option = options && token.text == "-" && Word(at + 1, "norequire") && Touching(at, at + 1);
                if (option) {
                    ++at;
                } else if (token.kind == PerlTokenKind::Word &&
                           (token.text == "q" || token.text == "qq" || token.text == "qw")) {
                    quote = token.text;
                } else if (token.kind != PerlTokenKind::Punct ||
                           (token.text != "(" && token.text != ")" && token.text != "," && token.text != "=>")) {
                    return false;
                }
            }
            if (!GapNames(quote + TextBetween(at, at + 1), options, names))
                return false;
        }
        return true;
    }

    // The statement from `at`, where it changes bases or says whose "has"
    // and "extends" are Moo's, Moose's or Mouse's.
    void ReadStatement(size_t at)
    {
        const PerlToken& first = m_tokens[at];
        if (first.kind != PerlTokenKind::Word) {
            if (Punct(at, "@"))
                ReadIsaSet(at, at);
            return;
        }
        const std::string& text = first.text;
        if (text == "package" && at + 1 < m_tokens.size() && m_tokens[at + 1].kind == PerlTokenKind::Word) {
            // "package NAME;" holds to the end of the block it stands in;
            // "package NAME {" (a version may stand before the brace) to
            // the end of its own.
            size_t after = at + 2;
            while (after < m_tokens.size() && !Punct(after, ";") && !Punct(after, "{") && !Punct(after, "}"))
                ++after;
            if (Punct(after, "{")) {
                m_packageBrace = after;
                m_packageName = m_tokens[at + 1].text;
            } else {
                m_blocks.back().package = m_tokens[at + 1].text;
            }
            return;
        }
        if (text == "use" && at + 1 < m_tokens.size()) {
            const std::string& used = m_tokens[at + 1].text;
            if (used == "Moo" || used == "Moose" || used == "Mouse")
                m_sugar.insert(Current().package);
            // "use base ...", "use parent -norequire, ...": while perl
            // compiles the file, before any statement runs, wherever it
            // stands.
            if (used == "base" || used == "parent") {
                const size_t end = StatementEnd(at);
                std::vector<std::string> names;
                if (LiteralList(at + 1, end, used == "parent", &names))
                    m_compiled.push_back({Current().package, false, std::move(names), used == "base"});
            }
            return;
        }
        // Moo's, Moose's and Mouse's "extends 'Wx::Frame';", which sets them.
        if (text == "extends") {
            const size_t end = StatementEnd(at);
            m_read.insert(at);
            const std::string& package = Current().package;
            m_extended.push_back(package);
            if (Current().run == BlockRun::Anytime || m_sugar.count(package) == 0) {
                m_unknown.insert(package);
                return;
            }
            std::vector<std::string> names;
            if (!Loading() || !LiteralList(at, end, false, &names))
                names.clear();
            m_run.push_back({package, true, std::move(names), false});
            return;
        }
        // "our @ISA = ...", "our @ISA;".
        if (text == "our") {
            if (Punct(at + 1, "@") && !IsaPackage(at + 2).empty() && Punct(at + 3, ";"))
                m_read.insert(at + 2);
            else
                ReadIsaSet(at, at + 1);
            return;
        }
        // "push @ISA, ...", "unshift( @ISA, ... )".
        if (text == "push" || text == "unshift") {
            const bool bracketed = Punct(at + 1, "(");
            const size_t array = bracketed ? at + 2 : at + 1;
            if (!Punct(array, "@") || !Touching(array, array + 1) || array + 1 >= m_tokens.size())
                return;
            const std::string package = IsaPackage(array + 1);
            if (package.empty() || !Punct(array + 2, ","))
                return;
            // Bases added change nothing of what the others show: only
            // those surely added count.
            m_read.insert(array + 1);
            size_t end = StatementEnd(at);
            size_t listEnd = end;
            if (bracketed) {
                listEnd = PerlClosingBracket(m_tokens, at + 1);
                if (listEnd + 1 != end)
                    return;
            }
            std::vector<std::string> names;
            if (Loading() && LiteralList(array + 2, listEnd, false, &names))
                m_run.push_back({package, false, std::move(names), false});
        }
    }

    // "@ISA = ..." (or "@Shop::Till::ISA = ...") from `array`, in the
    // statement from `statement`: the bases set anew.
    void ReadIsaSet(size_t statement, size_t array)
    {
        if (!Punct(array, "@") || !Touching(array, array + 1) || array + 1 >= m_tokens.size())
            return;
        const std::string package = IsaPackage(array + 1);
        if (package.empty() || !Punct(array + 2, "="))
            return;
        // Where it may run at any time (a sub's), the bases may be anything.
        if (Current().run == BlockRun::Anytime)
            return;
        m_read.insert(array + 1);
        const size_t end = StatementEnd(statement);
        // Where it may not run, or its list is made by code, it leaves no
        // base known.
        std::vector<std::string> names;
        if (!Loading() || !LiteralList(array + 2, end, false, &names))
            names.clear();
        m_run.push_back({package, true, std::move(names), false});
    }

    void Apply(const BaseChange& change)
    {
        AddPerlWindowWork(1);
        std::vector<std::string>& bases = m_bases[change.package];
        if (change.set)
            bases.clear();
        if (!change.unlessAlready) {
            bases.insert(bases.end(), change.bases.begin(), change.bases.end());
            return;
        }
        // Whether the package then already is a base is known only where
        // what it has are classes whose bases the file doesn't change (the
        // toolkit's, a module's): past a base whose bases the file changes
        // (perhaps after), no further one is surely added.
        const auto toolkits = [&](const std::string& name) {
            return name.compare(0, 4, "Wx::") == 0 || m_changed.count(name) == 0;
        };
        bool known = std::all_of(bases.begin(), bases.end(), toolkits);
        for (const std::string& name : change.bases) {
            if (!known)
                break;
            bases.push_back(name);
            known = toolkits(name);
        }
    }

    const SourceLines& m_lines;
    const std::vector<PerlToken>& m_tokens;
    std::vector<Block> m_blocks;
    int m_depth = 0;
    size_t m_packageBrace = static_cast<size_t>(-1);  // the "{" of the package block read, if any
    std::string m_packageName;                           // its package
    int m_subAt = -1;            // the depth of a "sub" whose body's "{" is still to come, or -1
    bool m_stopped = false;      // a return, last, next, redo or goto read outside a sub
    bool m_ownExtends = false;   // "extends" stands where no statement starts ("sub extends")
    bool m_allDoubted = false;  // the file may change the toolkit's bases, or any package's
    std::unordered_set<size_t> m_read;  // the words "ISA" and "extends" of the statements read
    std::unordered_set<std::string> m_sugar;  // the packages that use Moo, Moose or Mouse
    std::vector<std::string> m_extended;      // the packages of the "extends" read
    std::unordered_set<std::string> m_unknown;  // the packages whose bases may be anything
    std::unordered_set<std::string> m_changed;  // the packages whose bases the file changes
    std::vector<BaseChange> m_compiled;  // use base, use parent: as perl compiles the file
    std::vector<BaseChange> m_run;       // then the statements as they run
    std::unordered_map<std::string, std::vector<std::string>> m_bases;
    int m_textLine = -1;
    std::string m_text;
};

}  // namespace

bool IsPerlToolkitWindowClass(const std::string& name)
{
    return std::binary_search(std::begin(kPerlWindowClasses), std::end(kPerlWindowClasses), name.c_str(),
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

bool PerlGapNames(const std::string& gap, bool options, std::vector<std::string>* names)
{
    return GapNames(gap, options, names);
}

bool PerlPackageIsAWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens, const wxString& package)
{
    BaseReader reader(lines, tokens);
    reader.Read();
    return reader.IsAWindow(package.utf8_string());
}
