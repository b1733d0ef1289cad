// The languages of generated code and what differs between them as tokens.
//
// Every statement shape (a creation line, a call on a variable, an identifier
// constant, a sizer's add line) is written once for all languages from the
// one token table below; a language that really differs keeps its exception
// next to the statement, with the reason. Adding a language means a row here
// and an exception in the kinds whose code really differs.
#pragma once

#include "codegen/CodeStream.h"
#include "model/CodeLanguages.h"

#include <wx/string.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

// A template of the token table: "{name}" stands for the field name (lower
// case letters); any other brace is text. It is split into its runs of text
// and fields when the program is compiled, so writing one never searches
// for braces. A null template has no pieces (IsNull).
class CodeTemplate
{
public:
    // The text before a field and the field's name (empty after the last run).
    struct Piece
    {
        std::string_view text;
        std::string_view field;
    };

    constexpr CodeTemplate(const char* form) : m_null(form == nullptr)
    {
        if (!form)
            return;
        const char* run = form;
        const char* p = form;
        while (*p) {
            if (*p == '{') {
                const char* close = p + 1;
                while (*close >= 'a' && *close <= 'z')
                    ++close;
                if (*close == '}' && close > p + 1) {
                    Add(run, p, p + 1, close);
                    p = close + 1;
                    run = p;
                    continue;
                }
            }
            ++p;
        }
        if (p > run)
            Add(run, p, p, p);
    }

    bool IsNull() const { return m_null; }
    const Piece* begin() const { return m_pieces; }
    const Piece* end() const { return m_pieces + m_count; }

private:
    constexpr void Add(const char* text, const char* textEnd, const char* field, const char* fieldEnd)
    {
        // More pieces than room is a compile-time error in the constant table.
        if (m_count == kMaxPieces)
            throw "a code template with too many fields";
        m_pieces[m_count++] = {std::string_view(text, static_cast<size_t>(textEnd - text)),
                               std::string_view(field, static_cast<size_t>(fieldEnd - field))};
    }

    static constexpr int kMaxPieces = 8;
    Piece m_pieces[kMaxPieces] = {};
    int m_count = 0;
    bool m_null;
};

// The tokens of one language. Pieces of text are held with their sizes: they
// are written for every item, and a token's length is never counted again.
struct LanguageTokens
{
    std::string_view indent;           // in front of every statement of a function body
    std::string_view variable;         // an item's variable, before its number
    std::string_view member;           // between a variable and a member
    std::string_view statementEnd;
    std::string_view parent;           // the parent window argument of a creation line
    CodeTemplate create;               // a creation line up to its arguments: {var}, {class}
    std::string_view defaultPosition;
    std::string_view defaultSize;
    std::string_view sizeOpen;         // a size of two numbers: open, W, ",", H, close
    std::string_view sizeClose;
    CodeTemplate idConstant;           // an identifier constant: {name}, {value}
    const char* stockIdPrefix;         // replaces "wx" of a stock identifier ("wx." in Python); null keeps it
    std::string_view toolkitPrefix;    // replaces "wx" of a toolkit constant in expressions
    std::string_view customIdPrefix;   // in front of a user's identifier name
    std::string_view sizerAfterCreation;  // the line after a sizer's creation
    CodeTemplate sizerVariable;        // a sizer's named variable: {name}, {var}; null: none
    CodeTemplate addSpacer;            // a spacer's add call up to its layout: {width}, {height}
    std::string_view orientation;      // in front of VERTICAL and HORIZONTAL
};

const LanguageTokens& Tokens(CodeLanguage language);

// Text of the program's own ASCII pieces (tokens, templates, names) and of
// numbers, made directly: the toolkit's narrow constructors and Format go
// through the locale's conversion and a printf each time, and a large
// document's code is mostly such pieces.
wxString AsciiText(const char* text, size_t length);
inline wxString AsciiText(const char* text) { return AsciiText(text, std::char_traits<char>::length(text)); }
wxString NumberText(long value);

// One text per language, where a statement really differs between them.
struct LanguageTexts
{
    const char* cpp;
    const char* python;
    const char* csharp;
    const char* perl;

    const char* For(CodeLanguage language) const;
};

// A class name as one language writes it: the prefix that language puts in
// front of the toolkit's bare name ("wx.", "Wx::"; none in C++ and C#, and
// none for a name of its own) and the name.
struct ClassName
{
    std::string_view prefix;
    std::string_view name;
};

