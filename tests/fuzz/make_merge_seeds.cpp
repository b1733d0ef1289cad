// Writes the seed corpora of the wizard merge targets (fuzz_merge_*; their
// input: MergeFuzzInput.h): per language, the class as the class wizard
// lays it down (the merge tests' fixture), the fixture class below a file
// of the consumer checks' corpora (given, with the language of their
// ending), a fresh skeleton with its new-class marker, the class
// wizard's start, and per language a file of the shapes the readers and
// the spellers decide on (for C++ with the headers it includes, a chain of
// them; for C# with another file of the program).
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
                  const OtherFiles& files)
{
    fuzz::MergeInput input;
    bool same = fuzz::DecodeMergeInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &input) &&
                WithoutLastBreak(Joined(input.header)) == WithoutLastBreak(header) &&
                WithoutLastBreak(Joined(input.source)) == WithoutLastBreak(source) &&
                input.files.size() == files.size();
    for (size_t i = 0; same && i < files.size(); ++i)
        same = input.files[i].path.utf8_string() == files[i].first &&
               WithoutLastBreak(Joined(input.files[i].lines)) == WithoutLastBreak(files[i].second);
    if (!same) {
        fprintf(stderr, "the seed %s does not decode into the files it was written of\n",
                static_cast<const char*>(name.utf8_str()));
        g_ok = false;
    }
}

// Writes a merge target's seed of the files, checked.
void WriteMergeSeed(const wxString& dir, const wxString& name, const Language& language, const uint8_t (&choice)[3],
                    const std::string& names, const std::string& header, const std::string& source,
                    const OtherFiles& files)
{
    const std::string bytes = fuzz::EncodeMergeInput(language.code, choice, names, header, source, files);
    CheckDecodes(name, bytes, header, source, files);
    WriteSeed(dir, name, bytes);
}

// The merge targets' seeds of one pair of files: a new handler, menu
// handler and getter of the fixture's class MyDialog.
void WriteMergeSeeds(const wxString& corpus, const wxString& name, const Language& language, const std::string& header,
                     const std::string& source, const OtherFiles& files = {})
{
    // The button's row and its click; a menu entry's selection; a button
    // as the getter's control type.
    const uint8_t handler[3] = {1, 0, 0};
    WriteMergeSeed(corpus + "/fuzz_merge_handler", name, language, handler,
                   "MyDialog ID_BUY OnBuy docPnxClass doc_pnx", header, source, files);
    const uint8_t menu[3] = {0, 0, 0};
    WriteMergeSeed(corpus + "/fuzz_merge_menu_handler", name, language, menu,
                   "MyDialog ID_OPEN OnOpen docPnxClass doc_pnx", header, source, files);
    const uint8_t getter[3] = {1, 0, 0};
    WriteMergeSeed(corpus + "/fuzz_merge_getter", name, language, getter, "MyDialog ID_BUY  docPnxClass doc_pnx",
                   header, source, files);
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
    for (int i = 2; i < argc; ++i) {
        const wxFileName path(wxString::FromUTF8(argv[i]));
        const wxString ext = path.GetExt();
        const Language& language = ext == "py" ? kLanguages[1] : ext == "cs" ? kLanguages[3] : kLanguages[2];
        const std::string text = ReadFile(path.GetFullPath()) + "\n" + Text(fixtures::ClassWizardClass(language.file));
        WriteMergeSeeds(corpus, path.GetFullName(), language, std::string(), text);
    }
    return g_ok ? 0 : 1;
}
