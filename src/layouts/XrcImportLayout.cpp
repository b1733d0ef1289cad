/*
 * Describes the XRC import dialog as a constant table of rows, one for each sizer, control or
 * spacer. A row gives its own name if others go inside it, its parent's name, kind, id, text,
 * size, style and sizer settings. The macro at the end turns the table into the functions the
 * header declares.
 */
#include "layouts/XrcImportLayout.h"

#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/statline.h>

// A renumbered id stops the build here instead of changing the dialog unnoticed.
static_assert(ID_IMPORT_OBJECT == 10102 && ID_IMPORT_NAME == 10103 && ID_IMPORT_PREVIEW == 10104 &&
                  ID_IMPORT_SHOW == 10105 && ID_IMPORT_PANEL == 10106,
              "the import dialog's controls keep their numbers");

namespace {

// For the rows that span the dialog's width: both lines, the preview and the notes.
constexpr int kAcross = SizerGrow | SizerAlignCenterVertical | SizerAll;

// Row order is the order on screen, and a box stands before the rows that name it as parent:
// "selection" is placed in "top", then its five items follow. wxTRANSLATE only marks a text for
// the message catalogue; the table itself holds the untranslated string.
const LayoutRow kXrcImportDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"selection", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerTop, 5}},
    {nullptr, "selection", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Select panel:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "selection", Make(LayoutClass::Choice), ID_IMPORT_OBJECT, NoText(), {220, -1}, 0, {0, kCentred, 5}},
    {nullptr, "selection", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {nullptr, "selection", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Import with name:")), kDefaultSize,
     0, {0, kCentred, 5}},
    {nullptr, "selection", Make(LayoutClass::TextCtrl), ID_IMPORT_NAME, Text("", Untranslated), {140, -1}, 0,
     {0, kCentred, 5}},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kAcross, 5}},
    {nullptr, "top", Make(LayoutClass::CustomControl), ID_IMPORT_PREVIEW, NoText(), kDefaultSize, 0, {0, kAcross, 5}},
    {nullptr, "top", Make(LayoutClass::CustomControl), ID_IMPORT_NOTES, NoText(), kDefaultSize, 0, {0, kAcross, 5}},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kAcross, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), ID_IMPORT_SHOW, Text(wxTRANSLATE("Preview...")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), ID_IMPORT_PANEL, Text(wxTRANSLATE("Import panel")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {100, 20}, 0, {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Leave")), kDefaultSize, 0,
     {0, kCentred, 5}},
};

}  // namespace

// The argument must match the table's name without its k, and the header's function names without
// Func and Table.
LAYOUT_FUNCTIONS(XrcImportDialog)
