/*
 * Builds the starting text of new source files and of small complete programs from one constant
 * template per kind of file. NewSourceSkeleton checks the names against the places they will stand
 * in and asks for the short form; ProgramSkeleton turns the caller's choices into switches and
 * asks for the long one. Both look up the kind with RowOf and pass a switch mask to
 * RenderSkeleton, which walks the template in order, drops the rows whose switches don't fit and
 * fills the fields of the rest. ProgramSkeleton checks no names, so its caller must pass ones that
 * fit, with SkeletonIdentifierFault as the test for identifiers.
 */
#include "codegen/SourceSkeletons.h"

#include <wx/intl.h>

#include <iterator>
#include <vector>

namespace {

// What a row of a template needs to be written: every bit of need set and
// no bit of without. A new file (kNewFile) is the head and a few empty
// lines; a program (kProgram) is the head, a frame class and an application
// class, with the parts its choices ask for.
enum SkeletonSwitch : unsigned
{
    // A render has either this bit or kProgram, not both: NewSourceSkeleton sets this one and
    // ProgramSkeleton the other. Rows that need neither are written in both forms.
    kNewFile = 1u << 0,
    kProgram = 1u << 1,
    kMenuBar = 1u << 2,
    // Swaps the sample menu for a call of {menuBarFunc}. It does nothing without kMenuBar, because
    // the row with the call needs both bits.
    kMenuBarResource = 1u << 3,
    kToolBar = 1u << 4,
    // The tool bar itself is still created by the sample code; with this bit {toolBarFunc} is
    // called on it, and the sample AddTool and Realize rows are left out. It does nothing without
    // kToolBar.
    kToolBarResource = 1u << 5,
    kStatusBar = 1u << 6,
    // The written handler skips the event, so that the frame's default handling of a size change
    // still runs.
    kOnSize = 1u << 7,
    kOnClose = 1u << 8,
    // Also decides whether the sample menu gets its Quit item, so that the item and its handler
    // come and go together.
    kOnQuit = 1u << 9,
    kOnUpdateUI = 1u << 10,
    // Ties the About item of the sample menu to its handler in the same way as kOnQuit does for
    // Quit.
    kOnAbout = 1u << 11,
    // Set by NewSourceSkeleton alone, so a whole program never gets the module's closing rows.
    kPerlModule = 1u << 12,  // a new Perl file ending in ".pm"
};

// A row given as text alone has both masks 0 and is therefore written in each form. That is how
// the shared heads are marked.
struct TemplateRow
{
    // One line of output without its line end. A "\\n" in it puts a backslash and an n into the
    // generated string literal; a real line break here would put two lines into one entry of
    // SourceLines.
    const char* text;
    // All of these bits must be set, so combining two switches with "|" means "and", not "or".
    unsigned need = 0;
    // One of these bits being set is enough to drop the row.
    unsigned without = 0;
};

// Shorter names for the rows.
constexpr unsigned N = kNewFile;
// The masks below that stand for a part include kProgram, so a row needs to name only its part.
constexpr unsigned P = kProgram;
constexpr unsigned MB = kProgram | kMenuBar;
// Holds no kProgram, unlike its neighbours, because it also serves as a without mask: with
// kProgram in it, the sample menu rows would be dropped from each program. As a need it is
// combined with MB.
constexpr unsigned MBR = kMenuBarResource;
constexpr unsigned TB = kProgram | kToolBar;
// Leaves out kProgram for the same reason as MBR, and is combined with TB where it is needed.
constexpr unsigned TBR = kToolBarResource;
constexpr unsigned SB = kProgram | kStatusBar;
// Used for the handler, its declaration or binding. The menu item adds kOnAbout to MB instead,
// since it needs the menu bar as well.
constexpr unsigned ABOUT = kProgram | kOnAbout;
constexpr unsigned QUIT = kProgram | kOnQuit;
constexpr unsigned CLOSE = kProgram | kOnClose;
constexpr unsigned SIZE = kProgram | kOnSize;
constexpr unsigned UPDATE = kProgram | kOnUpdateUI;

// One template per kind of file, one line a row; each begins with the head
// that every file of its kind shares, down to the new-class marker and one
// empty line. Fields: {topRule}, {rule} and {banner} are the kind's rule
// lines, {fileMarker} its new-class marker and {methodDecls},
// {memberDecls}, {handlerDecls}, {eventTable}, {handlerImpls} and
// {methods} the frame class's markers; {file} is the file's own name,
// {base} the name part of a C++ pair's source and {hdrfile} the file name of
// its header, {doc} the document's base name; {frame}, {app}, {resclass},
// {menuBarFunc} and {toolBarFunc} are a program's names.
constexpr TemplateRow kCppSource[] = {
    {"{topRule}"},
    {"// Name:        {file}"},
    {"// Author:      XX"},
    {"// Created:     XX/XX/XX"},
    {"// Copyright:   "},
    {"{topRule}"},
    {""},
    {"#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)"},
    {"    #pragma implementation \"{hdrfile}\""},
    {"#endif"},
    {""},
    {"// For compilers that support precompilation"},
    {"#include \"wx/wxprec.h\""},
    {""},
    {"#ifdef __BORLANDC__"},
    {"    #pragma hdrstop"},
    {"#endif"},
    {""},
    {"// Include private headers"},
    {"#include \"{hdrfile}\""},
    {""},
    {"{fileMarker}"},
    {""},
    {"", N},
    {"", N},
    {"", N},
    {"{banner}", P},
    {"// {frame}", P},
    {"{banner}", P},
    {"", P},
    {"{eventTable}", P},
    {"", P},
    {"BEGIN_EVENT_TABLE({frame},wxFrame)", P},
    {"    EVT_MENU(wxID_ABOUT, {frame}::OnAbout)", ABOUT},
    {"    EVT_MENU(wxID_EXIT, {frame}::OnQuit)", QUIT},
    {"    EVT_CLOSE({frame}::OnCloseWindow)", CLOSE},
    {"    EVT_SIZE({frame}::OnSize)", SIZE},
    {"    EVT_UPDATE_UI(-1,{frame}::OnUpdateUI)", UPDATE},
    {"END_EVENT_TABLE()", P},
    {"", P},
    {"{frame}::{frame}( wxWindow *parent, wxWindowID id, const wxString &title,", P},
    {"    const wxPoint &position, const wxSize& size, long style ) :", P},
    {"    wxFrame( parent, id, title, position, size, style )", P},
    {"{", P},
    {"    CreateMyMenuBar();", MB},
    {"    ", MB},
    {"    CreateMyToolBar();", TB},
    {"    ", TB},
    {"    CreateStatusBar(1);", SB},
    {"    SetStatusText( wxT(\"Welcome!\") );", SB},
    {"    ", SB},
    {"     // insert main window here", P},
    {"}", P},
    {"", P},
    {"void {frame}::CreateMyMenuBar()", MB},
    {"{", MB},
    {"    SetMenuBar( {menuBarFunc}() );", MB | MBR},
    {"    wxMenu *file_menu = new wxMenu;", MB, MBR},
    {"    file_menu->Append( wxID_ABOUT, wxT(\"About...\"), wxT(\"Program info\") );", MB | kOnAbout, MBR},
    {"    file_menu->Append( wxID_EXIT, wxT(\"Quit...\"), wxT(\"Quit program\") );", MB | kOnQuit, MBR},
    {"    ", MB, MBR},
    {"    wxMenuBar *menu_bar = new wxMenuBar();", MB, MBR},
    {"    menu_bar->Append( file_menu, wxT(\"File\") );", MB, MBR},
    {"    ", MB, MBR},
    {"    SetMenuBar( menu_bar );", MB, MBR},
    {"}", MB},
    {"", MB},
    {"void {frame}::CreateMyToolBar()", TB},
    {"{", TB},
    {"    wxToolBar *tb = CreateToolBar( wxTB_HORIZONTAL|wxNO_BORDER /* |wxTB_FLAT */ );", TB},
    {"    ", TB},
    {"    {toolBarFunc}( tb );", TB | TBR},
    {"    // tb->AddTool( ID_QUIT, wxBitmap( xxxx_xpm ), wxT(\"Quit\") );", TB, TBR},
    {"    ", TB, TBR},
    {"    tb->Realize();", TB, TBR},
    {"}", TB},
    {"", TB},
    {"{handlerImpls}", P},
    {"", P},
    {"void {frame}::OnAbout( wxCommandEvent &event )", ABOUT},
    {"{", ABOUT},
    {"    wxMessageDialog dialog( this, wxT(\"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\"),", ABOUT},
    {"        wxT(\"About SuperApp\"), wxOK|wxICON_INFORMATION );", ABOUT},
    {"    dialog.ShowModal();", ABOUT},
    {"}", ABOUT},
    {"", ABOUT},
    {"void {frame}::OnQuit( wxCommandEvent &event )", QUIT},
    {"{", QUIT},
    {"     Close( TRUE );", QUIT},
    {"}", QUIT},
    {"", QUIT},
    {"void {frame}::OnCloseWindow( wxCloseEvent &event )", CLOSE},
    {"{", CLOSE},
    {"    // if ! saved changes -> return", CLOSE},
    {"    ", CLOSE},
    {"    Destroy();", CLOSE},
    {"}", CLOSE},
    {"", CLOSE},
    {"void {frame}::OnSize( wxSizeEvent &event )", SIZE},
    {"{", SIZE},
    {"    event.Skip( TRUE );", SIZE},
    {"}", SIZE},
    {"", SIZE},
    {"void {frame}::OnUpdateUI( wxUpdateUIEvent &event )", UPDATE},
    {"{", UPDATE},
    {"    event.Skip( TRUE );", UPDATE},
    {"}", UPDATE},
    {"", UPDATE},
    {"{banner}", P},
    {"// {app}", P},
    {"{banner}", P},
    {"", P},
    {"IMPLEMENT_APP({app})", P},
    {"", P},
    {"{app}::{app}()", P},
    {"{", P},
    {"}", P},
    {"", P},
    {"bool {app}::OnInit()", P},
    {"{", P},
    {"    {frame} *frame = new {frame}( NULL, -1, wxT(\"SuperApp\"), wxPoint(20,20), wxSize(500,340) );", P},
    {"    frame->Show( TRUE );", P},
    {"    ", P},
    {"    return TRUE;", P},
    {"}", P},
    {"", P},
    {"int {app}::OnExit()", P},
    {"{", P},
    {"    return 0;", P},
    {"}", P},
    {"", P},
};

// The declarations carry the same switches as the definitions in kCppSource, so a change to a
// switch or a signature has to be made in both. The closing "#endif" needs no switch, because the
// include guard is opened in the shared head and must be closed in a bare new file too. {base}
// becomes part of the guard's macro name, which is why it has to be an identifier. The head names
// {hdrfile}, as {file} is the source even while the header is written.
constexpr TemplateRow kCppHeader[] = {
    {"{topRule}"},
    {"// Name:        {hdrfile}"},
    {"// Author:      XX"},
    {"// Created:     XX/XX/XX"},
    {"// Copyright:   "},
    {"{topRule}"},
    {""},
    {"#ifndef __{base}_H__"},
    {"#define __{base}_H__"},
    {""},
    {"#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)"},
    {"    #pragma interface \"{hdrfile}\""},
    {"#endif"},
    {""},
    {"// Include wxWindows' headers"},
    {""},
    {"#ifndef WX_PRECOMP"},
    {"    #include <wx/wx.h>"},
    {"#endif"},
    {""},
    {"#include \"{doc}_pnx.h\""},
    {""},
    {"{fileMarker}"},
    {""},
    {"", N},
    {"", N},
    {"", N},
    {"{banner}", P},
    {"// {frame}", P},
    {"{banner}", P},
    {"", P},
    {"class {frame}: public wxFrame", P},
    {"{", P},
    {"public:", P},
    {"    // constructors and destructors", P},
    {"    {frame}( wxWindow *parent, wxWindowID id, const wxString &title,", P},
    {"        const wxPoint& pos = wxDefaultPosition,", P},
    {"        const wxSize& size = wxDefaultSize,", P},
    {"        long style = wxDEFAULT_FRAME_STYLE );", P},
    {"    ", P},
    {"private:", P},
    {"{methodDecls}", P},
    {"    void CreateMyMenuBar();", MB},
    {"    void CreateMyToolBar();", TB},
    {"    ", P},
    {"private:", P},
    {"{memberDecls}", P},
    {"    ", P},
    {"private:", P},
    {"{handlerDecls}", P},
    {"    void OnAbout( wxCommandEvent &event );", ABOUT},
    {"    void OnQuit( wxCommandEvent &event );", QUIT},
    {"    void OnCloseWindow( wxCloseEvent &event );", CLOSE},
    {"    void OnSize( wxSizeEvent &event );", SIZE},
    {"    void OnUpdateUI( wxUpdateUIEvent &event );", UPDATE},
    {"    ", P},
    {"private:", P},
    {"    DECLARE_EVENT_TABLE()", P},
    {"};", P},
    {"", P},
    {"{banner}", P},
    {"// {app}", P},
    {"{banner}", P},
    {"", P},
    {"class {app}: public wxApp", P},
    {"{", P},
    {"public:", P},
    {"    {app}();", P},
    {"    ", P},
    {"    virtual bool OnInit();", P},
    {"    virtual int OnExit();", P},
    {"};", P},
    {"", P},
    {"#endif"},
};

// The @ISA assignments are ordinary statements that run from top to bottom, so the rows that
// create the application and start its loop must stay last, after both packages. The frame's
// methods call the generated functions through "&main::", because an unqualified call would be
// looked up in the package {frame}. {doc} stands inside a double-quoted string, where Perl
// interpolates.
constexpr TemplateRow kPerl[] = {
    {"#!/usr/bin/perl"},
    {"{rule}"},
    {"# Name:         {file}"},
    {"# Author:       XXXX"},
    {"# Created:      XX/XX/XX"},
    {"# Copyright:    "},
    {"{rule}"},
    {""},
    {"use strict;"},
    {"use Wx;"},
    {"use Cwd ();"},
    {"use File::Basename ();"},
    {""},
    // Perl no longer looks in the current directory for a file to "do", the
    // program may start anywhere, and a module is loaded from wherever it
    // lies: the generated code is loaded from beside this very file, and a
    // missing or broken one stops with the reason. It is loaded while the
    // file is compiled, before the code below it: "use warnings" takes an
    // identifier the program names once ("$main::ID_OPEN" in a handler
    // binding) for a typo unless the generated declaration came first.
    {"# The generated code lies beside this file, wherever the program starts. It is"},
    {"# loaded before the code below is compiled, which then knows its identifiers."},
    {"BEGIN {"},
    {"    my $generated = File::Basename::dirname(Cwd::abs_path(__FILE__)) . \"/{doc}_pnx.pl\";"},
    {"    -r $generated or die \"Cannot read $generated: $!\\n\";"},
    {"    do $generated;"},
    {"    die \"Cannot load $generated: $@\" if $@;"},
    {"}"},
    {""},
    {"# constants"},
    {""},
    {"{fileMarker}"},
    {""},
    {"", N},
    // A Perl module must end in a true value.
    {"1;", N | kPerlModule},
    {"", N | kPerlModule},
    {"package {frame};", P},
    {"", P},
    {"use strict;", P},
    {"use vars qw(@ISA);", P},
    {"", P},
    {"@ISA=qw(Wx::Frame);", P},
    {"", P},
    {"use Wx::Event qw(EVT_MENU EVT_CLOSE EVT_SIZE EVT_UPDATE_UI);", P},
    {"use Wx qw(wxOK wxID_ABOUT wxID_EXIT wxICON_INFORMATION wxTB_HORIZONTAL wxNO_BORDER);", P},
    {"", P},
    {"sub new {", P},
    {"    my( $class ) = shift;", P},
    {"    my( $this ) = $class->SUPER::new( @_ );", P},
    {"", P},
    {"    $this->CreateMyMenuBar();", MB},
    {"    ", MB},
    {"    $this->CreateMyToolBar();", TB},
    {"    ", TB},
    {"    $this->CreateStatusBar( 1 );", SB},
    {"    $this->SetStatusText( \"Welcome!\", 0);", SB},
    {"    ", SB},
    {"    # insert main window here", P},
    {"    ", P},
    {"{handlerDecls}", P},
    {"    EVT_MENU( $this, wxID_ABOUT, \\&OnAbout );", ABOUT},
    {"    EVT_MENU( $this, wxID_EXIT, \\&OnQuit );", QUIT},
    {"    EVT_CLOSE( $this, \\&OnCloseWindow );", CLOSE},
    {"    EVT_SIZE( $this, \\&OnSize );", SIZE},
    {"    EVT_UPDATE_UI( $this, -1, \\&OnUpdateUI );", UPDATE},
    {"    ", P},
    {"    $this;", P},
    {"}", P},
    {"", P},
    {"{methods}", P},
    {"", P},
    {"sub CreateMyMenuBar {", MB},
    {"    my( $this ) = shift;", MB},
    {"    ", MB},
    {"    $this->SetMenuBar( &main::{menuBarFunc}() );", MB | MBR},
    {"    my( $file_menu ) = Wx::Menu->new();", MB, MBR},
    {"    $file_menu->Append( wxID_ABOUT, \"About...\", \"Program info\" );", MB | kOnAbout, MBR},
    {"    $file_menu->Append( wxID_EXIT, \"Quit...\", \"Quit program\" );", MB | kOnQuit, MBR},
    {"    ", MB, MBR},
    {"    my( $menu_bar ) = Wx::MenuBar->new();", MB, MBR},
    {"    $menu_bar->Append( $file_menu, \"File\" );", MB, MBR},
    {"    ", MB, MBR},
    {"    $this->SetMenuBar( $menu_bar );", MB, MBR},
    {"}", MB},
    {"", MB},
    {"sub CreateMyToolBar {", TB},
    {"    my( $this ) = shift;", TB},
    {"    ", TB},
    {"    my( $tb ) = $this->CreateToolBar(wxTB_HORIZONTAL|wxNO_BORDER);", TB},
    {"    ", TB},
    {"    &main::{toolBarFunc}( $tb );", TB | TBR},
    {"    # $tb->AddTool( wxID_EXIT, wxBitmap(...,wxBITMAP_TYPE_PNG), \"Quit\" )", TB, TBR},
    {"    ", TB, TBR},
    {"    # $tb->Realize();", TB, TBR},
    {"}", TB},
    {"", TB},
    {"{handlerImpls}", P},
    {"", P},
    {"sub OnAbout {", ABOUT},
    {"    my( $this, $event ) = @_;", ABOUT},
    {"    ", ABOUT},
    {"    Wx::MessageBox( \"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\",", ABOUT},
    {"        \"About SuperApp\", wxOK|wxICON_INFORMATION, $this );", ABOUT},
    {"}", ABOUT},
    {"", ABOUT},
    {"sub OnQuit {", QUIT},
    {"    my( $this, $event ) = @_;", QUIT},
    {"    ", QUIT},
    {"    $this->Close(1);", QUIT},
    {"}", QUIT},
    {"", QUIT},
    {"sub OnCloseWindow {", CLOSE},
    {"    my( $this, $event ) = @_;", CLOSE},
    {"    ", CLOSE},
    {"    $this->Destroy();", CLOSE},
    {"}", CLOSE},
    {"", CLOSE},
    {"sub OnSize {", SIZE},
    {"    my( $this, $event ) = @_;", SIZE},
    {"    ", SIZE},
    {"    $event->Skip(1);", SIZE},
    {"}", SIZE},
    {"", SIZE},
    {"sub OnUpdateUI {", UPDATE},
    {"    my( $this, $event ) = @_;", UPDATE},
    {"    ", UPDATE},
    {"    $event->Skip(1);", UPDATE},
    {"}", UPDATE},
    {"", UPDATE},
    {"package {app};", P},
    {"", P},
    {"use strict;", P},
    {"use vars qw(@ISA);", P},
    {"", P},
    {"@ISA=qw(Wx::App);", P},
    {"", P},
    {"sub OnInit {", P},
    {"    my( $this ) = @_;", P},
    {"    Wx::InitAllImageHandlers();", P},
    {"    ", P},
    {"    my( $frame ) = {frame}->new( undef, -1, \"SuperApp\", [20,20], [500,340] );", P},
    {"    $frame->Show(1);", P},
    {"    ", P},
    {"    1;", P},
    {"}", P},
    {"", P},
    {"package main;", P},
    {"", P},
    {"my( $app ) = {app}->new();", P},
    {"$app->MainLoop();", P},
    {"", P},
};

// {doc} is part of a module name in the import row, so it must be an identifier here, while a
// string literal is enough in the C++ and Perl templates. The star import lets the class call
// {menuBarFunc} and {toolBarFunc} without a prefix. The rows that create the application stay last
// because Python runs the file from the top and both classes must exist by then. Rows inside the
// class carry their full indentation, which decides what they belong to.
constexpr TemplateRow kPython[] = {
    {"#!/usr/bin/env python3"},
    {"# -*- coding: utf-8 -*-"},
    {"{rule}"},
    {"# Name:         {file}"},
    {"# Author:       XXXX"},
    {"# Created:      XX/XX/XX"},
    {"# Copyright:    "},
    {"{rule}"},
    {""},
    {"import wx"},
    {""},
    {"from {doc}_pnx import *"},
    {""},
    {""},
    {"{fileMarker}"},
    {""},
    {"", N},
    {"class {frame}(wx.Frame):", P},
    {"    def __init__(self, parent, id, title,", P},
    {"        pos = wx.DefaultPosition, size = wx.DefaultSize,", P},
    {"        style = wx.DEFAULT_FRAME_STYLE ):", P},
    {"        wx.Frame.__init__(self, parent, id, title, pos, size, style)", P},
    {"        ", P},
    {"        self.CreateMyMenuBar()", MB},
    {"        ", MB},
    {"        self.CreateMyToolBar()", TB},
    {"        ", TB},
    {"        self.CreateStatusBar(1)", SB},
    {"        self.SetStatusText(\"Welcome!\")", SB},
    {"        ", SB},
    {"        # insert main window here", P},
    {"        ", P},
    {"{handlerDecls}", P},
    {"        self.Bind(wx.EVT_MENU, self.OnAbout, id=wx.ID_ABOUT)", ABOUT},
    {"        self.Bind(wx.EVT_MENU, self.OnQuit, id=wx.ID_EXIT)", QUIT},
    {"        self.Bind(wx.EVT_CLOSE, self.OnCloseWindow)", CLOSE},
    {"        self.Bind(wx.EVT_SIZE, self.OnSize)", SIZE},
    {"        self.Bind(wx.EVT_UPDATE_UI, self.OnUpdateUI)", UPDATE},
    {"        ", P},
    {"{methods}", P},
    {"    ", P},
    {"    def CreateMyMenuBar(self):", MB},
    {"        self.SetMenuBar( {menuBarFunc}() )", MB | MBR},
    {"        file_menu = wx.Menu()", MB, MBR},
    {"        file_menu.Append(wx.ID_ABOUT, \"About...\", \"Program info\")", MB | kOnAbout, MBR},
    {"        file_menu.Append(wx.ID_EXIT, \"Quit...\", \"Quit program\")", MB | kOnQuit, MBR},
    {"        ", MB, MBR},
    {"        menu_bar = wx.MenuBar()", MB, MBR},
    {"        menu_bar.Append(file_menu, \"File\")", MB, MBR},
    {"        ", MB, MBR},
    {"        self.SetMenuBar(menu_bar)", MB, MBR},
    {"    ", MB},
    {"    def CreateMyToolBar(self):", TB},
    {"        tb = self.CreateToolBar(wx.TB_HORIZONTAL|wx.NO_BORDER)", TB},
    {"        {toolBarFunc}( tb )", TB | TBR},
    {"        ", TB, TBR},
    {"        # tb.AddTool( wx.ID_EXIT, \"Quit\", wx.Bitmap(...,wx.BITMAP_TYPE_PNG) )", TB, TBR},
    {"        ", TB, TBR},
    {"        tb.Realize()", TB, TBR},
    {"    ", TB},
    {"{handlerImpls}", P},
    {"    ", P},
    {"    def OnAbout(self, event):", ABOUT},
    {"        dialog = wx.MessageDialog(self, \"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\",", ABOUT},
    {"            \"About SuperApp\", wx.OK|wx.ICON_INFORMATION )", ABOUT},
    {"        dialog.CentreOnParent()", ABOUT},
    {"        dialog.ShowModal()", ABOUT},
    {"        dialog.Destroy()", ABOUT},
    {"    ", ABOUT},
    {"    def OnQuit(self, event):", QUIT},
    {"        self.Close(True)", QUIT},
    {"    ", QUIT},
    {"    def OnCloseWindow(self, event):", CLOSE},
    {"        self.Destroy()", CLOSE},
    {"    ", CLOSE},
    {"    def OnSize(self, event):", SIZE},
    {"        event.Skip(True)", SIZE},
    {"    ", SIZE},
    {"    def OnUpdateUI(self, event):", UPDATE},
    {"        event.Skip(True)", UPDATE},
    {"    ", UPDATE},
    {"", P},
    {"{rule}", P},
    {"", P},
    {"class {app}(wx.App):", P},
    {"    ", P},
    {"    def OnInit(self):", P},
    {"        frame = {frame}( None, -1, \"SuperApp\", [20,20], [500,340] )", P},
    {"        frame.Show(True)", P},
    {"        ", P},
    {"        return True", P},
    {"", P},
    {"{rule}", P},
    {"", P},
    // Messages stay on the terminal the program was started from.
    {"app = {app}(False)", P},
    {"app.MainLoop()", P},
    {"", P},
};

// Functions cannot stand outside a type in C#, so the generated ones are called through
// {resclass}, a field that the other templates don't use. {innerRule} is likewise used here alone,
// between the members of the application class. No row names {doc}, so a file of this kind can be
// made without a document name.
constexpr TemplateRow kCSharp[] = {
    {"{rule}"},
    {"// Name:         {file}"},
    {"// Author:       XXXX"},
    {"// Created:      XX/XX/XX"},
    {"// Copyright:    "},
    {"{rule}"},
    {""},
    {"using System;"},
    {"using System.Drawing;"},
    {"using wx;"},
    {""},
    {"{fileMarker}"},
    {""},
    {"", N},
    {"public class {frame}: Frame", P},
    {"{", P},
    {"    public {frame}(string title, Point pos, Size size )", P},
    {"        : base(title, pos, size)", P},
    {"    {", P},
    {"        CreateMyMenuBar();", MB},
    {"        ", MB},
    {"        CreateMyToolBar();", TB},
    {"        ", TB},
    {"        CreateStatusBar( 1 );", SB},
    {"        SetStatusText( \"Welcome!\", 0);", SB},
    {"        ", SB},
    {"        // insert main window here", P},
    {"        ", P},
    {"{handlerDecls}", P},
    {"        EVT_MENU( (int)MenuIDs.wxID_ABOUT, new EventListener(OnAbout) );", ABOUT},
    {"        EVT_MENU( (int)MenuIDs.wxID_EXIT, new EventListener(OnQuit) );", QUIT},
    {"        EVT_CLOSE( new EventListener(OnCloseWindow) );", CLOSE},
    {"        EVT_SIZE( new EventListener(OnSize) );", SIZE},
    {"        EVT_UPDATE_UI( -1, new EventListener(OnUpdateUI) );", UPDATE},
    {"    }", P},
    {"    ", P},
    {"{methods}", P},
    {"    ", P},
    {"    public void CreateMyMenuBar()", MB},
    {"    {", MB},
    {"        MenuBar = {resclass}.{menuBarFunc}();", MB | MBR},
    {"        Menu file_menu = new Menu();", MB, MBR},
    {"        file_menu.Append( (int)MenuIDs.wxID_ABOUT, \"About...\", \"Program info\" );", MB | kOnAbout, MBR},
    {"        file_menu.Append( (int)MenuIDs.wxID_EXIT, \"Quit...\", \"Quit program\" );", MB | kOnQuit, MBR},
    {"        ", MB, MBR},
    {"        MenuBar menu_bar = new MenuBar();", MB, MBR},
    {"        menu_bar.Append( file_menu, \"File\" );", MB, MBR},
    {"        ", MB, MBR},
    {"        MenuBar = menu_bar;", MB, MBR},
    {"    }", MB},
    {"    ", MB},
    {"    public void CreateMyToolBar()", TB},
    {"    {", TB},
    {"        ToolBar tb = CreateToolBar(ToolBar.wxTB_HORIZONTAL|Window.wxNO_BORDER);", TB},
    {"        {resclass}.{toolBarFunc}( tb );", TB | TBR},
    {"        // tb.AddTool( (int)MenuIDs.wxID_EXIT, new Bitmap(...,wxBITMAP_TYPE_PNG), \"Quit\" );", TB, TBR},
    {"        ", TB, TBR},
    {"        // tb.Realize();", TB, TBR},
    {"    }", TB},
    {"    ", TB},
    {"{handlerImpls}", P},
    {"    ", P},
    {"    public void OnQuit(object sender, Event e)", QUIT},
    {"    {", QUIT},
    {"        Close();", QUIT},
    {"    }", QUIT},
    {"    ", QUIT},
    {"    public void OnAbout(object sender, Event e)", ABOUT},
    {"    {", ABOUT},
    {"        MessageDialog dialog = new MessageDialog( this, \"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\",", ABOUT},
    {"        \"About SuperApp\", Dialog.wxOK|Dialog.wxICON_INFORMATION );", ABOUT},
    {"        dialog.ShowModal();", ABOUT},
    {"    }", ABOUT},
    {"    ", ABOUT},
    {"    public void OnCloseWindow(object sender, Event e)", CLOSE},
    {"    {", CLOSE},
    {"        Destroy();", CLOSE},
    {"    }", CLOSE},
    {"    ", CLOSE},
    {"    public void OnSize(object sender, Event e)", SIZE},
    {"    {", SIZE},
    {"        e.Skip();", SIZE},
    {"    }", SIZE},
    {"    ", SIZE},
    {"    public void OnUpdateUI(object sender, Event e)", UPDATE},
    {"    {", UPDATE},
    {"        e.Skip();", UPDATE},
    {"    }", UPDATE},
    {"    ", UPDATE},
    {"}", P},
    {"", P},
    {"public class {app}: App", P},
    {"{", P},
    {"{innerRule}", P},
    {"    ", P},
    {"    public override bool OnInit()", P},
    {"    {", P},
    {"        {frame} frame = new {frame}(\"wxWindows App\", new Point(50,50), new Size(450,340));", P},
    {"        frame.Show(true);", P},
    {"        ", P},
    {"        return true;", P},
    {"    }", P},
    {"    ", P},
    {"{innerRule}", P},
    {"    ", P},
    {"    [STAThread]", P},
    {"    static void Main()", P},
    {"    {", P},
    {"        {app} app = new {app}();", P},
    {"        app.Run();", P},
    {"    }", P},
    {"", P},
    {"}", P},
};

// Where each name of a skeleton stands, and so what it must not hold.
enum class Slot
{
    // The file name in the heads of Perl, Python and C# files, which may hold quotes or start with
    // a digit.
    Comment,     // a comment line: no line break
    Literal,     // a string literal: no quote or escape either
    // The base name in the C++ include guard and the module name in the Python import.
    Identifier,  // code: an identifier
};

// One row per kind of file: its template, its rule line, its new-class
// marker, its language and the slot each name stands in.
struct SkeletonRow
{
    // The key that RowOf searches by.
    MarkerFile file;
    const TemplateRow* lines;
    // Kept beside the pointer because an array passed as a pointer loses its length; CountOf
    // supplies it.
    size_t count;
    // A function instead of a finished string, so that the table can be set up without building
    // any wxString at program start.
    wxString (*rule)();
    // The marker written for {fileMarker}. The C++ source and header each have one of their own;
    // the other languages share Marker::Classes.
    Marker marker;
    CodeLanguage language;
    // True where the shared head names {doc}. NewSourceSkeleton then makes no lines without a
    // document base name, as the include, load or import row would name the wrong file.
    bool needsDocument;
    // Read only when needsDocument is set, so the value has no effect in the rows for C++ sources
    // and C#.
    Slot documentSlot;
};

// 77 characters, used for the top of both C++ files.
wxString SlashRule()
{
    return wxString('/', 77);
}

// 1 + 76 = 77 characters, in the comment style that Perl and Python share.
wxString HashRule()
{
    return "#" + wxString('-', 76);
}

// 2 + 76 = 78 characters, one more than the other two rules.
wxString CommentRule()
{
    return "//" + wxString('-', 76);
}

// Takes the array by reference, so the length is deduced and a plain pointer doesn't compile. The
// parameter N hides the switch mask of that name inside this function.
template <size_t N>
constexpr size_t CountOf(const TemplateRow (&)[N])
{
    return N;
}

// RowOf searches by the file field, so the order is free, but a new MarkerFile needs a row here
// before either public function writes anything for it.
const SkeletonRow kSkeletonRows[] = {
    {MarkerFile::CppSource, kCppSource, CountOf(kCppSource), SlashRule, Marker::ClassImplementations, CodeLanguage::Cpp,
     false, Slot::Literal},
    {MarkerFile::CppHeader, kCppHeader, CountOf(kCppHeader), SlashRule, Marker::ClassDeclarations, CodeLanguage::Cpp,
     true, Slot::Literal},
    {MarkerFile::Perl, kPerl, CountOf(kPerl), HashRule, Marker::Classes, CodeLanguage::Perl, true, Slot::Literal},
    {MarkerFile::Python, kPython, CountOf(kPython), HashRule, Marker::Classes, CodeLanguage::Python, true,
     Slot::Identifier},
    {MarkerFile::CSharp, kCSharp, CountOf(kCSharp), CommentRule, Marker::Classes, CodeLanguage::CSharp, false,
     Slot::Literal},
};

// Returns a pointer into the constant table, valid for the whole run and not to be freed.
const SkeletonRow* RowOf(MarkerFile file)
{
    for (const SkeletonRow& row : kSkeletonRows)
        if (row.file == file)
            return &row;
    // A kind without a row is no error: both callers answer it with an empty result.
    return nullptr;
}

// A file name split as the skeletons name it: the part without directory
// and extension, and the extension after the last dot (empty without one).
struct FileParts
{
    // May itself hold dots, since only the last one splits.
    wxString name;
    wxString ext;
};

// Cuts after the last "/": "src/main.cpp" has it at 3, so Mid(4) gives "main.cpp". A path that
// ends in "/" gives an empty name.
wxString FileNameOf(const wxString& path)
{
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? path : path.Mid(static_cast<size_t>(slash) + 1);
}

// The directory goes first, so that a dot in it cannot be taken for the extension's.
// "src/a.b/main.frame.cpp" is cut to "main.frame.cpp", whose last dot is at 10, which gives
// "main.frame" and "cpp".
FileParts SplitFileName(const wxString& path)
{
    const wxString file = FileNameOf(path);
    // The second argument searches from the end.
    const int dot = file.Find('.', true);
    if (dot == wxNOT_FOUND)
        return {file, wxString()};
    // The dot belongs to neither part, so whoever needs the full name puts it back. A name that
    // starts with its only dot, such as ".pm", has an empty name part and the extension "pm".
    return {file.Left(static_cast<size_t>(dot)), file.Mid(static_cast<size_t>(dot) + 1)};
}

// Why text cannot stand in the slot of that language; empty when it can.
wxString SlotFault(const wxString& text, Slot slot, CodeLanguage language)
{
    // Identifiers have a stricter rule that also covers control characters, so the loop below is
    // for the other two slots. It is also the only slot that refuses an empty text.
    if (slot == Slot::Identifier)
        return SkeletonIdentifierFault(text, language);
    // Perl interpolates "$" and "@" in a double-quoted string.
    const wxString special = language == CodeLanguage::Perl ? "\"\\$@" : "\"\\";
    // Stops at the first character that doesn't fit, so the message names that one.
    for (const wxUniChar c : text) {
        // Tested for comments as well as literals: a line break in a file name would end the
        // comment and leave the rest of the name standing as code.
        if (c < 0x20 || c == 0x7f)
            return wxString::Format(_("\"%s\" holds a control character."), text);
        // For example, "a@b" is refused as a document name in Perl but accepted in a C++ header,
        // where "@" means nothing inside the quotes. A comment slot lets all of these characters
        // through.
        if (slot == Slot::Literal && special.Find(c) != wxNOT_FOUND)
            return wxString::Format(_("\"%s\" holds %s, which would end or change a string of %s code."), text,
                                    wxString(c), LanguageName(language));
    }
    // An empty result means that the text fits, here as in SkeletonIdentifierFault.
    return wxString();
}

// The rows of the template that the parts ask for, with their fields filled.
SourceLines RenderSkeleton(const SkeletonRow& row, unsigned parts, const SkeletonNames& names,
                           const ProgramSkeletonChoices& choices)
{
    // The C++ pair is named after the source file. Where the header is
    // named, it is named as the file it is, so that the source's include
    // finds it even when its name differs from the source's; a pair
    // without a header name takes the source's name part and "h".
    const FileParts own = SplitFileName(names.path);
    // "src/main.cpp" without a header path gives "main.h"; with "inc/Frame.hpp" the result is
    // "Frame.hpp". The directory is dropped, so the include row names the bare file.
    const wxString hdrfile = names.headerPath.empty() ? own.name + ".h" : FileNameOf(names.headerPath);
    // The lambda below captures by reference, so file and frame must outlive its last call; both
    // last to the end of the function.
    const MarkerFile file = row.file;
    const wxString& frame = choices.frameClassName;
    // The markers inside the frame class are made with its class name, unlike the new-class marker
    // of the whole file, which is made without one.
    auto marker = [&](Marker m) { return MarkerLine(file, m, frame); };
    // The C++ class banners: the source's are two characters longer.
    const wxString banner = "//" + wxString('-', file == MarkerFile::CppSource ? 78 : 76);
    // Kept apart from {rule} because it is the same for each kind of file; only the two C++
    // templates have rows with it.
    const wxString topRule = SlashRule();
    const wxString rule = row.rule();
    // 4 + 2 + 69 = 75 columns, with the indentation of a class member already included.
    const wxString innerRule = "    //" + wxString('-', 69);
    const wxString fileMarker = MarkerLine(file, row.marker);
    // These markers are made for each kind of file, but only those that the template's rows name
    // reach the output: the event table is for the C++ source alone, and the method and member
    // declarations are for the header. In a new file the frame's name is not used at all, since
    // the rows with these markers need kProgram.
    const wxString methodDecls = marker(Marker::MethodDeclarations);
    const wxString memberDecls = marker(Marker::MemberVariableDeclarations);
    const wxString handlerDecls = marker(Marker::HandlerDeclarations);
    const wxString eventTable = marker(Marker::EventTable);
    const wxString handlerImpls = marker(Marker::HandlerImplementations);
    const wxString methods = marker(Marker::Methods);
    // For a C++ header too, this is the name of the source, because names.path is the source's
    // path for both files of the pair.
    const wxString fileName = own.name + "." + own.ext;

    SourceLines lines;
    // The order of the template is the order of the output; rows are left out but not moved.
    for (size_t i = 0; i < row.count; ++i) {
        const TemplateRow& line = row.lines[i];
        // With a menu bar and OnAbout, parts is 2 + 4 + 2048 = 2054, which covers the About item's
        // need of 2054, so the item is written. Adding kMenuBarResource makes it 2062: bit 8 is
        // now in the item's without mask and drops it, while the row that calls {menuBarFunc},
        // with a need of 14, is written instead.
        if ((parts & line.need) != line.need || (parts & line.without) != 0)
            continue;
        // A field used in a template has to be listed here under the same name. The whole list is
        // passed for each row, so a row may use any of them.
        lines.push_back(FillCodeTemplate(line.text, {{"topRule", topRule},
                                                     {"rule", rule},
                                                     {"banner", banner},
                                                     {"innerRule", innerRule},
                                                     {"fileMarker", fileMarker},
                                                     {"methodDecls", methodDecls},
                                                     {"memberDecls", memberDecls},
                                                     {"handlerDecls", handlerDecls},
                                                     {"eventTable", eventTable},
                                                     {"handlerImpls", handlerImpls},
                                                     {"methods", methods},
                                                     {"file", fileName},
                                                     {"base", own.name},
                                                     {"hdrfile", hdrfile},
                                                     {"doc", names.documentBase},
                                                     {"frame", frame},
                                                     {"app", choices.appClassName},
                                                     {"resclass", choices.resourceClass},
                                                     {"menuBarFunc", choices.menuBarFunction},
                                                     {"toolBarFunc", choices.toolBarFunction}}));
    }
    return lines;
}

}  // namespace

