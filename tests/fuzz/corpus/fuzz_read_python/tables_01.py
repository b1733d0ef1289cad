@staticmethod
def create(parent):
    pass
@classmethod
def create(cls, parent):
    pass
@other
def create(self):
    pass
import wx
from shop_pnx import (ID_GIFT,
    ID_OPEN)
x = 1
try:
    import shop_pnx as ui
except ImportError:
    pass
from typing import TYPE_CHECKING
if TYPE_CHECKING:
    from shop_pnx import ID_BUY, ID_OPEN
import typing
if typing.TYPE_CHECKING:
    import shop_pnx as ui
x = 1
if False:
    if x:
        from shop_pnx import *
    y = 2
