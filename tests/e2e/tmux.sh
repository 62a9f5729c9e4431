# The shared side of the end-to-end checks, sourced by them: waits for a
# state, a tmux server of their own on socket $socket, configured in
# $work/tmux.conf, and what they do with its panes.

# ZOMPER_TEST_TIMEOUT_SCALE (a whole number, default 1) multiplies every time
# limit of the checks, as it does ctest's (CMakeLists.txt).
scale=${ZOMPER_TEST_TIMEOUT_SCALE:-1}
if ! [[ $scale =~ ^[1-9][0-9]*$ ]]; then
    echo "ZOMPER_TEST_TIMEOUT_SCALE must be a whole number of 1 or more, not '$scale'" >&2
    exit 2
fi

# How long a wait for a state may last: far beyond what any step takes on a
# loaded machine, so that only a fault runs into it.
patience=$((30 * scale))

# Marks the check's processes and starts their guard: every process the check
# starts from here on, the tmux server and what runs in its panes too, carries
# ZOMPER_E2E_RUN in its environment; once the check's shell is gone, however
# it went (a trap, SIGKILL, ctest's kill at a timeout), tests/e2e/guard.sh ends
# them and removes $work and the server's socket. Called once $work and
# $socket are set, before anything else is started.
guardRun() {
    export ZOMPER_E2E_RUN="$socket-$(date +%s%N)"
    env -u ZOMPER_E2E_RUN setsid -f bash "$(dirname "${BASH_SOURCE[0]}")/guard.sh" "$$" \
        "$ZOMPER_E2E_RUN" "$work" "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket" \
        </dev/null >/dev/null 2>&1
}

# The EXIT trap of a check that runs a server of its own: the server ended,
# its socket and $work removed.
endTmuxCheck() {
    T kill-server >/dev/null 2>&1
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
    rm -rf "$work"
}

# Polls until the command succeeds. After $patience seconds it gives up, and
# says on stderr which state ($1) it waited for.
waitUntil() {
    local what=$1 end=$((SECONDS + patience))
    shift
    until "$@"; do
        if ((SECONDS > end)); then
            echo "gave up after $patience s waiting for $what" >&2
            return 1
        fi
        sleep 0.05
    done
}

# The states of a process (by pid) that the checks wait for: it holds
# descriptor $2 open on the file $3; it has become the program $2 (or has
# already ended); it has ended (or is a zombie); it is stopped; the signal $2
# is no longer pending for it (delivered, or ignored and dropped).
holds() { [ "$(readlink "/proc/$1/fd/$2" 2>/dev/null)" = "$(realpath "$3")" ]; }
started() {
    local exe
    exe=$(readlink "/proc/$1/exe" 2>/dev/null) || return 0
    [ "$exe" = "$2" ]
}
processState() { sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null; }
gone() { [ ! -e "/proc/$1" ] || [ "$(processState "$1")" = Z ]; }
stopped() { [ "$(processState "$1")" = T ]; }
taken() {
    local bit=$((1 << ($(kill -l "$2") - 1))) mask
    for mask in $(sed -n 's/^\(SigPnd\|ShdPnd\):[[:space:]]*//p' "/proc/$1/status" 2>/dev/null); do
        ((0x$mask & bit)) && return 1
    done
    return 0
}

# Writes the server's configuration: no escape delay, no status line, a
# terminal description that the machine knows (left in $term).
writeTmuxConf() {
    term=tmux-256color
    infocmp "$term" >/dev/null 2>&1 || term=screen
    cat >"$work/tmux.conf" <<CONF
set -g escape-time 0
set -g status off
set -g default-terminal $term
set -g history-limit 200
set -g exit-empty off
CONF
}

T() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }

screen() { T capture-pane -p -t "$1"; }
shows() { screen "$1" | grep -qE -- "$2"; }
showsNot() { ! shows "$@"; }

# Waits until the pane shows the pattern (grep -E), or no longer does.
waitFor() { waitUntil "/$2/ in the pane $1" shows "$1" "$2"; }
waitGone() { waitUntil "/$2/ to leave the pane $1" showsNot "$1" "$2"; }

# Types a line and Enter.
typeLine() {
    T send-keys -t "$1" -l "$2"
    T send-keys -t "$1" Enter
}
