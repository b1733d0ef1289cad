#!/usr/bin/env bash
# The names a wizard refuses as methods a Perl class already has
# (wizards/WizardMerge.h NewMethodRefusal, over reading/perl/PerlMembers.h),
# held against perl itself: decider_members_perl writes seeded files of
# classes built from every form that gives a package methods (subs,
# constants, globs, imports, Class::Accessor's, ::Fast's and ::Faster's
# generators with and without follow_best_practice, Class::Accessor::Lite,
# generators the reader doesn't know, the "has" of Moose, Moo and Mouse
# with each option that makes a method, meta->add_method, bases of the
# file), with the wizards' decision for a set of names of each class: those
# the forms make and names like them they don't. One perl process with
# Moose, Moo, Mouse and Class::Accessor's kin loaded runs each file and asks
# each class ->can(NAME) (members_perl_can.pl). The classes also take bases
# and roles from modules of a lib/ beside the files (one and two levels
# deep, diamonds, roles of each builder), default imports (Carp's, a lib/
# module's @EXPORT), and are asked UNIVERSAL's and their builder's object
# class's methods; where wxPerl loads (on the display, or under xvfb-run),
# plain classes derive from the toolkit's windows too and are asked its
# methods; where it doesn't, that is said and they are not drawn.
# Wrong: the wizard would write a name perl says the class has (the sub
# goes over an accessor, or an attribute's accessor over the sub); any
# fails, and the smallest file with one is printed. Refused though perl
# says no (at worst a name the user must change) is counted and reported.
# A file perl can't load compares nothing; more than a tenth of them fails,
# as do too few names compared, too few that perl says a class has or has
# not, and a form with no name compared.
# The check fails both ways: it runs itself once more with each of three
# forms dropped from what the library reads (decider_members_perl
# --break=FORM: the statements of that form blanked in the library's copy),
# each of which must be caught; with perl's answers missing, always yes and
# always no, which must fail by the same comparison; and with a fake perl
# first on PATH (always yes, always no, silent with status 0) answering for
# the oracle, each of which must fail it too.
# Refused though perl says no is reported as a share of the names perl says
# a class lacks; 1 % or more fails.
# PANELSMITH_MEMBERS_COUNT sets the number of classes (default 300),
# PANELSMITH_MEMBERS_SEED the seed (default 1).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

writer_setup "Perl members against perl" decider_members_perl MEMBERS 300 1 perl
if ! perl -e 'require Moose; require Moo; require Mouse; require Class::Accessor::Fast; require Class::Accessor::Faster; require Class::Accessor::Lite;' >"$work/modules.log" 2>&1; then
    fail "perl can't load Moose, Moo, Mouse and Class::Accessor's kin (libmoose-perl, libmoo-perl, libmouse-perl, libclass-accessor-perl, libclass-accessor-lite-perl): $(tail -3 "$work/modules.log")"
    finish "$title"
fi

files=$work/files
mkdir -p "$files"
# wxPerl needs a display: the one given, else one of xvfb-run's.
wxrun=()
toolkit=()
if [ -n "${DISPLAY:-}" ] && perl -MWx -e1 >/dev/null 2>&1; then
    toolkit=(--toolkit)
elif command -v xvfb-run >/dev/null && xvfb-run -a perl -MWx -e1 >/dev/null 2>&1; then
    wxrun=(xvfb-run -a)
    toolkit=(--toolkit)
else
    echo "note: wxPerl can't be loaded here (no display, no xvfb-run, or not installed): the toolkit's classes are not drawn"
fi

if ! "$tool" "$files" "$count" "$seed" "${toolkit[@]}" >"$work/tool.log" 2>&1; then
    fail "the files could not be written: $(tail -3 "$work/tool.log")"
    finish "$title"
fi
# Runs the oracle (perl, as PATH finds it) into $1.
oracle() {
    timeout 300 "${wxrun[@]}" perl "$src/tests/consumers/members_perl_can.pl" "$files" "${toolkit[@]}" >"$1" 2>"$1.err"
}
if ! oracle "$files/perl.txt"; then
    fail "perl did not answer: $(tail -3 "$files/perl.txt.err")"
fi

