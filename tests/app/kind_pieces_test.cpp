// Every kind the user adds to a dialog has all its pieces: a registered row
// with a creator and defaults whose style names its own table knows, an add
// command with a picture, a property dialog, an XRC row when an XRC class
// names it, and a live value for every style name of its table. A kind
// added without one of them fails here, by name, instead of in a menu.
#include "app/AddControlCommands.h"
#include "items/ControlEvents.h"
#include "items/ItemKinds.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "model/ItemFactory.h"
#include "model/ItemTypes.h"
#include "model/ResourceItem.h"
#include "pictures/ContextToolPictures.h"
#include "propdlg/PropertyDialogs.h"
#include "xrcimport/XrcKinds.h"

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace
{

// The control kinds the toolkit gives no events of their own (their
// headers declare no event type): the handler wizard offers the window
// events of "(wxWindow)" for them. Every other class a kind names has its
// row in the event catalogue.
const char* const kNoEventsOfTheirOwn[] = {"wxStaticText", "wxStaticLine", "wxGauge", "wxStaticBitmap"};

bool IsAddedByTheUser(const ItemKindRow& row)
{
    return row.kind == desElement && (row.subKind == desControl || row.subKind == desSpace);
}

std::vector<const AddControlRow*> CommandsOf(const ItemKindRow& kind)
{
    std::vector<const AddControlRow*> commands;
    for (const AddControlRow& add : AddControlCommands())
        if (FindItemKind(desElement, add.subKind, add.controlKind) == &kind)
            commands.push_back(&add);
    return commands;
}

bool HasPropertyDialogRow(const ItemKindRow& kind)
{
    const int controlKind = kind.subKind == desControl ? kind.controlKind : 0;
    for (const PropertyDialogRow& row : PropertyDialogTable())
        if (row.subKind == kind.subKind && row.controlKind == controlKind && row.create)
            return true;
    return false;
}

// Each "|"-joined name of a default style is a name of the kind's table:
// an unknown one would be dropped without a word.
void ExpectStyleNamesKnown(const ItemKindRow& kind, const NewElementDefaults& defaults)
{
    wxStringTokenizer names(defaults.style, "|");
    while (names.HasMoreTokens()) {
        const wxString name = names.GetNextToken();
        ASSERT_NE(kind.styles, nullptr) << name;
        EXPECT_NE(kind.styles().FindByName(name), nullptr) << name << " is not in the kind's style table";
    }
}

// The element a command adds carries the defaults it names, through the
// kind's own creator.
void ExpectNewElement(const ItemKindRow& kind, const NewElementDefaults& defaults, ResourceItem* parent)
{
    std::unique_ptr<ResourceItem> element(NewElementOfKind(kind, parent, &defaults));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(FindItemKind(*element), &kind);
    auto* window = dynamic_cast<WindowItem*>(element.get());
    if (!window) {
        EXPECT_EQ(defaults.idName, nullptr) << "only the spacer goes without an identifier";
        return;
    }
    ASSERT_NE(defaults.idName, nullptr);
    EXPECT_EQ(window->GetIdName(), defaults.idName);
    // The kind may add a mode bit it always carries, never drop a named one.
    const int named = kind.styles().Parse(defaults.style);
    EXPECT_EQ(window->GetStyle() & named, named);
    EXPECT_EQ(window->GetWidth(), defaults.width);
    EXPECT_EQ(window->GetHeight(), defaults.height);
    EXPECT_EQ(window->HasDefaultWidth(), defaults.defaultWidth);
    EXPECT_EQ(window->HasDefaultHeight(), defaults.defaultHeight);
}

TEST(KindPieces, EveryKindTheUserAddsHasEveryPiece)
{
    SizerItem sizer(desVBoxSizer, nullptr, 0, 0, 5);
    std::set<const ItemKindRow*> checked;
    for (const ItemKindRow& kind : RegisteredItemKinds()) {
        if (!IsAddedByTheUser(kind)) {
            EXPECT_EQ(kind.createNew, nullptr) << kind.tag;
            continue;
        }
        checked.insert(&kind);
        SCOPED_TRACE(kind.controlKindName ? kind.controlKindName : kind.tag);
        ASSERT_NE(kind.createNew, nullptr);
        ASSERT_NE(kind.newDefaults, nullptr);
        ExpectStyleNamesKnown(kind, *kind.newDefaults);
        ExpectNewElement(kind, *kind.newDefaults, &sizer);

        const std::vector<const AddControlRow*> commands = CommandsOf(kind);
        EXPECT_FALSE(commands.empty()) << "no add command";
        for (const AddControlRow* add : commands) {
            SCOPED_TRACE(add->menuLabel);
            EXPECT_TRUE(add->undoText && add->menuLabel && add->menuHelp && add->toolTip);
            // The shared spacer picture has no XPM of the tools; every other
            // add tool draws its own.
            if (kind.subKind != desSpace) {
                EXPECT_NE(ContextPictureXpm(add->picture), nullptr);
            }
            if (add->defaults) {
                ExpectStyleNamesKnown(kind, *add->defaults);
                ExpectNewElement(kind, *add->defaults, &sizer);
            }
        }

        EXPECT_TRUE(HasPropertyDialogRow(kind)) << "no property dialog";

        if (kind.subKind == desControl) {
            // A kind an XRC class names is imported as that kind; the foreign
            // control takes every class no kind names.
            if (kind.className) {
                EXPECT_EQ(ControlKindOfClass(kind.className), &kind);
            }
            EXPECT_NE(FindXrcControlKind(kind.controlKind), nullptr) << "no XRC row";
            // The foreign control's class is the user's: its events are too.
            if (kind.className &&
                std::none_of(std::begin(kNoEventsOfTheirOwn), std::end(kNoEventsOfTheirOwn),
                             [&](const char* name) { return wxString(name) == kind.className; })) {
                EXPECT_NE(FindControlEvents(kind.className), nullptr)
                    << "no events for the handler wizard in the catalogue (items/ControlEvents.cpp)";
            }
            for (const FlagTableEntry& style : kind.styles().Entries()) {
                bool known = false;
                LiveStyleValue(style.name, &known);
                EXPECT_TRUE(known) << style.name << " has no live value";
            }
        }
    }
    // Nothing escapes the loop: every add command adds one of the kinds
    // checked above, and so is every control kind a file can name.
    EXPECT_FALSE(checked.empty());
    for (const AddControlRow& add : AddControlCommands())
        EXPECT_EQ(checked.count(FindItemKind(desElement, add.subKind, add.controlKind)), 1u) << add.menuLabel;
    for (const FlagTableEntry& name : ControlKindNames().Entries())
        EXPECT_EQ(checked.count(FindItemKind(desElement, desControl, name.value)), 1u) << name.name;
}

}  // namespace
