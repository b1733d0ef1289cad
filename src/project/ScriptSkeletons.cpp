// The script skeletons: one file each for Python, Perl and C#, with a frame
// class and an application class, the frame's bars and handlers as chosen.
#include "project/Skeletons.h"

#include "codegen/CodeStream.h"
#include "codegen/Markers.h"

namespace {

// The rules end in their own line break, so the text that follows starts on a new line.
const char kHashRule[] = "#----------------------------------------------------------------------------\n";
const char kSlashRule[] = "//----------------------------------------------------------------------------\n";
// Used inside the C# application class, hence the indentation of a member.
const char kIndentedSlashRule[] = "    //---------------------------------------------------------------------\n";

// Writes one marker line and adds the line break. The class name stays empty for Marker::Classes,
// which stands at file level; the other markers are written with the frame class they belong to.
void WriteScriptMarker(CodeStream& out, MarkerFile file, Marker marker, const wxString& className = wxString())
{
    out << MarkerLine(file, marker, className) << "\n";
}

}  // namespace

// Writes the script from top to bottom in one pass: header and imports, the frame class, the
// application class, then the statements that start the program. The same option is tested in
// several places, once for a call or binding and again for the method it needs, so these tests
// must stay in step. With base "demo" the import line reads "from demo_pnx import *", which brings
// the generated functions into the script under their bare names.
void WritePythonSkeleton(CodeStream& out, const SkeletonOptions& o, const wxString& base)
{
    const wxString& frame = o.frameClassName;
    const MarkerFile file = MarkerFile::Python;
    // The text is ASCII, which is UTF-8 as it stands.
    out << "#!/usr/bin/env python3\n"
        << "# -*- coding: utf-8 -*-\n"
        << kHashRule << "# Name:         " << base << ".py\n"
        << "# Author:       XXXX\n"
        << "# Created:      XX/XX/XX\n"
        << "# Copyright:    \n"
        << kHashRule << "\n"
        << "import wx\n\n"
        << "from " << base << "_pnx import *\n\n\n";
    // Class definitions follow this marker at file level, so it takes no class name.
    WriteScriptMarker(out, file, Marker::Classes);
    out << "\n"
        << "class " << frame << "(wx.Frame):\n"
        << "    def __init__(self, parent, id, title,\n"
        << "        pos = wx.DefaultPosition, size = wx.DefaultSize,\n"
        << "        style = wx.DEFAULT_FRAME_STYLE ):\n"
        << "        wx.Frame.__init__(self, parent, id, title, pos, size, style)\n"
        << "        \n";
    // The method called here is written further down under the same option. If the two tests
    // differed, the constructor would call a method that does not exist and the program would stop
    // at start.
    if (o.menuBarSkeleton)
        out << "        self.CreateMyMenuBar()\n        \n";
    if (o.toolBarSkeleton)
        out << "        self.CreateMyToolBar()\n        \n";
    // CreateStatusBar belongs to wx.Frame itself, so no method is written for it. It must come
    // before SetStatusText, which needs the bar.
    if (o.statusBarSkeleton)
        out << "        self.CreateStatusBar(1)\n"
            << "        self.SetStatusText(\"Welcome!\")\n"
            << "        \n";
    out << "        # insert main window here\n"
        << "        \n";
    // The bindings stand inside __init__, because they need self and must be in place before the
    // frame is shown. A binding names a method that the last section of the class writes under the
    // same option; Python looks up self.OnAbout when the line runs, so a missing method fails
    // there and not at the first event.
    WriteScriptMarker(out, file, Marker::HandlerDeclarations, frame);
    if (o.onAboutHandler)
        out << "        self.Bind(wx.EVT_MENU, self.OnAbout, id=wx.ID_ABOUT)\n";
    if (o.onQuitHandler)
        out << "        self.Bind(wx.EVT_MENU, self.OnQuit, id=wx.ID_EXIT)\n";
    if (o.onCloseWindowHandler)
        out << "        self.Bind(wx.EVT_CLOSE, self.OnCloseWindow)\n";
    if (o.onSizeHandler)
        out << "        self.Bind(wx.EVT_SIZE, self.OnSize)\n";
    if (o.onUpdateUIHandler)
        out << "        self.Bind(wx.EVT_UPDATE_UI, self.OnUpdateUI)\n";
    out << "        \n";
    // From here on the text is at the indentation of the class body, four spaces, which ends
    // __init__ for Python.
    WriteScriptMarker(out, file, Marker::Methods, frame);
    out << "    \n";
    if (o.menuBarSkeleton) {
        out << "    def CreateMyMenuBar(self):\n";
        // The generated function returns the complete menu bar, and its bare name works because of
        // the star import at the top.
        if (o.useMenuBarResource) {
            out << "        self.SetMenuBar( " << kSkeletonMenuBarFunction << "() )\n";
        } else {
            // The hand-written menu offers the commands whose handlers were chosen. With neither
            // handler the File menu is still appended, just without entries.
            out << "        file_menu = wx.Menu()\n";
            if (o.onAboutHandler)
                out << "        file_menu.Append(wx.ID_ABOUT, \"About...\", \"Program info\")\n";
            if (o.onQuitHandler)
                out << "        file_menu.Append(wx.ID_EXIT, \"Quit...\", \"Quit program\")\n";
            out << "        \n"
                << "        menu_bar = wx.MenuBar()\n"
                << "        menu_bar.Append(file_menu, \"File\")\n"
                << "        \n"
                << "        self.SetMenuBar(menu_bar)\n";
        }
        out << "    \n";
    }
    if (o.toolBarSkeleton) {
        out << "    def CreateMyToolBar(self):\n"
            << "        tb = self.CreateToolBar(wx.TB_HORIZONTAL|wx.NO_BORDER)\n";
        // The tool bar is created here in both cases. With a resource it is handed to the
        // generated function to be filled; otherwise a commented sample shows how to add a tool,
        // and Realize follows it because tools take effect only after that call.
        if (o.useToolBarResource)
            out << "        " << kSkeletonToolBarFunction << "( tb )\n";
        else
            out << "        \n"
                << "        # tb.AddTool( wx.ID_EXIT, \"Quit\", wx.Bitmap(...,wx.BITMAP_TYPE_PNG) )\n"
                << "        \n"
                << "        tb.Realize()\n";
        out << "    \n";
    }
    // The handler methods below must carry the exact names used in the Bind lines of the
    // constructor.
    WriteScriptMarker(out, file, Marker::HandlerImplementations, frame);
    out << "    \n";
    // The doubled backslash puts the two characters \n into the script, where Python turns them
    // into a line break. A single one would break the string literal across two lines of the
    // script.
    if (o.onAboutHandler)
        out << "    def OnAbout(self, event):\n"
            << "        dialog = wx.MessageDialog(self, \"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\",\n"
            << "            \"About SuperApp\", wx.OK|wx.ICON_INFORMATION )\n"
            << "        dialog.CentreOnParent()\n"
            << "        dialog.ShowModal()\n"
            << "        dialog.Destroy()\n"
            << "    \n";
    // Close sends the close event, so OnQuit ends in OnCloseWindow when that handler was chosen
    // too, and in the default handling otherwise. The argument True says that the closing cannot
    // be vetoed.
    if (o.onQuitHandler)
        out << "    def OnQuit(self, event):\n        self.Close(True)\n    \n";
    // A bound close handler replaces the default one, so it has to destroy the frame itself;
    // without this the window would stay open.
    if (o.onCloseWindowHandler)
        out << "    def OnCloseWindow(self, event):\n        self.Destroy()\n    \n";
    // Skipping passes the event on to the frame's own size handling, which fits a single child
    // window to the frame.
    if (o.onSizeHandler)
        out << "    def OnSize(self, event):\n        event.Skip(True)\n    \n";
    if (o.onUpdateUIHandler)
        out << "    def OnUpdateUI(self, event):\n        event.Skip(True)\n    \n";
    // The starting statements stand at file level after both classes, since Python runs the file
    // from the top and needs the names defined by then. OnInit has to return True, or the main
    // loop is not entered.
    out << "\n"
        << kHashRule << "\n"
        << "class " << o.appClassName << "(wx.App):\n"
        << "    \n"
        << "    def OnInit(self):\n"
        << "        frame = " << frame << "( None, -1, \"SuperApp\", [20,20], [500,340] )\n"
        << "        frame.Show(True)\n"
        << "        \n"
        << "        return True\n\n"
        << kHashRule << "\n"
        // Messages stay on the terminal the program was started from.
        << "app = " << o.appClassName << "(False)\n"
        << "app.MainLoop()\n\n";
}

