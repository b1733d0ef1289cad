/*
 * Converts one object of a parsed XRC document into a tree of sizer, spacer and control items, or
 * gives a refusal text instead. Converter works from a stack of tasks rather than by recursion: a
 * sizer pushes its entries' tasks above a Leave task that ends its stay in the set of entered
 * nodes, which is how references leading back into themselves are found. Work, text read, items
 * and depth are bounded, and the first refusal stops the loop and discards the tree. Growable rows
 * and columns are settled after the loop, when the grids have their children.
 */
#include "xrcimport/XrcConversion.h"

#include "items/ItemKinds.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "model/Record.h"
#include "xrcimport/XrcKinds.h"
#include "xrcimport/XrcNames.h"
#include "xrcimport/XrcObjectReader.h"
#include "xrcimport/XrcSource.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

XrcConversion::XrcConversion() = default;
XrcConversion::XrcConversion(XrcConversion&&) noexcept = default;
XrcConversion& XrcConversion::operator=(XrcConversion&&) noexcept = default;
XrcConversion::~XrcConversion() = default;

// The greatest Task::depth that ConvertObject accepts, tied to the record reader's own limit so
// that both move together. The root sizer has depth 0, and a panel that gives way to its sizer
// adds no level.
int MaxImportedItemDepth()
{
    return RecordReader::kMaxDepth - 3;
}

namespace {

// Nodes visited and copied in one conversion: far more than the largest
// dialog needs, few enough to answer at once.
constexpr size_t kMaxWork = 4000000;
// Characters of values and attributes read in one conversion: what a
// dialog of the most items holds many times over.
constexpr size_t kMaxTextRead = 16 * 1024 * 1024;

enum class SizerClass { None, Box, StaticBox, Grid, FlexGrid, GridBag, Wrap, StandardButtons };

SizerClass SizerClassOf(const wxString& name)
{
    struct Row
    {
        const char* name;
        SizerClass sizer;
    };
    static const Row rows[] = {
        {"wxBoxSizer", SizerClass::Box},           {"wxStaticBoxSizer", SizerClass::StaticBox},
        {"wxGridSizer", SizerClass::Grid},         {"wxFlexGridSizer", SizerClass::FlexGrid},
        {"wxGridBagSizer", SizerClass::GridBag},   {"wxWrapSizer", SizerClass::Wrap},
        {"wxStdDialogButtonSizer", SizerClass::StandardButtons},
    };
    for (const Row& row : rows)
        if (SameAscii(name, row.name))
            return row.sizer;
    return SizerClass::None;
}

struct Entry
{
    int proportion = 0;
    int flags = 0;
    int border = 0;
};

// Frees copies made for object references with content of their own.
struct TreeDeleter
{
    void operator()(wxXmlNode* node) const { FreeXmlTree(node); }
};
using OwnedTree = std::unique_ptr<wxXmlNode, TreeDeleter>;

// What the toolkit's loader does with an object reference that carries
// attributes or content of its own: a copy of the referenced node with
// them laid over it, attributes replacing attributes and each child
// merging into the first child of the same element name, "name" and type
// (children that found none are appended, and later ones can merge into
// them). Lookups go through tables: a file can hold many thousands of
// children on either side.
size_t g_mergeSteps = 0;

// Changes dest in place, so dest has to be a copy nobody else reads; Resolve passes one fresh from
// CopyXmlTree. The overlay is only read. A matching child is merged by recursion, so the calls go
// no deeper than the overlay is nested.
void MergeOver(wxXmlNode& dest, const wxXmlNode& with)
{
    std::unordered_map<std::wstring, wxXmlAttribute*> attributes;
    wxXmlAttribute* lastAttribute = nullptr;
    for (wxXmlAttribute* a = dest.GetAttributes(); a; a = a->GetNext()) {
        ++g_mergeSteps;
        attributes.emplace(a->GetName().ToStdWstring(), a);
        lastAttribute = a;
    }
    for (const wxXmlAttribute* attribute = with.GetAttributes(); attribute; attribute = attribute->GetNext()) {
        ++g_mergeSteps;
        const auto found = attributes.find(attribute->GetName().ToStdWstring());
        if (found != attributes.end()) {
            found->second->SetValue(attribute->GetValue());
            continue;
        }
        auto* added = new wxXmlAttribute(attribute->GetName(), attribute->GetValue());
        if (lastAttribute)
            lastAttribute->SetNext(added);
        else
            dest.SetAttributes(added);
        lastAttribute = added;
    }
    // Two children match when this key is equal. XML 1.0 text cannot hold the character 1 used as
    // separator, so the three parts cannot run together: a label element without a name gives type
    // 1, label and an empty last part.
    auto keyOf = [](const wxXmlNode& node) {
        std::wstring key = std::to_wstring(static_cast<int>(node.GetType()));
        key += L'\1';
        key += node.GetName().ToStdWstring();
        key += L'\1';
        key += node.GetAttribute(wxS("name")).ToStdWstring();
        return key;
    };
    std::unordered_map<std::wstring, wxXmlNode*> children;
    wxXmlNode* lastChild = nullptr;
    for (wxXmlNode* child = dest.GetChildren(); child; child = child->GetNext()) {
        ++g_mergeSteps;
        // Children for other platforms are no merge targets, yet lastChild passes over them too,
        // so appended copies land behind the real last child.
        if (IsForThisPlatform(child))
            children.emplace(keyOf(*child), child);
        lastChild = child;
    }
    for (const wxXmlNode* child = with.GetChildren(); child; child = child->GetNext()) {
        ++g_mergeSteps;
        if (!IsForThisPlatform(child))
            continue;
        // One emplace both looks the key up and claims it. A claimed key holds null until the copy
        // is stored a few lines down, before the next child is looked at.
        const auto found = children.emplace(keyOf(*child), nullptr);
        if (found.second) {
            wxXmlNode* copy = CopyXmlTree(child);
            dest.InsertChildAfter(copy, lastChild);
            lastChild = copy;
            found.first->second = copy;
        } else {
            MergeOver(*found.first->second, *child);
        }
    }
    // Text is a child node of its element, so a label OK overlaid with a label Close first matches
    // the label elements, then their text nodes, and here OK becomes Close. An empty overlay text
    // leaves the old one.
    if (dest.GetType() == wxXML_TEXT_NODE && !with.GetContent().empty())
        dest.SetContent(with.GetContent());
}

// The work of copying a tree: its nodes, and its text by the 64 characters.
size_t CopyCost(const wxXmlNode* node)
{
    size_t count = 0;
    std::vector<const wxXmlNode*> todo{node};
    while (!todo.empty()) {
        const wxXmlNode* current = todo.back();
        todo.pop_back();
        // Lengths are divided with rounding down: a node whose name and content make 130
        // characters counts 1 + 2 = 3, and a short attribute below adds nothing.
        count += 1 + (current->GetName().length() + current->GetContent().length()) / 64;
        for (const wxXmlAttribute* a = current->GetAttributes(); a; a = a->GetNext())
            count += (a->GetName().length() + a->GetValue().length()) / 64;
        for (const wxXmlNode* child = current->GetChildren(); child; child = child->GetNext())
            todo.push_back(child);
    }
    return count;
}

// A window object whose first child object is its sizer: the designer's
// panels hold no controls, so the sizer takes the panel's place.
bool IsPanelClass(const wxString& name) { return name == wxS("wxPanel") || name == wxS("wxScrolledWindow"); }

// What a button of a standard button sizer is to the toolkit, by its
// identifier, in the order the toolkit shows them on GTK: help at the
// left, then a stretching space, then no, apply, cancel and the
// affirmative button at the right. Other buttons it does not place; they
// and other entries are kept at the right end.
enum class StandardButtonRole { Help, Negative, Apply, Cancel, Affirmative, Other, NoButton };

StandardButtonRole StandardButtonRoleOf(const wxString& idName)
{
    struct Row
    {
        const char* name;
        StandardButtonRole role;
    };
    static const Row rows[] = {
        {"wxID_HELP", StandardButtonRole::Help},         {"wxID_CONTEXT_HELP", StandardButtonRole::Help},
        {"wxID_NO", StandardButtonRole::Negative},       {"wxID_APPLY", StandardButtonRole::Apply},
        {"wxID_CANCEL", StandardButtonRole::Cancel},     {"wxID_CLOSE", StandardButtonRole::Cancel},
        {"wxID_OK", StandardButtonRole::Affirmative},    {"wxID_YES", StandardButtonRole::Affirmative},
        {"wxID_SAVE", StandardButtonRole::Affirmative},
    };
    for (const Row& row : rows)
        if (SameAscii(idName, row.name))
            return row.role;
    return StandardButtonRole::Other;
}

// One conversion. Its counters, entered nodes and stack are not reset, so an instance serves a
// single Run, and the document, the options and the result it refers to have to outlive it.
class Converter
{
public:
    Converter(const XrcDocument& doc, const XrcImportOptions& options, XrcConversion& out)
        : m_doc(doc), m_options(options), m_out(out)
    {
    }

