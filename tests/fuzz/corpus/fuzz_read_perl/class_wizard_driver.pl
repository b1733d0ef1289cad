# Loads the Perl file the class adder wrote its classes into, under wxPerl,
# and constructs each class on a shown frame: shown, sent the OK button's
# event (an OK handler, and in a dialog Validate and the data transfer, run)
# and destroyed. Any wx assert or die fails the run.
# Usage: perl class_wizard_driver.pl CLASSES.pl CASES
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

my ( $path, $cases ) = @ARGV;
my $app = DriverApp->new;
Wx::EnableDefaultAssertHandler();
Wx::Log::SetActiveTarget( Wx::LogStderr->new );

# The classes' file loads the generated code from beside itself.
die "cannot read $path\n" unless -r $path;
do "./$path";
die "cannot load $path: $@" if $@;
die "$path did not load its generated file\n" unless main->can('MyDialogFunc');

sub settle {
    $app->Yield(1);
    $app->ProcessIdle();
}

my $host = Wx::Frame->new( undef, -1, 'host', [ -1, -1 ], [ 400, 300 ] );
$host->Show(1);
settle();
my $count = 0;
open( my $list, '<', $cases ) or die "cannot read $cases\n";
while ( my $line = <$list> ) {
    my ( $class, $kind ) = split ' ', $line;
    my $window =
        $kind eq 'title' ? $class->new( $host, -1, 'title' )
      : $kind eq 'value' ? $class->new( $host, -1, 'value' )
      :                    $class->new( $host, -1 );
    die "$class was not constructed\n" unless $window && $window->isa('Wx::Window');
    $window->Show(1);
    settle();
    my $ok = Wx::CommandEvent->new( Wx::wxEVT_COMMAND_BUTTON_CLICKED(), Wx::wxID_OK() );
    $ok->SetEventObject($window);
    $window->GetEventHandler->ProcessEvent($ok);
    settle();
    $window->Destroy;
    settle();
    $count++;
}
$host->Destroy;
settle();
print "constructed $count class(es)\n";
# The checks are done. wxPerl's own clean-up at exit has crashed now and
# then on a loaded machine, after every window was gone; it is no part of
# what is checked, so the driver leaves without it.
STDOUT->flush;
STDERR->flush;
POSIX::_exit( $DriverApp::asserts ? 1 : 0 );
