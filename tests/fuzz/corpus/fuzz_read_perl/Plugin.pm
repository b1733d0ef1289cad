package Plugin::Base;

sub check { 1 }

package Plugin;

BEGIN {
    my $parent = 'Plugin::Base';
    eval 'sub Check { my $s = shift; ' . $parent . '::check($s); }';
}

sub run { 2 }

package Plugin::Other;

sub other { 3 }

1;
