// C# finds a simple name in a statement among the method's parameters and
// locals first, then in the types around the line (their members, nested
// types among them), then namespace by namespace from the
// innermost out: in each, the types and namespaces it holds come before
// the using directives of its declaration around the line, and an alias
// before the namespaces those import and the types "using static" imports
// (their nested types and static members). A name two of those hold is
// ambiguous; one no level holds is unknown. So a toolkit's type is
// written bare only where that search reaches the toolkit's; else through
// an alias of its namespace that the line reaches as that alias ("using W
// = wx;", a project's <Using Include="wx" Alias="W" />: "W.Event", as the
// file writes its own), else with its namespace ("wx.Event"), and with
// "global::" where the namespace's own name is taken at the line (a class
// "wx" of the user's).
//
// The members of a type around the line include those of its base classes
// (a nested "class Event" of the base hides the toolkit's as well).
//
// The search reads every file of the program (MergeTexts::csharpProgram):
// their namespaces' types, the parts of a partial class, base classes,
// "global using" directives, and the files of the libraries it references
// (their types, not their "global using" directives). A file that the
// compiler may be given with this one or not (one beside it where no
// project says) may lengthen a name but never shorten one: its "global
// using" directives can take a name from the toolkit but never bring the
// toolkit's into reach, and a namespace only such files declare may be a
// library's too. A name is written short only where each
// declaration that could take it was read; otherwise it gets a longer
// form, with "global::" where even the namespace's own name is not proven
// free (the longest, which binds whatever the program declares): where a
// file of the program is unread, where a base class is neither the
// program's, the toolkit's nor one of the framework's few plain ones, where
// "using static" names a type the program doesn't declare (one of the
// toolkit's classes brings only its constants), and where a
// namespace is imported that is neither the program's nor one of the
// framework's that hold none of the toolkit's names. Not read: the
// variables a statement's head declares ("foreach (var Window in ...)"), a
// lambda's parameters, and the type parameters of the class and the
// method.
#include "wizards/NameSpelling.h"

#include "model/Identifiers.h"
#include "reading/csharp/CSharpNames.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// The binding puts its point and size in System.Drawing, as the generated
// code's "using System.Drawing;" says; every other type in wx.
constexpr const char* kDrawingTypes[] = {"Point", "Size",     "PointF",   "SizeF", "Rectangle", "RectangleF",
                                          "Color", "Font",     "Bitmap",   "Icon",  "Image",     "Brush",
                                          "Pen",   "Graphics", "Region",   "Brushes", "Pens",    "SystemColors"};

bool IsDrawingType(const wxString& name)
{
    return std::find_if(std::begin(kDrawingTypes), std::end(kDrawingTypes),
                        [&](const char* type) { return name == type; }) != std::end(kDrawingTypes);
}

// "wxPanel" -> "Panel"; a name of the binding's own ("EventListener") stays.
wxString BindingName(const wxString& name)
{
    return name.length() > 2 && name.StartsWith("wx") ? name.Mid(2) : name;
}

// Bases that the program doesn't declare whose members are known to take
// none of the names the wizards write: the framework's root and a few of
// its interfaces (a base of the toolkit's is known by its C++ name).
constexpr const char* kPlainBases[] = {"object", "Object", "IDisposable", "ICloneable", "IComparable",
                                       "IEnumerable", "IEquatable", "INotifyPropertyChanged"};

// Namespaces of the framework that hold none of the names the wizards
// write (System.Windows.Forms, say, holds a Button and a Panel).
constexpr const char* kPlainNamespaces[] = {"System",
                                            "System.Collections",
                                            "System.Collections.Generic",
                                            "System.ComponentModel",
                                            "System.Diagnostics",
                                            "System.Globalization",
                                            "System.IO",
                                            "System.Linq",
                                            "System.Net.Http",
                                            "System.Reflection",
                                            "System.Runtime.InteropServices",
                                            "System.Text",
                                            "System.Threading.Tasks"};

