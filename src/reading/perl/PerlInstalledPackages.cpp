/*
 * Gets the facts about perl's installed packages at three levels, cheapest first: the answer held
 * in this process, the text kept from an earlier run, and a fresh run of perl. A short probe runs
 * before either of the last two, because its output is part of the key the kept text is stored
 * under. Kept and fresh text go through the same reader, which alone decides whether an answer is
 * whole. Failures travel as a filled `refusal`, not as exceptions or null.
 */
#include "reading/perl/PerlInstalledPackages.h"

#include "programs/KeptAnswers.h"
#include "programs/ProgramRuns.h"

#include <wx/intl.h>

#include <sys/stat.h>

#include <mutex>
#include <sstream>

namespace {

// Short: a window waits on the ask the first time a machine asks.
const int kPerlProbeSeconds = 5;
const int kPerlAskSeconds = 10;
const size_t kLargestPerlAnswer = 16 * 1024 * 1024;

// perl's version and @INC: what the kept answer's key is made of, with the
// installed modules' files found there.
const char kProbe[] = "print \"$]\\n\"; print \"$_\\n\" for grep { !ref } @INC;";

// The modules whose files decide the answer.
const char* const kAnswerFiles[] = {"Wx.pm",           "Wx/Mini.pm",        "Moose/Object.pm",
                                    "Mouse/Object.pm", "Moo/Object.pm",     "Class/Accessor.pm",
                                    "Class/Accessor/Fast.pm", "Class/Accessor/Faster.pm", "Exporter.pm"};

// Lists the packages: wxPerl's (booted without its GUI: the library's subs
// and @ISA, as SetInheritance sets them), the builders' object classes,
// UNIVERSAL, and every package their @ISA reaches. "P PACKAGE ISA..." and
// "S PACKAGE SUBS..." a package, "END" at last.
const char kAsk[] =
    "no strict 'refs'; no warnings;\n"
    "package PanelsmithAsk;\n"
    "sub set_binary_path { '' }\n"
    "sub boot_overload { Wx::wx_boot('Wx', $Wx::XS_VERSION); *Wx::Load = sub { 0 }; 1 }\n"
    "sub load_dll {} sub unload_dll {}\n"
    "package main;\n"
    "print \"PERL $]\\n\";\n"
    "$Wx::wx_binary_loader = 'PanelsmithAsk';\n"
    "if (eval { require Wx; Wx::SetInheritance(); 1 }) { print \"WX $Wx::VERSION\\n\" } else { print \"NOWX\\n\" }\n"
    "my @roots = qw(UNIVERSAL Exporter Moose::Object Mouse::Object Moo::Object Class::Accessor "
    "Class::Accessor::Fast Class::Accessor::Faster);\n"
    "for my $m (@roots[1..$#roots]) { eval \"require $m; 1\" }\n"
    "my (%seen, @todo);\n"
    "sub take { my $p = shift; push @todo, $p unless $seen{$p}++ }\n"
    "sub under { my $p = shift; for my $k (keys %{\"${p}::\"}) { if ($k =~ /^(\\w+)::$/) "
    "{ my $q = \"${p}::$1\"; take($q); under($q) } } }\n"
    "if (defined $Wx::VERSION) { take('Wx'); under('Wx') }\n"
    "take($_) for grep { $_ eq 'UNIVERSAL' || %{\"${_}::\"} } @roots;\n"
    "while (defined(my $p = shift @todo)) {\n"
    "    my @isa = @{\"${p}::ISA\"};\n"
    "    take($_) for @isa;\n"
    "    my @subs = sort grep { !/::$/ && defined &{\"${p}::$_\"} } keys %{\"${p}::\"};\n"
    "    print \"P $p @isa\\n\", \"S $p @subs\\n\";\n"
    "}\n"
    "print \"END\\n\";\n";

// Runs of blanks count as one separator and a trailing blank adds no word, so "P UNIVERSAL " (a
// package without bases) gives exactly two words.
std::vector<std::string> AnswerWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The key of the kept answer: the perl, its version and folders, and the
// size and time of each module file that decides the answer.
std::string AnswerKey(const std::string& perl, const std::string& probe)
{
    // The text of kAsk is not part of the key. When what it prints or how it is read changes, this
    // first line must change too, or answers kept in the old form would still be found.
    std::string key = "perl installed packages 1\n" + perl + "\n" + probe;
    std::istringstream in(probe);
    std::string line;
    std::getline(in, line);  // the version
    std::vector<std::string> folders;
    while (std::getline(in, line))
        folders.push_back(line);
    // For each module only the first folder that holds it counts, in @INC order, as perl itself
    // would load it. A module found nowhere adds nothing, so installing it later changes the key
    // and leads to a new ask.
    for (const char* file : kAnswerFiles)
        for (const std::string& folder : folders) {
            struct stat status;
            const std::string path = folder + "/" + file;
            if (::stat(path.c_str(), &status) == 0) {
                key += path + " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtime) + "\n";
                break;
            }
        }
    return key;
}

PerlInstalledPackages AskPerl()
{
    PerlInstalledPackages none;
    const std::string perl = FindProgram("perl");
    if (perl.empty()) {
        none.refusal = _("perl is not on PATH");
        return none;
    }
    std::string probe;
    if (!RunProgramOutput({perl, "-e", kProbe}, kPerlProbeSeconds, kLargestPerlAnswer, &probe) || probe.empty()) {
        none.refusal = wxString::Format(_("%s did not tell its version"), wxString::FromUTF8(perl));
        return none;
    }
    const std::string key = AnswerKey(perl, probe);
    std::optional<std::string> answer = ReadKeptAnswer(key);
    // A kept text that no longer reads as whole is not an error: control falls through to a fresh
    // ask, whose answer is kept under the same key.
    if (answer) {
        PerlInstalledPackages kept = ReadPerlInstalledPackages(*answer);
        if (kept.refusal.empty())
            return kept;
    }
    std::string output;
    ProgramEnd end = ProgramEnd::Failed;
    if (!RunProgramOutput({perl, "-e", kAsk}, kPerlAskSeconds, kLargestPerlAnswer, &output, &end)) {
        none.refusal = end == ProgramEnd::TimedOut
                           ? wxString::Format(_("%s took too long to list them"), wxString::FromUTF8(perl))
                           : wxString::Format(_("%s could not list them"), wxString::FromUTF8(perl));
        return none;
    }
    PerlInstalledPackages read = ReadPerlInstalledPackages(output);
    // Only a whole answer is kept, so a failed ask is not carried over to later runs of the
    // program.
    if (read.refusal.empty()) {
        // perl's folders come from the probe (the ask's perl is the same).
        std::istringstream in(probe);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line))
            if (!line.empty())
                read.inc.push_back(line);
        // The fresh output has no folders, so they are appended in the form the reader expects
        // after "END". A probe of "5.036\n/a\n/b\n" adds "INC\n/a\n/b\n", and reading that back
        // gives the same `inc` as the loop above.
        KeepAnswer(key, output + "INC\n" + probe.substr(probe.find('\n') + 1));
    }
    return read;
}

}  // namespace

