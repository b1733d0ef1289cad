// C#: what a class gets from outside its own body, as the compiler finds
// it: its base class's members wherever the program declares that class
// (the file itself, the program's other files), and the base's bases, to
// any depth; the toolkit's window classes' members, as the binding gives
// them; object's; and its own name, which no member may take (mcs CS0542).
//
// A member a class derives sees is one not private (a base's private
// member leaves the name free; a class nested in its base is no case the
// wizards write into). A base's property reserves get_NAME, and set_NAME
// where it has a set or init accessor; an event add_NAME and remove_NAME:
// the language makes those methods of the base, which a new method of the
// name and parameters hides.
//
// A base is named by its written name: every type of the program of that
// name whose namespace and outer types end as the written qualifier
// ("Shop.ShopBase") may be it, and each one's members are taken (so a
// name is refused where any of them has it). A base's interfaces give the
// class no member (it implements them itself, or its base does). The
// first base that the program doesn't declare, that isn't the toolkit's
// and isn't one of the system's interfaces that every program may name is
// a class of a library the program references (or of a file not read):
// its members can't be known, and the class is left alone.
//
// The toolkit's members are the binding's, read off the toolkit's
// installed headers (scripts/csharp_toolkit_members.py): the names of the
// C++ class's public member functions, where the binding makes a property
// of a getter without parameters and a setter of one (GetTitle(),
// SetTitle(title): the property Title, with get_Title and set_Title).
#include "wizards/CSharpInheritedMembers.h"

#include "wizards/InheritedMembers.h"
#include "wizards/WizardMerge.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <map>
#include <set>