// Namespaces of the framework that hold a few names like the toolkit's
// (the project's implicit usings import System.Threading): the types each
// one holds, as the framework's reference lists them.
const struct
{
    const char* space;
    std::vector<const char*> types;
} kFrameworkNamespaces[] = {
    {"System.Threading",
     {"AbandonedMutexException", "AsyncFlowControl", "AsyncLocal", "AsyncLocalValueChangedArgs", "AutoResetEvent",
      "Barrier", "BarrierPostPhaseException", "CancellationToken", "CancellationTokenRegistration",
      "CancellationTokenSource", "CompressedStack", "ContextCallback", "CountdownEvent", "EventResetMode",
      "EventWaitHandle", "EventWaitHandleAcl", "ExecutionContext", "HostExecutionContext",
      "HostExecutionContextManager", "Interlocked", "IOCompletionCallback", "IThreadPoolWorkItem", "ITimer",
      "LazyInitializer", "LazyThreadSafetyMode", "Lock", "LockCookie", "LockRecursionException",
      "LockRecursionPolicy", "ManualResetEvent", "ManualResetEventSlim", "Monitor", "Mutex", "MutexAcl",
      "NativeOverlapped", "Overlapped", "ParameterizedThreadStart", "PeriodicTimer", "PreAllocatedOverlapped",
      "ReaderWriterLock", "ReaderWriterLockSlim", "RegisteredWaitHandle", "Semaphore", "SemaphoreAcl",
      "SemaphoreFullException", "SemaphoreSlim", "SendOrPostCallback", "SpinLock", "SpinWait",
      "SynchronizationContext", "SynchronizationLockException", "Thread", "ThreadAbortException",
      "ThreadExceptionEventArgs", "ThreadExceptionEventHandler", "ThreadInterruptedException", "ThreadLocal",
      "ThreadPool", "ThreadPoolBoundHandle", "ThreadPriority", "ThreadStart", "ThreadStartException", "ThreadState",
      "ThreadStateException", "Timeout", "Timer", "TimerCallback", "Volatile", "WaitCallback", "WaitHandle",
      "WaitHandleCannotBeOpenedException", "WaitHandleExtensions", "WaitOrTimerCallback"}},
};

// The types a namespace of kFrameworkNamespaces holds; null for another.
const std::vector<const char*>* FrameworkTypes(const wxString& space)
{
    for (const auto& row : kFrameworkNamespaces)
        if (space == row.space)
            return &row.types;
    return nullptr;
}

bool IsPlainNamespace(const wxString& space)
{
    return std::find_if(std::begin(kPlainNamespaces), std::end(kPlainNamespaces),
                        [&](const char* plain) { return space == plain; }) != std::end(kPlainNamespaces);
}

bool IsPlainBase(const wxString& base)
{
    return IsToolkitName("wx" + base) ||
           std::find_if(std::begin(kPlainBases), std::end(kPlainBases),
                        [&](const char* plain) { return base == plain; }) != std::end(kPlainBases);
}

