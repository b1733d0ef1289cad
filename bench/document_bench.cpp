// How saving and loading a resource file grow with the document: both should
// be linear in the number of items. Run: build/bench/document_bench
// The dialog benchmarks load and save documents of 50, 500 and 5,000
// dialogs of 30 items each (in memory, and saved to a file as the program
// does); heap_per_item is the heap a loaded document
// holds, divided by its items.
#include "BenchSupport.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/init.h>

#include <cstdlib>

#include <memory>

namespace {

// A document with `count` C++ source-file entries. The entries go straight
// into the group (no tree, no duplicate search), so building stays cheap.
std::unique_ptr<ResourceDocument> MakeDocument(int count)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "bench.pnx";
    doc->unnamed = false;
    CppSourcesFolderItem* group = doc->cppSources.get();
    for (int i = 0; i < count; ++i) {
        auto* entry = new CppSourceFileItem(wxString::Format("source%d.cpp", i),
                                            wxString::Format("source%d.h", i), group);
        group->InsertChild(entry, -1);
    }
    return doc;
}

void BM_SaveToBytes(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<ResourceDocument> doc = MakeDocument(count);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string data = doc->SaveToBytes();
        bytes = data.size();
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetComplexityN(count);
}

void BM_LoadFromBytes(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string data = MakeDocument(count)->SaveToBytes();
    for (auto _ : state) {
        wxString error;
        std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(data, "bench.pnx", &error);
        if (!doc || doc->cppSources->GetChildCount() != static_cast<size_t>(count)) {
            state.SkipWithError("the saved document did not load back");
            break;
        }
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.SetComplexityN(count);
}

size_t CountItems(const ResourceItem& item)
{
    size_t count = 1;
    for (const ResourceItem* child : item.GetChildren())
        count += CountItems(*child);
    return count;
}

void BM_SaveDialogs(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<ResourceDocument> doc = bench::MakeDialogDocument(count);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string data = doc->SaveToBytes();
        bytes = data.size();
        benchmark::DoNotOptimize(data);
    }
    state.counters["file"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetComplexityN(count);
}

// Saving as the program does: the records stream through a buffer into a
// temporary file that replaces the target. peak_heap is the most heap in use
// at once while saving, above what the document holds.
void BM_SaveDialogsToFile(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<ResourceDocument> doc = bench::MakeDialogDocument(count);
    char dir[] = "/tmp/panelsmith-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    doc->path = wxString(dir) + "/bench.pnx";
    long long peak = 0;
    for (auto _ : state) {
        const long long before = bench::g_inUse.load();
        bench::g_peak = before;
        wxString error;
        if (!doc->Save(&error)) {
            state.SkipWithError("the document was not saved");
            break;
        }
        peak = bench::g_peak.load() - before;
    }
    wxRemoveFile(doc->path);
    wxRmdir(dir);
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.SetComplexityN(count);
}

void BM_LoadDialogs(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string data = bench::MakeDialogDocument(count)->SaveToBytes();
    long long held = 0;
    size_t items = 0;
    for (auto _ : state) {
        const long long before = bench::g_inUse.load();
        wxString error;
        std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(data, "bench.pnx", &error);
        if (!doc || doc->dialogs->GetChildCount() != static_cast<size_t>(count)) {
            state.SkipWithError("the saved document did not load back");
            break;
        }
        held = bench::g_inUse.load() - before;
        items = CountItems(*doc->dialogs);
        benchmark::DoNotOptimize(doc);
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["heap_per_item"] = items ? static_cast<double>(held) / static_cast<double>(items) : 0.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.SetComplexityN(count);
}

BENCHMARK(BM_SaveDialogs)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SaveDialogsToFile)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadDialogs)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SaveToBytes)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadFromBytes)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);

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
