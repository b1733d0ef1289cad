# Builds the dialog and the menubar of the non-Latin-9 document (see
# unicode_outputs.cpp) from the generated Perl file under wxPerl, and
# compares what the controls show with the texts of expected.txt. Any wx
# assert, a die or a difference fails the run.
# Usage: perl text_driver.pl FILE.pl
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

my ($path) = @ARGV;
my $app = DriverApp->new;
Wx::EnableDefaultAssertHandler();
Wx::Log::SetActiveTarget( Wx::LogStderr->new );
binmode STDERR, ':encoding(UTF-8)';

# The generated subs and identifier constants land in package main.
$path = "./$path" unless $path =~ m{/};
my $loaded = do $path;
die "cannot load $path: $@" if $@;
die "cannot read $path: $!" unless defined $loaded;
no warnings 'once';
open my $file, '<:encoding(UTF-8)', 'expected.txt' or die "cannot read expected.txt\n";
chomp( my $text = <$file> );
chomp( my $second = <$file> );

my $failures = 0;
sub compare {
    my ( $what, $shown, $expected ) = @_;
    return if $shown eq $expected;
    print STDERR "$what shows \"$shown\", expected \"$expected\"\n";
    $failures++;
}

my $dialog = Wx::Dialog->new( undef, -1, 'text' );
main::UnicodeFunc( $dialog, 1, 1 );
compare( 'static text', $dialog->FindWindow($main::ID_UNICODE_TEXT)->GetLabel, $text );
compare( 'button', $dialog->FindWindow($main::ID_UNICODE_BUTTON)->GetLabel, $text );
compare( 'text control', $dialog->FindWindow($main::ID_UNICODE_VALUE)->GetValue, "$text\n$second" );
compare( 'choice', $dialog->FindWindow($main::ID_UNICODE_CHOICE)->GetString(0), $text );
my $frame = Wx::Frame->new( undef, -1, 'menus' );
my $bar = main::UnicodeMenuBarFunc();
$frame->SetMenuBar($bar);
compare( 'menu', $bar->GetMenuLabelText(0), $text );
my $item = $bar->FindItem($main::ID_UNICODE_ITEM);
compare( 'menu item', $item->GetItemLabelText, $text );
compare( 'menu item help', $item->GetHelp, $text );
$dialog->Destroy;
$frame->Destroy;
print "compared the texts\n";
# The checks are done. wxPerl's own clean-up at exit has crashed now and
# then on a loaded machine, after every window was gone; it is no part of
# what is checked, so the driver leaves without it.
STDOUT->flush;
STDERR->flush;
POSIX::_exit( $failures || $DriverApp::asserts ? 1 : 0 );
