MyFrame[1-4]: OnBuy
Size[5-5]:
Point[6-6]: X Y
top: MyFrame Size Point
class H {
  string a = $@"{(on ? "(" : "x")}";
  string b = $"{(on ? "{" : "}")}";
  string c = $"{Name("}" + $"{"{"}")}" + '{';
}
class I { }
H[1-5]: a b c
I[6-6]:
top: H I
class G {
  Queue<Tuple<T1, T2, T3>> q = new Queue<Tuple<T1, T2, T3>>(), r;
  bool a = b < c, d = e > f;
}
#if UNITY
class U {
#if NEW
  int x;
#else
  int y;
#endif
}
#endif
﻿#if NET
namespace Shop {
  class A { void OnBuy() { } }
}
#endif
A[1-1]: c
B[2-2]:
top: A B
#if A
partial class P { int a; }
#else
class Other { }
#endif
partial class P {
#if A
  int b;
#else
  int c;
#endif
}
