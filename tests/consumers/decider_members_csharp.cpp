// Writes C# classes from a seed and, for several names asked of each,
// what the wizards decide (refuse it as a name the class has, or write the
// handler, menu handler or getter of that name): check_members_csharp.sh
// holds them against mcs.
//
// A class BuyDialog is partial, in three parts (two in its file, one in
// another file of the program the wizards read), with members of every
// form (methods plain, generic, expression-bodied; properties auto,
// expression-bodied, initialised, an indexer; fields, const, static
// readonly; events; nested types; explicit interface implementations;
// members under #if and #else; "@name"). Its base is the toolkit's Dialog,
// Frame or Panel, or a class ShopBase in its own file, in another file of
// the program, or two levels up (Middle in one file, ShopBase in another),
// holding base members of their own forms (methods plain and virtual, a
// getter's shape, static; fields protected; private methods, which a class
// deriving doesn't see; properties with and without a setter, or with a
// private one; events field-like and with accessors; nested classes). Or
// its base's file is one the wizards aren't given (a library's): the class
// must be left alone.
//
// The names asked: the class's own members' (a property's or event's
// accessor names too), its base's (their accessors, set_ of a get-only
// property among them), object's, the toolkit's, the class's own name,
// and fresh ones. Each name asked is a case of its own: the class's files
// again in namespace K<class>_<ask> (the bases' files are the class's, in
// namespace K<class>). A name the wizards refuse as the class's is merged
// anyway under a fresh name and renamed ("forced"), so that mcs says of
// every name whether it is taken.
//
// For each merged case it also writes the class's files as they stood
// (k<case>.orig.cs) and a probe: a part more of BuyDialog whose method
// calls the name bare. mcs's answer to that call says whether the class
// has a member of the name, its own or inherited ("does not exist in the
// current context", or a base's inaccessible: it has none it sees), an
// accessor among them (mcs reports no hiding of a base's accessor, but
// "cannot explicitly call operator or accessor").
//
// Usage: decider_members_csharp DIR COUNT SEED [--break=RULE]
// COUNT is the number of names asked (three a class). Writes DIR/cases.txt
// (with --break, DIR/cases_RULE.txt, the cases named RULE<class>_<ask>):
// a line "CASE WIZARD FORM NAME DECISION main=FILE,... probe=FILE,..." per
// name (DECISION: applied, forced, doubt (a class the wizards can't read:
// an indexer an attribute names), unread (left alone: a base they can't
// read), other). --break takes members away from what the wizards read:
// "method", "field", "property", "event", "type" (every member of that
// kind of the class's own), "part" (the program's other files unread:
// the third part's members, and the bases there), "base" (the bases'
// members).
#include "reading/csharp/CSharpNames.h"
#include "reading/text/SourceStructure.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/applied_blocks.h"

#include "members_writer.h"
#include "writer_arguments.h"

#include <wx/init.h>
#include <wx/regex.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using members_writer::Below;
using members_writer::Chance;
using members_writer::Renamed;
using members_writer::ToLines;
using members_writer::WriteLines;

std::string breakRule;

// A member form: its lines with "@" for its name and "%" for a second name
// it declares; `name`, where the form fixes it ("Item").
struct Form
{
    const char* key;
    const char* text;
    const char* name;
};

const Form kOwnForms[] = {
    {"method", "public void @(object sender, Event e) { }", nullptr},
    {"method0", "public int @() { return 0; }", nullptr},
    {"generic", "public T @<T>(T x) { return x; }", nullptr},
    {"generic_handler", "public void @<T>(object sender, Event e) { }", nullptr},
    {"expression_method", "int @() => 1;", nullptr},
    {"auto_property", "public int @ { get; set; }", nullptr},
    {"expression_property", "public int @ => 2;", nullptr},
    {"initialised_property", "public string @ { get; } = \"x\";", nullptr},
    {"indexer", "public int this[int i] { get { return i; } }", "Item"},
    {"fields", "private int %, @;", nullptr},
    {"initialised_fields", "private int @ = 1, % = 2;", nullptr},
    {"const", "public const int %= 1, @ = 2;", nullptr},
    {"static_readonly", "static readonly int @ = 3;", nullptr},
    {"events", "public event EventHandler %, @;", nullptr},
    {"event_accessors", "public event EventHandler @ { add { } remove { } }", nullptr},
    {"nested_class", "public class @ { }", nullptr},
    {"nested_enum", "enum @ { Small, Large }", nullptr},
    {"delegate", "public delegate void @(int code);", nullptr},
    {"explicit", "void IShop.@() { }", nullptr},
    {"named_indexer", "[System.Runtime.CompilerServices.IndexerName(\"@\")] public int this[int i] => i;", nullptr},
    {"if_undefined", "#if SHOP_TRACE\n        public int @;\n#endif", nullptr},
    {"if_not", "#if !SHOP_TRACE\n        public int @;\n#endif", nullptr},
    {"else_branch", "#if SHOP_TRACE\n        int %;\n#else\n        public void @(object sender, Event e) { }\n#endif",
     nullptr},
    {"escaped", "public void ^@() { }", nullptr},
};

