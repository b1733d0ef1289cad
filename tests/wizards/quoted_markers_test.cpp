// The wizards on files whose text spells markers where the language reads
// no comment: a help text in a raw or verbatim string, an old event table
// under "#if 0" or in a block comment (C++, C#); documentation, a heredoc,
// a quote or the text below "__END__" (Perl); a docstring or another string
// (Python). Such a text holds no marker: every wizard of the language
// (handler, menu handler, getter, class) answers as on the file without
// it, its lines going below the real markers.
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// The text that spells markers: it goes above the class's new-class
// marker, in the header and the source (C++) or the script (C#).
struct QuotedMarkersCase
{
    const char* name;
    CodeLanguage language;
    const char* header;  // C++: the header's text (it stands inside the class's namespace)
    const char* source;
    const char* tail = nullptr;  // scripts: text below the class, in place of the file's own end
};

const QuotedMarkersCase kQuotedMarkersCases[] = {
    {"cpp_raw_strings", CodeLanguage::Cpp,
     "inline const char *Help()\n{\n    return R\"help(Declare them below\n    // PNX: handler declarations for "
     "BuyDialog\nand classes below\n// PNX: class declarations\n)help\";\n}\n",
     "const char *kHelp = R\"cpp(Handlers go below\n// PNX: handler implementations for BuyDialog\nentries below\n"
     "// PNX: event table for BuyDialog\nand classes below\n// PNX: class implementations\n)cpp\";\n"
     "const char *kNote = u8R\"(// PNX: event table for BuyDialog)\";\n"},
    {"cpp_if_0", CodeLanguage::Cpp,
     "#if 0\n// PNX: class declarations\nclass BuyDialog : public wxDialog\n{\n    // PNX: method declarations for "
     "BuyDialog\n    // PNX: handler declarations for BuyDialog\n    void OnOld( wxCommandEvent &event );\n};\n#endif\n",
     "#if 0  // the old table\n// PNX: event table for BuyDialog\n\nBEGIN_EVENT_TABLE(BuyDialog,wxDialog)\n"
     "    EVT_BUTTON( ID_OLD, BuyDialog::OnOld )\nEND_EVENT_TABLE()\n\n// PNX: handler implementations for BuyDialog\n"
     "// PNX: class implementations\n#endif\n"},
    {"cpp_block_comments", CodeLanguage::Cpp,
     "/* Adding by hand:\n    // PNX: class declarations\n    // PNX: handler declarations for BuyDialog\n"
     "    // PNX: method declarations for BuyDialog\n*/\n",
     "/*\n// PNX: event table for BuyDialog\n\nBEGIN_EVENT_TABLE(BuyDialog,wxDialog)\nEND_EVENT_TABLE()\n"
     "// PNX: handler implementations for BuyDialog\n// PNX: class implementations */\n"},
    {"csharp_verbatim_strings", CodeLanguage::CSharp, nullptr,
     "public static class Help\n{\n    public const string Text = @\"Classes go below\n// PNX: classes\n"
     "and handlers below\n    // PNX: handler implementations for BuyDialog\n\"\"the end\"\"\";\n"
     "    public static string For(string name) => $@\"{name}:\n    // PNX: methods for BuyDialog\n"
     "    // PNX: handler declarations for BuyDialog\n\";\n}\n"},
    {"csharp_raw_string", CodeLanguage::CSharp, nullptr,
     "public static class Help\n{\n    public const string Text = \"\"\"\n        // PNX: classes\n"
     "        // PNX: handler declarations for BuyDialog\n        // PNX: handler implementations for BuyDialog\n"
     "        // PNX: methods for BuyDialog\n        \"\"\";\n}\n"},
    {"csharp_if_false_and_block_comment", CodeLanguage::CSharp, nullptr,
     "#if false\n// PNX: classes\npublic class BuyDialog\n{\n    // PNX: handler declarations for BuyDialog\n"
     "    // PNX: methods for BuyDialog\n    void OnOld() { }\n}\n#endif\n/*\n// PNX: handler implementations for BuyDialog\n*/\n"},
    // Perl: documentation that shows the marker lines, heredocs and the
    // text below "__END__" or "__DATA__", which perl never runs.
    {"perl_pod", CodeLanguage::Perl, nullptr,
     "=head1 DEVELOPMENT\n\nThe wizards write below their marks, as in\n\n    # PNX: classes\n"
     "    # PNX: handler declarations for BuyDialog\n    # PNX: methods for BuyDialog\n"
     "    # PNX: handler implementations for BuyDialog\n\n=cut\n\n"},
    {"perl_heredocs_and_end", CodeLanguage::Perl, nullptr,
     "my $help = <<'EOT';\n# PNX: classes\n    # PNX: handler declarations for BuyDialog\nEOT\n"
     "my $more = <<~\"EOT\";\n    # PNX: methods for BuyDialog\n    # PNX: handler implementations for BuyDialog\n"
     "    EOT\n",
     "\n1;\n__END__\n# PNX: classes\n    # PNX: handler declarations for BuyDialog\n    # PNX: methods for BuyDialog\n"},
    {"perl_quote_and_data", CodeLanguage::Perl, nullptr,
     "my @marks = qw(\n    # PNX: handler declarations for BuyDialog\n    # PNX: methods for BuyDialog\n);\n",
     "\n1;\n__DATA__\n    # PNX: handler declarations for BuyDialog\n# PNX: classes\n"},
    // Python: a docstring and other strings that quote the marker lines.
    {"python_strings", CodeLanguage::Python, nullptr,
     "\"\"\"The wizards write below their marks, as in\n\n    # PNX: classes\n"
     "    # PNX: handler declarations for BuyDialog\n    # PNX: methods for BuyDialog\n\"\"\"\n"
     "HELP = '''\n    # PNX: handler implementations for BuyDialog\n'''\n"
     "NOTE = \"# PNX: handler declarations for BuyDialog\"  # a note\n"
     "WRAPPED = ('# PNX: methods for BuyDialog'\n           \"# PNX: classes\")\n"},
};

