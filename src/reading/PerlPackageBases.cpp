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

bool BaseNameChar(char c)
{
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The package names that the text between two tokens of a statement holds:
// the words of its strings ("'Wx::Frame'", "qw(Exporter Wx::Panel)"),
// which the tokens leave out. The text between two tokens is only blanks,
// strings and comments, so a comment ("# was Wx::Frame") ends what is
// read of the line.
void AddQuotedNames(const std::string& text, std::vector<std::string>* names)
{
    const std::string code = text.substr(0, text.find('#'));
    for (size_t at = 0; at < code.size();) {
        if (!BaseNameChar(code[at]) || (code[at] >= '0' && code[at] <= '9')) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < code.size() &&
               (BaseNameChar(code[end]) || (code.compare(end, 2, "::") == 0 && end + 2 < code.size() &&
                                        BaseNameChar(code[end + 2]))))
            end += code[end] == ':' ? 2 : 1;
        std::string name = code.substr(at, end - at);
        // The quoting operators' own words ("qw( ... )").
        if (name != "q" && name != "qq" && name != "qw")
            names->push_back(std::move(name));
        at = end;
    }
}

// Reads the bases the file gives its packages, in one pass over its tokens.
class BaseReader
{
public:
    BaseReader(const SourceLines& lines, const std::vector<PerlToken>& tokens, const SourceStructure& structure)
        : m_lines(lines), m_tokens(tokens), m_walk(structure)
    {
    }

    // Each package's bases, as the file leaves them.
    std::unordered_map<std::string, std::vector<std::string>> Read()
    {
        for (size_t at = 0; at < m_tokens.size(); ++at) {
            AddPerlWindowWork(1);
            if (at == 0 || Punct(at - 1, ";") || Punct(at - 1, "{") ||
                Punct(at - 1, "}"))
                at = ReadStatement(at);
        }
        return std::move(m_bases);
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

    // The statement from `at`, where it gives bases; the index of the last
    // token read.
    size_t ReadStatement(size_t at)
    {
        const PerlToken& first = m_tokens[at];
        if (first.kind != PerlTokenKind::Word)
            return ReadIsaAssignment(at, at);
        // "use base ...", "use parent -norequire, ...".
        if (first.text == "use" && (Word(at + 1, "base") || Word(at + 1, "parent")))
            return AddBases(Package(at), at + 1, false);
        // Moo's, Moose's and Mouse's "extends 'Wx::Frame';", which sets them.
        if (first.text == "extends")
            return AddBases(Package(at), at, true);
        // "our @ISA = ...".
        if (first.text == "our" || first.text == "local")
            return ReadIsaAssignment(at, at + 1);
        // "push @ISA, ...", "unshift( @ISA, ... )".
        if (first.text == "push" || first.text == "unshift") {
            const size_t array = Punct(at + 1, "(") ? at + 2 : at + 1;
            const std::string package = IsaPackage(at, array);
            if (!package.empty() && Punct(array + 2, ","))
                return AddBases(package, array + 2, false);
        }
        return at;
    }

    // "@ISA = ..." (or "@Shop::Till::ISA = ...") from `array`: the bases
    // set anew.
    size_t ReadIsaAssignment(size_t statement, size_t array)
    {
        const std::string package = IsaPackage(statement, array);
        if (package.empty() || !Punct(array + 2, "="))
            return statement;
        return AddBases(package, array + 2, true);
    }

    // The package whose @ISA stands at `array` ("@ISA", "@Shop::ISA"), in
    // the statement from `statement`; empty where none does.
    std::string IsaPackage(size_t statement, size_t array)
    {
        if (!Punct(array, "@") || array + 1 >= m_tokens.size())
            return std::string();
        const PerlToken& name = m_tokens[array + 1];
        if (name.kind != PerlTokenKind::Word || name.line != m_tokens[array].line ||
            name.column != m_tokens[array].end)
            return std::string();
        if (name.text == "ISA")
            return Package(statement);
        if (name.text.size() > 5 && name.text.compare(name.text.size() - 5, 5, "::ISA") == 0)
            return name.text.substr(0, name.text.size() - 5);
        return std::string();
    }

    // A line's text in UTF-8, converted once however many gaps it holds.
    const std::string& LineText(int line)
    {
        if (line != m_textLine) {
            m_textLine = line;
            m_text = m_lines[static_cast<size_t>(line)].utf8_string();
        }
        return m_text;
    }

    std::string Package(size_t at) { return m_walk.At(m_tokens[at].line).utf8_string(); }

    // The names the strings of the statement after token `from` hold, up
    // to its ";" (or the bracket that closes around it): bases of
    // `package`, in place of those it had where `set`. The index of the
    // statement's last token.
    size_t AddBases(const std::string& package, size_t from, bool set)
    {
        std::vector<std::string> names;
        bool made = false;
        int depth = 0;
        size_t at = from;
        for (; at + 1 < m_tokens.size(); ++at) {
            AddPerlWindowWork(1);
            const PerlToken& token = m_tokens[at];
            const PerlToken& next = m_tokens[at + 1];
            // Names that code makes ("$class", "'Wx::' . $kind",
            // "__PACKAGE__ . '::Base'") are none the reader knows.
            made = made || token.text == "$" || token.text == "." || token.text == "__PACKAGE__";
            for (int line = token.line; line <= next.line; ++line) {
                const std::string& text = LineText(line);
                const size_t begin = line == token.line ? std::min(token.end, text.size()) : 0;
                const size_t end = line == next.line ? std::min(next.column, text.size()) : text.size();
                if (end > begin)
                    AddQuotedNames(text.substr(begin, end - begin), &names);
            }
            depth += PerlBracketStep(next);
            if (depth < 0 || (depth == 0 && next.kind == PerlTokenKind::Punct && next.text == ";"))
                break;
        }
        std::vector<std::string>& bases = m_bases[package];
        if (set)
            bases.clear();
        if (!made)
            bases.insert(bases.end(), names.begin(), names.end());
        return at;
    }

    const SourceLines& m_lines;
    const std::vector<PerlToken>& m_tokens;
    PerlPackageWalk m_walk;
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

bool PerlPackageIsAWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                          const SourceStructure& structure, const wxString& package)
{
    const std::unordered_map<std::string, std::vector<std::string>> bases =
        BaseReader(lines, tokens, structure).Read();
    // Up the bases, each package once (a circle of them shows nothing).
    std::vector<std::string> open{package.utf8_string()};
    std::unordered_set<std::string> seen(open.begin(), open.end());
    while (!open.empty()) {
        const std::string at = open.back();
        open.pop_back();
        const auto found = bases.find(at);
        if (found == bases.end())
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
