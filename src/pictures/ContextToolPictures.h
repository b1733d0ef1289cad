// The pictures of the context toolbars that stand above the editing panes:
// 16 x 16 for the dialog, toolbar and menubar rows, 16 x 15 for the bitmap
// row. Most are drawn for their tool as XPM images; the last four are
// pictures the program shows elsewhere too (the resource tree's spacer and
// three tools of the main toolbar).
#pragma once

#include <wx/bitmap.h>

enum class ContextPicture
{
    GrowHorizontally,
    ShrinkHorizontally,
    GrowVertically,
    ShrinkVertically,
    GrowBorder,
    ShrinkBorder,
    BorderAll,
    BorderNone,
    BorderLeft,
    BorderTop,
    BorderRight,
    BorderBottom,
    AlignLeft,
    AlignRight,
    CentreHorizontally,
    ExpandHorizontally,
    AlignTop,
    AlignBottom,
    CentreVertically,
    ExpandVertically,
    Proportional,
    AdjustMinSize,
    FixedMinSize,
    InsertAfter,
    InsertBefore,
    AddButton,
    AddCheckBox,
    AddRadioButton,
    AddRadioBox,
    AddListBox,
    AddComboBox,
    AddChoice,
    AddSlider,
    AddGauge,
    AddTextCtrl,
    AddMultiLineTextCtrl,
    AddStaticText,
    AddHorizontalStaticLine,
    AddVerticalStaticLine,
    AddSpinCtrl,
    AddSpinButton,
    AddListCtrl,
    AddTreeCtrl,
    AddGrid,
    AddSplitterWindow,
    AddPanel,
    AddScrolledWindow,
    AddForeignControl,
    AddStaticBitmap,
    AddBitmapButton,
    AppendSizers,
    InsertSizers,
    AddVBoxSizer,
    AddHBoxSizer,
    AddVStaticBoxSizer,
    AddHStaticBoxSizer,
    AddGridSizer,
    AddFlexGridSizer,
    AddNotebook,
    AddToggleButton,
    AddSubMenu,
    AddMenuItem,
    AddMenuSeparator,
    SelectArea,
    Pencil,
    Line,
    Rectangle,
    PlainRectangle,
    FilledRectangle,
    ResizeBitmap,
    MirrorHorizontally,
    MirrorVertically,
    RotateClockwise,
    RotateCounterClockwise,
    ChooseColour,
    PickColour,
    // Shared with the resource tree and the main toolbar.
    Spacer,
    NewBitmap,
    BitmapFromFile,
    BitmapFromClipboard,
};
const int kContextPictureCount = static_cast<int>(ContextPicture::BitmapFromClipboard) + 1;

// The XPM image drawn for a tool; null for the four shared pictures.
const char* const* ContextPictureXpm(ContextPicture picture);
// The half of it that holds the add-control pictures (the third and fourth
// dialog rows); null for any other picture.
const char* const* ControlToolXpm(ContextPicture picture);
wxBitmap ContextPictureBitmap(ContextPicture picture);
