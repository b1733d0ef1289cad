// What start-up reads from the configuration and the exit routine writes
// back: the main window's geometry and the search and replace histories.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class wxConfigBase;
class wxFileConfig;

// The texts searched for and the replacements, most recent first, without
// duplicates: the histories of the source editors' shared search state.
extern wxArrayString& g_searchHistory;
extern wxArrayString& g_replaceHistory;

// At most this many entries of each history are stored.
const int kStoredHistoryEntries = 20;

// Appends the entries "<group>/item0" ... of the group to the list: as many
// keys are looked up as the group has entries; missing keys are skipped.
void ReadHistory(wxConfigBase* config, const wxString& group, wxArrayString* list);
// Writes the first kStoredHistoryEntries entries as "<group>/item%d".
void WriteHistory(wxConfigBase* config, const wxString& group, const wxArrayString& list);

// Opens the settings file at path. A directory at the path that holds only
// the toolkit reference's book, as earlier versions wrote it there, is
// removed first. A file the toolkit's reader would
// complain about (a line without "=", an empty key, an unclosed group) is
// set aside as path + ".damaged", and the settings start from their
// defaults, with one warning in *warning; a sound or missing file gives no
// warning. When the damaged file cannot be moved, the settings are not
// written back at all, so that the file is not made worse.
std::unique_ptr<wxFileConfig> OpenSettingsFile(const wxString& path, wxString* warning);
// Whether the toolkit's reader takes the text without a complaint.
bool IsSoundSettingsText(const wxString& text);

// Writes the settings to their file at `path` at exit, and lets the store
// go. Where the file can't be written (a home that can't be written, a
// file where its folder should be), nothing is logged, so no box waits for
// a click at exit: false, and `problem` gets one line naming the file and
// what is not kept.
bool WriteSettingsAtExit(std::unique_ptr<wxConfigBase> config, const wxString& path, wxString* problem);

// A number from the settings, within [minimum, maximum]; fallback when the
// key is missing or holds no number. Every number the program reads from
// its settings comes through here: the file may hold anything.
long ReadSettingsNumber(wxConfigBase* config, const wxString& key, long fallback, long minimum, long maximum);
// The range of the window positions and sizes stored in the settings.
const long kStoredCoordinateLimit = 100000;

struct WindowGeometry
{
    long x = 20;
    long y = 20;
    long width = 610;
    long height = 430;

    wxRect Rect() const { return wxRect(int(x), int(y), int(width), int(height)); }
};

// Corrects stored values that cannot be right: a far-off or negative
// position, a tiny or huge size.
WindowGeometry CorrectStoredGeometry(WindowGeometry geometry);

// The stored geometry under "/StartUp", corrected; the defaults when the
// store has no "/StartUp".
WindowGeometry ReadStartupGeometry(wxConfigBase* config);

// The geometry the main frame's close handler stores.
void WriteStartupGeometry(wxConfigBase* config, const wxRect& frameRect);

// Keeps a window on the screen: when its caption strip lies on none of the
// displays (given as their client areas), it moves onto the first display;
// a window larger than its display is shrunk to fit.
wxRect KeepOnDisplays(const wxRect& window, const std::vector<wxRect>& displays);
// The client areas of the displays attached now.
std::vector<wxRect> CurrentDisplayAreas();