// The same ASCII rule serves all languages; language only enters the message. The test is used by
// SlotFault for file and document names, and can be called directly for class and function names.
wxString SkeletonIdentifierFault(const wxString& name, CodeLanguage language)
{
    // Plain ranges instead of isalpha, so the answer doesn't depend on the locale and accented
    // letters are refused everywhere.
    auto letter = [](wxUniChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    // The test for an empty name must come first, since it keeps name[0] from being read when
    // there is no character.
    bool ok = !name.empty() && letter(name[0]);
    // Digits are allowed here and the first character was tested above, so "_9a" passes and "9a"
    // fails. Once ok is false it stays false.
    for (const wxUniChar c : name)
        ok = ok && (letter(c) || (c >= '0' && c <= '9'));
    if (ok)
        return wxString();
    return wxString::Format(_("\"%s\" is no identifier of %s: it must be letters, digits and \"_\", "
                              "and must not begin with a digit."),
                            name, LanguageName(language));
}

// For both files of a C++ pair, names.path must be the source's path; the file argument says which
// of the two is written. The result holds lines, or a message with the reason why there are none,
// or neither when the kind has no row or a needed document name is empty.
SourceSkeleton NewSourceSkeleton(MarkerFile file, const SkeletonNames& names)
{
    SourceSkeleton skeleton;
    const SkeletonRow* row = RowOf(file);
    // Returns without a message, unlike a name that doesn't fit its slot. It also means that a
    // document name checked further down is not empty.
    if (!row || (row->needsDocument && names.documentBase.empty()))
        return skeleton;
    const bool cpp = row->language == CodeLanguage::Cpp;

    // The C++ pair is named after the source file. Where the header is
    // named, it is named as the file it is, so that the source's include
    // finds it even when its name differs from the source's; a pair
    // without a header name takes the source's name part and "h".
    const FileParts own = SplitFileName(names.path);
    // Must give the same name as the line in RenderSkeleton, or the text checked here would not be
    // the text written there.
    const wxString hdrfile = names.headerPath.empty() ? own.name + ".h" : FileNameOf(names.headerPath);
    // Used in the message only. The header is reported under its own path, as names.path would
    // name the source.
    const wxString newFile = cpp && file == MarkerFile::CppHeader ? names.headerPath : names.path;

    // A text and the strictest slot that it has to fit.
    struct Check
    {
        wxString text;
        Slot slot;
    };
    std::vector<Check> checks;
    if (cpp) {
        // The name part must be an identifier because of the include guard, so "main.frame.cpp" is
        // refused for its dot. The test also runs for the source, although only the header's
        // template uses {base}. The file name stands in a "//" line, yet is held to the rule for
        // literals, which refuses a backslash: at the end of such a line it would join the next
        // line to the comment.
        checks = {{own.name, Slot::Identifier},
                  {own.name + "." + own.ext, Slot::Literal},
                  {hdrfile, Slot::Literal}};
    } else {
        // The other languages name the file in a comment only, so "2nd-try.py" is accepted here.
        checks = {{own.name + "." + own.ext, Slot::Comment}};
    }
    // The same document name can fit one language and not another: "my-doc" passes as a literal
    // for C++ and Perl but is refused for Python, where it would be part of a module name.
    if (row->needsDocument)
        checks.push_back({names.documentBase, row->documentSlot});
    // The first fault ends the search, so the user reads one reason at a time.
    for (const Check& check : checks) {
        const wxString fault = SlotFault(check.text, check.slot, row->language);
        if (!fault.empty()) {
            // skeleton.lines has not been filled yet, which is what makes the file start empty, as
            // the message says.
            skeleton.message = wxString::Format(_("The new file %s starts empty: %s"), newFile, fault);
            return skeleton;
        }
    }

    // "Foo.pm" gives 1 + 4096 = 4097, exactly what the rows with the closing "1;" need; "Foo.pl"
    // gives 1 and goes without them. The comparison is case-sensitive.
    const unsigned parts = kNewFile | (file == MarkerFile::Perl && own.ext == "pm" ? kPerlModule : 0u);
    // Default choices are enough: each row that uses a class or function name needs kProgram,
    // which is not set here.
    skeleton.lines = RenderSkeleton(*row, parts, names, ProgramSkeletonChoices());
    return skeleton;
}

// Unlike NewSourceSkeleton it has no way to report a fault: the names are written as they are
// given, and an empty result means only that the kind has no row.
SourceLines ProgramSkeleton(MarkerFile file, const SkeletonNames& names, const ProgramSkeletonChoices& choices)
{
    const SkeletonRow* row = RowOf(file);
    if (!row)
        return SourceLines();
    // Pairs a flag of the choices with the switch it sets, so that a new choice takes one more
    // entry and no further branch.
    struct Choice
    {
        // A pointer to a member: it names which flag to read, and the object is supplied in the
        // loop below.
        bool ProgramSkeletonChoices::*on;
        unsigned part;
    };
    // The two resource flags are passed on even when their bar is not chosen; the templates' rows
    // then leave them without effect.
    const Choice choiceParts[] = {
        {&ProgramSkeletonChoices::menuBar, kMenuBar},
        {&ProgramSkeletonChoices::menuBarResource, kMenuBarResource},
        {&ProgramSkeletonChoices::toolBar, kToolBar},
        {&ProgramSkeletonChoices::toolBarResource, kToolBarResource},
        {&ProgramSkeletonChoices::statusBar, kStatusBar},
        {&ProgramSkeletonChoices::onSize, kOnSize},
        {&ProgramSkeletonChoices::onCloseWindow, kOnClose},
        {&ProgramSkeletonChoices::onQuit, kOnQuit},
        {&ProgramSkeletonChoices::onUpdateUI, kOnUpdateUI},
        {&ProgramSkeletonChoices::onAbout, kOnAbout},
    };
    // Set whatever the choices are, so a program without any of them still gets its frame and
    // application class.
    unsigned parts = kProgram;
    // A menu bar and a status bar give 2 + 4 + 64 = 70. That covers MB (6) and SB (66), but not TB
    // (18), as 70 & 18 is only 2.
    for (const Choice& choice : choiceParts)
        if (choices.*choice.on)
            parts |= choice.part;
    return RenderSkeleton(*row, parts, names, choices);
}
