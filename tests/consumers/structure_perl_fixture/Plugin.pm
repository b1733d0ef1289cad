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

# A string eval that names no sub of this package: an anonymous sub, in a
# package of its own.
sub sandboxed {
    my $source = shift;
    return eval "use utf8;package " . __PACKAGE__ . "::Sandbox;sub{$source\n}";
}

1;
