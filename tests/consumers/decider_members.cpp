// Writes classes of C# or C++ from a seed, each holding members of several
// forms, and for one name per class what the wizards decide (refuse it as a
// name the class has, or write the handler, menu handler or getter of that
// name): check_members_csharp.sh and check_members_cpp.sh hold the merged
// files against mcs and g++, whose redefinition errors say which names the
// class already has.
//
// C# classes are written by decider_members_csharp.cpp, with bases in
// other files and several names asked of each. C++: a class with methods (templates
// too), fields (several declarators, initialised, bit-fields, arrays,
// function pointers, an anonymous union's), statics, typedefs and aliases,
// nested types and enumerators, friends and the fields of an unnamed
// struct's (no members), and members that macros
// declare: defined in the header, with pasting, object-like, nesting
// another, defined in a header the header includes by a quoted path, under
// #if, the toolkit's own, and a macro from a header the wizards don't read
// (the class is then refused as one they can't read); bases in other
// headers of the program (ShopBase, over ShopRoot, beside a CRTP Persist)
// with virtuals, protected fields, private methods and types; an unknown
// macro written without ";" before an attribute. C++ asks three names of
// each class drawn (its own members', its bases', the toolkit's members of
// wxDialog and its bases, names none has), each of a copy of its own, and
// writes k<n>_probe.cpp beside: a using-declaration of the name in a class
// derived from the class as it was, which compiles exactly where the class
// or a base has the name.
//
// Each class is a compile unit of its own (C#: its namespace K<n>; C++: its
// class BuyDialog<n> and macros SHOP<n>_*), so that one compiler run takes
// them all. A name the wizards refuse as the class's is merged anyway under
// a fresh name and renamed afterwards ("forced"), so that the compiler says
// of every name whether the class has it: a refusal it confirms, a wrong
// where it reports a redefinition of a name the wizards wrote.
//
// Usage: decider_members csharp|cpp DIR COUNT SEED [--break=RULE]
// Writes DIR/cases.txt: a line "CASE WIZARD FORM NAME DECISION FILES..."
// per class (DECISION: applied, forced (refused as the class's), doubt
// (refused as a class the wizards can't read: a macro they don't know, an
// indexer an attribute names), other (refused for another
// reason)), and the files named. --break takes a member form away from what
// the wizards read, to show that the check catches it: "method", "field",
// "property", "event", "type" (every member of that kind), "part" (the
// program's other files unread: the third part's members), "macro" (C++:
// the members a macro's call declares), "base" (C++: the wizards are shown
// a head naming only wxDialog, so the program's bases go unread).
#include "reading/csharp/CSharpNames.h"
#include "reading/text/SourceStructure.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/applied_blocks.h"

#include "members_writer.h"
#include "writer_arguments.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/regex.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using members_writer::Ask;
using members_writer::Below;
using members_writer::Chance;
using members_writer::Filled;
using members_writer::Renamed;
using members_writer::ToLines;
using members_writer::WriteLines;

std::string breakRule;

// A member form: its lines with "@" for its name and "%" for a second name
// it declares, where it stands, and what the wizards' reading takes it for.
enum class Place
{
    Class,       // the class's body (C#: any of its parts)
    Base,        // C#: the body of the class's base class of the file
    Definition,  // C++: a macro defined above the class
};

struct Form
{
    const char* key;
    const char* text;      // the lines in the class body, "\n" between
    const char* defined;   // C++: the definition above the class ("" none); "$" is the case's number
    const char* name;      // the name, where the form fixes it ("Item"); else nullptr
    Place place;
};

const char* const kNames[] = {"Gift", "Basket", "OnBuy", "Total", "Opened", "Count", "Voucher", "Receipt",
                              "OnGift", "Label", "Price", "Shown", "GetBuy", "Sold", "Bought", "Queue"};

struct Member
{
    const Form* form;
    std::string name;
    std::string second;
    int part = 0;  // C#: 0, 1 in the file, 2 in the other file
};

