// Writes the seed corpora of the wizard merge targets (fuzz_merge_*; their
// input: MergeFuzzInput.h): per language, the class as the class wizard
// lays it down (the merge tests' fixture), the fixture class below a file
// of the consumer checks' corpora (given, with the language of their
// ending), a fresh skeleton with its new-class marker, the class
// wizard's start, and per language a file of the shapes the readers and
// the spellers decide on (for C++ with the headers it includes, a chain of
// them; for C# with another file of the program), and one of each
// construct of the files that say how the file is built or run (a build
// database, a C# project and its Directory.Build files, Python packages'
// __init__.py).
// Usage: fuzz_make_merge_seeds CORPUS_DIRECTORY [FILE.py|FILE.pl|FILE.pm|FILE.cs...]
#include "MergeFuzzInput.h"
#include "codegen/SourceSkeletons.h"
#include "wizards/class_fixtures.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace {

bool g_ok = true;

void WriteSeed(const wxString& dir, const wxString& name, const std::string& bytes)
{
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(dir + "/" + name, "wb");
    if (!file.IsOpened() || !file.Write(bytes.data(), bytes.size()) || !file.Close()) {
        fprintf(stderr, "cannot write %s/%s\n", static_cast<const char*>(dir.utf8_str()),
                static_cast<const char*>(name.utf8_str()));
        g_ok = false;
    }
}

std::string Text(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}

struct Language
{
    int code;  // byte 0 of the input
    const char* name;
    MarkerFile file;
};

const Language kLanguages[] = {{0, "cpp", MarkerFile::CppSource},
                               {1, "python", MarkerFile::Python},
                               {2, "perl", MarkerFile::Perl},
                               {3, "csharp", MarkerFile::CSharp}};

using OtherFiles = std::vector<std::pair<std::string, std::string>>;

// A text as lines split at "\n" give it back, but for a last line break.
std::string Joined(const SourceLines& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i].utf8_string();
    return text;
}

std::string WithoutLastBreak(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The seed as the targets decode it holds the files it was written of: a
// seed whose header or included file went into another part would seed
// nothing of what it was written for.
void CheckDecodes(const wxString& name, const std::string& bytes, const std::string& header, const std::string& source,
                  const OtherFiles& files, const std::string& folder, const std::vector<std::string>& fifos)
{
    fuzz::MergeInput input;
    bool same = fuzz::DecodeMergeInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &input) &&
                input.folder == folder &&
                WithoutLastBreak(Joined(input.header)) == WithoutLastBreak(header) &&
                WithoutLastBreak(Joined(input.source)) == WithoutLastBreak(source) &&
                input.files.size() == files.size() + fifos.size();
    for (size_t i = 0; same && i < files.size(); ++i)
        same = !input.files[i].fifo && input.files[i].path.utf8_string() == files[i].first &&
               WithoutLastBreak(Joined(input.files[i].lines)) == WithoutLastBreak(files[i].second);
    for (size_t i = 0; same && i < fifos.size(); ++i)
        same = input.files[files.size() + i].fifo && input.files[files.size() + i].pathBytes == fifos[i];
    if (!same) {
        fprintf(stderr, "the seed %s does not decode into the files it was written of\n",
                static_cast<const char*>(name.utf8_str()));
        g_ok = false;
    }
}

// Writes a merge target's seed of the files, checked.
void WriteMergeSeed(const wxString& dir, const wxString& name, const Language& language, const uint8_t (&choice)[3],
                    const std::string& names, const std::string& header, const std::string& source,
                    const OtherFiles& files, const std::string& folder = std::string(),
                    const std::vector<std::string>& fifos = {})
{
    const std::string bytes =
        fuzz::EncodeMergeInput(language.code, choice, names, header, source, files, folder, fifos);
    CheckDecodes(name, bytes, header, source, files, folder, fifos);
    WriteSeed(dir, name, bytes);
}

