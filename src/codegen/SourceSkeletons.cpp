#include "codegen/SourceSkeletons.h"

#include <wx/intl.h>

#include <iterator>
#include <vector>

namespace {

// The skeletons as templates, one line a row. "{rule}" is the kind's rule
// line, "{marker}" its new-class marker line; the other fields are names:
// {base}, {srcext} of a C++ pair's source and {hdrfile}, the file name
// of its header, {name}, {ext} of a script,
// {doc} the document's base name.
constexpr const char* kCppSource[] = {
    "{rule}",
    "// Name:        {base}.{srcext}",
    "// Author:      XX",
    "// Created:     XX/XX/XX",
    "// Copyright:   XX",
    "{rule}",
    "",
    "#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)",
    "    #pragma implementation \"{hdrfile}\"",
    "#endif",
    "",
    "// For compilers that support precompilation, includes \"wx/wx.h\".",
    "#include \"wx/wxprec.h\"",
    "",
    "#ifdef __BORLANDC__",
    "    #pragma hdrstop",
    "#endif",
    "",
    "#include \"{hdrfile}\"",
    "",
    "{marker}",
    "",
    "",
    "",
    "",
};

constexpr const char* kCppHeader[] = {
    "{rule}",
    "// Name:        {hdrfile}",
    "// Author:      XX",
    "// Created:     XX/XX/XX",
    "// Copyright:   XX",
    "{rule}",
    "",
    "#ifndef __{base}_H__",
    "#define __{base}_H__",
    "",
    "#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)",
    "    #pragma interface \"{hdrfile}\"",
    "#endif",
    "",
    "#ifndef WX_PRECOMP",
    "    #include \"wx/wx.h\"",
    "#endif",
    "",
    "#include \"{doc}_pnx.h\"",
    "",
    "{marker}",
    "",
    "",
    "",
    "",
    "#endif",
};

constexpr const char* kPerl[] = {
    "#!/usr/bin/perl",
    "{rule}",
    "# Name:         {name}.{ext}",
    "# Author:       XXXX",
    "# Created:      XX/XX/XX",
    "# Copyright:    ",
    "{rule}",
    "",
    "use Wx;",
    "use strict;",
    "use Cwd ();",
    "use File::Basename ();",
    "",
    // Perl no longer looks in the current directory for a file to "do", and
    // the program may start anywhere: the generated code is loaded from
    // beside this file, and a missing or broken one stops with the reason.
    "# The generated code lies beside this file, wherever the program starts.",
    "my $generated = File::Basename::dirname(Cwd::abs_path(__FILE__)) . \"/{doc}_pnx.pl\";",
    "-r $generated or die \"Cannot read $generated: $!\\n\";",
    "do $generated;",
    "die \"Cannot load $generated: $@\" if $@;",
    "",
    "{marker}",
    "",
    "",
};

// A Perl module must end in a true value.
constexpr const char* kPerlModuleEnd[] = {"1;", ""};

constexpr const char* kPython[] = {
    "#!/usr/bin/env python3",
    "# -*- coding: utf-8 -*-",
    "{rule}",
    "# Name:         {name}.{ext}",
    "# Author:       XXXX",
    "# Created:      XX/XX/XX",
    "# Copyright:    ",
    "{rule}",
    "",
    "import wx",
    "from {doc}_pnx import *",
    "",
    "{marker}",
    "",
    "",
};

constexpr const char* kCSharp[] = {
    "{rule}",
    "// Name:         {name}.{ext}",
    "// Author:       XXXX",
    "// Created:      XX/XX/XX",
    "// Copyright:    ",
    "{rule}",
    "",
    "using System;",
    "using System.Drawing;",
    "using wx;",
    "",
    "{marker}",
    "",
    "",
};

// Where each name of a skeleton stands, and so what it must not hold.
enum class Slot
{
    Comment,     // a comment line: no line break
    Literal,     // a string literal: no quote or escape either
    Identifier,  // code: an identifier
};

// One row per kind of file: its template, its rule line, its new-class
// marker, its language and the slot each name stands in.
struct SkeletonRow
{
    MarkerFile file;
    const char* const* lines;
    size_t count;
    wxString (*rule)();
    Marker marker;
    CodeLanguage language;
    bool needsDocument;
    Slot documentSlot;
};

wxString SlashRule()
{
    return wxString('/', 77);
}

wxString HashRule()
{
    return "#" + wxString('-', 76);
}

wxString CommentRule()
{
    return "//" + wxString('-', 76);
}

template <size_t N>
constexpr size_t CountOf(const char* const (&)[N])
{
    return N;
}

const SkeletonRow kSkeletonRows[] = {
    {MarkerFile::CppSource, kCppSource, CountOf(kCppSource), SlashRule, Marker::ClassImplementations, CodeLanguage::Cpp,
     false, Slot::Literal},
    {MarkerFile::CppHeader, kCppHeader, CountOf(kCppHeader), SlashRule, Marker::ClassDeclarations, CodeLanguage::Cpp,
     true, Slot::Literal},
    {MarkerFile::Perl, kPerl, CountOf(kPerl), HashRule, Marker::Classes, CodeLanguage::Perl, true, Slot::Literal},
    {MarkerFile::Python, kPython, CountOf(kPython), HashRule, Marker::Classes, CodeLanguage::Python, true,
     Slot::Identifier},
    {MarkerFile::CSharp, kCSharp, CountOf(kCSharp), CommentRule, Marker::Classes, CodeLanguage::CSharp, false,
     Slot::Literal},
};

const SkeletonRow* RowOf(MarkerFile file)
{
    for (const SkeletonRow& row : kSkeletonRows)
        if (row.file == file)
            return &row;
    return nullptr;
}

// A file name split as the skeletons name it: the part without directory
// and extension, and the extension after the last dot (empty without one).
struct FileParts
{
    wxString name;
    wxString ext;
};

wxString FileNameOf(const wxString& path)
{
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? path : path.Mid(static_cast<size_t>(slash) + 1);
}

FileParts SplitFileName(const wxString& path)
{
    const wxString file = FileNameOf(path);
    const int dot = file.Find('.', true);
    if (dot == wxNOT_FOUND)
        return {file, wxString()};
    return {file.Left(static_cast<size_t>(dot)), file.Mid(static_cast<size_t>(dot) + 1)};
}

const char* LanguageName(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp:
        return "C++";
    case CodeLanguage::Python:
        return "Python";
    case CodeLanguage::CSharp:
        return "C#";
    case CodeLanguage::Perl:
        return "Perl";
    }
    return "";
}

