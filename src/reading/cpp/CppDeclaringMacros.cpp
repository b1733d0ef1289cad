// The toolkit's macros that declare names where they are called: in a class
// body (the event table, the run-time type information, the forbidden copy,
// the members of its mix-ins) or at namespace level (event types, the
// application's functions, the array and hash map classes). "$1" ... "$9" in
// a name stands for the macro's argument of that number, pasted where it
// stands ("ms_info$1"); a name "CLASS::NAME" is a member function the call
// defines outside its class. Each row lists every name the macro's
// definition in the toolkit's headers declares, in any of its branches.
// The names of the deprecation wrappers ("wxDEPRECATED( void Foo() );")
// are those of the declaration they wrap. Qt's macros of a class body are
// rows too: programs that share code with Qt's carry them.
//
// The macros the file itself defines are expanded by CppMacroExpansion.cpp.
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/WordLists.h"

#include <algorithm>
#include <cstring>

namespace cppread {

namespace {

enum class MacroScope
{
    Class,      // called in a class body
    Namespace,  // called at namespace level
    Both
};

struct DeclaringMacro
{
    const char* macro;
    MacroScope scope;
    const char* names;  // separated by blanks; none: the call declares nothing
};

#define CPP_EVENT_TABLE_NAMES "sm_eventTableEntries GetEventTable GetEventHashTable sm_eventTable sm_eventHashTable"
#define CPP_CLASS_INFO_NAMES "GetClassInfo ms_classInfo"
#define CPP_DYNAMIC_NAMES CPP_CLASS_INFO_NAMES " wxCreateObject"
#define CPP_ARRAY_NAMES "$2 wxBaseArrayFor$2"
#define CPP_HASH_MAP_NAMES(n) \
    "$" n " $" n "_wxImplementation_HashTable $" n "_wxImplementation_KeyEx $" n "_wxImplementation_Pair"
#define CPP_APP_NAMES "wxCreateApp wxGetApp wxTheAppInitializer main"

const DeclaringMacro kDeclaringMacros[] = {
    // Class bodies.
    {"wxDECLARE_EVENT_TABLE", MacroScope::Class, CPP_EVENT_TABLE_NAMES},
    {"DECLARE_EVENT_TABLE", MacroScope::Class, CPP_EVENT_TABLE_NAMES},
    {"wxDECLARE_ABSTRACT_CLASS", MacroScope::Class, CPP_CLASS_INFO_NAMES},
    {"DECLARE_ABSTRACT_CLASS", MacroScope::Class, CPP_CLASS_INFO_NAMES},
    {"wxDECLARE_CLASS", MacroScope::Class, CPP_CLASS_INFO_NAMES},
    {"DECLARE_CLASS", MacroScope::Class, CPP_CLASS_INFO_NAMES},
    {"wxDECLARE_DYNAMIC_CLASS", MacroScope::Class, CPP_DYNAMIC_NAMES},
    {"DECLARE_DYNAMIC_CLASS", MacroScope::Class, CPP_DYNAMIC_NAMES},
    {"wxDECLARE_DYNAMIC_CLASS_NO_COPY", MacroScope::Class, CPP_DYNAMIC_NAMES " $1 operator="},
    {"DECLARE_DYNAMIC_CLASS_NO_COPY", MacroScope::Class, CPP_DYNAMIC_NAMES " $1 operator="},
    {"wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN", MacroScope::Class, CPP_DYNAMIC_NAMES " operator="},
    {"DECLARE_DYNAMIC_CLASS_NO_ASSIGN", MacroScope::Class, CPP_DYNAMIC_NAMES " operator="},
    {"wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN_DEF_COPY", MacroScope::Class, CPP_DYNAMIC_NAMES " $1 operator="},
    {"wxDECLARE_NO_COPY_CLASS", MacroScope::Class, "$1 operator="},
    {"DECLARE_NO_COPY_CLASS", MacroScope::Class, "$1 operator="},
    {"wxDECLARE_NO_COPY_TEMPLATE_CLASS", MacroScope::Class, "$1 operator="},
    {"wxDECLARE_NO_COPY_TEMPLATE_CLASS_2", MacroScope::Class, "$1 operator="},
    {"DECLARE_NO_COPY_TEMPLATE_CLASS", MacroScope::Class, "$1 operator="},
    {"wxDECLARE_NO_ASSIGN_CLASS", MacroScope::Class, "operator="},
    {"DECLARE_NO_ASSIGN_CLASS", MacroScope::Class, "operator="},
    {"wxDECLARE_NO_ASSIGN_DEF_COPY", MacroScope::Class, "$1 operator="},
    {"wxDECLARE_CLASS_INFO_ITERATORS", MacroScope::Class, "const_iterator begin_classinfo end_classinfo"},
    {"wxDECLARE_COMMON_FONT_METHODS", MacroScope::Class,
     "SetFamily SetStyle SetWeight GetBaseFont Bold Italic Larger MakeBold MakeItalic MakeLarger MakeSmaller "
     "MakeStrikethrough MakeUnderlined Scale Scaled Smaller Strikethrough Underlined"},
    {"WX_DECLARE_TYPEINFO", MacroScope::Class, "sm_wxClassInfo GetWxTypeId"},
    {"WX_DECLARE_TYPEINFO_INLINE", MacroScope::Class, "sm_wxClassInfo GetWxTypeId"},
    {"WX_DECLARE_ABSTRACT_TYPEINFO", MacroScope::Class, "GetWxTypeId"},
    {"WX_DECLARE_ANY_VALUE_TYPE", MacroScope::Class,
     "sm_wxClassInfo GetWxTypeId IsSameClass IsSameType GetInstance sm_instance"},
    {"WX_FORWARD_TO_SCROLL_HELPER", MacroScope::Class, "PrepareDC Layout CanScroll DoSetVirtualSize GetBestVirtualSize"},
    {"WX_FORWARD_TO_VAR_SCROLL_HELPER", MacroScope::Class, "PrepareDC Layout"},
    {"WX_PG_DECLARE_PROPERTY_CLASS", MacroScope::Class, CPP_DYNAMIC_NAMES " DoGetEditorClass"},
    {"wxPERSIST_DECLARE_SAVE_RESTORE_FOR", MacroScope::Class, "SaveValue RestoreValue"},
    {"DECLARE_HELP_PROVISION", MacroScope::Class,
     "GetHelpId SetHelpId GetUICustomization SetUICustomization ShowHelp GetHelpInfo sm_helpInfo"},
    {"DECLARE_BASE_CLASS_HELP_PROVISION", MacroScope::Class, "GetHelpId GetUICustomization ShowHelp"},
    {"DECLARE_PROTOCOL", MacroScope::Class, "g_proto_$1"},
    // The widgets sample's page classes, which programs grown from it keep.
    {"DECLARE_WIDGETS_PAGE", MacroScope::Class, "ms_info$1 GetPageInfo"},
    // Classes in a class body or at namespace level.
    {"WX_DEFINE_ARRAY", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_PTR", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_CHAR", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_SHORT", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_INT", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_LONG", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_SIZE_T", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DEFINE_ARRAY_DOUBLE", MacroScope::Both, CPP_ARRAY_NAMES},
    {"WX_DECLARE_HASH_MAP", MacroScope::Both, CPP_HASH_MAP_NAMES("5")},
    {"WX_DECLARE_STRING_HASH_MAP", MacroScope::Both, CPP_HASH_MAP_NAMES("2")},
    {"WX_DECLARE_VOIDPTR_HASH_MAP", MacroScope::Both, CPP_HASH_MAP_NAMES("2")},
    // Attributes and warning switches: they declare nothing.
    {"wxDEPRECATED_MSG", MacroScope::Both, ""},
    {"wxCLANG_WARNING_SUPPRESS", MacroScope::Both, ""},
    {"wxCLANG_WARNING_RESTORE", MacroScope::Both, ""},
    {"wxGCC_WARNING_SUPPRESS", MacroScope::Both, ""},
    {"wxGCC_WARNING_RESTORE", MacroScope::Both, ""},
    {"wxGCC_ONLY_WARNING_SUPPRESS", MacroScope::Both, ""},
    {"wxGCC_ONLY_WARNING_RESTORE", MacroScope::Both, ""},
    {"wxWARNING_SUPPRESS_MISSING_OVERRIDE", MacroScope::Both, ""},
    {"wxWARNING_RESTORE_MISSING_OVERRIDE", MacroScope::Both, ""},
    // Namespace level.
    {"wxDEFINE_EVENT", MacroScope::Namespace, "$1"},
    {"wxDECLARE_EVENT", MacroScope::Namespace, "$1"},
    {"wxDECLARE_EXPORTED_EVENT", MacroScope::Namespace, "$2"},
    {"wxIMPLEMENT_APP", MacroScope::Namespace, CPP_APP_NAMES},
    {"IMPLEMENT_APP", MacroScope::Namespace, CPP_APP_NAMES},
    {"wxIMPLEMENT_APP_CONSOLE", MacroScope::Namespace, CPP_APP_NAMES},
    {"IMPLEMENT_APP_CONSOLE", MacroScope::Namespace, CPP_APP_NAMES},
    {"wxIMPLEMENT_APP_NO_MAIN", MacroScope::Namespace, "wxCreateApp wxGetApp wxTheAppInitializer"},
    {"IMPLEMENT_APP_NO_MAIN", MacroScope::Namespace, "wxCreateApp wxGetApp wxTheAppInitializer"},
    {"wxBEGIN_EVENT_TABLE", MacroScope::Namespace, "$1::GetEventTable $1::GetEventHashTable"},
    {"BEGIN_EVENT_TABLE", MacroScope::Namespace, "$1::GetEventTable $1::GetEventHashTable"},
    {"wxIMPLEMENT_DYNAMIC_CLASS", MacroScope::Namespace, "$1::GetClassInfo $1::wxCreateObject"},
    {"IMPLEMENT_DYNAMIC_CLASS", MacroScope::Namespace, "$1::GetClassInfo $1::wxCreateObject"},
    {"wxIMPLEMENT_ABSTRACT_CLASS", MacroScope::Namespace, "$1::GetClassInfo"},
    {"IMPLEMENT_ABSTRACT_CLASS", MacroScope::Namespace, "$1::GetClassInfo"},
    {"wxIMPLEMENT_CLASS", MacroScope::Namespace, "$1::GetClassInfo"},
    {"IMPLEMENT_CLASS", MacroScope::Namespace, "$1::GetClassInfo"},
    // Qt's class bodies (QtCore/qobjectdefs.h, qglobal.h).
    {"Q_OBJECT", MacroScope::Class,
     "staticMetaObject metaObject qt_metacast qt_metacall tr trUtf8 qt_static_metacall QPrivateSignal"},
    {"Q_GADGET", MacroScope::Class, "staticMetaObject qt_check_for_QGADGET_macro QtGadgetHelper qt_static_metacall"},
    {"Q_DISABLE_COPY", MacroScope::Class, "$1 operator="},
    {"Q_DISABLE_MOVE", MacroScope::Class, "$1 operator="},
    {"Q_DISABLE_COPY_MOVE", MacroScope::Class, "$1 operator="},
    {"Q_DECLARE_PRIVATE", MacroScope::Class, "d_func"},
    {"Q_DECLARE_PUBLIC", MacroScope::Class, "q_func"},
    {"Q_DECLARE_TR_FUNCTIONS", MacroScope::Class, "tr trUtf8"},
    {"Q_DECLARE_FLAGS", MacroScope::Both, "$1"},
    {"Q_PROPERTY", MacroScope::Class, ""},
    {"Q_ENUM", MacroScope::Class, ""},
    {"Q_ENUMS", MacroScope::Class, ""},
    {"Q_FLAG", MacroScope::Class, ""},
    {"Q_FLAGS", MacroScope::Class, ""},
    {"Q_INTERFACES", MacroScope::Class, ""},
    {"Q_CLASSINFO", MacroScope::Class, ""},
    {"Q_PLUGIN_METADATA", MacroScope::Class, ""},
    // Qt's own namespace, which programs wrap around their declarations
    // of Qt's classes ahead ("class QLabel;"), never around their own.
    {"QT_BEGIN_NAMESPACE", MacroScope::Namespace, ""},
    {"QT_END_NAMESPACE", MacroScope::Namespace, ""},
    {"QT_USE_NAMESPACE", MacroScope::Namespace, ""},
};

// The rows whose macro is written without arguments, on a line of its own.
const char* const kBareMacros[] = {"Q_OBJECT", "Q_GADGET"};

// The deprecation wrappers, whose first argument is a declaration.
const char* const kWrappingMacros[] = {
    "wxDEPRECATED", "wxDEPRECATED_CONSTRUCTOR", "wxDEPRECATED_BUT_USED_INTERNALLY", "wxDEPRECATED_INLINE",
    "wxDEPRECATED_ACCESSOR", "wxDEPRECATED_BUT_USED_INTERNALLY_INLINE",
};

#undef CPP_EVENT_TABLE_NAMES
#undef CPP_CLASS_INFO_NAMES
#undef CPP_DYNAMIC_NAMES
#undef CPP_ARRAY_NAMES
#undef CPP_HASH_MAP_NAMES
#undef CPP_APP_NAMES

// The macro's arguments: the first identifier of each, at the call's depth.
std::vector<std::string> MacroArguments(const Tokens& call)
{
    std::vector<std::string> arguments;
    int depth = 0;
    bool taken = false;
    for (size_t i = 1; i < call.size(); ++i) {
        const std::string& text = call[i].text;
        if (text == "(" || text == "[" || text == "<") {
            ++depth;
        } else if (text == ")" || text == "]" || text == ">") {
            --depth;
        } else if (text == "," && depth == 1) {
            if (!taken)
                arguments.emplace_back();
            taken = false;
        } else if (depth == 1 && !taken && IsIdentifier(text)) {
            arguments.push_back(text);
            taken = true;
        }
    }
    return arguments;
}

}  // namespace

bool IsBareDeclaringMacro(const std::string& text)
{
    for (const char* macro : kBareMacros)
        if (text == macro)
            return true;
    return false;
}

std::vector<NameAt> MacroUsesNames(const Tokens& uses, std::string* unknownMacro)
{
    std::vector<NameAt> names;
    unknownMacro->clear();
    for (size_t i = 0; i < uses.size(); ++i) {
        size_t last = i;
        if (i + 1 < uses.size() && uses[i + 1].text == "(")
            CallArguments(uses, i + 1, &last);
        const Tokens call(uses.begin() + static_cast<std::ptrdiff_t>(i),
                          uses.begin() + static_cast<std::ptrdiff_t>(std::min(last + 1, uses.size())));
        if (!MacroNames(call, true, &names) && unknownMacro->empty())
            *unknownMacro = uses[i].text;
        i = last;
    }
    return names;
}

bool MacroNames(const Tokens& statement, bool classLevel, std::vector<NameAt>* names)
{
    if (statement.empty())
        return false;
    const MacroScope scope = classLevel ? MacroScope::Class : MacroScope::Namespace;
    for (const DeclaringMacro& row : kDeclaringMacros) {
        if ((row.scope != scope && row.scope != MacroScope::Both) || statement[0].text != row.macro)
            continue;
        const std::vector<std::string> arguments = MacroArguments(statement);
        const std::string list = row.names;
        for (size_t at = 0; at < list.size();) {
            size_t end = list.find(' ', at);
            if (end == std::string::npos)
                end = list.size();
            std::string name = list.substr(at, end - at);
            const size_t dollar = name.find('$');
            if (dollar != std::string::npos && dollar + 1 < name.size()) {
                const size_t index = static_cast<size_t>(name[dollar + 1] - '1');
                const std::string argument = index < arguments.size() ? arguments[index] : std::string();
                name = argument.empty() ? std::string() : name.replace(dollar, 2, argument);
            }
            if (!name.empty())
                names->push_back({name, statement[0].line, name.find("::") != std::string::npos});
            at = end + 1;
        }
        return true;
    }
    return false;
}

namespace {

// Whether a deprecation wrapper's call starts at `at`.
bool IsWrappingMacroCall(const Tokens& statement, size_t at)
{
    if (at + 2 >= statement.size() || statement[at + 1].text != "(")
        return false;
    for (const char* macro : kWrappingMacros)
        if (statement[at].text == macro)
            return true;
    return false;
}

}  // namespace

bool WrappedDeclaration(const Tokens& statement, Tokens* declaration)
{
    if (!IsWrappingMacroCall(statement, 0))
        return false;
    // Each wrapping is taken off by a call of its own, which copies what
    // it wraps: deeper than any header wraps a declaration, it is left
    // as it stands.
    const size_t kMaxWrappings = 8;
    size_t wrappings = 1;
    while (wrappings <= kMaxWrappings && IsWrappingMacroCall(statement, 2 * wrappings))
        ++wrappings;
    if (wrappings > kMaxWrappings)
        return false;
    // The first argument: up to a "," outside its own brackets.
    declaration->clear();
    int depth = 0;
    for (size_t i = 2; i + 1 < statement.size(); ++i) {
        const std::string& text = statement[i].text;
        if (text == "(" || text == "[" || text == "<")
            ++depth;
        else if (text == ")" || text == "]" || text == ">")
            --depth;
        else if (text == "," && depth == 0)
            break;
        declaration->push_back(statement[i]);
    }
    return true;
}

}  // namespace cppread
