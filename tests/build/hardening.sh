#!/usr/bin/env bash
# The program carries Debian's hardening, read from the ELF file itself:
# position-independent, stack protector, fortified buffer functions, RELRO
# with BIND_NOW, and control-flow protection where the system's own start
# files carry it (Debian 12's do not, so no program there can be marked).
# hardening-check (devscripts) checks the same where it is installed.
# Usage: hardening.sh path/to/zomper. Exits 77 (skipped) without readelf.
set -uo pipefail
bin=${1:?usage: hardening.sh path/to/zomper}
command -v readelf >/dev/null || { echo "SKIP: readelf is missing"; exit 77; }
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

header=$(readelf -h "$bin")
segments=$(readelf -lW "$bin")
dynamic=$(readelf -dW "$bin")
symbols=$(readelf --dyn-syms -W "$bin")
notes=$(readelf -nW "$bin")

grep -q 'Type:[[:space:]]*DYN' <<<"$header" || fail "not position-independent (no DYN type)"
grep -q 'GNU_RELRO' <<<"$segments" || fail "no RELRO segment"
grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "no BIND_NOW"
grep -qw '__stack_chk_fail' <<<"$symbols" || fail "no stack protector (__stack_chk_fail)"
grep -qE '__[a-z_]+_chk(@|$| )' <<<"$symbols" || fail "no fortified functions (__*_chk)"
if [ "$(uname -m)" = x86_64 ]; then
    start=$(${CXX:-c++} -print-file-name=Scrt1.o 2>/dev/null)
    if [ -f "$start" ] && readelf -nW "$start" | grep -q 'IBT'; then
        grep -q 'IBT' <<<"$notes" || fail "no control-flow protection (IBT) though the start files carry it"
        cfi=""
    else
        echo "control-flow protection: not checked, the system's start files ($start) carry none"
        cfi=--nocfprotection
    fi
fi

if command -v hardening-check >/dev/null; then
    hardening-check ${cfi:-} "$bin" || fail "hardening-check"
else
    echo "hardening-check (devscripts) is not installed: readelf's checks only"
fi

[ "$failures" -eq 0 ] || exit 1
echo "hardening as expected"
