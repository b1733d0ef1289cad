// A C++ class inside a namespace: the handler, menu-handler and class
// wizards name it in the source as the code where their lines go reaches
// it (qualified at the top level, plainly inside the namespace), and refuse
// a place in a namespace that doesn't hold the class.
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardPreviews.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string NamespaceWithName(std::string text, const std::string& name)
{
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + name.size()))
        text.replace(at, 1, name);
    return text;
}

// The user's class, between the lines that open and close its scopes.
const char kBuyDialog[] = R"(class BuyDialog : public wxDialog
{
public:
    // PNX: method declarations for BuyDialog

private:
    // PNX: member variable declarations for BuyDialog

    // PNX: handler declarations for BuyDialog
    void OnBuy( wxCommandEvent &event );

    wxDECLARE_EVENT_TABLE();
};)";

// Its event table and methods, "@" naming the class as the file does.
const char kBuyDialogSource[] = R"(// PNX: event table for BuyDialog

wxBEGIN_EVENT_TABLE(@, wxDialog)
    EVT_BUTTON( ID_BUY, @::OnBuy )
wxEND_EVENT_TABLE()

// PNX: handler implementations for BuyDialog

void @::OnBuy( wxCommandEvent &event )
{
})";

enum class NamespaceWizard { Handler, MenuHandler };

struct NamespaceHandlerCase
{
    const char* what;
    const char* headerOpen;   // lines before the class ("\n" between them)
    const char* headerClose;  // lines after it
    const char* sourceOpen;
    const char* sourceClose;
    const char* sourceName;   // how the source names the class ("@")
    NamespaceWizard wizard;
    // The event table's entry and the method's head, or one "! " line that
    // the message must start with.
    std::vector<std::string> expected;
    // The class's head, when it isn't "class BuyDialog : public wxDialog".
    const char* head = nullptr;
    // What the build's command line puts above the files ("#define
    // SHOP_V2 1" for -DSHOP_V2=1), or nothing.
    const char* commandLine = nullptr;
};

// The header's namespaces: "shop::v3::ui::detail", inline namespaces
// between named ones, or a version an #if picks.
const char kNestedInline[] = "namespace shop { inline namespace v3 { namespace ui { inline namespace detail {";
const char kNestedInlineClose[] = "} } } }";
const char kNestedInlineLines[] = "namespace shop {\ninline namespace v3 {\nnamespace ui {\ninline namespace detail {";
const char kLinesClose[] = "}\n}\n}\n}";
const char kVersionIf[] = "namespace shop {\n#if SHOP_V2\ninline namespace v2 {\n#else\ninline namespace v3 {\n#endif\n"
                          "namespace ui {";
const char kVersionDefined[] = "#define SHOP_V2 1\nnamespace shop {\n#if SHOP_V2\ninline namespace v2 {\n#else\n"
                               "inline namespace v3 {\n#endif\nnamespace ui {";
const char kVersionClose[] = "}\n}\n}";
const char kThreeInline[] = "namespace shop { inline namespace v3 { inline namespace abi { namespace ui {";
const char kThreeInlineClose[] = "} } } }";
const char kDroppedInline[] = "namespace shop {\n#if 0\ninline namespace v2 {\n#else\nnamespace v2 {\n#endif\nnamespace ui {";
const char kUsingBuyDialog[] = "#include \"app.h\"\nusing shop::ui::BuyDialog;";