// The merge targets' seeds of one pair of files: a new handler, menu
// handler and getter of the fixture's class MyDialog.
void WriteMergeSeeds(const wxString& corpus, const wxString& name, const Language& language, const std::string& header,
                     const std::string& source, const OtherFiles& files = {}, const std::string& folder = std::string(),
                     const std::vector<std::string>& fifos = {})
{
    // The button's row and its click; a menu entry's selection; a button
    // as the getter's control type.
    const uint8_t handler[3] = {1, 0, 0};
    WriteMergeSeed(corpus + "/fuzz_merge_handler", name, language, handler,
                   "MyDialog ID_BUY OnBuy docPnxClass doc_pnx", header, source, files, folder, fifos);
    const uint8_t menu[3] = {0, 0, 0};
    WriteMergeSeed(corpus + "/fuzz_merge_menu_handler", name, language, menu,
                   "MyDialog ID_OPEN OnOpen docPnxClass doc_pnx", header, source, files, folder, fifos);
    const uint8_t getter[3] = {1, 0, 0};
    WriteMergeSeed(corpus + "/fuzz_merge_getter", name, language, getter, "MyDialog ID_BUY  docPnxClass doc_pnx",
                   header, source, files, folder, fifos);
}

// ---- The shapes the readers and the spellers decide on -----------------------------

// C++: the class MyDialog of two bases in an inline namespace, a
// using-directive, the generated header included, which includes a file
// of its own by a path the reader joins to its directory ("sub/defs.h"
// includes "more.h": "sub/more.h"); the identifier bound both by the
// generated header and in the class's namespace (written from the global
// namespace), a macro from an included file in the class's head.
const char kCppHeader[] = R"(#include <wx/wx.h>
#include "shop_pnx.h"

namespace shop {
inline namespace v2 {
using namespace sales;

// PNX: class declarations

class SHOP_API MyDialog: public wxDialog, private Receipt
{
public:
    MyDialog( wxWindow *parent, wxWindowID id, const wxString &title );

    // PNX: method declarations for MyDialog

private:
    // PNX: member variable declarations for MyDialog

private:
    // PNX: handler declarations for MyDialog
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};

}  // namespace v2
}  // namespace shop
)";

const char kCppSource[] = R"(#include "user.h"

namespace shop {
inline namespace v2 {
const int ID_BUY = 5;

// PNX: class implementations

// PNX: event table for MyDialog

BEGIN_EVENT_TABLE(MyDialog,wxDialog)
    EVT_BUTTON( wxID_OK, MyDialog::OnOk )
END_EVENT_TABLE()

MyDialog::MyDialog( wxWindow *parent, wxWindowID id, const wxString &title ) :
    wxDialog( parent, id, title )
{
    // PNX: dialog function MyDialogFunc for MyDialog
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for MyDialog

void MyDialog::OnOk(wxCommandEvent &event)
{
    event.Skip();
}

}  // namespace v2
}  // namespace shop
)";

const char kCppGenerated[] = R"(#include "sub/defs.h"

const int ID_BUY = 10100;
const int ID_OPEN = 10101;
wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );
)";

const char kCppDefs[] = R"(#include "more.h"
#define SHOP_API
namespace sales {
#if SHOP_LEVEL > 1
class Receipt : public Base<int>, protected ::sales::Total
#elif defined(SHOP_OLD)
class Receipt : public Base<Total<int>>
#else
class Receipt
#endif
{
public:
    int total;
};
}
)";

const char kCppMore[] = R"(#define SHOP_LEVEL 2
template <class T> class Base {};
namespace sales { class Total {}; }
)";

// Python: a head and a call continued after ",\", the generated module
// imported by importlib, a global, annotations.
const char kPython[] = R"(# PNX: classes

import importlib
import wx
doc_pnx = importlib.import_module("doc_pnx")
from doc_pnx import (MyDialogFunc,
                     ID_BUY)

total: int = 0

def reset():
    global total
    total = 0

class MyDialog(wx.Dialog,               object):
    count: int = 0
    def __init__(self, parent, id, title,        pos = wx.DefaultPosition):
        wx.Dialog.__init__(self, parent, id, title,                           pos)

        # PNX: dialog function MyDialogFunc for MyDialog
        MyDialogFunc( self, True )

        # PNX: handler declarations for MyDialog
        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

    # PNX: methods for MyDialog

    # PNX: handler implementations for MyDialog

    def OnOk(self, event) -> None:
        event.Skip(True)
)";

