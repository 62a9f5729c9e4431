#!/usr/bin/env bash
# An end-to-end check that is killed leaves nothing behind: tests/e2e/terminal.sh
# is killed in three ways: by ctest at the test's time limit (which kills the
# script's shell and its children with SIGKILL) once its private tmux server
# runs a live game, and by SIGTERM and by SIGKILL of the shell alone once the
# server runs a live game in one pane and `sleep infinity` after an ended one
# in another.
# Afterwards no process of the check is left (each carries TMPDIR of its own
# folder, inherited from the check), and the folder holds nothing: no work
# folder, no tmux socket.
#
# Usage: killed.sh path/to/zomper. Exit 77 (skipped) when tmux is missing.
set -u
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
bin=$(realpath "${1:?usage: killed.sh path/to/zomper}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zomper-killed.XXXXXX")
socket="zomper-killed-$$-$RANDOM"
. "$here/tmux.sh"
guardRun
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

failures=0
fail() {
    echo "FAIL [$how]: $*"
    failures=$((failures + 1))
}

# The processes whose environment has TMPDIR=$1 (the check's and its guard's).
inFolder() { grep -lzx -- "TMPDIR=$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3; }
commandOf() { tr "\\0" " " 2>/dev/null <"/proc/$1/cmdline"; }
# The state killed in: a live game, and with $2 = all `sleep infinity` too.
ready() {
    local pid live=0 sleeping=0
    for pid in $(inFolder "$1"); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$bin" ] && ! gone "$pid" && live=1
        [[ $(commandOf "$pid") == "sleep infinity "* ]] && sleeping=1
    done
    ((live)) && { ((sleeping)) || [ "$2" != all ]; }
}
# The check's own shell, the one whose parent is $2.
checkShell() {
    local pid
    for pid in $(inFolder "$1"); do
        [[ $(commandOf "$pid") == *"/terminal.sh "* ]] &&
            [ "$(sed 's/.*) //' "/proc/$pid/stat" | cut -d' ' -f2)" = "$2" ] && echo "$pid"
    done
}
nothingRuns() { [ -z "$(inFolder "$1")" ]; }
# Nothing in the folder but tmux's own directory for its sockets, empty.
empty() { [ -z "$(find "$1" -mindepth 1 -not -path "$1/tmux-$(id -u)")" ]; }

for how in ctest TERM KILL; do
    folder="$work/$how"
    mkdir -p "$folder" "$folder.ctest"
    victim=(env "TMPDIR=$folder" "TMUX_TMPDIR=$folder" bash "$here/terminal.sh" "$bin")
    if [ "$how" = ctest ]; then
        # The check under a ctest of its own; once killed in, it is stopped
        # until ctest's limit has passed. That ctest runs in a process group
        # of its own (job control, set -m), which ctest keeps from being an
        # orphaned one as long as it runs: the kernel sends SIGHUP and SIGCONT
        # to a stopped process of an orphaned group, and the check would end
        # by its trap at once, never reaching the limit. (This script's own
        # group is orphaned whenever what started the suite has gone, as with
        # a run left in the background.)
        limit=$((20 * scale))
        {
            printf 'add_test(victim'
            printf ' [==[%s]==]' "${victim[@]}"
            printf ')\nset_tests_properties(victim PROPERTIES TIMEOUT %s)\n' "$limit"
        } >"$folder.ctest/CTestTestfile.cmake"
        set -m
        ctest --test-dir "$folder.ctest" >"$folder.ctest/out" 2>&1 &
        job=$! parent=$!
        set +m
        state=game
    else
        "${victim[@]}" >/dev/null 2>&1 &
        job=$! parent=$$
        state=all
    fi
    if waitUntil "the check to reach its state ($state)" ready "$folder" "$state"; then
        shell=$(checkShell "$folder" "$parent")
        [ -n "$shell" ] || fail "the check's shell is not found"
        case $how in
            ctest) kill -STOP $shell ;;
            *) kill -"$how" $shell ;;
        esac
    else
        fail "the check did not reach its state"
    fi
    wait "$job" 2>/dev/null
    if [ "$how" = ctest ] && ! grep -q 'Timeout' "$folder.ctest/out"; then
        fail "ctest did not stop it at its limit: $(grep -v "^$" "$folder.ctest/out" | tr "\n" " ")
$(tail -20 "$folder.ctest/Testing/Temporary/LastTest.log" 2>/dev/null)"
    fi
    waitUntil "the check's processes to end" nothingRuns "$folder" ||
        fail "left running: $(for pid in $(inFolder "$folder"); do echo "$(commandOf "$pid")|"; done)"
    waitUntil "the folder to be emptied" empty "$folder" ||
        fail "left in the folder: $(find "$folder" -mindepth 1 | head -5 | tr '\n' ' ')"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "every killed check left nothing behind"
