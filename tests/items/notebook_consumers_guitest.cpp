// Notebooks, splitters, static bitmaps and bitmap buttons in whole generated
// files, run by their real consumers: Debian's wxPython and the toolkit's
// XRC loader. The C++ compiler takes the same document in the consumer
// checks (check_cpp.sh, the group "pages").
#include "codegen/FileWriters.h"
#include "consumers/consumer_documents.h"
#include "support/OutputWriting.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>

namespace {

// The document "pages.pnx" of consumers/consumer_documents.h: notebooks,
// splitters, static bitmaps and bitmap buttons.
class PageConsumers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = TempDir();
        doc.path = dir + "/pages.pnx";
        doc.unnamed = false;
        consumer_documents::Pages(doc);
    }

    ResourceDocument doc;
    wxString dir;
};

const char* const kDialogs[] = {"Main", "PageA", "PageB", "Loop"};

}  // namespace

TEST_F(PageConsumers, PythonRunsEveryDialogAndXrcLoadsThem)
{
    wxString error;
    ASSERT_TRUE(WriteAsTheCommandsDo(doc, OutputKindsOf(CodeLanguage::Python), &error)) << error;
    ASSERT_TRUE(WriteAsTheCommandsDo(doc, {OutputKind::Xrc}, &error)) << error;

    wxString calls;
    for (const char* name : kDialogs)
        calls << " wxPanel:" << name;
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && /usr/bin/python3 " +
                             ShellQuote(SourceDir() + "/tests/consumers/python_driver.py") + " pages_pnx.py" + calls +
                             " bitmaps:Icons",
                         &output),
              0)
        << output;
    EXPECT_NE(output.find("called 5 function(s)"), std::string::npos) << output;

    // The toolkit's loader builds every dialog of the XRC file without a
    // complaint, the splitter's panes and the notebook's pages included.
    wxXmlResource resource(wxXRC_USE_LOCALE);
    resource.InitAllHandlers();
    LoggedErrors log;
    ASSERT_TRUE(resource.Load(dir + "/pages_pnx.xrc"));
    for (const char* name : kDialogs) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, name);
        wxPanel* panel = resource.LoadPanel(frame, name);
        EXPECT_TRUE(panel) << name;
        frame->Destroy();
    }
    PumpEvents();
    EXPECT_EQ(log.Text(), "");
}
