// Writes what check_wizard_shapes_cpp.sh hands to g++: users' C++ files in
// shapes taken along independent axes (every value of each axis and every
// pair of values of two axes stands in some shape, asserted; shape 0 is the
// everyday file), each with every wizard run on it: an event handler for a
// button, a menu handler, a getter, a getter of a toolkit class that
// <wx/dialog.h> doesn't declare (a check box of wxID_APPLY), a new class
// from the class wizard, and a handler and a getter on the new class.
// Every line goes in through the editor's own insertion.
//
// The axes:
//   where the generated header is included: the class's header; only the
//     source; the source, inside a namespace; a second header that
//     includes it inside a namespace; a precompiled header the source
//     includes first ("stdafx.h": <wx/wx.h> and the generated header;
//     "pch.h": <wx/wx.h> and a header of the project's that includes it);
//     the toolkit's precompiled-header preamble (<wx/wxprec.h>, <wx/wx.h>
//     unless WX_PRECOMP) and then the generated header, in the source,
//     before the class's header; the source, the generated header found
//     only through the compiler's include path (include/), which the
//     wizards can't read, as one not written yet;
//   the class's namespaces: none; a block; a nested namespace definition
//     (the source in the outer one); reopened; opened by a macro of a
//     quoted header; a using-directive in the source (definitions at the
//     top level);
//   where the dialog's class stands: its header; the source (declared and
//     defined there, the header holding only the new-class marker); nested
//     in a class of the header that declares the identifiers' names;
//   the toolkit's includes in the class's header: <wx/wx.h>; specific
//     headers; only <wx/dialog.h> (the includer brings the rest);
//   names beside the class: none; a class template of the new class's
//     name; a typedef of it; a class of the dialog's name in another
//     namespace, with members named as the wizards' methods;
//   the layout: four blanks and LF; tabs; CR LF; a byte-order mark;
//   the identifiers' names in the class or its bases: none; an enum of the
//     dialog's class; an enum of its base class, in the file, in a quoted
//     header beside it, in a header found only through the compiler's
//     include path ("widgets/Base.h", whose own base is in <common/...>),
//     in a header at the end of a chain of 20 nested ones, or in the class of a namespace that another namespace's class
//     of the base's last name stands before;
//   the identifiers' names in the class's innermost namespace (with no
//     namespace, in a namespace the lines don't see): none; an enum;
//     using-declarations of another namespace's enum; a using-directive of
//     a namespace of it that declares them; an inline namespace's members;
//   the user's names for the wizards' names: none; a macro of the source
//     (#define ID_OPEN, which the menu handler must refuse naming its
//     line); a macro of the toolkit's wxID_OK (#define wxID_OK, which the
//     class wizard must refuse naming its line); an enum of wxID_OK in the
//     class's innermost namespace (or one the lines don't see).
//   how the project's build finds headers: the shape's folder only; a
//     header of the project's that only the build database's -I finds
//     (compile_commands.json beside the source while the wizards run;
//     g++ is given the same -I), declaring nothing the
//     wizards write; the compiler's own headers (<stdio.h>, <unistd.h>,
//     <sys/stat.h>, <vector>); a header beside in a folder below
//     ("sub/@_h.h") and one of the same name that only the database's -I
//     finds, whose using-directive makes each bare identifier ambiguous.
//     With the database's header or the compiler's own, every wizard
//     writes what it writes without them (held against the same shape
//     without that value, run too); a database as CMake writes it for
//     clang with a precompiled header (the header it was made from,
//     <wx/wx.h>, forced through -Xclang), where every wizard writes what
//     it writes with gcc's database, which forces the header by -include
//     (held against the same shape through that database).
//   a library the build finds through pkg-config: none; GTK's and glib's
//     headers (<gtk/gtk.h>, <glib.h>) in the source, found through the
//     folders of `pkg-config --cflags gtk+-3.0` on the database's command
//     line (g++ is given them too): a library's, which the wizards don't
//     read, so every wizard writes what it writes without them (held
//     against the same shape without them, run too).
//   The other bindings are reached past (::ID_SEND, shop_ids::ID_SEND) and
//   run; the new class's OK button (wxID_OK) runs its OnOk. Two shapes more
//   than the pairs need: the everyday file with its class nested, where
//   nothing but the outer class hides the names; and one more, the
//   everyday file with the -I header named like one beside.
//   One more still: the everyday file with the database's header, whose
//   database stands only in build/debug, where CMakePresets.json's
//   binaryDir puts it (held against its twin as above).
//   And the everyday file with its class in a versioned inline namespace
//   ("namespace shop::ui { inline namespace shop_v2 {"), the source reaching
//   it through "using namespace shop::ui;": once the wizards have run, the
//   user moves it on to shop_v3, and every line written must still build.
//   And two where every wizard must write: the class in inline namespaces
//   nested between named ones ("namespace shop { inline namespace v3 {
//   namespace ui { inline namespace detail {"), the source defining its
//   methods in "namespace shop::ui {", which is shop::v3::ui; and the class
//   in a version an #if picks ("#if SHOP_V2" / "inline namespace v2 {" /
//   "#else" / "inline namespace v3 {"), the build database holding
//   -DSHOP_V2=1 with the toolkit's flags (g++ is given them too), the
//   source naming the class through
//   "using shop::ui::Dlg_@;".
//
// For each shape s<N>, in the directory s<N>/: s<N>.h (the class's
// header), s<N>.cpp (its source, ending in a check function that builds
// the dialog, fires the button and the menu event and counts each
// handler's runs, calls the getter and constructs the new class; the
// handlers' bodies count their runs), s<N>_pnx.h (the generated header's
// stand-in, as the program writes one: the identifiers and a dialog
// function that makes the controls, a check box of the toolkit's wxID_APPLY
// among them), and the headers beside them. Then main.cpp, which runs every
// shape's check and says how many handlers ran and getters found their
// control, shape_check.h, the list of shapes (shapes), those whose class's
// header includes only some of the toolkit's headers (unprecompiled), the
// -D of the shapes whose build gives some (defines: a line each, the tag
// first), per wizard the results written and refused (written), and the twins'
// comparison's numbers (twins: the shapes with a twin, those compared and
// the lines compared); include/, the headers found only through the
// include path. A refusal must name a line of the file (the
// macros' refusals that line); any other is printed as a failure.
//
// Usage: wizard_shapes_cpp [--skeleton-spelling] [--refuse-all] [--break=NAME] DIRECTORY
//   --skeleton-spelling: the wizards spell every name as a skeleton does
//   --refuse-all: every wizard's answer is taken for a refusal
//   --break=NAME: the self-test's breaks (wizard_shapes_tools.h); this
//     writer's own: "unlined" takes the line out of every refusal, as
//     "noline" does too (so that it has refusals without a line to take);
//     "driver" is the program's default (main.cpp reads --break=driver as
//     well): the driver fires no event and calls no getter; "nothing"
//     (main.cpp reads it too): the driver runs no shape and says it counted
//     nothing, and the results written are counted as none, so that the
//     two agree on comparing nothing; "failing": s0's source doesn't compile,
//     the first other shape's button handler runs without counting its
//     run, and the driver (main.cpp reads --break=failing too) says it found
//     no fault and ends well whatever it found; "twin": the first shape
//     with a twin (see CompareWithTwin) is held against a twin that writes
//     one line more, which the comparison must notice.
// WIZARD_SHAPES_TWIN=off drops the twins' comparison (the check must notice
// from the numbers in "twins"). WIZARD_SHAPES_ONLY="s0 s4 ..." writes only
// the shapes of those tags (each keeps its tag and axes), and "twinned"
// lists the tags of those with a twin: the check's breaks each need only a
// few shapes, and every run of the wizards over all of them is costly.
#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "programs/ProgramGroups.h"
#include "consumers/shape_axes.h"
#include "consumers/wizard_shapes_tools.h"

