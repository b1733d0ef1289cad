// The notes under the Python wizards' previews. Where the file gets the
// generated module's names through one of the project's packages ("from
// shop import BuyDialogFunc", "import shop"), a line of the package's
// __init__.py can keep a name from it (binds it again, deletes it, or may
// bind any name); the speller then writes the name through the module
// ("shop_pnx.ID_BUY"), and a note names that line. A note is said only
// where the speller, asked again with the package's file without that
// line, would write the name otherwise: so the line is what keeps it long,
// and the note agrees with what the wizard writes.
#include "wizards/PythonNameSpeller.h"

#include <wx/intl.h>

#include <algorithm>
#include <set>

namespace {

using Taking = PythonPackageExports::Taking;

// The notes one package earns, at most: a file names a few lines.
constexpr size_t kMaxPackageNotes = 8;
// The top-level classes whose methods the notes ask for, at most.
constexpr size_t kMaxNoteClasses = 8;
// A name nothing binds: what any of the module's names the package
// doesn't name is written as.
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

// The name as the speller writes it at the place; empty where it refuses.
wxString Written(const MergeTexts& texts, const NamePlace& place, const wxString& name)
{
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    const wxString written = speller->Spell(NameEntity::GeneratedId, name);
    return speller->Refused() ? wxString() : written;
}

// Whether, at one of the places, the name is written otherwise where the
// package's file is `changed`; the spelling written at that place.
wxString KeptLong(const MergeTexts& texts, const MergeTexts& changed, const std::vector<NamePlace>& places,
                  const wxString& name)
{
    for (const NamePlace& place : places) {
        const wxString written = Written(texts, place, name);
        const wxString otherwise = Written(changed, place, name);
        if (!written.empty() && !otherwise.empty() && written != otherwise)
            return written;
    }
    return wxString();
}

// What the line does, as the note says it: of the package's name `name`
// ("them" for any).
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
    }
    return wxString();
}

}  // namespace

std::vector<wxString> PythonGeneratedNameNotes(const MergeTexts& texts)
{
    std::vector<wxString> notes;
    if (!texts.pythonFolder.readInit)
        return notes;
    const std::vector<wxString> packages = ImportedPackages(texts);
    if (packages.empty())
        return notes;
    const std::vector<NamePlace> places = NotePlaces(texts);
    const wxString module = texts.pythonModule.empty() ? wxString("generated_pnx") : texts.pythonModule;
    for (const wxString& package : packages) {
        SourceLines init;
        if (!texts.pythonFolder.readInit(package, &init))
            continue;
        const PythonPackageExports exports =
            ReadPythonPackageExports(PlacePythonLines(init), texts.pythonModule, package, texts.pythonFolder.package);
        wxString file = package;
        file.Replace(".", "/");
        file += "/__init__.py";
        size_t said = 0;
        std::set<int> lines;
        for (const Taking& taking : exports.takings) {
            if (said >= kMaxPackageNotes || !lines.insert(taking.line).second)
                continue;
            // The package's file without the line (its statement a "pass").
            SourceLines without = init;
            for (int i = taking.line; i < taking.end && i < static_cast<int>(without.size()); ++i) {
                const wxString& text = without[static_cast<size_t>(i)];
                without[static_cast<size_t>(i)] =
                    i == taking.line ? text.Left(text.length() - wxString(text).Trim(false).length()) + "pass"
                                     : wxString();
            }
            const MergeTexts changed = WithInit(texts, package, without);
            const wxString name = taking.name.empty() ? wxString(kAnyName) : taking.name;
            const wxString written = KeptLong(texts, changed, places, name);
            if (written.empty())
                continue;
            notes.push_back(taking.name.empty()
                                ? wxString::Format(_("Names of %s are written through the module, not the package "
                                                     "%s: %s, line %d %s."),
                                                   module, package, file, taking.line + 1,
                                                   WhatTheLineDoes(taking, _("them")))
                                : wxString::Format(_("%s is written through the module (%s), not the package %s: "
                                                     "%s, line %d %s."),
                                                   taking.name, written, package, file, taking.line + 1,
                                                   WhatTheLineDoes(taking, taking.bound)));
            ++said;
        }
        if (exports.getattr >= 0) {
            // As if the package bound every name of the module.
            SourceLines every = init;
            every.push_back("from ." + module + " import *");
            if (!KeptLong(texts, WithInit(texts, package, every), places, kAnyName).empty())
                notes.push_back(wxString::Format(_("Names of %s that the package %s doesn't bind itself are written "
                                                   "through the module: %s, line %d answers them through "
                                                   "__getattr__, which isn't read."),
                                                 module, package, file, exports.getattr + 1));
        }
    }
    return notes;
}
