// The conditions of "#if" and its kin, read as the compiler reads them
// where every macro they name is known: "defined NAME" first, then the
// macros expanded (CppMacroExpansion.cpp), then the integer expression.
// What the reader doesn't know is no value at all, never the compiler's 0:
// a name no macro known defines may be a macro of a header the reader
// doesn't read (the toolkit's setup.h) or of the compiler ("__GNUC__").
// Such a part leaves the whole unknown unless the rest decides it alone
// ("0 && FOO" is 0, "1 || FOO" is 1). The reader (CppPreprocessor.cpp)
// asks here at each "#if" and "#elif", and notes the lines of the
// branches the build drops.
#include "reading/CharClasses.h"
#include "reading/CppStructureReader.h"
#include "reading/CppStructureTokens.h"

#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace cppread {

namespace {

// A number of the condition: its bits, and whether it is unsigned (an
// operation with an unsigned operand is done unsigned, as the compiler's
// usual conversions do it).
struct Number
{
    unsigned long long bits = 0;
    bool isUnsigned = false;

    long long Signed() const { return static_cast<long long>(bits); }
    bool Truth() const { return bits != 0; }
};

// A number, or none where it depends on what isn't known.
using Value = std::optional<Number>;

Value SignedValue(long long value)
{
    return Number{static_cast<unsigned long long>(value), false};
}

Value Truth(bool truth)
{
    return Number{truth ? 1ULL : 0ULL, false};
}

// The tokens looked at through the macros a condition names, at most: a
// condition that reaches further is unknown.
constexpr size_t kMaxConditionWork = 4096;

// Stands where "defined NAME" asks of a name not known for sure.
const char kUnknown[] = "#?";

// A number as written ("10", "0x1F", "017", "0b101", "1'000UL"); none for
// one that isn't an integer or is past what the compiler's widest integer
// holds (a decimal one past the signed one).
Value NumberValue(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != '\'')
            digits += c;
    bool isUnsigned = false;
    while (!digits.empty() && std::string("uUlLzZ").find(digits.back()) != std::string::npos) {
        isUnsigned = isUnsigned || digits.back() == 'u' || digits.back() == 'U';
        digits.pop_back();
    }
    if (digits.empty())
        return std::nullopt;
    unsigned base = 10;
    size_t at = 0;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        at = 2;
    } else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B')) {
        base = 2;
        at = 2;
    } else if (digits[0] == '0') {
        base = 8;
    }
    if (at == digits.size())
        return std::nullopt;
    unsigned long long value = 0;
    for (; at < digits.size(); ++at) {
        const char c = digits[at];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        if (digit >= base || value > (std::numeric_limits<unsigned long long>::max() - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()) && !isUnsigned) {
        if (base == 10)
            return std::nullopt;
        isUnsigned = true;
    }
    return Number{value, isUnsigned};
}

// The expression's value, read by precedence; `failed` where it can't be
// read at all (which leaves it unknown as well).
class ConditionReader
{
public:
    explicit ConditionReader(const Tokens& tokens) : m_tokens(tokens) {}

    Value Read()
    {
        const Value value = Conditional();
        if (m_failed || m_at != m_tokens.size())
            return std::nullopt;
        return value;
    }

private:
    const std::string& Text(size_t offset = 0) const
    {
        static const std::string none;
        return m_at + offset < m_tokens.size() ? m_tokens[m_at + offset].text : none;
    }

    // The binary operator at the reading's place, glued from the one-character
    // tokens the line's reading leaves ("<" "<", ">" "=", "|" "|"); its
    // tokens in *size.
    std::string Operator(size_t* size) const
    {
        const std::string& first = Text();
        const std::string& second = Text(1);
        *size = 2;
        if ((first == "<" && second == "<") || (first == ">" && (second == ">" || second == "=")) ||
            (first == "|" && second == "|"))
            return first + second;
        *size = 1;
        return first;
    }

