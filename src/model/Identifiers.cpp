/*
 * Decides whether a name can stand in generated C++, Python, Perl and C# code, and words the
 * reason when it cannot. IsCodeIdentifier gives a plain yes or no and IdentifierFault a message;
 * both settle empty names and "wx" names first and then run the same quick pass. Only a name that
 * fails this pass reaches the slower function that makes text, so the two rules must refuse the
 * same names. Look-ups use the names' ASCII bytes in indexes that are built once, at first use,
 * and hold positions in the tables here.
 */
#include "model/Identifiers.h"

#include "model/CodeLanguages.h"
#include "model/NameIndex.h"
#include "model/SafePath.h"

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// The languages a reserved word belongs to, as bits: each language's
// keywordBit (model/CodeLanguages.cpp).
enum : unsigned
{
    // Each value is a separate bit, so one word can belong to several languages: "and" is 1 | 2 |
    // 4 = 7. IsKeywordOf asserts at compile time that the four language values agree with the
    // language rows, so a change here needs the same change there.
    kCpp = 1,
    kPython = 2,
    kPerl = 4,
    kCSharp = 8,
    // A name the generated code itself uses (parameters, modules, the
    // classes C# names without a prefix), one the C library defines as a
    // macro or object that every generated C++ file sees, or one the C++
    // compiler defines as a macro ("linux", "unix").
    kGenerated = 16,
};

// One row of the reserved-word table. A word has a single row, with the bits of all its owners
// joined: "index" is kPerl | kGenerated, 4 | 16 = 20.
struct ReservedWord
{
    const char* word;
    unsigned languages;
};

