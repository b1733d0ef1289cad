// The C++ structure reader's "#include" (the reading as a whole is told in
// CppStructure.cpp): the other file of the user's that the compiler takes,
// read with the includer's macros, whose macros are the includer's from
// there on; within a budget of files, lines, tokens and copies of the
// macros for the file read and all it includes; a reading of a file
// included again kept, to be taken again where it can't differ.
#include "reading/text/CharClasses.h"
#include "reading/cpp/CppStructureReader.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/UnixPaths.h"

#include <wx/intl.h>

#include <algorithm>
#include <atomic>

namespace cppread {

namespace {

// The path of "#include PATH" with its delimiters ("\"shop.h\"",
// "<wx/panel.h>"), or "".
wxString IncludeWritten(const wxString& line)
{
    const size_t word = line.find("include");
    if (word == wxString::npos)
        return wxString();
    size_t open = word + 7;
    while (open < line.size() && IsBlankChar(line[open]))
        ++open;
    if (open >= line.size() || (line[open] != '"' && line[open] != '<'))
        return wxString();
    const size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    return close == wxString::npos ? wxString() : line.Mid(open, close - open + 1);
}

// Files nested deeper than any project nests its own headers are not read
// (each level is a reader on the stack).
const size_t kMaxDepth = 64;
// Readings of one file kept for entering macros that differ.
const size_t kMaxKeptPerFile = 8;

// Tests: a computed #include taken to change no macro
// (SetComputedIncludeChangesNothingForTesting).
std::atomic<bool> g_computedIncludeChangesNothing{false};

thread_local size_t t_includedLinesRead = 0;
thread_local size_t t_includeMacroWork = 0;

// An included file's reading within the budget of the file read and all it
// includes (CppStructureReader::ReadIncluded). Made as the reading begins:
// counts the file's own read and lines, and notes where the budget stands
// then. As it ends, it gives the budget back as it was before the file was
// counted, its counts and whether it ran out, unless Keep() was called:
// a reading's work stays spent, but for an include of the file read that
// ran the budget out, which is then taken as unread.
class IncludeBudgetScope
{
public:
    // Where the budget stands.
    struct Counts
    {
        int reads = 0;
        int refused = 0;
        size_t lines = 0;
        size_t expanded = 0;
        size_t copied = 0;
        size_t conditions = 0;
        int compilerAsks = 0;
        int unsettlings = 0;
        size_t asks = 0;    // ReadingBudget::asks made so far
        size_t visits = 0;  // ReadingBudget::visits made so far

        static Counts Of(const ReadingBudget& budget)
        {
            Counts counts;
            counts.reads = budget.reads;
            counts.refused = budget.refused;
            counts.lines = budget.lines;
            counts.expanded = budget.expanded;
            counts.copied = budget.copied;
            counts.conditions = budget.conditions;
            counts.compilerAsks = budget.compilerAsks;
            counts.unsettlings = budget.unsettlings;
            counts.asks = budget.asks.size();
            counts.visits = budget.visits.size();
            return counts;
        }
    };

    // `lines`: the included file's.
    IncludeBudgetScope(ReadingBudget& budget, size_t lines)
        : m_budget(budget), m_before(Counts::Of(budget)), m_expanding(budget.expanding), m_stopped(budget.stopped),
          m_exhausted(budget.exhausted)
    {
        ++m_budget.reads;
        m_budget.lines += lines;
        m_began = Counts::Of(m_budget);
    }

    IncludeBudgetScope(const IncludeBudgetScope&) = delete;
    IncludeBudgetScope& operator=(const IncludeBudgetScope&) = delete;

    ~IncludeBudgetScope()
    {
        if (m_kept)
            return;
        m_budget.reads = m_before.reads;
        m_budget.refused = m_before.refused;
        m_budget.lines = m_before.lines;
        m_budget.expanded = m_before.expanded;
        m_budget.copied = m_before.copied;
        m_budget.conditions = m_before.conditions;
        m_budget.expanding = m_expanding;
        m_budget.stopped = m_stopped;
        m_budget.exhausted = m_exhausted;
    }

