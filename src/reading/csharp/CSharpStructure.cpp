// C#: the types a file declares and the names their bodies bind, read from
// the code of its lines (reading/text/BraceLines blanks strings and comments).
//
// The preprocessor: the reader follows the first branch of every
// #if/#elif/#else/#endif, as a build with every symbol of the #if lines
// defined would; the names the other branches declare count as well, read
// in a pass that takes each group's second (third, ...) branch (an #if
// without #else its one branch again), into the type of the same head, else
// the first type of the same name and outer types (one type the branches
// declare each in its own way). Where the branches of a group leave the
// braces at different depths, or pass a depth the others don't, the
// reading of one build says nothing of another's: a doubt at the #if line,
// of the whole file; only of a member's body where the group stands in it
// and every build (each way of defining the symbols its groups' conditions
// name) reads that body from the same "{" to the same "}" ("#if DEBUG" /
// "if (verbose) {" / "#endif"; a switch case's "#if HAVE_OFFSET" / "if (a is
// DateTime d) {" / "#else" / "DateTime d = (DateTime)a;" / "#endif" closed
// by a later "#if HAVE_OFFSET"): such a body binds no name of the type, and
// the wizards leave alone only what they would write in it. A doubt in any
// pass is one of the file, which would leave the names only that build
// declares unread.
//
// A \uXXXX or \UXXXXXXXX escape in a name is read as the letter it spells; a using
// alias binds a name of the file; the top-level statements' end is where a
// new type may go.
//
// The declarations are read as the compiler's grammar has them: a type body
// holds members, each ending in a ";" or a body in braces; a method's,
// accessor's or initializer's body is skipped whole (its local functions and
// lambdas bind no name of the type). Constructors, finalizers, operators and
// explicit interface implementations ("void IFoo.Bar()") bind no name a
// member of the type could collide with; an indexer binds "Item" (one
// named by an IndexerName attribute, in a string, leaves the type's names
// unknown: a doubt of its body); a
// record's parameters are properties, a class's primary constructor's are
// not.
#include "reading/csharp/CSharpNames.h"
#include "reading/csharp/CSharpTokens.h"
#include "reading/text/SourceStructure.h"
#include "reading/text/WordLists.h"

#include <wx/intl.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>

// The names carry "Cs": a unity build compiles the readers of the other
// languages, with tokens and readers of their own, in the same unit.
namespace {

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

class CsReader
{
public:
    CsReader(const std::vector<CsToken>& tokens, SourceStructure* out, std::vector<CsBody>* bodies = nullptr)
        : m_t(tokens), m_out(out), m_bodies(bodies)
    {
    }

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
            m_out->doubts.push_back(StructureDoubt::WholeFile(line, reason));
        m_failed = true;
        m_p = m_t.size();
    }

