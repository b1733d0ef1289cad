// A scan of the file's tokens by its braces: at namespace level (outside
// every type's and member's body) it reads using directives, namespace
// declarations (block and file-scoped) and the heads of types; every other
// body is skipped whole. The tokens are the C# reader's own, read once
// for the file (CSharpBuildReading).
#include "reading/csharp/CSharpNames.h"

#include "reading/csharp/CSharpTokens.h"
#include "reading/text/WordLists.h"

#include <wx/arrstr.h>
#include <wx/filename.h>

#include <algorithm>
#include <limits>

namespace {

bool At(const std::vector<CsToken>& t, size_t i, const char* text)
{
    return i < t.size() && t[i].text == text;
}

bool IsWord(const std::vector<CsToken>& t, size_t i)
{
    return i < t.size() && t[i].word;
}

wxString Joined(const wxString& path, const wxString& name)
{
    return path.empty() ? name : path + "." + name;
}

// A dotted name from `i` ("global::wx.Event", "System . Drawing"), as
// written without "global::"; *end past it.
wxString DottedName(const std::vector<CsToken>& t, size_t i, size_t* end)
{
    if (IsWord(t, i) && t[i].text == "global" && At(t, i + 1, ":") && At(t, i + 2, ":"))
        i += 3;
    wxString name;
    while (IsWord(t, i)) {
        name += CsNameOf(t[i]);
        if (At(t, i + 1, ".") && IsWord(t, i + 2)) {
            name += ".";
            i += 2;
        } else {
            ++i;
            break;
        }
    }
    *end = i;
    return name;
}

bool IsTypeWord(const std::string& word)
{
    return IsOneOf(word, {"class", "struct", "interface", "enum", "record", "delegate"});
}

class NamespaceScan
{
public:
    NamespaceScan(const std::vector<CsToken>& tokens, int line) : m_t(tokens), m_line(line) {}

    CSharpNamesAt Run()
    {
        // The declarations open at the line, outermost first.
        std::vector<Declaration> around;
        Declaration unit;
        std::vector<Declaration> stack{unit};
        bool statementStart = true;
        size_t i = 0;
        while (i < m_t.size()) {
            const CsToken& token = m_t[i];
            Declaration& here = stack.back();
            if (token.text == "}") {
                if (stack.size() > 1) {
                    if (Holds(stack.back(), token.line))
                        around.push_back(stack.back());
                    stack.pop_back();
                }
                statementStart = true;
                ++i;
                continue;
            }
            if (statementStart && token.word && (token.text == "using" || token.text == "global")) {
                i = Using(i, &here);
                statementStart = true;
                continue;
            }
            if (statementStart && token.word && token.text == "namespace") {
                size_t end = i + 1;
                const wxString name = DottedName(m_t, i + 1, &end);
                Declaration inner;
                inner.path = here.path;
                inner.parts.clear();
                for (const wxString& part : wxSplit(name, '.')) {
                    Declare(inner.path, part, token.line, MemberKind::Unknown);
                    inner.path = Joined(inner.path, part);
                    inner.parts.push_back(inner.path);
                }
                inner.open = token.line;
                if (At(m_t, end, ";")) {
                    // File-scoped: the rest of the file, which can hold no other.
                    inner.close = std::numeric_limits<int>::max();
                    stack.push_back(inner);
                    i = end + 1;
                } else if (At(m_t, end, "{")) {
                    inner.open = m_t[end].line;
                    inner.close = m_t[CsGroupEnd(m_t, end) - 1].line;
                    stack.push_back(inner);
                    i = end + 1;
                } else {
                    i = end;
                }
                statementStart = true;
                continue;
            }
            if (token.word && IsTypeWord(token.text)) {
                i = TypeHead(i, here.path);
                statementStart = true;
                continue;
            }
            if (IsOneOf(token.text, {"(", "[", "{"})) {
                // A body of another kind (a top-level statement's block), or
                // an attribute: skipped whole.
                i = CsGroupEnd(m_t, i);
                statementStart = token.text != "(";
                continue;
            }
            statementStart = token.text == ";";
            ++i;
        }
        // A file-scoped namespace is never closed by a brace.
        for (size_t s = 1; s < stack.size(); ++s)
            if (Holds(stack[s], m_line))
                around.push_back(stack[s]);
        std::sort(around.begin(), around.end(),
                  [](const Declaration& a, const Declaration& b) { return a.path.length() < b.path.length(); });

        CSharpNamesAt result;
        for (auto d = around.rbegin(); d != around.rend(); ++d)
            for (size_t p = d->parts.size(); p-- > 0;) {
                CSharpNamespaceLevel level;
                level.path = d->parts[p];
                if (p + 1 == d->parts.size())
                    level.usings = d->usings;
                result.levels.push_back(level);
            }
        CSharpNamespaceLevel global;
        global.usings = stack.front().usings;
        global.usings.insert(global.usings.end(), m_globalUsings.begin(), m_globalUsings.end());
        result.levels.push_back(global);
        result.declared = std::move(m_declared);
        return result;
    }