class CSharpNameSpeller : public NameSpeller
{
public:
    CSharpNameSpeller(const MergeTexts& texts, const NamePlace& place)
        : m_place(place),
          m_names(ReadCSharpNamesAt(texts.CSharpBuild(), place.line,
                                    place.scope == NamePlace::Scope::Statements ? place.className : wxString()))
    {
        if (place.scope == NamePlace::Scope::Statements)
            m_object = ObjectAt(texts);
        // The program's other files: what their namespaces declare, their
        // "global using" directives (which hold here too), their types'
        // heads and parts. While any of it is unread, no name is proven
        // free, so each keeps its long form.
        m_program = texts.CSharpProgramRead();
        m_sourceName = texts.sourceName;
        const CSharpProgramNames& program = *m_program;
        m_unproven = !program.unread.empty();
        if (const auto global = m_names.declared.find(wxString()); global != m_names.declared.end())
            m_ownGlobal = global->second;
        m_knownSpaces = program.knownSpaces;
        for (const auto& [path, declared] : m_names.declared) {
            m_knownSpaces.insert(path);
            for (const DeclaredName& d : declared)
                if (d.kind != MemberKind::Type)
                    m_knownSpaces.insert(path.empty() ? d.name : path + "." + d.name);
        }
        m_besideUsings = program.besideUsings;
        for (const auto& [path, declared] : program.declared) {
            std::vector<DeclaredName>& into = m_names.declared[path];
            into.insert(into.end(), declared.begin(), declared.end());
        }
        if (!m_names.levels.empty())
            m_names.levels.back().usings.insert(m_names.levels.back().usings.end(), program.globalUsings.begin(),
                                                program.globalUsings.end());
        const SourceStructure& reading = texts.Reading(texts.SourceFile());
        for (const DeclaredClass& part : reading.classes)
            m_fileTypes.push_back({part.name, part.members});
        for (const CSharpTypeMembers& part : m_fileTypes)
            m_parts.emplace(part.name, &part.members);
        for (const CSharpTypeMembers& part : program.types)
            m_parts.emplace(part.name, &part.members);
        for (const CSharpTypeHead& head : m_names.heads)
            m_heads.emplace(head.name, &head);
        for (const CSharpTypeHead& head : program.heads)
            m_heads.emplace(head.name, &head);
        // A new class stands at the marker, in the namespace that holds
        // the marker: there, and in its own body, its name is its own.
        if (place.scope == NamePlace::Scope::NewClass && !m_names.levels.empty())
            m_names.declared[m_names.levels.front().path].push_back({place.className, place.line, MemberKind::Type});
        // In statements, the method's parameters and locals come first.
        if (place.scope == NamePlace::Scope::Statements)
            for (const DeclaredName& local : m_names.localNames)
                m_members.insert(local.name);
        if (!m_names.inType)
            return;
        // The types around the line: each one's members in all its parts
        // (a partial class's other parts too, in any file of the program),
        // and those of its base classes, and of theirs.
        std::vector<wxString> around;
        for (const DeclaredClass* type = ClassAt(reading, place.line); type;
             type = type->outer >= 0 ? &reading.classes[static_cast<size_t>(type->outer)] : nullptr)
            around.push_back(type->name);
        if (!MembersOf(around, &m_members))
            m_unproven = true;
    }

    wxString Spell(NameEntity entity, const wxString& name) override
    {
        switch (entity) {
        case NameEntity::GeneratedId:
            if (FindStockIdentifier(name))
                return Stock(name);
            return Generated(name);
        case NameEntity::GeneratedFunction:
            return Generated(name);
        case NameEntity::GeneratedModule:
            return m_place.csharpClass.empty() ? wxString() : Global(m_place.csharpClass);
        case NameEntity::Toolkit:
            return Toolkit(name);
        case NameEntity::UserClass:
            return m_place.className;
        case NameEntity::Object:
            if (!m_objectRefusal.empty())
                Refuse(m_objectRefusal);
            return m_object;
        }
        return name;
    }

private:
    enum class Reach { Expected, Other, Nothing };

    // Whether the namespace `space` may hold a type `name`: the program's
    // own namespaces as it declares them, the framework's that hold none
    // of the toolkit's names as such; any other (a library's) may.
    bool Holds(const wxString& space, const wxString& name, const wxString& expectedSpace) const
    {
        if (space == expectedSpace)
            return true;
        if (space == "System.Drawing")
            return IsDrawingType(name);
        if (IsPlainNamespace(space))
            return false;
        if (const std::vector<const char*>* types = FrameworkTypes(space))
            return std::any_of(types->begin(), types->end(), [&](const char* type) { return name == type; });
        // The toolkit's holds the binding's names, which go there, none of
        // System.Drawing's, the generated code's or the program's.
        if (space == "wx")
            return Declares(space, name);
        // A namespace that only files maybe not compiled declare may be a
        // library's as well.
        if (m_knownSpaces.count(space) > 0)
            return Declares(space, name);
        return true;
    }

    // Whether an imported namespace is one the reading can't see into (a
    // package's, the framework's beyond the few it knows): it may hold a
    // type of any name (Holds says so of it).
    bool Foreign(const wxString& space) const
    {
        return space != "wx" && space != "System.Drawing" && !IsPlainNamespace(space) && !FrameworkTypes(space) &&
               m_knownSpaces.count(space) == 0;
    }

