#include "xrcimport/XrcLiveBuild.h"

#include "xrcimport/XrcSource.h"

#include <wx/filename.h>
#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

XrcLiveDocument::XrcLiveDocument() = default;
XrcLiveDocument::XrcLiveDocument(XrcLiveDocument&&) noexcept = default;
XrcLiveDocument& XrcLiveDocument::operator=(XrcLiveDocument&&) noexcept = default;
XrcLiveDocument::~XrcLiveDocument() = default;

namespace {

// Elements the loader walks, references expanded, before it gives up.
constexpr size_t kMaxLiveVisits = 4000000;
// The most elements a reference, or the object it names, may hold: the
// loader copies and merges them one by one, in time that grows with the
// square of their number (110,000 took 16 seconds).
constexpr size_t kMaxLiveReferenceChildren = 2000;
// The largest picture file the loader is given.
constexpr long long kMaxLivePictureBytes = 32LL * 1024 * 1024;

// The properties whose text the loader opens as a file.
const char* const kLiveFileProperties[] = {"bitmap", "bitmap2",   "icon",      "selected",        "focus",
                                           "disabled", "hover",   "pressed",   "current",         "animation",
                                           "inactive-bitmap",     "url"};

size_t LiveChildCount(const wxXmlNode* node)
{
    size_t count = 0;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        ++count;
    return count;
}

bool IsLiveFileProperty(const wxXmlNode* node)
{
    if (node->GetType() != wxXML_ELEMENT_NODE)
        return false;
    for (const char* name : kLiveFileProperties)
        if (SameAscii(node->GetName(), name))
            return true;
    return false;
}

bool IsTopLevelDialogOrPanel(const wxXmlNode* node)
{
    if (node->GetType() != wxXML_ELEMENT_NODE || !SameAscii(node->GetName(), "object"))
        return false;
    const wxString cls = node->GetAttribute(wxS("class"));
    return cls == wxS("wxPanel") || cls == wxS("wxDialog");
}

// A copy of one node without its children.
wxXmlNode* CopyLiveNode(const wxXmlNode* source)
{
    auto* copy = new wxXmlNode(source->GetType(), source->GetName(), source->GetContent(), source->GetLineNumber());
    wxXmlAttribute* last = nullptr;
    for (const wxXmlAttribute* attribute = source->GetAttributes(); attribute; attribute = attribute->GetNext()) {
        auto* added = new wxXmlAttribute(attribute->GetName(), attribute->GetValue());
        if (last)
            last->SetNext(added);
        else
            copy->SetAttributes(added);
        last = added;
    }
    return copy;
}

// Copies the root with its tree, without recursion and in time linear in
// the nodes; a top-level dialog becomes a panel, and top-level dialogs and
// panels keep only their child objects. chosen's copy is returned.
wxXmlNode* CopyLiveTree(const wxXmlNode* root, const wxXmlNode* chosen, wxXmlNode** chosenCopy)
{
    wxXmlNode* rootCopy = CopyLiveNode(root);
    std::deque<std::pair<const wxXmlNode*, wxXmlNode*>> parents{{root, rootCopy}};
    while (!parents.empty()) {
        const auto [source, target] = parents.front();
        parents.pop_front();
        const bool topLevel = source == root;
        const bool listed = source->GetParent() == root && IsTopLevelDialogOrPanel(source);
        wxXmlNode* last = nullptr;
        for (const wxXmlNode* child = source->GetChildren(); child; child = child->GetNext()) {
            if (listed && (child->GetType() != wxXML_ELEMENT_NODE || !SameAscii(child->GetName(), "object")))
                continue;
            wxXmlNode* copy = CopyLiveNode(child);
            copy->SetParent(target);
            if (last)
                last->SetNext(copy);
            else
                target->SetChildren(copy);
            last = copy;
            if (topLevel && IsTopLevelDialogOrPanel(child)) {
                for (wxXmlAttribute* attribute = copy->GetAttributes(); attribute; attribute = attribute->GetNext())
                    if (attribute->GetName() == wxS("class")) {
                        attribute->SetValue(wxS("wxPanel"));
                        break;
                    }
            }
            if (child == chosen)
                *chosenCopy = copy;
            if (child->GetChildren())
                parents.emplace_back(child, copy);
        }
    }
    return rootCopy;
}

// The file a file property may hand the loader: a plain file of sensible
// size, as an absolute path. Empty with the reason otherwise.
wxString LiveFilePath(const wxString& text, const wxString& folder, wxString* why)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // Locations of other file systems (URLs, archives, memory) open more
    // than files; the designer shows only what lies on disk.
    if (trimmed.find(':') != wxString::npos || trimmed.find('#') != wxString::npos) {
        *why = _("not a file on disk");
        return wxString();
    }
    wxFileName name(trimmed);
    if (!folder.empty())
        name.MakeAbsolute(folder);
    const wxString path = name.GetFullPath();
    struct stat info {};
    if (trimmed.empty() || ::stat(path.fn_str(), &info) != 0) {
        *why = _("no such file");
        return wxString();
    }
    if (!S_ISREG(info.st_mode)) {
        *why = _("not a plain file");
        return wxString();
    }
    if (static_cast<long long>(info.st_size) > kMaxLivePictureBytes) {
        *why = _("too large");
        return wxString();
    }
    return path;
}

