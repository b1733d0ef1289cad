// Whether installing a library left a header where it is, as the machine's
// own records tell: what an installed prefix holds beside its headers (a
// pkg-config file or a CMake package's files naming the folder), or the
// package manager's list of the files it installed. Where a path merely
// looks like an installed prefix's ("/opt/src/common/include"), nothing is
// known, and a header there is the project's: reading a library's header
// costs time, never a wrong name.
#pragma once

#include <wx/string.h>

#include <memory>
#include <optional>

class InstalledLibraries
{
public:
    InstalledLibraries();

    // Whether the header at `header` (absolute, in the '/' form) lies in a
    // library's folder by the machine's records: a folder that a
    // pkg-config file (`<prefix>/lib*/[<multiarch>/]pkgconfig/*.pc`,
    // `<prefix>/share/pkgconfig/*.pc`: its includedir and its Cflags'
    // -I, -isystem and -idirafter) or a CMake package's files
    // (`<prefix>/lib*/[<multiarch>/]cmake/<package>/`,
    // `<prefix>/share/cmake/<package>/`, that hold its *Config.cmake or
    // *-config.cmake) name below a prefix that holds the header, or a
    // file the Debian package manager lists as installed
    // (/var/lib/dpkg/info/*.list). The records of a prefix are read once
    // for this object (copies share them); dpkg's once a process, and
    // again when its folder changes.
    bool Installed(const wxString& header) const;

    struct Records;

private:
    std::shared_ptr<Records> m_records;
};

// Reads the machine's records below `root` as if it were "/" (nullopt: the
// machine's own): a test's installed prefixes and package lists in a
// temporary folder.
void SetMachineRootForTesting(std::optional<wxString> root);
