// The conditions of "#if" and its kin, read as g++ reads them where every
// macro they name is known: "defined NAME" first, then the macros expanded
// (CppMacroExpansion.cpp), then the integer expression in the widest
// integers, signed or unsigned, with g++'s arithmetic. What the reader
// doesn't know is no value at all, never the compiler's 0: a name no macro
// known defines may be a macro of a header the reader doesn't read (the
// toolkit's setup.h) or of the compiler ("__GNUC__"); only where the
// reader is sure no macro of the name can be defined is it 0. An unknown
// part leaves the whole unknown unless the rest decides it alone ("0 &&
// FOO" is 0, "1 || FOO" is 1), and so does anything the reader can't read
// for sure (a character past ASCII: is char signed?; "defined" that a
// macro makes). The reader (CppPreprocessor.cpp) asks here at each "#if"
// and "#elif", and notes the lines of the branches the build drops.
#include "reading/text/CharClasses.h"
#include "reading/cpp/CppStructureReader.h"
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/WordLists.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace cppread {

namespace {

// A number of the condition: its bits and its type. An operation with an
// unsigned operand is done unsigned, as the compiler's usual conversions
// do it. A number whose type depends on what isn't known ("1 ? -1 :
// FOO", where FOO may be unsigned) has the type Either: an operation on it
// is known where both types give the same.
struct Number
{
    enum class Type
    {
        Signed,
        Unsigned,
        Either
    };
    unsigned long long bits = 0;
    Type type = Type::Signed;

    long long Signed() const { return static_cast<long long>(bits); }
    bool Truth() const { return bits != 0; }
};
using Type = Number::Type;

// A number, or none where it depends on what isn't known.
using Value = std::optional<Number>;

Value Truth(bool truth)
{
    return Number{truth ? 1ULL : 0ULL, Type::Signed};
}

// The type the usual conversions give two operands (and "?:" its two
// branches).
Type Common(Type a, Type b)
{
    if (a == Type::Unsigned || b == Type::Unsigned)
        return Type::Unsigned;
    return a == Type::Signed && b == Type::Signed ? Type::Signed : Type::Either;
}

// The tokens looked at through the macros a condition names, at most: a
// condition that reaches further is unknown. So are a condition's text
// past kMaxConditionBytes (not even split into tokens) and nesting past
// kMaxConditionDepth.
constexpr size_t kMaxConditionWork = 4096;
constexpr size_t kMaxConditionBytes = 16 * kMaxConditionWork;
constexpr int kMaxConditionDepth = 256;

// Stands where "defined NAME" asks of a name not known for sure.
const char kUnknown[] = "#?";

// A number as written ("10", "0x1F", "017", "0b101", "1'000UL"); none for
// one that isn't an integer or is past what the compiler's widest integer
// holds.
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
    // Past the signed range, unsigned (g++ warns so of a decimal one).
    if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        isUnsigned = true;
    return Number{value, isUnsigned ? Type::Unsigned : Type::Signed};
}

// The characters of a character literal's text between its quotes, each
// escape read; false for an escape the reader doesn't read for sure (a
// universal character's name, whose bytes depend on the character set).
bool LiteralCharacters(const std::string& text, std::vector<unsigned long>* chars)
{
    static const std::pair<char, unsigned long> kSimple[] = {
        {'n', '\n'}, {'t', '\t'}, {'v', '\v'}, {'b', '\b'}, {'r', '\r'}, {'f', '\f'},  {'a', '\a'},
        {'\\', '\\'}, {'\'', '\''}, {'"', '"'}, {'?', '?'}, {'e', 27},   {'E', 27},
    };
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            chars->push_back(static_cast<unsigned char>(text[at]));
            continue;
        }
        if (++at >= text.size())
            return false;
        const char c = text[at];
        unsigned long value = 0;
        if (c >= '0' && c <= '7') {
            for (int n = 0; n < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7'; ++n, ++at)
                value = value * 8 + static_cast<unsigned long>(text[at] - '0');
            --at;
        } else if (c == 'x') {
            size_t n = 0;
            for (++at; at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])); ++at, ++n) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
                value = value * 16 + static_cast<unsigned long>(h <= '9' ? h - '0' : h - 'a' + 10);
                if (value > 0xffffffffUL)
                    return false;
            }
            if (n == 0)
                return false;
            --at;
        } else {
            bool simple = false;
            for (const auto& [written, meant] : kSimple)
                if (c == written) {
                    value = meant;
                    simple = true;
                }
            if (!simple)
                return false;
        }
        chars->push_back(value);
    }
    return true;
}

