#!/usr/bin/env bash
# The program loads no shared library beyond the C library and curses: the C++
# run time is linked in, and nothing calls into the maths library, whose
# loading alone costs a tenth of the program's memory at start.
# Usage: libraries.sh PROGRAM. Exits 77 (skipped) without readelf.
set -uo pipefail
command -v readelf >/dev/null || { echo "SKIP: readelf is missing"; exit 77; }
needed=$(readelf -d "${1:?usage: libraries.sh PROGRAM}" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
failures=0
for library in $needed; do
    case $library in
        libc.so.* | ld-linux*.so.* | libncursesw.so.* | libtinfo.so.*) ;;
        *) echo "FAIL: the program needs $library" >&2; failures=$((failures + 1)) ;;
    esac
done
[ "$failures" -eq 0 ] || exit 1
echo "shared libraries as expected:" $needed
