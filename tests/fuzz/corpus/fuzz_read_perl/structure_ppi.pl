#!/usr/bin/perl
# Holds what the wizards read in Perl files (structure_dump --packages, one
# JSON object a line) against PPI's reading of the same files, and prints
# what differs. For each file the reader has no doubt of the whole file
# about, and PPI reads without an unmatched brace or an unclosed structure
# (a doubt bounded to a package's lines leaves out the names of that
# package, or main's, and only those):
#  (a) every stretch of a package: "package NAME;" from its statement to the
#      next package statement of its block or the end of that block,
#      "package NAME {...}" to its closing brace; the same head and last line;
#  (b) every name a package binds (subs, "sub Other::NAME" in Other, glob
#      assignments "*NAME = ...", "*{'NAME'} = ..." and "*{__PACKAGE__ .
#      '::NAME'} = ...", "use constant"), for each package the file
#      declares;
#  (c) the file's top-level names: its package names and the names package
#      main binds;
#  (d) the package in effect at each line (at its first token; the lines that
#      hold a package statement are left out: the reader counts them to the
#      new package, PPI's first token to the old).
# Prints "COUNTS files lines compared agree missed wrong refused parser_unsure
# extras" and a line for each missed, wrong, refused and extra answer.
# Usage: structure_ppi.pl READER_JSON [PART PARTS] (the files of every
# PARTS-th line from PART, to spread the work over processes).
# STRUCTURE_PPI_LENIENT=ends makes the comparison lenient on purpose: a
# stretch that ends a line before or after PPI's agrees. The check runs it
# on its own fixture to show that its test of itself notices a comparer
# that lets such a fault through; unset, or anything else, changes nothing.
use strict;
use warnings;
use JSON::PP;
use PPI;
use Scalar::Util qw(refaddr);

