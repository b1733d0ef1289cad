#include "reading/perl/PerlPackageBases.h"

#include "reading/perl/PerlBaseNames.h"
#include "reading/perl/PerlCompiledBases.h"
#include "reading/text/ReadingWork.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The packages wxPerl makes windows, in byte order
// (scripts/perl_window_classes.sh writes the list).
const char* const kPerlWindowClasses[] = {
#include "reading/perl/PerlWindowClasses.inc"
};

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
    size_t serial = 0;  // which block it is, among every block read
    bool begin = false;  // a BEGIN block's: it runs as soon as perl has compiled it
    // The sub whose body it stands in: empty outside any (BEGIN's too),
    // kAnonymous in an anonymous one.
    std::string sub = std::string();
};

const char* const kAnonymous = "__ANON__";

// Whether `text` holds "ISA" as a word of its own (not "DISABLE").
bool HoldsIsaWord(const std::string& text)
{
    for (size_t at = text.find("ISA"); at != std::string::npos; at = text.find("ISA", at + 1)) {
        const bool before = at > 0 && PerlNameChar(text[at - 1]);
        const bool after = at + 3 < text.size() && PerlNameChar(text[at + 3]);
        if (!before && !after)
            return true;
    }
    return false;
}

// An "our @ISA" (or "my @ISA") read whose statement has not ended: the
// name it declares takes effect only from the next statement on (or in
// the block its condition controls), so that another "@ISA" in its own
// statement is still the one in effect before it.
struct PendingIsa
{
    size_t block;     // the serial of the block it stands in
    std::string isa;  // whose @ISA it names
};

// Reads what the file does to its packages' bases, in one pass over its
// tokens: the bases each package surely has once the file is loaded, and
// the packages whose bases the file may change in ways not followed.
class BaseReader
{
public:
    // `module`: the lines are a module's, read for what they may do to
    // packages' bases (Result).
    BaseReader(const SourceLines& lines, const std::vector<PerlToken>& tokens, const PerlModuleBasesOf& modules,
               bool module)
        : m_lines(lines), m_tokens(tokens), m_modules(modules), m_module(module)
    {
    }

    void Read()
    {
        m_blocks.push_back({BlockRun::Load, "main", std::string(), m_serial++});
        for (size_t at = 0; at < m_tokens.size(); ++at) {
            AddPerlWindowWork(1);
            const PerlToken& token = m_tokens[at];
            const bool start = PerlStatementStartsAfter(at == 0 ? nullptr : &m_tokens[at - 1]);
            if (start)
                TakeDeclarations();
            ReadDeclaration(at);
            if (start)
                ReadStatement(at);
            if (token.kind == PerlTokenKind::Punct)
                ReadPunct(at);
            else
                ReadWord(at);
        }
        ReadModules();
        // A file that defines its own "extends" calls that one.
        if (m_ownExtends)
            for (const std::string& package : m_extended)
                Unknown(package, true);
        // A load may change the bases only of a package the file gives
        // bases to, for the others show nothing anyway; a list of loads
        // that code makes, of any such package.
        m_changed = m_unknown;
        m_changed.insert(m_compileOpen.begin(), m_compileOpen.end());
        for (const std::vector<PerlBaseChange>* changes : {&m_compiled, &m_run})
            for (const PerlBaseChange& change : *changes)
                if (!change.load)
                    m_changed.insert(change.package);
        if (m_loadsUnknown)
            for (const std::string& package : m_changed)
                Unknown(package, true);
        for (const std::string& package : m_anytimeLoads)
            if (m_changed.count(package) != 0)
                Unknown(package, true);
        PerlBaseFacts facts;
        facts.unknown = &m_unknown;
        facts.changed = &m_changed;
        facts.compileOpen = &m_compileOpen;
        facts.allOpen = m_compileAllOpen;
        facts.ownIsa = m_ownIsa;
        DecidePerlCompiledBases(&m_compiled, m_run, facts);
        for (const std::vector<PerlBaseChange>* changes : {&m_compiled, &m_run})
            for (const PerlBaseChange& change : *changes)
                if (!change.load || m_changed.count(change.package) != 0)
                    Apply(change);
    }