// The same for a property's whole text: one file, or several for the
// sizes of one picture, separated by ";".
wxString LiveFilePaths(const wxString& text, const wxString& folder, wxString* why)
{
    wxString paths;
    for (const wxString& part : wxSplit(text, ';', '\0')) {
        const wxString path = LiveFilePath(part, folder, why);
        if (path.empty())
            return wxString();
        paths << (paths.empty() ? "" : ";") << path;
    }
    return paths;
}

// Replaces the text of a property element.
void SetLiveText(wxXmlNode* node, const wxString& text)
{
    while (wxXmlNode* child = node->GetChildren()) {
        node->RemoveChild(child);
        delete child;
    }
    node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
}

// Numbers the window system refuses or cannot draw: a spin control whose
// minimum lies above its maximum gets no widget at all, a font of 100,000
// points breaks the font cache of the whole program, windows wider than the
// X server allows are refused. Such values are brought into range in the
// loader's copy; what the toolkit only asserts about is left as it stands.
struct LiveRange
{
    const char* property;
    bool inFont;  // a property of a "font" element
    long low;
    long high;
};

const LiveRange kLiveRanges[] = {
    {"size", true, 1, 72},   {"border", false, 0, 1000}, {"vgap", false, 0, 1000},     {"hgap", false, 0, 1000},
    {"cols", false, 0, 1000}, {"rows", false, 0, 1000},   {"dimension", false, 1, 100}, {"range", false, 1, 1000000000},
};

// The pair properties of a size or position, each part kept within sides.
const char* const kLivePairs[] = {"size", "pos", "minsize", "maxsize"};
constexpr long kMaxLiveSide = 10000;

// The text brought into range, or the same text when it is in range or no
// number at all (the loader reports those itself).
wxString LiveClampNumber(const wxString& text, long low, long high)
{
    long value = 0;
    if (!wxString(text).Trim(true).Trim(false).ToLong(&value))
        return text;
    return wxString::Format("%ld", std::clamp(value, low, high));
}

wxString LiveClampPair(const wxString& text)
{
    wxString rest = wxString(text).Trim(true).Trim(false);
    const bool dialogUnits = rest.EndsWith("d");
    if (dialogUnits)
        rest.RemoveLast();
    const wxString first = rest.BeforeFirst(',');
    const wxString second = rest.AfterFirst(',');
    const long high = dialogUnits ? kMaxLiveSide / 4 : kMaxLiveSide;
    long a = 0;
    long b = 0;
    if (!first.ToLong(&a) || !second.ToLong(&b))
        return text;
    return wxString::Format("%ld,%ld%s", std::clamp(a, -1L, high), std::clamp(b, -1L, high), dialogUnits ? "d" : "");
}

// Brings one property element into range; true when its text changed.
bool ClampLiveProperty(wxXmlNode* node)
{
    const wxXmlNode* parent = node->GetParent();
    const bool inFont = parent && SameAscii(parent->GetName(), "font");
    const wxString text = ElementText(node);
    wxString clamped = text;
    if (!inFont)
        for (const char* pair : kLivePairs)
            if (SameAscii(node->GetName(), pair))
                clamped = LiveClampPair(text);
    for (const LiveRange& range : kLiveRanges)
        if (range.inFont == inFont && SameAscii(node->GetName(), range.property))
            clamped = LiveClampNumber(text, range.low, range.high);
    if (clamped == text)
        return false;
    SetLiveText(node, clamped);
    return true;
}