    // The file's "global using" directives (after Run).
    const std::vector<CSharpUsing>& GlobalUsings() const { return m_globalUsings; }

private:
    struct Declaration
    {
        wxString path;
        std::vector<wxString> parts;  // the path of each namespace it opens
        int open = -1;                // the line of its "{" or its statement
        int close = -1;               // the line of its "}"
        std::vector<CSharpUsing> usings;
    };

    // Lines after the opening and up to the closing line stand inside.
    static bool Holds(const Declaration& d, int line) { return d.open < line && line <= d.close; }

    // A type (MemberKind::Type), or a namespace (Unknown).
    void Declare(const wxString& path, const wxString& name, int line, MemberKind kind = MemberKind::Type)
    {
        std::vector<DeclaredName>& names = m_declared[path];
        names.push_back({name, line, kind});
    }

    // A using directive at `i` ("global using ...;" too); a using statement
    // of a top-level statement ("using (...)", "using var f = ...;") is
    // passed over. Past its ";".
    size_t Using(size_t i, Declaration* into)
    {
        bool global = false;
        if (m_t[i].text == "global") {
            if (!At(m_t, i + 1, "using"))
                return i + 1;
            global = true;
            ++i;
        }
        const int line = m_t[i].line;
        ++i;
        CSharpUsing directive;
        directive.line = line;
        if (At(m_t, i, "static")) {
            directive.isStatic = true;
            ++i;
        }
        if (IsWord(m_t, i) && At(m_t, i + 1, "=")) {
            directive.alias = CsNameOf(m_t[i]);
            i += 2;
        }
        size_t end = i;
        directive.target = DottedName(m_t, i, &end);
        size_t semicolon = end;
        while (semicolon < m_t.size() && m_t[semicolon].text != ";" && m_t[semicolon].text != "{" &&
               m_t[semicolon].text != "}")
            ++semicolon;
        // Type arguments ("using static Shop.Audit<int>;"): kept, as unread.
        directive.unread = end != semicolon && directive.alias.empty();
        if (!directive.target.empty() && At(m_t, semicolon, ";")) {
            if (global)
                m_globalUsings.push_back(directive);
            else
                into->usings.push_back(directive);
        }
        return At(m_t, semicolon, ";") ? semicolon + 1 : semicolon;
    }