#include <wx/arrstr.h>
#include <wx/init.h>
#include <wx/regex.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum Axis {
    kInclude,
    kNamespace,
    kPlace,
    kToolkit,
    kBeside,
    kLayout,
    kInClass,
    kInNamespace,
    kSourceNames,
    kProject,
    kLibrary,
    kAxes
};
const std::vector<size_t> kAxisSizes = {8, 6, 3, 3, 4, 4, 7, 5, 4, 5, 2};

// The values of the axes that the files tell apart.
enum Include { kInHeader, kInSource, kInSourceNamespace, kInSecondHeader, kStdafx, kPch, kWxPrec, kUnreadGenerated };
enum Place { kPlaceHeader, kPlaceSource, kPlaceNested };
enum InClass { kNoMember, kMemberEnum, kBaseInFile, kBaseInHeader, kBaseOnPath, kBaseTwoNamespaces, kBaseTooDeep };
enum InNamespace { kNothingInNamespace, kNamespaceEnum, kUsingDeclaration, kUsingDirective, kInlineNamespace };
enum SourceNames { kNoNames, kMacro, kToolkitMacro, kToolkitEnum };
enum Project { kOwnFolder, kDatabaseHeader, kSystemHeaders, kNamedLikeBeside, kClangPch };
enum Library { kNoLibrary, kPkgConfigLibrary };

// How deep the header that declares the base stands below the class's
// header: deeper than the projects' own headers nest, within what the
// reader follows (past that, the file is a doubt: a unit row holds it).
const int kDeepHeaders = 20;

const char* const kWizards[] = {"handler", "menu_handler",      "getter",          "toolkit_getter",
                                "class",   "new_class_handler", "new_class_getter"};

int failures = 0;
bool refuseAll = false;
std::map<std::string, int> written;
std::map<std::string, int> refused;

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A file as the editor holds it: its text (without a byte-order mark, which
// the editor keeps aside) and the line end it writes.
struct EditedFile
{
    std::string name;
    PlainSourceBuffer buffer;
    EditHistory history;
    SourceEditing editing{buffer, history};
    bool byteOrderMark = false;

    EditedFile(std::string fileName, const std::string& text, const char* lineEnd, bool bom)
        : name(std::move(fileName)), buffer(text), byteOrderMark(bom)
    {
        editing.SetLineEnd(lineEnd);
    }

    SourceLines Lines() const
    {
        SourceLines lines;
        for (int i = 0; i < buffer.LineCount(); ++i)
            lines.push_back(wxString::FromUTF8(std::string(LineText(buffer, i))));
        return lines;
    }

    int FindLine(const std::string& text) const
    {
        for (int i = 0; i < buffer.LineCount(); ++i)
            if (std::string(LineText(buffer, i)).find(text) != std::string::npos)
                return i;
        return -1;
    }

    bool Write(const std::string& dir) const
    {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        if (byteOrderMark)
            out << "\xEF\xBB\xBF";
        out << buffer.String();
        return static_cast<bool>(out);
    }
};

// The text of a user's file in the shape's layout, from lines indented by
// four blanks a level.
std::string Laid(const std::string& text, size_t layout)
{
    const char* lineEnd = layout == 2 ? "\r\n" : "\n";
    std::string laid;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (layout == 1) {
            size_t blanks = 0;
            while (blanks < line.size() && line[blanks] == ' ')
                ++blanks;
            line = std::string(blanks / 4, '\t') + std::string(blanks % 4, ' ') + line.substr(blanks);
        }
        laid += line + lineEnd;
        start = end + 1;
    }
    return laid;
}

// "{B}": the dialog's base class, "{M}": what the class declares of its own
// before its constructor.
const char kClass[] = R"(// PNX: class declarations

class Dlg_@: public {B}
{
public:
{M}    Dlg_@( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );

    // PNX: method declarations for Dlg_@

private:
    // PNX: member variable declarations for Dlg_@

private:
    // PNX: handler declarations for Dlg_@
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};
)";

// "{C}": the class as the source names it, "{B}": its base, "{F}": the
// dialog function.
const char kSource[] = R"(// PNX: class implementations

// PNX: event table for Dlg_@

BEGIN_EVENT_TABLE({C},{B})
    EVT_BUTTON( wxID_OK, {C}::OnOk )
END_EVENT_TABLE()

{C}::Dlg_@( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    {B}( parent, id, title, position, size, style )
{
    // PNX: dialog function Func_@ for Dlg_@
    {F}( this, TRUE );
}

// PNX: handler implementations for Dlg_@

void {C}::OnOk( wxCommandEvent &event )
{
    event.Skip();
}
)";

// The identifiers' names bound to other values than the generated header's:
// a wizard's line that reaches these runs no handler and finds no control.
const char kOwnIds[] = "enum { ID_SEND = 5, ID_OPEN = 6, ID_ENTRY = 7 };\n";
// The same, of another namespace, declared where the class is.
const char kOtherIds[] = "namespace other_ids {\nenum { ID_SEND = 5, ID_OPEN = 6, ID_ENTRY = 7 };\n}\n\n";
const char kUsedIds[] = "using other_ids::ID_SEND;\nusing other_ids::ID_OPEN;\nusing other_ids::ID_ENTRY;\n";

// A using-directive of a namespace of the class's namespace that declares them.
const char kDirectedIds[] =
    "namespace keys {\nenum Key { ID_SEND = 5, ID_OPEN = 6, ID_ENTRY = 7 };\n}\nusing namespace keys;\n";
// Members of an inline namespace, found as the namespace's own.
const char kInlineIds[] =
    "inline namespace v2 {\nconst int ID_SEND = 5;\nconst int ID_OPEN = 6;\nconst int ID_ENTRY = 7;\n}\n";
// A name of the toolkit's that the user's namespace declares again.
const char kToolkitIds[] = "enum { wxID_OK = 5 };\n";

// The dialog's base class, with identifiers of its own ("{N}": its name).
const char kBaseOf[] = R"(class {N}: public wxDialog
{
public:
    {N}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint &pos, const wxSize &size, long style ) :
        wxDialog( parent, id, title, pos, size, style ) {}

    enum { ID_SEND = 5, ID_OPEN = 6, ID_ENTRY = 7 };
};

)";
const std::string kBase = Replaced(kBaseOf, "{N}", "Base_@");

// A base of the dialog's base's last name in a namespace before it, with
// nothing of its own: the base is the other one, whose names hide.
const std::string kBasesOfOneName =
    "namespace plain {\n" +
    Replaced(Replaced(kBaseOf, "{N}", "Base_@"), "    enum { ID_SEND = 5, ID_OPEN = 6, ID_ENTRY = 7 };\n", "") +
    "}\n\nnamespace kit {\n" + kBase + "}\n\n";

// A base in a header found only through the compiler's include path (a
// quoted path that isn't beside the file), whose own base is in a header
// included by angle brackets, with the identifiers.
const char kPathBase[] = R"(#pragma once
#include <common/FrameBase_@.h>

class Base_@: public FrameBase_@
{
public:
    Base_@( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint &pos, const wxSize &size, long style ) :
        FrameBase_@( parent, id, title, pos, size, style ) {}
};
)";

struct NamespaceShape
{
    const char* headerOpen;
    const char* headerClose;
    const char* sourceOpen;
    const char* sourceClose;
    const char* sourceName;  // the class as the user's source names it
    const char* scope;       // the class's namespaces, for the check
};

