// Helpers of the XRC import tests: a panel of XRC converted in one call, and
// a converted tree written as a short line of text.
#pragma once

#include "items/SizerItem.h"
#include "items/WindowItem.h"
#include "xrcimport/XrcConversion.h"
#include "xrcimport/XrcSource.h"

#include <gtest/gtest.h>

#include <string>

// The file around a top-level panel "p" holding body.
inline std::string PanelFile(const std::string& body, const char* version = "2.5.3.0")
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"") + version +
           "\">\n<object class=\"wxPanel\" name=\"p\">\n" + body + "\n</object>\n</resource>\n";
}

// The conversion of the first importable object of the file.
inline XrcConversion ConvertFirst(const std::string& file, const XrcImportOptions& options = XrcImportOptions())
{
    XrcDocument doc = XrcDocument::FromBytes(file);
    EXPECT_TRUE(doc.Ok()) << doc.Error();
    if (!doc.Ok() || doc.ImportableObjects().empty())
        return XrcConversion();
    return ConvertXrcObject(doc, doc.ImportableObjects().front().node, options);
}

// A box sizer holding one sizeritem with the object.
inline std::string InBox(const std::string& object, const std::string& entry = std::string())
{
    return "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">" + entry + object +
           "</object></object>";
}

// The tree as "name#id{children}".
inline wxString Describe(const ResourceItem* item)
{
    wxString text = item->GetName();
    if (auto* window = dynamic_cast<const WindowItem*>(item))
        if (!window->GetIdName().empty())
            text << "#" << window->GetIdName();
    if (item->GetChildCount() > 0) {
        text << "{";
        for (size_t i = 0; i < item->GetChildCount(); ++i)
            text << (i ? ", " : "") << Describe(item->GetChild(static_cast<int>(i)));
        text << "}";
    }
    return text;
}

// All notes, one a line.
inline wxString NotesText(const XrcConversion& conversion)
{
    wxString text;
    for (const XrcNote& note : conversion.notes)
        text << note.where << ": " << note.what << "\n";
    return text;
}

// The first control of the converted tree (depth first), or null.
template <class Item>
Item* FirstOf(ResourceItem* item)
{
    if (auto* found = dynamic_cast<Item*>(item))
        return found;
    for (ResourceItem* child : item->GetChildren())
        if (Item* found = FirstOf<Item>(child))
            return found;
    return nullptr;
}
