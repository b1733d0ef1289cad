#include "reading/text/BraceLines.h"

#include "codegen/Utf8Text.h"
#include "reading/text/CharClasses.h"
#include "reading/text/WordLists.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

void Blank(std::string& code, size_t from, size_t to)
{
    for (size_t i = from; i < to && i < code.size(); ++i)
        code[i] = ' ';
}

// The word that ends at `end` (exclusive).
std::string_view WordBefore(std::string_view line, size_t end)
{
    size_t start = end;
    while (start > 0 && IsNameByte(line[start - 1]))
        --start;
    return line.substr(start, end - start);
}

// Perl: the word at `at` follows a sigil ("$q", "@s", "%y", "&m", "*tr"),
// or is the name in "$#q", the last index of @q (so "$#{q}" and "$#$q",
// whose braces and "$" say it already).
bool PerlSigilBefore(std::string_view line, size_t at)
{
    const char before = at > 0 ? line[at - 1] : 0;
    return (before && strchr("$@%&*", before)) || (before == '#' && at > 1 && line[at - 2] == '$');
}

// Perl: the word at `at` follows "->", "::" or "-": a method's name, a
// package's part, a file test or a hash key written bare ("-s").
bool PerlMemberBefore(std::string_view line, size_t at)
{
    const char before = at > 0 ? line[at - 1] : 0;
    return (before == '>' && at > 1 && line[at - 2] == '-') || before == ':' || before == '-';
}

// C++: the R at `r` begins a raw string: "R", "u8R", "uR", "UR" or "LR" as a
// whole word.
bool RawStringPrefix(std::string_view line, size_t r)
{
    const std::string_view word = WordBefore(line, r + 1);
    return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

// C++: the quote at `at` stands between the digits of a number (1'000).
bool DigitSeparator(std::string_view line, size_t at)
{
    if (at == 0 || at + 1 >= line.size() || !IsNameByte(line[at - 1]) || !IsNameByte(line[at + 1]))
        return false;
    size_t start = at;
    while (start > 0 && (IsNameByte(line[start - 1]) || line[start - 1] == '\'' || line[start - 1] == '.'))
        --start;
    return IsDigitByte(line[start]);
}

char ClosingBracket(char open)
{
    switch (open) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '<': return '>';
    default: return open;
    }
}


bool StartsWithWord(std::string_view line, const char* word)
{
    const size_t length = strlen(word);
    return line.substr(0, length) == word && (line.size() == length || !IsNameByte(line[length]));
}

// Perl: the head of a format, "format NAME =" (the name may be left out)
// alone on its line.
bool FormatHeadLine(std::string_view line)
{
    size_t at = SkipBlankBytes(line, 0);
    if (!StartsWithWord(line.substr(at), "format"))
        return false;
    at = SkipBlankBytes(line, at + 6);
    while (at < line.size() && (IsNameByte(line[at]) || line[at] == ':'))
        ++at;
    at = SkipBlankBytes(line, at);
    if (at >= line.size() || line[at] != '=')
        return false;
    return SkipBlankBytes(line, at + 1) == line.size();
}

// Perl: the line that ends a format, a "." in its first column and nothing
// but blanks after it.
bool FormatEndLine(std::string_view line)
{
    return !line.empty() && line[0] == '.' && SkipBlankBytes(line, 1) == line.size();
}

// Perl: documentation starts with "=word" at the start of a statement.
bool PodStartLine(std::string_view line)
{
    return line.size() > 1 && line[0] == '=' &&
           ((line[1] >= 'a' && line[1] <= 'z') || (line[1] >= 'A' && line[1] <= 'Z'));
}

// A line that holds no code at all: it goes on a text and all of it is blank.
void BlankTextLine(BraceLine& out)
{
    out.continued = true;
    Blank(out.code, 0, out.code.size());
}

bool StartsIdentifier(char c)
{
    return IsNameByte(c) && !IsDigitByte(c);
}

