// The notes under the Python wizards' previews. Where the file gets the
// generated module's names through one of the project's packages ("from
// shop import BuyDialogFunc", "import shop"), a line of the package's
// __init__.py can keep a name from it (binds it again, deletes it, or may
// bind any name); the speller then writes the name through the module
// ("shop_pnx.ID_BUY"), and a note names that line. A note is said only
// where the speller, asked again with the package's file without that
// line, would write the name otherwise: so the line is what keeps it long,
// and the note agrees with what the wizard writes. It names exactly the
// names of those the wizard writes that the line keeps long, never a name
// the package binds that the wizard doesn't write ("thing = 1").
#include "wizards/PythonNameSpeller.h"

#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using Taking = PythonPackageExports::Taking;

// The notes one package earns, at most: a file names a few lines.
constexpr size_t kMaxPackageNotes = 8;
// The top-level classes whose methods the notes ask for, at most.
constexpr size_t kMaxNoteClasses = 8;
// A name nothing binds: what any of the module's names the package
// doesn't name is written as; a line that doesn't keep it long keeps none
// of them long but those it names.
const char kAnyName[] = "ID_PNX_ANY_NAME";

// The project's packages that the file's imports at its level read names
// from: the module "from PACKAGE import NAME" and "import PACKAGE" name,
// and the module "from PACKAGE import MODULE" binds; not the generated
// module itself.
std::vector<wxString> ImportedPackages(const MergeTexts& texts)
{
    std::vector<wxString> packages;
    const wxString& package = texts.pythonFolder.package;
    for (const PythonImport& import : ReadPythonImports(texts.PythonPlaces())) {
        if (import.scope >= 0 || !import.runs)
            continue;
        std::vector<wxString> named = {PythonProjectPackage(package, import.module)};
        if (!import.name.empty() && import.name != "*")
            named.push_back(PythonProjectPackage(package, pyspell::SubmodulePath(import)));
        for (const wxString& found : named)
            if (!found.empty() && !pyspell::IsGeneratedModule(found, texts.pythonModule) &&
                std::find(packages.begin(), packages.end(), found) == packages.end())
                packages.push_back(found);
    }
    return packages;
}

// Where the wizards write into the file: a new method of each top-level
// class, or a new class where the file holds none.
std::vector<NamePlace> NotePlaces(const MergeTexts& texts)
{
    std::vector<NamePlace> places;
    for (const DeclaredClass& type : texts.Reading(texts.SourceFile()).classes)
        if (type.outer < 0 && type.end > type.head + 1 && places.size() < kMaxNoteClasses)
            places.push_back(ClassPlace(texts.SourceFile(), type.head + 1, type.name, NamePlace::Scope::NewMember));
    if (places.empty())
        places.push_back(ClassPlace(texts.SourceFile(), static_cast<int>(texts.Source().size()), "NoteProbe",
                                    NamePlace::Scope::NewClass));
    return places;
}

// The texts with the package's __init__.py read as `init`.
MergeTexts WithInit(const MergeTexts& texts, const wxString& package, const SourceLines& init)
{
    MergeTexts changed = texts;
    changed.pythonFolder.readInit = [read = texts.pythonFolder.readInit, package, init](const wxString& asked,
                                                                                      SourceLines* lines) {
        if (asked != package)
            return read(asked, lines);
        *lines = init;
        return true;
    };
    return changed;
}

// The texts with the project's module `module` (a package's __init__.py
// where `isPackage`) read as `lines`.
MergeTexts WithModule(const MergeTexts& texts, const wxString& module, bool isPackage, const SourceLines& lines)
{
    if (isPackage)
        return WithInit(texts, module, lines);
    MergeTexts changed = texts;
    changed.pythonFolder.readModule = [read = texts.pythonFolder.readModule, module, lines](const wxString& asked,
                                                                                         SourceLines* got) {
        if (asked != module)
            return read && read(asked, got);
        *got = lines;
        return true;
    };
    return changed;
}

