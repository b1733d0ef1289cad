// Writes what the class-wizard consumer check hands to the consumers: a
// document with one dialog resource and its generated code in every
// language, and in each language a new-file skeleton into which the class
// adder has put one class per case (every base, no option or all options,
// with or without the dialog function; a text control refuses one), the way the editor views insert
// them: below the new-class marker, each new class above the earlier ones.
// Beside each file a list of its classes, one "NAME KIND" line each, KIND
// telling the drivers how to construct it: title, value, plain (parent and
// id), position (parent, id and position) or default (no arguments).
// Then a user's Python file with quotes inside its strings and comments
// (quoted.py, quoted.cases), into which the class adder puts one class
// and refuses the name of the user's own.
// Then users' own files (user_names.h/.cpp, user_text.cs, user_text.pl)
// whose code declares names the wizard must refuse (C++ enums, typedefs and
// aliases among them) and whose strings, here-documents and documentation
// hold class heads and closing braces: the wizard adds a class of each name
// that only their text holds (lists in user_text_<ext>.cases).
// Then a class of every base whose header's marker stands in a namespace
// and whose source's stands at the top level (ns/classes.h, ns/classes.cpp,
// ns.cases), and a dialog and a panel whose header's marker follows a class
// whose head each branch of an #ifdef spells (branch/classes.h,
// branch/classes.cpp, branch.cases), and a class of every base whose
// header's marker stands in a versioned inline namespace below a class that
// writes the toolkit's "wx" macro names (versioned/classes.h,
// versioned/classes.cpp, versioned.cases).
// Usage: class_wizard_files DIRECTORY
#include "items/DocumentBuilding.h"
#include "codegen/FileWriters.h"
#include "codegen/SourceSkeletons.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "model/ResourceDocument.h"
#include "wizards/ClassGenerator.h"

#include <wx/ffile.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace {

struct BaseCase
{
    ClassBase base;
    const char* name;
};

const BaseCase kBases[] = {
    {ClassBase::Dialog, "Dialog"},         {ClassBase::Frame, "Frame"},   {ClassBase::Panel, "Panel"},
    {ClassBase::ScrolledWindow, "Scrolled"}, {ClassBase::Window, "Window"}, {ClassBase::TextCtrl, "Text"},
    {ClassBase::Other, "Other"},
};

struct LanguageCase
{
    CodeLanguage language;
    const char* name;
    std::vector<MarkerFile> files;
    std::vector<const char*> paths;  // per file, below the directory
    const char* otherBase;
    // A class of the user's own, without markers, at the end of the last
    // file: the class wizard must refuse its name.
    std::vector<const char*> userClass;
};

const LanguageCase kLanguages[] = {
    {CodeLanguage::Cpp, "cpp", {MarkerFile::CppHeader, MarkerFile::CppSource}, {"classes.h", "classes.cpp"},
     "wxControl", {"", "class UserOwn", "{", "public:", "    int value;", "};"}},
    {CodeLanguage::Python, "python", {MarkerFile::Python}, {"classes.py"}, "wx.Control",
     {"", "class UserOwn(object):", "    value = 1"}},
    {CodeLanguage::Perl, "perl", {MarkerFile::Perl}, {"classes.pl"}, "Wx::Control",
     {"", "package UserOwn;", "sub value { 1 }", "", "1;"}},
    {CodeLanguage::CSharp, "csharp", {MarkerFile::CSharp}, {"classes.cs"}, "Control",
     {"", "class UserOwn", "{", "    int value;", "}"}},
};

// A Perl program whose main code follows the classes marker, below a bare
// block holding a package: the class the wizard puts there must leave that
// code in package main, where it calls its own function.
const char* const kPerlMainProgram[] = {
    "use strict;",
    "use Wx;",
    "",
    "do './demo_pnx.pl';",
    "die \"cannot load demo_pnx.pl: $@\" if $@;",
    "",
    "sub BuyDialogFunc {",
    "    return 'bought';",
    "}",
    "",
    "{",
    "    package Cart;",
    "    sub Total { 3 }",
    "}",
    "",
    "# PNX: classes   (new classes go below)",
    "",
    "my $app = Wx::SimpleApp->new;",
    "my $frame = Wx::Frame->new( undef, -1, 'host' );",
    "my $panel = Panel2->new( $frame, -1 );",
    "print 'main program: ', BuyDialogFunc(), ' in ', __PACKAGE__, ', ', ref( $panel ), \"\\n\";",
    "$frame->Destroy;",
};

