#!/usr/bin/env bash
# The layers of the build as the sources include them:
#  - platform/ (its own files, not the front ends below it) includes only
#    platform/ headers: it knows nothing of the game;
#  - the game folders include no front end;
#  - curses (curses.h, ncurses.h, term.h) is included only by the curses front
#    end's own .cpp files, so no header passes it on.
# Usage: layers.sh SOURCE_DIR
set -uo pipefail
cd "${1:?usage: layers.sh SOURCE_DIR}" || exit 1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

sources() { find "$@" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort; }
included() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$1"; }

for file in $(sources platform); do
    for header in $(included "$file" | sed -n 's/^"\(.*\)"$/\1/p'); do
        case $header in
            platform/*/*) fail "$file includes the front end header $header" ;;
            platform/*) ;;
            *) fail "$file includes $header from outside platform/" ;;
        esac
    done
done

for file in $(sources core input world actions island saves); do
    included "$file" | grep -q '^"platform/[^"]*/' &&
        fail "$file includes a front end: $(included "$file" | grep '^"platform/[^"]*/' | tr '\n' ' ')"
done

while IFS= read -r file; do
    case $file in
        ./platform/curses/*.cpp) ;;
        *) fail "$file includes curses" ;;
    esac
done < <(grep -rlE --include='*.cpp' --include='*.h' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(n?curses|ncursesw/[a-z]*|term)\.h>' . |
    grep -vE '^\./build' | sort)

[ "$failures" -eq 0 ] || exit 1
echo "layers as expected"
