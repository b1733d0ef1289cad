#include "items/BitmapItem.h"

#include "codegen/CodeStream.h"
#include "codegen/PngEncoder.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/WindowWriters.h"
#include "model/AtomicFile.h"
#include "model/CodeNames.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/SafePath.h"

#include <wx/filename.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

const int kBitmapTreeImage = 4;
// Up to this many colours an image is embedded as XPM, above as raw bytes.
const unsigned long kMaxStoredXpmColours = 24;
// Raw bytes per line of the embedded data.
const int kRawValuesPerLine = 25;
// The bucket count of the toolkit's histogram for a size hint of 256: the
// XPM colour lines keep the order in which it used to list them.
const unsigned long kHistogramBuckets = 389;

std::unordered_map<const BitmapItem*, uint64_t>& LiveBitmaps()
{
    static std::unordered_map<const BitmapItem*, uint64_t> live;
    return live;
}

uint64_t Register(const BitmapItem* bitmap)
{
    static uint64_t next = 0;
    LiveBitmaps()[bitmap] = ++next;
    return next;
}

BitmapImage BlackImage(int width, int height)
{
    BitmapImage image(width, height, true);
    image.SetMaskColour(0, 0, 0);
    image.SetMask(false);
    return image;
}

unsigned long KeyOf(const unsigned char* rgb)
{
    return (static_cast<unsigned long>(rgb[0]) << 16) | (static_cast<unsigned long>(rgb[1]) << 8) | rgb[2];
}

unsigned long MaskKey(const BitmapImage& image)
{
    return (static_cast<unsigned long>(image.GetMaskRed()) << 16) |
           (static_cast<unsigned long>(image.GetMaskGreen()) << 8) | image.GetMaskBlue();
}

// Distinct pixel colours, counted up to just past the limit.
unsigned long CountColours(const BitmapImage& image, unsigned long limit)
{
    std::unordered_set<unsigned long> seen;
    const unsigned char* p = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < pixels && seen.size() <= limit; ++i, p += 3)
        seen.insert(KeyOf(p));
    return seen.size();
}

wxString XpmColourName(unsigned long key)
{
    if (key == 0)
        return "Black";
    return wxString::Format("#%02X%02X%02X", unsigned((key >> 16) & 0xFF), unsigned((key >> 8) & 0xFF),
                            unsigned(key & 0xFF));
}

// The PNG file of an image, through libpng directly in both programs: an
// item's image holds only RGB pixels and a mask colour, for which the bytes
// are the ones the toolkit's own handler writes.
bool EncodePngFile(const BitmapImage& image, std::string* bytes)
{
    return EncodePng(PixelsOf(image), bytes);
}

// The image as the document holds it: RGB pixels and an optional mask
// colour. An image read from a file may also carry alpha, a palette or a
// resolution, which saving drops; dropping them as the image comes in keeps
// every output the same before and after a save. Alpha turns into the mask
// as far as a mask can show it.
#if wxUSE_GUI
BitmapImage StoredForm(const BitmapImage& image)
{
    wxImage pixels = image.Copy();
    if (pixels.HasAlpha()) {
        if (pixels.HasMask())
            pixels.ConvertAlphaToMask(pixels.GetMaskRed(), pixels.GetMaskGreen(), pixels.GetMaskBlue());
        else
            pixels.ConvertAlphaToMask();
        if (pixels.HasAlpha())
            pixels.ClearAlpha();
    }
    wxImage stored(pixels.GetWidth(), pixels.GetHeight(), false);
    memcpy(stored.GetData(), pixels.GetData(), size_t(pixels.GetWidth()) * pixels.GetHeight() * 3);
    stored.SetMaskColour(pixels.GetMaskRed(), pixels.GetMaskGreen(), pixels.GetMaskBlue());
    stored.SetMask(pixels.HasMask());
    return stored;
}
#else
BitmapImage StoredForm(const BitmapImage& image)
{
    return image;
}
#endif

}  // namespace

BitmapItem::BitmapItem(const wxString& name, ResourceItem* parent)
    : ResourceItem(parent), m_bitmapName(name), m_image(BlackImage(100, 100)), m_serial(Register(this))
{
    SetType(desBitmap, 0, 0);
    SetName(name);
    SetTreeImages(kBitmapTreeImage, kBitmapTreeImage);
}