// A character literal's value as g++'s #if reads it: u'a' and U'a' are
// unsigned; a plain one of one character is of char's signedness, and so
// of the type Either (the machine and -funsigned-char decide), L'a' of
// wchar_t's, u8'a' of char's or char8_t's: each known only where its value
// is the same either way (an ASCII character; not '\xff', -1 or 255). One
// of two to four ASCII characters is an int ('ab' is 97 * 256 + 98). None
// for anything else.
Value CharacterValue(const std::string& text)
{
    const size_t quote = text.find('\'');
    if (quote == std::string::npos || text.size() < quote + 3 || text.back() != '\'')
        return std::nullopt;
    const std::string prefix = text.substr(0, quote);
    std::vector<unsigned long> chars;
    if (!LiteralCharacters(text.substr(quote + 1, text.size() - quote - 2), &chars) || chars.empty())
        return std::nullopt;
    if (prefix == "u" || prefix == "U") {
        const unsigned long most = prefix == "u" ? 0xffff : 0x10ffff;
        if (chars.size() != 1 || chars[0] > most || (chars[0] >= 0x80 && text.find('\\') == std::string::npos))
            return std::nullopt;
        return Number{chars[0], Type::Unsigned};
    }
    if (chars.size() == 1) {
        const unsigned long most = prefix == "L" ? 0x7fffffff : 0x7f;
        if (chars[0] > most || (chars[0] >= 0x80 && text.find('\\') == std::string::npos) ||
            (prefix != "L" && prefix != "u8" && !prefix.empty()))
            return std::nullopt;
        return Number{chars[0], Type::Either};
    }
    if (!prefix.empty() || chars.size() > 4)
        return std::nullopt;
    unsigned long long value = 0;
    for (unsigned long c : chars) {
        if (c >= 0x80)
            return std::nullopt;
        value = value * 256 + c;
    }
    return Number{value, Type::Signed};
}

// The arithmetic of two operands of one type (T: the widest signed or
// unsigned integer), as g++ does it: a signed overflow wraps as the
// unsigned one does (g++ warns of it, and goes on with the value), the
// lowest number divided by -1 is itself; a division by zero is no value
// (g++ refuses it).
template <typename T>
Value Arithmetic(const std::string& op, T a, T b)
{
    constexpr bool isSigned = std::is_signed_v<T>;
    const auto made = [](auto value) {
        return Value(Number{static_cast<unsigned long long>(value), isSigned ? Type::Signed : Type::Unsigned});
    };
    const unsigned long long x = static_cast<unsigned long long>(a);
    const unsigned long long y = static_cast<unsigned long long>(b);
    if (op == "+")
        return made(x + y);
    if (op == "-")
        return made(x - y);
    if (op == "*")
        return made(x * y);
    if (op == "/" || op == "%") {
        if (b == 0)
            return std::nullopt;
        if (isSigned && a == std::numeric_limits<T>::min() && b == static_cast<T>(-1))
            return made(op == "/" ? x : 0ULL);
        return made(op == "/" ? a / b : a % b);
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
        return made(a & b);
    if (op == "^")
        return made(a ^ b);
    return made(a | b);
}

// "<<" and ">>" as g++ does them: of the left operand's type; a negative
// count shifts the other way; past the width, a left shift is 0 and a
// right one fills with the sign; a signed left shift wraps.
Value Shift(const std::string& op, const Number& left, const Number& right)
{
    bool leftward = op == "<<";
    unsigned long long count = right.bits;
    if (right.type == Type::Signed && right.Signed() < 0) {
        leftward = !leftward;
        count = 0 - count;
    }
    const bool negative = left.type == Type::Signed && left.Signed() < 0;
    unsigned long long bits = 0;
    if (leftward)
        bits = count >= 64 ? 0 : left.bits << count;
    else if (count >= 64)
        bits = negative ? ~0ULL : 0;
    else
        bits = negative ? static_cast<unsigned long long>(left.Signed() >> count) : left.bits >> count;
    return Number{bits, left.type};
}

// A binary operation on two numbers of known types.
Value Typed(const std::string& op, const Number& left, const Number& right)
{
    if (op == "<<" || op == ">>")
        return Shift(op, left, right);
    if (left.type == Type::Unsigned || right.type == Type::Unsigned)
        return Arithmetic<unsigned long long>(op, left.bits, right.bits);
    return Arithmetic<long long>(op, left.Signed(), right.Signed());
}

// The operation on each type an operand of the type Either may have: known
// where all come out the same.
template <typename Operation>
Value EachType(const Number& left, const Number& right, Operation operation)
{
    Value result;
    bool first = true;
    for (Type a : {Type::Signed, Type::Unsigned}) {
        if (left.type != Type::Either && left.type != a)
            continue;
        for (Type b : {Type::Signed, Type::Unsigned}) {
            if (right.type != Type::Either && right.type != b)
                continue;
            const Value one = operation(Number{left.bits, a}, Number{right.bits, b});
            if (!one || (!first && (!result || result->bits != one->bits)))
                return std::nullopt;
            if (!first && result->type != one->type)
                result->type = Type::Either;
            if (first)
                result = one;
            first = false;
        }
    }
    return result;
}

// The C++ spellings of operators ("and", "bitor", "not_eq"), which the
// compiler reads as the operators in a condition, and in what the macros
// it names stand for.
const std::string& OperatorSpelled(const std::string& text)
{
    static const std::pair<std::string, std::string> kSpelled[] = {
        {"and", "&&"}, {"or", "||"},    {"not", "!"},  {"bitand", "&"}, {"bitor", "|"},
        {"xor", "^"},  {"compl", "~"}, {"not_eq", "!="},
    };
    for (const auto& [word, op] : kSpelled)
        if (text == word)
            return op;
    return text;
}

bool IsSpelledOperator(const std::string& text)
{
    return IsOneOf(text, {"and", "or", "not", "bitand", "bitor", "xor", "compl", "not_eq", "and_eq", "or_eq",
                          "xor_eq"});
}

// The condition's tokens as the expression reads them: the operators the
// line's reading leaves as one-character tokens glued ("<" "<", ">" "=",
// "|" "|"; apart, they are no valid condition at all), the spelled ones
// as their symbols.
std::vector<std::string> ExpressionTokens(const Tokens& tokens)
{
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& first = tokens[i].text;
        const std::string& second = i + 1 < tokens.size() ? tokens[i + 1].text : first;
        if (i + 1 < tokens.size() && ((first == "<" && second == "<") ||
                                      (first == ">" && (second == ">" || second == "=")) ||
                                      (first == "|" && second == "|"))) {
            out.push_back(first + second);
            ++i;
        } else {
            out.push_back(OperatorSpelled(first));
        }
    }
    return out;
}