const NamespaceShape kNamespaces[] = {
    {"", "", "", "", "Dlg_@", ""},
    {"namespace shop {\n", "}  // namespace shop\n", "", "", "shop::Dlg_@", "shop::"},
    {"namespace shop::deep {\n", "}\n", "namespace shop {\n\n", "}  // namespace shop\n", "deep::Dlg_@", "shop::deep::"},
    {"namespace shop { class Helper; }\n\nnamespace shop\n{\n", "}\n", "namespace shop {\nclass Helper {};\n}\n\nnamespace shop\n{\n",
     "}\n", "Dlg_@", "shop::"},
    {"SHOP_BEGIN\n", "SHOP_END\n", "SHOP_BEGIN\n", "SHOP_END\n", "Dlg_@", "macro_shop::"},
    {"namespace shop {\n", "}\n", "using namespace shop;\n\n", "", "Dlg_@", "shop::"},
    // A versioned inline namespace, which the check moves on to the next
    // version once the wizards have run (MoveInlineVersion): no axis value,
    // the namespaces of one shape more (main).
    {"namespace shop::ui {\ninline namespace shop_v2 {\n", "}\n}  // namespace shop::ui\n",
     "using namespace shop::ui;\n\n", "", "Dlg_@", "shop::ui::"},
    // Inline namespaces nested between named ones; the source's
    // "namespace shop::ui" is shop::v3::ui, which holds the inline detail.
    {"namespace shop { inline namespace v3 { namespace ui { inline namespace detail {\n", "} } } }\n",
     "namespace shop::ui {\n\n", "}  // namespace shop::ui\n", "Dlg_@", "shop::ui::"},
    // A version an #if picks, which the build database's -D decides.
    {"namespace shop {\n#if SHOP_V2\ninline namespace v2 {\n#else\ninline namespace v3 {\n#endif\nnamespace ui {\n",
     "}  // namespace ui\n}  // inline namespace\n}  // namespace shop\n", "using shop::ui::Dlg_@;\n\n", "", "Dlg_@",
     "shop::ui::"},
};
const size_t kInlineVersion = 6;
const size_t kNestedInline = 7;
const size_t kBuildVersion = 8;
// The -D the build of the version's shape gives.
const char kVersionDefine[] = "-DSHOP_V2=1";

// What the source includes before the class's header, per include axis
// value (the generated header's own include aside).
const char* const kBeforeHeader[] = {
    "", "", "", "", "#include \"stdafx.h\"\n", "#include \"pch.h\"\n",
    ("#include <wx/wxprec.h>\n\n#ifdef __BORLANDC__\n    #pragma hdrstop\n#endif\n\n#ifndef WX_PRECOMP\n"
     "    #include <wx/wx.h>\n#endif\n\n#include \"@_pnx.h\"\n"),
    "",
};

// The source's includes below the class's header and the generated header,
// per project axis value.
const char* const kProjectIncludes[] = {
    "",
    "#include \"@_more.h\"\n",
    "#include <stdio.h>\n#include <unistd.h>\n#include <sys/stat.h>\n#include <vector>\n",
    "#include \"sub/@_h.h\"\n#include \"@_h.h\"\n",
    "",
};

// ---- A library the build finds through pkg-config ----------------------------------

// GTK's and glib's headers, below the generated header and the class's.
const char kLibraryIncludes[] = "#include <gtk/gtk.h>\n#include <glib.h>\n";

// The compile flags a program of this machine prints (`argv`), as words;
// empty, with a failure said, where it gives no folders.
std::vector<std::string> PrintedFlags(const std::vector<std::string>& argv)
{
    std::string output;
    if (!RunProgramOutput(argv, 60, 64 * 1024, &output) || output.find("-I") == std::string::npos) {
        std::string command;
        for (const std::string& word : argv)
            command += (command.empty() ? "" : " ") + word;
        std::cout << "FAIL: " << command << " gives no folders\n";
        ++failures;
        return std::vector<std::string>();
    }
    return ShellWords(output);
}

// The toolkit's flags as wx-config gives them, asked once (the check
// compiles every shape with them).
const std::vector<std::string>& ToolkitFlags()
{
    static const std::vector<std::string> flags = PrintedFlags({"wx-config", "--cxxflags"});
    return flags;
}

// The library's flags as pkg-config gives them, asked once (the check
// gives g++ the same).
const std::vector<std::string>& LibraryFlags()
{
    static const std::vector<std::string> flags = PrintedFlags({"pkg-config", "--cflags", "gtk+-3.0"});
    return flags;
}

// The toolkit's includes in the class's header, per toolkit axis value.
const char* const kToolkitIncludes[] = {
    "#include <wx/wx.h>\n",
    "#include <wx/dialog.h>\n#include <wx/button.h>\n#include <wx/textctrl.h>\n",
    "#include <wx/dialog.h>\n",
};

struct Shape
{
    std::string tag;
    std::vector<size_t> axes;
    // The folder the shapes are written to (absolute): the wizards find
    // the shape's files as its build finds them there (its own folder,
    // the build database's folders, the compiler's), with the texts the
    // writer holds.
    std::string root;
    // The same shape without its project's axis value, run to compare
    // what the wizards write (none of its answers counted).
    bool twin = false;
    // Its database stands only in build/debug, named by CMakePresets.json.
    bool presetsDatabase = false;
    // The -D its build gives (its database's, and g++'s).
    std::vector<std::string> defines;
    // Every wizard must write on it: a refusal fails.
    bool mustWrite = false;
    // Per wizard, the lines it wrote.
    std::map<std::string, std::vector<std::string>> wrote;
    std::vector<std::unique_ptr<EditedFile>> files;  // header, source
    std::vector<std::pair<std::string, std::string>> beside;
    // Headers found only through the compiler's include path (include/).
    std::vector<std::pair<std::string, std::string>> onPath;
    std::map<std::string, bool> done;  // per wizard: written

    EditedFile& Header() { return *files[0]; }
    EditedFile& Source() { return *files[1]; }

    MergeTexts Texts() const
    {
        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = files[0]->name;
        texts.sourceName = files[1]->name;
        texts.SetLines(MarkerFile::CppHeader, files[0]->Lines());
        texts.SetLines(MarkerFile::CppSource, files[1]->Lines());
        texts.included = Included();
        return texts;
    }

    // As the editor's view finds them: the header as it stands, the files
    // beside and those of include/, found where the source's build finds
    // them.
    IncludedFiles Included() const
    {
        const std::string folder = root + "/" + tag + "/";
        const std::string onPathFolder = root + "/include/";
        auto open = [header = files[0]->Lines(), name = folder + files[0]->name, folder, onPathFolder, beside = beside,
                     onPath = onPath](const wxString& path, SourceLines* lines) {
            const std::string full = path.ToStdString();
            if (full == name) {
                *lines = header;
                return true;
            }
            const auto held = [&](const std::vector<std::pair<std::string, std::string>>& files,
                                  const std::string& prefix) {
                for (const auto& [file, text] : files)
                    if (full == prefix + file) {
                        PlainSourceBuffer buffer(text);
                        lines->clear();
                        for (int i = 0; i < buffer.LineCount(); ++i)
                            lines->push_back(wxString::FromUTF8(std::string(LineText(buffer, i))));
                        return true;
                    }
                return false;
            };
            return held(beside, folder) || held(onPath, onPathFolder);
        };
        return IncludedFilesOfBuild(wxString::FromUTF8(folder + files[1]->name), open);
    }
};

std::string ShapeText(const std::string& text, const Shape& shape)
{
    return Replaced(text, "@", shape.tag);
}

