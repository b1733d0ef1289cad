// Every writer refuses a document holding a name that generated code cannot
// hold, or two items that claim one name, and says which item: one table of
// faults, each planted in an otherwise sound document, against every output.
#include "codegen/FileWriters.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/ForeignControlItem.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/CodeNames.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The outputs that the loops below run through. A kind left out of this list is neither generated
// nor refused in those loops, so a new kind has to be added here to be covered.
const OutputKind kEveryOutput[] = {OutputKind::CppSource, OutputKind::CppHeader, OutputKind::Python,
                                   OutputKind::Perl,      OutputKind::CSharp,    OutputKind::Xrc};

// A sound document with one of each resource, in its own directory.
struct NamesDocument
{
    NamesDocument()
    {
        doc.path = dir + "/names.pnx";
        doc.unnamed = false;
        dialog = AddDialog(doc, "NamesFunc", nullptr);
        root = dialog->GetRootSizer();
        // Has to stay the first child of the root sizer, because the load test finds it again by
        // position. The value -1 stands for an automatic value, which the messages call "an
        // automatic value".
        button = AddButton(root, "ID_SOUND_BUTTON", -1);

        menuBar = AddMenuBar(doc, "NamesMenuBarFunc", nullptr, false);
        auto* menu = new MenuEntryItem(menuBar);
        // The entry "File" becomes a submenu so that the entry "Open" can sit below it. A fault in
        // "Open" is thus found one level down, not directly under the menubar.
        menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
        menu->SetLabel("File");
        menuBar->InsertChild(menu, -1);
        menuItem = new MenuEntryItem(menu);
        menuItem->SetLabel("Open");
        menuItem->SetName("Open");  // the tree's label, as a loaded entry has it
        menuItem->SetIdName("ID_OPEN");
        menu->InsertChild(menuItem, -1);

        toolBar = AddToolBar(doc, "NamesToolBarFunc", nullptr, false);
        tool = new ToolItem(toolBar, desButtonItem, "Tool");
        tool->SetIdName("ID_TOOL");
        toolBar->InsertChild(tool, -1);

        list = AddBitmapList(doc, "NamesBitmapsFunc", nullptr);
        bitmap = new BitmapItem("b0", list);
        // A real picture gives the writers a bitmap to put out. Without it, the check that a
        // refusal leaves no bitmap files behind would have less to catch.
        bitmap->SetImage(wxImage(4, 4));
        bitmap->SetUseId(true);
        bitmap->SetIdName("ID_BITMAP");
        list->InsertChild(bitmap, -1);
    }

    // Static and with the parent as a parameter, so that tests can also put a button into a sizer
    // of another dialog. The returned pointer is what a fault case hands back as the item to be
    // blamed.
    static ButtonItem* AddButton(ResourceItem* parent, const wxString& idName, int idValue)
    {
        auto* added = new ButtonItem(NewControlArgs(parent, idName).Id(idValue), "Button");
        parent->InsertChild(added, -1);
        return added;
    }

    // Puts the new sizer at the end of the root sizer, behind the sound button and the sizers
    // added before it. The fault with two sizers relies on this order.
    SizerItem* AddSizer(int subKind)
    {
        auto* sizer = new SizerItem(subKind, root, 0, SizerAll, 5);
        root->InsertChild(sizer, -1);
        return sizer;
    }

    // Each document calls TempDir() for itself. The refusal test expects this directory to be
    // empty after a failed generation, and the load test reads the saved file after its document
    // is gone, so the directory must be fresh and must outlive the struct.
    const wxString dir = TempDir();
    ResourceDocument doc;
    // The pointers from here on lead into the item tree of doc and are good only as long as doc
    // lives. Pass the struct by reference: the pointers of a copy would still lead into the tree
    // of the first one.
    DialogResourceItem* dialog;
    SizerItem* root;
    ButtonItem* button;
    MenuBarResourceItem* menuBar;
    MenuEntryItem* menuItem;
    ToolBarResourceItem* toolBar;
    ToolItem* tool;
    BitmapListResourceItem* list;
    BitmapItem* bitmap;
};

