#!/usr/bin/env bash
# The wizards' decider of which Perl packages are windows
# (reading/perl/PerlPackageBases.h), held against perl itself: decider_perl
# writes seeded files of several packages each, built from the forms that
# give a package bases, the places they stand in, lists code builds and
# later changes of @ISA, and modules of the file's own (lib/) that a
# package loads, some of which change a package's bases (an import that
# sets its caller's @ISA, an @ISA exported through Exporter, another
# package's @ISA set by name) and some none, with the decider's verdict
# on each package (its modules read from lib/ as the wizards read them); one
# perl process with Wx, Moo, Moose and Mouse loaded runs each file and asks
# each package ->isa('Wx::Window') (decider_perl_isa.pl).
# Wrong: the decider shows a window that perl says is none (a handler bound
# on such an object dies at Connect); any fails, and the smallest file
# with one is printed. Undecided: perl says a window, the decider doesn't
# show it (the wizard then binds on a variable or refuses); its share is
# reported. A file perl can't load compares nothing; more than a tenth of
# them fails, as do too few packages compared, too few of them windows or
# too few none by perl (answers all alike tell nothing), a form of bases
# with no package shown a window, and a harmless module's shape with no
# package that loads it shown a window. The comparer runs through perl
# too: so that a perl that answers nothing can't pass it, the shell
# first counts perl's answers itself (every package answered, or its
# file died, both answers among them) and then takes only the comparer's
# own tally of as many packages compared.
# The check fails both ways: it compares once more with each known wrong
# rule put back (decider_perl --break=RULE, over the same files, so that
# perl's answers hold: a statement in an "if (0)" block, after "if 0", in
# a sub's body, in a BEGIN block in its place counts; an "our" takes effect in its own statement; a labelled
# package statement is none; use base loads no module; use base spares
# no class reached through bases a list code makes, "use if", base.pm
# called in a BEGIN block or a BEGIN block's push give; an import naming
# its caller's @ISA, an @ISA Exporter exports, another package's @ISA a
# module sets by name or by a name code makes changes nothing), each of
# which must be caught, and the comparison once with perl's answers
# missing, once with them all "a window" and once all "none", and once
# with each fake perl first on PATH (one silent, one that says every
# package a window, one none), each of which must fail.
# PANELSMITH_DECIDER_COUNT sets the number of files (default 400),
# PANELSMITH_DECIDER_SEED the seed (default 1).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

writer_setup "Perl decider against perl" decider_perl DECIDER 400 1 perl
# Wx needs the display even to load.
if ! on_display perl -e 'use Wx; require Moo; require Moose; require Mouse;' >"$work/modules.log" 2>&1; then
    fail "perl can't load Wx, Moo, Moose and Mouse (libwx-perl, libmoo-perl, libmoose-perl, libmouse-perl): $(tail -3 "$work/modules.log")"
fi
[ "$failures" -eq 0 ] || finish "$title"

# Writes the files into $work/$1 (decider_perl's further arguments after
# it); returns non-zero where that fails.
write_files() {
    local dir=$work/$1
    shift
    mkdir -p "$dir"
    "$tool" "$dir" "$count" "$seed" "$@" >"$dir/tool.log" 2>&1 || { cat "$dir/tool.log"; return 1; }
}

# Writes the files into $work/$1 and runs perl on them; returns non-zero
# where either fails.
run_files() {
    local dir=$work/$1
    write_files "$@" || return 1
    on_display perl "$src/tests/consumers/decider_perl_isa.pl" "$dir" >"$dir/perl.txt" 2>"$dir/perl.err" ||
        { tail -5 "$dir/perl.err"; return 1; }
}