    // What the reading spent stays spent.
    void Keep() { m_kept = true; }

    // Where the budget stood as the reading began, the file counted: what
    // the reading spent is the budget's counts less these.
    const Counts& Began() const { return m_began; }

private:
    ReadingBudget& m_budget;
    const Counts m_before;
    const bool m_expanding;
    const bool m_stopped;
    const wxString m_exhausted;
    Counts m_began;
    bool m_kept = false;
};

bool SameTokens(const cppread::Tokens& a, const cppread::Tokens& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.text == y.text && x.line == y.line && x.lastLine == y.lastLine;
           });
}

bool SameMacro(const std::shared_ptr<const cppread::Macro>& a, const std::shared_ptr<const cppread::Macro>& b)
{
    return a == b || (a && b && a->functionLike == b->functionLike && a->unsettled == b->unsettled &&
                      a->parameters == b->parameters && SameTokens(a->body, b->body));
}

bool SameMacros(const cppread::Macros& a, const cppread::Macros& b)
{
    if (a.SharedWith(b))
        return true;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && SameMacro(x.second, y.second);
           });
}

bool SameUncertain(const Uncertain& a, const Uncertain& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first &&
                      (x.second == y.second || (x.second && y.second && *x.second == *y.second));
           });
}

}  // namespace

}  // namespace cppread

void SetComputedIncludeChangesNothingForTesting(bool nothing)
{
    cppread::g_computedIncludeChangesNothing.store(nothing, std::memory_order_relaxed);
}

size_t CppIncludedLinesRead()
{
    return cppread::t_includedLinesRead;
}

size_t CppIncludeMacroWork()
{
    return cppread::t_includeMacroWork;
}

