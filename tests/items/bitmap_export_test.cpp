/*
 * Checks what lists of bitmaps become in each output: the text of the lookup function, and the PNG
 * files that the script, C# and XRC writers leave beside it. Tests start from the fixture's small
 * document, change its list, bitmaps or options, and run a writer through Write or the whole-file
 * commands. They then look at the text, the files on disk and the export error kept by the group
 * of lists. Exporting is a side effect of writing, so checks that no directory exists must come
 * before the first writer that makes one. C++ embeds its pixels and needs no directory.
 */
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "codegen/FileWriters.h"
#include "items/DocumentBuilding.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "support/OutputWriting.h"
#include "support/TestSupport.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <functional>

namespace {

// The image starts with its memory uncleared (false), which is fine because the loop sets all
// three bytes of each of the width * height pixels.
wxImage Solid(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    for (int i = 0; i < width * height; ++i) {
        *p++ = red;
        *p++ = green;
        *p++ = blue;
    }
    return image;
}

// A document with one list "MyBitmapsFunc" of two 1 x 1 black bitmaps; the
// first has the identifier ID_BITMAP. The output goes to a fresh directory
// as for a resource file "demo.pnx" there.
class BitmapExport : public ::testing::Test
{
protected:
    // The directory and base name decide where PNG files go, so they are set before any writer
    // runs. The order of the two AddBitmap calls fixes the indices: first is tested with 0, second
    // with 1.
    void SetUp() override
    {
        dir = TempDir();
        options.directory = dir;
        options.baseName = "demo";
        list = AddBitmapList(doc, "MyBitmapsFunc", nullptr);
        first = AddBitmap(list);
        // Makes the generated function accept ID_BITMAP as well as 0 for this bitmap, and the
        // outputs declare that constant as 10000. The second bitmap stays without one, so both
        // kinds of branch are covered.
        first->SetUseId(true);
        second = AddBitmap(list);
    }

    // Appends a black pixel to the list and returns it for the test to change. The fixture does
    // not free it; a test that removes a bitmap with DeleteChild must not use the old pointer
    // again.
    BitmapItem* AddBitmap(BitmapListResourceItem* to)
    {
        auto* bitmap = new BitmapItem("bitmap", to);
        bitmap->SetImage(Solid(1, 1, 0, 0, 0));
        to->InsertChild(bitmap, -1);
        return bitmap;
    }

    // Fits the base name "demo" alone. Tests that write under another name have to build their own
    // path.
    wxString PngDir() const { return dir + "/demo_pnx"; }

    // What item writes into the output of "demo.pnx"; ok is what the
    // writer returned. XRC objects at indent 4.
    wxString Write(ResourceItem& item, Output output, bool* ok = nullptr)
    {
        // Made anew for each call from the options as they stand, so a test can change baseName
        // between two writes and see the effect.
        CodeRun run(output, options);
        if (output == Output::Xrc)
            run.indent = 4;
        const wxString text = run.Write(item);
        // Read after the writer has run, since it is the result of that run. Without the pointer a
        // failure shows only in the text, so tests about failing pass one.
        if (ok)
            *ok = run.ok;
        return text;
    }

    ResourceDocument doc;
    CodeOptions options;
    wxString dir;
    // These point into the tree held by doc, where list is the first child of doc.bitmapLists, and
    // are valid as long as the document and the items in it are.
    BitmapListResourceItem* list = nullptr;
    BitmapItem* first = nullptr;
    BitmapItem* second = nullptr;
};

// The body of one branch for a 1 x 1 black bitmap, at the branch's indent. Both fixture bitmaps
// look the same, so it serves for both. The names xpm_data and bitmap can repeat because each
// branch has its own braces.
const char* const kBlackXpm =
    "        /* XPM */\n"
    "        static const char *xpm_data[] = {\n"
    "        /* columns rows colors chars-per-pixel */\n"
    "        \"1 1 1 1\",\n"
    "        \"a c Black\",\n"
    "        /* pixels */\n"
    "        \"a\"\n"
    "        };\n"
    "        wxBitmap bitmap( xpm_data );\n";

}  // namespace

