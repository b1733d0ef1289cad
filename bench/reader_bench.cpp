// How the readers' time grows with a long declaration or many string evals
// in a file: each row reads one shape of file at three lengths, four times
// apart, side by side, so that time that grows with the square of the
// length (sixteen times per step) stands out from linear time (four). The
// shapes are those whose reading once grew with the square: a C++ member
// with no semicolon before an access label, a member's long qualified
// name, a ":" after each name, a
// macro's call before a long declaration, a macro's call after each name of
// a type, thousands of uses of a macro only an "#ifdef" defines in one
// member, and Perl with a string eval on each line. The "work" counter is
// the reader's own count of tokens copied and looked at (C++) or of lines
// and tokens an eval's text takes (Perl), per read.
// The C# rows read a project file (old-style, with n Compile items; or not
// XML: as many items, each tag left open and its value unquoted, 22, 90
// and 360 KB) as the C# wizards find a program's files; their work is the
// project files' bytes parsed and elements looked at.
// The C++ include rows read a class's header that includes n headers of
// 2,000 lines each, each line a class: in a chain, each including the next
// (16, 32, 64), or side by side (50, 100, 200); "lines" is the lines of
// included files read, and "rss_mb" the process's peak (run one size at a
// time for a figure of it).
// Run: build/bench/reader_bench
#include "reading/csharp/CSharpProgramFiles.h"
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/ReadingWork.h"
#include "reading/SourceReading.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/ffile.h>

#include <sys/resource.h>

#include <functional>
#include <map>
#include <string>

