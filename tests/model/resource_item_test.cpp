/*
 * Exercises the item tree, the item factory, the path and identifier checks and the record reader,
 * on items built by hand without a document. Tree tests fill a root on the stack and compare its
 * children by name. Record tests write through a RecordWriter, then either compare the bytes with
 * a FixtureRecord built field by field or read them back, where the reader's Ok state tells a
 * clean read from a refused one.
 */
#include "codegen/DeclaredNames.h"
#include "model/RecordFixtures.h"

#include "items/ItemKinds.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "codegen/DeclaredNames.h"
#include "model/ResourceItem.h"
#include "model/SafePath.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

namespace {

// Children named by their position at creation, to follow insertions.
std::vector<wxString> Names(const ResourceItem& item)
{
    std::vector<wxString> names;
    for (const ResourceItem* child : item.GetChildren())
        names.push_back(child->GetName());
    return names;
}

// Passing the parent to the constructor does not list the item among its children. The caller
// still has to hand the result to InsertChild.
ResourceItem* Named(ResourceItem* parent, const wxString& name)
{
    auto* item = new ResourceItem(parent);
    item->SetName(name);
    return item;
}

}  // namespace

TEST(ResourceItem, InsertChildFollowsItsIndexRules)
{
    ResourceItem parent(nullptr);
    // The list grows as a; a b; c a b; c a d b; e c a d b. Reordering these calls changes every
    // index used further down.
    parent.InsertChild(Named(&parent, "a"), -1);
    parent.InsertChild(Named(&parent, "b"), 1);   // the count appends
    parent.InsertChild(Named(&parent, "c"), 0);   // 0 inserts first
    parent.InsertChild(Named(&parent, "d"), 2);   // before the child at 2
    parent.InsertChild(Named(&parent, "e"), 99);  // past the end inserts first
    EXPECT_EQ(Names(parent), (std::vector<wxString>{"e", "c", "a", "d", "b"}));

    // With the order e c a d b, d sits at 3 and the valid indexes are 0 to 4, so -1 and 5 are the
    // nearest ones outside on either side.
    ResourceItem* d = parent.GetChild(3);
    EXPECT_EQ(parent.IndexOf(d), 3);
    EXPECT_EQ(parent.IndexOf(&parent), -1);
    EXPECT_EQ(parent.GetChild(-1), nullptr);
    EXPECT_EQ(parent.GetChild(5), nullptr);
    EXPECT_EQ(d->GetRoot(), &parent);
    EXPECT_EQ(parent.GetRoot(), &parent);
    // A path lists child indexes from the root downwards, so a direct child has a path of one
    // number.
    EXPECT_EQ(d->PathFromRoot(), std::vector<int>{3});
    EXPECT_EQ(parent.FindByPath({3}), d);
    EXPECT_EQ(parent.FindByPath({7}), nullptr);

    // The pointer d is not used again after this call. Passing an item that is not a child is
    // refused and leaves the list as it was.
    EXPECT_TRUE(parent.DeleteChild(d));
    EXPECT_FALSE(parent.DeleteChild(&parent));
    EXPECT_EQ(Names(parent), (std::vector<wxString>{"e", "c", "a", "b"}));
}

TEST(ResourceItem, NewItemSavesNullTypesAndNoVariableName)
{
    ResourceItem item(nullptr);
    item.SetName("x");
    item.SetVariableName("ignored");  // not saved while has-variable is off
    RecordWriter out;
    item.Save(out);
    FixtureRecord expected(Version{2, 12});
    expected.Base("NULL", "NULL", "NULL", false, "x");
    EXPECT_EQ(out.Bytes(), expected.Bytes());

    // The name set earlier stayed in the item although the first save left it out, so switching
    // the flag on is enough to have it written.
    item.SetHasVariable(true);
    RecordWriter withVariable;
    item.Save(withVariable);
    RecordReader in(withVariable.Bytes());
    ResourceItem back(in, nullptr);
    EXPECT_TRUE(in.Ok());
    EXPECT_TRUE(back.HasVariable());
    EXPECT_EQ(back.GetVariableName(), "ignored");
}

TEST(ResourceItem, BaseWritersAndChecksPassToChildren)
{
    ResourceItem item(nullptr);
    wxMemoryOutputStream mem;
    wxTextOutputStream out(mem);
    int counter = 0;
    DeclaredNames declared;
    // A plain item without children reports success from each writer while writing nothing, which
    // the length of 0 at the end confirms.
    EXPECT_TRUE(CppCode(item, out, counter));
    EXPECT_TRUE(PythonCode(item, out, counter, declared));
    EXPECT_TRUE(XrcCode(item, out, 0));
    EXPECT_TRUE(item.IsFunctionNameFree("MyDialogFunc"));
    EXPECT_FALSE(item.IsIdNameUsed("ID_BUTTON", nullptr));
    EXPECT_EQ(mem.GetLength(), 0);
}

TEST(ItemFactory, TagsFollowTheTypeLevels)
{
    CppSourcesFolderItem group;
    EXPECT_EQ(TagOf(group), "CPPFILES");
    CppSourceFileItem entry("a.cpp", "a.h", &group);
    EXPECT_EQ(TagOf(entry), "CPPFILE");
    ResourceItem element(nullptr);
    // For sizers the second level decides, so a flex grid sizer shares the BOXSIZER tag. For
    // controls the third level decides, and a control with 0 there gets an empty tag.
    element.SetType(desElement, desFlexGridSizer, 0);
    EXPECT_EQ(TagOf(element), "BOXSIZER");
    element.SetType(desElement, desControl, desScrolledWindow);
    EXPECT_EQ(TagOf(element), "SCROLLEDWINDOW");
    element.SetType(desElement, desControl, 0);
    EXPECT_EQ(TagOf(element), "");
    element.SetType(desMenuItem, desMenuItemRadio, 0);
    EXPECT_EQ(TagOf(element), "MENUITEM");

    // The factory makes nothing of the tags the document writes untagged.
    RecordWriter out;
    out.WriteString("DIALOGS");
    RecordReader in(out.Bytes());
    EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr);
    EXPECT_FALSE(in.Ok());
}

