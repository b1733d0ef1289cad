// The packages an installed perl gives every program without reading the
// program: UNIVERSAL's methods, the toolkit's classes (wxPerl's Wx::Dialog,
// Wx::Frame, ... with their @ISA and subs) and the object classes of the
// class builders (Moose::Object, Mouse::Object, Moo::Object,
// Class::Accessor and its kin, Exporter). Asked of perl itself (the one on
// PATH) with fixed code, never the user's: once per process, and kept
// (programs/KeptAnswers.h) for the perl, its version and the installed
// modules' files, so a machine asks once per version.
//
// wxPerl is loaded without starting the toolkit (which needs a display):
// its binary loader is one of the ask's own, which boots the library's
// subs and @ISA but not its GUI.
#pragma once

#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct PerlInstalledPackages
{
    // Not empty: perl could not be asked, or answered nothing sound, and
    // why (a sentence's part: "perl is not on PATH").
    wxString refusal;
    // wxPerl answered: the toolkit's packages are known.
    bool toolkit = false;
    // perl's own module folders (@INC), in its order.
    std::vector<std::string> inc;
    std::unordered_map<std::string, std::vector<std::string>> isa;
    std::unordered_map<std::string, std::unordered_set<std::string>> subs;

    // Whether perl listed the package.
    bool Knows(const std::string& package) const { return isa.count(package) != 0; }
    // The package whose sub `name` perl's ->can finds first from
    // `package` (depth first along @ISA, as perl's default order), or
    // empty. UNIVERSAL is not asked: it comes after the class's own.
    std::string Find(const std::string& package, const std::string& name) const;
};

// Reads the ask's answer (the lines of the fixed code's output).
PerlInstalledPackages ReadPerlInstalledPackages(const std::string& answer);

// What the perl on PATH answers, asked once per process (kept on disk
// across runs). Never null.
std::shared_ptr<const PerlInstalledPackages> AskPerlInstalledPackages();

// Whether `name` is a package of the toolkit ("Wx::Dialog"), which only
// perl's answer lists the members of.
bool IsPerlToolkitPackage(const std::string& name);