// The members of a class: two to five forms, each with names of its own.
std::vector<Member> Members(std::mt19937& random, const Form* forms, size_t formCount, int parts)
{
    std::vector<Member> members;
    std::vector<std::string> names(std::begin(kNames), std::end(kNames));
    std::shuffle(names.begin(), names.end(), random);
    const size_t count = 2 + Below(random, 4);
    for (size_t i = 0; i < count; ++i) {
        Member member;
        member.form = &forms[Below(random, formCount)];
        // A form of a fixed name (an indexer's Item), or one that defines a
        // macro, stands once in a class.
        bool again = false;
        for (const Member& other : members)
            again = again || (other.form == member.form &&
                              (member.form->name || member.form->place == Place::Definition));
        if (again)
            continue;
        member.name = member.form->name ? member.form->name : names[2 * i];
        member.second = names[2 * i + 1];
        member.part = static_cast<int>(Below(random, static_cast<size_t>(parts)));
        members.push_back(member);
    }
    return members;
}

// What the wizard of the case is asked.
struct Asked
{
    std::string wizard;
    std::string name;
    std::string form;  // the form that declares the name, "fresh" for none
};

// With --break, the reading of `file` with one member form left out:
// those of a kind, or those on lines `dropped` says.
void BreakReading(MergeTexts* texts, MarkerFile file, const std::function<bool(int line)>& dropped)
{
    const MemberKind kind = members_writer::BrokenKind(breakRule);
    if (kind == MemberKind::Unknown && !dropped)
        return;
    SourceStructure structure = texts->Reading(file);
    const SourceLines markers = texts->MarkerLines(file);
    for (DeclaredClass& declared : structure.classes) {
        if (kind != MemberKind::Unknown)
            members_writer::DropKind(&declared.members, kind);
        if (dropped)
            declared.members.erase(std::remove_if(declared.members.begin(), declared.members.end(),
                                                  [&](const DeclaredName& member) { return dropped(member.line); }),
                                   declared.members.end());
    }
    if (kind == MemberKind::Method)
        structure.definitions.clear();
    texts->SetReadLines(file, texts->Lines(file), std::move(structure), markers);
}

// ---- C++ --------------------------------------------------------------------------

const Form kCppForms[] = {
    {"method", "void @( wxCommandEvent &event );", "", nullptr, Place::Class},
    {"method0", "int @() const;", "", nullptr, Place::Class},
    {"inline_method", "wxButton* @() { return 0; }", "", nullptr, Place::Class},
    {"field", "int @;", "", nullptr, Place::Class},
    {"fields", "long %, @;", "", nullptr, Place::Class},
    {"static", "static const int @ = 3;", "", nullptr, Place::Class},
    {"typedef", "typedef int @;", "", nullptr, Place::Class},
    {"nested", "struct @ { int n; };", "", nullptr, Place::Class},
    {"enumerator", "enum { %, @ };", "", nullptr, Place::Class},
    {"scoped_enum", "enum class @ { Small, Large };", "", nullptr, Place::Class},
    {"bit_field", "unsigned %: 2, @ : 3;", "", nullptr, Place::Class},
    {"anonymous_union", "union { int %; long @; };", "", nullptr, Place::Class},
    {"anonymous_struct", "struct { int @; } %;", "", nullptr, Place::Class},
    {"alias", "using @ = int;", "", nullptr, Place::Class},
    {"initialised", "int @ = 5, %{6};", "", nullptr, Place::Class},
    {"function_pointer", "void (*@)( wxCommandEvent & );", "", nullptr, Place::Class},
    {"array", "int @[4], %[2][3];", "", nullptr, Place::Class},
    {"template_method", "template <class T> void @( T &event );", "", nullptr, Place::Class},
    {"friend", "friend void @( wxCommandEvent &event );", "", nullptr, Place::Class},
    {"macro", "SHOP$_DECL(@)", "#define SHOP$_DECL(n) void n( wxCommandEvent &event );", nullptr, Place::Definition},
    {"macro_paste", "SHOP$_GET(@)", "#define SHOP$_GET(n) wxButton* Get##n() { return 0; }", nullptr,
     Place::Definition},
    {"macro_object", "SHOP$_FIELDS", "#define SHOP$_FIELDS int @; long %;", nullptr, Place::Definition},
    {"macro_nested", "SHOP$_OUTER(@)",
     "#define SHOP$_INNER(n) int n;\n#define SHOP$_OUTER(n) SHOP$_INNER(n) void n##Done();", nullptr,
     Place::Definition},
    {"macro_header", "SHOP$_HEADER(@)", "", nullptr, Place::Definition},
    {"macro_if", "#if SHOP$_ON\n    SHOP$_IF(@)\n#endif", "#define SHOP$_ON 1\n#define SHOP$_IF(n) int n;", nullptr,
     Place::Definition},
    {"macro_variadic", "SHOP$_VA(int @; long %;)", "#define SHOP$_VA(...) __VA_ARGS__", nullptr, Place::Definition},
    {"macro_redefined", "SHOP$_RE(@)", "#define SHOP$_RE(n) int n##Old;\n#undef SHOP$_RE\n#define SHOP$_RE(n) int n;",
     nullptr, Place::Definition},
    {"macro_argument", "SHOP$_ARG(SHOP$_NAME)", "#define SHOP$_NAME @\n#define SHOP$_ARG(n) int n;", nullptr,
     Place::Definition},
    {"macro_branch", "SHOP$_BR(@)",
     "#define SHOP$_SET 0\n#if SHOP$_SET\n#define SHOP$_BR(n) int n##Off;\n#else\n#define SHOP$_BR(n) void n( wxCommandEvent &event );\n#endif",
     nullptr, Place::Definition},
    {"macro_unknown", "SHOP_OUTSIDE(@)", "", nullptr, Place::Definition},
    {"toolkit_rtti", "wxDECLARE_DYNAMIC_CLASS(BuyDialog$);", "", "GetClassInfo", Place::Class},
    {"toolkit_table", "", "", "sm_eventTable", Place::Class},
};

