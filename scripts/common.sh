# shellcheck shell=bash
# Shared by run.sh and test.sh: installs missing Debian packages quietly.
# Sourced, not run.

# Prints the packages of the arguments that dpkg does not list as installed.
panelsmith_missing_packages() {
    local pkg status
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || printf '%s\n' "$pkg"
    done
}

# Installs the packages of the arguments that are missing; does nothing (and
# never touches apt) when all are present. All output goes to stderr.
panelsmith_ensure_packages() {
    local missing
    missing=$(panelsmith_missing_packages "$@" | tr '\n' ' ')
    missing=${missing% }
    [ -z "$missing" ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages: $missing (run as root to install them)" >&2
            return 1
        fi
    fi
    echo "Installing: $missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq >&2 || return 1
    # shellcheck disable=SC2086
    "${sudo[@]}" apt-get install -y -qq $missing >&2 </dev/null || return 1
}