// The size of a font property, brought into range.
bool ClampLiveFont(wxXmlNode* font)
{
    bool changed = false;
    for (wxXmlNode* child = font->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            changed = ClampLiveProperty(child) || changed;
    return changed;
}

// A minimum above the maximum of the same object: the maximum is raised.
// Both stay far from the ends of int, which the controls step past.
bool OrderLiveMinMax(wxXmlNode* object)
{
    constexpr long kLimit = 1000000000;
    wxXmlNode* minimum = const_cast<wxXmlNode*>(FindChildElement(object, wxS("min")));
    wxXmlNode* maximum = const_cast<wxXmlNode*>(FindChildElement(object, wxS("max")));
    long low = 0;
    long high = 0;
    if (!minimum || !maximum || !ElementText(minimum).ToLong(&low) || !ElementText(maximum).ToLong(&high))
        return false;
    const long newLow = std::clamp(low, -kLimit, kLimit);
    const long newHigh = std::max(newLow, std::clamp(high, -kLimit, kLimit));
    if (newLow == low && newHigh == high)
        return false;
    SetLiveText(minimum, wxString::Format("%ld", newLow));
    SetLiveText(maximum, wxString::Format("%ld", newHigh));
    return true;
}

// Whether an object makes a window of its own: sizers, their entries and
// spacers don't.
bool MakesWindow(const wxXmlNode* object)
{
    const wxString kind = object->GetAttribute(wxS("class"));
    return kind != wxS("sizeritem") && kind != wxS("spacer") && !kind.EndsWith(wxS("Sizer"));
}

// The characters of an element's own text.
size_t OwnTextLength(const wxXmlNode* node)
{
    size_t length = 0;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            length += child->GetContent().length();
    return length;
}

// The weights of the live build's cost, one row per kind of text, in
// milliseconds: a control's own cost, and what each character of its texts
// costs, which grows with the length of its line (the characters between
// line ends) up to a most.
struct LiveCostRow
{
    LiveTextKind kind;
    double control;
    double perCharacter;         // in a line of one character
    double perCharacterOfLine;   // added for each character of its line
    double mostPerCharacter;
};

// Measured with bench_import_preview on the shared build machine under load,
// texts of words: 900 labels of 10 characters took 0.5 s, 49 of 20,000
// 12 to 14 s (in lines of 80 or in one); 300 text controls of 10 characters
// 0.55 s, 99 of 10,000 2.8 s; 100 multi-line ones of 10 characters 0.6 to
// 0.8 s, 49 of 20,000 in lines of 80 1.5 to 2.1 s, 20 of one line of 1,000
// characters 0.5 s, 5 of one line of 5,000 1.9 s and of 20,000 7.5 s.
const LiveCostRow kLiveCosts[] = {
    {LiveTextKind::Label, 0.4, 0.018, 0.0, 0.018},
    {LiveTextKind::Field, 2.0, 0.0035, 0.0, 0.0035},
    {LiveTextKind::MultiLine, 8.0, 0.0, 2.0e-5, 0.075},
};

const LiveCostRow& LiveCostOf(LiveTextKind kind)
{
    for (const LiveCostRow& row : kLiveCosts)
        if (row.kind == kind)
            return row;
    return kLiveCosts[0];
}

// The classes whose texts a text field shows; a text control with
// wxTE_MULTILINE in its style is a multi-line one.
const struct
{
    const char* className;
    LiveTextKind kind;
} kLiveTextClasses[] = {
    {"wxTextCtrl", LiveTextKind::Field},           {"wxSearchCtrl", LiveTextKind::Field},
    {"wxRichTextCtrl", LiveTextKind::MultiLine},   {"wxStyledTextCtrl", LiveTextKind::MultiLine},
};

// The properties whose text a control shows; the others (style, flags,
// sizes, tooltips) cost the window system nothing to lay out.
const char* const kLiveShownTexts[] = {"label", "value", "item", "title", "caption", "text", "hint", "message", "note"};

bool IsShownText(const wxXmlNode* node)
{
    for (const char* name : kLiveShownTexts)
        if (SameAscii(node->GetName(), name))
            return true;
    return false;
}

// The object whose property an element is, or null.
const wxXmlNode* OwningObject(const wxXmlNode* node)
{
    for (const wxXmlNode* parent = node->GetParent(); parent; parent = parent->GetParent())
        if (IsObjectNode(parent))
            return parent;
    return nullptr;
}

LiveTextKind LiveTextKindOfObject(const wxXmlNode* object)
{
    if (!object)
        return LiveTextKind::Label;
    const wxXmlNode* style = FindChildElement(object, wxS("style"));
    return LiveTextKindOf(object->GetAttribute(wxS("class")), style ? ElementText(style) : wxString());
}

// An element's own text.
wxString OwnText(const wxXmlNode* node)
{
    wxString text;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            text += child->GetContent();
    return text;
}

// Text of a file property, cut short for a line of the preview.
wxString LiveShortText(const wxString& text)
{
    return text.length() > 60 ? text.Left(57) + wxS("...") : text;
}

}  // namespace