// Why text cannot stand in the slot of that language; empty when it can.
wxString SlotFault(const wxString& text, Slot slot, CodeLanguage language)
{
    if (slot == Slot::Identifier)
        return SkeletonIdentifierFault(text, language);
    // Perl interpolates "$" and "@" in a double-quoted string.
    const wxString special = language == CodeLanguage::Perl ? "\"\\$@" : "\"\\";
    for (const wxUniChar c : text) {
        if (c < 0x20 || c == 0x7f)
            return wxString::Format(_("\"%s\" holds a control character."), text);
        if (slot == Slot::Literal && special.Find(c) != wxNOT_FOUND)
            return wxString::Format(_("\"%s\" holds %s, which would end or change a string of %s code."), text,
                                    wxString(c), LanguageName(language));
    }
    return wxString();
}

}  // namespace

wxString SkeletonIdentifierFault(const wxString& name, CodeLanguage language)
{
    auto letter = [](wxUniChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    bool ok = !name.empty() && letter(name[0]);
    for (const wxUniChar c : name)
        ok = ok && (letter(c) || (c >= '0' && c <= '9'));
    if (ok)
        return wxString();
    return wxString::Format(_("\"%s\" is no identifier of %s: it must be letters, digits and \"_\", "
                              "and must not begin with a digit."),
                            name, LanguageName(language));
}

SourceSkeleton NewSourceSkeleton(MarkerFile file, const SkeletonNames& names)
{
    SourceSkeleton skeleton;
    const SkeletonRow* row = RowOf(file);
    if (!row || (row->needsDocument && names.documentBase.empty()))
        return skeleton;
    const bool cpp = row->language == CodeLanguage::Cpp;

    // The C++ pair is named after the source file. Where the header is
    // named, it is named as the file it is, so that the source's include
    // finds it even when its name differs from the source's; a pair
    // without a header name takes the source's name part and "h".
    const FileParts own = SplitFileName(names.path);
    const wxString hdrfile = names.headerPath.empty() ? own.name + ".h" : FileNameOf(names.headerPath);
    const wxString newFile = cpp && file == MarkerFile::CppHeader ? names.headerPath : names.path;

    struct Check
    {
        wxString text;
        Slot slot;
    };
    std::vector<Check> checks;
    if (cpp) {
        checks = {{own.name, Slot::Identifier},
                  {own.name + "." + own.ext, Slot::Literal},
                  {hdrfile, Slot::Literal}};
    } else {
        checks = {{own.name + "." + own.ext, Slot::Comment}};
    }
    if (row->needsDocument)
        checks.push_back({names.documentBase, row->documentSlot});
    for (const Check& check : checks) {
        const wxString fault = SlotFault(check.text, check.slot, row->language);
        if (!fault.empty()) {
            skeleton.message = wxString::Format(_("The new file %s starts empty: %s"), newFile, fault);
            return skeleton;
        }
    }

    const wxString rule = row->rule();
    const wxString marker = MarkerLine(file, row->marker);
    for (size_t i = 0; i < row->count; ++i) {
        skeleton.lines.push_back(FillCodeTemplate(row->lines[i], {{"rule", rule},
                                                                  {"marker", marker},
                                                                  {"base", own.name},
                                                                  {"srcext", own.ext},
                                                                  {"hdrfile", hdrfile},
                                                                  {"name", own.name},
                                                                  {"ext", own.ext},
                                                                  {"doc", names.documentBase}}));
    }
    if (file == MarkerFile::Perl && own.ext == "pm")
        skeleton.lines.insert(skeleton.lines.end(), std::begin(kPerlModuleEnd), std::end(kPerlModuleEnd));
    return skeleton;
}
