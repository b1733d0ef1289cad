# What perl itself says of the names decider_members_perl asks of its
# classes: with Moose, Moo, Mouse and Class::Accessor's kin loaded once,
# each file is run with "do" in one process (their packages' names
# differ), then each class is asked ->can(NAME) of each name. Prints "FILE
# PACKAGE NAME 0|1" a name, or "DIED FILE MESSAGE" for a file that did not
# load.
# DIR/lib is in @INC (the modules the classes take from); with --toolkit,
# wxPerl is loaded too (which needs a display).
# Usage: perl members_perl_can.pl DIR [--toolkit] (DIR/candidates.txt
# lists the names)
use strict;
use warnings;
require Moose;
require Moo;
require Mouse;
require Class::Accessor;
require Class::Accessor::Fast;
require Class::Accessor::Faster;
require Class::Accessor::Lite;

my $dir = shift @ARGV;
unshift @INC, "$dir/lib";
if (grep { $_ eq '--toolkit' } @ARGV) {
    require Wx;
}
my (%names, @files);
open(my $list, '<', "$dir/candidates.txt") or die "no candidates in $dir: $!\n";
while (my $line = <$list>) {
    my ($file, $package, $name) = split ' ', $line;
    push @files, $file unless $names{$file};
    push @{ $names{$file} }, [ $package, $name ];
}
close $list;
$| = 1;
# A warning of a file's own (a sub redefined) is no answer: only its death
# is.
local $SIG{__WARN__} = sub { };
for my $file (@files) {
    local $@;
    my $loaded = do "$dir/$file";
    if (!defined $loaded) {
        (my $message = $@ || $! || 'no value') =~ s/\s+/ /g;
        print "DIED $file $message\n";
        next;
    }
    for my $asked (@{ $names{$file} }) {
        my ($package, $name) = @$asked;
        print "$file $package $name ", ($package->can($name) ? 1 : 0), "\n";
    }
}