// The expression's value, read by precedence; `failed` where it can't be
// read at all (which leaves it unknown as well). A name is 0 where no
// macro of it can be defined, as the compiler reads any name left.
class ConditionReader
{
public:
    ConditionReader(const std::vector<std::string>& tokens, const Macros& macros, const NoSuchMacro& undefined)
        : m_tokens(tokens), m_macros(macros), m_undefined(undefined)
    {
    }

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
        return m_at + offset < m_tokens.size() ? m_tokens[m_at + offset] : none;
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

    // Nesting (parentheses, "?:", unary operators) past the bound fails.
    bool Deeper()
    {
        if (++m_depth > kMaxConditionDepth)
            m_failed = true;
        return !m_failed;
    }

    Value Conditional()
    {
        if (!Deeper())
            return std::nullopt;
        const Value condition = Binary(1);
        if (Text() != "?") {
            --m_depth;
            return condition;
        }
        ++m_at;
        const Value then = Conditional();
        if (Text() != ":") {
            m_failed = true;
            return std::nullopt;
        }
        ++m_at;
        const Value otherwise = Conditional();
        --m_depth;
        // The result has the type of the two branches together, the one
        // not taken too: where that one isn't known, neither is the type.
        if (condition) {
            Value taken = condition->Truth() ? then : otherwise;
            const Value other = condition->Truth() ? otherwise : then;
            if (taken)
                taken->type = other ? Common(taken->type, other->type)
                                    : (taken->type == Type::Unsigned ? Type::Unsigned : Type::Either);
            return taken;
        }
        if (then && otherwise && then->bits == otherwise->bits)
            return Number{then->bits, Common(then->type, otherwise->type)};
        return std::nullopt;
    }

    Value Binary(int least)
    {
        Value left = Unary();
        while (!m_failed) {
            const std::string& op = Text();
            const int precedence = Precedence(op);
            if (precedence == 0 || precedence < least)
                break;
            ++m_at;
            const Value right = Binary(precedence + 1);
            left = Apply(op, left, right);
        }
        return left;
    }

    Value Unary()
    {
        const std::string& text = Text();
        if (text != "!" && text != "~" && text != "-" && text != "+")
            return Primary();
        const char op = text[0];
        ++m_at;
        if (!Deeper())
            return std::nullopt;
        Value operand = Unary();
        --m_depth;
        if (!operand)
            return std::nullopt;
        switch (op) {
        case '!':
            return Truth(!operand->Truth());
        case '~':
            operand->bits = ~operand->bits;
            return operand;
        case '-':
            // 0 - x, the zero of x's type.
            return EachType(Number{0, operand->type}, *operand,
                            [](const Number& a, const Number& b) { return Typed("-", a, b); });
        default:
            return operand;
        }
    }