    void Run(const wxXmlNode* top);

private:
    void Build(const wxXmlNode* top);
    // Something to do; the stack of tasks replaces recursion.
    struct Task
    {
        enum Kind { Object, Spacer, Leave };
        explicit Task(Kind k) : kind(k) {}

        Kind kind;
        const wxXmlNode* node = nullptr;  // Object: the object (or reference) to convert
        SizerItem* parent = nullptr;
        Entry entry;
        int depth = 0;
        wxSize size;                          // Spacer
        std::vector<const wxXmlNode*> nodes;  // Leave: what stops being entered
    };

    // Where a chain of references ends. node can be a merged copy in m_copies while targets are
    // the nodes FindReferenced returned, so a search for loops has to look at both.
    struct Resolved
    {
        const wxXmlNode* node = nullptr;        // null: nothing to convert
        std::vector<const wxXmlNode*> targets;  // the referenced nodes on the way
    };

    // Keeps the first reason, ignores later ones and returns false, so that a caller can refuse
    // and return in one statement. Nothing is unwound: Build's loop ends when it sees m_refusal.
    bool Fail(const wxString& why)
    {
        if (m_refusal.empty())
            m_refusal = why;
        return false;
    }
    bool Work(size_t amount);
    // Notes name the object about (or nothing when it is null).
    Resolved Resolve(const wxXmlNode* node, const wxXmlNode* about);
    void Note(const wxXmlNode* about, const wxString& what);
    // A note made only while notes are kept (make gives its text).
    template <class Make>
    void NoteMade(const wxXmlNode* about, const Make& make)
    {
        if (m_out.notes.size() < kMaxXrcNotes)
            Note(about, make());
        else
            ++m_out.notesNotKept;
    }
    // Whether the object, followed through its references, is a sizer.
    bool IsSizerObject(const wxXmlNode* node);
    // Counts a node and its children as work.
    bool Visit(const wxXmlNode* node);
    void LimitNotes();
    bool Entered(const Resolved& resolved) const;
    void Enter(const Resolved& resolved, std::vector<const wxXmlNode*>& leave);

