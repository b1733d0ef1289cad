#include "reading/perl/PerlWindowPackage.h"

#include "reading/perl/PerlMembers.h"
#include "reading/perl/PerlPackageBases.h"
#include "reading/perl/PerlWindowStatements.h"
#include "reading/text/ReadingWork.h"

#include <algorithm>
#include <utility>

namespace perlwindow {

namespace {

// Whether `name` is a plain Perl name ("dialog", "_set_dialog").
bool PlainPerlName(const wxString& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (const wxUniChar c : name)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The name a quoted string after token `before` holds ('rwp', "dialog"),
// which the tokens leave out: the text up to the next token on the line
// (or the line's end); empty unless it is one plain name in quotes.
wxString QuotedNameAfter(const SourceLines& lines, const std::vector<PerlToken>& tokens, size_t before)
{
    const PerlToken& from = tokens[before];
    if (from.line < 0 || static_cast<size_t>(from.line) >= lines.size())
        return wxString();
    const wxString& line = lines[static_cast<size_t>(from.line)];
    size_t end = line.length();
    if (before + 1 < tokens.size() && tokens[before + 1].line == from.line)
        end = tokens[before + 1].column;
    if (end <= from.end)
        return wxString();
    wxString text = line.Mid(from.end, end - from.end);
    text.Trim(false).Trim();
    if (text.length() < 3 || (text[0] != '\'' && text[0] != '"') || text.Last() != text[0])
        return wxString();
    text = text.Mid(1, text.length() - 2);
    return PlainPerlName(text) ? text : wxString();
}

// Reads "has NAME => ( OPTIONS );" (or "has 'NAME' => OPTIONS;") from the
// token `has`, its options not past `stop`, up to the attribute's own end
// (a ";" in a code reference among them ends nothing): the accessors that
// Moo, Moose and Mouse make of "is" ('rw': NAME reads and sets it; 'rwp':
// NAME reads it, _set_NAME sets it; 'ro', 'lazy': NAME reads it), and of
// "reader", "writer" and "accessor" named in quotes; the builder named in
// quotes, or "_build_NAME" for "builder => 1", "lazy_build => 1" and "is
// => 'lazy'" without a default; a code reference given as "default" or
// "builder".
bool ReadHas(const SourceLines& lines, const std::vector<PerlToken>& tokens, size_t has, size_t stop,
             PerlAttribute* attribute)
{
    const auto is = [&](size_t at, const char* text) { return at < stop && tokens[at].text == text; };
    size_t at = has + 1;
    wxString name;
    if (at < stop && tokens[at].kind == PerlTokenKind::Word && (is(at + 1, "=>") || is(at + 1, ","))) {
        name = wxString::FromUTF8(tokens[at].text);
        ++at;
    } else if (is(at, "=>") || is(at, ",")) {
        name = QuotedNameAfter(lines, tokens, has);
    }
    if (!PlainPerlName(name))
        return false;
    // The options: in brackets (up to the one that closes them), or up to
    // the statement's end.
    size_t from = at + 1;
    const size_t end = stop;
    if (is(from, "("))
        ++from;
    wxString kind, reader, writer, accessor, builder;
    bool builtByName = false, defaulted = false;
    int depth = 0;
    for (size_t i = from; i < end && depth >= 0; ++i) {
        AddPerlWindowWork(1);
        if (depth == 0 && tokens[i].text == ";")
            break;
        depth += PerlBracketStep(tokens[i]);
        if (depth != 0 || tokens[i].kind != PerlTokenKind::Word || !is(i + 1, "=>"))
            continue;
        const std::string& key = tokens[i].text;
        defaulted = defaulted || key == "default";
        // "default => sub { ... }", Moo's "builder => sub { ... }".
        if ((key == "default" || key == "builder") && is(i + 2, "sub") && is(i + 3, "{")) {
            attribute->valueSub = i + 2;
            continue;
        }
        const bool alone = i + 3 >= end || is(i + 3, ",") || is(i + 3, ")") || is(i + 3, ";");
        if ((key == "builder" || key == "lazy_build") && is(i + 2, "1") && alone) {
            builtByName = true;
            continue;
        }
        // A value that is a quoted name alone.
        if (i + 2 < end && !is(i + 2, ",") && !is(i + 2, ")") && !is(i + 2, ";"))
            continue;
        const wxString value = QuotedNameAfter(lines, tokens, i + 1);
        if (key == "is")
            kind = value;
        else if (key == "reader")
            reader = value;
        else if (key == "writer")
            writer = value;
        else if (key == "accessor")
            accessor = value;
        else if (key == "builder")
            builder = value;
    }
    attribute->name = name;
    if (!accessor.empty()) {
        attribute->reader = accessor;
        attribute->writers.push_back(accessor);
    } else if (kind == "rw" && reader.empty() && writer.empty()) {
        attribute->reader = name;
        attribute->writers.push_back(name);
    } else if (kind == "rw" || kind == "rwp" || kind == "ro" || kind == "lazy" || !reader.empty()) {
        attribute->reader = reader.empty() ? name : reader;
        if (kind == "rwp")
            attribute->writers.push_back("_set_" + name);
    }
    if (!writer.empty())
        attribute->writers.push_back(writer);
    if (attribute->valueSub == 0) {
        if (!builder.empty())
            attribute->builder = builder.utf8_string();
        else if (builtByName || (kind == "lazy" && !defaulted))
            attribute->builder = "_build_" + name.utf8_string();
    }
    return true;
}

// Whether `method` is one of Class::Accessor's that make accessors, or
// that names them get_NAME and set_NAME from then on.
bool ClassAccessorMethod(const std::string& method)
{
    return method == "mk_accessors" || method == "mk_ro_accessors" || method == "follow_best_practice";
}

// Reads Class::Accessor's "mk_accessors(qw(dialog frame))" (or
// "mk_ro_accessors('dialog')") from the "(" at `open`: an accessor that
// reads and sets each name it lists in strings (a read-only one: only
// reads), "get_NAME" and "set_NAME" after "follow_best_practice". A list
// with anything but strings and commas makes none.
void ReadAccessors(const SourceLines& lines, const std::vector<PerlToken>& tokens, size_t open, bool readOnly,
                   bool bestPractice, std::vector<PerlAttribute>* attributes)
{
    if (open >= tokens.size() || tokens[open].text != "(")
        return;
    const size_t close = PerlClosingBracket(tokens, open);
    if (close >= tokens.size())
        return;
    wxString text;
    for (size_t at = open; at < close; ++at) {
        AddPerlWindowWork(1);
        const PerlToken& token = tokens[at];
        const bool quote = token.kind == PerlTokenKind::Word && (token.text == "qw" || token.text == "q");
        if (at > open && token.text != "," && !quote)
            return;
        const PerlToken& next = tokens[at + 1];
        for (int line = token.line; line <= next.line; ++line) {
            const wxString& whole = lines[static_cast<size_t>(line)];
            const size_t begin = line == token.line ? token.end : 0;
            const size_t end = line == next.line ? next.column : whole.length();
            if (end > begin)
                text += whole.Mid(begin, end - begin) + " ";
        }
    }
    wxString name;
    const auto take = [&]() {
        if (name.empty() || name == "qw" || name == "q" || (name[0] >= '0' && name[0] <= '9')) {
            name.clear();
            return;
        }
        PerlAttribute attribute;
        attribute.name = name;
        attribute.reader = bestPractice ? "get_" + name : name;
        if (!readOnly)
            attribute.writers.push_back(bestPractice ? "set_" + name : name);
        attributes->push_back(std::move(attribute));
        name.clear();
    };
    for (const wxUniChar c : text) {
        if (c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
        else
            take();
    }
    take();
}

// The variable a sub's body returns at its end: its last statement
// "return $NAME;" or "$NAME" (the ";" may be left out); empty otherwise.
std::string ReturnedVariable(const std::vector<PerlToken>& tokens, const PerlSub& sub)
{
    if (sub.close >= tokens.size())
        return std::string();
    size_t end = sub.close;
    if (end > sub.open + 1 && tokens[end - 1].text == ";")
        --end;
    if (end < sub.open + 3)
        return std::string();
    const std::string variable = PerlScalarAt(tokens, end - 2);
    if (variable.empty())
        return std::string();
    size_t before = end - 3;
    if (before > sub.open && tokens[before].kind == PerlTokenKind::Word && tokens[before].text == "return")
        --before;
    const std::string& text = tokens[before].text;
    return before == sub.open || text == ";" || text == "}" ? variable : std::string();
}

}  // namespace

MarkedPackage::MarkedPackage(const SourceLines& lines, const std::vector<PerlToken>& tokens, std::vector<PerlSub> subs,
                             const PerlSub& marked, std::vector<wxString> dialogFunctions)
    : m_lines(lines), m_tokens(tokens), m_subs(std::move(subs)), m_marked(marked),
      m_functions(std::move(dialogFunctions))
{
}

MarkedPackage::~MarkedPackage() = default;

const SourceStructure& MarkedPackage::Structure()
{
    if (!m_structure) {
        m_structure = std::make_unique<SourceStructure>(ReadPerlStructure(m_lines));
        m_name = PackageAt(*m_structure, m_tokens[m_marked.head].line);
    }
    return *m_structure;
}

const wxString& MarkedPackage::Name()
{
    Structure();
    return m_name;
}

const PerlSub* MarkedPackage::Sub(const std::string& method)
{
    if (!m_subsListed) {
        // Each sub's package found in one pass over the subs (in the order
        // of their heads) and the packages (in the order of theirs).
        m_subsListed = true;
        PerlPackageWalk walk(Structure());
        for (size_t i = 0; i < m_subs.size(); ++i) {
            AddPerlWindowWork(1);
            if (walk.At(m_tokens[m_subs[i].head].line) == Name() && !m_subs[i].name.empty())
                m_packageSubs[m_subs[i].name] = i;
        }
    }
    const auto found = m_packageSubs.find(method);
    return found == m_packageSubs.end() ? nullptr : &m_subs[found->second];
}

bool MarkedPackage::IsAWindow()
{
    if (m_window < 0)
        m_window = PerlPackageIsAWindow(m_lines, m_tokens, Name()) ? 1 : 0;
    return m_window == 1;
}

const std::vector<PerlAttribute>& MarkedPackage::Attributes()
{
    if (m_attributesRead)
        return m_attributes;
    m_attributesRead = true;
    // The statements that start with "has" or "use", then their packages
    // in one pass over them and the packages. What stands within a "has"
    // (a "use" in a trigger's sub) is its own.
    std::vector<size_t> starts;
    int depth = 0;
    int hasDepth = -1;  // the depth of the "has" read on, or -1
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        AddPerlWindowWork(1);
        const PerlToken& token = m_tokens[i];
        const bool start = PerlStatementStartsAfter(i == 0 ? nullptr : &m_tokens[i - 1]);
        const bool statement = token.kind == PerlTokenKind::Word &&
                               (token.text == "has" || token.text == "use" || token.text == "with" ||
                                (i + 2 < m_tokens.size() && m_tokens[i + 1].text == "->" &&
                                 ClassAccessorMethod(m_tokens[i + 2].text)));
        if (hasDepth < 0 && start && statement) {
            starts.push_back(i);
            if (token.text == "has")
                hasDepth = depth;
        }
        depth += PerlBracketStep(token);
        if (depth < hasDepth || (depth == hasDepth && token.text == ";"))
            hasDepth = -1;
    }
    if (starts.empty())
        return m_attributes;
    PerlPackageWalk walk(Structure());
    // The packages of the file the package takes as roles, whose
    // attributes (with their builders, subs of the role) join its own.
    std::vector<wxString> fileRoles;
    {
        const auto links = ReadPerlPackageLinks(m_lines, m_tokens, Structure());
        const auto own = links.find(Name().utf8_string());
        if (own != links.end())
            for (const PerlPackageLinks::Parent& parent : own->second.parents) {
                const wxString role = wxString::FromUTF8(parent.name);
                if (parent.role && role != Name() &&
                    std::any_of(Structure().classes.begin(), Structure().classes.end(),
                                [&](const DeclaredClass& declared) { return declared.name == role; }))
                    fileRoles.push_back(role);
            }
    }
    std::vector<PerlAttribute> roleAttributes;
    bool moo = false;
    bool roles = false;         // "with": a role's attributes join the package's
    bool bestPractice = false;  // Class::Accessor's get_NAME and set_NAME
    std::vector<PerlAttribute> accessors;
    for (size_t k = 0; k < starts.size(); ++k) {
        AddPerlWindowWork(1);
        const size_t at = starts[k];
        const wxString package = walk.At(m_tokens[at].line);
        if (package != Name()) {
            if (m_tokens[at].text == "has" &&
                std::find(fileRoles.begin(), fileRoles.end(), package) != fileRoles.end()) {
                const size_t stop = k + 1 < starts.size() ? starts[k + 1] : m_tokens.size();
                PerlAttribute attribute;
                if (ReadHas(m_lines, m_tokens, at, stop, &attribute)) {
                    // Its builder by name is the role's sub.
                    if (attribute.valueSub == 0 && !attribute.builder.empty()) {
                        PerlPackageWalk subs(Structure());
                        for (const PerlSub& sub : m_subs)
                            if (sub.name == attribute.builder && subs.At(m_tokens[sub.head].line) == package)
                                attribute.valueSub = sub.head;
                    }
                    roleAttributes.push_back(std::move(attribute));
                }
            }
            continue;
        }
        if (m_tokens[at].text == "use") {
            const std::string used = at + 1 < m_tokens.size() ? m_tokens[at + 1].text : std::string();
            moo = moo || used == "Moo" || used == "Moose" || used == "Mouse";
            continue;
        }
        if (m_tokens[at].text == "with") {
            roles = true;
            continue;
        }
        if (m_tokens[at].text != "has") {
            const std::string& method = m_tokens[at + 2].text;
            if (method == "follow_best_practice")
                bestPractice = true;
            else
                ReadAccessors(m_lines, m_tokens, at + 3, method == "mk_ro_accessors", bestPractice, &accessors);
            continue;
        }
        // Up to the next such statement at most: each token is read once.
        const size_t stop = k + 1 < starts.size() ? starts[k + 1] : m_tokens.size();
        PerlAttribute attribute;
        if (ReadHas(m_lines, m_tokens, at, stop, &attribute))
            m_attributes.push_back(std::move(attribute));
    }
    // The package's own attributes come after its roles' (the last of a
    // name is the one kept).
    m_attributes.insert(m_attributes.begin(), roleAttributes.begin(), roleAttributes.end());
    if (!moo)
        m_attributes.clear();
    m_takesRoles = moo && roles;
    // A role's lazy attribute ("has dialog => (is => 'lazy')" in another
    // file) is built by the class's _build_NAME: each such sub of the
    // package whose NAME the package declares no attribute or sub of.
    if (moo && roles) {
        Sub(std::string());
        std::vector<std::string> built;
        for (const auto& sub : m_packageSubs)
            if (sub.first.size() > 7 && sub.first.compare(0, 7, "_build_") == 0)
                built.push_back(sub.first);
        std::sort(built.begin(), built.end());
        for (const std::string& builder : built) {
            const wxString name = wxString::FromUTF8(builder.substr(7));
            const bool declared = std::any_of(m_attributes.begin(), m_attributes.end(),
                                              [&](const PerlAttribute& a) { return a.name == name; });
            if (declared || m_packageSubs.count(builder.substr(7)) != 0)
                continue;
            PerlAttribute attribute;
            attribute.name = name;
            attribute.reader = name;
            attribute.builder = builder;
            m_attributes.push_back(std::move(attribute));
        }
    }
    m_attributes.insert(m_attributes.end(), accessors.begin(), accessors.end());
    return m_attributes;
}

const PerlAttribute* MarkedPackage::AttributeReadBy(const std::string& method)
{
    if (!m_readersListed) {
        // The last "has" of a name is the one the class keeps.
        m_readersListed = true;
        for (const PerlAttribute& attribute : Attributes()) {
            AddPerlWindowWork(1);
            if (!attribute.reader.empty())
                m_readers[attribute.reader.utf8_string()] = &attribute;
        }
    }
    const auto found = m_readers.find(method);
    return found == m_readers.end() ? nullptr : found->second;
}

bool MarkedPackage::RoleAttributeReader(const std::string& method)
{
    Attributes();
    if (!m_takesRoles || method.empty())
        return false;
    const std::string qualified = "::" + method;
    for (const PerlSub& sub : m_subs) {
        AddPerlWindowWork(1);
        if (sub.name == method || (sub.name.size() > qualified.size() &&
                                   sub.name.compare(sub.name.size() - qualified.size(), qualified.size(), qualified) == 0))
            return false;
    }
    return true;
}

const AttributeValue& MarkedPackage::ValueOf(const PerlAttribute& attribute)
{
    static const AttributeValue kNone;
    const PerlSub* sub = nullptr;
    if (attribute.valueSub != 0) {
        const auto at = std::lower_bound(m_subs.begin(), m_subs.end(), attribute.valueSub,
                                         [](const PerlSub& s, size_t head) { return s.head < head; });
        if (at != m_subs.end() && at->head == attribute.valueSub)
            sub = &*at;
    } else if (!attribute.builder.empty()) {
        sub = Sub(attribute.builder);
    }
    if (!sub)
        return kNone;
    const auto inserted = m_values.emplace(sub->head, AttributeValue());
    AttributeValue& value = inserted.first->second;
    if (!inserted.second)
        return value;
    // Only what the body does at its own depth: a block's lines may not run.
    const std::vector<WindowBlock> blocks = ReadOpenBlocks(m_lines, m_tokens, *sub, sub->close, m_functions);
    const std::string returned = ReturnedVariable(m_tokens, *sub);
    if (returned.empty() || blocks.empty())
        return value;
    const WindowBlock& body = blocks.front();
    const wxString variable = wxString::FromUTF8(returned);
    for (const DialogCall& call : body.calls)
        if (call.variable == returned && call.window == variable)
            value.filled = call.line;
    for (const MenuBarCall& bar : body.menuBars)
        if (bar.variable == returned && bar.window == variable)
            value.menuBar = bar.line;
    for (const FrameMade& frame : body.frames)
        if (frame.holder == variable)
            value.frame = frame.line;
    return value;
}

}  // namespace perlwindow
