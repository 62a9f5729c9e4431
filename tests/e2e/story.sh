#!/usr/bin/env bash
# End-to-end checks of the running text that has left the terminal's screen:
# PgUp, PgDn and the mouse wheel page back through it over the screen, any
# other key goes back to the game and is typed; a tall window shows it under
# the screen, newest last, through resizes. The game's transcript of the same
# run says which lines the game wrote, in order.
#
# Usage: story.sh path/to/zomper. Exit 77 (skipped) when tmux is missing.
set -u

command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
bin=$(realpath "${1:?usage: story.sh path/to/zomper}")

work=$(mktemp -d "${TMPDIR:-/tmp}/zomper-story.XXXXXX")
socket="zomper-story-$$-$RANDOM"
. "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"
guardRun
writeTmuxConf

trap endTmuxCheck EXIT
trap 'exit 1' INT TERM HUP

failures=0
fail() {
    echo "FAIL [$1]: $2"
    echo "--- screen of $1:"
    T capture-pane -p -t "$1" 2>/dev/null | sed -e 's/^/| /'
    failures=$((failures + 1))
}

# The pane runs the game with a transcript of its own and keeps the exit
# status; the game's pid for the signals.
cat >"$work/run.sh" <<'EOF'
name=$1 bin=$2 dir=$3
cd "$dir" || exit 1
ulimit -c 0
sh -c 'echo $$ >"$0.pid"; exec "$1" --seed 1 --transcript "$0.txt"' "$name" "$bin"
echo $? >"$name.rc"
echo "ENDED"
exec sleep infinity
EOF

start() {  # name columns rows [terminal type]
    T new-session -d -s "$1" -x "$2" -y "$3" \
        "env LC_ALL=C.UTF-8 TERM=${4:-$term} bash '$work/run.sh' '$1' '$bin' '$work'"
}

# Rows $2..$3 of the pane, trailing blanks left out as tmux leaves them out.
rows() { screen "$1" | sed -n "$2,$3p"; }
rowsAre() { [ "$(rows "$1" "$2" "$3")" = "$4" ]; }
# Lines $2..$3 (from 1) of the transcript's running text, under its header.
lines() { tail -n +2 "$work/$1.txt" | sed -n "$2,$3p"; }
count() { tail -n +2 "$work/$1.txt" | wc -l; }
flag() { T display -p -t "$1" "#{$2}"; }
flagIs() { [ "$(flag "$1" "$2")" = "$3" ]; }
screenIs() { [ "$(screen "$1")" = "$2" ]; }
rowMatches() { rows "$1" "$2" "$2" | grep -qE -- "$3"; }

# Waits until rows $2..$3 are the lines $4..$5 of the transcript.
waitRows() {
    local name=$1 from=$2 to=$3 first=$4 last=$5
    waitUntil "rows $from-$to to be lines $first-$last" rowsAre "$name" "$from" "$to" \
        "$(lines "$name" "$first" "$last")"
}

# The game waits at its prompt after its command $2 (counted from 1): the
# transcript holds that many command lines, the prompt stands empty on row
# 24 and rows 1..23 are the transcript's newest lines. Leaves the count of
# the transcript's lines in n.
commandsDone() { [ "$(tail -n +2 "$work/$1.txt" | grep -c '^Wat nu ? ')" = "$2" ]; }
settled() {
    local name=$1 done=$2
    commandsDone "$name" "$done" && rowMatches "$name" 24 '^Wat nu \? *$' || return 1
    n=$(count "$name")
    rowsAre "$name" 1 23 "$(lines "$name" $((n - 22)) "$n")"
}
waitSettled() { waitUntil "the prompt after command $2 in the pane $1" settled "$1" "$2"; }

# Types a command, the session's $2-th, and waits for the prompt after it.
typeCommand() {
    typeLine "$1" "$3"
    waitSettled "$1" "$2" || { fail "$1" "no prompt after $3"; return 1; }
}