// How a class of this base and language is constructed.
const char* KindOf(CodeLanguage language, ClassBase base, bool constructor)
{
    if (!constructor)
        return "default";
    switch (base) {
    case ClassBase::Dialog:
    case ClassBase::Frame: return "title";
    case ClassBase::TextCtrl: return "value";
    case ClassBase::Window:
    case ClassBase::Other: return language == CodeLanguage::Python ? "position" : "plain";
    default: return "plain";
    }
}

bool WriteLines(const wxString& path, const SourceLines& lines)
{
    std::string bytes;
    for (const wxString& line : lines)
        bytes += std::string(line.ToAscii()) + "\n";
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close();
}

int Fail(const wxString& message)
{
    fprintf(stderr, "%s\n", static_cast<const char*>(message.utf8_str()));
    return 1;
}

// A user's Python file whose strings and comments hold quotes of the other
// kind and triple quotes, with a class of the user's own after them and
// the name of another only inside a string: the wizard must refuse the
// user's class (Python would silently replace it) and every name the module
// binds in other ways (a namedtuple, an Enum call, a class under try or if,
// a plain assignment, a for or with target), and add the other. The
// file's last line checks, when Python runs it, that the user's class is
// still the user's.
const char* const kQuotedPython[] = {
    "import wx",
    "from demo_pnx import *",
    "",
    "MARK = \"'''\"  # a string holding three quotes",
    "QUOTE = '\"\"\"'",
    "# a comment holding \"\"\"",
    "RAW = r'C:\\\"\"\"'",
    "LABEL = f\"{MARK} and {QUOTE}'''\" + rb'\"\"\"'.decode()",
    "HELP = \"\"\"Prices: a class of '''",
    "class Basket:",
    "\"\"\"",
    "",
    "class Prices(object):",
    "    '''The shop's prices; \"\"\" stays inside.'''",
    "    value = 'user'",
    "",
    "import collections, enum, sys",
    "Receipt = collections.namedtuple('Receipt', 'total paid')",
    "Payment = enum.Enum('Payment', 'CASH CARD')",
    "try:",
    "    from shop_not_installed import Cart",
    "except ImportError:",
    "    class Cart:",
    "        size = 'user'",
    "if sys.platform == 'win32':",
    "    class Till:",
    "        kind = 'user'",
    "else:",
    "    Till = collections.OrderedDict",
    "Panel4 = wx.Panel",
    "MARK2 = \"'''\"",
    "for Counter in range(1): pass",
    "with open(__file__) as Source: pass",
    "",
    "# PNX: classes",
    "",
    "assert Prices.value == 'user', 'the class Prices is not the user\\'s'",
    "assert Receipt._fields == ('total', 'paid') and Payment.CARD.value == 2, 'Receipt or Payment changed'",
    "assert Cart.size == 'user' and Till is collections.OrderedDict, 'Cart or Till is not the user\\'s'",
    "assert Panel4 is wx.Panel and MARK2 == \"'''\" and Counter == 0, 'a constant changed'",
};

// The names quoted.py binds other than by a class or def at column 0, and
// the line (from 1) of the first binding, which the wizard must name.
const struct
{
    const char* name;
    int line;
} kQuotedPythonBound[] = {
    {"Receipt", 18}, {"Payment", 19}, {"Cart", 21},    {"Till", 26},
    {"Panel4", 30},  {"MARK2", 31},   {"Counter", 32}, {"Source", 33},
};