    bool ConvertObject(const Task& task);
    SizerItem* MakeSizer(const wxXmlNode* node, SizerClass sizerClass, SizerItem* parent, const Entry& entry,
                         std::vector<Task>& children, int depth);
    void ReadChildEntries(const wxXmlNode* node, SizerClass sizerClass, SizerItem* sizer, int depth,
                          std::vector<Task>& children);
    // The ID name of a standard button sizer's button object.
    wxString StandardButtonName(const wxXmlNode* object) const;
    void PlaceStandardButtons(SizerItem* sizer, const std::vector<StandardButtonRole>& roles,
                              std::vector<Task>& children);
    bool MakeControl(const wxXmlNode* node, SizerItem* parent, const Entry& entry);
    void Insert(SizerItem* parent, ResourceItem* item);
    int FilteredFlags(SizerItem* parent, int flags, const wxXmlNode* about);
    void SetGrowables();

    const XrcDocument& m_doc;
    const XrcImportOptions& m_options;
    XrcConversion& m_out;
    std::unique_ptr<SizerItem> m_root;
    std::vector<Task> m_tasks;
    // Nodes being converted on the path down from the top object. Meeting one again means that the
    // object holds itself.
    std::unordered_set<const wxXmlNode*> m_entered;
    // Kept until the converter ends, because tasks, growables and m_entered hold bare pointers
    // into these trees.
    std::vector<OwnedTree> m_copies;
    size_t m_work = 0;
    size_t m_textRead = 0;
    size_t m_items = 0;
    wxString m_refusal;

