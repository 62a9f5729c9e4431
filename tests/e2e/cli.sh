#!/usr/bin/env bash
# The real program's command line: --help and --version without a terminal,
# a bad option, a bad save, plain mode replayed twice byte for byte,
# scripts/play's directory and output, and in tmux the start in a saved game,
# F1 split over a slow link (ESCDELAY), and plain mode where only one of
# standard input and output is a terminal.
#
# Usage: cli.sh path/to/zomper. The tmux checks are skipped without tmux.
set -u
bin=$(realpath "${1:?usage: cli.sh path/to/zomper}")
checkout=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
work=$(mktemp -d "${TMPDIR:-/tmp}/zomper-cli.XXXXXX")
socket="zomper-cli-$$-$RANDOM"
. "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"
guardRun
cleanup() {
    command -v tmux >/dev/null 2>&1 && T kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
cd "$work" || exit 1

failures=0
fail() {
    echo "FAIL [$1]: $2"
    failures=$((failures + 1))
}

# --- Options that need no terminal ---------------------------------------
"$bin" --help </dev/null >out 2>err
[ $? = 0 ] || fail help "exit status not 0"
grep -q '^Gebruik: zomper \[OPTIE\]... \[NAAM\[.sav\]\]$' out || fail help "no usage line"
for option in '--seed N ' '--transcript FILE ' --plain --ascii --help --version :kaart :esc '-- -x.sav'; do
    grep -q -- "$option" out || fail help "$option not listed"
done
[ -s err ] && fail help "something on stderr"

"$bin" --version </dev/null >out 2>err
[ $? = 0 ] || fail version "exit status not 0"
grep -qE '^zomper [0-9]+\.[0-9]+' out || fail version "no version: $(cat out)"

"$bin" --bogus </dev/null >out 2>err
[ $? = 2 ] || fail bogus "exit status not 2"
[ -s out ] && fail bogus "something on stdout"
[ "$(cat err)" = "zomper: onbekende optie '--bogus'
Probeer 'zomper --help' voor meer informatie." ] || fail bogus "stderr: $(cat err)"

# --- The language: the option, else the locale; its messages whole ------------
# environment                          options             expected stderr (its first line; * is
# anything, so that the list of languages may grow)
while IFS='|' read -r env options expected; do
    [ -n "$options" ] || continue
    expected=$(printf '%s' "$expected" | sed 's/^ *//; s/ *$//')
    # shellcheck disable=SC2086
    env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE $env "$bin" $options </dev/null >out 2>err
    [ $? = 2 ] || fail "language $env $options" "exit status not 2"
    # shellcheck disable=SC2053
    [[ $(head -n 1 err) == $expected ]] || fail "language $env $options" "stderr: $(cat err)"
    [ "$(wc -l <err)" = 2 ] || fail "language $env $options" "not two lines on stderr: $(cat err)"
done <<'CASES'
LANG=C                                | --bogus               | zomper: onbekende optie '--bogus'
LANG=en_GB.UTF-8                      | --bogus               | zomper: unknown option '--bogus'
LANGUAGE=en LANG=de_DE.UTF-8          | --transcript          | zomper: option '--transcript' expects an argument
LANGUAGE=en LANG=C.UTF-8              | --bogus               | zomper: onbekende optie '--bogus'
LC_ALL=nl_NL.UTF-8 LANG=en_US.UTF-8   | --bogus               | zomper: onbekende optie '--bogus'
LANG=C                                | --language en --bogus | zomper: unknown option '--bogus'
LANG=en_GB.UTF-8                      | --language fr         | zomper: --language expects * or nl, not 'fr'
CASES
printf '\nkijk\nstop\nj\n' | env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_GB.UTF-8 "$bin" --plain --seed 1 --language nl >out 2>err ||
    fail "language nl" "exit status $?"
grep -q '^Wat nu ? kijk$' out || fail "language nl" "--language nl does not play in Dutch"
printf '\nlook\nquit\ny\n' | env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_GB.UTF-8 "$bin" --plain --seed 1 >out 2>err ||
    fail "language en" "exit status $?"
grep -q '^And now? look$' out || fail "language en" "an English locale does not play in English"
# The language chosen by the option or the environment plays: its prompt
# written back with its word for "look".
# environment                          options           the first command, written back
while IFS='|' read -r env options expected; do
    [ -n "$expected" ] || continue
    expected=$(printf '%s' "$expected" | sed 's/^ *//; s/ *$//')
    # shellcheck disable=SC2086
    printf '\n%s\n' "${expected##*\? }" |
        env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE $env "$bin" --plain --seed 1 $options >out 2>/dev/null
    grep -qxF "$expected" out || fail "language $env $options" "does not play: $(head -c 300 out)"
done <<'CASES'
LANG=C                                | --language de     | Was nun ? schau
LANG=C                                | --language EN     | And now? look
LANG=de_DE.UTF-8                      |                   | Was nun ? schau
LANG=de_AT.UTF-8                      |                   | Was nun ? schau
LANGUAGE=fr:de LANG=fr_FR.UTF-8       |                   | Was nun ? schau
LANGUAGE=fr:en LANG=en_GB.UTF-8       |                   | And now? look
LANG=fr_FR.UTF-8                      |                   | Wat nu ? kijk
CASES

# Option errors name the option as typed, also inside a cluster of short ones.
while IFS='|' read -r words message; do
    # shellcheck disable=SC2086 # the words are split on purpose
    "$bin" $words </dev/null >out 2>err
    [ $? = 2 ] || fail "$words" "exit status not 2"
    [ "$(head -1 err)" = "zomper: $message" ] || fail "$words" "stderr: $(cat err)"
done <<'EOF2'
--plain -xy|onbekende optie '-x'
--plain=1|optie '--plain' verwacht geen argument
--seed|optie '--seed' verwacht een argument
EOF2

# --- A save that is no good: refused before the screen is touched -----------
printf 'te kort' >kort.sav
# name          what stderr says after "zomper: FILE: "
while read -r name message; do
    "$bin" --plain "$name" </dev/null >out 2>err
    [ $? = 1 ] || fail "save $name" "exit status not 1"
    [ -s out ] && fail "save $name" "something on stdout"
    file=${name%.sav}.sav
    [ "$(cat err)" = "zomper: $file: $message" ] || fail "save $name" "stderr: $(cat err)"
done <<'EOF2'
kort            Deze file is geen goede bewaarde stand; er is niets geladen.
nergens.sav     Deze file bestaat niet; er is niets geladen.
EOF2

# --- Plain mode: the same seed and input give the same output ----------------
commands=$'x\nzuid\nbewaar\nspel\nwacht\n:kaart\nq\nlaad\n1\nbekijk zee\nstop\nnee\nstop\nj\n'
"$bin" --plain --seed 5 <<<"$commands" >first 2>err
[ $? = 0 ] || fail replay "exit status not 0"
[ -s err ] && fail replay "stderr: $(cat err)"
rm -f spel.sav
# No terminal on standard input: plain mode without being asked.
"$bin" --seed 5 <<<"$commands" >second 2>/dev/null
cmp -s first second || fail replay "two runs with one seed differ: $(diff first second | head -5)"
grep -q '^Wat nu ? bewaar$' first || fail replay "no command written back"
grep -q '^Wilt U werkelijk stoppen (J/N)J$' first || fail replay "no last answer"
: | "$bin" --plain >/dev/null 2>&1
[ $? = 0 ] || fail replay "the end of the input does not end with status 0"

# --- scripts/play, in a checkout of stand-ins ---------------------------------
# It starts the game in the caller's directory (where the saves then land),
# with the caller's words, and what the build says stays off standard output.
play=$work/checkout
mkdir -p "$play/scripts" "$play/build" "$work/tools" "$work/caller"
cp "$checkout/scripts/play" "$play/scripts/play"
printf '#!/bin/sh\necho setup says something\n' >"$play/scripts/setup"
printf '#!/bin/sh\necho "cmake $*"\n' >"$work/tools/cmake"
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >"$play/build/zomper"
chmod +x "$play/scripts/play" "$play/scripts/setup" "$work/tools/cmake" "$play/build/zomper"
(cd "$work/caller" && PATH="$work/tools:$PATH" "$play/scripts/play" --plain 'mijn spel') >out 2>err
[ $? = 0 ] || fail play "exit status not 0"
[ "$(cat out)" = "$(cd "$work/caller" && pwd)
--plain
mijn spel" ] || fail play "stdout: $(cat out)"
grep -q '^cmake --build --preset default' err || fail play "the build's lines are not on stderr"

# --- In a terminal: the start in a saved game, and F1 over a slow link ------
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: terminal checks skipped"
else
    writeTmuxConf
    [ -f spel.sav ] || fail restore "plain mode left no save"
    T new-session -d -s restore -x 80 -y 25 \
        "cd '$work' && LC_ALL=C.UTF-8 '$bin' spel; echo \"ENDED \$?\"; exec sleep infinity"
    if waitFor restore 'Wat nu \?'; then
        screen restore | grep -q 'U staat bij de reddingboot' ||
            fail restore "the saved room is not described"
        screen restore | grep -qE 'Welkom bij|Druk op een' && fail restore "the title was shown"
        [ "$(screen restore | grep -m1 .)" = "U staat bij de reddingboot." ] ||
            fail restore "the room is not described from the top"
        T send-keys -t restore -l 'stop'
        T send-keys -t restore Enter
        waitFor restore 'stoppen' || fail restore "no question"
        T send-keys -t restore -l 'j'
        waitFor restore '^ENDED 0$' || fail restore "does not end with status 0"
    else
        fail restore "no prompt"
    fi

    # --ascii: the title's frame in ASCII although the terminal speaks UTF-8.
    T new-session -d -s ascii -x 80 -y 25 \
        "cd '$work' && LC_ALL=C.UTF-8 '$bin' --ascii; echo \"ENDED \$?\"; exec sleep infinity"
    if waitFor ascii 'Welkom bij'; then
        screen ascii | grep -q '╔' && fail ascii "box-drawing characters with --ascii"
        screen ascii | grep -q '^+=====' || fail ascii "no ASCII frame"
    else
        fail ascii "no title"
    fi

    # The terminal only where standard input and output both are one: a pipe
    # on either side is plain mode, which writes no escape sequence. `game` is
    # where the game's output goes: the pane (as tmux gets it) or a file.
    # name      game           lines typed  the pane's command
    while read -r name game keys command; do
        # The pane waits until its output is recorded; the status is the game's.
        printf '%s\n' "cd '$work' || exit 1" "while [ ! -e $name.go ]; do sleep 0.05; done" \
            'set -o pipefail' "$command" 'echo "ENDED $?"' 'exec sleep infinity' >"$name.sh"
        T new-session -d -s "$name" -x 80 -y 25 "bash '$work/$name.sh'"
        T pipe-pane -o -t "$name" "cat >>'$work/$name.tty'"
        touch "$name.go"
        [ "$keys" = - ] || for line in ${keys//,/ }; do typeLine "$name" "$line"; done
        if ! waitFor "$name" '^ENDED'; then
            fail "$name" "does not end"
        else
            screen "$name" | grep -q '^ENDED 0$' || fail "$name" "does not end with status 0"
            tr -d '\r' <"$game" | grep -q '^Wilt U werkelijk stoppen (J/N)J$' ||
                fail "$name" "no plain mode's lines in $game: $(tail -c 300 "$game" | od -c | tail -8)"
            grep -q $'\e' "$game" && fail "$name" "escape sequences in $game: no plain mode"
        fi
        T kill-session -t "$name"
    done <<EOF2
inPipe      inPipe.tty     -            printf 'x\\nstop\\nj\\n' | '$bin' --seed 1
outPipe     outPipe.out    x,stop,j     '$bin' --seed 1 | cat >outPipe.out
EOF2

    # ESC O, then P 300 ms later: still F1, the map; q closes it. The game
    # waits ESCDELAY (or a second) for the rest of a sequence: given the
    # checks' patience here, so that a loaded machine, which may hold the P
    # back for longer than a second, cannot split the key.
    T new-session -d -s slow -x 80 -y 25 \
        "cd '$work' && LC_ALL=C.UTF-8 ESCDELAY=$((patience * 1000)) '$bin' spel; echo \"ENDED \$?\"; exec sleep infinity"
    if waitFor slow 'Wat nu \?'; then
        T send-keys -t slow -H 1b 4f
        sleep 0.3
        T send-keys -t slow -l 'P'
        waitFor slow 'Plaatsbepalingen' || fail slow "F1 split by 300 ms is lost"
        T send-keys -t slow -l 'q'
        waitGone slow 'Plaatsbepalingen' || fail slow "q does not close the map"
        screen slow | grep -q 'Wat nu ? *[PqO]' && fail slow "a part of the key reached the command line"
    else
        fail slow "no prompt"
    fi
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all command line checks passed"