// The keywords of the four languages and the names generated code uses,
// sorted by byte value for a binary search. Perl's list is its whole
// keyword table: its builtin functions are keywords too (a generated "sub
// time" would never be called), and most of them are C library functions
// that a global C++ name of the same spelling would clash with.
const ReservedWord kReservedWords[] = {
    {"AUTOLOAD", kPerl},
    {"Alignment", kGenerated},
    {"BEGIN", kPerl},
    {"BUFSIZ", kGenerated},
    {"Bitmap", kGenerated},
    {"BitmapButton", kGenerated},
    {"BoxSizer", kGenerated},
    {"Button", kGenerated},
    {"CHECK", kPerl},
    {"CORE", kPerl},
    {"CheckBox", kGenerated},
    {"Choice", kGenerated},
    {"Colour", kGenerated},
    {"ComboBox", kGenerated},
    {"DESTROY", kPerl},
    {"Direction", kGenerated},
    {"Drawing", kGenerated},
    {"END", kPerl},
    {"EOF", kGenerated},
    {"EXIT_FAILURE", kGenerated},
    {"EXIT_SUCCESS", kGenerated},
    {"FALSE", kGenerated},
    {"False", kPython},
    {"FlexGridSizer", kGenerated},
    {"Font", kGenerated},
    {"FontFamily", kGenerated},
    {"FontStyle", kGenerated},
    {"FontWeight", kGenerated},
    {"Gauge", kGenerated},
    {"Grid", kGenerated},
    {"GridSizer", kGenerated},
    {"INIT", kPerl},
    {"Image", kGenerated},
    {"ItemKind", kGenerated},
    {"ListBox", kGenerated},
    {"ListCtrl", kGenerated},
    {"Menu", kGenerated},
    {"MenuBar", kGenerated},
    {"MenuIDs", kGenerated},
    {"MenuItem", kGenerated},
    {"NULL", kGenerated},
    {"None", kPython},
    {"Notebook", kGenerated},
    {"Orientation", kGenerated},
    {"Panel", kGenerated},
    {"Point", kGenerated},
    {"RAND_MAX", kGenerated},
    {"RadioBox", kGenerated},
    {"RadioButton", kGenerated},
    {"ScrolledWindow", kGenerated},
    {"Size", kGenerated},
    {"Sizer", kGenerated},
    {"Slider", kGenerated},
    {"SpinButton", kGenerated},
    {"SpinCtrl", kGenerated},
    {"SplitterWindow", kGenerated},
    {"StaticBitmap", kGenerated},
    {"StaticBox", kGenerated},
    {"StaticBoxSizer", kGenerated},
    {"StaticLine", kGenerated},
    {"StaticText", kGenerated},
    {"Stretch", kGenerated},
    {"System", kGenerated},
    {"TRUE", kGenerated},
    {"TextCtrl", kGenerated},
    {"ToggleButton", kGenerated},
    {"ToolBar", kGenerated},
    {"TreeCtrl", kGenerated},
    {"True", kPython},
    {"UNITCHECK", kPerl},
    {"Window", kGenerated},
    {"abs", kPerl},
    {"abstract", kCSharp},
    {"accept", kPerl},
    {"alarm", kPerl},
    {"alignas", kCpp},
    {"alignof", kCpp},
    {"and", kCpp | kPython | kPerl},
    {"and_eq", kCpp},
    {"as", kPython | kCSharp},
    {"asm", kCpp},
    {"assert", kPython},
    {"async", kPython},
    {"atan2", kPerl},
    {"auto", kCpp},
    {"await", kPython},
    {"base", kCSharp},
    {"bind", kPerl},
    {"binmode", kPerl},
    {"bitand", kCpp},
    {"bitor", kCpp},
    {"bless", kPerl},
    {"bool", kCpp | kCSharp},
    {"break", kCpp | kPython | kPerl | kCSharp},
    {"byte", kCSharp},
    {"call_fit", kGenerated},
    {"caller", kPerl},
    {"case", kCpp | kCSharp},
    {"catch", kCpp | kCSharp},
    {"char", kCpp | kCSharp},
    {"char16_t", kCpp},
    {"char32_t", kCpp},
    {"char8_t", kCpp},
    {"chdir", kPerl},
    {"checked", kCSharp},
    {"chmod", kPerl},
    {"chomp", kPerl},
    {"chop", kPerl},
    {"chown", kPerl},
    {"chr", kPerl},
    {"chroot", kPerl},
    {"class", kCpp | kPython | kCSharp},
    {"close", kPerl},
    {"closedir", kPerl},
    {"cmp", kPerl},
    {"co_await", kCpp},
    {"co_return", kCpp},
    {"co_yield", kCpp},
    {"compl", kCpp},
    {"concept", kCpp},
    {"connect", kPerl},
    {"const", kCpp | kCSharp},
    {"const_cast", kCpp},
    {"consteval", kCpp},
    {"constexpr", kCpp},
    {"constinit", kCpp},
    {"continue", kCpp | kPython | kPerl | kCSharp},
    {"cos", kPerl},
    {"crypt", kPerl},
    {"dbmclose", kPerl},
    {"dbmopen", kPerl},
    {"decimal", kCSharp},
    {"decltype", kCpp},
    {"def", kPython},
    {"default", kCpp | kPerl | kCSharp},
    {"defined", kPerl},
    {"del", kPython},
    {"delegate", kCSharp},
    {"delete", kCpp | kPerl},
    {"die", kPerl},
    {"do", kCpp | kPerl | kCSharp},
    {"double", kCpp | kCSharp},
    {"dump", kPerl},
    {"dynamic_cast", kCpp},
    {"each", kPerl},
    {"elif", kPython},
    {"else", kCpp | kPython | kPerl | kCSharp},
    {"elsif", kPerl},
    {"endgrent", kPerl},
    {"endhostent", kPerl},
    {"endnetent", kPerl},
    {"endprotoent", kPerl},
    {"endpwent", kPerl},
    {"endservent", kPerl},
    {"enum", kCpp | kCSharp},
    {"eof", kPerl},
    {"eq", kPerl},
    {"errno", kGenerated},
    {"eval", kPerl},
    {"evalbytes", kPerl},
    {"event", kCSharp},
    {"except", kPython},
    {"exec", kPerl},
    {"exists", kPerl},
    {"exit", kPerl},
    {"exp", kPerl},
    {"explicit", kCpp | kCSharp},
    {"export", kCpp},
    {"extern", kCpp | kCSharp},
    {"false", kCpp | kCSharp},
    {"fc", kPerl},
    {"fcntl", kPerl},
    {"fileno", kPerl},
    {"finally", kPython | kCSharp},
    {"fixed", kCSharp},
    {"float", kCpp | kCSharp},
    {"flock", kPerl},
    {"for", kCpp | kPython | kPerl | kCSharp},
    {"foreach", kPerl | kCSharp},
    {"fork", kPerl},
    {"format", kPerl},
    {"formline", kPerl},
    {"friend", kCpp},
    {"from", kPython},
    {"ge", kPerl},
    {"getc", kPerl},
    {"getgrent", kPerl},
    {"getgrgid", kPerl},
    {"getgrnam", kPerl},
    {"gethostbyaddr", kPerl},
    {"gethostbyname", kPerl},
    {"gethostent", kPerl},
    {"getlogin", kPerl},
    {"getnetbyaddr", kPerl},
    {"getnetbyname", kPerl},
    {"getnetent", kPerl},
    {"getpeername", kPerl},
    {"getpgrp", kPerl},
    {"getppid", kPerl},
    {"getpriority", kPerl},
    {"getprotobyname", kPerl},
    {"getprotobynumber", kPerl},
    {"getprotoent", kPerl},
    {"getpwent", kPerl},
    {"getpwnam", kPerl},
    {"getpwuid", kPerl},
    {"getservbyname", kPerl},
    {"getservbyport", kPerl},
    {"getservent", kPerl},
    {"getsockname", kPerl},
    {"getsockopt", kPerl},
    {"gettext", kGenerated},
    {"given", kPerl},
    {"glob", kPerl},
    {"global", kPython},
    {"gmtime", kPerl},
    {"goto", kCpp | kPerl | kCSharp},
    {"grep", kPerl},
    {"gt", kPerl},
    {"hex", kPerl},
    {"if", kCpp | kPython | kPerl | kCSharp},
    {"implicit", kCSharp},
    {"import", kPython},
    {"in", kPython | kCSharp},
    {"index", kPerl | kGenerated},
    {"inline", kCpp},
    {"int", kCpp | kPerl | kCSharp},
    {"interface", kCSharp},
    {"internal", kCSharp},
    {"ioctl", kPerl},
    {"is", kPython | kCSharp},
    {"join", kPerl},
    {"keys", kPerl},
    {"kill", kPerl},
    {"lambda", kPython},
    {"last", kPerl},
    {"lc", kPerl},
    {"lcfirst", kPerl},
    {"le", kPerl},
    {"length", kPerl},
    {"link", kPerl},
    {"linux", kGenerated},
    {"listen", kPerl},
    {"local", kPerl},
    {"localtime", kPerl},
    {"lock", kPerl | kCSharp},
    {"log", kPerl},
    {"long", kCpp | kCSharp},
    {"lstat", kPerl},
    {"lt", kPerl},
    {"m", kPerl},
    {"main", kGenerated},
    {"map", kPerl},
    {"mkdir", kPerl},
    {"msgctl", kPerl},
    {"msgget", kPerl},
    {"msgrcv", kPerl},
    {"msgsnd", kPerl},
    {"mutable", kCpp},
    {"my", kPerl},
    {"namespace", kCpp | kCSharp},
    {"ne", kPerl},
    {"new", kCpp | kCSharp},
    {"next", kPerl},
    {"no", kPerl},
    {"noexcept", kCpp},
    {"nonlocal", kPython},
    {"not", kCpp | kPython | kPerl},
    {"not_eq", kCpp},
    {"null", kCSharp},
    {"nullptr", kCpp},
    {"object", kCSharp},
    {"oct", kPerl},
    {"open", kPerl},
    {"opendir", kPerl},
    {"operator", kCpp | kCSharp},
    {"or", kCpp | kPython | kPerl},
    {"or_eq", kCpp},
    {"ord", kPerl},
    {"our", kPerl},
    {"out", kCSharp},
    {"override", kCSharp},
    {"pack", kPerl},
    {"package", kPerl},
    {"params", kCSharp},
    {"parent", kGenerated},
    {"pass", kPython},
    {"pipe", kPerl},
    {"pop", kPerl},
    {"pos", kPerl},
    {"print", kPerl},
    {"printf", kPerl},
    {"private", kCpp | kCSharp},
    {"protected", kCpp | kCSharp},
    {"prototype", kPerl},
    {"public", kCpp | kCSharp},
    {"push", kPerl},
    {"q", kPerl},
    {"qq", kPerl},
    {"qr", kPerl},
    {"quotemeta", kPerl},
    {"qw", kPerl},
    {"qx", kPerl},
    {"raise", kPython},
    {"rand", kPerl},
    {"read", kPerl},
    {"readdir", kPerl},
    {"readline", kPerl},
    {"readlink", kPerl},
    {"readonly", kCSharp},
    {"readpipe", kPerl},
    {"recv", kPerl},
    {"redo", kPerl},
    {"ref", kPerl | kCSharp},
    {"register", kCpp},
    {"reinterpret_cast", kCpp},
    {"rename", kPerl},
    {"require", kPerl},
    {"requires", kCpp},
    {"reset", kPerl},
    {"return", kCpp | kPython | kPerl | kCSharp},
    {"reverse", kPerl},
    {"rewinddir", kPerl},
    {"rindex", kPerl},
    {"rmdir", kPerl},
    {"s", kPerl},
    {"say", kPerl},
    {"sbyte", kCSharp},
    {"scalar", kPerl},
    {"sealed", kCSharp},
    {"seek", kPerl},
    {"seekdir", kPerl},
    {"select", kPerl},
    {"semctl", kPerl},
    {"semget", kPerl},
    {"semop", kPerl},
    {"send", kPerl},
    {"set_sizer", kGenerated},
    {"setgrent", kPerl},
    {"sethostent", kPerl},
    {"setnetent", kPerl},
    {"setpgrp", kPerl},
    {"setpriority", kPerl},
    {"setprotoent", kPerl},
    {"setpwent", kPerl},
    {"setservent", kPerl},
    {"setsockopt", kPerl},
    {"shift", kPerl},
    {"shmctl", kPerl},
    {"shmget", kPerl},
    {"shmread", kPerl},
    {"shmwrite", kPerl},
    {"short", kCpp | kCSharp},
    {"shutdown", kPerl},
    {"signed", kCpp},
    {"sin", kPerl},
    {"sizeof", kCpp | kCSharp},
    {"sleep", kPerl},
    {"socket", kPerl},
    {"socketpair", kPerl},
    {"sort", kPerl},
    {"splice", kPerl},
    {"split", kPerl},
    {"sprintf", kPerl},
    {"sqrt", kPerl},
    {"srand", kPerl},
    {"stackalloc", kCSharp},
    {"stat", kPerl},
    {"state", kPerl},
    {"static", kCpp | kCSharp},
    {"static_assert", kCpp},
    {"static_cast", kCpp},
    {"stderr", kGenerated},
    {"stdin", kGenerated},
    {"stdout", kGenerated},
    {"string", kCSharp},
    {"struct", kCpp | kCSharp},
    {"study", kPerl},
    {"sub", kPerl},
    {"substr", kPerl},
    {"switch", kCpp | kCSharp},
    {"symlink", kPerl},
    {"syscall", kPerl},
    {"sysopen", kPerl},
    {"sysread", kPerl},
    {"sysseek", kPerl},
    {"system", kPerl},
    {"syswrite", kPerl},
    {"tell", kPerl},
    {"telldir", kPerl},
    {"template", kCpp},
    {"this", kCpp | kCSharp},
    {"thread_local", kCpp},
    {"throw", kCpp | kCSharp},
    {"tie", kPerl},
    {"tied", kPerl},
    {"time", kPerl},
    {"times", kPerl},
    {"tr", kPerl},
    {"true", kCpp | kCSharp},
    {"truncate", kPerl},
    {"try", kCpp | kPython | kCSharp},
    {"typedef", kCpp},
    {"typeid", kCpp},
    {"typename", kCpp},
    {"typeof", kCSharp},
    {"uc", kPerl},
    {"ucfirst", kPerl},
    {"uint", kCSharp},
    {"ulong", kCSharp},
    {"umask", kPerl},
    {"unchecked", kCSharp},
    {"undef", kPerl},
    {"union", kCpp},
    {"unix", kGenerated},
    {"unless", kPerl},
    {"unlink", kPerl},
    {"unpack", kPerl},
    {"unsafe", kCSharp},
    {"unshift", kPerl},
    {"unsigned", kCpp},
    {"untie", kPerl},
    {"until", kPerl},
    {"use", kPerl},
    {"ushort", kCSharp},
    {"using", kCpp | kCSharp},
    {"utime", kPerl},
    {"values", kPerl},
    {"vec", kPerl},
    {"virtual", kCpp | kCSharp},
    {"void", kCpp | kCSharp},
    {"volatile", kCpp | kCSharp},
    {"wait", kPerl},
    {"waitpid", kPerl},
    {"wantarray", kPerl},
    {"warn", kPerl},
    {"wchar_t", kCpp},
    {"when", kPerl},
    {"while", kCpp | kPython | kPerl | kCSharp},
    {"with", kPython},
    {"write", kPerl},
    {"x", kPerl},
    {"xor", kCpp | kPerl},
    {"xor_eq", kCpp},
    {"y", kPerl},
    {"yield", kPython},
};