    // Growable rows and columns wait for the sizer's children.
    struct Growables
    {
        SizerItem* sizer;
        wxString rows;
        wxString columns;
        const wxXmlNode* node;
    };
    std::vector<Growables> m_growables;
};

// Charges amount and tests both budgets, so text counted elsewhere is noticed at the next call. A
// sum of exactly 4000000 still passes and 4000001 refuses; once over, later calls refuse too,
// since nothing is given back.
bool Converter::Work(size_t amount)
{
    m_work += amount;
    if (m_work <= kMaxWork && m_textRead <= kMaxTextRead)
        return true;
    return Fail(wxString::Format(_("The object grows through its object references into more than any dialog "
                                   "holds; it was not imported.")));
}

// A full list is not an error: the note is counted in notesNotKept. A null about stands for a
// spacer, which is made from a task without a node.
void Converter::Note(const wxXmlNode* about, const wxString& what)
{
    if (m_out.notes.size() < kMaxXrcNotes)
        m_out.notes.push_back({about ? XrcObjectDescription(about) : wxString(_("spacer")), what});
    else
        ++m_out.notesNotKept;
}

// Follows object_ref nodes until another element is reached. A null node means a name that leads
// nowhere, a loop, or an exhausted budget; m_refusal is set only in the last case, which is how
// callers tell an entry to skip from a conversion to stop.
Converter::Resolved Converter::Resolve(const wxXmlNode* node, const wxXmlNode* about)
{
    Resolved resolved;
    while (node->GetName() == wxS("object_ref")) {
        if (!Work(1))
            return Resolved();
        const wxString ref = node->GetAttribute(wxS("ref"));
        m_textRead += ref.length();
        const wxXmlNode* target = m_doc.FindReferenced(ref);
        if (!target) {
            Note(about, wxString::Format(_("the reference to \"%s\" names no object; it was left out"), XrcBrief(ref)));
            return Resolved();
        }
        // Two kinds of loop: the target is already being converted further up, or this chain has
        // passed it. With a referring to b and b to a, targets holds a and b when a comes up
        // again.
        if (m_entered.count(target) ||
            std::find(resolved.targets.begin(), resolved.targets.end(), target) != resolved.targets.end()) {
            Note(about, wxString::Format(_("the reference to \"%s\" leads back into itself; it was left out"), XrcBrief(ref)));
            return Resolved();
        }
        resolved.targets.push_back(target);
        const wxXmlAttribute* attributes = node->GetAttributes();
        const bool plain = attributes && !attributes->GetNext() && !node->GetChildren();
        if (plain) {
            node = target;
            continue;
        }
        // Charged before copying, so that references which multiply each other are refused without
        // first making the copy.
        if (!Work(CopyCost(target) + CopyCost(node)))
            return Resolved();
        OwnedTree copy(CopyXmlTree(target));
        MergeOver(*copy, *node);
        node = copy.get();
        // node keeps its value: moving the owner does not move the tree.
        m_copies.push_back(std::move(copy));
    }
    resolved.node = node;
    return resolved;
}

// Resolves node in full, so the work is charged, and a reference with content is copied here and
// again at conversion. The notes are rolled back, but a refusal for an exhausted budget stays, and
// Build checks for it afterwards.
bool Converter::IsSizerObject(const wxXmlNode* node)
{
    // Asked before the object is converted, which notes what its
    // references lack.
    const size_t notes = m_out.notes.size();
    const size_t notKept = m_out.notesNotKept;
    const Resolved resolved = Resolve(node, nullptr);
    m_out.notes.resize(notes);
    m_out.notesNotKept = notKept;
    return resolved.node && SizerClassOf(resolved.node->GetAttribute(wxS("class"))) != SizerClass::None;
}

// Costs 1 plus the direct children, so a sizer with seven children costs 8. It is charged again
// whenever a node is reached through another reference, which bounds a small file that expands
// into a huge tree.
bool Converter::Visit(const wxXmlNode* node)
{
    size_t cost = 1;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        ++cost;
    return Work(cost);
}

// Needed because Build also adds notes without going through Note, and the readers are handed the
// result. A list five over the limit loses its last five, and notesNotKept grows by five.
void Converter::LimitNotes()
{
    if (m_out.notes.size() <= kMaxXrcNotes)
        return;
    m_out.notesNotKept += m_out.notes.size() - kMaxXrcNotes;
    m_out.notes.resize(kMaxXrcNotes);
}

// The resolved node alone is not enough: a merged copy has an address of its own, and then the
// targets give the loop away.
bool Converter::Entered(const Resolved& resolved) const
{
    if (m_entered.count(resolved.node))
        return true;
    for (const wxXmlNode* target : resolved.targets)
        if (m_entered.count(target))
            return true;
    return false;
}

// Records in leave just the nodes this call added. A node already entered by an object further up
// stays until that object's own Leave task, so an inner one cannot end it early.
void Converter::Enter(const Resolved& resolved, std::vector<const wxXmlNode*>& leave)
{
    for (const wxXmlNode* node : resolved.targets)
        if (m_entered.insert(node).second)
            leave.push_back(node);
    if (m_entered.insert(resolved.node).second)
        leave.push_back(resolved.node);
}

void Converter::Insert(SizerItem* parent, ResourceItem* item)
{
    ++m_items;
    if (parent)
        parent->InsertChild(item, -1);
}

// Returns the flags as the parent would write them and notes the rest. If flags are 0x30 and the
// parent writes 0x10, the dropped part is 0x20. parent must not be null, so ConvertObject skips
// the call for the root.
int Converter::FilteredFlags(SizerItem* parent, int flags, const wxXmlNode* about)
{
    const int written = parent->WrittenFlags(flags);
    const int dropped = flags & ~written;
    if (dropped != 0)
        Note(about, wxString::Format(_("sizer flags %s were left out: a %s ignores them beside the others"),
                                     SizerItem::SizerFlagsText(dropped, false, false), parent->GetName()));
    return written;
}

// Creates the sizer with its own settings and collects its entries as tasks; the entries
// themselves are converted later. The new sizer is returned without being inserted: ConvertObject
// puts it into the parent or into m_root before the tasks run.
SizerItem* Converter::MakeSizer(const wxXmlNode* node, SizerClass sizerClass, SizerItem* parent, const Entry& entry,
                                std::vector<Task>& children, int depth)
{
    XrcObjectReader in(node, m_doc.Version(), m_options, m_out, m_textRead);
    auto orientation = [&in]() {
        wxString orient = in.Raw("orient", wxS("wxHORIZONTAL"));
        orient.Trim(true).Trim(false);
        if (orient != wxS("wxHORIZONTAL") && orient != wxS("wxVERTICAL"))
            in.Note(wxString::Format(_("orientation \"%s\" is none; the sizer is horizontal"), XrcBrief(orient)));
        return orient == wxS("wxVERTICAL");
    };
    int subKind = desHBoxSizer;
    switch (sizerClass) {
    case SizerClass::Box: subKind = orientation() ? desVBoxSizer : desHBoxSizer; break;
    case SizerClass::Wrap:
        subKind = orientation() ? desVBoxSizer : desHBoxSizer;
        in.Note(_("the wrapping sizer became a box sizer"));
        break;
    case SizerClass::StaticBox: subKind = orientation() ? desVStaticBoxSizer : desHStaticBoxSizer; break;
    case SizerClass::Grid: subKind = desGridSizer; break;
    case SizerClass::FlexGrid:
    case SizerClass::GridBag: subKind = desFlexGridSizer; break;
    case SizerClass::StandardButtons:
        in.Note(_("the standard button sizer became a horizontal box sizer"));
        break;
    case SizerClass::None: break;
    }
    auto* sizer = new SizerItem(subKind, parent, entry.proportion, entry.flags, entry.border);
    if (sizerClass == SizerClass::StaticBox)
        sizer->label = in.Text("label");
    if (sizerClass == SizerClass::Grid || sizerClass == SizerClass::FlexGrid) {
        const int columns = in.Number("cols", 0, kGridCountRange);
        const int rows = in.Number("rows", 0, kGridCountRange);
        // Given by its columns when it has a count of them; else by its rows,
        // one row when neither count is given, as the toolkit makes it.
        sizer->fixedColumns = columns > 0;
        // A grid stores one count: with cols 3 and rows 2 it keeps the 3, and the rows follow from
        // the number of children, as SetGrowables works out.
        if (columns > 0) {
            sizer->columns = columns;
        } else if (rows > 0) {
            sizer->rows = rows;
        } else {
            sizer->rows = 1;
            in.Note(_("it gives no count of columns or rows; it has one row"));
        }
        sizer->vgap = in.Dimension("vgap", 0, kGapRange);
        sizer->hgap = in.Dimension("hgap", 0, kGapRange);
    }
    if (sizerClass == SizerClass::FlexGrid || sizerClass == SizerClass::GridBag) {
        if (sizerClass == SizerClass::GridBag) {
            sizer->vgap = in.Dimension("vgap", 0, kGapRange);
            sizer->hgap = in.Dimension("hgap", 0, kGapRange);
        }
        m_growables.push_back({sizer, in.Raw("growablerows"), in.Raw("growablecols"), node});
    }
    if (!in.Name().empty())
        in.Note(wxString::Format(_("the sizer's name \"%s\" was left out"), XrcBrief(in.Name())));
    in.NoteUntaken();
    ReadChildEntries(node, sizerClass, sizer, depth, children);
    return sizer;
}

// Makes one task per usable entry, in the file's order, and then reorders them for bags and
// standard button sizers. children has to come in empty: cells, buttonRoles and children grow in
// step, and an index means the same entry in all three.
void Converter::ReadChildEntries(const wxXmlNode* node, SizerClass sizerClass, SizerItem* sizer, int depth,
                                 std::vector<Task>& children)
{
    struct Cell
    {
        long row;
        long column;
        size_t order;
    };
    std::vector<Cell> cells;
    std::vector<StandardButtonRole> buttonRoles;  // of the standard button sizer's entries
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (!IsObjectNode(child) || !IsForThisPlatform(child))
            continue;
        const Resolved entryNode = Resolve(child, node);
        if (!m_refusal.empty())
            return;
        if (!entryNode.node || !Visit(entryNode.node))
            continue;
        if (Entered(entryNode)) {
            Note(node, _("an entry that holds the sizer itself was left out"));
            continue;
        }
        // A sizeritem's object: its first "object", else its first "object_ref".
        const wxXmlNode* object = FindChildElement(entryNode.node, wxS("object"));
        if (!object)
            object = FindChildElement(entryNode.node, wxS("object_ref"));
        XrcObjectReader in(entryNode.node, m_doc.Version(), m_options, m_out, m_textRead, object);
        const wxString entryClass = in.ClassName();
        const bool button = sizerClass == SizerClass::StandardButtons && entryClass == wxS("button");
        if (entryClass != wxS("sizeritem") && entryClass != wxS("spacer") && !button) {
            in.Note(_("an object placed in a sizer without a sizeritem was left out"));
            continue;
        }
        Entry entry;
        if (button) {
            entry = {0, SizerAll | SizerAlignCenterVertical, 5};
        } else {
            entry.proportion = in.Has("proportion") ? in.Number("proportion", 0, kProportionRange)
                                                    : in.Number("option", 0, kProportionRange);
            in.Take("option");
            entry.flags = in.SizerFlags();
            entry.border = in.Dimension("border", 0, kBorderRange);
        }
        // The last value is the index the task is about to get in children; it holds because an
        // entry skipped below pushes nothing. Row and column -1 mean no cell.
        Cell cell{-1, -1, children.size()};
        StandardButtonRole role = StandardButtonRole::NoButton;
        if (button) {
            role = StandardButtonRoleOf(object ? StandardButtonName(object) : wxString());
            if (role == StandardButtonRole::Other && object)
                in.Note(_("the toolkit shows only buttons of the standard identifiers in a standard button sizer; "
                          "it was kept at the right end"));
        }
        if (sizerClass == SizerClass::GridBag) {
            const wxString position = in.Raw("cellpos");
            long row = -1;
            long column = -1;
            // Read as row, then column: 2,1 is row 2, column 1. Text without a comma leaves the
            // second part empty, which ToLong rejects. An index equal to the maximum is excluded,
            // since the column count is the largest index plus 1.
            if (position.BeforeFirst(',').ToLong(&row) && position.AfterFirst(',').ToLong(&column) && row >= 0 &&
                column >= 0 && row < kGridCountRange.max && column < kGridCountRange.max) {
                cell.row = row;
                cell.column = column;
            } else if (!position.empty()) {
                in.Note(wxString::Format(_("cell \"%s\" is none; the entry follows the others"), XrcBrief(position)));
            }
            if (in.Has("cellspan"))
                in.Note(_("the cell span was left out: a flex grid sizer has none"));
            in.Take("cellspan");
        }
        Task task(Task::Object);
        task.parent = sizer;
        task.entry = entry;
        task.depth = depth + 1;
        if (entryClass == wxS("spacer")) {
            const XrcSize size = in.Size("size");
            task.kind = Task::Spacer;
            task.size = wxSize(size.defaultWidth ? 0 : size.width, size.defaultHeight ? 0 : size.height);
        } else {
            if (!object) {
                in.Note(_("an empty sizeritem was left out"));
                in.NoteUntaken();
                continue;
            }
            for (const wxXmlNode* other = entryNode.node->GetChildren(); other; other = other->GetNext())
                if (other != object && IsObjectNode(other) && IsForThisPlatform(other))
                    in.Note(_("a second object in one sizeritem was left out"));
            task.node = object;
        }
        in.NoteUntaken();
        cells.push_back(cell);
        buttonRoles.push_back(role);
        children.push_back(std::move(task));
    }
    if (sizerClass == SizerClass::StandardButtons) {
        PlaceStandardButtons(sizer, buttonRoles, children);
        return;
    }
    if (sizerClass != SizerClass::GridBag || cells.empty())
        return;
    // The cells of a bag in reading order in as many columns as the bag
    // uses, entries without a cell last. Holes are not filled: a far cell
    // would make a grid of spacers out of a few controls.
    long columns = 1;
    // With cells 0,0 and 1,2 the bag uses 3 columns. The two entries then stand side by side in
    // the first row, since the gap between them is not kept.
    for (const Cell& cell : cells)
        columns = std::max(columns, cell.column + 1);
    sizer->fixedColumns = true;
    sizer->columns = static_cast<int>(columns);
    std::vector<Cell> ordered(cells);
    // Entries with a cell come before those without, then by row, then by column. Two without a
    // cell, or two in the same cell, compare equal, and the stable sort leaves them in the file's
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Cell& a, const Cell& b) {
        const bool aPlaced = a.row >= 0;
        const bool bPlaced = b.row >= 0;
        if (aPlaced != bPlaced)
            return aPlaced;
        return aPlaced && (a.row != b.row ? a.row < b.row : a.column < b.column);
    });
    std::vector<Task> placed;
    placed.reserve(ordered.size());
    for (const Cell& cell : ordered)
        placed.push_back(std::move(children[cell.order]));
    children = std::move(placed);
    Note(node, _("the grid bag sizer became a flex grid sizer: its entries in reading order"));
}

