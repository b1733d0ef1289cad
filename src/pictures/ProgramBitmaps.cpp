/*
 * Supplies the program's own bitmaps and its icon, some from pictures embedded as data and the
 * others drawn by code when asked for. A drawn picture takes one path: a public function makes a
 * Canvas, passes it to a switch that paints the wanted picture with the shared helpers and
 * palette, and turns the finished image into a bitmap. The drawing reaches the image when Finish()
 * is called, so that call has to come last. Tool pictures keep their soft alpha edges, while tree
 * images are cut down to a mask. Nothing is cached here: a repeated request builds its picture
 * again.
 */
#include "pictures/ProgramBitmaps.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <memory>
#include <vector>

namespace
{

// ---------------------------------------------------------------------------
// Embedded pictures of OwnBitmapsFunc.

// The About box logo: a dialog window crossed by a pencil.
static const char* const kLogoXpm[] = {
    "32 32 8 1",
    "  c None",
    "k c #000000",
    "w c #FFFFFF",
    "g c #C0C0C0",
    "b c #0000A0",
    "y c #FFD800",
    "o c #D09050",
    "p c #FF8080",
    "                                ",
    "                                ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkk     ",
    " kbbbbbbbbbbbbbbbbbbbbbbbbk     ",
    " kbbbbbbbbbbbbbbbbbbbwwwwbk     ",
    " kbbbbbbbbbbbbbbbbbbbwwwwbk  k  ",
    " kbbbbbbbbbbbbbbbbbbbwwwwbk kpp ",
    " kbbbbbbbbbbbbbbbbbbbbbbbbkkpppk",
    " kggggggggggggggggggggggggkyypk ",
    " kgggggggggggggggggggggggkyyyk  ",
    " kggggggggggggggggggggggkyyyk   ",
    " kggkkkkkkkkkkkkkkkkkggkyyyk    ",
    " kggkwwwwwwwwwwwwwwwkgkyyyk     ",
    " kggkkkkkkkkkkkkkkkkkkyyykk     ",
    " kggggggggggggggggggkyyykgk     ",
    " kgggggggggggggggggkyyykggk     ",
    " kggkkkkkkkkkkkkkkkyyykgggk     ",
    " kggkwwwwwwwwwwwwkyyykggggk     ",
    " kggkkkkkkkkkkkkkyyykgggggk     ",
    " kgggggggggggggkyyykggggggk     ",
    " kggggggggggggkyyykgggggggk     ",
    " kgggggggggggoyyykggggggggk     ",
    " kgggggggggggooykkkkkkkkggk     ",
    " kggggggggggoooowwwwwwwkggk     ",
    " kggggggggggookwwwwwwwwkggk     ",
    " kgggggggggkggkkkkkkkkkkggk     ",
    " kggggggggkgggggggggggggggk     ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkk     ",
    "                                ",
    "                                ",
    "                                ",
    "                                "
};

// The placeholder of a bitmap preview that has no bitmap: a red frame
// with a cross.
static const char* const kPlaceholderXpm[] = {
    "16 15 2 1",
    "  c None",
    "# c #FF0000",
    "                ",
    " ############## ",
    " ##          ## ",
    " # #        # # ",
    " #  #      #  # ",
    " #   #    #   # ",
    " #    #  #    # ",
    " #     ##     # ",
    " #     ##     # ",
    " #    #  #    # ",
    " #   #    #   # ",
    " #  #      #  # ",
    " ##          ## ",
    " ############## ",
    "                ",
};

// "Unindent": lines of text with an arrow pointing left.
static const char* const kUnindentXpm[] = {
    "16 15 3 1",
    "  c None",
    ". c #0000F8",
    "+ c #0000FF",
    "                ",
    " .............. ",
    "                ",
    "      ......... ",
    "  +             ",
    " ++   ......... ",
    "++++++          ",
    " ++   ......... ",
    "  +             ",
    "      ......... ",
    "                ",
    " .............. ",
    "                ",
    " .............. ",
    "                ",
};

// "Indent": lines of text with an arrow pointing right.
static const char* const kIndentXpm[] = {
    "16 15 2 1",
    "  c None",
    ". c #0000F8",
    "                ",
    " .............. ",
    "                ",
    "      ......... ",
    "   .            ",
    "   ..  ........ ",
    "......          ",
    "   ..  ........ ",
    "   .            ",
    "      ......... ",
    "                ",
    " .............. ",
    "                ",
    " .............. ",
    "                ",
};

// Serves as red, green and blue alike when the mask colour is set. It has to equal the ground
// bytes of the ball below, or the ball appears on a grey square.
const unsigned char kTransparentGrey = 214;

// A 16 x 16 shaded ball in raw RGB, rows top to bottom: 117 colours of its
// own on a ground of (214, 214, 214), which is the transparent colour.
static const unsigned char kShadedBallRgb[16 * 16 * 3] = {
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 166, 198, 229, 159, 191, 225, 147, 180, 217,
    134, 167, 209, 119, 153, 200, 104, 139, 191, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 181, 212, 238, 181, 212, 237, 170, 202, 231, 155, 188, 223,
    140, 173, 213, 124, 158, 203, 108, 143, 194,  92, 128, 184, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 175, 206, 235, 191, 222, 245, 191, 222, 244, 175, 206, 234, 159, 191, 224,
    142, 175, 215, 126, 160, 205, 110, 145, 195,  93, 129, 185,  77, 114, 175, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 155, 188, 222, 170, 202, 230, 181, 212, 236, 181, 212, 235, 170, 202, 229, 155, 188, 221,
    140, 173, 212, 124, 158, 202, 108, 143, 193,  92, 128, 183,  76, 113, 174,  59,  97, 164, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 147, 180, 216, 159, 191, 223, 166, 198, 228, 166, 198, 227, 159, 191, 222, 147, 180, 215,
    134, 167, 208, 119, 153, 199, 104, 139, 190,  88, 124, 181,  72, 110, 172,  57,  95, 162, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 136, 169, 210, 145, 178, 216, 150, 182, 219, 150, 182, 218, 145, 178, 215, 136, 169, 209,
    124, 158, 201, 111, 146, 195,  97, 133, 187,  82, 119, 178,  67, 105, 169,  52,  90, 159, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 122, 157, 202, 130, 163, 207, 134, 167, 207, 134, 167, 206, 130, 163, 206, 122, 157, 201,
    113, 147, 196, 101, 136, 189,  88, 124, 180,  75, 112, 173,  60,  98, 165,  46,  84, 156, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 108, 143, 192, 114, 149, 197, 117, 152, 199, 117, 152, 198, 114, 149, 196, 108, 143, 191,
    100, 135, 188,  89, 126, 182,  78, 115, 175,  65, 103, 167,  52,  90, 158,  38,  77, 151, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214,  93, 129, 184,  98, 134, 188, 101, 136, 188, 101, 136, 187,  98, 134, 187,  93, 129, 183,
     86, 122, 180,  77, 114, 174,  66, 104, 168,  55,  93, 161,  42,  81, 153, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214,  82, 119, 177,  85, 121, 179,  85, 121, 178,  82, 119, 176,  78, 115, 174,
     71, 109, 171,  63, 101, 166,  54,  92, 160,  43,  82, 154,  32,  71, 147, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,  68, 106, 169,  68, 106, 168,  66, 104, 167,  62, 100, 166,
     57,  95, 161,  49,  88, 158,  41,  79, 152,  31,  70, 146, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,  50,  88, 158,  47,  85, 156,
     41,  80, 153,  35,  74, 149, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
    214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214,
};

// ---------------------------------------------------------------------------
// Drawn pictures: antialiased drawing into an image with an alpha channel.

const wxColour kEraseColour(0, 0, 0);

// Pairs an image with a graphics context that draws on it. Whole coordinates are pixel edges and
// halves are pixel centres. Fill, Frame, Box and Line take whole pixels and make the shift
// themselves; Polygon, Ellipse and Arc use coordinates as given, so their callers write the
// halves. After Finish() the context is gone and no further drawing call may follow.
class Canvas
{
public:
    // Starts from a fully transparent picture, so whatever is not painted stays see-through.
    Canvas(int width, int height) : m_image(width, height)
    {
        // The alpha channel has to exist before GetAlpha() gives memory to clear. InitAlpha()
        // leaves the image opaque, hence the zeroing: at 16 x 16 that is 768 colour bytes and 256
        // alpha bytes.
        m_image.InitAlpha();
        memset(m_image.GetData(), 0, static_cast<size_t>(width) * height * 3);
        memset(m_image.GetAlpha(), 0, static_cast<size_t>(width) * height);
        // Comes after the clearing because the context takes the image's pixels and alpha as its
        // starting point.
        m_gc.reset(wxGraphicsContext::Create(m_image));
        m_gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    }

