package Shop;
sub new { }
sub Cart::add { }
*OnOpen = \&open_it;
use constant DEBUG => 0;
use constant { RED => 1, 'BLUE' => [ 2, 3 ], GREEN => { a => 4 } };
package Cart 1.2;
sub take;
*{'Cart::OnSave'} = sub { };
*{"on_$name"} = sub { };
sub Receipt { }
package Shop;
sub a { }
sub main::Cash { }
package main;
sub Gift { }
package Outer {
    package Outer::Row {
        sub OnOpen { }
    }
    sub OnSave { }
}
sub main_sub { }
package Shop;
{ package Money; sub new { } }
sub buy { }
{
    package Cart;
    sub add { }
}
# the classes go here
1;
sub run {
    package Inner;
    sub helper { }
}
sub after { }
package Shop;
format STDOUT =
Joe's Corner Shop
.
sub OnOpen { }
format =
.
package Cart;
package Shop;
my %h = ( package => 1, sub => 2 );
$h{sub} = $x->package;
my sub hidden { }
print <<EOT;
sub OnOpen {
package Other;
EOT
my $y = $a *$b;
$x = 2 * 3;
package Shop;
sub a { }
}
sub b { }
