package Shop;
while (<>) {
    chomp;
} /'/ && do { print 1 };
sub OnOk { }
package Shop;
sub a {
    my $x = 'it;
    1;
}
sub b { }
package Shop;
sub a {
    my $x = "a
    }";

package Shop;
sub a {
    my $x = "{
    ";
}
}
package Shop;
sub a {
    $q[$#q + 1] = $m[$#m] + 1;
    $s[$#s] = $#y + $#tr + $#{q} + $#$m;
}
sub OnBuy { }
sub b { $x = 1 + 2 }
package Shop;
eval q{ sub OnPrint { 1 } };
eval 'sub OnSave { \'s\' }';
eval "sub OnLoad { 3 }";
eval qq{
  sub OnClose { 4 }
};
eval(q(sub OnOpen { 5 }));
eval q{ package Other; sub Note { } };
sub after { }
package Shop;
eval "sub $name { 1 }";
BEGIN { *{__PACKAGE__ . "::$_"} = sub { 1 } for qw(a b) }
for my $n (qw(a b)) { *$n = sub { } }
sub after { }
package Shop;
BEGIN { *{__PACKAGE__ . '::GetCount'} = sub { 1 } }
no strict 'refs';
*{ __PACKAGE__ . "::Total" } = \&GetCount;
for my $method (qw(a b)) {
    *{__PACKAGE__ . "::$method"} = sub { 1 };
}
package Other;
sub b { }
