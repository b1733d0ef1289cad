# tree-sitter's C# grammar, run by node, for the C# checks: sourced after
# consumer_lib.sh; sets parser_dir (its node_modules below it) and cache.
# The packages (pinned versions) are installed with npm into a cache folder
# when missing; without the registry the check fails. Call from the work
# directory (npm's log goes there).
parser_packages="web-tree-sitter@0.25.10 tree-sitter-c-sharp@0.24.0"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/panelsmith/npm
parser_dir=$cache/csharp-parser-$(echo "$parser_packages" | tr ' @' '-_')
# A registry that doesn't answer fails the check within a minute or so.
npm_quick="--fetch-retries=1 --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=5000"

# Installs the parser when it is missing; false (with the reason told) when
# npm can't.
ensure_csharp_parser() {
    mkdir -p "$cache"
    [ -f "$parser_dir/ready" ] && return 0
    rm -rf "$parser_dir"
    mkdir -p "$parser_dir"
    # The grammar's native build is not needed: its .wasm is in the package.
    # shellcheck disable=SC2086
    if npm install --prefix "$parser_dir" --ignore-scripts --no-save --no-audit --no-fund --legacy-peer-deps \
        $npm_quick $parser_packages >npm.log 2>&1; then
        touch "$parser_dir/ready"
        return 0
    fi
    fail "npm could not install $parser_packages (is the npm registry reachable?)"
    tail -5 npm.log
    return 1
}
