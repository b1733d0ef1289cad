#define TRACE_ON
using System;

namespace Build
{
    public class Config
    {
#if TRACE_ON
        public bool Trace = true;
#elif VERBOSE
        public bool Verbose = true;
#else
        public bool Quiet = true;
#endif

#if RELEASE && !DEBUG
        public string Mode() => "release";
#else
        public string Mode() { return "debug"; }
#endif
        // Braces of both branches balance alike.
        public int Level()
        {
#if TRACE_ON
            if (Trace) {
                return 2;
            }
#endif
            return 1;
        }
    }
}
