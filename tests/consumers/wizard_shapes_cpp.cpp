// Writes what check_wizard_shapes_cpp.sh hands to g++: users' C++ files in
// shapes taken along independent axes (every pair of values of two axes
// stands in some shape; shape 0 is the everyday file), each with every
// wizard run on it: an event handler for a button, a menu handler, a
// getter, a new class from the class wizard, and a handler and a getter on
// the new class. Every line goes in through the editor's own insertion.
//
// The axes:
//   where the generated header is included: the class's header; only the
//     source; the source, inside a namespace; a second header that
//     includes it inside a namespace;
//   the class's namespaces: none; a block; a nested namespace definition
//     (the source in the outer one); reopened; opened by a macro of a
//     quoted header; a using-directive in the source (definitions at the
//     top level);
//   where the dialog's class stands: its header; the source (declared and
//     defined there, the header holding only the new-class marker);
//   the toolkit's includes in the class's header: <wx/wx.h>; specific
//     headers;
//   names beside the class: none; a class template of the new class's
//     name; a typedef of it; a class of the dialog's name in another
//     namespace, with members named as the wizards' methods;
//   the layout: four blanks and LF; tabs; CR LF; a byte-order mark.
//
// For each shape s<N>: s<N>.h (the class's header), s<N>.cpp (its source,
// ending in a check function that builds the dialog, fires the button and
// the menu event and counts each handler's runs, calls the getter and
// constructs the new class; the handlers' bodies count their runs),
// s<N>_pnx.h (the generated header's stand-in, as the program writes one:
// the identifiers and a dialog function), and the headers beside them. Then
// main.cpp, which runs every shape's check, the list of shapes (shapes) and
// per wizard the results written and refused (written). A refusal must name
// a line of the file; any other is printed as a failure.
//
// Usage: wizard_shapes_cpp [--skeleton-spelling] [--refuse-all] DIRECTORY
//   --skeleton-spelling: the wizards spell every name as a skeleton does
//   --refuse-all: every wizard's answer is taken for a refusal
#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "consumers/shape_axes.h"
#include "consumers/wizard_shapes_tools.h"

#include <wx/arrstr.h>
#include <wx/init.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum Axis { kInclude, kNamespace, kPlace, kToolkit, kBeside, kLayout, kAxes };
const std::vector<size_t> kAxisSizes = {4, 6, 2, 2, 4, 4};

const char* const kWizards[] = {"handler", "menu_handler", "getter", "class", "new_class_handler", "new_class_getter"};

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

const char kClass[] = R"(// PNX: class declarations

