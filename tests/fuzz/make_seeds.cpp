// Writes the seed corpora of the fuzz targets, made with the model's own API:
// documents (the empty one, the base document of the record and undo
// targets, and the resource files given), item records of every item of the
// base document under its own parent, undo steps about those items, the
// XRC the program writes of the documents, and an image file of every format
// the image import reads, with the damaged files that brought the import
// about. XRC files given are taken as they are.
// Usage: fuzz_make_seeds CORPUS_DIRECTORY [RESOURCE_FILE.pnx|FILE.xrc...]
#include "FuzzSupport.h"
#include "codegen/FileWriters.h"
#include "imageimport/ImageSamples.h"
#include "model/ItemFactory.h"
#include "model/UndoAction.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <map>

namespace {

// Once cleared it is never set back: a failed seed does not stop the ones after it, but the
// program still ends with exit code 1.
bool g_ok = true;

// Opening with "wb" replaces a file of the same name, so a second run into the same corpus
// refreshes its seeds, and callers must keep names distinct within one directory.
void WriteSeed(const wxString& dir, const wxString& name, const std::string& bytes)
{
    // Creates the missing parents too, and an existing directory is no error. The result is not
    // looked at, because a directory that could not be made shows up as a failing fopen.
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    FILE* f = fopen((dir + "/" + name).fn_str(), "wb");
    // The result of fclose counts as well, since buffered bytes may reach the disk only there and
    // a full disk would otherwise go unnoticed.
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
        fprintf(stderr, "cannot write %s/%s\n", static_cast<const char*>(dir.utf8_str()),
                static_cast<const char*>(name.utf8_str()));
        g_ok = false;
    }
}

void WriteDocumentSeeds(const wxString& corpus, const wxString& name, const std::string& bytes)
{
    for (const char* target : {"fuzz_load", "fuzz_roundtrip", "fuzz_generate"})
        WriteSeed(corpus + "/" + target, name, bytes);
}

// The document's dialogs as the program writes them into XRC.
void WriteXrcSeed(const wxString& corpus, const wxString& name, ResourceDocument& doc)
{
    // GetName drops the directory and the extension, so "base.pnx" becomes "base.xrc".
    WriteSeed(corpus + "/fuzz_xrc_import", wxFileName(name).GetName() + ".xrc",
              GenerateOutput(doc, OutputKind::Xrc).bytes);
}

// The record is one selector byte, the item's tag, then the item's own saved data, in that order.
// The selector is either the parent's position in the base document's item list or
// fuzz::kItemAsNewDialog.
std::string ItemRecord(uint8_t selector, const ResourceItem& item)
{
    RecordWriter out;
    out.WriteByte(selector);
    WriteItemTag(out, item);
    item.Save(out);
    return out.TakeBytes();
}

// A file name of letters, digits, dots, dashes and underscores only.
wxString AsciiName(const wxString& name)
{
    wxString ascii;
    // IsAscii is tested first because wxIsalnum can accept letters outside ASCII. Each rejected
    // character becomes one underscore, so the length stays: "Main 1/a" gives "Main_1_a".
    for (wxUniChar c : name)
        ascii += (c.IsAscii() && (wxIsalnum(c) || c == '.' || c == '-')) ? c : wxUniChar('_');
    return ascii;
}

// The number keeps names apart when two items are equal after the cut to 24 characters and the
// replacement: number 7 and "Main menu" give "007-Main_menu".
wxString SeedName(const ResourceItem& item, int number)
{
    return wxString::Format("%03d-%s", number, AsciiName(item.GetName().Left(24)));
}

