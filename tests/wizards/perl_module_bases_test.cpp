// The Perl wizards bind a handler on the class's object only where its
// bases show it a window (reading/perl/PerlPackageBases.h); a module the
// file loads, read from its file beside the program (lib/), may change a
// package of the file: an import that sets its caller's @ISA, an @ISA it
// exports through Exporter, a package's @ISA it sets by name. Such a
// class is not shown a window; a module that, read, surely changes none
// costs nothing. (check_decider_perl.sh holds the same against perl.)
#include "reading/text/SourceDecoding.h"
#include "support/TestSupport.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The class BuyDialog, its bases given by `bases`, below `before`.
std::string ModuleClassFile(const std::string& before, const std::string& bases)
{
    return "use strict;\nBEGIN { require 'shop_pnx.pl'; }\n\n# PNX: classes\n\n" + before + "package BuyDialog;\n" +
           bases + "\nsub init {\n    my ($self, %args) = @_;\n    # PNX: handler declarations for BuyDialog\n}\n\n"
                   "# PNX: methods for BuyDialog\n\n# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// The binding the handler wizard writes in the file at `path`, or
// "refused: " and the message.
std::string ModuleBindingWritten(const wxString& path, const std::string& file)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Perl;
    texts.SetLines(texts.SourceFile(), SourceTextLines(file));
    texts.sourceName = "shop.pl";
    texts.perlPath = path;
    HandlerChoices choices = fixtures::ButtonClickChoices("OnBuy");
    choices.className = "BuyDialog";
    choices.controlId = "wxID_OK";
    const MergeResult result = MergeHandler(texts, choices);
    if (!result.Ok())
        return "refused: " + result.message.ToStdString();
    return result.blocks.at(0).lines.at(0).ToStdString();
}

// The module `module`, whose import names its caller's @ISA.
std::string ModuleWithCallerImport(const std::string& module)
{
    return "package " + module + ";\nsub import {\n    my $caller = caller;\n    no strict 'refs';\n"
           "    @{\"${caller}::ISA\"} = ('Shop::Model');\n}\n1;\n";
}

// The line (from 1) of the first line of `file` that holds `text`.
int MarkLineOf(const std::string& file, const std::string& text)
{
    return static_cast<int>(std::count(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.find(text)), '\n')) +
           1;
}

}  // namespace

