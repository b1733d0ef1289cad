// C++: the members a class gets from its bases. A base the program
// declares is read where the header and the source include it (the
// readings of their included files, nested ones too), or in the header or
// the source themselves; its own bases after it, to any depth within the
// bounds. A class template's members are those of the template whatever
// its arguments ("Persistent<BuyDialog>"), except where it derives from a
// parameter, whose argument is then followed. The toolkit's classes' are
// read from its headers (CppToolkitMembers.h). A name found is refused as
// name lookup finds it, whatever its access: a private member hides (or
// makes ambiguous) what the class would add just the same.
#include "wizards/InheritedMembers.h"

#include "reading/cpp/CppBaseMembers.h"
#include "wizards/CppToolkitMembers.h"
#include "wizards/SourceDeclarations.h"
#include "wizards/WizardMerge.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// A chain of bases is a few classes long; past these the class is left
// alone rather than read further.
constexpr int kMaxDepth = 32;
constexpr int kMaxClasses = 256;

struct ClassFile
{
    const SourceStructure* structure = nullptr;
    const SourceLines* lines = nullptr;
    // The path the reading knows it by (one file read twice is one), and
    // the name the messages give it.
    wxString path;
    wxString name;
};

struct FoundClass
{
    const ClassFile* file = nullptr;
    const DeclaredClass* declared = nullptr;
};

using Arguments = std::map<wxString, wxString>;

wxString LastPart(const wxString& name)
{
    const size_t colons = name.rfind("::");
    return colons == wxString::npos ? name : name.Mid(colons + 2);
}

class BaseWalk
{
public:
    BaseWalk(const MergeTexts& texts, const wxString& className, const wxString& method)
        : m_className(className), m_method(method)
    {
        const auto add = [&](const SourceStructure& structure, const SourceLines& lines, const wxString& name) {
            m_files.push_back({&structure, &lines, name, name});
            for (const IncludedReading& included : structure.includedFiles)
                if (included.structure && included.lines)
                    m_files.push_back({included.structure.get(), included.lines.get(), included.path,
                                       wxFileName(included.path).GetFullName()});
        };
        add(texts.Reading(MarkerFile::CppHeader), texts.Header(), texts.headerName);
        m_sourceIndex = m_files.size();
        add(texts.Reading(MarkerFile::CppSource), texts.Source(), texts.sourceName);
    }

    InheritedMembersAnswer Run()
    {
        // The class itself: in the header, else the source.
        for (const size_t index : {size_t(0), m_sourceIndex}) {
            const ClassFile& file = m_files[index];
            for (const DeclaredClass& declared : file.structure->classes)
                if (declared.name == m_className && declared.end > declared.head &&
                    !LineDropped(*file.structure, declared.head)) {
                    FollowBases({&file, &declared}, Arguments(), 0);
                    return m_answer;
                }
        }
        return m_answer;
    }

private:
    bool Done() const { return m_answer.found || !m_answer.unread.empty(); }

    std::vector<FoundClass> FindClasses(const wxString& written) const
    {
        std::vector<FoundClass> found;
        std::set<std::pair<wxString, int>> seen;
        const wxString bare = written.StartsWith("::") ? written.Mid(2) : written;
        const wxString name = LastPart(bare);
        for (const ClassFile& file : m_files)
            for (const DeclaredClass& declared : file.structure->classes) {
                if (declared.name != name || declared.end <= declared.head ||
                    LineDropped(*file.structure, declared.head))
                    continue;
                const wxString qualified = CppQualifiedName(CppClassScopes(*file.structure, declared));
                if (qualified != bare && !(!written.StartsWith("::") && qualified.EndsWith("::" + bare)))
                    continue;
                if (seen.insert({file.path, declared.head}).second)
                    found.push_back({&file, &declared});
            }
        return found;
    }

    void Unread(const FoundClass& at, const wxString& why)
    {
        m_answer.unread = wxString::Format(_("%s, line %d: %s, so the wizards can't tell which methods the class %s "
                                             "has. They change nothing in it."),
                                           at.file->name, at.declared->head + 1, why, m_className);
    }