    // An import the reading can't see into, which may bring any name: of a
    // foreign namespace, or the members of a type ("using static") that is
    // neither the program's nor the toolkit's, or that can't be read.
    bool Unseen(const CSharpUsing& u) const
    {
        if (!u.alias.empty())
            return false;
        if (!u.isStatic)
            return !u.unread && Foreign(u.target);
        const wxString type = u.target.AfterLast('.');
        return u.unread || (m_heads.count(type) == 0 && m_parts.count(type) == 0 && !IsToolkitClass(u.target));
    }

    // While the notes ask why the toolkit's names are long: an import the
    // reading can't see into left out of the lookups, but for those of
    // m_noteKept (one directive, or the implicit usings of the SDK
    // m_noteKeptSdk).
    bool Skipped(const CSharpUsing& u) const
    {
        return m_noteSkips && Unseen(u) && &u != m_noteKept && (m_noteKeptSdk.empty() || u.sdk != m_noteKeptSdk);
    }

    // Whether the file declares a type or namespace `name` in `space`.
    bool Declares(const wxString& space, const wxString& name) const
    {
        const auto declared = m_names.declared.find(space);
        if (declared == m_names.declared.end())
            return false;
        return std::any_of(declared->second.begin(), declared->second.end(),
                           [&](const DeclaredName& d) { return d.name == name; });
    }

    // The names the bodies of the types bind (every part of each, in any
    // file of the program) and those of their bases, and of theirs, into
    // `names`. False where a base is neither the program's nor known to
    // take none of the names written: what it binds is unknown. A base is
    // found by its last name: the program's types of that name are taken
    // for it, whichever namespace holds them. Each type once (bases that
    // name each other end there).
    bool MembersOf(std::vector<wxString> types, std::set<wxString>* names) const
    {
        bool known = true;
        std::set<wxString> seen(types.begin(), types.end());
        for (size_t next = 0; next < types.size(); ++next) {
            const auto [partsBegin, partsEnd] = m_parts.equal_range(types[next]);
            for (auto part = partsBegin; part != partsEnd; ++part)
                for (const DeclaredName& member : *part->second)
                    names->insert(member.name);
            const auto [headsBegin, headsEnd] = m_heads.equal_range(types[next]);
            for (auto head = headsBegin; head != headsEnd; ++head)
                for (const wxString& base : head->second->bases) {
                    if (m_heads.count(base) == 0 && m_parts.count(base) == 0) {
                        known = known && IsPlainBase(base);
                        continue;
                    }
                    if (seen.insert(base).second)
                        types.push_back(base);
                }
        }
        return known;
    }

    // Whether "using static TARGET;" may bring `name` into scope: a nested
    // type or a static member of that name, as far as the program declares
    // the type. A class of the toolkit's ("using static wx.Window;") brings
    // only its constants, which keep the toolkit's own names
    // ("wxID_OK", "wxDefaultPosition"): as a base class of the user's, it
    // nests none of the names the wizards write. Any name where the type
    // is neither.
    bool StaticallyImports(const wxString& target, const wxString& name) const
    {
        const wxString type = target.AfterLast('.');
        if (m_heads.count(type) == 0 && m_parts.count(type) == 0)
            return !IsToolkitClass(target) || IsToolkitName(name);
        std::set<wxString> names;
        return !MembersOf({type}, &names) || names.count(name) > 0;
    }

    // Whether a using directive's target names a class of the toolkit's
    // binding by its namespace ("wx.Window"), as the binding names what the
    // headers call wxWindow.
    static bool IsToolkitClass(const wxString& target)
    {
        return target.BeforeLast('.') == "wx" && IsToolkitName("wx" + target.AfterLast('.'));
    }

