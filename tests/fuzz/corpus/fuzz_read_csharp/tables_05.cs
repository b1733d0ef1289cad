JValue[1-25]: Compare OnOffset OnDate
Other[26-26]:
top: JValue Other
doubt 5 [2-19 body]: the branches of #if and #else leave the braces at different depths
doubt 11 [2-19 body]: the lines of this #if leave the braces at another depth than a build without them does
class A {
  void M() {
#if OPEN
    if (a) {
#endif
      Run();
#if CLOSE
    }
#endif
  }
  void N() { }
}
A[1-12]: M N
top: A
doubt 3: the lines of this #if leave the braces at another depth than a build without them does
doubt 7: the lines of this #if leave the braces at another depth than a build without them does
class A {
  void M() {
#if NET && !MONO
    using (Lock()) {
#elif MONO == true
    Wait();
#endif
      Run();
#if !(MONO || !NET) // the lock's end
    }
#endif
  }
}
A[1-13]: M
top: A
doubt 3 [2-12 body]: the lines of this #if leave the braces at another depth than a build without them does
doubt 9 [2-12 body]: the lines of this #if leave the braces at another depth than a build without them does
class A {
  void M() {
#if NET && !MONO
    using (Lock()) {
#elif MONO == true
    Wait();
#endif
      Run();
#if NET
    }
#endif
  }
}
A[1-13]: M
top: A
doubt 3: the lines of this #if leave the braces at another depth than a build without them does
doubt 9: the lines of this #if leave the braces at another depth than a build without them does
class A {
  void M() {
#if (DEBUG
    if (a) {
#endif
#if (DEBUG
    }
#endif
  }
}