// The generated header's stand-in and the project's headers beside the
// class's files.
void MakeBeside(Shape& shape)
{
    const std::vector<size_t>& a = shape.axes;
    const std::string guard = "SHAPE_" + shape.tag + "_H";
    // Beside the class's files, or found only through the include path.
    auto& generatedInto = a[kInclude] == kUnreadGenerated ? shape.onPath : shape.beside;
    generatedInto.push_back(
        {shape.tag + "_pnx.h",
         "#ifndef " + guard + "_PNX\n#define " + guard + "_PNX\n\n#ifndef WX_PRECOMP\n    #include <wx/wx.h>\n#endif\n\n"
         "const int ID_SEND = 10000;\nconst int ID_OPEN = 10001;\nconst int ID_ENTRY = 10002;\n\n"
         "inline wxSizer *Func_" + shape.tag + "( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE )\n{\n"
         "    new wxTextCtrl( parent, ID_ENTRY );\n    new wxButton( parent, ID_SEND, wxT(\"Send\") );\n"
         "    new wxCheckBox( parent, wxID_APPLY, wxT(\"Apply\") );\n"
         "    return NULL;\n}\n\n#endif\n"});
    if (a[kInclude] == kInSecondHeader)
        shape.beside.push_back({shape.tag + "_ids.h", "#pragma once\n#include <wx/wx.h>\n\nnamespace shop_ids {\n#include \"" +
                                                          shape.tag + "_pnx.h\"\n}\n"});
    if (a[kInclude] == kStdafx)
        shape.beside.push_back({"stdafx.h", "#pragma once\n\n#include <wx/wx.h>\n#include \"@_pnx.h\"\n"});
    if (a[kInclude] == kPch) {
        shape.beside.push_back({"pch.h", "#pragma once\n\n#include <wx/wx.h>\n#include \"@_all.h\"\n"});
        shape.beside.push_back({shape.tag + "_all.h", "#pragma once\n\n#include \"@_pnx.h\"\n"});
    }
    if (a[kNamespace] == 4)
        shape.beside.push_back({shape.tag + "_defs.h", "#ifndef " + guard + "_DEFS\n#define " + guard +
                                                           "_DEFS\n#define SHOP_BEGIN namespace macro_shop {\n"
                                                           "#define SHOP_END }\n#endif\n"});
    if (a[kInClass] == kBaseInHeader)
        shape.beside.push_back({shape.tag + "_base.h", "#pragma once\n#include <wx/dialog.h>\n\n" + kBase});
    // A header of the project's found through the build database, which
    // declares nothing the wizards write.
    if (a[kProject] == kDatabaseHeader)
        shape.onPath.push_back({"@_more.h", "#pragma once\nstruct More_@ {};\n"});
    // A header beside in a folder below, and one of the same name found
    // only through the database's -I, which brings the identifiers' names
    // of a namespace into the global one: a bare name is ambiguous.
    if (a[kProject] == kNamedLikeBeside) {
        shape.beside.push_back({"sub/" + shape.tag + "_h.h", "#pragma once\n"});
        shape.onPath.push_back({"@_h.h", "#pragma once\nnamespace h_ids_@ {\n" + std::string(kOwnIds) +
                                             "}\nusing namespace h_ids_@;\n"});
    }
    // The header CMake makes for a target's precompiled headers.
    if (a[kProject] == kClangPch)
        shape.beside.push_back({"CMakeFiles/" + shape.tag + ".dir/cmake_pch.hxx",
                                "/* generated by CMake */\n\n#include <wx/wx.h>\n"});
    if (a[kInClass] == kBaseOnPath) {
        shape.onPath.push_back({"widgets/Base_@.h", kPathBase});
        shape.onPath.push_back({"common/FrameBase_@.h",
                                "#pragma once\n#include <wx/dialog.h>\n\n" + Replaced(kBaseOf, "{N}", "FrameBase_@")});
    }
    // A chain of headers, each including the next, the last with the base.
    if (a[kInClass] == kBaseTooDeep)
        for (int depth = 1; depth <= kDeepHeaders; ++depth)
            shape.beside.push_back({shape.tag + "_d" + std::to_string(depth) + ".h",
                                    depth < kDeepHeaders
                                        ? "#pragma once\n#include \"@_d" + std::to_string(depth + 1) + ".h\"\n"
                                        : "#pragma once\n#include <wx/dialog.h>\n\n" + kBase});
    for (auto& [name, text] : shape.beside)
        text = ShapeText(text, shape);
    for (auto& [name, text] : shape.onPath) {
        name = ShapeText(name, shape);
        text = ShapeText(text, shape);
    }
}

void MakeFiles(Shape& shape)
{
    const std::vector<size_t>& a = shape.axes;
    const NamespaceShape& ns = kNamespaces[a[kNamespace]];
    const size_t inClass = a[kInClass];
    MakeBeside(shape);

    // The class itself, with its base and its own identifiers, nested or not.
    std::string base = "wxDialog";
    if (inClass == kBaseTwoNamespaces)
        base = "kit::Base_@";
    else if (inClass == kBaseInFile || inClass == kBaseInHeader || inClass == kBaseOnPath || inClass == kBaseTooDeep)
        base = "Base_@";
    const std::string own = inClass == kMemberEnum ? std::string("    ") + kOwnIds + "\n" : "";
    const std::string marker = "// PNX: class declarations\n";
    std::string dialog = Replaced(Replaced(kClass, "{B}", base), "{M}", own);
    if (a[kPlace] == kPlaceNested)
        dialog = marker + "class Outer_@\n{\npublic:\n    " + kOwnIds + "\n" + dialog.substr(marker.size()) + "};\n";
    // The namespace's own identifiers, or a namespace's the lines don't see.
    std::string bound;
    if (a[kInNamespace] == kNamespaceEnum)
        bound = kOwnIds;
    else if (a[kInNamespace] == kUsingDeclaration)
        bound = kUsedIds;
    else if (a[kInNamespace] == kUsingDirective)
        bound = kDirectedIds;
    else if (a[kInNamespace] == kInlineNamespace)
        bound = kInlineIds;
    if (a[kSourceNames] == kToolkitEnum)
        bound += kToolkitIds;
    std::string open = ns.headerOpen;
    std::string beside = a[kInNamespace] == kUsingDeclaration ? kOtherIds : "";
    if (inClass == kBaseTwoNamespaces)
        beside += kBasesOfOneName;
    if (!bound.empty() && a[kNamespace] == 0)
        beside += "namespace unseen {\n" + bound + "}\n\n";
    else if (!bound.empty())
        open += bound + "\n";
    if (inClass == kBaseInFile)
        open += kBase;

    const std::string guard = "SHAPE_" + shape.tag + "_H";
    std::string header = "#ifndef " + guard + "\n#define " + guard + "\n\n";
    header += kToolkitIncludes[a[kToolkit]];
    if (a[kInclude] == kInHeader)
        header += "#include \"@_pnx.h\"\n";
    else if (a[kInclude] == kInSecondHeader)
        header += "#include \"@_ids.h\"\n";
    if (a[kNamespace] == 4)
        header += "#include \"@_defs.h\"\n";
    if (inClass == kBaseInHeader)
        header += "#include \"@_base.h\"\n";
    else if (inClass == kBaseOnPath)
        header += "#include \"widgets/Base_@.h\"\n";
    else if (inClass == kBaseTooDeep)
        header += "#include \"@_d1.h\"\n";
    header += "\n" + beside;
    if (a[kBeside] == 3)
        header += "namespace legacy {\nclass Dlg_@\n{\npublic:\n    void OnSend( int times );\n    int GetEntry();\n"
                  "    void OnOpen();\n};\n}\n\n";
    // The class itself in the header, or only the new-class marker there.
    const bool inSource = a[kPlace] == kPlaceSource;
    header += inSource ? ns.headerOpen : open;
    if (a[kBeside] == 1)
        header += "template <class T> class New_@;\n\n";
    else if (a[kBeside] == 2)
        header += "typedef wxDialog New_@;\n\n";
    header += inSource ? marker : dialog;
    header += ns.headerClose;
    header += "\n#endif\n";

    std::string source = kBeforeHeader[a[kInclude]];
    source += "#include \"@.h\"\n";
    std::string function = "Func_@";
    if (a[kInclude] == kInSource || a[kInclude] == kUnreadGenerated) {
        source += "#include \"@_pnx.h\"\n";
    } else if (a[kInclude] == kInSourceNamespace) {
        source += "#include <wx/wx.h>\n\nnamespace shop_ids {\n#include \"@_pnx.h\"\n}\n";
        function = "shop_ids::Func_@";
    } else if (a[kInclude] == kInSecondHeader) {
        function = "shop_ids::Func_@";
    }
    // Below the generated header, whose own lines its names must not hide.
    source += kProjectIncludes[a[kProject]];
    if (a[kLibrary] == kPkgConfigLibrary)
        source += kLibraryIncludes;
    source += "\n";
    if (inSource)
        source += open + dialog.substr(marker.size()) + ns.headerClose + "\n";
    // The macros below every declaration of the names they take.
    if (a[kSourceNames] == kMacro)
        source += "#define ID_OPEN 100\n\n";
    else if (a[kSourceNames] == kToolkitMacro)
        source += "#define wxID_OK 5\n\n";
    source += ns.sourceOpen;
    const std::string named = Replaced(ns.sourceName, "Dlg_@", a[kPlace] == kPlaceNested ? "Outer_@::Dlg_@" : "Dlg_@");
    source += Replaced(Replaced(Replaced(kSource, "{C}", named), "{F}", function), "{B}", base);
    source += ns.sourceClose;

    const size_t layout = a[kLayout];
    const char* lineEnd = layout == 2 ? "\r\n" : "\n";
    shape.files.push_back(
        std::make_unique<EditedFile>(shape.tag + ".h", Laid(ShapeText(header, shape), layout), lineEnd, layout == 3));
    shape.files.push_back(
        std::make_unique<EditedFile>(shape.tag + ".cpp", Laid(ShapeText(source, shape), layout), lineEnd, layout == 3));
}