    // A type's head at namespace level: its name goes to the namespace;
    // past its body (or its ";": a record without one).
    size_t TypeHead(size_t i, const wxString& path)
    {
        const std::string& keyword = m_t[i].text;
        size_t at = i + 1;
        if (keyword == "record" && (At(m_t, at, "class") || At(m_t, at, "struct")))
            ++at;
        const CsToken* name = nullptr;
        if (keyword == "delegate") {
            // "delegate TYPE NAME<T>(...)": the word before the parameters.
            size_t open = at;
            while (open < m_t.size() && !IsOneOf(m_t[open].text, {"(", ";", "{"}))
                ++open;
            size_t before = open;
            if (before > at && At(m_t, before - 1, ">")) {
                int depth = 0;
                while (before > at) {
                    --before;
                    if (m_t[before].text == ">")
                        ++depth;
                    else if (m_t[before].text == "<" && --depth == 0)
                        break;
                }
            }
            if (before > at && IsWord(m_t, before - 1))
                name = &m_t[before - 1];
        } else if (IsWord(m_t, at) && m_t[at].text != "where") {
            name = &m_t[at];
        }
        if (!name)
            return i + 1;  // "where T : class": a constraint
        Declare(path, CsNameOf(*name), name->line);
        // Past the body, or the ";" of a head without one.
        for (size_t j = at; j < m_t.size(); ++j) {
            if (m_t[j].text == ";")
                return j + 1;
            if (m_t[j].text == "{")
                return CsGroupEnd(m_t, j);
            if (m_t[j].text == "(" || m_t[j].text == "[")
                j = CsGroupEnd(m_t, j) - 1;
        }
        return m_t.size();
    }