// Looks at the name without Resolve, so it neither charges work nor makes notes. The object's own
// name counts first; failing that, a reference takes the name of the node it refers to, one step
// away. No name gives an empty string, and so the role Other.
wxString Converter::StandardButtonName(const wxXmlNode* object) const
{
    wxString name;
    if (object->GetAttribute(wxS("name"), &name) || object->GetName() != wxS("object_ref"))
        return name;
    const wxXmlNode* target = m_doc.FindReferenced(object->GetAttribute(wxS("ref")));
    return target ? target->GetAttribute(wxS("name")) : wxString();
}

// roles and children run parallel. The enum's order is the sort key, so rearranging
// StandardButtonRole changes the layout. For wxID_OK, wxID_CANCEL, wxID_HELP in the file the
// result is help, spacer, cancel, OK.
void Converter::PlaceStandardButtons(SizerItem* sizer, const std::vector<StandardButtonRole>& roles,
                                     std::vector<Task>& children)
{
    // The toolkit's order; alike buttons keep the file's order.
    std::vector<size_t> order(children.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&roles](size_t a, size_t b) { return roles[a] < roles[b]; });
    // After sorting, the help buttons are the first ones, so their number is also the place of the
    // spacer.
    const size_t helps = static_cast<size_t>(std::count(roles.begin(), roles.end(), StandardButtonRole::Help));
    std::vector<Task> placed;
    placed.reserve(children.size() + 1);
    // Runs one past the last entry, so that the spacer is also placed when there are only help
    // buttons or no entries.
    for (size_t i = 0; i <= order.size(); ++i) {
        if (i == helps) {
            // The space that pushes the other buttons to the right.
            Task spacer(Task::Spacer);
            spacer.parent = sizer;
            spacer.entry = {1, 0, 0};
            spacer.size = wxSize(0, 0);
            placed.push_back(spacer);
        }
        if (i < order.size())
            placed.push_back(std::move(children[order[i]]));
    }
    children = std::move(placed);
}

