// The statement shapes of a control's generated code, on top of the shared
// ones (codegen/Statements.h): a control supplies only its class, its
// arguments and its own settings:
//
//     code.Create("wxButton").Id().Text(label).Position().Size().Style().End();
//     if (isDefault)
//         code.Call("SetDefault()");
//
//     XrcObject xrc(*this, ctx, "wxButton");
//     xrc.Size().Common().Text("label", label);
//     return xrc.End();
#pragma once

#include "codegen/Statements.h"

#include <wx/string.h>

#include <optional>
#include <string>

class WindowItem;

// Writes one control's creation code in one language: "item" N is the
// control's variable (in Perl "$item" N).
class WindowCode
{
public:
    WindowCode(const WindowItem& item, CodeContext& ctx, int number);
    // The class name may point into the object itself.
    WindowCode(const WindowCode&) = delete;
    WindowCode& operator=(const WindowCode&) = delete;

    CodeLanguage Language() const { return m_ctx.language; }
    const WindowItem& Item() const { return m_item; }
    int Number() const { return m_number; }
    CodeStream& Out() { return m_ctx.out; }
    CodeContext& Context() { return m_ctx; }

    // The class name used for this control: the item's custom class when it
    // is in use, else the toolkit class in this language.
    wxString ClassName(const ClassNames& names) const;
    // A string literal of the item's text.
    wxString Literal(const wxString& text, bool separator) const;

    // The creation line, argument by argument; the parent comes first by
    // itself and End() writes the line.
    WindowCode& Create(const ClassNames& names);
    WindowCode& Id();
    WindowCode& Text(const wxString& text);  // a string literal of the user's text
    WindowCode& Arg(std::string_view code);  // code as it is
    WindowCode& Arg(const char* code) { return Arg(std::string_view(code)); }
    WindowCode& Arg(const std::string& code);
    WindowCode& Arg(const wxString& code);
    WindowCode& Position();
    WindowCode& Size();
    WindowCode& Style();
    void End();

    // A statement on the new object: "itemN->" member ";" in C++.
    void Call(const wxString& member);
    void Call(const char* member);
    void Call(const LanguageTexts& member) { Call(member.For(Language())); }
    // The same in pieces: BeginCall() writes "itemN->" and returns the
    // stream for the member; EndCall() ends the statement.
    CodeStream& BeginCall();
    void EndCall();

private:
    // "wx.adv.HyperlinkCtrl" in Python for a kind its row puts in a module
    // of its own, where names give no Python name; else empty.
    std::string PythonClassInModule(const ClassNames& names) const;

    const WindowItem& m_item;
    CodeContext& m_ctx;
    int m_number;
    ::ClassName m_className;  // as it is written: from the table, or m_customClass
    std::string m_customClass;
    std::optional<CreationLine> m_line;
};

// Writes one control's XRC object. The constructor writes the start tag with
// the class, the subclass when a custom class is in use, and the name; the
// inner lines are four blanks deeper than the object's own.
class XrcObject
{
public:
    XrcObject(const WindowItem& item, CodeContext& ctx, const char* xrcClass);
    XrcObject(const WindowItem& item, CodeContext& ctx, const wxString& xrcClass);

    XrcObject& Size();                                      // at the inner indent
    XrcObject& Common(bool withStyle = true);               // style, tooltip, enabled, hidden, font, colours
    XrcObject& Text(std::string_view tag, const wxString& text);      // the user's text, for the loader
    XrcObject& Verbatim(std::string_view tag, const wxString& text);  // taken as it stands (a style): XML escapes only
    XrcObject& Value(std::string_view tag, const wxString& value);    // as it is
    XrcObject& Value(std::string_view tag, const char* value);
    XrcObject& Value(std::string_view tag, long value);
    bool End();

    int Indent() const { return m_writer.Indent(); }
    int InnerIndent() const { return m_writer.InnerIndent(); }
    CodeStream& Line() { return m_writer.Line(); }
    CodeContext& Context() { return m_ctx; }

private:
    template <class Class>
    void Begin(const Class& xrcClass);

    const WindowItem& m_item;
    CodeContext& m_ctx;
    XrcObjectWriter m_writer;
};

// A style text as XRC holds it: without the names the 3.2 loader does not
// know (it logs an error for each); the others as they stand.
wxString XrcStyleNames(const wxString& style);

// The stock colour of a name the Advanced page offers (wxBLACK, wxRED, wxWHITE,
// wxBLUE, wxGREEN, wxCYAN, wxLIGHT_GREY, matched exactly); false for any other.
bool StockColourRgb(const wxString& name, unsigned char rgb[3]);

// Whether a font family name is one the writers can spell as code: wxROMAN,
// wxMODERN, wxSWISS, wxSCRIPT, wxDECORATIVE or wxDEFAULT.
bool IsKnownFontFamily(const wxString& name);