BitmapItem::BitmapItem(RecordReader& in, ResourceItem* parent)
    : ResourceItem(in, parent), m_serial(Register(this))
{
    SetTreeImages(kBitmapTreeImage, kBitmapTreeImage);
    if (!ReadImage(in, &m_bitmapName, &m_image))
        m_image = BlackImage(1, 1);  // the reader has failed; the item is thrown away
    if (in.IsLaterThan(2, 8)) {
        m_useId = in.ReadByte() != 0;
        if (m_useId) {
            in.ReadString(m_idName);
            m_idValue = in.ReadInt32();
        }
    }
}

BitmapItem::~BitmapItem()
{
    LiveBitmaps().erase(this);
}

bool BitmapItem::IsAlive(const BitmapItem* bitmap, uint64_t serial)
{
    if (!bitmap)
        return false;
    auto it = LiveBitmaps().find(bitmap);
    return it != LiveBitmaps().end() && it->second == serial;
}

bool BitmapItem::ReadImage(RecordReader& in, wxString* name, BitmapImage* image)
{
    *name = in.ReadString();
    const uint32_t size = in.ReadUInt32();
    const uint32_t width = in.ReadUInt32();
    const uint32_t height = in.ReadUInt32();
    const bool mask = in.ReadUInt32() != 0;
    const uint8_t red = in.ReadByte();
    const uint8_t green = in.ReadByte();
    const uint8_t blue = in.ReadByte();
    if (!in.Ok())
        return false;
    // Only a damaged record has pixel data that does not fit its size.
    if (width == 0 || height == 0 || uint64_t(width) * height * 3 != size) {
        in.Fail(wxString::Format("a bitmap of %u x %u pixels holds %u bytes", width, height, size));
        return false;
    }
    std::string data = in.ReadRaw(size);
    if (!in.Ok())
        return false;
    image->Create(static_cast<int>(width), static_cast<int>(height), false);
    memcpy(image->GetData(), data.data(), size);
    image->SetMaskColour(red, green, blue);
    image->SetMask(mask);
    return true;
}

bool BitmapItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteString(m_bitmapName);
    const BitmapImage image = m_image.IsOk() ? m_image : BlackImage(1, 1);
    const uint32_t width = static_cast<uint32_t>(image.GetWidth());
    const uint32_t height = static_cast<uint32_t>(image.GetHeight());
    const uint32_t size = width * height * 3;
    out.WriteUInt32(size);
    out.WriteUInt32(width);
    out.WriteUInt32(height);
    out.WriteUInt32(image.HasMask() ? 1 : 0);
    out.WriteByte(image.GetMaskRed());
    out.WriteByte(image.GetMaskGreen());
    out.WriteByte(image.GetMaskBlue());
    out.WriteRaw(image.GetData(), size);
    out.WriteByte(m_useId ? 1 : 0);
    if (m_useId) {
        out.WriteString(m_idName);
        out.WriteInt32(m_idValue);
    }
    return true;
}

bool BitmapItem::Reload(RecordReader& in)
{
    // The record is a whole bitmap record; a throwaway copy reads it, so
    // that nothing here changes unless all of it could be read.
    BitmapItem copy(in, GetParent());
    if (!in.Ok())
        return false;
    while (!GetChildren().empty())
        DeleteChild(GetChildren().back());
    SetName(copy.GetName());
    SetExpanded(copy.IsExpanded());
    SetHasVariable(copy.HasVariable());
    SetVariableName(copy.GetVariableName());
    m_bitmapName = copy.m_bitmapName;
    m_image = copy.m_image;
    return true;
}

bool BitmapItem::SetImage(const BitmapImage& image)
{
    if (!image.IsOk())
        return false;
    m_image = StoredForm(image);
    return true;
}

void BitmapItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    if (m_useId)
        visitor.Name(*this, CodeNameKind::BitmapId, m_idName, m_idValue);
    ResourceItem::VisitCodeNames(visitor);
}

wxString BitmapItem::GetListName() const
{
    if (GetParent() && GetParent()->GetKind() == desBitmapList)
        return static_cast<const BitmapListResourceItem*>(GetParent())->GetFunctionName();
    return wxString();
}

int BitmapItem::GetIndex() const
{
    return GetParent() ? GetParent()->IndexOf(this) : -1;
}

wxString BitmapItem::GetPngPath(const CodeOptions& options) const
{
    return options.baseName + "_pnx/" + GetListName() + wxString::Format("_%d.png", GetIndex());
}