namespace cppread {

void CppStructureReader::Include(const std::string& word, int line)
{
    if (word == "include") {
        const wxString written = IncludeWritten(m_lines[static_cast<size_t>(line)]);
        m_structure.includes.push_back({written, line});
        // The file the compiler takes, read unless it is outside the project.
        const IncludeFound found =
            m_included && !written.empty() ? m_included.Find(m_chain.empty() ? wxString() : m_chain.back(), written)
                                           : IncludeFound();
        if (found.outside || !found.path.empty())
            m_structure.foundIncludes.emplace_back(line, found);
        // A file not read (found nowhere, a library's, the compiler's, the
        // toolkit's) may define any macro: <cstdio> defines EOF, <cmath>
        // M_PI, the toolkit's setup.h names of every kind. So may a
        // computed one ("#include HEADER"), which may be any file: the
        // reader doesn't expand its macros to find it.
        if (!found.path.empty()) {
            ReadIncluded(found.path, line);
        } else if (!written.empty() || !g_computedIncludeChangesNothing.load(std::memory_order_relaxed)) {
            m_budget->unreadAbove = true;
            MacrosMayChange(!written.empty());
        }
    } else {
        m_budget->unreadAbove = true;
        MacrosMayChange(true);
    }
    // Another file's text in a class body may declare any members.
    const CppScope& scope = m_state.scopes.back();
    const int inClass = scope.kind == CppScope::Kind::Enum ? scope.owner : ScopeClass(scope);
    const wxString reason = _("the file includes another in a declaration, whose names the wizards don't know");
    if (inClass >= 0) {
        Doubt(line, reason, inClass);
    } else if (scope.kind == CppScope::Kind::Enum) {
        // A namespace-level enum's names: the file's top-level names.
        DoubtInScope(m_state.scopes.back(), StructureDoubt::AtTopLevel(line, reason, scope.firstLine, -1));
    }
}

void CppStructureReader::ReadIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> given)
{
    // The macros it defines are the file's from here on; those it defines
    // anew take names a new class can't have. A file that includes itself
    // through others is read no more; its #include stays in the includer's
    // reading, so that the wizards take it as a file they could not read.
    if (!m_included)
        return;
    // Unless it is read whole below, what it defines is unknown, and so
    // is what it undefines or redefines (MacrosMayChange).
    const bool unreadBefore = m_budget->unreadAbove;
    const bool unsettledBefore = m_budget->unsettledAbove;
    m_budget->unreadAbove = true;
    struct Unread
    {
        CppStructureReader* reader;
        bool whole = false;
        ~Unread()
        {
            if (!whole)
                reader->MacrosMayChange(true);
        }
    } unread{this};
    // The file read's own includes, past one it couldn't finish: unread.
    const bool ofFileRead = m_chain.empty();
    if (ofFileRead && m_budget->abandoned)
        return;
    m_budget->visits.emplace_back(path, m_chain.size());
    if (std::find(m_chain.begin(), m_chain.end(), path) != m_chain.end()) {
        // A build that compiles reads nothing of it there: its guard, or
        // its "#pragma once", is defined since its first reading began.
        unread.whole = true;
        ++m_budget->refused;
        return;
    }
    // What a file nested past the depth declares is unknown: the include
    // of the file read that leads here can't be finished.
    if (m_chain.size() >= kMaxDepth) {
        ++m_budget->refused;
        if (m_budget->reads < ReadingBudget::kMaxReads && Ask(path)) {
            ++m_budget->reads;
            if (m_budget->exhausted.empty())
                m_budget->exhausted = _("the files this file includes nest deeper than the wizards read");
        }
        DoubtExhausted(line);
        return;
    }
    const bool asked = m_budget->reads < ReadingBudget::kMaxReads;
    const bool ownLines = given != nullptr;
    std::shared_ptr<const SourceLines> shared = !asked ? nullptr : ownLines ? std::move(given) : Ask(path);
    const bool found = shared != nullptr;
    if (asked && !ownLines)
        m_budget->asks.push_back({path, shared});
    if (!found)
        shared = std::make_shared<const SourceLines>();
    if (m_budget->reads >= ReadingBudget::kMaxReads ||
        (found && shared->size() > ReadingBudget::kMaxLines - m_budget->lines)) {
        // An include of the file read is then one that can't be read, as a
        // file found nowhere; one further down leaves that include unfinished.
        if (!ofFileRead && m_budget->exhausted.empty())
            m_budget->exhausted =
                _("the files this file includes, and those they include, are more than the wizards read");
    } else if (found) {
        // A file of "#pragma once" included again: the compiler reads none
        // of it, though the reader reads it anew (its declarations count
        // where each #include stands). What it changes of the macros is
        // none where the compiler read its "#pragma once" for sure, and
        // else not known for sure (it may stand in a branch the build
        // drops).
        m_includedAgain = m_budget->onceSure.count(path) != 0   ? kIncludedAgainSure
                          : m_budget->onceRead.count(path) != 0 ? kIncludedAgainMaybe
                                                                : 0;
        m_budget->includedAgain += m_includedAgain != 0;
        const int againBefore = m_budget->includedAgain;
        const size_t onceLogBefore = m_budget->onceLog.size();
        // Its own "#pragma once", once it is read: the compiler reads it
        // for sure where the build's way leads here for sure.
        const auto readOnce = [this, &path, line](int pragmaOnce) {
            if (pragmaOnce == kNoPragmaOnce)
                return;
            const bool sure = pragmaOnce == kPragmaOnceSure && m_sureWay && line >= 0 && OnBuildsWay();
            m_budget->onceRead.insert(path);
            if (sure)
                m_budget->onceSure.insert(path);
            m_budget->onceLog.emplace_back(path, sure);
        };
        // The file counted in the budget, which is given back as it was
        // where the file read's include can't be finished (the budget not
        // run out here, it is not run out then), and kept on every other way.
        const bool mayAbandon = ofFileRead && Unexhausted();
        const std::shared_ptr<const std::set<std::string>> saidEntering =
            CompilerSaid() ? m_budget->compilerSaid : nullptr;
        IncludeBudgetScope budget(*m_budget, shared->size());
        m_budget->unreadAbove = unreadBefore;
        if (const KeptInclude* kept = TakeKept(path, shared)) {
            budget.Keep();
            m_budget->unreadAbove = unreadBefore || kept->leftUnread;
            m_budget->unreads += kept->leftUnread;
            m_budget->unsettledAbove = m_budget->unsettledAbove || kept->leftUnsettled;
            Macros macros = std::move(m_state.macros);
            m_state.macros.clear();
            MacroChanges changed;
            for (const auto& [name, macro] : kept->macroChanges) {
                const auto before = macros.find(name);
                changed.emplace(name, before == macros.end() ? nullptr : before->second);
                // Each its own, as a reading defines it anew.
                if (macro)
                    macros[name] = std::make_shared<const Macro>(*macro);
                else
                    macros.erase(name);
            }
            Uncertain uncertain = m_state.uncertain;
            for (const auto& [name, companions] : kept->uncertainChanges) {
                if (!companions)
                    uncertain.erase(name);
                else
                    uncertain[name] = *companions ? std::make_shared<const std::set<std::string>>(**companions)
                                                  : Companions();
            }
            // The files of "#pragma once" it read, as its reading read them.
            for (const auto& [read, sure] : kept->onces) {
                const bool sureHere = sure && m_sureWay && line >= 0 && OnBuildsWay();
                m_budget->onceRead.insert(read);
                if (sureHere)
                    m_budget->onceSure.insert(read);
                m_budget->onceLog.emplace_back(read, sureHere);
            }
            const int pragmaOnce = kept->pragmaOnce;
            EndIncluded(path, line, kept->lines, std::make_shared<SourceStructure>(kept->structure), std::move(macros),
                        std::move(uncertain), changed, kept->namespaceNames, kept->classNames);
            readOnce(pragmaOnce);
            unread.whole = true;
        } else {
            std::vector<wxString> chain = m_chain;
            chain.push_back(path);
            CppStructureReader other(*shared, m_included, std::move(chain), m_shared);
            other.m_budget = m_budget;
            other.m_sureWay = m_sureWay && line >= 0 && OnBuildsWay();
            // The compiler is asked over a copy of the lines above, whose
            // quoted #includes it finds from the source's folder: a header
            // elsewhere would find its own otherwise.
            other.m_aboveKnown = m_aboveKnown && line >= 0 && OnBuildsWay() && !path.StartsWith("<") &&
                                 static_cast<size_t>(line) < m_lines.size() &&
                                 UnixFolderOf(path) == (m_chain.empty() ? wxString() : UnixFolderOf(m_chain.back()));
            if (other.m_aboveKnown) {
                other.m_above = m_above;
                other.m_above.emplace_back(&m_lines, static_cast<size_t>(line));
                other.m_openAbove = m_openAbove + m_conditionals.size();
            }
            // The table itself, handed back when it is read: what it
            // changes is noted as it goes.
            const size_t enteringMacros = m_state.macros.size();
            other.m_state.macros = std::move(m_state.macros);
            m_state.macros.clear();
            other.m_state.uncertain = m_state.uncertain;
            // The budget when it began (Began), if a reading kept could start here.
            const bool keeps = m_shared && Unexhausted();
            const IncludeBudgetScope::Counts& began = budget.Began();
            t_includedLinesRead += shared->size();
            auto read = std::make_shared<SourceStructure>(other.Read());
            if (mayAbandon && !Unexhausted()) {
                // What it read is kept, to be taken as unread, and the
                // macros it defined so far are the file's; the file read
                // goes on with its budget given back (as `budget` ends).
                m_budget->abandoned = true;
                m_budget->unreadAbove = true;
                EndIncluded(path, line, shared, read, std::move(other.m_state.macros),
                            std::move(other.m_state.uncertain), other.m_macrosChanged, other.m_namespaceNames,
                            other.m_classNames, true);
                readOnce(other.m_pragmaOnce);
                m_includedAgain = 0;
                return;
            }
            budget.Keep();
            const size_t enteringSize = enteringMacros + m_state.uncertain.size();
            // Not one whose macros the compiler settled: that was of the
            // way to this place alone.
            // Nor one that read a file of "#pragma once" again: what that
            // changed is of the files read before it.
            if (keeps && Unexhausted() && m_budget->refused == began.refused &&
                m_budget->compilerAsks == began.compilerAsks && m_budget->includedAgain == againBefore &&
                m_shared->keptMacros + enteringSize <= CppIncludedReadings::kMaxKeptMacros) {
                KeptInclude kept;
                kept.lines = shared;
                kept.buildMacros = m_included.MacrosKnown();
                kept.unreadAbove = unreadBefore;
                kept.leftUnread = !unreadBefore && m_budget->unreadAbove;
                kept.leftUnsettled = m_budget->unsettlings != began.unsettlings;
                // The table it entered with: what it left, its changes undone.
                kept.macros = other.m_state.macros;
                for (const auto& [name, before] : other.m_macrosChanged) {
                    if (before)
                        kept.macros[name] = before;
                    else
                        kept.macros.erase(name);
                }
                kept.uncertain = m_state.uncertain;
                kept.asks.assign(m_budget->asks.begin() + static_cast<std::ptrdiff_t>(began.asks),
                                 m_budget->asks.end());
                for (size_t i = began.visits; i < m_budget->visits.size(); ++i)
                    kept.visits.emplace_back(m_budget->visits[i].first, m_budget->visits[i].second - m_chain.size() - 1);
                kept.reads = m_budget->reads - began.reads;
                kept.lineCount = m_budget->lines - began.lines;
                kept.expanded = m_budget->expanded - began.expanded;
                kept.copied = m_budget->copied - began.copied;
                kept.conditions = m_budget->conditions - began.conditions;
                kept.structure = *read;
                for (const auto& [name, before] : other.m_macrosChanged) {
                    const auto after = other.m_state.macros.find(name);
                    const std::shared_ptr<const Macro> macro =
                        after == other.m_state.macros.end() ? nullptr : after->second;
                    if (macro != before)
                        kept.macroChanges.emplace_back(name, macro);
                }
                for (const auto& [name, companions] : other.m_state.uncertain) {
                    const auto entering = m_state.uncertain.find(name);
                    if (entering == m_state.uncertain.end() || entering->second != companions)
                        kept.uncertainChanges.emplace_back(name, companions);
                }
                for (const auto& [name, companions] : m_state.uncertain)
                    if (!other.m_state.uncertain.count(name))
                        kept.uncertainChanges.emplace_back(name, std::nullopt);
                kept.namespaceNames = other.m_namespaceNames;
                kept.classNames = other.m_classNames;
                kept.pragmaOnce = other.m_pragmaOnce;
                kept.compilerSaid = saidEntering;
                kept.onces.assign(m_budget->onceLog.begin() + static_cast<std::ptrdiff_t>(onceLogBefore),
                                  m_budget->onceLog.end());
                std::vector<KeptInclude>& keptOfPath = m_shared->kept[path];
                if (keptOfPath.size() < kMaxKeptPerFile) {
                    keptOfPath.push_back(std::move(kept));
                    m_shared->keptMacros += enteringSize;
                }
            }
            EndIncluded(path, line, shared, read, std::move(other.m_state.macros), std::move(other.m_state.uncertain),
                        other.m_macrosChanged, other.m_namespaceNames, other.m_classNames);
            readOnce(other.m_pragmaOnce);
            unread.whole = true;
        }
        // The compiler read none of it: what the reading of its lines
        // found unread is none the build met.
        if (m_includedAgain == kIncludedAgainSure) {
            m_budget->unreadAbove = unreadBefore;
            m_budget->unsettledAbove = unsettledBefore;
        }
        m_includedAgain = 0;
    }
    DoubtExhausted(line);
}