    Value Primary()
    {
        if (m_at >= m_tokens.size()) {
            m_failed = true;
            return std::nullopt;
        }
        const std::string& text = m_tokens[m_at];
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
        if (IsLiteralToken(text)) {
            // A string is no value of a condition: the compiler refuses it.
            if (text.back() != '\'')
                m_failed = true;
            return CharacterValue(text);
        }
        if (IsIdentifier(text)) {
            if (IsSpelledOperator(text)) {
                m_failed = true;
                return std::nullopt;
            }
            // A call of a name no macro known stands for
            // ("__has_include(<gtk/gtk.h>)", "wxCHECK_VERSION(3, 2, 0)").
            if (Text() == "(") {
                SkipGroup();
                return std::nullopt;
            }
            // What is left of the names is 0 to the compiler: a name no
            // macro can stand for, a function-like macro's without a call.
            const auto found = m_macros.find(text);
            const bool callless = found != m_macros.end() && found->second->functionLike && !found->second->unsettled;
            if (callless || (found == m_macros.end() && m_undefined && m_undefined(text)))
                return Number{0, Type::Signed};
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
        return EachType(*left, *right, [&op](const Number& a, const Number& b) { return Typed(op, a, b); });
    }

    const std::vector<std::string>& m_tokens;
    const Macros& m_macros;
    const NoSuchMacro& m_undefined;
    size_t m_at = 0;
    int m_depth = 0;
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

// Whether the "defined" at tokens[i] stands inside a macro's call: its
// name would be expanded with the arguments first.
bool InMacroCall(const Tokens& tokens, size_t i, const Macros& macros)
{
    int depth = 0;
    for (size_t at = i; at-- > 0;) {
        const std::string& text = tokens[at].text;
        if (text == ")") {
            ++depth;
        } else if (text == "(" && depth > 0) {
            --depth;
        } else if (text == "(" && at > 0 && macros.count(tokens[at - 1].text) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int KnownCondition(const std::string& directive, int line, const Macros& macros, size_t* work,
                   const NoSuchMacro& undefined)
{
    const std::string word = FirstWord(directive);
    if (word == "ifdef" || word == "ifndef" || word == "elifdef" || word == "elifndef") {
        const std::string name = DirectiveName(directive);
        if (name.empty() || IsSpelledOperator(name))
            return -1;
        const int defined = Settled(macros, name) ? 1 : (undefined && macros.count(name) == 0 && undefined(name)) ? 0 : -1;
        if (defined < 0)
            return -1;
        return (word.find("ndef") == std::string::npos) == (defined == 1) ? 1 : 0;
    }
    if (word != "if" && word != "elif")
        return -1;
    const size_t from = directive.find(word) + word.size();
    // A condition too long to read within the bound isn't split at all.
    if (directive.size() - from > kMaxConditionBytes) {
        *work += kMaxConditionWork;
        return -1;
    }
    const Tokens written = DirectiveTokens(directive.substr(from), line);
    *work += written.size();
    if (written.size() > kMaxConditionWork)
        return -1;
    // "defined NAME" and "defined(NAME)" before any macro is expanded.
    Tokens tokens;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i].text != "defined") {
            tokens.push_back(written[i]);
            continue;
        }
        const bool parenthesised = i + 1 < written.size() && written[i + 1].text == "(";
        const size_t name = i + (parenthesised ? 2 : 1);
        if (name >= written.size() || !IsIdentifier(written[name].text) || IsSpelledOperator(written[name].text) ||
            (parenthesised && (name + 1 >= written.size() || written[name + 1].text != ")")) ||
            InMacroCall(written, i, macros))
            return -1;
        const std::string& asked = written[name].text;
        const char* value = asked == "__cplusplus" || Settled(macros, asked) ? "1"
                            : undefined && macros.count(asked) == 0 && undefined(asked) ? "0"
                                                                                        : kUnknown;
        tokens.push_back({value, written[i].line});
        i = name + (parenthesised ? 1 : 0);
    }
    if (!NamesOnlySettledMacros(tokens, macros, work))
        return -1;
    bool cut = false;
    const Tokens expanded = ExpandMacros(tokens, macros, line, line, &cut, true);
    *work += expanded.size();
    if (cut || expanded.size() > kMaxConditionWork)
        return -1;
    const Value value = ConditionReader(ExpressionTokens(expanded), macros, undefined).Read();
    return value ? (value->Truth() ? 1 : 0) : -1;
}

namespace {

// "#ifndef NAME", "#if !defined(NAME)", "#if !defined NAME".
bool IsGuardCondition(const std::string& text)
{
    const std::string word = FirstWord(text);
    if (word == "ifndef")
        return true;
    std::vector<std::string> tokens;
    return word == "if" && FewConditionTokens(text, &tokens) && tokens.size() == 3 && tokens[0] == "!" &&
           tokens[1] == "defined" && IsIdentifier(tokens[2]);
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
    const int value = KnownCondition(text, line, state.macros, &work,
                                     [this, &state](const std::string& name) { return UndefinedForSure(name, state); });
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