// Failing first: each row not shown a window bound the handler on "$self",
// where perl dies at Connect (the one that pushes a base aside: perl keeps
// the window there, but what the module adds is not known).
TEST(PerlModuleBases, AModuleTheFileLoadsMayChangeItsPackagesBases)
{
    const std::string onObject = "    Wx::Event::EVT_BUTTON( $self, Wx::wxID_OK(), \\&OnBuy );";
    const std::string notAWindow = "refused: the class BuyDialog is not shown to be a window";
    const struct
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> modules;  // below lib/
        std::string before;
        std::string bases;
        const std::string& written;  // the binding, or the start of the refusal
    } cases[] = {
        {"an import that sets its caller's @ISA", {{"Shop/Base.pm", ModuleWithCallerImport("Shop::Base")}}, "",
         "use base 'Wx::Dialog';\nuse Shop::Base;", notAWindow},
        {"an import that pushes on its caller's @ISA",
         {{"Shop/Base.pm", "package Shop::Base;\nsub import { no strict 'refs'; push @{caller() . '::ISA'}, 'Shop::Model' }\n1;\n"}},
         "", "use base 'Wx::Dialog';\nuse Shop::Base;", notAWindow},
        {"an @ISA Exporter exports",
         {{"Shop/Base.pm", "package Shop::Base;\nuse Exporter 'import';\nour @ISA = ('Exporter');\n"
                           "our @EXPORT = qw(@ISA);\n1;\n"}},
         "", "use base 'Wx::Dialog';\nuse Shop::Base;", notAWindow},
        {"an @ISA Exporter may export, asked for",
         {{"Shop/Base.pm", "package Shop::Base;\nuse Exporter 'import';\nour @EXPORT_OK = ('@ISA', 'total');\n"
                           "sub total { 0 }\n1;\n"}},
         "", "use base 'Wx::Dialog';\nuse Shop::Base qw(@ISA);", notAWindow},
        {"a required module that sets the class's @ISA",
         {{"Shop/Base.pm", "package Shop::Base;\n@BuyDialog::ISA = (\"Exporter\");\n1;\n"}},
         "package Shop::Setup;\nrequire Shop::Base;\n\n", "use base 'Wx::Dialog';", notAWindow},
        {"a module whose package statement names the class",
         {{"Shop/Base.pm", "package Shop::Base;\npackage BuyDialog;\nour @ISA = ('Exporter');\n1;\n"}}, "",
         "use parent -norequire, 'Wx::Dialog';\nuse Shop::Base;", notAWindow},
        {"a module that inherits such an import",
         {{"Shop/Base.pm", "package Shop::Base;\nuse parent 'Shop::Importer';\n1;\n"},
          {"Shop/Importer.pm", ModuleWithCallerImport("Shop::Importer")}},
         "", "use base 'Wx::Dialog';\nuse Shop::Base;", notAWindow},
        {"such an import loaded by use if", {{"Shop/Base.pm", ModuleWithCallerImport("Shop::Base")}}, "",
         "use base 'Wx::Dialog';\nuse if 1, 'Shop::Base';", notAWindow},
        {"such an import called by name", {{"Shop/Base.pm", ModuleWithCallerImport("Shop::Base")}},
         "package Shop::Setup;\nrequire Shop::Base;\n\n", "use base 'Wx::Dialog';\nShop::Base->import;", notAWindow},
        // Any package's, wherever the module is loaded.
        {"a module that sets an @ISA by a name code makes",
         {{"Shop/Base.pm", "package Shop::Base;\nmy $class = 'Buy' . 'Dialog';\nno strict 'refs';\n"
                           "@{\"${class}::ISA\"} = ();\n1;\n"}},
         "package Shop::Setup;\nrequire Shop::Base;\n\n", "use base 'Wx::Dialog';", notAWindow},
        // What surely changes no base of the class costs nothing.
        {"an import that exports a sub through a glob",
         {{"Shop/Base.pm", "package Shop::Base;\nsub import {\n    my $caller = caller;\n    no strict 'refs';\n"
                           "    *{\"${caller}::total\"} = \\&total;\n}\nsub total { 0 }\n1;\n"}},
         "", "use base 'Wx::Dialog';\nuse Shop::Base;", onObject},
        {"subs Exporter exports",
         {{"Shop/Base.pm", "package Shop::Base;\nuse Exporter 'import';\nour @EXPORT = qw(DISABLE_SAVE total);\n"
                           "sub total { 0 }\nsub DISABLE_SAVE { 1 }\n1;\n"}},
         "", "use base 'Wx::Dialog';\nuse Shop::Base;", onObject},
        {"a module that sets its own @ISA",
         {{"Shop/Base.pm", "package Shop::Base;\nour @ISA = ('Exporter');\n1;\n"}}, "",
         "use base 'Wx::Dialog';\nuse Shop::Base;", onObject},
        {"an import that sets its caller's @ISA, loaded by another package", {{"Shop/Base.pm", ModuleWithCallerImport("Shop::Base")}},
         "package Shop::Setup;\nuse Shop::Base;\n\n", "use base 'Wx::Dialog';", onObject},
        {"the module not found", {}, "", "use base 'Wx::Dialog';\nuse Shop::Missing;", onObject},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString root = TempDir() + wxString::Format("/perl_module_bases/%d", ++row);
        for (const auto& [path, text] : c.modules) {
            ASSERT_TRUE(wxFileName::Mkdir(wxFileName(root + "/lib/" + path).GetPath(), wxS_DIR_DEFAULT,
                                          wxPATH_MKDIR_FULL));
            ASSERT_TRUE(WriteFileBytes(root + "/lib/" + path, text));
        }
        const std::string file = ModuleClassFile(c.before, c.bases);
        const std::string written = ModuleBindingWritten(root + "/shop.pl", file);
        if (&c.written == &notAWindow)
            EXPECT_EQ(written.rfind("refused: shop.pl, line " +
                                        std::to_string(MarkLineOf(file, "# PNX: handler declarations")) +
                                        ": the class BuyDialog is not shown to be a window",
                                    0),
                      0u)
                << written;
        else
            EXPECT_EQ(written, c.written);
    }
}
