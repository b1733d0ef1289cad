// The statement shapes of generated code, written once for all languages
// from the token table (Language.h): a creation line, a call on an item's
// variable, an identifier constant, and an XRC object.
//
//     CreationLine(ctx, item, number, "wxBoxSizer").Arg(orientation).End();
//     WriteCall(ctx, number, "AddGrowableCol( 1 )");
//
//     XrcObjectWriter xrc(ctx.out, ctx.indent);
//     xrc.Begin("wxBoxSizer", {{"name", variable}}).Value("orient", "wxVERTICAL");
//     ...
//     xrc.End();
#pragma once

#include "codegen/CodeContext.h"

#include <wx/string.h>

#include <initializer_list>
#include <vector>

class ResourceItem;
class wxTextOutputStream;

// A creation line, argument by argument: the parent comes first by itself;
// End() writes the line "    wxButton *item3 = new wxButton( parent, ... );".
class CreationLine
{
public:
    // literalOwner decides whether the literals of Text() are translatable.
    // A window's line starts with its parent; a sizer's has none.
    CreationLine(CodeContext& ctx, const ResourceItem* literalOwner, int number, const wxString& className,
                 bool withParent = true);

    CreationLine& Text(const wxString& text);  // a string literal of the user's text
    CreationLine& Arg(const wxString& code);   // code as it is
    void End();

private:
    struct Piece
    {
        wxString text;
        bool literal;
    };

    CodeContext& m_ctx;
    const ResourceItem* m_owner;
    int m_number;
    wxString m_className;
    std::vector<Piece> m_args;
};

// "    item3->" member ";\n" in C++.
void WriteCall(CodeContext& ctx, int number, const wxString& member);
// The start of a statement on item N: "    item3->" in C++.
wxString StatementStart(CodeLanguage language, int number);

// The declaration line of an identifier constant.
wxString IdentifierConstantLine(CodeLanguage language, const wxString& name, int value);
// Declares name under the file's rule and writes its constant line when it
// is new.
void WriteIdentifierConstant(CodeContext& ctx, const wxString& name, int idValue);

// ---- XRC -----------------------------------------------------------------------------

struct XrcAttribute
{
    const char* name;
    wxString value;       // escaped for an attribute
    bool always = false;  // written even when empty; else an empty value is left out
};

// One XRC object: the start tag, lines four blanks deeper, the end tag.
class XrcObjectWriter
{
public:
    XrcObjectWriter(wxTextOutputStream& out, int indent);

    // "<object class="C" a="v">": attributes with an empty value are left
    // out. spaceBeforeClose writes "<object class="C" >" (the form of a
    // window without a name, kept so that files stay the same).
    XrcObjectWriter& Begin(const wxString& xrcClass, std::initializer_list<XrcAttribute> attributes = {},
                           bool spaceBeforeClose = false);
    // "<tag>value</tag>" at the inner indent, value as it is.
    XrcObjectWriter& Value(const char* tag, const wxString& value);
    XrcObjectWriter& Value(const char* tag, long value);
    // The user's text, escaped for the loader's text rules.
    XrcObjectWriter& Text(const char* tag, const wxString& text);
    // Taken as it stands (a style, a file name): XML escapes only.
    XrcObjectWriter& Verbatim(const char* tag, const wxString& text);
    // A line of its own at the inner indent (the caller ends it).
    wxTextOutputStream& Line();
    // "</object>".
    XrcObjectWriter& End();

    int Indent() const { return m_indent; }
    int InnerIndent() const { return m_indent + 4; }
    wxTextOutputStream& Out() { return m_out; }

private:
    wxTextOutputStream& m_out;
    int m_indent;
};