// The members a base of the program declares: in k<n>_base.h (ShopBase),
// k<n>_root.h (ShopRoot, a second level) or a CRTP template (Persist).
struct BaseForm
{
    const char* key;
    const char* text;  // "@" the name
    int level;         // 1 ShopBase, 2 ShopRoot, 3 Persist
};

const BaseForm kCppBaseForms[] = {
    {"base_virtual", "    virtual void @( wxCommandEvent &event );", 1},
    {"base_method", "    int @() const;", 1},
    {"base_protected_field", "protected:\n    int @;\npublic:", 1},
    {"base_private_method", "private:\n    void @();\npublic:", 1},
    {"base_type", "    typedef long @;", 1},
    {"root_virtual", "    virtual bool @();", 2},
    {"root_field", "protected:\n    long @;\npublic:", 2},
    {"crtp_method", "    void @() { }", 3},
};

// Members of the toolkit's classes (wxDialog and its bases), and names
// none of them has.
const char* const kToolkitNames[] = {"Show", "SetTitle", "GetTitle", "Layout", "Close", "Fit", "Enable", "Destroy",
                                     "Raise", "Centre", "SetSize", "GetSizer", "Bind", "Refresh", "ShowModal",
                                     "EndModal", "GetReturnCode", "IsModal", "SetFocus", "Hide", "GetParent",
                                     "GetLabel", "Maximize", "Iconize", "ProcessEvent", "GetClassInfo", "UnRef",
                                     "SetEscapeId", "GetChildren", "Validate"};
const char* const kAbsentNames[] = {"OnBuyNow", "GetVoucherButton", "OnQueue", "GetTotalLabel", "OnShownAgain"};

const char* const kBaseNames[] = {"OnHelp", "GetOk", "m_count", "Recount", "Kind", "Reload", "m_rootId",
                                  "RestoreState", "SaveState", "OnAbout", "Touch", "m_total"};