    static int Precedence(const std::string& op)
    {
        static const std::pair<const char*, int> kPrecedences[] = {
            {"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5},  {"==", 6},  {"!=", 6}, {"<", 7}, {">", 7},
            {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9},  {"-", 9},   {"*", 10}, {"/", 10}, {"%", 10},
        };
        for (const auto& [text, precedence] : kPrecedences)
            if (op == text)
                return precedence;
        return 0;
    }

    Value Conditional()
    {
        const Value condition = Binary(1);
        if (Text() != "?")
            return condition;
        ++m_at;
        Value then = Conditional();
        if (Text() != ":") {
            m_failed = true;
            return std::nullopt;
        }
        ++m_at;
        Value otherwise = Conditional();
        // Both branches take the type of the two.
        if (then && otherwise && (then->isUnsigned || otherwise->isUnsigned))
            then->isUnsigned = otherwise->isUnsigned = true;
        if (condition)
            return condition->Truth() ? then : otherwise;
        return then && otherwise && then->bits == otherwise->bits ? then : std::nullopt;
    }

    Value Binary(int least)
    {
        Value left = Unary();
        while (!m_failed) {
            size_t size = 0;
            const std::string op = Operator(&size);
            const int precedence = Precedence(op);
            if (precedence == 0 || precedence < least)
                break;
            m_at += size;
            const Value right = Binary(precedence + 1);
            left = Apply(op, left, right);
        }
        return left;
    }

    Value Unary()
    {
        const std::string& text = Text();
        if (text == "!" || text == "~" || text == "-" || text == "+") {
            const char op = text[0];
            ++m_at;
            Value operand = Unary();
            if (!operand)
                return std::nullopt;
            switch (op) {
            case '!':
                return Truth(!operand->Truth());
            case '~':
                operand->bits = ~operand->bits;
                return operand;
            case '-':
                if (operand->isUnsigned) {
                    operand->bits = 0 - operand->bits;
                    return operand;
                }
                if (operand->Signed() == std::numeric_limits<long long>::min())
                    return std::nullopt;
                return SignedValue(-operand->Signed());
            default:
                return operand;
            }
        }
        return Primary();
    }

    Value Primary()
    {
        if (m_at >= m_tokens.size()) {
            m_failed = true;
            return std::nullopt;
        }
        const std::string& text = m_tokens[m_at].text;
        ++m_at;
        if (text == "(") {
            const Value inner = Conditional();
            if (Text() != ")")
                m_failed = true;
            ++m_at;
            return inner;
        }
        if (text == "true" || text == "false")
            return Truth(text == "true");
        if (text == kUnknown)
            return std::nullopt;
        if (IsIdentifier(text)) {
            // A name no macro known stands for, a call of one too
            // ("__has_include(<gtk/gtk.h>)", "wxCHECK_VERSION(3, 2, 0)").
            if (Text() == "(")
                SkipGroup();
            return std::nullopt;
        }
        if (!text.empty() && text[0] >= '0' && text[0] <= '9')
            return NumberValue(text);
        m_failed = true;
        return std::nullopt;
    }

    void SkipGroup()
    {
        int depth = 0;
        for (; m_at < m_tokens.size(); ++m_at) {
            depth += Text() == "(" ? 1 : Text() == ")" ? -1 : 0;
            if (depth == 0) {
                ++m_at;
                return;
            }
        }
        m_failed = true;
    }

    static Value Apply(const std::string& op, const Value& left, const Value& right)
    {
        // The logical operators need only the side that decides.
        if (op == "&&") {
            if ((left && !left->Truth()) || (right && !right->Truth()))
                return Truth(false);
            return left && right ? Truth(true) : Value();
        }
        if (op == "||") {
            if ((left && left->Truth()) || (right && right->Truth()))
                return Truth(true);
            return left && right ? Truth(false) : Value();
        }
        if (!left || !right)
            return std::nullopt;
        if (op == "<<" || op == ">>")
            return Shift(op, *left, *right);
        if (left->isUnsigned || right->isUnsigned)
            return Unsigned(op, left->bits, right->bits);
        const long long a = left->Signed();
        const long long b = right->Signed();
        long long result = 0;
        if (op == "+")
            return __builtin_add_overflow(a, b, &result) ? Value() : SignedValue(result);
        if (op == "-")
            return __builtin_sub_overflow(a, b, &result) ? Value() : SignedValue(result);
        if (op == "*")
            return __builtin_mul_overflow(a, b, &result) ? Value() : SignedValue(result);
        if (op == "/" || op == "%") {
            if (b == 0 || (a == std::numeric_limits<long long>::min() && b == -1))
                return std::nullopt;
            return SignedValue(op == "/" ? a / b : a % b);
        }
        if (op == "<")
            return Truth(a < b);
        if (op == ">")
            return Truth(a > b);
        if (op == "<=")
            return Truth(a <= b);
        if (op == ">=")
            return Truth(a >= b);
        if (op == "==")
            return Truth(a == b);
        if (op == "!=")
            return Truth(a != b);
        if (op == "&")
            return SignedValue(a & b);
        if (op == "^")
            return SignedValue(a ^ b);
        return SignedValue(a | b);
    }

    // An operation with an unsigned operand: the other taken as unsigned,
    // the arithmetic modulo 2^64.
    static Value Unsigned(const std::string& op, unsigned long long a, unsigned long long b)
    {
        if (op == "+")
            return Number{a + b, true};
        if (op == "-")
            return Number{a - b, true};
        if (op == "*")
            return Number{a * b, true};
        if (op == "/" || op == "%") {
            if (b == 0)
                return std::nullopt;
            return Number{op == "/" ? a / b : a % b, true};
        }
        if (op == "<")
            return Truth(a < b);
        if (op == ">")
            return Truth(a > b);
        if (op == "<=")
            return Truth(a <= b);
        if (op == ">=")
            return Truth(a >= b);
        if (op == "==")
            return Truth(a == b);
        if (op == "!=")
            return Truth(a != b);
        if (op == "&")
            return Number{a & b, true};
        if (op == "^")
            return Number{a ^ b, true};
        return Number{a | b, true};
    }

    // "<<" and ">>": of the left operand's type; a count past its width, a
    // negative one, or a negative number shifted, unknown (what compilers
    // make of them differs).
    static Value Shift(const std::string& op, const Number& left, const Number& right)
    {
        if ((right.isUnsigned ? right.bits > 63 : (right.Signed() < 0 || right.Signed() > 63)))
            return std::nullopt;
        const unsigned count = static_cast<unsigned>(right.bits);
        if (left.isUnsigned)
            return Number{op == "<<" ? left.bits << count : left.bits >> count, true};
        const long long a = left.Signed();
        if (a < 0 || (op == "<<" && a > (std::numeric_limits<long long>::max() >> count)))
            return std::nullopt;
        return SignedValue(op == "<<" ? a << count : a >> count);
    }

    const Tokens& m_tokens;
    size_t m_at = 0;
    bool m_failed = false;
};

// Whether the macro is known for sure: defined by a known "#define" (or
// the command line's -D), not a stand-in for what the branches of an #if
// define otherwise.
bool Settled(const Macros& macros, const std::string& name)
{
    const auto found = macros.find(name);
    return found != macros.end() && !found->second->unsettled;
}

// Whether every macro the tokens name, and those they stand for in turn,
// is known for sure, within the work allowed: what a stand-in expands to
// is no value of the build's.
bool NamesOnlySettledMacros(const Tokens& tokens, const Macros& macros, size_t* work)
{
    std::vector<const Token*> pending;
    for (const Token& token : tokens)
        pending.push_back(&token);
    std::set<std::string> seen;
    for (size_t looked = 1; !pending.empty(); ++looked, ++*work) {
        const Token* token = pending.back();
        pending.pop_back();
        if (looked > kMaxConditionWork)
            return false;
        if (token->text == "defined")
            return false;  // in what a macro stands for: the compilers differ
        if (!IsIdentifier(token->text) || !seen.insert(token->text).second)
            continue;
        const auto found = macros.find(token->text);
        if (found == macros.end())
            continue;
        if (found->second->unsettled)
            return false;
        for (const Token& inner : found->second->body)
            pending.push_back(&inner);
    }
    return true;
}

}  // namespace

