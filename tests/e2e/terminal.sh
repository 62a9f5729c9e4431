#!/usr/bin/env bash
# End-to-end checks of the real program in tmux: it draws, takes keys without
# leaking escape sequences, serves the map key, copes with small and resized
# windows, and leaves the terminal as it found it after every way out.
#
# Usage: terminal.sh path/to/zomper. Exit 77 (skipped) when tmux is missing.
#
# The checks go through the title ("Welkom bij ....") to the command prompt
# and end the game with "stop"; a missing title fails them.
set -u

command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
bin=$(realpath "${1:?usage: terminal.sh path/to/zomper}")

work=$(mktemp -d "${TMPDIR:-/tmp}/zomper-e2e.XXXXXX")
socket="zomper-e2e-$$-$RANDOM"
. "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"
guardRun
writeTmuxConf

trap endTmuxCheck EXIT
trap 'exit 1' INT TERM HUP

# The pane runs this: the terminal settings before and after, the exit status,
# and the game's pid (the inner shell becomes the game by exec).
cat >"$work/run.sh" <<'EOF'
name=$1 bin=$2 dir=$3
cd "$dir" || exit 1
ulimit -c 0
stty -g >"$name.before"
trap ':' INT
sh -c 'echo $$ >"$0"; exec "$1"' "$name.pid" "$bin"
echo $? >"$name.rc"
stty -g >"$name.after"
echo "ENDED"
exec sleep infinity
EOF

failures=0
fail() {
    echo "FAIL [$1]: $2"
    echo "--- screen of $1:"
    T capture-pane -p -t "$1" 2>/dev/null | sed -e 's/^/| /'
    failures=$((failures + 1))
}

coloured() { T capture-pane -p -e -t "$1"; }

# Waits until the pane's text equals $2.
screenIs() { [ "$(screen "$1")" = "$2" ]; }
waitScreen() { waitUntil "the earlier screen in the pane $1" screenIs "$1" "$2"; }

# Waits until the game has drawn: its blue background is in the pane.
drawn() { coloured "$1" | grep -qE $'\e\\[(44|48;5;4)m'; }
waitDrawn() { waitUntil "the blue background in the pane $1" drawn "$1"; }

start() {  # name columns rows [locale [terminal type]]
    T new-session -d -s "$1" -x "$2" -y "$3" \
        "env LC_ALL=${4:-C.UTF-8} TERM=${5:-$term} bash '$work/run.sh' '$1' '$bin' '$work'"
}

# The cursor styles (DECSCUSR) the pane's program has written since its
# output was first piped to $work/<name>.out, one per line.
cursorStyles() { grep -aoE $'\e\\[[0-9]* q' "$work/$1.out" 2>/dev/null | tr -d '\033'; }
lastCursorStyle() { [ "$(cursorStyles "$1" | tail -1)" = "$2" ]; }

gamePid() { cat "$work/$1.pid" 2>/dev/null; }

waitEnded() { waitFor "$1" '^ENDED$'; }

