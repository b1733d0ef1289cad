def f():
    import shop_pnx as ui
def g():
    x = 1
def f():
    from shop_pnx import ID_GIFT
    x = 1
class C:
    import shop_pnx as ui
    def f(self):
        x = 1
import shop_pnx as ui
def f():
    x = 1
    import other as ui
from collections import (namedtuple as nt,
    OrderedDict)
from m import *
Panel4 = wx.Panel
MARK = "'''"
A = B = 1
a, (b, *c) = [d.e, f[0]] = x
total += 1
limit: int = 3
width: int
x.y = 1
z[0] = 2
if a == b or c <= d: pass
try:
    from wx import adv
except ImportError:
    adv = None
finally:
    done = 1