// Writes quoted.py with the class the wizard added, and quoted.cases; 0
// when the wizard refused and added as it must.
int WriteQuotedPython(const wxString& dir)
{
    SourceLines lines(std::begin(kQuotedPython), std::end(kQuotedPython));
    const std::vector<ClassTarget> targets = {{MarkerFile::Python, &lines, "quoted.py"}};
    ClassChoices prices;
    prices.className = "Prices";
    const ClassPlan refused = PlanClass(targets, prices);
    if (refused.Ok() || !refused.message.StartsWith("quoted.py, line 13 already declares \"Prices\""))
        return Fail("quoted.py: the user's class Prices was not refused: " + refused.message);
    for (const auto& bound : kQuotedPythonBound) {
        ClassChoices taken;
        taken.className = bound.name;
        const ClassPlan plan = PlanClass(targets, taken);
        const wxString expected = wxString::Format("quoted.py, line %d already declares \"%s\"", bound.line, bound.name);
        if (plan.Ok() || !plan.message.StartsWith(expected))
            return Fail(wxString("quoted.py: the user's ") + bound.name + " was not refused: " + plan.message);
    }
    ClassChoices basket;
    basket.className = "Basket";
    basket.base = ClassBase::Panel;
    basket.dialogFunction = "MyDialogFunc";
    for (size_t i = 0; i < kClassOverrideCount; ++i)
        basket.overrides[i] = true;
    const ClassPlan plan = PlanClass(targets, basket);
    if (!plan.Ok())
        return Fail("quoted.py: " + plan.message);
    lines.insert(lines.begin() + plan.insertions[0].insertAt, plan.insertions[0].lines.begin(),
                 plan.insertions[0].lines.end());
    if (!WriteLines(dir + "/quoted.py", lines))
        return Fail("cannot write quoted.py");
    wxFFile list(dir + "/quoted.cases", "wb");
    const wxString cases = wxString("Basket ") + KindOf(CodeLanguage::Python, ClassBase::Panel, true) + "\n";
    if (!list.IsOpened() || !list.Write(cases) || !list.Close())
        return Fail("cannot write quoted.cases");
    return 0;
}

// ---- Users' files whose code declares names and whose text holds code ---------

// A name the file declares (at that index of the user's lines): the class
// wizard must refuse it, naming the file and line.
struct DeclaredName
{
    const char* name;
    int index;
};

// Hand-written lines at the end of a file of a new-file skeleton: the
// wizard refuses the names they declare and adds a class for each name
// that only their strings, here-documents or documentation hold.
struct UserTextCase
{
    MarkerFile file;      // the file the lines go into
    const char* path;     // below the directory; a C++ source names its header .h
    std::vector<const char*> lines;
    std::vector<DeclaredName> declared;
    std::vector<const char*> added;  // class names in the text only
};