bool CppStructureReader::Unexhausted() const
{
    return m_budget->exhausted.empty() && m_budget->expanding && !m_budget->stopped;
}

std::shared_ptr<const SourceLines> CppStructureReader::Ask(const wxString& path)
{
    if (m_shared) {
        const auto asked = m_shared->asked.find(path);
        if (asked != m_shared->asked.end())
            return asked->second;
    }
    SourceLines lines;
    std::shared_ptr<const SourceLines> found;
    if (m_included(path, &lines))
        found = std::make_shared<const SourceLines>(std::move(lines));
    if (m_shared)
        m_shared->asked.emplace(path, found);
    return found;
}

const KeptInclude* CppStructureReader::TakeKept(const wxString& path, const std::shared_ptr<const SourceLines>& lines)
{
    if (!m_shared || !Unexhausted())
        return nullptr;
    const auto of = m_shared->kept.find(path);
    if (of == m_shared->kept.end())
        return nullptr;
    const size_t own = m_chain.size() + 1;
    for (const KeptInclude& kept : of->second) {
        // Far from every limit, as the reading kept was: every ask of its
        // reading comes out as it did then.
        const bool room = m_budget->reads + kept.reads < ReadingBudget::kMaxReads &&
                          m_budget->lines + kept.lineCount < ReadingBudget::kMaxLines &&
                          m_budget->expanded + kept.expanded < ReadingBudget::kMaxExpanded &&
                          m_budget->copied + kept.copied < ReadingBudget::kMaxCopied &&
                          m_budget->conditions + kept.conditions < ReadingBudget::kMaxConditions;
        // The files of "#pragma once" it read, read before now: the
        // compiler reads them no more, and the reading may differ.
        const bool onceRead = std::any_of(kept.onces.begin(), kept.onces.end(), [this](const auto& once) {
            return m_budget->onceRead.count(once.first) != 0;
        });
        if (onceRead || !room || (kept.lines != lines && *kept.lines != *lines) || !SameMacros(kept.macros, m_state.macros) ||
            !SameUncertain(kept.uncertain, m_state.uncertain) || kept.buildMacros != m_included.MacrosKnown() ||
            kept.compilerSaid.get() != CompilerSaid() ||
            kept.unreadAbove != m_budget->unreadAbove)
            continue;
        const bool chained = std::any_of(kept.visits.begin(), kept.visits.end(), [&](const auto& visit) {
            return own + visit.second >= kMaxDepth || visit.first == path ||
                   std::find(m_chain.begin(), m_chain.end(), visit.first) != m_chain.end();
        });
        if (chained)
            continue;
        // The files it includes, asked again: the same lines, or it is read.
        bool same = true;
        for (const ReadingBudget::Ask& ask : kept.asks) {
            const std::shared_ptr<const SourceLines> asked = Ask(ask.path);
            if (asked != ask.lines && (!asked || !ask.lines || *asked != *ask.lines)) {
                same = false;
                break;
            }
        }
        if (!same)
            continue;
        m_budget->asks.insert(m_budget->asks.end(), kept.asks.begin(), kept.asks.end());
        for (const auto& [visited, depth] : kept.visits)
            m_budget->visits.emplace_back(visited, own + depth);
        m_budget->reads += kept.reads;
        m_budget->lines += kept.lineCount;
        m_budget->expanded += kept.expanded;
        m_budget->copied += kept.copied;
        m_budget->conditions += kept.conditions;
        return &kept;
    }
    return nullptr;
}