// Writes one script with several packages: main loads the generated file, the frame package and
// the application package follow, and main returns at the end to start the program. The order
// matters, because the @ISA assignments are ordinary statements that run as the script proceeds;
// creating the application before them would find no inherited constructor.
void WritePerlSkeleton(CodeStream& out, const SkeletonOptions& o, const wxString& base)
{
    const wxString& frame = o.frameClassName;
    const MarkerFile file = MarkerFile::Perl;
    // "do" reports a failure through $@ instead of stopping, hence the check after it. The file it
    // loads is compiled in package main, which is why the frame package later calls the generated
    // functions with a main:: prefix. With base "demo" the file loaded is "demo_pnx.pl".
    out << "#!/usr/bin/perl\n"
        << kHashRule << "# Name:         " << base << ".pl\n"
        << "# Author:       XXXX\n"
        << "# Created:      XX/XX/XX\n"
        << "# Copyright:    \n"
        << kHashRule << "\n"
        << "use strict;\n"
        << "use Wx;\n"
        << "use FindBin;\n\n"
        // The generated file lies beside this script, wherever it is started
        // from; a missing or broken one stops the program with the reason.
        << "my $generated = \"$FindBin::RealBin/" << base << "_pnx.pl\";\n"
        << "-r $generated or die \"Cannot read $generated: $!\\n\";\n"
        << "do $generated;\n"
        << "die \"Cannot load $generated: $@\" if $@;\n\n"
        << "# constants\n\n";
    WriteScriptMarker(out, file, Marker::Classes);
    // The event functions and wx constants are imported into the frame's package, where the
    // constructor and the handlers use them without a prefix. A handler that needs a further
    // constant needs it added to the "use Wx" list, as "use strict" refuses the bare word.
    out << "\n"
        << "package " << frame << ";\n\n"
        << "use strict;\n"
        << "use vars qw(@ISA);\n\n"
        << "@ISA=qw(Wx::Frame);\n\n"
        << "use Wx::Event qw(EVT_MENU EVT_CLOSE EVT_SIZE EVT_UPDATE_UI);\n"
        << "use Wx qw(wxOK wxID_ABOUT wxID_EXIT wxICON_INFORMATION wxTB_HORIZONTAL wxNO_BORDER);\n\n"
        << "sub new {\n"
        << "    my( $class ) = shift;\n"
        << "    my( $this ) = $class->SUPER::new( @_ );\n\n";
    // As in the Python script, the sub called here is written below under the same option.
    if (o.menuBarSkeleton)
        out << "    $this->CreateMyMenuBar();\n    \n";
    if (o.toolBarSkeleton)
        out << "    $this->CreateMyToolBar();\n    \n";
    if (o.statusBarSkeleton)
        out << "    $this->CreateStatusBar( 1 );\n"
            << "    $this->SetStatusText( \"Welcome!\", 0);\n"
            << "    \n";
    out << "    # insert main window here\n"
        << "    \n";
    // The event functions take the frame as their first argument, so these lines must stand after
    // SUPER::new has made $this and before the closing expression of the sub.
    WriteScriptMarker(out, file, Marker::HandlerDeclarations, frame);
    if (o.onAboutHandler)
        out << "    EVT_MENU( $this, wxID_ABOUT, \\&OnAbout );\n";
    if (o.onQuitHandler)
        out << "    EVT_MENU( $this, wxID_EXIT, \\&OnQuit );\n";
    if (o.onCloseWindowHandler)
        out << "    EVT_CLOSE( $this, \\&OnCloseWindow );\n";
    if (o.onSizeHandler)
        out << "    EVT_SIZE( $this, \\&OnSize );\n";
    if (o.onUpdateUIHandler)
        out << "    EVT_UPDATE_UI( $this, -1, \\&OnUpdateUI );\n";
    // The value of the last expression is what "new" returns, so nothing may be written between
    // "$this;" and the closing brace.
    out << "    \n"
        << "    $this;\n"
        << "}\n\n";
    WriteScriptMarker(out, file, Marker::Methods, frame);
    out << "\n";
    if (o.menuBarSkeleton) {
        out << "sub CreateMyMenuBar {\n"
            << "    my( $this ) = shift;\n"
            << "    \n";
        if (o.useMenuBarResource) {
            // The script is in the frame's package here, so the function loaded into main needs
            // its full name.
            out << "    $this->SetMenuBar( &main::" << kSkeletonMenuBarFunction << "() );\n";
        } else {
            // Builds the menu in the script itself; as in Python, entries appear for the chosen
            // handlers only and the menu bar is set at the end.
            out << "    my( $file_menu ) = Wx::Menu->new();\n";
            if (o.onAboutHandler)
                out << "    $file_menu->Append( wxID_ABOUT, \"About...\", \"Program info\" );\n";
            if (o.onQuitHandler)
                out << "    $file_menu->Append( wxID_EXIT, \"Quit...\", \"Quit program\" );\n";
            out << "    \n"
                << "    my( $menu_bar ) = Wx::MenuBar->new();\n"
                << "    $menu_bar->Append( $file_menu, \"File\" );\n"
                << "    \n"
                << "    $this->SetMenuBar( $menu_bar );\n";
        }
        out << "}\n\n";
    }
    if (o.toolBarSkeleton) {
        out << "sub CreateMyToolBar {\n"
            << "    my( $this ) = shift;\n"
            << "    \n"
            << "    my( $tb ) = $this->CreateToolBar(wxTB_HORIZONTAL|wxNO_BORDER);\n"
            << "    \n";
        // Without a resource the tool bar stays bare, and the sample lines are Perl comments for
        // the user to fill in.
        if (o.useToolBarResource)
            out << "    &main::" << kSkeletonToolBarFunction << "( $tb );\n";
        else
            out << "    # $tb->AddTool( wxID_EXIT, wxBitmap(...,wxBITMAP_TYPE_PNG), \"Quit\" )\n"
                << "    \n"
                << "    # $tb->Realize();\n";
        out << "}\n\n";
    }
    WriteScriptMarker(out, file, Marker::HandlerImplementations, frame);
    out << "\n";
    // The Perl handlers share one frame of text, so a table holds what differs between them.
    struct Handler
    {
        // The option that also decides whether the constructor registers the handler.
        bool on;
        // Must match the name after \& in the constructor. Perl accepts a reference to a sub that
        // does not exist and fails only when the event arrives, so a mismatch does not show at
        // start.
        const char* name;
        // Complete Perl lines, already indented and with their line break, since the closing brace
        // is written directly after them.
        const char* body;
    };
    const Handler handlers[] = {
        {o.onAboutHandler, "OnAbout",
         "    Wx::MessageBox( \"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\",\n"
         "        \"About SuperApp\", wxOK|wxICON_INFORMATION, $this );\n"},
        {o.onQuitHandler, "OnQuit", "    $this->Close(1);\n"},
        {o.onCloseWindowHandler, "OnCloseWindow", "    $this->Destroy();\n"},
        {o.onSizeHandler, "OnSize", "    $event->Skip(1);\n"},
        {o.onUpdateUIHandler, "OnUpdateUI", "    $event->Skip(1);\n"},
    };
    // For onQuitHandler this gives "sub OnQuit {", the line that unpacks $this and $event, a blank
    // line, "$this->Close(1);" and the closing brace.
    for (const Handler& handler : handlers)
        if (handler.on)
            out << "sub " << handler.name << " {\n"
                << "    my( $this, $event ) = @_;\n"
                << "    \n"
                << handler.body << "}\n\n";
    // The final 1 is the value OnInit returns; a false value would make the start fail. "package
    // main" then leaves the application package before the program is started.
    out << "package " << o.appClassName << ";\n\n"
        << "use strict;\n"
        << "use vars qw(@ISA);\n\n"
        << "@ISA=qw(Wx::App);\n\n"
        << "sub OnInit {\n"
        << "    my( $this ) = @_;\n"
        << "    Wx::InitAllImageHandlers();\n"
        << "    \n"
        << "    my( $frame ) = " << frame << "->new( undef, -1, \"SuperApp\", [20,20], [500,340] );\n"
        << "    $frame->Show(1);\n"
        << "    \n"
        << "    1;\n"
        << "}\n\n"
        << "package main;\n\n"
        << "my( $app ) = " << o.appClassName << "->new();\n"
        << "$app->MainLoop();\n\n";
}