// The reserved words by their bytes, made once: a check over a whole
// document looks up every name.
const NameIndex& ReservedWordIndex()
{
    // A function's static object is made on the first call and, by the language's rules, once even
    // if several threads arrive together. The value stored with a word is its row number, which
    // leads back to the language bits.
    static const NameIndex index = [] {
        NameIndex made;
        for (size_t i = 0; i < std::size(kReservedWords); ++i)
            made.Add(kReservedWords[i].word, static_cast<int>(i));
        return made;
    }();
    return index;
}

// The languages that reserve name, given as its bytes, or 0.
unsigned ReservedInBytes(std::string_view bytes)
{
    // Row 0 is a valid result, so the test must be for zero or more and not for a nonzero number.
    // The numbered variables below cannot be rows, as there is no end to them.
    const int found = ReservedWordIndex().Find(bytes);
    if (found >= 0)
        return kReservedWords[found].languages;
    // The variables of the generated functions: item0, item1 ... and the
    // entry arrays strs0, strs1 ...
    if (bytes.size() < 5 || (bytes[0] != 'i' && bytes[0] != 's'))
        return 0;
    // A stem counts only with at least one digit and nothing but digits after it. For "item12", n
    // is 4, the first four bytes match and the rest is "12", so the name is taken. "items" and
    // "strs1a" stay free, and "item" alone has already left at the length test.
    for (std::string_view stem : {std::string_view("item"), std::string_view("strs")}) {
        const size_t n = stem.size();
        if (bytes.size() > n && bytes.compare(0, n, stem) == 0 &&
            bytes.find_first_not_of("0123456789", n) == std::string_view::npos)
            return kGenerated;
    }
    return 0;
}

