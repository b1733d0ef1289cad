// The class MyDialog as the class wizard lays it down below a file's
// new-class marker (the marker line first), in each kind of file: base wxDialog, a constructor that
// calls the dialog function MyDialogFunc, the event table, and the "OnOK()"
// handler ticked (so the class already has a handler, OnOk). The merge
// tests and the handler wizards' consumer check start from it.
#pragma once

#include "codegen/Markers.h"
#include "codegen/SourceSkeletons.h"
#include "items/ControlEvents.h"
#include "wizards/HandlerMerge.h"

#include <initializer_list>

namespace fixtures {

// Each literal becomes its own element in the order given, so an empty literal stays a blank line
// and nothing is split at line breaks or trimmed. Taking a list of char pointers lets the cases
// below pass plain string literals in braces.
inline SourceLines Lines(std::initializer_list<const char*> lines)
{
    SourceLines result;
    for (const char* line : lines)
        result.push_back(line);
    return result;
}

// className replaces every "MyDialog" (the dialog function keeps its name).
inline SourceLines ClassWizardClass(MarkerFile file, const wxString& className = "MyDialog")
{
    SourceLines lines;
    // A file kind without a case would leave the list empty, while SkeletonWithClass reads the
    // first line of what comes back. A new kind therefore needs a case of its own, and its first
    // line must be the new-class marker.
    switch (file) {
    case MarkerFile::CppHeader:
        // The lines of four blanks belong to the text. The generator's test drops the marker line
        // and compares the rest with GenerateClassLines line by line, so an editor that trims
        // trailing blanks here makes it fail.
        lines = Lines({
            "// PNX: class declarations",
            "",
            "//----------------------------------------------------------------------------",
            "// MyDialog",
            "//----------------------------------------------------------------------------",
            "",
            "class MyDialog: public wxDialog",
            "{",
            "public:",
            "    // constructors and destructors",
            "    MyDialog( wxWindow *parent, wxWindowID id, const wxString &title,",
            "        const wxPoint& pos = wxDefaultPosition,",
            "        const wxSize& size = wxDefaultSize,",
            "        long style = wxDEFAULT_DIALOG_STYLE );",
            "    ",
            "    // PNX: method declarations for MyDialog",
            "    ",
            "private:",
            "    // PNX: member variable declarations for MyDialog",
            "    ",
            "private:",
            "    // PNX: handler declarations for MyDialog",
            "    void OnOk( wxCommandEvent &event );",
            "",
            "private:",
            "    DECLARE_EVENT_TABLE()",
            "};",
        });
        break;
    case MarkerFile::CppSource:
        // The constructor's definition repeats no default values, since C++ lets a default
        // argument be given only once, and the header's declaration gives them. The empty last
        // line counts as a line in the comparison with the generator.
        lines = Lines({
            "// PNX: class implementations",
            "",
            "//----------------------------------------------------------------------------",
            "// MyDialog",
            "//----------------------------------------------------------------------------",
            "",
            "// PNX: event table for MyDialog",
            "",
            "BEGIN_EVENT_TABLE(MyDialog,wxDialog)",
            "    EVT_BUTTON( wxID_OK, MyDialog::OnOk )",
            "END_EVENT_TABLE()",
            "",
            "MyDialog::MyDialog( wxWindow *parent, wxWindowID id, const wxString &title,",
            "    const wxPoint &position, const wxSize& size, long style ) :",
            "    wxDialog( parent, id, title, position, size, style )",
            "{",
            "    // PNX: dialog function MyDialogFunc for MyDialog",
            "    MyDialogFunc( this, TRUE );",
            "}",
            "",
            "// PNX: handler implementations for MyDialog",
            "",
            "void MyDialog::OnOk(wxCommandEvent &event)",
            "{",
            "    event.Skip();",
            "}",
            "",
        });
        break;
    // The comparison with the generator's output leaves this kind out, so a change to the Perl
    // lines doesn't show there.
    case MarkerFile::Perl:
        // The class as earlier versions wrote it (a package statement and
        // "package main;" after it), as users' files still hold it.
        lines = Lines({
            "# PNX: classes",
            "",
            "package MyDialog;",
            "",
            "use strict;",
            "use vars qw(@ISA);",
            "",
            "@ISA=qw(Wx::Dialog);",
            "",
            "use Wx qw(wxID_OK);",
            "",
            "sub new {",
            "    my( $class ) = shift;",
            "    my( $this ) = $class->SUPER::new( @_ );",
            "    ",
            "    # PNX: dialog function MyDialogFunc for MyDialog",
            "    &main::MyDialogFunc( $this, 1 );",
            "    ",
            "    # PNX: handler declarations for MyDialog",
            "    Wx::Event::EVT_BUTTON( $this, wxID_OK, \\&OnOk );",
            "    ",
            "    $this;",
            "}",
            "",
            "# PNX: methods for MyDialog",
            "",
            "# PNX: handler implementations for MyDialog",
            "",
            "sub OnOk {",
            "    my( $this, $event ) = @_;",
            "    $event->Skip(1);",
            "}",
            "",
            "package main;",
        });
        break;
    case MarkerFile::Python:
        lines = Lines({
            "# PNX: classes",
            "",
            "class MyDialog(wx.Dialog):",
            "    def __init__(self, parent, id, title,",
            "        pos = wx.DefaultPosition, size = wx.DefaultSize,",
            "        style = wx.DEFAULT_DIALOG_STYLE ):",
            "        wx.Dialog.__init__(self, parent, id, title, pos, size, style)",
            "        ",
            "        # PNX: dialog function MyDialogFunc for MyDialog",
            "        MyDialogFunc( self, True )",
            "        ",
            "        # PNX: handler declarations for MyDialog",
            "        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)",
            "",
            "    # PNX: methods for MyDialog",
            "",
            "    # PNX: handler implementations for MyDialog",
            "",
            "    def OnOk(self, event):",
            "        event.Skip(True)",
            "",
        });
        break;
    case MarkerFile::CSharp:
        lines = Lines({
            "// PNX: classes",
            "",
            "public class MyDialog: Dialog",
            "{",
            "    public MyDialog(Window parent, int id, string title, Point pos, Size size, uint style)",
            "        : base( parent, id, title, pos, size, style)",
            "    {",
            "        // PNX: dialog function MyDialogFunc for MyDialog",
            "        docPnxClass.MyDialogFunc( this, true );",
            "    ",
            "        // PNX: handler declarations for MyDialog",
            "        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));",
            "    }",
            "    ",
            "    // PNX: methods for MyDialog",
            "    ",
            "    // PNX: handler implementations for MyDialog",
            "",
            "    public void OnOk(object sender, Event e)",
            "    {",
            "        e.Skip();",
            "    }",
            "    ",
            "}",
        });
        break;
    }
    // The renaming is plain text replacement, so the class head, the constructor, the qualified
    // handler names and the names behind the markers change together and go on agreeing with each
    // other.
    if (className != "MyDialog")
        for (wxString& line : lines) {
            // The function's name begins with the class's, so it is put out of the way before the
            // class is renamed. With className "Shop", "dialog function MyDialogFunc for MyDialog"
            // becomes "@FUNC@ for MyDialog", then "@FUNC@ for Shop", then "MyDialogFunc for Shop".
            // Without the detour, or with the steps in another order, the function would turn into
            // "ShopFunc".
            line.Replace("MyDialogFunc", "@FUNC@");
            line.Replace("MyDialog", className);
            line.Replace("@FUNC@", "MyDialogFunc");
        }
    return lines;
}

// A new-file skeleton of the kind with ClassWizardClass below its
// new-class marker, in place of the marker's line.
inline SourceLines SkeletonWithClass(MarkerFile file, const SkeletonNames& names = {"/p/app.src", "/p/app.h", "doc"})
{
    SourceLines lines = NewSourceSkeleton(file, names).lines;
    const SourceLines cls = ClassWizardClass(file);
    // The marker must match as a whole line, indentation included. Where no line matches, the
    // skeleton comes back without the class and without a sign of it.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == cls[0]) {
            // The class's lines begin with the marker themselves, so the skeleton's own marker
            // goes first. Keeping both would leave the marker in the file twice, which PlanClass
            // refuses.
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), cls.begin(), cls.end());
            break;
        }
    return lines;
}

// The event-handler wizard's choices for a click of MyDialog's button
// ID_SEND, handled by `method`.
inline HandlerChoices ButtonClickChoices(const wxString& method, const wxString& csharpClass = "docPnxClass")
{
    HandlerChoices choices;
    choices.className = "MyDialog";
    choices.row = FindControlEvents("wxButton");
    // The event is looked up by the text of its macro among the events of the wxButton row, so the
    // choices point at a table entry as the wizard's would. Without an EVT_BUTTON entry the event
    // would keep its initial value.
    for (const ControlEvent* event : choices.row->Events())
        if (wxString(event->macro) == "EVT_BUTTON")
            choices.event = event;
    choices.controlId = "ID_SEND";
    choices.method = method;
    // The default is the class that ClassWizardClass names in its C# lines,
    // "docPnxClass.MyDialogFunc", so that both fixtures speak of the same resource class.
    choices.csharpClass = csharpClass;
    return choices;
}

}  // namespace fixtures
