// How the wizards read a user's Python file: what a statement defines and
// which class or function body holds it, through strings, comments,
// brackets and continuations as Python's tokenizer reads them.
#include "reading/python/PythonLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the line reader in two steps: first what a lone statement defines, then which body holds
// each statement of a whole file. The first test hands every statement to a plain function, so its
// rows are independent of one another. The scope tests feed lines one at a time to a reader that
// remembers what earlier lines opened, so there the order of the lines is part of the input.
TEST(PythonDefinition, ReadFromTheStatementsHead)
{
    struct Case
    {
        const char* statement;
        const char* expected;  // "class NAME", "def NAME" or "" for none
    };
    // Near misses matter as much as matches: "asyncdef" and "async_def" are ordinary names, "async
    // with" defines nothing, and "1a" can't be a name since it starts with a digit. An async def
    // is expected as a plain "def".
    const Case cases[] = {
        {"class Frame1(wx.Frame):", "class Frame1"},
        {"class Frame1:", "class Frame1"},
        {"    class  Prices :", "class Prices"},
        {"def OnBuy(self, event):", "def OnBuy"},
        {"\tdef OnBuy (self):", "def OnBuy"},
        {"    async def OnBuy(self, event):", "def OnBuy"},
        {"async  def\tOnBuy(self):", "def OnBuy"},
        {"def GetName(self): return self.name", "def GetName"},
        {"    @staticmethod", ""},
        {"    definition = 1", ""},
        {"    classes = []", ""},
        {"    async_def = 2", ""},
        {"    asyncdef OnBuy(self):", ""},
        {"    async with lock:", ""},
        {"    # def OnBuy(self):", ""},
        {"    'def OnBuy(self):'", ""},
        {"    return OnBuy(self)", ""},
        {"class", ""},
        {"def 1a():", ""},
    };
    for (const Case& c : cases) {
        const PythonDefinition definition = PythonDefinitionOf(c.statement);
        // Stays empty for any other kind, which is what the rows expecting "" compare against.
        std::string got;
        if (definition.kind == PythonDefinitionKind::Class)
            got = "class " + std::string(definition.name);
        else if (definition.kind == PythonDefinitionKind::Function)
            got = "def " + std::string(definition.name);
        EXPECT_EQ(got, c.expected) << c.statement;
    }
}

// Per line: the line of the class or def that holds the statement starting
// there ("-1" at module level), or "" where no statement starts.
TEST(PythonScopes, EachStatementBelongsToTheBodyThatHoldsIt)
{
    struct Line
    {
        const char* text;
        const char* scope;
    };
    // A scope is the index of a row in this table, so a row inserted or removed shifts the numbers
    // expected below it. Only class and def open a scope: the def in row 23 stands under the "if"
    // of row 22 yet belongs to class row 5, while its own body in row 24 belongs to 23.
    const Line lines[] = {
        /* 0 */ {"import wx", "-1"},
        /* 1 */ {"MARK = \"'''\"  # a string holding '''", "-1"},
        /* 2 */ {"QUOTE = '\"\"\"'", "-1"},
        /* 3 */ {"# a comment holding \"\"\"", ""},
        /* 4 */ {"RAW = r'C:\\\"\"\"' + f\"{MARK}'''\"", "-1"},
        /* 5 */ {"class Frame1(wx.Frame):", "-1"},
        /* 6 */ {"    HELP = \"\"\"Buy:", "5"},
        /* 7 */ {"def NotAMethod(self):", ""},
        /* 8 */ {"\"\"\"", ""},
        /* 9 */ {"    LABELS = {", "5"},
        /* 10 */ {"'def': 1,", ""},
        /* 11 */ {"    }", ""},
        /* 12 */ {"    @staticmethod", "5"},
        /* 13 */ {"    def Make(a,", "5"},
        /* 14 */ {"             b):", ""},
        /* 15 */ {"        def inner():", "13"},
        /* 16 */ {"            pass", "15"},
        /* 17 */ {"        return inner", "13"},
        /* 18 */ {"", ""},
        /* 19 */ {"    class Prices:", "5"},
        /* 20 */ {"        def GetName(self):", "19"},
        /* 21 */ {"            return 'prices'", "20"},
        /* 22 */ {"    if wx.Platform == '__WXMSW__':", "5"},
        /* 23 */ {"        def OnPaint(self, event):", "5"},
        /* 24 */ {"            pass", "23"},
        /* 25 */ {"    else:", "5"},
        /* 26 */ {"        OnPaint = None", "5"},
        /* 27 */ {"    async def OnBuy(self, event):", "5"},
        /* 28 */ {"        await self.Pay()", "27"},
        /* 29 */ {"    class Inline: pass", "5"},
        /* 30 */ {"    def GetName(self): return 'frame'", "5"},
        /* 31 */ {"    total = 1 + \\", "5"},
        /* 32 */ {"def Continued(): pass", ""},
        /* 33 */ {"def Helper():", "-1"},
        /* 34 */ {"    return Frame1", "33"},
    };
    // One reader takes all rows in order: row 7 is no def only because row 6 left a string open.
    PythonScopeReader reader;
    int index = 0;
    for (const Line& line : lines) {
        SCOPED_TRACE(std::to_string(index++) + ": " + line.text);
        const PythonScopedLine got = reader.Next(line.text);
        // The scope is compared only where a statement starts; elsewhere both sides are "".
        EXPECT_EQ(got.line.StartsStatement() ? std::to_string(got.scope) : std::string(), line.scope);
    }
}

TEST(PythonScopes, ColumnsCountTabsAsPythonDoes)
{
    PythonScopeReader reader;
    EXPECT_EQ(reader.Next("class A:").columns, 0);
    EXPECT_EQ(reader.Next("\tdef f(self):").columns, 8);
    // Two blanks reach column 2, the tab moves on to the next multiple of 8, and two more blanks
    // give 10; a tab counted as a fixed 8 would give 12.
    EXPECT_EQ(reader.Next("  \t  pass").columns, 10);
}

}  // namespace
