#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch directory and checks it:
# exactly the expected files with Debian's modes and owner, the control fields
# apt needs, a dependency for every shared library the program loads, and
# reproducible gzip files holding the manual pages as written, and lintian's
# verdict: no error and one warning only, the one no package made outside
# Debian can avoid (its first changelog entry closes no ITP bug).
# Usage: deb-test.sh BUILD_DIR SOURCE_DIR [LL...] (LL: the translated pages).
# Exits 77 (skipped) off Debian.
set -euo pipefail
build=$1
source=$2
shift 2
languages=("$@")
for tool in dpkg-deb dpkg readelf gzip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The package builds from the program alone (what scripts/play builds): the
# gzipped Debian files are made by the install, not by a build target.
rm -rf "$build/debian"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/log" 2>&1; then
    cat "$scratch/log" >&2
    echo "FAIL: cpack did not build the package" >&2
    exit 1
fi
arch=$(dpkg --print-architecture)
version=$(sed -n '1s/^zomper (\([^)]*\)).*/\1/p' "$source/packaging/changelog")
deb="$scratch/out/zomper_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$scratch/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

echo "== dpkg-deb -c"
dpkg-deb -c "$deb" | tee "$scratch/contents"
echo "== dpkg-deb -I"
dpkg-deb -I "$deb" | tee "$scratch/info"

# Contents: the files, each with its mode, and nothing else.
expected=$({
    cat <<'EOF'
-rwxr-xr-x ./usr/games/zomper
-rw-r--r-- ./usr/share/doc/zomper/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/zomper/copyright
-rw-r--r-- ./usr/share/man/man6/zomper.6.gz
EOF
    for language in "${languages[@]}"; do echo "-rw-r--r-- ./usr/share/man/$language/man6/zomper.6.gz"; done
} | sort)
[[ " ${languages[*]} " == *" en "* ]] || fail "no English page to package (languages: ${languages[*]})"
actual=$(awk '$1 !~ /^d/ { print $1, $6 }' "$scratch/contents" | sort)
if [ "$actual" != "$expected" ]; then
    fail "the package's files differ from the expected ones"
    diff <(echo "$expected") <(echo "$actual") >&2 || true
fi
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1 } END { exit bad }' "$scratch/contents" ||
    fail "a directory is not mode 755"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$scratch/contents" ||
    fail "an entry is not owned by root/root"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
# field     expected value
while read -r name value; do
    [ "$(field "$name")" = "$value" ] || fail "$name is '$(field "$name")', not '$value'"
done <<EOF
Package      zomper
Version      $version
Architecture $arch
Section      games
Priority     optional
EOF
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Installed-Size)" ] || fail "no Installed-Size"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "the Description has no long text"
grep -q 'Texel' <<<"$(head -1 <<<"$description")" || fail "the summary line does not say what it is"

# Every library the program loads comes from a package that Depends names,
# so that `apt install ./zomper_*.deb` brings it along.
dpkg-deb -x "$deb" "$scratch/root"
depends=$(field Depends | tr ',|' '\n\n' | awk '{ print $1 }')
multiarch=$(gcc -print-multiarch 2>/dev/null || true)
for soname in $(readelf -d "$scratch/root/usr/games/zomper" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    owner=$(dpkg -S "*/${multiarch:+$multiarch/}$soname" 2>/dev/null | head -1 | sed 's/[:,].*//')
    if [ -z "$owner" ]; then
        fail "no installed package holds $soname"
    elif ! grep -qx "$owner" <<<"$depends"; then
        fail "the program needs $soname from $owner, which Depends does not name"
    fi
done

# The gzip files carry no name and no time stamp (gzip -9n) and hold the sources.
gzipped=(usr/share/man/man6/zomper.6.gz usr/share/doc/zomper/changelog.Debian.gz)
for language in "${languages[@]}"; do gzipped+=("usr/share/man/$language/man6/zomper.6.gz"); done
for gz in "${gzipped[@]}"; do
    file="$scratch/root/$gz"
    gzip -t "$file" || { fail "$gz is not a valid gzip file"; continue; }
    header=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
    [ "${header:6:10}" = 0000000000 ] || fail "$gz keeps a name or a time stamp ($header)"
done
cmp -s <(gzip -dc "$scratch/root/usr/share/man/man6/zomper.6.gz") "$source/doc/zomper.6" ||
    fail "the Dutch page in the package is not doc/zomper.6"
for language in "${languages[@]}"; do
    cmp -s <(gzip -dc "$scratch/root/usr/share/man/$language/man6/zomper.6.gz") \
        "$build/doc/zomper.$language.6" ||
        fail "the page in $language in the package is not the build's doc/zomper.$language.6"
done
cmp -s <(gzip -dc "$scratch/root/usr/share/doc/zomper/changelog.Debian.gz") \
    "$source/packaging/changelog" || fail "changelog.Debian.gz is not packaging/changelog"
cmp -s "$scratch/root/usr/share/doc/zomper/copyright" "$source/packaging/copyright" ||
    fail "the copyright file is not packaging/copyright"

# lintian, where it is installed (Debian's hardening among its checks).
if command -v lintian >/dev/null; then
    echo "== lintian --pedantic"
    lintian --pedantic --tag-display-limit 0 "$deb" 2>/dev/null | tee "$scratch/lintian"
    verdict=$(grep -E '^[EW]: ' "$scratch/lintian" | sed 's/ \[.*//' || true)
    [ "$verdict" = "W: zomper: initial-upload-closes-no-bugs" ] ||
        fail "lintian's errors and warnings are not just initial-upload-closes-no-bugs: $verdict"
else
    echo "lintian is not installed: not run"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package as expected"
