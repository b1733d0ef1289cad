#!/usr/bin/env bash
# The generated Perl file compiles under wxPerl (libwx-perl) and every dialog
# function runs on a real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

prepare_documents || finish "Perl"
while read -r group; do
    # Perl takes only LF (or CR LF) as a line end: a file with CR line ends
    # is one long comment to it, whatever wrote it.
    [ "$(basename "$group")" = eol-cr ] && continue
    for doc in "$group"/*.pnx; do
        generate "$doc" -l || continue
        generate "$doc" -x || continue
        generate "$doc" -c || continue
        base=${doc%.pnx}
        label="$(basename "$group")/$(basename "$base")_pnx.pl"
        functions=()
        while read -r class function; do
            case $class in
            wxPanel | wxDialog | wxFrame | wxMenuBar | wxToolBar) functions+=("$class:$function") ;;
            esac
        done < <(xrc_objects "${base}_pnx.xrc")
        while read -r function; do
            functions+=("bitmaps:$function")
        done < <(bitmap_functions "${base}_pnx.h")
        if ! (cd "$group" && on_display perl -c "${base}_pnx.pl" >"$work/run.log" 2>&1); then
            fail "$label does not compile:"
            head -20 "$work/run.log"
            continue
        fi
        if ! (cd "$group" && on_display perl "$src/tests/consumers/perl_driver.pl" "${base}_pnx.pl" \
            "${functions[@]}" >"$work/run.log" 2>&1); then
            fail "$label:"
            head -40 "$work/run.log"
            continue
        fi
        echo "$label: $(tail -1 "$work/run.log")"
        # Started from another directory, with the file named by a relative
        # path: its bitmap files are found beside it all the same.
        if printf '%s\n' "${functions[@]}" | grep -q '^bitmaps:'; then
            mkdir -p "$work/elsewhere"
            relative=$(realpath --relative-to="$work/elsewhere" "${base}_pnx.pl")
            if ! (cd "$work/elsewhere" && on_display perl "$src/tests/consumers/perl_driver.pl" "$relative" \
                "${functions[@]}" >"$work/run.log" 2>&1); then
                fail "$label, started from another directory:"
                head -40 "$work/run.log"
                continue
            fi
            echo "$label from another directory: $(tail -1 "$work/run.log")"
        fi
    done
done < <(document_groups)
finish "Perl"