wxString BitmapItem::GetXrcPngPath(const CodeOptions& options) const
{
    wxString location;
    for (wxUniChar ch : GetPngPath(options)) {
        const wxUniChar::value_type c = ch.GetValue();
        if (c == '%' || c == '#' || c == ':')
            location << wxString::Format("%%%02X", unsigned(c));
        else
            location << ch;
    }
    return location;
}

wxString BitmapItem::GetPngFullPath(const CodeOptions& options) const
{
    return BitmapListsFolderItem::PngDirectory(options) + wxFILE_SEP_PATH + GetListName() +
           wxString::Format("_%d.png", GetIndex());
}

bool BitmapItem::PngFileBytes(std::string* bytes) const
{
    // The list's name becomes a file name: it must stay in the directory.
    if (!IsPlainIdentifier(GetListName()) || GetIndex() < 0 || !m_image.IsOk())
        return false;
    return EncodePngFile(m_image, bytes);
}

bool BitmapItem::WritePngFile(const CodeOptions& options) const
{
    std::string bytes;
    return PngFileBytes(&bytes) && WriteFileSafely(GetPngFullPath(options), bytes, nullptr);
}

bool BitmapItem::ExportPngFile(CodeContext& ctx) const
{
    if (!ctx.exports)
        return WritePngFile(ctx.options);
    std::string bytes;
    if (!PngFileBytes(&bytes))
        return false;
    ctx.exports->files.emplace_back(GetPngFullPath(ctx.options), std::move(bytes));
    return true;
}

// Identifier constants.

bool BitmapItem::DeclareId(DeclaredNames& declared, int* value) const
{
    if (!m_useId || m_idName.empty())
        return false;
    // Declared once per file under the rule the controls follow, so that a
    // name shared with a control (or another bitmap) is not defined twice.
    // That rule leaves "wx" names to the toolkit; a bitmap's is its own, but
    // it too is declared once.
    return declared.DeclareOwn(m_idName, m_idValue, value);
}

bool BitmapItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Declarations: {
        int value;
        if (DeclareId(ctx.declared, &value))
            WriteIdentifierConstantLine(ctx.out, ctx.language, m_idName, value);
        return true;
    }
    case CodePart::SourceDeclarations:
        return true;
    case CodePart::Xrc:
        return ExportPngFile(ctx);
    case CodePart::Code:
        break;
    }
    CodeStream& out = ctx.out;
    // A file name is never translated, and the document's name may hold
    // any character a literal must escape.
    const wxString path = StringLiteral(ctx.language, GetPngPath(ctx.options), LiteralOptions(), false);
    // The scripts join it to their own directory (ScriptPreamble).
    switch (ctx.language) {
    case CodeLanguage::Cpp:
        if (!m_image.IsOk())
            return true;
        if (CountColours(m_image, kMaxStoredXpmColours) <= kMaxStoredXpmColours)
            WriteCppXpm(out);
        else
            WriteCppRaw(out);
        return true;
    case CodeLanguage::Python:
        out << "        return wx.Image( _pnx_path.join( _pnx_directory, " << path
            << " ), wx.BITMAP_TYPE_PNG ).ConvertToBitmap()\n";
        break;
    case CodeLanguage::CSharp:
        out << "        {\n"
            << "             wx.Image image = new wx.Image( PnxFile( " << path << " ) );\n"
            << "             wx.Bitmap bitmap = new wx.Bitmap( image );\n"
            << "             return bitmap;\n"
            << "        }\n";
        break;
    case CodeLanguage::Perl:
        out << "        my( $bitmap ) = Wx::Bitmap->new( File::Spec->catfile( $pnx_directory, " << path
            << " ), wxBITMAP_TYPE_PNG );\n"
            << "        return $bitmap;\n";
        break;
    }
    return ExportPngFile(ctx);
}

const char* BitmapItem::ScriptPreamble(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp:
        break;
    case CodeLanguage::Python:
        // Taken when the module is imported, before the program may change
        // its directory; the names stay clear of the module's own.
        return "import os.path as _pnx_path\n"
               "_pnx_directory = _pnx_path.dirname( _pnx_path.abspath( __file__ ) )\n"
               "\n";
    case CodeLanguage::CSharp:
        // The compiler fills in the path of the calling file: this one.
        return "    \n"
               "    private static string PnxFile( string name,\n"
               "        [System.Runtime.CompilerServices.CallerFilePath] string source = \"\" )\n"
               "    {\n"
               "        return System.IO.Path.Combine( System.IO.Path.GetDirectoryName( source ), name );\n"
               "    }\n";
    case CodeLanguage::Perl:
        // Taken when the file is loaded, before the program may change its
        // directory.
        return "use File::Basename ();\n"
               "use File::Spec ();\n"
               "my $pnx_directory = File::Basename::dirname( File::Spec->rel2abs( __FILE__ ) );\n"
               "\n";
    }
    return "";
}

