// Measures each code wizard's answer on a big file, from the user's OK to
// the change in the editor: the event-handler, menu-handler, getter and
// class wizards in C++ (a 30,000-line source with a 7,300-line header; and
// a 2,000-line source whose header includes a chain of 20, or of 40,
// quoted 2,000-line headers, each including the next, which the C++ speller
// reads as the translation unit; the reader stops 16 headers deep), Python, Perl and C# (30,000 lines each). The files are generated: many
// classes and methods, comments and strings, every tenth class one the
// class wizard wrote (with its markers), and the class the wizards work on
// in the middle.
//
// What is measured, in processor time of the process (user + system, so a
// busy machine changes the figures little), each the median of several
// runs on a freshly loaded view:
//   read   the editors' text as the merge's lines (MergeTarget::Read, or
//          the class wizard's EditorLines of each file);
//   merge  the merge itself, with the reading of the files it asks for
//          (MergeHandler, MergeGetter; the class wizard plans twice: its
//          dialog's check on OK, then the plan it applies);
//   apply  the insertion into the editors, one undo step (MergeTarget::Apply,
//          ApplyClassPlan), the caret and the scroll;
//   paint  the events until the editor is idle again: the repaint and the
//          colouring of the lines it shows.
// The editors are the program's own (SourceEditor in a CppSourceView or a
// ScriptSourceView), so it needs a display: run it under Xvfb.
//
// The build database's rows (--database, no display needed): a CMake-like
// compile_commands.json of ENTRIES entries (default 50,000, about the
// largest C++ projects' and 62 MB), the source's own among them, read as a
// wizard reads it (IncludedFilesOfBuild: the database found, read, the
// source's entry taken): the first read of the file (after each change of
// it, as its modification time is moved), a later read of it, and a read
// with no database, side by side, in processor seconds; beside each first
// read, nlohmann-json's own SAX pass over the same bytes in memory with a
// handler that keeps nothing, and the ratio of the two; and the process's
// peak memory over the first read, and over any read after a change (what
// it still holds of the older version counts), against the file's size.
//
// Usage: bench_code_wizards [RUNS]         (RUNS: default 5)
//        bench_code_wizards --write DIR    writes the generated files to DIR
//        bench_code_wizards --database [ENTRIES [RUNS]]
//    HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bench/bench_code_wizards
#include "codegen/SourceSkeletons.h"
#include "reading/cppbuild/CompileCommands.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/ClassWizard.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "layouts/LayoutIds.h"
#include "programs/ProgramGroups.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MergeEditors.h"

#include "BenchEvents.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- The figures of the version before the wizards' hot paths were mended ----
// Measured on this machine (8 cores, shared with other builds) on
// 2026-12-14 with this bench built on the unchanged code, median of 5 runs:
// processor seconds of the whole answer (read + merge + apply + paint). A
// run an hour earlier, under a heavier load, gave up to twice these (the
// class wizard in Perl 0.614 s).
struct PreviousFigure
{
    const char* wizard;
    const char* language;
    double seconds;
};

const PreviousFigure kPrevious[] = {
    {"handler", "C++", 0.135},
    {"handler", "Python", 0.143},
    {"handler", "Perl", 0.150},
    {"handler", "C#", 0.084},
    {"menu handler", "C++", 0.138},
    {"menu handler", "Python", 0.140},
    {"menu handler", "Perl", 0.169},
    {"menu handler", "C#", 0.084},
    {"getter", "C++", 0.088},
    {"getter", "Python", 0.119},
    {"getter", "Perl", 0.147},
    {"getter", "C#", 0.078},
    {"class", "C++", 0.357},
    {"class", "Python", 0.248},
    {"class", "Perl", 0.298},
    {"class", "C#", 0.122},
    // The include chain: measured on 2026-12-15 on the version whose C++
    // speller read each quoted header with its includes again (a load of
    // 11 to 15 on the 8 cores), median of 7 runs, the lower of two rounds.
    {"handler", "C++/20h", 2.481},
    {"menu handler", "C++/20h", 2.771},
    {"getter", "C++/20h", 1.346},
    {"class", "C++/20h", 0.023},
};

double PreviousSeconds(const std::string& wizard, const std::string& language)
{
    for (const PreviousFigure& figure : kPrevious)
        if (wizard == figure.wizard && language == figure.language)
            return figure.seconds;
    return -1;
}

// ---- Time and events ------------------------------------------------------------

using bench::CpuSeconds;
using bench::Pump;

// Pumps until condition holds; false after twenty seconds.
bool PumpUntil(const std::function<bool()>& condition)
{
    return bench::PumpUntil(condition, 20000);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// ---- The generated files ------------------------------------------------------------

constexpr int kSourceLines = 30000;
constexpr int kHeaderLines = 7300;
const char* const kClass = "BenchDialog";      // the class the wizards work on
const char* const kNewClass = "BenchNewClass";  // the class wizard's new class
const char* const kResourceClass = "BenchResources";

// One filler unit: a class with a few methods, comments and strings; "@"
// stands for the unit's number.
const char* const kCppHeaderUnit = R"(
//----------------------------------------------------------------------------
// Ledger@: keeps the entries of one account "in order"
//----------------------------------------------------------------------------

class Ledger@
{
public:
    explicit Ledger@( const wxString &name );
    int Count() const;
    wxString Describe( int index ) const;
    void Add( int amount, const wxString &text );  // "amount" in cents

private:
    struct Entry { int amount; wxString text; };
    wxString m_name;
    std::vector<Entry> m_entries;
    int m_total;
};
)";

const char* const kCppSourceUnit = R"(
// ---------------------------------------------------------------------------
// Ledger@: keeps the entries of one account "in order"
// ---------------------------------------------------------------------------

