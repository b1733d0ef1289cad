// A build database's command read as the compiler's driver reads it
// (CompileFlagsFromWords, then the lines it puts above the source's first
// line), where the command names a response file of "-DX" words: read once
// (80 KB and 2 MB), and naming itself at its end, as a file written by a
// faulty script may; the "names" rows hold -D words of as many different
// names. The "words" counter is the defines the reading kept.
// The ReadSource rows go on as a C++ wizard does: they read a small source
// with those lines above its first (IncludedFiles' command line).
// Processor time is the figure to compare; run old and new one after the
// other on the same machine.
// Run: build/bench/command_line_bench
#include "reading/cppbuild/CompilerOptions.h"
#include "reading/SourceReading.h"

#include <benchmark/benchmark.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>

namespace {

void ReadCommand(benchmark::State& state, size_t bytes, bool self, bool source, bool distinct = false)
{
    const wxString dir = wxFileName::CreateTempFileName("command_line");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::string text;
    text.reserve(bytes + 16);
    // "-DX" words, or -D words of names each its own ("-DX1 -DX2 ...").
    for (size_t i = 0; text.size() + 4 <= bytes; ++i)
        text += distinct ? "-DX" + std::to_string(i) + " " : std::string("-DX ");
    if (self)
        text += "@words.rsp\n";
    wxFFile(dir + "/words.rsp", "wb").Write(text.data(), text.size());
    size_t words = 0;
    for (auto _ : state) {
        const CompileFlags flags = CompileFlagsFromWords({"g++", "@words.rsp", "-c", "a.cpp"}, dir);
        SourceLines lines = CommandLineLines(flags);
        words = flags.defines.size();
        benchmark::DoNotOptimize(lines.size());
        if (source) {
            IncludedFiles included = IncludedFilesFound(dir, flags);
            included.SetCommandLine(std::move(lines));
            const SourceLines file = {"#include <none.h>", "class Shop : public wxDialog", "{", "    void OnBuy();", "};"};
            benchmark::DoNotOptimize(ReadSourceStructure(CodeLanguage::Cpp, file, included).classes.size());
        }
    }
    state.counters["words"] = static_cast<double>(words);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

}  // namespace

BENCHMARK_CAPTURE(ReadCommand, once_80KB, 80 * 1000, false, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadCommand, once_2MB, 2 * 1000 * 1000, false, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadCommand, self_80KB, 80 * 1000, true, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadCommand, self_2MB, 2 * 1000 * 1000, true, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadCommand, source_once_2MB, 2 * 1000 * 1000, false, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadCommand, source_self_80KB, 80 * 1000, true, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadCommand, source_self_2MB, 2 * 1000 * 1000, true, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadCommand, names_2MB, 2 * 1000 * 1000, false, false, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadCommand, source_names_2MB, 2 * 1000 * 1000, false, true, true)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
