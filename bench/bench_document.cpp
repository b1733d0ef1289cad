// The document tool of the benchmark scripts (scripts/bench_batch.sh):
//   bench_document make N FILE [expanded]
//                                writes a resource file of N benchmark dialogs
//                                (with every sizer expanded in the tree)
//   bench_document load FILE     loads it and prints the heap it holds
//   bench_document save FILE OUT loads FILE and saves it as OUT
// Each command prints one line "what seconds heap_bytes items", where
// seconds is the CPU time of the step alone (not of making or loading the
// document before it), so a script can also run it under callgrind.
#include "BenchSupport.h"

#include "model/Groups.h"

#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>

namespace {

double CpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

size_t CountItems(const ResourceItem& item)
{
    size_t count = 1;
    for (const ResourceItem* child : item.GetChildren())
        count += CountItems(*child);
    return count;
}

void ExpandSizers(ResourceItem& item)
{
    if (item.IsSizer())
        item.SetExpanded(true);
    for (ResourceItem* child : item.GetChildren())
        ExpandSizers(*child);
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_document make N FILE [expanded] | load FILE | save FILE OUT\n");
    return 2;
}

std::unique_ptr<ResourceDocument> LoadOrSay(const char* file)
{
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(wxString::FromUTF8(file), &error);
    if (!doc)
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
    return doc;
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk() || argc < 3)
        return Usage();
    const char* command = argv[1];
    wxString error;
    if (std::strcmp(command, "make") == 0 && (argc == 4 || (argc == 5 && std::strcmp(argv[4], "expanded") == 0))) {
        std::unique_ptr<ResourceDocument> doc = bench::MakeDialogDocument(std::atoi(argv[2]));
        if (argc == 5)
            ExpandSizers(*doc->dialogs);
        doc->path = wxString::FromUTF8(argv[3]);
        if (!doc->Save(&error)) {
            std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            return 1;
        }
        std::printf("make 0 0 %zu\n", CountItems(*doc->dialogs));
        return 0;
    }
    if (std::strcmp(command, "load") == 0 && argc == 3) {
        const long long before = bench::g_inUse.load();
        const double start = CpuSeconds();
        std::unique_ptr<ResourceDocument> doc = LoadOrSay(argv[2]);
        const double seconds = CpuSeconds() - start;
        if (!doc)
            return 1;
        std::printf("load %.4f %lld %zu\n", seconds, bench::g_inUse.load() - before, CountItems(*doc->dialogs));
        return 0;
    }
    if (std::strcmp(command, "save") == 0 && argc == 4) {
        std::unique_ptr<ResourceDocument> doc = LoadOrSay(argv[2]);
        if (!doc)
            return 1;
        doc->path = wxString::FromUTF8(argv[3]);
        const long long before = bench::g_inUse.load();
        bench::g_peak = before;
        const double start = CpuSeconds();
        const bool saved = doc->Save(&error);
        const double seconds = CpuSeconds() - start;
        if (!saved) {
            std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            return 1;
        }
        std::printf("save %.4f %lld %zu\n", seconds, bench::g_peak.load() - before, CountItems(*doc->dialogs));
        return 0;
    }
    return Usage();
}