Ledger@::Ledger@( const wxString &name )
    : m_name( name ), m_total( 0 )
{
    /* The name is shown in the title: "Ledger @" */
    m_entries.reserve( 16 );
}

int Ledger@::Count() const
{
    return (int) m_entries.size();   // every entry, cancelled ones too
}

wxString Ledger@::Describe( int index ) const
{
    if (index < 0 || index >= Count())
        return wxT("no entry { here }");
    const Entry &e = m_entries[index];
    return wxString::Format( wxT("%s: %d \"%s\""), m_name, e.amount, e.text );
}

void Ledger@::Add( int amount, const wxString &text )
{
    Entry e;
    e.amount = amount;
    e.text = text;
    m_entries.push_back( e );
    m_total += amount;
}
)";

const char* const kPythonUnit = R"(
class Ledger@(object):
    """Keeps the entries of one account "in order"."""

    def __init__(self, name):
        # The name is shown in the title: "Ledger @"
        self.name = name
        self.entries = []
        self.total = 0

    def count(self):
        return len(self.entries)  # every entry, cancelled ones too

    def describe(self, index):
        if index < 0 or index >= self.count():
            return "no entry { here }"
        amount, text = self.entries[index]
        return '%s: %d "%s"' % (self.name, amount, text)

    def add(self, amount, text):
        self.entries.append((amount, text))
        self.total += amount
)";

const char* const kPerlUnit = R"(
package Ledger@;
# Keeps the entries of one account "in order"

sub new {
    my ($class, $name) = @_;
    # The name is shown in the title: "Ledger @"
    my $self = { name => $name, entries => [], total => 0 };
    return bless $self, $class;
}

sub count {
    my ($self) = @_;
    return scalar @{ $self->{entries} };   # every entry, cancelled ones too
}

sub describe {
    my ($self, $index) = @_;
    return "no entry { here }" if $index < 0 || $index >= $self->count;
    my $e = $self->{entries}[$index];
    return sprintf( '%s: %d "%s"', $self->{name}, $e->{amount}, $e->{text} );
}

sub add {
    my ($self, $amount, $text) = @_;
    push @{ $self->{entries} }, { amount => $amount, text => $text };
    $self->{total} += $amount;
}

package main;
)";

const char* const kCSharpUnit = R"(
/// <summary>Keeps the entries of one account "in order".</summary>
public class Ledger@
{
    private readonly string name;
    private readonly List<string> entries = new List<string>();
    private int total;

    public Ledger@(string name)
    {
        // The name is shown in the title: "Ledger @"
        this.name = name;
    }

    public int Count
    {
        get { return entries.Count; }   // every entry, cancelled ones too
    }

    public string Describe(int index)
    {
        if (index < 0 || index >= Count)
            return "no entry { here }";
        return string.Format("{0}: {1} \"{2}\"", name, index, entries[index]);
    }

    public void Add(int amount, string text)
    {
        entries.Add(text);
        total += amount;
    }
}
)";

void AppendUnit(SourceLines& lines, const char* unit, int number)
{
    std::string text(unit + 1);  // the raw literal starts with a line end
    const std::string digits = std::to_string(number);
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + digits.size()))
        text.replace(at, 1, digits);
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(wxString::FromUTF8(text.substr(start, end - start)));
}

// A class as the class wizard writes it, without its file's marker.
void AppendWizardClass(SourceLines& lines, MarkerFile file, const wxString& name)
{
    ClassChoices choices;
    choices.className = name;
    choices.csharpResourceClass = kResourceClass;
    choices.Set(ClassOverride::OnOk);
    choices.Set(ClassOverride::OnSize);
    const SourceLines written = GenerateClassLines(file, choices);
    lines.insert(lines.end(), written.begin(), written.end());
    lines.push_back(wxString());
}

const char* UnitOf(MarkerFile file)
{
    switch (file) {
    case MarkerFile::CppHeader: return kCppHeaderUnit;
    case MarkerFile::CppSource: return kCppSourceUnit;
    case MarkerFile::Python: return kPythonUnit;
    case MarkerFile::Perl: return kPerlUnit;
    case MarkerFile::CSharp: return kCSharpUnit;
    }
    return "";
}

// The new file's skeleton (its head, its new-class marker), then units up
// to `total` lines, every tenth a class of the class wizard's (the C++ pair
// has such a class in both files, so the header's count sets theirs), and
// the wizards' class in the middle; then the skeleton's tail.
SourceLines GeneratedFile(MarkerFile file, int total, int wizardClasses)
{
    const SkeletonNames names{"/bench/bench_app.src", "/bench/bench_app.h", "bench"};
    const SourceLines skeleton = NewSourceSkeleton(file, names).lines;
    const Marker fileMarker = file == MarkerFile::CppHeader   ? Marker::ClassDeclarations
                              : file == MarkerFile::CppSource ? Marker::ClassImplementations
                                                              : Marker::Classes;
    size_t markerAt = 0;
    while (markerAt < skeleton.size() && !skeleton[markerAt].Contains(MarkerText(fileMarker)))
        ++markerAt;
    SourceLines lines(skeleton.begin(), skeleton.begin() + static_cast<std::ptrdiff_t>(markerAt + 1));
    lines.push_back(wxString());
    const size_t tail = skeleton.size() - markerAt - 1;
    bool middleDone = false;
    int made = 0;
    for (int unit = 0; lines.size() + tail < static_cast<size_t>(total); ++unit) {
        if (!middleDone && lines.size() * 2 >= static_cast<size_t>(total)) {
            AppendWizardClass(lines, file, kClass);
            middleDone = true;
        } else if (unit % 10 == 5 && made < wizardClasses) {
            AppendWizardClass(lines, file, wxString::Format("Panel%d", made++));
        } else {
            AppendUnit(lines, UnitOf(file), unit);
        }
    }
    lines.insert(lines.end(), skeleton.begin() + static_cast<std::ptrdiff_t>(markerAt + 1), skeleton.end());
    return lines;
}

