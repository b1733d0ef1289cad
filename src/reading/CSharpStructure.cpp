// C#: the types a file declares and the names their bodies bind, read from
// the code of its lines (reading/BraceLines blanks strings and comments).
//
// The preprocessor: the reader follows the first branch of every
// #if/#elif/#else/#endif, as a build with every symbol of the #if lines
// defined would; the names the other branches declare count as well, read
// in a pass that takes each group's second (third, ...) branch (an #if
// without #else its one branch again). Where the branches of a group leave
// the braces at different depths, or pass a depth the others don't, the
// reading of one build says nothing of another's: a doubt at the #if line;
// so is a doubt in any pass, which would leave the names only that build
// declares unread.
//
// The declarations are read as the compiler's grammar has them: a type body
// holds members, each ending in a ";" or a body in braces; a method's,
// accessor's or initializer's body is skipped whole (its local functions and
// lambdas bind no name of the type). Constructors, finalizers, operators and
// explicit interface implementations ("void IFoo.Bar()") bind no name a
// member of the type could collide with; an indexer binds "Item"; a
// record's parameters are properties, a class's primary constructor's are
// not.
#include "codegen/Utf8Text.h"
#include "reading/BraceLines.h"
#include "reading/CharClasses.h"
#include "reading/SourceStructure.h"
#include "reading/WordLists.h"

#include <wx/intl.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

