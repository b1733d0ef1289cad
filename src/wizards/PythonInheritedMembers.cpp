// Python: what a class gets from outside its own body (InheritedMembers.h):
// its bases' and mixins' members in the project's other modules and the
// attributes its methods set (reading/python/PythonModuleMembers.h), the
// members of the wx classes it derives from as the installed toolkit lists
// them (reading/python/PythonToolkitMembers.h), and what object and type
// give every class.
#include "wizards/InheritedMembers.h"

#include "reading/python/PythonModuleMembers.h"
#include "reading/python/PythonToolkitMembers.h"
#include "wizards/WizardMerge.h"

#include <wx/intl.h>

InheritedMembersAnswer FindPythonInheritedMember(const MergeTexts& texts, const wxString& className,
                                                 const wxString& method)
{
    InheritedMembersAnswer answer;
    const PythonClassSources sources =
        ReadPythonClassSources(texts.Source(), texts.sourceName, className, texts.pythonModules);
    if (!sources.unread.empty()) {
        answer.unread = sources.unread;
        return answer;
    }
    for (const PythonGottenMember& member : sources.members)
        if (member.name == method) {
            answer.found = InheritedMember{member.where, member.kind, member.baseMethod};
            return answer;
        }
    if (!sources.toolkitBases.empty()) {
        const std::shared_ptr<const PythonToolkitMembers> toolkit = AskPythonToolkitMembers();
        const std::string name = method.utf8_string();
        for (const wxString& base : sources.toolkitBases) {
            if (!toolkit->unread.empty()) {
                answer.unread = wxString::Format(_("%s derives from %s, whose members the wizards ask of the "
                                                   "installed wxPython, and %s. They change nothing in %s."),
                                                 className, base, toolkit->unread, className);
                return answer;
            }
            if (!toolkit->Lists(base.utf8_string())) {
                answer.unread = wxString::Format(_("%s derives from %s, which the installed wxPython (%s) doesn't "
                                                   "list among its classes, so the wizards can't tell which members "
                                                   "it gives the class. They change nothing in %s."),
                                                 className, base, wxString::FromUTF8(toolkit->version), className);
                return answer;
            }
            MemberKind kind = MemberKind::Unknown;
            if (toolkit->Has(base.utf8_string(), name, &kind)) {
                answer.found = InheritedMember{base + "." + method, kind, kind == MemberKind::Method};
                return answer;
            }
        }
    }
    wxString owner;
    if (PythonRootMember(method, &owner))
        answer.found = InheritedMember{owner + "." + method, MemberKind::Unknown, false};
    return answer;
}
