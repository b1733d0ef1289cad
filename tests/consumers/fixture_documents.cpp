// Writes the small documents that the consumer checks generate code from,
// built through the model's API: one directory per group of documents whose
// code is checked together (a C++ group is compiled into one program).
// Usage: fixture_documents DIRECTORY
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Builder = std::function<void(ResourceDocument&)>;

struct Fixture
{
    const char* group;
    const char* fileName;  // UTF-8
    Builder build;
};

void TranslateEverything(ResourceDocument& doc)
{
    doc.cppTranslatable = doc.pythonTranslatable = doc.perlTranslatable = doc.csTranslatable = true;
    doc.pythonUnicode = true;
}

// A bitmap list of two bitmaps, the second with an identifier constant.
void Bitmaps(ResourceDocument& doc, const wxString& function)
{
    BitmapListResourceItem* list = doc.AddBitmapList(function, nullptr);
    for (int i = 0; i < 2; ++i) {
        wxImage image(4 + i, 3);
        image.SetRGB(wxRect(0, 0, 4 + i, 3), 200, static_cast<unsigned char>(40 * i), 10);
        auto* bitmap = new BitmapItem(wxString::Format("bitmap%d", i), list);
        bitmap->SetImage(image);
        bitmap->SetUseId(i == 1);
        list->InsertChild(bitmap, -1);
    }
}

// Custom source of several lines in each language.
void CustomSources(ResourceDocument& doc)
{
    doc.cppCustomSource = "// Custom code\nstatic int CustomTwice(int n)\n{\n    return 2 * n;\n}\n"
                          "static const int kCustomFour = CustomTwice(2);";
    doc.pythonCustomSource = "# Custom code\ndef custom_twice(n):\n    return 2 * n\n";
    doc.perlCustomSource = "# Custom code\nsub custom_twice {\n    return 2 * $_[0];\n}\n";
    doc.csCustomSource = "// Custom code";
}

const Fixture kFixtures[] = {
    {"translated", "translated.pnx",
     [](ResourceDocument& doc) {
         TranslateEverything(doc);
         Bitmaps(doc, "TranslatedBitmaps");
     }},
    {"eol-crlf", "crlf.pnx",
     [](ResourceDocument& doc) {
         doc.endOfLineMode = 3;
         CustomSources(doc);
         Bitmaps(doc, "CrLfBitmaps");
     }},
    {"eol-cr", "cr.pnx",
     [](ResourceDocument& doc) {
         doc.endOfLineMode = 2;
         CustomSources(doc);
     }},
    // File names that are no valid identifiers, and one that is not ASCII.
    {"names", "my.app.pnx", [](ResourceDocument&) {}},
    {"names", "a-one.pnx", [](ResourceDocument&) {}},
    {"names", "a-two.pnx", [](ResourceDocument&) {}},
    {"names", "d\xc3\xa9mo.pnx", [](ResourceDocument& doc) { Bitmaps(doc, "DemoBitmaps"); }},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: fixture_documents DIRECTORY\n");
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const wxString root = wxString::FromUTF8(argv[1]);
    int status = 0;
    for (const Fixture& fixture : kFixtures) {
        const wxString dir = root + "/" + fixture.group;
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ResourceDocument doc;
        doc.path = dir + "/" + wxString::FromUTF8(fixture.fileName);
        doc.unnamed = false;
        fixture.build(doc);
        wxString error;
        if (!doc.Save(&error)) {
            fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            status = 1;
        }
    }
    return status;
}
