// Writes seeded C++ projects whose #if directives test macros that the
// build's command line, the files the source includes and the compiler
// itself define or leave undefined, and the wizards' verdict on each
// branch, for check_decider_cpp_headers.sh to hold against g++ -E.
//
// Each case is a folder of its own: main.cpp, the project's headers (one
// read plainly, one guarded, one "#pragma once", one forced by -include,
// one of macros alone for -imacros), a fake library's header found through
// -isystem (which may #undef or redefine a project name), and
// build/compile_commands.json whose entry names g++ or clang++ with the
// case's flags (-std=, -O2, -D, -U, -include, -imacros, -isystem, and
// options that change the compiler's own macros: -m..., -f..., -pthread,
// -ansi, -Os; -undef, -m32, clang's --target= and -target, whose cases
// include none of the compiler's headers). main.cpp mixes #define and
// #undef of the tested names, #includes of those headers, of the
// compiler's own (<cstdio>, <climits>, <cmath>, <cerrno>, <cstddef>,
// <cassert>), of a header found nowhere (behind __has_include, as g++
// would stop at it), computed includes ("#define HDR1 \"comp0.h\"" /
// "#include HDR1") of headers that define, #undef or redefine project
// names, headers of "_Pragma(\"once\")", of push_macro and pop_macro around
// a redefinition, and of "#pragma once" with an #undef, each included again
// around the file's own changes (category pragma), and test blocks:
//     #if CONDITION
//     int mark_CASE_BLOCK_a;
//     #else
//     int mark_CASE_BLOCK_b;
//     #endif
// The source is read as the wizards read it: IncludedFilesOfBuild (the
// database's entry, the compiler's folders and its own macros for the
// entry's flags) and ReadCppStructure, with the included files' readings
// shared; a branch is kept or dropped as droppedLines says. Each block's
// verdict: "a" (its #else dropped), "b" (its first branch dropped), "?"
// (neither: the wizards read both) or "x" (both: a fault of its own).
//
// Usage: decider_cpp_headers WORK SEED COUNT [BREAK]
// Writes WORK/case_N/... and prints, one a line:
//     case_N BLOCK VERDICT CATEGORY
// CATEGORY says what the block tests: cmdline, forced, imacros, project,
// guarded, library, missing, computed, has_include, compiler, pragma, file (the
// file's own #define and #undef), undefined (nothing sets it): what set
// the name last, unless a header not read stands between (library: the
// compiler's or the fake library's; missing; computed), then that.
// BREAK "unread" puts a known wrong rule back: a header the reader doesn't
// read (the compiler's, a library's) is taken to define nothing, as an
// empty file of the project's would; "operator_once", "push_pop",
// "pragma_once": the project's "_Pragma(\"once\")", its push_macro and
// pop_macro, its "#pragma once" read as nothing; "undef_as_u": the
// entry's -undef read as "-u ndef"; "nothing" prints no verdict.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/text/SourceStructure.h"
#include "programs/ProgramGroups.h"

#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Random = std::mt19937;

