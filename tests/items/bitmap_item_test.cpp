/*
 * Checks how a bitmap item turns its image into C++ source, declares its identifier constant and
 * passes through binary records. The code tests build an image from colour keys, put it in an item
 * without a parent and compare the captured text, which takes an XPM form for few colours and a
 * raw byte form for more. The identifier tests fill a list of declared names before the item
 * writes into it. The record tests assemble bytes field by field, so that the version, a length or
 * the end of the data can be varied, and read them back as items.
 */
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "model/ResourceDocument.h"
#include "items/WindowWriters.h"
#include "model/ItemFactory.h"
#include "support/TestSupport.h"
#include "model/Record.h"
#include "model/RecordFixtures.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// An image whose pixels are the given colours, row by row.
wxImage BitmapItemMakeImage(int width, int height, const std::vector<unsigned long>& pixels)
{
    // The false leaves the pixel memory uncleared, so the list must hold exactly width x height
    // keys. Each key is 0xRRGGBB and fills three bytes: 0xFF8000 becomes 255, 128, 0.
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    for (unsigned long key : pixels) {
        *p++ = static_cast<unsigned char>(key >> 16);
        *p++ = static_cast<unsigned char>(key >> 8);
        *p++ = static_cast<unsigned char>(key);
    }
    return image;
}

// An image of width x height pixels, each of a colour of its own.
wxImage DistinctColours(int width, int height)
{
    std::vector<unsigned long> pixels;
    // Pixel i gets the bytes n, 2n, 3n with n = i + 1: the first is 1, 2, 3 and the 25th is 25,
    // 50, 75. Up to n = 85 no byte carries into the next, which covers the sizes used here.
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(0x010203UL * static_cast<unsigned long>(i + 1));
    return BitmapItemMakeImage(width, height, pixels);
}

// Each call takes a new item and a counter starting at 0, so earlier calls cannot change the text
// and whole bodies can be compared.
wxString CppBody(const wxImage& image)
{
    BitmapItem bitmap("b", nullptr);
    bitmap.SetImage(image);
    int counter = 0;
    return Capture([&](wxTextOutputStream& out) { CppCode(bitmap, out, counter); });
}

const unsigned long kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

const char* const kXpmHead =
    "        /* XPM */\n"
    "        static const char *xpm_data[] = {\n"
    "        /* columns rows colors chars-per-pixel */\n";
const char* const kXpmTail =
    "        };\n"
    "        wxBitmap bitmap( xpm_data );\n";

}  // namespace

// The pixels are given as white, black, blue, red, so neither their order nor the size of the key
// decides: 0xFF0000 with remainder 240 precedes 0x0000FF with 255.
TEST(BitmapItem, XpmColourOrderFollowsKeyRemainderThenLastEnteredFirst)
{
    // Remainders of the key modulo 389: black 0, white 34, red 240, blue 255.
    EXPECT_EQ(BitmapItem::XpmColourOrder(BitmapItemMakeImage(4, 1, {kWhite, kBlack, kBlue, kRed})),
              (std::vector<unsigned long>{kBlack, kWhite, kRed, kBlue}));
    // Red 0, green 1, blue 133 has the key 389, the remainder of black: the
    // one entered last comes first.
    EXPECT_EQ(BitmapItem::XpmColourOrder(BitmapItemMakeImage(2, 1, {kBlack, 389})),
              (std::vector<unsigned long>{389, kBlack}));
    // With the two pixels swapped, black is entered last and leads: within one remainder the order
    // is the reverse of first appearance.
    EXPECT_EQ(BitmapItem::XpmColourOrder(BitmapItemMakeImage(2, 1, {389, kBlack})),
              (std::vector<unsigned long>{kBlack, 389}));
    // A mask colour no pixel has is entered after the pixels' colours.
    wxImage masked = BitmapItemMakeImage(2, 1, {kWhite, kRed});
    // The bytes 0, 1, 133 make 256 + 133 = 389, remainder 0, so the mask colour comes ahead of
    // white (34) and red (240) although it is entered last.
    masked.SetMaskColour(0, 1, 133);
    EXPECT_EQ(BitmapItem::XpmColourOrder(masked), (std::vector<unsigned long>{389, kWhite, kRed}));
}