// Pins the full text of the group in each language, so any change of spacing or order in a writer
// shows up here. One document serves them all, and the order of the calls matters for the check on
// the directory.
TEST_F(BitmapExport, ListFunctionInEveryLanguage)
{
    auto& group = BitmapListsOf(doc);
    bool ok = false;
    EXPECT_EQ(Write(group, Output::CppSource, &ok),
              wxString("wxBitmap MyBitmapsFunc( size_t index )\n"
                       "{\n"
                       "    if ((index == 0) ||\n"
                       "        (index == ID_BITMAP))\n"
                       "    {\n") +
                  kBlackXpm +
                  "        return bitmap;\n"
                  "    }\n"
                  "    if (index == 1)\n"
                  "    {\n" +
                  kBlackXpm +
                  "        return bitmap;\n"
                  "    }\n"
                  "    return wxNullBitmap;\n"
                  "}\n"
                  "\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Write(group, Output::CppHeader),
              "const int ID_BITMAP = 10000;\n"
              "wxBitmap MyBitmapsFunc( size_t index );\n\n");
    // Has to stand before the Python writer runs, as that one creates the directory.
    EXPECT_FALSE(wxFileName::Exists(PngDir())) << "C++ embeds the images";

    // The file names in the text are relative to the generated module. The lines at the top work
    // out that module's own directory, so the images are found whatever the current directory is.
    EXPECT_EQ(Write(group, Output::Python, &ok),
              "import os.path as _pnx_path\n"
              "_pnx_directory = _pnx_path.dirname( _pnx_path.abspath( __file__ ) )\n"
              "\n"
              "ID_BITMAP = 10000\n"
              "\n"
              "def MyBitmapsFunc( index ):\n"
              "    if (index == 0) or (index == ID_BITMAP):\n"
              "        return wx.Image( _pnx_path.join( _pnx_directory, \"demo_pnx/MyBitmapsFunc_0.png\" ), "
              "wx.BITMAP_TYPE_PNG ).ConvertToBitmap()\n"
              "    if index == 1:\n"
              "        return wx.Image( _pnx_path.join( _pnx_directory, \"demo_pnx/MyBitmapsFunc_1.png\" ), "
              "wx.BITMAP_TYPE_PNG ).ConvertToBitmap()\n"
              "    return wx.NullBitmap\n");
    EXPECT_TRUE(ok);
    // PnxFile gets its directory from CallerFilePath, which the C# compiler fills with the path of
    // the calling source file. The names are therefore resolved beside the generated source, not
    // beside the built program.
    EXPECT_EQ(Write(group, Output::CSharp),
              "    \n"
              "    private static string PnxFile( string name,\n"
              "        [System.Runtime.CompilerServices.CallerFilePath] string source = \"\" )\n"
              "    {\n"
              "        return System.IO.Path.Combine( System.IO.Path.GetDirectoryName( source ), name );\n"
              "    }\n"
              "    public const int ID_BITMAP = 10000;\n"
              "    \n"
              "    public static wx.Bitmap MyBitmapsFunc( int index )\n"
              "    {\n"
              "        if ((index == 0) ||\n"
              "            (index == ID_BITMAP))\n"
              "        {\n"
              "             wx.Image image = new wx.Image( PnxFile( \"demo_pnx/MyBitmapsFunc_0.png\" ) );\n"
              "             wx.Bitmap bitmap = new wx.Bitmap( image );\n"
              "             return bitmap;\n"
              "        }\n"
              "        if (index == 1)\n"
              "        {\n"
              "             wx.Image image = new wx.Image( PnxFile( \"demo_pnx/MyBitmapsFunc_1.png\" ) );\n"
              "             wx.Bitmap bitmap = new wx.Bitmap( image );\n"
              "             return bitmap;\n"
              "        }\n"
              "        return new wx.Bitmap();\n"
              "    }\n");
    // The identifier becomes a package variable and is tested as $ID_BITMAP, and the path again
    // starts from the directory of the generated file.
    EXPECT_EQ(Write(group, Output::Perl),
              "use File::Basename ();\n"
              "use File::Spec ();\n"
              "my $pnx_directory = File::Basename::dirname( File::Spec->rel2abs( __FILE__ ) );\n"
              "\n"
              "use vars qw($ID_BITMAP); $ID_BITMAP = 10000;\n"
              "\n"
              "sub MyBitmapsFunc {\n"
              "    if (($_[0] == 0) ||\n"
              "        ($_[0] == $ID_BITMAP)) {\n"
              "        my( $bitmap ) = Wx::Bitmap->new( File::Spec->catfile( $pnx_directory, "
              "\"demo_pnx/MyBitmapsFunc_0.png\" ), wxBITMAP_TYPE_PNG );\n"
              "        return $bitmap;\n"
              "    }\n"
              "    if ($_[0] == 1) {\n"
              "        my( $bitmap ) = Wx::Bitmap->new( File::Spec->catfile( $pnx_directory, "
              "\"demo_pnx/MyBitmapsFunc_1.png\" ), wxBITMAP_TYPE_PNG );\n"
              "        return $bitmap;\n"
              "    }\n"
              "    wxNullBitmap;\n"
              "}\n");
    // The Python, C# and Perl texts above name the same two files, so one set on disk serves all
    // three. The number in a file name is the index its branch tests.
    EXPECT_TRUE(wxFileExists(PngDir() + "/MyBitmapsFunc_0.png"));
    EXPECT_TRUE(wxFileExists(PngDir() + "/MyBitmapsFunc_1.png"));
}

