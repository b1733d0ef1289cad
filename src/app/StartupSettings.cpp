/*
 * Moves start-up state between the configuration and the program, treating whatever is stored as
 * possibly wrong. OpenSettingsFile tests the text with a trial parse before the real store is
 * opened, and ReadSettingsNumber bounds each number read for the window geometry. That geometry
 * passes through CorrectStoredGeometry, while KeepOnDisplays separately fits a rectangle to a
 * given set of screens. At exit, WriteSettingsAtExit flushes the store and destroys it, turning a
 * failure into one line of text for the caller.
 */
#include "app/StartupSettings.h"

#include "app/ToolkitReference.h"
#include "editor/SourceSearch.h"

#include <wx/config.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>

#include <algorithm>

wxArrayString& g_searchHistory = SharedSearchState().searchHistory;
wxArrayString& g_replaceHistory = SharedSearchState().replaceHistory;

void ReadHistory(wxConfigBase* config, const wxString& group, wxArrayString* list)
{
    if (!config->Exists(group))
        return;
    wxString oldPath = config->GetPath();
    // GetNumberOfEntries counts in the current path only, so the path moves to the group for the
    // count. The caller's path is put back at the end.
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
    // With 25 entries in the list, item0 to item19 are written and the last five are left out.
    size_t count = std::min(list.size(), size_t(kStoredHistoryEntries));
    for (size_t i = 0; i < count; ++i)
        config->Write(wxString::Format("%s/item%d", group, int(i)), list[i]);
}

// Positions are corrected before sizes, because a negative position also takes 6 off the size, and
// the result must still pass the size check. For example, x -4 with width 203 gives x 0 and width
// 197, which is below 200 and so becomes 400.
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
    // The defaults of WindowGeometry serve as the fallback for each missing key. The limit keeps
    // every value within the range of an int, which Rect() converts to.
    const long limit = kStoredCoordinateLimit;
    g.x = ReadSettingsNumber(config, "/StartUp/X", g.x, -limit, limit);
    g.y = ReadSettingsNumber(config, "/StartUp/Y", g.y, -limit, limit);
    g.width = ReadSettingsNumber(config, "/StartUp/Width", g.width, -limit, limit);
    g.height = ReadSettingsNumber(config, "/StartUp/Height", g.height, -limit, limit);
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
        // The caption is const, so this picks the Intersect that returns a new rectangle; the
        // non-const one would cut the caption down before the next display is tried. The last
        // condition rejects a window whose top edge lies above the display's area.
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
        // The size was already cut to the target, so the difference is never negative. On a
        // display 1920 wide at 0, a window at x 1900 shows only 20 pixels of caption and moves to
        // x 20; one 1910 wide would go to x 10.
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

// ---- The settings file ---------------------------------------------------------

namespace
{

// Counts what the toolkit's settings reader reports while it reads a text:
// asserts (an empty key) and logged errors and warnings (a missing "=",
// an unclosed group, text after a group's name).
class ComplaintCounter : public wxLog
{
public:
    // Logging is switched on first, since a disabled log would hide complaints and make a damaged
    // text look sound. The assert handler is a plain function without an object, so its count is
    // static and starts again from zero here; two counters must not be alive at once.
    ComplaintCounter()
    {
        m_wasEnabled = wxLog::EnableLogging(true);
        m_previousLog = wxLog::SetActiveTarget(this);
        m_previousAssert = wxSetAssertHandler(&ComplaintCounter::OnAssert);
        s_asserts = 0;
    }
    // The log target must be put back before this object goes, or the toolkit would keep a pointer
    // to a dead local.
    ~ComplaintCounter() override
    {
        wxSetAssertHandler(m_previousAssert);
        wxLog::SetActiveTarget(m_previousLog);
        wxLog::EnableLogging(m_wasEnabled);
    }
    int Complaints() const { return m_logged + s_asserts; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        // Lower levels are more severe, so this counts warnings and errors but not plain messages.
        // Nothing is passed on to the previous target, so the trial parse shows nothing.
        if (level <= wxLOG_Warning)
            ++m_logged;
    }

private:
    static void OnAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++s_asserts; }

