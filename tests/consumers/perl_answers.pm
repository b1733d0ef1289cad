# Shared by the comparisons of check_decider_perl.sh and
# check_members_perl.sh (loaded with -I and -M): perl's answers as
# decider_perl_isa.pl and members_perl_can.pl write them, and the verdicts
# on them that both comparisons give alike.
package perl_answers;
use strict;
use Exporter 'import';
our @EXPORT = qw(read_answers show_smallest_wrong too_many_died forms_without);

# Reads perl's answers from the file into the hashes given: "DIED FILE
# WHY..." for a file perl could not load (the reason by file), other lines
# of $width fields the answer (the last field) by the fields before it,
# joined by spaces.
sub read_answers {
    my ($path, $width, $perl, $died) = @_;
    open(my $in, "<", $path) or die "no answers: $!\n";
    while (<$in>) {
        my @f = split " ";
        if ($f[0] eq "DIED") { $died->{$f[1]} = join(" ", @f[2 .. $#f]); next }
        $perl->{join(" ", @f[0 .. $width - 2])} = $f[$width - 1] if @f == $width;
    }
}

# The wrongs by file (in the folder given): where there are any, says the
# smallest file's and prints that file, and is true.
sub show_smallest_wrong {
    my ($dir, $wrongFiles) = @_;
    return 0 unless %$wrongFiles;
    my ($smallest) = sort { -s "$dir/$a" <=> -s "$dir/$b" } keys %$wrongFiles;
    print "wrong in $smallest: @{ $wrongFiles->{$smallest} }\n";
    open(my $f, "<", "$dir/$smallest");
    print while <$f>;
    return 1;
}

# Says so, and is true, where perl could not load more than a tenth of the
# files.
sub too_many_died {
    my ($died, $files) = @_;
    my $count = keys %$died;
    return 0 unless $count * 10 > $files;
    my $first = (sort keys %$died)[0];
    print "too many files did not load: $count; the first: $first $died->{$first}\n";
    return 1;
}

# Says each form (a key) with nothing counted, in the message (a format of
# the form's name), and is true where any.
sub forms_without {
    my ($forms, $message) = @_;
    my $any = 0;
    for my $form (sort keys %$forms) {
        next if $forms->{$form};
        printf "$message\n", $form;
        $any = 1;
    }
    return $any;
}

1;