// The numbers of the lines a message names ("line 12").
std::vector<long> NamedLines(wxString message)
{
    static const wxRegEx line("line ([0-9]+)");
    std::vector<long> numbers;
    while (line.Matches(message)) {
        size_t start = 0;
        size_t length = 0;
        long number = 0;
        line.GetMatch(&start, &length, 0);
        if (line.GetMatch(message, 1).ToLong(&number))
            numbers.push_back(number);
        message = message.Mid(start + length);
    }
    return numbers;
}

// The user's macros that take a name a wizard writes, and the wizard that
// must refuse, naming the macro's line: no spelling reaches past a macro.
struct DueRefusal
{
    SourceNames names;
    const char* wizard;
    const char* line;
};
const DueRefusal kDueRefusals[] = {
    {kMacro, "menu_handler", "#define ID_OPEN"},
    {kToolkitMacro, "class", "#define wxID_OK"},
};

// A refusal must name a line of the file, and where a macro of the source
// takes a name a wizard writes, that wizard must refuse naming the macro's
// line. The self-test's breaks "unlined" and "noline" take the line out of
// every refusal first.
void Answer(Shape& shape, const std::string& wizard, bool ok, wxString message)
{
    if (refuseAll)
        ok = false;
    shape.done[wizard] = ok;
    if (shape.twin)
        return;
    ok ? ++written[wizard] : ++refused[wizard];
    if (refuseAll)
        return;
    if (!ok && shape.mustWrite) {
        std::cout << "FAIL: " << shape.tag << " " << wizard << ": refused where it must write: " << message << "\n";
        ++failures;
    }
    // (A class whose name the file takes already is refused for that.)
    const bool nameTaken = wizard == "class" && (shape.axes[kBeside] == 1 || shape.axes[kBeside] == 2);
    const DueRefusal* due = nullptr;
    for (const DueRefusal& refusal : kDueRefusals)
        if (shape.axes[kSourceNames] == refusal.names && wizard == refusal.wizard && !nameTaken)
            due = &refusal;
    if (ok) {
        if (due) {
            std::cout << "FAIL: " << shape.tag << " " << wizard << ": written past the macro \"" << due->line
                      << "\", which takes a name it writes\n";
            ++failures;
        }
        return;
    }
    if (ShapeBreak() == "unlined" || ShapeBreak() == "noline") {
        static const wxRegEx line("line [0-9]+");
        line.ReplaceAll(&message, "a line");
    }
    std::cout << "refused: " << shape.tag << " " << wizard << ": " << message << "\n";
    if (!NamesALine(message)) {
        std::cout << "FAIL: " << shape.tag << " " << wizard << ": refused without a line: " << message << "\n";
        ++failures;
    }
    const std::vector<long> lines = NamedLines(message);
    const long macro = due ? shape.Source().FindLine(due->line) + 1 : 0;
    if (due && !lines.empty() && std::find(lines.begin(), lines.end(), macro) == lines.end()) {
        std::cout << "FAIL: " << shape.tag << " " << wizard << ": refused without naming the macro's line " << macro
                  << ": " << message << "\n";
        ++failures;
    }
}

void Merge(Shape& shape, const std::string& wizard, const MergeResult& result)
{
    Answer(shape, wizard, result.Ok(), result.message);
    if (!shape.done[wizard])
        return;
    const MarkerFile kinds[] = {MarkerFile::CppHeader, MarkerFile::CppSource};
    for (size_t i = 0; i < 2; ++i)
        for (const MergeBlock* block : BlocksInApplyOrder(result, kinds[i])) {
            shape.files[i]->editing.ReplaceLines(block->at, block->replaced, BlockText(block->lines));
            for (auto line = block->lines.rbegin(); line != block->lines.rend(); ++line)
                shape.wrote[wizard].push_back(std::string(line->utf8_str()));
        }
}

void RunWizards(Shape& shape)
{
    const wxString dialog = "Dlg_" + shape.tag;
    const wxString added = "New_" + shape.tag;
    Merge(shape, "handler", MergeHandler(shape.Texts(), ButtonHandlerChoices(dialog, "ID_SEND", "OnSend")));
    Merge(shape, "menu_handler", MergeHandler(shape.Texts(), MenuHandlerChoices(dialog, "ID_OPEN", 0, "OnOpen", "")));
    Merge(shape, "getter", MergeGetter(shape.Texts(), {dialog, "wxTextCtrl", "ID_ENTRY", "GetEntry", ""}));
    // A toolkit class that <wx/dialog.h> doesn't declare, of the toolkit's
    // identifier: where the class's header includes only some of the
    // toolkit's headers and nothing above it brings the rest, the getter
    // must refuse naming the header to include.
    Merge(shape, "toolkit_getter", MergeGetter(shape.Texts(), {dialog, "wxCheckBox", "wxID_APPLY", "GetApply", ""}));

    ClassChoices choices;
    choices.className = added;
    choices.dialogFunction = "Func_" + shape.tag;
    choices.Set(ClassOverride::Validate);
    choices.Set(ClassOverride::OnOk);
    std::vector<SourceLines> lines = {shape.Header().Lines(), shape.Source().Lines()};
    const std::vector<ClassTarget> targets = {{MarkerFile::CppHeader, &lines[0], shape.Header().name, shape.Included()},
                                              {MarkerFile::CppSource, &lines[1], shape.Source().name, shape.Included()}};
    const ClassPlan plan = PlanClass(targets, choices);
    Answer(shape, "class", plan.Ok(), plan.message);
    if (shape.done["class"])
        for (const ClassInsertion& insertion : plan.insertions)
            for (size_t i = insertion.lines.size(); i-- > 0;) {
                shape.files[insertion.target]->editing.InsertLine(std::string(insertion.lines[i].utf8_str()),
                                                                  insertion.insertAt);
                shape.wrote["class"].push_back(std::string(insertion.lines[i].utf8_str()));
            }
    if (!shape.done["class"])
        return;
    Merge(shape, "new_class_handler", MergeHandler(shape.Texts(), ButtonHandlerChoices(added, "ID_SEND", "OnSend")));
    Merge(shape, "new_class_getter", MergeGetter(shape.Texts(), {added, "wxTextCtrl", "ID_ENTRY", "GetEntry", ""}));
}

