// The header's and the source's readings of one merge share the readings of
// the files they include: the source includes the header, and so every file
// the header includes, which its own reading read already. Counted, not
// timed: each answer read a header's chain of includes twice. Each reading
// must stay the one made alone, wherever the file's reading could differ
// (the macros it enters with, the chain of includers, the depth).
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/SourceStructure.h"
#include "support/WorkAtScale.h"
#include "wizards/WizardMerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace shared_includes {

using Files = std::map<wxString, SourceLines>;

IncludedFiles FilesOf(const Files& files)
{
    return [&files](const wxString& path, SourceLines* lines) {
        const auto found = files.find(path);
        if (found == files.end())
            return false;
        *lines = found->second;
        return true;
    };
}

// Everything a reading holds, its included files' readings too, as text.
std::string Digest(const SourceStructure& read)
{
    wxString text;
    const auto names = [&](const char* what, const std::vector<DeclaredName>& list) {
        for (const DeclaredName& name : list)
            text << what << ' ' << name.name << ' ' << name.line << ' ' << static_cast<int>(name.kind) << '\n';
    };
    for (const DeclaredClass& c : read.classes) {
        text << "class " << c.name << ' ' << c.head << ' ' << c.end << ' ' << c.outer << ' ' << c.qualifier << '\n';
        names("member", c.members);
    }
    names("top", read.topNames);
    names("definition", read.definitions);
    names("macro", read.macros);
    names("undefine", read.undefines);
    names("include", read.includes);
    for (const DeclaredNamespace& n : read.namespaces)
        text << "namespace " << n.name << ' ' << n.head << ' ' << n.end << '\n';
    for (const StructureDoubt& d : read.doubts)
        text << "doubt " << d.line << ' ' << d.reason << ' ' << d.first << ' ' << d.end << ' ' << d.topLevel << ' '
             << d.memberBody << '\n';
    for (const IncludedReading& file : read.includedFiles)
        text << "file " << file.path << ' ' << file.includer << ' ' << file.line << ' ' << file.lines->size() << '\n'
             << Digest(*file.structure);
    text << "end " << read.statementsEnd << '\n';
    return text.ToStdString();
}

// A chain of guarded headers chain_1.h .. chain_N.h, each including the
// next, each declaring a class of its own and `extra` after it.
void AddChain(Files& files, int count, const SourceLines& extra = {})
{
    for (int i = 1; i <= count; ++i) {
        const wxString guard = wxString::Format("CHAIN_%d_H", i);
        SourceLines& lines = files[wxString::Format("chain_%d.h", i)];
        lines = {"#ifndef " + guard, "#define " + guard};
        if (i < count)
            lines.push_back(wxString::Format("#include \"chain_%d.h\"", i + 1));
        lines.push_back(wxString::Format("class Chained%d", i));
        lines.push_back("{");
        lines.push_back("public:");
        lines.push_back("    void Run();");
        lines.push_back("};");
        lines.insert(lines.end(), extra.begin(), extra.end());
        lines.push_back("#endif");
    }
}

size_t ChainLines(const Files& files)
{
    size_t lines = 0;
    for (const auto& [path, text] : files)
        if (path.StartsWith("chain_"))
            lines += text.size();
    return lines;
}

// The reading of the chain's first file as the reading holds it.
std::string ChainDigest(const SourceStructure& read)
{
    for (const IncludedReading& file : read.includedFiles)
        if (file.path == "chain_1.h")
            return Digest(*file.structure);
    ADD_FAILURE() << "chain_1.h was not read";
    return {};
}

const SourceLines kHeader = {"#ifndef SHOP_H", "#define SHOP_H", "#include \"chain_1.h\"",
                             "class Shop", "{", "public:", "    void Open();", "};", "#endif"};
const SourceLines kSource = {"#include \"shop.h\"", "void Shop::Open()", "{", "}"};

