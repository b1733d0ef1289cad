// The C++ skeleton: a header that declares the frame and application
// classes and a source that implements them, with the frame's event table,
// bars and handlers as chosen.
#include "project/Skeletons.h"

#include "codegen/CodeStream.h"
#include "codegen/Markers.h"

namespace {

// The banner rules: the header's are two characters shorter.
const char kHeaderRule[] = "//----------------------------------------------------------------------------\n";
const char kSourceRule[] = "//------------------------------------------------------------------------------\n";
// Frames the head of a file; being all slashes, it is a comment line by itself.
const char kTopRule[] = "/////////////////////////////////////////////////////////////////////////////\n";

// Wants the name with its extension: for the base "shop" the callers pass "shop.h" and "shop.cpp".
void WriteHead(CodeStream& out, const wxString& fileName)
{
    out << kTopRule << "// Name:        " << fileName << "\n"
        << "// Author:      XX\n"
        << "// Created:     XX/XX/XX\n"
        << "// Copyright:   \n"
        << kTopRule << "\n";
}

// The rule brings its own line end, so the name stands between two full lines and an empty line
// follows.
void WriteBanner(CodeStream& out, const char* rule, const wxString& name)
{
    out << rule << "// " << name << "\n" << rule << "\n";
}

// The class name is left empty for markers that serve the whole file and is the frame's for those
// that belong to one class.
void WriteCppMarker(CodeStream& out, MarkerFile file, Marker marker, const wxString& className = wxString())
{
    out << MarkerLine(file, marker, className) << "\n";
}

}  // namespace

// Appends the header from top to bottom. What is declared here under a flag must be defined under
// the same flag in WriteCppSourceSkeleton: a declaration without its definition fails at link time
// once used, and a definition without its declaration does not compile.
void WriteCppHeaderSkeleton(CodeStream& out, const SkeletonOptions& o, const wxString& base)
{
    const wxString& frame = o.frameClassName;
    const wxString& app = o.appClassName;
    const MarkerFile file = MarkerFile::CppHeader;
    WriteHead(out, base + ".h");
    // The base goes into the macro name unchanged, so it must fit into an identifier: "shop" gives
    // __shop_H__ and the include of "shop_pnx.h". With WX_PRECOMP defined, wx/wxprec.h has already
    // brought in wx/wx.h.
    out << "#ifndef __" << base << "_H__\n"
        << "#define __" << base << "_H__\n\n"
        << "#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)\n"
        << "    #pragma interface \"" << base << ".h\"\n"
        << "#endif\n\n"
        << "// Include wxWindows' headers\n\n"
        << "#ifndef WX_PRECOMP\n"
        << "    #include <wx/wx.h>\n"
        << "#endif\n\n"
        << "#include \"" << base << "_pnx.h\"\n\n";
    // Stands at file level, ahead of the frame class, and so takes no class name.
    WriteCppMarker(out, file, Marker::ClassDeclarations);
    out << "\n";
    WriteBanner(out, kHeaderRule, frame);
    out << "class " << frame << ": public wxFrame\n"
        << "{\n"
        << "public:\n"
        << "    // constructors and destructors\n"
        << "    " << frame << "( wxWindow *parent, wxWindowID id, const wxString &title,\n"
        << "        const wxPoint& pos = wxDefaultPosition,\n"
        << "        const wxSize& size = wxDefaultSize,\n"
        << "        long style = wxDEFAULT_FRAME_STYLE );\n"
        << "    \n"
        << "private:\n";
    // The two methods below are declared whether or not a resource is used; that choice changes
    // only their bodies in the source.
    WriteCppMarker(out, file, Marker::MethodDeclarations, frame);
    if (o.menuBarSkeleton)
        out << "    void CreateMyMenuBar();\n";
    if (o.toolBarSkeleton)
        out << "    void CreateMyToolBar();\n";
    out << "    \n"
        << "private:\n";
    WriteCppMarker(out, file, Marker::MemberVariableDeclarations, frame);
    out << "    \n"
        << "private:\n";
    // The handlers follow their marker inside a section of their own. Each flag is tested three
    // times in all: here, in the event table and at the handler's body.
    WriteCppMarker(out, file, Marker::HandlerDeclarations, frame);
    if (o.onAboutHandler)
        out << "    void OnAbout( wxCommandEvent &event );\n";
    if (o.onQuitHandler)
        out << "    void OnQuit( wxCommandEvent &event );\n";
    if (o.onCloseWindowHandler)
        out << "    void OnCloseWindow( wxCloseEvent &event );\n";
    if (o.onSizeHandler)
        out << "    void OnSize( wxSizeEvent &event );\n";
    if (o.onUpdateUIHandler)
        out << "    void OnUpdateUI( wxUpdateUIEvent &event );\n";
    // Written even when no handler is chosen, because the source always defines the table; it is
    // then simply empty.
    out << "    \n"
        << "private:\n"
        << "    DECLARE_EVENT_TABLE()\n"
        << "};\n\n";
    // These three methods depend on no option, and the source defines them all.
    WriteBanner(out, kHeaderRule, app);
    out << "class " << app << ": public wxApp\n"
        << "{\n"
        << "public:\n"
        << "    " << app << "();\n"
        << "    \n"
        << "    virtual bool OnInit();\n"
        << "    virtual int OnExit();\n"
        << "};\n\n"
        << "#endif\n";
}

