package Shop;
use strict;
use warnings;
use constant { RED => 1, BLUE => 2 };
use constant DEBUG => 0;

sub new {
    my ( $class, %args ) = @_;
    return bless {%args}, $class;
}

sub OnBuy { 1 }

BEGIN {
    no strict 'refs';
    *{ __PACKAGE__ . '::GetCount' } = sub { 2 };
}
*OnOpen = \&OnBuy;
sub Cart::add { 3 }

package Shop::Row {
    sub cells { 4 }
}

sub after_row { 5 }

package Cart;

sub take { 6 }

1;