void PrintTo(const QuotedMarkersCase& c, std::ostream* out)
{
    *out << c.name;
}

// The class's files with the text above their new-class markers (none:
// the plain files), the C++ header's class inside a namespace, the
// source's definitions at the top level.
MergeTexts QuotedMarkerTexts(const QuotedMarkersCase& c, bool quoted)
{
    const wxString name = "BuyDialog";
    auto file = [&](MarkerFile kind, const char* head, const char* text, const char* tail) {
        SourceLines lines = TextLines(head);
        if (quoted) {
            const SourceLines added = TextLines(text);
            lines.insert(lines.end(), added.begin(), added.end() - 1);
        }
        const SourceLines body = fixtures::ClassWizardClass(kind, name);
        lines.insert(lines.end(), body.begin(), body.end());
        const SourceLines after = TextLines(quoted && c.tail ? c.tail : tail);
        lines.insert(lines.end(), after.begin(), after.end());
        return lines;
    };
    MergeTexts texts;
    texts.language = c.language;
    if (c.language == CodeLanguage::Cpp) {
        texts.SetLines(MarkerFile::CppHeader,
                       file(MarkerFile::CppHeader, "#include <wx/wx.h>\n#include \"frame_pnx.h\"\nnamespace shop {\n", c.header, "\n}"));
        texts.SetLines(MarkerFile::CppSource, file(MarkerFile::CppSource, "#include \"frame.h\"\n", c.source, ""));
    } else if (c.language == CodeLanguage::CSharp) {
        texts.SetLines(MarkerFile::CSharp, file(MarkerFile::CSharp, "using System;\nusing wx;\n", c.source, ""));
    } else if (c.language == CodeLanguage::Perl) {
        texts.SetLines(MarkerFile::Perl, file(MarkerFile::Perl, "use strict;\nuse Wx;\n", c.source, "\n1;"));
    } else {
        texts.SetLines(MarkerFile::Python,
                       file(MarkerFile::Python, "import wx\nfrom frame_pnx import *\n", c.source, ""));
    }
    texts.headerName = "frame.h";
    texts.sourceName = "frame.src";
    return texts;
}

// The lines a text adds above the markers.
int AddedLines(const char* text)
{
    return text ? static_cast<int>(TextLines(text).size()) - 1 : 0;
}

// A merge as its blocks, each at its index in the file without the text
// (a merge into the plain files: null): "S41: line".
std::vector<std::string> PlainBlocks(const MergeResult& result, const QuotedMarkersCase* quoted)
{
    if (!result.Ok())
        return {"! " + result.message.ToStdString()};
    std::vector<std::string> lines;
    for (const MergeBlock& block : result.blocks) {
        const bool header = block.file == MarkerFile::CppHeader;
        const int at = block.at - (quoted ? AddedLines(header ? quoted->header : quoted->source) : 0);
        for (const wxString& line : block.lines)
            lines.push_back((header ? "H" : "S") + std::to_string(at) + ": " + line.ToStdString());
    }
    return lines;
}

