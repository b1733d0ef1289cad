// Shared by the window item tests: capturing generated text, and control
// records written byte by byte as any format version wrote them.
#pragma once

#include "codegen/CodeContext.h"
#include "model/RecordFixtures.h"

#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <string>

// What a writer writes to a text stream, with LF line ends.
template <class Write>
wxString Capture(Write write)
{
    wxStringOutputStream sink;
    {
        wxTextOutputStream out(sink, wxEOL_UNIX);
        write(out);
    }
    return sink.GetString();
}

// What a writer writes through a code context of the language and part.
template <class Write>
wxString CaptureCode(CodeLanguage language, Write write, const CodeOptions& options = CodeOptions(),
                     CodePart part = CodePart::Code, int indent = 0)
{
    return Capture([&](wxTextOutputStream& out) {
        DeclaredNames declared;
        CodeContext ctx(language, part, out, declared, options);
        ctx.indent = indent;
        write(ctx);
    });
}

// The fields of the window record and the style names, as stored.
struct WindowFields
{
    int idValue = 42;
    wxString idName = "ID_GO";
    int x = 1, y = 2, width = 80, height = 30;
    int defaultWidth = 0, defaultHeight = 1;  // as stored: any non-zero is true
    int customClass = 1;
    wxString customClassName = "MyButton";
    int disabled = 1;
    int foregroundSet = 1;
    wxString foreground = "wxRED";
    int backgroundSet = 1;
    wxString background = "wxCYAN";
    int customFont = 1;
    wxString fontFamily = "wxSWISS", fontStyle = "wxBOLD";
    int fontSize = 9;
    wxString tooltip = "tip", windowName = "win", extraStyle = "wxWANTS_CHARS";
    int hidden = 1;
    wxString reserved = "keep me";
    std::vector<wxString> styleNames;

    // What an item reads from a record of version v: the fields v does not
    // hold take their defaults.
    WindowFields AsReadFrom(Version v) const
    {
        WindowFields f = *this;
        const WindowFields defaults = Defaults();
        if (!v.LaterThan(1, 2)) {
            f.customClass = 0;
            f.customClassName = "";
            f.disabled = 0;
            f.foregroundSet = 0;
            f.backgroundSet = 0;
            f.customFont = 0;
        }
        if (!f.foregroundSet)
            f.foreground = defaults.foreground;
        if (!f.backgroundSet)
            f.background = defaults.background;
        if (!f.customFont) {
            f.fontFamily = defaults.fontFamily;
            f.fontStyle = defaults.fontStyle;
            f.fontSize = defaults.fontSize;
        }
        if (!v.LaterThan(2, 0))
            f.tooltip = f.windowName = "";
        if (!v.LaterThan(2, 8))
            f.extraStyle = "";
        if (!v.LaterThan(2, 11)) {
            f.hidden = 0;
            f.reserved = "";
        }
        return f;
    }

    static WindowFields Defaults()
    {
        WindowFields f;
        f.foreground = "wxBLACK";
        f.background = "wxWHITE";
        f.fontFamily = "wxROMAN";
        f.fontStyle = "wxNORMAL";
        f.fontSize = 12;
        return f;
    }
};

// A control record (without its tag) as version v wrote it: base item record,
// sizer-element record, window record, style names, then ownFields.
inline std::string ControlRecord(Version v, const wxString& controlKind, const WindowFields& f,
                                 const std::string& ownFields)
{
    FixtureRecord r(v);
    r.Base("desElement", "desControl", controlKind, false, "control");
    // Sizer element: reserved, proportion, border, flag names, no-translate.
    r.Int(0).Int(1).Int(5).Int(2).Str("wxLEFT").Str("wxTOP");
    if (v.LaterThan(1, 2))
        r.Int(0);
    r.Int(f.idValue).Str(f.idName).Int(f.x).Int(f.y).Int(f.width).Int(f.height);
    r.Int(f.defaultWidth).Int(f.defaultHeight);
    if (v.LaterThan(1, 2)) {
        r.Int(f.customClass).Str(f.customClassName).Int(f.disabled);
        r.Int(f.foregroundSet);
        if (f.foregroundSet)
            r.Str(f.foreground);
        r.Int(f.backgroundSet);
        if (f.backgroundSet)
            r.Str(f.background);
        r.Int(f.customFont);
        if (f.customFont)
            r.Str(f.fontFamily).Str(f.fontStyle).Int(f.fontSize);
    }
    if (v.LaterThan(2, 0))
        r.Str(f.tooltip).Str(f.windowName);
    if (v.LaterThan(2, 8))
        r.Str(f.extraStyle);
    if (v.LaterThan(2, 11))
        r.Int(f.hidden).Str(f.reserved);
    r.Int(static_cast<int32_t>(f.styleNames.size()));
    for (const wxString& name : f.styleNames)
        r.Str(name);
    r.Raw(ownFields);
    return r.Bytes();
}

// A tag followed by a record, as a parent stores its child.
inline std::string Tagged(const wxString& tag, const std::string& record)
{
    RecordWriter w;
    w.WriteString(tag);
    w.WriteRaw(record.data(), record.size());
    return w.Bytes();
}