const UserTextCase kUserTexts[] = {
    // C++: an enum, a scoped enum, typedefs and an alias; a raw string over
    // lines holding a class and an enum; a class with labels at one blank,
    // which the new classes follow; a namespace, a struct and a class behind
    // an export macro; a struct nested in the struct (whose name a
    // top-level class may take).
    {MarkerFile::CppHeader, "user_names.h",
     {"", "enum UserEnum { UserEnumA, UserEnumB };", "enum class UserScoped : int { One };",
      "typedef int UserNumber;", "typedef struct", "{", "    int x;", "} UserPoint, *UserPointPtr;",
      "template <class T>", "using UserAlias = T *;", "const char *const kUserText = R\"text(",
      "class RawClass {", "}", "enum RawEnum { A };", ")text\";", "", "class UserShop", "{", " public:",
      "    UserShop() : m_count( 0 ) {}", "    int Count() const { return m_count; }", " private:",
      "    int m_count;", "};", "namespace UserSpace", "{", "    int counter;", "}",
      "struct UserRecord : public wxObject", "{", "    struct UserRow { int cells; };", "    UserRow row;", "};",
      "#ifndef SHOP_API", "#define SHOP_API __attribute__((visibility(\"default\")))", "#endif",
      "class SHOP_API UserExported : public wxPanel", "{", "};"},
     {{"UserEnum", 1},
      {"UserScoped", 2},
      {"UserNumber", 3},
      {"UserPoint", 7},
      {"UserAlias", 9},
      {"UserSpace", 24},
      {"UserRecord", 28},
      {"UserExported", 36}},
     {"RawClass", "RawEnum", "UserRow"}},
    // C#: a verbatim string over lines holding a class and closing braces,
    // an interpolated one whose hole holds a string with a class head; a
    // nested class (whose name a top-level class may take), a delegate, a
    // namespace and a using alias in a namespace's body.
    {MarkerFile::CSharp, "user_text.cs",
     {"", "public class UserHolder", "{", "    public string Text()", "    {", "        return @\"",
      "class RawClass", "{", "}", "}\" + $@\"{1}",
      "}}\" + $@\"{(Text() == \"\" ? @\"class RawHole {\" : \"}\")}\";", "    }", "    class UserNested { }", "}",
      "public delegate void UserPick(object sender, Event e);", "namespace UserSpace", "{", "    class Inside { }", "}",
      "namespace UserShop", "{", "    using UserMoney = System.Decimal;", "    class Till { UserMoney price; }", "}"},
     {{"UserHolder", 1}, {"UserPick", 14}, {"UserSpace", 15}, {"UserMoney", 21}},
     {"RawClass", "RawHole", "UserNested"}},
    // Perl: a here-document and documentation holding package statements;
    // a package declared in a block on one line.
    {MarkerFile::Perl, "user_text.pl",
     {"", "package UserDocs;", "", "sub text {", "    return <<\"EOT\" . <<~'END';", "package RawPackage;",
      "sub OnOk {", "EOT", "    package RawIndented;", "    END", "}", "", "=pod", "", "package PodPackage;", "",
      "=cut", "", "package main;", "", "{ package Money; sub new { bless {}, shift } }", "", "1;"},
     {{"UserDocs", 1}, {"Money", 20}},
     {"RawPackage", "RawIndented", "PodPackage"}},

    // ---- The C++ reader: macros, #if 0 and doubts bounded to a class ----------
    // C++: the names of the file's macros, which a class of the name would
    // turn into another; a class kept under #if 0, whose name a class may
    // take; a class whose body the reader can't read for sure (another
    // file's text, a macro it doesn't know), which leaves the file's own
    // names known; static_assert, written and through a macro of the
    // file's, which declares nothing.
    {MarkerFile::CppHeader, "user_macros.h",
     {"", "#define UserTicket wxString", "#define USER_HANDLER(name) void name( wxCommandEvent &event )", "#if 0",
      "class UserOld", "{", "    if ( x ) {", "};", "#endif", "class UserBox", "{", "#include <wx/wx.h>",
      "    wxSUPPRESS_GCC_PRIVATE_DTOR_WARNING(UserBox)", "public:", "    int Count() const { return 1; }", "};",
      "#define USER_CHECK(x) static_assert(x, #x)", "USER_CHECK(sizeof(int) >= 2);",
      "static_assert(sizeof(long) >= 4, \"longs\");"},
     {{"UserTicket", 1}, {"USER_HANDLER", 2}, {"UserBox", 9}, {"USER_CHECK", 16}},
     {"UserOld"}},
};

// ---- Perl: the names package main binds -------------------------------------

// A package of a name that main binds as a sub, a glob or a constant would
// be called as that sub ("Receipt->new" calls Receipt()): the wizard
// refuses those names, also a constant after perl's version $] in a
// constant's hash and a sub named with Perl 4's package separator. The
// file's last lines check, when perl loads it, that its names are still
// its own.
const UserTextCase kPerlUserNames[] = {
    {MarkerFile::Perl, "user_names.pl",
     {"", "sub Receipt { 'receipt text' }", "use constant PRICE => 3;",
      "use constant { TAX => 0.2, OLD => $] < 5.008, VAT => 0.1 };", "*Till = \\&Receipt;", "sub main'Cash { 'cash' }",
      "die \"the user's names changed\\n\"",
      "    unless Receipt() eq 'receipt text' && PRICE == 3 && TAX == 0.2 && VAT == 0.1 && Cash() eq 'cash';", "1;"},
     {{"Receipt", 1}, {"PRICE", 2}, {"TAX", 3}, {"VAT", 3}, {"Till", 4}, {"Cash", 5}},
     {"Basket"}},
    // Packages the file fills from outside them: subs and globs named in
    // full, @ISA set, Class::Struct's classes. A new package of such a name
    // would redefine their constructors.
    {MarkerFile::Perl, "user_filled.pl",
     {"", "sub Receipt::new { bless { text => 'receipt' }, shift }", "*Till::new = sub { bless { cash => 1 }, shift };",
      "sub Shop::Voucher::new { bless {}, shift }", "@Voucher::ISA = ('Wx::Dialog');", "use Class::Struct;",
      "struct( 'Order' => { name => '$' } );", "struct Basket => { total => '$' };",
      "struct( Coupon => [ code => '$' ] );", "die \"the user's packages changed\\n\"",
      "    unless Receipt->new->{text} eq 'receipt' && Till->new->{cash} && ref( Shop::Voucher->new )",
      "    && Order->new( name => 'a' )->name eq 'a' && Basket->new( total => 2 )->total == 2",
      "    && Coupon->new( code => 3 )->code == 3 && $Voucher::ISA[0] eq 'Wx::Dialog';", "1;"},
     {{"Receipt", 1}, {"Till", 2}, {"Shop::Voucher", 3}, {"Voucher", 4}, {"Order", 6}, {"Basket", 7}, {"Coupon", 8}},
     {"Gift"}},
};

