#include "reading/perl/PerlCompiledBases.h"

#include "reading/text/ReadingWork.h"

#include <unordered_map>
#include <utility>

namespace {

// A package's @ISA at a moment of compiling, as far as the file shows it.
struct CompiledIsa
{
    std::vector<std::string> sure;      // bases it surely has
    std::vector<std::string> possible;  // every base it may have, the sure ones among them
    bool exact = true;                  // it has all the possible ones (they are the sure ones)
    bool open = false;                  // it may have bases not among the possible ones
    // It may have bases its module's file set (which, as the bases of a
    // package from outside the file, reach only such packages).
    bool fromModule = false;
};

// What a package's bases as they stand at a moment of compiling tell of one
// class: whether the package is one, and whether it surely will be at the
// end.
struct Reached
{
    bool maybe = false;       // among the packages it may reach (through possible bases)
    bool surely = false;      // reached through sure bases
    bool lasting = false;     // reached through sure bases of packages that keep them to the end
    bool open = false;        // a package reached may have bases not known
    bool inexact = false;     // a package of the file reached may lack some of its possible bases
    bool foreign = false;     // a package the file gives no bases reached (its own bases unknown)
    // A package between may lose a base later, or have bases not known,
    // that may lead to the class.
    bool changing = false;
};

class CompiledGraph
{
public:
    CompiledGraph(const std::vector<PerlBaseChange>& compiled, const std::vector<PerlBaseChange>& run,
                  const PerlBaseFacts& facts)
        : m_facts(facts)
    {
        for (size_t at = 0; at < compiled.size(); ++at)
            if (compiled[at].load)
                m_lastLoad[compiled[at].package] = at;
        for (const PerlBaseChange& change : run)
            if (change.set)
                m_replacedAtRun.insert(change.package);
    }

    // The package's @ISA now, made at its first use: a package of the
    // file has none before the file gives it some, unless the bases may
    // be anything.
    CompiledIsa& Isa(const std::string& package)
    {
        const auto found = m_isa.try_emplace(package);
        CompiledIsa& isa = found.first->second;
        if (found.second && m_facts.compileOpen->count(package) != 0) {
            isa.open = true;
            isa.exact = false;
        }
        return isa;
    }

    // One of the packages whose bases come from outside the file (the
    // toolkit's, modules'): UNIVERSAL, which has none, is not.
    bool Foreign(const std::string& package) const
    {
        return m_facts.changed->count(package) == 0 && package != "UNIVERSAL";
    }

    // Whether a package's bases at the moment of compiling change `at`
    // all stand at the end: later changes only add to them.
    bool Lasting(const std::string& package, size_t at) const
    {
        if (Foreign(package))
            return true;
        if (m_facts.unknown->count(package) != 0 || m_replacedAtRun.count(package) != 0)
            return false;
        const auto load = m_lastLoad.find(package);
        return load == m_lastLoad.end() || load->second < at;
    }

    // What `package`'s bases (and UNIVERSAL's, which every class is) at
    // the moment of compiling change `at` tell of `base`.
    Reached Reach(const std::string& package, const std::string& base, size_t at)
    {
        Reached reached;
        reached.open = m_facts.allOpen;
        // Through every base it may have; `leads` holds the packages
        // reached that may lead to the class: the class, one whose bases
        // are not known, one from outside the file where the class is one
        // too, and (below) each whose base does.
        std::vector<std::string> open{package, "UNIVERSAL"};
        std::vector<std::string> order;
        std::unordered_set<std::string> seen(open.begin(), open.end());
        std::unordered_set<std::string> leads;
        std::unordered_map<std::string, std::vector<std::string>> from;  // the packages reached whose base each is
        while (!open.empty()) {
            const std::string name = open.back();
            open.pop_back();
            order.push_back(name);
            AddPerlWindowWork(1);
            if (name == base)
                reached.maybe = true;
            if (name == base || (Foreign(name) && Foreign(base)))
                leads.insert(name);
            if (Foreign(name)) {
                reached.foreign = true;
                continue;
            }
            const CompiledIsa& isa = Isa(name);
            reached.open = reached.open || isa.open;
            reached.inexact = reached.inexact || !isa.exact;
            if (isa.open || (isa.fromModule && Foreign(base)))
                leads.insert(name);
            reached.foreign = reached.foreign || isa.fromModule;
            for (const std::string& next : isa.possible) {
                from[next].push_back(name);
                if (seen.insert(next).second)
                    open.push_back(next);
            }
        }
        std::vector<std::string> back(leads.begin(), leads.end());
        while (!back.empty()) {
            const std::string name = back.back();
            back.pop_back();
            AddPerlWindowWork(1);
            for (const std::string& before : from[name])
                if (leads.insert(before).second)
                    back.push_back(before);
        }
        // What may lead to the class stays to the end (the package's own
        // bases go only with the class's): its bases all known, it loses
        // none later.
        reached.changing = m_facts.allOpen;
        for (const std::string& name : order) {
            if (name == base || leads.count(name) == 0 || Foreign(name))
                continue;
            if (Isa(name).open || (name != package && !Lasting(name, at)))
                reached.changing = true;
        }
        reached.surely = SurelyReaches(package, base, at, false);
        reached.lasting = SurelyReaches(package, base, at, true);
        return reached;
    }