TEST_F(BitmapExport, BranchIndexAndFileNameFollowPositionAndListName)
{
    // After the first bitmap goes, the second is tested with 0 and exported
    // under the list's current name.
    list->DeleteChild(first);
    // Nothing stored in the bitmap ties it to its old file name: the path is put together from the
    // list's name and the bitmap's position when asked for. The second bitmap thus goes from
    // MyBitmapsFunc_1.png to Icons_0.png.
    list->SetFunctionName("Icons");
    EXPECT_EQ(list->GetName(), "Icons");
    EXPECT_EQ(second->GetPngPath(options), "demo_pnx/Icons_0.png");
    EXPECT_EQ(second->GetPngFullPath(options), PngDir() + "/Icons_0.png");
    const wxString text =
        Write(*doc.bitmapLists, Output::Python);
    // No constant stands between the path lines and the function, because the identifier went away
    // with the first bitmap.
    EXPECT_EQ(text,
              "import os.path as _pnx_path\n"
              "_pnx_directory = _pnx_path.dirname( _pnx_path.abspath( __file__ ) )\n"
              "\n"
              "\n"
              "def Icons( index ):\n"
              "    if index == 0:\n"
              "        return wx.Image( _pnx_path.join( _pnx_directory, \"demo_pnx/Icons_0.png\" ), "
              "wx.BITMAP_TYPE_PNG ).ConvertToBitmap()\n"
              "    return wx.NullBitmap\n");
    EXPECT_TRUE(wxFileExists(PngDir() + "/Icons_0.png"));
}

TEST_F(BitmapExport, PathOfAnAwkwardDocumentNamePassesTheLiteralWriters)
{
    // The document's name becomes part of every exported file's path: each
    // language escapes it as any literal, and XRC escapes what its loader
    // reads as a location.
    struct Case
    {
        const char* base;
        const char* python;  // C# writes the same literal
        // Perl expands $ and @ inside double quotes, so both get a backslash here, while Python
        // and C# need one just for the quote.
        const char* perl;
        // Percent codes replace #, % and :, which have a meaning in a wxWidgets file location:
        // "x#1%2:3" becomes "x%231%252%3A3". The $, @ and quote of the first case stay as they are
        // at this stage.
        const char* xrc;
    };
    const Case cases[] = {
        {"a$b@c\"d", "\"a$b@c\\\"d_pnx/MyBitmapsFunc_0.png\"", "\"a\\$b\\@c\\\"d_pnx/MyBitmapsFunc_0.png\"",
         "a$b@c\"d_pnx/MyBitmapsFunc_0.png"},
        {"x#1%2:3", "\"x#1%2:3_pnx/MyBitmapsFunc_0.png\"", "\"x#1%2:3_pnx/MyBitmapsFunc_0.png\"",
         "x%231%252%3A3_pnx/MyBitmapsFunc_0.png"},
    };
    for (const Case& c : cases) {
        // Write really exports, so each round also makes a directory with this name, and the file
        // system has to allow characters such as the quote and the colon.
        options.baseName = c.base;
        const wxString python = Write(*doc.bitmapLists, Output::Python);
        // The search includes the call around the literal, from the opening parenthesis to the
        // closing one, so extra or missing characters at either end fail too.
        EXPECT_TRUE(python.Contains(wxString("_pnx_path.join( _pnx_directory, ") + c.python + " )")) << python;
        const wxString csharp = Write(*doc.bitmapLists, Output::CSharp);
        EXPECT_TRUE(csharp.Contains(wxString("new wx.Image( PnxFile( ") + c.python + " ) );")) << csharp;
        const wxString perl = Write(*doc.bitmapLists, Output::Perl);
        EXPECT_TRUE(perl.Contains(wxString("File::Spec->catfile( $pnx_directory, ") + c.perl + " )")) << perl;
        EXPECT_EQ(first->GetXrcPngPath(options), c.xrc);
    }
}