// Refuses and adds as each case says, then writes the files and, per
// file, the classes' list for the drivers (<file>_<ext>.cases).
// The new-file skeletons of the kinds, in their order, into *texts; false
// with the message in *fault when one can't be made.
bool NewSkeletons(const MarkerFile* first, const MarkerFile* last, const SkeletonNames& names,
                  std::vector<SourceLines>* texts, wxString* fault)
{
    for (const MarkerFile* kind = first; kind != last; ++kind) {
        const SourceSkeleton skeleton = NewSourceSkeleton(*kind, names);
        if (!skeleton.message.empty()) {
            *fault = skeleton.message;
            return false;
        }
        texts->push_back(skeleton.lines);
    }
    return true;
}

int WriteUserTexts(const wxString& dir, const ResourceDocument& doc)
{
    std::vector<const UserTextCase*> all;
    for (const UserTextCase& c : kUserTexts)
        all.push_back(&c);
    for (const UserTextCase& c : kPerlUserNames)
        all.push_back(&c);
    for (const UserTextCase* each : all) {
        const UserTextCase& c = *each;
        const bool cpp = c.file == MarkerFile::CppHeader;
        SkeletonNames names;
        names.documentBase = "demo";
        std::vector<MarkerFile> kinds;
        std::vector<wxString> paths;
        if (cpp) {
            const wxString base = wxString(c.path).BeforeLast('.');
            names.path = dir + "/" + base + ".cpp";
            names.headerPath = dir + "/" + c.path;
            kinds = {MarkerFile::CppHeader, MarkerFile::CppSource};
            paths = {c.path, base + ".cpp"};
        } else {
            names.path = dir + "/" + c.path;
            kinds = {c.file};
            paths = {c.path};
        }
        std::vector<SourceLines> texts;
        wxString fault;
        if (!NewSkeletons(kinds.data(), kinds.data() + kinds.size(), names, &texts, &fault))
            return Fail(fault);
        const int userStart = static_cast<int>(texts[0].size());
        texts[0].insert(texts[0].end(), c.lines.begin(), c.lines.end());
        std::vector<ClassTarget> targets;
        for (size_t i = 0; i < kinds.size(); ++i)
            targets.push_back({kinds[i], &texts[i], paths[i]});
        ClassChoices choices;
        choices.dialogFunction = "MyDialogFunc";
        choices.csharpResourceClass = GetCSharpClassName(doc);
        for (const DeclaredName& declared : c.declared) {
            choices.className = declared.name;
            const ClassPlan plan = PlanClass(targets, choices);
            const wxString expected = wxString::Format("%s, line %d already declares \"%s\".", c.path,
                                                       userStart + declared.index + 1, declared.name);
            if (plan.Ok() || !plan.message.StartsWith(expected))
                return Fail(wxString(c.path) + ": " + declared.name + " was not refused as \"" + expected + "\": " +
                            plan.message);
        }
        wxString cases;
        for (const char* added : c.added) {
            choices.className = added;
            const ClassPlan plan = PlanClass(targets, choices);
            if (!plan.Ok())
                return Fail(wxString(c.path) + ": " + plan.message);
            for (const ClassInsertion& insertion : plan.insertions) {
                SourceLines& text = texts[insertion.target];
                text.insert(text.begin() + insertion.insertAt, insertion.lines.begin(), insertion.lines.end());
            }
            cases << added << " title\n";
        }
        for (size_t i = 0; i < kinds.size(); ++i)
            if (!WriteLines(dir + "/" + paths[i], texts[i]))
                return Fail("cannot write " + paths[i]);
        wxFFile list(dir + "/" + wxString(c.path).BeforeLast('.') + "_" + wxString(c.path).AfterLast('.') + ".cases",
                     "wb");
        if (!list.IsOpened() || !list.Write(cases) || !list.Close())
            return Fail("cannot write the cases");
    }
    return 0;
}

