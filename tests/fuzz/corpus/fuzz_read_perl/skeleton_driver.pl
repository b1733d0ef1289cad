#!/usr/bin/perl
# Runs a Perl skeleton program as its own main program. Once its frame is
# shown, prints what the frame has ("menubar=1 quit=1 toolbar=1
# statusbar=1"), posts the Quit command to it and, when the program does not
# close on it, closes the frame the way its close box would; then prints
# "closed-by=quit" or "closed-by=close". A warning or a die makes it exit
# non-zero; logged messages go to standard error.
# Arguments: the skeleton program.
use strict;
use warnings;
use Cwd qw(abs_path);

my $script = abs_path( $ARGV[0] );
# The program finds its generated file beside itself through $0.
$0 = $script;
@ARGV = ();

my @failures;
$SIG{__WARN__} = sub { push @failures, "warning: $_[0]"; print STDERR $_[0]; };

require Wx;

my %state = ( posted => 0, reported => 0 );

sub on_idle {
    my ( $frame, $event ) = @_;
    $event->Skip(1);
    return if $state{reported} || !$frame->IsShown();
    if ( $state{posted} ) {
        # The command was handled before this idle time and left the frame
        # open.
        print "closed-by=close\n";
        $state{reported} = 1;
        $frame->Close(1);
        # Another idle time deletes the frame.
        $event->RequestMore(1);
        return;
    }
    $state{posted} = 1;
    my $menu_bar = $frame->GetMenuBar();
    my $quit = $menu_bar && $menu_bar->FindItem( Wx::wxID_EXIT() ) ? 1 : 0;
    printf "menubar=%d quit=%d toolbar=%d statusbar=%d ", $menu_bar ? 1 : 0, $quit,
        $frame->GetToolBar() ? 1 : 0, $frame->GetStatusBar() ? 1 : 0;
    my $command = Wx::CommandEvent->new( Wx::wxEVT_COMMAND_MENU_SELECTED(), Wx::wxID_EXIT() );
    Wx::PostEvent( $frame, $command );
    $event->RequestMore(1);
}

{
    no warnings 'redefine';
    my $main_loop = \&Wx::App::MainLoop;
    *Wx::App::MainLoop = sub {
        my ($app) = @_;
        my $frame = $app->GetTopWindow();
        Wx::Event::EVT_IDLE( $frame, sub { on_idle( $frame, $_[1] ) } );
        return $main_loop->(@_);
    };
}

# Warnings and errors go to standard error, where the check finds them.
Wx::Log::SetActiveTarget( Wx::LogStderr->new() );
my $result = do $script;
push @failures, "died: $@" if $@;
if ( $state{posted} && !$state{reported} ) {
    print "closed-by=quit\n";
    $state{reported} = 1;
}
push @failures, "the program ended before its frame was shown" unless $state{reported};
print STDERR "$_\n" for @failures;
exit( @failures ? 1 : 0 );
