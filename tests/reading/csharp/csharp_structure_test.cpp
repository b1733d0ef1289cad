// The C# reading of a user's file: its types with their lines and members,
// its top-level names, and the doubts where the preprocessor's branches
// leave the braces at different depths.
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Name[head-end]: member member", lines counted from 1, the end the type's
// last line; nested types as "Outer.Inner[...]"; then "top: ...", the last
// line of the top-level statements and "doubt N [first-last]: reason"
// lines (the lines only for a doubt bounded to them, "body" after them for
// one member's body).
std::string CSharpReading(const char* text)
{
    // The text is built from this one result, and `outer` values are indexes into its `classes`,
    // so the list has to stay as the reader returned it. Starts in the result count lines from 0,
    // while ends are one past the last line. That is why only starts get a +1 below: the range 1
    // to 12 prints as [2-12], the second line to the twelfth.
    const SourceStructure read = ReadCSharpStructure(TextLines(text));
    std::string out;
    // Types are printed in the reader's own order, without sorting. The whole string is compared,
    // so that order is tested too: the rows expect Outer before Outer.Row and Outer.Kind.
    for (const DeclaredClass& declared : read.classes) {
        // A copy of the type's own name, since the loop below puts the enclosing names in front of
        // it.
        std::string name = declared.name.ToStdString();
        // Walks from the type outward, from the innermost enclosing type to the outermost, and
        // puts each name in front. A negative index means no enclosing type, and it is tested
        // before the cast to size_t, where it would turn into a huge index. For Row in Outer,
        // `outer` is 0, so the name becomes "Outer.Row"; Outer's own `outer` is negative and ends
        // the walk. The loop counts on each chain reaching such a type.
        for (int outer = declared.outer; outer >= 0; outer = read.classes[static_cast<size_t>(outer)].outer)
            name = read.classes[static_cast<size_t>(outer)].name.ToStdString() + "." + name;
        out += name + "[" + std::to_string(declared.head + 1) + "-" + std::to_string(declared.end) + "]:";
        // The space goes before each name, so a type without members ends right at the colon, as
        // in "E[1-1]:". A nested type shows up twice: as a member of its outer type here, and with
        // an entry of its own under the qualified name.
        for (const DeclaredName& member : declared.members)
            out += " " + member.name.ToStdString();
        // Ends the type's entry, so that "top:" starts a line of its own. A text without types
        // would begin with "top:" directly.
        out += "\n";
    }
    // Written even when there are no names, so the types' part and the names' part stay apart in
    // every expected text.
    out += "top:";
    // Names are printed as often as the reader lists them. Two partial parts in one build give
    // "top: P P", while one type written in both branches of an #if and #else gives a single "A".
    // A dotted namespace counts as one name per part: Shop.Orders gives Shop and Orders.
    for (const DeclaredName& top : read.topNames)
        out += " " + top.name.ToStdString();
    if (read.statementsEnd >= 0)
        out += "\nstatements to line " + std::to_string(read.statementsEnd);
    // Each doubt brings its own newline in front, so the reading never ends in one and a reading
    // without doubts stops after the names. A row that lists no doubt therefore also checks that
    // none was raised.
    for (const StructureDoubt& doubt : read.doubts) {
        // This is the line that gave rise to the doubt, counted from 0 in the result. It is
        // separate from the range below, which tells how far the doubt reaches.
        out += "\ndoubt " + std::to_string(doubt.line + 1);
        // A negative `first` means the doubt holds for the whole file, and then no range is
        // printed. With a range, " body" tells one member's body from a whole type: [2-10 body] is
        // the method Load alone, [1-5] the class G. Two #if groups that open and close a brace
        // under the same condition get the bounded form. With OPEN and CLOSE as their symbols the
        // form is "doubt 3:", as one may be defined without the other.
        if (doubt.first >= 0)
            out += " [" + std::to_string(doubt.first + 1) + "-" + std::to_string(doubt.end) +
                   (doubt.memberBody ? " body]" : "]");
        // The reason is compared word for word, so a change to the reader's wording has to be made
        // in the rows below as well.
        out += ": " + doubt.reason.ToStdString();
    }
    // Types, names, statements and doubts come back as one string, so a single comparison covers
    // them all and a failure prints the whole reading beside the expected one.
    return out;
}

