# What perl itself says of the packages decider_perl wrote: with the
# toolkit, Moo, Moose and Mouse loaded once, each file is run with "do" in
# one process (their packages' names differ), DIR/lib first in @INC, then
# each package it holds is asked ->isa('Wx::Window'). Prints "FILE PACKAGE 0|1" a package, or "DIED
# FILE MESSAGE" for a file that did not load.
# Usage: perl decider_perl_isa.pl DIR (DIR/verdicts.txt lists the packages)
use strict;
use warnings;
use Wx;
require Moo;
require Moose;
require Mouse;

my $dir = shift @ARGV;
# The packages' own modules, which "use base" and "extends" load.
unshift @INC, "$dir/lib";
my (%packages, @files);
open(my $list, '<', "$dir/verdicts.txt") or die "no verdicts in $dir: $!\n";
while (my $line = <$list>) {
    my ($file, $package) = split ' ', $line;
    push @files, $file unless $packages{$file};
    push @{ $packages{$file} }, $package;
}
close $list;
$| = 1;
for my $file (@files) {
    local $@;
    my $loaded = do "$dir/$file";
    if (!defined $loaded && $@) {
        (my $message = $@) =~ s/\s+/ /g;
        print "DIED $file $message\n";
        next;
    }
    # A file whose bases make a circle only perl's method resolution
    # notices dies here: it tells nothing either.
    my @answers;
    for my $package (@{ $packages{$file} }) {
        my $isa = eval { $package->isa('Wx::Window') ? 1 : 0 };
        if (!defined $isa) {
            (my $message = $@) =~ s/\s+/ /g;
            @answers = ("DIED $file $message\n");
            last;
        }
        push @answers, "$file $package $isa\n";
    }
    print @answers;
}