int KnownCondition(const std::string& directive, int line, const Macros& macros, size_t* work)
{
    const std::string word = FirstWord(directive);
    if (word == "ifdef" || word == "ifndef" || word == "elifdef" || word == "elifndef") {
        const std::string name = DirectiveName(directive);
        if (name.empty() || !Settled(macros, name))
            return -1;
        return word.find("ndef") == std::string::npos ? 1 : 0;
    }
    if (word != "if" && word != "elif")
        return -1;
    const Tokens written = DirectiveTokens(directive.substr(directive.find(word) + word.size()), line);
    *work += written.size();
    // "defined NAME" and "defined(NAME)" before any macro is expanded.
    Tokens tokens;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i].text != "defined") {
            tokens.push_back(written[i]);
            continue;
        }
        const bool parenthesised = i + 1 < written.size() && written[i + 1].text == "(";
        const size_t name = i + (parenthesised ? 2 : 1);
        if (name >= written.size() || !IsIdentifier(written[name].text) ||
            (parenthesised && (name + 1 >= written.size() || written[name + 1].text != ")")))
            return -1;
        const std::string& asked = written[name].text;
        const char* value = asked == "__cplusplus" || Settled(macros, asked) ? "1" : kUnknown;
        tokens.push_back({value, written[i].line});
        i = name + (parenthesised ? 1 : 0);
    }
    if (!NamesOnlySettledMacros(tokens, macros, work))
        return -1;
    bool cut = false;
    const Tokens expanded = ExpandMacros(tokens, macros, line, line, &cut);
    *work += expanded.size();
    if (cut)
        return -1;
    const Value value = ConditionReader(expanded).Read();
    return value ? (value->Truth() ? 1 : 0) : -1;
}