namespace {

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

SourceLines Lines(const std::string& text)
{
    SourceLines lines;
    for (size_t from = 0;;) {
        const size_t at = text.find('\n', from);
        lines.push_back(wxString::FromUTF8(text.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos)
            return lines;
        from = at + 1;
    }
}

struct Shape
{
    CodeLanguage language;
    std::function<std::string(int)> file;
    std::function<size_t()> work;
};

size_t CppWork()
{
    return cppread::TokenWork();
}

const Shape kLabelAfterMember{CodeLanguage::Cpp,
                              [](int n) { return "class Shop { public: int m_a" + Repeat("::x", n) + " private: int m_b; };"; },
                              CppWork};
const Shape kQualifiedName{CodeLanguage::Cpp,
                           [](int n) { return "class Shop { public: int m_a" + Repeat("::x", n) + "; int m_b; };"; },
                           CppWork};
const Shape kColons{CodeLanguage::Cpp,
                    [](int n) { return "class Shop {\n    int m_a" + Repeat(" : b", n) + ";\n    int m_b;\n};"; }, CppWork};
const Shape kCallBeforeDeclaration{
    CodeLanguage::Cpp,
    [](int n) { return "class Shop {\n    SHOP_ROW(" + Repeat("a ", n) + ") " + Repeat("b ", n) + ";\n};"; }, CppWork};
const Shape kCallAfterEachName{
    CodeLanguage::Cpp, [](int n) { return "class Shop {\n    int SHOP_A()" + Repeat(" SHOP_A()", n) + " m_a;\n};"; },
    CppWork};
// A macro that only one branch of an "#ifdef" defines, used thousands of
// times in one member's declaration.
const Shape kUncertainMacroUses{
    CodeLanguage::Cpp,
    [](int n) {
        return "#ifdef SHOP_WIDE\n#define SHOP_W wide\n#endif\nclass Shop {\n    int m_a" + Repeat(" SHOP_W", n) +
               ";\n    int m_b;\n};";
    },
    CppWork};
const Shape kPerlEvals{CodeLanguage::Perl,
                       [](int n) { return "package Shop;\n" + Repeat("eval 'sub OnBuy { 1 }';\n", n); }, PerlEvalWork};

void ReadShape(benchmark::State& state, const Shape& shape)
{
    const int n = static_cast<int>(state.range(0));
    const SourceLines lines = Lines(shape.file(n));
    size_t work = 0;
    for (auto _ : state) {
        const size_t before = shape.work();
        SourceStructure read = ReadSourceStructure(shape.language, lines);
        work = shape.work() - before;
        benchmark::DoNotOptimize(read);
    }
    state.counters["work"] = static_cast<double>(work);
    state.SetComplexityN(n);
}

std::string CompileItems(int n)
{
    std::string project = "<Project ToolsVersion=\"4.0\">\n  <ItemGroup>\n";
    for (int i = 0; i < n; ++i)
        project += "    <Compile Include=\"Forms\\Form" + std::to_string(i) + ".cs\" />\n";
    return project + "  </ItemGroup>\n  <Import Project=\"$(MSBuildToolsPath)\\Microsoft.CSharp.targets\" />\n</Project>\n";
}

std::string OpenTags(int n)
{
    std::string project = "<Project>\n  <ItemGroup>\n";
    for (int i = 0; i < n; ++i)
        project += "    <Compile Include=Forms\\Form" + std::to_string(i) + ".cs\n";
    return project;
}

void ReadProject(benchmark::State& state, std::string (*project)(int))
{
    const int n = static_cast<int>(state.range(0));
    const wxString dir = wxFileName::CreateTempFileName("csproj");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir + "/app", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string text = project(n);
    wxFFile(dir + "/app/Shop.csproj", "wb").Write(text.data(), text.size());
    wxFFile(dir + "/app/Main.cs", "wb").Write("class Main { }\n", 15);
    size_t work = 0;
    for (auto _ : state) {
        const size_t before = CSharpProjectWork();
        wxString unread;
        std::vector<CSharpFoundFile> found = FindCSharpProgramFiles(dir + "/app/Main.cs", CSharpProgramBounds(), &unread);
        work = CSharpProjectWork() - before;
        benchmark::DoNotOptimize(found);
    }
    state.counters["work"] = static_cast<double>(work);
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetComplexityN(n);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

// An SDK-style project of `n` files in 15 folders below it, with 256
// Remove patterns like "**/**/**/**/x3*/**/*.cs" that take out 8 folders
// of them.
void RemovePatterns(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const wxString dir = wxFileName::CreateTempFileName("csproj");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir + "/app", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::string project = "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup>";
    for (int i = 0; i < 256; ++i)
        project += "<Compile Remove=\"**/**/**/**/x" + std::to_string(i) + "*/**/*.cs\" />";
    project += "</ItemGroup></Project>";
    wxFFile(dir + "/app/Shop.csproj", "wb").Write(project.data(), project.size());
    wxFFile(dir + "/app/Main.cs", "wb").Write("class Main { }\n", 15);
    for (int folder = 0; folder < 15; ++folder) {
        const wxString path = dir + "/app/Forms" + (folder < 8 ? "/x" : "/y") + std::to_string(folder % 8);
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (int file = folder; file < n; file += 15)
            wxFFile(path + "/Form" + std::to_string(file) + ".cs", "wb").Write("", 0);
    }
    size_t found = 0;
    for (auto _ : state) {
        wxString unread;
        found = FindCSharpProgramFiles(dir + "/app/Main.cs", CSharpProgramBounds(), &unread).size();
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetComplexityN(n);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

// Headers of 2,000 lines, a class on each, included by a class's header:
// each including the next, or each included by the header.
void ReadIncludedHeaders(benchmark::State& state, bool chain)
{
    const int n = static_cast<int>(state.range(0));
    std::map<wxString, SourceLines> files;
    for (int i = 1; i <= n; ++i) {
        SourceLines& lines = files[wxString::Format("h_%d.h", i)];
        lines = {wxString::Format("#ifndef H_%d_H", i), wxString::Format("#define H_%d_H", i)};
        if (chain && i < n)
            lines.push_back(wxString::Format("#include \"h_%d.h\"", i + 1));
        for (int line = 0; line < 2000; ++line)
            lines.push_back(wxString::Format("struct Dense%d_%d { int m_a; };", i, line));
        lines.push_back("#endif");
    }
    SourceLines header = {"#ifndef SHOP_H", "#define SHOP_H"};
    for (int i = 1; i <= (chain ? 1 : n); ++i)
        header.push_back(wxString::Format("#include \"h_%d.h\"", i));
    header.insert(header.end(), {"class Shop", "{", "public:", "    void Open();", "};", "#endif"});
    const IncludedFiles included = [&files](const wxString& path, SourceLines* read) {
        const auto found = files.find(path);
        if (found == files.end())
            return false;
        *read = found->second;
        return true;
    };
    size_t lines = 0;
    for (auto _ : state) {
        const size_t before = CppIncludedLinesRead();
        benchmark::DoNotOptimize(ReadSourceStructure(CodeLanguage::Cpp, header, included));
        lines = CppIncludedLinesRead() - before;
    }
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetComplexityN(n);
}

void ProjectSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(625)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace

BENCHMARK_CAPTURE(ReadShape, cpp_label_after_member, kLabelAfterMember)->Apply(Sizes);
BENCHMARK_CAPTURE(ReadShape, cpp_long_qualified_name, kQualifiedName)->Apply(Sizes);
BENCHMARK_CAPTURE(ReadShape, cpp_colon_after_each_name, kColons)->Apply(Sizes);
BENCHMARK_CAPTURE(ReadShape, cpp_call_before_declaration, kCallBeforeDeclaration)->Apply(Sizes);
BENCHMARK_CAPTURE(ReadShape, cpp_call_after_each_name, kCallAfterEachName)->Apply(Sizes);
BENCHMARK_CAPTURE(ReadShape, cpp_uncertain_macro_uses, kUncertainMacroUses)->Apply(Sizes);
BENCHMARK_CAPTURE(ReadShape, perl_eval_on_each_line, kPerlEvals)->Apply(Sizes);

BENCHMARK_CAPTURE(ReadProject, csharp_compile_items, CompileItems)->Apply(ProjectSizes);
BENCHMARK_CAPTURE(ReadProject, csharp_not_xml, OpenTags)->Apply(ProjectSizes);
BENCHMARK_CAPTURE(ReadIncludedHeaders, cpp_include_chain, true)
    ->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Complexity();
BENCHMARK_CAPTURE(ReadIncludedHeaders, cpp_includes_side_by_side, false)
    ->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Complexity();
BENCHMARK(RemovePatterns)->Arg(375)->Arg(750)->Arg(1500)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
