using System;

namespace Sql
{
    public static class Queries
    {
        public const string Select = @"
SELECT ""name"", ""price""
FROM products
WHERE id = { 1 }
}";
        public static string Path = @"C:\temp\";
        public static string Quoted = @"say ""hi"" }
class Hidden {
""";
        public static string Find() { return Select + Path; }
    }

    class Next { int x; }
}