    // Ends the drawing and returns the picture.
    wxImage Finish()
    {
        m_gc.reset();  // writes the drawing into the image
        // The context must be gone by now; returning the image sooner would hand out the cleared
        // pixels without the drawing.
        return m_image;
    }

    // A filled rectangle covering exactly the given pixels.
    void Fill(double x, double y, double w, double h, const wxColour& colour)
    {
        // Without this a pen left over from an earlier call would outline the rectangle and spill
        // over its edge. Fill(4, 1, 8, 5) covers columns 4 to 11 and rows 1 to 5.
        m_gc->SetPen(*wxTRANSPARENT_PEN);
        m_gc->SetBrush(wxBrush(colour));
        m_gc->DrawRectangle(x, y, w, h);
    }

    // Makes the given pixels transparent again.
    void Erase(double x, double y, double w, double h)
    {
        // Painting with a transparent colour in the usual mode would change nothing, so the mode
        // is switched to one that clears what the shape covers; the colour passed to Fill then has
        // no effect.
        m_gc->SetCompositionMode(wxCOMPOSITION_CLEAR);
        Fill(x, y, w, h, kEraseColour);
        // Back to normal painting, since the mode stays set on the context and later shapes would
        // otherwise erase too.
        m_gc->SetCompositionMode(wxCOMPOSITION_OVER);
    }