// A name's characters as bytes, when every one is ASCII: names are looked
// up by their bytes. Short names stay in the object, without a heap block.
class AsciiName
{
public:
    // Copies the characters one by one and stops at the first that is not ASCII. The object then
    // reports false from IsAscii and holds no bytes.
    explicit AsciiName(const wxString& name)
    {
        // In a build where wxString keeps UTF-8, length() counts characters and not bytes. That is
        // still enough: all characters before the first non-ASCII one take one byte each, so its
        // first byte lies within the counted range and is found.
        const size_t length = name.length();
        const wxStringCharType* text = name.wx_str();
        char* bytes = m_short;
        // A name of exactly 64 characters still fits, because no terminating zero is stored.
        if (length > sizeof m_short) {
            m_long.resize(length);
            bytes = &m_long[0];
        }
        for (size_t i = 0; i < length; ++i) {
            // The character type may be a signed char, whose values above 0x7f are negative. The
            // cast turns them into very large numbers, so the single comparison catches them for
            // narrow and wide types alike.
            const auto c = static_cast<unsigned long>(text[i]);
            if (c >= 0x80) {
                m_ascii = false;
                return;
            }
            bytes[i] = static_cast<char>(c);
        }
        // Set only after the whole name has been copied, so a half-copied name is never visible.
        m_bytes = std::string_view(bytes, length);
    }
    // m_bytes may point into this object's own m_short; a copied object would keep pointing at the
    // buffer of the one it came from.
    AsciiName(const AsciiName&) = delete;
    AsciiName& operator=(const AsciiName&) = delete;

    // Ask this before using Bytes(): an empty name and a name that is not ASCII both give an empty
    // view, and only this flag tells them apart.
    bool IsAscii() const { return m_ascii; }
    // The view is valid only as long as this object lives, and it is not terminated by a zero.
    std::string_view Bytes() const { return m_bytes; }

private:
    // Left uninitialised on purpose of speed or not, its contents mean something only within the
    // range of m_bytes.
    char m_short[64];
    std::string m_long;
    // Refers to m_short for names of up to 64 characters and to m_long for longer ones.
    std::string_view m_bytes;
    bool m_ascii = true;
};

// The languages that reserve name, or 0. Only plain ASCII names get here.
unsigned ReservedIn(const wxString& name)
{
    // The local object must outlive the look-up, since the look-up reads the bytes through a view
    // into it.
    const AsciiName bytes(name);
    return bytes.IsAscii() ? ReservedInBytes(bytes.Bytes()) : 0;
}

// "C++", "C++ and Python", "C++, Python and C#".
wxString LanguageList(unsigned languages)
{
    // Perl before C#, as the reserved-word table's bits go.
    static const CodeLanguage kListOrder[] = {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl,
                                              CodeLanguage::CSharp};
    // The kGenerated bit matches no language row and so adds no name. A mask without a language
    // bit gives an empty text, which is why the caller tests for a language first.
    wxArrayString names;
    for (CodeLanguage language : kListOrder)
        if (languages & LanguageRow(language).keywordBit)
            names.Add(LanguageName(language));
    wxString text;
    // The separator goes before each name but the first, and the last one gets the translated
    // "and". For "try", with the bits 1 | 2 | 8 = 11, the steps add the C++ name, then a comma and
    // Python, then "and" and C#.
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text << (i + 1 == names.size() ? _(" and ") : wxString(", "));
        text << names[i];
    }
    return text;
}