namespace {

// "#ifndef NAME", "#if !defined(NAME)", "#if !defined NAME".
bool IsGuardCondition(const std::string& text)
{
    const std::string word = FirstWord(text);
    if (word == "ifndef")
        return true;
    if (word != "if")
        return false;
    std::string condition;
    for (char c : text.substr(text.find(word) + word.size()))
        if (!IsBlankByte(c) && c != '(' && c != ')')
            condition += c;
    return condition.compare(0, 8, "!defined") == 0 && IsIdentifier(condition.substr(8));
}

}  // namespace

int CppStructureReader::Condition(const std::string& text, int line, const CppReadState& state, bool guardPlace)
{
    const int constant = ConstantCondition(text);
    if (constant >= 0)
        return constant;
    // An include guard's "#ifndef NAME" (or "#if !defined(NAME)") before
    // any code of an included file: the header is read each time it is
    // included, as a reading of its own, though the compiler leaves it out
    // the second time.
    if ((guardPlace && !m_chain.empty() && IsGuardCondition(text)) ||
        m_budget->conditions > ReadingBudget::kMaxConditions)
        return -1;
    size_t work = 0;
    const int value = KnownCondition(text, line, state.macros, &work);
    m_budget->conditions += work;
    CountTokenWork(work);
    if (value >= 0)
        return value;
    // A test of one macro that nothing the build reads defines: the branch
    // that wants it defined is the one the build drops.
    bool defined = true;
    const std::string name = TestedMacro(text, &defined);
    if (name.empty() || !UndefinedForSure(name, state))
        return -1;
    return defined ? 0 : 1;
}

void CppStructureReader::EndDeadBranch(CppConditional& open, int line)
{
    if (open.dead && open.deadFrom >= 0 && open.deadFrom < line)
        m_structure.droppedLines.emplace_back(open.deadFrom, line);
    open.deadFrom = -1;
}

}  // namespace cppread
