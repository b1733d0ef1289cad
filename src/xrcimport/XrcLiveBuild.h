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

// Prepares the top-level object (one of doc.ImportableObjects()) for the
// loader. folder is the XRC file's folder (empty: the current one).
XrcLiveDocument PrepareLiveBuild(const XrcDocument& doc, const wxXmlNode* object, const wxString& folder);
