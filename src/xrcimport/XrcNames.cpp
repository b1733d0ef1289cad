#include "xrcimport/XrcNames.h"

#include "xrcimport/XrcSource.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Words no output language takes as a name.
const char* const kKeywords[] = {
    "AUTOLOAD", "BEGIN", "CHECK", "DESTROY", "END", "False", "INIT", "None", "True", "UNITCHECK",
    "__DATA__", "__END__", "__FILE__", "__LINE__", "__PACKAGE__", "abstract", "alignas", "alignof", "and",
    "and_eq", "as", "asm", "assert", "async", "auto", "await", "base", "bitand", "bitor", "bool", "break",
    "byte", "case", "catch", "char", "char16_t", "char32_t", "char8_t", "checked", "class", "cmp", "co_await",
    "co_return", "co_yield", "compl", "concept", "const", "const_cast", "consteval", "constexpr", "constinit",
    "continue", "decimal", "decltype", "def", "default", "del", "delegate", "delete", "do", "double",
    "dynamic_cast", "elif", "else", "elsif", "enum", "eq", "event", "except", "explicit", "export", "extern",
    "false", "finally", "fixed", "float", "for", "foreach", "friend", "from", "ge", "global", "goto", "gt",
    "if", "implicit", "import", "in", "inline", "int", "interface", "internal", "is", "lambda", "le", "local",
    "lock", "long", "lt", "m", "mutable", "my", "namespace", "ne", "new", "next", "no", "noexcept",
    "nonlocal", "not", "not_eq", "null", "nullptr", "object", "operator", "or", "or_eq", "our", "out",
    "override", "package", "params", "pass", "private", "protected", "public", "q", "qq", "qr", "qw", "qx",
    "raise", "readonly", "redo", "ref", "register", "reinterpret_cast", "require", "requires", "return", "s",
    "sbyte", "sealed", "short", "signed", "sizeof", "stackalloc", "static", "static_assert", "static_cast",
    "string", "struct", "sub", "switch", "template", "this", "thread_local", "throw", "tr", "true", "try",
    "typedef", "typeid", "typename", "typeof", "uint", "ulong", "unchecked", "union", "unless", "unsafe",
    "unsigned", "until", "use", "ushort", "using", "virtual", "void", "volatile", "wchar_t", "while", "with",
    "x", "xor", "xor_eq", "y", "yield",
};

// The toolkit's stock identifiers a dialog's controls may carry: each
// language binding knows them under its own spelling.
const char* const kStockIds[] = {
    "wxID_ABORT", "wxID_ABOUT", "wxID_ADD", "wxID_ANY", "wxID_APPLY", "wxID_BACKWARD", "wxID_BOLD",
    "wxID_BOTTOM", "wxID_CANCEL", "wxID_CDROM", "wxID_CLEAR", "wxID_CLOSE", "wxID_CLOSE_ALL",
    "wxID_CONTEXT_HELP", "wxID_CONVERT", "wxID_COPY", "wxID_CUT", "wxID_DEFAULT", "wxID_DELETE", "wxID_DOWN",
    "wxID_DUPLICATE", "wxID_EDIT", "wxID_EXECUTE", "wxID_EXIT", "wxID_FILE", "wxID_FIND", "wxID_FIRST",
    "wxID_FLOPPY", "wxID_FORWARD", "wxID_HARDDISK", "wxID_HELP", "wxID_HELP_COMMANDS", "wxID_HELP_CONTENTS",
    "wxID_HELP_CONTEXT", "wxID_HELP_INDEX", "wxID_HELP_PROCEDURES", "wxID_HELP_SEARCH", "wxID_HOME",
    "wxID_IGNORE", "wxID_INDENT", "wxID_INDEX", "wxID_INFO", "wxID_ITALIC", "wxID_JUMP_TO",
    "wxID_JUSTIFY_CENTER", "wxID_JUSTIFY_FILL", "wxID_JUSTIFY_LEFT", "wxID_JUSTIFY_RIGHT", "wxID_LAST",
    "wxID_MORE", "wxID_NETWORK", "wxID_NEW", "wxID_NO", "wxID_NOTOALL", "wxID_OK", "wxID_OPEN",
    "wxID_PAGE_SETUP", "wxID_PASTE", "wxID_PREFERENCES", "wxID_PREVIEW", "wxID_PRINT", "wxID_PRINT_SETUP",
    "wxID_PROPERTIES", "wxID_REDO", "wxID_REFRESH", "wxID_REMOVE", "wxID_REPLACE", "wxID_REPLACE_ALL",
    "wxID_RESET", "wxID_RETRY", "wxID_REVERT", "wxID_REVERT_TO_SAVED", "wxID_SAVE", "wxID_SAVEAS",
    "wxID_SELECTALL", "wxID_SELECT_COLOR", "wxID_SELECT_FONT", "wxID_SETUP", "wxID_SORT_ASCENDING",
    "wxID_SORT_DESCENDING", "wxID_SPELL_CHECK", "wxID_STATIC", "wxID_STOP", "wxID_STRIKETHROUGH", "wxID_TOP",
    "wxID_UNDELETE", "wxID_UNDERLINE", "wxID_UNDO", "wxID_UNINDENT", "wxID_UP", "wxID_VIEW_DETAILS",
    "wxID_VIEW_LARGEICONS", "wxID_VIEW_LIST", "wxID_VIEW_SMALLICONS", "wxID_VIEW_SORTDATE",
    "wxID_VIEW_SORTNAME", "wxID_VIEW_SORTSIZE", "wxID_VIEW_SORTTYPE", "wxID_YES", "wxID_YESTOALL",
    "wxID_ZOOM_100", "wxID_ZOOM_FIT", "wxID_ZOOM_IN", "wxID_ZOOM_OUT",
};

// The stock names the designer stores with their value.
struct StockValue
{
    const char* name;
    int value;
};
const StockValue kStockValues[] = {
    {"wxID_OK", wxID_OK},
    {"wxID_CANCEL", wxID_CANCEL},
    {"wxID_YES", wxID_YES},
};

bool Less(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

// A list sorted once, searched by halves.
class NameSet
{
public:
    template <size_t N>
    explicit NameSet(const char* const (&names)[N]) : m_names(std::begin(names), std::end(names))
    {
        std::sort(m_names.begin(), m_names.end(), Less);
    }
    bool Contains(const std::string& name) const
    {
        return std::binary_search(m_names.begin(), m_names.end(), name.c_str(), Less);
    }

private:
    std::vector<const char*> m_names;
};

bool IsAsciiLetter(wxUniChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsImportableName(const wxString& name)
{
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.length(); ++i) {
        const wxUniChar c = name[i];
        const bool digit = c >= '0' && c <= '9';
        if (!(IsAsciiLetter(c) || c == '_' || (digit && i > 0)))
            return false;
    }
    // Only ASCII is left: each character is its byte.
    std::string ascii(name.length(), ' ');
    for (size_t i = 0; i < name.length(); ++i)
        ascii[i] = static_cast<char>(name[i].GetValue());
    static const NameSet keywords(kKeywords);
    static const NameSet stockIds(kStockIds);
    if (keywords.Contains(ascii))
        return false;
    if (ascii.compare(0, 2, "wx") == 0)
        return stockIds.Contains(ascii);
    return true;
}

int ImportedIdValue(const wxString& name)
{
    for (const StockValue& stock : kStockValues)
        if (SameAscii(name, stock.name))
            return stock.value;
    return -1;
}
