// Prints what the code wizards read in users' source files, for the checks
// that hold it against each language's own parser (check_structure_*.sh):
// one JSON object a line for each file named, with the classes (name, head,
// end, outer class, members; in C++ also the namespaces that hold the head,
// outermost first, each as written: "a::b", "" for an unnamed one), the
// top-level names, C++'s definitions
// outside their class, the doubts, and (with --packages) the package in
// effect at each line where it changes. Lines count from 1; a class's end
// is its last line.
// Usage: structure_dump [--packages] LANGUAGE FILE... | LANGUAGE @LIST
// LANGUAGE is cpp, cs, pl or py; @LIST names a file holding one path a line.
// A file is read as the source editor reads it (editor/SourceFile.h); one
// it would not open gets an "error" instead of the reading. A C++ file's
// quoted includes are handed to the reader as the program hands them to it
// when a wizard merges (wizards/MergeEditors.h, IncludedBeside): found
// beside the including file, read from the disk, so the macros of the
// user's own headers are known as they are to the wizards.
// STRUCTURE_DUMP_BREAK set to "namespaces" (every class at namespace level
// of no namespace), "members" (no class has a member; "subs" says the
// same for the Perl check: no package binds a name), "ends" (every class
// ends a line early, and so does the package in effect at each line),
// "outers" (no class stands in another), "nothing" (no class, name nor
// doubt read), "refuse" (a doubt over every whole file) or "phantom" (each
// class read twice, the first time running on to the file's end) prints a
// broken reading instead, to show that a check catches each; unset, or
// anything else, changes nothing.
#include "editor/SourceFile.h"
#include "reading/SourceReading.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Json(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string out = "\"";
    for (const char* c = utf8.data(); *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

std::string Names(const std::vector<DeclaredName>& names)
{
    std::string out = "[";
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? "," : "") + std::string("[") + Json(names[i].name) + "," + std::to_string(names[i].line + 1) + "]";
    return out + "]";
}

// The lines as the editor hands them to the wizards: the bytes decoded as
// the editor decodes a file it opens (a byte order mark dropped, a declared
// coding read as declared, other bytes than UTF-8 as ISO-8859-15), split at
// its line ends, every character kept (a NUL too). Empty, with the reason in *error, when the editor would
// not open the file.
bool ReadLines(const std::string& path, SourceLines* lines, std::string* error)
{
    std::string bytes;
    FileStamp stamp;
    wxString why;
    if (ReadSourceFile(wxString::FromUTF8(path), bytes, stamp, &why) != SourceReadResult::Read) {
        *error = why.empty() ? std::string("no such file") : std::string(why.utf8_str());
        return false;
    }
    const DecodedSource decoded = DecodeSourceBytes(std::move(bytes));
    if (!decoded.refusal.empty()) {
        *error = decoded.refusal.utf8_str();
        return false;
    }
    *lines = SourceTextLines(decoded.text);
    return true;
}

IncludedFiles IncludedBeside(const std::string& path)
{
    wxFileName source(wxString::FromUTF8(path));
    source.MakeAbsolute();
    const wxString directory = source.GetPath();
    return IncludedFilesFound(directory, IncludeSearch());
}

// The reading broken on purpose, as STRUCTURE_DUMP_BREAK asks (see above).
void Break(SourceStructure* structure, int lines)
{
    const char* asked = std::getenv("STRUCTURE_DUMP_BREAK");
    const std::string how = asked ? asked : "";
    if (how == "namespaces") {
        structure->namespaces.clear();
    } else if (how == "outers") {
        for (DeclaredClass& declared : structure->classes)
            declared.outer = -1;
    } else if (how == "members" || how == "subs") {
        for (DeclaredClass& declared : structure->classes)
            declared.members.clear();
    } else if (how == "ends") {
        for (DeclaredClass& declared : structure->classes)
            declared.end = std::max(declared.head, declared.end - 1);
    } else if (how == "nothing") {
        *structure = SourceStructure();
    } else if (how == "refuse") {
        structure->doubts.push_back(StructureDoubt::WholeFile(0, "refused on purpose (STRUCTURE_DUMP_BREAK)"));
    } else if (how == "phantom") {
        // Each class read again ahead of itself, running on to the file's
        // end, as a head of another branch once was.
        std::vector<DeclaredClass> classes;
        for (const DeclaredClass& declared : structure->classes) {
            DeclaredClass copy = declared;
            copy.end = lines;
            copy.outer = -1;
            copy.members.clear();
            classes.push_back(copy);
            classes.push_back(declared);
        }
        for (DeclaredClass& declared : classes)
            if (declared.outer >= 0)
                declared.outer = 2 * declared.outer + 1;
        structure->classes = std::move(classes);
    }
}

