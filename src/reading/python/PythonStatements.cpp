#include "reading/python/PythonStatements.h"

#include "reading/text/CharClasses.h"
#include "reading/python/PythonLines.h"
#include "reading/python/PythonStatementText.h"

#include <initializer_list>

namespace {

std::string_view TrimStatementBlanks(std::string_view text)
{
    while (!text.empty() && IsBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back()))
        text.remove_suffix(1);
    return text;
}

// A dotted module name as Python reads it ("app . shop" is "app.shop").
std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    for (const char c : text)
        if (!IsBlankByte(c))
            kept += c;
    return kept;
}

bool IsOpeningBracket(char c)
{
    return c == '(' || c == '[' || c == '{';
}

bool IsClosingBracket(char c)
{
    return c == ')' || c == ']' || c == '}';
}

// A plain name: what binds when it stands as a target.
bool IsTargetName(std::string_view text)
{
    if (text.empty() || (text[0] >= '0' && text[0] <= '9'))
        return false;
    for (const char c : text)
        if (!IsNameByte(c))
            return false;
    for (const char* keyword : {"None", "True", "False", "lambda", "not", "await", "yield"})
        if (text == keyword)
            return false;
    return true;
}

// Walks the text's bytes with the depth of brackets before each.
template <typename Visit>
void WalkBracketDepth(std::string_view text, Visit visit)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsClosingBracket(c) && depth > 0)
            --depth;
        if (!visit(i, c, depth))
            return;
        if (IsOpeningBracket(c))
            ++depth;
    }
}

// Where the word stands outside brackets, from `from`: its position, or npos.
size_t FindWordOutsideBrackets(std::string_view text, std::string_view word, size_t from = 0)
{
    size_t found = std::string_view::npos;
    WalkBracketDepth(text, [&](size_t i, char, int depth) {
        if (i >= from && depth == 0 && pyreading::WordAt(text, i) == word) {
            found = i;
            return false;
        }
        return true;
    });
    return found;
}