    static int s_asserts;
    int m_logged = 0;
    bool m_wasEnabled = true;
    wxLog* m_previousLog = nullptr;
    wxAssertHandler_t m_previousAssert = nullptr;
};

int ComplaintCounter::s_asserts = 0;

}  // namespace

bool IsSoundSettingsText(const wxString& text)
{
    // Declared before the trial store because wxFileConfig parses in its constructor, and the
    // counter has to be listening by then.
    ComplaintCounter counter;
    wxStringInputStream stream(text);
    wxFileConfig trial(stream);
    return counter.Complaints() == 0;
}

std::unique_ptr<wxFileConfig> OpenSettingsFile(const wxString& path, wxString* warning)
{
    warning->clear();
    RemoveBookAtSettingsPath(path);
    wxString text;
    bool read = false;
    if (wxFileName::FileExists(path)) {
        wxLogNull quiet;
        wxFFile file(path, "rb");
        read = file.IsOpened() && file.ReadAll(&text, wxConvAuto());
    }
    // Only text that was really read is judged; a missing or unreadable file goes straight to the
    // normal opening below.
    if (read && !IsSoundSettingsText(text)) {
        const wxString aside = path + ".damaged";
        bool moved;
        {
            wxLogNull quiet;
            // The last argument lets the move replace an earlier ".damaged" file. Once moved,
            // nothing is left at the path, so the store opened at the end starts empty.
            moved = wxRenameFile(path, aside, true);
        }
        if (!moved) {
            *warning = wxString::Format(_("The settings file %s is damaged. Panelsmith starts with its default "
                                          "settings and leaves the file as it is."),
                                        path);
            // Not tied to the file: nothing is written back to it.
            wxStringInputStream empty(wxString{});
            return std::make_unique<wxFileConfig>(empty);
        }
        *warning = wxString::Format(_("The settings file %s is damaged. Panelsmith starts with its default "
                                      "settings; the damaged file is kept as %s."),
                                    path, aside);
    }
    return std::make_unique<wxFileConfig>(wxString(), wxString(), path, wxString(), wxCONFIG_USE_LOCAL_FILE);
}

bool WriteSettingsAtExit(std::unique_ptr<wxConfigBase> config, const wxString& path, wxString* problem)
{
    problem->clear();
    if (!config)
        return true;
    // The toolkit logs its failure as an error, which the window program
    // shows in a modal box as it ends; the caller says it instead.
    wxLogNull quiet;
    // The store's destructor flushes again, so it is destroyed here while logging is still off.
    const bool written = config->Flush();
    config.reset();
    if (!written)
        *problem = wxString::Format(_("The settings file %s can't be written: the settings and the recent files "
                                      "of this session are not kept."),
                                    path);
    return written;
}

long ReadSettingsNumber(wxConfigBase* config, const wxString& key, long fallback, long minimum, long maximum)
{
    wxString text;
    if (!config->Read(key, &text))
        return fallback;
    // Read as text: the toolkit's own conversion of a long and of an int
    // take values past their range in different ways.
    long long value = 0;
    if (!text.Trim(true).Trim(false).ToLongLong(&value)) {
        // Reached for fractions, exponents and integers too long for a long long: "12.7" gives 12,
        // and "1e9" with a maximum of 100000 gives 100000. NaN, the only value unequal to itself,
        // gives the fallback. The bounds are applied before the cast, because casting a double
        // outside the integer's range is undefined.
        double real = 0;
        if (!text.ToCDouble(&real) || real != real)
            return fallback;
        value = real < double(minimum) ? minimum : real > double(maximum) ? maximum : static_cast<long long>(real);
    }
    return static_cast<long>(std::min<long long>(std::max<long long>(value, minimum), maximum));
}