void CppStructureReader::EndIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> shared,
                                     std::shared_ptr<SourceStructure> read, Macros macros, Uncertain uncertain,
                                     const MacroChanges& changed, const DeclaredNameSet& namespaceNames,
                                     const DeclaredNameSet& classNames, bool unfinished)
{
    // The compiler's own macros only decide conditions: they are no file
    // of the unit, and no name of the user's.
    const bool builtIn = path == IncludedFiles::kCompilerMacrosPath;
    if (!builtIn)
        KeepIncluded(path, line, std::move(shared), std::move(read), unfinished);
    // Those it defined anew take names a new class can't have; each is a
    // change of this reading too, from what it stood for here before.
    t_includeMacroWork += changed.size();
    const bool again = m_includedAgain != 0;
    if (m_includedAgain == kIncludedAgainSure) {
        // The compiler reads none of it: every macro stands as before.
        for (const auto& [name, before] : changed) {
            if (before)
                macros[name] = before;
            else
                macros.erase(name);
        }
        m_state.macros = std::move(macros);
        m_namespaceNames.Include(namespaceNames);
        m_classNames.Include(classNames);
        return;
    }
    for (const auto& [name, before] : changed) {
        const auto after = macros.find(name);
        // Known for sure no more, as a header it includes wasn't read: no
        // definition of its own.
        const bool unsettledOnly =
            after != macros.end() && before && after->second != before && SameButSettled(*after->second, *before);
        const bool differs = after == macros.end() ? before != nullptr : after->second != before && !unsettledOnly;
        if (!builtIn && differs && after != macros.end())
            m_structure.topNames.push_back({FromUtf8(name), line});
        m_macrosChanged.emplace(name, before);
        // The compiler read none of it: what it changed is not known for
        // sure, nor what it undefined (which may have been unsure before,
        // as an earlier reading of it left it).
        if (again && (differs || after == macros.end())) {
            macros.erase(name);
            uncertain[name] = Companions();
        }
    }
    m_state.macros = std::move(macros);
    m_state.uncertain = std::move(uncertain);
    m_namespaceNames.Include(namespaceNames);
    m_classNames.Include(classNames);
}