namespace {

struct CSharpToolkitClass
{
    const char* name;
    const char* base;
    const char* members;  // blank-separated
};

const CSharpToolkitClass kCSharpToolkitClasses[] = {
#include "wizards/CSharpToolkitMembers.inc"
};

// The toolkit's class of that name and its members, by name.
const std::set<wxString>* CSharpToolkitMembers(const wxString& name, wxString* base)
{
    static const std::map<wxString, std::pair<wxString, std::set<wxString>>> classes = [] {
        std::map<wxString, std::pair<wxString, std::set<wxString>>> read;
        for (const CSharpToolkitClass& row : kCSharpToolkitClasses) {
            std::set<wxString> members;
            wxStringTokenizer words(row.members, " ");
            while (words.HasMoreTokens())
                members.insert(words.GetNextToken());
            read[row.name] = {row.base, std::move(members)};
        }
        return read;
    }();
    const auto found = classes.find(name);
    if (found == classes.end())
        return nullptr;
    *base = found->second.first;
    return &found->second.second;
}

// The system's interfaces a program names without declaring them: they
// give a class no member.
bool CSharpSystemInterface(const wxString& name)
{
    static const std::set<wxString> interfaces = {
        "IDisposable",     "IAsyncDisposable",      "IComparable",         "IComparer",
        "IEquatable",      "IEqualityComparer",     "IEnumerable",         "IEnumerator",
        "ICollection",     "IList",                 "IDictionary",         "ISet",
        "IReadOnlyList",   "IReadOnlyCollection",   "IReadOnlyDictionary", "ICloneable",
        "IFormattable",    "IConvertible",          "IServiceProvider",    "ISerializable",
        "IObservable",     "IObserver",             "IProgress",           "INotifyPropertyChanged",
        "INotifyPropertyChanging", "IDataErrorInfo", "INotifyDataErrorInfo", "ISupportInitialize",
    };
    return interfaces.count(name) > 0;
}

// object's members, which every class has, and which of them are virtual.
struct CSharpRootMember
{
    const char* name;
    bool isVirtual;
};
const CSharpRootMember kCSharpRootMembers[] = {
    {"ToString", true},         {"Equals", true},   {"GetHashCode", true},     {"GetType", false},
    {"MemberwiseClone", false}, {"Finalize", true}, {"ReferenceEquals", false},
};

// A type of the program (the file itself among its files), with the file
// that holds it, as the messages name it.
struct CSharpKnownType
{
    const CSharpTypeShape* shape;
    wxString file;
    wxString path;  // the program's path of the file, empty for the file itself
    bool partial = false;
};

struct CSharpTypes
{
    std::vector<CSharpTypeShape> own;  // the file's
    std::vector<CSharpKnownType> all;
    std::shared_ptr<const CSharpProgramNames> program;
};

CSharpTypes ReadCSharpTypes(const MergeTexts& texts)
{
    CSharpTypes types;
    // Read from the build's tokens at each question: no reading of the
    // lines of its own.
    types.own = ReadCSharpTypeShapes(texts.CSharpBuild(), texts.Reading(texts.SourceFile()));
    for (const CSharpTypeShape& shape : types.own)
        types.all.push_back({&shape, texts.sourceName, wxString(), shape.partial});
    if (texts.csharpProgram) {
        types.program = texts.CSharpProgramRead();
        for (const CSharpTypeMembers& type : types.program->types)
            types.all.push_back({&type.shape, wxFileName(type.path).GetFullName(), type.path, type.partial});
    }
    return types;
}

// The class's own parts: in the file, those of its name (else the one its
// first marker stands in); in the program's other files, the parts of the
// same partial class.
std::vector<const CSharpKnownType*> CSharpOwnParts(const MergeTexts& texts, const CSharpTypes& types,
                                                    const wxString& className, wxString* typeName)
{
    const SourceStructure& source = texts.Reading(texts.SourceFile());
    *typeName = className;
    bool named = false;
    for (const DeclaredClass& declared : source.classes)
        named = named || declared.name == className;
    if (!named) {
        int first = -1, end = -1;
        ClassMarkerRange(texts.MarkerLines(texts.SourceFile()), className, &first, &end);
        for (const DeclaredClass& declared : source.classes)
            if (first >= 0 && declared.head <= first && first < declared.end)
                *typeName = declared.name;
    }
    std::vector<const CSharpKnownType*> parts;
    wxString space;
    bool partial = false;
    for (const CSharpKnownType& type : types.all)
        if (type.path.empty() && type.shape->name == *typeName) {
            parts.push_back(&type);
            space = type.shape->space;
            partial = partial || type.partial;
        }
    for (const CSharpKnownType& type : types.all)
        if (partial && !type.path.empty() && type.partial && type.shape->name == *typeName &&
            type.shape->space == space)
            parts.push_back(&type);
    return parts;
}

// Whether a type standing in `space` ("Shop.Ui") of that name may be the
// one written as `written` ("Ui.ShopBase", "ShopBase").
bool CSharpNamesType(const wxString& written, const wxString& space, const wxString& name)
{
    const wxString full = space.empty() ? name : space + "." + name;
    return full == written || full.EndsWith("." + written);
}

// A member of the base's shape that the name is, or whose accessor it is.
const CSharpMemberShape* CSharpMemberNamed(const CSharpTypeShape& shape, const wxString& method, MemberKind* kind)
{
    for (const CSharpMemberShape& member : shape.members) {
        if (!member.visible)
            continue;
        if (member.name == method) {
            *kind = member.kind;
            return &member;
        }
        const bool property = member.kind == MemberKind::Property;
        const bool event = member.kind == MemberKind::Event;
        if ((property && method == "get_" + member.name) || (property && member.setter && method == "set_" + member.name) ||
            (event && (method == "add_" + member.name || method == "remove_" + member.name))) {
            *kind = MemberKind::Method;
            return &member;
        }
    }
    return nullptr;
}

// The toolkit's member of that name in the class or its bases, as
// "wx.Dialog.Show": a method, a property ("=Title" in the rows) or one of
// its accessors.
std::optional<InheritedMember> CSharpToolkitMember(wxString name, const wxString& method)
{
    const bool accessor = method.StartsWith("get_") || method.StartsWith("set_");
    for (int depth = 0; !name.empty() && depth < 16; ++depth) {
        wxString base;
        const std::set<wxString>* members = CSharpToolkitMembers(name, &base);
        if (!members)
            break;
        if (members->count(method))
            return InheritedMember{"wx." + name + "." + method, MemberKind::Method, false};
        if (members->count("=" + method))
            return InheritedMember{"wx." + name + "." + method, MemberKind::Property, false};
        if (accessor && members->count("=" + method.Mid(4)))
            return InheritedMember{"wx." + name + "." + method.Mid(4), MemberKind::Method, false};
        name = base;
    }
    return std::nullopt;
}

wxString CSharpUnreadBase(const MergeTexts& texts, const CSharpTypes& types, const CSharpKnownType& at,
                          const wxString& className, const wxString& base)
{
    const wxString unread = types.program ? types.program->unread : wxString();
    const wxString why =
        !unread.empty()
            ? wxString::Format(_("the program's files can't all be read (%s)"), unread)
        : texts.csharpProgram ? _("no file of the program declares it: it is a class of a library the program "
                                   "references, whose members the wizards can't read")
                              : _("the file declares no class of that name, and the program's other files are not "
                                  "known");
    return wxString::Format(_("%s, line %d: the class %s derives from %s, and %s, so the wizards can't tell which "
                              "methods %s has. They change nothing in it."),
                            at.file, at.shape->head + 1, className, base, why, className);
}

}  // namespace

