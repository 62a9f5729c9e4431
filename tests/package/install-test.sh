#!/usr/bin/env bash
# A plain `cmake --install` into a scratch DESTDIR holds exactly the program
# and the manual pages: the program in games/ under a system prefix (/usr,
# /usr/local) and in bin/ under any other, the pages in section 6, the Dutch
# one as the default page and each translation under its language; the
# program stripped.
# Usage: install-test.sh BUILD_DIR SOURCE_DIR [LL...]   (LL: the translated pages)
set -euo pipefail
build=$1
source=$2
shift 2
languages=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
runs=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mode() { stat -c %a "$1"; }

# Installs with `prefix` (none: the configured one) and checks the tree
# against the directory the program should land in.
check() {
    local prefix=$1 programDir=$2 root=$3
    runs=$((runs + 1))
    local dest="$scratch/run$runs"
    local args=()
    [ -n "$prefix" ] && args=(--prefix "$prefix")
    if ! DESTDIR=$dest cmake --install "$build" "${args[@]}" >"$scratch/log" 2>&1; then
        fail "install with prefix '$prefix' failed: $(cat "$scratch/log")"
        return
    fi
    local expected actual language
    expected=$({
        echo "$root/$programDir/zomper"
        echo "$root/share/man/man6/zomper.6"
        for language in "${languages[@]}"; do echo "$root/share/man/$language/man6/zomper.6"; done
    } | sort)
    actual=$(cd "$dest" && find . ! -type d | sed 's|^\.||' | sort)
    if [ "$actual" != "$expected" ]; then
        fail "prefix '$prefix': installed files differ from the expected ones"
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        return
    fi
    readelf -S "$dest$root/$programDir/zomper" | grep -qE '\.(symtab|debug_info) ' &&
        fail "prefix '$prefix': the program is not stripped"
    [ "$(mode "$dest$root/$programDir/zomper")" = 755 ] ||
        fail "prefix '$prefix': the program is not mode 755"
    [ "$(mode "$dest$root/share/man/man6/zomper.6")" = 644 ] ||
        fail "prefix '$prefix': the manual page is not mode 644"
    cmp -s "$source/doc/zomper.6" "$dest$root/share/man/man6/zomper.6" ||
        fail "prefix '$prefix': share/man/man6/zomper.6 is not the Dutch page"
    for language in "${languages[@]}"; do
        cmp -s "$build/doc/zomper.$language.6" "$dest$root/share/man/$language/man6/zomper.6" ||
            fail "prefix '$prefix': share/man/$language/man6/zomper.6 is not the page in $language"
    done
}

# The English page is always among them.
[[ " ${languages[*]} " == *" en "* ]] || fail "no English page to install (languages: ${languages[*]})"

# prefix            program dir  where the files land
check /usr              games    /usr
check /usr/local        games    /usr/local
check /usr/local/       games    /usr/local
check /opt/zomper       bin      /opt/zomper
check /usr/local/zomper bin      /usr/local/zomper
check /usr/localgames   bin      /usr/localgames

# Without --prefix the configured CMAKE_INSTALL_PREFIX decides the same way.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
case "$configured" in
    /usr | /usr/ | /usr/local | /usr/local/) check "" games "${configured%/}" ;;
    *) check "" bin "${configured%/}" ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "install layout as expected"