const NamespaceHandlerCase kNamespaceHandlers[] = {
    {"definitions qualified at the top level", "namespace shop {", "}", "", "", "shop::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::BuyDialog::OnGift )", "void shop::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"menu handler, qualified at the top level", "namespace shop\n{", "}  // namespace shop", "", "",
     "shop::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::BuyDialog::OnGift )", "void shop::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"definitions inside the namespace", "namespace shop {", "}", "namespace shop {", "}", "BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"menu handler inside the namespace", "namespace shop {", "}", "namespace shop {", "}", "BuyDialog",
     NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested namespace definition, top level", "namespace a::b {", "}", "", "", "a::b::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, a::b::BuyDialog::OnGift )", "void a::b::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested namespace, definitions in the outer one", "namespace a::b {", "}", "namespace a {", "}",
     "b::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, b::BuyDialog::OnGift )", "void b::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"namespaces nested by hand, definitions in both", "namespace a {\nnamespace b {", "}\n}",
     "namespace a { namespace b {", "} }", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"a class nested in a class of the namespace", "namespace shop {\nclass Outer\n{\npublic:", "};\n}", "", "",
     "shop::Outer::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::Outer::BuyDialog::OnGift )",
      "void shop::Outer::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an unnamed namespace names nothing", "namespace {", "}", "", "", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an extern \"C\" block names nothing", "extern \"C++\" {\nnamespace shop {", "}\n}", "", "", "shop::BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::BuyDialog::OnGift )", "void shop::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"definitions in a namespace that doesn't hold the class", "namespace shop {", "}", "namespace other {", "}",
     "::shop::BuyDialog", NamespaceWizard::Handler,
     {"! app.cpp, line 8 stands in namespace other, which doesn't hold the class shop::BuyDialog (app.h, line 4): "
      "C++ defines a class's methods and its event table only in a namespace that holds the class. Move the "
      "class's text marks and event table out of namespace other."}},
    // Macros of a header of the user's own ("shop_defs.h") open and close
    // the namespace; the source reads them through the header it includes.
    {"a namespace a header's macros open", "#include \"shop_defs.h\"\nSHOP_BEGIN", "SHOP_END", "", "",
     "shop::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::BuyDialog::OnGift )", "void shop::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"the header's macros in the source too", "#include \"shop_defs.h\"\nSHOP_BEGIN", "SHOP_END",
     "#include \"app.h\"\nSHOP_BEGIN", "SHOP_END", "BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"the macros of a header not found", "#include \"missing.h\"\nSHOP_BEGIN", "SHOP_END", "", "", "BuyDialog",
     NamespaceWizard::Handler, {"! app.h, line 4: SHOP_BEGIN is a macro the wizards don't know"}},
    // A namespace whose name an #ifdef picks: the class's name depends on
    // the build, so the merge refuses and the preview shows the class as
    // chosen, not the first branch's name.
    {"a namespace an #ifdef names", "namespace\n#ifdef SHOP_LEGACY\noldshop\n#else\nshop\n#endif\n{", "}", "", "",
     "BuyDialog", NamespaceWizard::Handler, {"! app.h, line 4"}},
    {"a class at the top level, definitions in a namespace", "", "", "namespace shop {", "}", "::BuyDialog",
     NamespaceWizard::MenuHandler, {"! app.cpp, line 8 stands in namespace shop, which doesn't hold the class BuyDialog (app.h, line 3)"}},
    // A class defined outside the class that declares it, as a public
    // class's private one is: a nested class of it.
    {"a class defined outside the class that declares it", "class Shop\n{\n    class BuyDialog;\n};", "", "", "",
     "Shop::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, Shop::BuyDialog::OnGift )", "void Shop::BuyDialog::OnGift( wxCommandEvent &event )"},
     "class Shop::BuyDialog : public wxDialog"},
    {"a class defined outside a class another header declares", "#include \"shop_public.h\"", "", "", "",
     "Shop::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, Shop::BuyDialog::OnGift )", "void Shop::BuyDialog::OnGift( wxCommandEvent &event )"},
     "class Shop::BuyDialog : public wxDialog"},
    {"a class defined outside its class, in a namespace", "namespace shop {\nclass Shop\n{\n    class BuyDialog;\n};",
     "}", "", "", "shop::Shop::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::Shop::BuyDialog::OnGift )",
      "void shop::Shop::BuyDialog::OnGift( wxCommandEvent &event )"},
     "class Shop::BuyDialog : public wxDialog"},
    {"a class defined outside its class, definitions in the namespace", "namespace shop {\nclass Shop;", "}",
     "namespace shop {", "}", "Shop::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, Shop::BuyDialog::OnGift )", "void Shop::BuyDialog::OnGift( wxCommandEvent &event )"},
     "class Shop::BuyDialog : public wxDialog"},
    // An inline namespace's members are its enclosing namespace's: the
    // class is named as that namespace reaches it, never through the
    // inline one (which the user renames when the version moves on).
    {"an inline namespace, a using-directive of the namespace around it",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}", "#include \"app.h\"\nusing namespace shop::ui;", "",
     "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"menu handler, an inline namespace, a using-directive of the namespace around it",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}", "#include \"app.h\"\nusing namespace shop::ui;", "",
     "BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace, definitions at the top level", "namespace shop::ui {\ninline namespace v2 {", "}\n}",
     "#include \"app.h\"", "", "shop::ui::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // The header tells the inline namespace though the source's lines
    // don't reach it.
    {"an inline namespace, a source that doesn't include the header", "namespace shop::ui {\ninline namespace v2 {",
     "}\n}", "", "", "shop::ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::ui::BuyDialog::OnGift )", "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace, definitions in the namespace around it", "namespace shop::ui {\ninline namespace v2 {",
     "}\n}", "#include \"app.h\"\nnamespace shop::ui {", "}", "BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace between two named ones", "namespace shop {\ninline namespace v2 {\nnamespace ui {",
     "}\n}\n}", "#include \"app.h\"", "", "shop::ui::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // Another class of the name that the line sees keeps the namespace,
    // still without the inline one.
    {"an inline namespace, another class of the name at the top level",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}",
     "#include \"app.h\"\nclass BuyDialog;\nusing namespace shop::ui;", "", "shop::ui::BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace, another class of the name that a using-directive brings",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}",
     "#include \"app.h\"\nnamespace legacy { class BuyDialog; }\nusing namespace legacy;\nusing namespace shop::ui;",
     "", "shop::ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace, another class of the name only in a comment and a string",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}",
     "#include \"app.h\"\n// class BuyDialog; moved to shop/ui.h\nconst char *kWhat = \"class BuyDialog\";\n"
     "using namespace shop::ui;",
     "", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    // The namespace around declares a class of the name too: only the
    // inline namespace tells them apart, as the file's own lines do.
    {"an inline namespace, the namespace around declares the name too",
     "namespace shop::ui {\nclass BuyDialog;\ninline namespace v2 {", "}\n}",
     "#include \"app.h\"\nusing namespace shop::ui;", "", "shop::ui::v2::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::v2::BuyDialog::OnGift )",
      "void shop::ui::v2::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace, a using-directive from the global namespace",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}", "#include \"app.h\"\nusing namespace ::shop::ui;", "",
     "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace, a using-directive of a namespace whose own directive names it",
     "namespace shop::ui {\ninline namespace v2 {", "}\n}",
     "#include \"app.h\"\nnamespace all { using namespace shop::ui; }\nusing namespace all;", "", "BuyDialog",
     NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    // A directive inside another namespace brings nothing to the top level.
    {"an inline namespace, a using-directive in another namespace", "namespace shop::ui {\ninline namespace v2 {",
     "}\n}", "#include \"app.h\"\nnamespace other { using namespace shop::ui; }", "", "shop::ui::BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // A using-directive shortens a plain namespace's class as well.
    {"a using-directive of the class's namespace", "namespace shop {", "}", "#include \"app.h\"\nusing namespace shop;",
     "", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"a using-directive of the outer namespace", "namespace shop::ui {", "}",
     "#include \"app.h\"\nusing namespace shop;", "", "ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, ui::BuyDialog::OnGift )", "void ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // A relative name in a directive is looked up where it stands: "ui"
    // at the top level is ::ui, not shop::ui.
    {"a using-directive of a namespace of the same last name", "namespace shop::ui {", "}",
     "#include \"app.h\"\nnamespace ui { int count; }\nusing namespace ui;", "", "shop::ui::BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // A namespace the source writes, which C++ looks up through the inline
    // namespaces of the one around it ("shop::ui" is shop::v3::ui), holds
    // the class of its inline namespace "detail".
    {"nested inline namespaces, definitions in the namespace they hold", kNestedInline, kNestedInlineClose,
     "#include \"app.h\"\nnamespace shop::ui {", "}", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"menu handler, nested inline namespaces on lines of their own, the namespaces reopened one by one",
     kNestedInlineLines, kLinesClose, "#include \"app.h\"\nnamespace shop {\nnamespace ui {", "}\n}", "BuyDialog",
     NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested inline namespaces, definitions in the inline one reached through the other", kNestedInline,
     kNestedInlineClose, "#include \"app.h\"\nnamespace shop::ui::detail {", "}", "BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested inline namespaces, definitions in the outermost one", kNestedInline, kNestedInlineClose,
     "#include \"app.h\"\nnamespace shop {", "}", "ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, ui::BuyDialog::OnGift )", "void ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested inline namespaces, definitions at the top level", kNestedInline, kNestedInlineClose,
     "#include \"app.h\"", "", "shop::ui::BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // "detail" stands in shop::v3::ui, not in shop: "namespace shop::detail"
    // opens a namespace of its own.
    {"nested inline namespaces, definitions in a namespace of the inline one's name elsewhere", kNestedInline,
     kNestedInlineClose, "#include \"app.h\"\nnamespace shop::detail {", "}", "::shop::ui::BuyDialog",
     NamespaceWizard::Handler,
     {"! app.cpp, line 9 stands in namespace shop::detail, which doesn't hold the class "
      "shop::v3::ui::detail::BuyDialog (app.h, line 4)"}},
    // Inline namespaces three levels down, each looked through in turn.
    {"three nested inline namespaces, definitions in the namespace they hold", kThreeInline, kThreeInlineClose,
     "#include \"app.h\"\nnamespace shop::ui {", "}", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"menu handler, three nested inline namespaces, definitions at the top level", kThreeInline, kThreeInlineClose,
     "#include \"app.h\"", "", "shop::ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::ui::BuyDialog::OnGift )", "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // What a branch the build drops writes counts for nothing: neither its
    // using-directive nor its "inline".
    {"a using-directive in a branch the build drops", "namespace shop::ui {", "}",
     "#include \"app.h\"\n#if 0\nusing namespace shop::ui;\n#endif", "", "shop::ui::BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"an inline namespace in a branch the build drops", kDroppedInline, kVersionClose, "#include \"app.h\"", "",
     "shop::v2::ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::v2::ui::BuyDialog::OnGift )",
      "void shop::v2::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // A sibling inline namespace is none that holds the class.
    {"nested inline namespaces, definitions in another inline namespace", kNestedInline, kNestedInlineClose,
     "#include \"app.h\"\nnamespace shop { inline namespace v4 {", "} }", "::shop::ui::BuyDialog",
     NamespaceWizard::MenuHandler,
     {"! app.cpp, line 9 stands in namespace shop::v4, which doesn't hold the class shop::v3::ui::detail::BuyDialog"}},
    // A using-declaration finds the class only where the lookup reaches it
    // and it names the class itself.
    {"nested inline namespaces, a using-declaration from the global namespace", kNestedInlineLines, kLinesClose,
     "#include \"app.h\"\nusing ::shop::ui::BuyDialog;", "", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested inline namespaces, a using-declaration of another class of the name", kNestedInlineLines, kLinesClose,
     "#include \"app.h\"\nnamespace legacy { class BuyDialog; }\nusing legacy::BuyDialog;", "",
     "shop::ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::ui::BuyDialog::OnGift )", "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    {"nested inline namespaces, a using-declaration in another namespace", kNestedInlineLines, kLinesClose,
     "#include \"app.h\"\nnamespace other { using shop::ui::BuyDialog; }", "", "shop::ui::BuyDialog",
     NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, shop::ui::BuyDialog::OnGift )",
      "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"}},
    // The build's -D decides which version an #if opens; the source names
    // the class through a using-declaration, as its lines write it.
    {"a version the build's -D picks, a using-declaration of the class", kVersionIf, kVersionClose, kUsingBuyDialog,
     "", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}, nullptr,
     "#define SHOP_V2 1"},
    {"menu handler, the other version the build's -D picks", kVersionIf, kVersionClose, kUsingBuyDialog, "",
     "BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}, nullptr,
     "#define SHOP_V2 0"},
    {"a version the build's -D picks, definitions in the namespace", kVersionIf, kVersionClose,
     "#include \"app.h\"\nnamespace shop::ui {", "}", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}, nullptr,
     "#define SHOP_V2 1"},
    {"a version the build's -D picks, definitions at the top level", kVersionIf, kVersionClose, "#include \"app.h\"",
     "", "shop::ui::BuyDialog", NamespaceWizard::MenuHandler,
     {"EVT_MENU( ID_GIFT, shop::ui::BuyDialog::OnGift )", "void shop::ui::BuyDialog::OnGift( wxCommandEvent &event )"},
     nullptr, "#define SHOP_V2 1"},
    // The file's own #define decides it as well.
    {"a version the header's own #define picks", kVersionDefined, kVersionClose,
     kUsingBuyDialog, "", "BuyDialog", NamespaceWizard::Handler,
     {"EVT_BUTTON( ID_GIFT, BuyDialog::OnGift )", "void BuyDialog::OnGift( wxCommandEvent &event )"}},
    // Nothing known defines SHOP_V2 (a header the reader doesn't read may):
    // the build decides, and the wizards don't know how.
    {"a version nothing known picks", kVersionIf, kVersionClose, kUsingBuyDialog, "", "BuyDialog",
     NamespaceWizard::Handler, {"! app.h, line 4: the branches of this #if name the namespace otherwise"}},
    {"a version the command line's -U leaves to the headers", kVersionIf, kVersionClose, kUsingBuyDialog, "",
     "BuyDialog", NamespaceWizard::MenuHandler,
     {"! app.h, line 4: the branches of this #if name the namespace otherwise"}, nullptr, "#undef SHOP_V2"},
    // The build's compiler, asked, can't compile the lines above (a header
    // its command doesn't find): the refusal says so, as the compiler did.
    {"a version the build's -D picks where the compiler can't say", kVersionIf, kVersionClose, kUsingBuyDialog, "",
     "BuyDialog", NamespaceWizard::Handler,
     {"! app.h, line 4: the branches of this #if name the namespace otherwise, so the wizards don't know how the "
      "names in it are qualified; the build's compiler, asked which macros hold below the headers not read above, "
      "couldn't say: g++ failed, saying \"app.cpp:1:10: fatal error: wx/wx.h: No such file or directory\""},
     nullptr,
     "#define SHOP_V2 1\n// fails: g++ failed, saying \"app.cpp:1:10: fatal error: wx/wx.h: No such file or directory\""},
};

// The build's compiler, asked which macros stand at a place of the file
// below <wx/wx.h>, which the reader doesn't read: the command line's,
// which the toolkit's headers leave as they are.
// A line "// fails: WHY" makes it fail, saying WHY.
IncludedFiles::MacrosAsk CommandLineCompiler(const char* commandLine)
{
    SourceLines defines;
    wxString fails;
    for (const wxString& line : TextLines(commandLine))
        if (line.StartsWith("#define "))
            defines.push_back(line);
        else
            line.StartsWith("// fails: ", &fails);
    return [defines, fails](const SourceLines&, wxString* missing) -> std::optional<SourceLines> {
        if (fails.empty())
            return defines;
        *missing = fails;
        return std::nullopt;
    };
}

MergeTexts NamespaceTexts(const NamespaceHandlerCase& c)
{
    const auto wrapped = [](const char* open, const std::string& body, const char* close) {
        // The document's generated header declares the identifiers.
        std::string text = "#include \"doc_pnx.h\"\n\n";
        if (*open)
            text += std::string(open) + "\n";
        text += body + "\n";
        if (*close)
            text += std::string(close) + "\n";
        return TextLines(text);
    };
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "app.h";
    texts.sourceName = "app.cpp";
    std::string body = kBuyDialog;
    if (c.head)
        body.replace(0, body.find('\n'), c.head);
    texts.SetLines(MarkerFile::CppHeader, wrapped(c.headerOpen, body, c.headerClose));
    texts.SetLines(texts.SourceFile(), wrapped(c.sourceOpen, NamespaceWithName(kBuyDialogSource, c.sourceName), c.sourceClose));
    // The files beside them: the header, and one of the user's macros.
    IncludedFiles included = [header = texts.Header()](const wxString& path, SourceLines* lines) {
        if (path == "app.h")
            *lines = header;
        else if (path == "shop_defs.h")
            *lines = TextLines("#pragma once\n#define SHOP_BEGIN namespace shop {\n#define SHOP_END }\n");
        else if (path == "doc_pnx.h")
            *lines = TextLines("#pragma once\n#include <wx/wx.h>\nconst int ID_GIFT = 10001;\n");
        else if (path == "shop_public.h")
            *lines = TextLines("#pragma once\nclass Shop\n{\n    class BuyDialog;\n};\n");
        return path == "app.h" || path == "shop_defs.h" || path == "doc_pnx.h" || path == "shop_public.h";
    };
    if (c.commandLine) {
        included.SetCommandLine(TextLines(c.commandLine));
        included.SetMacrosAt(CommandLineCompiler(c.commandLine));
    }
    texts.included = included;
    return texts;
}

HandlerChoices GiftChoices(NamespaceWizard wizard)
{
    if (wizard == NamespaceWizard::MenuHandler)
        return MenuHandlerChoices("BuyDialog", "ID_GIFT", 0, "OnGift", "docPnxClass");
    HandlerChoices choices;
    choices.className = "BuyDialog";
    choices.row = FindControlEvents("wxButton");
    choices.event = choices.row->Events()[0];
    choices.controlId = "ID_GIFT";
    choices.method = "OnGift";
    return choices;
}

TEST(CppNamespaceMerge, HandlersNameTheClassAsTheSourceReachesIt)
{
    for (const NamespaceHandlerCase& c : kNamespaceHandlers) {
        SCOPED_TRACE(c.what);
        const MergeResult result = MergeHandler(NamespaceTexts(c), GiftChoices(c.wizard));
        if (c.expected.size() == 1 && c.expected[0].rfind("! ", 0) == 0) {
            EXPECT_FALSE(result.Ok());
            EXPECT_TRUE(result.blocks.empty());
            EXPECT_EQ(result.message.ToStdString().rfind(c.expected[0].substr(2), 0), 0u) << result.message;
            continue;
        }
        ASSERT_TRUE(result.Ok()) << result.message;
        ASSERT_EQ(result.blocks.size(), 3u);
        // The declaration in the class body needs no name of the class.
        EXPECT_EQ(result.blocks[0].lines, SourceLines{"    void OnGift( wxCommandEvent &event );"});
        const wxString entry = result.blocks[1].lines.at(0).Strip(wxString::both);
        EXPECT_EQ(std::vector<std::string>({entry.ToStdString(), result.blocks[2].lines.at(1).ToStdString()}),
                  c.expected);
    }
}

// The wizards' preview shows the entry and the body's head the merge
// writes; where the merge refuses, each line spelled where its marker
// stands, never empty.
TEST(CppNamespaceMerge, PreviewShowsTheNamesTheMergeWrites)
{
    for (const NamespaceHandlerCase& c : kNamespaceHandlers) {
        SCOPED_TRACE(c.what);
        const HandlerPreviewLines preview = PreviewHandlerLines(NamespaceTexts(c), GiftChoices(c.wizard));
        const std::vector<std::string> shown = {preview.entry.Strip(wxString::both).ToStdString(),
                                                preview.head.ToStdString()};
        if (c.expected.size() == 1 && c.expected[0].rfind("! ", 0) == 0) {
            EXPECT_NE(shown[0].find("OnGift"), std::string::npos);
            EXPECT_NE(shown[1].find("OnGift"), std::string::npos);
        } else {
            EXPECT_EQ(shown, c.expected);
        }
    }
}

// The getter writes into the class's body in the header: a class in
// namespaces the build decides takes it as any other; one whose namespace
// nothing known decides is refused at the #if.
TEST(CppNamespaceMerge, TheGetterTakesAClassInNamespacesTheBuildDecides)
{
    struct Case
    {
        const char* what;
        const char* open;
        const char* close;
        const char* commandLine;
        const char* refusal;  // the start of the message, or nullptr
    };
    const Case cases[] = {
        {"nested inline namespaces", kNestedInline, kNestedInlineClose, nullptr, nullptr},
        {"a version the build's -D picks", kVersionIf, kVersionClose, "#define SHOP_V2 1", nullptr},
        {"a version nothing known picks", kVersionIf, kVersionClose, nullptr,
         "app.h, line 4: the branches of this #if name the namespace otherwise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NamespaceHandlerCase files{c.what, c.open, c.close, kUsingBuyDialog, "", "BuyDialog",
                                         NamespaceWizard::Handler, {}, nullptr, c.commandLine};
        const MergeResult result =
            MergeGetter(NamespaceTexts(files), {"BuyDialog", "wxButton", "ID_GIFT", "GetGift", ""});
        if (c.refusal) {
            EXPECT_FALSE(result.Ok());
            EXPECT_EQ(result.message.ToStdString().rfind(c.refusal, 0), 0u) << result.message;
            continue;
        }
        ASSERT_TRUE(result.Ok()) << result.message;
        ASSERT_FALSE(result.blocks.empty());
        EXPECT_EQ(result.blocks[0].file, MarkerFile::CppHeader);
        EXPECT_NE(result.blocks[0].lines.at(0).Find("GetGift()"), wxNOT_FOUND) << result.blocks[0].lines.at(0);
    }
}

// ---- The class wizard ---------------------------------------------------------------

struct NamespaceClassCase
{
    const char* what;
    const char* header;  // "@" is the new-class marker's line
    const char* source;
    // The source's lines that name the class, or one "! " line that the
    // message must start with.
    std::vector<std::string> expected;
    // What the build's command line puts above the files, or nothing.
    const char* commandLine = nullptr;
};

const NamespaceClassCase kNamespaceClasses[] = {
    {"header's marker in the namespace, source's at the top level", "namespace shop {\n@\n}", "@",
     {"BEGIN_EVENT_TABLE(shop::Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, shop::Foo::OnOk )",
      "shop::Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool shop::Foo::Validate()",
      "void shop::Foo::OnOk(wxCommandEvent &event)"}},
    {"both markers in the namespace", "namespace shop {\n@\n}", "namespace shop\n{\n@\n}",
     {"BEGIN_EVENT_TABLE(Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, Foo::OnOk )",
      "Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool Foo::Validate()",
      "void Foo::OnOk(wxCommandEvent &event)"}},
    {"nested namespace definition, source in the outer one", "namespace a::b {\n@\n}", "namespace a {\n@\n}",
     {"BEGIN_EVENT_TABLE(b::Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, b::Foo::OnOk )",
      "b::Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool b::Foo::Validate()",
      "void b::Foo::OnOk(wxCommandEvent &event)"}},
    {"a namespace closed above the header's marker", "namespace shop {\nint counter;\n}\n@", "@",
     {"BEGIN_EVENT_TABLE(Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, Foo::OnOk )",
      "Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool Foo::Validate()",
      "void Foo::OnOk(wxCommandEvent &event)"}},
    {"source's marker in a namespace, header's at the top level", "@", "namespace shop {\n@\n}",
     {"! frame.cpp, line 3 stands in namespace shop, which doesn't hold the class Foo (frame.h, line 2): C++ "
      "defines a class's methods and its event table only in a namespace that holds the class."}},
    {"markers in different namespaces", "namespace a {\n@\n}", "namespace b {\n@\n}",
     {"! frame.cpp, line 3 stands in namespace b, which doesn't hold the class a::Foo (frame.h, line 3)"}},
    {"header's marker in an inline namespace, a using-directive of the namespace around it",
     "namespace shop::ui {\ninline namespace v2 {\n@\n}\n}", "using namespace shop::ui;\n@",
     {"BEGIN_EVENT_TABLE(Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, Foo::OnOk )",
      "Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool Foo::Validate()",
      "void Foo::OnOk(wxCommandEvent &event)"}},
    {"header's marker in an inline namespace, source's at the top level",
     "namespace shop::ui {\ninline namespace v2 {\n@\n}\n}", "@",
     {"BEGIN_EVENT_TABLE(shop::ui::Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, shop::ui::Foo::OnOk )",
      "shop::ui::Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool shop::ui::Foo::Validate()",
      "void shop::ui::Foo::OnOk(wxCommandEvent &event)"}},
    {"header's marker in an inline namespace, another Foo a using-directive brings",
     "namespace shop::ui {\ninline namespace v2 {\n@\n}\n}",
     "namespace legacy { class Foo; }\nusing namespace legacy;\nusing namespace shop::ui;\n@",
     {"BEGIN_EVENT_TABLE(shop::ui::Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, shop::ui::Foo::OnOk )",
      "shop::ui::Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool shop::ui::Foo::Validate()",
      "void shop::ui::Foo::OnOk(wxCommandEvent &event)"}},
    {"header's marker in nested inline namespaces, source's in the namespace they hold",
     "namespace shop { inline namespace v3 { namespace ui { inline namespace detail {\n@\n} } } }",
     "namespace shop::ui {\n@\n}",
     {"BEGIN_EVENT_TABLE(Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, Foo::OnOk )",
      "Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool Foo::Validate()",
      "void Foo::OnOk(wxCommandEvent &event)"}},
    {"header's marker in a version the build's -D picks, source's at the top level",
     "namespace shop {\n#if SHOP_V2\ninline namespace v2 {\n#else\ninline namespace v3 {\n#endif\nnamespace ui {\n@\n}"
     "\n}\n}",
     "@",
     {"BEGIN_EVENT_TABLE(shop::ui::Foo,wxDialog)", "    EVT_BUTTON( wxID_OK, shop::ui::Foo::OnOk )",
      "shop::ui::Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "bool shop::ui::Foo::Validate()",
      "void shop::ui::Foo::OnOk(wxCommandEvent &event)"},
     "#define SHOP_V2 1"},
    {"header's marker in a version nothing known picks",
     "namespace shop {\n#if SHOP_V2\ninline namespace v2 {\n#else\ninline namespace v3 {\n#endif\nnamespace ui {\n@\n}"
     "\n}\n}",
     "@", {"! frame.h, line 3: the branches of this #if name the namespace otherwise"}},
};

// The class FooFunc fills, validated and with an OK handler.
ClassChoices FooChoices()
{
    ClassChoices choices;
    choices.className = "Foo";
    choices.dialogFunction = "FooFunc";
    choices.Set(ClassOverride::Validate);
    choices.Set(ClassOverride::OnOk);
    return choices;
}

TEST(CppNamespaceMerge, TheClassWizardsSourceReachesTheHeadersClass)
{
    for (const NamespaceClassCase& c : kNamespaceClasses) {
        SCOPED_TRACE(c.what);
        // The header includes the generated header, which declares the
        // dialog function; the source finds the header beside it.
        const SourceLines header =
            TextLines("#include \"foo_pnx.h\"\n" + NamespaceWithName(c.header, "// PNX: class declarations"));
        const SourceLines source = TextLines("#include \"frame.h\"\n" + NamespaceWithName(c.source, "// PNX: class implementations"));
        IncludedFiles included = [&header](const wxString& path, SourceLines* lines) {
            if (path == "frame.h")
                *lines = header;
            else if (path == "foo_pnx.h")
                *lines = TextLines("#include <wx/wx.h>\nwxSizer *FooFunc( wxWindow *parent, bool call_fit = TRUE, "
                                   "bool set_sizer = TRUE );\n");
            return path == "frame.h" || path == "foo_pnx.h";
        };
        if (c.commandLine) {
            included.SetCommandLine(TextLines(c.commandLine));
            included.SetMacrosAt(CommandLineCompiler(c.commandLine));
        }
        const ClassPlan plan = PlanClass({{MarkerFile::CppHeader, &header, "frame.h", included},
                                          {MarkerFile::CppSource, &source, "frame.cpp", included}},
                                         FooChoices());
        if (c.expected.size() == 1 && c.expected[0].rfind("! ", 0) == 0) {
            EXPECT_TRUE(plan.insertions.empty());
            EXPECT_EQ(plan.message.ToStdString().rfind(c.expected[0].substr(2), 0), 0u) << plan.message;
            continue;
        }
        ASSERT_TRUE(plan.Ok()) << plan.message;
        ASSERT_EQ(plan.insertions.size(), 2u);
        std::vector<std::string> naming;
        for (const wxString& line : plan.insertions[1].lines)
            if (line.Contains("::") || line.Contains("BEGIN_EVENT_TABLE("))
                naming.push_back(line.ToStdString());
        EXPECT_EQ(naming, c.expected);
        // The header's class and markers keep the class's own name.
        const SourceLines& declared = plan.insertions[0].lines;
        EXPECT_NE(std::find(declared.begin(), declared.end(), "class Foo: public wxDialog"), declared.end());
    }
}

}  // namespace
