// How generating the six outputs grows with the document: time and peak
// heap should both be linear in the number of dialogs. Each dialog holds
// 30 items (sizers, spacers and controls).
// Run: build/bench/generate_bench
// The counters: peak_heap is the most heap in use at once while one output
// is generated (bytes above what was in use before), output the size of the
// generated text.
#include "BenchSupport.h"
#include "codegen/FileWriters.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

namespace {

// ---- Benchmarks --------------------------------------------------------------

void GenerateKind(benchmark::State& state, OutputKind kind)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<ResourceDocument> doc = bench::MakeDialogDocument(count);
    size_t bytes = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long before = bench::g_inUse.load();
        bench::g_peak = before;
        GeneratedOutput output = GenerateOutput(*doc, kind);
        peak = bench::g_peak.load() - before;
        bytes = output.bytes.size();
        benchmark::DoNotOptimize(output);
    }
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.counters["peak_heap_per_dialog"] = static_cast<double>(peak) / count;
    state.counters["output"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}

void BM_CppSource(benchmark::State& state) { GenerateKind(state, OutputKind::CppSource); }
void BM_CppHeader(benchmark::State& state) { GenerateKind(state, OutputKind::CppHeader); }
void BM_Python(benchmark::State& state) { GenerateKind(state, OutputKind::Python); }
void BM_Perl(benchmark::State& state) { GenerateKind(state, OutputKind::Perl); }
void BM_CSharp(benchmark::State& state) { GenerateKind(state, OutputKind::CSharp); }
void BM_Xrc(benchmark::State& state) { GenerateKind(state, OutputKind::Xrc); }

#define GENERATE_BENCHMARK(name) \
    BENCHMARK(name)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

GENERATE_BENCHMARK(BM_CppSource);
GENERATE_BENCHMARK(BM_CppHeader);
GENERATE_BENCHMARK(BM_Python);
GENERATE_BENCHMARK(BM_Perl);
GENERATE_BENCHMARK(BM_CSharp);
GENERATE_BENCHMARK(BM_Xrc);

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer wx(argc, argv);
    if (!wx.IsOk())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