bool WriteLines(const wxString& path, const SourceLines& lines)
{
    std::ofstream out(path.utf8_string(), std::ios::binary);
    for (const wxString& line : lines)
        out << line.utf8_string() << '\n';
    return static_cast<bool>(out);
}

struct Language
{
    const char* name;
    CodeLanguage language;
    MarkerFile file;
    const char* extension;
    // C++: the header's lines, and the quoted headers it includes in a
    // chain, each of chainLines.
    int sourceLines = kSourceLines;
    int headerLines = kHeaderLines;
    int chain = 0;
    int chainLines = 0;
};

const Language kLanguages[] = {
    {"C++", CodeLanguage::Cpp, MarkerFile::CppSource, ".cpp"},
    {"C++/20h", CodeLanguage::Cpp, MarkerFile::CppSource, ".cpp", 2000, 2000, 20, 2000},
    {"C++/40h", CodeLanguage::Cpp, MarkerFile::CppSource, ".cpp", 2000, 2000, 40, 2000},
    {"Python", CodeLanguage::Python, MarkerFile::Python, ".py"},
    {"Perl", CodeLanguage::Perl, MarkerFile::Perl, ".pl"},
    {"C#", CodeLanguage::CSharp, MarkerFile::CSharp, ".cs"},
};

// The name of the chain's header `index` (from 1).
wxString ChainHeaderName(int index)
{
    return wxString::Format("bench_chain_%02d.h", index);
}

// A header of the chain: a guard, the include of the next, then the
// header's filler units (numbered apart from the class header's) up to
// `total` lines.
SourceLines ChainHeader(int index, int count, int total)
{
    SourceLines lines;
    const wxString guard = wxString::Format("BENCH_CHAIN_%02d_H", index);
    lines.push_back("#ifndef " + guard);
    lines.push_back("#define " + guard);
    lines.push_back("#include <vector>");
    if (index < count)
        lines.push_back("#include \"" + ChainHeaderName(index + 1) + "\"");
    for (int unit = 0; lines.size() + 1 < static_cast<size_t>(total); ++unit)
        AppendUnit(lines, kCppHeaderUnit, index * 10000 + unit);
    lines.push_back("#endif");
    return lines;
}

// The files of one language in dir: the source, and for C++ the header
// (and the chain of headers it includes).
struct BenchFiles
{
    wxString dir;
    wxString source;
    wxString header;
    std::vector<wxString> chain;
    int sourceLines = 0;
    int headerLines = 0;
};