// Writes one source file with the frame class and the application class. The generated functions
// are members of resourceClass, so the calls to them are qualified with it; the name must
// therefore equal the class name in the generated C# file.
void WriteCSharpSkeleton(CodeStream& out, const SkeletonOptions& o, const wxString& base,
                         const wxString& resourceClass)
{
    const wxString& frame = o.frameClassName;
    const wxString& app = o.appClassName;
    const MarkerFile file = MarkerFile::CSharp;
    out << kSlashRule << "// Name:         " << base << ".cs\n"
        << "// Author:       XXXX\n"
        << "// Created:      XX/XX/XX\n"
        << "// Copyright:    \n"
        << kSlashRule << "\n"
        << "using System;\n"
        << "using System.Drawing;\n"
        << "using wx;\n\n";
    // The using directives have to stand before this marker, since C# allows none after the first
    // class.
    WriteScriptMarker(out, file, Marker::Classes);
    out << "\n"
        << "public class " << frame << ": Frame\n"
        << "{\n"
        << "    public " << frame << "(string title, Point pos, Size size )\n"
        << "        : base(title, pos, size)\n"
        << "    {\n";
    // These calls and the registrations below are in the constructor, while the methods they name
    // are written later in the class. A mismatch between the options tested here and there would
    // keep the file from compiling.
    if (o.menuBarSkeleton)
        out << "        CreateMyMenuBar();\n        \n";
    if (o.toolBarSkeleton)
        out << "        CreateMyToolBar();\n        \n";
    if (o.statusBarSkeleton)
        out << "        CreateStatusBar( 1 );\n"
            << "        SetStatusText( \"Welcome!\", 0);\n"
            << "        \n";
    out << "        // insert main window here\n"
        << "        \n";
    // Still inside the constructor, whose closing brace is written after the last registration.
    // The identifiers are members of an enumeration and are cast, as C# does not convert them to
    // int by itself.
    WriteScriptMarker(out, file, Marker::HandlerDeclarations, frame);
    if (o.onAboutHandler)
        out << "        EVT_MENU( (int)MenuIDs.wxID_ABOUT, new EventListener(OnAbout) );\n";
    if (o.onQuitHandler)
        out << "        EVT_MENU( (int)MenuIDs.wxID_EXIT, new EventListener(OnQuit) );\n";
    if (o.onCloseWindowHandler)
        out << "        EVT_CLOSE( new EventListener(OnCloseWindow) );\n";
    if (o.onSizeHandler)
        out << "        EVT_SIZE( new EventListener(OnSize) );\n";
    if (o.onUpdateUIHandler)
        out << "        EVT_UPDATE_UI( -1, new EventListener(OnUpdateUI) );\n";
    // Ends the constructor, so whatever is written next must be a member of the class.
    out << "    }\n"
        << "    \n";
    WriteScriptMarker(out, file, Marker::Methods, frame);
    out << "    \n";
    if (o.menuBarSkeleton) {
        out << "    public void CreateMyMenuBar()\n"
            << "    {\n";
        if (o.useMenuBarResource) {
            // With resourceClass "Demo" the line reads "MenuBar = Demo.MyMenuBarFunc();". The menu
            // bar is set by assigning the frame's property, and the branch below ends the same
            // way.
            out << "        MenuBar = " << resourceClass << "." << kSkeletonMenuBarFunction << "();\n";
        } else {
            out << "        Menu file_menu = new Menu();\n";
            if (o.onAboutHandler)
                out << "        file_menu.Append( (int)MenuIDs.wxID_ABOUT, \"About...\", \"Program info\" );\n";
            if (o.onQuitHandler)
                out << "        file_menu.Append( (int)MenuIDs.wxID_EXIT, \"Quit...\", \"Quit program\" );\n";
            out << "        \n"
                << "        MenuBar menu_bar = new MenuBar();\n"
                << "        menu_bar.Append( file_menu, \"File\" );\n"
                << "        \n"
                << "        MenuBar = menu_bar;\n";
        }
        out << "    }\n"
            << "    \n";
    }
    if (o.toolBarSkeleton) {
        out << "    public void CreateMyToolBar()\n"
            << "    {\n"
            << "        ToolBar tb = CreateToolBar(ToolBar.wxTB_HORIZONTAL|Window.wxNO_BORDER);\n";
        // The resource function receives the tool bar made just above and fills it; otherwise the
        // sample lines remain comments, as "..." would not compile.
        if (o.useToolBarResource)
            out << "        " << resourceClass << "." << kSkeletonToolBarFunction << "( tb );\n";
        else
            out << "        // tb.AddTool( (int)MenuIDs.wxID_EXIT, new Bitmap(...,wxBITMAP_TYPE_PNG), \"Quit\" );\n"
                << "        \n"
                << "        // tb.Realize();\n";
        out << "    }\n"
            << "    \n";
    }
    WriteScriptMarker(out, file, Marker::HandlerImplementations, frame);
    out << "    \n";
    // The order of the methods differs from the other scripts, which has no effect, since C#
    // members may be used before they are declared.
    if (o.onQuitHandler)
        out << "    public void OnQuit(object sender, Event e)\n"
            << "    {\n"
            << "        Close();\n"
            << "    }\n"
            << "    \n";
    if (o.onAboutHandler)
        out << "    public void OnAbout(object sender, Event e)\n"
            << "    {\n"
            << "        MessageDialog dialog = new MessageDialog( this, \"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\",\n"
            << "        \"About SuperApp\", Dialog.wxOK|Dialog.wxICON_INFORMATION );\n"
            << "        dialog.ShowModal();\n"
            << "    }\n"
            << "    \n";
    if (o.onCloseWindowHandler)
        out << "    public void OnCloseWindow(object sender, Event e)\n"
            << "    {\n"
            << "        Destroy();\n"
            << "    }\n"
            << "    \n";
    if (o.onSizeHandler)
        out << "    public void OnSize(object sender, Event e)\n"
            << "    {\n"
            << "        e.Skip();\n"
            << "    }\n"
            << "    \n";
    if (o.onUpdateUIHandler)
        out << "    public void OnUpdateUI(object sender, Event e)\n"
            << "    {\n"
            << "        e.Skip();\n"
            << "    }\n"
            << "    \n";
    // The first brace closes the frame class. Main stands in the application class as the entry
    // point: it creates the application and calls Run. The class name is written three times and
    // the frame's name twice, each from the options, so no name is fixed here.
    out << "}\n\n"
        << "public class " << app << ": App\n"
        << "{\n"
        << kIndentedSlashRule
        << "    \n"
        << "    public override bool OnInit()\n"
        << "    {\n"
        << "        " << frame << " frame = new " << frame
        << "(\"wxWindows App\", new Point(50,50), new Size(450,340));\n"
        << "        frame.Show(true);\n"
        << "        \n"
        << "        return true;\n"
        << "    }\n"
        << "    \n"
        << kIndentedSlashRule
        << "    \n"
        << "    [STAThread]\n"
        << "    static void Main()\n"
        << "    {\n"
        << "        " << app << " app = new " << app << "();\n"
        << "        app.Run();\n"
        << "    }\n\n"
        << "}\n";
}