# Through the title and the introduction to the prompt, then commands until
# the screen is full and pages of text have left it.
play() {
    local name=$1 c i=0
    waitFor "$name" 'Welkom bij \.\.\.\.' || { fail "$name" "no title"; return 1; }
    T send-keys -t "$name" Space
    waitFor "$name" 'Wat nu \?' || { fail "$name" "no prompt"; return 1; }
    for c in help kijk zuid kijk west kijk inventaris kijk; do
        typeCommand "$name" $((++i)) "$c" || return 1
    done
}

reviewLine='^Eerdere tekst \(PgUp/PgDn\)\. Elke andere toets: terug naar het spel\. +'

# --- 80 x 25: PgUp and PgDn over the screen, any other key back and typed ---
start review 80 25
if play review; then
    before=$(screen review)
    off=$((n - 23))  # the lines that have left the screen
    ((off > 48)) || fail review "only $off lines have left the screen: too few to page"
    [ "$(flag review mouse_any_flag)" = 1 ] || fail review "the mouse is not reported to the game"

    T send-keys -t review PPage
    waitRows review 1 24 $((off - 23)) "$off" || fail review "PgUp does not show the page above the screen"
    rowMatches review 25 "$reviewLine$((off - 23))-$off/$off\$" ||
        fail review "no review line on row 25: '$(rows review 25 25)'"
    flagIs review cursor_flag 0 || fail review "the cursor shows in the review"
    T send-keys -t review PPage
    waitRows review 1 24 $((off - 47)) $((off - 24)) || fail review "a second PgUp does not page back"
    for _ in 1 2 3 4; do T send-keys -t review PPage; done
    waitRows review 1 24 1 24 || fail review "PgUp does not stop at the oldest page"
    T send-keys -t review NPage
    waitRows review 1 24 25 48 || fail review "PgDn does not page forward"
    # On to the newest page, which the last step only reaches.
    for ((i = 0; i < (off - 48 + 23) / 24; i++)); do T send-keys -t review NPage; done
    waitRows review 1 24 $((off - 23)) "$off" || fail review "PgDn does not stop at the newest page"
    T send-keys -t review NPage
    waitUntil "the screen back after PgDn" screenIs review "$before" ||
        fail review "PgDn past the newest page does not go back to the game"

    # Any other key goes back at once and is typed as usual.
    T send-keys -t review PPage
    waitFor review "$reviewLine" || fail review "no review after PgUp"
    T send-keys -t review -l 'k'
    waitFor review '^Wat nu \? k$' || fail review "the key that ends the review is not typed"
    T send-keys -t review -l 'ijk'
    T send-keys -t review Enter
    waitSettled review 9 || fail review "no prompt after the command typed from the review"

    # The wheel, in the reports of the terminal type (ESC [ M and three bytes):
    # three lines a step, and down past the newest page back to the game.
    off=$((n - 23))
    before=$(screen review)
    T send-keys -t review -H 1b 5b 4d 60 30 30
    waitRows review 1 24 $((off - 23)) "$off" || fail review "the wheel does not begin the review"
    T send-keys -t review -H 1b 5b 4d 60 30 30
    waitRows review 1 24 $((off - 26)) $((off - 3)) || fail review "the wheel does not go back 3 lines"
    T send-keys -t review -H 1b 5b 4d 61 30 30 1b 5b 4d 61 30 30
    waitUntil "the screen back after the wheel" screenIs review "$before" ||
        fail review "the wheel down past the newest page does not go back to the game"
    # A click is no key: it neither ends the review nor types anything.
    T send-keys -t review PPage
    T send-keys -t review -H 1b 5b 4d 20 30 30 1b 5b 4d 23 30 30
    T send-keys -t review -H 1b 5b 4d 60 30 30
    waitRows review 1 24 $((off - 26)) $((off - 3)) || fail review "a click ended the review"

    T send-keys -t review Escape
    waitGone review "$reviewLine" || fail review "Escape does not end the review"
    typeLine review stop
    waitFor review 'Wilt U werkelijk stoppen \(J/N\)' || fail review "stop asks nothing"
    T send-keys -t review -l j
    waitFor review '^ENDED$' || fail review "the game does not end"
    flagIs review mouse_any_flag 0 || fail review "the mouse is still reported after the end"