void CppStructureReader::KeepIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> shared,
                                      std::shared_ptr<SourceStructure> read, bool unfinished)
{
    // What it read is kept for the wizards' view of the whole unit, its
    // own included files after it; a file included again keeps one copy
    // of its lines, and past so many files no more is kept (the wizards
    // take what isn't as a file they could not read).
    const size_t kMaxKept = 1024;
    std::vector<IncludedReading> nested = std::move(read->includedFiles);
    read->includedFiles.clear();
    if (m_structure.includedFiles.size() + nested.size() < kMaxKept) {
        const int index = static_cast<int>(m_structure.includedFiles.size());
        m_structure.includedFiles.push_back({path, -1, line, std::move(shared), read, unfinished});
        for (IncludedReading& file : nested) {
            file.includer = file.includer < 0 ? index : file.includer + index + 1;
            m_structure.includedFiles.push_back(std::move(file));
        }
        for (size_t i = static_cast<size_t>(index); i < m_structure.includedFiles.size(); ++i)
            for (size_t kept = 0; kept < static_cast<size_t>(index); ++kept)
                if (m_structure.includedFiles[kept].path == m_structure.includedFiles[i].path) {
                    m_structure.includedFiles[i].lines = m_structure.includedFiles[kept].lines;
                    break;
                }
    }
}