TEST(BitmapItem, XpmFormNamesColoursByTheirLetters)
{
    // The letters follow XpmColourOrder: black a, white b, red c, blue d. The rows white, black
    // and blue, red therefore read "ba" and "dc". Black is written by name, the others in hex, and
    // the last row has no comma.
    const wxImage image = BitmapItemMakeImage(2, 2, {kWhite, kBlack, kBlue, kRed});
    EXPECT_EQ(CppBody(image), wxString(kXpmHead) +
                                  "        \"2 2 4 1\",\n"
                                  "        \"a c Black\",\n"
                                  "        \"b c #FFFFFF\",\n"
                                  "        \"c c #FF0000\",\n"
                                  "        \"d c #0000FF\",\n"
                                  "        /* pixels */\n"
                                  "        \"ba\",\n"
                                  "        \"dc\"\n" +
                                  kXpmTail);

    EXPECT_EQ(CppBody(BitmapItemMakeImage(1, 1, {0xFF8000})), wxString(kXpmHead) +
                                                        "        \"1 1 1 1\",\n"
                                                        "        \"a c #FF8000\",\n"
                                                        "        /* pixels */\n"
                                                        "        \"a\"\n" +
                                                        kXpmTail);
}

TEST(BitmapItem, XpmFormWritesMaskedPixelsAsBlanks)
{
    // The mask colour white is used: a "None" line, no line of its own, but
    // it keeps its letter b.
    wxImage used = BitmapItemMakeImage(2, 2, {kWhite, kBlack, kBlue, kRed});
    used.SetMaskColour(255, 255, 255);
    // The None line takes the place of white's own, so the header still says 4 colours. The first
    // row, white then black, becomes a blank followed by a.
    EXPECT_EQ(CppBody(used), wxString(kXpmHead) +
                                 "        \"2 2 4 1\",\n"
                                 "        \"  c None\",\n"
                                 "        \"a c Black\",\n"
                                 "        \"c c #FF0000\",\n"
                                 "        \"d c #0000FF\",\n"
                                 "        /* pixels */\n"
                                 "        \" a\",\n"
                                 "        \"dc\"\n" +
                                 kXpmTail);

    // An unused mask colour (remainder 100) uses up the letter c and gets
    // no line; the header counts the pixels' colours only.
    wxImage unused = BitmapItemMakeImage(2, 2, {kWhite, kBlack, kBlue, kRed});
    unused.SetMaskColour(0, 0, 100);
    // Remainder 100 falls between white (34) and red (240), so the letters run black a, white b,
    // mask c, red d, blue e. The second row, blue then red, becomes "ed", and no pixel uses c.
    EXPECT_EQ(CppBody(unused), wxString(kXpmHead) +
                                   "        \"2 2 4 1\",\n"
                                   "        \"a c Black\",\n"
                                   "        \"b c #FFFFFF\",\n"
                                   "        \"d c #FF0000\",\n"
                                   "        \"e c #0000FF\",\n"
                                   "        /* pixels */\n"
                                   "        \"ba\",\n"
                                   "        \"ed\"\n" +
                                   kXpmTail);
    EXPECT_EQ(CppBody(unused).Find("SetMaskColour"), wxNOT_FOUND);
}

TEST(BitmapItem, TwentyFourColoursAreXpmAndTwentyFiveRaw)
{
    EXPECT_TRUE(CppBody(DistinctColours(24, 1)).StartsWith(kXpmHead));
    // The pixels have the form n, 2n, 3n, so 7, 7, 7 matches none. With the mask there are 25
    // colours in the order but still 24 in the pixels, and the pixels' number picks the form.
    wxImage unusedMask = DistinctColours(24, 1);
    unusedMask.SetMaskColour(7, 7, 7);
    EXPECT_TRUE(CppBody(unusedMask).StartsWith(kXpmHead));
    EXPECT_TRUE(CppBody(DistinctColours(25, 1)).StartsWith("        static const unsigned char data[] = \n"));
}