    // Whether `package` (or UNIVERSAL) surely reaches `base` through the
    // sure bases of packages of the file (only those that keep them to
    // the end: `lasting`).
    bool SurelyReaches(const std::string& package, const std::string& base, size_t at, bool lasting)
    {
        std::vector<std::string> open{package, "UNIVERSAL"};
        std::unordered_set<std::string> seen(open.begin(), open.end());
        while (!open.empty()) {
            const std::string name = open.back();
            open.pop_back();
            AddPerlWindowWork(1);
            if (name == base)
                return true;
            if (Foreign(name) || (lasting && name != package && !Lasting(name, at)))
                continue;
            for (const std::string& next : Isa(name).sure)
                if (seen.insert(next).second)
                    open.push_back(next);
        }
        return false;
    }

    // use base's list at `at` in turn, each base against the bases as
    // they stand then (with those of the list added before it, as base.pm
    // asks each of them too); the bases that surely stand at the end are
    // left in it.
    void DecideUseBase(PerlBaseChange* change, size_t at)
    {
        std::vector<std::string> kept;
        for (const std::string& base : change->bases) {
            const Reached reached = Reach(change->package, base, at);
            // Surely not yet one: whatever ->isa is, a class of the file
            // is reached only through packages of the file; another one
            // is known not to be reached only where no package from
            // outside the file is.
            const bool added = !m_facts.ownIsa && !reached.maybe && !reached.open && !reached.inexact &&
                               (!Foreign(base) || !reached.foreign);
            const bool spared = !m_facts.ownIsa && reached.surely;
            // If spared, it still is one at the end: what made it one
            // stays (where ->isa is perl's own).
            const bool stays = reached.lasting || (!m_facts.ownIsa && !reached.changing);
            if (added || stays)
                kept.push_back(base);
            CompiledIsa& isa = Isa(change->package);
            if (added) {
                isa.sure.push_back(base);
                isa.possible.push_back(base);
            } else if (!spared) {
                isa.possible.push_back(base);
                isa.exact = false;
            }
        }
        change->bases = std::move(kept);
        change->unlessAlready = false;
    }

    void Apply(PerlBaseChange* change, size_t at)
    {
        CompiledIsa& isa = Isa(change->package);
        if (change->load) {
            // The module may set them anew, or add to them.
            isa.sure.clear();
            isa.fromModule = true;
            isa.exact = false;
        } else if (change->unlessAlready) {
            DecideUseBase(change, at);
        } else {
            isa.possible.insert(isa.possible.end(), change->bases.begin(), change->bases.end());
            if (change->codeMade)
                isa.exact = false;
            else
                isa.sure.insert(isa.sure.end(), change->bases.begin(), change->bases.end());
        }
    }

private:
    const PerlBaseFacts& m_facts;
    std::unordered_map<std::string, CompiledIsa> m_isa;
    std::unordered_map<std::string, size_t> m_lastLoad;     // the last load of each package as perl compiles
    std::unordered_set<std::string> m_replacedAtRun;        // the packages whose bases a run's statement sets
};

}  // namespace

void DecidePerlCompiledBases(std::vector<PerlBaseChange>* compiled, const std::vector<PerlBaseChange>& run,
                             const PerlBaseFacts& facts)
{
    CompiledGraph graph(*compiled, run, facts);
    for (size_t at = 0; at < compiled->size(); ++at)
        graph.Apply(&(*compiled)[at], at);
}