// Every identifier of the toolkit's standard range (enum wxStandardID of
// wx/defs.h), in byte order, with the bindings that lack a name for it:
// there the writers give its value instead.
const StockIdentifier kStockIdentifiers[] = {
    {"wxID_ABORT", wxID_ABORT, 0},
    {"wxID_ABOUT", wxID_ABOUT, 0},
    {"wxID_ADD", wxID_ADD, 0},
    {"wxID_ANY", wxID_ANY, 0},
    {"wxID_APPLY", wxID_APPLY, 0},
    {"wxID_AUTO_HIGHEST", wxID_AUTO_HIGHEST, kStockNotInPerl},
    {"wxID_AUTO_LOWEST", wxID_AUTO_LOWEST, kStockNotInPerl},
    {"wxID_BACKWARD", wxID_BACKWARD, 0},
    {"wxID_BOLD", wxID_BOLD, 0},
    {"wxID_BOTTOM", wxID_BOTTOM, kStockNotInPerl},
    {"wxID_CANCEL", wxID_CANCEL, 0},
    {"wxID_CDROM", wxID_CDROM, kStockNotInPerl},
    {"wxID_CLEAR", wxID_CLEAR, 0},
    {"wxID_CLOSE", wxID_CLOSE, 0},
    {"wxID_CLOSE_ALL", wxID_CLOSE_ALL, 0},
    {"wxID_CLOSE_FRAME", wxID_CLOSE_FRAME, 0},
    {"wxID_CONTEXT_HELP", wxID_CONTEXT_HELP, 0},
    {"wxID_CONVERT", wxID_CONVERT, kStockNotInPerl},
    {"wxID_COPY", wxID_COPY, 0},
    {"wxID_CUT", wxID_CUT, 0},
    {"wxID_DEFAULT", wxID_DEFAULT, 0},
    {"wxID_DELETE", wxID_DELETE, 0},
    {"wxID_DOWN", wxID_DOWN, 0},
    {"wxID_DUPLICATE", wxID_DUPLICATE, 0},
    {"wxID_EDIT", wxID_EDIT, 0},
    {"wxID_EXECUTE", wxID_EXECUTE, kStockNotInPerl},
    {"wxID_EXIT", wxID_EXIT, 0},
    {"wxID_FILE", wxID_FILE, 0},
    {"wxID_FILE1", wxID_FILE1, 0},
    {"wxID_FILE2", wxID_FILE2, 0},
    {"wxID_FILE3", wxID_FILE3, 0},
    {"wxID_FILE4", wxID_FILE4, 0},
    {"wxID_FILE5", wxID_FILE5, 0},
    {"wxID_FILE6", wxID_FILE6, 0},
    {"wxID_FILE7", wxID_FILE7, 0},
    {"wxID_FILE8", wxID_FILE8, 0},
    {"wxID_FILE9", wxID_FILE9, 0},
    {"wxID_FILECTRL", wxID_FILECTRL, kStockNotInPerl},
    {"wxID_FILEDLGG", wxID_FILEDLGG, 0},
    {"wxID_FIND", wxID_FIND, 0},
    {"wxID_FIRST", wxID_FIRST, kStockNotInPerl},
    {"wxID_FLOPPY", wxID_FLOPPY, kStockNotInPerl},
    {"wxID_FORWARD", wxID_FORWARD, 0},
    {"wxID_HARDDISK", wxID_HARDDISK, kStockNotInPerl},
    {"wxID_HELP", wxID_HELP, 0},
    {"wxID_HELP_COMMANDS", wxID_HELP_COMMANDS, 0},
    {"wxID_HELP_CONTENTS", wxID_HELP_CONTENTS, 0},
    {"wxID_HELP_CONTEXT", wxID_HELP_CONTEXT, 0},
    {"wxID_HELP_INDEX", wxID_HELP_INDEX, 0},
    {"wxID_HELP_PROCEDURES", wxID_HELP_PROCEDURES, 0},
    {"wxID_HELP_SEARCH", wxID_HELP_SEARCH, 0},
    {"wxID_HIGHEST", wxID_HIGHEST, 0},
    {"wxID_HOME", wxID_HOME, 0},
    {"wxID_ICONIZE_FRAME", wxID_ICONIZE_FRAME, 0},
    {"wxID_IGNORE", wxID_IGNORE, 0},
    {"wxID_INDENT", wxID_INDENT, 0},
    {"wxID_INDEX", wxID_INDEX, 0},
    {"wxID_INFO", wxID_INFO, kStockNotInPerl},
    {"wxID_ITALIC", wxID_ITALIC, 0},
    {"wxID_JUMP_TO", wxID_JUMP_TO, kStockNotInPerl},
    {"wxID_JUSTIFY_CENTER", wxID_JUSTIFY_CENTER, 0},
    {"wxID_JUSTIFY_FILL", wxID_JUSTIFY_FILL, 0},
    {"wxID_JUSTIFY_LEFT", wxID_JUSTIFY_LEFT, 0},
    {"wxID_JUSTIFY_RIGHT", wxID_JUSTIFY_RIGHT, 0},
    {"wxID_LAST", wxID_LAST, kStockNotInPerl},
    {"wxID_LOWEST", wxID_LOWEST, 0},
    {"wxID_MAXIMIZE_FRAME", wxID_MAXIMIZE_FRAME, 0},
    {"wxID_MDI_WINDOW_ARRANGE_ICONS", wxID_MDI_WINDOW_ARRANGE_ICONS, kStockNotInPerl},
    {"wxID_MDI_WINDOW_CASCADE", wxID_MDI_WINDOW_CASCADE, kStockNotInPerl},
    {"wxID_MDI_WINDOW_FIRST", wxID_MDI_WINDOW_FIRST, kStockNotInPerl},
    {"wxID_MDI_WINDOW_LAST", wxID_MDI_WINDOW_LAST, kStockNotInPerl},
    {"wxID_MDI_WINDOW_NEXT", wxID_MDI_WINDOW_NEXT, kStockNotInPerl},
    {"wxID_MDI_WINDOW_PREV", wxID_MDI_WINDOW_PREV, kStockNotInPerl},
    {"wxID_MDI_WINDOW_TILE_HORZ", wxID_MDI_WINDOW_TILE_HORZ, kStockNotInPerl},
    {"wxID_MDI_WINDOW_TILE_VERT", wxID_MDI_WINDOW_TILE_VERT, kStockNotInPerl},
    {"wxID_MORE", wxID_MORE, 0},
    {"wxID_MOVE_FRAME", wxID_MOVE_FRAME, 0},
    {"wxID_NETWORK", wxID_NETWORK, kStockNotInPerl},
    {"wxID_NEW", wxID_NEW, 0},
    {"wxID_NO", wxID_NO, 0},
    {"wxID_NONE", wxID_NONE, kStockNotInPerl},
    {"wxID_NOTOALL", wxID_NOTOALL, 0},
    {"wxID_OK", wxID_OK, 0},
    {"wxID_OPEN", wxID_OPEN, 0},
    {"wxID_OSX_HIDE", wxID_OSX_HIDE, kStockNotInPython | kStockNotInPerl},
    {"wxID_OSX_HIDEOTHERS", wxID_OSX_HIDEOTHERS, kStockNotInPython | kStockNotInPerl},
    {"wxID_OSX_MENU_FIRST", wxID_OSX_MENU_FIRST, kStockNotInPython | kStockNotInPerl},
    {"wxID_OSX_MENU_LAST", wxID_OSX_MENU_LAST, kStockNotInPython | kStockNotInPerl},
    {"wxID_OSX_SERVICES", wxID_OSX_SERVICES, kStockNotInPython | kStockNotInPerl},
    {"wxID_OSX_SHOWALL", wxID_OSX_SHOWALL, kStockNotInPython | kStockNotInPerl},
    {"wxID_PAGE_SETUP", wxID_PAGE_SETUP, 0},
    {"wxID_PASTE", wxID_PASTE, 0},
    {"wxID_PREFERENCES", wxID_PREFERENCES, 0},
    {"wxID_PREVIEW", wxID_PREVIEW, 0},
    {"wxID_PRINT", wxID_PRINT, 0},
    {"wxID_PRINT_SETUP", wxID_PRINT_SETUP, 0},
    {"wxID_PROPERTIES", wxID_PROPERTIES, 0},
    {"wxID_REDO", wxID_REDO, 0},
    {"wxID_REFRESH", wxID_REFRESH, 0},
    {"wxID_REMOVE", wxID_REMOVE, 0},
    {"wxID_REPLACE", wxID_REPLACE, 0},
    {"wxID_REPLACE_ALL", wxID_REPLACE_ALL, 0},
    {"wxID_RESET", wxID_RESET, 0},
    {"wxID_RESIZE_FRAME", wxID_RESIZE_FRAME, 0},
    {"wxID_RESTORE_FRAME", wxID_RESTORE_FRAME, 0},
    {"wxID_RETRY", wxID_RETRY, 0},
    {"wxID_REVERT", wxID_REVERT, 0},
    {"wxID_REVERT_TO_SAVED", wxID_REVERT_TO_SAVED, 0},
    {"wxID_SAVE", wxID_SAVE, 0},
    {"wxID_SAVEAS", wxID_SAVEAS, 0},
    {"wxID_SELECTALL", wxID_SELECTALL, 0},
    {"wxID_SELECT_COLOR", wxID_SELECT_COLOR, kStockNotInPerl},
    {"wxID_SELECT_FONT", wxID_SELECT_FONT, kStockNotInPerl},
    {"wxID_SEPARATOR", wxID_SEPARATOR, 0},
    {"wxID_SETUP", wxID_SETUP, 0},
    {"wxID_SORT_ASCENDING", wxID_SORT_ASCENDING, kStockNotInPerl},
    {"wxID_SORT_DESCENDING", wxID_SORT_DESCENDING, kStockNotInPerl},
    {"wxID_SPELL_CHECK", wxID_SPELL_CHECK, kStockNotInPerl},
    {"wxID_STATIC", wxID_STATIC, 0},
    {"wxID_STOP", wxID_STOP, 0},
    {"wxID_STRIKETHROUGH", wxID_STRIKETHROUGH, kStockNotInPerl},
    {"wxID_SYSTEM_MENU", wxID_SYSTEM_MENU, 0},
    {"wxID_TOP", wxID_TOP, kStockNotInPerl},
    {"wxID_UNDELETE", wxID_UNDELETE, 0},
    {"wxID_UNDERLINE", wxID_UNDERLINE, 0},
    {"wxID_UNDO", wxID_UNDO, 0},
    {"wxID_UNINDENT", wxID_UNINDENT, 0},
    {"wxID_UP", wxID_UP, 0},
    {"wxID_VIEW_DETAILS", wxID_VIEW_DETAILS, 0},
    {"wxID_VIEW_LARGEICONS", wxID_VIEW_LARGEICONS, 0},
    {"wxID_VIEW_LIST", wxID_VIEW_LIST, 0},
    {"wxID_VIEW_SMALLICONS", wxID_VIEW_SMALLICONS, 0},
    {"wxID_VIEW_SORTDATE", wxID_VIEW_SORTDATE, 0},
    {"wxID_VIEW_SORTNAME", wxID_VIEW_SORTNAME, 0},
    {"wxID_VIEW_SORTSIZE", wxID_VIEW_SORTSIZE, 0},
    {"wxID_VIEW_SORTTYPE", wxID_VIEW_SORTTYPE, 0},
    {"wxID_YES", wxID_YES, 0},
    {"wxID_YESTOALL", wxID_YESTOALL, 0},
    {"wxID_ZOOM_100", wxID_ZOOM_100, 0},
    {"wxID_ZOOM_FIT", wxID_ZOOM_FIT, 0},
    {"wxID_ZOOM_IN", wxID_ZOOM_IN, 0},
    {"wxID_ZOOM_OUT", wxID_ZOOM_OUT, 0},
};

