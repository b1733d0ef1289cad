"""The structure check's own small program: classes whose ends, outer
classes and members a broken reading gets wrong."""
import wx
from typing import TYPE_CHECKING

if TYPE_CHECKING:
    from shop_pnx import ID_BUY


class Cart:
    """Its end is the line before the next statement."""
    count = 0

    class Line:
        price = 1
        # a comment that stays the nested class's

    def add(self, item):
        self.items = [item]

        class Local:
            pass
        return Local

# a comment at the module's level: still Cart's lines, up to TAX
TAX = 0.2


class Order(Cart):
    if TAX:
        class Receipt:
            total = 0
    match TAX:
        case 0.2:
            rate = "normal"