    // What the lines, read as a module's, may do to packages' bases.
    PerlModuleBases Result() const
    {
        PerlModuleBases result;
        const std::set<std::string> packages(m_changed.begin(), m_changed.end());
        result.packages.assign(packages.begin(), packages.end());
        result.callers = m_callersDoubted || m_exportsIsa;
        result.any = m_allDoubted || m_loadsUnknown || m_compileAllOpen || (m_exportsIsa && m_exportsAnywhere);
        return result;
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
            if (close < m_tokens.size() && TextHoldsIsa(at + 1, close)) {
                // A module's import, or its code as it loads, that names
                // the @ISA of its caller: the package that loads it, or
                // calls its import. A sub of another name anyone may call.
                const std::string& sub = Current().sub;
                if (m_module && TextBetween(at + 1, close).find("caller") != std::string::npos &&
                    (sub.empty() || sub == "import" ||
                     (sub.size() > 8 && sub.compare(sub.size() - 8, 8, "::import") == 0)))
                    m_callersDoubted = true;
                else
                    m_allDoubted = true;
            }
        }
    }

    void OpenBlock(size_t at)
    {
        // A declaration in a condition ("if ((our @ISA = ...)) {") names
        // its @ISA in the block the condition controls.
        if (Punct(at - 1, ")"))
            TakeDeclarations();
        const Block& outer = Current();
        Block block{BlockRun::Maybe, outer.package, outer.isa, m_serial++};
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
        block.sub = m_subAt == m_depth ? m_subName : outer.sub;
        if (m_subAt == m_depth)
            m_subAt = -1;
        block.begin = before && before->kind == PerlTokenKind::Word && before->text == "BEGIN" &&
                      outer.run == BlockRun::Load && !m_stopped;
        m_blocks.push_back(block);
    }

    // "our @ISA", "my (@ISA)", "local our @ISA": what a plain @ISA names
    // from the next statement on (TakeDeclarations); in its own statement,
    // only the "@ISA" it declares.
    void ReadDeclaration(size_t at)
    {
        const std::string& text = m_tokens[at].text;
        if (m_tokens[at].kind != PerlTokenKind::Word || (text != "our" && text != "my" && text != "state"))
            return;
        size_t in = at + 1;
        const size_t close = Punct(in, "(") ? PerlClosingBracket(m_tokens, in) : in + 2;
        for (; in + 1 < m_tokens.size() && in < close; ++in)
            if (Punct(in, "@") && Word(in + 1, "ISA") && Touching(in, in + 1)) {
                m_pending.push_back({Current().serial, text == "our" ? Current().package : kMine});
                m_declared[in + 1] = m_pending.back().isa;
            }
    }

    // The declarations read in the current block's statement that has
    // ended take effect; those of a block that has ended, none.
    void TakeDeclarations()
    {
        if (m_pending.empty())
            return;
        std::vector<PendingIsa> waiting;
        for (const PendingIsa& pending : m_pending) {
            if (pending.block == Current().serial) {
                m_blocks.back().isa = pending.isa;
                continue;
            }
            // A block within the statement ("our @ISA = do { ...; ... }")
            // ends it not.
            const bool open = std::any_of(m_blocks.begin(), m_blocks.end(),
                                          [&](const Block& block) { return block.serial == pending.block; });
            if (open)
                waiting.push_back(pending);
        }
        m_pending = std::move(waiting);
    }

    void ReadWord(size_t at)
    {
        const PerlToken& token = m_tokens[at];
        const std::string& text = token.text;
        if (text == "sub") {
            m_subAt = m_depth;
            m_subName =
                at + 1 < m_tokens.size() && m_tokens[at + 1].kind == PerlTokenKind::Word ? m_tokens[at + 1].text : kAnonymous;
        }
        if (m_module)
            ReadExport(at);
        // A name that may call a module's import, or a sub of it
        // ("Shop::Base->import", "Shop::Base::setup()").
        if (m_modules && token.kind == PerlTokenKind::Word && !text.empty() &&
            std::isupper(static_cast<unsigned char>(text[0])) &&
            (text.find("::") != std::string::npos || Punct(at + 1, "->")))
            m_named.emplace_back(text, Current().package);
        // What ends the file, or the block it stands in, before what
        // follows it: nothing after it is sure to run.
        const bool called = (at > 0 && Punct(at - 1, "->")) || Punct(at + 1, "=>");
        if (Current().run != BlockRun::Anytime && !called &&
            (text == "return" || text == "last" || text == "next" || text == "redo" || text == "goto" ||
             text == "dump"))
            m_stopped = true;
        if (text == "extends" && m_read.count(at) == 0)
            m_ownExtends = true;
        if (text == "INC")
            ReadIncSet(at);
        // "require Shop::Base;", "require 'Shop/Base.pm';", "do
        // 'Shop/Base.pm';": as it runs, a load.
        if ((text == "require" || text == "do") && !called && at + 1 < m_tokens.size())
            ReadRunLoad(at);
        if (text == "superclasses")
            Unknown(Current().package, Current().run == BlockRun::Anytime);
        // An eval of a text that names @ISA: any package's bases may change.
        if (text == "eval" && !Punct(at + 1, "{")) {
            size_t end = at + 1;
            while (end < m_tokens.size() && !Punct(end, ";") && !Punct(end, "}"))
                ++end;
            if (end < m_tokens.size() && TextHoldsIsa(at, end))
                m_allDoubted = true;
            // One that may run as perl compiles the file (in a BEGIN block,
            // or a sub it calls) may add bases there with use base.
            if (end < m_tokens.size() && Current().run == BlockRun::Anytime) {
                const std::string evaluated = TextBetween(at, end);
                if (evaluated.find("base") != std::string::npos || evaluated.find("parent") != std::string::npos)
                    m_compileAllOpen = true;
            }
        }
        // "base->import(...)", "import parent ...": the bases of the
        // package it stands in, perhaps as perl compiles the file.
        if (((text == "base" || text == "parent") && ((Punct(at + 1, "->") && Word(at + 2, "import")) ||
                                                      (at > 0 && Word(at - 1, "import")))) ||
            text == "base::import" || text == "parent::import")
            CompileAdds(at, StatementEnd(at), Current().package);
        // A method isa of the file's own ("sub isa", "*Shop::isa = ..."):
        // base.pm's question whether a package already is a class may
        // have any answer.
        if ((text == "isa" || (text.size() > 5 && text.compare(text.size() - 5, 5, "::isa") == 0)) && at > 0 &&
            (Word(at - 1, "sub") || (Punct(at - 1, "*") && Touching(at - 1, at))))
            m_ownIsa = true;
        const std::string package = IsaPackage(at);
        if (!package.empty()) {
            if (package == "Wx" || package.compare(0, 4, "Wx::") == 0)
                m_allDoubted = true;
            // A glob ("*ISA") is the package's own whatever "our" says:
            // both may change.
            if (m_read.count(at) == 0) {
                Unknown(package, Current().run == BlockRun::Anytime);
                if (token.text == "ISA")
                    Unknown(Current().package, Current().run == BlockRun::Anytime);
            }
        }
    }

    // The bases of `package` may be anything once the file has run; also
    // while perl compiles it, where `compiling`.
    void Unknown(const std::string& package, bool compiling)
    {
        m_unknown.insert(package);
        if (compiling)
            m_compileOpen.insert(package);
    }

    // The package whose @ISA the word at `at` names ("ISA", "Shop::ISA"),
    // or empty.
    std::string IsaPackage(size_t at) const
    {
        const std::string& text = m_tokens[at].text;
        const auto declared = m_declared.find(at);
        if (declared != m_declared.end())
            return declared->second;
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
            if (!PerlGapNames(quote + TextBetween(at, at + 1), options, names))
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
            const size_t end = StatementEnd(at);
            // What it loads as perl compiles it, before it adds the bases:
            // base.pm requires each base (whether or not the package
            // already has code: only one that the package already is, or
            // whose file perl has loaded, it spares), parent.pm each but
            // after -norequire, "use" itself the module it names.
            if (used == "base" || (used == "parent" && !ParentNoRequire(at + 1)))
                AddLoads(at + 1, end, &m_compiled);
            else if (m_tokens[at + 1].kind == PerlTokenKind::Word && PerlPlainPackageName(used) && !Loaded(used, true))
                m_compiled.push_back(Load(used));
            if (m_tokens[at + 1].kind == PerlTokenKind::Word && PerlPlainPackageName(used))
                LoadedHere(used);
            if (used == "base" || used == "parent") {
                std::vector<std::string> names;
                if (LiteralList(at + 1, end, used == "parent", &names)) {
                    m_compiled.push_back({Current().package, false, std::move(names), used == "base"});
                } else {
                    // A list code makes adds none surely, but may add any
                    // name written in it, which a later use base of a
                    // class it reaches then spares.
                    CompileAdds(at + 1, end, Current().package);
                }
            }
            // "use if COND, base => ...": bases perhaps added as perl
            // compiles the file, whichever.
            if (used == "if") {
                const std::string text = TextBetween(at, end);
                if (text.find("base") != std::string::npos || text.find("parent") != std::string::npos)
                    CompileAdds(at + 1, end, Current().package);
                // Any module named there it may load, and call its import
                // from here.
                std::vector<std::string> names;
                WrittenNames(at + 1, end, &names);
                for (const std::string& name : names)
                    LoadedHere(name);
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
                Unknown(package, Current().run == BlockRun::Anytime);
                std::vector<PerlBaseChange> loads;
                AddLoads(at, end, &loads);
                for (const PerlBaseChange& load : loads)
                    m_anytimeLoads.insert(load.package);
                return;
            }
            // Each class it names is loaded before the bases are set
            // (Moo and Moose require its file whatever the package holds).
            AddLoads(at, end, &m_run);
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
            // those surely added count. But where they may be added as
            // perl compiles the file (a BEGIN block's, a sub's), use
            // base may spare a class they reach.
            m_read.insert(array + 1);
            size_t end = StatementEnd(at);
            size_t listEnd = end;
            if (bracketed)
                listEnd = PerlClosingBracket(m_tokens, at + 1);
            if (Current().run == BlockRun::Anytime)
                CompileAdds(array + 2, std::min(listEnd, end), package);
            if (bracketed && listEnd + 1 != end)
                return;
            std::vector<std::string> names;
            if (Loading() && LiteralList(array + 2, listEnd, false, &names))
                m_run.push_back({package, false, std::move(names), false});
        }
    }

    // Whether the file has surely set the module of `package` loaded before
    // a load here: as perl compiles it (`compiling`), or as it runs.
    bool Loaded(const std::string& package, bool compiling) const
    {
        return m_loadedAtCompile.count(package) != 0 || (!compiling && Loading() && m_loadedAtRun.count(package) != 0);
    }

    static PerlBaseChange Load(const std::string& package)
    {
        PerlBaseChange change{package, true, {}, false};
        change.load = true;
        return change;
    }

    // Whether "use parent" (its word at `parent`) loads nothing: its first
    // argument is "-norequire" ("-norequire, ...", "qw(-norequire ...)").
    bool ParentNoRequire(size_t parent)
    {
        if (Punct(parent + 1, "-") && Word(parent + 2, "norequire") && Touching(parent + 1, parent + 2))
            return true;
        std::string text = TextBetween(parent, parent + 1);
        if (Word(parent + 1, "qw") || Word(parent + 1, "q"))
            text = TextBetween(parent + 1, parent + 2);
        const size_t first = text.find_first_not_of(" \t\r\n({[<'\"/|!");
        return first != std::string::npos && text.compare(first, 10, "-norequire") == 0;
    }

    // The loads of a statement that loads each package its list names
    // (between tokens `from` and `to`, neither in it), as `changes`: each
    // name written in it, whatever code it stands among (a name "map" or
    // "grep" makes may be any of them); a string not plainly a name (with
    // a variable in it) may name any package.
    void AddLoads(size_t from, size_t to, std::vector<PerlBaseChange>* changes)
    {
        std::vector<std::string> names;
        if (!WrittenNames(from, to, &names))
            m_loadsUnknown = true;
        for (const std::string& name : names) {
            LoadedHere(name);
            if (!IsPerlToolkitWindowClass(name) && !Loaded(name, changes == &m_compiled))
                changes->push_back(Load(name));
        }
    }

    // Bases perhaps added to `package`'s as perl compiles the file, from
    // here on: any of the names written between tokens `from` and `to`
    // (neither in it), none surely; any at all where a string there is
    // not plainly names.
    void CompileAdds(size_t from, size_t to, const std::string& package)
    {
        PerlBaseChange change{package, false, {}, false};
        change.codeMade = true;
        if (WrittenNames(from, to, &change.bases))
            m_compiled.push_back(std::move(change));
        else
            m_compileOpen.insert(package);
    }

    // The names written between tokens `from` and `to` (neither in it),
    // whatever code they stand among: each plain word and each string of
    // names; false where a string is not plainly names (one with a
    // variable in it may be any).
    bool WrittenNames(size_t from, size_t to, std::vector<std::string>* names)
    {
        bool plain = true;
        for (size_t at = from; at < to && at < m_tokens.size(); ++at) {
            AddPerlWindowWork(1);
            const PerlToken& token = m_tokens[at];
            std::string quote;
            if (token.kind == PerlTokenKind::Word && (token.text == "q" || token.text == "qq" || token.text == "qw"))
                quote = token.text;
            else if (at > from && token.kind == PerlTokenKind::Word && PerlPlainPackageName(token.text))
                names->push_back(token.text);
            if (at + 1 < m_tokens.size() && !PerlGapNames(quote + TextBetween(at, at + 1), true, names))
                plain = false;
        }
        return plain;
    }

    // The package a module's file in quotes between tokens `from` and `to`
    // is named for ('Shop/Base.pm': Shop::Base), or empty.
    std::string ModulePackage(size_t from, size_t to)
    {
        const std::string gap = TextBetween(from, to);
        const size_t begin = gap.find_first_not_of(" \t\r\n");
        const size_t end = gap.find_last_not_of(" \t\r\n");
        if (begin == std::string::npos || end <= begin + 4 || (gap[begin] != '\'' && gap[begin] != '"') ||
            gap[end] != gap[begin] || gap.compare(end - 3, 3, ".pm") != 0)
            return std::string();
        std::string name = gap.substr(begin + 1, end - begin - 4);
        for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash))
            name.replace(slash, 1, "::");
        return PerlPlainPackageName(name) ? name : std::string();
    }

    // "$INC{'Shop/Base.pm'} = ..." at `at` (its "INC"): perl takes the
    // module for loaded, so that no later "use base", "require" or
    // "extends" loads its file: in a BEGIN block that surely runs, from
    // there on as perl compiles the file; where the file surely runs it,
    // for what runs after it.
    void ReadIncSet(size_t at)
    {
        if (at == 0 || !Punct(at - 1, "$") || !Touching(at - 1, at) || !Punct(at + 1, "{") || !Punct(at + 2, "}") ||
            !Punct(at + 3, "=") || (at >= 2 && Word(at - 2, "local")))
            return;
        const std::string package = ModulePackage(at + 1, at + 2);
        if (package.empty())
            return;
        if (Current().begin)
            m_loadedAtCompile.insert(package);
        else if (Loading())
            m_loadedAtRun.insert(package);
    }

    // "require NAME", or "require" or "do" of a module's file in quotes
    // ('Shop/Base.pm'), at `at`: a load where it stands as the file runs;
    // in a sub, at any time.
    void ReadRunLoad(size_t at)
    {
        std::string name;
        const PerlToken& next = m_tokens[at + 1];
        if (m_tokens[at].text == "require" && next.kind == PerlTokenKind::Word && PerlPlainPackageName(next.text)) {
            name = next.text;
        } else {
            name = ModulePackage(at, at + 1);
            if (name.empty())
                return;
        }
        LoadedHere(name);
        // (A "do" runs the file however loaded.)
        if (m_tokens[at].text == "require" && Loaded(name, false))
            return;
        if (Current().run == BlockRun::Anytime)
            m_anytimeLoads.insert(name);
        else
            m_run.push_back(Load(name));
    }

    // A module the lines load where they stand ("Shop::Base"), by the
    // package in effect there.
    void LoadedHere(const std::string& module)
    {
        if (m_modules && PerlPlainPackageName(module) && module != "Wx" && module.compare(0, 4, "Wx::") != 0)
            m_loadedBy[module].insert(Current().package);
    }

    // A module's Exporter lists ("our @EXPORT = qw(@ISA);", "push
    // @EXPORT_OK, '@ISA'", "%EXPORT_TAGS = (...)"), where one holds an
    // @ISA, which Exporter's import aliases into its caller; and a call
    // that exports to another package than the caller ("export_to_level",
    // "Exporter::export").
    void ReadExport(size_t at)
    {
        const std::string& text = m_tokens[at].text;
        if (text == "export_to_level" || text == "Exporter::export" || (text == "export" && Punct(at - 1, "->")))
            m_exportsAnywhere = true;
        const size_t name = text.rfind("::") == std::string::npos ? 0 : text.rfind("::") + 2;
        const std::string list = text.substr(name);
        if ((list != "EXPORT" && list != "EXPORT_OK" && list != "EXPORT_TAGS") || at == 0 ||
            (!Punct(at - 1, "@") && !Punct(at - 1, "%")) || !Touching(at - 1, at))
            return;
        if (HoldsIsaWord(TextBetween(at, StatementEnd(at))))
            m_exportsIsa = true;
    }

    // What the modules the lines load may do to other packages' bases
    // (m_modules reads each): those it names may be anything, and so may
    // each package that loads it or names it where it may change its
    // caller's; where it may change any package's, no package shows a
    // window. Its own package's bases follow the loads' rule (Load),
    // except as another module loads it.
    void ReadModules()
    {
        for (const auto& [module, loaders] : m_loadedBy) {
            AddPerlWindowWork(1);
            const PerlModuleBases changes = m_modules(module);
            if (changes.any)
                m_allDoubted = true;
            for (const std::string& package : changes.packages)
                if (package != module || m_module)
                    Unknown(package, true);
            if (!changes.callers)
                continue;
            // A module's import a module of its own inherits, or calls,
            // may change the caller of that one's.
            if (m_module)
                m_callersDoubted = true;
            for (const std::string& package : loaders)
                Unknown(package, true);
            for (const auto& [word, package] : m_named)
                if (word == module || (word.size() > module.size() + 2 && word.compare(0, module.size(), module) == 0 &&
                                       word.compare(module.size(), 2, "::") == 0))
                    Unknown(package, true);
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

    // (use base's lists hold by now only the bases that surely stand.)
    void Apply(const PerlBaseChange& change)
    {
        AddPerlWindowWork(1);
        std::vector<std::string>& bases = m_bases[change.package];
        if (change.set)
            bases.clear();
        if (!change.codeMade)
            bases.insert(bases.end(), change.bases.begin(), change.bases.end());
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
    std::vector<PerlBaseChange> m_compiled;  // use base, use parent: as perl compiles the file
    std::vector<PerlBaseChange> m_run;       // then the statements as they run
    std::unordered_map<std::string, std::vector<std::string>> m_bases;
    size_t m_serial = 0;                     // the blocks read
    std::vector<PendingIsa> m_pending;       // the declarations whose statements have not ended
    std::unordered_map<size_t, std::string> m_declared;  // whose @ISA each declared "ISA" token is
    std::unordered_set<std::string> m_anytimeLoads;   // the packages whose files a sub may load
    bool m_loadsUnknown = false;  // a list of loads code makes: any package's file may be loaded
    std::unordered_set<std::string> m_loadedAtCompile;  // the modules set loaded in BEGIN blocks read
    std::unordered_set<std::string> m_loadedAtRun;      // and as the file runs, where it surely does
    // The packages whose bases may be anything while perl compiles the file
    // (changed in ways not followed in a BEGIN block or a sub, or given
    // bases from strings not plainly names); any package's (an eval's text
    // of use base in a BEGIN block).
    std::unordered_set<std::string> m_compileOpen;
    bool m_compileAllOpen = false;
    bool m_ownIsa = false;  // the file defines a method isa, which base.pm asks
    const PerlModuleBasesOf& m_modules;
    const bool m_module;  // the lines are a module's
    std::string m_subName;  // the name of the sub whose body's "{" is still to come
    // The modules the lines load (wherever: "use", "require", the lists of
    // use base, use parent and extends), each with the packages that load
    // it; and the words that name a package, each with the package it
    // stands in.
    std::map<std::string, std::set<std::string>> m_loadedBy;
    std::vector<std::pair<std::string, std::string>> m_named;
    bool m_callersDoubted = false;  // a module's: it may change its caller's bases
    bool m_exportsIsa = false;      // a module's: an @ISA among what it exports through Exporter
    bool m_exportsAnywhere = false;  // a module's: it exports to a package other than its caller
    int m_textLine = -1;
    std::string m_text;
};

}  // namespace

bool IsPerlToolkitWindowClass(const std::string& name)
{
    return std::binary_search(std::begin(kPerlWindowClasses), std::end(kPerlWindowClasses), name.c_str(),
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

bool PerlPackageIsAWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens, const wxString& package,
                          const PerlModuleBasesOf& modules)
{
    BaseReader reader(lines, tokens, modules, false);
    reader.Read();
    return reader.IsAWindow(package.utf8_string());
}

PerlModuleBases PerlModuleBasesOfLines(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                                       const PerlModuleBasesOf& modules)
{
    BaseReader reader(lines, tokens, modules, true);
    reader.Read();
    return reader.Result();
}
