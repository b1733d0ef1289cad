// The C++ structure reader's macro table (the reading as a whole is told
// in CppStructure.cpp): which macros are known for sure, and which are
// known to be undefined; what a header not read may change of them, and
// what the build's compiler, asked, settles of them; the names a reading
// changed, with what each stood for as it began.
#include "reading/cpp/CppStructureReader.h"
#include "reading/text/WordLists.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

namespace cppread {

bool SameButSettled(const cppread::Macro& a, const cppread::Macro& b)
{
    return a.unsettled != b.unsettled && a.functionLike == b.functionLike && a.parameters == b.parameters &&
           a.body.size() == b.body.size() &&
           std::equal(a.body.begin(), a.body.end(), b.body.begin(),
                      [](const cppread::Token& x, const cppread::Token& y) { return x.text == y.text; });
}

bool CppStructureReader::MacrosKnown() const
{
    return m_included.MacrosKnown() && !m_budget->unreadAbove;
}

const std::set<std::string>* CppStructureReader::CompilerSaid() const
{
    if (!m_included.MacrosKnown() || !m_budget->compilerSaid || m_budget->saidUnreads != m_budget->unreads)
        return nullptr;
    return m_budget->compilerSaid.get();
}

bool CppStructureReader::UndefinedForSure(const std::string& name, const CppReadState& state) const
{
    if (state.macros.count(name) != 0 || state.uncertain.count(name) != 0)
        return false;
    if (!MacrosKnown()) {
        // Without the build's command line: a name that a file read above
        // #undefs on the build's way, with no header left unread since and
        // nothing read since defining it ("#undef KIOSK_WITH_GIFT" in
        // the project's config.h), as the command line's -D is undone there.
        // Asked in the file read only: an included file's reading is shared by
        // its includers, whatever they undid above it.
        if (!m_included.MacrosKnown())
            return m_chain.empty() && m_budget->undefinedSinceUnread.count(name) != 0;
        // Below a header not read: what the compiler said there, every macro
        // that stands; it, not an #undef read above, says what the build
        // holds (a header below the #undef, read or not, may define it anew).
        const std::set<std::string>* said = CompilerSaid();
        if (!said || said->count(name) != 0)
            return false;
    }
    const bool toolkit = name.compare(0, 2, "wx") == 0 || name.compare(0, 2, "WX") == 0;
    if (toolkit)
        return false;
    // The compiler's own names: where it said its macros for the entry's
    // flags, those it didn't say are none, but for the few it makes as it
    // reads ("__FILE__", "__has_include") that "-dM" never lists.
    const bool reserved = name[0] == '_' && name.size() > 1 && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
    if (!reserved && !IsOneOf(name, {"linux", "unix", "i386"}))
        return true;
    if (!m_included.CompilerMacros())
        return false;
    for (const char* start : {"__has_", "__is_", "__building_"})
        if (name.compare(0, std::strlen(start), start) == 0)
            return false;
    return !IsOneOf(name, {"__FILE__", "__LINE__", "__DATE__", "__TIME__", "__TIMESTAMP__", "__COUNTER__",
                           "__INCLUDE_LEVEL__", "__BASE_FILE__", "__FILE_NAME__", "__VA_ARGS__", "__VA_OPT__",
                           "_Pragma", "__pragma"});
}

void CppStructureReader::ChangingMacro(const std::string& name)
{
    if (m_macrosChanged.count(name) != 0)
        return;
    // Never changed before: every state of the reading holds what it
    // stood for as the reading began.
    const auto found = m_state.macros.find(name);
    m_macrosChanged.emplace(name, found == m_state.macros.end() ? nullptr : found->second);
}

void CppStructureReader::MacrosMayChange(bool named)
{
    m_budget->undefinedSinceUnread.clear();
    // A header the reader doesn't read may #undef or redefine what the
    // build's -D, the file and the headers read above defined ("#undef
    // min", a library's "#undef NDEBUG"), as well as define anything: an
    // #if on those is the build's to decide from here on. What they stand
    // for is still read in declarations, as the header most likely keeps
    // them. A header written by name is a library's or the compiler's,
    // which leave the compiler's own macros as the compiler set them; a
    // computed one may be any file.
    ++m_budget->unreads;
    for (auto& [name, macro] : m_state.macros.Own()) {
        if (macro->unsettled || (named && macro->builtIn))
            continue;
        ++m_budget->unsettlings;
        m_budget->unsettledAbove = true;
        ChangingMacro(name);
        auto unsettled = std::make_shared<cppread::Macro>(*macro);
        unsettled->unsettled = true;
        macro = std::move(unsettled);
    }
    CountTokenWork(m_state.macros.size());
}

bool CppStructureReader::SettleFromCompiler(int line, bool undefinedToo)
{
    // The file read's own lines, and only where every #if around is one
    // whose branch the build takes for sure: the compiler's answer is of
    // the way the build takes.
    const bool undefinedUnknown = undefinedToo && m_included.MacrosKnown() && m_budget->unreads > 0 &&
                                  m_budget->saidUnreads != m_budget->unreads;
    if (!m_aboveKnown || (!m_budget->unsettledAbove && !undefinedUnknown) || !m_included.MacrosAt() ||
        line <= 0 || static_cast<size_t>(line) > m_lines.size() || !OnBuildsWay())
        return false;
    m_budget->unsettledAbove = false;
    m_budget->saidUnreads = m_budget->unreads;
    ++m_budget->compilerAsks;
    // An included file's lines after its includers' up to its #include:
    // the text the compiler reads up to here.
    SourceLines above;
    for (const auto& [lines, upTo] : m_above)
        above.insert(above.end(), lines->begin(), lines->begin() + static_cast<std::ptrdiff_t>(upTo));
    above.insert(above.end(), m_lines.begin(), m_lines.begin() + line);
    // The #ifs open there, as this reading of the directives found them,
    // ended: the compiler fails at one left open.
    above.insert(above.end(), m_openAbove + m_conditionals.size(), wxString("#endif"));
    wxString missing;
    const std::optional<SourceLines> answer = m_included.MacrosAt()(above, &missing);
    if (!answer) {
        m_budget->compilerUnsaid = missing.empty() ? _("it gave no answer") : missing;
        m_budget->compilerSaid.reset();
        return false;
    }
    // A name said twice is none the answer settles: clang's -dM has been
    // seen to list a macro a header redefined and then undefined, with
    // both of its definitions.
    std::map<std::string, std::optional<cppread::Macro>> said;
    for (const wxString& define : *answer) {
        const std::string text = define.utf8_string();
        std::string name;
        cppread::Macro macro;
        if (text.size() > 1 && text[0] == '#' && cppread::ReadMacroDefinition(text.substr(1), line, &name, &macro)) {
            const auto [at, added] = said.emplace(std::move(name), std::move(macro));
            if (!added)
                at->second.reset();
        }
    }
    auto names = std::make_shared<std::set<std::string>>();
    for (const auto& entry : said)
        names->insert(names->end(), entry.first);
    m_budget->compilerSaid = std::move(names);
    // Every macro known: what the compiler says is the build's, the
    // defaults of a header read above ("#ifndef P4" / "#define P4 2") too.
    CountTokenWork(said.size() + m_state.macros.size());
    cppread::Macros::Map& macros = m_state.macros.Own();
    for (auto it = macros.begin(); it != macros.end();) {
        const auto found = said.find(it->first);
        if (found != said.end() && !found->second) {
            if (!it->second->unsettled) {
                ChangingMacro(it->first);
                auto unsettled = std::make_shared<cppread::Macro>(*it->second);
                unsettled->unsettled = true;
                it->second = std::move(unsettled);
            }
            ++it;
            continue;
        }
        if (!it->second->unsettled && found != said.end() && SameButSettled(*found->second, [&] {
                cppread::Macro copy = *it->second;
                copy.unsettled = true;
                return copy;
            }())) {
            ++it;  // as it is
            continue;
        }
        ChangingMacro(it->first);
        if (found == said.end()) {
            // None there: a header above undefined it.
            it = macros.erase(it);
            continue;
        }
        cppread::Macro settled = SameButSettled(*it->second, *found->second) ? *it->second : *found->second;
        settled.unsettled = false;
        settled.builtIn = it->second->builtIn;
        it->second = std::make_shared<const cppread::Macro>(std::move(settled));
        ++it;
    }
    return true;
}

wxString CppStructureReader::WithCompilerUnsaid(const wxString& reason) const
{
    if (m_budget->compilerUnsaid.empty())
        return reason;
    return wxString::Format(_("%s; the build's compiler, asked which macros hold below the headers not read above, "
                              "couldn't say: %s"),
                            reason, m_budget->compilerUnsaid);
}

wxString CppStructureReader::UndecidedWhy() const
{
    if (m_budget->conditions > ReadingBudget::kMaxConditions)
        return _("the file and its headers test more than the reader decides");
    // The command line known, or the compiler asked, where the macros are
    // not known: a header read on its own, or a command the reader can't
    // take whole.
    if (!m_included.MacrosKnown() && (m_included.CommandLine() || m_included.CompilerMacros() ||
                                      !m_included.CompilerMacrosMissing().empty()))
        return _("what the build defines above this file's first line is not known");
    if (!m_included.MacrosKnown())
        return _("the build's command line for this file is not known, nor the macros it and its compiler define");
    if (!m_included.CompilerMacrosMissing().empty())
        return wxString::Format(_("the compiler's own macros for this build couldn't be had: %s"),
                                m_included.CompilerMacrosMissing());
    if (!m_budget->compilerUnsaid.empty())
        return wxString::Format(_("the build's compiler, asked which macros hold below the headers not read above, "
                                  "couldn't say: %s"),
                                m_budget->compilerUnsaid);
    if (m_budget->unreadAbove)
        return _("a header included above it is not read, and may define what it tests");
    return _("the reader can't work out what it tests");
}

void CppStructureReader::EndUndecidedBranch(CppConditional& open, int line)
{
    // A header's guard, taken as such, is read for sure.
    if (!open.dead && open.undecided && !open.guardSettled && open.liveFrom >= 0 && open.liveFrom < line)
        m_structure.undecidedBranches.push_back({open.line, open.liveFrom, line, open.why});
    open.liveFrom = -1;
}

}  // namespace cppread
