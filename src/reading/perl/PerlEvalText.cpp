#include "reading/perl/PerlEvalText.h"

#include "codegen/Utf8Text.h"

namespace {

bool PatternNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The end of a bracketed group from its opening bracket at `at` (nesting
// counted, escapes skipped), or the text's end.
size_t PatternGroupEnd(const std::string& text, size_t at)
{
    const char open = text[at];
    const char close = open == '[' ? ']' : '}';
    int depth = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == open)
            ++depth;
        else if (text[at] == close && --depth == 0)
            return at + 1;
    }
    return text.size();
}

// The end of a variable interpolated from its sigil at `at` ("$name",
// "${...}", "@{...}", "$x->[1]{a}", "$Shop::total"), or `at` when none
// starts there.
size_t InterpolatedEnd(const std::string& text, size_t at)
{
    size_t end = at + 1;
    if (end < text.size() && text[end] == '{') {
        end = PatternGroupEnd(text, end);
    } else if (end < text.size() && (PatternNameChar(text[end]) || text[end] == ':')) {
        while (end < text.size() && (PatternNameChar(text[end]) ||
                                     (text[end] == ':' && end + 2 < text.size() && text[end + 1] == ':' &&
                                      PatternNameChar(text[end + 2]))))
            end += text[end] == ':' ? 2 : 1;
    } else {
        return at;
    }
    // Elements and dereferences that follow.
    for (;;) {
        const size_t arrow = text.compare(end, 2, "->") == 0 ? end + 2 : end;
        if (arrow < text.size() && (text[arrow] == '[' || text[arrow] == '{'))
            end = PatternGroupEnd(text, arrow);
        else
            return end;
    }
}

// The package a "package" statement of the pattern names, from `at`.
std::string PatternName(const std::string& pattern, size_t at)
{
    while (at < pattern.size() && (pattern[at] == ' ' || pattern[at] == '\t' || pattern[at] == '\n'))
        ++at;
    std::string name;
    while (at < pattern.size() && (PatternNameChar(pattern[at]) || pattern[at] == ':' ||
                                   pattern[at] == kPerlUnknown || pattern[at] == kPerlThisPackage))
        name += pattern[at++];
    return name;
}

// Whether a package name of the pattern may be `package`: it is, or it
// holds a value made at run time.
bool MayBePackage(const std::string& name, const std::string& package)
{
    return name == package || name == std::string(1, kPerlThisPackage) ||
           name.find(kPerlUnknown) != std::string::npos;
}

}  // namespace

std::string PerlStringPattern(const wxString& text, bool interpolating, char open)
{
    const std::string in = Utf8String(text);
    std::string out;
    for (size_t at = 0; at < in.size(); ++at) {
        const char c = in[at];
        if (c == '\\' && at + 1 < in.size()) {
            const char next = in[++at];
            if (!interpolating) {
                if (next != '\\' && next != open)
                    out += '\\';
                out += next;
            } else {
                // "\n", "\t", "\x{263A}": a character that is no code of
                // a name; "\$", "\@", "\\": the character itself.
                out += PatternNameChar(next) ? ' ' : next;
            }
        } else if (interpolating && (c == '$' || c == '@') && InterpolatedEnd(in, at) != at) {
            at = InterpolatedEnd(in, at) - 1;
            out += kPerlUnknown;
        } else {
            out += c;
        }
    }
    return out;
}

bool PerlEvalMayBindHere(const std::string& pattern, const std::string& package)
{
    bool here = true;  // the package in effect in the text is the eval's
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (!PatternNameChar(pattern[at]) || (at > 0 && PatternNameChar(pattern[at - 1])))
            continue;
        size_t end = at;
        while (end < pattern.size() && PatternNameChar(pattern[end]))
            ++end;
        const std::string word = pattern.substr(at, end - at);
        const char before = at > 0 ? pattern[at - 1] : ' ';
        const bool code = before != '$' && before != '@' && before != '%' && before != '&' && before != ':' &&
                          before != '>';
        if (code && word == "package") {
            here = MayBePackage(PatternName(pattern, end), package);
        } else if (code && word == "sub") {
            size_t next = end;
            while (next < pattern.size() && (pattern[next] == ' ' || pattern[next] == '\t' || pattern[next] == '\n'))
                ++next;
            // "sub {", "sub (": anonymous.
            if (next < pattern.size() && (pattern[next] == '{' || pattern[next] == '('))
                continue;
            const std::string name = PatternName(pattern, next);
            const size_t split = name.rfind("::");
            if (split == std::string::npos ? here : MayBePackage(name.substr(0, split), package))
                return true;
        }
        at = end - 1;
    }
    return false;
}
