// Measures the source editor on a big file, as a user meets it: opening it
// until the first screen is painted in colour, typing, undoing and searching
// with a repaint after every key; a replace of all "int" by "long"; then a
// caret key with seven editor frames open, and keys at the end of a
// 200,000-character line, each until every frame's idle work is done.
// Prints the CPU time (user + system of the process) of each, so a busy
// machine changes the figures little.
// Usage (needs a display): bench_source_editor FILE.cpp
// scripts/bench_editor.sh makes a 100,000-line file and runs it under Xvfb.
#include "editor/EditorFrames.h"
#include "editor/SourceColouring.h"
#include "editor/SourceEditor.h"
#include "editor/SourceSearch.h"
#include "editor/SourceViews.h"

#include "BenchEvents.h"

// Older revisions, which the bench is also built on for a comparison, have
// no count of clipboard questions.
#if __has_include("editor/SourceClipboard.h")
#include "editor/SourceClipboard.h"
#define BENCH_COUNTS_CLIPBOARD_QUESTIONS 1
#endif

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fstream>
#include <vector>
#include <ctime>
#include <functional>

namespace {

using bench::CpuSeconds;
using bench::Pump;

// Pumps until condition holds; false after ten seconds.
bool PumpUntil(const std::function<bool()>& condition)
{
    return bench::PumpUntil(condition, 10000);
}

struct Figures
{
    double total = 0;
    double worst = 0;
    int count = 0;
    void Add(double seconds)
    {
        total += seconds;
        worst = std::max(worst, seconds);
        ++count;
    }
    void Print(const char* what) const
    {
        std::printf("%-28s %8.3f ms per key (worst %.3f ms, %d keys)\n", what, 1000 * total / count, 1000 * worst,
                    count);
    }
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Answers every modal dialog with OK without showing it: the replace
// dialog then leaves the search state as the bench set it.
class AnswerOk : public wxModalDialogHook
{
protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

// A key as the toolkit delivers it to the focused editor: down, then the
// character when it has one, each through the window's handlers.
void PressKey(wxWindow* window, int key, wxChar character = 0)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = key;
    down.SetEventObject(window);
    if (!window->GetEventHandler()->ProcessEvent(down) && character) {
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_keyCode = character;
        typed.m_uniChar = character;
        typed.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(typed);
    }
}

unsigned ClipboardQuestions()
{
#ifdef BENCH_COUNTS_CLIPBOARD_QUESTIONS
    return SourceClipboardState::Get().AskCount();
#else
    return 0;
#endif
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_source_editor FILE\n");
        return 2;
    }
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    int status = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bench", wxPoint(0, 0), wxSize(900, 700));
        auto* editor = new SourceEditor(frame, wxID_ANY, wxSUNKEN_BORDER, CodeLanguage::Cpp);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(editor, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        PumpUntil([&] { return editor->IsShownOnScreen(); });
        int paints = 0;
        editor->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        // Runs a step, then waits for the repaint it causes.
        const auto painted = [&](const std::function<void()>& step) {
            const int before = paints;
            const double start = CpuSeconds();
            step();
            if (!PumpUntil([&] { return paints > before; }))
                status = 1;
            return CpuSeconds() - start;
        };

        const wxString path = wxString::FromUTF8(argv[1]);
        const auto keys = [&](SourceEditor* target, int key, wxChar character, int count) {
            std::vector<double> each;
            const unsigned asked = ClipboardQuestions();
            for (int i = 0; i < count; ++i) {
                const double start = CpuSeconds();
                PressKey(target, key, character);
                Pump();
                each.push_back(CpuSeconds() - start);
            }
            return std::make_pair(Median(each), ClipboardQuestions() - asked);
        };
        const unsigned questionsBefore = ClipboardQuestions();
        // PANELSMITH_BENCH_ONLY=long-line measures only the long line (for a
        // profiler).
        const char* only = std::getenv("PANELSMITH_BENCH_ONLY");
        if (!only || std::string(only) != "long-line") {
            const double open = painted([&] {
                if (!editor->LoadFile(path))
                    status = 1;
            });
            std::printf("%-28s %8.1f ms (%d lines, %d bytes, first screen coloured: %s)\n", "open and show",
                        1000 * open, editor->GetLineCount(), editor->GetLength(),
                        editor->GetEndStyled() > 0 && editor->GetEndStyled() < editor->GetLength() / 10 ? "yes, only it"
                                                                                                           : "check");

            const int middle = editor->GetLineCount() / 2;
            Figures typing, undoing, searching, moving;
            for (int line : {10, middle}) {
                editor->SetCaret(8, line, false, true);
                Pump();
                for (int i = 0; i < 100; ++i)
                    typing.Add(painted([&] { editor->TypeChar("x"); }));
                for (int i = 0; i < 100; ++i)
                    undoing.Add(painted([&] { editor->Undo(); }));
            }
            for (int i = 0; i < 100; ++i)
                moving.Add(painted([&] { editor->SetCaret(0, (i * 997) % editor->GetLineCount(), false, true); }));
            // A text that no line holds: the search reads everything.
            for (int i = 0; i < 20; ++i) {
                const double start = CpuSeconds();
                const int found = editor->FindLine("PNX: no such marker", 0);
                searching.Add(CpuSeconds() - start);
                if (found != -1)
                    status = 1;
            }
            typing.Print("type a character");
            undoing.Print("undo it");
            moving.Print("jump to a line");
            searching.Print("search the whole text");

            // Replace all from the start, without questions: "int" by "long"
            // as written, and "t" by "T" without case (about 130,000 of them
            // in the 100,000-line file).
            struct ReplaceRun
            {
                const char* what;
                const char* search;
                const char* replacement;
                bool caseSensitive;
            };
            const ReplaceRun runs[] = {{"replace all int by long", "int", "long", true},
                                       {"replace all t by T", "t", "T", false}};
            for (const ReplaceRun& run : runs) {
                SearchState& state = SharedSearchState();
                state.searchText = run.search;
                state.replaceText = run.replacement;
                state.caseSensitive = run.caseSensitive;
                state.wholeWords = false;
                state.replaceAll = true;
                state.confirm = false;
                editor->LoadFile(path);
                Pump();
                const std::string before(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
                AnswerOk answer;
                answer.Register();
                const double start = CpuSeconds();
                wxStopWatch wall;
                editor->AskAndReplace();
                Pump();
                const double cpu = CpuSeconds() - start;
                const long took = wall.Time();
                answer.Unregister();
                int undoSteps = 0;
                const double undoStart = CpuSeconds();
                for (; undoSteps < 1000 && editor->CanUndo(); ++undoSteps)
                    editor->Undo();
                const double undoCpu = CpuSeconds() - undoStart;
                int replaced = undoSteps;
                while (editor->CanUndo()) {
                    editor->Undo();
                    ++replaced;
                }
                const bool restored =
                    before == std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
                if (!restored)
                    status = 1;
                std::printf("%-28s %8.1f ms CPU, %ld ms wall (%d replacements, one undo step each; the first 1000 "
                            "undone in %.1f ms; all undone: %s)\n",
                            run.what, 1000 * cpu, took, replaced, 1000 * undoCpu,
                            restored ? "text as loaded" : "TEXT DIFFERS");
            }
            frame->Destroy();
            Pump();

            // Seven editor frames on the file, a Right arrow in the last one.
            std::vector<ScriptFrame*> frames;
            int pasteRules = 0;
            for (int i = 0; i < 7; ++i) {
                auto* script = new ScriptFrame(nullptr, wxID_ANY, "Bench", wxPoint(20 * i, 20 * i), wxSize(800, 600),
                                               wxDEFAULT_FRAME_STYLE, nullptr, CodeLanguage::Cpp, false);
                script->LoadFile(path);
                script->Show();
                // Counts the Paste rule's runs; the frame's own rule runs after.
                script->Bind(
                    wxEVT_UPDATE_UI,
                    [&pasteRules](wxUpdateUIEvent& event) {
                        ++pasteRules;
                        event.Skip();
                    },
                    EdPaste);
                frames.push_back(script);
            }
            SourceEditor* last = frames.back()->GetView()->GetEditor();
            PumpUntil([&] { return last->IsShownOnScreen(); });
            last->SetFocus();
            last->SetCaret(0, middle, false, true);
            Pump();
            const int rulesBefore = pasteRules;
            const auto sevenFrames = keys(last, WXK_RIGHT, 0, 40);
            std::printf("%-28s %8.3f ms CPU per key (median of 40; meanwhile the Paste rule ran %d times and asked "
                        "the clipboard %u times)\n",
                        "Right, 7 editor frames", 1000 * sevenFrames.first, pasteRules - rulesBefore,
                        sevenFrames.second);
            for (ScriptFrame* script : frames)
                script->Destroy();
            Pump();
        } else {
            frame->Destroy();
            Pump();
        }

        // The end of a line of 200,000 characters, in one editor frame: the
        // caret key, and typing there.
        const std::string longPath = std::string(argv[1]) + ".longline.cpp";
        {
            std::ofstream out(longPath, std::ios::binary);
            out << "int a;\n";
            for (int i = 0; i < 20000; ++i)
                out << "x = f(1); ";
            out << "\nint b;\n";
        }
        auto* longFrame = new ScriptFrame(nullptr, wxID_ANY, "Bench", wxPoint(0, 0), wxSize(800, 600),
                                          wxDEFAULT_FRAME_STYLE, nullptr, CodeLanguage::Cpp, false);
        longFrame->LoadFile(wxString::FromUTF8(longPath));
        longFrame->Show();
        SourceEditor* longEditor = longFrame->GetView()->GetEditor();
        PumpUntil([&] { return longEditor->IsShownOnScreen(); });
        longEditor->SetFocus();
        longEditor->GotoPos(longEditor->GetLineEndPosition(1));
        Pump();
        const auto right = keys(longEditor, WXK_RIGHT, 0, 20);
        const auto left = keys(longEditor, WXK_LEFT, 0, 20);
        const auto typed = keys(longEditor, 'X', 'x', 20);
        std::printf("%-28s %8.3f ms CPU per key (median of 20)\n", "Right, 200,000-char line end", 1000 * right.first);
        std::printf("%-28s %8.3f ms CPU per key (median of 20)\n", "Left, 200,000-char line end", 1000 * left.first);
        std::printf("%-28s %8.3f ms CPU per key (median of 20)\n", "type, 200,000-char line", 1000 * typed.first);
        // PANELSMITH_BENCH_SHOT=FILE.png: a picture of the end of a long
        // line with every colour, after typing there, the caret after a
        // bracket (to compare what the user sees between revisions).
        if (const char* shot = std::getenv("PANELSMITH_BENCH_SHOT")) {
            {
                std::ofstream out(longPath, std::ios::binary);
                out << "int a;\n";
                for (int i = 0; i < 4000; ++i)
                    out << "if (wxMax(a, 2)) { s = \"x, y\"; return 'c'; } ";
                out << "// end\n#include <b>\n";
            }
            longFrame->LoadFile(wxString::FromUTF8(longPath));
            longEditor->GotoPos(longEditor->GetLineEndPosition(1) - 9);
            Pump();
            for (const char* typedText : {"x", "+", "\"", "\""})
                longEditor->TypeChar(typedText);
            // After the last closing bracket of a call: its partner red.
            longEditor->SetCaret(longEditor->GetCaretColumn() - 30, 1, false, false);
            PumpUntil([&] { return longEditor->GetEndStyled() > longEditor->GetLineEndPosition(1); });
            longEditor->Refresh();
            longEditor->Update();
            Pump();
            const wxRect rect = longEditor->GetScreenRect();
            wxBitmap bitmap(rect.width, rect.height);
            {
                wxScreenDC screen;
                wxMemoryDC memory(bitmap);
                memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
            }
            wxImage::AddHandler(new wxPNGHandler);
            if (!bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG))
                status = 1;
        }
        longFrame->GetView()->GetEditor()->DiscardEdits();
        longFrame->Destroy();
        Pump();
        std::remove(longPath.c_str());
        std::printf("%-28s %8u\n", "clipboard questions, all", ClipboardQuestions() - questionsBefore);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    if (status != 0)
        std::fprintf(stderr, "a step failed or never repainted\n");
    return status;
}