fi

# --- SGR mouse reports where the terminal type has them; a crash stops them --
if infocmp -x xterm-256color 2>/dev/null | grep -q 'XM=.*1006'; then
    start sgr 80 25 xterm-256color
    if play sgr; then
        flagIs sgr mouse_sgr_flag 1 || fail sgr "no SGR mouse reports asked for"
        T send-keys -t sgr -H 1b 5b 3c 36 34 3b 31 3b 31 4d  # ESC [ < 6 4 ; 1 ; 1 M
        waitFor sgr "$reviewLine" || fail sgr "the SGR wheel does not begin the review"
        kill -SEGV "$(cat "$work/sgr.pid")"
        waitFor sgr '^ENDED$' || fail sgr "SIGSEGV does not end the game"
        flagIs sgr mouse_any_flag 0 || fail sgr "the mouse is still reported after a crash"
    fi
fi

# --- 80 x 24: the review's line on the window's last row ----------------------
start small 80 24
if waitFor small 'Welkom bij \.\.\.\.'; then
    T send-keys -t small Space
    waitFor small 'Wat nu \?' || fail small "no prompt"
    typeCommand small 1 help
    T send-keys -t small PPage
    waitUntil "the review line on row 24" rowMatches small 24 "$reviewLine" ||
        fail small "no review line on row 24 at 80 x 24"
else
    fail small "no title at 80 x 24"
fi

# --- 100 x 50: the text that left the screen under it, newest last -----------
start tall 100 50
if play tall; then
    off=$((n - 23))
    waitRows tall 26 50 $((off - 24)) "$off" || fail tall "the rows under the screen are not the newest 25 lines that left it"
    # The screen itself is where it is at 80 x 25: from the top left.
    rowsAre tall 1 23 "$(lines tall $((n - 22)) "$n")" || fail tall "the screen is not at the top left"
    # In the screen's blue, but light grey, not the screen's bright white.
    T capture-pane -p -e -t tall | sed -n 26p | grep -qE $'\e\\[(37|38;5;7)m' ||
        fail tall "the rows under the screen are not light grey"
    # The review begins above what the rows under the screen show.
    T send-keys -t tall PPage
    waitRows tall 1 24 $((off - 48)) $((off - 25)) || fail tall "PgUp shows lines already in sight"
    waitRows tall 26 50 $((off - 24)) "$off" || fail tall "the rows under the screen change in the review"
    T send-keys -t tall Escape
    waitGone tall "$reviewLine" || fail tall "Escape does not end the review"

    # Wider, the same rows: the window drawn afresh, the rows under it too.
    T resize-window -t tall -x 110 -y 50
    waitUntil "the window 110 wide" flagIs tall pane_width 110
    waitRows tall 26 50 $((off - 24)) "$off" || fail tall "the rows under the screen gone after widening"
    # Too few rows under the screen for a quarter of the window: none shown.
    T resize-window -t tall -x 100 -y 33
    waitUntil "nothing under the screen at 100 x 33" rowsAre tall 26 33 "" ||
        fail tall "text under the screen of a window of 33 rows"
    T resize-window -t tall -x 80 -y 25
    waitUntil "the screen at 80 x 25" rowsAre tall 1 23 "$(lines tall $((n - 22)) "$n")" ||
        fail tall "the screen is not back at 80 x 25"
    T resize-window -t tall -x 120 -y 34
    waitRows tall 26 34 $((off - 8)) "$off" || fail tall "no text under the screen at 120 x 34"
    # New text: what scrolls off the screen goes on under it.
    typeCommand tall 9 kijk
    waitRows tall 26 34 $((n - 23 - 8)) $((n - 23)) || fail tall "the rows under the screen do not follow the text"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks of the running text passed"
