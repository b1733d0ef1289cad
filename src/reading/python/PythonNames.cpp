/*
 * Reads from a Python file's placed lines what its names do: which a body binds, deletes or takes
 * as parameters, which lines run on import, and where python3 stops reading. The readers walk the
 * lines by index, pass over those that start no statement, join a statement's physical lines where
 * needed, and hand the code to ReadPythonStatement or scan it for marks outside brackets. A line's
 * scope is the index of the definition head that holds it, below zero at the module's level. Line
 * results are indexes into the same `placed`, ranges exclude their end, and nothing is kept
 * between calls.
 */
#include "reading/python/PythonNames.h"

#include "codegen/Utf8Text.h"
#include "reading/text/CharClasses.h"
#include "reading/python/PythonLines.h"
#include "reading/python/PythonStatementText.h"
#include "reading/python/PythonStatements.h"

#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

using namespace pyreading;

// Each deletion found is recorded with the index of the statement's first line and that line's
// scope; its offset counts from the start of the joined statement, not of a physical line.
std::vector<PythonDeletion> ReadPythonDeletions(const std::vector<PlacedPythonLine>& placed)
{
    std::vector<PythonDeletion> deletions;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].scoped.line.StartsStatement())
            continue;
        // Only a statement that spells "del" on one of its lines deletes.
        bool spellsDel = false;
        // The search runs over the statement's first line and the continued lines right below it,
        // so a "del" split over lines by a bracket is still seen. It is a plain substring test:
        // "model" passes too, and the parse below then finds no deletion in it.
        for (size_t j = i; !spellsDel && j < placed.size() && (j == i || placed[j].scoped.line.continued); ++j)
            spellsDel = placed[j].code.find("del") != std::string::npos;
        if (!spellsDel)
            continue;
        const JoinedStatement statement = JoinStatement(placed, i);
        for (const PythonDeletedName& deleted : ReadPythonStatement(statement.code, statement.opensBlock).deletions)
            deletions.push_back({static_cast<int>(i), placed[i].scoped.scope,
                                 WideFromUtf8(PythonNameFolded(deleted.name)), deleted.at});
        // `end` is the line after the statement, and the loop's own ++i steps onto it.
        i = statement.end - 1;
    }
    return deletions;
}

// Walks the body below the def on line `head` and gathers two lists, the names bound and the names
// declared to belong elsewhere, then takes the second from the first at the end. A name bound
// twice is listed twice, in line order. A head out of range gives an empty list.
std::vector<PythonLocalName> ReadPythonLocals(const std::vector<PlacedPythonLine>& placed, int head)
{
    std::vector<PythonLocalName> locals;
    std::vector<std::string> globals;
    if (head < 0 || static_cast<size_t>(head) >= placed.size())
        return locals;
    // The head's indentation is the measure of its body: the first statement that stands no deeper
    // ends it.
    const int columns = placed[static_cast<size_t>(head)].scoped.columns;
    for (size_t i = static_cast<size_t>(head) + 1; i < placed.size(); ++i) {
        if (!placed[i].scoped.line.StartsStatement())
            continue;
        if (placed[i].scoped.columns <= columns)
            break;  // the body ends
        // Statements of a nested def or class have that definition's head as their scope; their
        // names are not this function's locals.
        if (placed[i].scoped.scope != head)
            continue;
        const JoinedStatement statement = JoinStatement(placed, i);
        for (const PythonBinding& binding : ReadPythonStatement(statement.code, statement.opensBlock).bindings) {
            // Bindings marked as inner, or that have an owner, make no local name of this body.
            if (binding.inner || !binding.owner.empty())
                continue;
            const std::string folded = PythonNameFolded(binding.name);
            // A declaration is kept aside and not applied at once, since names already listed
            // would otherwise stay.
            if (binding.declared)
                globals.push_back(folded);
            else
                locals.push_back({static_cast<int>(i), WideFromUtf8(folded)});
        }
    }
    // A global anywhere in the body makes the name the module's in all of it.
    locals.erase(std::remove_if(locals.begin(), locals.end(),
                                [&](const PythonLocalName& local) {
                                    return std::find(globals.begin(), globals.end(),
                                                     std::string(local.name.utf8_str())) != globals.end();
                                }),
                 locals.end());
    return locals;
}

namespace {

// `if __name__ == "__main__":` (either side first, in brackets or not),
// read from the line's own text: the code holds no string's contents.
bool IsMainGuard(const std::string& text)
{
    // The text is squeezed to one fixed spelling: blanks and round brackets go, single quotes
    // become double, a comment ends it. So "if (__name__ == '__main__'):  # run" becomes
    // if__name__=="__main__": and matches. The whole must match, so a guard with a further
    // condition, or with its body on the same line, does not.
    std::string kept;
    for (const char c : text) {
        if (c == '#')
            break;
        if (!IsBlankByte(c) && c != '(' && c != ')')
            kept += c == '\'' ? '"' : c;
    }
    return kept == "if__name__==\"__main__\":" || kept == "if\"__main__\"==__name__:";
}

}  // namespace