// The parts of the text between its top-level separators.
std::vector<std::string_view> SplitOutsideBrackets(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    WalkBracketDepth(text, [&](size_t i, char c, int depth) {
        if (depth == 0 && c == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        return true;
    });
    parts.push_back(text.substr(start));
    return parts;
}

// Whether the text assigns outside brackets: an annotation's after its
// colon gives a value ("int = 1"), a statement binds its targets.
bool AssignsValue(std::string_view text)
{
    bool value = false;
    WalkBracketDepth(text, [&](size_t i, char c, int depth) {
        if (depth != 0 || c != '=')
            return true;
        const char next = i + 1 < text.size() ? text[i + 1] : 0;
        const char prior = i > 0 ? text[i - 1] : 0;
        if (next == '=' || prior == '=' || prior == '!' || prior == '<' || prior == '>')
            return true;
        value = true;
        return false;
    });
    return value;
}

// A condition that is false whenever the program runs: the constant that
// only type checkers take as true, and False itself.
bool NeverTrue(std::string_view condition)
{
    return condition == "TYPE_CHECKING" || condition == "typing.TYPE_CHECKING" || condition == "False";
}

// The colon that ends a block's head: the first outside brackets that is
// no ":=" and belongs to no lambda. npos when there is none.
size_t BlockHeadColon(std::string_view text)
{
    size_t found = std::string_view::npos;
    int lambdas = 0;
    WalkBracketDepth(text, [&](size_t i, char c, int depth) {
        if (depth != 0)
            return true;
        if (pyreading::WordAt(text, i) == "lambda")
            ++lambdas;
        if (c != ':' || (i + 1 < text.size() && text[i + 1] == '='))
            return true;
        if (lambdas > 0) {
            --lambdas;
            return true;
        }
        found = i;
        return false;
    });
    return found;
}

// The text wholly inside one pair of brackets ("(a, b)" gives "a, b"), or
// the text itself when it isn't.
bool UnwrapBrackets(std::string_view text, std::string_view* inner)
{
    if (text.size() < 2 || !IsOpeningBracket(text.front()))
        return false;
    bool whole = true;
    WalkBracketDepth(text, [&](size_t i, char, int depth) {
        if (depth == 0 && i > 0 && i + 1 < text.size())
            whole = false;
        return whole;
    });
    if (!whole || !IsClosingBracket(text.back()))
        return false;
    *inner = text.substr(1, text.size() - 2);
    return true;
}

class PythonStatementReader
{
public:
    PythonStatementReader(PythonStatement& statement, std::string_view code) : m_statement(statement), m_code(code) {}

    void Bind(std::string_view name, bool declared = false)
    {
        PythonBinding binding;
        binding.name = std::string(name);
        binding.inner = m_inner;
        binding.declared = declared;
        binding.at = m_at;
        binding.annotates = m_annotates;
        m_statement.bindings.push_back(std::move(binding));
    }

    // Where the text stands in the statement's code.
    size_t Offset(std::string_view text) const { return static_cast<size_t>(text.data() - m_code.data()); }

    // "OWNER.NAME" as a target: the attribute NAME of whatever OWNER names.
    // A longer chain ("a.b.c") or any other expression binds nothing a
    // wizard asks of.
    void AttributeTarget(std::string_view element)
    {
        const size_t dot = element.find('.');
        if (dot == std::string_view::npos)
            return;
        const std::string_view owner = TrimStatementBlanks(element.substr(0, dot));
        const std::string_view name = TrimStatementBlanks(element.substr(dot + 1));
        if (IsTargetName(owner) && IsTargetName(name)) {
            Bind(name);
            m_statement.bindings.back().owner = std::string(owner);
        }
    }

    // A target list: names, starred names, tuples and lists of them, and
    // attributes of a name; a subscript binds nothing.
    void Targets(std::string_view text)
    {
        for (std::string_view element : SplitOutsideBrackets(text, ',')) {
            element = TrimStatementBlanks(element);
            if (!element.empty() && element.front() == '*')
                element = TrimStatementBlanks(element.substr(1));
            std::string_view inner;
            if (!element.empty() && element.front() != '{' && UnwrapBrackets(element, &inner))
                Targets(inner);
            else if (IsTargetName(element))
                Bind(element);
            else
                AttributeTarget(element);
        }
    }

    // Every "NAME :=" in the text, at any depth.
    void Walruses(std::string_view text)
    {
        for (size_t at = text.find(":="); at != std::string_view::npos; at = text.find(":=", at + 2)) {
            size_t end = at;
            while (end > 0 && IsBlankByte(text[end - 1]))
                --end;
            size_t start = end;
            while (start > 0 && IsNameByte(text[start - 1]))
                --start;
            if (start < end && IsTargetName(text.substr(start, end - start)))
                Bind(text.substr(start, end - start));
        }
    }

    void Simple(std::string_view text)
    {
        for (const std::string_view part : SplitOutsideBrackets(text, ';')) {
            const std::string_view small = TrimStatementBlanks(part);
            m_at = Offset(small);
            Small(small);
        }
    }

    // Marks the text where it names a way of binding by code
    // (PythonStatement::codeBindings).
    void CodeBindings(std::string_view text)
    {
        bool modules = false;
        bool setattr = false;
        bool local = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const std::string_view word = pyreading::WordAt(text, i);
            if (word.empty())
                continue;
            if (word == "globals" || word == "exec" || word == "__dict__") {
                m_statement.codeBindings.push_back({m_at, false, m_inner});
                return;
            }
            modules = modules || word == "modules";
            local = local || word == "locals" || word == "vars";
            if (word == "setattr" && !SetsOwnAttribute(text.substr(i + word.size())))
                setattr = true;
            i += word.size() - 1;
        }
        if (setattr || (modules && AssignsValue(text)))
            m_statement.codeBindings.push_back({m_at, false, m_inner});
        else if (local)
            m_statement.codeBindings.push_back({m_at, true, m_inner});
    }

    // Whether the text after "setattr" calls it on self or cls: "(self, ...".
    static bool SetsOwnAttribute(std::string_view call)
    {
        call = TrimStatementBlanks(call);
        if (call.empty() || call.front() != '(')
            return false;
        call = TrimStatementBlanks(call.substr(1));
        const std::string_view first = pyreading::WordAt(call, 0);
        const std::string_view rest = TrimStatementBlanks(call.substr(first.size()));
        return (first == "self" || first == "cls") && !rest.empty() && rest.front() == ',';
    }

    // "del a, (b, [c])": the names of the targets, at any depth of
    // brackets.
    void Deletions(std::string_view targets)
    {
        if (m_inner)
            return;  // a one-line def's own names
        for (std::string_view element : SplitOutsideBrackets(targets, ',')) {
            element = TrimStatementBlanks(element);
            std::string_view inner;
            if (!element.empty() && element.front() != '{' && UnwrapBrackets(element, &inner))
                Deletions(inner);
            else if (IsTargetName(element))
                m_statement.deletions.push_back({std::string(element), m_at});
        }
    }

    // One simple statement: an import, a global or nonlocal declaration, a
    // type alias, or else an assignment (also of none).
    void Small(std::string_view text)
    {
        Walruses(text);
        CodeBindings(text);
        const std::string_view word = pyreading::WordAt(text, 0);
        if (word == "del")
            Deletions(text.substr(word.size()));
        else if (word == "import")
            Import(text.substr(word.size()));
        else if (word == "from")
            FromImport(text.substr(word.size()));
        else if (word == "global")
            Global(text.substr(word.size()));
        else if (word == "nonlocal")
            return;  // a function's own name: it binds nothing a wizard asks of
        else if (word != "type" || !TypeAlias(text.substr(word.size())))
            Assignment(text);
    }

    // "import a.b as c, d": each module under its alias, else its first
    // dotted part.
    void Import(std::string_view items)
    {
        for (std::string_view item : SplitOutsideBrackets(items, ',')) {
            item = TrimStatementBlanks(item);
            m_at = Offset(item);
            const size_t as = FindWordOutsideBrackets(item, "as");
            const std::string module = WithoutBlanks(item.substr(0, as));
            if (as != std::string_view::npos) {
                const std::string_view alias = TrimStatementBlanks(item.substr(as + 2));
                Imported(module, std::string(), alias);
                Targets(alias);
            } else {
                Imported(module, std::string(), module);
                size_t end = 0;
                while (end < item.size() && IsNameByte(item[end]))
                    ++end;
                Targets(item.substr(0, end));
            }
        }
    }

    // "from MODULE import a as b, c", also in brackets.
    void FromImport(std::string_view text)
    {
        const size_t import = FindWordOutsideBrackets(text, "import");
        if (import == std::string_view::npos)
            return;
        const std::string module = WithoutBlanks(text.substr(0, import));
        std::string_view names = TrimStatementBlanks(text.substr(import + 6));
        std::string_view inner;
        if (UnwrapBrackets(names, &inner))
            names = inner;
        for (std::string_view item : SplitOutsideBrackets(names, ',')) {
            item = TrimStatementBlanks(item);
            if (item.empty())
                continue;  // the comma after the last name
            m_at = Offset(item);
            const size_t as = FindWordOutsideBrackets(item, "as");
            const std::string_view bound = as != std::string_view::npos ? item.substr(as + 2) : item;
            Imported(module, WithoutBlanks(item.substr(0, as)), TrimStatementBlanks(bound));
            Targets(bound);
        }
    }

    void Imported(const std::string& module, const std::string& name, std::string_view bound)
    {
        m_statement.imports.push_back({module, name, std::string(bound), !m_statement.skipsBody, m_at});
    }

    void Global(std::string_view names)
    {
        for (const std::string_view item : SplitOutsideBrackets(names, ','))
            if (IsTargetName(TrimStatementBlanks(item)))
                Bind(TrimStatementBlanks(item), true);
    }

    // A type alias (Python 3.12): "type NAME = ...", "type NAME[T] = ...";
    // false when the statement is none ("type = 3", "type(x)").
    bool TypeAlias(std::string_view text)
    {
        size_t at = 0;
        while (at < text.size() && IsBlankByte(text[at]))
            ++at;
        const std::string_view name = pyreading::WordAt(text, at);
        size_t after = at + name.size();
        while (after < text.size() && IsBlankByte(text[after]))
            ++after;
        if (at == 0 || !IsTargetName(name) || after >= text.size() || (text[after] != '=' && text[after] != '['))
            return false;
        Bind(name);
        return true;
    }

    // "a = b = value", "a, *b = value", "a += 1", "a: int = 1", "a: int".
    // A lambda's defaults ("f = lambda x=1: x") are no targets.
    void Assignment(std::string_view text)
    {
        std::vector<size_t> equals;
        size_t annotation = std::string_view::npos;
        size_t augmented = std::string_view::npos;
        WalkBracketDepth(text, [&](size_t i, char c, int depth) {
            if (depth != 0)
                return true;
            if (pyreading::WordAt(text, i) == "lambda")
                return false;
            const char next = i + 1 < text.size() ? text[i + 1] : 0;
            const char prior = i > 0 ? text[i - 1] : 0;
            if (c == ':' && next != '=' && equals.empty()) {
                annotation = i;
                return false;
            }
            if (c != '=' || next == '=' || prior == '=' || prior == '!' || prior == ':')
                return true;
            if (prior == '<' || prior == '>') {
                // "<<=" and ">>=" assign; "<=" and ">=" compare.
                if (i >= 2 && text[i - 2] == prior && equals.empty())
                    augmented = i - 2;
                return augmented == std::string_view::npos;
            }
            for (const char op : {'+', '-', '*', '/', '%', '@', '&', '|', '^'})
                if (prior == op) {
                    if (equals.empty())
                        augmented = i - 1;
                    return false;
                }
            equals.push_back(i);
            return true;
        });
        if (annotation != std::string_view::npos) {
            m_annotates = !AssignsValue(text.substr(annotation + 1));
            Targets(text.substr(0, annotation));
            m_annotates = false;
            return;
        }
        if (augmented != std::string_view::npos) {
            size_t start = augmented;
            while (start > 0 && text[start - 1] == text[augmented])  // "**=", "//="
                --start;
            Targets(text.substr(0, start));
            return;
        }
        size_t start = 0;
        for (const size_t at : equals) {
            Targets(text.substr(start, at - start));
            start = at + 1;
        }
    }

    // "with a as b, c as (d, e):", "with (a as b, c as d):".
    void WithItems(std::string_view items)
    {
        std::string_view inner;
        if (UnwrapBrackets(TrimStatementBlanks(items), &inner) &&
            FindWordOutsideBrackets(inner, "as") != std::string_view::npos)
            items = inner;
        for (const std::string_view item : SplitOutsideBrackets(items, ',')) {
            const size_t as = FindWordOutsideBrackets(item, "as");
            if (as != std::string_view::npos)
                Targets(item.substr(as + 2));
        }
    }

    // "match SUBJECT:" binds what its walruses bind; "case PATTERN [if
    // GUARD]:" also every capture of its pattern.
    void MatchHead(std::string_view text, std::string_view word)
    {
        m_statement.kind = word == "match" ? PythonStatementKind::Match : PythonStatementKind::Case;
        const size_t colon = BlockHeadColon(text);
        if (colon == std::string_view::npos)
            return;
        std::string_view head = text.substr(word.size(), colon - word.size());
        Walruses(head);
        if (word == "case")
            Captures(head.substr(0, FindWordOutsideBrackets(head, "if")));
        Simple(text.substr(colon + 1));
    }

    // The names a pattern captures, at any depth: plain names ("x",
    // "[x, *rest]", "{'k': v, **more}", "Point(x=a)", "... as whole"), not
    // a dotted value ("Color.RED"), a class's name ("Point(...)"), a
    // keyword of a class pattern ("x="), the wildcard or a literal.
    void Captures(std::string_view pattern)
    {
        for (size_t at = 0; at < pattern.size(); ++at) {
            const std::string_view word = pyreading::WordAt(pattern, at);
            if (word.empty())
                continue;
            if (IsCapture(pattern, at, word))
                Bind(word);
            at += word.size() - 1;
        }
    }

    static bool IsCapture(std::string_view pattern, size_t at, std::string_view word)
    {
        for (const char* literal : {"_", "as", "None", "True", "False"})
            if (word == literal)
                return false;
        // A string's prefix ("b'x'") stands right before its quote.
        const size_t end = at + word.size();
        if (!IsTargetName(word) || (end < pattern.size() && pattern[end] == kPythonStringByte))
            return false;
        size_t before = at;
        while (before > 0 && IsBlankByte(pattern[before - 1]))
            --before;
        size_t after = end;
        while (after < pattern.size() && IsBlankByte(pattern[after]))
            ++after;
        const char prior = before > 0 ? pattern[before - 1] : 0;
        const char next = after < pattern.size() ? pattern[after] : 0;
        const char second = after + 1 < pattern.size() ? pattern[after + 1] : 0;
        return prior != '.' && next != '.' && next != '(' && (next != '=' || second == '=');
    }

    void Statement(std::string_view text, bool opensBlock, bool inMatch)
    {
        size_t at = 0;
        while (at < text.size() && IsBlankByte(text[at]))
            ++at;
        text = text.substr(at);
        m_at = Offset(text);
        std::string_view word = pyreading::WordAt(text, 0);
        const PythonDefinition definition = PythonDefinitionOf(text);
        if (definition.kind != PythonDefinitionKind::None) {
            m_statement.kind = PythonStatementKind::Definition;
            Bind(definition.name);
            m_statement.bindings.back().definition = definition.kind;
            const size_t colon = BlockHeadColon(text);
            Walruses(text.substr(0, colon));
            if (colon != std::string_view::npos) {
                m_inner = true;
                Simple(text.substr(colon + 1));
            }
            return;
        }
        if ((word == "match" && opensBlock) || (word == "case" && (opensBlock || inMatch))) {
            MatchHead(text, word);
            return;
        }
        size_t keywordEnd = word.size();
        if (word == "async") {
            size_t after = word.size();
            while (after < text.size() && IsBlankByte(text[after]))
                ++after;
            word = pyreading::WordAt(text, after);
            keywordEnd = after + word.size();
        }
        static const char* const kCompound[] = {"if", "elif", "else", "while", "for",
                                                "try", "except", "finally", "with"};
        bool compound = false;
        for (const char* keyword : kCompound)
            compound = compound || word == keyword;
        const size_t colon = compound ? BlockHeadColon(text) : std::string_view::npos;
        if (colon == std::string_view::npos) {
            Simple(text);
            return;
        }
        m_statement.kind = PythonStatementKind::Compound;
        const std::string_view head = text.substr(keywordEnd, colon - keywordEnd);
        Walruses(head);
        CodeBindings(head);
        if (word == "if" || word == "elif")
            m_statement.skipsBody = NeverTrue(TrimStatementBlanks(head));
        if (word == "for") {
            const size_t in = FindWordOutsideBrackets(head, "in");
            if (in != std::string_view::npos)
                Targets(head.substr(0, in));
        } else if (word == "with") {
            WithItems(head);
        } else if (word == "except") {
            const size_t as = FindWordOutsideBrackets(head, "as");
            if (as != std::string_view::npos)
                Targets(head.substr(as + 2));
        }
        Simple(text.substr(colon + 1));
    }

private:
    PythonStatement& m_statement;
    std::string_view m_code;
    // Where the simple statement being read starts, and whether its
    // targets are annotated without a value.
    size_t m_at = 0;
    bool m_annotates = false;
    bool m_inner = false;
};

}  // namespace

PythonStatement ReadPythonStatement(std::string_view code, bool opensBlock, bool inMatch)
{
    PythonStatement statement;
    PythonStatementReader(statement, code).Statement(code, opensBlock, inMatch);
    return statement;
}