// Each handler's body counts its runs: a line below the "{" under its head.
void CountRuns(Shape& shape, const std::string& head, const std::string& name)
{
    EditedFile& source = shape.Source();
    const int line = source.FindLine(head);
    if (line < 0) {
        std::cout << "FAIL: " << shape.tag << ": no body " << head << "\n";
        ++failures;
        return;
    }
    source.editing.InsertLine("    ShapeRan( \"" + name + "\" );", line + 2);
}

// The user's next version of the class's inline namespace, as the idiom is
// for: the files' own lines that open it say "shop_v3" now, and every name
// the wizards wrote must reach what it meant as the user's own lines do.
void MoveInlineVersion(Shape& shape)
{
    for (auto& file : shape.files)
        file->buffer.SetString(Replaced(file->buffer.String(), "inline namespace shop_v2", "inline namespace shop_v3"));
}

// The check function at the source's end, and the declaration the bodies'
// counting calls need at its top (both added after the wizards ran). Each
// handler written is fired and counted, each getter written called.
void AddCheck(Shape& shape)
{
    const std::string& tag = shape.tag;
    const std::string scope = Replaced(kNamespaces[shape.axes[kNamespace]].scope, "@", tag);
    const std::string outer = shape.axes[kPlace] == kPlaceNested ? "Outer_" + tag + "::" : "";
    // Under the break "failing", one shape's handler runs without counting.
    static bool runSpoiled = false;
    const bool spoilRun = ShapeBreak() == "failing" && tag != "s0" && shape.done["handler"] && !runSpoiled;
    runSpoiled = runSpoiled || spoilRun;
    if (shape.done["handler"] && !spoilRun)
        CountRuns(shape, "Dlg_" + tag + "::OnSend(", tag + " Dlg OnSend");
    if (shape.done["menu_handler"])
        CountRuns(shape, "Dlg_" + tag + "::OnOpen(", tag + " Dlg OnOpen");
    if (shape.done["new_class_handler"])
        CountRuns(shape, "New_" + tag + "::OnSend(", tag + " New OnSend");
    if (shape.done["class"])
        CountRuns(shape, "New_" + tag + "::OnOk(", tag + " New OnOk");
    std::string check = "\n#include \"shape_check.h\"\n\n";
    // Built as its database says: g++ is given the same -D.
    for (const std::string& define : shape.defines) {
        const size_t equals = define.find('=');
        check += "#if " + define.substr(2, equals - 2) + " != " + define.substr(equals + 1) + "\n#error \"" + tag +
                 " is built without " + define + "\"\n#endif\n";
    }
    check += "int Check_" + tag + "()\n{\n    int faults = 0;\n";
    const std::string dialogClass = scope + outer + "Dlg_" + tag;
    check += "    " + dialogClass + " *dialog = new " + dialogClass + "( NULL, -1, wxT(\"" + tag + "\") );\n";
    if (shape.done["handler"])
        check += "    faults += ExpectRuns( dialog, wxEVT_BUTTON, 10000, \"" + tag + " Dlg OnSend\" );\n";
    if (shape.done["menu_handler"])
        check += "    faults += ExpectRuns( dialog, wxEVT_MENU, 10001, \"" + tag + " Dlg OnOpen\" );\n";
    if (shape.done["getter"])
        check += "    faults += ExpectControl( dialog, [dialog]() -> wxWindow * { return dialog->GetEntry(); }, \"" +
                 tag + " Dlg GetEntry\" );\n";
    if (shape.done["toolkit_getter"])
        check += "    faults += ExpectControl( dialog, [dialog]() -> wxWindow * { return dialog->GetApply(); }, \"" +
                 tag + " Dlg GetApply\" );\n";
    check += "    dialog->Destroy();\n";
    if (shape.done["class"]) {
        check += "    " + scope + "New_" + tag + " *made = new " + scope + "New_" + tag + "( NULL, -1, wxT(\"" + tag +
                 " new\") );\n";
        // The toolkit's wxID_OK by its number: the user's file may take the name.
        check += "    faults += ExpectRuns( made, wxEVT_BUTTON, 5100, \"" + tag + " New OnOk\" );\n";
        if (shape.done["new_class_handler"])
            check += "    faults += ExpectRuns( made, wxEVT_BUTTON, 10000, \"" + tag + " New OnSend\" );\n";
        if (shape.done["new_class_getter"])
            check += "    faults += ExpectControl( made, [made]() -> wxWindow * { return made->GetEntry(); }, \"" + tag +
                     " New GetEntry\" );\n";
        check += "    made->Destroy();\n";
    }
    check += "    return faults;\n}\n";
    EditedFile& source = shape.Source();
    for (const wxString& line : wxSplit(wxString::FromUTF8(check), '\n', '\0'))
        source.editing.InsertLine(std::string(line.utf8_str()), source.buffer.LineCount());
    source.editing.InsertLine("void ShapeRan( const char *name );", 0);
    if (ShapeBreak() == "failing" && tag == "s0")
        source.editing.InsertLine("int spoiled = shape_spoiled_on_purpose;", source.buffer.LineCount());
}

const char kShapeCheck[] = R"(// What each shape's check function uses (after the user's code).
#pragma once
#include <wx/wx.h>
#include <cstdio>

int ShapeRuns( const char *name );
// Whether the driver fires the events and calls the getters: not under the
// self-test's break (--break=driver), which does neither.
bool ShapeDriving();
// A handler that ran once on its event, a getter that found its control:
// the check holds their numbers against the results the wizards wrote.
void ShapeCounted( bool handler );

// The handler of the event runs once when the event is fired.
inline int ExpectRuns( wxWindow *window, wxEventType type, int id, const char *name )
{
    if ( !ShapeDriving() )
        return 0;
    const int before = ShapeRuns( name );
    wxCommandEvent event( type, id );
    event.SetEventObject( window );
    window->GetEventHandler()->ProcessEvent( event );
    if ( ShapeRuns( name ) == before + 1 ) {
        ShapeCounted( true );
        return 0;
    }
    printf( "FAIL: %s ran %d times\n", name, ShapeRuns( name ) - before );
    return 1;
}

// The getter finds the window's own control.
template <class Getter>
int ExpectControl( wxWindow *window, Getter getter, const char *name )
{
    if ( !ShapeDriving() )
        return 0;
    wxWindow *control = getter();
    if ( control && control->GetParent() == window ) {
        ShapeCounted( false );
        return 0;
    }
    printf( "FAIL: %s found no control of its window\n", name );
    return 1;
}
)";

