/*
 * Turns C# source lines into tokens, with the preprocessor's conditional lines taken into account.
 * Each line is first cut down to its code and the word of its directive, if it has one. The #if
 * groups among those lines are then measured for branches and brace depth, and from that a set of
 * branches can be picked as one flag per line. The tokenizer reads the flagged lines alone, and
 * two helpers work on its tokens. Line indexes tie the stages together, so all of them must be
 * given the same line list.
 */
#include "reading/csharp/CSharpTokens.h"

#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/text/CharClasses.h"
#include "reading/text/WordLists.h"

#include <wx/intl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The letter a "\u0041" or "\U00000041" in a name spells, as UTF-8 into
// *out; the escape's length, 0 where none starts at `at`.
size_t TakeCsNameEscape(const std::string& code, size_t at, std::string* out)
{
    if (at + 1 >= code.size() || code[at] != '\\' || (code[at + 1] != 'u' && code[at + 1] != 'U'))
        return 0;
    const size_t digits = code[at + 1] == 'u' ? 4 : 8;
    // A cut-off escape is turned down here, so the loop below can't read past the end.
    if (at + 2 + digits > code.size())
        return 0;
    unsigned long letter = 0;
    for (size_t i = at + 2; i < at + 2 + digits; ++i) {
        const char c = code[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
        // Setting bit 0x20 folds capitals to small letters, so both 'C' and 'c' give 2 + 10 = 12.
        letter = letter * 16 + static_cast<unsigned long>(IsDigitByte(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    // Eight digits can spell more than Unicode holds. As with the other refusals, *out is still
    // untouched at this point, so the caller can go on as if no escape were there.
    if (letter > 0x10FFFF)
        return 0;
    *out += wxString(wxUniChar(static_cast<wxUint32>(letter))).utf8_string();
    return 2 + digits;
}

}  // namespace

std::vector<CsCodeLine> ReadCsCodeLines(const SourceLines& lines)
{
    BraceLineScanner scanner(CodeLanguage::CSharp);
    std::vector<CsCodeLine> read;
    read.reserve(lines.size());
    std::string utf8;
    for (const wxString& text : lines) {
        AssignUtf8(text, &utf8);
        std::string_view bytes(utf8);
        // A byte order mark before the first line is no code.
        if (read.empty() && bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        // One scanner takes the lines in file order, blank ones too, so that read[i] stays the
        // reading of lines[i].
        BraceLine line = scanner.Next(bytes);
        CsCodeLine out;
        out.code = std::move(line.code);
        out.continued = line.continued;
        size_t at = out.code.find_first_not_of(" \t\f\v\r");
        // A continued line is no directive even when it begins with '#'.
        if (!out.continued && at != std::string::npos && out.code[at] == '#') {
            // Blanks may stand between the '#' and its word: "#  if" reads as "if".
            at = out.code.find_first_not_of(" \t", at + 1);
            size_t end = at;
            while (end < out.code.size() && IsNameByte(out.code[end]))
                ++end;
            // A '#' alone on its line gets "#" as its word, because an empty directive marks a
            // line of code to the later stages.
            out.directive = at == std::string::npos ? std::string("#") : out.code.substr(at, end - at);
        }
        read.push_back(std::move(out));
    }
    return read;
}

CsPreprocessor::CsPreprocessor(const std::vector<CsCodeLine>& lines, std::vector<StructureDoubt>* doubts)
{
    struct Group
    {
        int ifLine = -1;
        // The #if opens the first branch itself; each #elif or #else adds one.
        int branches = 1;
        bool sawElse = false;
        std::vector<std::pair<int, int>> depths;  // each closed branch: (net, lowest)
        // Both count from the start of the current branch: net is braces opened less braces
        // closed, lowest the deepest dip below the start. "} else {" gives (0, -1) and "{ }" gives
        // (0, 0), so net alone would not tell them apart.
        int net = 0;
        int lowest = 0;
    };
    std::vector<Group> open;
    m_branchCount.assign(lines.size(), 0);
    m_hasElse.assign(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const CsCodeLine& line = lines[i];
        const std::string& d = line.directive;
        if (d == "if") {
            Group group;
            group.ifLine = static_cast<int>(i);
            open.push_back(group);
        } else if (IsOneOf(d, {"elif", "else"})) {
            // Nothing may follow an #else but #endif. A stray line is reported and skipped,
            // leaving the group around it as it was.
            if (open.empty() || open.back().sawElse) {
                AddDoubt(doubts, static_cast<int>(i), _("an #elif or #else that belongs to no #if"));
                continue;
            }
            Group& group = open.back();
            group.depths.push_back({group.net, group.lowest});
            group.net = group.lowest = 0;
            ++group.branches;
            group.sawElse = d == "else";
        } else if (d == "endif") {
            if (open.empty()) {
                AddDoubt(doubts, static_cast<int>(i), _("an #endif that belongs to no #if"));
                continue;
            }
            Group group = open.back();
            open.pop_back();
            group.depths.push_back({group.net, group.lowest});
            // An #if without #else has an empty branch besides: its
            // braces count, its reading adds no name.
            if (!group.sawElse)
                group.depths.push_back({0, 0});
            // If no two neighbours differ, all branches are equal. An #if holding one "{" and no
            // #else compares (1, 0) with (0, 0) and is uneven; with an #else that also opens one
            // brace it is even.
            if (std::adjacent_find(group.depths.begin(), group.depths.end(),
                                   [](auto a, auto b) { return a != b; }) != group.depths.end())
                m_uneven.push_back({group.ifLine, static_cast<int>(i),
                                    group.sawElse ? _("the branches of #if and #else leave the braces at "
                                                      "different depths")
                                                  : _("the lines of this #if leave the braces at another "
                                                      "depth than a build without them does")});
            // Stored at the line of the #if, where Active() looks it up. An #if that is never
            // closed keeps the count 0.
            m_branchCount[static_cast<size_t>(group.ifLine)] = group.branches;
            m_hasElse[static_cast<size_t>(group.ifLine)] = group.sawElse;
            m_most = std::max(m_most, group.branches);
            // The group as a whole moves the braces of the branch around it
            // as its first branch does.
            if (!open.empty()) {
                // The dip is measured from the depth before the group, so lowest must be updated
                // ahead of net. At net 1, a first branch of (-1, -2) makes lowest -1 and then net
                // 0.
                Group& around = open.back();
                around.lowest = std::min(around.lowest, around.net + group.depths.front().second);
                around.net += group.depths.front().first;
            }
        } else if (d.empty() && !open.empty()) {
            Group& group = open.back();
            for (const char c : line.code) {
                if (c == '{')
                    ++group.net;
                else if (c == '}')
                    group.lowest = std::min(group.lowest, --group.net);
            }
        }
    }
    // Of several groups left open, the innermost is the one reported.
    if (!open.empty())
        AddDoubt(doubts, open.back().ifLine, _("an #if without its #endif"));
    // Only the address is kept: the caller's lines must outlive this object and stay unchanged
    // while Active() is in use.
    m_lines = &lines;
}

// Picks branch number `choice`, counted from 0, in every group, or the last branch where a group
// has fewer. With `none`, a group without #else has no branch picked at all. Directive lines
// themselves stay inactive.
std::vector<bool> CsPreprocessor::Active(int choice, bool none) const
{
    const std::vector<CsCodeLine>& lines = *m_lines;
    std::vector<bool> active(lines.size(), false);
    struct Open
    {
        int chosen = 0;
        int branch = 0;
    };
    std::vector<Open> open;
    int inactive = 0;  // open groups that are not in their chosen branch
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& d = lines[i].directive;
        if (d == "if") {
            const int count = std::max(1, m_branchCount[i]);
            // With two branches, choice 2 becomes min(2, 1) = 1, the second. For `none` the pick
            // is the count itself, one past the last branch, which no line of the group reaches.
            open.push_back({none && !m_hasElse[i] ? count : std::min(choice, count - 1), 0});
            inactive += open.back().chosen != 0;
        } else if (IsOneOf(d, {"elif", "else"}) && !open.empty()) {
            // The group's old share is taken out before its branch moves on and the new one is
            // added after, so it counts at most once. A line is active when no group around it, at
            // any level, counts here.
            inactive -= open.back().chosen != open.back().branch;
            ++open.back().branch;
            inactive += open.back().chosen != open.back().branch;
        } else if (d == "endif" && !open.empty()) {
            inactive -= open.back().chosen != open.back().branch;
            open.pop_back();
        } else if (d.empty()) {
            active[i] = inactive == 0;
        }
    }
    return active;
}

void CsPreprocessor::AddDoubt(std::vector<StructureDoubt>* doubts, int line, const wxString& reason)
{
    // A caller may pass null to do without the doubts; the branch counts are worked out all the
    // same.
    if (doubts)
        doubts->push_back(StructureDoubt::WholeFile(line, reason));
}

std::vector<CsToken> CsTokens(const std::vector<CsCodeLine>& lines, const std::vector<bool>& active)
{
    std::vector<CsToken> tokens;
    // About a token in four bytes of code: a big file's tokens are moved
    // seldom as they grow.
    size_t bytes = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        bytes += active[i] ? lines[i].code.size() : 0;
    tokens.reserve(bytes / 4);
    std::string escaped;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!active[i])
            continue;
        const std::string& code = lines[i].code;
        for (size_t at = 0; at < code.size();) {
            const char c = code[at];
            if (IsBlankByte(c)) {
                ++at;
                continue;
            }
            CsToken token;
            token.line = static_cast<int>(i);
            // "@class" is a name, not the keyword; so is a word with an
            // escape ("\u0063lass"), kept as "@class" with its letters.
            escaped.clear();
            const size_t start = at;
            // Steps over the '@' while `start` stays on it, so the token's text keeps the mark and
            // can't equal a keyword.
            if (c == '@' && at + 1 < code.size() && IsNameByte(code[at + 1]))
                ++at;
            bool anyEscape = false;
            while (at < code.size()) {
                // A run of plain name bytes, then perhaps an escape.
                const size_t run = at;
                while (at < code.size() && IsNameByte(code[at]))
                    ++at;
                escaped.append(code, run, at - run);
                token.word = token.word || at > run;
                const size_t before = escaped.size();
                const size_t length = TakeCsNameEscape(code, at, &escaped);
                if (!length)
                    break;
                anyEscape = anyEscape || escaped.size() - before != 1 || escaped[before] != code[at];
                token.word = true;
                at += length;
            }
            // A byte that belongs to no word becomes a token by itself, so "=>" gives two. Without
            // this step the loop would stay on that byte forever.
            if (!token.word)
                ++at;
            if (anyEscape)
                token.text = "@" + escaped;
            else
                token.text.assign(code, start, at - start);
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

// The index just past the bracket that closes the one at `open`, or the token count if it is never
// closed. The three kinds share one depth and are not matched against each other: in "(a[0])" the
// depth runs 1, 2, 1, 0 and the result is 6.
size_t CsGroupEnd(const std::vector<CsToken>& tokens, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        const char c = CsByteOf(tokens[i]);
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && --depth == 0)
            return i + 1;
    }
    return tokens.size();
}

wxString CsNameOf(const CsToken& token)
{
    const std::string& text = token.text;
    return wxString::FromUTF8(text[0] == '@' ? text.substr(1) : text);
}