// The search order is built first and the subs looked up after. With D's bases B and C, and A the
// base of both, the order is D, B, A, C: a sub in both A and C is found in A.
std::string PerlInstalledPackages::Find(const std::string& package, const std::string& name) const
{
    std::unordered_set<std::string> seen;
    // Depth first, left to right, each package once (perl's dfs order).
    std::vector<std::string> order;
    const auto visit = [&](const auto& self, const std::string& at, int depth) -> void {
        // `seen` ends the walk where bases form a loop. The depth is tested before the insert, so
        // a package refused as too deep is not marked and can still be reached by a shorter way.
        if (depth > 100 || !seen.insert(at).second)
            return;
        order.push_back(at);
        const auto bases = isa.find(at);
        if (bases != isa.end())
            for (const std::string& base : bases->second)
                self(self, base, depth + 1);
    };
    visit(visit, package, 0);
    for (const std::string& at : order) {
        const auto own = subs.find(at);
        if (own != subs.end() && own->second.count(name) != 0)
            return at;
    }
    return std::string();
}

// Expects "PERL VERSION" first, then the package lines, then "END", and optionally "INC" with one
// folder a line. Unknown lines are passed over, "NOWX" among them, which leaves `toolkit` false.
PerlInstalledPackages ReadPerlInstalledPackages(const std::string& answer)
{
    PerlInstalledPackages read;
    std::istringstream in(answer);
    std::string line;
    bool first = true;
    bool ended = false;
    bool folders = false;
    while (std::getline(in, line)) {
        // Folder lines are taken whole, before any splitting into words, because a path may
        // contain blanks.
        if (folders) {
            if (!line.empty())
                read.inc.push_back(line);
            continue;
        }
        const std::vector<std::string> words = AnswerWords(line);
        if (first) {
            first = false;
            // Leaving the loop here keeps `ended` false, so the check at the end turns it into a
            // refusal.
            if (words.size() != 2 || words[0] != "PERL")
                break;
            continue;
        }
        if (words.empty())
            continue;
        if (words[0] == "WX") {
            read.toolkit = true;
        } else if (words[0] == "END") {
            ended = true;
        } else if (words[0] == "INC" && ended) {
            folders = true;
        } else if ((words[0] == "P" || words[0] == "S") && words.size() >= 2 && !ended) {
            // A "P" line makes an entry even with no bases, which Knows() relies on. A repeated
            // "P" replaces the bases, while a repeated "S" adds to the subs.
            if (words[0] == "P")
                read.isa[words[1]].assign(words.begin() + 2, words.end());
            else
                read.subs[words[1]].insert(words.begin() + 2, words.end());
        }
    }
    // An answer cut short, or no perl's (no UNIVERSAL with its can), is
    // none.
    const auto universal = read.subs.find("UNIVERSAL");
    if (!ended || universal == read.subs.end() || universal->second.count("can") == 0) {
        // A new value is returned instead of `read`, so that a refusal never comes with
        // half-filled maps.
        PerlInstalledPackages none;
        none.refusal = _("perl's answer was not whole");
        return none;
    }
    return read;
}

std::shared_ptr<const PerlInstalledPackages> AskPerlInstalledPackages()
{
    static std::mutex mutex;
    static std::shared_ptr<const PerlInstalledPackages> asked;
    static std::string askedPerl;
    // Held while perl runs, so callers arriving together wait for one ask and share its result. A
    // refusal is remembered as well, and perl is asked again only when the path found for it
    // changes. Pointers handed out earlier stay valid after that.
    std::lock_guard<std::mutex> lock(mutex);
    const std::string perl = FindProgram("perl");
    if (!asked || askedPerl != perl) {
        asked = std::make_shared<const PerlInstalledPackages>(AskPerl());
        askedPerl = perl;
    }
    return asked;
}

bool IsPerlToolkitPackage(const std::string& name)
{
    // The "::" is part of the prefix, so "Wx::Dialog" matches and "WxShop" does not.
    return name == "Wx" || name.rfind("Wx::", 0) == 0;
}