std::string Namespaces(const SourceStructure& structure, const DeclaredClass& declared)
{
    std::string out = "[";
    const std::vector<wxString> names = NamespacesAt(structure, declared.head);
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? "," : "") + Json(names[i]);
    return out + "]";
}

void Dump(CodeLanguage language, const std::string& path, bool packages)
{
    SourceLines lines;
    std::string error;
    if (!ReadLines(path, &lines, &error)) {
        std::cout << "{\"file\":" << Json(wxString::FromUTF8(path)) << ",\"error\":" << Json(wxString::FromUTF8(error))
                  << "}\n";
        return;
    }
    SourceStructure structure = ReadSourceStructure(language, lines, IncludedBeside(path));
    Break(&structure, static_cast<int>(lines.size()));
    std::ostringstream out;
    out << "{\"file\":" << Json(wxString::FromUTF8(path)) << ",\"lines\":" << lines.size() << ",\"classes\":[";
    for (size_t i = 0; i < structure.classes.size(); ++i) {
        const DeclaredClass& declared = structure.classes[i];
        out << (i ? "," : "") << "{\"name\":" << Json(declared.name) << ",\"head\":" << declared.head + 1
            << ",\"end\":" << declared.end << ",\"outer\":" << declared.outer
            << ",\"members\":" << Names(declared.members);
        if (language == CodeLanguage::Cpp)
            out << ",\"namespaces\":" << Namespaces(structure, declared);
        out << "}";
    }
    out << "],\"top\":" << Names(structure.topNames) << ",\"definitions\":" << Names(structure.definitions)
        << ",\"doubts\":[";
    // [line, reason, first, last, topLevel, memberBody]: the lines it covers
    // (first 0: the whole file), whether it leaves the top-level names
    // unsure, and whether those lines are one member's body only (the
    // classes' members and lines read for sure).
    for (size_t i = 0; i < structure.doubts.size(); ++i) {
        const StructureDoubt& doubt = structure.doubts[i];
        const bool whole = doubt.first < 0;
        out << (i ? "," : "") << "[" << doubt.line + 1 << "," << Json(doubt.reason) << ","
            << (whole ? 0 : doubt.first + 1) << "," << (whole ? 0 : doubt.end) << ","
            << (whole || doubt.topLevel ? "true" : "false") << "," << (doubt.memberBody ? "true" : "false") << "]";
    }
    out << "]";
    if (packages) {
        out << ",\"packages\":[";
        wxString last;
        bool first = true;
        for (size_t i = 0; i < lines.size(); ++i) {
            const wxString package = PackageAt(structure, static_cast<int>(i));
            if (i == 0 || package != last) {
                out << (first ? "" : ",") << "[" << i + 1 << "," << Json(package) << "]";
                first = false;
                last = package;
            }
        }
        out << "]";
    }
    out << "}\n";
    std::cout << out.str();
}

// A toolkit assertion is a fault of the reading the checks must see, not a
// line on standard error: the dump stops with a failure.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::cerr << "structure_dump: wx assert at " << file.utf8_str() << ":" << line << " in " << func.utf8_str() << ": "
              << cond.utf8_str() << " (" << msg.utf8_str() << ")\n";
    std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    wxSetAssertHandler(AbortOnAssert);
    int at = 1;
    bool packages = false;
    if (at < argc && std::string(argv[at]) == "--packages") {
        packages = true;
        ++at;
    }
    if (argc - at < 1) {
        std::cerr << "usage: structure_dump [--packages] cpp|cs|pl|py FILE... | @LIST\n";
        return 2;
    }
    const std::string name = argv[at++];
    CodeLanguage language;
    if (name == "cpp")
        language = CodeLanguage::Cpp;
    else if (name == "cs")
        language = CodeLanguage::CSharp;
    else if (name == "pl")
        language = CodeLanguage::Perl;
    else if (name == "py")
        language = CodeLanguage::Python;
    else {
        std::cerr << "structure_dump: unknown language " << name << "\n";
        return 2;
    }
    for (; at < argc; ++at) {
        const std::string arg = argv[at];
        if (!arg.empty() && arg[0] == '@') {
            std::ifstream list(arg.substr(1));
            for (std::string path; std::getline(list, path);)
                if (!path.empty())
                    Dump(language, path, packages);
        } else {
            Dump(language, arg, packages);
        }
    }
    return 0;
}