    void FollowBases(const FoundClass& at, const Arguments& arguments, int depth)
    {
        if (depth > kMaxDepth || ++m_classes > kMaxClasses) {
            Unread(at, wxString::Format(_("the chain of the bases of %s is longer than the wizards follow"),
                                        at.declared->name));
            return;
        }
        bool isTemplate = false;
        const std::vector<wxString> parameters = CppTemplateParameters(*at.file->lines, *at.declared, &isTemplate);
        const auto substituted = [&](const wxString& written) {
            const auto found = arguments.find(written);
            return found == arguments.end() ? written : found->second;
        };
        for (const CppWrittenBase& base : CppClassBasesWritten(*at.file->lines, *at.declared)) {
            if (Done())
                return;
            const wxString name = substituted(base.name);
            // A base that a parameter names and no argument fills, or one
            // inside a parameter ("T::Base"): what it has depends on the
            // template's use.
            const wxString first = name.BeforeFirst(':');
            if (std::find(parameters.begin(), parameters.end(), first) != parameters.end() ||
                (name != base.name && name.Contains("<"))) {
                Unread(at, wxString::Format(_("%s derives from %s, whose members depend on the template's "
                                              "arguments"),
                                            at.declared->name, base.name));
                return;
            }
            std::vector<wxString> baseArguments;
            for (const wxString& argument : base.arguments)
                baseArguments.push_back(substituted(argument));
            VisitBase(at, name, baseArguments, depth);
        }
    }

    void VisitBase(const FoundClass& from, const wxString& name, const std::vector<wxString>& arguments, int depth)
    {
        const std::vector<FoundClass> classes = FindClasses(name);
        for (const FoundClass& found : classes) {
            if (Done())
                return;
            const wxString key = found.file->path + wxString::Format(":%d", found.declared->head);
            if (!m_seen.insert(key).second)
                continue;
            const wxString doubt =
                ClassDoubtMessage(*found.file->structure, found.file->name, found.declared->name);
            if (!doubt.empty()) {
                m_answer.unread = doubt + " " +
                                  wxString::Format(_("The class %s derives from %s: they leave it alone too."),
                                                   m_className, found.declared->name);
                return;
            }
            for (const DeclaredName& member : found.declared->members)
                if (member.name == m_method && !LineDropped(*found.file->structure, member.line)) {
                    InheritedMember inherited;
                    inherited.where = wxString::Format(_("%s, line %d"), found.file->name, member.line + 1);
                    inherited.kind = member.kind;
                    inherited.overrides =
                        member.kind == MemberKind::Method && CppMemberVirtual(*found.file->lines, member);
                    m_answer.found = inherited;
                    return;
                }
            bool isTemplate = false;
            const std::vector<wxString> parameters =
                CppTemplateParameters(*found.file->lines, *found.declared, &isTemplate);
            Arguments map;
            for (size_t i = 0; i < parameters.size() && i < arguments.size(); ++i)
                map[parameters[i]] = arguments[i];
            FollowBases(found, map, depth + 1);
        }
        if (!classes.empty() || Done())
            return;
        if (IsToolkitClassName(name)) {
            const ToolkitClassMembers toolkit = CppToolkitClassMembers(name, arguments);
            if (!toolkit.found) {
                Unread(from, wxString::Format(_("%s derives from the toolkit's %s, whose members can't be read "
                                                "because %s"),
                                              from.declared->name, name, toolkit.missing));
                return;
            }
            for (const ToolkitMember& member : toolkit.members)
                if (member.name == m_method) {
                    InheritedMember inherited;
                    inherited.where = (name.StartsWith("::") ? name.Mid(2) : name) + "::" + m_method;
                    inherited.kind = member.kind;
                    inherited.overrides = member.kind == MemberKind::Method && member.isVirtual;
                    m_answer.found = inherited;
                    return;
                }
            return;
        }
        Unread(from, wxString::Format(_("%s derives from %s, which no file the wizards read defines (it may be a "
                                        "library's, or in a header not found)"),
                                      from.declared->name, name));
    }

    wxString m_className;
    wxString m_method;
    std::vector<ClassFile> m_files;
    size_t m_sourceIndex = 0;
    std::set<wxString> m_seen;
    int m_classes = 0;
    InheritedMembersAnswer m_answer;
};

}  // namespace

InheritedMembersAnswer FindCppInheritedMember(const MergeTexts& texts, const wxString& className,
                                              const wxString& method)
{
    return BaseWalk(texts, className, method).Run();
}
