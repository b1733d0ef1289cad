#!/usr/bin/env bash
# The generated Python module imports under Debian's wxPython
# (/usr/bin/python3, python3-wxgtk4.0) and every dialog function runs on a
# real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

python=/usr/bin/python3
prepare_documents || finish "Python"
while read -r group; do
    for doc in "$group"/*.pnx; do
        generate "$doc" -p || continue
        generate "$doc" -x || continue
        generate "$doc" -c || continue
        base=${doc%.pnx}
        label="$(basename "$group")/$(basename "$base")_pnx.py"
        functions=()
        while read -r class function; do
            case $class in
            wxPanel | wxDialog | wxFrame | wxMenuBar | wxToolBar) functions+=("$class:$function") ;;
            esac
        done < <(xrc_objects "${base}_pnx.xrc")
        while read -r function; do
            functions+=("bitmaps:$function")
        done < <(bitmap_functions "${base}_pnx.h")
        # Compiled first, so that a syntax error names its line.
        if ! "$python" -m py_compile "${base}_pnx.py" 2>"$work/run.log"; then
            fail "$label does not compile:"
            head -20 "$work/run.log"
            continue
        fi
        if ! (cd "$group" && on_display "$python" "$src/tests/consumers/python_driver.py" "${base}_pnx.py" \
            "${functions[@]}" >"$work/run.log" 2>&1); then
            fail "$label:"
            head -40 "$work/run.log"
            continue
        fi
        echo "$label: $(tail -1 "$work/run.log")"
        # Started from another directory, with the module named by a
        # relative path: its bitmap files are found beside it all the same.
        if printf '%s\n' "${functions[@]}" | grep -q '^bitmaps:'; then
            mkdir -p "$work/elsewhere"
            relative=$(realpath --relative-to="$work/elsewhere" "${base}_pnx.py")
            if ! (cd "$work/elsewhere" && on_display "$python" "$src/tests/consumers/python_driver.py" \
                "$relative" "${functions[@]}" >"$work/run.log" 2>&1); then
                fail "$label, started from another directory:"
                head -40 "$work/run.log"
                continue
            fi
            echo "$label from another directory: $(tail -1 "$work/run.log")"
        fi
    done
done < <(document_groups)
finish "Python"