// ---- A new class whose header's marker stands in a namespace -------------------

// Writes FOLDER/classes.h and FOLDER/classes.cpp from the skeletons, the
// header changed by `edit`, with a class of each of `bases` (named PREFIX
// and the base's name, every option) that the class adder puts in, and
// FOLDER.cases listing them, qualified by `qualifier`, for the driver.
int WritePlacedClasses(const wxString& dir, const ResourceDocument& doc, const wxString& folder,
                       const std::function<wxString(SourceLines&)>& edit, const wxString& qualifier,
                       const wxString& prefix, const std::vector<BaseCase>& bases)
{
    SkeletonNames names;
    names.documentBase = "demo";
    names.path = dir + "/" + folder + "/classes.cpp";
    names.headerPath = dir + "/" + folder + "/classes.h";
    const MarkerFile kinds[] = {MarkerFile::CppHeader, MarkerFile::CppSource};
    const wxString paths[] = {folder + "/classes.h", folder + "/classes.cpp"};
    std::vector<SourceLines> texts;
    wxString fault;
    if (!NewSkeletons(std::begin(kinds), std::end(kinds), names, &texts, &fault))
        return Fail(fault);
    fault = edit(texts[0]);
    if (!fault.empty())
        return Fail(fault);
    const std::vector<ClassTarget> targets = {{kinds[0], &texts[0], paths[0]}, {kinds[1], &texts[1], paths[1]}};
    wxString cases;
    for (const BaseCase& base : bases) {
        ClassChoices c;
        c.className = prefix + base.name;
        c.base = base.base;
        c.otherBase = "wxControl";
        c.dialogFunction = base.base == ClassBase::TextCtrl ? "" : "MyDialogFunc";
        c.csharpResourceClass = GetCSharpClassName(doc);
        c.defaultConstructor = c.destructor = c.rttiMacros = true;
        for (size_t i = 0; i < kClassOverrideCount; ++i)
            c.overrides[i] = true;
        const ClassPlan plan = PlanClass(targets, c);
        if (!plan.Ok())
            return Fail(paths[0] + ": " + plan.message);
        for (const ClassInsertion& insertion : plan.insertions) {
            SourceLines& text = texts[insertion.target];
            text.insert(text.begin() + insertion.insertAt, insertion.lines.begin(), insertion.lines.end());
        }
        cases << qualifier << c.className << " " << KindOf(CodeLanguage::Cpp, base.base, true) << "\n";
        cases << qualifier << c.className << " default\n";
    }
    for (size_t i = 0; i < 2; ++i)
        if (!WriteLines(dir + "/" + paths[i], texts[i]))
            return Fail("cannot write " + paths[i]);
    wxFFile list(dir + "/" + folder + ".cases", "wb");
    if (!list.IsOpened() || !list.Write(cases) || !list.Close())
        return Fail("cannot write " + folder + ".cases");
    return 0;
}

// The skeletons of ns/classes.h and ns/classes.cpp, the header's new-class
// marker moved into "namespace shop", the source's left at the top level:
// a class of every base with every option goes in, its source's
// definitions qualified by the namespace.
int WriteNamespaced(const wxString& dir, const ResourceDocument& doc)
{
    const auto intoNamespace = [](SourceLines& header) {
        const auto marker = std::find(header.begin(), header.end(), "// PNX: class declarations");
        if (marker == header.end())
            return wxString("the header skeleton has no class declarations marker");
        const auto at = header.insert(marker, "namespace shop {") + 2;
        header.insert(at, "}  // namespace shop");
        return wxString();
    };
    return WritePlacedClasses(dir, doc, "ns", intoNamespace, "shop::", "Ns",
                              std::vector<BaseCase>(std::begin(kBases), std::end(kBases)));
}

