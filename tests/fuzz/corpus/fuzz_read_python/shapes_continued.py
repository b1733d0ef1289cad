# Lines continued after ",\", the generated module imported by importlib,
# globals, annotations, a class of two bases.
import importlib
import wx
shop_pnx = importlib.import_module("shop_pnx")
gui = __import__("wx")
from shop_pnx import (BuyDialogFunc,
                      ID_BUY)

total: int = 0
prices = [1, 2,\
          3]
if total:
    from wx import Dialog as Base, \
        Panel
else:
    Base = wx.Dialog

def reset():
    global total, count
    total = 0
    def inner():
        nonlocal total
        total += 1

class Receipt(Base,\
              object):
    lines: list = []
    def __init__(self, parent, id, title,\
                 pos = wx.DefaultPosition):
        Base.__init__(self, parent, id, title,
                      pos)

        # PNX: dialog function BuyDialogFunc for Receipt
        BuyDialogFunc( self, True )

        # PNX: handler declarations for Receipt
        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=shop_pnx.ID_BUY)

    # PNX: methods for Receipt

    # PNX: handler implementations for Receipt

    def OnBuy(self, event) -> None:
        event.Skip()

async def later():
    await reset()

adder = lambda x, \
    y: x + y
