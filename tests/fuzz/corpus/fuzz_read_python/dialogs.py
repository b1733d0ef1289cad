import wx


class BuyDialog(wx.Dialog):
    def __init__(self, parent):
        wx.Dialog.__init__(self, parent, -1, "Buy")
        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=wx.ID_OK)

    def OnBuy(self, event):
        event.Skip()


def make(parent):
    return BuyDialog(parent)