void BitmapItem::WriteCppRaw(CodeStream& out) const
{
    const unsigned char* data = m_image.GetData();
    const size_t size = static_cast<size_t>(m_image.GetWidth()) * m_image.GetHeight() * 3;
    out << "        static const unsigned char data[] = \n"
         << "        {\n"
         << "            ";
    for (size_t i = 0; i < size; ++i) {
        out << int(data[i]);
        if (i + 1 < size) {
            out << ",";
            if ((i + 1) % kRawValuesPerLine == 0)
                out << "\n            ";
        }
    }
    out << "\n        };\n";
    out << "        wxImage image( " << m_image.GetWidth() << ", " << m_image.GetHeight()
         << ", (unsigned char*)data, TRUE );\n";
    if (m_image.HasMask())
        out << "        image.SetMaskColour( " << int(m_image.GetMaskRed()) << ", " << int(m_image.GetMaskGreen())
             << ", " << int(m_image.GetMaskBlue()) << ");\n";
    out << "        wxBitmap bitmap( image );\n";
}

std::vector<unsigned long> BitmapItem::XpmColourOrder(const BitmapImage& image)
{
    // Colours in the order of their first occurrence, the unused mask
    // colour last; then by key modulo the bucket count, and within one
    // remainder the last entered first.
    std::vector<unsigned long> entered;
    std::unordered_set<unsigned long> seen;
    const unsigned char* p = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        unsigned long key = KeyOf(p);
        if (seen.insert(key).second)
            entered.push_back(key);
    }
    if (image.HasMask() && seen.insert(MaskKey(image)).second)
        entered.push_back(MaskKey(image));

    std::vector<size_t> order(entered.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        unsigned long ra = entered[a] % kHistogramBuckets;
        unsigned long rb = entered[b] % kHistogramBuckets;
        return ra != rb ? ra < rb : a > b;
    });
    std::vector<unsigned long> keys;
    keys.reserve(order.size());
    for (size_t i : order)
        keys.push_back(entered[i]);
    return keys;
}

void BitmapItem::WriteCppXpm(CodeStream& out) const
{
    const bool mask = m_image.HasMask();
    const unsigned long maskKey = mask ? MaskKey(m_image) : 0;
    const std::vector<unsigned long> keys = XpmColourOrder(m_image);

    std::unordered_map<unsigned long, char> chars;
    for (size_t i = 0; i < keys.size(); ++i)
        chars[keys[i]] = static_cast<char>('a' + i);

    const int width = m_image.GetWidth();
    const int height = m_image.GetHeight();
    const unsigned char* data = m_image.GetData();
    bool maskUsed = false;
    if (mask) {
        const size_t pixels = static_cast<size_t>(width) * height;
        for (size_t i = 0; i < pixels && !maskUsed; ++i)
            maskUsed = KeyOf(data + 3 * i) == maskKey;
    }
    // The header counts the pixels' colours only.
    const size_t colours = keys.size() - ((mask && !maskUsed) ? 1 : 0);

    out << "        /* XPM */\n"
         << "        static const char *xpm_data[] = {\n"
         << "        /* columns rows colors chars-per-pixel */\n"
         << "        \"" << width << " " << height << " " << int(colours) << " 1\",\n";
    if (maskUsed)
        out << "        \"  c None\",\n";
    for (unsigned long key : keys) {
        if (mask && key == maskKey)
            continue;
        out << "        \"" << chars[key] << " c " << XpmColourName(key) << "\",\n";
    }
    out << "        /* pixels */\n";
    const unsigned char* p = data;
    for (int y = 0; y < height; ++y) {
        out << "        \"";
        std::string row(static_cast<size_t>(width), ' ');
        for (int x = 0; x < width; ++x, p += 3) {
            unsigned long key = KeyOf(p);
            row[static_cast<size_t>(x)] = (mask && key == maskKey) ? ' ' : chars[key];
        }
        out << row << '"';
        if (y + 1 < height)
            out << ",";
        out << "\n";
    }
    out << "        };\n"
         << "        wxBitmap bitmap( xpm_data );\n";
}