    // A one-pixel outline just inside the given pixels.
    void Frame(double x, double y, double w, double h, const wxColour& colour)
    {
        m_gc->SetPen(wxPen(colour, 1));
        m_gc->SetBrush(*wxTRANSPARENT_BRUSH);
        // A one-pixel pen is centred on its path, so the path runs through pixel centres. Frame(1,
        // 3, 14, 10) goes from 1.5 to 14.5 across and 3.5 to 12.5 down, which colours columns 1
        // and 14 and rows 3 and 12.
        m_gc->DrawRectangle(x + 0.5, y + 0.5, w - 1, h - 1);
    }

    // The frame is painted over the outermost pixels of the fill, so the order matters, and w - 2
    // by h - 2 pixels of the fill colour remain visible.
    void Box(double x, double y, double w, double h, const wxColour& fill, const wxColour& frame)
    {
        Fill(x, y, w, h, fill);
        Frame(x, y, w, h, frame);
    }

    // A line between pixel centres.
    void Line(double x1, double y1, double x2, double y2, const wxColour& colour, double width = 1)
    {
        // The width is cut to a whole number: 2.5 would draw as 2.
        m_gc->SetPen(wxPen(colour, static_cast<int>(width)));
        // The half moves both ends to pixel centres. On whole coordinates a thin upright line
        // would straddle two columns and come out as a pale double one.
        m_gc->StrokeLine(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5);
    }