// The ranges start at the guard's own line and end before the first statement that stands no
// deeper, so blank lines and comments up to that statement belong to the block. An "else:" of the
// guard is outside it.
std::vector<PythonLineRange> PythonMainBlocks(const std::vector<PlacedPythonLine>& placed)
{
    std::vector<PythonLineRange> blocks;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PythonScopedLine& head = placed[i].scoped;
        // A scope of zero or more means the line is inside a definition, and such a guard is not
        // counted. The text is compared last, after the cheap tests.
        if (!head.line.StartsStatement() || head.scope >= 0 || !head.line.opensBlock || !IsMainGuard(placed[i].text))
            continue;
        size_t end = i + 1;
        for (; end < placed.size(); ++end) {
            const PythonScopedLine& below = placed[end].scoped;
            if (below.line.StartsStatement() && below.columns <= head.columns)
                break;
        }
        blocks.push_back({static_cast<int>(i), static_cast<int>(end)});
        // The loop goes on at the statement that ended the block, which may itself be another
        // guard.
        i = end - 1;
    }
    return blocks;
}

namespace {

// The statement's first word, as its code holds it.
std::string_view FirstWord(const PlacedPythonLine& line)
{
    const std::string_view code = line.code;
    return WordAt(code, SkipBlankBytes(code, 0));
}

// The first line from `from` on that starts a statement (the number of
// lines when none does).
int NextStatement(const std::vector<PlacedPythonLine>& placed, int from)
{
    int i = from;
    while (i < static_cast<int>(placed.size()) && !placed[static_cast<size_t>(i)].scoped.line.StartsStatement())
        ++i;
    return i;
}

// The line after the body of the block whose head is line `head`.
int BlockEnd(const std::vector<PlacedPythonLine>& placed, int head)
{
    // Only lines that start a statement are compared, so a continuation line or a comment at the
    // left margin doesn't end the body. The result is the index of the next statement, or the
    // number of lines.
    const int columns = placed[static_cast<size_t>(head)].scoped.columns;
    int i = NextStatement(placed, head + 1);
    while (i < static_cast<int>(placed.size()) && placed[static_cast<size_t>(i)].scoped.columns > columns)
        i = NextStatement(placed, i + 1);
    return i;
}

// The head of the block whose body holds the statement on `line` directly,
// or -1 at the module's level.
int HeadAbove(const std::vector<PlacedPythonLine>& placed, int line)
{
    const int columns = placed[static_cast<size_t>(line)].scoped.columns;
    if (columns == 0)
        return -1;
    // The nearest statement above with less indentation is the head: whatever stands between is a
    // sibling or lies deeper in a sibling's body.
    for (int i = line - 1; i >= 0; --i) {
        const PythonScopedLine& above = placed[static_cast<size_t>(i)].scoped;
        if (above.line.StartsStatement() && above.columns < columns)
            return i;
    }
    return -1;
}

}  // namespace

std::vector<PythonLineRange> PythonTryBranches(const std::vector<PlacedPythonLine>& placed, int line)
{
    if (line < 0 || static_cast<size_t>(line) >= placed.size() ||
        !placed[static_cast<size_t>(line)].scoped.line.StartsStatement())
        return {};
    int head = HeadAbove(placed, line);
    if (head < 0)
        return {};
    // Only the direct head counts: a statement in an "if" inside the try has "if" as its head and
    // gets no branches.
    const std::string_view word = FirstWord(placed[static_cast<size_t>(head)]);
    if (word != "try" && word != "except")
        return {};
    const int columns = placed[static_cast<size_t>(head)].scoped.columns;
    // Up to the try from one of its except clauses.
    while (FirstWord(placed[static_cast<size_t>(head)]) != "try") {
        // Deeper statements are the bodies of the clauses between and are stepped over, so the
        // search stops at the next statement on the clause's own column or further left.
        int above = head - 1;
        while (above >= 0 && (!placed[static_cast<size_t>(above)].scoped.line.StartsStatement() ||
                              placed[static_cast<size_t>(above)].scoped.columns > columns))
            --above;
        // Running out of lines, or meeting a statement further left, means that no try opens this
        // clause.
        if (above < 0 || placed[static_cast<size_t>(above)].scoped.columns != columns)
            return {};
        const std::string_view aboveWord = FirstWord(placed[static_cast<size_t>(above)]);
        if (aboveWord != "try" && aboveWord != "except")
            return {};
        head = above;
    }
    std::vector<PythonLineRange> branches;
    for (int at = head; at < static_cast<int>(placed.size());) {
        const PlacedPythonLine& clause = placed[static_cast<size_t>(at)];
        // From the try downwards a clause is taken only while it is an except on the same column;
        // an else, a finally or any other statement ends the list. BlockEnd returns the start of a
        // statement, so `at` is a clause's first line whenever it is below the number of lines.
        if (clause.scoped.columns != columns || (at != head && FirstWord(clause) != "except"))
            break;
        const int end = BlockEnd(placed, at);
        branches.push_back({at, end});
        at = end;
    }
    return branches;
}

