class A:
	x = 1
	y = 2
NAME = 'not closed
class A: pass
PATH = 'C:\
'
match command:
    case x:
        y = 1
class A:
    match = 1
    def f(self, command):
        match command:
            case x:
                pass
python3 -c "import sys, unicodedata
for c in range(0x80, 0x110000):
    ch = chr(c)
    if ('a' + ch).isidentifier():
        folded = unicodedata.normalize('NFKC', ch)
        sys.stdout.write('%x %s\n' % (c, ' '.join('%x' % ord(f) for f in folded)))"
