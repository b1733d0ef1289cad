#include "reading/csharp/CSharpTypeShapes.h"

#include "reading/csharp/CSharpTokens.h"
#include "reading/text/WordLists.h"

#include <algorithm>

// The names carry "Shape": a unity build compiles the other C# readers,
// with helpers of their own, in the same unit.
namespace {

bool ShapeAt(const std::vector<CsToken>& t, size_t i, const char* text)
{
    return i < t.size() && t[i].text == text;
}

bool ShapeWord(const std::vector<CsToken>& t, size_t i)
{
    return i < t.size() && t[i].word;
}

// Past the type arguments that open at `i` ("<int, List<T>>"), or `i`.
size_t ShapePastTypeArguments(const std::vector<CsToken>& t, size_t i)
{
    if (!ShapeAt(t, i, "<"))
        return i;
    int depth = 0;
    for (; i < t.size(); ++i) {
        if (t[i].text == "<")
            ++depth;
        else if (t[i].text == ">" && --depth == 0)
            return i + 1;
        else if (IsOneOf(t[i].text, {"{", "}", ";"}))
            return i;
    }
    return i;
}

// The first token of the line (tokens are in the order of their lines).
size_t ShapeLineStart(const std::vector<CsToken>& t, int line)
{
    return static_cast<size_t>(std::lower_bound(t.begin(), t.end(), line,
                                                [](const CsToken& token, int l) { return token.line < l; }) -
                               t.begin());
}

// The token that names the member on its line: its name, or an indexer's
// "this" before its "[".
size_t ShapeNameToken(const std::vector<CsToken>& t, const DeclaredName& member, size_t from)
{
    size_t indexer = t.size();
    for (size_t i = from; i < t.size() && t[i].line == member.line; ++i) {
        if (t[i].word && CsNameOf(t[i]) == member.name && !ShapeAt(t, i - 1, "."))
            return i;
        if (indexer == t.size() && t[i].text == "this" && ShapeAt(t, i + 1, "["))
            indexer = i;
    }
    return member.name == "Item" ? indexer : t.size();
}

CSharpMemberShape ShapeOfMember(const std::vector<CsToken>& t, const DeclaredName& member, bool inInterface)
{
    CSharpMemberShape shape{member.name, member.line, member.kind};
    const size_t name = ShapeNameToken(t, member, ShapeLineStart(t, member.line));
    // A member only another #if branch declares: taken as seen, with a
    // setter, as a build that declares it may have it.
    if (name >= t.size()) {
        shape.visible = true;
        shape.setter = true;
        return shape;
    }
    // The modifiers stand between the member before it and its name.
    bool sealed = false;
    for (size_t i = name; i-- > 0 && !IsOneOf(t[i].text, {";", "{", "}"});) {
        const std::string& word = t[i].text;
        shape.visible = shape.visible || IsOneOf(word, {"public", "protected", "internal"});
        shape.overridable = shape.overridable || IsOneOf(word, {"virtual", "abstract", "override"});
        sealed = sealed || word == "sealed";
    }
    shape.visible = shape.visible || inInterface;
    shape.overridable = shape.overridable && !sealed;
    if (member.kind == MemberKind::Property) {
        size_t at = name + 1;
        if (t[name].text == "this" && ShapeAt(t, at, "["))
            at = CsGroupEnd(t, at);
        if (ShapeAt(t, at, "{")) {
            const size_t end = CsGroupEnd(t, at);
            int depth = 0;
            for (size_t i = at; i < end; ++i) {
                const char c = CsByteOf(t[i]);
                depth += (c == '(' || c == '[' || c == '{') - (c == ')' || c == ']' || c == '}');
                shape.setter = shape.setter || (depth == 1 && IsOneOf(t[i].text, {"set", "init"}));
            }
        } else if (ShapeAt(t, name - 1, "(") || ShapeAt(t, name - 1, ",")) {
            // A record's parameter: a property with an init accessor.
            shape.setter = true;
        }
    }
    return shape;
}

}  // namespace

std::vector<wxString> CSharpHeadBases(const std::vector<CsToken>& t, size_t at)
{
    std::vector<wxString> bases;
    at = ShapePastTypeArguments(t, at);
    if (ShapeAt(t, at, "("))
        at = CsGroupEnd(t, at);
    if (!ShapeAt(t, at, ":"))
        return bases;
    ++at;
    while (ShapeWord(t, at) && t[at].text != "where") {
        if (t[at].text == "global" && ShapeAt(t, at + 1, ":") && ShapeAt(t, at + 2, ":"))
            at += 3;
        wxString name;
        while (ShapeWord(t, at)) {
            name << (name.empty() ? "" : ".") << CsNameOf(t[at]);
            at = ShapePastTypeArguments(t, at + 1);
            if (!ShapeAt(t, at, ".") || !ShapeWord(t, at + 1))
                break;
            ++at;
        }
        if (!name.empty())
            bases.push_back(name);
        if (ShapeAt(t, at, "("))
            at = CsGroupEnd(t, at);
        if (!ShapeAt(t, at, ","))
            break;
        ++at;
    }
    return bases;
}

std::vector<CSharpTypeShape> ReadCSharpTypeShapes(const CSharpBuildReading& build, const SourceStructure& structure)
{
    const std::vector<CsToken>& t = build.tokens;
    std::vector<CSharpTypeShape> shapes;
    for (const DeclaredClass& declared : structure.classes) {
        CSharpTypeShape shape;
        shape.name = declared.name;
        shape.head = declared.head;
        shape.space = declared.space;
        shape.partial = declared.partial;
        for (size_t i = ShapeLineStart(t, declared.head); i < t.size() && t[i].line == declared.head; ++i) {
            if (!t[i].word || CsNameOf(t[i]) != declared.name || i == 0 ||
                !IsOneOf(t[i - 1].text, {"class", "struct", "interface", "enum", "record"}))
                continue;
            shape.keyword = t[i - 1].text == "class" || t[i - 1].text == "struct"
                                ? (i >= 2 && t[i - 2].text == "record" ? "record" : t[i - 1].text)
                                : t[i - 1].text;
            shape.bases = CSharpHeadBases(t, i + 1);
            break;
        }
        // An enum's names are its values, no members a class inherits.
        if (shape.keyword != "enum")
            for (const DeclaredName& member : declared.members)
                shape.members.push_back(ShapeOfMember(t, member, shape.keyword == "interface"));
        shapes.push_back(std::move(shape));
    }
    return shapes;
}
