#include "views/PreviewActions.h"

#include <wx/clntdata.h>
#include <wx/treectrl.h>

bool PreviewPickMode = false;
PreviewPickTarget* ActiveHandlerDialog = nullptr;
PreviewPickTarget* ActiveGetterDialog = nullptr;

namespace {

// Rides on the tree as its client object; the tree deletes the holder, never
// the actions.
class ActionsHolder : public wxClientData
{
public:
    explicit ActionsHolder(PreviewActions* actions) : m_actions(actions) {}
    PreviewActions* Get() const { return m_actions; }

private:
    PreviewActions* m_actions;
};

}  // namespace

void SetPreviewActions(wxTreeCtrl* tree, PreviewActions* actions)
{
    if (tree)
        tree->SetClientObject(actions ? new ActionsHolder(actions) : nullptr);
}

PreviewActions* GetPreviewActions(wxTreeCtrl* tree)
{
    if (!tree)
        return nullptr;
    auto* holder = dynamic_cast<ActionsHolder*>(tree->GetClientObject());
    return holder ? holder->Get() : nullptr;
}