TEST(BitmapItem, RawFormHoldsTwentyFiveValuesPerLine)
{
    struct Case
    {
        int width, height;
        std::vector<size_t> valuesPerLine;
    };
    // 5 x 5 pixels give 75 bytes, three full lines with no empty one after them; 13 x 2 give 78,
    // three full lines and a rest of 3. Both images have at least 25 colours, as the raw form
    // needs.
    const Case cases[] = {{5, 5, {25, 25, 25}}, {13, 2, {25, 25, 25, 3}}};
    for (const Case& c : cases) {
        const wxImage image = DistinctColours(c.width, c.height);
        const wxString body = CppBody(image);
        const wxString head = "        static const unsigned char data[] = \n        {\n";
        ASSERT_TRUE(body.StartsWith(head)) << body;
        // The match starts at the line break before the closing brace, so the part cut out below
        // holds just the value lines.
        const int end = body.Find("\n        };\n");
        ASSERT_NE(end, wxNOT_FOUND);
        const wxArrayString lines = wxSplit(body.Mid(head.size(), end - head.size()), '\n', 0);
        ASSERT_EQ(lines.size(), c.valuesPerLine.size()) << body;
        // Runs on across the lines, so the values must be the image's bytes in order, with no gap
        // or repeat at a line break.
        size_t byte = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_TRUE(lines[i].StartsWith("            "));
            const bool last = i + 1 == lines.size();
            EXPECT_EQ(lines[i].EndsWith(","), !last) << lines[i];
            wxArrayString values = wxSplit(lines[i].Mid(12), ',', 0);
            if (!last)
                values.pop_back();  // after the trailing comma
            ASSERT_EQ(values.size(), c.valuesPerLine[i]);
            for (const wxString& v : values)
                EXPECT_EQ(v, wxString::Format("%d", image.GetData()[byte++]));
        }
        EXPECT_TRUE(body.EndsWith(wxString::Format("\n        };\n"
                                                   "        wxImage image( %d, %d, (unsigned char*)data, TRUE );\n"
                                                   "        wxBitmap bitmap( image );\n",
                                                   c.width, c.height)));
    }
    wxImage masked = DistinctColours(5, 5);
    // This is the first pixel's colour. The raw form sets the mask by a call, which has to precede
    // the wxBitmap line because the bitmap takes its mask from the image when it is built.
    masked.SetMaskColour(1, 2, 3);
    EXPECT_TRUE(CppBody(masked).EndsWith("        image.SetMaskColour( 1, 2, 3);\n"
                                         "        wxBitmap bitmap( image );\n"));
}

TEST(BitmapItem, IdentifierConstantsFollowTheDeclaredList)
{
    // Names in the list before the bitmap writes: "name" automatic, "=name"
    // declared with an explicit value (through the controls' rule).
    struct Case
    {
        bool useId;
        wxString name;
        int value;
        std::vector<wxString> declaredBefore;
        int written;  // -1: no constant
        size_t declaredAfter;
    };
    // A value of -1 asks for an automatic number, counted from 10000. An ID_X declared
    // automatically takes 10000, so ID_A gets 10001 and the list holds 2 names; after "=ID_X" the
    // number 10000 is still free. A name already in the list writes nothing and leaves the count
    // as it was.
    const Case cases[] = {
        {false, "ID_BITMAP", -1, {}, -1, 0},
        {true, "", -1, {}, -1, 0},
        {true, "ID_A", -1, {}, 10000, 1},
        {true, "ID_A", -1, {"ID_X"}, 10001, 2},
        {true, "ID_A", -1, {"=ID_X"}, 10000, 2},  // explicit values take no automatic number
        {true, "ID_A", -1, {"ID_A"}, -1, 1},
        {true, "ID_A", 42, {}, 42, 1},
        // Declared once per file: a second definition would not compile.
        {true, "ID_A", 42, {"ID_A"}, -1, 1},
        {true, "ID_A", 42, {"=ID_A"}, -1, 1},
        // "wx" names are the user's own here, declared like any other.
        {true, "wxID_A", -1, {"ID_X"}, 10001, 2},
        {true, "wxID_A", -1, {"wxID_A"}, -1, 1},
        {true, "wxID_A", 7, {"wxID_A"}, -1, 1},
        {true, "wxID_A", 7, {}, 7, 1},
    };
    for (const Case& c : cases) {
        BitmapItem bitmap("b", nullptr);
        bitmap.SetUseId(c.useId);
        bitmap.SetIdName(c.name);
        bitmap.SetIdValue(c.value);
        // The constant each language declares (in the C++ header).
        const std::pair<CodeLanguage, const char*> languages[] = {
            {CodeLanguage::Cpp, "const int %s = %d;\n"},
            {CodeLanguage::Python, "%s = %d\n"},
            {CodeLanguage::CSharp, "    public const int %s = %d;\n"},
            {CodeLanguage::Perl, "use vars qw($%1$s); $%1$s = %2$d;\n"},
        };
        for (const auto& language : languages) {
            // A new run for each language starts with an empty list, so the numbering begins again
            // at 10000.
            CodeRun run(language.first, CodePart::Declarations);
            for (const wxString& name : c.declaredBefore) {
                int unused;
                if (name.StartsWith("="))
                    run.declared.Declare(name.Mid(1), 1, &unused);
                else
                    run.declared.DeclareAutomatic(name, &unused);
            }
            const wxString text = run.Write(bitmap);
            // The Perl form needs the name twice and so uses positional arguments; the same two
            // arguments then serve every language.
            const wxString expected = c.written == -1 ? wxString() : wxString::Format(language.second, c.name, c.written);
            EXPECT_EQ(text, expected) << c.name << " " << language.second;
            // The count shows what the text cannot: whether a name that wrote nothing was entered
            // all the same.
            EXPECT_EQ(run.declared.Count(), c.declaredAfter) << c.name;
        }
    }
}