    const std::vector<CsToken>& m_t;
    int m_line;
    std::map<wxString, std::vector<DeclaredName>> m_declared;
    std::vector<CSharpUsing> m_globalUsings;
};

// What a "{" opens: a namespace's or a type's body, or code (a member's
// body, an accessor list, a block, an initializer).
enum class BraceKind { Namespace, Type, Code };

// Read back from the "{" at `open` over its head to the end of what comes
// before it, brackets skipped whole; `visit` sees each word of the head at
// bracket depth 0, the index of the head's first token returned.
template <typename Visit>
size_t HeadStart(const std::vector<CsToken>& t, size_t open, Visit visit)
{
    size_t i = open;
    int depth = 0;
    while (i > 0) {
        const std::string& text = t[i - 1].text;
        if (depth == 0 && IsOneOf(text, {";", "{", "}"}))
            break;
        --i;
        if (IsOneOf(text, {")", "]"}))
            ++depth;
        else if (IsOneOf(text, {"(", "["}))
            --depth;
        else if (depth == 0 && t[i].word)
            visit(i);
    }
    return i;
}

BraceKind KindOf(const std::vector<CsToken>& t, size_t open)
{
    BraceKind kind = BraceKind::Code;
    HeadStart(t, open, [&](size_t i) {
        const std::string& word = t[i].text;
        // "where T : class" constrains a method's type as well.
        const bool constraint = i > 0 && (t[i - 1].text == ":" || t[i - 1].text == ",");
        if (word == "namespace")
            kind = BraceKind::Namespace;
        else if (!constraint && IsOneOf(word, {"class", "struct", "interface", "enum", "record"}) &&
                 kind == BraceKind::Code)
            kind = BraceKind::Type;
    });
    return kind;
}

// The type that a declaration statement at `i` names, as written without
// "global::", and the local it declares: "Shop.BuyDialog dlg", "var dlg",
// "BuyDialog? dlg". False where the statement is none.
bool LocalDeclaration(const std::vector<CsToken>& t, size_t i, wxString* typeWritten, size_t* nameAt)
{
    while (i < t.size() && IsOneOf(t[i].text, {"using", "const", "scoped"}))
        ++i;
    size_t end = i;
    const wxString type = DottedName(t, i, &end);
    if (type.empty() || IsOneOf(t[i].text, {"return", "new", "throw", "await", "yield", "goto", "if", "while",
                                              "for", "foreach", "switch", "lock", "do", "else", "try"}))
        return false;
    if (At(t, end, "?"))
        ++end;
    if (!IsWord(t, end) || !(At(t, end + 1, "=") || At(t, end + 1, ";")) || At(t, end + 2, "="))
        return false;
    *typeWritten = type;
    *nameAt = end;
    return true;
}

// The locals of the blocks (their "{" at `blocks`) that hold a `typeName`
// at the line, nearest last, into out->locals; those typed otherwise that
// are initialised with a new `typeName`, into out->otherTyped.
void LocalsHolding(const std::vector<CsToken>& t, const std::vector<size_t>& blocks, int line,
                   const wxString& typeName, CSharpNamesAt* out)
{
    struct Candidate
    {
        wxString name;
        int line;
        bool typed;  // declared with the type, not "var"
        bool holds;  // initialised or assigned above the line
    };
    std::vector<Candidate> candidates;
    for (const size_t block : blocks) {
        bool start = true;
        for (size_t i = block + 1; i < t.size() && t[i].line < line;) {
            if (start) {
                wxString typeWritten;
                size_t nameAt = 0;
                if (LocalDeclaration(t, i, &typeWritten, &nameAt)) {
                    const wxString name = CsNameOf(t[nameAt]);
                    const bool initialised = At(t, nameAt + 1, "=");
                    const wxString typeLast = typeWritten.AfterLast('.');
                    size_t end = nameAt + 3;
                    const bool createsOne = initialised && At(t, nameAt + 2, "new") &&
                                            DottedName(t, nameAt + 3, &end).AfterLast('.') == typeName &&
                                            At(t, end, "(");
                    if (typeLast == typeName)
                        candidates.push_back({name, t[nameAt].line, true, initialised});
                    else if (typeLast == "var" && createsOne)
                        candidates.push_back({name, t[nameAt].line, false, true});
                    else if (createsOne)
                        out->otherTyped.push_back({{name, t[nameAt].line, MemberKind::Unknown}, typeWritten});
                } else if (IsWord(t, i) && At(t, i + 1, "=") && !At(t, i + 2, "=")) {
                    // "dlg = ...;": a local declared above is assigned.
                    for (Candidate& candidate : candidates)
                        if (candidate.name == CsNameOf(t[i]) && candidate.typed)
                            candidate.holds = true;
                }
            }
            start = IsOneOf(t[i].text, {";", "{", "}"});
            if (IsOneOf(t[i].text, {"(", "[", "{"})) {
                const bool inner = t[i].text == "{";
                i = CsGroupEnd(t, i);
                start = start || inner;
            } else {
                ++i;
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.line < b.line; });
    for (const Candidate& candidate : candidates)
        if (candidate.holds)
            out->locals.push_back({candidate.name, candidate.line, MemberKind::Unknown});
    std::sort(out->otherTyped.begin(), out->otherTyped.end(),
              [](const CSharpNamesAt::OtherTyped& a, const CSharpNamesAt::OtherTyped& b) {
                  return a.local.line < b.local.line;
              });
}

// The parameters of the list whose "(" is at `open`: the last word of each
// before its "," or ")" or default value ("ref int count = 0": count).
void AddParameters(const std::vector<CsToken>& t, size_t open, std::vector<DeclaredName>* names)
{
    const size_t end = CsGroupEnd(t, open);
    int depth = 0;
    const CsToken* last = nullptr;
    bool defaulted = false;
    for (size_t i = open; i < end; ++i) {
        const std::string& text = t[i].text;
        if (IsOneOf(text, {"(", "[", "{", "<"}))
            ++depth;
        else if (IsOneOf(text, {")", "]", "}", ">"}))
            --depth;
        if (depth == 1 && t[i].word && !defaulted)
            last = &t[i];
        if (depth == 1 && text == "=")
            defaulted = true;
        if ((depth == 1 && text == ",") || (depth == 0 && text == ")")) {
            if (last)
                names->push_back({CsNameOf(*last), last->line, MemberKind::Unknown});
            last = nullptr;
            defaulted = false;
        }
    }
}

// The locals that the blocks (their "{" at `blocks`) declare anywhere in
// them, above the line or below ("var ShopPnx = ...;" below the line still
// takes the name there: CS0841).
void AddBlockLocals(const std::vector<CsToken>& t, const std::vector<size_t>& blocks, std::vector<DeclaredName>* names)
{
    for (const size_t block : blocks) {
        const size_t end = CsGroupEnd(t, block) - 1;
        bool start = true;
        for (size_t i = block + 1; i < end;) {
            wxString type;
            size_t nameAt = 0;
            if (start && LocalDeclaration(t, i, &type, &nameAt))
                names->push_back({CsNameOf(t[nameAt]), t[nameAt].line, MemberKind::Unknown});
            start = IsOneOf(t[i].text, {";", "{", "}"});
            if (IsOneOf(t[i].text, {"(", "[", "{"})) {
                start = start || t[i].text == "{";
                i = CsGroupEnd(t, i);
            } else {
                ++i;
            }
        }
    }
}

// The braces open at the line: whether it stands in a type, the member
// whose body holds it, its parameters and the locals of its blocks.
void ReadBracesAt(const std::vector<CsToken>& t, int line, const wxString& localsOf, CSharpNamesAt* out)
{
    std::vector<size_t> open;
    std::vector<BraceKind> kinds;
    for (size_t i = 0; i < t.size() && t[i].line < line; ++i) {
        const char c = CsByteOf(t[i]);
        if (c == '{') {
            const bool inCode = !kinds.empty() && kinds.back() == BraceKind::Code;
            open.push_back(i);
            kinds.push_back(inCode ? BraceKind::Code : KindOf(t, i));
        } else if (c == '}' && !open.empty()) {
            open.pop_back();
            kinds.pop_back();
        }
    }
    size_t body = open.size();
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (kinds[k] == BraceKind::Type)
            out->inType = true;
        if (kinds[k] == BraceKind::Code && k > 0 && kinds[k - 1] == BraceKind::Type) {
            body = k;
            break;
        }
    }
    if (body == open.size())
        return;
    CSharpMemberAt& member = out->member;
    member.found = true;
    wxString lastWord;  // a property's name
    const size_t first = HeadStart(t, open[body], [&](size_t i) {
        if (lastWord.empty())
            lastWord = CsNameOf(t[i]);
        if (t[i].text == "static")
            member.isStatic = true;
    });
    // The name stands before the first parameter list, and its type
    // parameters ("Make<T>(").
    for (size_t i = first; i < open[body] && member.name.empty(); ++i) {
        if (t[i].text == "(")
            AddParameters(t, i, &out->localNames);
        if (t[i].text == "[")
            i = CsGroupEnd(t, i) - 1;  // an attribute
        if (t[i].text != "(")
            continue;
        size_t before = i;
        if (before > first && t[before - 1].text == ">") {
            int depth = 0;
            while (before > first) {
                --before;
                if (t[before].text == ">")
                    ++depth;
                else if (t[before].text == "<" && --depth == 0)
                    break;
            }
        }
        member.name = before > first && t[before - 1].word ? CsNameOf(t[before - 1]) : lastWord;
    }
    if (member.name.empty())
        member.name = lastWord;
    member.head = t[first < open[body] ? first : open[body]].line;
    const std::vector<size_t> blocks(open.begin() + static_cast<long>(body), open.end());
    AddBlockLocals(t, blocks, &out->localNames);
    if (!localsOf.empty())
        LocalsHolding(t, blocks, line, localsOf, out);
}

// Every type head: "class NAME<T> : A.B<int>, C where T : D {", a record's
// "record NAME(int X) : Base(X)". Not a constraint's "class" ("where T :
// class"), nor the "class" of "record class".
std::vector<CSharpTypeHead> ReadTypeHeads(const std::vector<CsToken>& t)
{
    std::vector<CSharpTypeHead> heads;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].word || !IsOneOf(t[i].text, {"class", "struct", "interface", "record"}))
            continue;
        if (i > 0 && (IsOneOf(t[i - 1].text, {":", ",", "record"})))
            continue;
        size_t at = i + 1;
        if (t[i].text == "record" && (At(t, at, "class") || At(t, at, "struct")))
            ++at;
        if (!IsWord(t, at) || t[at].text == "where")
            continue;
        CSharpTypeHead head{CsNameOf(t[at]), t[at].line, {}};
        // A head's base is known by its last part ("wx.Dialog": Dialog).
        for (const wxString& base : CSharpHeadBases(t, at + 1))
            head.bases.push_back(base.AfterLast('.'));
        heads.push_back(std::move(head));
    }
    return heads;
}

}  // namespace