# The terminal is as before: same stty settings, main screen, cursor shown.
checkRestored() {
    local name=$1 status=$2
    [ "$(cat "$work/$name.rc" 2>/dev/null)" = "$status" ] ||
        fail "$name" "exit status $(cat "$work/$name.rc" 2>/dev/null), expected $status"
    cmp -s "$work/$name.before" "$work/$name.after" ||
        fail "$name" "stty settings differ after the end"
    [ "$(T display -p -t "$name" '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
        fail "$name" "alternate screen still on or cursor hidden"
}

# From the title through the introduction to the first prompt; a failure
# when the title is not there.
toPrompt() {
    local name=$1
    waitFor "$name" 'Welkom bij \.\.\.\.' || { fail "$name" "no title"; return 1; }
    T send-keys -t "$name" Space  # ends the title's pause and answers its prompt
    waitFor "$name" 'Wat nu \?' || fail "$name" "no prompt after the introduction"
    return 0
}

# --- 80 x 25: drawing, keys, the map key, the end --------------------------
start main 80 25
T pipe-pane -o -t main "cat >>'$work/main.out'"
styled=0
infocmp -x "$term" 2>/dev/null | grep -q 'Ss=' && styled=1
if ! waitDrawn main; then
    fail main "nothing drawn"
else
    toPrompt main

    T send-keys -t main C-s  # no flow control: the output must not freeze
    T send-keys -t main -l 'kij'
    waitFor main 'kij' || fail main "typed keys not shown"
    if ((styled)); then
        # Insert on a line with text: the tall overwrite cursor, then the thin
        # insert cursor again.
        T send-keys -t main Insert
        waitUntil "the block cursor" lastCursorStyle main '[1 q'
        T send-keys -t main Insert
        waitUntil "the underline cursor" lastCursorStyle main '[3 q'
        [ "$(cursorStyles main | tail -2 | tr '\n' ' ')" = '[1 q [3 q ' ] ||
            fail main "Insert does not switch block and underline cursor: $(cursorStyles main | tr '\n' ' ')"
    fi
    before=$(screen main)

    # F1 as tmux sends it, as rxvt and the Linux console send it, and Ctrl-K.
    for key in F1 'hex:1b 5b 31 31 7e' 'hex:1b 5b 5b 41' C-k; do
        case $key in
            hex:*) T send-keys -t main -H ${key#hex:} ;;
            *) T send-keys -t main "$key" ;;
        esac
        waitFor main 'Plaatsbepalingen zijn slechts globaal aangegeven' ||
            fail main "map key $key shows no map"
        T send-keys -t main Escape
        waitScreen main "$before" || fail main "screen not back after map key $key"
    done

    # Sequences for keys the game does not have leave no trace.
    T send-keys -t main -H 1b 5b 39 39 7e 1b 5b 31 3b 35 41 1b 4f 51 1b 5b 32 30 30 7e
    T send-keys -t main -l 'k'
    waitFor main 'kijk' || fail main "key after unknown sequences not shown"
    row=$(screen main | sed -n "$(($(T display -p -t main '#{cursor_y}') + 1))p")
    echo "$row" | grep -qE '^(Wat nu \? )?kijk *$' || fail main "escape sequence leaked into the line: '$row'"

    T send-keys -t main Enter
    waitFor main 'Wat nu \? kijk' || fail main "command not echoed"

    # A save into the pane's directory, a load through the chooser, a restart.
    typeLine main 'bewaar'
    waitFor main 'Onder welke naam wilt u deze stand bewaren\?' || fail main "bewaar asks no name"
    typeLine main 'e2e'
    waitFor main "OK, uw huidige positie is bewaard" || fail main "no save confirmation"
    [ "$(stat -c %s "$work/e2e.sav" 2>/dev/null)" = 2608 ] || fail main "no save file of 2608 bytes"
    typeLine main 'laad'
    waitFor main '║ e2e\.sav' || fail main "the chooser does not list the save"
    # In the PC's colours, which curses numbers otherwise (red is 4 on the PC,
    # 1 in curses): the frame light grey on red, the chosen name red on light grey.
    coloured main | grep -qE $'\e\\[(37|38;5;7)m\e\\[(41|48;5;1)m║' ||
        fail main "the chooser's frame is not light grey on red"
    coloured main | grep -qE $'\e\\[(31|38;5;1)m\e\\[(47|48;5;7)me2e\\.sav' ||
        fail main "the chosen name is not red on light grey"
    T send-keys -t main Enter
    waitGone main '╔' || fail main "the chooser's frame is still on the screen"
    waitFor main '^U heeft ook geen geld\.' || fail main "no inventory after the load"
    screen main | awk '/^Wat nu \? laad/ { seen = 1 } seen && /^U bent bij de vuurtoren\./ { ok = 1 } END { exit !ok }' ||
        fail main "the loaded room is not described after the load"
    typeLine main 'herstart'
    waitFor main 'Wilt  U werkelijk opnieuw beginnen' || fail main "herstart asks nothing"
    T send-keys -t main -l 'j'
    waitFor main 'Welkom bij \.\.\.\.' || fail main "no title after herstart"
    toPrompt main || fail main "no prompt after the restarted title"
    typeLine main 'stop'
    waitFor main 'Wilt U werkelijk stoppen \(J/N\)' || fail main "stop asks nothing"
    T send-keys -t main -l 'j'
    waitEnded main || fail main "stop with J does not end the program"
    checkRestored main 0
    screen main | grep -q 'Wilt U werkelijk stoppen (J/N)J' ||
        fail main "last screen not left visible"
    # The terminal's own cursor back (style 0), not a shape of ours.
    ((styled)) && { [ "$(cursorStyles main | tail -1)" = '[0 q' ] ||
        fail main "cursor style at the end: $(cursorStyles main | tail -1)"; }