TEST(BitmapItem, FixedIdentifierNameIsTakenDocumentWide)
{
    // A bitmap and a button with one fixed name would share one constant.
    struct Case
    {
        bool useId;
        int value;
        bool taken;
    };
    // The bitmap blocks the name only when its identifier is in use and has an explicit value; -1
    // or a switched-off identifier leaves the name free.
    const Case cases[] = {{true, 5, true}, {true, -1, false}, {false, 5, false}};
    for (const Case& c : cases) {
        ResourceDocument doc;
        BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);
        auto* bitmap = new BitmapItem("b", list);
        list->InsertChild(bitmap, -1);
        bitmap->SetUseId(c.useId);
        bitmap->SetIdName("ID_SHARED");
        bitmap->SetIdValue(c.value);
        ButtonItem* button = new ButtonItem(
            NewControlArgs(AddDialog(doc, "Func", nullptr)->GetRootSizer(), "ID_SHARED").Id(6), "OK");
        button->GetParent()->InsertChild(button, -1);
        // The second argument is the item left out of the search. With the button excluded, just
        // the bitmap can hold the name; in the next check the bitmap is excluded and the button,
        // with its fixed value 6, is found in each case.
        EXPECT_EQ(doc.IsIdNameUsed("ID_SHARED", button), c.taken) << c.useId << " " << c.value;
        EXPECT_TRUE(doc.IsIdNameUsed("ID_SHARED", bitmap));
        EXPECT_FALSE(doc.IsIdNameUsed("ID_OTHER", nullptr));
    }
}

namespace {

// A bitmap record as a file of version v holds it, tag first.
std::string BitmapRecord(Version v, const std::vector<unsigned char>& pixels, int width, int height, bool mask,
                         int useId, const wxString& idName = wxString(), int idValue = 0)
{
    // The length field comes from the pixel list, not from width and height, so a caller can make
    // them disagree. A useId of -1 ends the record after the pixels, 0 adds one zero byte, and 1
    // adds its byte, the name and the value. The three mask bytes are there even when the mask
    // flag is 0.
    FixtureRecord r(v);
    r.Str("BITMAP").Base("desBitmap", "NULL", "NULL", false, "label");
    r.Str("stored name").Int(static_cast<int>(pixels.size())).Int(width).Int(height).Int(mask ? 1 : 0);
    r.Raw(std::string("\x0A\x0B\x0C", 3));
    r.Raw(std::string(pixels.begin(), pixels.end()));
    if (useId >= 0) {
        r.Raw(std::string(1, static_cast<char>(useId)));
        if (useId)
            r.Str(idName).Int(idValue);
    }
    return r.Bytes();
}

}  // namespace