    // Fills and outlines a closed shape. It reads points[0] unasked, so the list must not be
    // empty. The frame may be kNone for no outline; the fill is not tested and must be a real
    // colour.
    void Polygon(const std::vector<wxPoint2DDouble>& points, const wxColour& fill, const wxColour& frame)
    {
        wxGraphicsPath path = m_gc->CreatePath();
        path.MoveToPoint(points[0]);
        for (size_t i = 1; i < points.size(); ++i)
            path.AddLineToPoint(points[i]);
        // Joins the last point to the first, so callers do not repeat the starting point and the
        // outline has no gap.
        path.CloseSubpath();
        m_gc->SetBrush(wxBrush(fill));
        m_gc->SetPen(frame.IsOk() ? wxPen(frame, 1) : *wxTRANSPARENT_PEN);
        m_gc->DrawPath(path);
    }

    // Either colour may be kNone: no fill gives a ring, as for the scissor handles, and no frame
    // gives a plain disc. The box is used as given, so a one-pixel ring needs halves, such as 1.5
    // and 9.5.
    void Ellipse(double x, double y, double w, double h, const wxColour& fill, const wxColour& frame)
    {
        m_gc->SetBrush(fill.IsOk() ? wxBrush(fill) : *wxTRANSPARENT_BRUSH);
        m_gc->SetPen(frame.IsOk() ? wxPen(frame, 1) : *wxTRANSPARENT_PEN);
        m_gc->DrawEllipse(x, y, w, h);
    }

    // An arc of a circle with centre (cx, cy), angles in degrees, clockwise.
    void Arc(double cx, double cy, double r, double from, double to, const wxColour& colour, double width)
    {
        wxGraphicsPath path = m_gc->CreatePath();
        // With y growing downwards, 0 degrees is right, 90 bottom, 180 left and 270 top. From 180
        // to 10 the arc therefore runs from the left over the top to a little below the right end.
        path.AddArc(cx, cy, r, wxDegToRad(from), wxDegToRad(to), true);
        m_gc->SetBrush(*wxTRANSPARENT_BRUSH);
        m_gc->SetPen(wxPen(colour, static_cast<int>(width)));
        m_gc->StrokePath(path);
    }