    // What the simple name `name` reaches at the place: the entity of that
    // name in namespace `expectedSpace` ("" for the global namespace), or
    // where `aliasOf` is given, an alias of that name for the namespace
    // `aliasOf` ("using W = wx;"); another thing, or nothing.
    Reach Lookup(const wxString& name, const wxString& expectedSpace, const wxString& aliasOf = wxString()) const
    {
        if (m_unproven || m_members.count(name) > 0)
            return Reach::Other;
        const bool viaAlias = !aliasOf.empty();
        const wxString expected = viaAlias ? aliasOf : expectedSpace.empty() ? name : expectedSpace + "." + name;
        for (const CSharpNamespaceLevel& level : m_names.levels) {
            // The namespace that holds the entity (the global one for a
            // global name; wx itself for a line in a namespace wx).
            if (!viaAlias && level.path == expectedSpace)
                return Reach::Expected;
            if (Declares(level.path, name))
                return Reach::Other;
            // The "global using" directives of files that may be compiled
            // with this one or not: each may take the name from what the
            // others give it, none gives it.
            const bool global = &level == &m_names.levels.back();
            if (global)
                for (const CSharpUsing& u : m_besideUsings)
                    if (!u.isStatic && u.alias == name && u.target != expected)
                        return Reach::Other;
            for (const CSharpUsing& u : level.usings)
                if (!u.isStatic && u.alias == name)
                    return u.target == expected ? Reach::Expected : Reach::Other;
            int holders = 0;
            bool theExpected = false;
            for (const CSharpUsing& u : level.usings) {
                if (!u.alias.empty() || Skipped(u))
                    continue;
                if (u.unread || (u.isStatic && StaticallyImports(u.target, name))) {
                    ++holders;
                } else if (!u.isStatic && Holds(u.target, name, expectedSpace)) {
                    ++holders;
                    theExpected = theExpected || (!viaAlias && u.target == expectedSpace);
                }
            }
            if (global)
                for (const CSharpUsing& u : m_besideUsings)
                    if (u.alias.empty() && !Skipped(u) &&
                        (u.unread || (u.isStatic && StaticallyImports(u.target, name)) ||
                         (!u.isStatic && u.target != expectedSpace && Holds(u.target, name, expectedSpace))))
                        ++holders;
            if (holders == 1 && theExpected)
                return Reach::Expected;
            if (holders > 0)
                return Reach::Other;
        }
        return Reach::Nothing;
    }

    // A name of the global namespace ("wx", the generated code's class),
    // "global::" before it where the line takes its name for another.
    wxString Global(const wxString& name) const
    {
        return Lookup(name, wxString()) == Reach::Expected ? name : "global::" + name;
    }

    wxString Type(const wxString& type)
    {
        const wxString space = IsDrawingType(type) ? "System.Drawing" : "wx";
        if (Lookup(type, space) == Reach::Expected)
            return type;
        RefuseTakenRoot(space.BeforeFirst('.'), type);
        // Where the file reaches the namespace through an alias of its own
        // or of the project's ("using W = wx;", <Using Include="wx"
        // Alias="W" />), it writes the namespace's names through it.
        if (const wxString alias = AliasOf(space); !alias.empty())
            return alias + "." + type;
        return Global(space.BeforeFirst('.')) + (space.Contains(".") ? "." + space.AfterFirst('.') : wxString()) +
               "." + type;
    }