// Plants a fault and returns the item the refusal must name.
using Plant = std::function<const ResourceItem*(NamesDocument&)>;

struct FaultCase
{
    const char* what;
    // Runs once for each output kind, on a new document each time, so it may change the document
    // freely and need not undo anything.
    Plant plant;
    // Searched for as a part of the message, so "wxButton" is enough where the place does not
    // matter. The longer texts also pin down the dialog, bar or list that holds the item.
    const char* item;    // how the message names the item
    const char* reason;  // a part of the message
};

// Gives the sound button the faulty name and returns that button, so that a case about an
// identifier name fits on one line.
const ResourceItem* ButtonNamed(NamesDocument& d, const wxString& name)
{
    d.button->SetIdName(name);
    return d.button;
}

// Each row plants one fault. Where two items clash, the plant returns the one the check has to
// blame, which is the later claimant, and the reason names the earlier one.
const FaultCase kFaults[] = {
    // Identifier names as a new user types them.
    {"a blank", [](NamesDocument& d) { return ButtonNamed(d, "ID SPACE"); }, "the wxButton in dialog \"NamesFunc\"",
     "holds a blank"},
    {"a leading digit", [](NamesDocument& d) { return ButtonNamed(d, "1ID"); }, "wxButton", "begins with a digit"},
    {"a dash", [](NamesDocument& d) { return ButtonNamed(d, "ID-X"); }, "wxButton", "holds \"-\""},
    {"a quote", [](NamesDocument& d) { return ButtonNamed(d, "ID\"Q"); }, "wxButton", "holds \"\"\""},
    {"a letter beyond ASCII", [](NamesDocument& d) { return ButtonNamed(d, wxString::FromUTF8("\xc3\x84ID")); },
     "wxButton", "holds"},
    {"a keyword", [](NamesDocument& d) { return ButtonNamed(d, "class"); }, "wxButton", "keyword"},
    // What a crafted file carries into the code.
    {"code in a name", [](NamesDocument& d) { return ButtonNamed(d, "wxID_ANY + system(\"touch hacked\")"); },
     "wxButton", "holds a blank"},
    {"code in a style text",
     [](NamesDocument& d) -> const ResourceItem* {
         // The closing bracket in the text would end the argument list of the generated call, and
         // the rest would become a statement of its own. The expected reason shows that the text
         // is judged as style names and not merely searched for odd characters.
         d.button->Settings().extraStyle = "wxNO_BORDER); system(\"touch hacked\"";
         return d.button;
     },
     "style flags of the wxButton", "no style name"},
    {"an empty piece of a style text",
     [](NamesDocument& d) -> const ResourceItem* {
         // Both names are sound; only the nothing between the two bars is at fault. In C++ the
         // text would even compile, but as a logical "or" that yields true instead of the combined
         // flags.
         d.button->Settings().extraStyle = "wxNO_BORDER||wxHSCROLL";
         return d.button;
     },
     "wxButton", "empty piece"},
    {"code in a colour",
     [](NamesDocument& d) -> const ResourceItem* {
         // The flag is set along with the text, so that the button really claims a foreground
         // colour of its own.
         d.button->Settings().foregroundSet = true;
         d.button->Settings().foreground = "wxRED); system(\"touch hacked\"); (wxRED";
         return d.button;
     },
     "foreground colour", "none the program knows"},
    {"code in a font family",
     [](NamesDocument& d) -> const ResourceItem* {
         // Begins with a real family name and then slips in a second argument. The whole text has
         // to be a known family; a known beginning is not enough.
         d.button->Settings().customFont = true;
         d.button->Settings().fontFamily = "wxROMAN, 0";
         return d.button;
     },
     "font family", "none the program knows"},
    {"a class name with a blank",
     [](NamesDocument& d) -> const ResourceItem* {
         d.button->Settings().customClass = true;
         d.button->Settings().customClassName = "My Button";
         return d.button;
     },
     "class name of the wxButton", "holds a blank"},
    {"a subclass with a blank",
     [](NamesDocument& d) -> const ResourceItem* {
         // A dialog's subclass is reported with the same words as a control's own class, "class
         // name of", so the expected text names the dialog and not the word subclass.
         d.dialog->SetUseSubclass(true);
         d.dialog->SetSubclassName("My Panel");
         return d.dialog;
     },
     "class name of dialog \"NamesFunc\"", "holds a blank"},
    {"a sizer variable with a dash",
     [](NamesDocument& d) -> const ResourceItem* {
         d.root->SetHasVariable(true);
         d.root->SetVariableName("m-top");
         return d.root;
     },
     "variable name of the wxBoxSizer", "holds \"-\""},
    // Function names.
    {"an empty dialog function",
     [](NamesDocument& d) -> const ResourceItem* {
         // The message identifies a dialog by its function name, hence the empty quotes in the
         // expected text. An empty identifier name is different: with an automatic value it is
         // accepted, as the test of new names shows.
         d.dialog->SetName("");
         return d.dialog;
     },
     "function name of dialog \"\"", "empty"},
    {"a menubar function with blanks",
     [](NamesDocument& d) -> const ResourceItem* {
         d.menuBar->SetFunctionName("my menu bar");
         return d.menuBar;
     },
     "menubar \"my menu bar\"", "holds a blank"},
    {"a toolbar function the toolkit defines",
     [](NamesDocument& d) -> const ResourceItem* {
         // Refused because the toolkit itself has this name, not because of its first letters:
         // "wxMyBitmaps" passes as a function name in a test further down.
         d.toolBar->SetFunctionName("wxToolBar");
         return d.toolBar;
     },
     "toolbar \"wxToolBar\"", "defined by the toolkit"},
    {"a bitmap list function with a blank",
     [](NamesDocument& d) -> const ResourceItem* {
         d.list->SetFunctionName("My icons");
         return d.list;
     },
     "bitmap list \"My icons\"", "holds a blank"},
    // The identifier names of menus, tools and bitmaps.
    {"a menu item name with a blank",
     [](NamesDocument& d) -> const ResourceItem* {
         d.menuItem->SetIdName("ID OPEN");
         return d.menuItem;
     },
     "in menubar \"NamesMenuBarFunc\"", "holds a blank"},
    {"a tool name that is a keyword",
     [](NamesDocument& d) -> const ResourceItem* {
         d.tool->SetIdName("while");
         return d.tool;
     },
     "in toolbar \"NamesToolBarFunc\"", "keyword"},
    {"a bitmap name of the toolkit",
     [](NamesDocument& d) -> const ResourceItem* {
         // A button may carry wxID_OK, as the test of shared names shows, but a bitmap may not.
         d.bitmap->SetIdName("wxID_OK");
         return d.bitmap;
     },
     "the bitmap \"b0\" at position 1 in bitmap list \"NamesBitmapsFunc\"", "defined by the toolkit"},
    // New bitmaps are all called "Bitmap": the position tells them apart.
    {"the second of two bitmaps of one name",
     [](NamesDocument& d) -> const ResourceItem* {
         // The first "b0" stays sound, so the refusal has to return this second pointer and say
         // position 2. Positions in the messages count from 1.
         auto* second = new BitmapItem("b0", d.list);
         second->SetImage(wxImage(4, 4));
         second->SetUseId(true);
         second->SetIdName("while");
         d.list->InsertChild(second, -1);
         return second;
     },
     "the bitmap \"b0\" at position 2 in bitmap list \"NamesBitmapsFunc\"", "keyword"},
    // Names two items claim.
    {"two fixed values for one name",
     [](NamesDocument& d) -> const ResourceItem* {
         // The menubar's entry counts as the first claimant and the toolbar's tool as the second,
         // so the tool is blamed. The message has to give both values, 4242 and 4243.
         d.menuItem->SetIdName("ID_SHARED");
         d.menuItem->SetIdValue(4242);
         d.tool->SetIdName("ID_SHARED");
         d.tool->SetIdValue(4243);
         return d.tool;
     },
     "the tool \"Tool\" in toolbar", "already used by the menu item \"Open\" in menubar \"NamesMenuBarFunc\" "
                                        "with the value 4242: one name stands for one value, and the value 4243"},
    {"two fixed values, an automatic one first",
     [](NamesDocument& d) {
         // Three buttons now share the name, with the values automatic, 4242 and 4243. The first
         // two agree, so the third must be compared with 4242 and not with the automatic value of
         // the first claimant.
         NamesDocument::AddButton(d.root, "ID_SOUND_BUTTON", 4242);
         return NamesDocument::AddButton(d.root, "ID_SOUND_BUTTON", 4243);
     },
     "wxButton", "with the value 4242: one name stands for one value, and the value 4243 would be lost"},
    {"a fixed value without a name",
     [](NamesDocument& d) { return NamesDocument::AddButton(d.root, "", 4242); }, "wxButton",
     "identifier value 4242 has no name"},
    {"function names that differ only in case",
     [](NamesDocument& d) -> const ResourceItem* { return AddDialog(d.doc, "namesfunc", nullptr); },
     "function name of dialog \"namesfunc\"", "already used by dialog \"NamesFunc\" as its function name"},
    {"an identifier name that names a function",
     [](NamesDocument& d) -> const ResourceItem* {
         // The return value is dropped on purpose: the button gets the name, but the refusal falls
         // on the toolbar, whose function claims the same name after it.
         ButtonNamed(d, "NamesToolBarFunc");
         return d.toolBar;
     },
     "function name of toolbar \"NamesToolBarFunc\"",
     "already used by the wxButton in dialog \"NamesFunc\" as its identifier name"},
    {"two sizers with one variable",
     [](NamesDocument& d) -> const ResourceItem* {
         // A braced list is evaluated from left to right, so the vertical sizer is inserted first
         // and the horizontal one last. The root then holds the button, the vertical and the
         // horizontal sizer, and index 3 - 1 = 2 is the second claimant, the one to be blamed.
         for (SizerItem* sizer : {d.AddSizer(desVBoxSizer), d.AddSizer(desHBoxSizer)}) {
             sizer->SetHasVariable(true);
             sizer->SetVariableName("m_row");
         }
         return d.root->GetChild(d.root->GetChildCount() - 1);
     },
     "wxBoxSizer", "as its variable name"},
};