// The undo steps about an item: deleting it again, re-creating it and, for
// dialogs and bitmaps, restoring its content.
std::vector<fuzz::UndoInput> UndoSteps(ResourceItem* item)
{
    // Undo types to try for each item kind. A kind without an entry gives no steps, and only
    // dialogs and bitmaps have a content type.
    static const std::map<int, std::vector<int>> kTypes = {
        {desDialog, {UndoDialogContent, UndoDialogAdded, UndoDialogDeleted}},
        {desBitmap, {UndoBitmapContent, UndoBitmapAdded, UndoBitmapDeleted}},
        {desBitmapList, {UndoBitmapListAdded, UndoBitmapListDeleted}},
        {desMenuBar, {UndoMenuBarAdded, UndoMenuBarDeleted}},
        {desMenuItem, {UndoMenuEntryAdded, UndoMenuEntryDeleted}},
        {desToolBar, {UndoToolBarAdded, UndoToolBarDeleted}},
        {desToolBarItem, {UndoToolAdded, UndoToolDeleted}},
    };
    std::vector<fuzz::UndoInput> steps;
    auto types = kTypes.find(item->GetKind());
    if (types == kTypes.end())
        return steps;
    for (int type : types->second) {
        std::unique_ptr<UndoAction> action;
        // A removing step is described by the parent and the item's index there, any other by the
        // item itself. The item must therefore still be in its parent, and main passes only items
        // that have one.
        if (UndoAction::IsRemovingType(type))
            action = std::make_unique<UndoAction>(type, item->GetParent(), item->GetParent()->IndexOf(item), "seed");
        else
            action = std::make_unique<UndoAction>(type, item, "seed");
        if (!action->IsValid())
            continue;
        // The action is only read here, not applied: its fields are copied so that
        // fuzz::EncodeUndoInput can turn them into bytes.
        fuzz::UndoInput step;
        step.type = action->GetType();
        step.groupKind = action->GetGroupKind();
        step.path = action->GetTargetPath();
        step.index = action->GetIndex();
        step.snapshot = action->GetSnapshot();
        steps.push_back(step);
    }
    return steps;
}