BenchFiles WriteFiles(const wxString& dir, const Language& language)
{
    BenchFiles files;
    // Each chain's files in a folder of their own, named as the others.
    files.dir = language.chain > 0 ? dir + wxString::Format("/chain%d", language.chain) : dir;
    wxFileName::Mkdir(files.dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    files.source = files.dir + "/bench_app" + language.extension;
    const bool cpp = language.language == CodeLanguage::Cpp;
    // The header's lines hold so many of the class wizard's classes; the source has the same.
    const int wizardClasses = cpp ? language.headerLines / 10 / 30 : language.sourceLines / 10 / 30;
    const SourceLines source = GeneratedFile(language.file, language.sourceLines, wizardClasses);
    files.sourceLines = static_cast<int>(source.size());
    if (!WriteLines(files.source, source))
        std::exit(1);
    if (cpp) {
        files.header = files.dir + "/bench_app.h";
        SourceLines header = GeneratedFile(MarkerFile::CppHeader, language.headerLines, wizardClasses);
        if (language.chain > 0) {
            // Below the skeleton's own includes: before its first blank line.
            size_t at = 0;
            while (at < header.size() && !header[at].Trim().empty())
                ++at;
            header.insert(header.begin() + static_cast<std::ptrdiff_t>(at), "#include \"" + ChainHeaderName(1) + "\"");
        }
        files.headerLines = static_cast<int>(header.size());
        if (!WriteLines(files.header, header))
            std::exit(1);
        for (int index = 1; index <= language.chain; ++index) {
            files.chain.push_back(files.dir + "/" + ChainHeaderName(index));
            if (!WriteLines(files.chain.back(), ChainHeader(index, language.chain, language.chainLines)))
                std::exit(1);
        }
    }
    return files;
}

// ---- The wizards ---------------------------------------------------------------------

struct Phases
{
    double read = 0;
    double merge = 0;
    double apply = 0;
    double paint = 0;
    double Total() const { return read + merge + apply + paint; }
};

// A view on freshly loaded files in a shown frame.
struct OpenView
{
    wxFrame* frame = nullptr;
    CppSourceView* cpp = nullptr;
    ScriptSourceView* script = nullptr;

    std::vector<SourceEditor*> Editors() const
    {
        return cpp ? std::vector<SourceEditor*>{cpp->GetHeaderEditor(), cpp->GetSourceEditor()}
                   : std::vector<SourceEditor*>{script->GetEditor()};
    }
    MergeTarget Target(CodeLanguage language) const
    {
        return cpp ? MergeTarget::ForCpp(*cpp) : MergeTarget::ForScript(*script, language);
    }
};

OpenView Open(const Language& language, const BenchFiles& files)
{
    OpenView view;
    view.frame = new wxFrame(nullptr, wxID_ANY, "Bench", wxPoint(0, 0), wxSize(900, 700));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    bool loaded = false;
    if (language.language == CodeLanguage::Cpp) {
        view.cpp = new CppSourceView(view.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr);
        loaded = !view.cpp->LoadFiles(files.source, files.header).refused;
        view.cpp->SetHeaderHidden(false);
        sizer->Add(view.cpp, 1, wxEXPAND);
    } else {
        view.script = new ScriptSourceView(view.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                           language.language, false);
        loaded = !view.script->LoadFile(files.source).refused;
        sizer->Add(view.script, 1, wxEXPAND);
    }
    view.frame->SetSizer(sizer);
    view.frame->Show();
    SourceEditor* last = view.Editors().back();
    if (!loaded || !PumpUntil([&] { return last->IsShownOnScreen(); })) {
        std::fprintf(stderr, "cannot open %s\n", files.source.utf8_string().c_str());
        std::exit(1);
    }
    Pump();
    return view;
}

void Close(OpenView& view)
{
    for (SourceEditor* editor : view.Editors())
        editor->DiscardEdits();
    view.frame->Destroy();
    Pump();
}

HandlerChoices ButtonHandler()
{
    HandlerChoices choices;
    choices.className = kClass;
    choices.row = FindControlEvents("wxButton");
    choices.event = choices.row->Events().front();
    choices.controlId = "ID_BENCH_GO";
    choices.method = "OnBenchGo";
    choices.csharpClass = kResourceClass;
    return choices;
}

GetterChoices ButtonGetter()
{
    GetterChoices choices;
    choices.className = kClass;
    choices.controlType = "wxButton";
    choices.controlId = "ID_BENCH_GO";
    choices.method = "GetBenchGo";
    choices.csharpClass = kResourceClass;
    return choices;
}

// One run of a merging wizard; false when it refused or changed nothing.
template <class Merge>
bool RunMerge(const OpenView& view, CodeLanguage language, Merge merge, Phases* phases)
{
    const MergeTarget target = view.Target(language);
    double start = CpuSeconds();
    const MergeTexts& texts = target.Read();
    double now = CpuSeconds();
    phases->read = now - start;
    start = now;
    const MergeResult result = merge(texts);
    now = CpuSeconds();
    phases->merge = now - start;
    if (!result.Ok()) {
        std::fprintf(stderr, "refused: %s\n", result.message.utf8_string().c_str());
        return false;
    }
    start = now;
    target.Apply(result, view.frame, "Bench");
    now = CpuSeconds();
    phases->apply = now - start;
    return true;
}

bool RunClass(const OpenView& view, const Language& language, Phases* phases)
{
    const std::vector<SourceEditor*> editors = view.Editors();
    const bool cpp = language.language == CodeLanguage::Cpp;
    const std::vector<MarkerFile> kinds =
        cpp ? std::vector<MarkerFile>{MarkerFile::CppHeader, MarkerFile::CppSource} : std::vector<MarkerFile>{language.file};
    double start = CpuSeconds();
    std::vector<SourceLines> lines;
    for (SourceEditor* editor : editors)
        lines.push_back(EditorLines(*editor));
    std::vector<ClassTarget> targets;
    for (size_t i = 0; i < lines.size(); ++i)
        targets.push_back({kinds[i], &lines[i], "bench file"});
    double now = CpuSeconds();
    phases->read = now - start;
    start = now;
    ClassChoices choices;
    choices.className = kNewClass;
    choices.csharpResourceClass = kResourceClass;
    choices.Set(ClassOverride::OnOk);
    // The dialog checks the choices on OK, then the wizard plans for real,
    // on what the check read (as RunClassWizard does).
    ClassTargetReadings readings;
    const wxString check = PlanClass(targets, choices, &readings).message;
    const ClassPlan plan = PlanClass(targets, choices, &readings);
    now = CpuSeconds();
    phases->merge = now - start;
    if (!check.empty() || !plan.Ok()) {
        std::fprintf(stderr, "refused: %s\n", plan.message.utf8_string().c_str());
        return false;
    }
    start = now;
    ApplyClassPlan(plan, editors);
    now = CpuSeconds();
    phases->apply = now - start;
    return true;
}

enum class Wizard { Handler, MenuHandler, Getter, Class };

const char* WizardName(Wizard wizard)
{
    switch (wizard) {
    case Wizard::Handler: return "handler";
    case Wizard::MenuHandler: return "menu handler";
    case Wizard::Getter: return "getter";
    case Wizard::Class: return "class";
    }
    return "";
}

// One run on a freshly opened view; false when the wizard failed.
bool RunOnce(Wizard wizard, const Language& language, const BenchFiles& files, Phases* phases)
{
    OpenView view = Open(language, files);
    std::vector<int> lengths;
    for (SourceEditor* editor : view.Editors())
        lengths.push_back(editor->GetLength());
    const CodeLanguage code = language.language;
    bool ok = false;
    switch (wizard) {
    case Wizard::Handler:
        ok = RunMerge(view, code, [](const MergeTexts& texts) { return MergeHandler(texts, ButtonHandler()); }, phases);
        break;
    case Wizard::MenuHandler:
        ok = RunMerge(
            view, code,
            [](const MergeTexts& texts) {
                return MergeHandler(texts, MenuHandlerChoices(kClass, "ID_BENCH_MENU", 0, "OnBenchMenu", kResourceClass));
            },
            phases);
        break;
    case Wizard::Getter:
        ok = RunMerge(view, code, [](const MergeTexts& texts) { return MergeGetter(texts, ButtonGetter()); }, phases);
        break;
    case Wizard::Class: ok = RunClass(view, language, phases); break;
    }
    const double start = CpuSeconds();
    Pump();
    phases->paint = CpuSeconds() - start;
    // Every file the wizard writes into has grown.
    bool grew = true;
    const std::vector<SourceEditor*> editors = view.Editors();
    for (size_t i = 0; i < editors.size(); ++i) {
        const bool getterSkipsSource = wizard == Wizard::Getter && language.language == CodeLanguage::Cpp && i == 1;
        if (!getterSkipsSource && editors[i]->GetLength() <= lengths[i])
            grew = false;
    }
    Close(view);
    if (ok && !grew)
        std::fprintf(stderr, "%s in %s changed no text\n", WizardName(wizard), language.name);
    return ok && grew;
}

// A field of /proc/self/status in kB (VmRSS, VmHWM).
long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, std::strlen(field), field) == 0 && line[std::strlen(field)] == ':')
            return std::atol(line.c_str() + std::strlen(field) + 1);
    return -1;
}

