using System;
using wx;
using Money = System.Decimal;

namespace Shop.Till
{
    using Cash = System.Int64;

    // An #if that cuts an "if" in two leaves only this class unread.
    public class Settings
    {
        bool verbose = false;

        public Cash Load()
        {
#if TRACE
            if (verbose) {
#endif
                Console.WriteLine("load");
#if TRACE
            }
#endif
            return 1;
        }
    }

    public class Pri\u0063es
    {
        public Money \u0050rice = 1;
        public TextCtrl Get\u004Eame() { return null; }
        int \U00000041ge;
        void @class() { }
    }

#if OLD_TILL
    public class Receipt
    {
        public void OnPrint() { }
    }
#else
    public class Receipt
    {
        public void OnPrint() { }
        public void OnMail() { }
    }
#endif
}
