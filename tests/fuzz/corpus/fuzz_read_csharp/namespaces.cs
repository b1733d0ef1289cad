using System;
using IO = System.IO;

namespace Company.Product.Core
{
    namespace Inner
    {
        class Deep { void Method() { } }
    }

    public class Service { public void Run() { } }
}

namespace Company.Product.Extra
{
    using System.Text;

    class Helper { StringBuilder sb = new StringBuilder(); public string Text() => sb.ToString(); }
}

class GlobalType { public static int Count; }