// A record that cannot stand where it is found is named in the message by
// its tag, or, when its tag is empty, by the byte where it begins.
TEST(ItemFactory, ARefusedRecordIsNamedByItsTagOrItsPlace)
{
    CppSourcesFolderItem group;
    const struct
    {
        const char* what;
        ResourceItem* parent;
        // Moves the start of the record, so that the reported byte can be told from a constant 0.
        std::string leading;  // bytes before the record
        const char* tag;
        const char* error;
    } rows[] = {
        {"a tag of another place", &group, "", "DIALOGS", "a \"DIALOGS\" record cannot stand here"},
        {"an empty tag", &group, "", "", "the record at byte 0 has no tag and cannot stand here"},
        {"an empty tag further on", &group, std::string(6, 'x'), "",
         "the record at byte 6 has no tag and cannot stand here"},
        {"an unknown tag", nullptr, "", "NOSUCHTAG", "unknown record tag \"NOSUCHTAG\""},
        {"an empty tag without a parent", nullptr, std::string(3, 'x'), "",
         "the record at byte 3 has no tag and is of no kind"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RecordWriter out;
        out.WriteRaw(row.leading.data(), row.leading.size());
        out.WriteString(row.tag);
        out.WriteInt32(0);
        RecordReader in(out.Bytes());
        // Puts the reader where the record begins. The message must give this place, 6 for six
        // leading bytes, and not the place reached after the tag was read.
        in.ReadRaw(row.leading.size());
        EXPECT_EQ(CreateItemFromStream(row.parent, in), nullptr);
        EXPECT_FALSE(in.Ok());
        EXPECT_EQ(in.Error(), row.error);
    }
}

TEST(ItemFactory, EntryRecordHoldsBaseThenPaths)
{
    CppSourcesFolderItem group;
    // The entry is not inserted into the group; the group serves as its parent only.
    CppSourceFileItem entry("src.cpp", "src.h", &group);
    RecordWriter out;
    WriteItemTag(out, entry);
    entry.Save(out);
    FixtureRecord expected(Version{2, 12});
    // The source path appears twice: first as the item name in the base part, then as the first of
    // the two paths.
    expected.Str("CPPFILE").Base("desCppFile", "NULL", "NULL", false, "src.cpp").Str("src.cpp").Str("src.h");
    EXPECT_EQ(out.Bytes(), expected.Bytes());

    RecordReader in(out.Bytes());
    std::unique_ptr<ResourceItem> back(CreateItemFromStream(&group, in));
    ASSERT_TRUE(back);
    // Being at the end shows that loading consumed exactly the bytes that saving produced.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(static_cast<CppSourceFileItem*>(back.get())->GetHeaderPath(), "src.h");
}

TEST(SafePath, OnlyBareNamesResolve)
{
    // Both kinds of slash are refused, whatever the platform uses, as are the empty name and the
    // two directory names.
    struct Case { const char* name; bool ok; } cases[] = {
        {"main.cpp", true}, {"my file.py", true}, {"", false}, {".", false}, {"..", false},
        {"../x.cpp", false}, {"sub/x.cpp", false}, {"/etc/passwd", false}, {"a\\b", false},
    };
    for (const Case& c : cases) {
        wxString full, error;
        EXPECT_EQ(ResolveInDirectory("/proj", c.name, &full, &error), c.ok) << c.name;
        if (c.ok)
            EXPECT_EQ(full, wxString("/proj/") + c.name);
        else
            // It says what to do, not only what is wrong.
            EXPECT_TRUE(error.Contains("Put the file in the resource file's folder")) << error;
    }
    // Digits and underscores are accepted inside an identifier, but a digit may not come first.
    EXPECT_TRUE(IsPlainIdentifier("MyBitmapsFunc_2"));
    EXPECT_FALSE(IsPlainIdentifier("../x"));
    EXPECT_FALSE(IsPlainIdentifier("9lives"));
}

TEST(SafePath, TildeStandsForTheHomeDirectoryOnlyAtTheStart)
{
    // Only the tilde itself is replaced and the rest is kept as typed: with a home of /h, "~/shop"
    // gives "/h/shop". "~user/x" stays unchanged because the tilde is not followed by a slash.
    const wxString home = wxGetHomeDir();
    struct Case { const char* typed; wxString expanded; } cases[] = {
        {"~", home},           {"~/shop", home + "/shop"}, {"~/", home + "/"},
        {"/abs/~/x", "/abs/~/x"}, {"rel", "rel"},           {"~user/x", "~user/x"},
        {"", ""},              {"a~", "a~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandHomeDirectory(c.typed), c.expanded) << c.typed;
}

TEST(RecordReader, KeepsTemporaryBytesAlive)
{
    RecordWriter out;
    out.WriteString("kept");
    out.WriteInt32(7);
    // The temporary dies at the end of this declaration, so the reads below work only if the
    // reader holds bytes of its own. Eight bytes are enough for the string and leave too few for
    // the integer.
    RecordReader in(std::string(out.Bytes()).substr(0, 8));  // a temporary
    EXPECT_EQ(in.ReadString(), "kept");
    EXPECT_EQ(in.ReadInt32(), 0);  // cut short: fails cleanly
    EXPECT_FALSE(in.Ok());
}
