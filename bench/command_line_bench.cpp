// A build database's command read as the compiler's driver reads it
// (CompileFlagsFromWords, then the lines it puts above the source's first
// line), where the command names a response file of "-DX" words: read once
// (80 KB and 2 MB), and naming itself at its end, as a file written by a
// faulty script may. The "words" counter is the defines the reading kept.
// Processor time is the figure to compare; run old and new one after the
// other on the same machine.
// Run: build/bench/command_line_bench
#include "reading/CompilerOptions.h"

#include <benchmark/benchmark.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>

namespace {

void ReadCommand(benchmark::State& state, size_t bytes, bool self)
{
    const wxString dir = wxFileName::CreateTempFileName("command_line");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::string text;
    text.reserve(bytes + 16);
    while (text.size() + 4 <= bytes)
        text += "-DX ";
    if (self)
        text += "@words.rsp\n";
    wxFFile(dir + "/words.rsp", "wb").Write(text.data(), text.size());
    size_t words = 0;
    for (auto _ : state) {
        const CompileFlags flags = CompileFlagsFromWords({"g++", "@words.rsp", "-c", "a.cpp"}, dir);
        const SourceLines lines = CommandLineLines(flags);
        words = flags.defines.size();
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["words"] = static_cast<double>(words);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

}  // namespace

BENCHMARK_CAPTURE(ReadCommand, once_80KB, 80 * 1000, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadCommand, once_2MB, 2 * 1000 * 1000, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ReadCommand, self_80KB, 80 * 1000, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadCommand, self_2MB, 2 * 1000 * 1000, true)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