my ( $input, $part, $parts ) = @ARGV;
my $lenient_ends = ( $ENV{STRUCTURE_PPI_LENIENT} // '' ) eq 'ends';
$part  //= 0;
$parts //= 1;
my %count = map { $_ => 0 } qw(files lines compared agree missed wrong refused unsure extras);
my @report;

open my $in, '<', $input or die "$input: $!";
my $index = -1;
while ( my $json = <$in> ) {
    next if ++$index % $parts != $part;
    my $reader = decode_json($json);
    compare_file($reader);
}
print "COUNTS ", join( ' ', map { $count{$_} } qw(files lines compared agree missed wrong refused unsure extras) ), "\n";
print "$_\n" for @report;

sub line_count {
    my ($path) = @_;
    open my $file, '<:raw', $path or return 0;
    local $/;
    my $text = <$file> // '';
    my $lines = () = $text =~ /\n/g;
    $lines++ if length $text && substr( $text, -1 ) ne "\n";
    return $lines;
}

# What PPI reads: stretches [name, head, last], bindings {package}{name} =
# line, and for each token (in order) its line, whether it stands in a
# package statement, and the package in effect at it and after it.
sub ppi_reading {
    my ( $document, $lines ) = @_;
    my ( @stretches, %bound, @tokens );
    my $walk;
    $walk = sub {
        my ( $node, $current ) = @_;
        my @children = $node->can('children') ? $node->children : ();
        # A statement's own packages hold to the next statement package of
        # the block, or its end.
        my $block_last = $node->isa('PPI::Document') ? $lines
          : ( $node->can('finish') && $node->finish ) ? $node->finish->line_number
          : undef;
        for my $i ( 0 .. $#children ) {
            my $child = $children[$i];
            if ( $child->isa('PPI::Statement::Package') ) {
                ( my $name = $child->namespace ) =~ s/'/::/g;    # Perl 4's separator
                my $block = $child->find_first( sub { $_[1]->parent == $child && $_[1]->isa('PPI::Structure::Block') } );
                my $head  = $child->line_number;
                if ($block) {
                    my $finish = $block->finish;
                    push @stretches, [ $name, $head, $finish ? $finish->line_number : $lines ];
                    for my $element ( $child->elements ) {
                        if ( refaddr($element) == refaddr($block) ) {
                            note_token( \@tokens, $block->start, $current, $name, 1 );
                            my $inside = $walk->( $block, $name );
                            note_token( \@tokens, $finish, $inside, $current, 0 ) if $finish;
                        }
                        else {
                            note_tokens( \@tokens, $element, $current, $current, 1 );
                        }
                    }
                    next;
                }
                my $last = $block_last // $lines;
                for my $later ( @children[ $i + 1 .. $#children ] ) {
                    if ( $later->isa('PPI::Statement::Package') && !$later->find_first('PPI::Structure::Block') ) {
                        $last = $later->line_number - 1;
                        $last = $head if $last < $head;
                        last;
                    }
                }
                push @stretches, [ $name, $head, $last ];
                note_tokens( \@tokens, $child, $current, $name, 1 );
                $current = $name;
                next;
            }
            if ( $child->isa('PPI::Statement::Sub') && !$child->isa('PPI::Statement::Scheduled') ) {
                my $type = $child->can('type') ? $child->type : undef;
                my $name = $child->name;
                bind_name( \%bound, $current, $name, $child->line_number )
                  if defined $name && length $name && !( defined $type && ( $type eq 'my' || $type eq 'state' ) );
            }
            elsif ( $child->isa('PPI::Statement::Include') && ( $child->module // '' ) eq 'constant' && $child->type eq 'use' ) {
                bind_constants( \%bound, $current, $child );
            }
            elsif ( $child->isa('PPI::Token::Symbol') && $child->content =~ /^\*(.+)$/ ) {
                my $name = $1;
                my $next = $child->snext_sibling;
                bind_name( \%bound, $current, $name, $child->line_number )
                  if $next && $next->isa('PPI::Token::Operator') && $next->content eq '=';
            }
            elsif ( $child->isa('PPI::Token::Cast') && $child->content eq '*' ) {
                my $block = $child->snext_sibling;
                my $next  = $block && $block->snext_sibling;
                if ( $block && $block->isa('PPI::Structure::Block') && $next && $next->content eq '=' ) {
                    my @inside = grep { $_->significant } $block->tokens;
                    shift @inside;    # the braces
                    pop @inside;
                    if ( @inside == 1 && $inside[0]->isa('PPI::Token::Quote') ) {
                        my $name = $inside[0]->string;
                        bind_name( \%bound, $current, $name, $child->line_number ) if $name =~ /^[\w:]+$/;
                    }
                    # "*{__PACKAGE__ . '::NAME'}": the package in effect.
                    elsif ( @inside == 3 && $inside[0]->content eq '__PACKAGE__' && $inside[1]->content eq '.'
                        && $inside[2]->isa('PPI::Token::Quote') )
                    {
                        my $name = $inside[2]->string;
                        bind_name( \%bound, $current, "$current$name", $child->line_number ) if $name =~ /^::\w[\w:]*$/;
                    }
                }
            }
            if ( $child->isa('PPI::Token') ) {
                note_token( \@tokens, $child, $current, $current, 0 );
            }
            elsif ( $child->isa('PPI::Structure') ) {
                # A package statement inside holds to the closing brace's line.
                note_token( \@tokens, $child->start, $current, $current, 0 ) if $child->start;
                my $inside = $walk->( $child, $current );
                note_token( \@tokens, $child->finish, $inside, $current, 0 ) if $child->finish;
            }
            else {
                $walk->( $child, $current );
            }
        }
        return $current;
    };
    $walk->( $document, 'main' );
    return ( \@stretches, \%bound, \@tokens );
}

sub note_token {
    my ( $tokens, $token, $at, $after, $package_statement ) = @_;
    return unless $token && $token->significant;
    push @$tokens, [ $token->line_number, $at, $after, $package_statement ];
}

sub note_tokens {
    my ( $tokens, $element, $at, $after, $package_statement ) = @_;
    my @all = grep { $_->significant } ( $element->isa('PPI::Token') ? ($element) : $element->tokens );
    for my $i ( 0 .. $#all ) {
        note_token( $tokens, $all[$i], $at, $i == $#all ? $after : $at, $package_statement );
    }
}

sub bind_name {
    my ( $bound, $current, $name, $line ) = @_;
    $name =~ s/'(?=\w)/::/g;    # Perl 4's package separator
    $name = "main$name" if $name =~ /^::/;
    my $package = $current;
    if ( $name =~ /^(.*)::(\w+)$/ ) {
        ( $package, $name ) = ( $1, $2 );
    }
    $bound->{$package}{$name} //= $line;
}

# "use constant NAME => ...", "use constant { A => ..., B => ... }".
sub bind_constants {
    my ( $bound, $current, $statement ) = @_;
    my @args = $statement->schildren;
    shift @args for 1 .. 2;    # use constant
    my $first = $args[0] or return;
    if ( $first->isa('PPI::Structure::Constructor') || $first->isa('PPI::Structure::Block') ) {
        for my $expression ( $first->schildren ) {
            my @items   = $expression->schildren;
            my $key_due = 1;
            for my $i ( 0 .. $#items ) {
                my $item = $items[$i];
                if ( $item->isa('PPI::Token::Operator') && $item->content eq ',' ) { $key_due = 1; next; }
                if ( $key_due && $i < $#items && $items[ $i + 1 ]->content eq '=>' ) {
                    my $name = $item->isa('PPI::Token::Quote') ? $item->string : $item->content;
                    bind_name( $bound, $current, $name, $item->line_number ) if $name =~ /^\w+$/;
                }
                $key_due = 0;
            }
        }
        return;
    }
    my $name = $first->isa('PPI::Token::Quote') ? $first->string : $first->content;
    my $next = $args[1];
    bind_name( $bound, $current, $name, $first->line_number )
      if $name =~ /^\w+$/ && ( $first->isa('PPI::Token::Word') || $first->isa('PPI::Token::Quote') );
}

sub compare_file {
    my ($reader) = @_;
    my $path = $reader->{file};
    $count{files}++;
    $count{lines} += $reader->{lines} // 0;
    # A doubt of the whole file refuses it; one bounded to a package's lines
    # leaves out that package's names (main's: the top-level names), and the
    # rest is compared.
    my @doubts = @{ $reader->{doubts} // [] };
    my ($whole) = grep { $_->[2] == 0 } @doubts;
    if ($whole) {
        my $document = PPI::Document->new( $path, readonly => 1 );
        if ( $document && !parser_unsure($document) ) {
            $count{refused}++;
            push @report, "REFUSED: $path:$whole->[0]: $whole->[1]";
        }
        return;
    }
    my %doubted;
    for my $doubt (@doubts) {
        $doubted{main} = 1 if $doubt->[4];
        for my $class ( @{ $reader->{classes} } ) {
            $doubted{ $class->{name} } = 1 if $class->{head} <= $doubt->[3] && $doubt->[2] <= $class->{end};
        }
    }
    my $document = PPI::Document->new( $path, readonly => 1 );
    if ( !$document || parser_unsure($document) ) {
        $count{unsure}++;
        return;
    }
    my $lines = $reader->{lines};
    my ( $stretches, $bound, $tokens ) = ppi_reading( $document, $lines );

    # (a) the stretches, by name and head.
    my %reader_stretch;
    for my $class ( @{ $reader->{classes} } ) {
        $reader_stretch{"$class->{name} $class->{head}"} = $class->{end};
    }
    my %parser_stretch;
    for my $stretch (@$stretches) {
        my ( $name, $head, $last ) = @$stretch;
        my $key = "$name $head";
        $parser_stretch{$key} = 1;
        $count{compared}++;
        if ( !exists $reader_stretch{$key} ) {
            $count{missed}++;
            push @report, "MISSED: $path:$head: package $name";
        }
        elsif ( $reader_stretch{$key} != $last && !( $lenient_ends && abs( $reader_stretch{$key} - $last ) == 1 ) ) {
            $count{wrong}++;
            push @report, "WRONG: $path:$head: package $name ends at line $last, the reader says $reader_stretch{$key}";
        }
        else {
            $count{agree}++;
        }
    }
    for my $key ( grep { !$parser_stretch{$_} } sort keys %reader_stretch ) {
        $count{extras}++;
        push @report, "EXTRA: $path: package stretch $key";
    }

    # (b) the names each declared package binds.
    my %reader_members;
    for my $class ( @{ $reader->{classes} } ) {
        $reader_members{ $class->{name} }{ $_->[0] } //= $_->[1] for @{ $class->{members} };
    }
    my %declared = map { $_->[0] => 1 } @$stretches;
    for my $package ( sort keys %$bound ) {
        next unless $declared{$package} && !$doubted{$package};
        for my $name ( sort keys %{ $bound->{$package} } ) {
            $count{compared}++;
            if ( exists $reader_members{$package}{$name} ) {
                $count{agree}++;
            }
            else {
                $count{missed}++;
                push @report, "MISSED: $path:$bound->{$package}{$name}: ${package}::$name";
            }
        }
    }
    for my $package ( sort keys %reader_members ) {
        for my $name ( sort keys %{ $reader_members{$package} } ) {
            next if exists $bound->{$package}{$name};
            $count{extras}++;
            push @report, "EXTRA: $path:$reader_members{$package}{$name}: ${package}::$name";
        }
    }

    # (c) the top-level names: the packages and main's names.
    my %reader_top = map { $_->[0] => $_->[1] } @{ $reader->{top} };
    my %top = ( %declared, map { $_ => 1 } keys %{ $doubted{main} ? {} : $bound->{main} // {} } );
    for my $name ( sort keys %top ) {
        $count{compared}++;
        if ( exists $reader_top{$name} ) { $count{agree}++; }
        else { $count{missed}++; push @report, "MISSED: $path: top-level name $name"; }
    }
    for my $name ( grep { !$top{$_} } sort keys %reader_top ) {
        $count{extras}++;
        push @report, "EXTRA: $path:$reader_top{$name}: top-level name $name";
    }

    # (d) the package at each line.
    my @reader_at = ('main') x ( $lines + 2 );
    my @changes = @{ $reader->{packages} // [] };
    for my $i ( 0 .. $#changes ) {
        my $to = $i < $#changes ? $changes[ $i + 1 ][0] - 1 : $lines;
        $reader_at[$_] = $changes[$i][1] for $changes[$i][0] .. $to;
    }
    my ( %first, %statement );
    my $after = 'main';
    my @parser_at = (undef) x ( $lines + 2 );
    my $t = 0;
    for my $line ( 1 .. $lines ) {
        my $at;
        while ( $t < @$tokens && $tokens->[$t][0] <= $line ) {
            my ( $token_line, $token_at, $token_after, $in_package ) = @{ $tokens->[$t] };
            if ( $token_line == $line ) {
                $at //= $token_at;
                $statement{$line} = 1 if $in_package;
            }
            $after = $token_after;
            $t++;
        }
        next if $statement{$line};
        my $expected = $at // ( $t > 0 ? $tokens->[ $t - 1 ][2] : 'main' );
        # A line with no token of its own: the package after the last one.
        $expected = $after unless defined $at;
        $count{compared}++;
        if ( $reader_at[$line] eq $expected ) {
            $count{agree}++;
        }
        else {
            $count{wrong}++;
            push @report, "WRONG: $path:$line: package $expected, the reader says $reader_at[$line]";
        }
    }
}

# PPI's own doubts: a brace it can't match, a structure left open.
sub parser_unsure {
    my ($document) = @_;
    return 1 if $document->find_first('PPI::Statement::UnmatchedBrace');
    return 1 if $document->find_first( sub { $_[1]->isa('PPI::Structure') && !$_[1]->finish } );
    return 0;
}
