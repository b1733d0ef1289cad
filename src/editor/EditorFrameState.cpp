#include "editor/EditorFrameState.h"

#include "model/SafePath.h"

#include <wx/confbase.h>

#include <algorithm>

namespace {

const char kOrderGroup[] = "/LastFilesOrder";

wxString OrderKey(int index)
{
    return wxString::Format("%s/item%d", kOrderGroup, index);
}

}  // namespace

wxString RememberedGroup(const wxString& document, const wxString& file)
{
    if (!IsBareFileName(document) || !IsBareFileName(file))
        return wxString();
    return "/LastFiles/" + document + "/" + file + "/";
}

RememberedFrame ReadRememberedFrame(wxConfigBase& config, const wxString& document, const wxString& file)
{
    RememberedFrame state;
    const wxString group = RememberedGroup(document, file);
    if (group.empty())
        return state;
    long x = state.rect.x, y = state.rect.y, width = state.rect.width, height = state.rect.height;
    config.Read(group + "X", &x);
    config.Read(group + "Y", &y);
    config.Read(group + "WIDTH", &width);
    config.Read(group + "HEIGHT", &height);
    // Values from a damaged file must not overflow an int.
    auto fit = [](long v) { return static_cast<int>(std::clamp(v, -100000L, 100000L)); };
    state.rect = wxRect(fit(x), fit(y), std::max(fit(width), RememberedMinimumSize),
                        std::max(fit(height), RememberedMinimumSize));
    long column = 0, line = 0;
    if (config.Read(group + "CURSOR_X", &column) && config.Read(group + "CURSOR_Y", &line)) {
        state.hasCaret = true;
        state.caretColumn = std::clamp(fit(column), 0, 100000);
        state.caretLine = std::clamp(fit(line), 0, 100000);
    }
    config.Read(group + "HEADER_HIDDEN", &state.headerHidden, false);
    return state;
}

bool WriteRememberedFrame(wxConfigBase& config, const wxString& document, const wxString& file,
                          const RememberedFrame& state, bool withHeader)
{
    const wxString group = RememberedGroup(document, file);
    if (group.empty())
        return false;
    UpdateRememberedOrder(config, document);
    config.Write(group + "X", static_cast<long>(state.rect.x));
    config.Write(group + "Y", static_cast<long>(state.rect.y));
    config.Write(group + "WIDTH", static_cast<long>(state.rect.width));
    config.Write(group + "HEIGHT", static_cast<long>(state.rect.height));
    config.Write(group + "CURSOR_X", static_cast<long>(state.caretColumn));
    config.Write(group + "CURSOR_Y", static_cast<long>(state.caretLine));
    if (withHeader)
        config.Write(group + "HEADER_HIDDEN", state.headerHidden);
    return true;
}

void UpdateRememberedOrder(wxConfigBase& config, const wxString& document)
{
    int count = 0;
    if (config.HasGroup(kOrderGroup)) {
        const wxString oldPath = config.GetPath();
        config.SetPath(kOrderGroup);
        count = static_cast<int>(config.GetNumberOfEntries(false));
        config.SetPath(oldPath);
    }
    std::vector<wxString> items;
    for (int i = 0; i < count; ++i) {
        wxString value;
        config.Read(OrderKey(i), &value);
        items.push_back(value);
    }
    const auto found = std::find(items.begin(), items.end(), document);
    if (found == items.begin() && found != items.end())
        return;
    if (found != items.end()) {
        items.erase(found);
    } else if (static_cast<int>(items.size()) >= RememberedDocuments) {
        // The oldest document goes, and what was remembered of its files.
        const wxString dropped = items[RememberedDocuments - 1];
        if (IsBareFileName(dropped))
            config.DeleteGroup("/LastFiles/" + dropped);
        items.resize(RememberedDocuments - 1);
    }
    items.insert(items.begin(), document);
    for (size_t i = 0; i < items.size(); ++i)
        config.Write(OrderKey(static_cast<int>(i)), items[i]);
    // Entries past the list's end (a list longer than four, from an older
    // or damaged file) go.
    for (int i = static_cast<int>(items.size()); i < count; ++i)
        config.DeleteEntry(OrderKey(i), false);
}

wxRect ClampToDisplays(const wxRect& rect, const std::vector<wxRect>& displays)
{
    if (displays.empty())
        return rect;
    for (const wxRect& display : displays)
        if (display.Intersects(rect)) {
            wxRect fitted = rect;
            fitted.width = std::min(fitted.width, display.width);
            fitted.height = std::min(fitted.height, display.height);
            return fitted;
        }
    const wxRect& first = displays.front();
    wxRect moved(first.x + 20, first.y + 20, std::min(rect.width, first.width - 20),
                 std::min(rect.height, first.height - 20));
    return moved;
}
