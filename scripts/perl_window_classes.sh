#!/usr/bin/env bash
# Writes the packages that wxPerl makes windows (each "->isa('Wx::Window')"
# once every module of the installed binding is loaded), one quoted name a
# line in byte order: src/reading/perl/PerlWindowClasses.inc. A Perl class whose
# bases reach one of these is a window, and the code wizards bind a
# handler on its object; one whose bases reach none may be anything.
# Usage: scripts/perl_window_classes.sh [OUTPUT]   (OUTPUT defaults to standard output)
# Needs wxPerl (libwx-perl) and a display, or xvfb-run to make one.
set -euo pipefail
out=/dev/stdout
[ -z "${1:-}" ] || out=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/windows.pl" <<'PL'
use strict;
use warnings;
use Wx;
use File::Find ();
# Every module of the binding that loads here: each brings its classes
# (not those that build the binding, which write files where they run).
my %modules;
for my $dir (@INC) {
    next unless -d "$dir/Wx";
    File::Find::find(sub {
        return unless /\.pm$/;
        ( my $module = $File::Find::name ) =~ s{^\Q$dir\E/}{};
        return if $module =~ m{^Wx/(?:build|XSP)/};
        $modules{$module} = 1;
    }, "$dir/Wx");
}
for my $module ( sort keys %modules ) {
    local $SIG{__WARN__} = sub { };
    eval { require $module; 1 };
}
# The packages below Wx, however deep.
my @packages;
sub walk {
    my ($package) = @_;
    no strict 'refs';
    for my $key ( keys %{"${package}::"} ) {
        next unless $key =~ /^(\w+)::$/;
        my $inner = "${package}::$1";
        push @packages, $inner;
        walk($inner) if ( $inner =~ tr/:// ) < 12;
    }
}
walk('Wx');
print "$_\n" for grep { $_->isa('Wx::Window') } @packages;
PL
cd "$work"
if [ -n "${DISPLAY:-}" ]; then
    perl "$work/windows.pl" >"$work/windows.txt"
else
    xvfb-run -a perl "$work/windows.pl" >"$work/windows.txt"
fi
LC_ALL=C sort -u "$work/windows.txt" | sed 's/.*/    "&",/' >"$work/windows.inc"
[ -s "$work/windows.inc" ] || { echo "wxPerl named no window class" >&2; exit 1; }
cat "$work/windows.inc" >"$out"