// Filled by position from the rows below. All three fields have the same type, so the compiler
// won't notice two of them swapped; only a failing row would show it.
struct CSharpStructureCase
{
    // Printed only when the row fails. All rows share one test, so this is what tells which of
    // them it was.
    const char* name;
    // The C# source to read, ended by its first null character, as a plain pointer carries no
    // length.
    const char* text;
    // The exact text CSharpReading has to return, with its spaces and newlines and with no newline
    // at the end.
    const char* expected;
};

// Adjacent literals join with nothing between them, so each source line needs its own "\n"; one
// left out would merge two lines and shift the numbers after it. In the Settings row BuyDialog is
// the 26th line, hence [26-26]. Backslashes meant for C# are doubled, or the C++ compiler would
// take the escape itself. A "\x" escape runs on over all hex digits that follow: the byte order
// mark ends cleanly because "#" is none, but a letter from a to f there would be drawn into it.
const CSharpStructureCase kCSharpStructureCases[] = {
    {"members of every kind, generic head over lines",
     "namespace Shop.Orders {\n"
     "  [Serializable] public sealed partial class Cart<T>\n"
     "      : Base<T>, IDisposable where T : class, new()\n"
     "  {\n"
     "    int a, b = 2; Dictionary<int, string> c = new Dictionary<int, string>(), d;\n"
     "    public event EventHandler Changed; public string Name { get; set; } = \"}\";\n"
     "    public int Size => a; public int this[int i] { get { return i; } }\n"
     "    public Cart() : base(1) { } ~Cart() { } void IDisposable.Dispose() { }\n"
     "    public static Cart<T> operator +(Cart<T> x, Cart<T> y) => x;\n"
     "    public (int, int) Pair() { return (1, 2); } T Make<U>(U u) where U : struct { return null; }\n"
     "    const int K1 = 1, K2 = 2; public delegate void Done();\n"
     "  }\n"
     "  delegate int Pick(string s);\n"
     "}",
     "Cart[2-12]: a b c d Changed Name Size Item Pair Make K1 K2 Done\n"
     "top: Shop Orders Cart Pick"},
    {"nested types and local functions lend the outer type no name",
     "class Outer {\n"
     "  struct Row { void OnSave() { } }\n"
     "  enum Kind { A, [Obsolete] B = 2 }\n"
     "  void Count() { int OnLocal(int x) { return x; } Action f = () => { OnLambda(); }; }\n"
     "}",
     "Outer[1-5]: Row Kind Count\nOuter.Row[2-2]: OnSave\nOuter.Kind[3-3]: A B\ntop: Outer"},
    {"partial parts each an entry",
     "partial class P { void A() { } }\npartial class P { void B() { } }",
     "P[1-1]: A\nP[2-2]: B\ntop: P P"},
    {"strings in holes of interpolated verbatim strings",
     "class S {\n"
     "  string J(bool g) => $@\"{{ \"\"gift\"\": {(g ? \"true\" : \"false\")} }}\";\n"
     "  string Q(string s) => $@\"{s.Replace(@\"\"\"\", @\"\\\"\"\")}\";\n"
     "  void OnBuy() { }\n"
     "}",
     "S[1-5]: J Q OnBuy\ntop: S"},
    {"#if branches each closing the method: read first, names of both counted",
     "class D {\n"
     "  void OnOpen() {\n"
     "#if DEBUG\n"
     "    Log();\n"
     "  }\n"
     "  void Trace() { }\n"
     "#else\n"
     "  }\n"
     "  void Quiet() { }\n"
     "#endif\n"
     "  void OnClose() { }\n"
     "}",
     "D[1-12]: OnOpen Trace Quiet OnClose\ntop: D"},
    {"#if branches at different depths are a doubt",
     "class D {\n"
     "#if DEBUG\n"
     "  void OnOpen() {\n"
     "#else\n"
     "  void OnOpen() { }\n"
     "#endif\n"
     "  }\n"
     "}",
     "D[1-8]: OnOpen\ntop: D\ndoubt 2: the branches of #if and #else leave the braces at different depths"},
    {"#if without #else that opens a brace is a doubt",
     "class D {\n#if X\n  }\n#endif\n}",
     "D[1-3]:\ntop: D\ndoubt 2: the lines of this #if leave the braces at another depth than a build without them "
     "does\n"
     "doubt 5: a closing brace that closes no block"},
    {"a closing brace too many is a doubt", "class E { }\n}", "E[1-1]:\ntop: E\ndoubt 2: a closing brace that closes no block"},
    {"a file that ends inside a class reads up to its end", "class F : Base\n{\n  void A() { }", "F[1-3]: A\ntop: F"},
    {"regions and comments are no code",
     "#region Joe's\n/* class X { */ class G { // {\n  #region m\n  void A() { } // }\n  #endregion\n}\n#endregion",
     "G[2-6]: A\ntop: G"},
    // A verbatim string may start with an escaped quote: it is no raw string.
    {"verbatim strings that start with an escaped quote",
     "class V {\n"
     "  string a = @\"\"\"C:\\Program Files\\shop.exe\"\" --run\";\n"
     "  string b = $@\"\"\"{a}\"\" run\";\n"
     "  string c = @$\"\"\"{a}\"\"\";\n"
     "  void OnBuy() { }\n"
     "}\n"
     "class W { }",
     "V[1-6]: a b c OnBuy\nW[7-7]:\ntop: V W"},
    {"a function pointer type",
     "unsafe class P {\n"
     "  delegate*<string, int> f;\n"
     "  delegate* unmanaged[Cdecl]<int, void> g;\n"
     "  void OnBuy() { }\n"
     "}\n"
     "class Q { }",
     "P[1-5]: f g OnBuy\nQ[6-6]:\ntop: P Q"},
    {"a primary constructor's parameters are no members, a record's are",
     "class MyFrame(string title, int width) : Frame(title)\n"
     "{\n"
     "  void OnBuy() { }\n"
     "}\n"
     "struct Size(int w, int h) { }\n"
     "record Point(int X, int Y);",
     "MyFrame[1-4]: OnBuy\nSize[5-5]:\nPoint[6-6]: X Y\ntop: MyFrame Size Point"},
    {"strings in the holes of interpolated strings",
     "class H {\n"
     "  string a = $@\"{(on ? \"(\" : \"x\")}\";\n"
     "  string b = $\"{(on ? \"{\" : \"}\")}\";\n"
     "  string c = $\"{Name(\"}\" + $\"{\"{\"}\")}\" + '{';\n"
     "}\n"
     "class I { }",
     "H[1-5]: a b c\nI[6-6]:\ntop: H I"},
    {"commas of type arguments in a field's value part no declarators",
     "class G {\n"
     "  Queue<Tuple<T1, T2, T3>> q = new Queue<Tuple<T1, T2, T3>>(), r;\n"
     "  bool a = b < c, d = e > f;\n"
     "}",
     "G[1-4]: q r a d\ntop: G"},
    {"an #else inside an #if without #else counts",
     "#if UNITY\n"
     "class U {\n"
     "#if NEW\n"
     "  int x;\n"
     "#else\n"
     "  int y;\n"
     "#endif\n"
     "}\n"
     "#endif",
     "U[2-8]: x y\ntop: U"},
    {"a byte order mark before an #if and a namespace",
     "\xEF\xBB\xBF#if NET\nnamespace Shop {\n  class A { void OnBuy() { } }\n}\n#endif",
     "A[3-3]: OnBuy\ntop: Shop A"},
    {"arrays and tuples in the base types",
     "class A<T> : Base<T[]>, IList<(int a, string b)> { int c; }\nclass B { }",
     "A[1-1]: c\nB[2-2]:\ntop: A B"},
    {"another branch's members join the part of the same head",
     "#if A\n"
     "partial class P { int a; }\n"
     "#else\n"
     "class Other { }\n"
     "#endif\n"
     "partial class P {\n"
     "#if A\n"
     "  int b;\n"
     "#else\n"
     "  int c;\n"
     "#endif\n"
     "}",
     "P[2-2]: a\nP[6-12]: b c\ntop: P Other P"},
    {"a later #if branch the reader can't follow is a doubt",
     "class D {\n"
     "#if DEBUG\n"
     "  void OnOpen() { }\n"
     "#else\n"
     "  void OnTrace() { }\n"
     "  int x = ];\n"
     "#endif\n"
     "}",
     "D[1-8]: OnOpen\ntop: D\ndoubt 6: a declaration the reader can't follow to its end"},
    // An #if that cuts an "if" in two inside a method leaves only that
    // method unread: the class around it and the other classes are read.
    {"#if without #else around an if's head in a method: a doubt of that body",
     "class Settings {\n"
     "  public void Load() {\n"
     "#if DEBUG\n"
     "    if (verbose) {\n"
     "#endif\n"
     "      Log();\n"
     "#if DEBUG\n"
     "    }\n"
     "#endif\n"
     "  }\n"
     "  string Name { get {\n"
     "#if TRACE\n"
     "    if (on) {\n"
     "#else\n"
     "    {\n"
     "    {\n"
     "#endif\n"
     "    return null; }\n"
     "#if TRACE\n"
     "    }\n"
     "#else\n"
     "    }}\n"
     "#endif\n"
     "  }\n"
     "}\n"
     "class BuyDialog { void OnBuy() { } }",
     "Settings[1-25]: Load Name\nBuyDialog[26-26]: OnBuy\ntop: Settings BuyDialog\n"
     "doubt 3 [2-10 body]: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 7 [2-10 body]: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 12 [11-24 body]: the branches of #if and #else leave the braces at different depths\n"
     "doubt 19 [11-24 body]: the branches of #if and #else leave the braces at different depths"},
    // A lambda in a field's initializer or an expression body is a member's
    // body too: an #if that moves braces only inside it leaves that member
    // unsure, not the file.
    {"#if without #else in a field initializer's lambda: a doubt of that lambda",
     "class Shop {\n"
     "  Action<int> onBuy = count => {\n"
     "#if DEBUG\n"
     "    if (count > 0) {\n"
     "#endif\n"
     "      Log(count);\n"
     "#if DEBUG\n"
     "    }\n"
     "#endif\n"
     "  }, onSell = null;\n"
     "  Func<object> Count => () => new[] {\n"
     "#if TRACE\n"
     "    new[] {\n"
     "#endif\n"
     "    1\n"
     "#if TRACE\n"
     "    }\n"
     "#endif\n"
     "  };\n"
     "  void OnBuy() { }\n"
     "}",
     "Shop[1-21]: onBuy onSell Count OnBuy\ntop: Shop\n"
     "doubt 3 [2-10 body]: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 7 [2-10 body]: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 12 [11-19 body]: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 16 [11-19 body]: the lines of this #if leave the braces at another depth than a build without them does"},
    {"#if in a method whose other build ends the method elsewhere: a doubt of the file",
     "class A {\n"
     "  void M() {\n"
     "#if X\n"
     "    if (a) {\n"
     "#endif\n"
     "  }\n"
     "  void N() { }\n"
     "}\n"
     "}",
     "A[1-9]: M\ntop: A\n"
     "doubt 3: the lines of this #if leave the braces at another depth than a build without them does"},
    // The compiler takes the branches of one symbol's groups together: a
    // switch case opens an "if" under #if and closes it under a later #if
    // of the same symbol. Only that method's body is unsure.
    {"#if/#else in a switch case, closed under a second #if: a doubt of that body",
     "class JValue {\n"
     "  static int Compare(JTokenType type, object objA, object objB) {\n"
     "    switch (type) {\n"
     "      case JTokenType.Date:\n"
     "#if HAVE_DATE_TIME_OFFSET\n"
     "        if (objA is DateTime dateA) {\n"
     "#else\n"
     "          DateTime dateA = (DateTime)objA;\n"
     "#endif\n"
     "          return dateA.CompareTo((DateTime)objB);\n"
     "#if HAVE_DATE_TIME_OFFSET\n"
     "        } else {\n"
     "          return ((DateTimeOffset)objA).CompareTo(objB);\n"
     "        }\n"
     "#endif\n"
     "      default:\n"
     "        return 0;\n"
     "    }\n"
     "  }\n"
     "#if HAVE_DATE_TIME_OFFSET\n"
     "  void OnOffset() { }\n"
     "#else\n"
     "  void OnDate() { }\n"
     "#endif\n"
     "}\n"
     "class Other { }",
     "JValue[1-25]: Compare OnOffset OnDate\nOther[26-26]:\ntop: JValue Other\n"
     "doubt 5 [2-19 body]: the branches of #if and #else leave the braces at different depths\n"
     "doubt 11 [2-19 body]: the lines of this #if leave the braces at another depth than a build without them does"},
    // Two symbols: a build may define one and not the other.
    {"an #if that opens and another symbol's #if that closes: a doubt of the file",
     "class A {\n"
     "  void M() {\n"
     "#if OPEN\n"
     "    if (a) {\n"
     "#endif\n"
     "      Run();\n"
     "#if CLOSE\n"
     "    }\n"
     "#endif\n"
     "  }\n"
     "  void N() { }\n"
     "}",
     "A[1-12]: M N\ntop: A\n"
     "doubt 3: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 7: the lines of this #if leave the braces at another depth than a build without them does"},
    // The conditions are read as the compiler reads them: "!(MONO || !NET)"
    // holds where "NET && !MONO" does, "NET" also where MONO is defined.
    {"conditions that hold together in every build: a doubt of that body",
     "class A {\n"
     "  void M() {\n"
     "#if NET && !MONO\n"
     "    using (Lock()) {\n"
     "#elif MONO == true\n"
     "    Wait();\n"
     "#endif\n"
     "      Run();\n"
     "#if !(MONO || !NET) // the lock's end\n"
     "    }\n"
     "#endif\n"
     "  }\n"
     "}",
     "A[1-13]: M\ntop: A\n"
     "doubt 3 [2-12 body]: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 9 [2-12 body]: the lines of this #if leave the braces at another depth than a build without them does"},
    {"conditions that part in a build: a doubt of the file",
     "class A {\n"
     "  void M() {\n"
     "#if NET && !MONO\n"
     "    using (Lock()) {\n"
     "#elif MONO == true\n"
     "    Wait();\n"
     "#endif\n"
     "      Run();\n"
     "#if NET\n"
     "    }\n"
     "#endif\n"
     "  }\n"
     "}",
     "A[1-13]: M\ntop: A\n"
     "doubt 3: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 9: the lines of this #if leave the braces at another depth than a build without them does"},
    {"a condition the compiler can't read: a doubt of the file",
     "class A {\n"
     "  void M() {\n"
     "#if (DEBUG\n"
     "    if (a) {\n"
     "#endif\n"
     "#if (DEBUG\n"
     "    }\n"
     "#endif\n"
     "  }\n"
     "}",
     "A[1-10]: M\ntop: A\n"
     "doubt 3: the lines of this #if leave the braces at another depth than a build without them does\n"
     "doubt 6: the lines of this #if leave the braces at another depth than a build without them does"},
    {"one type in both branches of #if and #else: the members of both",
     "#if OLD\n"
     "class A { int a; class In { void OnOld() { } } }\n"
     "#else\n"
     "class A {\n"
     "  int b; void OnNew() { }\n"
     "  class In { void OnNewer() { } }\n"
     "}\n"
     "#endif",
     "A[2-2]: a In b OnNew\nA.In[2-2]: OnOld OnNewer\ntop: A"},
    {"escapes in names spell their letters",
     "class T {\n"
     "  public TextCtrl Get\\u004Eame() => null; int \\U00000041ge; void \\u0063lass() { }\n"
     "  string s = \"\\u0041\"; char c = '\\u007B';\n"
     "}\n"
     "class \\u0055 { }",
     "T[1-4]: GetName Age class s c\nU[5-5]:\ntop: T U"},
    {"using aliases bind names of the file",
     "using System;\n"
     "using Money = System.Decimal;\n"
     "global using Id = int;\n"
     "using static System.Math;\n"
     "extern alias Old;\n"
     "using unsafe Ptr = int*;\n"
     "namespace Shop {\n"
     "  using Cash = Money;\n"
     "  class A { }\n"
     "}",
     "A[9-9]:\ntop: Money Id Ptr Shop Cash A"},
    {"an indexer that an attribute names is a doubt of its type's body only",
     "class G {\n"
     "  [System.Runtime.CompilerServices.IndexerName(\"Cell\")]\n"
     "  public int this[int i] => i;\n"
     "  void A() { }\n"
     "}\n"
     "class H {\n"
     "#if DEBUG\n"
     "  void B() { }\n"
     "#else\n"
     "  void C() { }\n"
     "#endif\n"
     "  int this[int i] => i;\n"
     "}",
     "G[1-5]: A\nH[6-13]: B C Item\ntop: G H\n"
     "doubt 3 [1-5]: an indexer whose name its IndexerName attribute gives in place of Item"},
    {"fixed buffers and events of several declarators",
     "unsafe struct F {\n"
     "  fixed int buf[4], more[2];\n"
     "  public fixed char name[8];\n"
     "  event Action E1 = null, E2;\n"
     "}",
     "F[1-5]: buf more name E1 E2\ntop: F"},
    {"top-level statements end where the last one does",
     "using Shop;\n"
     "// new classes below\n"
     "var app = new ShopApp(\n"
     "    1);\n"
     "using var log = Open();\n"
     "void Helper() { }\n"
     "app.Run()\n"
     "  ;\n"
     "\n"
     "class ShopApp { }",
     "ShopApp[10-10]:\ntop: ShopApp\nstatements to line 8"},
};

}  // namespace

