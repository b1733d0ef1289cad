# PNX: classes

package Receipt;

use strict;
use Wx qw(wxID_OK);

# The object made by "bless {}" keeps its window in a field; a binding
# through a closure.
sub new {
    my( $class, $parent ) = @_;
    my $self = bless {}, $class;
    my $dlg = $self->{dlg} = Wx::Dialog->new( $parent, -1, "Buy" );

    # PNX: dialog function BuyDialogFunc for Receipt
    &main::BuyDialogFunc( $dlg, 1 );

    # PNX: handler declarations for Receipt
    Wx::Event::EVT_BUTTON( $dlg, wxID_OK, sub { $self->OnBuy($_[1]) } );

    $self;
}

# PNX: methods for Receipt

# PNX: handler implementations for Receipt

sub OnBuy {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package Till;
use parent -norequire, 'Wx::Panel';

# The parent's constructor named in full, a variable declared first and
# assigned later.
sub new {
    my ($this, $total);
    $this = Wx::Panel::new( $_[0], $_[1], -1 );
    $total = 0;

    # PNX: handler declarations for Till
    Wx::Event::EVT_BUTTON( $this, -1, sub { $this->OnCount(@_) } );
    return $this;
}

sub init ($self, %args) {
    # PNX: handler declarations for Till
    return $self;
}

package Drawer;
@Drawer::ISA = ('Wx::Dialog');

sub new {
    my $class = shift;
    my $self = $class->SUPER::new( @_ );
    my $other = Wx::Dialog->new( undef, -1, "Other" );
    &main::DrawerFunc( $self->{panel}, 1 );
    &main::DrawerFunc( $other, 1 );
    bless $self, $class;
}

package main;