// The functions come innermost first, which ReadPythonModuleRoutes relies on when it looks a name
// up. The definition on `line` itself is not among them.
std::vector<int> PythonEnclosingFunctions(const std::vector<PlacedPythonLine>& placed, int line)
{
    std::vector<int> functions;
    if (line < 0 || static_cast<size_t>(line) >= placed.size())
        return functions;
    // The climb goes through every enclosing definition but keeps the functions only: a class
    // between a method and an outer function is passed, not a stop.
    for (int scope = placed[static_cast<size_t>(line)].scoped.scope; scope >= 0;
         scope = placed[static_cast<size_t>(scope)].scoped.scope)
        if (PythonDefinitionOf(placed[static_cast<size_t>(scope)].code).kind == PythonDefinitionKind::Function)
            functions.push_back(scope);
    return functions;
}

// The name is returned folded. When it is empty, *why holds the reason as part of a sentence, save
// for a head out of range, where both stay empty.
wxString PythonFirstParameter(const std::vector<PlacedPythonLine>& placed, int head, wxString* why)
{
    why->clear();
    if (head < 0 || static_cast<size_t>(head) >= placed.size())
        return wxString();
    // The decorators above the head, nearest first.
    for (int i = head - 1; i >= 0; --i) {
        const PlacedPythonLine& above = placed[static_cast<size_t>(i)];
        if (!above.scoped.line.StartsStatement())
            continue;
        const std::string_view code = Trimmed(above.code);
        // The decorators of a def stand on its own column with nothing but further decorators
        // between, so the first statement of another kind ends the search.
        if (code.empty() || code[0] != '@' || above.scoped.columns != placed[static_cast<size_t>(head)].scoped.columns)
            break;
        // Only the first word after the "@" is compared, which leaves a dotted decorator judged by
        // its first part.
        const std::string_view name = WordAt(code, SkipBlankBytes(code, 1));
        if (name == "staticmethod" || name == "classmethod") {
            *why = wxString::Format(_("it is a %s"), name == "staticmethod" ? _("static method, which runs on no "
                                                                                 "object")
                                                                               : _("class method, which runs on the "
                                                                                   "class, not on the window"));
            return wxString();
        }
    }
    const JoinedStatement statement = JoinStatement(placed, static_cast<size_t>(head));
    const std::string_view code = statement.code;
    const size_t open = code.find('(');
    // The search starts behind the opening bracket, so the first ")" found at that level closes
    // the parameter list, and one inside a default such as size=(1, 2) is not taken for it.
    // Without an opening bracket the result is not used.
    const std::vector<size_t> close = TopLevel(code, ')', open == std::string_view::npos ? 0 : open + 1);
    if (open == std::string_view::npos || close.empty()) {
        *why = _("its head can't be read");
        return wxString();
    }
    const std::vector<size_t> commas = TopLevel(code, ',', open + 1, close[0]);
    const size_t end = commas.empty() ? close[0] : commas[0];
    std::string_view first = Trimmed(code.substr(open + 1, end - open - 1));
    // Cuts at the annotation or the default, whichever comes first: "self: Frame = None" leaves
    // "self". With neither, the end position is past the text and all of it stays.
    first = Trimmed(first.substr(0, std::min(first.find(':'), first.find('='))));
    // The word must fill the whole text. "*args" fails because no word starts at its star, so a
    // method that collects its object in a tuple is reported, not guessed at.
    if (first.empty() || WordAt(first, 0).size() != first.size() || IsDigitByte(first[0])) {
        *why = first.empty() ? _("it takes no parameter") : _("its first parameter is no name of one argument");
        return wxString();
    }
    return WideFromUtf8(PythonNameFolded(first));
}

// ---- Lines python3 can't read ---------------------------------------------------