// A user's class above the header's new-class marker whose head each branch
// of an #ifdef spells, its body closed once after them: the marker stands
// at the top level, and the classes that go in there are named as such
// (GiftDialog, not BuyDialog::GiftDialog).
const char* const kBranchHeads[] = {
    "class RemoteHandler",
    "{",
    "public:",
    "    virtual ~RemoteHandler() {}",
    "};",
    "",
    "#ifdef WITH_REMOTE",
    "class BuyDialog : public wxDialog, public RemoteHandler {",
    "#else",
    "class BuyDialog : public wxDialog {",
    "#endif",
    "public:",
    "    BuyDialog() {}",
    "};",
    "",
};

int WriteBranchHeads(const wxString& dir, const ResourceDocument& doc)
{
    const auto belowBranchHeads = [](SourceLines& header) {
        const auto marker = std::find(header.begin(), header.end(), "// PNX: class declarations");
        if (marker == header.end())
            return wxString("the header skeleton has no class declarations marker");
        header.insert(marker, std::begin(kBranchHeads), std::end(kBranchHeads));
        return wxString();
    };
    return WritePlacedClasses(dir, doc, "branch", belowBranchHeads, "", "Gift",
                              {{ClassBase::Dialog, "Dialog"}, {ClassBase::Panel, "Panel"}});
}

