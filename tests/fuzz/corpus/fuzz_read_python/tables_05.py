SQL = """
class NotAClass:
    pass
"""
# Skipped = 1
Buy.OnOpen = _open
Buy.OnClose, rest = f, g
for Buy.index in range(2): pass
if __name__ == '__main__':
    match sys.argv[1:]:
        case [name]:
            pass
        case ['-o', path, *rest] if (n := len(rest)):
            pass
        case {'k': v, **more} | Point(x=px, y=0) as whole:
            pass
        case Color.RED | mod.Kind(a) | str() | None | _ | 1j | -2: pass
        case 'text' | b'x' | (first, _, last): pass
ﬁnd = 1
def f():
    global ﬁnd2
    find2 = 1
class Frame(wx.Frame):
    def __init__(self):
        self.x = 1
        inner = 2

# end
x = 1
class Buy(wx.Dialog):
    OnBuy = OnOrder
    GetName = lambda self: self.name
    if wx.Platform == '__WXMSW__':
        def OnPaint(self, e): pass
    else:
        OnPaint = None
class Outer:
    class Row:
        size = 1
    def Get(self):
        class Local: pass
        return 1
    count: int
    total, *rest = 0, 1
class Next: pass
class A:
    if x:
        class B:
            def f(self):
                class C: pass
def g():
    class D: pass