inline CodeStream& operator<<(CodeStream& out, const ClassName& className)
{
    return out << className.prefix << className.name;
}

// The class a creation line names, per language. By default the others follow
// from the C++ name: wxButton gives wx.Button, Button and Wx::Button.
struct ClassNames
{
    ClassNames(const char* cppName);  // implicit: Create("wxButton")
    ClassNames(const char* cpp, const char* python, const char* csharp, const char* perl);

    // The name in a language, in the table's own bytes.
    ClassName In(CodeLanguage language) const;
    // The same as one string.
    std::string For(CodeLanguage language) const;

    // Null where the name follows from the C++ one.
    const char* cpp;
    const char* python = nullptr;
    const char* csharp = nullptr;
    const char* perl = nullptr;
};

// ---- The one template form ------------------------------------------------------

// One named value of a template: "{name}" in the template stands for value.
struct CodeField
{
    const char* name;
    wxString value;
};

// The template with every "{name}" of a field replaced by its value, in one
// pass: a value (which may hold the user's text) is never searched again. A
// brace that names no field stays as it is.
wxString FillCodeTemplate(const char* text, std::initializer_list<CodeField> fields);

// The same, written to out as it is filled: value(name, out) writes the value
// of the field name and returns true, or returns false for a brace that
// names no field (the brace then stays as it is).
template <class FieldValue>
void WriteCodeTemplate(CodeStream& out, const char* text, FieldValue value);
// The same for a template of the token table.
template <class FieldValue>
void WriteCodeTemplate(CodeStream& out, const CodeTemplate& form, FieldValue value);
// The filled template, written to out.
void WriteCodeTemplate(CodeStream& out, const char* text, std::initializer_list<CodeField> fields);

// ---- Names ------------------------------------------------------------------------

// The variable of item number N: "item3", in Perl "$item3".
wxString ItemVariable(CodeLanguage language, int number);
void WriteItemVariable(CodeStream& out, CodeLanguage language, int number);

// An identifier argument: "-1" without a name; a stock name ("wx...") in
// the language's form, with csharpStock in front of it in C# (the class that
// holds the stock values differs between controls and menus); a user's name
// as the language spells it ($main::NAME in Perl).
wxString IdentifierText(CodeLanguage language, const wxString& name, const char* csharpStock);
void WriteIdentifier(CodeStream& out, CodeLanguage language, const wxString& name, const char* csharpStock);

// A toolkit constant in an expression: wxRED is wx.RED in Python and Wx::RED
// in Perl's colour calls; C++ and C# keep the name.
wxString PythonName(const wxString& name);

// The user's extra style text in a language: every name of the form wxNAME
// in the language's own form (wx.NAME in Python, csharpPrefix before it in
// C#), everything else as typed.
wxString ExtraStyleText(CodeLanguage language, const wxString& text, const wxString& csharpPrefix);

// The member call that sets a font of the given size, family name (wxROMAN,
// ...) and style name (wxNORMAL, wxBOLD or wxITALIC: slant and weight in
// one); empty in a language with no font statement (Perl).
wxString FontCall(CodeLanguage language, int size, const wxString& family, const wxString& styleName);

// A string of blanks.
wxString Blanks(int count);

// ---- Template bodies -----------------------------------------------------------------

template <class FieldValue>
void WriteCodeTemplate(CodeStream& out, const char* text, FieldValue value)
{
    const char* run = text;
    const char* p = text;
    while (*p) {
        if (*p == '{') {
            const char* close = std::strchr(p + 1, '}');
            if (close) {
                out.Write(run, static_cast<size_t>(p - run));
                if (value(std::string_view(p + 1, static_cast<size_t>(close - p - 1)), out)) {
                    p = close + 1;
                    run = p;
                    continue;
                }
                run = p;
            }
        }
        ++p;
    }
    out.Write(run, static_cast<size_t>(p - run));
}

template <class FieldValue>
void WriteCodeTemplate(CodeStream& out, const CodeTemplate& form, FieldValue value)
{
    for (const CodeTemplate::Piece& piece : form) {
        out << piece.text;
        if (!piece.field.empty() && !value(piece.field, out))
            out << '{' << piece.field << '}';
    }
}