// The names the toolkit's C++ headers define with a "wx" prefix, in byte
// order (scripts/toolkit_names.sh writes the list).
const char* const kToolkitNames[] = {
#include "model/ToolkitNames.inc"
};

// Reads the stored characters directly. The length is tested first, so a name of one character is
// never read past its end. Capitals matter: "WX" does not count.
bool BeginsWithWx(const wxString& name)
{
    const wxStringCharType* text = name.wx_str();
    return name.length() >= 2 && text[0] == 'w' && text[1] == 'x';
}

// Written out as ranges because the usual letter tests can accept accented letters, depending on
// the locale, and the rule allows ASCII only.
bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// How a character the rule refuses is shown in a message.
wxString ShownCharacter(wxUniChar c)
{
    // The blank and the tab are handled before the range of control characters; otherwise a tab
    // would be shown as "the control character 9".
    if (c == ' ')
        return _("a blank");
    if (c == '\t')
        return _("a tab");
    // These have no visible shape, so the message gives the number: 0x7f appears as 127.
    if (c < 0x20 || c == 0x7f)
        return wxString::Format(_("the control character %u"), unsigned(c.GetValue()));
    return wxString::Format("\"%s\"", wxString(c));
}

// wxTRANSLATE only marks the text for the translation catalogue and leaves it in English. The
// translation happens through wxGetTranslation when a message is made, since this constant exists
// before a language has been chosen.
const char* const kMadeOf =
    wxTRANSLATE("A name in generated code is made of the letters a-z and A-Z, digits and \"_\", and does not "
                "begin with a digit.");

