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
#include <string>
#include <string_view>

class FlagTable;
class ResourceItem;

// A creation line, argument by argument, written as it is given: the
// constructor writes "    wxButton *item3 = new wxButton( " and the parent,
// each argument follows with its separator, End() closes the line " );".
// Nothing else may be written to the stream between the two.
class CreationLine
{
public:
    // literalOwner decides whether the literals of Text() are translatable.
    // A window's line starts with its parent; a sizer's has none.
    CreationLine(CodeContext& ctx, const ResourceItem* literalOwner, int number, const ClassName& className,
                 bool withParent = true);
    CreationLine(CodeContext& ctx, const ResourceItem* literalOwner, int number, std::string_view className,
                 bool withParent = true)
        : CreationLine(ctx, literalOwner, number, ClassName{{}, className}, withParent)
    {
    }

    CreationLine& Text(const wxString& text);  // a string literal of the user's text
    CreationLine& Arg(std::string_view code);  // code as it is
    CreationLine& Arg(const char* code) { return Arg(std::string_view(code)); }
    CreationLine& Arg(const std::string& code) { return Arg(std::string_view(code)); }
    CreationLine& Arg(const wxString& code);
    // Starts the next argument: the caller writes it to the stream.
    CodeStream& Next();
    void End();

private:
    CodeContext& m_ctx;
    const ResourceItem* m_owner;
    // What the argument before writes when another follows, and when none
    // does (a literal over several lines ends its line); nothing before the
    // first argument.
    bool m_first = true;
    std::string_view m_more;
    std::string_view m_last;
};

// "    item3->" member ";\n" in C++.
void WriteCall(CodeContext& ctx, int number, const wxString& member);
void WriteCall(CodeContext& ctx, int number, const char* member);
// Writes the start of a statement on item N ("    item3->" in C++); the
// caller writes the member and then EndStatement.
CodeStream& StartStatement(CodeContext& ctx, int number);
void EndStatement(CodeContext& ctx);

// The declaration line of an identifier constant.
void WriteIdentifierConstantLine(CodeStream& out, CodeLanguage language, const wxString& name, int value);
// Declares name under the file's rule and writes its constant line when it
// is new.
void WriteIdentifierConstant(CodeContext& ctx, const wxString& name, int idValue);

// The flags set in value as the language spells them, joined by "|" ("0"
// when none is set): the names as the table has them in C++ and Perl,
// pythonModule and "." in place of "wx" in Python ("wx.", or "wx.adv." for
// a kind the toolkit keeps in that module), csharpPrefix in front of each
// in C#.
void WriteFlagText(CodeStream& out, const FlagTable& table, int value, CodeLanguage language,
                   std::string_view csharpPrefix, std::string_view pythonModule = "wx");

// ---- XRC -----------------------------------------------------------------------------

struct XrcAttribute
{
    std::string_view name;
    const wxString& value;  // escaped for an attribute
    bool always = false;    // written even when empty; else an empty value is left out
};

// One XRC object: the start tag, lines four blanks deeper, the end tag.
class XrcObjectWriter
{
public:
    XrcObjectWriter(CodeStream& out, int indent);

    // "<object class="C" a="v">": attributes with an empty value are left
    // out. spaceBeforeClose writes "<object class="C" >" (the form of a
    // window without a name, kept so that files stay the same).
    XrcObjectWriter& Begin(const char* xrcClass, std::initializer_list<XrcAttribute> attributes = {},
                           bool spaceBeforeClose = false);
    XrcObjectWriter& Begin(const wxString& xrcClass, std::initializer_list<XrcAttribute> attributes = {},
                           bool spaceBeforeClose = false);
    // "<tag>value</tag>" at the inner indent, value as it is.
    XrcObjectWriter& Value(std::string_view tag, const wxString& value);
    XrcObjectWriter& Value(std::string_view tag, const char* value);
    XrcObjectWriter& Value(std::string_view tag, long value);
    // The user's text, escaped for the loader's text rules.
    XrcObjectWriter& Text(std::string_view tag, const wxString& text);
    // Taken as it stands (a style, a file name): XML escapes only.
    XrcObjectWriter& Verbatim(std::string_view tag, const wxString& text);
    // A line of its own at the inner indent (the caller ends it).
    CodeStream& Line();
    // "</object>".
    XrcObjectWriter& End();

    int Indent() const { return m_indent; }
    int InnerIndent() const { return m_indent + 4; }
    CodeStream& Out() { return m_out; }

private:
    // The start tag after its class.
    void BeginRest(std::initializer_list<XrcAttribute> attributes, bool spaceBeforeClose);
    // "<tag>" at the inner indent, and "</tag>\n".
    void Open(std::string_view tag);
    void Close(std::string_view tag);

    CodeStream& m_out;
    int m_indent;
};