// Follows the header's flags and class names, so both functions must be given the same options and
// base.
void WriteCppSourceSkeleton(CodeStream& out, const SkeletonOptions& o, const wxString& base)
{
    const wxString& frame = o.frameClassName;
    const wxString& app = o.appClassName;
    const MarkerFile file = MarkerFile::CppSource;
    WriteHead(out, base + ".cpp");
    out << "#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)\n"
        << "    #pragma implementation \"" << base << ".h\"\n"
        << "#endif\n\n"
        << "// For compilers that support precompilation\n"
        << "#include \"wx/wxprec.h\"\n\n"
        << "#ifdef __BORLANDC__\n"
        << "    #pragma hdrstop\n"
        << "#endif\n\n"
        << "// Include private headers\n"
        << "#include \"" << base << ".h\"\n\n";
    WriteCppMarker(out, file, Marker::ClassImplementations);
    out << "\n";

    WriteBanner(out, kSourceRule, frame);
    // The marker comes before BEGIN_EVENT_TABLE, outside the macro's table.
    WriteCppMarker(out, file, Marker::EventTable, frame);
    out << "\n"
        << "BEGIN_EVENT_TABLE(" << frame << ",wxFrame)\n";
    // The ids are the ones the menu built further down uses, so its items reach these handlers
    // with no more wiring. A menu bar from a resource has to use the same ids for that.
    if (o.onAboutHandler)
        out << "    EVT_MENU(wxID_ABOUT, " << frame << "::OnAbout)\n";
    if (o.onQuitHandler)
        out << "    EVT_MENU(wxID_EXIT, " << frame << "::OnQuit)\n";
    if (o.onCloseWindowHandler)
        out << "    EVT_CLOSE(" << frame << "::OnCloseWindow)\n";
    if (o.onSizeHandler)
        out << "    EVT_SIZE(" << frame << "::OnSize)\n";
    // The id -1 matches every window and menu item, which is why the handler's body skips the
    // event.
    if (o.onUpdateUIHandler)
        out << "    EVT_UPDATE_UI(-1," << frame << "::OnUpdateUI)\n";
    out << "END_EVENT_TABLE()\n\n"
        << frame << "::" << frame << "( wxWindow *parent, wxWindowID id, const wxString &title,\n"
        << "    const wxPoint &position, const wxSize& size, long style ) :\n"
        << "    wxFrame( parent, id, title, position, size, style )\n"
        << "{\n";
    // The calls come in the constructor's body, when the wxFrame base already exists to take the
    // bars.
    if (o.menuBarSkeleton)
        out << "    CreateMyMenuBar();\n    \n";
    if (o.toolBarSkeleton)
        out << "    CreateMyToolBar();\n    \n";
    // CreateStatusBar must come before SetStatusText, which needs a bar to write to. The status
    // bar takes no method of its own, so the header has nothing for it.
    if (o.statusBarSkeleton)
        out << "    CreateStatusBar(1);\n"
            << "    SetStatusText( wxT(\"Welcome!\") );\n"
            << "    \n";
    out << "     // insert main window here\n"
        << "}\n\n";

    // The body either hands over the bar made by the resource's function or builds a small one in
    // place.
    if (o.menuBarSkeleton) {
        out << "void " << frame << "::CreateMyMenuBar()\n{\n";
        if (o.useMenuBarResource) {
            out << "    SetMenuBar( " << kSkeletonMenuBarFunction << "() );\n";
        } else {
            // The items depend on the handler flags, so no item lacks its handler. With both flags
            // off the "File" menu is still made, but empty.
            out << "    wxMenu *file_menu = new wxMenu;\n";
            if (o.onAboutHandler)
                out << "    file_menu->Append( wxID_ABOUT, wxT(\"About...\"), wxT(\"Program info\") );\n";
            if (o.onQuitHandler)
                out << "    file_menu->Append( wxID_EXIT, wxT(\"Quit...\"), wxT(\"Quit program\") );\n";
            out << "    \n"
                << "    wxMenuBar *menu_bar = new wxMenuBar();\n"
                << "    menu_bar->Append( file_menu, wxT(\"File\") );\n"
                << "    \n"
                << "    SetMenuBar( menu_bar );\n";
        }
        out << "}\n\n";
    }
    if (o.toolBarSkeleton) {
        out << "void " << frame << "::CreateMyToolBar()\n{\n"
            << "    wxToolBar *tb = CreateToolBar( wxTB_HORIZONTAL|wxNO_BORDER /* |wxTB_FLAT */ );\n"
            << "    \n";
        // The resource's function fills the bar it is given. Otherwise the program gets a sample
        // line, commented out because its bitmap and id do not exist, and then Realize, which must
        // follow any tools added.
        if (o.useToolBarResource)
            out << "    " << kSkeletonToolBarFunction << "( tb );\n";
        else
            out << "    // tb->AddTool( ID_QUIT, wxBitmap( xxxx_xpm ), wxT(\"Quit\") );\n"
                << "    \n"
                << "    tb->Realize();\n";
        out << "}\n\n";
    }

    WriteCppMarker(out, file, Marker::HandlerImplementations, frame);
    out << "\n";
    // The doubled backslash puts "\n" as two characters into the generated literal; a single one
    // would break that literal across two lines.
    if (o.onAboutHandler)
        out << "void " << frame << "::OnAbout( wxCommandEvent &event )\n"
            << "{\n"
            << "    wxMessageDialog dialog( this, wxT(\"Welcome to SuperApp 1.0\\n(C)opyright Joe Hacker\"),\n"
            << "        wxT(\"About SuperApp\"), wxOK|wxICON_INFORMATION );\n"
            << "    dialog.ShowModal();\n"
            << "}\n\n";
    // Close sends a close event, so quitting runs through OnCloseWindow when that is chosen and
    // through wxFrame's own handling when not. TRUE means the close cannot be vetoed.
    if (o.onQuitHandler)
        out << "void " << frame << "::OnQuit( wxCommandEvent &event )\n"
            << "{\n"
            << "     Close( TRUE );\n"
            << "}\n\n";
    // A close handler replaces the default one, so it has to destroy the frame itself; without
    // Destroy the window would stay open.
    if (o.onCloseWindowHandler)
        out << "void " << frame << "::OnCloseWindow( wxCloseEvent &event )\n"
            << "{\n"
            << "    // if ! saved changes -> return\n"
            << "    \n"
            << "    Destroy();\n"
            << "}\n\n";
    // Skip passes the event on, so wxFrame still does its own work on a new size.
    if (o.onSizeHandler)
        out << "void " << frame << "::OnSize( wxSizeEvent &event )\n"
            << "{\n"
            << "    event.Skip( TRUE );\n"
            << "}\n\n";
    if (o.onUpdateUIHandler)
        out << "void " << frame << "::OnUpdateUI( wxUpdateUIEvent &event )\n"
            << "{\n"
            << "    event.Skip( TRUE );\n"
            << "}\n\n";

    WriteBanner(out, kSourceRule, app);
    // IMPLEMENT_APP supplies the program's entry point and creates the application object. OnInit
    // must return TRUE for the event loop to start. The frame is never deleted by hand: wxWidgets
    // frees it after Destroy.
    out << "IMPLEMENT_APP(" << app << ")\n\n"
        << app << "::" << app << "()\n"
        << "{\n"
        << "}\n\n"
        << "bool " << app << "::OnInit()\n"
        << "{\n"
        << "    " << frame << " *frame = new " << frame << "( NULL, -1, wxT(\"SuperApp\"), wxPoint(20,20), wxSize(500,340) );\n"
        << "    frame->Show( TRUE );\n"
        << "    \n"
        << "    return TRUE;\n"
        << "}\n\n"
        << "int " << app << "::OnExit()\n"
        << "{\n"
        << "    return 0;\n"
        << "}\n\n";
}
