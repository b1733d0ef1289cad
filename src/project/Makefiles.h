// Build files for the document's C++ project: one row per build tool (the
// toolchain table), the options the makefile dialog keeps, the project's
// program and source names, and one writer loop that puts the chosen files
// beside the resource file.
//
// Everything here is free of windows: the makefile dialog only shows the
// options, asks before it replaces a file the program did not write, and
// shows what went wrong.
//
// Every name that reaches a file comes from the document (the resource
// file's base name, the C++ source-file entries) and must be a bare file
// name of letters, digits, "_", "-" and "." (MakefileNameFault): make hands
// these names to a shell, so nothing else may get that far. The option texts
// are the user's own flags and go in as typed, on one line.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class ResourceDocument;
class wxConfigBase;

enum class Toolchain
{
    Gnu,
    VisualStudio,
    Borland,
    MinGW,
    Mac,
};

// The makefile dialog's options, named after the last part of their keys.
struct MakefileOptions
{
    // The platforms.
    bool gnuunix = false;
    bool vcdsp = false;
    bool borland = false;
    bool mingw32 = false;
    bool osx = false;
    // The build.
    bool debug = false;    // false: a final (release) build
    bool dynamic = false;  // false: the static toolkit libraries
    bool debuginfo = false;
    int optimise = 2;  // 0 to 9
    wxString mswcompile;
    wxString mswpath;
    wxString gtkcompile;
    wxString maccompile;
    wxString mswlink;
    wxString gtklink;
    wxString maclink;
    bool staticlibstdcxx = false;  // GNU: link the C++ library statically
    bool appbundle = false;        // Mac: build an application bundle as well
};

class MakeText;
struct MakefileProject;

// One build tool.
struct ToolchainRow
{
    Toolchain kind;
    bool MakefileOptions::*chosen;
    int checkId;           // the dialog's check box
    const char* fileName;  // written beside the resource file
    const char* header;    // the file's first two lines: the program wrote a file that starts with them
    // Writes the whole file; nullptr for a tool that wxWidgets 3.2 does not
    // support, whose check box stays disabled.
    void (*write)(MakeText& out, const MakefileProject& project, const MakefileOptions& options);
    const char* leftOut;  // why there is no writer (translatable), or nullptr
    // The check box's label where the file is not what the layout's label
    // names, or nullptr.
    const char* label;
};

// The build tools in the order their files are written: GNU, Visual C++,
// Borland, MinGW, Mac OS X.
const std::vector<ToolchainRow>& Toolchains();
const ToolchainRow& FindToolchain(Toolchain kind);

// ---- Stored options ------------------------------------------------------------

// One option of the dialog and the configuration key that keeps it.
struct MakefileOptionRow
{
    const char* key;
    int id;       // the control; for a radio pair the button that means true
    int partner;  // the other button of a radio pair, else 0
    bool MakefileOptions::*flag;
    int MakefileOptions::*number;
    wxString MakefileOptions::*text;
};

const std::vector<MakefileOptionRow>& MakefileOptionRows();
// Reads every option whose key exists; a missing key leaves the option as
// it is; a level outside 0 to 9 is clamped.
void LoadMakefileOptions(wxConfigBase& config, MakefileOptions& options);
void StoreMakefileOptions(wxConfigBase& config, const MakefileOptions& options);

// ---- The project ---------------------------------------------------------------

// What the build files are made of.
struct MakefileProject
{
    wxString directory;    // the resource file's directory: the files go there
    wxString programName;  // the resource file's base name
    // The source files, bare names with their extensions, each once, in the
    // entries' order; the generated C++ code ("NAME_pnx.cpp") last.
    std::vector<wxString> sources;
    // The object file of each source, without ".o" (MakefileObjectName).
    std::vector<wxString> objectNames;
    wxString resourceFile;     // the resource file's name ("NAME.pnx")
    wxString generatedSource;  // the code generated from it ("NAME_pnx.cpp"), the last of the sources
};

// Whether name is a target of the GNU makefiles ("all", "clean"): a program
// of that name would never be linked.
bool IsMakefileTarget(const wxString& name);

// Why name cannot stand in a build file, or "" when it can: empty, a path,
// "." or "..", a first "-" or ".", or a character other than an ASCII
// letter, a digit, "_", "-" or ".".
wxString MakefileNameFault(const wxString& name);
// The source extensions the build files compile: "cpp", "cxx", "cc", "c".
bool IsMakefileSourceExtension(const wxString& extension);
// The object file of a source: its name without the last extension.
wxString MakefileObjectName(const wxString& source);

// Whether the toolkit's configuration script offers a build against the
// static libraries on this machine.
bool ToolkitHasStaticBuild(const wxString& configScript = "wx-config");

// The project of a saved document. False with a message when the document
// was never saved, when its name is a target of the makefiles
// (IsMakefileTarget), or when its name or a C++ source-file entry cannot be
// used (the message names the entry); two entries of one file count once,
// two files that would make the same object file are refused.
bool CollectMakefileProject(const ResourceDocument& doc, MakefileProject& project, wxString* error);

// ---- The files ----------------------------------------------------------------

// The whole text of one tool's file (UTF-8, LF line ends).
std::string MakefileText(const ToolchainRow& row, const MakefileProject& project, const MakefileOptions& options);

// One build file, not yet on disk.
struct PlannedMakefile
{
    const ToolchainRow* row;
    wxString path;
    std::string bytes;
    bool foreign = false;  // a file is there that the program did not write
};

// The files of the chosen tools that have a writer, in the table's order.
std::vector<PlannedMakefile> PlanMakefiles(const MakefileProject& project, const MakefileOptions& options);
// True when the file at path starts with the row's header.
bool IsOwnMakefile(const wxString& path, const ToolchainRow& row);
// Writes every planned file safely; a failure does not stop the others.
// False with one line per file that could not be written.
bool WriteMakefiles(const std::vector<PlannedMakefile>& files, wxString* error);

// ---- Text -------------------------------------------------------------------------

// The text a writer builds: lines, UTF-8, LF line ends.
class MakeText
{
public:
    MakeText& operator<<(const wxString& text);
    MakeText& operator<<(const char* text);
    MakeText& operator<<(int number);
    // Ends the line.
    void End();
    // An empty line.
    void Blank();
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