size_t Pick(Random& random, size_t count)
{
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

bool Chance(Random& random, int percent)
{
    return static_cast<int>(Pick(random, 100)) < percent;
}

template <typename T, size_t N>
const T& PickOf(Random& random, const T (&items)[N])
{
    return items[Pick(random, N)];
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

SourceLines LinesOf(const std::string& text)
{
    SourceLines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(wxString::FromUTF8(line));
    return lines;
}

// The project's own names, those the compiler's headers define, and the
// fake library's.
const char* const kProjectNames[] = {"P0", "P1", "P2", "P3", "P4"};
const char* const kHeaderNames[] = {"EOF", "INT_MAX", "M_PI", "NULL", "EINVAL", "assert", "CHAR_BIT", "errno"};
const char* const kLibraryHeaders[] = {"<cstdio>", "<climits>", "<cmath>", "<cerrno>", "<cstddef>", "<cassert>"};
// A test of a name each of those defines, in their order.
const char* const kLibraryTests[] = {"defined(EOF)",    "INT_MAX > 1",    "defined M_PI",
                                     "defined(EINVAL)", "defined NULL",   "defined(assert)"};
// Names a number may be compared of (each defined, where it is, as a number).
const char* const kNumbered[] = {"P0", "P1", "P2", "P3", "P4", "INT_MAX", "EOF", "EINVAL", "CHAR_BIT", "LIB_VERSION"};
const char* const kCompilerTests[] = {
    "__cplusplus >= 201703L",  "__cplusplus > 201402L",   "__cplusplus < 201103L",     "defined(__STRICT_ANSI__)",
    "__GNUC__ >= 12",          "defined __x86_64__",      "!defined(__OPTIMIZE__)",    "__SIZE_MAX__ > 0xffffffffUL",
    "defined(__GXX_RTTI)",     "__cplusplus == 202002L",  "defined(__cplusplus)",      "__STDC_HOSTED__ == 1",
    "defined __GNUG__",        "defined(__clang__)",      "defined __i386__",          "__SIZEOF_POINTER__ == 8",
    "defined(__AVX2__)",       "defined __SSE4_2__",      "defined(__cpp_exceptions)", "defined __EXCEPTIONS",
    "defined(__CHAR_UNSIGNED__)", "defined __FAST_MATH__", "defined(_OPENMP)",         "defined _REENTRANT",
    "defined(__PIC__)",        "defined __pie__",         "defined(__OPTIMIZE_SIZE__)", "defined __unix__",
};
const char* const kStandards[] = {"-std=gnu++17", "-std=c++17", "-std=gnu++14", "-std=c++20", "-std=gnu++11"};
// Options that change what the compiler defines before the first line.
const char* const kMacroOptions[] = {
    "-mavx2",   "-msse4.2",        "-march=x86-64-v3", "-fno-exceptions", "-fno-rtti", "-funsigned-char",
    "-ffast-math", "-fopenmp",     "-fPIC",            "-fpie",           "-pthread",  "-Os",
    "-ansi",    "-fno-pic",
};
// Those the compiler's own headers can't be read with: a case of one
// includes none of them.
const char* const kHeaderlessOptions[] = {"-undef", "--target=i686-linux-gnu", "-target i686-linux-gnu", "-m32"};

struct Case
{
    std::string compiler;  // g++ or clang++
    std::string flags;     // the entry's flags, past the compiler's
    std::string main;      // main.cpp
    std::map<std::string, std::string> files;  // other files, relative to the case's folder
    std::vector<std::string> categories;       // of each block
    std::vector<int> blockLines;                // the #if line of each block (from 0)
};

// What is known of a project name at a place of main.cpp as generated:
// where it was last set, and whether a header not read (the compiler's, a
// library's, one found nowhere, a computed include) stands between.
struct Origins
{
    std::map<std::string, std::string> of;  // name -> category
    std::map<std::string, int> at;          // name -> the headers not read above its setting
    int unread = 0;                         // headers not read so far
    std::string lastUnread;                 // the category of the last

    void Set(const std::string& name, const std::string& category)
    {
        of[name] = category;
        at[name] = unread;
    }
    void Unread(const std::string& category)
    {
        ++unread;
        lastUnread = category;
    }
};

std::string ProjectHeader(Random& random, Origins* origins, const std::string& category)
{
    std::string text;
    for (int i = 0, n = 1 + static_cast<int>(Pick(random, 3)); i < n; ++i) {
        const std::string name = PickOf(random, kProjectNames);
        if (Chance(random, 70))
            text += "#define " + name + " " + std::to_string(Pick(random, 4)) + "\n";
        else
            text += "#undef " + name + "\n";
        origins->Set(name, category);
    }
    return text;
}

Case MakeCase(Random& random, int index)
{
    Case c;
    Origins origins;
    const std::string id = std::to_string(index);
    c.compiler = Chance(random, 30) ? "clang++" : "g++";
    c.flags = PickOf(random, kStandards);
    if (Chance(random, 30))
        c.flags += " -O2";
    for (int i = 0, n = static_cast<int>(Pick(random, 3)); i < n; ++i)
        c.flags += std::string(" ") + PickOf(random, kMacroOptions);
    // -undef, another target: without the compiler's headers, which they
    // can't be read with. --target is clang's; -m32 needs gcc's libraries
    // for the other machine, but none for -E without headers.
    bool headerless = false;
    if (Chance(random, 15)) {
        std::string option = PickOf(random, kHeaderlessOptions);
        if (option.find("target") != std::string::npos)
            c.compiler = "clang++";
        c.flags += " " + option;
        headerless = true;
    }
    c.flags += " -isystem lib";
    for (int i = 0, n = 1 + static_cast<int>(Pick(random, 3)); i < n; ++i) {
        const std::string name = PickOf(random, kProjectNames);
        if (Chance(random, 75))
            c.flags += " -D" + name + (Chance(random, 50) ? "=" + std::to_string(Pick(random, 4)) : "");
        else
            c.flags += " -U" + name;
        origins.Set(name, "cmdline");
    }
    const bool imacros = Chance(random, 12);
    if (imacros) {
        c.flags += " -imacros imac.h";
        c.files["imac.h"] = ProjectHeader(random, &origins, "imacros");
    }
    if (Chance(random, 30)) {
        c.flags += " -include forced.h";
        c.files["forced.h"] = ProjectHeader(random, &origins, "forced");
    }
    // The fake library defines a project name unless it is defined, and
    // its own.
    const std::string libraryName = PickOf(random, kProjectNames);
    // and may undefine or redefine another, as libraries do theirs.
    const std::string libraryChanged = PickOf(random, kProjectNames);
    const std::string libraryChange =
        Pick(random, 3) == 0 ? "" : Chance(random, 50) ? "#undef " + libraryChanged + "\n"
                                                       : "#undef " + libraryChanged + "\n#define " + libraryChanged + " 3\n";
    c.files["lib/fakelib/config.h"] = "#pragma once\n#define LIB_VERSION 3\n#ifndef " + libraryName + "\n#define " +
                                      libraryName + " 2\n#endif\n" + libraryChange;
    c.files["proj.h"] = ProjectHeader(random, &origins, "project");
    const std::string guardedName = PickOf(random, kProjectNames);
    c.files["guard.h"] = "#ifndef GUARD_H\n#define GUARD_H\n#define " + guardedName + " 1\n#endif\n";
    const std::string onceName = PickOf(random, kProjectNames);
    c.files["once.h"] = "#pragma once\n#define " + onceName + " 1\n";
    // The pragmas a header keeps its macros with: "_Pragma(\"once\")", a
    // macro pushed, redefined and popped, and a "#pragma once" header that
    // undefines, each included again around the file's own changes.
    const std::string operatorOnceName = PickOf(random, kProjectNames);
    c.files["once_op.h"] = "  _Pragma ( \"once\" )\n#define " + operatorOnceName + " 2\n";
    const std::string pushedName = PickOf(random, kProjectNames);
    c.files["pushed.h"] = "#pragma push_macro(\"" + pushedName + "\")\n#undef " + pushedName + "\n" +
                          (Chance(random, 50) ? "#define " + pushedName + " 3\n" : "") + "#pragma pop_macro(\"" +
                          pushedName + "\")\n";
    const std::string undefOnceName = PickOf(random, kProjectNames);
    c.files["undef_once.h"] = "#pragma once\n#undef " + undefOnceName + "\n";

    std::vector<std::string> lines;
    int computedHeaders = 0;
    int blocks = 0;
    const auto block = [&](const std::string& condition, const std::string& category) {
        c.categories.push_back(category);
        c.blockLines.push_back(static_cast<int>(lines.size()));
        const std::string mark = "mark_" + id + "_" + std::to_string(blocks++);
        lines.push_back("#if " + condition);
        lines.push_back("int " + mark + "_a;");
        lines.push_back("#else");
        lines.push_back("int " + mark + "_b;");
        lines.push_back("#endif");
    };
    // -undef: a test of the compiler's names first, which the option
    // leaves undefined (read as "-u ndef", they would stand).
    if (c.flags.find(" -undef") != std::string::npos)
        for (int i = 0; i < 3; ++i)
            block(PickOf(random, kCompilerTests), "compiler");
    // Often first, a test of a name the forced file sets.
    if (c.files.count("forced.h") && !imacros && Chance(random, 60)) {
        const std::string& text = c.files["forced.h"];
        const size_t space = text.find(' ');
        const std::string name = text.substr(space + 1, text.find_first_of(" \n", space + 1) - space - 1);
        block(Chance(random, 50) ? "defined " + name : "!defined(" + name + ")", origins.of[name]);
    }
    for (int item = 0, items = 6 + static_cast<int>(Pick(random, 10)); item < items; ++item) {
        switch (Pick(random, 14)) {
        case 0: {
            const std::string name = PickOf(random, kProjectNames);
            lines.push_back("#define " + name + " " + std::to_string(Pick(random, 4)));
            origins.Set(name, "file");
            break;
        }
        case 1: {
            const std::string name = PickOf(random, kProjectNames);
            lines.push_back("#undef " + name);
            origins.Set(name, "file");
            break;
        }
        case 2:
            lines.push_back("#include \"proj.h\"");
            break;
        case 3:
            lines.push_back("#include \"guard.h\"");
            origins.Set(guardedName, "guarded");
            break;
        case 4:
            lines.push_back("#include \"once.h\"");
            origins.Set(onceName, "guarded");
            break;
        case 5:
            origins.Unread("library");
            if (headerless) {
                lines.push_back("#include <fakelib/config.h>");
            } else {
                // And often a test of what it defines, which a header
                // taken to define nothing would decide wrong.
                const size_t which = Pick(random, sizeof kLibraryHeaders / sizeof kLibraryHeaders[0]);
                lines.push_back(std::string("#include ") + kLibraryHeaders[which]);
                if (Chance(random, 50))
                    block(kLibraryTests[which], imacros ? "imacros" : "library");
            }
            break;
        case 12: {
            // A computed include: a header of the project's the reader
            // can't name, that may #undef or redefine what stands above.
            const std::string header = "comp" + std::to_string(computedHeaders++) + ".h";
            origins.Unread("computed");
            c.files[header] = ProjectHeader(random, &origins, "computed");
            const std::string macro = "HDR" + std::to_string(computedHeaders);
            lines.push_back("#define " + macro + " \"" + header + "\"");
            lines.push_back("#include " + macro);
            // Often a test of a name it sets, which may stand above too.
            if (Chance(random, 50)) {
                const std::string& text = c.files[header];
                const size_t space = text.find(' ');
                const std::string name = text.substr(space + 1, text.find_first_of(" \n", space + 1) - space - 1);
                block(Chance(random, 50) ? "defined(" + name + ")" : name + " == 1", imacros ? "imacros" : "computed");
            }
            break;
        }
        case 6:
            origins.Unread("library");
            lines.push_back("#include <fakelib/config.h>");
            origins.Set(libraryName, "library");
            if (!libraryChange.empty()) {
                origins.Set(libraryChanged, "library");
                if (Chance(random, 50))
                    block("defined " + libraryChanged, imacros ? "imacros" : "library");
            }
            break;
        case 7:
            lines.push_back("#if __has_include(\"gen/missing.h\")");
            lines.push_back("#include \"gen/missing.h\"");
            lines.push_back("#endif");
            origins.Unread("missing");
            break;
        case 8:
            block(PickOf(random, kCompilerTests), "compiler");
            break;
        case 13:
            switch (Pick(random, 3)) {
            case 0:
            // Included, undefined, included again: the compiler reads it
            // no more.
            lines.push_back("#include \"once_op.h\"");
            lines.push_back("#undef " + operatorOnceName);
            lines.push_back("#include \"once_op.h\"");
            origins.Set(operatorOnceName, "pragma");
            block(Chance(random, 50) ? "defined(" + operatorOnceName + ")" : operatorOnceName + " == 2", "pragma");
            break;
            case 1:
            // What stood before stands after.
            if (Chance(random, 50))
                lines.push_back("#define " + pushedName + " " + std::to_string(Pick(random, 4)));
            lines.push_back("#include \"pushed.h\"");
            origins.Set(pushedName, "pragma");
            block(Chance(random, 50) ? "defined " + pushedName : pushedName + " == 3", "pragma");
            break;
            default:
            // Another header included again between, itself of "#pragma
            // once" too.
            lines.push_back("#include \"undef_once.h\"");
            lines.push_back("#define " + undefOnceName + " 1");
            if (Chance(random, 50))
                lines.push_back("#include \"once.h\"");
            lines.push_back("#include \"undef_once.h\"");
            origins.Set(undefOnceName, "pragma");
            block("defined(" + undefOnceName + ")", "pragma");
            break;
            }
            break;
        case 9: {
            const std::string name = PickOf(random, kProjectNames);
            block(std::string(Chance(random, 50) ? "__has_include(<cstdio>) && " : "__has_include(\"gen/missing.h\") || ") +
                      (Chance(random, 50) ? "defined(" + name + ")" : "!defined " + name),
                  "has_include");
            break;
        }
        default: {
            const bool header = Chance(random, 25);
            std::string name = header ? PickOf(random, kHeaderNames) : PickOf(random, kProjectNames);
            // The command line's names often: each case has few.
            std::vector<std::string> commandNames;
            for (const auto& [named, origin] : origins.of)
                if (origin == "cmdline")
                    commandNames.push_back(named);
            if (!header && !commandNames.empty() && Chance(random, 40))
                name = commandNames[Pick(random, commandNames.size())];
            std::string condition;
            switch (Pick(random, 5)) {
            case 0:
                condition = "defined(" + name + ")";
                break;
            case 1:
                condition = "!defined(" + name + ")";
                break;
            case 2:
                condition = "defined " + name;
                break;
            case 3: {
                const std::string numbered = PickOf(random, kNumbered);
                condition = numbered + " > 1";
                name = numbered;
                break;
            }
            default:
                condition = "!defined " + name + " && 1";
                break;
            }
            // What set the name last, unless a header not read stands
            // between; then that header's kind.
            std::string category = "undefined";
            if (imacros)
                category = "imacros";
            else if (origins.of.count(name) && origins.at[name] == origins.unread)
                category = origins.of[name];
            else if (origins.unread > 0)
                category = origins.lastUnread;
            block(condition, category);
            break;
        }
        }
    }
    for (const std::string& line : lines)
        c.main += line + "\n";
    return c;
}

// The included files as the build finds them, but a header the reader
// doesn't read taken as an empty file of the project's: the rule that such
// a header defines nothing, put back.
IncludedFiles UnreadDefinesNothing(const IncludedFiles& build)
{
    static const wxString kEmpty = "/nonexistent-unread-header/";
    IncludedFiles broken(
        [build](const wxString& including, const wxString& written) {
            IncludeFound found = build.Find(including, written);
            if (found.outside) {
                found.outside = false;
                found.path = kEmpty + written.Mid(1, written.length() - 2);
            }
            return found;
        },
        [build](const wxString& path, SourceLines* lines) {
            if (path.StartsWith(kEmpty)) {
                lines->clear();
                return true;
            }
            return build(path, lines);
        });
    if (build.CompilerMacros())
        broken.SetCompilerMacros(*build.CompilerMacros());
    if (build.CommandLine())
        broken.SetCommandLine(*build.CommandLine());
    broken.SetMacrosKnown(build.MacrosKnown());
    return broken;
}

// The included files as the build finds them, but the lines of the
// project's headers that hold `word` taken as blank: the rule that reads
// that pragma, put back.
IncludedFiles PragmaIgnored(const IncludedFiles& build, const wxString& word)
{
    return build.WithAccess([build](const wxString& including,
                                    const wxString& written) { return build.Find(including, written); },
                            [build, word](const wxString& path, SourceLines* lines) {
                                if (!build(path, lines))
                                    return false;
                                for (wxString& line : *lines)
                                    if (line.Contains(word))
                                        line.clear();
                                return true;
                            });
}

}  // namespace

int main(int argc, char** argv)
{
    // First: it asks the compiler, and its asks' watch is this program
    // started anew (programs/ProgramGroups.h).
    EnterProgramGroupWatchWhenAsked(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: decider_cpp_headers WORK SEED COUNT [BREAK]\n";
        return 2;
    }
    wxInitializer wx;
    const std::string work = argv[1];
    // "--replay FOLDER...": the verdicts of cases written before, read again.
    if (work == "--replay") {
        for (int i = 2; i < argc; ++i) {
            const std::string folder = argv[i];
            std::ifstream in(folder + "/main.cpp");
            std::stringstream text;
            text << in.rdbuf();
            const SourceLines lines = LinesOf(text.str());
            const SourceStructure read = ReadCppStructure(
                lines, IncludedFilesOfBuild(wxString::FromUTF8(folder + "/main.cpp")), MakeCppIncludedReadings());
            for (size_t line = 0, block = 0; line + 1 < lines.size(); ++line) {
                if (!lines[line].StartsWith("#if ") || !lines[line + 1].StartsWith("int mark_"))
                    continue;
                const bool aDropped = LineDropped(read, static_cast<int>(line) + 1);
                const bool bDropped = LineDropped(read, static_cast<int>(line) + 3);
                std::printf("%s %zu %s\n", folder.c_str(), block++,
                            aDropped && bDropped ? "x" : aDropped ? "b" : bDropped ? "a" : "?");
            }
        }
        return 0;
    }
    Random random(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    const int count = std::atoi(argv[3]);
    const std::string brk = argc > 4 ? argv[4] : "";
    for (int index = 0; index < count; ++index) {
        const Case c = MakeCase(random, index);
        const std::string folder = work + "/case_" + std::to_string(index);
        ::mkdir(folder.c_str(), 0755);
        ::mkdir((folder + "/build").c_str(), 0755);
        ::mkdir((folder + "/lib").c_str(), 0755);
        ::mkdir((folder + "/lib/fakelib").c_str(), 0755);
        Write(folder + "/main.cpp", c.main);
        for (const auto& [path, text] : c.files)
            Write(folder + "/" + path, text);
        Write(folder + "/flags", c.flags + "\n");
        Write(folder + "/compiler", c.compiler + "\n");
        // The entry the reader reads: "undef_as_u" writes -undef as
        // "-u ndef" there (an option of the linker's, which changes no
        // macro), g++ still given -undef.
        std::string entryFlags = c.flags;
        if (const size_t undef = entryFlags.find(" -undef"); brk == "undef_as_u" && undef != std::string::npos)
            entryFlags.replace(undef, 7, " -u ndef");
        Write(folder + "/build/compile_commands.json",
              "[{\"directory\": \"" + folder + "\", \"file\": \"" + folder + "/main.cpp\", \"command\": \"" +
                  c.compiler + " " + entryFlags + " -c main.cpp\"}]\n");
        if (brk == "nothing")
            continue;
        IncludedFiles included = IncludedFilesOfBuild(wxString::FromUTF8(folder + "/main.cpp"));
        if (brk == "unread")
            included = UnreadDefinesNothing(included);
        if (brk == "operator_once")
            included = PragmaIgnored(included, "_Pragma");
        if (brk == "push_pop")
            included = PragmaIgnored(included, "_macro(");
        if (brk == "pragma_once")
            included = PragmaIgnored(included, "#pragma once");
        const SourceStructure read = ReadCppStructure(LinesOf(c.main), included, MakeCppIncludedReadings());
        for (size_t b = 0; b < c.blockLines.size(); ++b) {
            const int line = c.blockLines[b];
            const bool aDropped = LineDropped(read, line + 1);
            const bool bDropped = LineDropped(read, line + 3);
            const char* verdict = aDropped && bDropped ? "x" : aDropped ? "b" : bDropped ? "a" : "?";
            std::printf("case_%d %zu %s %s\n", index, b, verdict, c.categories[b].c_str());
        }
    }
    return 0;
}