namespace {

// The words that may follow "print" or "exec" in an expression python3
// reads ("print in names", "print if x else y").
bool IsOperatorWord(std::string_view word)
{
    for (const char* keyword : {"in", "is", "and", "or", "if", "else", "not", "for"})
        if (word == keyword)
            return true;
    return false;
}

// A simple statement that starts at `at` in the code: the fault it holds,
// or empty.
wxString SimpleStatementFault(std::string_view code, size_t at, size_t* where)
{
    // *where is set before any test, so the caller has the offset of the first word even when no
    // fault is found; it uses it to look for a compound head there.
    at = SkipBlankBytes(code, at);
    *where = at;
    const std::string_view word = WordAt(code, at);
    if (word == "print" || word == "exec") {
        const size_t next = at + word.size();
        const size_t after = SkipBlankBytes(code, next);
        // A bare "print" is a plain expression in python3 as well.
        if (after >= code.size())
            return wxString();
        const char c = code[after];
        const bool blank = after > next;
        // What follows the word decides. A string, ">>" or a further word is an argument, as in
        // "print total"; a bracket, "=" or an operator makes an expression python3 reads, as in
        // "print (x)" or "print if x else y".
        const bool argument = c == kPythonStringByte || (c == '>' && code.substr(after, 2) == ">>") ||
                              (blank && IsNameByte(c) && !IsOperatorWord(WordAt(code, after)));
        if (argument)
            return word == "print" ? _("a Python 2 print statement") : _("a Python 2 exec statement");
        return wxString();
    }
    if (word == "except" || word == "raise") {
        const std::vector<size_t> colons = TopLevel(code, ':', at);
        // An except's head ends at its colon, so a comma in a body on the same line doesn't count
        // against it.
        const size_t headEnd = word == "except" && !colons.empty() ? colons[0] : code.size();
        const std::string_view head = Trimmed(code.substr(at + word.size(), headEnd - at - word.size()));
        // The comma must be outside brackets: "except (A, B):" holds none at that level, "except
        // A, e:" does. A head that starts with a star is an exception group's and is left alone.
        if (!head.empty() && head[0] != '*' && !TopLevel(head, ',').empty())
            return word == "except" ? _("a Python 2 \"except E, name:\"") : _("a Python 2 \"raise E, value\"");
    }
    return wxString();
}

// The compound statements whose body may follow the head's colon on the
// same line.
bool OpensBody(std::string_view word)
{
    static constexpr std::string_view kOpeners[] = {"if",     "elif",    "else", "while", "for",  "try",
                                                    "except", "finally", "with", "def",   "class"};
    for (const std::string_view keyword : kOpeners)
        if (word == keyword)
            return true;
    return false;
}

// A token anywhere in the code that python3 doesn't read: the fault, and
// its offset in *where.
wxString TokenFault(std::string_view code, size_t* where)
{
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        *where = i;
        if (c == '`')
            return _("a Python 2 backquoted expression");
        if (c == '<' && i + 1 < code.size() && code[i + 1] == '>')
            return _("the Python 2 operator \"<>\"");
        // A word doesn't start behind a dot, so the digits of ".07" are not looked at as a number
        // of their own, nor an attribute's name as a string prefix.
        const bool wordStart = IsNameByte(c) && (i == 0 || (!IsNameByte(code[i - 1]) && code[i - 1] != '.'));
        if (!wordStart)
            continue;
        size_t end = i;
        while (end < code.size() && IsNameByte(code[end]))
            ++end;
        const std::string_view word = code.substr(i, end - i);
        if (!IsDigitByte(c)) {
            // A string prefix python3 doesn't take.
            if (end < code.size() && code[end] == kPythonStringByte && word.size() == 2 &&
                (word[0] == 'u' || word[0] == 'U') && (word[1] == 'r' || word[1] == 'R'))
                return _("a Python 2 string with the prefix \"ur\"");
            // The rest of the word is skipped; its letters can't start another word.
            i = end - 1;
            continue;
        }
        // The whole number: its fraction and its exponent with the sign.
        size_t stop = i;
        // A sign belongs to the number only right behind an exponent's "e". Without this "1e-07"
        // would leave "07" to be read next and reported as octal. In a hexadecimal number "e" is a
        // digit, so "0xE+017" is split at the plus and its second half is judged alone.
        while (stop < code.size() &&
               (IsNameByte(code[stop]) || code[stop] == '.' ||
                ((code[stop] == '+' || code[stop] == '-') && (code[stop - 1] == 'e' || code[stop - 1] == 'E') &&
                 !(stop >= i + 2 && code[i] == '0' && (code[i + 1] == 'x' || code[i + 1] == 'X')))))
            ++stop;
        const std::string_view number = code.substr(i, stop - i);
        // The scan resumes behind the number, while *where still holds its first digit.
        i = stop - 1;
        const bool prefixed = number.size() > 1 && number[0] == '0' &&
                              std::string_view("xXoObB").find(number[1]) != std::string_view::npos;
        const char last = number.back();
        // Tested before the prefixes, since "0xFFL" is a long number too.
        if (last == 'L' || last == 'l')
            return _("a Python 2 long number");
        // A leading zero is no fault in a fraction, an exponent or an imaginary number: "09.5" and
        // "010j" are read by python3.
        if (prefixed || number.find_first_of(".eEjJ") != std::string_view::npos)
            continue;
        // Zeros alone, "00" or "0_0", are valid; a leading zero with any other digit behind it,
        // "0777", is not.
        if (number.size() > 1 && number[0] == '0' && number.find_first_not_of("0_") != std::string_view::npos)
            return _("a Python 2 octal number (python3 writes \"0o\")");
    }
    return wxString();
}

}  // namespace