HandlerChoices QuotedMarkersHandler(const wxString& className)
{
    HandlerChoices choices;
    choices.className = className;
    choices.row = FindControlEvents("wxButton");
    choices.event = choices.row->Events()[0];
    choices.controlId = "ID_BUY";
    choices.method = "OnBuy";
    choices.csharpClass = "docPnxClass";
    return choices;
}

// The four wizards each language has.
enum class QuotedWizard { Handler, MenuHandler, Getter, Class };

const char* WizardName(QuotedWizard wizard)
{
    switch (wizard) {
    case QuotedWizard::Handler: return "handler";
    case QuotedWizard::MenuHandler: return "menu_handler";
    case QuotedWizard::Getter: return "getter";
    case QuotedWizard::Class: return "class";
    }
    return "";
}

// The class wizard's plan as its insertions, each at its index in the file
// without the text, as PlainBlocks: "S41: line"; the header's "H".
std::vector<std::string> PlainInsertions(const ClassPlan& plan, const QuotedMarkersCase& c, bool quoted)
{
    if (!plan.Ok())
        return {"! " + plan.message.ToStdString()};
    std::vector<std::string> lines;
    for (const ClassInsertion& insertion : plan.insertions) {
        const bool header = c.language == CodeLanguage::Cpp && insertion.target == 0;
        const int at = insertion.insertAt - (quoted ? AddedLines(header ? c.header : c.source) : 0);
        for (const wxString& line : insertion.lines)
            lines.push_back((header ? "H" : "S") + std::to_string(at) + ": " + line.ToStdString());
    }
    return lines;
}

// What the wizard writes into the texts, as PlainBlocks reads it.
std::vector<std::string> WizardWrites(QuotedWizard wizard, const QuotedMarkersCase& c, const MergeTexts& texts,
                                      bool quoted)
{
    const QuotedMarkersCase* shifted = quoted ? &c : nullptr;
    switch (wizard) {
    case QuotedWizard::Handler:
        return PlainBlocks(MergeHandler(texts, QuotedMarkersHandler("BuyDialog")), shifted);
    case QuotedWizard::MenuHandler:
        return PlainBlocks(MergeHandler(texts, MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", "docPnxClass")),
                           shifted);
    case QuotedWizard::Getter:
        return PlainBlocks(MergeGetter(texts, {"BuyDialog", "wxButton", "ID_BUY", "GetBuy", "docPnxClass"}), shifted);
    case QuotedWizard::Class: {
        // The new class below the real new-class markers, named in the
        // source as the header's marker's namespace holds it.
        std::vector<ClassTarget> targets;
        if (c.language == CodeLanguage::Cpp)
            targets.push_back({MarkerFile::CppHeader, &texts.Header(), "frame.h"});
        targets.push_back({texts.SourceFile(), &texts.Source(), "frame.src"});
        ClassChoices choices;
        choices.className = "GiftDialog";
        choices.dialogFunction = "GiftDialogFunc";
        choices.csharpResourceClass = "docPnxClass";
        return PlainInsertions(PlanClass(targets, choices), c, quoted);
    }
    }
    return {};
}

class QuotedMarkersTest : public ::testing::TestWithParam<std::tuple<QuotedMarkersCase, QuotedWizard>>
{
};

TEST_P(QuotedMarkersTest, EveryWizardAnswersAsWithoutTheText)
{
    const QuotedMarkersCase& c = std::get<0>(GetParam());
    const QuotedWizard wizard = std::get<1>(GetParam());
    const MergeTexts plain = QuotedMarkerTexts(c, false);
    const MergeTexts quoted = QuotedMarkerTexts(c, true);
    ASSERT_GT(quoted.Source().size(), plain.Source().size());

    // The plain files take the wizard's lines: the comparison is of a merge.
    const std::vector<std::string> expected = WizardWrites(wizard, c, plain, false);
    ASSERT_FALSE(expected.empty());
    ASSERT_NE(expected[0].rfind("! ", 0), 0u) << expected[0];
    EXPECT_EQ(WizardWrites(wizard, c, quoted, true), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuotedMarkersTest,
                         ::testing::Combine(::testing::ValuesIn(kQuotedMarkersCases),
                                            ::testing::Values(QuotedWizard::Handler, QuotedWizard::MenuHandler,
                                                              QuotedWizard::Getter, QuotedWizard::Class)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    WizardName(std::get<1>(info.param));
                         });

}  // namespace