TEST_F(BitmapExport, EmptyListsAndEmptyGroup)
{
    list->DeleteChild(first);
    list->DeleteChild(second);
    int counter = 0;
    // Writes the list itself instead of the group. With no bitmaps the function remains, and
    // simply returns the null bitmap for any index, so code that calls it still compiles.
    EXPECT_EQ(Write(*list, Output::CppSource),
              "wxBitmap MyBitmapsFunc( size_t index )\n{\n    return wxNullBitmap;\n}\n\n");
    // An empty list still makes the directory, but writes no file.
    EXPECT_EQ(Write(*doc.bitmapLists, Output::Python),
              "\ndef MyBitmapsFunc( index ):\n    return wx.NullBitmap\n");
    // The Python text above also lacks the lines that find the module's directory, as there is no
    // file to load.
    EXPECT_TRUE(wxDirExists(PngDir()));
    EXPECT_FALSE(wxDir(PngDir()).HasFiles());

    // No list at all: nothing written, nothing made.
    ResourceDocument empty;
    // A new base name, because demo_pnx already exists from the write above and could not show
    // that an empty group makes nothing.
    options.baseName = "other";
    DeclaredNames declared;
    bool ok = false;
    EXPECT_EQ(Capture([&](wxTextOutputStream& o) { ok = XrcCode(*empty.bitmapLists, o, 4, options); }), "");
    // An empty group is a success with no text, not a failure; ok starts as false, so the writer
    // must have returned true.
    EXPECT_TRUE(ok);
    EXPECT_EQ(Capture([&](wxTextOutputStream& o) { ok = PerlCode(*empty.bitmapLists, o, counter, declared, options); }), "");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(wxFileName::Exists(dir + "/other_pnx"));
}

