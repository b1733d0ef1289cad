#include "reading/perl/PerlTokens.h"

#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/text/CharClasses.h"
#include "reading/text/ReadingWork.h"

#include <wx/string.h>

#include <algorithm>

namespace {

using Token = PerlToken;
using TokenKind = PerlTokenKind;

// Whether the character at `at` starts a name's word (no digit).
bool StartsWord(const wxString& c, size_t at)
{
    return at < c.length() && IsNameChar(c[at]) && !(c[at] >= '0' && c[at] <= '9');
}

// The end of a name from `at`: words joined by "::" or by Perl 4's "'"
// (BraceLines leaves in the code only the quotes that join names).
size_t NameEnd(const wxString& c, size_t at)
{
    size_t end = at;
    while (end < c.length()) {
        if (IsNameChar(c[end]))
            ++end;
        else if (c[end] == ':' && end + 2 < c.length() && c[end + 1] == ':' && IsNameChar(c[end + 2]))
            end += 2;
        else if (c[end] == '\'' && end > at && StartsWord(c, end + 1))
            ++end;
        else
            break;
    }
    return end;
}

// A name as perl reads it: Perl 4's "main'ID" is "main::ID".
std::string NameOf(const wxString& text)
{
    wxString name(text);
    name.Replace("'", "::");
    return Utf8String(name);
}

// NameOf(c.Mid(at, end - at)), read straight from the line when the name
// is ASCII (as nearly all are): a file has hundreds of thousands of tokens.
std::string PerlNameAt(const wxString& c, size_t at, size_t end)
{
    std::string name;
    name.reserve(end - at);
    for (size_t i = at; i < end; ++i) {
        const wxUniChar ch = c[i];
        if (!ch.IsAscii())
            return NameOf(c.Mid(at, end - at));
        if (ch == '\'')
            name += "::";
        else
            name += static_cast<char>(ch.GetValue());
    }
    return name;
}

// Utf8String(c.Mid(at, length)), the same way.
std::string PerlTextAt(const wxString& c, size_t at, size_t length)
{
    std::string text;
    for (size_t i = at; i < at + length && i < c.length(); ++i) {
        const wxUniChar ch = c[i];
        if (!ch.IsAscii())
            return Utf8String(c.Mid(at, length));
        text += static_cast<char>(ch.GetValue());
    }
    return text;
}

// Whether "$]" (perl's version) stands at `at`, not the end of a prototype's
// group ("sub f(\[$@])").
bool VersionVariable(const wxString& c, size_t at)
{
    if (c[at] != '$' || at + 1 >= c.length() || c[at + 1] != ']')
        return false;
    for (size_t i = at; i > 0; --i) {
        if (c[i - 1] == ']')
            return true;
        if (c[i - 1] == '[')
            return !(i > 1 && c[i - 2] == '\\');
    }
    return true;
}

// At least the number of tokens of the code: a token starts at a character
// that is no blank and doesn't go on a name, at most; and a format head may
// add a ";" per line.
size_t PerlTokenRoom(const SourceLines& code)
{
    size_t room = code.size();
    for (const wxString& c : code) {
        bool inName = false;
        for (const wxUniChar ch : c) {
            const bool name = IsNameChar(ch);
            room += !IsBlankChar(ch) && !(name && inName);
            inName = name;
        }
    }
    return room;
}

// Whether the word `token` is a statement's label where a ":" of its line
// follows it ("LINE:", "L :"): any name but those of the quoting operators
// (whose ":" is their delimiter), even a keyword's ("sub: package B;").
bool LabelWord(const Token& token)
{
    const std::string& text = token.text;
    if (token.kind != TokenKind::Word || text.empty() || (text[0] >= '0' && text[0] <= '9') ||
        text.find("::") != std::string::npos || text[0] == '$')
        return false;
    for (const char* quoting : {"q", "qq", "qw", "qr", "qx", "m", "s", "y", "tr"})
        if (text == quoting)
            return false;
    return true;
}

// A statement's label only names it for next, last, redo and goto: it is
// no token, so that the statement after it starts where every reader looks
// for one ("L: package B;" is package B's, as perl reads it).
void DropLabels(std::vector<Token>* tokens)
{
    std::vector<Token>& all = *tokens;
    size_t kept = 0;
    for (size_t at = 0; at < all.size(); ++at) {
        const bool label = LabelWord(all[at]) && PerlStatementStartsAfter(kept == 0 ? nullptr : &all[kept - 1]) &&
                           at + 1 < all.size() && all[at + 1].kind == TokenKind::Punct && all[at + 1].text == ":" &&
                           all[at + 1].line == all[at].line &&
                           !(at + 2 < all.size() && all[at + 2].text == ":" && all[at + 2].column == all[at + 1].end);
        if (label) {
            ++at;
            continue;
        }
        if (kept != at)
            all[kept] = std::move(all[at]);
        ++kept;
    }
    all.resize(kept);
}

}  // namespace