// A CMake-like database of `entries` entries for sources below `tree`
// (tree/src/mNNN/fNNNNN.cpp), each with the -I and -D a big project's
// targets carry; returns the path of the last entry's source.
std::string WriteBigDatabase(const std::string& tree, int entries)
{
    std::ofstream out(tree + "/build/compile_commands.json", std::ios::binary);
    std::string flags;
    for (int i = 0; i < 12; ++i)
        flags += " -I" + tree + "/src/module" + std::to_string(i) + "/include";
    for (int i = 0; i < 8; ++i)
        flags += " -DPROJECT_FEATURE_" + std::to_string(i) + "=1";
    flags += " -isystem /usr/include/wx-3.2 -isystem /usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2"
             " -O2 -g -DNDEBUG -std=gnu++17 -fPIC -Wall -Wextra";
    std::string source;
    out << "[\n";
    for (int i = 0; i < entries; ++i) {
        const std::string name = "m" + std::to_string(i / 100) + "/f" + std::to_string(i);
        source = tree + "/src/" + name + ".cpp";
        out << "{\n  \"directory\": \"" << tree << "/build\",\n  \"command\": \"/usr/bin/c++" << flags
            << " -o CMakeFiles/big.dir/src/" << name << ".cpp.o -c " << source << "\",\n  \"file\": \"" << source
            << "\",\n  \"output\": \"CMakeFiles/big.dir/src/" << name << ".cpp.o\"\n}" << (i + 1 < entries ? "," : "")
            << "\n";
    }
    out << "]\n";
    return out ? source : std::string();
}

// nlohmann-json's own SAX pass that keeps nothing: the least a reader of
// the database through that parser can cost.
class BareSax : public nlohmann::json_sax<nlohmann::json>
{
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// The bare SAX handler's pass over the file's bytes, already held in
// memory (their reading not counted): processor seconds.
double BareSaxSeconds(const std::string& path)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        bytes.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    BareSax sax;
    const double start = CpuSeconds();
    const bool parsed = nlohmann::json::sax_parse(bytes.data(), bytes.data() + bytes.size(), &sax);
    const double seconds = CpuSeconds() - start;
    if (!parsed)
        std::fprintf(stderr, "the bare SAX pass refused %s\n", path.c_str());
    return seconds;
}

int RunDatabaseRows(int entries, int runs)
{
    const wxString dir = wxFileName::CreateTempFileName("bench_database");
    wxRemoveFile(dir);
    const std::string tree = dir.utf8_string();
    for (const char* folder : {"", "/build"})
        wxFileName::Mkdir(wxString::FromUTF8(tree + folder), wxS_DIR_DEFAULT);
    // A source of no database: beside the tree, not in it.
    const wxString noneDir = wxFileName::CreateTempFileName("bench_no_database");
    wxRemoveFile(noneDir);
    wxFileName::Mkdir(noneDir, wxS_DIR_DEFAULT);
    const std::string source = WriteBigDatabase(tree, entries);
    const std::string database = tree + "/build/compile_commands.json";
    struct stat status {};
    if (source.empty() || ::stat(database.c_str(), &status) != 0) {
        std::fprintf(stderr, "cannot write %s\n", database.c_str());
        return 1;
    }
    const wxString withDatabase = wxString::FromUTF8(source);
    const wxString without = noneDir + "/a.cpp";
    // The compiler's own folders, asked once a process, out of the rows.
    IncludedFilesOfBuild(without);
    const auto read = [](const wxString& path) {
        const double start = CpuSeconds();
        IncludedFilesOfBuild(path);
        return CpuSeconds() - start;
    };
    // Each first read with the process's peak memory over it, from what the
    // process held before any database: after a change, what it holds of
    // the old database counts too.
    const long base = StatusKilobytes("VmRSS");
    long peak = 0;
    const auto firstRead = [&] {
        std::ofstream("/proc/self/clear_refs") << "5";
        const double seconds = read(withDatabase);
        peak = std::max(peak, StatusKilobytes("VmHWM") - base);
        return seconds;
    };
    std::vector<double> first = {firstRead()};
    const long firstPeak = peak;
    CompileFlags flags;
    const bool found = ReadCompileFlags(withDatabase, &flags) && !flags.user.empty();
    std::vector<double> later, none, bare, ratio;
    for (int run = 0; run < runs; ++run) {
        later.push_back(read(withDatabase));
        none.push_back(read(without));
    }
    // Side by side, run by run: the bare pass, then the read after a change
    // of the file.
    for (int run = 0; run < runs; ++run) {
        bare.push_back(BareSaxSeconds(database));
        struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000L + run, 0}};
        ::utimensat(AT_FDCWD, database.c_str(), times, 0);
        first.push_back(firstRead());
        ratio.push_back(first.back() / bare.back());
    }
    const double megabytes = static_cast<double>(status.st_size) / 1e6;
    std::printf("The build database of %d entries (%.1f MB), read as a wizard reads it: processor seconds, median "
                "of %d runs\n",
                entries, megabytes, runs);
    std::printf("%-34s %9s\n", "read", "seconds");
    std::printf("%-34s %9.3f\n", "first read (after each change)", Median(first));
    std::printf("%-34s %9.3f\n", "nlohmann-json's bare SAX pass", Median(bare));
    std::printf("%-34s %9.2f\n", "first read / bare SAX pass", Median(ratio));
    std::printf("%-34s %9.4f\n", "later read", Median(later));
    std::printf("%-34s %9.4f\n", "no database", Median(none));
    const double file = static_cast<double>(status.st_size);
    std::printf("peak memory over the first read: %.1f MB (%.2f times the file's size); over any read: %.1f MB "
                "(%.2f times)\n",
                static_cast<double>(firstPeak) * 1024 / 1e6, static_cast<double>(firstPeak) * 1024 / file,
                static_cast<double>(peak) * 1024 / 1e6, static_cast<double>(peak) * 1024 / file);
    wxRemoveFile(wxString::FromUTF8(database));
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    wxFileName::Rmdir(noneDir);
    if (!found)
        std::fprintf(stderr, "the source's entry was not found\n");
    return found ? 0 : 1;
}

