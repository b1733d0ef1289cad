using System;

namespace Errors
{
    [Serializable]
    public class ShopException : Exception
    {
        public int Code { get; }
        public ShopException(string message, int code) : base(message) { Code = code; }
        public ShopException() : this("shop", 0) { }
    }

    public class Guard
    {
        public static void NotNull(object o, string name)
        {
            if (o == null) throw new ArgumentNullException(name);
        }
        public int Safe(Func<int> f)
        {
            try { return f(); }
            catch (ShopException e) when (e.Code > 0) { return e.Code; }
            catch (Exception) { return -1; }
            finally { Console.WriteLine("}"); }
        }
    }
}