// Makes a control, falling back to a foreign one for a class the designer lacks. parent must not
// be null. False means a refusal, when FindXrcControlKind has nothing for the row's kind; a name
// or class that cannot be kept ends in a note.
bool Converter::MakeControl(const wxXmlNode* node, SizerItem* parent, const Entry& entry)
{
    XrcObjectReader in(node, m_doc.Version(), m_options, m_out, m_textRead);
    const wxString className = in.ClassName();
    const ItemKindRow* row = ControlKindOfClass(className);
    if (!row) {
        row = &ForeignControlKind();
        // The class unknown is XRC's placeholder for a window the program supplies, so becoming a
        // foreign control is no loss to note.
        if (className != wxS("unknown"))
            in.Note(wxString::Format(_("the designer offers no %s; it became a foreign control"),
                                     className.empty() ? wxString(_("object without a class")) : XrcBrief(className)));
    }
    const XrcControlKind* kind = FindXrcControlKind(row->controlKind);
    if (!kind)
        return Fail(wxString::Format(_("The control kind of a %s cannot be imported."), XrcBrief(className)));
    wxString idName = in.Name();
    // An absent name is accepted silently. One that cannot be used is cleared before the arguments
    // are built, so that the item's name and its identifier value agree on there being none.
    if (!idName.empty() && !IsImportableName(idName)) {
        in.Note(wxString::Format(_("the name \"%s\" is no identifier of every output language; the identifier "
                                   "is numbered automatically"),
                                 XrcBrief(idName)));
        idName.clear();
    }
    const int style = kind->common && row->styles ? in.Style(row->styles()) : 0;
    const XrcSize size = in.Size("size");
    NewControlArgs args(parent, idName);
    args.Sizer(entry.proportion, entry.flags, entry.border)
        .Id(ImportedIdValue(idName))
        .Style(style)
        .Size(size.width, size.height, size.defaultWidth, size.defaultHeight);
    // Every control kind's creator makes a window item; its own content (label,
    // entries, value) is what the kind's reader takes from the file below.
    WindowItem* item = static_cast<WindowItem*>(row->createNew(args));
    // The style the file gives, not the one a new control of the kind starts with.
    item->SetStyle(style);
    Insert(parent, item);
    if (kind->read)
        kind->read(in, *item);
    if (kind->common)
        in.ReadCommon(*item);
    in.NoteUntaken();
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (IsObjectNode(child) && IsForThisPlatform(child)) {
            in.Note(_("the windows it holds were left out: in the designer it holds none"));
            break;
        }
    return true;
}

