#!/usr/bin/env bash
# The layers of the build, as the sources include them and the libraries link.
#
#  1. Every folder that holds sources has a row in the table below, and each
#     of its files includes headers only of its own folder and of the folders
#     its row names. A file's row, where it has one, goes before its folder's.
#  2. curses stays inside the terminal front end's own .cpp files, so no
#     header passes it on: curses.h (ncurses.h, ncursesw/...) is included only
#     by frontends/terminal/Curses.h, which sets up its wide characters; that
#     header and term.h only by the .cpp files of frontends/terminal.
#  3. With the libraries given (NAME=ARCHIVE=LINKED, LINKED the libraries NAME
#     links directly, separated by ':'): every library of CMakeLists.txt is
#     given, and each links exactly the given libraries whose code it calls:
#     one that defines a symbol it leaves undefined, none other.
#
# Usage: layers.sh SOURCE_DIR [NAME=ARCHIVE=LINKED ...]
set -uo pipefail
set -f  # the table's "*" is no file pattern
cd "${1:?usage: layers.sh SOURCE_DIR [NAME=ARCHIVE=LINKED ...]}" || exit 1
shift
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The game, top down: core (the driver) calls every handler; the handlers
# (world, actions, island, saves) stand on input, the layer that waits; input
# on the platform and the state; those two know nothing of anything else. The
# handlers use world, and otherwise none of the others. The front ends stand
# on the platform alone, beside the game and knowing nothing of it; only the
# programs at the top (main.cpp, WebMain.cpp), the harness that drives whole
# games for the tests and fuzzers, the tools and the tests put the two together.
game="state platform input world actions island saves core"
frontends="frontends/terminal frontends/plain frontends/web frontends/headless"
# folder or file            may include, besides its own folder
table="
state                       -
platform                    -
input                       state platform
world                       state platform input
actions                     state platform input world
island                      state platform input world
saves                       state platform input world
core                        state platform input world actions island saves
frontends/terminal          platform
frontends/plain             platform
frontends/web               platform
frontends/headless          platform
harness                     $game frontends/headless frontends/plain
.                           $game $frontends
fuzz                        $game frontends/terminal frontends/plain frontends/headless harness
tools                       $game frontends/headless
tests                       *
tests/web                   $game frontends/headless harness
"

declare -A may
while read -r who rest; do
    [ -n "$who" ] && may[$who]=$rest
done <<<"$table"

# The folder of a path ("." for the top), in $dir.
dirOf() { if [[ $1 == */* ]]; then dir=${1%/*}; else dir=.; fi; }

sources=$(find . \( -name 'build*' -o -name '.git' -o -name node_modules \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's#^\./##' | sort)
[ -n "$sources" ] || fail "no sources found"

# The row of each file: its own, else its folder's.
declare -A rowOf
for file in $sources; do
    dirOf "$file"
    if [ -n "${may[$file]+set}" ]; then
        rowOf[$file]=$dir:${may[$file]}
    elif [ -n "${may[$dir]+set}" ]; then
        rowOf[$file]=$dir:${may[$dir]}
    else
        fail "$file: its folder $dir has no row in the table"
    fi
done

checked=0
while IFS= read -r line; do
    file=${line%%:*}
    header=${line#*\"}
    header=${header%%\"*}
    row=${rowOf[$file]:-}
    [ -n "$row" ] || continue
    own=${row%%:*}
    allowed=${row#*:}
    # Beside the including file, else from the top of the tree.
    if [ "$own" != . ] && [ -f "$own/$header" ]; then dirOf "$own/$header"; else dirOf "$header"; fi
    checked=$((checked + 1))
    [ "$dir" = "$own" ] && continue
    ok=0
    for folder in $allowed; do
        [ "$folder" = "*" ] || [ "$folder" = "$dir" ] && ok=1
    done
    [ "$ok" -eq 1 ] || fail "$file includes $header: $own/ may not use $dir/"
done < <(grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' $sources)
[ "$checked" -gt 0 ] || fail "no includes found"

curses=frontends/terminal/Curses.h
[ -f "$curses" ] || fail "$curses: missing"
while IFS= read -r file; do
    [ "$file" = "$curses" ] || fail "$file includes curses: only $curses may"
done < <(grep -lE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(n?curses|ncursesw/[a-z]*)\.h>' \
    $sources)
while IFS= read -r file; do
    case $file in
        frontends/terminal/*.cpp) ;;
        *) fail "$file includes curses: only the .cpp files of frontends/terminal may" ;;
    esac
done < <(grep -lE '^[[:space:]]*#[[:space:]]*include[[:space:]]*(<term\.h>|"([^"]*/)?Curses\.h")' $sources)

if [ "$#" -gt 0 ]; then
    declare -A archive linked definer
    for given in "$@"; do
        IFS='=' read -r name path links <<<"$given"
        archive[$name]=$path
        linked[$name]=$links
        [ -f "$path" ] || fail "$name: no archive $path (build first)"
    done
    for name in $(sed -n 's/^zomper_library(\([a-z_]*\).*/\1/p' CMakeLists.txt); do
        [ -n "${archive[$name]:-}" ] || fail "the library $name is not checked"
    done
    # The strong definitions (code and data, not the inline copies) of each library.
    for name in "${!archive[@]}"; do
        defined=0
        while read -r symbol; do
            definer[$symbol]=$name
            defined=$((defined + 1))
        done < <(nm -P --defined-only "${archive[$name]}" 2>/dev/null |
            awk '$2 ~ /^[TDBR]$/ { print $1 }')
        # Every library defines code of its own; none read means nm cannot read the archive.
        [ "$defined" -gt 0 ] || fail "$name: nm reads no definitions from ${archive[$name]}"
    done
    for name in "${!archive[@]}"; do
        calls=$(nm -P --undefined-only "${archive[$name]}" 2>/dev/null | awk '{ print $1 }' |
            sort -u | while read -r symbol; do
                other=${definer[$symbol]:-}
                [ -n "$other" ] && [ "$other" != "$name" ] && echo "$other"
            done | sort -u | tr '\n' ' ')
        links=$(tr ':' '\n' <<<"${linked[$name]}" | while read -r l; do
            [ -n "$l" ] && [ -n "${archive[$l]:-}" ] && echo "$l"
        done | sort -u | tr '\n' ' ')
        [ "$calls" = "$links" ] || fail "$name links [ $links] but calls [ $calls]"
    done
fi

[ "$failures" -eq 0 ] || exit 1
echo "layers as expected"