std::vector<PerlToken> ReadPerlTokens(const SourceLines& code)
{
    std::vector<Token> tokens;
    // A big file's tokens take megabytes: room for them at once spares the
    // copies and the fresh pages of growing the vector step by step.
    tokens.reserve(PerlTokenRoom(code));
    for (size_t n = 0; n < code.size(); ++n) {
        const wxString& c = code[n];
        const int line = static_cast<int>(n);
        const size_t first = tokens.size();
        size_t at = 0;
        while (at < c.length()) {
            const wxUniChar ch = c[at];
            if (IsBlankChar(ch)) {
                ++at;
                continue;
            }
            if (IsNameChar(ch)) {
                const size_t end = NameEnd(c, at);
                tokens.push_back({TokenKind::Word, PerlNameAt(c, at, end), line, at, end});
                at = end;
                continue;
            }
            // "::name" is main's.
            if (ch == ':' && at + 2 < c.length() && c[at + 1] == ':' && IsNameChar(c[at + 2])) {
                const size_t end = NameEnd(c, at + 2);
                tokens.push_back({TokenKind::Word, "main" + PerlNameAt(c, at, end), line, at, end});
                at = end;
                continue;
            }
            // "$]" is a variable: its "]" closes no bracket.
            if (VersionVariable(c, at)) {
                tokens.push_back({TokenKind::Word, "$]", line, at, at + 2});
                at += 2;
                continue;
            }
            const wxUniChar next = at + 1 < c.length() ? c[at + 1] : wxUniChar(0);
            if ((ch == '=' && (next == '>' || next == '=' || next == '~')) || (ch == '-' && next == '>')) {
                tokens.push_back({TokenKind::Punct, PerlTextAt(c, at, 2), line, at, at + 2});
                at += 2;
                continue;
            }
            tokens.push_back({TokenKind::Punct, PerlTextAt(c, at, 1), line, at, at + 1});
            ++at;
        }
        // A format's head ("format NAME =") ends with its picture lines (text
        // to BraceLines): what follows starts a statement.
        const size_t count = tokens.size() - first;
        if ((count == 2 || count == 3) && tokens[first].kind == TokenKind::Word && tokens[first].text == "format" &&
            tokens.back().text == "=" && (count == 2 || tokens[first + 1].kind == TokenKind::Word))
            tokens.push_back({TokenKind::Punct, ";", line, c.length(), c.length()});
    }
    DropLabels(&tokens);
    return tokens;
}

std::vector<PerlToken> PerlFileTokens(const SourceLines& lines)
{
    return ReadPerlTokens(BraceCodeLines(CodeLanguage::Perl, lines));
}

PerlFileReading ReadPerlFile(const SourceLines& lines)
{
    PerlFileReading file;
    file.scan = ScanPerlLines(lines);
    file.tokens = ReadPerlTokens(BraceCodeLines(lines, file.scan));
    return file;
}

std::string PerlScalarAt(const std::vector<PerlToken>& tokens, size_t at)
{
    if (at + 1 >= tokens.size())
        return std::string();
    const PerlToken& sigil = tokens[at];
    const PerlToken& name = tokens[at + 1];
    if (sigil.kind != PerlTokenKind::Punct || sigil.text != "$" || name.kind != PerlTokenKind::Word ||
        name.line != sigil.line || name.column != sigil.end)
        return std::string();
    return "$" + name.text;
}

