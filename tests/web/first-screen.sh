#!/usr/bin/env bash
# The title the page comes with in a language of po/LINGUAS, as the build
# writes it from po/LL.po (frontends/web/languages.py), against the game's
# first drawing in that language (zomper_web_reference firstscreen LL).
#
#   tests/web/first-screen.sh SOURCE_DIR REFERENCE LL
set -euo pipefail
root=$1 reference=$2 code=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
/usr/bin/python3 "$root/frontends/web/languages.py" "$root" "$out"
"$reference" firstscreen "$code" | diff -u "$out/first-screen.$code.html" -