const Form kBaseForms[] = {
    {"base_method", "public void @(object sender, Event e) { }", nullptr},
    {"base_virtual", "public virtual void @(object sender, Event e) { }", nullptr},
    {"base_getter", "public Button @() { return null; }", nullptr},
    {"base_static", "public static int @() { return 0; }", nullptr},
    {"base_field", "protected int @;", nullptr},
    {"base_private", "private void @() { }", nullptr},
    {"base_property", "public int @ { get; set; }", nullptr},
    {"base_get_only", "public int @ => 1;", nullptr},
    {"base_private_set", "public int @ { get; private set; }", nullptr},
    {"base_event", "public event EventHandler @;", nullptr},
    {"base_event_accessors", "public event EventHandler @ { add { } remove { } }", nullptr},
    {"base_nested", "public class @ { }", nullptr},
};

const char* const kOwnNames[] = {"Gift", "Basket", "OnBuy", "Total", "Opened", "Voucher", "Receipt", "OnGift",
                                 "Price", "Shown", "GetBuy", "Sold", "Bought", "Queue", "Wrap", "Stock"};
const char* const kBaseNames[] = {"GetOk", "OnRefund", "Count", "Changed", "Amount", "Cart", "OnCancel", "Saved",
                                  "Note", "GetCancel", "Level", "Loaded"};
const char* const kRootNames[] = {"ToString", "Equals", "GetHashCode", "GetType", "MemberwiseClone",
                                  "ReferenceEquals", "Finalize"};
// The toolkit's members that its stand-in has too (the check compiles
// against the stand-in), by the class that has them: Window's, the top
// level windows' (Dialog, Frame), Dialog's.
const char* const kToolkitNames[] = {"Show", "Close", "Layout", "Fit", "Name", "FindWindow", "Destroy",
                                     "Title", "get_Title", "set_Title", "ShowModal", "EndModal"};
const size_t kWindowNames = 7;
const size_t kTopLevelNames = 10;

struct Member
{
    const Form* form;
    std::string name;
    std::string second;
    int part = 0;  // 0, 1 in the class's file, 2 in the other file
};

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Members of forms, each with names of its own from `names`: one to
// `most`, a fixed name (an indexer's Item) once.
std::vector<Member> Members(std::mt19937& random, const Form* forms, size_t formCount, std::vector<std::string> names,
                            size_t most, int parts)
{
    std::vector<Member> members;
    std::shuffle(names.begin(), names.end(), random);
    const size_t count = 1 + Below(random, most);
    for (size_t i = 0; i < count && 2 * i + 1 < names.size(); ++i) {
        Member member;
        member.form = &forms[Below(random, formCount)];
        bool again = false;
        for (const Member& other : members)
            again = again || (other.form == member.form && member.form->name);
        if (again)
            continue;
        member.name = member.form->name ? member.form->name : names[2 * i];
        member.second = names[2 * i + 1];
        member.part = static_cast<int>(Below(random, static_cast<size_t>(parts)));
        members.push_back(member);
    }
    return members;
}

std::string Body(const std::vector<Member>& members, int part)
{
    std::string text;
    for (const Member& member : members)
        if (part < 0 || member.part == part)
            text += "        " + members_writer::Filled(member.form->text, member.name, member.second, "") + "\n";
    return text;
}

// A property's or an event's accessor names, or none.
std::vector<std::string> Accessors(const std::string& key, const std::string& name)
{
    if (key.find("event") != std::string::npos)
        return {"add_" + name, "remove_" + name};
    if (key.find("property") != std::string::npos || key == "indexer" || key.find("get_only") != std::string::npos ||
        key.find("private_set") != std::string::npos)
        return {"get_" + name, "set_" + name};
    return {};
}

