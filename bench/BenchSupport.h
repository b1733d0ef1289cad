// Shared by the benchmarks: heap accounting through a replaced operator new,
// and the documents they measure. Include it in exactly one file per
// benchmark program (it defines the global allocation functions).
#pragma once

#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/TextCtrlItem.h"
#include "model/ResourceDocument.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

// ---- Heap accounting ---------------------------------------------------------
// Every allocation through operator new carries its size in a header, so
// that the bytes in use, and their peak, can be followed.

namespace bench {

inline std::atomic<long long> g_inUse{0};
inline std::atomic<long long> g_peak{0};

constexpr size_t kHeader = alignof(std::max_align_t);

inline void* Allocate(size_t size)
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

inline void Release(void* pointer)
{
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    g_inUse -= static_cast<long long>(*static_cast<size_t*>(block));
    std::free(block);
}

}  // namespace bench

void* operator new(size_t size) { return bench::Allocate(size); }
void* operator new[](size_t size) { return bench::Allocate(size); }
void operator delete(void* pointer) noexcept { bench::Release(pointer); }
void operator delete[](void* pointer) noexcept { bench::Release(pointer); }
void operator delete(void* pointer, size_t) noexcept { bench::Release(pointer); }
void operator delete[](void* pointer, size_t) noexcept { bench::Release(pointer); }

namespace bench {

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
inline void AddRow(SizerItem* column, int dialog, int row)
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

// `count` dialogs of 30 items each: the dialog, its root box and four rows of
// seven items (the row's box and its six children).
inline std::unique_ptr<ResourceDocument> MakeDialogDocument(int count)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "bench.pnx";
    doc->unnamed = false;
    for (int d = 0; d < count; ++d) {
        DialogResourceItem* dialog = AddDialog(*doc, wxString::Format("BenchDialog%d", d), nullptr);
        SizerItem* root = dialog->GetRootSizer();
        for (int row = 0; row < 4; ++row)
            AddRow(root, d, row);
    }
    return doc;
}

}  // namespace bench