// The driver: every shape's check, then what it counted. "--break=NAME"
// as its first argument (or the writer's --break=NAME) makes it one of the
// self-test's drivers: "driver" fires no event and calls no getter,
// "nothing" runs no shape and says it counted nothing, "failing" says it
// found no fault and ends well whatever it found.
bool WriteMain(const std::string& dir, const std::vector<std::unique_ptr<Shape>>& shapes)
{
    std::string main = "#include <wx/wx.h>\n#include <cstdio>\n#include <cstring>\n#include <map>\n#include <string>\n\n"
                       "static_assert( wxID_OK == 5100, \"the shapes fire wxID_OK by its number\" );\n"
                       "static std::map<std::string, int> runs;\n"
                       "static bool driving = true;\n"
                       "static int handlersRan = 0, gettersFound = 0;\n"
                       "void ShapeRan( const char *name ) { ++runs[name]; }\n"
                       "int ShapeRuns( const char *name ) { return runs[name]; }\n"
                       "bool ShapeDriving() { return driving; }\n"
                       "void ShapeCounted( bool handler ) { ++( handler ? handlersRan : gettersFound ); }\n\n";
    std::string calls;
    for (const auto& shape : shapes) {
        main += "int Check_" + shape->tag + "();\n";
        calls += "    faults += Check_" + shape->tag + "();\n";
    }
    main += "\nint main( int argc, char **argv )\n{\n    std::string broken = \"" + ShapeBreak() +
            "\";\n"
            "    if ( argc > 1 && strncmp( argv[1], \"--break=\", 8 ) == 0 ) {\n"
            "        broken = argv[1] + 8;\n        argv[1] = argv[0];\n        ++argv;\n        --argc;\n    }\n"
            "    driving = broken != \"driver\";\n"
            "    if ( broken == \"nothing\" ) {\n"
            "        printf( \"c++ shapes: 0 faults; 0 handlers ran once on their event, 0 getters found their control\\n\" );\n"
            "        return 0;\n    }\n"
            "    wxApp::SetInstance( new wxApp );\n"
            "    if ( !wxEntryStart( argc, argv ) || !wxTheApp->CallOnInit() )\n        return 2;\n"
            "    int faults = 0;\n" +
            calls +
            "    if ( broken == \"failing\" )\n        faults = 0;\n"
            "    wxTheApp->OnExit();\n    wxEntryCleanup();\n    printf( \"c++ shapes: " +
            std::to_string(shapes.size()) +
            " shapes, %d faults; %d handlers ran once on their event, %d getters found their control\\n\",\n"
            "            faults, handlersRan, gettersFound );\n    return faults ? 1 : 0;\n}\n";
    return static_cast<bool>(std::ofstream(dir + "/main.cpp") << main) &&
           static_cast<bool>(std::ofstream(dir + "/shape_check.h") << kShapeCheck);
}

// The build database of a shape whose project's headers it finds: the
// source compiled as the check compiles it, with the shapes' include/.
// Under the clang precompiled-header value, the database CMake writes for
// clang (`gccForm`: for gcc) with the target's precompiled header. A
// library's shape: its folders as pkg-config gives them.
// Writes the shape's files as they stand into its folder `into`, and
// those found through the include path into `dir`/include.
bool WriteShapeFiles(const Shape& shape, const std::string& into, const std::string& dir)
{
    std::error_code error;
    for (const auto& file : shape.files)
        if (!file->Write(into))
            return false;
    for (const auto& [name, text] : shape.beside) {
        std::filesystem::create_directories(std::filesystem::path(into + "/" + name).parent_path(), error);
        if (!(std::ofstream(into + "/" + name, std::ios::binary) << text))
            return false;
    }
    for (const auto& [name, text] : shape.onPath) {
        const std::filesystem::path path = dir + "/include/" + name;
        std::filesystem::create_directories(path.parent_path(), error);
        if (!(std::ofstream(path, std::ios::binary) << text))
            return false;
    }
    return true;
}

bool WriteDatabase(const Shape& shape, const std::string& into, bool gccForm = false)
{
    const bool clangPch = shape.axes[kProject] == kClangPch;
    const bool project = shape.axes[kProject] == kDatabaseHeader || shape.axes[kProject] == kNamedLikeBeside;
    const bool library = shape.axes[kLibrary] == kPkgConfigLibrary;
    if (!project && !library && !clangPch && shape.defines.empty())
        return true;
    const std::string folder = shape.root + "/" + shape.tag;
    std::vector<std::string> words = {clangPch && !gccForm ? "clang++" : "g++", "-std=c++17"};
    if (project || clangPch)
        words.insert(words.end(), {"-I..", "-I../include"});
    if (clangPch) {
        const std::string pch = folder + "/CMakeFiles/" + shape.tag + ".dir/cmake_pch.hxx";
        if (gccForm)
            words.insert(words.end(), {"-Winvalid-pch", "-include", pch});
        else
            words.insert(words.end(), {"-Winvalid-pch", "-Xclang", "-include-pch", "-Xclang", pch + ".pch", "-Xclang",
                                       "-include", "-Xclang", pch});
    }
    if (library)
        words.insert(words.end(), LibraryFlags().begin(), LibraryFlags().end());
    // The command compiles the file as the build does, the toolkit's
    // headers found, as a real project's does: where an #if below
    // <wx/wx.h> is to be decided, the wizards ask the build's compiler what
    // holds there, and its answer over the file's lines is kept.
    words.insert(words.end(), ToolkitFlags().begin(), ToolkitFlags().end());
    words.insert(words.end(), shape.defines.begin(), shape.defines.end());
    words.insert(words.end(), {"-c", shape.tag + ".cpp"});
    std::string arguments;
    for (const std::string& word : words)
        arguments += (arguments.empty() ? "\"" : ", \"") + word + "\"";
    if (shape.presetsDatabase) {
        std::error_code error;
        std::filesystem::create_directories(into + "/build/debug", error);
        if (!(std::ofstream(into + "/CMakePresets.json")
              << "{\"version\": 3, \"configurePresets\": [{\"name\": \"debug\", "
                 "\"binaryDir\": \"${sourceDir}/build/${presetName}\"}]}\n"))
            return false;
    }
    return static_cast<bool>(std::ofstream(into + (shape.presetsDatabase ? "/build/debug" : "") + "/compile_commands.json")
                             << "[{\"directory\": \"" << folder << "\", \"file\": \"" << shape.tag
                             << ".cpp\",\n  \"arguments\": [" << arguments << "]}]\n");
}

// A header of the project's that declares nothing the wizards write, the
// compiler's own headers and a library's: none changes a line the wizards
// write. The twin is the same shape without those #includes, read through
// the same database where the shape has one (whose -I finds other headers
// too). clang's precompiled header: the twin is the same shape through
// gcc's database, which forces the header it was made from by -include.
bool ChangesNothing(size_t project)
{
    return project == kDatabaseHeader || project == kSystemHeaders;
}
bool HasTwin(const Shape& shape)
{
    return ChangesNothing(shape.axes[kProject]) || shape.axes[kProject] == kClangPch ||
           shape.axes[kLibrary] == kPkgConfigLibrary;
}

// The self-test of the comparison (the check holds the numbers written to
// "twins": the shapes with a twin, those compared and the lines compared):
// WIZARD_SHAPES_TWIN=off drops the comparison, which the check must notice;
// --break=twin has the first twin write one line otherwise, which the
// comparison must.
int twinned = 0;
int compared = 0;
size_t comparedLines = 0;

