#!/usr/bin/env bash
# The layer test catches what it is there for: on a copy of the sources it
# passes, and each include planted against the layers (an upward one, one
# between handlers, curses outside its header or that header outside its
# front end's .cpp files, a folder left out of the table) makes it fail,
# naming the file.
# Usage: layers-planted.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "${1:?usage: layers-planted.sh SOURCE_DIR}" && pwd) || exit 1
layers=$source_dir/tests/build/layers.sh
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$source_dir" && find . \( -name 'build*' -o -name '.git' -o -name node_modules \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | tar -cf - -T - | tar -xf - -C "$copy") ||
    { echo "FAIL: cannot copy the sources" >&2; exit 1; }
bash "$layers" "$copy" >/dev/null 2>&1 || fail "the copy as it is fails the layer test"

# file                               planted include
cases="
actions/Use.cpp                      core/Program.h
island/RatsTurn.cpp                  actions/Actions.h
saves/SaveGame.cpp                   core/Program.h
world/Describe.cpp                   island/TurnHandlers.h
input/Parser.cpp                     world/World.h
input/Game.h                         core/Program.h
state/GameState.h                    platform/Screen.h
platform/Screen.cpp                  state/GameState.h
platform/Platform.h                  input/Game.h
frontends/plain/PlainFrontend.cpp    frontends/terminal/KeyDecoder.h
frontends/terminal/Input.cpp         core/Program.h
frontends/web/WebFrontend.cpp        input/Game.h
frontends/headless/Headless.cpp      core/Program.h
harness/GameRun.cpp                  frontends/terminal/KeyDecoder.h
extra/Planted.cpp                    platform/Key.h
input/Parser.cpp                     <curses.h>
frontends/terminal/Input.cpp         <ncursesw/curses.h>
frontends/terminal/Terminfo.h        <term.h>
frontends/terminal/CursesFrontend.h  frontends/terminal/Curses.h
fuzz/KeyDecoderFuzzer.cpp            frontends/terminal/Curses.h
"
while read -r file header; do
    [ -n "$file" ] || continue
    # A file to plant in that has gone (renamed) would test nothing: only a
    # folder left out of the table is made new.
    if [ ! -f "$copy/$file" ] && [ -d "$copy/$(dirname "$file")" ]; then
        fail "$file: no such file to plant in"
        continue
    fi
    saved=$(mktemp)
    existed=0
    if [ -f "$copy/$file" ]; then
        existed=1
        cp "$copy/$file" "$saved"
    fi
    mkdir -p "$(dirname "$copy/$file")"
    case $header in
        '<'*) planted="#include $header" ;;
        *) planted="#include \"$header\"" ;;
    esac
    { echo "$planted"; cat "$saved"; } >"$copy/$file.planted"
    mv "$copy/$file.planted" "$copy/$file"
    if output=$(bash "$layers" "$copy" 2>&1); then
        fail "$file including $header passes the layer test"
    elif ! grep -q "^FAIL: $file" <<<"$output"; then
        fail "$file including $header fails without naming it: $output"
    fi
    if [ "$existed" -eq 1 ]; then
        cp "$saved" "$copy/$file"
    else
        rm -r "${copy:?}/${file%%/*}"
    fi
    rm -f "$saved"
done <<<"$cases"

bash "$layers" "$copy" >/dev/null 2>&1 || fail "the copy put back fails the layer test"
[ "$failures" -eq 0 ] || exit 1
echo "every planted include is caught"
