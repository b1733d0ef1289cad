package Shop;
sub a {
    if (1) {
}

package # hidden
    Shop;
sub a { }
AUTOLOAD { }
sub BEGIN { }
use Switch;
package Shop;
sub a { }
use Switch;
package Shop;
sub a { 'it }
package Shop;
use constant { OLD => $] < 5.008, RED => 1 };
use constant
  { NEW => [ $] ], BLUE => 2 };
package Shop;
sub BuyDialog'OnHelp { }
my $id = $main'ID_GIFT;
sub OnOk { }
package BuyDialog;
sub Close { }
package Shop;
print <<\EOT . <<~\END;
sub Fake {
EOT
  Joe's
  END
sub OnOk { }
package Shop;
$x =~ s{(a)} # Joe's note
  {uc $1}gex;
sub OnOk { }