void DeclaredNameSet::Insert(std::string name)
{
    if (!m_own)
        m_own = std::make_shared<Names>();
    else if (m_own.use_count() > 1)
        m_own = std::make_shared<Names>(*m_own);
    m_own->insert(std::move(name));
}

bool DeclaredNameSet::Contains(const std::string& name) const
{
    if (m_own && m_own->count(name) != 0)
        return true;
    return std::any_of(m_included.begin(), m_included.end(),
                       [&name](const std::shared_ptr<const Names>& names) { return names->count(name) != 0; });
}

void DeclaredNameSet::Include(const DeclaredNameSet& read)
{
    // Each set once: a file included again hands the same.
    const auto take = [this](const std::shared_ptr<const Names>& names) {
        CountTokenWork(1);
        if (names && !names->empty() && std::find(m_included.begin(), m_included.end(), names) == m_included.end())
            m_included.push_back(names);
    };
    take(read.m_own);
    for (const std::shared_ptr<const Names>& names : read.m_included)
        take(names);
}

void CppStructureReader::CountStateCopy(int line)
{
    size_t size = 1 + m_state.macros.size() + m_state.uncertain.size();
    for (const CppScope& scope : m_state.scopes)
        size += 1 + scope.statement.size();
    m_budget->copied += size;
    if (m_budget->copied > ReadingBudget::kMaxCopied && !m_budget->stopped) {
        m_budget->stopped = true;
        if (m_budget->exhausted.empty())
            m_budget->exhausted = _("the file's #if directives branch over more macros and declarations than the "
                                    "wizards read");
        DoubtExhausted(line);
    }
}

void CppStructureReader::DoubtExhausted(int line)
{
    // What was left unread or unexpanded is unknown: the file's doubt, at
    // the line of the file that led to it.
    if (m_chain.empty() && !m_budget->exhausted.empty() && !m_budget->doubted) {
        m_budget->doubted = true;
        // The command line's, at the first line.
        Doubt(std::max(line, 0), m_budget->exhausted);
    }
}

}  // namespace cppread