// Perl: the object made by "bless {}" keeping its window in a field, a
// binding through a closure, a second package with a signature.
const char kPerl[] = R"(# PNX: classes

package MyDialog;

use strict;
use Wx qw(wxID_OK);

sub new {
    my( $class, $parent ) = @_;
    my $self = bless {}, $class;
    my $dlg = $self->{dlg} = Wx::Dialog->new( $parent, -1, "Buy" );

    # PNX: dialog function MyDialogFunc for MyDialog
    &main::MyDialogFunc( $dlg, 1 );

    # PNX: handler declarations for MyDialog
    Wx::Event::EVT_BUTTON( $dlg, wxID_OK, sub { $self->OnOk($_[1]) } );

    $self;
}

# PNX: methods for MyDialog

# PNX: handler implementations for MyDialog

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package Receipt;
use parent -norequire, 'Wx::Panel';

sub init ($self, %args) {
    my $total = 0;
    return $self;
}

package main;
)";

// C#: "using static", an alias, a file-scoped namespace, a class of a base
// and an interface; the program's other file declares the generated class.
const char kCSharp[] = R"(using System;
using static System.Math;
using Ids = docPnxClass;
using wx;

namespace Shop;

// PNX: classes

public class MyDialog: Dialog, IDisposable
{
    public MyDialog(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for MyDialog
        docPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for MyDialog
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for MyDialog

    // PNX: handler implementations for MyDialog

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }
}
)";

const char kCSharpOther[] = R"(namespace Shop;

public static class docPnxClass
{
    public const int ID_BUY = 10100;
    public static void MyDialogFunc(wx.Window parent, bool callFit) {}
}
)";

void WriteShapeSeeds(const wxString& corpus)
{
    const OtherFiles cppFiles = {{"user.h", kCppHeader},
                                 {"shop_pnx.h", kCppGenerated},
                                 {"sub/defs.h", kCppDefs},
                                 {"sub/more.h", kCppMore}};
    WriteMergeSeeds(corpus, "shapes_cpp", kLanguages[0], kCppHeader, kCppSource, cppFiles);
    WriteMergeSeeds(corpus, "shapes_python", kLanguages[1], std::string(), kPython);
    WriteMergeSeeds(corpus, "shapes_perl", kLanguages[2], std::string(), kPerl);
    WriteMergeSeeds(corpus, "shapes_csharp", kLanguages[3], std::string(), kCSharp,
                    {{"Shop.Ids.cs", kCSharpOther}});
    // A NUL inside a line of each language's file.
    const std::string nul("\0", 1);
    WriteMergeSeeds(corpus, "nul_perl", kLanguages[2], std::string(),
                    std::string(kPerl).insert(std::string(kPerl).find("    $self;"), "my $dummy = 1;" + nul + " "));
    WriteMergeSeeds(corpus, "nul_cpp", kLanguages[0], std::string(kCppHeader).insert(0, "// a" + nul + "b\n"),
                    kCppSource, cppFiles);
    // The class wizard: a class of a base the user names below the marker
    // of each shape's file.
    const uint8_t other[3] = {0x06, 0x0f, 0x30};
    const struct
    {
        const Language& language;
        const char* name;
        std::string header;
        std::string source;
        OtherFiles files;
    } plans[] = {
        {kLanguages[0], "shapes_cpp", kCppHeader, kCppSource, cppFiles},
        {kLanguages[1], "shapes_python", std::string(), kPython, {}},
        {kLanguages[2], "shapes_perl", std::string(), kPerl, {}},
        {kLanguages[3], "shapes_csharp", std::string(), kCSharp, {{"Shop.Ids.cs", kCSharpOther}}},
    };
    for (const auto& plan : plans)
        WriteMergeSeed(corpus + "/fuzz_merge_class", plan.name, plan.language, other,
                       "Receipt2 MyDialogFunc sales::Receipt doc_pnx docPnxClass", plan.header, plan.source,
                       plan.files);
}

// ---- The project's files the readers read from the tree ----------------------------
//
// One seed of each construct of the files that say how the user's file is
// built or run, each in a tree of the shapes' files (MergeFuzzInput.h:
// "@@root" stands for the tree's absolute path).