MergeTexts TextsOf(const Files& files, const SourceLines& header, const SourceLines& source)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.included = FilesOf(files);
    texts.SetLines(MarkerFile::CppHeader, header);
    texts.SetLines(MarkerFile::CppSource, source);
    return texts;
}

TEST(MergeIncludedReadings, ReadsAHeadersChainOnceForTheHeaderAndTheSource)
{
    // The source reads the header as an included file (its lines), and
    // the header's chain as the header's reading read it.
    const struct
    {
        int chain;
        SourceLines extra;
    } cases[] = {
        {1, {}},
        {5, {}},
        {40, {}},
        {12, {"#define CHAIN_USE(x) x", "#ifdef SHOP_H", "class InShop {};", "#endif"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chain);
        Files files;
        AddChain(files, c.chain, c.extra);
        files["shop.h"] = kHeader;
        const MergeTexts texts = TextsOf(files, kHeader, kSource);
        const size_t before = CppIncludedLinesRead();
        const std::string header = Digest(texts.Reading(MarkerFile::CppHeader));
        const std::string source = Digest(texts.Reading(MarkerFile::CppSource));
        EXPECT_EQ(CppIncludedLinesRead() - before, ChainLines(files) + kHeader.size());
        EXPECT_EQ(header, Digest(ReadCppStructure(kHeader, FilesOf(files))));
        EXPECT_EQ(source, Digest(ReadCppStructure(kSource, FilesOf(files))));
        // Each class of the chain is in the source's view of the unit.
        EXPECT_NE(source.find(wxString::Format("class Chained%d ", c.chain).ToStdString()), std::string::npos);
    }
}

TEST(MergeIncludedReadings, ReadsAgainWhereTheReadingCouldDiffer)
{
    // Each reading as made alone, whatever the other read of the same
    // files first: what differs is read again.
    const struct
    {
        const char* name;
        int chain;
        SourceLines extra;  // after each chained class
        SourceLines source;
        Files more;
    } cases[] = {
        // A macro the source defines before the header, which the chain
        // uses: the chain declares otherwise.
        {"macro defined first", 3, {"class SHOP_WIDE {};"}, {"#define SHOP_WIDE Wide", "#include \"shop.h\""}, {}},
        // The same macros, one of another value (on the same line as the
        // header's): the source includes the chain itself.
        {"macro of another value", 3, {"class SHOP_NAME {};"},
         {"#define SHOP_H", "", "#define SHOP_NAME Two", "#include \"chain_1.h\""}, {}},
        // A file of the chain includes the header: in the header's own
        // reading it is read, in the source's the header includes itself.
        {"chain includes the header", 3, {"#include \"shop.h\""}, kSource, {}},
        // A chain as deep as the reader reads from the header: one level
        // deeper from the source, whose reading leaves the last file out.
        {"depth", 64, {}, kSource, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Files files = c.more;
        AddChain(files, c.chain, c.extra);
        SourceLines header = kHeader;
        header.insert(header.begin() + 2, "#define SHOP_NAME One");
        files["shop.h"] = header;
        const MergeTexts texts = TextsOf(files, header, c.source);
        const std::string read = Digest(texts.Reading(MarkerFile::CppHeader));
        EXPECT_EQ(read, Digest(ReadCppStructure(header, FilesOf(files))));
        const std::string source = Digest(texts.Reading(MarkerFile::CppSource));
        const std::string alone = Digest(ReadCppStructure(c.source, FilesOf(files)));
        EXPECT_EQ(source, alone);
        // The case shows a difference: the source's view of the chain is
        // not the header's.
        EXPECT_NE(ChainDigest(texts.Reading(MarkerFile::CppSource)), ChainDigest(texts.Reading(MarkerFile::CppHeader)));
    }
}


// A chain of headers of 500 lines, each declaring a class on every line,
// that the source includes before its header: the merge's readings with a
// chain of 64 take no more than five times the work of 16 (tokens copied and
// looked at, and the names of an included file's reading handed to its
// includer's), where work that grows with the chain's square (each includer
// taking every name of the files below it one by one) would take sixteen.
TEST(MergeIncludedReadings, ReadsAChainOfHeadersInWorkLinearInItsDepth)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    const SourceLines header = {"#ifndef SHOP_H", "#define SHOP_H", "class Shop", "{", "public:", "    void Open();", "};",
                                "#endif"};
    const SourceLines source = {"#include \"chain_1.h\"", "#include \"shop.h\"", "void Shop::Open()", "{", "}"};
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int chain = k == 0 ? 16 : 64;
        SCOPED_TRACE(chain);
        Files files;
        AddChain(files, chain);
        for (int i = 1; i <= chain; ++i) {
            SourceLines& lines = files[wxString::Format("chain_%d.h", i)];
            SourceLines dense;
            for (int n = 0; n < 500; ++n)
                dense.push_back(wxString::Format("struct Dense%d_%d { int m_a; };", i, n));
            lines.insert(lines.end() - 1, dense.begin(), dense.end());
        }
        files["shop.h"] = header;
        const MergeTexts texts = TextsOf(files, header, source);
        const size_t before = cppread::TokenWork();
        texts.Reading(MarkerFile::CppHeader);
        const SourceStructure& read = texts.Reading(MarkerFile::CppSource);
        work[k] = cppread::TokenWork() - before;
        // The source's reading reaches the chain's last class, and doubts
        // nothing.
        EXPECT_TRUE(read.doubts.empty());
        ASSERT_EQ(read.includedFiles.size(), static_cast<size_t>(chain) + 1);
        const IncludedReading& last = read.includedFiles[static_cast<size_t>(chain) - 1];
        EXPECT_EQ(last.path, wxString::Format("chain_%d.h", chain));
        ASSERT_FALSE(last.structure->classes.empty());
        EXPECT_EQ(last.structure->classes.back().name, "Dense" + std::to_string(chain) + "_499");
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], 5 * work[0]) << work[0] << " then " << work[1];
}

