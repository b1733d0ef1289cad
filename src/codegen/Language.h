// The languages of generated code and what differs between them as tokens.
//
// Every statement shape (a creation line, a call on a variable, an identifier
// constant, a sizer's add line) is written once for all languages from the
// one token table below; a language that really differs keeps its exception
// next to the statement, with the reason. Adding a language means a row here
// and an exception in the kinds whose code really differs.
#pragma once

#include "codegen/CodeStream.h"

#include <wx/string.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

enum class CodeLanguage { Cpp, Python, CSharp, Perl };

// The number of languages: the token table holds exactly one row each.
constexpr int kCodeLanguageCount = 4;

// The tokens of one language. Templates take "{name}" fields (see
// FillCodeTemplate).
struct LanguageTokens
{
    const char* indent;           // in front of every statement of a function body
    const char* variable;         // an item's variable, before its number
    const char* member;           // between a variable and a member
    const char* statementEnd;
    const char* parent;           // the parent window argument of a creation line
    const char* create;           // a creation line up to its arguments: {var}, {class}
    const char* defaultPosition;
    const char* defaultSize;
    const char* sizeOpen;         // a size of two numbers: open, W, ",", H, close
    const char* sizeClose;
    const char* idConstant;       // an identifier constant: {name}, {value}
    const char* stockIdPrefix;    // replaces "wx" of a stock identifier ("wx." in Python); null keeps it
    const char* toolkitPrefix;    // replaces "wx" of a toolkit constant in expressions
    const char* customIdPrefix;   // in front of a user's identifier name
    const char* sizerAfterCreation;  // the line after a sizer's creation
    const char* sizerVariable;    // a sizer's named variable: {name}, {var}; null: none
    const char* addSpacer;        // a spacer's add call up to its layout: {width}, {height}
    const char* orientation;      // in front of VERTICAL and HORIZONTAL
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

// The class a creation line names, per language. By default the others follow
// from the C++ name: wxButton gives wx.Button, Button and Wx::Button.
struct ClassNames
{
    ClassNames(const char* cppName);  // implicit: Create("wxButton")
    ClassNames(const char* cpp, const char* python, const char* csharp, const char* perl);

    // Built from the table's names, without the locale's conversion.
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
