# The tmux side of the end-to-end checks, sourced by them: a server of their
# own on socket $socket, configured in $work/tmux.conf, and what they do with
# its panes.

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

# Polls until the pane shows the pattern (grep -E), for at most $3 seconds.
waitFor() {
    local name=$1 pattern=$2 limit=${3:-5} i
    for ((i = 0; i < limit * 20; i++)); do
        screen "$name" | grep -qE -- "$pattern" && return 0
        sleep 0.05
    done
    return 1
}

# Types a line and Enter.
typeLine() {
    T send-keys -t "$1" -l "$2"
    T send-keys -t "$1" Enter
}
