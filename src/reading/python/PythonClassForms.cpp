/*
 * Picks apart one Python statement at a time for names a class may gain or inherit, by splitting
 * text rather than by a full parse. The statement's code has its strings masked; where a literal's
 * value matters, the text as written comes along, and both are indexed by the same offsets, so a
 * position found in the code cuts the literal out of the text. DottedName turns a piece into a
 * name or an empty string, and PythonPlainString reads the literals for both the slots and the
 * setattr calls. No state is kept between calls, and what can't be read comes back as false, an
 * empty name or a stated doubt.
 */
#include "reading/python/PythonClassForms.h"

#include "reading/python/PythonLines.h"
#include "reading/python/PythonStatementText.h"

namespace {

using pyreading::ClosingBracket;
using pyreading::CommaItems;
using pyreading::Trimmed;
using pyreading::WordAt;

// A name of one or more dotted parts ("ABCMeta", "abc.ABCMeta"), blanks
// around the dots dropped; empty when the text is none.
std::string DottedName(std::string_view text)
{
    std::string name;
    text = Trimmed(text);
    // Each turn takes one part and the dot after it, so the whole text has to be used up: "abc .
    // ABCMeta" gives "abc.ABCMeta", while "make_base()" stops at "(" and "abc." lacks a last part,
    // and both give an empty string.
    while (!text.empty()) {
        const std::string_view part = WordAt(text, 0);
        if (part.empty() || (part[0] >= '0' && part[0] <= '9'))
            return std::string();
        name += part;
        text = Trimmed(text.substr(part.size()));
        if (text.empty())
            break;
        if (text[0] != '.')
            return std::string();
        name += '.';
        text = Trimmed(text.substr(1));
        if (text.empty())
            return std::string();
    }
    return name;
}

}  // namespace

PythonClassHead ReadPythonClassHead(std::string_view code)
{
    PythonClassHead head;
    const PythonDefinition definition = PythonDefinitionOf(code);
    if (definition.kind != PythonDefinitionKind::Class)
        return head;
    // The name is a view into `code`, so the pointer difference is its offset: in "class
    // Box(Base):" it starts at 6 and is 3 long, which puts `at` on the "(" at 9.
    size_t at = static_cast<size_t>(definition.name.data() - code.data()) + definition.name.size();
    while (at < code.size() && IsBlankByte(code[at]))
        ++at;
    // Type parameters ("class Box[T](Base):") come before the bases.
    if (at < code.size() && code[at] == '[') {
        const size_t close = ClosingBracket(code, at);
        if (close == std::string_view::npos)
            return head;
        at = close + 1;
        while (at < code.size() && IsBlankByte(code[at]))
            ++at;
    }
    if (at >= code.size() || code[at] != '(')
        return head;
    const size_t close = ClosingBracket(code, at);
    if (close == std::string_view::npos)
        return head;
    for (const auto& [item, start] : CommaItems(code, at + 1, close)) {
        // The empty entry keeps the place of a base that can't be read, so that `written` still
        // follows the order of the head.
        if (item.substr(0, 1) == "*" && item.substr(0, 2) != "**") {
            head.written.emplace_back();
            continue;
        }
        if (item.substr(0, 2) == "**") {
            head.unknownMaker = "keywords given by \"**\" may name a metaclass";
            continue;
        }
        // A single "=" marks a keyword argument, which is no base; "a == b" is an expression and
        // goes on to be recorded as a computed base.
        const std::vector<size_t> equals = pyreading::TopLevel(item, '=');
        if (!equals.empty() && (equals[0] + 1 >= item.size() || item[equals[0] + 1] != '=')) {
            const std::string_view keyword = Trimmed(item.substr(0, equals[0]));
            const std::string value = DottedName(item.substr(equals[0] + 1));
            // A computed metaclass ("metaclass=make()") has an empty `value`, which differs from
            // all three names: the doubt is set though `metaclass` stays empty.
            if (keyword == "metaclass" && value != "type" && value != "ABCMeta" && value != "abc.ABCMeta") {
                head.unknownMaker = "its metaclass may put any name in the class";
                head.metaclass = value;
            }
            continue;
        }
        const std::string name = DottedName(item);
        head.written.push_back(name);
        // Only the plain name is folded, to compare with other folded names; `written` keeps the
        // source's spelling.
        if (!name.empty() && name.find('.') == std::string::npos)
            head.bases.push_back(PythonNameFolded(name));
    }
    return head;
}

bool PythonDecoratorKnown(std::string_view code)
{
    code = Trimmed(code);
    if (code.empty() || code[0] != '@')
        return false;
    code.remove_prefix(1);
    // "@dataclass(order=True)": the arguments choose among dunder names.
    const size_t open = code.find('(');
    if (open != std::string_view::npos) {
        // The arguments must end the decorator, so "@final(x).y" is refused. With no closing
        // bracket npos + 1 wraps to 0, which can't be the size of code that holds a "(".
        if (ClosingBracket(code, open) + 1 != code.size())
            return false;
        code = code.substr(0, open);
    }
    const std::string name = DottedName(code);
    // Each adds none but dunder names (__init__, __eq__, __lt__, ...) or
    // none at all, and returns the class it was given (the dataclass of
    // slots=True: a copy with the same members).
    static const char* const kKnown[] = {"dataclass",          "dataclasses.dataclass",
                                         "total_ordering",     "functools.total_ordering",
                                         "final",              "typing.final",
                                         "unique",             "enum.unique",
                                         "runtime_checkable",  "typing.runtime_checkable"};
    for (const char* known : kKnown)
        if (name == known)
            return true;
    return false;
}