// Converts one object and pushes the tasks for what lies in it. The limits and the loop test come
// before an item is created. Build ignores the result and looks at m_refusal; an object left out
// with a note counts as success.
bool Converter::ConvertObject(const Task& task)
{
    const Resolved resolved = Resolve(task.node, task.node);
    if (!resolved.node)
        return m_refusal.empty();
    if (Entered(resolved)) {
        Note(task.node, _("an object that holds itself was left out"));
        return true;
    }
    if (task.depth > MaxImportedItemDepth())
        return Fail(wxString::Format(_("The object nests its sizers and controls more than %d levels deep, deeper "
                                       "than a resource file can hold; it was not imported."),
                                     MaxImportedItemDepth()));
    if (m_items >= kMaxImportedItems)
        return Fail(wxString::Format(_("The object holds more than %d items; it was not imported."),
                                     static_cast<int>(kMaxImportedItems)));
    const wxXmlNode* node = resolved.node;
    if (!Visit(node))
        return false;
    const wxString className = node->GetAttribute(wxS("class"));
    Entry entry = task.entry;
    // Done before the panel test, so a sizer taking a panel's place inherits the filtered flags.
    if (task.parent)
        entry.flags = FilteredFlags(task.parent, entry.flags, node);

    // A panel holding a sizer gives way to that sizer.
    if (task.parent && IsPanelClass(className)) {
        const wxXmlNode* inner = nullptr;
        size_t objects = 0;
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (IsObjectNode(child) && IsForThisPlatform(child) && ++objects == 1)
                inner = child;
        if (inner && IsSizerObject(inner)) {
            XrcObjectReader panel(node, m_doc.Version(), m_options, m_out, m_textRead);
            panel.Note(_("the panel gave way to the sizer it holds: in the designer a panel holds no controls"));
            if (objects > 1)
                panel.Note(_("the windows beside its sizer were left out"));
            panel.NoteUntaken();
            // Keeps the parent and depth of the panel's task: the sizer stands exactly where the
            // panel would have.
            Task next = task;
            next.node = inner;
            next.entry = entry;
            Task leave(Task::Leave);
            Enter(resolved, leave.nodes);
            // Pushed first and so popped last: the panel's nodes stay entered until the sizer and
            // what it pushes are done.
            m_tasks.push_back(std::move(leave));
            m_tasks.push_back(std::move(next));
            return true;
        }
    }

    const SizerClass sizerClass = SizerClassOf(className);
    if (sizerClass == SizerClass::None) {
        if (!task.parent)
            return Fail(_("The dialog does not use sizers and thus cannot get imported."));
        return MakeControl(node, task.parent, entry);
    }
    std::vector<Task> children;
    SizerItem* sizer = MakeSizer(node, sizerClass, task.parent, entry, children, task.depth);
    if (task.parent)
        Insert(task.parent, sizer);
    else {
        ++m_items;
        m_root.reset(sizer);
    }
    Task leave(Task::Leave);
    Enter(resolved, leave.nodes);
    m_tasks.push_back(std::move(leave));
    // Pushed in reverse so that the first entry is popped first. For entries A and B the stack is
    // Leave, B, A; A's own tasks go on top, so A is finished before B starts and items are
    // inserted in order.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        m_tasks.push_back(std::move(*child));
    return m_refusal.empty();
}

// Runs after the task loop, since it counts the children really made; entries left out do not give
// a grid rows.
void Converter::SetGrowables()
{
    for (const Growables& g : m_growables) {
        // The rows and columns the grid has with its children, as the
        // toolkit counts them: one fixed count, the other what it takes.
        const int count = static_cast<int>(g.sizer->GetChildCount());
        const int fixed = g.sizer->fixedColumns ? g.sizer->columns : g.sizer->rows;
        // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. A fixed count of 0 gives 0
        // instead of a division by zero.
        const int other = fixed > 0 ? (count + fixed - 1) / fixed : 0;
        const int rowCount = g.sizer->fixedColumns ? other : fixed;
        const int columnCount = g.sizer->fixedColumns ? fixed : other;
        struct List
        {
            const wxString& text;
            int slots;
            std::vector<int>& indices;
            const char* property;
        };
        for (const List& list : {List{g.rows, rowCount, g.sizer->growableRows, "growablerows"},
                                 List{g.columns, columnCount, g.sizer->growableColumns, "growablecols"}}) {
            // A list can name each row or column many times over: each is
            // looked up at once, and notes are made while they are kept.
            std::vector<bool> named(static_cast<size_t>(std::max(list.slots, 0)), false);
            wxStringTokenizer parts(list.text, wxS(","));
            while (parts.HasMoreTokens()) {
                wxString part = parts.GetNextToken();
                wxString proportion;
                // Splits index and proportion: 2:3 gives 2 and 3, and a part without a colon
                // leaves the proportion empty.
                wxString index = part.BeforeFirst(':', &proportion);
                index.Trim(true).Trim(false);
                proportion.Trim(true).Trim(false);
                long value = -1;
                // With 3 rows the indices 0 to 2 pass and 3 is noted; with no slots, whatever is
                // named is noted.
                if (!index.ToLong(&value) || value < 0 || value >= list.slots) {
                    NoteMade(g.node, [&] {
                        return wxString::Format(_("%s \"%s\" names no row or column of the grid; it was left out"),
                                                list.property, XrcBrief(part.Strip(wxString::both)));
                    });
                    continue;
                }
                // A repeated index is dropped without a note, before its proportion is looked at.
                if (named[static_cast<size_t>(value)])
                    continue;
                named[static_cast<size_t>(value)] = true;
                if (!proportion.empty() && proportion != wxS("0") && proportion != wxS("1"))
                    NoteMade(g.node, [&] {
                        return wxString::Format(_("%s \"%s\": the designer grows every growable row and column "
                                                  "alike"),
                                                list.property, XrcBrief(part.Strip(wxString::both)));
                    });
                list.indices.push_back(static_cast<int>(value));
            }
        }
    }
}