// ---- The handler wizard's window on a build database ----------------------------------
// The window as the user works it, on the C++ pair of the first rows: its
// opening (the target's reading of the files, the build database and the
// files it finds, and the first preview), each keystroke of a method name
// (the preview spelled again), and Add. Side by side with no database and
// with databases of 10,000 and 50,000 entries of the shape CMake writes,
// the source's own entry last.

// Wall-clock seconds (what a wait for another program costs the user).
double WallSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// One entry of a CMake build of a large project, about 1.2 KB.
std::string DatabaseEntry(const std::string& directory, const std::string& file, int index)
{
    const std::string n = std::to_string(index);
    const std::string module = std::to_string(index / 100);
    const std::string command =
        "/usr/bin/c++ -DSHOP_VERSION=3 -DSHOP_MODULE=" + module +
        " -DwxUSE_GUI=1 -D_FILE_OFFSET_BITS=64 -DWXUSINGDLL -D__WXGTK__ -DSHOP_WITH_LONG_FEATURE_NAME_ONE"
        " -DSHOP_WITH_LONG_FEATURE_NAME_TWO -I" + directory + "/include -I" + directory + "/src/module_" + module +
        " -I" + directory + "/build/generated -I" + directory + "/third_party/json/include -isystem "
        "/usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2 -isystem /usr/include/wx-3.2 -pthread -O2 -g "
        "-DNDEBUG -std=gnu++17 -fPIC -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-unused-parameter "
        "-fdiagnostics-color=always -MD -MT CMakeFiles/shop.dir/src/module_" + module + "/file_" + n +
        ".cpp.o -MF CMakeFiles/shop.dir/src/module_" + module + "/file_" + n + ".cpp.o.d -o CMakeFiles/shop.dir/src/"
        "module_" + module + "/file_" + n + ".cpp.o -c " + file;
    return "{\n  \"directory\": \"" + directory + "/build\",\n  \"command\": \"" + command +
           "\",\n  \"file\": \"" + file + "\",\n  \"output\": \"CMakeFiles/shop.dir/src/module_" + module +
           "/file_" + n + ".cpp.o\"\n}";
}

// The database of `entries` entries in the files' folder (none for 0); its
// size in bytes.
size_t WriteDatabase(const BenchFiles& files, int entries)
{
    const wxString path = files.dir + "/compile_commands.json";
    if (entries == 0) {
        if (wxFileExists(path))
            wxRemoveFile(path);
        return 0;
    }
    const std::string directory = files.dir.utf8_string();
    std::ofstream out(path.utf8_string(), std::ios::binary | std::ios::trunc);
    out << "[\n";
    for (int i = 0; i + 1 < entries; ++i)
        out << DatabaseEntry(directory, directory + "/src/module_" + std::to_string(i / 100) + "/file_" +
                                            std::to_string(i) + ".cpp", i)
            << ",\n";
    out << DatabaseEntry(directory, files.source.utf8_string(), entries) << "\n]\n";
    out.close();
    return static_cast<size_t>(wxFileName::GetSize(path).GetValue());
}

struct WindowFigures
{
    double first = 0;                 // the first opening on this database
    std::vector<double> later;        // each opening after it
    std::vector<double> perKey;       // each run's mean per keystroke
    std::vector<double> add;
};

// Opens the wizard's window on the view (not shown: what is measured is
// the work, not the drawing), types a method name, adds the handler and
// closes the window; processor seconds of each step.
bool RunWindow(const OpenView& view, int run, double* open, double* perKey, double* add)
{
    double start = CpuSeconds();
    const MergeTarget target = MergeTarget::ForCpp(*view.cpp);
    auto* dialog = new HandlerDialog(view.frame, "Bench", {kClass}, {}, target);
    *open = CpuSeconds() - start;
    auto* id = static_cast<wxTextCtrl*>(dialog->FindWindow(ID_HANDLER_CONTROL_ID));
    auto* method = static_cast<wxTextCtrl*>(dialog->FindWindow(ID_HANDLER_METHOD));
    id->ChangeValue("ID_BENCH_BUY");
    const wxString name = wxString::Format("OnBenchBuy%c", static_cast<char>('a' + run % 26));
    start = CpuSeconds();
    for (const wxUniChar c : name)
        method->AppendText(wxString(c));
    *perKey = (CpuSeconds() - start) / static_cast<double>(name.length());
    start = CpuSeconds();
    const bool added = dialog->Add();
    *add = CpuSeconds() - start;
    dialog->Destroy();
    Pump();
    if (!added)
        std::fprintf(stderr, "the handler wizard's Add refused\n");
    return added;
}

