// What the import dialog hands the toolkit's own XRC loader to show a chosen
// dialog or panel as the toolkit builds it from the file.
//
// The loader trusts its file: it follows object references without looking
// for loops (a reference back into itself recurses until the stack is gone),
// expands every reference afresh (ten references to an object of ten
// references to ... grow beyond any memory), and opens whatever a bitmap,
// icon or animation property names (a device or a pipe never ends). So the
// object is screened first, expanded as the loader would expand it, and only
// a copy the loader can build safely reaches it: file properties that name
// anything but a plain file are left out of the copy, and relative ones are
// made absolute against the file's folder, which the loader no longer knows
// when it is given the parsed document.
//
// The copy is what the loader makes of the file for the import: top-level
// dialogs become panels (the loader builds only panels inside another
// window) and the listed objects lose their own properties (title, size,
// colours...), which the import does not take over either.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

class XrcDocument;
class wxXmlDocument;
class wxXmlNode;

struct XrcLiveDocument
{
    // The loader's document; null when the object must not be built live.
    std::unique_ptr<wxXmlDocument> document;
    // The name under which the loader finds the chosen object in it.
    wxString name;
    // Why the object is not built live, when it is not.
    wxString refusal;
    // The object is refused for its size alone: its build would keep the
    // window system busy for seconds (see the limits below). Nothing is
    // built then, neither by the loader nor from the converted items,
    // which hold the same controls and texts.
    bool tooLarge = false;
    // What was left out of the copy, one line each.
    std::vector<wxString> leftOut;

    XrcLiveDocument();
    XrcLiveDocument(XrcLiveDocument&&) noexcept;
    XrcLiveDocument& operator=(XrcLiveDocument&&) noexcept;
    ~XrcLiveDocument();
};

// The most objects one live build makes, references expanded.
constexpr size_t kMaxLiveObjects = 50000;
// The most controls one preview shows (objects less sizers, their entries
// and spacers, which make no window; references expanded): the window
// system spends time on every sibling each time a control joins a window,
// and thousands took many seconds to show.
constexpr size_t kMaxLivePreviewControls = 1000;
// The longest text one preview shows: the window system lays a label out
// in time that grows with the square of its length (100,000 characters
// took 4 seconds, 3 MB many minutes).
constexpr size_t kMaxLivePreviewText = 20000;
// The most text of all objects together, references expanded.
constexpr size_t kMaxLivePreviewAllText = 1000000;

// What a live build costs the window system. Objects under the limits above
// still kept it busy for many seconds when they held many long texts (49
// labels of 20,000 characters, 99 text controls of 10,000): each control
// costs time of its own, and each character of its texts time that depends
// on the kind: a label's the most, a text control's value less, a
// multi-line one's the least in short lines but more with every character
// of a long line, which the toolkit wraps (one line of 20,000 characters
// took longer than a second). The weights are milliseconds of the build
// machine, measured with bench_import_preview; one live build may cost
// kMaxLivePreviewCost, so that choosing or previewing an object stays under
// a second.
enum class LiveTextKind
{
    Label,      // labels, buttons, list entries, titles: every text but a text control's value
    Field,      // the value of a single-line text control
    MultiLine,  // the value of a multi-line text control
};

// The kind of an XRC object's texts, by its class and its style text.
LiveTextKind LiveTextKindOf(const wxString& className, const wxString& style);
// What one control of that kind costs live, its texts aside.
double LiveControlCost(LiveTextKind kind);
// What one of its texts costs live.
double LiveTextCost(LiveTextKind kind, const wxString& text);
// The most one live build may cost.
constexpr double kMaxLivePreviewCost = 800;

// Prepares the top-level object (one of doc.ImportableObjects()) for the
// loader. folder is the XRC file's folder (empty: the current one).
XrcLiveDocument PrepareLiveBuild(const XrcDocument& doc, const wxXmlNode* object, const wxString& folder);