// The files and directories in a directory.
wxArrayString FilesIn(const wxString& directory)
{
    wxArrayString names;
    wxDir dir(directory);
    wxString name;
    // Hidden entries and directories count too, so a leftover of any of these sorts makes the
    // refusal test fail. The empty pattern matches every name, and wxDir leaves out "." and ".."
    // unless asked for them.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.Add(name);
    return names;
}

}  // namespace

TEST(NameRefusal, TheSoundDocumentIsWrittenInEveryLanguage)
{
    // The counterpart to the fault table: if the unchanged document were refused, the refusals
    // below would prove nothing about the planted faults.
    NamesDocument d;
    EXPECT_FALSE(CheckCodeNames(d.doc).fault);
    for (OutputKind kind : kEveryOutput) {
        const GeneratedOutput output = GenerateOutput(d.doc, kind);
        EXPECT_TRUE(output.problem.empty()) << OutputExtension(kind) << ": " << output.problem;
        EXPECT_FALSE(output.bytes.empty());
    }
}

// Documents that generated before the toolkit's names were checked still
// generate: a foreign control on the toolkit's highest identifier, the
// lowest one on a button, ids some bindings have no name for, and "wx"
// names of the user's own, each spelled the way its language does.
TEST(NameRefusal, TheToolkitsIdentifiersAndTheUsersWxNamesAreWritten)
{
    NamesDocument d;
    d.dialog->SetName("wxMyDialogFunc");
    // A foreign control is looked up instead of created, so its identifier shows in the outputs as
    // the argument of FindWindow or FindWindowById.
    d.root->InsertChild(new ForeignControlItem(NewControlArgs(d.root, "wxID_HIGHEST")), -1);
    NamesDocument::AddButton(d.root, "wxID_LOWEST", -1);
    NamesDocument::AddButton(d.root, "wxMY_ID", -1);
    // This id and the next test the fallback to plain numbers. Python has a name for this one but
    // gets wxID_OSX_HIDE as 5250, while Perl gets both as values, 5230 and 5250.
    NamesDocument::AddButton(d.root, "wxID_MDI_WINDOW_CASCADE", -1);
    NamesDocument::AddButton(d.root, "wxID_OSX_HIDE", -1);
    d.bitmap->SetIdName("wxMY_BMP");
    d.list->SetFunctionName("wxMyBitmaps");
    d.menuItem->SetIdName("wxID_HIGHEST");
    d.tool->SetIdName("wxMY_TOOL");
    EXPECT_FALSE(CheckCodeNames(d.doc).fault) << CheckCodeNames(d.doc).fault.message;

    struct Case
    {
        OutputKind kind;
        std::vector<const char*> holds;
    };
    // The toolkit's names change with the language, while the user's own keep their spelling. In
    // Python wxID_HIGHEST becomes wx.ID_HIGHEST but wxMY_ID stays as it is, and in C# wxID_LOWEST
    // gets the prefix Window. while wxMY_ID gets none.
    const Case cases[] = {
        {OutputKind::CppHeader, {"const int wxMY_ID = ", "const int wxMY_BMP = ", "const int wxMY_TOOL = ",
                                 "wxSizer *wxMyDialogFunc(", "wxBitmap wxMyBitmaps("}},
        {OutputKind::CppSource, {"FindWindow( wxID_HIGHEST )", "new wxButton( parent, wxID_LOWEST,",
                                 "new wxButton( parent, wxMY_ID,", "new wxButton( parent, wxID_OSX_HIDE,",
                                 "Append( wxID_HIGHEST,"}},
        {OutputKind::Python, {"FindWindowById( wx.ID_HIGHEST )", "wx.Button( parent, wx.ID_LOWEST,",
                              "wxMY_ID = ", "wx.Button( parent, wxMY_ID,", "wx.ID_MDI_WINDOW_CASCADE,",
                              "wx.Button( parent, 5250,", "Append( wx.ID_HIGHEST,", "def wxMyDialogFunc("}},
        {OutputKind::Perl, {"FindWindow( wxID_HIGHEST )", "use vars qw($wxMY_ID);", "$main::wxMY_ID,",
                            "Wx::Button->new( $_[0], 5230,", "Wx::Button->new( $_[0], 5250,",
                            "sub wxMyDialogFunc", "use vars qw($wxMY_BMP);"}},
        {OutputKind::CSharp, {"public const int wxMY_ID = ", "Window.wxID_LOWEST", "wxMY_ID,"}},
        {OutputKind::Xrc, {"name=\"wxID_HIGHEST\"", "name=\"wxMY_ID\"", "name=\"wxMyDialogFunc\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OutputExtension(c.kind));
        const GeneratedOutput output = GenerateOutput(d.doc, c.kind);
        EXPECT_TRUE(output.problem.empty()) << output.problem;
        for (const char* part : c.holds)
            EXPECT_NE(output.bytes.find(part), std::string::npos) << part << "\n" << output.bytes;
    }
    // The ids wxPerl lacks are written as values and not imported.
    const std::string perl = GenerateOutput(d.doc, OutputKind::Perl).bytes;
    EXPECT_EQ(perl.find("wxID_MDI_WINDOW_CASCADE,"), std::string::npos);
    EXPECT_EQ(perl.find("wxID_OSX_HIDE )"), std::string::npos);
}

TEST(NameRefusal, EveryWriterRefusesTheItemAndSaysWhichOneItIs)
{
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.what);
        // The kinds must all refuse, even where the name would do no harm in that format: "class"
        // is refused for XRC as well. CheckCodeNames takes no output kind, so a name has to suit
        // every language at once.
        for (OutputKind kind : kEveryOutput) {
            SCOPED_TRACE(OutputExtension(kind));
            // Built anew for each kind. A plant that adds items would otherwise add them again on
            // the next round, and the directory has to start out empty for the check below.
            NamesDocument d;
            const ResourceItem* planted = c.plant(d);
            const GeneratedOutput output = GenerateOutput(d.doc, kind);
            // Compares pointers, so naming a different item of the same kind and label is a
            // failure, as with the two bitmaps called "b0".
            EXPECT_EQ(output.problemItem, planted);
            EXPECT_NE(output.problem.Find(c.item), wxNOT_FOUND) << output.problem;
            EXPECT_NE(output.problem.Find(c.reason), wxNOT_FOUND) << output.problem;
            EXPECT_TRUE(output.bytes.empty());
            // Not even the bitmaps of Python, Perl, C# and XRC.
            EXPECT_TRUE(FilesIn(d.dir).empty()) << FilesIn(d.dir).size();
            wxString error;
            // Handing the refused output on to the file writer must fail too, with the very
            // message of the refusal, so that a caller who skips the check still gets no file.
            EXPECT_FALSE(WriteGeneratedOutputs({output}, &error));
            EXPECT_EQ(error, output.problem);
            EXPECT_FALSE(wxFileExists(output.path));
        }
    }
}

