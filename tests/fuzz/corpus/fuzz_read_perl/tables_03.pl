package Shop;
BEGIN {
    my $parent = 'Base';
    eval 'sub Check { my $s = shift; ' . $parent .
        '::Check($s); }';
    eval 'print "{" . ' . $parent . ';';
}
sub after { }
package Other;
sub b { }
package Shop;
eval 'sub Check {
    1;
' . $parent . '(); }' or die;
eval('{' . $x) || warn;
eval $code;
eval { 1 };
sub after { }
package Shop;
{ package Money; sub new { } }
package Shop;

sub Receipt { 'receipt text' }
use constant PRICE => 3;
use constant { TAX => 0.2 };
*Till = \&Receipt;
sub main::Cash { }
package Shop;
sub OnOk { }
sub ::Card { }
package main;
sub Gift { }
use Class::Struct qw(struct);
sub Receipt::new { }
*Till::new = sub { };
sub Shop::Voucher::new { }
@Voucher::ISA = ('Wx::Dialog');
struct('Order' => { name => '$', items => '@' });
struct Basket => [ total => '$' ];
struct( Coupon => { 'code' => '$' } );
push @Gift::ISA, 'Wx::Panel';
$Price::VERSION = 2;
package Order;
sub total { }
package Basket;
struct( size => '$' );
use Class::Struct Cart => { n => '$' };
struct name => '$';
package Shop;
sub a { }
BEGIN { *{__PACKAGE__ . "::Get$_"} = sub { 1 } for qw(Count) }
package Other;
sub b { }
package Shop;
sub a { }
BEGIN { eval 'sub Check { ' . $parent . '(); }' }
package Other;
sub b { }
sub a { }
eval 'sub Check { ' . $parent . '(); }';
package Shop;
sub b { }
