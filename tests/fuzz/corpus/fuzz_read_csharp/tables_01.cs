Outer[1-5]: Row Kind Count
Outer.Row[2-2]: OnSave
Outer.Kind[3-3]: A B
top: Outer
P[1-1]: A
P[2-2]: B
top: P P
class S {
  string J(bool g) => $@"{{ ""gift"": {(g ? "true" : "false")} }}";
  string Q(string s) => $@"{s.Replace(@"""", @"\""")}";
  void OnBuy() { }
}
class D {
  void OnOpen() {
#if DEBUG
    Log();
  }
  void Trace() { }
#else
  }
  void Quiet() { }
#endif
  void OnClose() { }
}
class D {
#if DEBUG
  void OnOpen() {
#else
  void OnOpen() { }
#endif
  }
}
D[1-8]: OnOpen
top: D
doubt 2: the branches of #if and #else leave the braces at different depths
class D {
#if X
  }
#endif
}
D[1-3]:
top: D
doubt 2: the lines of this #if leave the braces at another depth than a build without them does
doubt 5: a closing brace that closes no block