// The name as the speller writes it at the place; empty where it refuses.
wxString Written(const MergeTexts& texts, const NamePlace& place, const wxString& name)
{
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    const wxString written = speller->Spell(NameEntity::GeneratedId, name);
    return speller->Refused() ? wxString() : written;
}

// The spelling of a name at each place where it is written through the
// module: as it is where the package gives none of the module's names
// (`none`); empty where it goes otherwise, or is refused. Each asked once:
// every line of the package asks of each name.
class LongSpellings
{
public:
    LongSpellings(const MergeTexts& texts, const MergeTexts& none, const std::vector<NamePlace>& places)
        : m_texts(texts), m_none(none), m_places(places)
    {
    }
    const std::vector<NamePlace>& Places() const { return m_places; }
    const wxString& At(size_t place, const wxString& name)
    {
        const auto [found, added] = m_asked.try_emplace({place, name});
        if (added) {
            const wxString written = Written(m_texts, m_places[place], name);
            if (!written.empty() && Written(m_none, m_places[place], name) == written)
                found->second = written;
        }
        return found->second;
    }

private:
    const MergeTexts& m_texts;
    const MergeTexts& m_none;
    const std::vector<NamePlace>& m_places;
    std::map<std::pair<size_t, wxString>, wxString> m_asked;
};

// Whether, at one of the places, the name is written through the module
// (`spellings`), and otherwise where the package's file is `changed`; the
// spelling written at that place.
wxString KeptLong(LongSpellings& spellings, const MergeTexts& changed, const wxString& name)
{
    for (size_t place = 0; place < spellings.Places().size(); ++place) {
        const wxString written = spellings.At(place, name);
        if (written.empty())
            continue;
        const wxString otherwise = Written(changed, spellings.Places()[place], name);
        if (!otherwise.empty() && written != otherwise)
            return written;
    }
    return wxString();
}

// The package's file with the statements on the lines [line, end) made a
// "pass".
SourceLines Without(SourceLines lines, int line, int end)
{
    for (int i = line; i < end && i < static_cast<int>(lines.size()); ++i) {
        const wxString& text = lines[static_cast<size_t>(i)];
        lines[static_cast<size_t>(i)] =
            i == line ? text.Left(text.length() - wxString(text).Trim(false).length()) + "pass" : wxString();
    }
    return lines;
}

// What the line does, as the note says it: of the package's name `name`
// ("them" for several).
wxString WhatTheLineDoes(const Taking& taking, const wxString& name)
{
    switch (taking.kind) {
    case Taking::Kind::Binds:
        return taking.inExcept ? wxString::Format(_("binds %s again in an except clause, which may run after its try "
                                                    "imported it"),
                                                  name)
                               : wxString::Format(_("binds %s again"), name);
    case Taking::Kind::Deletes:
        return wxString::Format(_("deletes %s"), name);
    case Taking::Kind::AnyName:
        return wxString::Format(_("imports every name of %s, which may bind %s again"), taking.from, name);
    case Taking::Kind::ByCode:
        return wxString::Format(_("binds names by code (globals(), vars(), setattr, exec), which may bind %s "
                                  "again and isn't read"),
                                name);
    case Taking::Kind::MayFailFirst:
        return wxString::Format(_("may fail before the package's import of %s in the same try runs"), name);
    case Taking::Kind::RunsModule:
        // The module read: its line says what it does.
        if (!taking.module.empty())
            return taking.name.empty() ? wxString::Format(_("%s and may bind %s again"), taking.what, name)
                                       : taking.what;
        return wxString::Format(_("imports %s, whose code isn't read and may bind %s again"), taking.from, name);
    case Taking::Kind::Reloads:
        return wxString::Format(_("reloads a module, which runs its code again and may bind %s to other objects "
                                  "than the package holds"),
                                name);
    }
    return wxString();
}

// "A", "A and B", "A, B and C".
wxString NamesInProse(const std::vector<wxString>& names)
{
    wxString text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? wxString() : i + 1 == names.size() ? wxString(_(" and ")) : wxString(", ")) + names[i];
    return text;
}