void WriteImageSeeds(const wxString& corpus)
{
    const wxImage picture = samples::Picture();
    // Copy gives withAlpha its own pixel data, so the alpha written through the raw pointer below
    // cannot reach picture, which the seeds without alpha use.
    wxImage withAlpha = picture.Copy();
    withAlpha.InitAlpha();
    std::vector<uint8_t> alpha(size_t(picture.GetWidth()) * picture.GetHeight());
    // Both buffers get the same ramp, cut to a byte: pixel 36 has 252, pixel 37 has 259 - 256 = 3.
    // The 91 pixels include a fully transparent one (pixel 0) and a fully opaque one (pixel 73,
    // 511 - 256 = 255). InitAlpha has to come first, as GetAlpha has no buffer to return before
    // it.
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = withAlpha.GetAlpha()[i] = static_cast<unsigned char>(i * 7);
    // The 13 and 7 given to IcoWithPng must match the size of Picture. The transparent index 2 of
    // the interlaced GIF is the third colour to appear, the block at x 8 to 11, y 0 to 3. The
    // sequence {1, 0} makes the cursor show its second frame first.
    const struct
    {
        const char* name;
        std::string bytes;
    } seeds[] = {
        {"picture.png", samples::Saved(picture, wxBITMAP_TYPE_PNG)},
        {"alpha.png", samples::Saved(withAlpha, wxBITMAP_TYPE_PNG)},
        {"picture.jpg", samples::Saved(picture, wxBITMAP_TYPE_JPEG)},
        {"picture.bmp", samples::Saved(picture, wxBITMAP_TYPE_BMP)},
        {"alpha.bmp", samples::Bmp32WithAlpha(picture, alpha)},
        {"rle8.bmp", samples::BmpRle8(picture)},
        {"picture.tif", samples::Saved(picture, wxBITMAP_TYPE_TIFF)},
        {"picture.xpm", samples::Saved(picture, wxBITMAP_TYPE_XPM)},
        {"hand.xpm", samples::Xpm()},
        {"picture.pcx", samples::Saved(picture, wxBITMAP_TYPE_PCX)},
        {"picture.ico", samples::Saved(picture, wxBITMAP_TYPE_ICO)},
        {"png.ico", samples::IcoWithPng(samples::Saved(withAlpha, wxBITMAP_TYPE_PNG), 13, 7)},
        {"picture.gif", samples::Gif(picture, false)},
        {"interlaced.gif", samples::Gif(picture, true, 2)},
        {"picture.iff", samples::Iff(picture, false)},
        {"packed.iff", samples::Iff(picture, true)},
        {"text.pbm", samples::Pnm(picture, '1')},
        {"text.pgm", samples::Pnm(picture, '2')},
        {"text.ppm", samples::Pnm(picture, '3')},
        {"picture.pbm", samples::Pnm(picture, '4')},
        {"picture.pgm", samples::Pnm(picture, '5')},
        {"picture.ppm", samples::Pnm(picture, '6')},
        {"wide.pgm", samples::Pnm(picture, '5', 65535)},
        {"wide.ppm", samples::Pnm(picture, '6', 65535)},
        {"picture.ani", samples::Ani({samples::Saved(picture, wxBITMAP_TYPE_ICO),
                                      samples::IcoWithPng(samples::Saved(withAlpha, wxBITMAP_TYPE_PNG), 13, 7)},
                                     {1, 0})},
        {"damaged.gif", samples::DamagedGif()},
        {"damaged.xpm", samples::DamagedXpm()},
    };
    for (const auto& seed : seeds) {
        // samples::Saved returns an empty string when a handler cannot write the format, so empty
        // bytes mean a failure here, not an empty seed.
        if (seed.bytes.empty()) {
            fprintf(stderr, "cannot make %s\n", seed.name);
            g_ok = false;
            continue;
        }
        WriteSeed(corpus + "/fuzz_image_import", seed.name, seed.bytes);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: fuzz_make_seeds CORPUS_DIRECTORY [RESOURCE_FILE...]\n");
        return 2;
    }
    fuzz::Start();
    const wxString corpus = wxString::FromUTF8(argv[1]);

    ResourceDocument empty;
    WriteDocumentSeeds(corpus, "empty.pnx", empty.SaveToBytes());
    // Owns the base document until main returns; the item pointers collected further down are used
    // as long as that.
    std::unique_ptr<ResourceDocument> loaded = fuzz::LoadBaseDocument();
    ResourceDocument& base = *loaded;
    WriteDocumentSeeds(corpus, "base.pnx", base.SaveToBytes());
    WriteXrcSeed(corpus, "base.pnx", base);
    for (int i = 2; i < argc; ++i) {
        const wxString path = wxString::FromUTF8(argv[i]);
        if (path.EndsWith(".xrc")) {
            wxFFile file(path, "rb");
            // Length is asked only of an open file; one that failed to open gets an empty buffer
            // and is reported by the next check.
            std::string bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0, '\0');
            // An empty file is accepted and becomes an empty seed. An unreadable one ends the run
            // at once, before the image, item and undo seeds are made.
            if (!file.IsOpened() || (!bytes.empty() && file.Read(&bytes[0], bytes.size()) != bytes.size())) {
                fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            WriteSeed(corpus + "/fuzz_xrc_import", AsciiName(wxFileName(path).GetFullName()), bytes);
            continue;
        }
        wxString error;
        std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(wxString::FromUTF8(argv[i]), &error);
        if (!doc) {
            fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            return 1;
        }
        // Saved again, so every seed has this version's form.
        WriteDocumentSeeds(corpus, AsciiName(wxFileName(doc->path).GetFullName()), doc->SaveToBytes());
        WriteXrcSeed(corpus, AsciiName(wxFileName(doc->path).GetFullName()), *doc);
    }

    WriteImageSeeds(corpus);

    // The order matters: a parent's position in this list is what the item records store as their
    // selector.
    const std::vector<ResourceItem*> items = fuzz::ItemsInOrder(base);
    int number = 0;
    for (ResourceItem* item : items) {
        // An item without a parent has no position to record, so it gets no seeds and uses up no
        // number.
        if (!item->GetParent())
            continue;
        // A parent that is third in the list gives selector 2.
        const size_t parent = std::find(items.begin(), items.end(), item->GetParent()) - items.begin();
        WriteSeed(corpus + "/fuzz_item_record", SeedName(*item, number),
                  ItemRecord(static_cast<uint8_t>(parent), *item));
        // These items get a second record whose selector asks for a new dialog instead of naming a
        // parent; the suffix keeps it from replacing the first.
        if (item->GetKind() == desElement)
            WriteSeed(corpus + "/fuzz_item_record", SeedName(*item, number) + "-dialog",
                      ItemRecord(fuzz::kItemAsNewDialog, *item));
        // Counts from 0 again for each item, as the item's number already keeps the names apart.
        int step = 0;
        for (const fuzz::UndoInput& input : UndoSteps(item))
            WriteSeed(corpus + "/fuzz_undo", SeedName(*item, number) + wxString::Format("-%d", step++),
                      fuzz::EncodeUndoInput(input));
        // Advances once per item, however many files it gave, so an item's record and undo seeds
        // share their number.
        ++number;
    }
    return g_ok ? 0 : 1;
}
