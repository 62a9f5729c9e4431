#!/usr/bin/env bash
# Lints manual pages and fails on any complaint: mandoc's checks (warnings
# included), groff's warnings while formatting, and lexgrog, which must find the
# NAME line that whatis and apropos index. Exits 77 (skipped) when mandoc or
# lexgrog is missing. Usage: man-lint.sh PAGE...
set -uo pipefail
for tool in mandoc lexgrog; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
failures=0
for page in "$@"; do
    complaints=$(mandoc -Tlint -Wwarning "$page" 2>&1)
    if [ -n "$complaints" ]; then
        echo "FAIL: mandoc on $page:" >&2
        echo "$complaints" >&2
        failures=$((failures + 1))
    fi
    if command -v groff >/dev/null; then
        # -k: the page's UTF-8 read through preconv, as man-db reads it.
        complaints=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
        if [ -n "$complaints" ]; then
            echo "FAIL: groff on $page:" >&2
            echo "$complaints" >&2
            failures=$((failures + 1))
        fi
    fi
    if ! summary=$(lexgrog "$page" 2>&1) || ! grep -q '"zomper - .' <<<"$summary"; then
        echo "FAIL: lexgrog finds no NAME line in $page: $summary" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "manual pages lint clean: $*"
