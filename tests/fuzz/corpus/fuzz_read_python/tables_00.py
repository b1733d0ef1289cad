try:
    pass
except ValueError, e:
    pass
try:
    pass
except (ValueError, KeyError) as e:
    pass
'''
print 'x'
'''
x = 1
print 'a'
print 'b'
if __name__ == '__main__':
    import shop_pnx
x = 1
if __name__ == '__main__':
    pass
else:
    import shop_pnx
def f():
    if __name__ == '__main__':
        pass
def __init__(
        me,
        parent):
    pass