// The note on names the wizard writes through the module (`written`, in
// the order of `names`), and why: the line's words.
wxString LongNote(const std::vector<wxString>& names, const std::vector<wxString>& written, const wxString& package,
                  const wxString& why)
{
    wxString spellings;
    for (const wxString& spelt : written)
        spellings += (spellings.empty() ? wxString() : wxString(", ")) + spelt;
    return wxString::Format(names.size() == 1 ? _("%s is written through the module (%s), not the package %s: %s.")
                                              : _("%s are written through the module (%s), not the package %s: %s."),
                            NamesInProse(names), spellings, package, why);
}

}  // namespace

std::vector<wxString> PythonGeneratedNameNotes(const MergeTexts& texts, const std::vector<wxString>& names)
{
    std::vector<wxString> notes;
    if (!texts.pythonFolder.readInit || names.empty())
        return notes;
    const std::vector<wxString> packages = ImportedPackages(texts);
    if (packages.empty())
        return notes;
    const std::vector<NamePlace> places = NotePlaces(texts);
    const wxString module = texts.pythonModule.empty() ? wxString("generated_pnx") : texts.pythonModule;
    // The file's own module, where an import of it may keep names long.
    const wxString fileModule = texts.pythonFolder.package + "." + texts.sourceName.BeforeLast('.');
    // What the project's modules the file imports bind in its packages.
    const std::vector<PythonPackageRebinding> rebindings =
        pyspell::FileRebindings(texts.pythonFolder, texts.sourceName, texts.pythonModule,
                                ReadPythonImports(texts.PythonPlaces()));
    for (const wxString& package : packages) {
        SourceLines init;
        if (!texts.pythonFolder.readInit(package, &init))
            continue;
        PythonPackageExports exports;
        if (!pyspell::ReadPackageExports(texts.pythonFolder, texts.pythonModule, package, rebindings, &exports))
            continue;
        wxString file = package;
        file.Replace(".", "/");
        file += "/__init__.py";
        // As if the package did nothing but bind every name of the module.
        const SourceLines every = {"from " +
                                   (texts.pythonFolder.package.empty() ? module
                                                                       : texts.pythonFolder.package + "." + module) +
                                   " import *"};
        const MergeTexts bound = WithInit(texts, package, every);
        // As if it gave none.
        const MergeTexts none = WithInit(texts, package, SourceLines());
        LongSpellings spellings(texts, none, places);
        // Each name the wizard writes long, at the first line that alone
        // keeps it so (a line of one name each before the line's takings
        // of any); where no line alone does, but the lines together do, at
        // the first of them that may take it.
        struct Kept
        {
            const Taking* taking;
            wxString name;
            wxString written;
        };
        std::vector<Kept> kept;
        std::set<wxString> noted;
        const auto takingOf = [&](size_t first, size_t last, const wxString& name) -> const Taking* {
            for (size_t k = first; k < last; ++k)
                if (exports.takings[k].name == name)
                    return &exports.takings[k];
            for (size_t k = first; k < last; ++k)
                if (exports.takings[k].name.empty())
                    return &exports.takings[k];
            return nullptr;
        };
        // Where each taking's line stands: a module of the project's the
        // package or the file imports, where it was read there; else the
        // package's __init__.py.
        struct Spot
        {
            wxString module;
            bool isPackage = true;
            int line = -1;
            int end = -1;
            bool operator==(const Spot& o) const
            {
                return module == o.module && isPackage == o.isPackage && line == o.line;
            }
        };
        const auto spotOf = [&](const Taking& taking) {
            return taking.module.empty() ? Spot{package, true, taking.line, taking.end}
                                         : Spot{taking.module, taking.modulePackage, taking.moduleLine,
                                                taking.moduleEnd};
        };
        // The files read otherwise than from the folder, by module.
        using Files = std::map<std::pair<wxString, bool>, SourceLines>;
        const auto linesOf = [&](const Files& files, const Spot& spot, SourceLines* lines) {
            const auto found = files.find({spot.module, spot.isPackage});
            if (found != files.end()) {
                *lines = found->second;
                return true;
            }
            // The file's own lines are the editor's.
            if (!spot.isPackage && spot.module == fileModule) {
                *lines = texts.Source();
                return true;
            }
            const auto& read = spot.isPackage ? texts.pythonFolder.readInit : texts.pythonFolder.readModule;
            return read && read(spot.module, lines);
        };
        const auto withFiles = [&](const Files& files) {
            MergeTexts changed = texts;
            for (const auto& [key, lines] : files) {
                if (!key.second && key.first == fileModule)
                    changed.SetLines(changed.SourceFile(), lines);
                else
                    changed = WithModule(changed, key.first, key.second, lines);
            }
            return changed;
        };
        Files clean;
        for (size_t first = 0; first < exports.takings.size();) {
            const Spot spot = spotOf(exports.takings[first]);
            size_t last = first;
            while (last < exports.takings.size() && spotOf(exports.takings[last]) == spot)
                ++last;
            SourceLines lines;
            SourceLines original;
            if (spot.line < 0 || !linesOf(clean, spot, &lines) || !linesOf(Files(), spot, &original)) {
                first = last;
                continue;
            }
            clean[{spot.module, spot.isPackage}] = Without(lines, spot.line, spot.end);
            const MergeTexts changed =
                withFiles({{{spot.module, spot.isPackage}, Without(original, spot.line, spot.end)}});
            // A line that keeps none of the names it doesn't name long.
            const bool anyKept = takingOf(first, last, wxString()) &&
                                 !KeptLong(spellings, changed, kAnyName).empty();
            for (const wxString& name : names) {
                const Taking* taking = takingOf(first, last, name);
                if (noted.count(name) > 0 || !taking || (taking->name.empty() && !anyKept))
                    continue;
                const wxString written = KeptLong(spellings, changed, name);
                if (written.empty())
                    continue;
                noted.insert(name);
                kept.push_back({taking, name, written});
            }
            first = last;
        }
        const MergeTexts cleaned = withFiles(clean);
        for (const wxString& name : names) {
            if (noted.count(name) > 0)
                continue;
            const Taking* taking = nullptr;
            for (const Taking& t : exports.takings)
                if (!taking && spotOf(t).line >= 0 && (t.name == name || t.name.empty()))
                    taking = &t;
            if (!taking)
                continue;
            const wxString written = KeptLong(spellings, cleaned, name);
            if (written.empty())
                continue;
            noted.insert(name);
            kept.push_back({taking, name, written});
        }
        // One note for each line's taking, in the order of the takings.
        std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.taking < b.taking; });
        size_t said = 0;
        for (size_t first = 0; first < kept.size() && said < kMaxPackageNotes; ++said) {
            std::vector<wxString> named;
            std::vector<wxString> written;
            size_t last = first;
            for (; last < kept.size() && kept[last].taking == kept[first].taking; ++last) {
                named.push_back(kept[last].name);
                written.push_back(kept[last].written);
            }
            const Taking& taking = *kept[first].taking;
            const wxString what = !taking.name.empty() ? taking.bound : named.size() == 1 ? named[0] : _("them");
            const Spot spot = spotOf(taking);
            wxString why = wxString::Format(_("%s, line %d %s"), PythonModuleFile(spot.module, spot.isPackage),
                                            spot.line + 1, WhatTheLineDoes(taking, what));
            // The package's import that runs the module.
            if (!taking.module.empty() && taking.line >= 0)
                why += wxString::Format(_(" (%s, line %d imports %s)"), file, taking.line + 1, taking.from);
            notes.push_back(LongNote(named, written, package, why));
            first = last;
        }
        if (exports.getattr >= 0) {
            std::vector<wxString> answered;
            std::vector<wxString> written;
            for (const wxString& name : names) {
                if (noted.count(name) > 0)
                    continue;
                const wxString spelt = KeptLong(spellings, bound, name);
                if (spelt.empty())
                    continue;
                answered.push_back(name);
                written.push_back(spelt);
            }
            if (!answered.empty())
                notes.push_back(LongNote(answered, written, package,
                                         wxString::Format(_("%s, line %d answers the names the package doesn't "
                                                            "bind itself through __getattr__, which isn't read"),
                                                          file, exports.getattr + 1)));
        }
    }
    return notes;
}