TEST_F(BitmapExport, PngFileReadsBackEqualWithItsMask)
{
    // Three colours, the mask colour white on two pixels.
    wxImage image = Solid(3, 2, 255, 255, 255);
    // Row 0 is (10, 20, 30), white, (40, 50, 60) and row 1 is (70, 80, 90), white, (10, 20, 30).
    // The 18 bytes fill the 3 x 2 image exactly, and the white middle column is what the mask
    // hides.
    const unsigned char pixels[] = {10, 20, 30, 255, 255, 255, 40, 50, 60, 70, 80, 90, 255, 255, 255, 10, 20, 30};
    memcpy(image.GetData(), pixels, sizeof pixels);
    image.SetMaskColour(255, 255, 255);
    list->DeleteChild(second);
    first->SetImage(image);
    wxImage plain = Solid(4, 1, 1, 2, 3);
    second = AddBitmap(list);
    second->SetImage(plain);

    bool ok = false;
    // Only the files matter here, so the text is dropped. The check of ok must stop the test,
    // since the reads below need both files.
    Write(*doc.bitmapLists, Output::Xrc, &ok);
    ASSERT_TRUE(ok) << BitmapListsOf(doc).GetExportError();

    wxImage masked(PngDir() + "/MyBitmapsFunc_0.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(masked.IsOk());
    ASSERT_EQ(masked.GetSize(), image.GetSize());
    // A loaded PNG may carry its transparency as a mask or as alpha. Either will do, and
    // IsTransparent below answers for both.
    EXPECT_TRUE(masked.HasMask() || masked.HasAlpha());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Red alone tells the hidden pixels apart: it is 10, 40 or 70 in the visible ones and
            // 255 in the white ones.
            const bool hidden = image.GetRed(x, y) == 255;
            EXPECT_EQ(masked.IsTransparent(x, y), hidden) << x << "," << y;
            if (!hidden) {
                EXPECT_EQ(masked.GetRed(x, y), image.GetRed(x, y));
                EXPECT_EQ(masked.GetGreen(x, y), image.GetGreen(x, y));
                EXPECT_EQ(masked.GetBlue(x, y), image.GetBlue(x, y));
            }
        }
    wxImage opaque(PngDir() + "/MyBitmapsFunc_1.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(opaque.IsOk());
    EXPECT_FALSE(opaque.HasMask());
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_EQ(opaque.GetSize(), plain.GetSize());
    // Twelve bytes are the four pixels of the 4 x 1 image, three channels each.
    EXPECT_EQ(memcmp(opaque.GetData(), plain.GetData(), 12), 0);

    // An existing file is replaced.
    second->SetImage(Solid(2, 2, 9, 9, 9));
    Write(*doc.bitmapLists, Output::Perl, &ok);
    EXPECT_TRUE(ok);
    // The first export left a file 4 pixels wide under this name, so a width of 2 shows that the
    // new image took its place.
    EXPECT_EQ(wxImage(PngDir() + "/MyBitmapsFunc_1.png", wxBITMAP_TYPE_PNG).GetWidth(), 2);
}

// A document holds RGB pixels and a mask colour. An image that comes in
// with more (alpha from a file, a resolution) is held as the document will
// hold it, so that every output is the same before and after a save.
TEST_F(BitmapExport, ImagesComeInAsTheDocumentHoldsThem)
{
    struct Case
    {
        const char* name;
        std::function<wxImage()> make;
    };
    // 3 x 2 pixels of three colours; the alpha cases hide the middle column.
    auto pixels = [] {
        wxImage image = Solid(3, 2, 0, 0, 0);
        // The middle column is (200, 0, 0) in both rows, a colour the outer columns do not have,
        // so hiding that column leaves the other pixels untouched.
        const unsigned char rgb[] = {10, 20, 30, 200, 0, 0, 40, 50, 60, 70, 80, 90, 200, 0, 0, 10, 20, 30};
        memcpy(image.GetData(), rgb, sizeof rgb);
        return image;
    };
    auto withAlpha = [&] {
        wxImage image = pixels();
        image.InitAlpha();
        for (int y = 0; y < 2; ++y)
            image.SetAlpha(1, y, 0);
        return image;
    };
    const Case cases[] = {
        {"alpha", withAlpha},
        {"alpha and mask", [&] {
             wxImage image = withAlpha();
             // No pixel has the colour (1, 2, 3), so this mask hides nothing by itself. The hidden
             // column comes from the alpha, which must survive even though a mask is already set.
             image.SetMaskColour(1, 2, 3);
             return image;
         }},
        {"resolution", [&] {
             wxImage image = pixels();
             // The wxWidgets PNG writer stores a resolution found in the image's options. If the
             // bitmap kept these while a saved document does not, the file would differ after a
             // reload though its pixels are the same.
             image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, 300);
             image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, 300);
             image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
             return image;
         }},
    };
    list->DeleteChild(second);
    const wxString png = PngDir() + "/MyBitmapsFunc_0.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxImage image = c.make();
        ASSERT_TRUE(first->SetImage(image));
        // Checked before anything is exported or saved: the alpha has to be gone as soon as
        // SetImage returns.
        EXPECT_FALSE(first->GetImage().HasAlpha());
        bool ok = false;
        Write(*doc.bitmapLists, Output::Xrc, &ok);
        ASSERT_TRUE(ok);
        // Taken before the reload, because the second export writes to the same path. Whole files
        // are compared, so a difference outside the pixels, such as a resolution, counts as well.
        const std::string before = ReadFileBytes(png);
        const wxString cppBefore = Write(*doc.bitmapLists, Output::CppSource);

        // Sends the bitmap through its record and back into the same item, which stands for saving
        // and reopening the document.
        RecordWriter saved;
        first->Save(saved);
        RecordReader in(saved.Bytes());
        ASSERT_TRUE(first->Reload(in));
        Write(*doc.bitmapLists, Output::Xrc, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(ReadFileBytes(png), before);
        EXPECT_EQ(Write(*doc.bitmapLists, Output::CppSource), cppBefore);

        // What alpha hid stays hidden, through the mask; the rest is as it was.
        const wxImage read(png, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(read.IsOk());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // The image as it was made still tells which case this is: with alpha the column x
                // = 1 must be hidden, and in the resolution case no pixel may be.
                EXPECT_EQ(read.IsTransparent(x, y), image.HasAlpha() && x == 1) << x << "," << y;
                if (!read.IsTransparent(x, y)) {
                    EXPECT_EQ(read.GetRed(x, y), image.GetRed(x, y)) << x << "," << y;
                }
            }
    }
}