// Gives the result either a tree with its notes or a refusal alone: notes gathered before a
// refusal are cleared, as they speak of items that will not exist. SetGrowables adds notes and
// uses pointers into the tree, so it runs before the notes are cut and the root is handed over.
void Converter::Run(const wxXmlNode* top)
{
    Build(top);
    if (!m_refusal.empty() || !m_root) {
        m_out.root.reset();
        m_out.notes.clear();
        m_out.notesNotKept = 0;
        m_out.refusal = m_refusal.empty() ? wxString(_("The dialog does not use sizers and thus cannot get imported."))
                                          : m_refusal;
        return;
    }
    SetGrowables();
    LimitNotes();
    m_out.root = std::move(m_root);
    m_out.itemCount = m_items;
}

void Converter::Build(const wxXmlNode* top)
{
    // Stays entered for the whole conversion, so a reference inside the dialog back to the dialog
    // is recognised as a loop.
    m_entered.insert(top);
    const wxString where = XrcObjectDescription(top);
    // The object's own settings (title, size, style) stay with the file:
    // the new dialog resource starts with the designer's defaults, which
    // give it no title and no style (its layout goes on whatever window
    // the user's program makes).
    {
        wxString left;
        size_t named = 0;
        const size_t kNamed = 8;
        auto add = [&](const wxString& name) {
            // The first 8 names are listed, the ninth adds the dots, and later ones add nothing.
            if (named++ < kNamed)
                left << (left.empty() ? wxS("") : wxS(", ")) << XrcBrief(name);
            else if (named == kNamed + 1)
                left << wxS(", ...");
        };
        for (const wxXmlNode* child = top->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && !IsObjectNode(child) && IsForThisPlatform(child))
                add(child->GetName());
        if (top->HasAttribute(wxS("subclass")))
            add(wxS("subclass"));
        if (!left.empty())
            m_out.notes.push_back({where, wxString::Format(_("its own settings were left out (%s): the new dialog "
                                                             "starts with the designer's defaults, an empty title "
                                                             "and no window style of its own"),
                                                           left)});
    }
    // The first sizer among its objects is the root; a single window
    // without one is put into a vertical box sizer that it fills.
    std::vector<const wxXmlNode*> objects;
    for (const wxXmlNode* child = top->GetChildren(); child; child = child->GetNext())
        if (IsObjectNode(child) && IsForThisPlatform(child))
            objects.push_back(child);
    if (objects.empty()) {
        Fail(_("The dialog holds no controls to import."));
        return;
    }
    const wxXmlNode* rootNode = nullptr;
    for (const wxXmlNode* object : objects)
        if (!rootNode && IsSizerObject(object))
            rootNode = object;
    if (!m_refusal.empty())
        return;
    Task first(Task::Object);
    if (rootNode) {
        first.node = rootNode;
        for (const wxXmlNode* object : objects)
            if (object != rootNode)
                Note(object, _("it lies beside the dialog's sizer, outside the layout; it was left out"));
    } else if (objects.size() == 1) {
        // The sizer made here is depth 0, so its window starts at depth 1. It has no parent to be
        // inserted into and is counted by hand.
        m_root = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, 0, 0);
        ++m_items;
        m_out.notes.push_back({where, _("its only window was put into a vertical box sizer")});
        first.node = objects.front();
        first.parent = m_root.get();
        first.entry = {1, SizerGrow, 0};
        first.depth = 1;
    } else {
        Fail(_("The dialog does not use sizers and thus cannot get imported."));
        return;
    }
    m_tasks.push_back(std::move(first));
    while (!m_tasks.empty() && m_refusal.empty()) {
        // Taken off the stack before it is handled: ConvertObject pushes new tasks, which can move
        // the stack's storage and would leave a reference to the top dangling.
        Task task = std::move(m_tasks.back());
        m_tasks.pop_back();
        switch (task.kind) {
        case Task::Leave:
            for (const wxXmlNode* node : task.nodes)
                m_entered.erase(node);
            break;
        case Task::Spacer: {
            // Spacers do not pass through ConvertObject, so the limit is tested here as well.
            if (m_items >= kMaxImportedItems) {
                Fail(wxString::Format(_("The object holds more than %d items; it was not imported."),
                                      static_cast<int>(kMaxImportedItems)));
                break;
            }
            // The null node makes a note about dropped flags speak of a spacer. task.parent is set
            // wherever a Spacer task is made.
            auto* spacer = new SpacerItem(desSpace, task.parent, task.entry.proportion,
                                          FilteredFlags(task.parent, task.entry.flags, nullptr), task.entry.border);
            spacer->SetSize(task.size.x, task.size.y);
            Insert(task.parent, spacer);
            break;
        }
        case Task::Object: ConvertObject(task); break;
        }
        LimitNotes();
    }
}

}  // namespace

// Total of attributes and children walked by MergeOver since the program started; it is not reset
// between conversions, so the cost of one is the difference of two readings. Laying an overlay of
// 1 attribute and 1 child over a node with 3 attributes and 2 children adds 7, plus the recursion
// for a matching child.
size_t XrcMergeSteps()
{
    return g_mergeSteps;
}

// A document that is not Ok or a null object is refused before a Converter exists. Otherwise the
// Converter lives for one statement, and its merged copies are freed with it, after the result is
// filled.
XrcConversion ConvertXrcObject(const XrcDocument& doc, const wxXmlNode* object, const XrcImportOptions& options)
{
    XrcConversion result;
    if (!doc.Ok() || !object) {
        result.refusal = _("No dialog selected or the dialog is malformed.");
        return result;
    }
    Converter(doc, options, result).Run(object);
    return result;
}