    // Text fitted into the box (x, y, w, h): the largest condensed bold
    // sans-serif that fits, descenders included when the text has them.
    void Text(const wxString& text, double x, double y, double w, double h, const wxColour& colour,
              bool descenders = false)
    {
        // These outlive the loop because the placing below uses the measurements of the last size
        // tried.
        double tw = 0, th = 0, descent = 0, leading = 0, used = 0;
        // Tries sizes downwards and stops at the first that fits: for h = 9 from 12 to 5 pixels.
        // If not even 5 fits, the text is drawn at that size and runs over the box. A box lower
        // than 2 would skip the loop and leave no font set.
        for (int px = static_cast<int>(h) + 3; px >= 5; --px)
        {
            wxFont font(wxFontInfo(wxSize(0, px)).FaceName("DejaVu Sans Condensed").Family(wxFONTFAMILY_SWISS).Bold());
            m_gc->SetFont(font, colour);
            m_gc->GetTextExtent(text, &tw, &th, &descent, &leading);
            // The height that counts for the fit: without descenders the empty space under the
            // base line is left out, which lets capitals grow larger in the same box.
            used = descenders ? th - leading : th - descent;
            // Bold glyphs reach a little beyond the measured advance.
            if (used <= h + 1 && tw <= w - 1)
                break;
        }
        // Centres the text by the height in use, not the full line height. With used one more than
        // h, the text starts half a pixel above the box; the half pixel to the left makes up for
        // the bold overhang.
        m_gc->DrawText(text, x + (w - tw) / 2 - 0.5, y + (h - used) / 2);
    }

private:
    // Declared before the context on purpose: members are destroyed in reverse order, so a context
    // that is still open finds its image alive when it writes back.
    wxImage m_image;
    std::unique_ptr<wxGraphicsContext> m_gc;
};

// The palette shared by tool pictures and tree images; a changed value alters both sets.
const wxColour kBlack(0, 0, 0);
const wxColour kWhite(255, 255, 255);
const wxColour kGrey(160, 160, 160);
const wxColour kLightGrey(212, 212, 212);
const wxColour kDarkGrey(90, 90, 90);
const wxColour kYellow(250, 210, 60);
const wxColour kDarkYellow(190, 140, 20);
const wxColour kBlue(20, 60, 200);
const wxColour kLightBlue(90, 150, 240);
const wxColour kRed(220, 30, 30);
const wxColour kGreen(40, 170, 60);
const wxColour kTeal(0, 140, 140);
// A default-made colour is not valid, so IsOk() is false for it. Polygon takes that as no outline,
// and Ellipse as no outline or no fill.
const wxColour kNone;

// A sheet with its upper right corner cut off by 3 pixels. For x = 1 and w = 10 the cut starts at
// 7.5, and the two fold lines, given as pixel 7, land on that same point because Line adds the
// half.
void DrawPage(Canvas& c, double x, double y, double w, double h)
{
    c.Polygon({{x + 0.5, y + 0.5}, {x + w - 3.5, y + 0.5}, {x + w - 0.5, y + 3.5}, {x + w - 0.5, y + h - 0.5},
               {x + 0.5, y + h - 0.5}},
              kWhite, kBlack);
    c.Line(x + w - 4, y, x + w - 4, y + 3, kBlack);
    c.Line(x + w - 4, y + 3, x + w - 1, y + 3, kBlack);
}

// Starts at the left edge and is laid out for a picture 16 wide; h is the height of the picture,
// not of the folder. At h = 16 the lower edge lies at 13.5, the same as in DrawOpenFolder, so the
// folder keeps its base when it opens.
void DrawClosedFolder(Canvas& c, double h)
{
    c.Polygon({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {14.5, 4.5}, {14.5, h - 2.5}, {0.5, h - 2.5}}, kYellow, kDarkYellow);
    c.Line(1, 5, 13, 5, kWhite);
}

// The dark back comes first and the slanted front flap starts at 6.5, where the back ends. The
// flap leans 3 pixels to the right at its top.
void DrawOpenFolder(Canvas& c, double h)
{
    c.Polygon({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {13.5, 4.5}, {13.5, 6.5}, {0.5, 6.5}}, kDarkYellow, kDarkYellow);
    c.Polygon({{0.5, h - 2.5}, {3.5, 6.5}, {15.5, 6.5}, {12.5, h - 2.5}}, kYellow, kDarkYellow);
}

// A dialog window with a blue title bar.
void DrawDialogWindow(Canvas& c, double x, double y, double w, double h)
{
    c.Box(x, y, w, h, kLightGrey, kBlack);
    c.Fill(x + 1, y + 1, w - 2, 3, kBlue);
    // The white mark near the right end of the title bar stands for its button. In a window at (1,
    // 1) and 14 wide it takes columns 11 and 12 of row 3.
    c.Fill(x + w - 4, y + 2, 2, 1, kWhite);
}

// A window with a dark bar across its top and lines of menu entries below.
void DrawMenuWindow(Canvas& c, double x, double y, double w, double h)
{
    c.Box(x, y, w, h, kWhite, kBlack);
    c.Fill(x + 1, y + 1, w - 2, 3, kDarkGrey);
    c.Fill(x + 2, y + 2, 2, 1, kWhite);
    c.Fill(x + 6, y + 2, 2, 1, kWhite);
    // The opened menu hangs from the bar and ends on the window's last row. At 14 x 13 it is 8
    // wide and 8 high, and the loop below puts entries at y + 6, y + 8 and y + 10.
    c.Box(x + 2, y + 4, w / 2 + 1, h - 5, kLightGrey, kDarkGrey);
    for (double ly = y + 6; ly < y + h - 2; ly += 2)
        c.Fill(x + 4, ly, w / 2 - 3, 1, kBlue);
}

// A grey bar with three blue buttons above a yellow field.
void DrawToolbarWindow(Canvas& c, double x, double y, double w, double h)
{
    c.Box(x, y, w, h, kYellow, kBlack);
    c.Fill(x + 1, y + 1, w - 2, 5, kLightGrey);
    // The buttons are 3 wide at a pitch of 4 and the last ends at x + 12, so a window narrower
    // than 14 would have it run into or over the frame.
    for (int i = 0; i < 3; ++i)
        c.Fill(x + 2 + i * 4, y + 2, 3, 3, kBlue);
    c.Line(x + 1, y + 6, x + w - 2, y + 6, kDarkGrey);
}

// A blue square with a file extension below it.
void DrawSourceFile(Canvas& c, const wxString& extension)
{
    // The square takes the upper six rows and leaves rows 6 to 14 for the extension. Descenders
    // are counted for the sake of the p and y in some extensions; without that their tails would
    // hang out of the box.
    c.Box(0, 0, 6, 6, kLightBlue, kBlue);
    c.Text(extension, 0, 6, 16, 9, kBlue, true);
}

// The two directions mirror each other about x = 8: centres 7 and 9, head tips 12.5 and 3.5. Move
// both when changing one.
void DrawArrow(Canvas& c, bool forward, bool broken)
{
    // A bent arrow: an arc over the top and a head at its lower end.
    if (forward)
    {
        c.Arc(7, 9, 5, 180, 10, kBlue, 2);
        c.Polygon({{9.5, 9.5}, {15.5, 9.5}, {12.5, 13.5}}, kBlue, kNone);
    }
    else
    {
        // Starts at 170 degrees, a little below the left end, so that the stroke runs into the
        // arrow head with no gap.
        c.Arc(9, 9, 5, 170, 360, kBlue, 2);
        c.Polygon({{0.5, 9.5}, {6.5, 9.5}, {3.5, 13.5}}, kBlue, kNone);
    }
    // Has to follow the arc, since it takes pixels away again: columns 7 and 8 in rows 2 to 6,
    // across the top of the curve.
    if (broken)
        c.Erase(7, 2, 2, 5);
}

// Paints one toolbar picture on an empty canvas. There is no default, so a value without a case
// leaves the picture fully transparent instead of failing.
void DrawToolPicture(Canvas& c, ToolPicture picture)
{
    switch (picture)
    {
    case ToolPicture::NewProject:
        DrawPage(c, 3, 1, 10, 14);
        break;
    case ToolPicture::ProjectWizard:
        DrawPage(c, 1, 1, 10, 14);
        // A five-pointed star, outer and inner corners in turn, painted after the page so that it
        // covers the page's right edge.
        c.Polygon({{12.5, 0.5}, {13.7, 4.0}, {16, 4.2}, {14.3, 6.4}, {15, 10}, {12.5, 8}, {10, 10}, {10.7, 6.4},
                   {9, 4.2}, {11.3, 4.0}},
                  kRed, kRed);
        break;
    case ToolPicture::OpenFile:
        // A flatter folder than DrawOpenFolder draws, pushed down to row 6 to leave room for the
        // green arrow above it.
        c.Polygon({{0.5, 6.5}, {4.5, 6.5}, {5.5, 7.5}, {11.5, 7.5}, {11.5, 9.5}, {0.5, 9.5}}, kDarkYellow, kDarkYellow);
        c.Polygon({{0.5, 14.5}, {2.5, 9.5}, {14.5, 9.5}, {12.5, 14.5}}, kYellow, kDarkYellow);
        c.Arc(10, 6, 3.5, 200, 340, kGreen, 1);
        c.Polygon({{12, 3}, {15.5, 4.5}, {13, 7}}, kGreen, kNone);
        break;
    case ToolPicture::SaveFile:
        c.Box(1, 1, 14, 13, kBlue, kBlack);
        c.Fill(4, 1, 8, 5, kWhite);
        c.Fill(4, 9, 8, 5, kGrey);
        // Painted last in the disk's own blue, so it looks like a slot through the grey shutter.
        c.Fill(9, 10, 2, 3, kBlue);
        break;
    case ToolPicture::Undo:
        DrawArrow(c, false, false);
        break;
    case ToolPicture::Redo:
        // The gap in the arc sets this arrow apart from Undo by more than its direction.
        DrawArrow(c, true, true);
        break;
    case ToolPicture::Delete:
        c.Line(3, 2, 12, 12, kRed, 3);
        c.Line(12, 2, 3, 12, kRed, 3);
        break;
    case ToolPicture::Cut:
        c.Line(5, 1, 10, 9, kDarkGrey, 1);
        c.Line(10, 1, 5, 9, kDarkGrey, 1);
        c.Ellipse(1.5, 9.5, 4, 4, kNone, kBlack);
        c.Ellipse(9.5, 9.5, 4, 4, kNone, kBlack);
        break;
    case ToolPicture::Copy:
        DrawPage(c, 1, 0, 8, 10);
        // The second page is opaque and hides the lower right part of the first, so the order
        // makes it the front one. Paste uses the same front page.
        DrawPage(c, 6, 5, 9, 10);
        break;
    case ToolPicture::Paste:
        c.Box(1, 2, 11, 12, wxColour(200, 150, 80), kDarkYellow);
        c.Box(4, 1, 5, 3, kGrey, kBlack);
        DrawPage(c, 6, 5, 9, 10);
        break;
    case ToolPicture::WriteCpp:
        c.Text("C++", 0, 3, 16, 9, kBlue);
        break;
    case ToolPicture::WritePython:
        c.Text("Pyt", 0, 3, 16, 9, kBlue);
        break;
    case ToolPicture::WritePerl:
        c.Text("Perl", 0, 3, 16, 9, kBlue);
        break;
    case ToolPicture::WriteCSharp:
        c.Text("C#", 0, 3, 16, 9, kBlue);
        break;
    case ToolPicture::WriteXml:
        c.Text("Xml", 0, 3, 16, 9, kBlue);
        break;
    case ToolPicture::AddDialog:
        DrawDialogWindow(c, 1, 1, 14, 13);
        break;
    case ToolPicture::AddMenuBar:
        DrawMenuWindow(c, 1, 1, 14, 13);
        break;
    case ToolPicture::AddToolBar:
        DrawToolbarWindow(c, 1, 1, 14, 13);
        break;
    case ToolPicture::AddBitmapList:
        for (int row = 0; row < 2; ++row)
        {
            for (int col = 0; col < 2; ++col)
            {
                double x = 1 + col * 7, y = 1 + row * 7;
                c.Box(x, y, 6, 6, wxColour(180, 220, 255), kDarkGrey);
                // Row plus column decides the colour: an even sum gives green and an odd one red,
                // so equal colours lie on the diagonals.
                c.Ellipse(x + 1.5, y + 2, 3, 3, (row + col) % 2 ? kRed : kGreen, kNone);
            }
        }
        break;
    case ToolPicture::AddCppSource:
        DrawSourceFile(c, ".cpp");
        break;
    case ToolPicture::AddPythonSource:
        DrawSourceFile(c, ".py");
        break;
    case ToolPicture::AddPerlSource:
        DrawSourceFile(c, ".pl");
        break;
    case ToolPicture::AddCSharpSource:
        DrawSourceFile(c, ".cs");
        break;
    case ToolPicture::Help:
        c.Text("?", 2, 0, 12, 15, kTeal);
        break;
    }
}

// Paints the tree image with the given number. The number is the sole link between caller and
// picture, so renumbering cases changes which picture an existing index shows.
void DrawTreeImage(Canvas& c, int index)
{
    switch (index)
    {
    case 0:
        DrawClosedFolder(c, 16);
        break;
    case 1:
        DrawOpenFolder(c, 16);
        break;
    case 2:
        c.Box(1, 3, 14, 10, kYellow, kBlack);
        break;
    case 3:
        c.Box(1, 2, 14, 12, wxColour(250, 200, 200), kRed);
        c.Line(8, 3, 8, 12, kRed);
        break;
    case 4:
        c.Box(6, 1, 9, 9, wxColour(180, 220, 255), kBlack);
        // Painted over the lower left corner of the square, which puts the ball in front.
        c.Ellipse(1, 6, 9, 9, kGreen, wxColour(0, 100, 0));
        break;
    case 5:
        // Just a frame, with a transparent inside, where the box of image 2 has the same outline
        // filled yellow.
        c.Frame(1, 3, 14, 10, kBlack);
        break;
    case 6:
        DrawMenuWindow(c, 0, 1, 16, 14);
        break;
    case 7:
        c.Box(2, 1, 12, 14, kWhite, kDarkGrey);
        for (int y = 3; y < 14; y += 3)
            c.Fill(4, y, 8, 1, kBlue);
        break;
    case 8:
        DrawDialogWindow(c, 0, 1, 16, 14);
        break;
    case 9:
        DrawPage(c, 2, 0, 12, 16);
        // Gives four lines, at rows 4, 7, 10 and 13, with a red bullet before the text.
        for (int y = 4; y < 14; y += 3)
        {
            c.Fill(4, y, 1, 1, kRed);
            c.Fill(6, y, 6, 1, kDarkGrey);
        }
        break;
    case 10:
        DrawToolbarWindow(c, 0, 1, 16, 14);
        break;
    default:
        break;
    }
}

}  // namespace

