using System;
using System.Text;

namespace Extensions
{
    public static class StringExtensions
    {
        public static string Reverse(this string s)
        {
            var sb = new StringBuilder();
            for (int i = s.Length - 1; i >= 0; i--) sb.Append(s[i]);
            return sb.ToString();
        }
        public static bool IsBlank(this string s) => string.IsNullOrWhiteSpace(s);
        static StringExtensions() { Cache = "{"; }
        static readonly string Cache;
    }
}