// The fault of a name that is not empty, without the kind's own rules.
wxString PlainIdentifierFault(const wxString& name)
{
    // Runs first so that the later steps see nothing but ASCII letters, digits and underscores.
    // The first refused character is the one reported: "9 a" is faulted for its blank, not for its
    // leading digit.
    for (wxUniChar c : name)
        if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'))
            return wxString::Format(_("The name \"%s\" holds %s. %s"), name, ShownCharacter(c),
                                    wxGetTranslation(kMadeOf));
    // Reads the first character without a length test, which is why callers must rule out the
    // empty name beforehand.
    if (IsAsciiDigit(name[0]))
        return wxString::Format(_("The name \"%s\" begins with a digit. %s"), name, wxGetTranslation(kMadeOf));
    // Covers the table's words as well as the numbered variables such as "item0".
    if (const unsigned languages = ReservedIn(name)) {
        // A real keyword takes precedence over a name the generated code uses. "index" has 20, and
        // 20 & ~16 leaves 4, so the message names Perl; "main" has only 16, leaves 0 and gets the
        // message below.
        if (languages & ~unsigned(kGenerated))
            return wxString::Format(_("The name \"%s\" is a keyword of %s and cannot name anything in "
                                      "generated code."),
                                    name, LanguageList(languages));
        return wxString::Format(_("The name \"%s\" is used by the generated code itself (or by the C library "
                                  "it includes) and cannot name anything else."),
                                name);
    }
    // C++ keeps these for the compiler and its library; "_" alone is the
    // translation macro of generated C++ and Python.
    if (name == "_" || name.Contains("__") || (name[0] == '_' && name.length() > 1 && name[1] >= 'A' && name[1] <= 'Z'))
        return wxString::Format(_("The name \"%s\" is kept for the C++ compiler: a name may not contain two "
                                  "underscores in a row, begin with an underscore and a capital letter, or be "
                                  "\"_\" alone."),
                                name);
    // An empty text means that no fault was found.
    return wxString();
}

// Whether a name passes the rule of PlainIdentifierFault, found in one pass
// over its characters without making any text: nearly every name of a
// document does, and the writers check them all before each output.
bool PassesPlainRule(const wxString& name)
{
    // Must refuse exactly what PlainIdentifierFault refuses. If this pass were stricter,
    // IdentifierFault would return no message for a name that IsCodeIdentifier rejects; if it were
    // looser, a bad name would get through both.
    const size_t n = name.length();
    const wxStringCharType* text = name.wx_str();
    // The empty name is refused here, before any character is looked at as part of the name.
    if (n == 0 || (text[0] >= '0' && text[0] <= '9'))
        return false;
    // The bytes are gathered during the same pass that checks the characters, so the look-up at
    // the end needs no second walk. Names of up to 64 characters need no heap block.
    char shortBytes[64];
    std::string longBytes;
    char* bytes = shortBytes;
    if (n > sizeof shortBytes) {
        longBytes.resize(n);
        bytes = &longBytes[0];
    }
    // Holds the previous character to find two underscores in a row. It starts as 0, so a single
    // leading underscore is not mistaken for the second of a pair.
    wxStringCharType before = 0;
    for (size_t i = 0; i < n; ++i) {
        const wxStringCharType c = text[i];
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // In "a__b" the second underscore, at position 2, meets an underscore in before and ends
        // the pass. "a_b_c" goes through, as a letter comes between.
        if (!word || (c == '_' && before == '_'))
            return false;
        // The narrowing loses nothing, because the test above has let only ASCII characters
        // through.
        bytes[i] = static_cast<char>(c);
        before = c;
    }
    // The length test guards the read of the second character. "_" and "_Name" are refused;
    // "_name" and "_1" pass.
    if (text[0] == '_' && (n == 1 || (text[1] >= 'A' && text[1] <= 'Z')))
        return false;
    // Comes last because it needs all the bytes in place, and it is spared for names that have
    // already failed.
    return ReservedInBytes(std::string_view(bytes, n)) == 0;
}

// The toolkit's names by their bytes, made at the first look-up.
const NameIndex& ToolkitNameIndex()
{
    // The names come from the included list. The stored positions serve only to tell a hit from a
    // miss, as IsToolkitName asks for nothing more.
    static const NameIndex index = [] {
        NameIndex made;
        for (size_t i = 0; i < std::size(kToolkitNames); ++i)
            made.Add(kToolkitNames[i], static_cast<int>(i));
        return made;
    }();
    return index;
}

// The standard identifiers by their bytes. Here the position matters: FindStockIdentifier turns it
// into a pointer to the table's row.
const NameIndex& StockIdentifierIndex()
{
    static const NameIndex index = [] {
        NameIndex made;
        for (size_t i = 0; i < std::size(kStockIdentifiers); ++i)
            made.Add(kStockIdentifiers[i].name, static_cast<int>(i));
        return made;
    }();
    return index;
}

}  // namespace

// Gives the row of a standard identifier, or null when the name is not in the table. The row lives
// in a constant table for the whole run, so the caller must not free it and may keep the pointer.
const StockIdentifier* FindStockIdentifier(const wxString& name)
{
    // All names in the table begin with "wx", so other names are turned away without a look-up,
    // and without building the index.
    if (!BeginsWithWx(name))
        return nullptr;
    const AsciiName bytes(name);
    // A name with characters outside ASCII gets -1, the same as a name that is not found.
    const int found = bytes.IsAscii() ? StockIdentifierIndex().Find(bytes.Bytes()) : -1;
    return found >= 0 ? &kStockIdentifiers[found] : nullptr;
}

// Together with StockIdentifiersEnd this gives the half-open range of the table, in the byte order
// of the names.
const StockIdentifier* StockIdentifiersBegin()
{
    return std::begin(kStockIdentifiers);
}

// Points one past the last row: a bound for a loop, not a row to read.
const StockIdentifier* StockIdentifiersEnd()
{
    return std::end(kStockIdentifiers);
}

// A "wx" name that the list lacks gives false, so a user's own name with that prefix is not
// refused here.
bool IsToolkitName(const wxString& name)
{
    if (!BeginsWithWx(name))
        return false;
    const AsciiName bytes(name);
    return bytes.IsAscii() && ToolkitNameIndex().Find(bytes.Bytes()) >= 0;
}