// The skeletons of versioned/classes.h and versioned/classes.cpp, a class
// of the user's that writes wxDECLARE_NO_COPY_CLASS() above the header's
// new-class marker, and the marker moved into "namespace shop::ui { inline
// namespace shop_v2 {": a class of every base with every option goes in,
// its macros spelled as the header spells them, its source's definitions
// named shop::ui::CLASS (the check moves the inline namespace on to shop_v3
// before it builds them).
int WriteVersioned(const wxString& dir, const ResourceDocument& doc)
{
    const auto intoVersion = [](SourceLines& header) {
        const auto marker = std::find(header.begin(), header.end(), "// PNX: class declarations");
        if (marker == header.end())
            return wxString("the header skeleton has no class declarations marker");
        const SourceLines above = {"class Shelf", "{", "public:", "    Shelf() {}", "private:",
                                   "    wxDECLARE_NO_COPY_CLASS(Shelf);", "};", "", "namespace shop::ui {",
                                   "inline namespace shop_v2 {"};
        const auto at = header.insert(marker, above.begin(), above.end()) +
                        static_cast<std::ptrdiff_t>(above.size()) + 1;
        header.insert(at, {"}", "}  // namespace shop::ui"});
        return wxString();
    };
    return WritePlacedClasses(dir, doc, "versioned", intoVersion, "shop::ui::", "Ver",
                              std::vector<BaseCase>(std::begin(kBases), std::end(kBases)));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return Fail("usage: class_wizard_files DIRECTORY");
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const wxString dir = wxString::FromUTF8(argv[1]);

    ResourceDocument doc;
    doc.path = dir + "/demo.pnx";
    DialogResourceItem* dialog = AddDialog(doc, "MyDialogFunc", nullptr);
    SizerItem* root = dialog->GetRootSizer();
    root->InsertChild(new StaticTextItem(NewControlArgs(root, "ID_TEXT").Sizer(0, SizerAll, 5), "Some text"), -1);
    root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_PRESS").Sizer(0, SizerAll, 5), "Press"), -1);
    for (OutputKind kind : {OutputKind::CppSource, OutputKind::CppHeader, OutputKind::Python, OutputKind::Perl,
                            OutputKind::CSharp}) {
        wxString error;
        if (!WriteGeneratedOutputs({GenerateOutput(doc, kind)}, &error))
            return Fail(error);
    }

    for (const LanguageCase& language : kLanguages) {
        SkeletonNames names;
        names.path = dir + "/" + language.paths.back();
        names.headerPath = language.files.size() > 1 ? dir + "/" + language.paths.front() : wxString();
        names.documentBase = "demo";
        std::vector<SourceLines> texts;
        std::vector<ClassTarget> targets;
        texts.reserve(language.files.size());
        for (size_t i = 0; i < language.files.size(); ++i) {
            SourceSkeleton skeleton = NewSourceSkeleton(language.files[i], names);
            if (!skeleton.message.empty())
                return Fail(skeleton.message);
            texts.push_back(skeleton.lines);
        }
        texts.back().insert(texts.back().end(), language.userClass.begin(), language.userClass.end());
        for (size_t i = 0; i < language.files.size(); ++i)
            targets.push_back({language.files[i], &texts[i], language.paths[i]});
        ClassChoices taken;
        taken.className = "UserOwn";
        const ClassPlan takenPlan = PlanClass(targets, taken);
        const wxString takenLine = wxString::Format("%s, line %d already declares \"UserOwn\"",
                                                    language.paths.back(), static_cast<int>(texts.back().size()) -
                                                                               static_cast<int>(language.userClass.size()) + 2);
        if (takenPlan.Ok() || !takenPlan.message.StartsWith(takenLine))
            return Fail(language.name + wxString(": the user's own class UserOwn was not refused: ") + takenPlan.message);

        wxString cases;
        for (const BaseCase& base : kBases) {
            for (bool all : {false, true}) {
                for (bool function : {false, true}) {
                    ClassChoices c;
                    c.className = wxString("Cls") + base.name + (all ? "All" : "Bare") + (function ? "Func" : "");
                    c.base = base.base;
                    c.otherBase = language.otherBase;
                    c.dialogFunction = function ? "MyDialogFunc" : "";
                    c.callFit = all;
                    c.csharpResourceClass = GetCSharpClassName(doc);
                    c.constructor = c.defaultConstructor = c.destructor = c.rttiMacros = c.eventTableMacros = all;
                    for (size_t i = 0; i < kClassOverrideCount; ++i)
                        c.overrides[i] = all;
                    const ClassPlan plan = PlanClass(targets, c);
                    // A text control has no room for a dialog's controls.
                    const bool refused = base.base == ClassBase::TextCtrl && function;
                    if (refused) {
                        if (plan.Ok())
                            return Fail(language.name + wxString(": a text control took a dialog function"));
                        continue;
                    }
                    if (!plan.Ok())
                        return Fail(language.name + wxString(": ") + plan.message);
                    for (const ClassInsertion& insertion : plan.insertions) {
                        SourceLines& text = texts[insertion.target];
                        text.insert(text.begin() + insertion.insertAt, insertion.lines.begin(),
                                    insertion.lines.end());
                    }
                    const bool cpp = language.language == CodeLanguage::Cpp;
                    cases << c.className << " " << KindOf(language.language, base.base, c.constructor || !cpp)
                          << "\n";
                    // A C++ class with both constructors is made both ways.
                    if (cpp && c.defaultConstructor)
                        cases << c.className << " default\n";
                }
            }
        }
        for (size_t i = 0; i < language.files.size(); ++i)
            if (!WriteLines(dir + "/" + language.paths[i], texts[i]))
                return Fail(wxString("cannot write ") + language.paths[i]);
        wxFFile list(dir + "/" + language.name + ".cases", "wb");
        if (!list.IsOpened() || !list.Write(cases) || !list.Close())
            return Fail("cannot write the cases");
    }

    if (WriteUserTexts(dir, doc) != 0 || WriteNamespaced(dir, doc) != 0 || WriteBranchHeads(dir, doc) != 0 ||
        WriteVersioned(dir, doc) != 0)
        return 1;

    // The main program below the classes marker, and the class the wizard
    // puts above it.
    SourceLines program(std::begin(kPerlMainProgram), std::end(kPerlMainProgram));
    const std::vector<ClassTarget> programTarget = {{MarkerFile::Perl, &program, "main_program.pl"}};
    ClassChoices panel;
    panel.className = "Panel2";
    panel.base = ClassBase::Panel;
    panel.dialogFunction = "MyDialogFunc";
    const ClassPlan panelPlan = PlanClass(programTarget, panel);
    if (!panelPlan.Ok())
        return Fail("main_program.pl: " + panelPlan.message);
    program.insert(program.begin() + panelPlan.insertions[0].insertAt, panelPlan.insertions[0].lines.begin(),
                   panelPlan.insertions[0].lines.end());
    if (!WriteLines(dir + "/main_program.pl", program))
        return Fail("cannot write main_program.pl");
    return WriteQuotedPython(dir);
}