// The whole table runs as one test, so a new row needs no registration of its own.
TEST(CSharpStructure, ReadsTypesMembersTopNamesAndDoubts)
{
    // EXPECT and not ASSERT, so that a failing row doesn't hide the results of the rows after it.
    // One side is a std::string, so the texts are compared and not the pointers.
    for (const CSharpStructureCase& c : kCSharpStructureCases)
        EXPECT_EQ(CSharpReading(c.text), c.expected) << c.name;
}

// Types nested deeper than any file nests them (each body is read by a call
// of its own): a doubt, not an exhausted stack.
TEST(CSharpStructure, NestingDeeperThanAnyFileIsADoubt)
{
    // Built at run time, as 20000 levels can't sensibly be written out as a row of the table.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "class A {\n";
    // As many closing braces as heads, so the text is balanced and its depth is the only unusual
    // thing about it.
    for (int i = 0; i < 20000; ++i)
        text += "}\n";
    // Goes through the same helper as the table, so the doubt is looked for in the same printed
    // form.
    const std::string read = CSharpReading(text.c_str());
    // Looks for the doubt alone, since the entries of the types read before it, with their long
    // qualified names, don't matter here. The colon right after 257 matters: a doubt bounded to
    // some lines would have " [" there, so this also checks that the doubt holds for the whole
    // file.
    EXPECT_NE(read.find("doubt 257: types and namespaces nested deeper than the reader follows"), std::string::npos)
        << read.substr(read.size() - 200);
}