// C++: the source and its header in src/, the headers they include in
// include/, found through the database's -I or -iquote.
const OtherFiles kCppIncludeFolder = {{"include/shop_pnx.h", kCppGenerated},
                                      {"include/sub/defs.h", kCppDefs},
                                      {"include/sub/more.h", kCppMore}};

OtherFiles CppTree(const std::string& databasePath, const std::string& database, OtherFiles more = {})
{
    OtherFiles files = kCppIncludeFolder;
    files.emplace_back(databasePath, database);
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

struct ProjectSeed
{
    const char* name;
    const Language& language;
    OtherFiles files;
    // The file's folder in the tree.
    std::string folder;
    // FIFOs no one writes into, where the readers look for files.
    std::vector<std::string> fifos = {};
};

std::vector<ProjectSeed> ProjectSeeds()
{
    const Language& cpp = kLanguages[0];
    const Language& python = kLanguages[1];
    const Language& csharp = kLanguages[3];
    return {
        // The database's "arguments" form, in build/ above the source: -I
        // relative to the entry's directory, -D, -U.
        {"database_arguments", cpp,
         CppTree("build/compile_commands.json", R"([
{
  "directory": "@@root/build",
  "arguments": ["/usr/bin/c++", "-I../include", "-DSHOP_LEVEL=2", "-DSHOP_API=", "-U", "SHOP_OLD",
                "-std=c++17", "-o", "user.o", "-c", "@@root/src/user.cpp"],
  "file": "../src/user.cpp",
  "output": "user.o"
}
]
)"),
         "src"},
        // The "command" form, split as a shell splits it: -iquote, -isystem
        // of a folder with a blank, a joined -I, quotes and backslashes; the
        // entry of the source's header's stem beside it.
        {"database_command", cpp,
         CppTree("src/compile_commands.json", R"([
{"directory": "@@root", "file": "src/other.cpp", "command": "c++ -Iinclude -c src/other.cpp"},
{"directory": "@@root", "file": "src/user.cc",
 "command": "c++ -iquote include -isystem 'third party' -I\"include/sub\" -DNAME=\\\"shop\\\" -D 'SHOP_API=' -c src/user.cc"}
]
)",
                 {{"third party/vector.h", "#define THIRD 1\n"}}),
         "src"},
        // Forced headers: -include of the generated header, which the
        // header then needn't include; a relative one found in the entry's
        // directory.
        {"database_include", cpp,
         CppTree("compile_commands.json", R"([{"directory": "@@root/src", "file": "user.cpp",
  "arguments": ["g++", "-include", "../include/shop_pnx.h", "-include", "forced.h", "-DSHOP_LEVEL", "-c", "user.cpp"]}]
)",
                 {{"src/forced.h", "#define FORCED 1\nconst int ID_FORCED = 1;\n"}}),
         "src"},
        // What CMake writes for clang with a precompiled header, and an
        // option file: -Xclang pairs, -include-pch, "@file".
        {"database_pch", cpp,
         CppTree("build/compile_commands.json", R"([{"directory": "@@root/build", "file": "@@root/src/user.cpp",
  "command": "/usr/bin/clang++ -I@@root/include -Xclang -include-pch -Xclang cmake_pch.hxx.pch -Xclang -include -Xclang @@root/build/cmake_pch.hxx @flags.rsp -isysroot / -nostdinc++ -o user.o -c @@root/src/user.cpp"}]
)",
                 {{"build/cmake_pch.hxx", "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n"},
                  {"build/flags.rsp", "-I@@root/include -DSHOP_LEVEL=3\n"}}),
         "src"},
        // Entries a reader skips: not objects, a relative directory, a file
        // that is no string, escapes, a lone surrogate, and the file's own
        // entry last.
        {"database_odd", cpp,
         CppTree("compile_commands.json", R"([1, "x", null, {},
{"directory": "build", "file": "src/user.cpp", "arguments": ["c++", "-Iwrong"]},
{"directory": "@@root", "file": 7, "command": "c++"},
{"directory": "@@root", "file": "src/user.cpp", "arguments": ["c++", 5]},
{"directory": "@@root/\u0073rc", "file": "\ud800.cpp", "command": "c++ -I\"unclosed"},
{"directory": "@@root", "file": "src/user.cpp", "command": "c++ -I include -D \\\n -c src/user.cpp"}
]
)"),
         "src"},
        // C#: an SDK project beside the file, an item of a file above it,
        // one taken out by a pattern.
        {"csproj_sdk", csharp,
         {{"app/Shop.csproj", R"(<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <OutputType>WinExe</OutputType>
    <TargetFramework>net8.0</TargetFramework>
  </PropertyGroup>
  <ItemGroup>
    <Compile Include="..\Shared\Ids.cs" />
    <Compile Remove="Legacy\**" />
    <Compile Remove="**/*.Designer.cs" />
  </ItemGroup>
</Project>
)"},
          {"Shared/Ids.cs", kCSharpOther},
          {"app/Legacy/Old.cs", "namespace Shop; public class MyDialog { }\n"},
          {"app/Form.Designer.cs", "namespace Shop; static class docPnxClass { }\n"}},
         "app"},
        // An old-style project: only the files it lists, and the tools'
        // import that makes it read the Directory.Build files.
        {"csproj_old_style", csharp,
         {{"app/Shop.csproj", R"(<?xml version="1.0" encoding="utf-8"?>
<Project ToolsVersion="15.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup>
    <Compile Include="user.cs" />
    <Compile Include="Ids.cs" />
  </ItemGroup>
  <Import Project="$(MSBuildToolsPath)\Microsoft.CSharp.targets" />
</Project>
)"},
          {"app/Ids.cs", kCSharpOther},
          {"app/Other.cs", "namespace Shop; public class Receipt { }\n"}},
         "app"},
        // Directory.Build.props with a wildcard item and the default items
        // off, Directory.Build.targets taking a file out.
        {"directory_build", csharp,
         {{"Directory.Build.props", R"(<Project>
  <PropertyGroup>
    <EnableDefaultCompileItems>false</EnableDefaultCompileItems>
  </PropertyGroup>
  <ItemGroup>
    <Compile Include="..\Shared\**\*.cs" />
    <Compile Include="*.cs" />
  </ItemGroup>
</Project>
)"},
          {"Directory.Build.targets", R"(<Project>
  <ItemGroup>
    <Compile Remove="Shared/Old/*.cs" />
  </ItemGroup>
</Project>
)"},
          {"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"></Project>\n"},
          {"Shared/Gen/Ids.cs", kCSharpOther},
          {"Shared/Old/Ids.cs", "public static class docPnxClass { public const int ID_BUY = 1; }\n"}},
         "app"},
        // The SDK's global usings: Using items (an alias, a static one),
        // ImplicitUsings.
        {"csproj_using", csharp,
         {{"app/Shop.csproj", R"(<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <ImplicitUsings>enable</ImplicitUsings>
  </PropertyGroup>
  <ItemGroup>
    <Using Include="wx" />
    <Using Include="System.Math" Static="true" />
    <Using Include="Shop.docPnxClass" Alias="Ids" />
    <Using Remove="System.Linq" />
  </ItemGroup>
</Project>
)"},
          {"app/Ids.cs", kCSharpOther}},
         "app"},
        // A project file of the tree imported, with a plain item, and one
        // of the tools'.
        {"csproj_import", csharp,
         {{"app/Shop.csproj", R"xml(<Project Sdk="Microsoft.NET.Sdk">
  <Import Project="..\Common\common.targets" />
  <Import Project="$(MSBuildExtensionsPath)\Sdk.targets" Condition="Exists('x')" />
</Project>
)xml"},
          {"Common/common.targets", R"(<Project>
  <ItemGroup>
    <Compile Include="..\Shared\Ids.cs" />
  </ItemGroup>
</Project>
)"},
          {"Shared/Ids.cs", kCSharpOther}},
         "app"},
        // Items a Condition adds or takes out, a property in a path, a
        // library referenced.
        {"csproj_condition", csharp,
         {{"app/Shop.csproj", R"(<Project Sdk="Microsoft.NET.Sdk">
  <ItemGroup Condition="'$(Configuration)' == 'Debug'">
    <Compile Include="..\Debug\Ids.cs" />
  </ItemGroup>
  <ItemGroup>
    <Compile Remove="$(Legacy)\**" />
    <Compile Include="Extra.cs" Condition="'$(OS)' != 'Windows_NT'" />
    <ProjectReference Include="..\Lib\Lib.csproj" />
  </ItemGroup>
</Project>
)"},
          {"Debug/Ids.cs", kCSharpOther},
          {"app/Extra.cs", "namespace Shop; class Extra { }\n"},
          {"Lib/Lib.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><PropertyGroup><OutputType>Library</OutputType>"
                             "</PropertyGroup></Project>\n"},
          {"Lib/Receipt.cs", "namespace Sales; public class Receipt { public int total; }\n"}},
         "app"},
        // Python: the file in a package whose __init__.py star-imports the
        // generated module of a package below it.
        {"package_star", python,
         {{"shop/__init__.py", "from .gen.doc_pnx import *\n"},
          {"shop/gen/__init__.py", ""},
          {"shop/gen/doc_pnx.py", "import wx\nID_BUY = wx.NewIdRef()\ndef MyDialogFunc(parent, call_fit=True):\n    pass\n"},
          {"shop/helpers.py", ""}},
         "shop"},
        // __all__ and a star import of the module beside, a package in a
        // package.
        {"package_all", python,
         {{"shop/__init__.py", ""},
          {"shop/gui/__init__.py", "from .doc_pnx import *\n__all__ = [\"MyDialogFunc\", \"ID_BUY\"]\n"
                                   "__all__ += [\"ID_OPEN\"]\n"},
          {"shop/gui/doc_pnx.py", "ID_BUY = 1\n"},
          {"shop/gui/dialogs/__init__.py", ""}},
         "shop/gui"},
        // Imports that run or may not: TYPE_CHECKING, try, a del after the
        // import, a function's.
        {"package_conditional", python,
         {{"shop/__init__.py", R"(from typing import TYPE_CHECKING
if TYPE_CHECKING:
    from .doc_pnx import MyDialogFunc
try:
    from .doc_pnx import *
except ImportError:
    pass
from . import helpers
del helpers
def later():
    from .doc_pnx import ID_BUY
)"},
          {"shop/doc_pnx.py", ""},
          {"shop/helpers.py", ""}},
         "shop"},
        // Relative imports up and across: the file two packages down, a
        // folder no module name names, a package folder of a digit.
        {"package_relative", python,
         {{"shop/__init__.py", "from .. import doc_pnx\nfrom ...far import x\nimport shop.gui.doc_pnx as d\n"},
          {"shop/gui/__init__.py", "from . import doc_pnx\nfrom .doc_pnx import ID_BUY as ID_BUY\n"},
          {"shop/gui/doc_pnx.py", ""},
          {"shop/gui/my-views/__init__.py", ""},
          {"shop/gui/2d/__init__.py", ""}},
         "shop/gui"},
        // FIFOs where each reader looks: a nearer database, a header, an
        // option file; a project and its props; a package's __init__.py
        // and a module beside.
        {"fifos_cpp", cpp,
         CppTree("build/compile_commands.json", R"([{"directory": "@@root/build", "file": "@@root/src/user.cpp",
  "command": "c++ -I@@root/include @flags.rsp -include fifo.h -c @@root/src/user.cpp"}]
)"),
         "src", {"src/compile_commands.json", "include/fifo.h", "build/flags.rsp", "build/fifo.h"}},
        {"fifos_csharp", csharp, {{"Shared/Ids.cs", kCSharpOther}}, "app",
         {"app/Shop.csproj", "Directory.Build.props", "app/Other.cs"}},
        {"fifos_python", python, {{"shop/__init__.py", "from .doc_pnx import *\n"}}, "shop/gui",
         {"shop/gui/__init__.py", "shop/gui/doc_pnx.py", "shop/doc_pnx.py"}},
    };
}

