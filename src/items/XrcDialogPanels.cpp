#include "items/XrcDialogPanels.h"

#include "codegen/CodeStream.h"
#include "codegen/Statements.h"
#include "items/DialogResourceItem.h"
#include "items/ItemReferences.h"
#include "items/SizerItem.h"

#include <wx/intl.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Copies of looping dialogs: at most this many items per item of the
// document, plus a little, and nested at most this deep.
const long kCopiedItemsPerItem = 4;
const long kCopiedItemsSlack = 256;
const int kMaxCopyDepth = 16;

size_t CountItems(const ResourceItem* item)
{
    size_t count = 1;
    for (const ResourceItem* child : item->GetChildren())
        count += CountItems(child);
    return count;
}

// The per-file state: the loops among the dialogs and what was copied.
class XrcDialogSharing : public FileWriterState
{
public:
    static XrcDialogSharing& Of(CodeContext& ctx, const ResourceItem* element)
    {
        auto* sharing = dynamic_cast<XrcDialogSharing*>(ctx.fileState.get());
        if (!sharing) {
            auto made = std::make_shared<XrcDialogSharing>(element);
            sharing = made.get();
            ctx.fileState = made;
        }
        return *sharing;
    }

    explicit XrcDialogSharing(const ResourceItem* element)
    {
        const ResourceItem* top = element;
        while (top->GetParent())
            top = top->GetParent();
        m_budget = kCopiedItemsPerItem * static_cast<long>(CountItems(top)) + kCopiedItemsSlack;
    }

    // True when the two dialogs show each other, directly or through others.
    bool InOneLoop(const DialogResourceItem* a, const DialogResourceItem* b)
    {
        return a && b && Loop(a) == Loop(b);
    }

    // Takes a copy of dialog from the budget; false past the limits.
    bool BeginCopy(const DialogResourceItem* dialog)
    {
        const long cost = static_cast<long>(CountItems(dialog));
        if (m_depth >= kMaxCopyDepth || cost > m_budget)
            return false;
        m_budget -= cost;
        ++m_depth;
        return true;
    }
    void EndCopy() { --m_depth; }

private:
    // The loop (strongly connected group of the "shows" relation) of a
    // dialog, found once for every dialog reachable from it (Tarjan's
    // method, without recursion: a chain of dialogs may be long).
    int Loop(const DialogResourceItem* start)
    {
        auto known = m_loop.find(start);
        if (known != m_loop.end())
            return known->second;
        struct Frame
        {
            const DialogResourceItem* dialog;
            std::vector<DialogResourceItem*> shown;
            size_t next;
        };
        std::unordered_map<const DialogResourceItem*, int> index;
        std::unordered_map<const DialogResourceItem*, int> low;
        std::vector<const DialogResourceItem*> stack;
        std::unordered_map<const DialogResourceItem*, bool> onStack;
        std::vector<Frame> frames;
        int counter = 0;
        auto enter = [&](const DialogResourceItem* dialog) {
            index[dialog] = low[dialog] = counter++;
            stack.push_back(dialog);
            onStack[dialog] = true;
            Frame frame{dialog, {}, 0};
            CollectShownDialogs(dialog, frame.shown);
            frames.push_back(std::move(frame));
        };
        enter(start);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.next < frame.shown.size()) {
                const DialogResourceItem* next = frame.shown[frame.next++];
                if (m_loop.count(next))
                    continue;  // finished in an earlier search
                if (!index.count(next))
                    enter(next);
                else if (onStack[next])
                    low[frame.dialog] = std::min(low[frame.dialog], index[next]);
                continue;
            }
            const DialogResourceItem* dialog = frame.dialog;
            frames.pop_back();
            if (!frames.empty())
                low[frames.back().dialog] = std::min(low[frames.back().dialog], low[dialog]);
            if (low[dialog] == index[dialog]) {
                const int loop = m_nextLoop++;
                const DialogResourceItem* member = nullptr;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[member] = false;
                    m_loop[member] = loop;
                } while (member != dialog);
            }
        }
        return m_loop[start];
    }

    std::unordered_map<const DialogResourceItem*, int> m_loop;
    int m_nextLoop = 0;
    long m_budget = 0;
    int m_depth = 0;
};

}  // namespace

bool WriteXrcDialogPanel(CodeContext& ctx, int indent, const ResourceItem* element, DialogResourceItem* dialog)
{
    SizerItem* root = dialog ? dialog->GetRootSizer() : nullptr;
    XrcObjectWriter panel(ctx.out, indent);
    if (!root || DialogNesting::IsInside(element, dialog)) {
        panel.Begin("wxPanel").End();
        return true;
    }
    XrcDialogSharing& sharing = XrcDialogSharing::Of(ctx, element);
    const DialogResourceItem* holder = ContainingDialog(element);
    if (!sharing.InOneLoop(holder, dialog)) {
        // The dialog's own object, built as a panel: the loader looks the
        // name up among the top-level objects first.
        wxString line = Blanks(indent);
        line << "<object_ref ref=\"" << XrcAttributeText(dialog->GetFunctionName()) << "\" class=\"wxPanel\"";
        if (dialog->GetUseSubclass())
            line << " subclass=\"\"";
        line << "/>\n";
        ctx.out << line;
        return true;
    }
    if (!sharing.BeginCopy(dialog)) {
        panel.Begin("wxPanel").End();
        ctx.ReportExportError(wxString::Format(
            _("The dialogs that notebook pages and splitter panes show lead back to each other, through \"%s\", "
              "too often to be written into XRC: the file was not written."),
            dialog->GetFunctionName()));
        return false;
    }
    panel.Begin("wxPanel", {{"name", dialog->GetFunctionName(), true}});
    bool ok;
    {
        DialogNesting nesting(element, dialog);
        ok = ctx.WriteAt(*root, panel.InnerIndent());
    }
    sharing.EndCopy();
    panel.End();
    return ok;
}