// On false, `value` may already hold the strings read before the one that failed; a caller must
// not use it then.
bool PythonPlainString(std::string_view code, std::string_view text, std::string* value)
{
    value->clear();
    size_t at = 0;
    bool any = false;
    while (at < code.size()) {
        if (IsBlankByte(code[at])) {
            ++at;
            continue;
        }
        // A prefix: "r" and "u" read as written; "b" is no str, "f" computes.
        while (at < code.size() && code[at] != kPythonStringByte) {
            const char prefix = code[at];
            if (prefix != 'r' && prefix != 'R' && prefix != 'u' && prefix != 'U')
                return false;
            ++at;
        }
        if (at >= code.size())
            return false;
        // One run of masked bytes is one literal with its quotes, and the same offsets in `text`
        // give its characters.
        size_t end = at;
        while (end < code.size() && code[end] == kPythonStringByte)
            ++end;
        const std::string_view written = text.substr(at, end - at);
        const char quote = written[0];
        // Six characters are the least a triple-quoted string can have, which tells the empty
        // string '' (two quotes) from '''''' (an empty triple-quoted one).
        const size_t quotes = written.size() >= 6 && written[1] == quote && written[2] == quote ? 3 : 1;
        if (written.size() < 2 * quotes || (quote != '"' && quote != '\''))
            return false;
        const std::string_view inside = written.substr(quotes, written.size() - 2 * quotes);
        // An escape (or a second string right after: '"a""b"' masks as
        // one run) can't be read here.
        if (inside.find('\\') != std::string_view::npos || inside.find(quote) != std::string_view::npos)
            return false;
        *value += inside;
        any = true;
        at = end;
    }
    // Tells an empty literal, which is a value, from code that holds no string at all.
    return any;
}

bool PythonSlotNames(std::string_view code, std::string_view text,
                     std::vector<std::pair<std::string, size_t>>* names)
{
    names->clear();
    // Only "__slots__ = VALUE" (or "__slots__: T = VALUE") alone.
    const size_t start = code.find_first_not_of(" \t\f");
    if (start == std::string_view::npos || WordAt(code, start) != "__slots__" ||
        !pyreading::TopLevel(code, ';').empty())
        return false;
    std::vector<size_t> equals = pyreading::TopLevel(code, '=');
    // Exactly one "=" outside brackets: "__slots__ = names = ('a',)" has two and is refused.
    if (equals.size() != 1 || (equals[0] + 1 < code.size() && code[equals[0] + 1] == '='))
        return false;
    const std::string_view target = Trimmed(code.substr(start, equals[0] - start));
    // The 9 is the length of "__slots__": what follows it must be an annotation's colon, so
    // "__slots__ += ('a',)" leaves "+" here and is refused.
    if (target != "__slots__" && (target.size() < 10 || Trimmed(target.substr(9)).substr(0, 1) != ":"))
        return false;
    size_t from = equals[0] + 1;
    while (from < code.size() && IsBlankByte(code[from]))
        ++from;
    size_t to = code.size();
    while (to > from && IsBlankByte(code[to - 1]))
        --to;
    if (from >= to)
        return false;
    const bool dict = code[from] == '{';
    // Brackets are taken off only when they enclose the whole value. In "('a',) + more" the first
    // one closes earlier, so it stays and PythonPlainString refuses the item.
    if (pyreading::IsOpening(code[from]) && ClosingBracket(code, from) == to - 1) {
        ++from;
        --to;
    }
    for (auto [item, at] : CommaItems(code, from, to)) {
        if (dict) {
            const std::vector<size_t> colon = pyreading::TopLevel(item, ':');
            // A set also starts with "{", and a dict may hold "**more"; neither has a key before a
            // colon, so the slots count as unreadable.
            if (colon.empty())
                return false;
            item = Trimmed(item.substr(0, colon[0]));
            // Cutting the item down to its key may move its start, and `at` must follow for the
            // text to be cut at the same bytes.
            at = static_cast<size_t>(item.data() - code.data());
        }
        std::string name;
        if (!PythonPlainString(item, text.substr(at, item.size()), &name))
            return false;
        // Names are added as they are read, so after a later item fails `names` holds a partial
        // list that only the false result marks as such.
        names->emplace_back(name, at);
    }
    return true;
}

std::vector<PythonSetattrCall> PythonSetattrCalls(std::string_view code, std::string_view text)
{
    std::vector<PythonSetattrCall> calls;
    for (size_t at = code.find("setattr"); at != std::string_view::npos; at = code.find("setattr", at + 7)) {
        // A longer word that merely starts this way, such as "setattr_all", is passed over.
        if (WordAt(code, at) != "setattr")
            continue;
        size_t open = at + 7;
        while (open < code.size() && IsBlankByte(code[open]))
            ++open;
        // "x.setattr(...)" is another function.
        size_t before = at;
        while (before > 0 && IsBlankByte(code[before - 1]))
            --before;
        if (open >= code.size() || code[open] != '(' || (before > 0 && code[before - 1] == '.'))
            continue;
        const std::vector<std::pair<std::string_view, size_t>> arguments = pyreading::CallArguments(code, open);
        PythonSetattrCall call;
        call.at = at;
        if (!arguments.empty()) {
            const std::string owner = DottedName(arguments[0].first);
            // A dotted owner leaves `call.owner` empty, as a computed one does.
            if (owner.find('.') == std::string::npos)
                call.owner = PythonNameFolded(owner);
        }
        // The clearing matters for "'a' f'{x}'", where PythonPlainString fails after it has stored
        // "a".
        if (arguments.size() > 1 && !PythonPlainString(arguments[1].first,
                                                        text.substr(arguments[1].second, arguments[1].first.size()),
                                                        &call.name))
            call.name.clear();
        // A call is kept even when its owner or name couldn't be read, so that the caller learns
        // that some name may be set.
        calls.push_back(std::move(call));
    }
    return calls;
}
