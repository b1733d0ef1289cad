P[2-2]: a
P[6-12]: b c
top: P Other P
class D {
#if DEBUG
  void OnOpen() { }
#else
  void OnTrace() { }
  int x = ];
#endif
}
D[1-8]: OnOpen
top: D
doubt 6: a declaration the reader can't follow to its end
class Settings {
  public void Load() {
#if DEBUG
    if (verbose) {
#endif
      Log();
#if DEBUG
    }
#endif
  }
  string Name { get {
#if TRACE
    if (on) {
#else
    {
    {
#endif
    return null; }
#if TRACE
    }
#else
    }}
#endif
  }
}
class BuyDialog { void OnBuy() { } }
Settings[1-25]: Load Name
BuyDialog[26-26]: OnBuy
top: Settings BuyDialog
doubt 3 [2-10 body]: the lines of this #if leave the braces at another depth than a build without them does
doubt 7 [2-10 body]: the lines of this #if leave the braces at another depth than a build without them does
doubt 12 [11-24 body]: the branches of #if and #else leave the braces at different depths
doubt 19 [11-24 body]: the branches of #if and #else leave the braces at different depths
class A {
  void M() {
#if X
    if (a) {
#endif
  }
  void N() { }
}
}
A[1-9]: M
top: A
doubt 3: the lines of this #if leave the braces at another depth than a build without them does
class JValue {
  static int Compare(JTokenType type, object objA, object objB) {
    switch (type) {
      case JTokenType.Date:
#if HAVE_DATE_TIME_OFFSET
        if (objA is DateTime dateA) {
#else
          DateTime dateA = (DateTime)objA;
#endif
          return dateA.CompareTo((DateTime)objB);
#if HAVE_DATE_TIME_OFFSET
        } else {
          return ((DateTimeOffset)objA).CompareTo(objB);
        }
#endif
      default:
        return 0;
    }
  }
#if HAVE_DATE_TIME_OFFSET
  void OnOffset() { }
#else
  void OnDate() { }
#endif
}
class Other { }
