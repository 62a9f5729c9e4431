#!/usr/bin/env bash
# The guard of an end-to-end check (started by guardRun, tests/e2e/tmux.sh, in
# a session of its own): once the check's shell is gone, however it went, it
# ends every process that carries the check's mark in its environment and
# removes the work folder (unmounting what is mounted below it) and the tmux
# server's socket. A check killed by SIGKILL runs no trap, and ctest at a
# timeout kills the check's shell and its children, but neither reaches the
# tmux server (a daemon) nor what runs in its panes.
#
# Usage: guard.sh PID MARK WORK SOCKET
pid=$1 mark=$2 work=$3 socket=$4
[ -n "$mark" ] && [ -n "$work" ] || exit 2

# The shell is known by its start time as well, in case its number is reused.
startOf() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }
started=$(startOf "$pid")
alive() {
    [ -n "$started" ] && [ "$(startOf "$pid")" = "$started" ] &&
        [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)" != Z ]
}
while alive; do sleep 1; done

marked() { grep -lzx -- "ZOMPER_E2E_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3; }
for _ in $(seq 100); do
    pids=$(marked)
    [ -z "$pids" ] && break
    # Stopped first, so that none starts another meanwhile.
    # shellcheck disable=SC2086
    kill -STOP $pids 2>/dev/null
    # shellcheck disable=SC2086
    kill -KILL $pids 2>/dev/null
    sleep 0.1
done
awk -v below="$work/" 'index($2, below) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r point; do umount -l "$point"; done
rm -rf "$work"
rm -f "$socket"