    // The name of an alias for the namespace `space` that the line reaches
    // as that alias, the innermost first; empty where there is none.
    wxString AliasOf(const wxString& space)
    {
        const auto known = m_aliases.find(space);
        if (known != m_aliases.end())
            return known->second;
        wxString found;
        for (const CSharpNamespaceLevel& level : m_names.levels) {
            for (const CSharpUsing& u : level.usings)
                if (!u.isStatic && !u.unread && !u.alias.empty() && u.target == space &&
                    Lookup(u.alias, wxString(), space) == Reach::Expected) {
                    found = u.alias;
                    break;
                }
            if (!found.empty())
                break;
        }
        m_aliases.emplace(space, found);
        return found;
    }

public:
    // The imports of foreign namespaces without which the toolkit's Event
    // would be written bare at the place, where it is written long with
    // them: each one that alone keeps it long (the SDK's implicit usings
    // as one), and the long spelling written.
    struct LongBecause
    {
        std::vector<const CSharpUsing*> usings;
        wxString written;
    };
    LongBecause WhyToolkitNamesAreLong()
    {
        LongBecause why;
        const wxString probe = "Event";
        if (Lookup(probe, "wx") == Reach::Expected)
            return why;
        m_noteSkips = true;
        if (Lookup(probe, "wx") == Reach::Expected) {
            std::set<wxString> sdks;
            const auto ask = [&](const CSharpUsing& u) {
                // A namespace a file of the program declares (one maybe
                // compiled) is no stranger's: the note would say otherwise.
                if (!Unseen(u) || (!u.isStatic && m_names.declared.count(u.target) > 0))
                    return;
                if (!u.sdk.empty() && !sdks.insert(u.sdk).second)
                    return;
                m_noteKept = u.sdk.empty() ? &u : nullptr;
                m_noteKeptSdk = u.sdk;
                if (Lookup(probe, "wx") != Reach::Expected)
                    why.usings.push_back(&u);
            };
            for (const CSharpNamespaceLevel& level : m_names.levels)
                for (const CSharpUsing& u : level.usings)
                    ask(u);
            for (const CSharpUsing& u : m_besideUsings)
                ask(u);
            m_noteKept = nullptr;
            m_noteKeptSdk.clear();
        }
        m_noteSkips = false;
        if (!why.usings.empty())
            why.written = Type(probe);
        return why;
    }

    // The foreign namespaces the implicit usings of `sdk` import.
    std::vector<wxString> ForeignImplicitUsings(const wxString& sdk) const
    {
        std::vector<wxString> spaces;
        for (const CSharpNamespaceLevel& level : m_names.levels)
            for (const CSharpUsing& u : level.usings)
                if (u.sdk == sdk && u.alias.empty() && !u.isStatic && Foreign(u.target))
                    spaces.push_back(u.target);
        return spaces;
    }

private:
    // A type of the program's in the global namespace named like the root
    // of the namespace that holds `type` ("wx", "System") comes before that
    // namespace even after "global::": no spelling reaches the type then.
    void RefuseTakenRoot(const wxString& root, const wxString& type)
    {
        wxString file;
        int line = -1;
        for (const DeclaredName& d : m_ownGlobal)
            if (d.kind == MemberKind::Type && d.name == root && line < 0) {
                file = m_sourceName;
                line = d.line;
            }
        for (const CSharpProgramNames::GlobalType& other : m_program->globalTypes)
            if (other.type.name == root && line < 0) {
                file = wxFileName(other.path).GetFullName();
                line = other.type.line;
            }
        if (line < 0)
            return;
        Refuse(wxString::Format(_("%s, line %d declares a type %s in the global namespace, which takes the name of the "
                                  "namespace %s: nothing the wizard could write there reaches its %s. Rename that type "
                                  "or move it into a namespace."),
                                file, line + 1, root, root, type));
    }

    // A stock identifier, behind the class or enumeration that holds it in
    // the binding ("Window.", "(int)MenuIDs.").
    wxString Stock(const wxString& id)
    {
        wxString holder = m_place.csharpStock;
        wxString cast;
        if (holder.StartsWith("(int)")) {
            cast = "(int)";
            holder = holder.Mid(5);
        }
        holder.RemoveLast();
        return cast + Type(holder) + "." + id;
    }

    wxString Generated(const wxString& name) const
    {
        if (m_place.csharpClass.empty())
            return name;
        if (ReachesThroughUsingStatic(name))
            return name;
        return Global(m_place.csharpClass) + "." + name;
    }