void WriteProjectSeeds(const wxString& corpus)
{
    const uint8_t other[3] = {0x06, 0x0f, 0x30};
    for (const ProjectSeed& seed : ProjectSeeds()) {
        const bool cpp = seed.language.code == 0;
        const std::string header = cpp ? kCppHeader : std::string();
        const std::string source = cpp                        ? kCppSource
                                   : seed.language.code == 1 ? kPython
                                                             : kCSharp;
        WriteMergeSeeds(corpus, seed.name, seed.language, header, source, seed.files, seed.folder, seed.fifos);
        WriteMergeSeed(corpus + "/fuzz_merge_class", seed.name, seed.language, other,
                       "Receipt2 MyDialogFunc sales::Receipt doc_pnx docPnxClass", header, source, seed.files,
                       seed.folder, seed.fifos);
    }
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened() || file.Length() < 0) {
        fprintf(stderr, "cannot read %s\n", static_cast<const char*>(path.utf8_str()));
        g_ok = false;
        return bytes;
    }
    bytes.resize(static_cast<size_t>(file.Length()));
    if (file.Read(&bytes[0], bytes.size()) != bytes.size())
        g_ok = false;
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s CORPUS_DIRECTORY [FILE...]\n", argv[0]);
        return 2;
    }
    fuzz::StartMergeFuzzing();
    const wxString corpus = wxString::FromUTF8(argv[1]);
    for (const Language& language : kLanguages) {
        const bool cpp = language.code == 0;
        const std::string header = cpp ? Text(fixtures::ClassWizardClass(MarkerFile::CppHeader)) : std::string();
        WriteMergeSeeds(corpus, wxString("class_") + language.name, language, header,
                        Text(fixtures::ClassWizardClass(language.file)));

        const SkeletonNames names{cpp ? "/p/shop.cpp" : "/p/shop.src", cpp ? "/p/shop.h" : "", "shop"};
        const std::string skeleton = Text(NewSourceSkeleton(language.file, names).lines);
        const std::string skeletonHeader = cpp ? Text(NewSourceSkeleton(MarkerFile::CppHeader, names).lines) : "";
        // A dialog with a handler of every kind, calling its dialog
        // function; and a panel, a frame and a class of a base the user
        // names, with every override.
        const uint8_t dialog[3] = {0x00, 0x00, 0x00};
        WriteSeed(corpus + "/fuzz_merge_class", wxString("skeleton_dialog_") + language.name,
                  fuzz::EncodeMergeInput(language.code, dialog, "BuyDialog BuyDialogFunc  shop_pnx shopPnxClass",
                                         skeletonHeader, skeleton));
        const uint8_t panel[3] = {0xc2, 0xff, 0x1f};
        WriteSeed(corpus + "/fuzz_merge_class", wxString("skeleton_panel_") + language.name,
                  fuzz::EncodeMergeInput(language.code, panel, "ShopPanel", skeletonHeader, skeleton));
        const uint8_t other[3] = {0x36, 0x0f, 0x30};
        WriteSeed(corpus + "/fuzz_merge_class", wxString("skeleton_other_") + language.name,
                  fuzz::EncodeMergeInput(language.code, other, "ShopView ShopFunc wxScrolledCanvas shop_pnx",
                                         skeletonHeader, skeleton));
        // The class fixture's file takes a second class below its marker.
        WriteSeed(corpus + "/fuzz_merge_class", wxString("class_") + language.name,
                  fuzz::EncodeMergeInput(language.code, dialog, "MyDialog2 MyDialogFunc  doc_pnx docPnxClass", header,
                                         Text(fixtures::ClassWizardClass(language.file))));
    }
    WriteShapeSeeds(corpus);
    WriteProjectSeeds(corpus);
    for (int i = 2; i < argc; ++i) {
        const wxFileName path(wxString::FromUTF8(argv[i]));
        const wxString ext = path.GetExt();
        const Language& language = ext == "py" ? kLanguages[1] : ext == "cs" ? kLanguages[3] : kLanguages[2];
        const std::string text = ReadFile(path.GetFullPath()) + "\n" + Text(fixtures::ClassWizardClass(language.file));
        WriteMergeSeeds(corpus, path.GetFullName(), language, std::string(), text);
    }
    return g_ok ? 0 : 1;
}
