// How generating the six outputs grows with the document: time and peak
// heap should both be linear in the number of dialogs. Each dialog holds
// about 25 items (sizers, spacers and controls).
// Run: build/bench/generate_bench
// The counters: peak_heap is the most heap in use at once while one output
// is generated (bytes above what was in use before), output the size of the
// generated text.
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/TextCtrlItem.h"
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

// ---- Heap accounting ---------------------------------------------------------
// Every allocation through operator new carries its size in a header, so
// that the bytes in use, and their peak, can be followed.

namespace {

std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};

constexpr size_t kHeader = alignof(std::max_align_t);

void* Allocate(size_t size)
{
    void* block = std::malloc(size + kHeader);
    if (!block)
        std::abort();  // out of memory: nothing sensible to measure any more
    *static_cast<size_t*>(block) = size;
    long long now = g_inUse += static_cast<long long>(size);
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void Release(void* pointer)
{
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    g_inUse -= static_cast<long long>(*static_cast<size_t*>(block));
    std::free(block);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, size_t) noexcept { Release(pointer); }

namespace {

// ---- The documents -----------------------------------------------------------

template <class Item, class... Own>
Item* Add(const NewControlArgs& args, Own... own)
{
    auto* item = new Item(args, own...);
    args.parent->InsertChild(item, -1);
    return item;
}

// One row: a horizontal box with a label, a text field, a spacer, a check
// box, a radio button and a button that stretches.
void AddRow(SizerItem* column, int dialog, int row)
{
    auto* line = new SizerItem(desHBoxSizer, column, 0, SizerGrow | SizerAll, 5);
    column->InsertChild(line, -1);
    const wxString id = wxString::Format("ID_D%dR%d", dialog, row);
    const int middleAll = SizerAlignCenterVertical | SizerAll;
    Add<StaticTextItem>(NewControlArgs(line, id + "_LABEL").Sizer(0, middleAll, 5).Size(-1, -1, true, true),
                        wxString::Format("Row %d:", row));
    Add<TextCtrlItem>(NewControlArgs(line, id + "_TEXT").Sizer(1, SizerGrow | SizerAll, 5).Size(80, -1, false, true),
                      wxString("value"));
    auto* spacer = new SpacerItem(desSpace, line, 0, SizerAlignCenter, 5);
    line->InsertChild(spacer, -1);
    Add<CheckBoxItem>(NewControlArgs(line, id + "_CHECK").Sizer(0, middleAll, 5).Size(-1, -1, true, true),
                      wxString("On"), row % 2 == 0);
    Add<RadioButtonItem>(NewControlArgs(line, id + "_RADIO").Sizer(0, middleAll, 5).Size(-1, -1, true, true),
                         wxString("Off"));
    Add<ButtonItem>(NewControlArgs(line, id + "_GO").Sizer(0, SizerAll, 5).Size(-1, -1, true, true),
                    wxString("Go \"there\" & back"));
}

// `count` dialogs of 25 items each: a root box with four rows of six items
// (the row's box and its five children).
std::unique_ptr<ResourceDocument> MakeDocument(int count)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "bench.pnx";
    doc->unnamed = false;
    for (int d = 0; d < count; ++d) {
        DialogResourceItem* dialog = doc->AddDialog(wxString::Format("BenchDialog%d", d), nullptr);
        SizerItem* root = dialog->GetRootSizer();
        for (int row = 0; row < 4; ++row)
            AddRow(root, d, row);
    }
    return doc;
}

// ---- Benchmarks --------------------------------------------------------------

void GenerateKind(benchmark::State& state, OutputKind kind)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<ResourceDocument> doc = MakeDocument(count);
    size_t bytes = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long before = g_inUse.load();
        g_peak = before;
        GeneratedOutput output = GenerateOutput(*doc, kind);
        peak = g_peak.load() - before;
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
    BENCHMARK(name)->RangeMultiplier(10)->Range(10, 1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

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