fi

# --- Signals: the program ends (or crashes) and the terminal is sane --------
for signal in INT TERM HUP QUIT SEGV ABRT; do
    name=sig$signal
    start "$name" 80 25
    waitDrawn "$name" || { fail "$name" "nothing drawn"; continue; }
    case $signal in
        INT) T send-keys -t "$name" C-c; status=130 ;;
        QUIT) T send-keys -t "$name" 'C-\'; status=131 ;;
        TERM) kill -TERM "$(gamePid "$name")"; status=143 ;;
        HUP) kill -HUP "$(gamePid "$name")"; status=129 ;;
        SEGV) kill -SEGV "$(gamePid "$name")"; status=139 ;;
        ABRT) kill -ABRT "$(gamePid "$name")"; status=134 ;;
    esac
    waitEnded "$name" || { fail "$name" "SIG$signal does not end the program"; continue; }
    checkRestored "$name" "$status"
done

# A crash while the cursor is hidden (a J/N question waits) shows it again.
cursorHidden() { [ "$(T display -p -t "$1" '#{cursor_flag}')" = 0 ]; }
start crashHidden 80 25
if waitDrawn crashHidden && toPrompt crashHidden; then
    typeLine crashHidden 'stop'
    waitFor crashHidden 'Wilt U werkelijk stoppen \(J/N\)' || fail crashHidden "stop asks nothing"
    waitUntil "the cursor to be hidden" cursorHidden crashHidden ||
        fail crashHidden "the cursor is not hidden at the question"
    kill -SEGV "$(gamePid crashHidden)"
    waitEnded crashHidden || fail crashHidden "SIGSEGV does not end the program"
    checkRestored crashHidden 139
else
    fail crashHidden "nothing drawn"
fi

# --- Ctrl-Z hands the terminal back; the game returns drawn in full ------------
# (The pane's process group has no job control, so the stop itself is void:
# the game takes the terminal again at once.)
start suspend 80 25
T pipe-pane -o -t suspend "cat >>'$work/suspend.out'"
handedBack() { grep -qaF $'\e[?1049l' "$work/suspend.out" 2>/dev/null; }
if waitDrawn suspend; then
    T send-keys -t suspend C-z
    waitUntil "the game to leave the alternate screen" handedBack ||
        fail suspend "the terminal not handed back on Ctrl-Z"
    kill -CONT "$(gamePid suspend)"
    waitDrawn suspend || fail suspend "not drawn again after Ctrl-Z"
    [ "$(T display -p -t suspend '#{alternate_on}')" = 1 ] || fail suspend "terminal not taken back"
    kill -TERM "$(gamePid suspend)"
    waitEnded suspend || fail suspend "SIGTERM does not end the program"
    checkRestored suspend 143
else
    fail suspend "nothing drawn"
fi