int WriteCpp(const std::string& dir, int count, unsigned seed)
{
    std::ofstream cases(dir + "/cases.txt");
    std::ofstream probes(dir + "/probes.txt");
    wxFileName::Mkdir(dir + "/outside", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // A header the wizards don't read (found through -I only): its macro
    // declares members they can't know.
    std::ofstream(dir + "/outside/shop_outside.h")
        << "#pragma once\n#define SHOP_OUTSIDE(n) void n( wxCommandEvent &event );\n";
    std::ofstream(dir + "/shop_ids.h") << "#pragma once\nenum { ID_BUY = 10100 };\n";
    std::ofstream all(dir + "/all.cpp");
    std::mt19937 random(seed);
    const size_t formCount = std::size(kCppForms);
    const int namesPerClass = 3;
    for (int drawn = 0; drawn < count; ++drawn) {
        std::vector<Member> members = Members(random, kCppForms, formCount, 1);
        // The bases: none of the program's (wxDialog itself), ShopBase,
        // or ShopBase over ShopRoot; a CRTP Persist beside them.
        const int levels = static_cast<int>(Below(random, 3));
        const bool crtp = Chance(random, 40);
        std::vector<std::pair<const BaseForm*, std::string>> baseMembers;
        std::vector<std::string> baseNames(std::begin(kBaseNames), std::end(kBaseNames));
        std::shuffle(baseNames.begin(), baseNames.end(), random);
        for (const BaseForm& form : kCppBaseForms)
            if (((form.level <= levels && form.level < 3) || (form.level == 3 && crtp)) && Chance(random, 50))
                baseMembers.push_back({&form, baseNames[baseMembers.size()]});
        // An unknown macro without ";" before an attribute.
        const bool attributeAfterMacro = Chance(random, 5);
        // Each name asked of a class of its own: the same lines each time.
        std::vector<Asked> asks;
        for (int j = 0; j < namesPerClass; ++j) {
            Asked asked;
            const char* const wizards[] = {"handler", "menu", "getter"};
            asked.wizard = wizards[Below(random, 3)];
            const int pick = static_cast<int>(Below(random, 100));
            if (pick < 45) {
                const Member& member = members[Below(random, members.size())];
                const std::string text = std::string(member.form->text) + member.form->defined;
                const bool second = text.find('%') != std::string::npos && Chance(random, 30);
                asked.name = second ? member.second : member.name;
                const std::string key = member.form->key;
                if (key == "macro_paste" && !second)
                    asked.name = "Get" + member.name;
                if ((key == "macro_nested" || key == "macro_header") && Chance(random, 50))
                    asked.name = member.name + (key == "macro_nested" ? "Done" : "Shown");
                asked.form = key + (second ? "_second" : "");
            } else if (pick < 65 && !baseMembers.empty()) {
                const auto& member = baseMembers[Below(random, baseMembers.size())];
                asked.name = member.second;
                asked.form = member.first->key;
            } else if (pick < 85) {
                asked.name = kToolkitNames[Below(random, std::size(kToolkitNames))];
                asked.form = "toolkit";
            } else if (pick < 92) {
                asked.name = kAbsentNames[Below(random, std::size(kAbsentNames))];
                asked.form = "absent";
            } else {
                asked.form = "fresh";
            }
            asks.push_back(asked);
        }
        for (Asked& asked : asks) {
            const int index = drawn * namesPerClass + static_cast<int>(&asked - asks.data());
            const std::string number = std::to_string(index);
            if (asked.form == "fresh")
                asked.name = "Fresh" + number;
            const std::string className = "BuyDialog" + number;
            std::string defined, body, macrosHeader;
            bool outside = attributeAfterMacro;
            for (const Member& member : members) {
                const std::string key = member.form->key;
                if (key == "macro_header")
                    macrosHeader += Filled("#define SHOP$_HEADER(n) int n; void n##Shown();\n", member.name, member.second, number);
                if (key == "macro_unknown")
                    outside = true;
                if (*member.form->defined)
                    defined += Filled(member.form->defined, member.name, member.second, number) + "\n";
                if (*member.form->text)
                    body += "    " + Filled(member.form->text, member.name, member.second, number) + "\n";
            }
            if (attributeAfterMacro)
                body += "    SHOP_OUTSIDE(Magic" + number + ")\n    [[nodiscard]] int Size" + number +
                        "() const { return 2; }\n";
            const std::string header = "k" + number + ".h";
            const std::string source = "k" + number + ".cpp";
            const std::string macros = "k" + number + "_macros.h";
            const std::string baseHeader = "k" + number + "_base.h";
            const std::string rootHeader = "k" + number + "_root.h";
            const std::string probe = "k" + number + "_probe.cpp";
            std::map<std::string, SourceLines> files;
            // The bases' headers, and the bases the class's head names.
            std::vector<std::string> bases;
            const auto baseLines = [&](int level) {
                std::string text;
                for (const auto& [form, name] : baseMembers)
                    if (form->level == level)
                        text += Filled(form->text, name, "", number) + "\n";
                return text;
            };
            std::string baseText = "#pragma once\n#include <wx/wx.h>\n";
            if (levels == 2) {
                files[rootHeader] = ToLines("#pragma once\n#include <wx/wx.h>\nnamespace shop {\nclass ShopRoot" +
                                            number + " : public wxDialog\n{\npublic:\n    ShopRoot" + number +
                                            "( wxWindow *parent ) : wxDialog( parent, -1, \"Buy\" ) { }\n" +
                                            baseLines(2) + "};\n}\n");
                baseText += "#include \"" + rootHeader + "\"\n";
            }
            if (levels >= 1) {
                const std::string parent = levels == 2 ? "ShopRoot" + number : "wxDialog";
                baseText += "namespace shop {\nclass ShopBase" + number + " : public " + parent + "\n{\npublic:\n"
                            "    ShopBase" + number + "( wxWindow *parent ) : " + parent +
                            "( parent" + (levels == 2 ? "" : ", -1, \"Buy\"") + " ) { }\n" + baseLines(1) + "};\n}\n";
                bases.push_back("shop::ShopBase" + number);
            } else {
                bases.push_back("wxDialog");
            }
            if (crtp) {
                baseText += "template <class T>\nclass Persist" + number + "\n{\npublic:\n" + baseLines(3) + "};\n";
                bases.push_back("Persist" + number + "<" + className + ">");
            }
            const bool baseFile = levels >= 1 || crtp;
            if (baseFile)
                files[baseHeader] = ToLines(baseText);
            std::string headList;
            for (const std::string& base : bases)
                headList += (headList.empty() ? "" : ", ") + std::string("public ") + base;
            std::string headerText =
                "// case " + number + "\n#pragma once\n#include <wx/wx.h>\n#include \"shop_ids.h\"\n";
            if (baseFile)
                headerText += "#include \"" + baseHeader + "\"\n";
            if (!macrosHeader.empty())
                headerText += "#include \"" + macros + "\"\n";
            if (outside)
                headerText += "#include <shop_outside.h>\n";
            headerText += defined + "\n// PNX: class declarations\n\nclass " + className + ": " + headList +
                          "\n{\npublic:\n    " + className +
                          "( wxWindow *parent, wxWindowID id, const wxString &title,\n"
                          "        const wxPoint& pos = wxDefaultPosition,\n        const wxSize& size = wxDefaultSize,\n"
                          "        long style = wxDEFAULT_DIALOG_STYLE );\n" +
                          body + "    \n    // PNX: method declarations for " + className +
                          "\n    \nprivate:\n"
                          "    // PNX: member variable declarations for " + className + "\n    \nprivate:\n"
                          "    // PNX: handler declarations for " + className + "\n\nprivate:\n"
                          "    wxDECLARE_EVENT_TABLE();\n};\n";
            const std::string init = levels >= 1 ? "    shop::ShopBase" + number + "( parent )"
                                                  : "    wxDialog( parent, id, title, position, size, style )";
            const std::string sourceText =
                "// case " + number + "\n#include \"" + header + "\"\n\n// PNX: class implementations\n\n"
                "// PNX: event table for " + className + "\n\nwxBEGIN_EVENT_TABLE(" + className + ",wxDialog)\n"
                "wxEND_EVENT_TABLE()\n\n" +
                className + "::" + className + "( wxWindow *parent, wxWindowID id, const wxString &title,\n"
                "    const wxPoint &position, const wxSize& size, long style ) :\n" + init + "\n{\n}\n\n"
                "// PNX: handler implementations for " + className + "\n\n";
            files[header] = ToLines(headerText);
            files[source] = ToLines(sourceText);
            if (!macrosHeader.empty())
                files[macros] = ToLines("#pragma once\n" + macrosHeader);
            MergeTexts texts;
            texts.language = CodeLanguage::Cpp;
            texts.headerName = header;
            texts.sourceName = source;
            texts.SetLines(MarkerFile::CppHeader, files[header]);
            texts.SetLines(MarkerFile::CppSource, files[source]);
            texts.included = IncludedFiles([files](const wxString& path, SourceLines* lines) {
                const std::string name = wxFileName(path).GetFullName().utf8_string();
                const auto found = files.find(name);
                if (found == files.end())
                    return false;
                *lines = found->second;
                return true;
            });
            // "base": the wizards are shown a head that names the toolkit's
            // class alone (the lines stay where they are).
            if (breakRule == "base") {
                SourceLines shown = files[header];
                for (wxString& line : shown)
                    if (line.StartsWith("class " + className + ":"))
                        line = "class " + className + ": public wxDialog";
                texts.SetLines(MarkerFile::CppHeader, shown);
            }
            if (!breakRule.empty() && breakRule != "base") {
                // "macro": the members on the lines of a macro's call.
                std::function<bool(int)> dropped;
                if (breakRule == "macro") {
                    const SourceLines lines = files[header];
                    dropped = [lines](int line) {
                        return line >= 0 && static_cast<size_t>(line) < lines.size() &&
                               wxString(lines[static_cast<size_t>(line)]).Trim(false).StartsWith("SHOP");
                    };
                }
                BreakReading(&texts, MarkerFile::CppHeader, dropped);
            }
            MergeResult result = Ask(texts, asked.wizard, className, asked.name, "");
            std::string decision = "applied";
            const wxString fresh = "Zq" + number + "Fresh";
            if (!result.Ok()) {
                decision = result.nameRefused ? "forced" : result.message.Contains("macro") ? "doubt" : "other";
                if (result.nameRefused) {
                    result = Ask(texts, asked.wizard, className, fresh, "");
                    if (!result.Ok())
                        decision = "other";
                }
            }
            cases << number << " " << asked.wizard << " " << asked.form << " " << asked.name << " " << decision;
            if (decision == "applied" || decision == "forced") {
                for (const MarkerFile file : {MarkerFile::CppHeader, MarkerFile::CppSource}) {
                    SourceLines merged = AppliedLines(files[file == MarkerFile::CppHeader ? header : source], file, result);
                    if (decision == "forced")
                        merged = Renamed(merged, fresh, asked.name);
                    files[file == MarkerFile::CppHeader ? header : source] = merged;
                }
                // Whether the class as it was, with its bases, has the name,
                // as the compiler finds it: a using-declaration of it in a
                // class derived from it compiles (or is refused only for
                // its access) exactly then.
                const std::string original = "k" + number + "_orig.h";
                std::ofstream(dir + "/" + original) << headerText;
                const std::string space = "zq" + number;
                const std::string probeText = "#include \"" + header + "\"\nnamespace " + space + " {\n#include \"" +
                                              original + "\"\n}\nstruct Probe" + number + " : public " + space +
                                              "::" + className + " { using " + space + "::" + className +
                                              "::" + asked.name + "; };\n";
                files[probe] = ToLines(probeText);
                for (const auto& [path, lines] : files)
                    WriteLines(dir + "/" + path, lines);
                all << "#include \"" << source << "\"\n";
                probes << number << " " << probe << " 1\n";
                cases << " " << header << " " << source;
            } else {
                std::ofstream(dir + "/refused" + number + ".txt") << result.message.utf8_string() << "\n";
            }
            cases << "\n";
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    writer_arguments::WriterArguments arguments;
    if (!writer_arguments::ReadWriterArguments(argc, argv, 2, "decider_members csharp|cpp DIR COUNT SEED [--break=RULE]",
                                               &arguments))
        return 2;
    breakRule = arguments.broken;
    const std::string language = argv[1];
    writer_arguments::MakeFolder(arguments.folder);
    if (language == "cpp")
        return WriteCpp(arguments.folder, arguments.count, arguments.seed);
    std::cerr << "unknown language " << language << "\n";
    return 2;
}