// Stops at the first statement with a fault and names the physical line the fault is on. Within a
// statement the fault with the smallest offset wins, whichever of the two searches found it.
// Without a fault the result is returned as it was constructed.
PythonUnreadLine FirstLinePython3Refuses(const std::vector<PlacedPythonLine>& placed)
{
    PythonUnreadLine found;
    JoinedStatement statement;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].scoped.line.StartsStatement())
            continue;
        // Most statements keep to their line: their code is read where it
        // stands, not copied.
        const bool oneLine = i + 1 >= placed.size() || !placed[i + 1].scoped.line.continued;
        if (!oneLine)
            JoinStatementInto(placed, i, &statement);
        // The view points into the placed line or into `statement`, whose text the next join
        // replaces, so it must not outlive this round of the loop.
        const std::string_view code = oneLine ? std::string_view(placed[i].code) : std::string_view(statement.code);
        size_t where = 0;
        wxString fault = TokenFault(code, &where);
        // Each simple statement: the line's own, those after a ";" and the
        // body after a compound head's colon on its line.
        size_t start = 0;
        std::vector<size_t> ends = TopLevel(code, ';');
        ends.push_back(code.size());
        for (size_t e = 0; e < ends.size(); ++e) {
            size_t at = 0;
            // The code is cut at its end only, never at its start, so that `at` stays an offset
            // into the whole statement and can be compared with `where`.
            wxString simple = SimpleStatementFault(code.substr(0, ends[e]), start, &at);
            if (simple.empty() && OpensBody(WordAt(code, at))) {
                // In "if x: print y" the first part passes as an "if", and the search goes on
                // behind the colon, where "print y" is found. Colons of slices and dictionaries
                // are in brackets and don't count.
                const std::vector<size_t> colons = TopLevel(code, ':', at, ends[e]);
                if (!colons.empty())
                    simple = SimpleStatementFault(code.substr(0, ends[e]), colons[0] + 1, &at);
            }
            // A later ";" part can't replace an earlier fault, but a statement fault can come
            // before the token fault: in "print 0777" the print is what gets reported.
            if (!simple.empty() && (fault.empty() || at < where)) {
                fault = simple;
                where = at;
            }
            start = ends[e] + 1;
        }
        if (!fault.empty()) {
            // `statement` was not filled for a statement of one line, so LineOf may be asked only
            // for a joined one.
            found.line = oneLine ? static_cast<int>(i) : statement.LineOf(where);
            found.what = fault;
            return found;
        }
        if (!oneLine)
            i = statement.end - 1;
    }
    return found;
}

// Gives the line before which an import can be put: the first statement that is neither the
// leading docstring nor a "from __future__" import, which Python wants ahead of other code. A file
// with nothing else gives the number of lines, the position after its end.
int PythonModuleImportLine(const std::vector<PlacedPythonLine>& placed)
{
    bool first = true;
    JoinedStatement statement;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PythonScopedLine& scoped = placed[i].scoped;
        if (!scoped.line.StartsStatement())
            continue;
        JoinStatementInto(placed, i, &statement);
        const std::string_view code = Trimmed(statement.code);
        // String contents are replaced by a marker byte in the code, so a statement of only such
        // bytes and blanks is a bare string. It counts as the docstring only as the file's first
        // statement.
        const bool docstring = first && !code.empty() &&
                               code.find_first_not_of(std::string(1, kPythonStringByte) + " \t") == std::string::npos;
        first = false;
        bool future = false;
        if (WordAt(code, 0) == "from") {
            const size_t at = SkipBlankBytes(code, 4);
            future = WordAt(code, at) == "__future__";
        }
        if (!docstring && !future)
            return static_cast<int>(i);
        i = statement.end - 1;
    }
    return static_cast<int>(placed.size());
}

// True for "size: int", which gives the name an annotation but no value; false for "size: int = 3"
// and for whatever doesn't begin with a plain name and a colon, such as "self.size: int".
bool PythonAnnotatesOnly(const std::vector<PlacedPythonLine>& placed, int line)
{
    if (line < 0 || static_cast<size_t>(line) >= placed.size() ||
        !placed[static_cast<size_t>(line)].scoped.line.StartsStatement())
        return false;
    const JoinedStatement statement = JoinStatement(placed, static_cast<size_t>(line));
    const std::string_view code = Trimmed(statement.code);
    const std::string_view name = WordAt(code, 0);
    if (name.empty() || IsDigitByte(name[0]))
        return false;
    const size_t colon = SkipBlankBytes(code, name.size());
    // A bare "try:" or "else:" is also a word and a colon; opening a block tells it apart.
    if (colon >= code.size() || code[colon] != ':' || statement.opensBlock)
        return false;
    // No value after the annotation, and no second statement on the line.
    bool value = false;
    int depth = 0;
    for (size_t i = colon + 1; i < code.size() && !value; ++i) {
        const char c = code[i];
        if (IsOpening(c))
            ++depth;
        else if (IsClosing(c) && depth > 0)
            --depth;
        else if (depth == 0 && (c == ';' || c == ':'))
            value = true;
        else if (depth == 0 && c == '=') {
            // Only an "=" that stands alone assigns. Those of "==", "!=", "<=" and ">=" are
            // comparisons within the annotation, and one in brackets, as in Field[f(a=1)], is
            // passed by the depth. `i` is past the colon here, so a prior character exists.
            const char prior = code[i - 1];
            const char next = i + 1 < code.size() ? code[i + 1] : 0;
            value = next != '=' && prior != '=' && prior != '!' && prior != '<' && prior != '>';
            if (next == '=')
                ++i;
        }
    }
    return !value;
}