    // Whether the simple name `name` reaches the generated class's member
    // of that name at the place: a "using static" of the class ("using
    // static ShopPnx;", a project's <Using Include="ShopPnx" Static="true"
    // />) brings it, the class's own name reaches the class there, and
    // nothing searched before that directive, nor beside it, holds the name
    // (the class's members, its bases', the locals; a type of the namespace
    // level; an alias; another directive of the same level that may bring
    // it: two static imports of one name are ambiguous, CS0229 and CS0121).
    bool ReachesThroughUsingStatic(const wxString& name) const
    {
        if (m_unproven || m_members.count(name) > 0 || Global(m_place.csharpClass) != m_place.csharpClass)
            return false;
        for (const CSharpNamespaceLevel& level : m_names.levels) {
            if (Declares(level.path, name))
                return false;
            const bool global = &level == &m_names.levels.back();
            for (const CSharpUsing& u : level.usings)
                if (!u.isStatic && u.alias == name)
                    return false;
            if (global)
                for (const CSharpUsing& u : m_besideUsings)
                    if (!u.isStatic && u.alias == name)
                        return false;
            int holders = 0;
            bool generated = false;
            const auto count = [&](const CSharpUsing& u) {
                if (!u.alias.empty())
                    return;
                if (u.isStatic && !u.unread && u.target == m_place.csharpClass) {
                    ++holders;
                    generated = true;
                } else if (u.unread || (u.isStatic && StaticallyImports(u.target, name)) ||
                           (!u.isStatic && Holds(u.target, name, wxString()))) {
                    ++holders;
                }
            };
            for (const CSharpUsing& u : level.usings)
                count(u);
            // A file that may be compiled with this one or not can't bring
            // the class's member into reach, only take it.
            if (global)
                for (const CSharpUsing& u : m_besideUsings) {
                    const bool was = generated;
                    count(u);
                    if (generated && !was) {
                        generated = false;
                        ++holders;
                    }
                }
            if (holders > 0)
                return holders == 1 && generated;
        }
        return false;
    }

    wxString Toolkit(const wxString& name)
    {
        if (FindStockIdentifier(name))
            return Stock(name);
        // A binder is a method of the window: called on the object.
        if (name.StartsWith("EVT_"))
            return name;
        if (name == "wxDefaultPosition" || name == "wxDefaultSize")
            return Type("Window") + "." + name;
        return Type(BindingName(name));
    }

    // Statements: "this", or in a static method the local that holds the
    // new window; empty with m_objectRefusal where there is none.
    wxString ObjectAt(const MergeTexts& texts)
    {
        const CSharpMemberAt& member = m_names.member;
        if (!member.found || !member.isStatic)
            return "this";
        if (!m_names.locals.empty())
            return m_names.locals.back().name;
        if (!m_names.otherTyped.empty()) {
            // The handler is the class's method: a local typed as its base
            // ("Dialog dlg = new BuyDialog(...)") can't name it (CS1061).
            const CSharpNamesAt::OtherTyped& other = m_names.otherTyped.back();
            m_objectRefusal = wxString::Format(
                _("%s, line %d: the local variable %s holds a new %s, but its type is %s, which has no handler "
                  "methods of %s to bind. Declare it as %s %s = new %s(...); (or var %s = ...), or move the "
                  "marker into the constructor."),
                texts.sourceName, other.local.line + 1, other.local.name, m_place.className, other.typeWritten,
                m_place.className, m_place.className, other.local.name, m_place.className, other.local.name);
            return wxString();
        }
        m_objectRefusal = wxString::Format(_("%s, line %d: the static method %s has no object of its own (\"this\") to bind the "
                                  "handler to, and no local variable above the marker holds a new %s. Declare one "
                                  "there (var dialog = new %s(...);), or move the marker into the constructor."),
                                           texts.sourceName, member.head + 1, member.name, m_place.className,
                                           m_place.className);
        return wxString();
    }

    NamePlace m_place;
    // The object the statements run on (NewMember and NewClass: "this").
    wxString m_object = "this";
    wxString m_objectRefusal;
    CSharpNamesAt m_names;
    // What the program's other files declare, and the file's own types.
    std::shared_ptr<const CSharpProgramNames> m_program;
    wxString m_sourceName;
    // What the file itself declares in the global namespace.
    std::vector<DeclaredName> m_ownGlobal;
    // The namespaces the file and the program surely declare.
    std::set<wxString> m_knownSpaces;
    // The "global using" directives of files maybe not compiled with it.
    std::vector<CSharpUsing> m_besideUsings;
    std::vector<CSharpTypeMembers> m_fileTypes;
    // The parts of the program's types (this file's and the others'), and
    // their heads, by their names.
    std::multimap<wxString, const std::vector<DeclaredName>*> m_parts;
    std::multimap<wxString, const CSharpTypeHead*> m_heads;
    // Some declaration that could take a name at the place is unread.
    bool m_unproven = false;
    // The alias each namespace asked for is reached through at the place
    // (empty: none).
    std::map<wxString, wxString> m_aliases;
    // While WhyToolkitNamesAreLong asks (Skipped).
    bool m_noteSkips = false;
    const CSharpUsing* m_noteKept = nullptr;
    wxString m_noteKeptSdk;
    // The locals and parameters at the place (in statements), the members
    // of the types around it and of their bases: any of them comes before
    // every namespace's name, and none is the toolkit's or the generated
    // code's, so their order doesn't matter.
    std::set<wxString> m_members;
};