// The names carry "Cs": a unity build compiles the readers of the other
// languages, with tokens and readers of their own, in the same unit.
namespace {

struct CsToken
{
    std::string text;
    int line = -1;
    bool word = false;
};


bool IsModifier(const std::string& word)
{
    return IsOneOf(word, {"public", "private", "protected", "internal", "static", "readonly", "const", "volatile",
                        "virtual", "override", "abstract", "sealed", "extern", "unsafe", "new", "partial", "async",
                        "fixed", "event", "implicit", "explicit", "ref", "required", "file", "scoped"});
}

bool IsTypeKeyword(const std::string& word)
{
    return IsOneOf(word, {"class", "struct", "interface", "enum", "record"});
}

// A line's code as read for the structure.
struct CodeLine
{
    std::string code;
    bool continued = false;
    std::string directive;  // "if", "else", "region", ... for a preprocessor line
};

std::vector<CodeLine> ReadCodeLines(const SourceLines& lines)
{
    BraceLineScanner scanner(CodeLanguage::CSharp);
    std::vector<CodeLine> read;
    read.reserve(lines.size());
    std::string utf8;
    for (const wxString& text : lines) {
        AssignUtf8(text, &utf8);
        std::string_view bytes(utf8);
        // A byte order mark before the first line is no code.
        if (read.empty() && bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        BraceLine line = scanner.Next(bytes);
        CodeLine out;
        out.code = std::move(line.code);
        out.continued = line.continued;
        size_t at = out.code.find_first_not_of(" \t\f\v\r");
        if (!out.continued && at != std::string::npos && out.code[at] == '#') {
            at = out.code.find_first_not_of(" \t", at + 1);
            size_t end = at;
            while (end < out.code.size() && IsNameByte(out.code[end]))
                ++end;
            out.directive = at == std::string::npos ? std::string("#") : out.code.substr(at, end - at);
        }
        read.push_back(std::move(out));
    }
    return read;
}

// The #if groups: for every line, whether a reading that takes branch
// `choice` of each group (the last one written where a group has fewer)
// reads it.
// Also checks the groups' braces (with `doubts`, at choice 0) and counts
// the most branches a group has.
class PreprocessorReading
{
public:
    PreprocessorReading(const std::vector<CodeLine>& lines, std::vector<StructureDoubt>* doubts)
    {
        struct Group
        {
            int ifLine = -1;
            int branches = 1;
            bool sawElse = false;
            std::vector<std::pair<int, int>> depths;  // each closed branch: (net, lowest)
            int net = 0;
            int lowest = 0;
        };
        std::vector<Group> open;
        m_branchCount.assign(lines.size(), 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            const CodeLine& line = lines[i];
            const std::string& d = line.directive;
            if (d == "if") {
                Group group;
                group.ifLine = static_cast<int>(i);
                open.push_back(group);
            } else if (IsOneOf(d, {"elif", "else"})) {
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
                if (std::adjacent_find(group.depths.begin(), group.depths.end(),
                                       [](auto a, auto b) { return a != b; }) != group.depths.end())
                    AddDoubt(doubts, group.ifLine,
                             _("the branches of #if and #else leave the braces at different depths"));
                m_branchCount[static_cast<size_t>(group.ifLine)] = group.branches;
                m_most = std::max(m_most, group.branches);
                // The group as a whole moves the braces of the branch around it
                // as its first branch does.
                if (!open.empty()) {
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
        if (!open.empty())
            AddDoubt(doubts, open.back().ifLine, _("an #if without its #endif"));
        m_lines = &lines;
    }

    int MostBranches() const { return m_most; }

    std::vector<bool> Active(int choice) const
    {
        const std::vector<CodeLine>& lines = *m_lines;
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
                open.push_back({std::min(choice, count - 1), 0});
                inactive += open.back().chosen != 0;
            } else if (IsOneOf(d, {"elif", "else"}) && !open.empty()) {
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

    static void AddDoubt(std::vector<StructureDoubt>* doubts, int line, const wxString& reason)
    {
        if (doubts)
            doubts->push_back({line, reason});
    }

private:
    const std::vector<CodeLine>* m_lines = nullptr;
    std::vector<int> m_branchCount;  // at each #if line
    int m_most = 1;
};

std::vector<CsToken> Tokens(const std::vector<CodeLine>& lines, const std::vector<bool>& active)
{
    std::vector<CsToken> tokens;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!active[i])
            continue;
        const std::string& code = lines[i].code;
        for (size_t at = 0; at < code.size();) {
            const char c = code[at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++at;
                continue;
            }
            CsToken token;
            token.line = static_cast<int>(i);
            // "@class" is a name, not the keyword.
            const size_t start = at;
            if (c == '@' && at + 1 < code.size() && IsNameByte(code[at + 1]))
                ++at;
            if (IsNameByte(code[at])) {
                while (at < code.size() && IsNameByte(code[at]))
                    ++at;
                token.word = true;
            } else {
                ++at;
            }
            token.text = code.substr(start, at - start);
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

wxString NameOf(const CsToken& token)
{
    const std::string& text = token.text;
    return wxString::FromUTF8(text[0] == '@' ? text.substr(1) : text);
}

class CsReader
{
public:
    CsReader(const std::vector<CsToken>& tokens, SourceStructure* out) : m_t(tokens), m_out(out) {}

    void Read(int lineCount)
    {
        ReadDeclarations(-1);
        if (!m_failed && m_p < m_t.size())
            Doubt(m_t[m_p].line, _("a closing brace that closes no block"));
        for (DeclaredClass& declared : m_out->classes)
            if (declared.end < 0)
                declared.end = lineCount;
    }

private:
    bool At(const char* text, size_t offset = 0) const
    {
        return m_p + offset < m_t.size() && m_t[m_p + offset].text == text;
    }
    int LineHere() const { return m_p < m_t.size() ? m_t[m_p].line : (m_t.empty() ? 0 : m_t.back().line); }

    // A file that ends inside a body or a head (one being written) is read
    // for sure up to its end: what is open ends with it, as the compiler,
    // which reports the missing "}", reads it.
    void Doubt(int line, const wxString& reason)
    {
        if (!m_failed && m_p < m_t.size())
            m_out->doubts.push_back({line, reason});
        m_failed = true;
        m_p = m_t.size();
    }

    void Bind(int owner, const CsToken& token)
    {
        const DeclaredName name{NameOf(token), token.line};
        if (owner < 0)
            m_out->topNames.push_back(name);
        else
            m_out->classes[static_cast<size_t>(owner)].members.push_back(name);
    }

    // From a bracket to the one that closes it, all brackets counted alike.
    void SkipGroup()
    {
        const int line = LineHere();
        int depth = 0;
        for (; m_p < m_t.size(); ++m_p) {
            const std::string& text = m_t[m_p].text;
            if (IsOneOf(text, {"(", "[", "{"})) {
                ++depth;
            } else if (IsOneOf(text, {")", "]", "}"}) && --depth == 0) {
                ++m_p;
                return;
            }
        }
        Doubt(line, _("a bracket that is never closed"));
    }

    // Up to (not past) one of the stop tokens outside brackets.
    void SkipTo(std::initializer_list<std::string_view> stops)
    {
        const int line = LineHere();
        while (m_p < m_t.size()) {
            const std::string& text = m_t[m_p].text;
            if (IsOneOf(text, stops))
                return;
            if (IsOneOf(text, {"(", "[", "{"}))
                SkipGroup();
            else if (IsOneOf(text, {")", "]", "}"}))
                break;
            else
                ++m_p;
        }
        Doubt(line, _("a declaration the reader can't follow to its end"));
    }

    // A namespace's or type's declarations, up to the "}" that ends them.
    void ReadDeclarations(int owner)
    {
        while (m_p < m_t.size() && !m_failed) {
            const std::string& text = m_t[m_p].text;
            if (text == "}")
                return;
            if (text == ";") {
                ++m_p;
            } else if (text == "[") {
                SkipGroup();
            } else if (owner < 0 && (IsOneOf(text, {"using", "extern"}) || (text == "global" && At("using", 1)))) {
                SkipTo({";"});
                ++m_p;
            } else if (owner < 0 && text == "namespace") {
                ReadNamespace();
            } else {
                ReadMember(owner);
            }
        }
    }

    void ReadNamespace()
    {
        ++m_p;
        while (m_p < m_t.size() && (m_t[m_p].word || m_t[m_p].text == ".")) {
            if (m_t[m_p].word)
                Bind(-1, m_t[m_p]);
            ++m_p;
        }
        if (At(";")) {  // a namespace for the rest of the file
            ++m_p;
            return;
        }
        if (!At("{"))
            return Doubt(LineHere(), _("a namespace the reader can't read"));
        ++m_p;
        ReadDeclarations(-1);
        if (!At("}"))
            return Doubt(LineHere(), _("a namespace that is never closed"));
        ++m_p;
    }

    void ReadMember(int owner)
    {
        const size_t start = m_p;
        while (m_p < m_t.size() && (IsModifier(m_t[m_p].text) || m_t[m_p].text == "["))
            m_t[m_p].text == "[" ? SkipGroup() : void(++m_p);
        if (m_p >= m_t.size())
            return Doubt(m_t[start].line, _("a declaration the reader can't follow to its end"));
        const std::string& word = m_t[m_p].text;
        if (IsTypeKeyword(word))
            return ReadType(owner);
        // "delegate*<int, void> f;" is a field of a function pointer type.
        if (word == "delegate" && !At("*", 1))
            return ReadDelegate(owner);
        if (owner < 0) {
            // A top-level statement (or no C# at all) declares no type: the
            // reader goes on at the next declaration.
            if (At("{") || At("(") || At("["))
                SkipGroup();
            else
                ++m_p;
            return;
        }
        // A statement in a type's body is no member (the compiler refuses it).
        if (IsOneOf(word, {"return", "throw", "await", "yield", "goto"})) {
            SkipTo({";"});
            ++m_p;
            return;
        }
        ReadTypeMember(owner, m_p);
    }

    // "delegate void Done(int code);": its name is the last word before
    // the parameters, outside type arguments.
    void ReadDelegate(int owner)
    {
        ++m_p;
        const CsToken* name = nullptr;
        for (int angle = 0; m_p < m_t.size() && !(angle == 0 && At("(")); ++m_p) {
            angle += At("<") - At(">");
            if (angle == 0 && m_t[m_p].word)
                name = &m_t[m_p];
        }
        if (name)
            Bind(owner, *name);
        SkipTo({";"});
        ++m_p;
    }

    void ReadType(int owner)
    {
        const bool isEnum = At("enum");
        const bool isRecord = At("record");
        const int head = m_t[m_p].line;
        ++m_p;
        if (At("struct") || At("class"))  // record struct, record class
            ++m_p;
        if (m_p >= m_t.size() || !m_t[m_p].word)
            return Doubt(head, _("a type without a name"));
        DeclaredClass declared;
        declared.name = NameOf(m_t[m_p]);
        declared.head = head;
        declared.outer = owner;
        Bind(owner, m_t[m_p]);
        const int index = static_cast<int>(m_out->classes.size());
        m_out->classes.push_back(declared);
        ++m_p;
        // A record's parameters are its properties; the parameters of a
        // class's or struct's primary constructor are no members, nor are
        // the arguments of a base class's constructor, nor the tuples and
        // arrays of the base types ("Base<(int, int)>", "IList<T[]>").
        bool parameters = isRecord;
        while (m_p < m_t.size() && !At("{") && !At(";")) {
            if (At(":") || At("where"))
                parameters = false;
            if (At("(") && parameters) {
                ReadRecordParameters(index);
                parameters = false;
            } else if (At("(") || At("[")) {
                SkipGroup();
            } else if (At(")") || At("]") || At("}")) {
                return Doubt(head, _("a type head the reader can't read"));
            } else {
                ++m_p;
            }
        }
        if (m_p >= m_t.size())
            return Doubt(head, _("a type head the reader can't read"));
        if (At(";")) {
            m_out->classes[static_cast<size_t>(index)].end = m_t[m_p++].line + 1;
            return;
        }
        ++m_p;
        if (isEnum) {
            while (m_p < m_t.size() && !At("}")) {
                while (At("["))
                    SkipGroup();
                if (m_p < m_t.size() && m_t[m_p].word)
                    Bind(index, m_t[m_p++]);
                SkipTo({",", "}"});
                if (At(","))
                    ++m_p;
            }
        } else {
            ReadDeclarations(index);
        }
        if (m_failed)
            return;
        if (!At("}"))
            return Doubt(head, wxString::Format(_("the type %s is never closed"), declared.name));
        m_out->classes[static_cast<size_t>(index)].end = m_t[m_p++].line + 1;
    }

    // record Point(int X, int Y): each parameter is a property.
    void ReadRecordParameters(int index)
    {
        const size_t open = m_p;
        SkipGroup();
        const CsToken* last = nullptr;
        int depth = 0;
        for (size_t i = open; i < m_p; ++i) {
            const std::string& text = m_t[i].text;
            if (IsOneOf(text, {"(", "[", "<"}))
                ++depth;
            else if (IsOneOf(text, {")", "]", ">"}))
                --depth;
            if (depth == 1 && m_t[i].word && text != "this")
                last = &m_t[i];
            if ((depth == 1 && text == ",") || (depth == 0 && text == ")") || (depth == 1 && text == "=")) {
                if (last)
                    Bind(index, *last);
                last = nullptr;
            }
        }
    }

    // What a member's head has shown so far.
    struct MemberHead
    {
        const CsToken* name = nullptr;
        bool explicitName = false;  // the name came after a "." (an explicit implementation)
        bool isOperator = false;
        bool typed = false;  // a type stands before the name
        int angle = 0;       // open "<" of a generic type
    };

    // A member of a type: a method, property, indexer, event, field or
    // constant (several of those in one declaration).
    void ReadTypeMember(int owner, size_t start)
    {
        MemberHead head;
        while (m_p < m_t.size()) {
            if (TakeTypeToken(&head, start))
                continue;
            const CsToken& token = m_t[m_p];
            const std::string& text = token.text;
            if (token.word) {
                TakeName(&head, start);
            } else if (text == "(") {
                return ReadMethodRest(owner, head);
            } else if (text == "[") {  // after "this": an indexer's parameters
                return ReadIndexerRest(owner);
            } else if (text == "{" || (text == "=" && At(">", 1))) {
                if (head.name && head.typed && !head.explicitName)
                    Bind(owner, *head.name);
                return SkipPropertyBody();
            } else if (IsOneOf(text, {"=", ";", ","})) {
                if (!head.name)
                    return Doubt(token.line, _("a declaration the reader can't read"));
                if (head.typed && !head.explicitName)
                    Bind(owner, *head.name);
                return ReadMoreDeclarators(owner);
            } else if (IsOneOf(text, {"}", ")", "]"})) {
                return Doubt(token.line, _("a declaration the reader can't read"));
            }
            ++m_p;
        }
        Doubt(m_t[start].line, _("a declaration the reader can't follow to its end"));
    }

    // The tokens of the member's type: an operator's symbols ("operator
    // ==", "operator <"), a generic's arguments, a tuple type, an array's
    // brackets. True when the token at m_p was one (and is passed).
    bool TakeTypeToken(MemberHead* head, size_t start)
    {
        const CsToken& token = m_t[m_p];
        const std::string& text = token.text;
        const CsToken* prev = m_p > start ? &m_t[m_p - 1] : nullptr;
        if (head->isOperator && !token.word && text != "(") {
            ++m_p;
            return true;
        }
        if (text == "<" || text == ">") {
            head->angle += text == "<" ? 1 : -(head->angle > 0);
            ++m_p;
            return true;
        }
        const bool parameters =
            head->isOperator || (prev && ((prev->word && !IsModifier(prev->text)) || prev->text == ">"));
        const bool tuple = text == "(" && !parameters;
        const bool array = text == "[" && !(prev && prev->text == "this");
        if (head->angle > 0 && !IsOneOf(text, {"(", "[", "{"})) {
            ++m_p;
            return true;
        }
        if (head->angle > 0 || tuple || array) {
            SkipGroup();
            return true;
        }
        return false;
    }

    // A word of the head: the name is the last word before the parameters,
    // the "=" or the body. A name with no type in front ("Name(...)",
    // "name = ...") is a constructor's, or a statement's that is no member.
    void TakeName(MemberHead* head, size_t start)
    {
        const CsToken& token = m_t[m_p];
        if (token.text == "operator")
            head->isOperator = true;
        head->name = &token;
        head->typed = m_p > start;
        head->explicitName = m_p > start && m_t[m_p - 1].text == ".";
    }

    // From a method's parameters on: its constraints, then its body, "=>
    // expression;" or ";". Constructors, operators and explicit
    // implementations bind no name.
    void ReadMethodRest(int owner, const MemberHead& head)
    {
        const int line = m_t[m_p].line;
        SkipGroup();
        SkipTo({"{", ";", "="});
        if (At("=") && !At(">", 1))
            return Doubt(line, _("a method the reader can't read"));
        if (At("{"))
            SkipGroup();
        else
            SkipBodyEnd();
        const wxString& className = m_out->classes[static_cast<size_t>(owner)].name;
        if (head.name && head.typed && !head.explicitName && !head.isOperator && NameOf(*head.name) != className)
            Bind(owner, *head.name);
    }

    // An indexer, from its "[": it binds "Item".
    void ReadIndexerRest(int owner)
    {
        CsToken item = m_t[m_p - 1];
        item.text = "Item";
        SkipGroup();
        Bind(owner, item);
        SkipPropertyBody();
    }

    // After a method's head: "=> expression;" or ";".
    void SkipBodyEnd()
    {
        SkipTo({";"});
        ++m_p;
    }

    // A property's, indexer's or event's "{ get; set; } = value;" or
    // "=> expression;".
    void SkipPropertyBody()
    {
        if (At("{")) {
            SkipGroup();
            if (At("=") && !At(">", 1))
                SkipBodyEnd();
            return;
        }
        SkipBodyEnd();
    }

    // A field's "= value, Second = value, Third;": at a "=", "," or ";".
    void ReadMoreDeclarators(int owner)
    {
        for (;;) {
            SkipTo({",", ";", "<"});
            if (m_failed)
                return;
            if (At("<")) {  // the commas of "new List<Tuple<int, int, int>>()" part no declarators
                m_p = TypeArgumentsEnd(m_p);
                continue;
            }
            if (At(";")) {
                ++m_p;
                return;
            }
            ++m_p;
            // A comma inside a generic's "<int, string>" is followed by no
            // declarator.
            if (m_p + 1 < m_t.size() && m_t[m_p].word && (At("=", 1) || At(",", 1) || At(";", 1)))
                Bind(owner, m_t[m_p++]);
        }
    }

    // Past the type arguments that start at the "<" at `open`, or just past
    // the "<" where it is a less-than: as the compiler tells them, a "<"
    // whose match holds only what a type may hold and is followed by one of
    // the tokens that may follow a type in an expression.
    size_t TypeArgumentsEnd(size_t open) const
    {
        int depth = 0;
        for (size_t i = open; i < m_t.size(); ++i) {
            const CsToken& token = m_t[i];
            if (token.text == "<") {
                ++depth;
            } else if (token.text == ">" && --depth == 0) {
                const bool follows =
                    i + 1 < m_t.size() && IsOneOf(m_t[i + 1].text, {"(", ")", "]", "}", ":", ";", ",", ".", "?", "=",
                                                                    "!", "|", "^", "&", "[", "{"});
                return follows ? i + 1 : open + 1;
            } else if (!token.word && !IsOneOf(token.text, {">", ",", ".", "?", "[", "]", "(", ")", "*", ":"})) {
                break;
            }
        }
        return open + 1;
    }

    const std::vector<CsToken>& m_t;
    SourceStructure* m_out;
    size_t m_p = 0;
    bool m_failed = false;
};

SourceStructure ReadChoice(const std::vector<CodeLine>& lines, const PreprocessorReading& preprocessor, int choice)
{
    SourceStructure out;
    const std::vector<CsToken> tokens = Tokens(lines, preprocessor.Active(choice));
    CsReader(tokens, &out).Read(static_cast<int>(lines.size()));
    return out;
}

void AddMissing(std::vector<DeclaredName>* names, const std::vector<DeclaredName>& more)
{
    bool added = false;
    for (const DeclaredName& name : more) {
        if (std::none_of(names->begin(), names->end(), [&](const DeclaredName& n) { return n.name == name.name; })) {
            names->push_back(name);
            added = true;
        }
    }
    if (added)
        std::stable_sort(names->begin(), names->end(),
                         [](const DeclaredName& a, const DeclaredName& b) { return a.line < b.line; });
}

// The names another build's reading adds: the members of each class (the
// same declaration: its name on the same head line), and the top-level
// names.
void AddBranchReading(SourceStructure* into, const SourceStructure& other)
{
    AddMissing(&into->topNames, other.topNames);
    for (const DeclaredClass& theirs : other.classes)
        for (DeclaredClass& ours : into->classes)
            if (ours.head == theirs.head && ours.name == theirs.name) {
                AddMissing(&ours.members, theirs.members);
                break;
            }
}

}  // namespace

SourceStructure ReadCSharpStructure(const SourceLines& lines)
{
    const std::vector<CodeLine> code = ReadCodeLines(lines);
    std::vector<StructureDoubt> doubts;
    const PreprocessorReading preprocessor(code, &doubts);
    SourceStructure structure = ReadChoice(code, preprocessor, 0);
    if (!doubts.empty()) {
        structure.doubts.insert(structure.doubts.begin(), doubts.begin(), doubts.end());
        std::stable_sort(structure.doubts.begin(), structure.doubts.end(),
                         [](const StructureDoubt& a, const StructureDoubt& b) { return a.line < b.line; });
        return structure;
    }
    for (int choice = 1; choice < preprocessor.MostBranches() && structure.doubts.empty(); ++choice) {
        // A doubt in another build's reading leaves the names only that
        // build declares unread: the file is not read for sure.
        const SourceStructure other = ReadChoice(code, preprocessor, choice);
        if (other.doubts.empty())
            AddBranchReading(&structure, other);
        else
            structure.doubts = other.doubts;
    }
    return structure;
}