TEST(BitmapItem, RecordIsReadByVersion)
{
    struct Case
    {
        Version version;
        int useIdField;  // -1: absent
        bool useId;
        wxString idName;
        int idValue;
    };
    // Where the flag is absent or 0, the record holds no name or value, so the expected ID_BITMAP
    // and -1 are the ones a new item starts with.
    const Case cases[] = {
        {{2, 8}, -1, false, "ID_BITMAP", -1},  // no identifier part before 2.9
        {{2, 0}, -1, false, "ID_BITMAP", -1},
        {{2, 9}, 0, false, "ID_BITMAP", -1},
        {{2, 9}, 1, true, "ID_SMILEY", 77},
        {{2, 12}, 1, true, "ID_SMILEY", -1},
        {{2, 12}, 0, false, "ID_BITMAP", -1},
    };
    const std::vector<unsigned char> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (const Case& c : cases) {
        BitmapListResourceItem list("L", nullptr);
        auto item = Load(BitmapRecord(c.version, pixels, 2, 2, true, c.useIdField, c.idName, c.idValue), c.version,
                         &list);
        ASSERT_TRUE(item) << c.version.major << "." << c.version.minor;
        auto* bitmap = static_cast<BitmapItem*>(item.get());
        EXPECT_EQ(bitmap->GetName(), "label");
        EXPECT_EQ(bitmap->GetBitmapName(), "stored name");
        EXPECT_EQ(bitmap->GetImage().GetWidth(), 2);
        EXPECT_EQ(bitmap->GetImage().GetHeight(), 2);
        EXPECT_EQ(std::vector<unsigned char>(bitmap->GetImage().GetData(), bitmap->GetImage().GetData() + 12), pixels);
        EXPECT_TRUE(bitmap->GetImage().HasMask());
        EXPECT_EQ(bitmap->GetImage().GetMaskRed(), 10);
        EXPECT_EQ(bitmap->GetImage().GetMaskBlue(), 12);
        EXPECT_EQ(bitmap->GetUseId(), c.useId);
        EXPECT_EQ(bitmap->GetIdName(), c.idName);
        EXPECT_EQ(bitmap->GetIdValue(), c.idValue);
    }
}

TEST(BitmapItem, DamagedPixelDataRejectsTheRecord)
{
    const Version v{2, 12};
    BitmapListResourceItem list("L", nullptr);
    // Size not width x height x 3, a zero size, and data cut short.
    EXPECT_TRUE(ReadTagged(BitmapRecord(v, {1, 2, 3, 4, 5, 6}, 2, 2, false, 0), v, &list).Refused());
    // Here the length 0 does equal 0 x 5 x 3, so comparing sizes alone would let the record
    // through; an empty image has to be refused in its own right.
    EXPECT_TRUE(ReadTagged(BitmapRecord(v, {}, 0, 5, false, 0), v, &list).Refused());
    // The record ends in 12 pixel bytes and one identifier flag. Cutting 6 bytes removes the flag
    // and 5 pixel bytes, so 7 remain where the length field promises 12.
    std::string cut = BitmapRecord(v, std::vector<unsigned char>(12, 9), 2, 2, false, 0);
    EXPECT_TRUE(ReadTagged(cut.substr(0, cut.size() - 6), v, &list).Refused());
    // A huge width and height with little data: refused, nothing allocated.
    FixtureRecord r(v);
    // The length is negative and each side is the largest 32-bit int, so the product of the sides
    // does not fit in an int.
    r.Str("BITMAP").Base("desBitmap", "NULL", "NULL", false, "x").Str("n").Int(-4).Int(0x7FFFFFFF).Int(0x7FFFFFFF);
    r.Int(0).Raw("abc").Raw(std::string(1, '\0'));
    EXPECT_TRUE(ReadTagged(r.Bytes(), v, &list).Refused());
}

