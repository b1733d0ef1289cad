import wx


class BuyDialog(wx.Dialog):
    def __init__(self, parent):
        wx.Dialog.__init__(self, parent, -1, "Buy")
        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=wx.ID_OK)

    def OnBuy(self, event):
        event.Skip()


def make(parent):
    return BuyDialog(parent)


class Translated(wx.App):
    def OnInit(self):
        # The module's _ from here on: the global below covers the import.
        from gettext import gettext as _
        global _
        return True