// The same choice of bindings as ReadPythonLocals makes, for one statement and with each one's
// offset in the joined code. `line` should be the statement's first line, since the join starts
// there; out of range gives none.
std::vector<PythonStatementBinding> PythonBindingsOfStatement(const std::vector<PlacedPythonLine>& placed, int line)
{
    std::vector<PythonStatementBinding> bindings;
    if (line < 0 || static_cast<size_t>(line) >= placed.size())
        return bindings;
    const JoinedStatement statement = JoinStatement(placed, static_cast<size_t>(line));
    for (const PythonBinding& binding : ReadPythonStatement(statement.code, statement.opensBlock).bindings)
        if (!binding.inner && binding.owner.empty() && !binding.declared)
            bindings.push_back({WideFromUtf8(PythonNameFolded(binding.name)), binding.at, binding.annotates});
    return bindings;
}

std::vector<PythonCodeBinding> ReadPythonCodeBindings(const std::vector<PlacedPythonLine>& placed)
{
    std::vector<PythonCodeBinding> found;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].scoped.line.StartsStatement())
            continue;
        const JoinedStatement statement = JoinStatement(placed, i);
        // Moved ahead before the tests below, so that each `continue` lands on the next statement
        // too. From here on `i` no longer names the statement's first line; `statement.line` does.
        i = statement.end - 1;
        // Only a statement that spells one of the words can name it.
        bool named = false;
        // A cheap search of the text first, as the full parse is needed only for the few
        // statements that hold one of the words.
        for (const std::string_view word : kPythonBindingByCode)
            named = named || statement.code.find(word) != std::string::npos;
        if (!named)
            continue;
        const int line = static_cast<int>(statement.line);
        const bool inBody = placed[statement.line].scoped.scope >= 0;
        // Those that count only at the module's level are dropped within a definition or an inner
        // part of the statement. The others are kept with a flag that says they stand in such a
        // place.
        for (const PythonCodeBindingAt& code : ReadPythonStatement(statement.code, statement.opensBlock).codeBindings)
            if (!code.moduleLevelOnly || (!inBody && !code.inner))
                found.push_back({line, code.at, inBody || code.inner});
    }
    return found;
}

// Lists the names the def on line `head` takes, each with the head's line. "def f(self, *args,
// size=(1, 2), **kw)" gives self, args, size and kw. A head without a readable parameter list
// gives none.
std::vector<PythonLocalName> PythonParameters(const std::vector<PlacedPythonLine>& placed, int head)
{
    std::vector<PythonLocalName> parameters;
    if (head < 0 || static_cast<size_t>(head) >= placed.size())
        return parameters;
    const JoinedStatement statement = JoinStatement(placed, static_cast<size_t>(head));
    const std::string_view code = statement.code;
    const size_t open = code.find('(');
    if (open == std::string_view::npos)
        return parameters;
    const std::vector<size_t> close = TopLevel(code, ')', open + 1);
    if (close.empty())
        return parameters;
    std::vector<size_t> commas = TopLevel(code, ',', open + 1, close[0]);
    // The closing bracket is added as a last separator, so the final parameter goes through the
    // same loop.
    commas.push_back(close[0]);
    size_t from = open + 1;
    for (const size_t comma : commas) {
        std::string_view parameter = Trimmed(code.substr(from, comma - from));
        from = comma + 1;
        // Stars go first, which turns "**kw" into its name and leaves the bare "*" marker empty.
        while (!parameter.empty() && parameter.front() == '*')
            parameter.remove_prefix(1);
        parameter = Trimmed(parameter.substr(0, std::min(parameter.find(':'), parameter.find('='))));
        // Drops what is no name: the empty piece behind a trailing comma, a bare star and the "/"
        // marker.
        if (!parameter.empty() && WordAt(parameter, 0).size() == parameter.size() && !IsDigitByte(parameter[0]))
            parameters.push_back({head, WideFromUtf8(PythonNameFolded(parameter))});
    }
    return parameters;
}

// ---- Where the file runs ------------------------------------------------------------

wxString PythonProjectPackage(const wxString& package, const wxString& module)
{
    if (package.empty() || module.empty())
        return wxString();
    // An absolute import is the project's only when its first part is that of the package: from
    // "shop.gui", "shop.util" is kept as it is and "wx" gives an empty name.
    if (module[0] != '.')
        return module.BeforeFirst('.') == package.BeforeFirst('.') ? module : wxString();
    // One dot the package itself, each further one the package above.
    size_t dots = 0;
    while (dots < module.length() && module[dots] == '.')
        ++dots;
    wxString base = package;
    for (size_t up = 1; up < dots; ++up) {
        // Checked before the cut, because BeforeLast gives an empty string where there is no dot.
        // From "shop.gui", "..models" climbs once to "shop" and gives "shop.models"; "...models"
        // would climb above "shop" and gives an empty name.
        if (base.Find('.') == wxNOT_FOUND)
            return wxString();
        base = base.BeforeLast('.');
    }
    const wxString rest = module.Mid(dots);
    return rest.empty() ? base : base + "." + rest;
}