# --- Stopped from outside (kill -STOP), the shell's modes put on the terminal
# meanwhile (as a shell does before fg): SIGCONT puts the game's back.
start stopped 80 25
if waitDrawn stopped; then
    tty=$(T display -p -t stopped '#{pane_tty}')
    kill -STOP "$(gamePid stopped)"
    waitUntil "the game to stop" stopped "$(gamePid stopped)" || fail stopped "SIGSTOP does not stop the game"
    stty -F "$tty" sane ixon
    kill -CONT "$(gamePid stopped)"
    gameModes() {
        modes=$(stty -F "$tty" -a)
        [[ $modes == *-icanon* && $modes == *-echo\ * && $modes == *-ixon* ]]
    }
    waitUntil "the game's terminal modes" gameModes ||
        fail stopped "the game's terminal modes are not back after SIGCONT: $(grep -oE -- '-?(icanon|echo|ixon) ' <<<"$modes" | tr -d '\n')"
    kill -TERM "$(gamePid stopped)"
    waitEnded stopped || fail stopped "SIGTERM does not end the program"
    checkRestored stopped 143
else
    fail stopped "nothing drawn"
fi

# --- A terminal type that curses does not know points to plain mode -----------
# (ncurses keeps what a failed newterm() allocated: not a leak of the game's.)
T new-session -d -s unknown -x 80 -y 25 \
    "env LC_ALL=C.UTF-8 TERM=foobar ASAN_OPTIONS=detect_leaks=0 bash '$work/run.sh' unknown '$bin' '$work'"
if waitEnded unknown; then
    screen unknown | tr '\n' ' ' | grep -q 'kent dit soort terminal niet.*--plain' ||
        fail unknown "the message does not point to --plain"
    [ "$(cat "$work/unknown.rc")" = 1 ] || fail unknown "exit status $(cat "$work/unknown.rc"), expected 1"
else
    fail unknown "TERM=foobar does not end the program"
fi

# --- 80 x 24 is enough --------------------------------------------------------
start small24 80 24
if waitDrawn small24; then
    screen small24 | grep -q 'te klein' && fail small24 "80 x 24 called too small"
    if toPrompt small24; then
        typeLine small24 'kijk'
        waitFor small24 'Wat nu \? kijk' || fail small24 "no command at 80 x 24"
    fi
else
    fail small24 "nothing drawn at 80 x 24"
fi

# --- Too small, then enlarged -------------------------------------------------
start tiny 70 20
if waitFor tiny 'Dit venster is te klein'; then
    screen tiny | tr '\n' ' ' | grep -q 'nodig is 80 × 24, nu 70 × 20' ||
        fail tiny "size message lacks the sizes"
    T resize-window -t tiny -x 80 -y 24
    waitGone tiny 'te klein' || fail tiny "size message stays after enlarging"
    waitDrawn tiny || fail tiny "game not drawn after enlarging"
    # The title is back, drawn from the model, still waiting.
    screen tiny | grep -q 'Welkom bij' || fail tiny "no title after enlarging"
    toPrompt tiny || fail tiny "game does not continue after enlarging"
    # A command typed while the window is too small is kept for when it is not.
    T resize-window -t tiny -x 70 -y 20
    waitFor tiny 'Dit venster is te klein' || fail tiny "no size message after shrinking"
    typeLine tiny 'kijk'
    T resize-window -t tiny -x 80 -y 24
    waitFor tiny 'Wat nu \? kijk' || fail tiny "the command typed while too small was lost"
else
    fail tiny "no size message at 70 x 20"
fi

# --- In a narrow window the notice breaks between words, none left alone ----
start narrow 40 12
if waitFor narrow 'Dit venster is te klein'; then
    [ "$(screen narrow | sed -e 's/^ *//' -e 's/ *$//' | grep -v '^$')" = "$(printf '%s\n' \
        'Dit venster is te klein: nodig is' '80 × 24, nu 40 × 12. Maak het' 'venster groter.')" ] ||
        fail narrow "size message not broken between words"