// The wizard asked for `name` in BuyDialog, the identifiers in ShopPnx.
MergeResult Ask(const MergeTexts& texts, const std::string& wizard, const wxString& name)
{
    return members_writer::Ask(texts, wizard, "BuyDialog", name, "ShopPnx");
}

// With --break, the wizards' reading with members left out.
void BreakReading(MergeTexts* texts)
{
    const MemberKind kind = members_writer::BrokenKind(breakRule);
    if (kind != MemberKind::Unknown) {
        SourceStructure structure = texts->Reading(MarkerFile::CSharp);
        const SourceLines markers = texts->MarkerLines(MarkerFile::CSharp);
        for (DeclaredClass& declared : structure.classes)
            if (declared.name == "BuyDialog")
                members_writer::DropKind(&declared.members, kind);
        texts->SetReadLines(MarkerFile::CSharp, texts->Lines(MarkerFile::CSharp), std::move(structure), markers);
    }
    if (kind == MemberKind::Unknown && breakRule != "base")
        return;
    if (auto read = texts->CSharpProgramRead()) {
        CSharpProgramNames broken = *read;
        for (CSharpTypeMembers& type : broken.types) {
            if (type.name == "BuyDialog" && kind != MemberKind::Unknown)
                members_writer::DropKind(&type.members, kind);
            if (type.name != "BuyDialog" && breakRule == "base")
                type.shape.members.clear();
        }
        texts->SetCSharpProgramRead(std::make_shared<const CSharpProgramNames>(std::move(broken)));
    }
}

// The toolkit's classes a class may derive from, with the call of their
// constructor.
struct ToolkitBase
{
    const char* name;
    const char* call;
};
const ToolkitBase kToolkitBases[] = {
    {"Dialog", "base(parent, -1, \"Buy\", Window.wxDefaultPosition, Window.wxDefaultSize, 0)"},
    {"Frame", "base(parent, -1, \"Buy\")"},
    {"Panel", "base(parent)"},
};

// Where the class's base stands.
enum class BaseAt
{
    Toolkit,   // the toolkit's class itself
    File,      // ShopBase in the class's file
    Other,     // ShopBase in another file of the program
    TwoUp,     // Middle in one file, ShopBase in another
    Unlisted,  // ShopBase in a file the wizards aren't given
};

struct ClassPlan
{
    BaseAt at = BaseAt::Toolkit;
    const ToolkitBase* toolkit = &kToolkitBases[0];
    std::vector<Member> own;
    std::vector<Member> base;
};

const char* BaseAtName(BaseAt at)
{
    switch (at) {
    case BaseAt::Toolkit: return "toolkit";
    case BaseAt::File: return "file";
    case BaseAt::Other: return "other";
    case BaseAt::TwoUp: return "two_up";
    case BaseAt::Unlisted: return "unlisted";
    }
    return "";
}

std::string ShopBaseText(const ClassPlan& plan)
{
    return "    public class ShopBase : " + std::string(plan.toolkit->name) + "\n    {\n" +
           "        public ShopBase(Window parent) : " + plan.toolkit->call + " { }\n" + Body(plan.base, -1) +
           "    }\n";
}

// The name asked of a class, and the form it comes from.
struct Asked
{
    std::string wizard;
    std::string name;
    std::string form;
};

Asked Draw(std::mt19937& random, const ClassPlan& plan, int number)
{
    Asked asked;
    const char* const wizards[] = {"handler", "menu", "getter"};
    asked.wizard = wizards[Below(random, 3)];
    const int roll = static_cast<int>(Below(random, 100));
    const auto fromMember = [&](const Member& member, const char* prefix) {
        const std::string key = member.form->key;
        const bool second = std::string(member.form->text).find('%') != std::string::npos && Chance(random, 30);
        asked.name = second ? member.second : member.name;
        asked.form = std::string(prefix) + key + (second ? "_second" : "");
        const std::vector<std::string> accessors = Accessors(key, member.name);
        if (!second && !accessors.empty() && Chance(random, 40)) {
            asked.name = accessors[Below(random, accessors.size())];
            asked.form += "_accessor";
        }
    };
    if (roll < 33 && !plan.own.empty()) {
        fromMember(plan.own[Below(random, plan.own.size())], "");
    } else if (roll < 68 && !plan.base.empty()) {
        fromMember(plan.base[Below(random, plan.base.size())], "");
    } else if (roll < 74) {
        asked.name = kRootNames[Below(random, std::size(kRootNames))];
        asked.form = "object";
    } else if (roll < 80) {
        const std::string toolkit = plan.toolkit->name;
        asked.name = kToolkitNames[Below(random, toolkit == "Dialog"  ? std::size(kToolkitNames)
                                                 : toolkit == "Frame" ? kTopLevelNames
                                                                      : kWindowNames)];
        asked.form = "toolkit";
    } else if (roll < 82) {
        asked.name = "BuyDialog";
        asked.form = "own_name";
    } else {
        asked.name = "Fresh" + std::to_string(number);
        asked.form = "fresh";
    }
    return asked;
}