bool DatabaseRows(const wxString& dir, int runs)
{
    std::printf("\nThe handler wizard's window on the C++ pair, with a build database; processor seconds,\n"
                "the median of %d runs on one view (\"first\": the first opening on the database)\n", runs);
    std::printf("%-16s %8s %11s %11s %13s %7s\n", "database", "MB", "first open", "later open", "per keystroke",
                "Add");
    bool ok = true;
    const wxString rowDir = dir + "/database";
    wxFileName::Mkdir(rowDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const BenchFiles files = WriteFiles(rowDir, kLanguages[0]);
    for (int entries : {0, 10000, 50000}) {
        const size_t bytes = WriteDatabase(files, entries);
        OpenView view = Open(kLanguages[0], files);
        WindowFigures figures;
        for (int run = 0; run <= runs; ++run) {
            double open = 0, perKey = 0, add = 0;
            ok = RunWindow(view, run, &open, &perKey, &add) && ok;
            if (run == 0)
                figures.first = open;
            else
                figures.later.push_back(open);
            figures.perKey.push_back(perKey);
            figures.add.push_back(add);
        }
        Close(view);
        const std::string label = entries == 0 ? std::string("none") : std::to_string(entries) + " entries";
        std::printf("%-16s %8.1f %11.3f %11.3f %13.4f %7.3f\n", label.c_str(), static_cast<double>(bytes) / 1e6,
                    figures.first, Median(figures.later), Median(figures.perKey), Median(figures.add));
        std::fflush(stdout);
    }
    wxRemoveFile(files.dir + "/compile_commands.json");
    wxRemoveFile(files.source);
    wxRemoveFile(files.header);
    wxFileName::Rmdir(rowDir);
    return ok;
}

// The first wizard of a process against the second: the compiler's and
// the toolkit's folders are asked once a process (forgotten here, as in a
// new process). Wall-clock seconds of the window's opening, the wizard
// opened at once after the editor, or after the user's two seconds to
// reach the menu.
bool SearchListRows(const wxString& dir, int runs)
{
    std::printf("\nThe first handler wizard of a process against the second (the compiler's folders);\n"
                "wall-clock seconds of the opening, the median of %d runs, no database\n", runs);
    std::printf("%-30s %8s %8s %11s\n", "wizard opened", "first", "second", "difference");
    bool ok = true;
    const wxString rowDir = dir + "/search";
    wxFileName::Mkdir(rowDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const BenchFiles files = WriteFiles(rowDir, kLanguages[0]);
    for (const int gapMs : {0, 2000}) {
        std::vector<double> first, second;
        for (int run = 0; run < runs; ++run) {
            SetCompilerSearchFoldersForTesting(std::nullopt);
            OpenView view = Open(kLanguages[0], files);
            if (gapMs > 0)
                PumpUntil([start = WallSeconds(), gapMs] { return WallSeconds() - start > gapMs / 1000.0; });
            for (std::vector<double>* figures : {&first, &second}) {
                const double start = WallSeconds();
                const MergeTarget target = MergeTarget::ForCpp(*view.cpp);
                auto* dialog = new HandlerDialog(view.frame, "Bench", {kClass}, {}, target);
                figures->push_back(WallSeconds() - start);
                dialog->Destroy();
                Pump();
            }
            Close(view);
        }
        const std::string label = gapMs == 0 ? "at once after the editor" : "2 s after the editor";
        std::printf("%-30s %8.3f %8.3f %11.3f\n", label.c_str(), Median(first), Median(second),
                    Median(first) - Median(second));
        std::fflush(stdout);
    }
    wxRemoveFile(files.source);
    wxRemoveFile(files.header);
    wxFileName::Rmdir(rowDir);
    return ok;
}

// The first wizard of a process against the second, with a g++ first on
// PATH that answers at once and leaves something running: a child of a
// child holding its output, a child that left its group holding it, or
// the program itself running on with its output closed. Wall-clock
// seconds of each opening, and how many times g++ was started.
bool LeftRunningCompilerRows(const wxString& dir)
{
    std::printf("\nThe first and the second handler wizard with a g++ that leaves something running;\n"
                "wall-clock seconds of the opening, one run, no database, the window program's wait (%d s)\n",
                kWindowCompilerSearchWait);
    SetCompilerSearchWait(kWindowCompilerSearchWait);
    std::printf("%-44s %8s %8s %6s\n", "g++", "first", "second", "asked");
    const wxString rowDir = dir + "/left-running";
    wxFileName::Mkdir(rowDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string programs = (rowDir + "/programs").utf8_string();
    ::mkdir(programs.c_str(), 0755);
    const std::string answer = "echo '#include <...> search starts here:'\necho ' /usr/include'\n"
                               "echo 'End of search list.'\n";
    const struct
    {
        const char* what;
        std::string script;
    } rows[] = {
        {"a child of a child holds its output", "( sleep 600 & echo $! >> " + programs + "/child )\n" + answer},
        {"a child that left its group holds its output",
         "rm -f " + programs + "/ready\nmkfifo " + programs + "/ready\nsetsid sh -c 'echo $$ > " + programs +
             "/ready; exec sleep 600' &\nread left < " + programs + "/ready\necho $left >> " + programs + "/child\n" +
             answer},
        {"it closes its output and runs on",
         "echo $$ >> " + programs + "/child\n" + answer + "exec >&- 2>&-\nexec sleep 600\n"},
        // Half a list, and no end: only the window's wait bounds it.
        {"it prints half its list and hangs",
         "echo $$ >> " + programs + "/child\necho '#include <...> search starts here:'\n"
         "echo ' /usr/include/c++/12'\necho ' /usr/include/c++/12/backward'\nexec sleep 600\n"},
    };
    std::string savedPath;
    if (const char* path = std::getenv("PATH"))
        savedPath = path;
    const BenchFiles files = WriteFiles(rowDir, kLanguages[0]);
    bool ok = true;
    for (const auto& row : rows) {
        const std::string gxx = programs + "/g++";
        std::ofstream(gxx, std::ios::trunc) << "#!/bin/sh\necho x >> " << programs << "/asked\n" << row.script;
        ::chmod(gxx.c_str(), 0755);
        ::unlink((programs + "/asked").c_str());
        ::setenv("PATH", (programs + ":" + savedPath).c_str(), 1);
        SetCompilerSearchFoldersForTesting(std::nullopt);
        OpenView view = Open(kLanguages[0], files);
        double figures[2] = {0, 0};
        for (double& figure : figures) {
            const double start = WallSeconds();
            const MergeTarget target = MergeTarget::ForCpp(*view.cpp);
            auto* dialog = new HandlerDialog(view.frame, "Bench", {kClass}, {}, target);
            figure = WallSeconds() - start;
            dialog->Destroy();
            Pump();
        }
        Close(view);
        int asked = 0;
        {
            std::ifstream in(programs + "/asked");
            for (std::string line; std::getline(in, line);)
                ++asked;
        }
        std::printf("%-44s %8.3f %8.3f %6d\n", row.what, figures[0], figures[1], asked);
        std::fflush(stdout);
        // What the fake left running, and what a new ask may still run.
        std::ifstream children(programs + "/child");
        for (long child = 0; children >> child;)
            if (child > 0)
                ::kill(static_cast<pid_t>(child), SIGKILL);
        children.close();
        ::unlink((programs + "/child").c_str());
        ::setenv("PATH", savedPath.c_str(), 1);
        CompilerSearchFolders();
    }
    SetCompilerSearchWait(0);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    for (const char* name : {"/g++", "/asked", "/ready"})
        ::unlink((programs + name).c_str());
    ::rmdir(programs.c_str());
    wxRemoveFile(files.source);
    wxRemoveFile(files.header);
    wxFileName::Rmdir(rowDir);
    return ok;
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    // First: it asks the compiler, and its asks' watch is this program
    // started anew (programs/ProgramGroups.h).
    EnterProgramGroupWatchWhenAsked(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--write") {
        for (const Language& language : kLanguages)
            WriteFiles(wxString::FromUTF8(argv[2]), language);
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "--database")
        return RunDatabaseRows(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 50000,
                               argc >= 4 ? std::max(1, std::atoi(argv[3])) : 3);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 5;
    // PANELSMITH_BENCH_ONLY="handler C++" measures one wizard in one language
    // (for a profiler; "getter C++/20h": on the include chain).
    const char* only = std::getenv("PANELSMITH_BENCH_ONLY");
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    // A logged error is printed, never a box that waits for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    int status = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        const wxString dir = wxFileName::CreateTempFileName("bench_code_wizards");
        wxRemoveFile(dir);
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT);
        std::printf("Processor seconds from the wizard's OK to the change in the editor, median of %d runs\n", runs);
        std::printf("%-13s %-7s %18s %7s %7s %7s %7s %7s %9s\n", "wizard", "lang", "lines", "read", "merge", "apply",
                    "paint", "total", "previous");
        for (const Language& language : kLanguages) {
            const BenchFiles files = WriteFiles(dir, language);
            const wxString lines =
                language.chain > 0
                    ? wxString::Format("%d+%d+%dx%d", files.sourceLines, files.headerLines, language.chain,
                                       language.chainLines)
                : language.language == CodeLanguage::Cpp ? wxString::Format("%d+%d", files.sourceLines, files.headerLines)
                                                          : wxString::Format("%d", files.sourceLines);
            for (Wizard wizard : {Wizard::Handler, Wizard::MenuHandler, Wizard::Getter, Wizard::Class}) {
                const std::string name = WizardName(wizard);
                if (only && std::string(only) != name + " " + language.name)
                    continue;
                std::vector<double> read, merge, apply, paint, total;
                for (int run = 0; run < runs; ++run) {
                    Phases phases;
                    if (!RunOnce(wizard, language, files, &phases))
                        status = 1;
                    read.push_back(phases.read);
                    merge.push_back(phases.merge);
                    apply.push_back(phases.apply);
                    paint.push_back(phases.paint);
                    total.push_back(phases.Total());
                }
                const double previous = PreviousSeconds(name, language.name);
                std::printf("%-13s %-7s %18s %7.3f %7.3f %7.3f %7.3f %7.3f %9s\n", name.c_str(), language.name,
                            lines.utf8_string().c_str(), Median(read), Median(merge), Median(apply), Median(paint),
                            Median(total),
                            previous < 0 ? "-" : wxString::Format("%.3f", previous).utf8_string().c_str());
                std::fflush(stdout);
            }
            wxRemoveFile(files.source);
            if (!files.header.empty())
                wxRemoveFile(files.header);
            for (const wxString& header : files.chain)
                wxRemoveFile(header);
            if (files.dir != dir)
                wxFileName::Rmdir(files.dir);
        }
        // PANELSMITH_BENCH_ONLY="window": only the wizard's window rows.
        if (!only || std::string(only) == "window") {
            if (!SearchListRows(dir, runs) || !DatabaseRows(dir, runs))
                status = 1;
        }
        // PANELSMITH_BENCH_ONLY="compilers": only the rows of a g++ that
        // leaves something running.
        if (!only || std::string(only) == "window" || std::string(only) == "compilers") {
            if (!LeftRunningCompilerRows(dir))
                status = 1;
        }
        wxFileName::Rmdir(dir);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    if (status != 0)
        std::fprintf(stderr, "a wizard refused or changed nothing\n");
    return status;
}
