if wx:
    pass
elif TYPE_CHECKING:
    from shop_pnx import *
if wx:
    pass
elif False:
    import shop_pnx as ui
x = 1
if wx:
    pass
elif TYPE_CHECKING:
    pass
else:
    import shop_pnx as ui
if TYPE_CHECKING:
    pass
else:
    from shop_pnx import *
if TYPE_CHECKING:
    pass
from shop_pnx import *
if TYPE_CHECKING:
    from shop_pnx import ID_OPEN
from shop_pnx import ID_GIFT
def f():
    import shop_pnx as ui
    x = 1
def f():
    x = 1
    import shop_pnx as ui