CSharpNamesAt ReadCSharpNamesAt(const SourceLines& lines, int line, const wxString& localsOf)
{
    return ReadCSharpNamesAt(*ReadCSharpBuild(lines), line, localsOf);
}

CSharpNamesAt ReadCSharpNamesAt(const CSharpBuildReading& build, int line, const wxString& localsOf)
{
    CSharpNamesAt names = NamespaceScan(build.tokens, line).Run();
    ReadBracesAt(build.tokens, line, localsOf, &names);
    names.heads = ReadTypeHeads(build.tokens);
    return names;
}

CSharpProgramNames ReadCSharpProgramNames(const CSharpProgram& program)
{
    CSharpProgramNames names;
    names.unread = program.unread;
    names.globalUsings = program.globalUsings;
    names.besideUsings = program.besideUsings;
    for (const CSharpProgramFile& file : program.files) {
        const std::shared_ptr<const CSharpBuildReading> build = ReadCSharpBuild(file.lines);
        NamespaceScan scan(build->tokens, -1);
        CSharpNamesAt read = scan.Run();
        const bool surely = file.role != CSharpFileRole::Beside;
        for (auto& [path, declared] : read.declared) {
            std::vector<DeclaredName>& into = names.declared[path];
            into.insert(into.end(), declared.begin(), declared.end());
            if (!surely)
                continue;
            names.knownSpaces.insert(path);
            for (const DeclaredName& d : declared)
                if (d.kind != MemberKind::Type)
                    names.knownSpaces.insert(path.empty() ? d.name : path + "." + d.name);
        }
        for (const DeclaredName& type : read.declared[wxString()])
            if (type.kind == MemberKind::Type)
                names.globalTypes.push_back({file.path, type});
        // A library's own "global using" directives hold in its compile
        // only.
        std::vector<CSharpUsing>& usings =
            file.role == CSharpFileRole::Compiled ? names.globalUsings : names.besideUsings;
        if (file.role != CSharpFileRole::Referenced)
            for (CSharpUsing global : scan.GlobalUsings()) {
                global.file = wxFileName(file.path).GetFullName();
                usings.push_back(global);
            }
        std::vector<CSharpTypeHead> heads = ReadTypeHeads(build->tokens);
        names.heads.insert(names.heads.end(), heads.begin(), heads.end());
        const SourceStructure structure = ReadCSharpStructure(*build);
        std::vector<CSharpTypeShape> shapes = ReadCSharpTypeShapes(*build, structure);
        for (size_t i = 0; i < structure.classes.size(); ++i) {
            const DeclaredClass& type = structure.classes[i];
            names.types.push_back(
                {type.name, type.members, file.path, file.role, type.partial, type.space, std::move(shapes[i])});
        }
        // A doubt of what the file declares (not of one member's body)
        // leaves the program's names unknown.
        for (const StructureDoubt& doubt : structure.doubts)
            if (!doubt.memberBody && names.unread.empty())
                names.unread = wxString::Format("%s, line %d: %s", file.path, doubt.line + 1, doubt.reason);
    }
    return names;
}
