E[1-1]:
top: E
doubt 2: a closing brace that closes no block
class F : Base
{
  void A() { }
#region Joe's
/* class X { */ class G { // {
  #region m
  void A() { } // }
  #endregion
}
#endregion
class V {
  string a = @"""C:\Program Files\shop.exe"" --run";
  string b = $@"""{a}"" run";
  string c = @$"""{a}""";
  void OnBuy() { }
}
class W { }
V[1-6]: a b c OnBuy
W[7-7]:
top: V W
unsafe class P {
  delegate*<string, int> f;
  delegate* unmanaged[Cdecl]<int, void> g;
  void OnBuy() { }
}
class Q { }
P[1-5]: f g OnBuy
Q[6-6]:
top: P Q
class MyFrame(string title, int width) : Frame(title)
{
  void OnBuy() { }
}
struct Size(int w, int h) { }
record Point(int X, int Y);
