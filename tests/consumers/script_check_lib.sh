# shellcheck shell=bash
# Shared by the checks of the generated script modules, Perl and Python
# (sourced, not run, after consumer_lib.sh's arguments). The check defines
# two commands and calls check_script_outputs:
#   compile_script FILE            compiles the generated file, in its group's
#                                  directory; its output goes to the log shown
#                                  on failure;
#   run_script FILE FUNCTIONS...   runs the check's driver on the file with
#                                  every dialog, menubar, toolbar and bitmap
#                                  function of the document.
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

# Arguments: the language's name, its batch output switch, the generated
# file's extension and a group of documents the language can't take (or "").
check_script_outputs() {
    local language=$1 switch=$2 extension=$3 skipped=$4
    local group doc base label class function relative functions
    prepare_documents || finish "$language"
    while read -r group; do
        [ -n "$skipped" ] && [ "$(basename "$group")" = "$skipped" ] && continue
        for doc in "$group"/*.pnx; do
            generate "$doc" "$switch" || continue
            generate "$doc" -x || continue
            generate "$doc" -c || continue
            base=${doc%.pnx}
            label="$(basename "$group")/$(basename "$base")_pnx.$extension"
            functions=()
            while read -r class function; do
                case $class in
                wxPanel | wxDialog | wxFrame | wxMenuBar | wxToolBar) functions+=("$class:$function") ;;
                esac
            done < <(xrc_objects "${base}_pnx.xrc")
            while read -r function; do
                functions+=("bitmaps:$function")
            done < <(bitmap_functions "${base}_pnx.h")
            if ! (cd "$group" && compile_script "${base}_pnx.$extension" >"$work/run.log" 2>&1); then
                fail "$label does not compile:"
                head -20 "$work/run.log"
                continue
            fi
            if ! (cd "$group" && run_script "${base}_pnx.$extension" "${functions[@]}" >"$work/run.log" 2>&1); then
                fail "$label:"
                head -40 "$work/run.log"
                continue
            fi
            echo "$label: $(tail -1 "$work/run.log")"
            # Started from another directory, with the file named by a
            # relative path: its bitmap files are found beside it all the same.
            if printf '%s\n' "${functions[@]}" | grep -q '^bitmaps:'; then
                mkdir -p "$work/elsewhere"
                relative=$(realpath --relative-to="$work/elsewhere" "${base}_pnx.$extension")
                if ! (cd "$work/elsewhere" && run_script "$relative" "${functions[@]}" >"$work/run.log" 2>&1); then
                    fail "$label, started from another directory:"
                    head -40 "$work/run.log"
                    continue
                fi
                echo "$label from another directory: $(tail -1 "$work/run.log")"
            fi
        done
    done < <(document_groups)
    finish "$language"
}