void CompareWithTwin(const Shape& shape, const std::string& into)
{
    if (!HasTwin(shape))
        return;
    ++twinned;
    const bool clangPch = shape.axes[kProject] == kClangPch;
    const char* off = std::getenv("WIZARD_SHAPES_TWIN");
    if (off && std::string(off) == "off")
        return;
    Shape twin;
    twin.tag = shape.tag;
    twin.axes = shape.axes;
    if (ChangesNothing(shape.axes[kProject]))
        twin.axes[kProject] = kOwnFolder;
    twin.axes[kLibrary] = kNoLibrary;
    twin.root = shape.root;
    twin.twin = true;
    MakeFiles(twin);
    if (clangPch && !WriteDatabase(twin, into, true)) {
        std::cout << "FAIL: " << shape.tag << ": gcc's database not written\n";
        ++failures;
        return;
    }
    RunWizards(twin);
    if (ShapeBreak() == "twin" && compared == 0 && !twin.wrote.empty())
        twin.wrote.begin()->second.push_back("    // written otherwise on purpose");
    ++compared;
    const std::string what = shape.axes[kProject] == kSystemHeaders    ? "compiler's own headers"
                             : shape.axes[kProject] == kDatabaseHeader ? "database's header"
                             : clangPch ? "precompiled header for clang, against gcc's,"
                                        : "library's headers";
    for (const char* wizard : kWizards) {
        const auto wrote = shape.wrote.find(wizard);
        const auto without = twin.wrote.find(wizard);
        const std::vector<std::string> none;
        const std::vector<std::string>& lines = wrote == shape.wrote.end() ? none : wrote->second;
        const std::vector<std::string>& expected = without == twin.wrote.end() ? none : without->second;
        comparedLines += expected.size();
        if (lines == expected)
            continue;
        size_t i = 0;
        while (i < lines.size() && i < expected.size() && lines[i] == expected[i])
            ++i;
        std::cout << "FAIL: " << shape.tag << " " << wizard << ": the " << what
                  << " changed what it writes: \"" << (i < lines.size() ? lines[i] : "(nothing)") << "\", not \""
                  << (i < expected.size() ? expected[i] : "(nothing)") << "\"\n";
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // First: it asks the compiler, and its asks' watch is this program
    // started anew (programs/ProgramGroups.h).
    EnterProgramGroupWatchWhenAsked(argc, argv);
    wxInitializer initializer;
    std::string dir;
    if (!ReadShapeArguments(argc, argv, "wizard_shapes_cpp", &dir, &refuseAll))
        return 2;
    std::vector<std::vector<size_t>> covering = CoveringShapes(kAxisSizes);
    if (covering.empty())
        return 1;
    // The everyday file with its class nested: the outer class's names are
    // the only ones that hide there (in the pairs' shapes others hide too).
    std::vector<size_t> nested(kAxes, 0);
    nested[kPlace] = kPlaceNested;
    covering.push_back(nested);
    // The everyday file with an -I header named like one beside: nothing
    // else makes its names long (in the pairs' shapes other values do).
    std::vector<size_t> namedLikeBeside(kAxes, 0);
    namedLikeBeside[kProject] = kNamedLikeBeside;
    covering.push_back(namedLikeBeside);
    // The everyday file with the database's header, its database only in
    // build/debug, as CMake's presets put it.
    std::vector<size_t> presets(kAxes, 0);
    presets[kProject] = kDatabaseHeader;
    covering.push_back(presets);
    const size_t presetsShape = covering.size() - 1;
    // The everyday file with its class in a versioned inline namespace, the
    // source's lines reaching it through a using-directive of the namespace
    // around: moved on to the next version once the wizards have run.
    std::vector<size_t> versioned(kAxes, 0);
    versioned[kNamespace] = kInlineVersion;
    covering.push_back(versioned);
    // The everyday file with its class in nested inline namespaces, and in
    // a version the build's -D picks: every wizard must write.
    std::vector<size_t> nestedInline(kAxes, 0);
    nestedInline[kNamespace] = kNestedInline;
    covering.push_back(nestedInline);
    std::vector<size_t> buildVersion(kAxes, 0);
    buildVersion[kNamespace] = kBuildVersion;
    covering.push_back(buildVersion);
    std::vector<std::unique_ptr<Shape>> shapes;
    std::string list;
    // The shapes whose class's header includes only some of the toolkit's
    // headers: the check compiles them without <wx/wx.h> read first, which
    // would declare what they don't include.
    std::string unprecompiled;
    std::string defines;
    std::ofstream values(dir + "/axes");
    std::error_code error;
    const std::string root = std::filesystem::absolute(dir, error).lexically_normal().string();
    const char* only = std::getenv("WIZARD_SHAPES_ONLY");
    const std::string chosen = only ? " " + std::string(only) + " " : std::string();
    std::string twinnedTags;
    for (size_t index = 0; index < covering.size(); ++index) {
        const std::vector<size_t>& axes = covering[index];
        auto shape = std::make_unique<Shape>();
        shape->tag = "s" + std::to_string(index);
        if (only && chosen.find(" " + shape->tag + " ") == std::string::npos)
            continue;
        shape->axes = axes;
        shape->root = root;
        shape->presetsDatabase = index == presetsShape;
        shape->mustWrite = axes[kNamespace] == kNestedInline || axes[kNamespace] == kBuildVersion;
        if (axes[kNamespace] == kBuildVersion)
            shape->defines.push_back(kVersionDefine);
        MakeFiles(*shape);
        // Each shape in a directory of its own: a precompiled header's
        // name is the same in every project.
        const std::string into = dir + "/" + shape->tag;
        std::filesystem::create_directories(into, error);
        // The project on disk as the user's is while the wizards run: the
        // build's compiler, asked over a file's lines, reads its headers.
        if (!WriteDatabase(*shape, into) || !WriteShapeFiles(*shape, into, dir))
            return 2;
        RunWizards(*shape);
        CompareWithTwin(*shape, into);
        if (HasTwin(*shape))
            twinnedTags += (twinnedTags.empty() ? "" : " ") + shape->tag;
        if (axes[kNamespace] == kInlineVersion)
            MoveInlineVersion(*shape);
        // The database names the run's own folder: the self-test compares
        // the trees of two runs, and g++ is given the same -I itself.
        std::filesystem::remove(into + "/compile_commands.json", error);
        std::filesystem::remove_all(into + "/build", error);
        std::filesystem::remove(into + "/CMakePresets.json", error);
        AddCheck(*shape);
        if (!WriteShapeFiles(*shape, into, dir))
            return 2;
        list += (list.empty() ? "" : " ") + shape->tag;
        // A clang precompiled header's build forces <wx/wx.h> through
        // cmake_pch.hxx, as the check's forced header does.
        if (axes[kToolkit] != 0 && axes[kProject] != kClangPch)
            unprecompiled += (unprecompiled.empty() ? "" : " ") + shape->tag;
        if (!shape->defines.empty()) {
            defines += shape->tag;
            for (const std::string& define : shape->defines)
                defines += " " + define;
            defines += "\n";
        }
        values << shape->tag;
        for (size_t value : axes)
            values << " " << value;
        values << "\n";
        shapes.push_back(std::move(shape));
    }
    if (!WriteMain(dir, shapes) || !(std::ofstream(dir + "/shapes") << list << "\n"))
        return 2;
    if (!(std::ofstream(dir + "/unprecompiled") << unprecompiled << "\n") ||
        !(std::ofstream(dir + "/defines") << defines))
        return 2;
    if (!(std::ofstream(dir + "/twins") << twinned << " " << compared << " " << comparedLines << "\n") ||
        !(std::ofstream(dir + "/twinned") << twinnedTags << "\n"))
        return 2;
    std::ofstream counts(dir + "/written");
    for (const char* wizard : kWizards)
        if (ShapeBreak() == "nothing")
            counts << wizard << " 0 0\n";
        else
            counts << wizard << " " << written[wizard] << " " << refused[wizard] << "\n";
    std::cout << shapes.size() << " shapes\n";
    return failures ? 1 : 0;
}
