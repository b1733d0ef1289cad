// Shared by the item tests: capturing generated text, writing an item
// through a code context, reading a tagged record back through the item
// factory, and control records written byte by byte as any format version
// wrote them.
#pragma once

#include "codegen/CodeContext.h"
#include "model/ByteSink.h"
#include "model/ItemFactory.h"
#include "model/ItemTypes.h"
#include "model/Latin9.h"
#include "model/Record.h"
#include "model/RecordFixtures.h"
#include "model/ResourceItem.h"
#include "support/ItemRecords.h"

#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

// ---- Generated text -------------------------------------------------------------------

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

// What a writer writes to a code stream, with LF line ends.
template <class Write>
wxString CaptureStream(Write write)
{
    StringSink sink;
    {
        CodeStream out(sink, 1);
        write(out);
    }
    return FromLatin9(sink.bytes);
}

// What a writer writes through a code context of the language and part.
template <class Write>
wxString CaptureCode(CodeLanguage language, Write write, const CodeOptions& options = CodeOptions(),
                     CodePart part = CodePart::Code, int indent = 0)
{
    return CaptureStream([&](CodeStream& out) {
        DeclaredNames declared;
        CodeContext ctx(language, part, out, declared, options);
        ctx.indent = indent;
        write(ctx);
    });
}

// The six texts a document's items are written into.
enum class Output { CppSource, CppHeader, Python, CSharp, Perl, Xrc };

// The language and part each output is written as.
inline const std::pair<CodeLanguage, CodePart> kOutputParts[] = {
    {CodeLanguage::Cpp, CodePart::Code},    {CodeLanguage::Cpp, CodePart::Declarations},
    {CodeLanguage::Python, CodePart::Code}, {CodeLanguage::CSharp, CodePart::Code},
    {CodeLanguage::Perl, CodePart::Code},   {CodeLanguage::Cpp, CodePart::Xrc},
};

inline const char* OutputName(Output output)
{
    static const char* const names[] = {"C++", "C++ header", "Python", "C#", "Perl", "XRC"};
    return names[static_cast<int>(output)];
}

// One generated file being written: items are written into a part of a
// language's output through a code context, as the file writers do, and
// share the running item number and the declared names from write to write.
// (XRC is the language C++ in the part Xrc.)
struct CodeRun
{
    explicit CodeRun(CodeLanguage language, CodePart part = CodePart::Code, const CodeOptions& options = CodeOptions())
        : language(language), part(part), options(options)
    {
    }

    // The language and part an output is written as.
    explicit CodeRun(Output output, const CodeOptions& options = CodeOptions())
        : CodeRun(kOutputParts[static_cast<int>(output)].first, kOutputParts[static_cast<int>(output)].second, options)
    {
    }

    // What item writes; ok keeps whether every writer returned true.
    wxString Write(ResourceItem& item)
    {
        return CaptureStream([&](CodeStream& out) {
            CodeContext ctx(language, part, out, declared, options);
            ctx.counter = counter;
            ctx.indent = indent;
            if (!item.Write(ctx))
                ok = false;
            counter = ctx.counter;
        });
    }

    CodeLanguage language;
    CodePart part;
    CodeOptions options;
    int counter = 0;
    int indent = 0;
    DeclaredNames declared;
    bool ok = true;
};

// What item writes as code of the language, numbered on from counter and
// leaving there the number after its last item.
inline wxString WriteCode(ResourceItem& item, CodeLanguage language, int& counter,
                          const CodeOptions& options = CodeOptions())
{
    CodeRun run(language, CodePart::Code, options);
    run.counter = counter;
    const wxString text = run.Write(item);
    counter = run.counter;
    return text;
}

// What item writes into one output. Only function bodies number items:
// counter is the running number on entry and on return there. Dialogs get
// the XRC indent of the file writer (4), other items 0.
inline wxString WriteOutput(ResourceItem& item, Output output, int& counter)
{
    CodeRun run(output);
    const bool numbered = run.part == CodePart::Code;
    if (numbered)
        run.counter = counter;
    if (output == Output::Xrc && item.GetKind() == desDialog)
        run.indent = 4;
    const wxString text = run.Write(item);
    if (numbered)
        counter = run.counter;
    return text;
}

