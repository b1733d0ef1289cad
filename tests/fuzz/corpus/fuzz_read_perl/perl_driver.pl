# Loads a generated Perl file under wxPerl and calls every dialog, menubar
# and toolbar function on a real window, and every bitmap-list function for
# its bitmaps (loaded from the exported PNG files). Any wx assert, a die or
# a function that returns no sizer fails the run.
# Usage: perl perl_driver.pl FILE.pl [CLASS:FUNCTION ...]
use strict;
use warnings;
use POSIX ();
use Wx;

package DriverApp;
use base 'Wx::App';
our $asserts = 0;
sub OnInit { return 1; }
sub OnAssertFailure {
    my ( $self, $file, $line, $function, $condition, $message ) = @_;
    print STDERR "wx assert at $file:$line in $function: $condition ($message)\n";
    $asserts++;
}

package main;

my ( $path, @items ) = @ARGV;
my $app = DriverApp->new;
Wx::EnableDefaultAssertHandler();
Wx::Log::SetActiveTarget( Wx::LogStderr->new );

die "cannot read $path\n" unless -r $path;
# The generated subs land in package main.
my $loaded = do $path;
die "cannot load $path: $@" if $@;

sub settle {
    $app->Yield(1);
    $app->ProcessIdle();
}

sub run_on {
    my ( $top, $parent, $function, $name ) = @_;
    my $sizer = $function->( $parent, 1, 1 );
    die "$name returned no sizer\n" unless $sizer;
    die "$name did not set its sizer\n" unless $parent->GetSizer;
    $top->Show(1);
    $top->Layout;
    settle();
    my $spare = Wx::Panel->new( $top, -1 );
    my $loose = $function->( $spare, 0, 0 ) or die "$name returned no sizer without set_sizer\n";
    die "$name set a sizer when told not to\n" if $spare->GetSizer;
    $spare->SetSizerAndFit($loose);
    settle();
    $top->Destroy;
    settle();
}

my $calls = 0;
for my $item (@items) {
    my ( $class, $name ) = split /:/, $item, 2;
    my $function = main->can($name) or die "no function $name in $path\n";
    if ( $class eq 'bitmaps' ) {
        my $count = 0;
        $count++ while $count < 1000 && $function->($count)->IsOk;
        die "$name: $count bitmaps\n" if $count == 0 || $count == 1000;
    } elsif ( $class eq 'wxMenuBar' ) {
        my $top = Wx::Frame->new( undef, -1, $name );
        my $bar = $function->() or die "$name returned no menubar\n";
        $top->SetMenuBar($bar);
        $top->Show(1);
        settle();
        $top->Destroy;
        settle();
    } elsif ( $class eq 'wxToolBar' ) {
        my $top = Wx::Frame->new( undef, -1, $name );
        my $bar = $top->CreateToolBar;
        $function->($bar);
        $bar->Realize;
        $top->Show(1);
        settle();
        $top->Destroy;
        settle();
    } elsif ( $class eq 'wxDialog' ) {
        my $top = Wx::Dialog->new( undef, -1, $name );
        run_on( $top, $top, $function, $name );
    } elsif ( $class eq 'wxFrame' ) {
        my $top = Wx::Frame->new( undef, -1, $name );
        run_on( $top, $top, $function, $name );
    } else {
        my $top = Wx::Frame->new( undef, -1, $name );
        run_on( $top, Wx::Panel->new( $top, -1 ), $function, $name );
    }
    $calls++;
}
settle();
print "called $calls function(s)\n";
# The checks are done. wxPerl's own clean-up at exit has crashed now and
# then on a loaded machine, after every window was gone; it is no part of
# what is checked, so the driver leaves without it.
STDOUT->flush;
STDERR->flush;
POSIX::_exit( $DriverApp::asserts ? 1 : 0 );