int WriteCSharp(const std::string& dir, int count, unsigned seed)
{
    const int asksPerClass = 3;
    // A break's cases are named after it ("method0_1"), so that the breaks
    // write into one folder, for one compile.
    std::ofstream cases(dir + (breakRule.empty() ? "/cases.txt" : "/cases_" + breakRule + ".txt"));
    WriteText(dir + "/shop.cs", "public static class ShopPnx\n{\n    public const int ID_BUY = 10100;\n"
                                "    public static void BuyDialogFunc(wx.Window parent, bool call) { }\n}\n");
    std::mt19937 random(seed);
    const std::vector<std::string> ownNames(std::begin(kOwnNames), std::end(kOwnNames));
    const std::vector<std::string> baseNames(std::begin(kBaseNames), std::end(kBaseNames));
    for (int index = 0; index * asksPerClass < count; ++index) {
        const std::string classNumber = breakRule + std::to_string(index);
        ClassPlan plan;
        const BaseAt places[] = {BaseAt::Toolkit, BaseAt::File, BaseAt::Other, BaseAt::Other,
                                 BaseAt::TwoUp,   BaseAt::TwoUp, BaseAt::Unlisted};
        plan.at = places[Below(random, std::size(places))];
        plan.toolkit = &kToolkitBases[Below(random, std::size(kToolkitBases))];
        plan.own = Members(random, kOwnForms, std::size(kOwnForms), ownNames, 4, 3);
        if (plan.at != BaseAt::Toolkit)
            plan.base = Members(random, kBaseForms, std::size(kBaseForms), baseNames, 5, 2);
        // The bases' files, shared by the class's cases.
        const std::string space = "K" + classNumber;
        const std::string head = "using System;\nusing wx;\n\nnamespace " + space + "\n{\n";
        std::vector<std::string> shared;  // the files' names
        std::vector<std::pair<std::string, std::string>> programFiles;  // the wizards' view: name, text
        std::string baseName = plan.toolkit->name;
        std::string baseCall = plan.toolkit->call;
        if (plan.at == BaseAt::Other || plan.at == BaseAt::Unlisted || plan.at == BaseAt::TwoUp) {
            const std::string name = "k" + classNumber + ".base.cs";
            const std::string text = "// class " + classNumber + ", its base\n" + head + ShopBaseText(plan) + "}\n";
            WriteText(dir + "/" + name, text);
            shared.push_back(name);
            if (plan.at != BaseAt::Unlisted)
                programFiles.push_back({name, text});
            baseName = "global::" + space + ".ShopBase";
            baseCall = "base(parent)";
        }
        if (plan.at == BaseAt::TwoUp) {
            const std::string name = "k" + classNumber + ".mid.cs";
            const std::string text = "// class " + classNumber + ", its base's base\n" + head +
                                     "    public class Middle : ShopBase\n    {\n"
                                     "        public Middle(Window parent) : base(parent) { }\n    }\n}\n";
            WriteText(dir + "/" + name, text);
            shared.push_back(name);
            programFiles.push_back({name, text});
            baseName = space + ".Middle";
        }
        for (int ask = 0; ask < asksPerClass && index * asksPerClass + ask < count; ++ask) {
            const std::string number = classNumber + "_" + std::to_string(ask);
            const Asked asked = Draw(random, plan, index * asksPerClass + ask);
            std::string interfaceText;
            for (const Member& member : plan.own)
                if (std::string(member.form->key) == "explicit")
                    interfaceText += " void " + member.name + "();";
            const std::string caseHead = "using System;\nusing wx;\n\nnamespace K" + number + "\n{\n";
            const std::string localBase = plan.at == BaseAt::File ? ShopBaseText(plan) + "\n" : "";
            const std::string file =
                "// case " + number + "\n" + caseHead + "    public interface IShop {" + interfaceText + " }\n\n" +
                localBase + "    public partial class BuyDialog : " + (plan.at == BaseAt::File ? "ShopBase" : baseName) +
                ", IShop\n    {\n"
                "        public BuyDialog(Window parent)\n            : " +
                (plan.at == BaseAt::Toolkit ? std::string(plan.toolkit->call) : std::string("base(parent)")) +
                "\n        {\n"
                "            // PNX: dialog function BuyDialogFunc for BuyDialog\n"
                "            global::ShopPnx.BuyDialogFunc(this, true);\n            \n"
                "            // PNX: handler declarations for BuyDialog\n        }\n\n" +
                Body(plan.own, 0) +
                "        \n        // PNX: methods for BuyDialog\n        \n"
                "        // PNX: handler implementations for BuyDialog\n\n    }\n\n"
                "    public partial class BuyDialog\n    {\n" +
                Body(plan.own, 1) + "    }\n}\n";
            const std::string other = "// case " + number + ", another file\n" + caseHead +
                                      "    public partial class BuyDialog\n    {\n" + Body(plan.own, 2) + "    }\n}\n";
            const std::string probe = "// case " + number + ", the probe\nnamespace K" + number +
                                      "\n{\n    public partial class BuyDialog\n    {\n"
                                      "        void ZqProbeAsk() { " +
                                      asked.name + "(); }\n    }\n}\n";
            const std::string name = "k" + number + ".cs";
            const std::string otherName = "k" + number + ".part.cs";
            MergeTexts texts;
            texts.language = CodeLanguage::CSharp;
            texts.sourceName = name;
            texts.SetLines(MarkerFile::CSharp, ToLines(file));
            const bool partRead = breakRule != "part";
            std::vector<std::pair<std::string, std::string>> given = programFiles;
            given.push_back({otherName, other});
            texts.csharpProgram = [given, partRead] {
                CSharpProgram program;
                if (partRead)
                    for (const auto& [path, text] : given)
                        program.files.push_back({path, ToLines(text), CSharpFileRole::Compiled});
                return program;
            };
            if (!breakRule.empty() && breakRule != "part")
                BreakReading(&texts);
            MergeResult result = Ask(texts, asked.wizard, asked.name);
            std::string decision = "applied";
            SourceLines merged;
            if (!result.Ok()) {
                decision = result.nameRefused                                        ? "forced"
                           : result.message.Contains("IndexerName")                  ? "doubt"
                           : result.message.Contains("can't tell which methods")     ? "unread"
                                                                                      : "other";
                if (result.nameRefused) {
                    const wxString fresh = "Zq" + number + "Fresh";
                    result = Ask(texts, asked.wizard, fresh);
                    if (!result.Ok())
                        decision = "other";
                    else
                        merged = Renamed(AppliedLines(texts.Source(), MarkerFile::CSharp, result), fresh, asked.name);
                }
            } else {
                merged = AppliedLines(texts.Source(), MarkerFile::CSharp, result);
            }
            cases << number << " " << asked.wizard << " " << BaseAtName(plan.at) << ":" << asked.form << " "
                  << asked.name << " " << decision;
            if (!merged.empty()) {
                WriteLines(dir + "/" + name, merged);
                WriteText(dir + "/" + otherName, other);
                WriteText(dir + "/k" + number + ".orig.cs", file);
                WriteText(dir + "/k" + number + ".probe.cs", probe);
                std::string sharedList;
                for (const std::string& s : shared)
                    sharedList += "," + s;
                cases << " main=" << name << "," << otherName << sharedList << " probe=k" << number << ".orig.cs,"
                      << otherName << sharedList << ",k" << number << ".probe.cs";
            } else {
                WriteText(dir + "/refused" + number + ".txt", result.message.utf8_string() + "\n");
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
    if (!writer_arguments::ReadWriterArguments(argc, argv, 1, "decider_members_csharp DIR COUNT SEED [--break=RULE]",
                                               &arguments))
        return 2;
    breakRule = arguments.broken;
    writer_arguments::MakeFolder(arguments.folder);
    return WriteCSharp(arguments.folder, arguments.count, arguments.seed);
}