TEST_F(BitmapExport, PlainFileInPlaceOfTheDirectoryFailsTheWriter)
{
    ASSERT_TRUE(WriteFileBytes(PngDir(), "not a directory"));
    auto& group = BitmapListsOf(doc);
    for (Output output : {Output::Python, Output::CSharp, Output::Perl, Output::Xrc}) {
        // Starts as true, so the false expected below has to come from the writer.
        bool ok = true;
        // Empty, not merely cut short: the directory has to be dealt with before the first line of
        // text goes out, or a failed export would leave half a function in the output.
        EXPECT_EQ(Write(group, output, &ok), "");
        EXPECT_FALSE(ok);
        EXPECT_NE(group.GetExportError().Find("demo_pnx"), wxNOT_FOUND) << group.GetExportError();
    }
    // The file in the way must survive, so a writer may not delete or replace it to make room for
    // its directory.
    EXPECT_EQ(ReadFileBytes(PngDir()), "not a directory");
    // The C++ writers do not need the directory.
    bool ok = false;
    Write(group, Output::CppSource, &ok);
    EXPECT_TRUE(ok);
}

TEST_F(BitmapExport, UnwritablePngFileFailsTheWriter)
{
    // A directory where the second file belongs: the file cannot be written.
    ASSERT_TRUE(wxFileName::Mkdir(PngDir() + "/MyBitmapsFunc_1.png", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The first bitmap's file has nothing in its way; the failure of the second is enough to fail
    // the whole writer and must leave a message for the user.
    bool ok = true;
    Write(*doc.bitmapLists, Output::Python, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(BitmapListsOf(doc).GetExportError().empty());
}

TEST_F(BitmapExport, ListNamesThatAreNoPlainIdentifiersAreRefused)
{
    // These names climb out of the directory, are absolute, are empty, or hold a character that no
    // identifier has in that place. A list's name becomes both a function name and part of a file
    // name, so one rule guards both.
    const wxString names[] = {"../escape", "..", "sub/dir", "/tmp/abs", "", "two words", "a\\b", "9lives"};
    for (const wxString& name : names) {
        // The setter takes the name as it is; the refusal comes when something is written, which
        // is why the writer and WritePngFile are both tried.
        list->SetFunctionName(name);
        bool ok = true;
        EXPECT_EQ(Write(*doc.bitmapLists, Output::Python, &ok), "") << name;
        EXPECT_FALSE(ok) << name;
        EXPECT_NE(BitmapListsOf(doc).GetExportError().Find(name), wxNOT_FOUND);
        // The bitmap refuses on its own as well.
        EXPECT_FALSE(first->WritePngFile(options)) << name;
    }
    // Not even the directory may appear, so the names have to be checked before it is made.
    EXPECT_FALSE(wxFileName::Exists(PngDir()));
    wxArrayString everything;
    // Searches the directory and all below it. "../escape", taken from demo_pnx, would land here,
    // directly in dir.
    wxDir::GetAllFiles(dir, &everything);
    EXPECT_TRUE(everything.empty());
    wxArrayString above;
    // One level further up, looking at PNG files directly there without going down into
    // neighbouring directories.
    wxDir::GetAllFiles(wxFileName(dir).GetPath(), &above, "*.png", wxDIR_FILES);
    EXPECT_TRUE(above.empty());
}

// The list's files are named after it: on a file system that ignores case
// "mybitmapsfunc" would overwrite them.
TEST_F(BitmapExport, FunctionNamesAreComparedWhateverTheCase)
{
    EXPECT_FALSE(doc.IsFunctionNameFree("MyBitmapsFunc"));
    EXPECT_FALSE(doc.IsFunctionNameFree("mybitmapsfunc"));
    EXPECT_TRUE(doc.IsFunctionNameFree("MyBitmapsFunc2"));
    // The list's own name counts as taken even when the list itself asks, so a caller that keeps a
    // name unchanged cannot rely on this answer alone.
    EXPECT_FALSE(list->IsFunctionNameFree("MyBitmapsFunc"));
    EXPECT_EQ(doc.bitmapLists->GetChild(0), list);
}

TEST_F(BitmapExport, WholeFileWritersExportOnlyForScriptsAndXrc)
{
    // The whole-file writers derive their names from the document's path, not from the fixture's
    // options: NAME.pnx gives NAME_pnx.cpp, NAME_pnx.py and the directory NAME_pnx.
    doc.path = dir + "/NAME.pnx";
    const wxString pngDir = dir + "/NAME_pnx";
    wxString error;
    ASSERT_TRUE(WriteAsTheCommandsDo(doc, OutputKindsOf(CodeLanguage::Cpp), &error)) << error;
    // C++ goes first for this check, since the Python run after it makes the directory.
    EXPECT_FALSE(wxFileName::Exists(pngDir));
    EXPECT_NE(wxString::FromUTF8(ReadFileBytes(dir + "/NAME_pnx.cpp")).Find("wxBitmap MyBitmapsFunc( size_t index )"),
              wxNOT_FOUND);

    ASSERT_TRUE(WriteAsTheCommandsDo(doc, OutputKindsOf(CodeLanguage::Python), &error)) << error;
    EXPECT_TRUE(wxFileExists(pngDir + "/MyBitmapsFunc_0.png"));
    EXPECT_TRUE(wxFileExists(pngDir + "/MyBitmapsFunc_1.png"));
    EXPECT_NE(wxString::FromUTF8(ReadFileBytes(dir + "/NAME_pnx.py")).Find("\"NAME_pnx/MyBitmapsFunc_1.png\""),
              wxNOT_FOUND);
}

// A generated C# program finds its bitmap files beside the generated file,
// wherever it is started: compiled with stand-ins for the wx classes (no
// binding exists here) and run from another directory.
TEST_F(BitmapExport, CSharpFindsItsBitmapsFromAnyDirectory)
{
    std::string found;
    // Both programs have to be found: the && makes the command fail if either is missing, and the
    // test is then skipped, not failed.
    if (RunCommand("command -v mcs && command -v mono", &found) != 0)
        GTEST_SKIP() << "needs the Mono compiler and runtime";
    doc.path = dir + "/demo.pnx";
    wxString error;
    ASSERT_TRUE(WriteAsTheCommandsDo(doc, OutputKindsOf(CodeLanguage::CSharp), &error)) << error;
    ASSERT_TRUE(WriteFileBytes(dir + "/standins.cs",
                               "namespace System.Drawing {}\n"
                               "namespace wx {\n"
                               "    public class Image {\n"
                               "        public bool found;\n"
                               "        public Image(string path) { found = System.IO.File.Exists(path); }\n"
                               "    }\n"
                               "    public class Bitmap {\n"
                               "        public bool found;\n"
                               "        public Bitmap() {}\n"
                               "        public Bitmap(Image image) { found = image.found; }\n"
                               "    }\n"
                               "}\n"
                               "public class Program {\n"
                               "    public static int Main() {\n"
                               "        int count = 0;\n"
                               "        for (int i = 0; i < 3; ++i)\n"
                               "            if (demoPnxClass.MyBitmapsFunc(i).found) ++count;\n"
                               "        System.Console.WriteLine(count);\n"
                               "        return count == 2 ? 0 : 1;\n"
                               "    }\n"
                               "}\n"));
    std::string output;
    // The generated source is named by its path under dir. The compiler puts its location into
    // PnxFile's default argument, and the program later looks for the images there.
    ASSERT_EQ(RunCommand("mcs -out:" + ShellQuote(dir + "/program.exe") + " " + ShellQuote(dir + "/demo_pnx.cs") +
                             " " + ShellQuote(dir + "/standins.cs"),
                         &output),
              0)
        << output;
    // A second directory, which holds none of the images. File names taken relative to the current
    // directory would be missed from here and the count would be 0.
    const wxString elsewhere = TempDir();
    // Emptied so that warnings from the compiler cannot end up in the comparison with the
    // program's own output.
    output.clear();
    EXPECT_EQ(RunCommand("cd " + ShellQuote(elsewhere) + " && mono " + ShellQuote(dir + "/program.exe"), &output), 0)
        << output;
    EXPECT_EQ(output, "2\n");
}
