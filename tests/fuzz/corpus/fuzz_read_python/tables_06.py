class Shop:
    def Use(self):
        global SHARED
        nonlocal_thing = 1
    for k in range(2): pass
    try:
        import json as codec
    except ImportError:
        codec = None
class Buy(wx.Dialog):
    pass
Buy.OnOpen = _open
if wx:
    Buy.GetName, other = f, g
def install():
    Buy.OnLater = f
Buy.OnSave: object = f
Buy.Rows.size = 2
buy.OnBuy = f
class Shop:
    class Buy: pass
Buy.OnOpen = f
Shop.Buy.OnBuy = f
Shop.count += 1
class Mode:
    match sys.platform:
        case 'win32' as OnWindows:
            pass
        case other:
            def OnOther(self): pass
x = 1
class Shop:
    ＯｎＢｕｙ = 1
    def OnConﬁrm(self): pass
    𝐀 = 1
class Café:
    größe = 1
    μ = 2
    µs = 3
class A:
    def f(self):
        pass
  def g(self):
        pass
class A:
        x = 1
	y = 2
