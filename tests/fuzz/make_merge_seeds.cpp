// Writes the seed corpora of the wizard merge targets (fuzz_merge_*; their
// input: MergeFuzzInput.h): per language, the class as the class wizard
// lays it down (the merge tests' fixture), the fixture class below a file
// of the consumer checks' corpora (given, with the language of their
// ending), and a fresh skeleton with its new-class marker, the class
// wizard's start.
// Usage: fuzz_make_merge_seeds CORPUS_DIRECTORY [FILE.py|FILE.pl|FILE.pm|FILE.cs...]
#include "MergeFuzzInput.h"
#include "codegen/SourceSkeletons.h"
#include "wizards/class_fixtures.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace {

bool g_ok = true;

void WriteSeed(const wxString& dir, const wxString& name, const std::string& bytes)
{
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(dir + "/" + name, "wb");
    if (!file.IsOpened() || !file.Write(bytes.data(), bytes.size()) || !file.Close()) {
        fprintf(stderr, "cannot write %s/%s\n", static_cast<const char*>(dir.utf8_str()),
                static_cast<const char*>(name.utf8_str()));
        g_ok = false;
    }
}

std::string Text(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}

struct Language
{
    int code;  // byte 0 of the input
    const char* name;
    MarkerFile file;
};

const Language kLanguages[] = {{0, "cpp", MarkerFile::CppSource},
                               {1, "python", MarkerFile::Python},
                               {2, "perl", MarkerFile::Perl},
                               {3, "csharp", MarkerFile::CSharp}};

// The merge targets' seeds of one pair of files: a new handler, menu
// handler and getter of the fixture's class MyDialog.
void WriteMergeSeeds(const wxString& corpus, const wxString& name, const Language& language, const std::string& header,
                     const std::string& source)
{
    // The button's row and its click; a menu entry's selection; a button
    // as the getter's control type.
    const uint8_t handler[3] = {1, 0, 0};
    WriteSeed(corpus + "/fuzz_merge_handler", name,
              fuzz::EncodeMergeInput(language.code, handler, "MyDialog ID_BUY OnBuy docPnxClass doc_pnx", header,
                                     source));
    const uint8_t menu[3] = {0, 0, 0};
    WriteSeed(corpus + "/fuzz_merge_menu_handler", name,
              fuzz::EncodeMergeInput(language.code, menu, "MyDialog ID_OPEN OnOpen docPnxClass doc_pnx", header,
                                     source));
    const uint8_t getter[3] = {1, 0, 0};
    WriteSeed(corpus + "/fuzz_merge_getter", name,
              fuzz::EncodeMergeInput(language.code, getter, "MyDialog ID_BUY  docPnxClass doc_pnx", header, source));
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened() || file.Length() < 0) {
        fprintf(stderr, "cannot read %s\n", static_cast<const char*>(path.utf8_str()));
        g_ok = false;
        return bytes;
    }
    bytes.resize(static_cast<size_t>(file.Length()));
    if (file.Read(&bytes[0], bytes.size()) != bytes.size())
        g_ok = false;
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s CORPUS_DIRECTORY [FILE...]\n", argv[0]);
        return 2;
    }
    fuzz::StartMergeFuzzing();
    const wxString corpus = wxString::FromUTF8(argv[1]);
    for (const Language& language : kLanguages) {
        const bool cpp = language.code == 0;
        const std::string header = cpp ? Text(fixtures::ClassWizardClass(MarkerFile::CppHeader)) : std::string();
        WriteMergeSeeds(corpus, wxString("class_") + language.name, language, header,
                        Text(fixtures::ClassWizardClass(language.file)));

        const SkeletonNames names{cpp ? "/p/shop.cpp" : "/p/shop.src", cpp ? "/p/shop.h" : "", "shop"};
        const std::string skeleton = Text(NewSourceSkeleton(language.file, names).lines);
        const std::string skeletonHeader = cpp ? Text(NewSourceSkeleton(MarkerFile::CppHeader, names).lines) : "";
        // A dialog with a handler of every kind, calling its dialog
        // function; and a panel, a frame and a class of a base the user
        // names, with every override.
        const uint8_t dialog[3] = {0x00, 0x00, 0x00};
        WriteSeed(corpus + "/fuzz_merge_class", wxString("skeleton_dialog_") + language.name,
                  fuzz::EncodeMergeInput(language.code, dialog, "BuyDialog BuyDialogFunc  shop_pnx shopPnxClass",
                                         skeletonHeader, skeleton));
        const uint8_t panel[3] = {0xc2, 0xff, 0x1f};
        WriteSeed(corpus + "/fuzz_merge_class", wxString("skeleton_panel_") + language.name,
                  fuzz::EncodeMergeInput(language.code, panel, "ShopPanel", skeletonHeader, skeleton));
        const uint8_t other[3] = {0x36, 0x0f, 0x30};
        WriteSeed(corpus + "/fuzz_merge_class", wxString("skeleton_other_") + language.name,
                  fuzz::EncodeMergeInput(language.code, other, "ShopView ShopFunc wxScrolledCanvas shop_pnx",
                                         skeletonHeader, skeleton));
        // The class fixture's file takes a second class below its marker.
        WriteSeed(corpus + "/fuzz_merge_class", wxString("class_") + language.name,
                  fuzz::EncodeMergeInput(language.code, dialog, "MyDialog2 MyDialogFunc  doc_pnx docPnxClass", header,
                                         Text(fixtures::ClassWizardClass(language.file))));
    }
    for (int i = 2; i < argc; ++i) {
        const wxFileName path(wxString::FromUTF8(argv[i]));
        const wxString ext = path.GetExt();
        const Language& language = ext == "py" ? kLanguages[1] : ext == "cs" ? kLanguages[3] : kLanguages[2];
        const std::string text = ReadFile(path.GetFullPath()) + "\n" + Text(fixtures::ClassWizardClass(language.file));
        WriteMergeSeeds(corpus, path.GetFullName(), language, std::string(), text);
    }
    return g_ok ? 0 : 1;
}