LiveTextKind LiveTextKindOf(const wxString& className, const wxString& style)
{
    for (const auto& row : kLiveTextClasses)
        if (className == row.className)
            return row.kind == LiveTextKind::Field && style.Contains(wxS("wxTE_MULTILINE")) ? LiveTextKind::MultiLine
                                                                                           : row.kind;
    return LiveTextKind::Label;
}

double LiveControlCost(LiveTextKind kind)
{
    return LiveCostOf(kind).control;
}

double LiveTextCost(LiveTextKind kind, const wxString& text)
{
    const LiveCostRow& row = LiveCostOf(kind);
    const auto lineCost = [&row](size_t characters) {
        const double length = static_cast<double>(characters);
        return length * std::min(row.perCharacter + row.perCharacterOfLine * length, row.mostPerCharacter);
    };
    // A line ends at a line end or at the loader's escape for one ("\n").
    double cost = 0;
    size_t line = 0;
    wxUniChar previous = 0;
    for (const wxUniChar c : text) {
        if (c == '\n' || (previous == '\\' && c == 'n')) {
            cost += lineCost(line);
            line = 0;
        } else {
            ++line;
        }
        previous = c;
    }
    return cost + lineCost(line);
}

XrcLiveDocument PrepareLiveBuild(const XrcDocument& doc, const wxXmlNode* object, const wxString& folder)
{
    XrcLiveDocument live;
    if (!doc.Ok() || !object) {
        live.refusal = _("There is no object to build.");
        return live;
    }
    wxXmlNode* chosen = nullptr;
    auto document = std::make_unique<wxXmlDocument>();
    document->SetRoot(CopyLiveTree(doc.Root(), object, &chosen));
    if (!chosen) {
        live.refusal = _("There is no object to build.");
        return live;
    }

    const XrcNameMap named = XrcNamesInLoaderOrder(document->GetRoot());
    // The loader finds the chosen object by its name: one without a name,
    // or one whose name an object before it bears, gets a name of its own.
    live.name = chosen->GetAttribute(wxS("name"));
    const auto first = named.find(live.name.ToStdWstring());
    if (live.name.empty() || first == named.end() || first->second != chosen) {
        for (int n = 1;; ++n) {
            live.name = wxString::Format("panelsmith_preview_%d", n);
            if (named.find(live.name.ToStdWstring()) == named.end())
                break;
        }
        chosen->DeleteAttribute(wxS("name"));
        chosen->AddAttribute(wxS("name"), live.name);
    }

    // Walks the object as the loader builds it, each reference expanded in
    // its place. A reference target is "open" while its expansion is walked;
    // meeting it again is a loop.
    struct Step
    {
        const wxXmlNode* node;
        int depth;
        bool leave;  // the end of a reference target's expansion
    };
    std::vector<Step> steps{{chosen, 0, false}};
    std::unordered_set<const wxXmlNode*> open{chosen};
    std::vector<std::pair<wxXmlNode*, wxString>> filePaths;  // an empty path: leave out
    std::unordered_set<const wxXmlNode*> screenedFiles;
    const int maxDepth = XrcLimits::MaxNesting();
    size_t visits = 0;
    size_t objects = 0;
    size_t controls = 0;
    size_t allText = 0;
    double cost = 0;
    const auto tooLarge = [&live](const wxString& why) {
        live.tooLarge = true;
        live.refusal = why + _("; it can be imported all the same.");
        return std::move(live);
    };
    while (!steps.empty()) {
        const Step step = steps.back();
        steps.pop_back();
        if (step.leave) {
            open.erase(step.node);
            continue;
        }
        const wxXmlNode* node = step.node;
        if (node->GetType() != wxXML_ELEMENT_NODE || !IsForThisPlatform(node))
            continue;
        if (++visits > kMaxLiveVisits || (IsObjectNode(node) && ++objects > kMaxLiveObjects)) {
            live.refusal = wxString::Format(_("Its references make more than %d objects."),
                                            static_cast<int>(kMaxLiveObjects));
            return live;
        }
        if (step.depth > maxDepth) {
            live.refusal = _("Its references nest it deeper than a resource file can hold.");
            return live;
        }
        // What the window system would spend its time on.
        const bool control = SameAscii(node->GetName(), "object") && MakesWindow(node);
        if (node != chosen && control && ++controls > kMaxLivePreviewControls)
            return tooLarge(wxString::Format(_("It holds more than %d controls, too many to preview live"),
                                             static_cast<int>(kMaxLivePreviewControls)));
        const size_t text = OwnTextLength(node);
        allText += text;
        if (text > kMaxLivePreviewText)
            return tooLarge(wxString::Format(_("Its %s holds more than %d characters, too long to preview live"),
                                             LiveShortText(node->GetName()), static_cast<int>(kMaxLivePreviewText)));
        if (allText > kMaxLivePreviewAllText)
            return tooLarge(wxString::Format(_("Its texts hold more than %d characters, too many to preview live"),
                                             static_cast<int>(kMaxLivePreviewAllText)));
        if (control)
            cost += LiveControlCost(LiveTextKindOfObject(node));
        else if (text > 0 && IsShownText(node))
            cost += LiveTextCost(LiveTextKindOfObject(OwningObject(node)), OwnText(node));
        if (cost > kMaxLivePreviewCost)
            return tooLarge(_("Its controls and texts together would keep the window system busy too long to "
                              "preview live"));
        if (IsLiveFileProperty(node)) {
            // A reference expanded twice walks its properties twice.
            if (!screenedFiles.insert(node).second)
                continue;
            // A picture of the toolkit's own art, or none at all, opens
            // no file.
            if (node->HasAttribute(wxS("stock_id")) || ElementText(node).Trim(true).Trim(false).empty())
                continue;
            wxString why;
            wxString path = LiveFilePaths(ElementText(node), folder, &why);
            if (path.empty())
                live.leftOut.push_back(wxString::Format(_("Left out %s \"%s\": %s."), node->GetName(),
                                                        LiveShortText(ElementText(node)), why));
            filePaths.emplace_back(const_cast<wxXmlNode*>(node), path);
            continue;
        }
        if (node->GetParent() && IsObjectNode(node->GetParent()) && !IsObjectNode(node) &&
            (ClampLiveProperty(const_cast<wxXmlNode*>(node)) ||
             (SameAscii(node->GetName(), "font") && ClampLiveFont(const_cast<wxXmlNode*>(node))))) {
            live.leftOut.push_back(wxString::Format(_("Brought %s of %s into the toolkit's range."), node->GetName(),
                                                    node->GetParent()->GetAttribute(wxS("class"))));
        }
        if (IsObjectNode(node) && OrderLiveMinMax(const_cast<wxXmlNode*>(node)))
            live.leftOut.push_back(wxString::Format(_("Brought the minimum and maximum of %s into the toolkit's range."),
                                                    node->GetAttribute(wxS("class"))));
        if (SameAscii(node->GetName(), "object_ref")) {
            const auto target = named.find(node->GetAttribute(wxS("ref")).ToStdWstring());
            if (target != named.end()) {
                if (open.count(target->second)) {
                    live.refusal = wxString::Format(_("The reference to \"%s\" leads back into itself."),
                                                    LiveShortText(node->GetAttribute(wxS("ref"))));
                    return live;
                }
                if (LiveChildCount(node) > kMaxLiveReferenceChildren ||
                    LiveChildCount(target->second) > kMaxLiveReferenceChildren) {
                    live.refusal = wxString::Format(_("The reference to \"%s\" holds more than %d elements."),
                                                    LiveShortText(node->GetAttribute(wxS("ref"))),
                                                    static_cast<int>(kMaxLiveReferenceChildren));
                    return live;
                }
                open.insert(target->second);
                steps.push_back({target->second, 0, true});
                steps.push_back({target->second, step.depth, false});
            }
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            steps.push_back({child, step.depth + 1, false});
    }

    for (auto& [node, path] : filePaths) {
        if (path.empty()) {
            node->GetParent()->RemoveChild(node);
            delete node;
            continue;
        }
        // The text becomes the one child holding the absolute path.
        while (wxXmlNode* child = node->GetChildren()) {
            node->RemoveChild(child);
            delete child;
        }
        node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), path));
    }
    live.document = std::move(document);
    return live;
}