// A line is marked when it starts a statement that an import reaches without a condition: at the
// module's level or in the body of a try, nested tries included. Compound heads other than "try"
// are not marked, and neither are continuation lines.
std::vector<bool> PythonLinesRunWhenImported(const std::vector<PlacedPythonLine>& placed)
{
    static constexpr std::string_view kHeads[] = {"if",     "elif",    "else", "while", "for",   "with",
                                                  "except", "finally", "def",  "class", "async", "match"};
    std::vector<bool> runs(placed.size(), false);
    // The open blocks' heads: their columns, and whether their bodies run.
    std::vector<std::pair<int, bool>> open;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PythonScopedLine& scoped = placed[i].scoped;
        if (!scoped.line.StartsStatement())
            continue;
        // A statement closes the blocks whose heads stand on its column or further right, so
        // "except" first closes its try and is then judged by what surrounds both.
        while (!open.empty() && open.back().first >= scoped.columns)
            open.pop_back();
        const bool here = open.empty() || open.back().second;
        const std::string_view word = FirstWord(placed[i]);
        bool head = false;
        for (const std::string_view compound : kHeads)
            head = head || word == compound;
        // A block's head on its line with its body ("if x: ui = load()")
        // runs that body only as the head says.
        runs[i] = here && !head;
        // Only a try passes "runs" on to its body, and only if it is reached itself. Once a block
        // is off, whatever is nested in it stays off.
        if (scoped.line.opensBlock)
            open.emplace_back(scoped.columns, here && word == "try");
    }
    return runs;
}

// One relative import settles the answer at once, even after a top-level one was seen, so the
// order of the imports doesn't matter. Imports that don't run are left out.
PythonNeighbourImports ReadNeighbourImports(const std::vector<PythonImport>& imports,
                                            const std::vector<wxString>& neighbours)
{
    PythonNeighbourImports found = PythonNeighbourImports::None;
    for (const PythonImport& import : imports) {
        if (!import.runs)
            continue;
        if (import.module.StartsWith("."))
            return PythonNeighbourImports::Relative;
        // Only the first part of the dotted name is compared, as that is the one looked up beside
        // the file.
        if (std::find(neighbours.begin(), neighbours.end(), import.module.BeforeFirst('.')) != neighbours.end())
            found = PythonNeighbourImports::TopLevel;
    }
    return found;
}


namespace {

// Whether a string literal's text names the module: its name, or a path
// whose last part is its file ("plugins/shop_pnx.py").
bool NamesModule(std::string_view literal, const std::string& module)
{
    if (literal.size() < 2 || (literal.front() != '\'' && literal.front() != '"') || literal.back() != literal.front())
        return false;
    // One quote is taken from each end, so a triple-quoted literal keeps some and doesn't match.
    std::string_view inside = literal.substr(1, literal.size() - 2);
    const size_t slash = inside.find_last_of("/\\");
    if (slash != std::string_view::npos)
        inside.remove_prefix(slash + 1);
    // The length test leaves a name that is just ".py" as it is.
    if (inside.size() > 3 && inside.substr(inside.size() - 3) == ".py")
        inside.remove_suffix(3);
    return inside == module;
}

// The dotted chain of names that ends just before `dot` in the code
// ("self.ui" of "self.ui.F"); empty, *call set, where a call's or a
// subscript's result stands there.
std::string_view ChainBefore(std::string_view code, size_t dot, bool* call)
{
    *call = false;
    // Walks backwards from the dot, first over blanks, as Python allows them before it.
    size_t start = dot;
    while (start > 0 && IsBlankByte(code[start - 1]))
        --start;
    const size_t end = start;
    if (start > 0 && (code[start - 1] == ')' || code[start - 1] == ']')) {
        *call = true;
        return {};
    }
    // A chain longer than any a person writes is read no further: each
    // read's walk stays bounded, however long the line.
    const size_t kLongestChain = 256;
    while (start > 0) {
        // An empty result with *call unset makes the caller pass over this read.
        if (end - start > kLongestChain)
            return {};
        size_t at = start;
        while (at > 0 && IsNameByte(code[at - 1]) && end - at <= kLongestChain)
            --at;
        if (at == start)
            break;
        start = at;
        if (start > 0 && code[start - 1] == '.')
            --start;
        else
            break;
    }
    while (start < end && code[start] == '.')
        ++start;
    // A dot behind a digit is part of a number, not an attribute's.
    if (start < end && IsDigitByte(code[start]))
        return {};
    return code.substr(start, end - start);
}

}  // namespace

