// What a hostile file puts into the items stays within what the toolkit
// takes: the import dialog's live preview of such items trips no assert.
#include "XrcTestSupport.h"

#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "xrcimport/XrcImportDialog.h"

#include <wx/panel.h>

TEST(XrcHostilePreview, ExtremeValuesMakeAPreviewWithoutAssert)
{
    const std::string body =
        "<object class=\"wxFlexGridSizer\"><cols>1000</cols><vgap>1000</vgap><hgap>-4</hgap>"
        "<growablecols>0,999,5000</growablecols><growablerows>0:99,0</growablerows>"
        "<object class=\"sizeritem\"><option>999999</option><flag>wxGROW|wxSHAPED|wxALIGN_RIGHT|wxALIGN_BOTTOM|"
        "wxALIGN_CENTER</flag><border>99999</border>"
        "<object class=\"wxSlider\"><min>2147483647</min><max>-2147483648</max><value>5</value>"
        "<size>99999,-7</size><style>wxSL_VERTICAL|wxSL_HORIZONTAL</style></object></object>"
        "<object class=\"sizeritem\"><object class=\"wxGauge\"><range>-1</range><value>99</value></object></object>"
        "<object class=\"sizeritem\"><object class=\"wxSpinCtrl\"><min>9</min><max>3</max><value>-99</value>"
        "</object></object>"
        "<object class=\"sizeritem\"><object class=\"wxRadioBox\"><dimension>99999</dimension>"
        "<selection>-3</selection><content/></object></object>"
        "<object class=\"sizeritem\"><object class=\"wxListCtrl\"><style>wxLC_REPORT|wxLC_LIST|wxLC_ICON</style>"
        "</object></object>"
        "<object class=\"sizeritem\"><object class=\"wxTextCtrl\"><style>wxTE_PASSWORD|wxTE_MULTILINE</style>"
        "<font><size>100000</size></font></object></object>"
        "<object class=\"spacer\"><size>99999,99999</size></object>"
        "<object class=\"sizeritem\"><object class=\"wxGridSizer\"><rows>0</rows><cols>0</cols></object></object>"
        "</object>";
    ResourceDocument target;
    XrcDocument doc = XrcDocument::FromBytes(PanelFile(body));
    ASSERT_TRUE(doc.Ok()) << doc.Error();
    XrcImportDialog dialog(nullptr, std::move(doc), target, [](SizerItem* root, const wxString&) { delete root; });
    const std::string stderrText = CaptureStderr([&] {
        dialog.Show();
        dialog.ShowObject(0);
        WaitForDrawn(&dialog);
    });
    ASSERT_TRUE(dialog.Shown().root) << dialog.Shown().refusal;
    EXPECT_TRUE(dialog.PreviewPanel() && !dialog.PreviewPanel()->GetChildren().empty());
    EXPECT_EQ(stderrText.find("CRITICAL"), std::string::npos) << stderrText;
    dialog.Hide();
}
