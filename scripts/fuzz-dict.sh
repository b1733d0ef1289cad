#!/usr/bin/env bash
# Writes the libFuzzer dictionary (-dict=) of a fuzz target on standard
# output, from tests/fuzz/dict/: a reader target's language with what every
# language shares, and for a merge target, which takes a file of any
# language, every language's, its own input form's and those of the files
# beside the user's (the build's database, C# project files, Python
# packages). Nothing for the
# other targets (their inputs are the program's own files, whose seeds hold
# every word). Usage: scripts/fuzz-dict.sh TARGET
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)/tests/fuzz/dict"
case "${1:?usage: $0 TARGET}" in
fuzz_read_cpp) files=(common cpp) ;;
fuzz_read_python) files=(common python) ;;
fuzz_read_perl) files=(common perl) ;;
fuzz_read_csharp) files=(common csharp) ;;
fuzz_merge_*) files=(common cpp python perl csharp merge project) ;;
*) files=() ;;
esac
for file in "${files[@]}"; do
    cat "$dir/$file.dict"
done
