using System;
namespace Tiny { class A { int x; } class B { void F() { } } struct C { public int Y; } interface ID { void G(); } enum E { P, Q } }
class Outer { class In1 { class In2 { int deep; } } int z; }