// Picks an embedded picture by number, 0 to 4. The index is unsigned, so a negative number passed
// in turns into a huge one and gets the null bitmap like other numbers out of range.
wxBitmap OwnBitmapsFunc(size_t index)
{
    if (index == 0)
        return wxBitmap(kLogoXpm);
    if (index == 1)
        return wxBitmap(kPlaceholderXpm);
    if (index == 2)
    {
        // The image uses the embedded bytes in place; the bitmap copies them.
        wxImage image(16, 16, const_cast<unsigned char*>(kShadedBallRgb), true);
        // The raw bytes have no transparency of their own, unlike the XPM pictures with their None
        // colour, so the ground is declared transparent before the conversion to a bitmap. The
        // true passed above keeps the image from freeing the constant array.
        image.SetMaskColour(kTransparentGrey, kTransparentGrey, kTransparentGrey);
        return wxBitmap(image);
    }
    if (index == 3)
        return wxBitmap(kUnindentXpm);
    if (index == 4)
        return wxBitmap(kIndentXpm);
    // An invalid bitmap, not an empty picture: callers can tell the two apart with IsOk().
    return wxNullBitmap;
}

// Draws the picture and passes its alpha channel on to the bitmap, so slanted and round edges stay
// soft on whatever background lies behind.
wxBitmap ToolPictureBitmap(ToolPicture picture)
{
    Canvas canvas(kToolBitmapWidth, kToolBitmapHeight);
    DrawToolPicture(canvas, picture);
    return wxBitmap(canvas.Finish());
}

wxBitmap TreeImageBitmap(int index)
{
    // Tested before drawing because DrawTreeImage would accept an unknown number and leave a blank
    // image. If the count grows without a new case, that blank image is what comes back.
    if (index < 0 || index >= kTreeImageCount)
        return wxNullBitmap;
    Canvas canvas(kTreeImageSize, kTreeImageSize);
    DrawTreeImage(canvas, index);
    // The tree's image list works with masks: half-covered pixels count.
    wxImage image = canvas.Finish();
    // Pixels with an alpha below the threshold become the mask and the others turn opaque, so soft
    // edges end up hard.
    image.ConvertAlphaToMask(wxIMAGE_ALPHA_THRESHOLD);
    return wxBitmap(image);
}

// Uses the same XPM as OwnBitmapsFunc(0), so an edit to the logo changes the icon as well. The
// detour over a bitmap carries the transparent ground along.
wxIcon ProgramIcon()
{
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(kLogoXpm));
    return icon;
}
