A[1-10]: M
top: A
doubt 3: the lines of this #if leave the braces at another depth than a build without them does
doubt 6: the lines of this #if leave the braces at another depth than a build without them does
#if OLD
class A { int a; class In { void OnOld() { } } }
#else
class A {
  int b; void OnNew() { }
  class In { void OnNewer() { } }
}
#endif
A[2-2]: a In b OnNew
A.In[2-2]: OnOld OnNewer
top: A
class T {
  public TextCtrl Get\u004Eame() => null; int \U00000041ge; void \u0063lass() { }
  string s = "\u0041"; char c = '\u007B';
}
class \u0055 { }
T[1-4]: GetName Age class s c
U[5-5]:
top: T U
using System;
using Money = System.Decimal;
global using Id = int;
using static System.Math;
extern alias Old;
using unsafe Ptr = int*;
namespace Shop {
  using Cash = Money;
  class A { }
}
using Shop;
// new classes below
var app = new ShopApp(
    1);
using var log = Open();
void Helper() { }
app.Run()
  ;

class ShopApp { }
ShopApp[10-10]:
top: ShopApp
statements to line 8
