#include "app/StartupSettings.h"

#include "editor/SourceSearch.h"

#include <wx/config.h>
#include <wx/display.h>

#include <algorithm>

wxArrayString& g_searchHistory = SharedSearchState().searchHistory;
wxArrayString& g_replaceHistory = SharedSearchState().replaceHistory;

void ReadHistory(wxConfigBase* config, const wxString& group, wxArrayString* list)
{
    if (!config->Exists(group))
        return;
    wxString oldPath = config->GetPath();
    config->SetPath(group);
    size_t count = config->GetNumberOfEntries(false);
    config->SetPath("/");
    for (size_t i = 0; i < count; ++i)
    {
        wxString value;
        if (config->Read(wxString::Format("%s/item%d", group, int(i)), &value))
            list->Add(value);
    }
    config->SetPath(oldPath);
}

void WriteHistory(wxConfigBase* config, const wxString& group, const wxArrayString& list)
{
    size_t count = std::min(list.size(), size_t(kStoredHistoryEntries));
    for (size_t i = 0; i < count; ++i)
        config->Write(wxString::Format("%s/item%d", group, int(i)), list[i]);
}

WindowGeometry CorrectStoredGeometry(WindowGeometry g)
{
    if (g.x > 2000)
        g.x = 10;
    if (g.x < 0)
    {
        g.x = 0;
        g.width -= 6;
    }
    if (g.y > 2000)
        g.y = 10;
    if (g.y < 0)
    {
        g.y = 0;
        g.height -= 6;
    }
    if (g.width < 200 || g.width > 3000)
        g.width = 400;
    if (g.height < 150 || g.height > 3000)
        g.height = 250;
    return g;
}

WindowGeometry ReadStartupGeometry(wxConfigBase* config)
{
    WindowGeometry g;
    if (!config->Exists("/StartUp"))
        return g;
    config->Read("/StartUp/X", &g.x);
    config->Read("/StartUp/Y", &g.y);
    config->Read("/StartUp/Width", &g.width);
    config->Read("/StartUp/Height", &g.height);
    return CorrectStoredGeometry(g);
}

void WriteStartupGeometry(wxConfigBase* config, const wxRect& frameRect)
{
    config->Write("/StartUp/X", long(frameRect.x));
    config->Write("/StartUp/Y", long(frameRect.y));
    config->Write("/StartUp/Width", long(frameRect.width));
    config->Write("/StartUp/Height", long(frameRect.height));
}

wxRect KeepOnDisplays(const wxRect& window, const std::vector<wxRect>& displays)
{
    if (displays.empty())
        return window;
    // Enough of the caption to grab the window with the mouse.
    const int captionHeight = 24;
    const int minimumVisible = 48;
    const wxRect caption(window.x, window.y, window.width, captionHeight);
    const wxRect* home = nullptr;
    for (const wxRect& display : displays)
    {
        wxRect common = caption.Intersect(display);
        if (common.width >= minimumVisible && common.height > 0 && window.y >= display.y)
        {
            home = &display;
            break;
        }
    }
    wxRect result = window;
    const wxRect& target = home ? *home : displays.front();
    result.width = std::min(result.width, target.width);
    result.height = std::min(result.height, target.height);
    if (!home)
    {
        result.x = target.x + std::min(20, target.width - result.width);
        result.y = target.y + std::min(20, target.height - result.height);
    }
    return result;
}

std::vector<wxRect> CurrentDisplayAreas()
{
    std::vector<wxRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(wxDisplay(i).GetClientArea());
    return areas;
}