// Finds the ways other than a plain import by which the file reaches `module`: reads of one of
// `names` as an attribute of something no import binds, and calls that name the module in a string
// literal. Both searches work on physical lines, so a line can give several attribute reads but at
// most one call. An empty module name gives none.
std::vector<PythonModuleRoute> ReadPythonModuleRoutes(const std::vector<PlacedPythonLine>& placed,
                                                      const std::vector<PythonImport>& imports,
                                                      const wxString& module, const std::vector<wxString>& names)
{
    std::vector<PythonModuleRoute> routes;
    if (module.empty())
        return routes;
    const std::string wanted(module.utf8_str());
    std::set<std::string, std::less<>> read;
    for (const wxString& name : names)
        read.insert(std::string(name.utf8_str()));
    // The import statements' lines are left out, continuation lines included, since a dotted
    // module name would look like an attribute read.
    std::vector<bool> importLine(placed.size(), false);
    for (const PythonImport& import : imports)
        for (int i = import.line; i < import.end && static_cast<size_t>(i) < placed.size(); ++i)
            importLine[static_cast<size_t>(i)] = true;
    // An import of "shop.gui" binds "shop", hence the first part only.
    std::set<std::string, std::less<>> imported;
    for (const PythonImport& import : imports)
        imported.insert(std::string(import.bound.BeforeFirst('.').utf8_str()));
    const auto importBinds = [&](std::string_view name) { return imported.find(name) != imported.end(); };
    // Each def's own names, read once however many reads it holds.
    std::map<int, std::vector<PythonLocalName>> owns;
    // Parameters are put before the body's locals, so a name that is both is found as the
    // parameter first. The reference stays valid while further defs are added, as a std::map
    // doesn't move its elements.
    const auto ownNames = [&](int head) -> const std::vector<PythonLocalName>& {
        auto kept = owns.find(head);
        if (kept == owns.end()) {
            std::vector<PythonLocalName> own = PythonParameters(placed, head);
            const std::vector<PythonLocalName> locals = ReadPythonLocals(placed, head);
            own.insert(own.end(), locals.begin(), locals.end());
            kept = owns.emplace(head, std::move(own)).first;
        }
        return kept->second;
    };
    for (size_t i = 0; i < placed.size(); ++i) {
        if (importLine[i] || placed[i].scoped.line.blank)
            continue;
        const std::string_view code = placed[i].code;
        // The generated module's names read as an attribute.
        for (size_t dot = code.find('.'); dot != std::string_view::npos; dot = code.find('.', dot + 1)) {
            const size_t at = SkipBlankBytes(code, dot + 1);
            if (read.find(WordAt(code, at)) == read.end())
                continue;
            bool call = false;
            const std::string_view chain = ChainBefore(code, dot, &call);
            const std::string_view first = chain.substr(0, chain.find('.'));
            // A call's or subscript's result has no name to check and is kept with an empty
            // `through`. Otherwise a chain that starts with an imported name is no route of this
            // kind: with "import ui", "ui.Frame" is passed over, while "self.ui.Frame" is kept
            // through "self.ui".
            if (!call && (first.empty() || importBinds(first)))
                continue;
            PythonModuleRoute route;
            route.line = static_cast<int>(i);
            route.through = WideFromUtf8(chain);
            // Only a single name can be a function's local; "self.ui" is an attribute and gets no
            // line.
            if (!call && chain == first) {
                const wxString folded = WideFromUtf8(PythonNameFolded(first));
                // Innermost function first, and the first match stays because `local` is then no
                // longer negative. This follows Python's own lookup, which also leaves out the
                // class bodies between functions.
                for (const int head : PythonEnclosingFunctions(placed, static_cast<int>(i)))
                    for (const PythonLocalName& local : ownNames(head))
                        if (route.local < 0 && local.name == folded)
                            route.local = local.line;
            }
            routes.push_back(route);
        }
        // A call that names the module by a literal; importlib's and
        // __import__ find it as an import does.
        if (code.find('(') == std::string_view::npos || code.find(kPythonStringByte) == std::string_view::npos ||
            code.find("import_module") != std::string_view::npos || code.find("__import__") != std::string_view::npos)
            continue;
        const std::string& text = placed[i].text;
        // A byte order mark at the start of the file is in the text but not in the code; the
        // offset keeps the two aligned on the first line.
        const size_t offset = i == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        const size_t open = code.find('(');
        // Each run of marker bytes covers a literal with its quotes, so the same range in the text
        // gives the literal as written. The run's end is where the next search starts.
        for (size_t at = code.find(kPythonStringByte); at != std::string_view::npos;) {
            size_t end = at;
            while (end < code.size() && code[end] == kPythonStringByte)
                ++end;
            // Only asks that a bracket opens somewhere before the literal on this line.
            const bool inCall = open < at;
            if (inCall && end + offset <= text.size() &&
                NamesModule(std::string_view(text).substr(at + offset, end - at), wanted)) {
                PythonModuleRoute route;
                route.line = static_cast<int>(i);
                route.call = true;
                // "NAME = call(...)", "self.ui = call(...)": what it binds.
                const size_t start = SkipBlankBytes(code, 0);
                size_t end = start;
                while (end < code.size() && (IsNameByte(code[end]) || code[end] == '.'))
                    ++end;
                const std::string_view target = code.substr(start, end - start);
                const size_t equals = SkipBlankBytes(code, end);
                // Takes "ui = load(...)" and "self.ui = load(...)" but not a comparison, whose "="
                // is followed by another. A target that isn't one plain chain of names leaves
                // `through` unset, and the call is still recorded.
                if (!target.empty() && IsNameByte(target.front()) && IsNameByte(target.back()) &&
                    equals + 1 < code.size() && code[equals] == '=' && code[equals + 1] != '=')
                    route.through = WideFromUtf8(target.find('.') == std::string_view::npos ? PythonNameFolded(target)
                                                                                     : std::string(target));
                routes.push_back(route);
                break;
            }
            at = code.find(kPythonStringByte, end);
        }
    }
    return routes;
}