else
    fail narrow "no size message at 40 x 12"
fi

# --- Without a UTF-8 locale the texts fall back to ASCII -------------------
start ascii 70 20 C
waitFor ascii 'nodig is 80 x 24, nu 70 x 20' || fail ascii "no ASCII size message"
T resize-window -t ascii -x 80 -y 25
waitDrawn ascii || fail ascii "nothing drawn in the C locale"
if screen ascii | grep -q 'Welkom bij'; then
    screen ascii | head -1 | grep -qE '^\+[-=]+\+$' || fail ascii "title frame not in ASCII"
else
    fail ascii "no title in the C locale"
fi

# --- A terminal without colours shows the chooser's highlight in reverse ------
if [ -f "$work/e2e.sav" ] && infocmp vt100 >/dev/null 2>&1; then
    start mono 80 25 C.UTF-8 vt100
    if waitFor mono 'Welkom bij \.\.\.\.' && toPrompt mono; then
        typeLine mono 'laad'
        waitFor mono '║ e2e\.sav' || fail mono "the chooser does not list the save"
        coloured mono | grep -q $'\e\\[7me2e\\.sav' || fail mono "the highlighted name is not in reverse video"
        T send-keys -t mono Escape
        waitFor mono '^Actie afgebroken\.' || fail mono "Escape does not close the chooser"
    else
        fail mono "no prompt on a vt100"
    fi
fi

# --- A terminal that cannot place the cursor gets plain mode: lines of text --
# Past the title in plain mode, to the prompt, and out by stop J: the
# terminal as it was.
playsPlainMode() {
    typeLine "$1" 'x'
    waitFor "$1" '^Wat nu \? *$' || fail "$1" "no prompt in plain mode"
    typeLine "$1" 'stop'
    waitFor "$1" 'stoppen \(J/N\)' || fail "$1" "no question"
    typeLine "$1" 'j'
    waitEnded "$1" || fail "$1" "the program does not end on stop J"
    checkRestored "$1" 0
}
start dumb 80 25 C.UTF-8 dumb
if waitFor dumb 'Druk op een willekeurige toets'; then
    playsPlainMode dumb
else
    fail dumb "TERM=dumb does not play in plain mode"
fi

# --- So does a terminal whose description has no cursor addressing: curses
# writes nothing to it (not even its start, here a switch to the alternate screen)
mkdir -p "$work/terminfo"
printf '%s\n' 'nocup|a terminal without cursor addressing,' \
    '	am, cols#80, lines#24,' \
    '	bel=^G, cr=\r, cud1=\n, ind=\n, smcup=\E[?1049h, rmcup=\E[?1049l,' >"$work/nocup.ti"
if tic -o "$work/terminfo" "$work/nocup.ti" 2>/dev/null; then
    T new-session -d -s nocup -x 80 -y 25 \
        "env LC_ALL=C.UTF-8 TERM=nocup TERMINFO='$work/terminfo' bash '$work/run.sh' nocup '$bin' '$work'"
    if waitFor nocup 'Druk op een willekeurige toets'; then
        [ "$(T display -p -t nocup '#{alternate_on}')" = "0" ] ||
            fail nocup "curses switched to the alternate screen"
        playsPlainMode nocup
    else
        fail nocup "a terminal without cursor addressing does not play in plain mode"
    fi
else
    echo "tic could not compile a terminal description: the terminal without cursor addressing skipped"
fi

# --- A terminal that disappears leaves no process behind --------------------
T new-session -d -s gone -x 80 -y 25 "exec env LC_ALL=C.UTF-8 '$bin'"
pid=$(T display -p -t gone '#{pane_pid}')
waitDrawn gone || fail gone "nothing drawn"
T kill-pane -t gone
waitUntil "the game to end with its terminal" gone "$pid" || { echo "FAIL [gone]: process $pid still running"; failures=$((failures + 1)); kill -KILL "$pid"; }

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all terminal checks passed"