// The top-level types whose bodies the notes ask in, at most: a file
// holds a few.
constexpr size_t kMaxNotePlaces = 8;

// "A", "A and B", "A and 3 more namespaces".
wxString NamesInBrief(const std::vector<wxString>& names)
{
    if (names.size() <= 1)
        return names.empty() ? wxString() : names[0];
    if (names.size() == 2)
        return names[0] + _(" and ") + names[1];
    return wxString::Format(_("%s and %zu more namespaces"), names[0], names.size() - 1);
}

// Where a directive is written, as the note names it.
wxString WhereWritten(const CSharpUsing& u, const wxString& sourceName)
{
    if (u.file.empty())
        return wxString::Format(_("%s, line %d imports"), sourceName, u.line + 1);
    if (u.line < 0)
        return wxString::Format(_("a Using item of %s imports"), u.file);
    return wxString::Format(_("%s, line %d (global using) imports"), u.file, u.line + 1);
}

// The note on an SDK's implicit usings that import `spaces`.
wxString ImplicitUsingsNote(const wxString& written, const wxString& sdk, const std::vector<wxString>& spaces)
{
    return wxString::Format(spaces.size() == 1
                                ? _("Toolkit names are written in full (%s): the implicit usings of the SDK %s import "
                                    "%s, which isn't read and may hold the same names.")
                                : _("Toolkit names are written in full (%s): the implicit usings of the SDK %s import "
                                    "%s, which aren't read and may hold the same names."),
                            written, sdk, NamesInBrief(spaces));
}

}  // namespace

std::unique_ptr<NameSpeller> MakeCSharpNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<CSharpNameSpeller>(texts, place);
}

std::vector<wxString> CSharpToolkitNameNotes(const MergeTexts& texts)
{
    std::vector<wxString> notes;
    size_t places = 0;
    for (const DeclaredClass& type : texts.Reading(texts.SourceFile()).classes) {
        if (type.outer >= 0 || type.end <= type.head + 1)
            continue;
        if (++places > kMaxNotePlaces)
            break;
        // Inside the type's body, before the line of its closing brace:
        // where a handler or a getter goes, and where the namespace's
        // usings hold as for a new class beside it.
        CSharpNameSpeller speller(texts, ClassPlace(texts.SourceFile(), type.end - 1, type.name,
                                                    NamePlace::Scope::NewMember));
        const CSharpNameSpeller::LongBecause why = speller.WhyToolkitNamesAreLong();
        for (const CSharpUsing* u : why.usings) {
            // The conclusion first: it stays whole where the line is cut.
            const wxString note =
                !u->sdk.empty() ? ImplicitUsingsNote(why.written, u->sdk, speller.ForeignImplicitUsings(u->sdk))
                : u->isStatic
                    ? wxString::Format(_("Toolkit names are written in full (%s): %s the static members and nested "
                                         "types of %s, which isn't read and may hold the same names."),
                                       why.written, WhereWritten(*u, texts.sourceName), u->target)
                    : wxString::Format(_("Toolkit names are written in full (%s): %s %s, which isn't read and may "
                                         "hold the same names."),
                                       why.written, WhereWritten(*u, texts.sourceName), u->target);
            if (std::find(notes.begin(), notes.end(), note) == notes.end())
                notes.push_back(note);
        }
    }
    return notes;
}
