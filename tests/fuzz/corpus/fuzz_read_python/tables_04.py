if sys.platform == 'win32':
    class Shop: pass
else:
    def Shop(): pass
for i, (k, v) in items: pass
with open(p) as f, lock:
    while (n := f.read()): pass
with (open(a) as src,
      open(b) as dst):
    pass
try:
    pass
except (OSError, ValueError) as error:
    pass
@decorate
def Handler(): pass
async def Fetch():
    local = 1
def SetUp():
    global configured, other
    configured = True
    def inner():
        other = 1
def Count():
    total = 0
    def add():
        nonlocal total
        total = 1
type Alias = list[int]
type Pair[T] = tuple[T, T]
type = 3
type(x)