// Returns the message for a name that cannot be used as this kind, or an empty text when it can.
// IsCodeIdentifier goes through the same tests in the same order, so a change to one belongs in
// the other.
wxString IdentifierFault(const wxString& name, CodeNameKind kind)
{
    // Has to come first, since the steps below count on a name with at least one character.
    // Identifier names and bitmap identifiers may be left out; the other kinds may not.
    if (name.empty()) {
        if (kind == CodeNameKind::IdName || kind == CodeNameKind::BitmapId)
            return wxString();
        return _("The name is empty: generated code needs a name here.");
    }
    if (BeginsWithWx(name)) {
        // The exception for standard identifiers must come before the toolkit test, which could
        // otherwise refuse them. It holds for identifier names only: "wxID_OK" is accepted as an
        // IdName, while under another kind it goes on to the toolkit test.
        if (kind == CodeNameKind::IdName && FindStockIdentifier(name))
            return wxString();
        // A "wx" name the toolkit doesn't define is the user's own; one it
        // does define would clash with the toolkit's in generated C++ (a
        // constant, function or class declared twice, or a macro expanded
        // in its place).
        if (IsToolkitName(name))
            return wxString::Format(_("The name \"%s\" is defined by the toolkit, and the names it defines belong to "
                                      "the toolkit: in generated code it would clash with the toolkit's own. Choose "
                                      "a name of your own."),
                                    name);
    }
    // The usual way out, without making any text. A "wx" name the toolkit does not define comes
    // here too and must obey the same rule as other names.
    if (PassesPlainRule(name))
        return wxString();
    // Goes over the name again, this time to find which part of the rule it breaks and to word it.
    return PlainIdentifierFault(name);
}

// The quick form of IdentifierFault: true where that function would return an empty text, but
// without building a message.
bool IsCodeIdentifier(const wxString& name, CodeNameKind kind)
{
    // Must agree with the empty case in IdentifierFault, as the plain pass below refuses an empty
    // name whatever its kind.
    if (name.empty())
        return kind == CodeNameKind::IdName || kind == CodeNameKind::BitmapId;
    if (BeginsWithWx(name)) {
        // As in IdentifierFault, this must stand before the toolkit test.
        if (kind == CodeNameKind::IdName && FindStockIdentifier(name))
            return true;
        if (IsToolkitName(name))
            return false;
    }
    return PassesPlainRule(name);
}

// Tells whether one given language reserves the word, leaving aside names that are reserved only
// because generated code uses them.
bool IsKeywordOf(const wxString& word, CodeLanguage language)
{
    // Checked by the compiler: if a row's bit and the table's bit drifted apart, the expression
    // below would answer for the wrong language.
    static_assert(LanguageRow(CodeLanguage::Cpp).keywordBit == kCpp &&
                      LanguageRow(CodeLanguage::Python).keywordBit == kPython &&
                      LanguageRow(CodeLanguage::Perl).keywordBit == kPerl &&
                      LanguageRow(CodeLanguage::CSharp).keywordBit == kCSharp,
                  "the rows' bits are the reserved-word table's");
    // For "index", with 20, Perl gives 20 & 4 = 4 and so true, while C++ gives 20 & 1 = 0 and so
    // false. "main" has only the kGenerated bit and is false for all four languages.
    return IsPlainIdentifier(word) && (ReservedIn(word) & LanguageRow(language).keywordBit & ~unsigned(kGenerated)) != 0;
}

// Checks a style text, names joined by "|", piece by piece and returns the message for the first
// bad piece, or an empty text when all pass. An empty style text is itself a fault, since it makes
// one empty piece.
wxString StyleTextFault(const wxString& text)
{
    size_t start = 0;
    for (;;) {
        // For "wxA|b" the first round finds the sign at 3 and takes "wxA"; the next starts at 4,
        // finds no further sign and takes "b" up to the length, 5.
        size_t end = text.find('|', start);
        const bool last = end == wxString::npos;
        if (last)
            end = text.length();
        wxString piece = text.substr(start, end - start);
        // Trims the right end and then the left, so blanks around the signs are allowed. Blanks
        // inside a piece remain and are refused by the checks below.
        piece.Trim(true).Trim(false);
        // Also catches a sign at either end and two in a row: after "a|" the next piece starts at
        // the text's end and is empty.
        if (piece.empty())
            return wxString::Format(_("The style text \"%s\" has an empty piece: every name between the "
                                      "\"|\" signs must be there."),
                                    text);
        // Only the shape of a "wx" name is checked, not whether the toolkit defines it, so a
        // constant of the right form passes even if it does not exist.
        if (piece.StartsWith("wx")) {
            // A toolkit constant: wx and capitals, digits and "_".
            bool constant = piece.length() > 2 && piece[2] >= 'A' && piece[2] <= 'Z';
            // The loop stops at the first character that does not fit. "wxTE_LEFT" passes,
            // "wxButton" fails at its "u", and "wx" alone or "wx3D" has failed before the loop,
            // for want of a capital after the prefix.
            for (size_t i = 2; constant && i < piece.length(); ++i) {
                const wxUniChar c = piece[i];
                constant = (c >= 'A' && c <= 'Z') || IsAsciiDigit(c) || c == '_';
            }
            if (!constant)
                return wxString::Format(_("The style text \"%s\" holds \"%s\", which is no style name of the "
                                          "toolkit (wx followed by capitals, digits and \"_\")."),
                                        text, piece);
        } else {
            // Other pieces follow the rule for plain names, so a keyword is refused here too. The
            // piece is known not to be empty, as that function requires.
            const wxString fault = PlainIdentifierFault(piece);
            if (!fault.empty())
                return wxString::Format(_("The style text \"%s\" cannot be written: %s"), text, fault);
        }
        // The text is accepted only once its last piece has passed; an earlier return always
        // carries a fault.
        if (last)
            return wxString();
        // Steps over the sign, so each round starts further on and the loop comes to an end.
        start = end + 1;
    }
}

// Two names count as the same when they differ only in case, such as "OnClose" and "onclose".
// Comparing the lengths first settles most unequal pairs without looking at the characters.
bool SameFunctionName(const wxString& a, const wxString& b)
{
    return a.length() == b.length() && a.CmpNoCase(b) == 0;
}
