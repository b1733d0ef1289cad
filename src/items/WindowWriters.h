// The statement shapes of generated code, written once for all languages.
//
// Every control writes the same few shapes: a creation line, calls on the
// new object, an XRC object with the common properties, and its identifier
// constant. The languages differ in tokens (a table in WindowWriters.cpp);
// a control supplies only its class, its arguments and its own settings:
//
//     code.Create("wxButton").Id().Text(label).Position().Size().Style().End();
//     if (isDefault)
//         code.Call("SetDefault()");
//
//     XrcObject xrc(*this, out, indent, "wxButton");
//     xrc.Size().Common().Text("label", label);
//     return xrc.End();
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class ResourceItem;
class WindowItem;
class wxTextOutputStream;

enum class CodeLanguage { Cpp, Python, CSharp, Perl };

// One text per language, where a statement really differs between them.
struct LanguageTexts
{
    const char* cpp;
    const char* python;
    const char* csharp;
    const char* perl;

    const char* For(CodeLanguage language) const;
};

// The class a creation line names, per language. By default the others follow
// from the C++ name: wxButton gives wx.Button, Button and Wx::Button.
struct ClassNames
{
    ClassNames(const char* cppName);  // implicit: Create("wxButton")
    ClassNames(const wxString& cpp, const wxString& python, const wxString& csharp, const wxString& perl);

    wxString For(CodeLanguage language) const;

    wxString cpp, python, csharp, perl;
};

// Writes one control's creation code in one language: "item" N is the
// control's variable (in Perl "$item" N).
class WindowCode
{
public:
    WindowCode(const WindowItem& item, CodeLanguage language, wxTextOutputStream& out, int number);

    CodeLanguage Language() const { return m_language; }
    const WindowItem& Item() const { return m_item; }
    int Number() const { return m_number; }
    wxTextOutputStream& Out() { return m_out; }

    // The class name used for this control: the item's custom class when it
    // is in use, else the toolkit class in this language.
    wxString ClassName(const ClassNames& names) const;

    // The creation line, argument by argument; the parent comes first by
    // itself and End() writes the line.
    WindowCode& Create(const ClassNames& names);
    WindowCode& Id();
    WindowCode& Text(const wxString& text);  // a string literal of the user's text
    WindowCode& Arg(const wxString& code);   // code as it is
    WindowCode& Position();
    WindowCode& Size();
    WindowCode& Style();
    void End();

    // A statement on the new object: "itemN->" member ";" in C++.
    void Call(const wxString& member);
    void Call(const LanguageTexts& member) { Call(wxString(member.For(m_language))); }

private:
    struct Piece
    {
        wxString text;
        bool literal;
    };

    const WindowItem& m_item;
    CodeLanguage m_language;
    wxTextOutputStream& m_out;
    int m_number;
    wxString m_className;
    std::vector<Piece> m_args;
};

// Writes one control's XRC object. The constructor writes the start tag with
// the class, the subclass when a custom class is in use, and the name; the
// inner lines are four blanks deeper than the object's own.
class XrcObject
{
public:
    XrcObject(const WindowItem& item, wxTextOutputStream& out, int indent, const wxString& xrcClass);

    XrcObject& Size();                                      // at the inner indent
    XrcObject& Common(bool withStyle = true);               // style, tooltip, enabled, hidden, font, colours
    XrcObject& Text(const wxString& tag, const wxString& text);    // the user's text, for the loader
    XrcObject& Verbatim(const wxString& tag, const wxString& text);  // taken as it stands (a style): XML escapes only
    XrcObject& Value(const wxString& tag, const wxString& value);  // as it is
    XrcObject& Value(const wxString& tag, long value);
    bool End();

    int Indent() const { return m_indent; }
    int InnerIndent() const { return m_indent + 4; }

private:
    const WindowItem& m_item;
    wxTextOutputStream& m_out;
    int m_indent;
};

// ---- Identifier constants -------------------------------------------------------

// The one rule of every identifier-constant writer of one output file (control,
// tool, menu entry): a name beginning with "wx" (a toolkit stock identifier)
// or an empty name is not declared; any other name is declared once per file.
// An explicit value (not -1) is written as it is; an automatic name gets
// FirstAutomaticId plus the number of automatic names declared before it.
// Returns false when nothing is to be written, else sets value.
// The list belongs to the file's writer and must only be used through this.
bool DeclareIdentifier(wxArrayString& declared, const wxString& name, int idValue, int& value);
// Whether a name is in the list already, with or without an explicit value.
bool IsIdentifierDeclared(const wxArrayString& declared, const wxString& name);
// The value the next automatic identifier of the list would take.
int NextAutomaticIdentifier(const wxArrayString& declared);
// Forgets the index of the last list; the whole-file writers call it when
// they start a file.
void ResetDeclaredIdentifiers();

// The declaration line of an identifier constant in a language.
wxString IdentifierConstantLine(CodeLanguage language, const wxString& name, int value);

// ---- Text helpers ---------------------------------------------------------------

// A string literal of the language (model/StringLiterals.h) for item's text.
wxString LanguageStringLiteral(CodeLanguage language, const ResourceItem* item, const wxString& text,
                               bool separator);
// The stock colour of a name the Advanced page offers (wxBLACK, wxRED, wxWHITE,
// wxBLUE, wxGREEN, wxCYAN, wxLIGHT_GREY, matched exactly); false for any other.
bool StockColourRgb(const wxString& name, unsigned char rgb[3]);
// Text for an XML attribute value, taken as it stands: & < > and " escaped.
wxString XrcAttributeText(const wxString& text);
// A string of blanks.
wxString Blanks(int count);