// Perl: the quote at `quote`, right after the word `word`, joins it to the
// name after it as Perl 4's package separator ("main'ID", "$main'ID",
// "isn't"): perl reads a word before it as a name unless the word is a
// function or operator that takes a string ("print'x'").
bool PackageQuote(std::string_view line, size_t quote, std::string_view word, bool sigil)
{
    if (quote + 1 >= line.size() || line[quote] != '\'' || !StartsIdentifier(line[quote + 1]) || word.empty() ||
        IsDigitByte(word[0]))
        return false;
    return sigil || !IsOneOf(word, {"print", "printf", "sprintf", "say", "return", "die", "warn", "eq", "ne", "lt",
                                    "gt", "le", "ge", "cmp", "x", "and", "or", "not", "xor", "if", "unless", "while",
                                    "until", "push", "unshift", "join", "split", "require", "use", "no", "do", "eval",
                                    "local", "my", "our", "lc", "uc", "lcfirst", "ucfirst", "length", "ref", "defined",
                                    "exists", "delete", "bless", "open", "chr", "ord"});
}

}  // namespace

void BraceLineScanner::StartPerlQuote(char open, int parts)
{
    m_state = State::PerlQuote;
    m_open = open;
    m_close = ClosingBracket(open);
    m_depth = 0;
    m_parts = parts;
}

int BraceLineScanner::OpenQuoteLine() const
{
    const bool open = m_state == State::String || m_state == State::PerlQuote || m_state == State::PerlSecondOpen;
    return open ? m_quoteStart : -1;
}

int BraceLineScanner::OpenTextLine() const
{
    return m_heredocs.empty() ? OpenQuoteLine() : m_heredocStart;
}

BraceLine BraceLineScanner::Next(std::string_view line)
{
    // The compilers and perl take a NUL in code for a blank; in a string or
    // a comment it is one character like any other, which this reading
    // blanks anyway.
    if (line.find('\0') != std::string_view::npos) {
        m_nulsBlanked.assign(line.data(), line.size());
        std::replace(m_nulsBlanked.begin(), m_nulsBlanked.end(), '\0', ' ');
        line = m_nulsBlanked;
    }
    ++m_line;
    m_comment = std::string::npos;
    BraceLine out;
    out.code.assign(line.data(), line.size());
    if (m_language == CodeLanguage::Perl && ReadPerlTextLine(line, out))
        return out;
    const bool formatHead = FormatHeadDue(line);
    out.continued = m_state != State::Code;
    size_t at = 0;
    while (at < line.size()) {
        if (m_state == State::Code)
            ReadCode(line, out.code, at);
        else
            ReadText(line, out.code, at);
    }
    EndLine(line);
    // The picture lines follow the head's line (here-documents opened on
    // it would come first, and a format head opens none).
    if (formatHead && m_state == State::Code)
        m_state = State::Format;
    out.comment = m_comment;
    return out;
}