    void Bind(int owner, const CsToken& token, MemberKind kind = MemberKind::Unknown)
    {
        const DeclaredName name{CsNameOf(token), token.line, kind};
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

    // A member's body, from its "{" (or the bracket of an expression).
    void SkipBody()
    {
        const size_t open = m_p;
        SkipGroup();
        if (m_bodies && !m_failed)
            m_bodies->push_back({open, m_p - 1});
    }

    // Up to (not past) one of the stop tokens outside brackets. With
    // `bodies`, each bracket group passed is a member's body (the lambda
    // or the collection of a field's initializer, of an "=> expression"):
    // an #if that moves brackets only inside it leaves the rest of the
    // file read for sure.
    void SkipTo(std::initializer_list<std::string_view> stops, bool bodies = false)
    {
        const int line = LineHere();
        while (m_p < m_t.size()) {
            const std::string& text = m_t[m_p].text;
            if (IsOneOf(text, stops))
                return;
            if (IsOneOf(text, {"(", "[", "{"}))
                bodies ? SkipBody() : SkipGroup();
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
        // Each body is read by a call of its own: deeper than any file
        // nests them, the calls would exhaust the stack.
        const int kMaxNesting = 256;
        if (m_nesting >= kMaxNesting)
            return Doubt(LineHere(), _("types and namespaces nested deeper than the reader follows"));
        ++m_nesting;
        ReadDeclarationsHere(owner);
        --m_nesting;
    }

    void ReadDeclarationsHere(int owner)
    {
        while (m_p < m_t.size() && !m_failed) {
            const std::string& text = m_t[m_p].text;
            if (text == "}")
                return;
            if (text == ";") {
                ++m_p;
                if (m_statement)
                    m_out->statementsEnd = m_t[m_p - 1].line + 1;
                m_statement = false;
            } else if (text == "[") {
                // The attributes of the member that follows.
                const size_t open = m_p;
                SkipGroup();
                m_indexerNamed = m_indexerNamed || NamesIndexer(open, m_p);
                continue;
            } else if (owner < 0 && (IsOneOf(text, {"using", "extern"}) || (text == "global" && At("using", 1))) &&
                       !UsingStatement()) {
                ReadUsing();
            } else if (owner < 0 && text == "namespace") {
                ReadNamespace();
            } else {
                ReadMember(owner);
            }
            m_indexerNamed = false;
        }
    }

    // Whether the tokens [from, to) hold an IndexerName attribute.
    bool NamesIndexer(size_t from, size_t to) const
    {
        return std::any_of(m_t.begin() + static_cast<std::ptrdiff_t>(from),
                           m_t.begin() + static_cast<std::ptrdiff_t>(std::min(to, m_t.size())),
                           [](const CsToken& token) {
                               return token.text == "IndexerName" || token.text == "IndexerNameAttribute";
                           });
    }

    // "using Money = System.Decimal;" binds Money where it stands (the
    // file, or the namespace body, which the file's names include);
    // "using System;", "extern alias Old;" and top-level "using var f =
    // ...;" bind nothing a type could collide with.
    void ReadUsing()
    {
        const size_t start = m_p;
        SkipTo({";"});
        size_t name = start + 1 + (m_t[start].text == "global");
        if (name < m_p && m_t[start].text != "extern" && m_t[name].text == "unsafe")
            ++name;
        if (name + 1 < m_p && m_t[start].text != "extern" && m_t[name].word && m_t[name + 1].text == "=")
            Bind(-1, m_t[name]);
        ++m_p;
    }

    // A top-level "using (var f = Open()) ...;" or "using var f = ...;",
    // not a using directive.
    bool UsingStatement() const
    {
        if (!At("using") || m_namespaces > 0)
            return false;
        return At("(", 1) || (m_p + 2 < m_t.size() && m_t[m_p + 1].word && m_t[m_p + 2].word &&
                              !IsOneOf(m_t[m_p + 1].text, {"static", "unsafe"}));
    }

    void ReadNamespace()
    {
        ++m_p;
        wxString path;
        while (m_p < m_t.size() && (m_t[m_p].word || m_t[m_p].text == ".")) {
            if (m_t[m_p].word) {
                Bind(-1, m_t[m_p]);
                path << (path.empty() ? "" : ".") << CsNameOf(m_t[m_p]);
            }
            ++m_p;
        }
        const wxString outer = m_space;
        m_space << (m_space.empty() || path.empty() ? "" : ".") << path;
        if (At(";")) {  // a namespace for the rest of the file
            ++m_p;
            return;
        }
        if (!At("{"))
            return Doubt(LineHere(), _("a namespace the reader can't read"));
        ++m_p;
        ++m_namespaces;
        ReadDeclarations(-1);
        --m_namespaces;
        m_space = outer;
        if (!At("}"))
            return Doubt(LineHere(), _("a namespace that is never closed"));
        ++m_p;
    }

    void ReadMember(int owner)
    {
        const size_t start = m_p;
        while (m_p < m_t.size() && (IsModifier(m_t[m_p].text) || m_t[m_p].text == "["))
            m_t[m_p].text == "[" ? SkipGroup() : void(++m_p);
        // "[IndexerName(...)]" names an indexer otherwise than "Item", in a
        // string the reader doesn't read.
        m_indexerNamed = m_indexerNamed || NamesIndexer(start, m_p);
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
            // A top-level statement ends at its ";" or at a block's "}"
            // ("if (args.Length > 0) { ... }", a local function's body).
            const bool block = At("{");
            if (block || At("(") || At("["))
                SkipGroup();
            else
                ++m_p;
            m_statement = m_namespaces == 0;
            if (m_statement && block && !m_failed)
                m_out->statementsEnd = m_t[m_p - 1].line + 1;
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
            Bind(owner, *name, MemberKind::Type);
        SkipTo({";"});
        ++m_p;
    }

    void ReadType(int owner)
    {
        const bool isEnum = At("enum");
        const bool isRecord = At("record");
        const int head = m_t[m_p].line;
        const size_t keyword = m_p;
        ++m_p;
        if (At("struct") || At("class"))  // record struct, record class
            ++m_p;
        if (m_p >= m_t.size() || !m_t[m_p].word)
            return Doubt(head, _("a type without a name"));
        DeclaredClass declared;
        declared.name = CsNameOf(m_t[m_p]);
        declared.head = head;
        declared.outer = owner;
        if (owner < 0) {
            declared.space = m_space;
        } else {
            const DeclaredClass& outer = m_out->classes[static_cast<size_t>(owner)];
            declared.space = outer.space.empty() ? outer.name : outer.space + "." + outer.name;
        }
        for (size_t i = keyword; i-- > 0 && IsModifier(m_t[i].text);)
            declared.partial = declared.partial || m_t[i].text == "partial";
        Bind(owner, m_t[m_p], MemberKind::Type);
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
        const int end = m_t[m_p++].line + 1;
        m_out->classes[static_cast<size_t>(index)].end = end;
        for (const auto& [type, line] : m_namedIndexers)
            if (type == index)
                m_out->doubts.push_back(StructureDoubt::InBody(
                    line, _("an indexer whose name its IndexerName attribute gives in place of Item"), head, end));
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
                    Bind(index, *last, MemberKind::Property);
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
                    Bind(owner, *head.name, HeadKind(start, MemberKind::Property));
                return SkipPropertyBody();
            } else if (IsOneOf(text, {"=", ";", ","})) {
                if (!head.name)
                    return Doubt(token.line, _("a declaration the reader can't read"));
                const MemberKind kind = HeadKind(start, MemberKind::Field);
                if (head.typed && !head.explicitName)
                    Bind(owner, *head.name, kind);
                return ReadMoreDeclarators(owner, kind);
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

    // An event's head holds the modifier "event" ("public event Action
    // Bought;", "event EventHandler Sold { add ... }"); else what otherwise
    // says. The modifiers stand before the head's start.
    MemberKind HeadKind(size_t start, MemberKind otherwise) const
    {
        for (size_t i = start; i-- > 0 && IsModifier(m_t[i].text);)
            if (m_t[i].text == "event")
                return MemberKind::Event;
        return otherwise;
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
            SkipBody();
        else
            SkipBodyEnd();
        const wxString& className = m_out->classes[static_cast<size_t>(owner)].name;
        if (head.name && head.typed && !head.explicitName && !head.isOperator && CsNameOf(*head.name) != className)
            Bind(owner, *head.name, MemberKind::Method);
    }

    // An indexer, from its "[": it binds "Item", or the name its
    // IndexerName attribute gives, which leaves the type's names unknown.
    void ReadIndexerRest(int owner)
    {
        CsToken item = m_t[m_p - 1];
        item.text = "Item";
        SkipGroup();
        if (m_indexerNamed)
            m_namedIndexers.push_back({owner, item.line});
        else
            Bind(owner, item, MemberKind::Property);
        SkipPropertyBody();
    }

    // After a method's head: "=> expression;" or ";".
    void SkipBodyEnd()
    {
        SkipTo({";"}, true);
        ++m_p;
    }

    // A property's, indexer's or event's "{ get; set; } = value;" or
    // "=> expression;".
    void SkipPropertyBody()
    {
        if (At("{")) {
            SkipBody();
            if (At("=") && !At(">", 1))
                SkipBodyEnd();
            return;
        }
        SkipBodyEnd();
    }

    // A field's "= value, Second = value, Third;": at a "=", "," or ";".
    // The declarators are of one kind (fields, or an event's).
    void ReadMoreDeclarators(int owner, MemberKind kind)
    {
        for (;;) {
            SkipTo({",", ";", "<"}, true);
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
            // declarator; a fixed buffer's is followed by its size ("fixed
            // int buf[4], more[2];").
            if (m_p + 1 < m_t.size() && m_t[m_p].word && (At("=", 1) || At(",", 1) || At(";", 1) || At("[", 1)))
                Bind(owner, m_t[m_p++], kind);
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
    std::vector<CsBody>* m_bodies;
    size_t m_p = 0;
    int m_namespaces = 0;     // namespace bodies open at m_p
    wxString m_space;         // the namespace they stand for ("Shop.Ui")
    int m_nesting = 0;        // bodies of types and namespaces open at m_p
    bool m_statement = false;  // in a top-level statement, up to its ";"
    bool m_failed = false;
    // The member read has an IndexerName attribute; the indexers that have
    // one, by their type's index and line.
    bool m_indexerNamed = false;
    std::vector<std::pair<int, int>> m_namedIndexers;
};

// The reading of one build: the lines `active` marks; with `tokens`, its
// tokens, which `bodies` (when given) index.
SourceStructure ReadBuild(const std::vector<CsCodeLine>& lines, const std::vector<bool>& active,
                          std::vector<CsBody>* bodies = nullptr, std::vector<CsToken>* tokens = nullptr)
{
    SourceStructure out;
    std::vector<CsToken> read = CsTokens(lines, active);
    CsReader(read, &out, bodies).Read(static_cast<int>(lines.size()));
    if (tokens)
        *tokens = std::move(read);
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

// "Outer/Inner": a type's names from the outermost.
std::vector<wxString> TypePaths(const SourceStructure& structure)
{
    std::vector<wxString> paths;
    for (const DeclaredClass& declared : structure.classes)
        paths.push_back(declared.outer < 0 ? declared.name
                                           : paths[static_cast<size_t>(declared.outer)] + "/" + declared.name);
    return paths;
}

// The names another build's reading adds: the members of each class (the
// same declaration: its name on the same head line; else, a type the
// branches of an #if declare each in its own way, the first type of its
// path), and the top-level names.
void AddBranchReading(SourceStructure* into, const SourceStructure& other)
{
    AddMissing(&into->topNames, other.topNames);
    into->statementsEnd = std::max(into->statementsEnd, other.statementsEnd);
    const std::vector<wxString> ourPaths = TypePaths(*into);
    const std::vector<wxString> theirPaths = TypePaths(other);
    for (size_t t = 0; t < other.classes.size(); ++t) {
        const DeclaredClass& theirs = other.classes[t];
        auto same = std::find_if(into->classes.begin(), into->classes.end(), [&](const DeclaredClass& ours) {
            return ours.head == theirs.head && ours.name == theirs.name;
        });
        if (same == into->classes.end()) {
            const auto path = std::find(ourPaths.begin(), ourPaths.end(), theirPaths[t]);
            if (path != ourPaths.end())
                same = into->classes.begin() + (path - ourPaths.begin());
        }
        if (same != into->classes.end())
            AddMissing(&same->members, theirs.members);
    }
}

// The doubt of a group whose branches leave the braces at different depths:
// bounded to the body of the member that holds it, where every build reads
// that body from the same "{" to the same "}" (the group only moves
// brackets inside it); else the whole file. *bounded is that body's lines.
StructureDoubt UnevenDoubt(const std::vector<CsCodeLine>& lines, const std::vector<CsToken>& tokens,
                           const std::vector<CsBody>& bodies, const CsPreprocessor::Uneven& group,
                           std::pair<int, int>* bounded)
{
    const auto holding = std::find_if(bodies.begin(), bodies.end(), [&](const CsBody& body) {
        return tokens[body.open].line < group.ifLine && tokens[body.close].line > group.endifLine;
    });
    if (holding == bodies.end() || !CsBodyReadAlikeInEveryBuild(lines, tokens, *holding))
        return StructureDoubt::WholeFile(group.ifLine, group.reason);
    *bounded = {tokens[holding->open].line, tokens[holding->close].line};
    return StructureDoubt::InMemberBody(group.ifLine, group.reason, bounded->first, bounded->second + 1);
}

}  // namespace

std::shared_ptr<const CSharpBuildReading> ReadCSharpBuild(const SourceLines& lines)
{
    auto build = std::make_shared<CSharpBuildReading>();
    build->code = ReadCsCodeLines(lines);
    const CsPreprocessor preprocessor(build->code, nullptr);
    build->structure = ReadBuild(build->code, preprocessor.Active(0), &build->bodies, &build->tokens);
    return build;
}

SourceStructure ReadCSharpStructure(const SourceLines& lines)
{
    return ReadCSharpStructure(*ReadCSharpBuild(lines));
}

SourceStructure ReadCSharpStructure(const CSharpBuildReading& build)
{
    const std::vector<CsCodeLine>& code = build.code;
    std::vector<StructureDoubt> doubts;
    const CsPreprocessor preprocessor(code, &doubts);
    const std::vector<CsBody>& bodies = build.bodies;
    const std::vector<CsToken>& tokens = build.tokens;
    const std::vector<bool> first = preprocessor.Active(0);
    SourceStructure structure = build.structure;
    // The bodies whose groups move brackets only inside them: every build
    // reads the lines around them as the first does.
    std::vector<std::pair<int, int>> bounded;
    // A doubt of one type's body (an indexer named by an attribute) leaves
    // the rest of the file read for sure.
    const auto wholeFile = [](const std::vector<StructureDoubt>& found) {
        return std::any_of(found.begin(), found.end(), [](const StructureDoubt& d) { return d.first < 0; });
    };
    if (!wholeFile(structure.doubts)) {
        for (const CsPreprocessor::Uneven& group : preprocessor.UnevenGroups()) {
            std::pair<int, int> body{-1, -1};
            doubts.push_back(UnevenDoubt(code, tokens, bodies, group, &body));
            if (body.first >= 0)
                bounded.push_back(body);
        }
    } else {
        for (const CsPreprocessor::Uneven& group : preprocessor.UnevenGroups())
            doubts.push_back(StructureDoubt::WholeFile(group.ifLine, group.reason));
    }
    const bool whole = wholeFile(structure.doubts) || wholeFile(doubts);
    for (int choice = 1; !whole && choice < preprocessor.MostBranches(); ++choice) {
        // A doubt in another build's reading leaves the names only that
        // build declares unread: the file is not read for sure. A bounded
        // body, which declares no name, is read as the first build reads
        // it: the branch choices of its groups need not be a build's.
        std::vector<bool> active = preprocessor.Active(choice);
        for (const auto& [open, close] : bounded)
            for (int i = open + 1; i < close; ++i)
                active[static_cast<size_t>(i)] = active[static_cast<size_t>(open)] && first[static_cast<size_t>(i)];
        const SourceStructure other = ReadBuild(code, active);
        if (wholeFile(other.doubts)) {
            structure.doubts = other.doubts;
            break;
        }
        AddBranchReading(&structure, other);
        for (const StructureDoubt& doubt : other.doubts)
            if (std::none_of(structure.doubts.begin(), structure.doubts.end(),
                             [&](const StructureDoubt& d) { return d.line == doubt.line && d.reason == doubt.reason; }))
                structure.doubts.push_back(doubt);
    }
    structure.doubts.insert(structure.doubts.begin(), doubts.begin(), doubts.end());
    std::stable_sort(structure.doubts.begin(), structure.doubts.end(),
                     [](const StructureDoubt& a, const StructureDoubt& b) { return a.line < b.line; });
    return structure;
}