// An item built for the case, written into one output, and the text it must
// give.
struct OutputCase
{
    const char* name;
    std::function<std::unique_ptr<ResourceItem>()> build;
    Output output;
    const char* expected;
    int counterAfter = -1;  // the item counter after writing; -1: not checked
};

inline void PrintTo(const OutputCase& c, std::ostream* os)
{
    *os << c.name << " / " << OutputName(c.output);
}

// The case's item written into its output. A dialog restarts numbering at 0
// whatever the counter holds.
inline void ExpectOutput(const OutputCase& c)
{
    std::unique_ptr<ResourceItem> item = c.build();
    int counter = item->GetKind() == desDialog ? 7 : 0;
    // Compared as UTF-8 text, so that a failure shows a line diff.
    EXPECT_EQ(std::string(WriteOutput(*item, c.output, counter).utf8_str()), c.expected);
    if (c.counterAfter >= 0) {
        EXPECT_EQ(counter, c.counterAfter);
    }
}

// The languages whose code goes into function bodies, in the order of the
// per-language tables of the tests.
inline const CodeLanguage kCodeLanguages[] = {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::CSharp,
                                              CodeLanguage::Perl};

// gtest names a table case by its name field: INSTANTIATE_TEST_SUITE_P(
// Cases, Suite, ValuesIn(kCases), CaseName).
struct CaseNamer
{
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
inline constexpr CaseNamer CaseName{};

// ---- Records ------------------------------------------------------------------------

// What an item's own fields are, written by write.
inline std::string Own(const std::function<void(RecordWriter&)>& write)
{
    RecordWriter w;
    write(w);
    return w.Bytes();
}

// What the item factory made of a tagged record read as version v.
struct ReadBack
{
    std::unique_ptr<ResourceItem> item;
    bool ok = false;     // the reader met no error
    bool atEnd = false;  // the whole record was taken
    wxString error;

    // Refused: no item, or the reader failed.
    bool Refused() const { return !item || !ok; }
};

inline ReadBack ReadTagged(const std::string& tagged, Version v = {2, 12}, ResourceItem* parent = nullptr)
{
    RecordReader in(tagged, v.major, v.minor);
    ReadBack back;
    back.item.reset(CreateItemFromStream(parent, in));
    back.ok = in.Ok();
    back.atEnd = in.AtEnd();
    back.error = in.Error();
    return back;
}

// Reads a tagged record of version v through the item factory; the whole
// record must be taken without error.
inline std::unique_ptr<ResourceItem> Load(const std::string& tagged, Version v = {2, 12},
                                          ResourceItem* parent = nullptr)
{
    ReadBack back = ReadTagged(tagged, v, parent);
    EXPECT_TRUE(back.ok) << back.error;
    EXPECT_TRUE(back.atEnd);
    return std::move(back.item);
}

// The item saved as a parent stores it and read back through the factory.
inline std::unique_ptr<ResourceItem> Reloaded(const ResourceItem& item, ResourceItem* parent = nullptr)
{
    return Load(TaggedItemRecordBytes(item), {2, 12}, parent);
}

// ---- Control records ------------------------------------------------------------------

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

// The fields as saved back: stored bools come back as 0 or 1.
inline WindowFields Normalized(WindowFields f)
{
    for (int* flag : {&f.defaultWidth, &f.defaultHeight, &f.customClass, &f.disabled, &f.foregroundSet,
                      &f.backgroundSet, &f.customFont, &f.hidden})
        *flag = *flag != 0;
    return f;
}

// gtest names a version case "v2_12".
inline std::string VersionName(const ::testing::TestParamInfo<Version>& info)
{
    return wxString::Format("v%d_%d", info.param.major, info.param.minor).ToStdString();
}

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