// A crafted file loads as it is stored: the user sees and mends the name,
// but no output is written from it.
TEST(NameRefusal, ALoadedFileKeepsTheNameAndIsNotWritten)
{
    const wxString crafted = "wxID_ANY + system(\"touch hacked\")";
    // Only the path leaves the block below. The document that was saved is destroyed before the
    // load, so what is checked afterwards comes from the file alone.
    wxString path;
    {
        NamesDocument d;
        d.button->SetIdName(crafted);
        wxString error;
        // Saving succeeds despite the faulty name. Only the generated outputs refuse it, so a user
        // does not lose work over a name that still has to be mended.
        ASSERT_TRUE(d.doc.Save(&error)) << error;
        path = d.doc.path;
    }
    wxString error;
    std::unique_ptr<ResourceDocument> loaded = ResourceDocument::Load(path, &error);
    ASSERT_TRUE(loaded) << error;
    // The first child of the dialog list is the dialog, the first child of that is its root sizer,
    // and the first child of the sizer is the button. This holds because the constructor of
    // NamesDocument adds the button first.
    ResourceItem* root = loaded->Dialogs().GetChild(0)->GetChild(0);
    auto* button = dynamic_cast<ButtonItem*>(root->GetChild(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetIdName(), crafted);
    for (OutputKind kind : kEveryOutput) {
        const GeneratedOutput output = GenerateOutput(*loaded, kind);
        EXPECT_EQ(output.problemItem, button) << OutputExtension(kind);
        EXPECT_EQ(output.bytes.find("system"), std::string::npos);
    }
    // Mended, it is written.
    button->SetIdName("ID_MENDED");
    // The refusal is not remembered: the names are checked again on each generation, so changing
    // the item in memory is enough.
    EXPECT_TRUE(GenerateOutput(*loaded, OutputKind::CppHeader).problem.empty());
}

// What two items may share: a name with one value (all automatic, the same
// fixed value, or one fixed value that the automatic ones take, in either
// order), and stock identifiers.
TEST(NameRefusal, ItemsMayShareANameThatStandsForOneValue)
{
    struct Case
    {
        const char* what;
        const char* name;
        int first;
        // As in AddButton, -1 means automatic. The value -2 is only a marker for the loop and
        // never reaches a button: it asks for the name in lower case with the value 78.
        int second;
        bool written;
    };
    const Case cases[] = {
        {"both automatic", "ID_SHARED", -1, -1, true},
        {"the same fixed value", "ID_SHARED", 77, 77, true},
        {"two fixed values", "ID_SHARED", 77, 78, false},
        {"fixed, then automatic", "ID_SHARED", 77, -1, true},
        {"automatic, then fixed", "ID_SHARED", -1, 77, true},
        {"a stock identifier", "wxID_OK", wxID_OK, wxID_OK, true},
        {"names that differ in case", "ID_SHARED", 77, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamesDocument d;
        // The second button normally goes into another dialog, which shows that a name is shared
        // across the whole document. Only the -2 case keeps both in one dialog, where "ID_SHARED"
        // with 77 and "id_shared" with 78 count as two names. Function names, by contrast, clash
        // when only their case differs.
        NamesDocument::AddButton(d.root, c.name, c.first);
        if (c.second == -2)
            NamesDocument::AddButton(d.root, wxString(c.name).Lower(), 78);
        else
            NamesDocument::AddButton(AddDialog(d.doc, "OtherFunc", nullptr)->GetRootSizer(), c.name, c.second);
        // The check on its own and the writer must come to the same verdict, so both are compared
        // with the expected one.
        const CodeNameCheck check = CheckCodeNames(d.doc);
        EXPECT_EQ(!check.fault, c.written) << check.fault.message;
        const GeneratedOutput header = GenerateOutput(d.doc, OutputKind::CppHeader);
        EXPECT_EQ(header.problem.empty(), c.written);
        // A fixed value is the name's in every language, declared once.
        if (c.written && (c.first == 77 || c.second == 77)) {
            const struct
            {
                OutputKind kind;
                const char* declaration;
            } declarations[] = {{OutputKind::CppHeader, "const int ID_SHARED = 77;"},
                                {OutputKind::Python, "ID_SHARED = 77\n"},
                                {OutputKind::Perl, "$ID_SHARED = 77;"},
                                {OutputKind::CSharp, "public const int ID_SHARED = 77;"}};
            for (const auto& declaration : declarations) {
                SCOPED_TRACE(OutputExtension(declaration.kind));
                const std::string text = GenerateOutput(d.doc, declaration.kind).bytes;
                // If the declaration is missing, at is npos and at + 1 wraps round to 0. The
                // second search then runs over the whole text and finds nothing either, so only
                // the first expectation fails.
                const size_t at = text.find(declaration.declaration);
                EXPECT_NE(at, std::string::npos) << text;
                EXPECT_EQ(text.find(declaration.declaration, at + 1), std::string::npos) << text;
                // Besides the line with 77 there must be no other one that gives the name a value
                // beginning with 1.
                EXPECT_EQ(text.find("ID_SHARED = 1"), std::string::npos) << text;
            }
        }
    }
}

// The checks a dialog makes before it takes a typed name: the rule, then
// where the name is used already.
TEST(NameRefusal, ANewNameIsCheckedAgainstTheWholeDocument)
{
    struct Case
    {
        const char* what;
        // The kind decides what counts as a clash: "NamesFunc" is refused as a variable because a
        // function has it, yet accepted as a class name.
        CodeNameKind kind;
        const char* name;
        int value;
        bool forButton;  // meant for the sound button itself, else for a new item
        const char* reason;  // null: accepted
    };
    // The same name can pass or fail by its value and its owner. "ID_OPEN" is accepted with -1 and
    // refused with 3, and "ID_SOUND_BUTTON" with 5 is accepted for the button that has it already
    // but refused for a new item.
    const Case cases[] = {
        {"its own name", CodeNameKind::IdName, "ID_SOUND_BUTTON", 5, true, nullptr},
        // A typed name stands for one value, though a file's automatic
        // value takes the fixed one.
        {"a fixed value for an automatic name", CodeNameKind::IdName, "ID_SOUND_BUTTON", 5, false,
         "already used by the wxButton in dialog \"NamesFunc\" with an automatic value"},
        {"an automatic value for a fixed name", CodeNameKind::IdName, "ID_OPEN", -1, false, nullptr},
        {"a name of a menu item", CodeNameKind::IdName, "ID_OPEN", 3, false,
         "the menu item \"Open\" in menubar \"NamesMenuBarFunc\""},
        {"a name of a bitmap", CodeNameKind::IdName, "ID_BITMAP", 3, false,
         "the bitmap \"b0\" at position 1 in bitmap list \"NamesBitmapsFunc\""},
        {"an empty name with a value", CodeNameKind::IdName, "", 3, false, "has no name"},
        {"an empty name without", CodeNameKind::IdName, "", -1, false, nullptr},
        {"a function name in another case", CodeNameKind::FunctionName, "NAMESMENUBARFUNC", -1, false,
         "already used by menubar \"NamesMenuBarFunc\""},
        {"a function name of an identifier", CodeNameKind::FunctionName, "ID_TOOL", -1, false,
         "the tool \"Tool\" in toolbar \"NamesToolBarFunc\""},
        {"a variable of a function", CodeNameKind::VariableName, "NamesFunc", -1, false,
         "already used by dialog \"NamesFunc\""},
        {"a class used elsewhere too", CodeNameKind::ClassName, "NamesFunc", -1, false, nullptr},
        {"a keyword", CodeNameKind::FunctionName, "def", -1, false, "keyword of Python"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamesDocument d;
        // The last argument is the item being renamed, whose present name must not count against
        // it. Null stands for an item that is not in the document yet, so every item there counts.
        const NameProblem problem = CheckNewName(d.doc, c.kind, c.name, c.value, c.forButton ? d.button : nullptr);
        if (!c.reason) {
            EXPECT_FALSE(problem) << problem.message;
            continue;
        }
        // No separate check for a refusal is needed: an accepted name would have to carry this
        // reason in its message to pass.
        EXPECT_NE(problem.message.Find(c.reason), wxNOT_FOUND) << problem.message;
    }
}

// A growable row or column outside the grid makes the toolkit assert in
// every output: the writers leave it out and say so.
TEST(NameRefusal, GrowablesOutsideTheGridAreLeftOutWithAMessage)
{
    NamesDocument d;
    SizerItem* flex = d.AddSizer(desFlexGridSizer);
    flex->columns = 2;
    for (int i = 0; i < 3; ++i)
        flex->InsertChild(new SpacerItem(desSpace, flex, 0, 0, 0), -1);
    // Two columns and, for three entries, two rows.
    flex->growableColumns = {1, 5, 1};
    // Three entries in two columns need 3 / 2 rounded up, so two rows, and the valid indexes are 0
    // and 1 both ways. Of the columns {1, 5, 1} the 5 lies outside and the second 1 is a repeat,
    // which leaves {1}. Of the rows {1, 2} the 2 lies outside.
    flex->growableRows = {1, 2};
    EXPECT_EQ(flex->WrittenGrowables(false), std::vector<int>({1}));
    EXPECT_EQ(flex->WrittenGrowables(true), std::vector<int>({1}));

    const CodeNameCheck check = CheckCodeNames(d.doc);
    EXPECT_FALSE(check.fault);
    // Two messages for three dropped entries: the repeated column 1 is left out without a word,
    // since nothing is lost by it. Columns are reported before rows.
    ASSERT_EQ(check.leftOut.size(), 2u);
    EXPECT_NE(check.leftOut[0].Find("growable column 5"), wxNOT_FOUND) << check.leftOut[0];
    EXPECT_NE(check.leftOut[0].Find("wxFlexGridSizer in dialog \"NamesFunc\""), wxNOT_FOUND) << check.leftOut[0];
    EXPECT_NE(check.leftOut[1].Find("growable row 2"), wxNOT_FOUND) << check.leftOut[1];

    struct Case
    {
        OutputKind kind;
        const char* written;
        const char* leftOut;
    };
    const Case cases[] = {
        {OutputKind::CppSource, "AddGrowableCol( 1 );", "AddGrowableCol( 5 )"},
        {OutputKind::Python, "AddGrowableRow( 1 )", "AddGrowableRow( 2 )"},
        {OutputKind::Perl, "AddGrowableCol( 1 );", "AddGrowableCol( 5 )"},
        {OutputKind::CSharp, "AddGrowableRow( 1 );", "AddGrowableRow( 2 )"},
        {OutputKind::Xrc, "<growablecols>1</growablecols>", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OutputExtension(c.kind));
        const GeneratedOutput output = GenerateOutput(d.doc, c.kind);
        EXPECT_TRUE(output.problem.empty()) << output.problem;
        // The list of what was left out does not depend on the language, and it comes along with a
        // sound output instead of stopping it.
        EXPECT_EQ(output.leftOut, check.leftOut);
        const std::string& text = output.bytes;
        EXPECT_NE(text.find(c.written), std::string::npos);
        // Written once.
        EXPECT_EQ(text.find(c.written), text.rfind(c.written));
        // A bare "5" may well stand elsewhere in the XRC text, so its absence is not tested. The
        // complete growablecols element found above already shows that 5 is not in it, and the
        // rows are checked the same way.
        if (c.kind == OutputKind::Xrc)
            EXPECT_NE(text.find("<growablerows>1</growablerows>"), std::string::npos);
        else
            EXPECT_EQ(text.find(c.leftOut), std::string::npos);
    }
}
