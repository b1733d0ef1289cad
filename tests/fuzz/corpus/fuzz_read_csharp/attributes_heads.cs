using System;
using System.Runtime.InteropServices;
using System.Diagnostics;

namespace Native
{
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Method, AllowMultiple = true)]
    public sealed class NoteAttribute : Attribute
    {
        public NoteAttribute(string text) { Text = text; }
        public string Text { get; }
    }

    [Note("first"), Note("second")]
    [Serializable]
    public
    abstract
    class
    Device
        : MarshalByRefObject,
          IDisposable
    {
        [DllImport("libc", EntryPoint = "getpid")]
        static extern int GetPid();

        [Conditional("TRACE")]
        protected void Trace(string s) { }

        public abstract void Open();
        public virtual void Dispose() { }
        [return: MarshalAs(UnmanagedType.Bool)]
        protected internal virtual bool Ready() => true;
    }

    [StructLayout(LayoutKind.Sequential)]
    struct TimeVal { public long Seconds; public long Micro; }
}