bool PerlStatementStartsAfter(const PerlToken* before)
{
    if (!before)
        return true;
    const std::string& text = before->text;
    return before->kind == PerlTokenKind::Punct && (text == ";" || text == "{" || text == "}");
}

int PerlBracketStep(const PerlToken& token)
{
    if (token.kind != PerlTokenKind::Punct || token.text.size() != 1)
        return 0;
    const char c = token.text[0];
    return c == '{' || c == '(' || c == '[' ? 1 : c == '}' || c == ')' || c == ']' ? -1 : 0;
}

namespace {

bool IsPunct(const std::vector<PerlToken>& tokens, size_t at, const char* text)
{
    return at < tokens.size() && tokens[at].kind == PerlTokenKind::Punct && tokens[at].text == text;
}

}  // namespace

std::string PerlTextBetween(const SourceLines& lines, const PerlToken& first, const PerlToken& last)
{
    std::string text;
    for (int line = first.line; line <= last.line; ++line) {
        if (line < 0 || static_cast<size_t>(line) >= lines.size())
            continue;
        const wxString& whole = lines[static_cast<size_t>(line)];
        const size_t begin = line == first.line ? std::min(first.end, whole.length()) : 0;
        const size_t end = line == last.line ? std::min(last.column, whole.length()) : whole.length();
        if (line != first.line)
            text += '\n';
        if (end > begin)
            text += Utf8String(whole.Mid(begin, end - begin));
    }
    return text;
}

size_t PerlClosingBracket(const std::vector<PerlToken>& tokens, size_t open)
{
    int depth = 0;
    for (size_t at = open; at < tokens.size(); ++at) {
        depth += PerlBracketStep(tokens[at]);
        if (depth == 0)
            return at;
    }
    return tokens.size();
}

std::vector<PerlSub> ReadPerlSubs(const std::vector<PerlToken>& tokens)
{
    // Each bracket's partner (tokens.size() where none), in one pass: a
    // nest of subs costs what its tokens cost, not its depth times them.
    std::vector<size_t> partner(tokens.size(), tokens.size());
    std::vector<size_t> open;
    for (size_t at = 0; at < tokens.size(); ++at) {
        const int step = PerlBracketStep(tokens[at]);
        if (step > 0) {
            open.push_back(at);
        } else if (step < 0 && !open.empty()) {
            partner[open.back()] = at;
            partner[at] = open.back();
            open.pop_back();
        }
    }
    AddPerlWindowWork(tokens.size());
    std::vector<PerlSub> subs;
    for (size_t at = 0; at < tokens.size(); ++at) {
        if (!IsPunct(tokens, at, "{") || at == 0)
            continue;
        PerlSub sub;
        size_t head = at;
        if (IsPunct(tokens, head - 1, ")")) {
            // The "(" of a prototype or a signature.
            const size_t opening = partner[head - 1] < tokens.size() && IsPunct(tokens, partner[head - 1], "(")
                                       ? partner[head - 1]
                                       : tokens.size();
            if (opening == tokens.size() || opening == 0)
                continue;
            sub.signature = opening;
            head = opening;
        }
        const auto isSub = [&](size_t index) {
            return tokens[index].kind == PerlTokenKind::Word && tokens[index].text == "sub" &&
                   !(index > 0 && IsPunct(tokens, index - 1, "->"));
        };
        if (isSub(head - 1)) {
            sub.head = head - 1;
        } else if (head > 1 && tokens[head - 1].kind == PerlTokenKind::Word && isSub(head - 2)) {
            sub.head = head - 2;
            sub.name = tokens[head - 1].text;
        } else {
            continue;
        }
        sub.open = at;
        sub.close = partner[at];
        subs.push_back(sub);
    }
    return subs;
}

wxString PerlPackageWalk::At(int line)
{
    for (; m_next < m_classes.size() && m_classes[m_next].head <= line; ++m_next)
        m_open.push_back(m_next);
    while (!m_open.empty() && m_classes[m_open.back()].end <= line)
        m_open.pop_back();
    return m_open.empty() ? wxString("main") : m_classes[m_open.back()].name;
}