# Compares the verdicts ($1) with perl's answers ($2); prints the tally
# and returns 1 on any wrong decision, on too few compared, on answers all
# alike, or on a form with no name compared.
compare() {
    perl -I"$src/tests/consumers" -Mperl_answers -e '
        my ($dir, $verdicts, $answers, $classes) = @ARGV;
        my (%perl, %died);
        read_answers($answers, 4, \%perl, \%died);
        my ($compared, $has, $wrong, $other, $left, $guessed, %forms, %wrongFiles, %files) = (0, 0, 0, 0, 0, 0);
        open(my $v, "<", $verdicts) or die "no verdicts: $!\n";
        while (<$v>) {
            my ($file, $package, $name, $form, $made, $decision) = split " ";
            $forms{$form} //= 0;
            $files{$file} = 1;
            my $key = "$file $package $name";
            next if $died{$file} || !exists $perl{$key};
            my $says = $perl{$key};
            ++$compared;
            ++$forms{$form};
            ++$has if $says;
            ++$guessed if $says != $made;
            if ($says && $decision eq "A") {
                ++$wrong;
                push @{ $wrongFiles{$file} }, "$package->$name ($form)";
            }
            ++$other if !$says && $decision eq "E";
            ++$left if $decision eq "D";
        }
        my $status = 0;
        my $died = keys %died;
        my $fileCount = keys %files;
        my $lacks = $compared - $has;
        my $share = $lacks ? 100 * $other / $lacks : 0;
        printf "%d names of %d classes compared, %d the class has by perl; %d wrong (written over), %d refused though perl says no (%.2f %% of the %d it lacks), %d left alone (a doubt); %d of %d files did not load; perl and the writer disagree on %d\n",
            $compared, $classes, $has, $wrong, $other, $share, $lacks, $left, $died, $fileCount, $guessed;
        if ($share >= 1) {
            print "refused though perl says no: 1 % or more\n";
            $status = 1;
        }
        $status = 1 if show_smallest_wrong($dir, \%wrongFiles);
        if ($compared < 5 * $classes || $has < $compared / 4 || $compared - $has < $compared / 10) {
            print "too few compared, or perl answered alike: $compared names, $has that the class has, over $classes classes\n";
            $status = 1;
        }
        $status = 1 if too_many_died(\%died, $fileCount);
        $status = 1 if forms_without(\%forms, "no name of the form %s compared");
        exit $status;
    ' "$files" "$1" "$2" "$count"
}

if ! compare "$files/verdicts.txt" "$files/perl.txt"; then
    fail "the wizards would write over methods perl says the classes have, or the check compared too little"
fi

# Each generator form dropped from what the library reads must be caught.
for form in mk_ro_accessors has_rw lib_base; do
    if ! "$tool" "$files" "$count" "$seed" --break="$form" "${toolkit[@]}" >"$work/break-$form.log" 2>&1; then
        fail "the files with --break=$form could not be written"
    elif compare "$files/verdicts-$form.txt" "$files/perl.txt" >"$work/break-$form.compare" 2>&1; then
        fail "the check missed the form $form left unread: $(head -1 "$work/break-$form.compare")"
    fi
done
# Perl's answers missing: nothing is compared.
: >"$work/nothing.txt"
if compare "$files/verdicts.txt" "$work/nothing.txt" >"$work/nothing.log" 2>&1; then
    fail "the check passed with nothing compared"
fi
# Perl answering yes to every name: the names no form makes are applied.
sed 's/ [01]$/ 1/' "$files/perl.txt" >"$work/always.txt"
if compare "$files/verdicts.txt" "$work/always.txt" >"$work/always.log" 2>&1; then
    fail "the check passed with perl answering yes to every name"
fi
# And no to every name.
sed 's/ [01]$/ 0/' "$files/perl.txt" >"$work/never.txt"
if compare "$files/verdicts.txt" "$work/never.txt" >"$work/never.log" 2>&1; then
    fail "the check passed with perl answering no to every name"
fi

# A fake perl first on PATH answering for the oracle: always yes (every
# name of the candidates), always no, or nothing with status 0.
for fake in yes no silent; do
    mkdir -p "$work/fake-$fake"
    case $fake in
    yes) digit=1 ;;
    no) digit=0 ;;
    *) digit= ;;
    esac
    {
        echo '#!/bin/sh'
        echo '# A fake perl, run as "perl SCRIPT DIR ...".'
        [ -z "$digit" ] || echo "awk '{ print \$1, \$2, \$3, $digit }' \"\$2/candidates.txt\""
        echo 'exit 0'
    } >"$work/fake-$fake/perl"
    chmod +x "$work/fake-$fake/perl"
    if ! PATH="$work/fake-$fake:$PATH" oracle "$work/fake-$fake.txt"; then
        fail "the fake perl ($fake) could not be run"
    elif compare "$files/verdicts.txt" "$work/fake-$fake.txt" >"$work/fake-$fake.log" 2>&1; then
        fail "the check passed with a fake perl first on PATH that answers $fake"
    fi
done

finish "$title"