# Compares the decider's verdicts in $work/$1 with perl's answers ($2, or
# the run's own); prints the tally and returns 1 on any wrong verdict, on
# too few compared, or on a form of bases with no package shown a window.
compare() {
    local dir=$work/$1 answers=${2:-$work/$1/perl.txt} answered tally
    # Perl's answers as the shell counts them, not through perl: each
    # package of the verdicts answered 0 or 1 (or its file dead, in at
    # most a tenth of the files), both answers given.
    answered=$(awk '
        FNR == NR { if ($1 == "DIED") died[$2] = 1; else if (NF == 3 && ($3 == "0" || $3 == "1")) said[$1 " " $2] = $3; next }
        { ++packages; files[$1] = 1
          if ($1 in died) ++dead; else if (($1 " " $2) in said) { ++answered; ++answers[said[$1 " " $2]] } }
        END { deadFiles = 0; for (f in died) if (f in files) ++deadFiles
              printf "%d %d %d %d %d %d\n", packages, answered + 0, dead + 0, answers["1"] + 0, answers["0"] + 0, deadFiles }
    ' "$answers" "$dir/verdicts.txt")
    read -r packages_all packages_answered packages_dead answers_yes answers_no files_dead <<<"$answered"
    echo "perl answered $packages_answered of $packages_all packages ($answers_yes windows, $answers_no none), $files_dead files died"
    if [ "$packages_answered" -eq 0 ] || [ "$answers_yes" -eq 0 ] || [ "$answers_no" -eq 0 ] ||
        [ $((packages_answered + packages_dead)) -lt "$packages_all" ] || [ $((files_dead * 10)) -gt "$count" ]; then
        echo "perl's answers are missing, all alike or too many files died"
        return 1
    fi
    tally=$(perl -I"$src/tests/consumers" -Mperl_answers -e '
        my ($dir, $answers, $files) = @ARGV;
        my (%perl, %died);
        read_answers($answers, 3, \%perl, \%died);
        my ($compared, $wrong, $undecided, $windows, %forms, %harmless, %wrongFiles) = (0, 0, 0, 0);
        open(my $v, "<", "$dir/verdicts.txt") or die "no verdicts: $!\n";
        while (<$v>) {
            my ($file, $package, $form, $place, $module, $verdict) = split " ";
            $forms{$form} //= 0;
            $harmless{$module} //= 0 if $module =~ /^harmless_/;
            next if $died{$file} || !exists $perl{"$file $package"};
            my $says = $perl{"$file $package"};
            ++$compared;
            ++$windows if $says;
            ++$forms{$form} if $verdict && $says;
            ++$harmless{$module} if $verdict && $says && $module =~ /^harmless_/;
            if ($verdict && !$says) {
                ++$wrong;
                push @{ $wrongFiles{$file} }, "$package ($form, $place, module $module)";
            }
            ++$undecided if $says && !$verdict;
        }
        my $status = 0;
        my $died = keys %died;
        printf "%d packages compared, %d windows by perl; %d wrong, %d undecided (%.1f%% of the windows); %d of %d files did not load\n",
            $compared, $windows, $wrong, $undecided, $windows ? 100 * $undecided / $windows : 0, $died, $files;
        $status = 1 if show_smallest_wrong($dir, \%wrongFiles);
        # Both answers, each for a good share of the packages: an oracle
        # that says the same of every package tells nothing.
        my $none = $compared - $windows;
        if ($compared < 2 * $files || $windows < $files / 4 || $none < $files / 4) {
            print "too few compared: $compared packages, $windows windows and $none none by perl, over $files files\n";
            $status = 1;
        }
        $status = 1 if too_many_died(\%died, $files);
        $status = 1 if forms_without(\%forms, "no package of the form %s shown a window");
        $status = 1 if forms_without(\%harmless, "no package that loads a module of the shape %s shown a window");
        exit $status;
    ' "$dir" "$answers" "$count")
    local status=$?
    echo "$tally"
    # The comparer's own tally, of the packages the shell counted.
    if ! grep -q "^$packages_answered packages compared" <<<"$tally"; then
        echo "the comparer compared no more than it says: no tally of $packages_answered packages compared"
        return 1
    fi
    return "$status"
}

if ! run_files right; then
    fail "the files could not be written or run"
elif ! compare right; then
    fail "the decider shows windows perl says are none, or compared too little"
fi

# Each known wrong rule put back must be caught. A rule changes only what
# the decider reads: the files and modules written are those perl ran,
# whose answers hold for them.
for rule in if0 modifier sub begin our label load spared import_caller exporter_isa module_other module_any; do
    if ! write_files "break-$rule" --break="$rule"; then
        fail "the files with --break=$rule could not be written"
    elif ! diff -rq -x verdicts.txt -x tool.log -x lib-broken -x 'perl.*' "$work/right" "$work/break-$rule" \
        >"$work/break-$rule.diff"; then
        fail "the files with --break=$rule are not those perl ran: $(head -1 "$work/break-$rule.diff")"
    elif compare "break-$rule" "$work/right/perl.txt" >"$work/break-$rule/compare.log"; then
        fail "the check missed the wrong rule $rule: $(sed -n 2p "$work/break-$rule/compare.log")"
    else
        echo "--break=$rule caught: $(grep -o '[0-9]* wrong' "$work/break-$rule/compare.log" | head -1)"
    fi
done
# Perl's answers missing, or all alike (a perl whose isa always says yes,
# or always no): the comparison itself fails.
: >"$work/nothing.txt"
if compare right "$work/nothing.txt" >"$work/nothing.log"; then
    fail "the check passed with nothing compared"
fi
for answer in 1 0; do
    sed -E "/^DIED /!s/ [01]\$/ $answer/" "$work/right/perl.txt" >"$work/always-$answer.txt"
    if compare right "$work/always-$answer.txt" >"$work/always-$answer.log"; then
        fail "the check passed with perl's answers all $answer: $(head -1 "$work/always-$answer.log")"
    fi
done
# A fake perl first on PATH, which runs the comparer too: one that exits 0
# having said nothing, one whose every package is a window, one none.
for fake in silent 1 0; do
    mkdir -p "$work/fake-$fake"
    {
        echo '#!/bin/sh'
        # Asked for the packages' answers (decider_perl_isa.pl DIR), it
        # answers each alike; asked anything else, nothing.
        # shellcheck disable=SC2016 # the fake's own lines, written as text
        [ "$fake" = silent ] ||
            echo 'case "$1" in *decider_perl_isa.pl) exec awk '"'"'{ print $1, $2, '"$fake"' }'"'"' "$2/verdicts.txt" ;; esac'
        echo 'exit 0'
    } >"$work/fake-$fake/perl"
    chmod +x "$work/fake-$fake/perl"
    PATH="$work/fake-$fake:$PATH" on_display perl "$src/tests/consumers/decider_perl_isa.pl" "$work/right" \
        >"$work/fake-$fake.txt" 2>&1
    if PATH="$work/fake-$fake:$PATH" compare right "$work/fake-$fake.txt" >"$work/fake-$fake.log"; then
        fail "the check passed with a fake perl ($fake) first on PATH: $(head -2 "$work/fake-$fake.log")"
    else
        echo "a fake perl ($fake) fails the comparison: $(tail -1 "$work/fake-$fake.log")"
    fi
done
# The silent one again, with perl's own answers: the comparer alone faked.
if PATH="$work/fake-silent:$PATH" compare right >"$work/fake-comparer.log"; then
    fail "the check passed with the comparer's perl silent: $(head -2 "$work/fake-comparer.log")"
else
    echo "a silent comparer fails the comparison: $(tail -1 "$work/fake-comparer.log")"
fi

finish "$title"