bool BraceLineScanner::ReadPerlTextLine(std::string_view line, BraceLine& out)
{
    if (!m_heredocs.empty()) {
        BlankTextLine(out);
        ReadHeredocLine(line);
        return true;
    }
    switch (m_state) {
    case State::End:
        BlankTextLine(out);
        return true;
    case State::Pod:
        BlankTextLine(out);
        if (StartsWithWord(line, "=cut"))
            m_state = State::Code;
        return true;
    case State::Format:
        BlankTextLine(out);
        if (FormatEndLine(line)) {
            m_state = State::Code;
            m_lastCode = ';';
            m_lastWord.clear();
        }
        return true;
    case State::Code:
        if (PodStartLine(line)) {
            BlankTextLine(out);
            if (!StartsWithWord(line, "=cut"))
                m_state = State::Pod;
            return true;
        }
        // The line itself is still code; the data follows it.
        if (StartsWithWord(line, "__END__") || StartsWithWord(line, "__DATA__")) {
            m_state = State::End;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void BraceLineScanner::ReadHeredocLine(std::string_view line)
{
    std::string_view text = line;
    while (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    const Heredoc& open = m_heredocs[m_heredoc];
    if (open.indented)
        text = text.substr(SkipBlankBytes(text, 0));
    if (text == open.terminator && ++m_heredoc == m_heredocs.size()) {
        m_heredocs.clear();
        m_heredoc = 0;
    }
}

bool BraceLineScanner::FormatHeadDue(std::string_view line) const
{
    return m_language == CodeLanguage::Perl && m_state == State::Code && m_heredocs.empty() &&
           (m_lastCode == 0 || strchr(";{}", m_lastCode)) && FormatHeadLine(line);
}

bool EndsInSplice(std::string_view line)
{
    size_t end = line.size();
    while (end > 0 && IsBlankByte(line[end - 1]))
        --end;
    return end > 0 && line[end - 1] == '\\';
}

void BraceLineScanner::EndLine(std::string_view line)
{
    if (m_state == State::Interpolated)
        EndCSharpLine();
    if (m_state == State::String) {
        const bool continuedString = m_language == CodeLanguage::Perl ||
                                     (m_language == CodeLanguage::Cpp && m_close == '"' && EndsInSplice(line));
        if (!continuedString)
            m_state = State::Code;
    }
    // "// installed under C:\Shop\": the comment takes the next line too.
    if (m_state == State::LineComment && !EndsInSplice(line))
        m_state = State::Code;
    m_heredoc = 0;
}

void BraceLineScanner::ReadCode(std::string_view line, std::string& code, size_t& at)
{
    switch (m_language) {
    case CodeLanguage::Cpp: ReadCppCode(line, code, at); break;
    case CodeLanguage::CSharp: ReadCSharpCode(line, code, at); break;
    case CodeLanguage::Perl: ReadPerlCode(line, code, at); break;
    case CodeLanguage::Python: at = line.size(); break;
    }
}

bool BraceLineScanner::ReadSlashComment(std::string_view line, std::string& code, size_t& at)
{
    if (line[at] != '/' || at + 1 >= line.size())
        return false;
    if (line[at + 1] == '/') {
        Blank(code, at, line.size());
        m_comment = at;
        at = line.size();
        if (m_language == CodeLanguage::Cpp)
            m_state = State::LineComment;
        return true;
    }
    if (line[at + 1] == '*') {
        Blank(code, at, at + 2);
        at += 2;
        m_state = State::BlockComment;
        return true;
    }
    return false;
}

void BraceLineScanner::OpenString(std::string& code, size_t& at, char close)
{
    code[at++] = ' ';
    m_state = State::String;
    m_close = close;
    m_escapes = true;
}

void BraceLineScanner::ReadCppCode(std::string_view line, std::string& code, size_t& at)
{
    for (; at < line.size(); ++at) {
        const char c = line[at];
        if (ReadSlashComment(line, code, at))
            return;
        if (c == '"') {
            if (at > 0 && line[at - 1] == 'R' && RawStringPrefix(line, at - 1)) {
                const size_t paren = line.find('(', at + 1);
                const std::string_view delimiter =
                    paren == std::string_view::npos ? std::string_view() : line.substr(at + 1, paren - at - 1);
                if (paren != std::string_view::npos && delimiter.size() <= 16 &&
                    delimiter.find_first_of(" \t\\)\"") == std::string_view::npos) {
                    m_delimiter = ")" + std::string(delimiter) + "\"";
                    Blank(code, at, paren + 1);
                    at = paren + 1;
                    m_state = State::RawString;
                    return;
                }
            }
            OpenString(code, at, '"');
            return;
        }
        if (c == '\'' && !DigitSeparator(line, at)) {
            OpenString(code, at, '\'');
            return;
        }
    }
}

void BraceLineScanner::ReadCSharpCode(std::string_view line, std::string& code, size_t& at)
{
    // A preprocessor line is no statement: its words (#region Joe's
    // corner) open no string; a comment may follow it.
    if (SkipBlankBytes(line, 0) >= at && SkipBlankBytes(line, at) < line.size() &&
        line[SkipBlankBytes(line, at)] == '#') {
        const size_t comment = line.find("//", at);
        if (comment != std::string_view::npos) {
            Blank(code, comment, line.size());
            m_comment = comment;
        }
        at = line.size();
        return;
    }
    for (; at < line.size(); ++at) {
        const char c = line[at];
        if (ReadSlashComment(line, code, at))
            return;
        if (c == '\'') {
            OpenString(code, at, '\'');
            return;
        }
        if (c != '"')
            continue;
        size_t quotes = 0;
        while (at + quotes < line.size() && line[at + quotes] == '"')
            ++quotes;
        const char before = at > 0 ? line[at - 1] : 0;
        const char beforeThat = at > 1 ? line[at - 2] : 0;
        // A verbatim string (@"", $@"", @$"") is never raw: its quotes after
        // the first are an escaped quote ("""C:\shop.exe"" --run").
        const bool verbatim = before == '@' || (before == '$' && beforeThat == '@');
        if (quotes >= 3 && !verbatim) {
            m_delimiter.assign(quotes, '"');
            Blank(code, at, at + quotes);
            at += quotes;
            m_state = State::RawQuotes;
            return;
        }
        if (before == '$' || (before == '@' && beforeThat == '$')) {
            PushCSharpText(line, at);
            code[at++] = ' ';
            m_state = State::Interpolated;
            return;
        }
        if (before == '@') {
            code[at++] = ' ';
            m_state = State::Verbatim;
            return;
        }
        OpenString(code, at, '"');
        return;
    }
}

void BraceLineScanner::PushCSharpText(std::string_view line, size_t at)
{
    CSharpText text;
    text.kind = line[at];
    const char before = at > 0 ? line[at - 1] : 0;
    const char beforeThat = at > 1 ? line[at - 2] : 0;
    if (text.kind == '"' && (before == '$' || (before == '@' && beforeThat == '$'))) {
        text.kind = '$';
        text.verbatim = before == '@' || beforeThat == '@';
    } else if (text.kind == '"' && before == '@') {
        text.kind = '@';
    }
    m_csharpTexts.push_back(text);
}

void BraceLineScanner::ReadCSharpTexts(std::string_view line, std::string& code, size_t& at)
{
    // Everything up to the outermost string's end is text, the holes'
    // code too: none of it is a statement's brace.
    while (at < line.size() && !m_csharpTexts.empty()) {
        const CSharpText& text = m_csharpTexts.back();
        code[at] = ' ';
        size_t step = 1;
        if (text.kind == '"' || text.kind == '\'')
            step = ReadCSharpQuoted(line[at]);
        else if (text.kind == '@' || (text.kind == '$' && !text.hole))
            step = ReadCSharpStringBody(line, at);
        else
            ReadCSharpHole(line, at);
        if (step == 2 && at + 1 < line.size())
            code[at + 1] = ' ';
        at += step;
    }
    if (m_csharpTexts.empty())
        m_state = State::Code;
}

size_t BraceLineScanner::ReadCSharpQuoted(char c)
{
    if (c == '\\')
        return 2;
    if (c == m_csharpTexts.back().kind)
        m_csharpTexts.pop_back();
    return 1;
}

size_t BraceLineScanner::ReadCSharpStringBody(std::string_view line, size_t at)
{
    CSharpText& text = m_csharpTexts.back();
    const char c = line[at];
    const char next = at + 1 < line.size() ? line[at + 1] : 0;
    const bool verbatim = text.kind == '@' || text.verbatim;
    if (c == '"' && verbatim && next == '"')
        return 2;
    if (c == '"') {
        m_csharpTexts.pop_back();
        return 1;
    }
    if (c == '\\' && !verbatim)
        return 2;
    if (text.kind == '$' && (c == '{' || c == '}') && next == c)
        return 2;
    if (text.kind == '$' && c == '{')
        text = CSharpText{'$', text.verbatim, true, false, 0};
    return 1;
}

void BraceLineScanner::ReadCSharpHole(std::string_view line, size_t at)
{
    CSharpText& text = m_csharpTexts.back();
    const char c = line[at];
    const char next = at + 1 < line.size() ? line[at + 1] : 0;
    if (text.format) {
        if (c == '}')
            text.hole = text.format = false;
    } else if (c == '"' || c == '\'') {
        PushCSharpText(line, at);
    } else if (c == '(' || c == '[' || c == '{') {
        ++text.depth;
    } else if ((c == ')' || c == ']' || c == '}') && text.depth > 0) {
        --text.depth;
    } else if (c == '}') {
        text.hole = false;
    } else if (c == ':' && text.depth == 0 && next != ':' && (at == 0 || line[at - 1] != ':')) {
        text.format = true;
    }
}

void BraceLineScanner::EndCSharpLine()
{
    // Only verbatim strings go on over lines (an interpolated verbatim
    // string with its holes); a plain string, character or interpolated
    // string left open ends with its line.
    while (!m_csharpTexts.empty() && m_csharpTexts.back().kind != '@' &&
           !(m_csharpTexts.back().kind == '$' && m_csharpTexts.back().verbatim))
        m_csharpTexts.pop_back();
    if (m_csharpTexts.empty() && m_state == State::Interpolated)
        m_state = State::Code;
}

bool BraceLineScanner::ReadHeredocHead(std::string_view line, size_t& at)
{
    if (line[at] != '<' || at + 1 >= line.size() || line[at + 1] != '<')
        return false;
    size_t i = at + 2;
    Heredoc heredoc;
    if (i < line.size() && line[i] == '~') {
        heredoc.indented = true;
        ++i;
    }
    const size_t quote = SkipBlankBytes(line, i);
    size_t end = std::string_view::npos;
    // "<<`CMD`" quotes a command, which perl hands the shell as it stands.
    if (quote < line.size() && (line[quote] == '"' || line[quote] == '\'' || line[quote] == '`')) {
        const size_t close = line.find(line[quote], quote + 1);
        if (close != std::string_view::npos) {
            heredoc.terminator = std::string(line.substr(quote + 1, close - quote - 1));
            end = close + 1;
        }
    } else {
        // "<<\EOT" is "<<'EOT'".
        if (i + 1 < line.size() && line[i] == '\\' && StartsIdentifier(line[i + 1]))
            ++i;
        if (i < line.size() && StartsIdentifier(line[i])) {
            end = i;
            while (end < line.size() && IsNameByte(line[end]))
                ++end;
            heredoc.terminator = std::string(line.substr(i, end - i));
        }
    }
    if (end == std::string_view::npos)
        return false;
    if (m_heredocs.empty())
        m_heredocStart = m_line - 1;
    m_heredocs.push_back(heredoc);
    at = end - 1;
    return true;
}

bool BraceLineScanner::OpensStatementBlock() const
{
    switch (m_lastCode) {
    case 0:
    case ';':
    case '{':
    case ')':  // if (...) {, sub NAME($$) {
        return true;
    case 'a':
        return IsOneOf(m_lastWord, {"else", "continue", "BEGIN", "END", "INIT", "CHECK", "UNITCHECK", "map", "grep",
                                    "sort"}) ||
               IsOneOf(m_wordBefore, {"sub", "package"});
    default:
        return false;
    }
}

bool BraceLineScanner::OperandBefore() const
{
    if (m_lastCode == ')' || m_lastCode == ']' || m_lastCode == '}')
        return true;
    return m_lastCode == 'a' && !IsOneOf(m_lastWord, {"local", "return", "and", "or", "not", "if", "unless"});
}

void BraceLineScanner::ReadPerlCode(std::string_view line, std::string& code, size_t& at)
{
    for (; at < line.size(); ++at) {
        const char c = line[at];
        const char next = at + 1 < line.size() ? line[at + 1] : 0;
        if (IsBlankByte(c))
            continue;
        if (c == '#') {
            Blank(code, at, line.size());
            m_comment = at;
            at = line.size();
            return;
        }
        // $# (the last index) and the punctuation variables ($' $" $` $/
        // $\ $, $; $! $& $. $| $? $+ $0): no quote, comment or match. So is
        // a glob of one where a term is due ("*\" = ...", "local *, = ...");
        // after an operand, "*" is a product.
        const bool punctuation = next && strchr("#'\"`/\\,;!&.|?+0", next);
        if ((c == '$' && punctuation) || (c == '*' && next != '#' && punctuation && !OperandBefore())) {
            ++at;
            NoteOperand();
            continue;
        }
        if (c == '"' || c == '\'' || c == '`') {
            m_quoteStart = m_line - 1;
            OpenString(code, at, c);
            NoteOperand();
            return;
        }
        if (ReadHeredocHead(line, at)) {
            NoteOperand();
            continue;
        }
        if (IsNameByte(c)) {
            if (ReadPerlWord(line, code, at))
                return;
            continue;
        }
        if (c == '/' && ReadPerlSlash(line, code, at))
            return;
        // After a statement's block a new statement starts: a match, not a
        // division ("} /^>/ && do { ... };").
        if (c == '{') {
            m_statementBlocks.push_back(OpensStatementBlock());
        } else if (c == '}' && !m_statementBlocks.empty()) {
            const bool statement = m_statementBlocks.back();
            m_statementBlocks.pop_back();
            if (statement) {
                m_lastCode = ';';
                m_lastWord.clear();
                continue;
            }
        }
        m_lastCode = c;
        m_lastWord.clear();
    }
}

void BraceLineScanner::NoteOperand()
{
    m_lastCode = 'a';
    m_lastWord.clear();
}

bool BraceLineScanner::ReadPerlWord(std::string_view line, std::string& code, size_t& at)
{
    size_t end = at;
    while (end < line.size() && IsNameByte(line[end]))
        ++end;
    const std::string_view word = line.substr(at, end - at);
    const bool sigil = PerlSigilBefore(line, at);
    const bool member = PerlMemberBefore(line, at);
    // A sub's name is no operator ("sub m { ... }").
    const bool subName = m_lastCode == 'a' && m_lastWord == "sub";
    if (!sigil && !member && !subName && IsOneOf(word, {"q", "qq", "qw", "qr", "m", "s", "tr", "y"})) {
        const size_t open = SkipBlankBytes(line, end);
        const char d = open < line.size() ? line[open] : 0;
        // "y," in a list ("x, y, z") is a word; "m,a," a match.
        const bool delimiter = d && !IsNameByte(d) && !(open > end && d == '#') && !strchr("=;)}", d) &&
                               !(d == ',' && word == "y");
        if (delimiter) {
            code[open] = ' ';
            at = open + 1;
            m_quoteStart = m_line - 1;
            StartPerlQuote(d, IsOneOf(word, {"s", "tr", "y"}) ? 1 : 0);
            return true;
        }
    }
    // Words joined by "::" or by a package quote are one name.
    for (;;) {
        if (end + 2 < line.size() && line[end] == ':' && line[end + 1] == ':' && IsNameByte(line[end + 2]))
            end += 2;
        else if (PackageQuote(line, end, word, sigil || member))
            ++end;
        else
            break;
        while (end < line.size() && IsNameByte(line[end]))
            ++end;
    }
    m_wordBefore = m_lastCode == 'a' ? m_lastWord : std::string();
    m_lastCode = 'a';
    m_lastWord = sigil ? std::string() : std::string(WordBefore(line, end));
    at = end - 1;
    return false;
}

bool BraceLineScanner::ReadPerlSlash(std::string_view line, std::string& code, size_t& at)
{
    bool due = true;
    if (m_lastCode == 'a')
        due = IsOneOf(m_lastWord, {"split", "grep", "map", "if", "unless", "and", "or", "not", "return", "while",
                                   "until", "join", "push", "unshift", "when", "x", "lt", "gt", "le", "ge", "eq", "ne",
                                   "cmp"});
    else if (m_lastCode == ')' || m_lastCode == ']' || m_lastCode == '}')
        due = false;
    if (due) {
        code[at++] = ' ';
        m_quoteStart = m_line - 1;
        StartPerlQuote('/', 0);
        return true;
    }
    // A division, or the defined-or operator "//" ("//="): an operand is
    // due after it.
    if (at + 1 < line.size() && line[at + 1] == '/')
        ++at;
    return false;
}

void BraceLineScanner::ReadText(std::string_view line, std::string& code, size_t& at)
{
    switch (m_state) {
    case State::BlockComment:
        ReadTextUpTo(line, code, at, "*/");
        return;
    case State::LineComment:
        Blank(code, at, line.size());
        at = line.size();
        return;
    case State::RawString:
    case State::RawQuotes:
        ReadTextUpTo(line, code, at, m_delimiter);
        return;
    case State::Interpolated:
        ReadCSharpTexts(line, code, at);
        return;
    case State::Verbatim:
        ReadVerbatimString(line, code, at);
        return;
    case State::String:
        ReadString(line, code, at);
        return;
    case State::PerlSecondOpen:
        ReadPerlSecondOpen(line, code, at);
        return;
    case State::PerlQuote:
        ReadPerlQuote(line, code, at);
        return;
    default:
        at = line.size();
        return;
    }
}

void BraceLineScanner::ReadTextUpTo(std::string_view line, std::string& code, size_t& at, std::string_view end)
{
    const size_t found = line.find(end, at);
    const size_t stop = found == std::string_view::npos ? line.size() : found + end.size();
    Blank(code, at, stop);
    at = stop;
    if (found != std::string_view::npos)
        m_state = State::Code;
}

void BraceLineScanner::ReadVerbatimString(std::string_view line, std::string& code, size_t& at)
{
    for (; at < line.size(); ++at) {
        code[at] = ' ';
        if (line[at] != '"')
            continue;
        if (at + 1 < line.size() && line[at + 1] == '"') {
            code[++at] = ' ';
            continue;
        }
        ++at;
        m_state = State::Code;
        return;
    }
}

void BraceLineScanner::ReadString(std::string_view line, std::string& code, size_t& at)
{
    for (; at < line.size(); ++at) {
        code[at] = ' ';
        if (m_escapes && line[at] == '\\') {
            if (at + 1 < line.size())
                code[++at] = ' ';
            continue;
        }
        if (line[at] == m_close) {
            ++at;
            m_state = State::Code;
            return;
        }
    }
}

void BraceLineScanner::ReadPerlSecondOpen(std::string_view line, std::string& code, size_t& at)
{
    at = SkipBlankBytes(line, at);
    // A comment may stand between the parts: "s{a} # note".
    if (at < line.size() && line[at] == '#') {
        Blank(code, at, line.size());
        m_comment = at;
        at = line.size();
    }
    if (at < line.size()) {
        code[at] = ' ';
        StartPerlQuote(line[at++], 0);
    }
}

void BraceLineScanner::ReadPerlQuote(std::string_view line, std::string& code, size_t& at)
{
    for (; at < line.size(); ++at) {
        const char c = line[at];
        code[at] = ' ';
        if (c == '\\') {
            if (at + 1 < line.size())
                code[++at] = ' ';
            continue;
        }
        if (m_open != m_close && c == m_open) {
            ++m_depth;
            continue;
        }
        if (c != m_close)
            continue;
        if (m_depth > 0) {
            --m_depth;
            continue;
        }
        ++at;
        EndPerlQuotePart(line, at);
        return;
    }
}

void BraceLineScanner::EndPerlQuotePart(std::string_view line, size_t& at)
{
    if (m_parts > 0) {
        // s/a/b/ goes on with the same delimiter; s{a}{b} opens anew.
        --m_parts;
        if (m_open != m_close)
            m_state = State::PerlSecondOpen;
        return;
    }
    m_state = State::Code;
    // Modifiers (/gi, /e) are letters of the operator, no word.
    while (at < line.size() && ((line[at] >= 'a' && line[at] <= 'z') || (line[at] >= 'A' && line[at] <= 'Z')))
        ++at;
    m_lastCode = 'a';
    m_lastWord.clear();
}

namespace {

// The bytes a character takes in UTF-8.
size_t Utf8Length(wxUniChar c)
{
    const wxUint32 value = c.GetValue();
    return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

}  // namespace

BraceOpenTexts BracePerlOpenTexts(const SourceLines& lines)
{
    BraceOpenTexts texts;
    texts.quoteStart.reserve(lines.size());
    BraceLineScanner scanner(CodeLanguage::Perl);
    std::string utf8;
    for (const wxString& line : lines) {
        AssignUtf8(line, &utf8);
        scanner.Next(utf8);
        texts.quoteStart.push_back(scanner.OpenQuoteLine());
    }
    texts.openAtEnd = scanner.OpenTextLine();
    return texts;
}

namespace {

// An ASCII line (a byte a character) in *out, its characters blanked where
// its reading (`read`, of its bytes utf8) blanked them: the code's bytes
// differ from the line's only there.
template <class Text>
void BlankAsciiNoCode(const std::string& utf8, const BraceLine& read, Text* out)
{
    const size_t end = std::min(read.code.size(), utf8.size());
    for (size_t i = 0; i < end; ++i)
        if (read.code[i] != utf8[i] && read.code[i] == ' ')
            (*out)[i] = ' ';
}

// The line with every character that its reading (`read`, of its bytes
// utf8) blanked turned into a blank, into *out.
void BlankNoCode(const wxString& line, bool ascii, const std::string& utf8, const BraceLine& read, wxString* out)
{
    *out = line;
    if (ascii) {
        BlankAsciiNoCode(utf8, read, out);
        return;
    }
    size_t byte = 0;
    for (size_t i = 0; i < line.length() && byte < read.code.size(); ++i) {
        const wxUniChar c = line[i];
        if (read.code[byte] == ' ' && c != ' ')
            (*out)[i] = ' ';
        byte += Utf8Length(c);
    }
}

}  // namespace

void BraceCodeBytes(const wxString& line, bool ascii, const std::string& utf8, const BraceLine& read,
                    std::string* out)
{
    if (ascii) {
        *out = utf8;
        BlankAsciiNoCode(utf8, read, out);
        return;
    }
    // A blanked character of several bytes becomes one blank byte.
    wxString code;
    BlankNoCode(line, ascii, utf8, read, &code);
    AssignUtf8(code, out);
}

SourceLines BraceCodeLines(CodeLanguage language, const SourceLines& lines)
{
    if (language == CodeLanguage::Python)
        return lines;
    BraceLineScanner scanner(language);
    SourceLines code(lines.size());
    std::string utf8;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool ascii = AssignUtf8(lines[i], &utf8);
        BlankNoCode(lines[i], ascii, utf8, scanner.Next(utf8), &code[i]);
    }
    return code;
}

BraceScan ScanPerlLines(const SourceLines& lines)
{
    BraceScan scan;
    scan.lines.reserve(lines.size());
    scan.texts.quoteStart.reserve(lines.size());
    BraceLineScanner scanner(CodeLanguage::Perl);
    std::string utf8;
    for (const wxString& line : lines) {
        AssignUtf8(line, &utf8);
        scan.lines.push_back(scanner.Next(utf8));
        scan.texts.quoteStart.push_back(scanner.OpenQuoteLine());
    }
    scan.texts.openAtEnd = scanner.OpenTextLine();
    return scan;
}

SourceLines BraceCodeLines(const SourceLines& lines, const BraceScan& scan)
{
    SourceLines code(lines.size());
    std::string utf8;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool ascii = AssignUtf8(lines[i], &utf8);
        BlankNoCode(lines[i], ascii, utf8, scan.lines[i], &code[i]);
    }
    return code;
}