class Dlg_@: public wxDialog
{
public:
    Dlg_@( wxWindow *parent, wxWindowID id, const wxString &title,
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

// "{C}": the class as the source names it, "{F}": the dialog function.
const char kSource[] = R"(// PNX: class implementations

// PNX: event table for Dlg_@

BEGIN_EVENT_TABLE({C},wxDialog)
    EVT_BUTTON( wxID_OK, {C}::OnOk )
END_EVENT_TABLE()

{C}::Dlg_@( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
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
};

struct Shape
{
    std::string tag;
    std::vector<size_t> axes;
    std::vector<std::unique_ptr<EditedFile>> files;  // header, source
    std::vector<std::pair<std::string, std::string>> beside;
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

    // As the editor's view finds them: the header as it stands, the files beside.
    IncludedFiles Included() const
    {
        return [header = files[0]->Lines(), name = files[0]->name, beside = beside](const wxString& path,
                                                                                     SourceLines* lines) {
            if (path == name) {
                *lines = header;
                return true;
            }
            for (const auto& [file, text] : beside)
                if (path == file) {
                    PlainSourceBuffer buffer(text);
                    lines->clear();
                    for (int i = 0; i < buffer.LineCount(); ++i)
                        lines->push_back(wxString::FromUTF8(std::string(LineText(buffer, i))));
                    return true;
                }
            return false;
        };
    }
};

std::string ShapeText(const std::string& text, const Shape& shape)
{
    return Replaced(text, "@", shape.tag);
}

void MakeFiles(Shape& shape)
{
    const std::vector<size_t>& a = shape.axes;
    const NamespaceShape& ns = kNamespaces[a[kNamespace]];
    const std::string guard = "SHAPE_" + shape.tag + "_H";
    // The generated header's stand-in, as the program writes one.
    shape.beside.push_back(
        {shape.tag + "_pnx.h",
         "#ifndef " + guard + "_PNX\n#define " + guard + "_PNX\n\n#ifndef WX_PRECOMP\n    #include <wx/wx.h>\n#endif\n\n"
         "const int ID_SEND = 10000;\nconst int ID_OPEN = 10001;\nconst int ID_ENTRY = 10002;\n\n"
         "inline wxSizer *Func_" + shape.tag + "( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE )\n{\n"
         "    new wxTextCtrl( parent, ID_ENTRY );\n    new wxButton( parent, ID_SEND, wxT(\"Send\") );\n"
         "    return NULL;\n}\n\n#endif\n"});
    if (a[kInclude] == 3)
        shape.beside.push_back({shape.tag + "_ids.h", "#pragma once\n#include <wx/wx.h>\n\nnamespace shop_ids {\n#include \"" +
                                                          shape.tag + "_pnx.h\"\n}\n"});
    if (a[kNamespace] == 4)
        shape.beside.push_back({shape.tag + "_defs.h", "#ifndef " + guard + "_DEFS\n#define " + guard +
                                                           "_DEFS\n#define SHOP_BEGIN namespace macro_shop {\n"
                                                           "#define SHOP_END }\n#endif\n"});

    std::string header = "#ifndef " + guard + "\n#define " + guard + "\n\n";
    header += a[kToolkit] == 0 ? "#include <wx/wx.h>\n"
                               : "#include <wx/dialog.h>\n#include <wx/button.h>\n#include <wx/textctrl.h>\n";
    if (a[kInclude] == 0)
        header += "#include \"@_pnx.h\"\n";
    else if (a[kInclude] == 3)
        header += "#include \"@_ids.h\"\n";
    if (a[kNamespace] == 4)
        header += "#include \"@_defs.h\"\n";
    header += "\n";
    if (a[kBeside] == 3)
        header += "namespace legacy {\nclass Dlg_@\n{\npublic:\n    void OnSend( int times );\n    int GetEntry();\n"
                  "    void OnOpen();\n};\n}\n\n";
    header += ns.headerOpen;
    if (a[kBeside] == 1)
        header += "template <class T> class New_@;\n\n";
    else if (a[kBeside] == 2)
        header += "typedef wxDialog New_@;\n\n";
    // The class itself in the header, or only the new-class marker there.
    const bool inSource = a[kPlace] == 1;
    const std::string marker = "// PNX: class declarations\n";
    header += inSource ? marker : std::string(kClass);
    header += ns.headerClose;
    header += "\n#endif\n";

    std::string source = "#include \"@.h\"\n";
    std::string function = "Func_@";
    if (a[kInclude] == 1) {
        source += "#include \"@_pnx.h\"\n";
    } else if (a[kInclude] == 2) {
        source += "#include <wx/wx.h>\n\nnamespace shop_ids {\n#include \"@_pnx.h\"\n}\n";
        function = "shop_ids::Func_@";
    } else if (a[kInclude] == 3) {
        function = "shop_ids::Func_@";
    }
    source += "\n";
    if (inSource)
        source += ns.headerOpen + std::string(kClass).substr(marker.size()) + ns.headerClose + "\n";
    source += ns.sourceOpen;
    source += Replaced(Replaced(kSource, "{C}", ns.sourceName), "{F}", function);
    source += ns.sourceClose;

    const size_t layout = a[kLayout];
    const char* lineEnd = layout == 2 ? "\r\n" : "\n";
    shape.files.push_back(
        std::make_unique<EditedFile>(shape.tag + ".h", Laid(ShapeText(header, shape), layout), lineEnd, layout == 3));
    shape.files.push_back(
        std::make_unique<EditedFile>(shape.tag + ".cpp", Laid(ShapeText(source, shape), layout), lineEnd, layout == 3));
    for (auto& [name, text] : shape.beside)
        text = ShapeText(text, shape);
}

// A refusal must name a line of the file.
void Answer(Shape& shape, const std::string& wizard, bool ok, const wxString& message)
{
    if (refuseAll)
        ok = false;
    shape.done[wizard] = ok;
    if (ok) {
        ++written[wizard];
        return;
    }
    ++refused[wizard];
    if (!refuseAll)
        std::cout << "refused: " << shape.tag << " " << wizard << ": " << message << "\n";
    if (!refuseAll && !NamesALine(message)) {
        std::cout << "FAIL: " << shape.tag << " " << wizard << ": refused without a line: " << message << "\n";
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
        for (const MergeBlock* block : BlocksInApplyOrder(result, kinds[i]))
            for (auto line = block->lines.rbegin(); line != block->lines.rend(); ++line)
                shape.files[i]->editing.InsertLine(std::string(line->utf8_str()), block->at);
}

void RunWizards(Shape& shape)
{
    const wxString dialog = "Dlg_" + shape.tag;
    const wxString added = "New_" + shape.tag;
    Merge(shape, "handler", MergeHandler(shape.Texts(), ButtonHandlerChoices(dialog, "ID_SEND", "OnSend")));
    Merge(shape, "menu_handler", MergeHandler(shape.Texts(), MenuHandlerChoices(dialog, "ID_OPEN", 0, "OnOpen", "")));
    Merge(shape, "getter", MergeGetter(shape.Texts(), {dialog, "wxTextCtrl", "ID_ENTRY", "GetEntry", ""}));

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
            for (size_t i = insertion.lines.size(); i-- > 0;)
                shape.files[insertion.target]->editing.InsertLine(std::string(insertion.lines[i].utf8_str()),
                                                                  insertion.insertAt);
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

// The check function at the source's end, and the declaration the bodies'
// counting calls need at its top (both added after the wizards ran).
void AddCheck(Shape& shape)
{
    const std::string& tag = shape.tag;
    const std::string scope = Replaced(kNamespaces[shape.axes[kNamespace]].scope, "@", tag);
    if (shape.done["handler"])
        CountRuns(shape, "Dlg_" + tag + "::OnSend(", tag + " Dlg OnSend");
    if (shape.done["menu_handler"])
        CountRuns(shape, "Dlg_" + tag + "::OnOpen(", tag + " Dlg OnOpen");
    if (shape.done["new_class_handler"])
        CountRuns(shape, "New_" + tag + "::OnSend(", tag + " New OnSend");
    std::string check = "\n#include \"shape_check.h\"\n\nint Check_" + tag + "()\n{\n    int faults = 0;\n";
    check += "    " + scope + "Dlg_" + tag + " *dialog = new " + scope + "Dlg_" + tag + "( NULL, -1, wxT(\"" + tag +
             "\") );\n";
    if (shape.done["handler"])
        check += "    faults += ExpectRuns( dialog, wxEVT_BUTTON, 10000, \"" + tag + " Dlg OnSend\" );\n";
    if (shape.done["menu_handler"])
        check += "    faults += ExpectRuns( dialog, wxEVT_MENU, 10001, \"" + tag + " Dlg OnOpen\" );\n";
    if (shape.done["getter"])
        check += "    faults += ExpectControl( dialog, dialog->GetEntry(), \"" + tag + " Dlg GetEntry\" );\n";
    check += "    dialog->Destroy();\n";
    if (shape.done["class"]) {
        check += "    " + scope + "New_" + tag + " *made = new " + scope + "New_" + tag + "( NULL, -1, wxT(\"" + tag +
                 " new\") );\n";
        if (shape.done["new_class_handler"])
            check += "    faults += ExpectRuns( made, wxEVT_BUTTON, 10000, \"" + tag + " New OnSend\" );\n";
        if (shape.done["new_class_getter"])
            check += "    faults += ExpectControl( made, made->GetEntry(), \"" + tag + " New GetEntry\" );\n";
        check += "    made->Destroy();\n";
    }
    check += "    return faults;\n}\n";
    EditedFile& source = shape.Source();
    for (const wxString& line : wxSplit(wxString::FromUTF8(check), '\n', '\0'))
        source.editing.InsertLine(std::string(line.utf8_str()), source.buffer.LineCount());
    source.editing.InsertLine("void ShapeRan( const char *name );", 0);
}

const char kShapeCheck[] = R"(// What each shape's check function uses (after the user's code).
#pragma once
#include <wx/wx.h>
#include <cstdio>

int ShapeRuns( const char *name );

// The handler of the event runs once when the event is fired.
inline int ExpectRuns( wxWindow *window, wxEventType type, int id, const char *name )
{
    const int before = ShapeRuns( name );
    wxCommandEvent event( type, id );
    event.SetEventObject( window );
    window->GetEventHandler()->ProcessEvent( event );
    if ( ShapeRuns( name ) == before + 1 )
        return 0;
    printf( "FAIL: %s ran %d times\n", name, ShapeRuns( name ) - before );
    return 1;
}

// The getter finds the window's own control.
inline int ExpectControl( wxWindow *window, wxWindow *control, const char *name )
{
    if ( control && control->GetParent() == window )
        return 0;
    printf( "FAIL: %s found no control of its window\n", name );
    return 1;
}
)";

bool WriteMain(const std::string& dir, const std::vector<std::unique_ptr<Shape>>& shapes)
{
    std::string main = "#include <wx/wx.h>\n#include <cstdio>\n#include <map>\n#include <string>\n\n"
                       "static std::map<std::string, int> runs;\n"
                       "void ShapeRan( const char *name ) { ++runs[name]; }\n"
                       "int ShapeRuns( const char *name ) { return runs[name]; }\n\n";
    std::string calls;
    for (const auto& shape : shapes) {
        main += "int Check_" + shape->tag + "();\n";
        calls += "    faults += Check_" + shape->tag + "();\n";
    }
    main += "\nint main( int argc, char **argv )\n{\n    wxApp::SetInstance( new wxApp );\n"
            "    if ( !wxEntryStart( argc, argv ) || !wxTheApp->CallOnInit() )\n        return 2;\n"
            "    int faults = 0;\n" +
            calls +
            "    wxTheApp->OnExit();\n    wxEntryCleanup();\n    printf( \"c++ shapes: " +
            std::to_string(shapes.size()) + " shapes, %d faults\\n\", faults );\n    return faults ? 1 : 0;\n}\n";
    return static_cast<bool>(std::ofstream(dir + "/main.cpp") << main) &&
           static_cast<bool>(std::ofstream(dir + "/shape_check.h") << kShapeCheck);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    std::string dir;
    if (!ReadShapeArguments(argc, argv, "wizard_shapes_cpp", &dir, &refuseAll))
        return 2;
    std::vector<std::unique_ptr<Shape>> shapes;
    std::string list;
    for (const std::vector<size_t>& axes : PairwiseShapes(kAxisSizes)) {
        auto shape = std::make_unique<Shape>();
        shape->tag = "s" + std::to_string(shapes.size());
        shape->axes = axes;
        MakeFiles(*shape);
        RunWizards(*shape);
        AddCheck(*shape);
        for (const auto& file : shape->files)
            if (!file->Write(dir))
                return 2;
        for (const auto& [name, text] : shape->beside)
            if (!(std::ofstream(dir + "/" + name, std::ios::binary) << text))
                return 2;
        list += (list.empty() ? "" : " ") + shape->tag;
        shapes.push_back(std::move(shape));
    }
    if (!WriteMain(dir, shapes) || !(std::ofstream(dir + "/shapes") << list << "\n"))
        return 2;
    std::ofstream counts(dir + "/written");
    for (const char* wizard : kWizards)
        counts << wizard << " " << written[wizard] << " " << refused[wizard] << "\n";
    std::cout << shapes.size() << " shapes\n";
    return failures ? 1 : 0;
}
