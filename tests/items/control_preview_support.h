// Shared by the live preview tests of the grid, panel, scrolled window,
// foreign control, tree and list control items: a frame with a resource
// tree beside a preview panel.
#pragma once

#include "items/WindowItem.h"
#include "support/TestSupport.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <memory>
#include <vector>

class ControlPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(10, 10), wxSize(700, 500));
        auto* split = new wxBoxSizer(wxHORIZONTAL);
        tree = new wxTreeCtrl(frame, wxID_ANY);
        panel = new wxPanel(frame, wxID_ANY);
        split->Add(tree, 1, wxEXPAND);
        split->Add(panel, 3, wxEXPAND);
        frame->SetSizer(split);
        frame->Show();
        root = tree->AddRoot("root");
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents();
    }

    // Shows the items in the tree and previews them interactively on the
    // panel, one under the other. The test keeps the items.
    void PreviewInTree(std::initializer_list<WindowItem*> items)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (WindowItem* item : items) {
            kept.emplace_back(item);
            item->AddToTree(tree, root, -1);
            column->Add(item->CreatePreview(panel, tree, true, false), 0, wxALL, 5);
        }
        panel->SetSizer(column);
        panel->Layout();
        PumpEvents();
    }

    // A left click sent the way the toolkit sends it: to the top of the
    // window's handler chain.
    static bool Click(wxWindow* window)
    {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetEventObject(window);
        return window->GetEventHandler()->ProcessEvent(click);
    }

    // The common arguments of the main frame's add commands.
    template <class Item>
    static std::unique_ptr<Item> New(const wxString& idName, int style, int width, int height, int idValue = -1)
    {
        return std::make_unique<Item>(NewControlArgs(nullptr, idName).Id(idValue).Style(style).Size(width, height));
    }

    wxFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxPanel* panel = nullptr;
    wxTreeItemId root;
    std::vector<std::unique_ptr<WindowItem>> kept;
};
