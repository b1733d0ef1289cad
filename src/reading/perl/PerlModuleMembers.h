// The members a Perl class gets from outside its own file, as perl finds
// them from the program: its bases and roles in the program's modules
// (found as perl finds them: the folders "use lib" and FindBin name, the
// distribution's lib/, then perl's own @INC), to any depth, bounded; their
// subs, the methods their statements make (accessors, attributes) and
// their own default imports; the class builders' object classes, the
// toolkit's classes and UNIVERSAL, as the installed perl lists them
// (PerlInstalledPackages.h); and the names its "use MODULE;" statements
// import by default (the module's literal @EXPORT).
#pragma once

#include "reading/perl/PerlInstalledPackages.h"
#include "reading/perl/PerlTokens.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PerlModuleFile;

struct PerlOutsideMember
{
    // "Shop/Base.pm, line 4", "Wx::Window::Show", "UNIVERSAL::can".
    wxString where;
    MemberKind kind = MemberKind::Unknown;
    // Reached through a base (inherited): a sub of the name would override it.
    bool overrides = false;
};

struct PerlOutsideAnswer
{
    std::optional<PerlOutsideMember> found;
    // Not empty: a source of the class's members can't be read; a whole
    // sentence saying which and why.
    wxString unread;
};

// What a program file's classes get from outside it; the modules' files
// are read once each (and kept across files while they stay unchanged).
class PerlOutsideMembers
{
public:
    // `path`: the file's (empty: no folder of the program is known, only
    // perl's own); `fileName` names it in messages.
    PerlOutsideMembers(const wxString& path, const wxString& fileName, const SourceLines& lines,
                       const PerlFileReading& reading, const SourceStructure& structure);

    // The member `method` that package `package` of the file gets from
    // outside the file (not asked of its own members, which the file's
    // reading holds).
    PerlOutsideAnswer Find(const std::string& package, const std::string& method) const;

private:
    struct Source;
    struct Plan;
    const Plan& PlanOf(const std::string& package) const;
    std::shared_ptr<const PerlModuleFile> Module(const std::string& module, wxString* shown) const;

    wxString m_fileName;
    std::shared_ptr<const PerlModuleFile> m_file;
    std::vector<wxString> m_folders;
    std::shared_ptr<const PerlInstalledPackages> m_installed;
    mutable std::map<std::string, std::shared_ptr<Plan>> m_plans;
};
