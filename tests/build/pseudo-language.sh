#!/usr/bin/env bash
# A language is one file and one line: a copy of the sources with a
# pseudo-language made from the template (tests/build/pseudo.py: every text
# marked, the words kept usable) as po/qaa.po and its line in po/LINGUAS,
# and no other file changed, builds the program, and every golden run played
# in it (the Dutch runs' input, translated by tests/golden/run.sh) writes no
# line that is not the pseudo-language's: a text that bypasses the catalogue
# shows as Dutch. qaa is of the codes that ISO 639 leaves for local use.
# Usage: pseudo-language.sh SOURCE_DIR   (ZOMPER_JOBS: the build's jobs, default 4)
set -uo pipefail
source_dir=$(cd "${1:?usage: pseudo-language.sh SOURCE_DIR}" && pwd) || exit 1
language=qaa
copy=$(mktemp -d "${TMPDIR:-/tmp}/zomper-pseudo.XXXXXX") || exit 1
trap 'rm -rf "$copy"' EXIT
trap 'exit 1' INT TERM HUP

# The sources as they are, without the build directories and what git keeps.
(cd "$source_dir" && tar -cf - --exclude='./build*' --exclude=./.git --exclude='./fuzz-out' \
    --exclude=node_modules .) | tar -xf - -C "$copy" || { echo "FAIL: cannot copy the sources"; exit 1; }
/usr/bin/python3 "$source_dir/tests/build/pseudo.py" "$copy" "$language" "$copy/po/$language.po" ||
    { echo "FAIL: cannot make po/$language.po"; exit 1; }
echo "$language" >>"$copy/po/LINGUAS"

# The program alone, unoptimised: what is tested is what it prints.
if ! { cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DZOMPER_TESTS=OFF -DZOMPER_HARDENING=OFF >"$copy/log" 2>&1 &&
    cmake --build "$copy/build" --target zomper -j "${ZOMPER_JOBS:-4}" >>"$copy/log" 2>&1; }; then
    tail -n 40 "$copy/log"
    echo "FAIL: the sources with po/$language.po and its line in po/LINGUAS do not build"
    exit 1
fi

failures=0
golden=$copy/tests/golden
runs=()
for cmd in "$golden"/*.cmd; do
    name=${cmd##*/}
    runs+=("${name%.cmd}.$language")
done
if ! "$golden/run.sh" --update "$copy/build/zomper" "${runs[@]}" >"$copy/runs" 2>&1; then
    cat "$copy/runs"
    echo "FAIL: a golden run in $language did not end as its Dutch run does"
    failures=$((failures + 1))
fi
for file in "$golden"/*."$language".*; do
    # Not texts: the line run.sh writes before each further start, and the
    # load list's names of files. Dutch's own name is Dutch in --help's list
    # of languages, as each language's is.
    faults=$(grep -v -E -e '^#args: ' -e '^ *[0-9]*  [^ ]*$' -e '^( *[^ ]+\.sav)+ *$' \
        -e '^                       [a-z_@A-Z]+ +[A-Z][a-z]+$' "$file" |
        /usr/bin/python3 "$source_dir/tests/build/pseudo.py" check "$copy" "$language")
    if [ -n "$faults" ]; then
        echo "$faults" | head -n 20 | sed "s|^FAIL: |FAIL: ${file##*/}: |"
        failures=$((failures + 1))
    fi
done
# The check tells Dutch: the Dutch runs fail it.
if /usr/bin/python3 "$source_dir/tests/build/pseudo.py" check "$copy" "$language" \
    <"$golden/tour.out" >/dev/null; then
    echo "FAIL: the check takes the Dutch tour for $language"
    failures=$((failures + 1))
fi
shown=$(ls "$golden"/*."$language".out 2>/dev/null | wc -l)
if [ "$shown" -lt "${#runs[@]}" ]; then
    echo "FAIL: $shown of ${#runs[@]} runs written in $language"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "every line of the ${#runs[@]} runs in $language is $language's"
[ "$failures" -eq 0 ]