// Headers of 20 macros and a class each, included side by side: entering
// each and taking what it defined costs the macros it defined, not every
// macro defined before it (the macro table copied into each included
// file's reading and compared whole after it), which with 200 headers was
// sixteen times the work of 50, not four.
TEST(MergeIncludedReadings, EntersIncludedFilesInMacroWorkLinearInTheirNumber)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int count = k == 0 ? 50 : 200;
        SCOPED_TRACE(count);
        Files files;
        SourceLines header = {"#ifndef SHOP_H", "#define SHOP_H"};
        for (int i = 1; i <= count; ++i) {
            SourceLines& lines = files[wxString::Format("macros_%d.h", i)];
            lines = {wxString::Format("#ifndef MACROS_%d_H", i), wxString::Format("#define MACROS_%d_H", i)};
            for (int m = 0; m < 20; ++m)
                lines.push_back(wxString::Format("#define SHOP_M%d_%d %d", i, m, m));
            lines.push_back(wxString::Format("class Kept%d {};", i));
            lines.push_back("#endif");
            header.push_back(wxString::Format("#include \"macros_%d.h\"", i));
        }
        header.insert(header.end(), {"class Shop", "{", "public:", "    void Open();", "};", "#endif"});
        const size_t before = CppIncludeMacroWork();
        const SourceStructure read = ReadCppStructure(header, FilesOf(files));
        work[k] = CppIncludeMacroWork() - before;
        // Every file read, and its macros the header's from there on.
        EXPECT_TRUE(read.doubts.empty());
        ASSERT_EQ(read.includedFiles.size(), static_cast<size_t>(count));
        const wxString last = wxString::Format("SHOP_M%d_19", count);
        EXPECT_TRUE(std::any_of(read.topNames.begin(), read.topNames.end(),
                                [&last](const DeclaredName& name) { return name.name == last; }));
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], 9 * work[0] / 2) << work[0] << " then " << work[1];
}

}  // namespace shared_includes