TEST(BitmapItem, SaveAndReadBackKeepEverything)
{
    BitmapListResourceItem list("MyBitmapsFunc", nullptr);
    auto* bitmap = new BitmapItem("smiley", &list);
    list.InsertChild(bitmap, -1);
    wxImage image = DistinctColours(3, 2);
    // No pixel has this colour, so the checks below show that an unused mask is stored too.
    image.SetMaskColour(4, 5, 6);
    bitmap->SetImage(image);
    bitmap->SetUseId(true);
    bitmap->SetIdName("ID_SMILEY");
    bitmap->SetIdValue(-1);

    ResourceItem group(nullptr);
    group.SetType(desBitmapLists, 0, 0);
    auto copy = Reloaded(list, &group);
    ASSERT_TRUE(copy);
    auto* list2 = static_cast<BitmapListResourceItem*>(copy.get());
    EXPECT_EQ(list2->GetFunctionName(), "MyBitmapsFunc");
    ASSERT_EQ(list2->GetChildCount(), 1u);
    BitmapItem* read = list2->GetBitmap(0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetName(), "smiley");
    EXPECT_EQ(read->GetBitmapName(), "smiley");
    EXPECT_EQ(read->GetImage().GetWidth(), 3);
    EXPECT_EQ(memcmp(read->GetImage().GetData(), image.GetData(), 18), 0);
    EXPECT_TRUE(read->GetImage().HasMask());
    EXPECT_EQ(read->GetImage().GetMaskGreen(), 5);
    EXPECT_TRUE(read->GetUseId());
    EXPECT_EQ(read->GetIdName(), "ID_SMILEY");
    EXPECT_EQ(read->GetIdValue(), -1);
    // The test sets neither value on the bitmap: the list name is the parent's function name, and
    // the index is the place among its children.
    EXPECT_EQ(read->GetListName(), "MyBitmapsFunc");
    EXPECT_EQ(read->GetIndex(), 0);
}

TEST(BitmapItem, ReloadRestoresTheImageAndKeepsTheIdentifier)
{
    BitmapListResourceItem list("L", nullptr);
    auto* bitmap = new BitmapItem("before", &list);
    list.InsertChild(bitmap, -1);
    RecordWriter snapshot;
    bitmap->Save(snapshot);  // 100 x 100 black, identifier off

    bitmap->SetImage(DistinctColours(2, 2));
    // These three are set after the snapshot, in which the identifier is off. Reload must take the
    // image from the record and leave them as they are now.
    bitmap->SetUseId(true);
    bitmap->SetIdName("ID_NOW");
    bitmap->SetIdValue(12);
    RecordReader in(snapshot.Bytes());
    EXPECT_TRUE(bitmap->Reload(in));
    EXPECT_EQ(bitmap->GetImage().GetWidth(), 100);
    EXPECT_EQ(bitmap->GetImage().GetData()[0], 0);
    EXPECT_TRUE(bitmap->GetUseId());
    EXPECT_EQ(bitmap->GetIdName(), "ID_NOW");
    EXPECT_EQ(bitmap->GetIdValue(), 12);
    // Reload fills the existing object, so the item keeps its address and its place in the list.
    EXPECT_EQ(list.GetChild(0), bitmap);

    // A damaged snapshot changes nothing.
    RecordReader cut(snapshot.Bytes().substr(0, 40));
    EXPECT_FALSE(bitmap->Reload(cut));
    EXPECT_EQ(bitmap->GetImage().GetWidth(), 100);
}

TEST(BitmapItem, NewBitmapIsBlackWithoutMaskOrIdentifier)
{
    BitmapItem bitmap("Bitmap 1", nullptr);
    EXPECT_EQ(bitmap.GetName(), "Bitmap 1");
    EXPECT_EQ(bitmap.GetImage().GetWidth(), 100);
    EXPECT_EQ(bitmap.GetImage().GetHeight(), 100);
    EXPECT_FALSE(bitmap.GetImage().HasMask());
    const unsigned char* data = bitmap.GetImage().GetData();
    EXPECT_EQ(std::count(data, data + 100 * 100 * 3, 0), 100 * 100 * 3);
    EXPECT_FALSE(bitmap.GetUseId());
    EXPECT_EQ(bitmap.GetIdName(), "ID_BITMAP");
    EXPECT_EQ(bitmap.GetIdValue(), -1);
    EXPECT_EQ(bitmap.GetImage().GetMaskRed(), 0);
    // An invalid image is refused with false, and the 100 x 100 one stays.
    EXPECT_FALSE(bitmap.SetImage(wxImage()));
    EXPECT_EQ(bitmap.GetImage().GetWidth(), 100);
}
