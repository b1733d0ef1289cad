// How importing a dialog from XRC grows with its size: reading the file and
// converting its one dialog should be linear in its objects. The file is the
// program's own XRC of one dialog of `rows` rows of seven items each (a row
// box, a label, a text field, a spacer, a check box, a radio button and a
// button); 715 rows make 5,006 items, 10,011 XRC objects with the sizeritems.
//
// BM_ImportLongTexts reads and converts a file of 4 MB, nearly all of it
// long texts of many lines (a title and labels): the whole file must be
// read and converted within half a second.
// Run: build/bench/xrcimport_bench
#include "BenchSupport.h"
#include "codegen/FileWriters.h"
#include "items/DocumentBuilding.h"
#include "xrcimport/XrcConversion.h"
#include "xrcimport/XrcSource.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

namespace {

std::string DialogXrc(int rows)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "bench.pnx";
    doc->unnamed = false;
    DialogResourceItem* dialog = AddDialog(*doc, "BenchDialog", nullptr);
    for (int row = 0; row < rows; ++row)
        bench::AddRow(dialog->GetRootSizer(), 0, row);
    return GenerateOutput(*doc, OutputKind::Xrc).bytes;
}

void BM_ImportDialog(benchmark::State& state)
{
    const std::string file = DialogXrc(static_cast<int>(state.range(0)));
    size_t items = 0;
    for (auto _ : state) {
        XrcDocument doc = XrcDocument::FromBytes(file);
        const std::vector<XrcTopObject> objects = doc.ImportableObjects();
        if (objects.size() != 1) {
            state.SkipWithError("the written dialog did not read back");
            break;
        }
        XrcConversion conversion = ConvertXrcObject(doc, objects.front().node);
        if (!conversion.root) {
            state.SkipWithError("the dialog did not convert");
            break;
        }
        items = conversion.itemCount;
        benchmark::DoNotOptimize(conversion);
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * items));
    state.SetComplexityN(state.range(0));
}

// A dialog whose title and two labels are texts of lines of 60 characters,
// 4 MB in all.
std::string LongTextXrc()
{
    std::string lines;
    while (lines.size() < 1300 * 1000)
        lines += std::string(59, 'x') + "\n";
    std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">\n"
                       "<object class=\"wxDialog\" name=\"LongTexts\">\n<title>" + lines + "</title>\n"
                       "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n";
    for (int i = 0; i < 2; ++i)
        file += "<object class=\"sizeritem\"><object class=\"wxStaticText\"><label>" + lines +
                "</label></object></object>\n";
    file += "</object>\n</object>\n</resource>\n";
    return file;
}

void BM_ImportLongTexts(benchmark::State& state)
{
    const std::string file = LongTextXrc();
    for (auto _ : state) {
        XrcDocument doc = XrcDocument::FromBytes(file);
        const std::vector<XrcTopObject> objects = doc.ImportableObjects();
        if (objects.size() != 1) {
            state.SkipWithError("the file did not read");
            break;
        }
        XrcConversion conversion = ConvertXrcObject(doc, objects.front().node);
        if (!conversion.root) {
            state.SkipWithError("the dialog did not convert");
            break;
        }
        benchmark::DoNotOptimize(conversion);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

}  // namespace

BENCHMARK(BM_ImportLongTexts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportDialog)->Arg(72)->Arg(715)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
