// The toolkit's macros that declare names where they are called: in a class
// body (the event table, the run-time type information, the forbidden copy)
// or at namespace level (event types, the application's functions). A name
// "$1" or "$2" stands for the macro's first or second argument.
#include "codegen/CppStructureTokens.h"

#include <cstring>

namespace cppread {

namespace {

struct DeclaringMacro
{
    const char* macro;
    // True for a macro called in a class body, false at namespace level; a row counts only for a
    // statement read at its own level.
    bool classLevel;
    const char* names;  // separated by blanks
};

#define CPP_EVENT_TABLE_NAMES "sm_eventTableEntries GetEventTable GetEventHashTable sm_eventTable sm_eventHashTable"
#define CPP_CLASS_INFO_NAMES "GetClassInfo ms_classInfo"
// Adjacent literals join into one string, so the blank before wxCreateObject is needed: without it
// the list would end in the single name "ms_classInfowxCreateObject".
#define CPP_DYNAMIC_NAMES CPP_CLASS_INFO_NAMES " wxCreateObject"

// Macro names are compared whole, so each spelling, with or without the wx prefix, needs its own
// row.
const DeclaringMacro kDeclaringMacros[] = {
    {"wxDECLARE_EVENT_TABLE", true, CPP_EVENT_TABLE_NAMES},
    {"DECLARE_EVENT_TABLE", true, CPP_EVENT_TABLE_NAMES},
    {"wxDECLARE_ABSTRACT_CLASS", true, CPP_CLASS_INFO_NAMES},
    {"DECLARE_ABSTRACT_CLASS", true, CPP_CLASS_INFO_NAMES},
    {"wxDECLARE_CLASS", true, CPP_CLASS_INFO_NAMES},
    {"DECLARE_CLASS", true, CPP_CLASS_INFO_NAMES},
    {"wxDECLARE_DYNAMIC_CLASS", true, CPP_DYNAMIC_NAMES},
    {"DECLARE_DYNAMIC_CLASS", true, CPP_DYNAMIC_NAMES},
    {"wxDECLARE_DYNAMIC_CLASS_NO_COPY", true, CPP_DYNAMIC_NAMES " $1 operator="},
    {"DECLARE_DYNAMIC_CLASS_NO_COPY", true, CPP_DYNAMIC_NAMES " $1 operator="},
    {"wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN", true, CPP_DYNAMIC_NAMES " operator="},
    {"DECLARE_DYNAMIC_CLASS_NO_ASSIGN", true, CPP_DYNAMIC_NAMES " operator="},
    {"wxDECLARE_NO_COPY_CLASS", true, "$1 operator="},
    {"DECLARE_NO_COPY_CLASS", true, "$1 operator="},
    {"wxDECLARE_NO_COPY_TEMPLATE_CLASS", true, "$1 operator="},
    {"wxDECLARE_NO_COPY_TEMPLATE_CLASS_2", true, "$1 operator="},
    {"DECLARE_NO_COPY_TEMPLATE_CLASS", true, "$1 operator="},
    {"wxDECLARE_NO_ASSIGN_CLASS", true, "operator="},
    {"DECLARE_NO_ASSIGN_CLASS", true, "operator="},
    {"wxDECLARE_NO_ASSIGN_DEF_COPY", true, "operator="},
    {"wxDEFINE_EVENT", false, "$1"},
    {"wxDECLARE_EVENT", false, "$1"},
    {"wxDECLARE_EXPORTED_EVENT", false, "$2"},
    {"wxIMPLEMENT_APP", false, "wxCreateApp wxGetApp main"},
    {"IMPLEMENT_APP", false, "wxCreateApp wxGetApp main"},
    {"wxIMPLEMENT_APP_CONSOLE", false, "wxCreateApp wxGetApp main"},
    {"IMPLEMENT_APP_CONSOLE", false, "wxCreateApp wxGetApp main"},
};

#undef CPP_EVENT_TABLE_NAMES
#undef CPP_CLASS_INFO_NAMES
#undef CPP_DYNAMIC_NAMES

// The macro's arguments: the first identifier of each, at the call's depth.
std::vector<std::string> MacroArguments(const Tokens& call)
{
    std::vector<std::string> arguments;
    int depth = 0;
    bool taken = false;
    // Starts past the macro's own name. The call's opening parenthesis brings depth to 1, so a
    // comma inside a nested bracket, as in Map<int, T>, is at depth 2 and separates nothing.
    for (size_t i = 1; i < call.size(); ++i) {
        const std::string& text = call[i].text;
        if (text == "(" || text == "[" || text == "<") {
            ++depth;
        } else if (text == ")" || text == "]" || text == ">") {
            --depth;
        } else if (text == "," && depth == 1) {
            // An argument without an identifier still takes an empty place, so that those after it
            // keep their positions.
            if (!taken)
                arguments.emplace_back();
            taken = false;
        } else if (depth == 1 && !taken && IsIdentifier(text)) {
            // Only the first identifier counts: Outer::Inner gives Outer.
            arguments.push_back(text);
            taken = true;
        }
    }
    return arguments;
}

}  // namespace

// Appends to names without clearing it. The result tells whether the statement is a known macro at
// this level, and stays true even when an argument is missing and its name is dropped.
bool MacroNames(const Tokens& statement, bool classLevel, std::vector<NameAt>* names)
{
    if (statement.empty())
        return false;
    for (const DeclaringMacro& row : kDeclaringMacros) {
        if (row.classLevel != classLevel || statement[0].text != row.macro)
            continue;
        const std::vector<std::string> arguments = MacroArguments(statement);
        const std::string list = row.names;
        for (size_t at = 0; at < list.size();) {
            size_t end = list.find(' ', at);
            if (end == std::string::npos)
                end = list.size();
            std::string name = list.substr(at, end - at);
            if (name.size() == 2 && name[0] == '$') {
                // For wxDECLARE_EXPORTED_EVENT(EXP, EVT_X, T) the arguments are EXP, EVT_X and T;
                // "$2" gives index 1, so EVT_X is declared. An index past the last argument gives
                // an empty name, which is skipped below.
                const size_t index = static_cast<size_t>(name[1] - '1');
                name = index < arguments.size() ? arguments[index] : std::string();
            }
            if (!name.empty())
                names->push_back({name, statement[0].line, false});
            // Steps over one blank; after the last name this passes the list's size and ends the
            // loop.
            at = end + 1;
        }
        return true;
    }
    return false;
}

}  // namespace cppread