InheritedMembersAnswer FindCSharpInheritedMember(const MergeTexts& texts, const wxString& className,
                                                 const wxString& method)
{
    InheritedMembersAnswer answer;
    const CSharpTypes types = ReadCSharpTypes(texts);
    wxString typeName;
    const std::vector<const CSharpKnownType*> own = CSharpOwnParts(texts, types, className, &typeName);
    // mcs CS0542: "member names cannot be the same as their enclosing type".
    if (method == typeName || method == className) {
        const wxString file = own.empty() ? texts.sourceName : own.front()->file;
        const int head = own.empty() ? 0 : own.front()->shape->head;
        answer.found = InheritedMember{
            wxString::Format(_("its own name (%s, line %d), which C# gives no member of the class"), file, head + 1),
            MemberKind::Unknown, false};
        return answer;
    }
    // The bases, nearest first: each written name with the part that
    // writes it (a base's name is read where its head stands).
    struct Written
    {
        wxString name;
        const CSharpKnownType* at;
        bool first;  // the first of its head's list: the one that may be a class
    };
    std::vector<Written> pending;
    for (const CSharpKnownType* part : own)
        for (size_t i = 0; i < part->shape->bases.size(); ++i)
            pending.push_back({part->shape->bases[i], part, i == 0});
    std::set<const CSharpTypeShape*> seen;
    for (const CSharpKnownType* part : own)
        seen.insert(part->shape);
    std::vector<wxString> toolkit;
    const size_t kMostBases = 256;
    for (size_t next = 0; next < pending.size() && next < kMostBases; ++next) {
        const Written written = pending[next];
        const wxString last = written.name.AfterLast('.');
        const wxString qualifier = written.name.Contains(".") ? written.name.BeforeLast('.') : wxString();
        bool known = false;
        for (const CSharpKnownType& type : types.all) {
            if (!CSharpNamesType(written.name, type.shape->space, type.shape->name))
                continue;
            known = true;
            if (type.shape->keyword != "class" || !seen.insert(type.shape).second)
                continue;
            MemberKind kind = MemberKind::Unknown;
            if (const CSharpMemberShape* member = CSharpMemberNamed(*type.shape, method, &kind)) {
                answer.found = InheritedMember{wxString::Format(_("%s, line %d"), type.file, member->line + 1), kind,
                                               member->overridable && member->name == method &&
                                                   member->kind == MemberKind::Method};
                return answer;
            }
            for (size_t i = 0; i < type.shape->bases.size(); ++i)
                pending.push_back({type.shape->bases[i], &type, i == 0});
        }
        wxString base;
        if ((qualifier.empty() || qualifier == "wx") && CSharpToolkitMembers(last, &base)) {
            toolkit.push_back(last);
            known = true;
        }
        if (!known && qualifier.empty() && CSharpSystemInterface(last))
            known = true;
        if (!known && (written.name == "object" || written.name == "System.Object" || written.name == "Object"))
            known = true;
        if (!known && written.first) {
            answer.unread = CSharpUnreadBase(texts, types, *written.at, typeName, written.name);
            return answer;
        }
    }
    for (const wxString& name : toolkit)
        if ((answer.found = CSharpToolkitMember(name, method)))
            return answer;
    for (const CSharpRootMember& root : kCSharpRootMembers)
        if (method == root.name) {
            answer.found =
                InheritedMember{wxString("object.") + root.name, MemberKind::Method, root.isVirtual};
            return answer;
        }
    return answer;
}

bool CSharpOwnPropertyHasSetter(const MergeTexts& texts, const wxString& className, const wxString& property)
{
    const CSharpTypes types = ReadCSharpTypes(texts);
    wxString typeName;
    bool read = false;
    for (const CSharpKnownType* part : CSharpOwnParts(texts, types, className, &typeName))
        for (const CSharpMemberShape& member : part->shape->members)
            if (member.name == property && member.kind == MemberKind::Property) {
                if (member.setter)
                    return true;
                read = true;
            }
    return !read;
}
