package Shop;
eval 'sub Check {';
sub after { }
package Other;
package Shop;
sub a { }
package main;
*$name = sub { };
package Other;
sub b { }
package Shop;
no strict 'refs';
*{"on_$_"} = sub { } for qw(a b);
package Shop;
eval "sub Get$name { }";
package Other;
sub a { }
*$name = sub { };
package Shop;
sub b { }
package Shop;
*{"${class}::$name"} = sub { };
package Other;
