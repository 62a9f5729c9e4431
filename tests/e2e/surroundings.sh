#!/usr/bin/env bash
# The real program in hostile surroundings: closed descriptors, /dev/full, a
# reader that goes away, FIFO transcripts with and without a reader, the file
# size limit, a full disk, a read-only save, a save name linked to a FIFO, a
# stranger's link, file or FIFO in a sticky directory, kills during saves, a
# non-blocking or unreadable standard input, and the signals that end a
# process, in plain mode and in the terminal (tmux). Each row states the exit
# status, what the files hold and which temporary files may be left; the
# terminal rows also the terminal's state (stty, main screen, cursor) before
# and after.
#
# Rows that need root or another user (the full disk, the read-only save, the
# sticky directory) say SKIP with the reason when that is not available; the
# terminal rows are skipped without tmux. Every step waits for a state (a
# file, a line of output, the pane's text, a process's state in /proc), never
# for a set time, so that a loaded machine only makes the rows slower.
#
# Usage: surroundings.sh path/to/zomper
set -u
bin=$(realpath "${1:?usage: surroundings.sh path/to/zomper}")
work=$(mktemp -d "${TMPDIR:-/tmp}/zomper-surroundings.XXXXXX")
chmod 755 "$work"
socket="zomper-surroundings-$$-$RANDOM"
. "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"
guardRun
export patience
export -f waitUntil holds started processState gone stopped taken
cleanup() {
    command -v tmux >/dev/null 2>&1 && T kill-server >/dev/null 2>&1
    mountpoint -q "$work/full" 2>/dev/null && umount "$work/full"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

failures=0
row=""
fail() {
    echo "FAIL [$row]: $*"
    failures=$((failures + 1))
}
skip() { echo "SKIP [$1]: $2"; }

awaitEnd() {
    waitUntil "the game to end" gone "$1" || kill -KILL "$1"
    wait "$1"
}
export -f awaitEnd

# The start of the transcript's notice (the rest may be wrapped to the next row).
notice() { printf '(Het transcript kan niet naar %s ' "$1"; }
notSaved="Helaas, de stand is NIET bewaard"
noOutput="zomper: de standaarduitvoer kan niet worden geschreven"
leftovers() { find "${1:-.}" -maxdepth 1 -name '.zomper-save-*' | wc -l; }
count() { grep -cF -- "$2" "$1" 2>/dev/null; }

# The inputs: the first line answers the title's key wait.
printf '\nkijk\nwacht\nstop\nj\n' >"$work/short"
printf '\nbewaar\nspel\nj\nstop\nj\n' >"$work/save"
{
    printf '\n'
    for _ in $(seq 60); do printf 'kijk\n'; done
    printf 'stop\nj\n'
} >"$work/long"
# Saves without end, for the kills.
{
    printf '\n'
    for i in $(seq 400); do printf 'bewaar\nspel%d\nj\n' "$((i % 5))"; done
} >"$work/saves"

# --- Plain mode and no terminal ----------------------------------------------
#
# Each row runs its command in a directory of its own (stdout in `out`,
# stderr in `err` unless the command says otherwise); check_<row> then looks
# at what it left. $Z is the program, $IN the inputs' directory; a command
# that exits 77 is skipped. A command waits for states with waitUntil (whose
# complaint lands in `err`); a guard (timeout) ends a program that hangs. The
# signals' rows feed the game through a FIFO that their shell holds open until
# the game has ended (awaitEnd: its exit status, or after $patience seconds a
# complaint and SIGKILL).
#
# row                 | status | stderr (grep -E; empty: none) | command
plainRows=$(cat <<'EOF'
closed-stdout         | 0 |                                                  | "$Z" --seed 1 --transcript t.txt <"$IN/short" >&-
closed-stdin          | 0 |                                                  | "$Z" --seed 1 --transcript t.txt <&- >out
closed-stderr         | 1 |                                                  | "$Z" geenbestand 2>&- >out
missing-save          | 1 | ^zomper: geenbestand.sav: Deze file bestaat niet | "$Z" geenbestand >out
dev-full              | 1 | ^zomper: de standaarduitvoer.*: de schijf is vol | "$Z" --seed 1 <"$IN/short" >/dev/full
dev-full-help         | 1 | ^zomper: de standaarduitvoer.*: de schijf is vol | "$Z" --help >/dev/full
dev-full-version      | 1 | ^zomper: de standaarduitvoer.*: de schijf is vol | "$Z" --version >/dev/full
reader-gone           | 1 | ^zomper: de standaarduitvoer .*: er leest niemand| yes kijk | (exec 2>err; timeout -k 1 "$patience" "$Z" --seed 1; echo $? >rc) | head -1 >out; exit "$(cat rc)"
reader-gone-pipe-ign  | 1 | ^zomper: de standaarduitvoer .*: er leest niemand| trap '' PIPE; yes kijk 2>/dev/null | (exec 2>err; timeout -k 1 "$patience" "$Z" --seed 1; echo $? >rc) | head -1 >out; exit "$(cat rc)"
fifo-no-reader        | 0 |                                                  | mkfifo f; timeout -k 1 "$patience" "$Z" --plain --seed 1 --transcript f <"$IN/short" >out
fifo-reader-exits     | 0 |                                                  | mkfifo q; head -c 100 0<>q >/dev/null & r=$!; waitUntil "the reader to open q" holds $r 0 q; timeout -k 1 "$patience" "$Z" --plain --seed 1 --transcript q < <(printf "\n"; waitUntil "the reader to leave" gone $r; cat "$IN/long") >out; s=$?; gone $r || kill $r; exit $s
transcript-directory  | 0 |                                                  | mkdir d; "$Z" --seed 1 --transcript d <"$IN/short" >out
transcript-stdout     | 0 |                                                  | "$Z" --seed 1 --transcript /dev/stdout <"$IN/short" | cat >log
transcript-dev-fd     | 0 |                                                  | "$Z" --seed 1 --transcript /dev/fd/3 <"$IN/short" 3>&1 >out | cat >log
transcript-proc-fd    | 0 |                                                  | "$Z" --seed 1 --transcript /proc/self/fd/3 <"$IN/short" 3>&1 >out | cat >log
transcript-socket     | 0 |                                                  | [ -x /usr/bin/python3 ] || exit 77; /usr/bin/python3 "$IN/transcript_socket.py" "$Z" <"$IN/short" >out
ulimit-save           | 0 |                                                  | (ulimit -f 2; exec "$Z" --plain --seed 1 <"$IN/save") | cat >out
ulimit-transcript     | 0 |                                                  | (ulimit -f 2; exec "$Z" --plain --seed 1 --transcript t.txt <"$IN/long") | cat >out
save-to-a-fifo-link   | 0 |                                                  | mkfifo pijp; ln -s pijp spel.sav; timeout -k 1 "$patience" "$Z" --plain --seed 1 <"$IN/save" >out
stdin-directory       | 1 | ^zomper: de standaardinvoer .*: dit is een map  | "$Z" --seed 1 <. >out
stdin-nonblocking     | 0 |                                                  | [ -x /usr/bin/python3 ] || exit 77; /usr/bin/python3 "$IN/nonblocking.py" "$Z" >out
plain-sigterm         | 143 |                                                | mkfifo in; env --default-signal=INT "$Z" --plain --seed 1 <in >out & exec 3>in; echo >&3; waitUntil "the title in out" test -s out; kill -TERM $!; awaitEnd $!
plain-sigint          | 130 |                                                | mkfifo in; env --default-signal=INT "$Z" --plain --seed 1 <in >out & exec 3>in; echo >&3; waitUntil "the title in out" test -s out; kill -INT $!; awaitEnd $!
plain-sighup          | 129 |                                                | mkfifo in; env --default-signal=INT "$Z" --plain --seed 1 <in >out & exec 3>in; echo >&3; waitUntil "the title in out" test -s out; kill -HUP $!; awaitEnd $!
plain-sigpipe         | 0 |                                                  | mkfifo in; env --default-signal=INT "$Z" --plain --seed 1 <in >out & exec 3>in; echo >&3; waitUntil "the title in out" test -s out; kill -PIPE $!; waitUntil "SIGPIPE to be taken" taken $! PIPE; printf 'stop\nj\n' >&3; exec 3>&-; awaitEnd $!
EOF
)

# A standard input left non-blocking by another program, with no data yet:
# the program waits for it (without spinning) instead of taking it for the end.
cat >"$work/nonblocking.py" <<'EOF'
import fcntl, os, subprocess, sys, time
r, w = os.pipe()
fcntl.fcntl(r, fcntl.F_SETFL, fcntl.fcntl(r, fcntl.F_GETFL) | os.O_NONBLOCK)
game = subprocess.Popen([sys.argv[1], "--plain", "--seed", "1"], stdin=r)
os.close(r)
def waitUntil(what, ready):
    end = time.monotonic() + int(os.environ["patience"])
    while not ready():
        if time.monotonic() > end:
            sys.exit("gave up waiting for %s" % what)
        time.sleep(0.05)
# The game sleeps, what it wrote (to `out`) ending in the text given.
def waitsAfter(text):
    with open("/proc/%d/stat" % game.pid) as stat:
        state = stat.read().rsplit(")", 1)[1].split()[0]
    with open("out", "rb") as out:
        return state == "S" and out.read().rstrip(b" ").endswith(text.encode())
waitUntil("the game to wait at the title", lambda: waitsAfter("Druk op een willekeurige toets"))
os.write(w, b"\nkijk\n")
waitUntil("the game to wait after kijk", lambda: waitsAfter("Wat nu ?") and b"Wat nu ? kijk" in open("out", "rb").read())
os.write(w, b"stop\nj\n")
os.close(w)
_, status, usage = os.wait4(game.pid, 0)
cpu = usage.ru_utime + usage.ru_stime
print("cpu %.3f" % cpu, file=sys.stderr if cpu > 0.5 else open(os.devnull, "w"))
sys.exit(os.waitstatus_to_exitcode(status) if cpu <= 0.5 else 99)
EOF

# A socket given as /dev/fd/N: what comes through it goes to `log`.
cat >"$work/transcript_socket.py" <<'EOF'
import socket, subprocess, sys
ours, theirs = socket.socketpair()
game = subprocess.Popen([sys.argv[1], "--seed", "1", "--transcript", "/dev/fd/%d" % theirs.fileno()],
                        pass_fds=[theirs.fileno()])
theirs.close()
with open("log", "wb") as log:
    while data := ours.recv(65536):
        log.write(data)
sys.exit(game.wait())
EOF

check_closed-stdout() {
    # The transcript got a descriptor of its own: no title frame, no map.
    head -1 t.txt | grep -q '^=== zomper, ' || fail "t.txt has no header line"
    grep -qF 'Wat nu ? kijk' t.txt || fail "t.txt lacks the command"
    grep -qE '╔|Druk op een willekeurige toets' t.txt && fail "the screen went into t.txt"
}
check_closed-stdin() { grep -q '^=== zomper, ' t.txt || fail "no transcript"; }
check_fifo-no-reader() {
    [ "$(count out "$(notice f)")" = 1 ] || fail "the notice is not there once"
    [ -p f ] || fail "f is no longer a FIFO"
}
check_fifo-reader-exits() { [ "$(count out "$(notice q)")" = 1 ] || fail "the notice is not there once"; }
check_transcript-directory() { [ "$(count out "$(notice d)")" = 1 ] || fail "the notice is not there once"; }
# A pipe or a socket inherited as a descriptor is the transcript.
inherited() {
    grep -q '^=== zomper, ' log && grep -qF 'Wat nu ? kijk' log || fail "the transcript did not come through: $(head -3 log)"
    grep -qF '(Het transcript' log out 2>/dev/null && fail "a notice"
}
check_transcript-stdout() { inherited; }
check_transcript-dev-fd() { inherited; }
check_transcript-proc-fd() { inherited; }
check_transcript-socket() { inherited; }
check_ulimit-save() {
    grep -qF "$notSaved" out || fail "no \"NIET bewaard\""
    [ -e spel.sav ] && fail "spel.sav was made"
    [ "$(leftovers)" = 0 ] || fail "temporary files left: $(ls -A)"
}
check_save-to-a-fifo-link() {
    [ -p pijp ] || fail "the FIFO behind the link was replaced"
    [ -L spel.sav ] || fail "the link was replaced"
    grep -qF "Deze naam is al in gebruik, maar niet door een file" out || fail "the name was not refused"
    grep -qF "Overschrijven" out && fail "it was offered for overwriting"
}
check_ulimit-transcript() {
    [ "$(count out "$(notice t.txt)")" = 1 ] || fail "the notice is not there once"
    [ "$(tail -c 1 t.txt | od -An -c | tr -d ' ')" = '\n' ] || fail "t.txt ends in half a line: $(tail -c 40 t.txt)"
    [ "$(stat -c %s t.txt)" -le 2048 ] || fail "t.txt is larger than the limit"
}
check_stdin-nonblocking() { grep -qF 'Wat nu ? kijk' out || fail "the command typed later was not read"; }
check_plain-sigterm() { [ "$(leftovers)" = 0 ] || fail "temporary files left"; }
check_plain-sigpipe() { grep -qF 'Wilt U werkelijk stoppen' out || fail "the game did not go on to the end"; }

while IFS='|' read -r name status stderr command; do
    row=$(echo $name)
    status=$(echo $status)
    stderr=$(sed 's/^ *//; s/ *$//' <<<"$stderr")
    mkdir "$work/$row"
    (
        cd "$work/$row" || exit 1
        Z=$bin IN=$work bash -c "$command" </dev/null 2>>err
        echo $? >status
    )
    cd "$work/$row" || exit 1
    if [ "$(cat status)" = 77 ]; then
        skip "$row" "/usr/bin/python3 is missing"
        cd "$work" || exit 1
        continue
    fi
    case $(cat status) in
        "$status") ;;
        124 | 137) fail "exit status $(cat status): the guard ended it after $patience s" ;;
        *) fail "exit status $(cat status), expected $status" ;;
    esac
    if [ -z "$stderr" ]; then
        [ -s err ] && fail "stderr: $(head -3 err)"
    else
        grep -qE -- "$stderr" err || fail "stderr does not match '$stderr': $(head -3 err)"
    fi
    [ "$(leftovers)" = 0 ] || fail "temporary files left"
    declare -F "check_$row" >/dev/null && "check_$row"
    cd "$work" || exit 1
done <<<"$plainRows"

# --- A transcript FIFO whose reader stops reading ------------------------------
# The reader holds the FIFO (of one page) open and reads nothing. Once it is
# nearly full the game waits to write: INT, TERM or HUP still ends it, the
# input held open (at a wait for it, once the transcript is given up); left
# alone, the game gives the transcript up and plays on to the end.
cat >"$work/stuck_reader.py" <<'EOF'
import array, fcntl, os, signal, sys, termios, time
F_SETPIPE_SZ, F_GETPIPE_SZ = 1031, 1032
fifo = os.open(sys.argv[1], os.O_RDWR | os.O_NONBLOCK)
fcntl.fcntl(fifo, F_SETPIPE_SZ, 4096)
size = fcntl.fcntl(fifo, F_GETPIPE_SZ)
open("ready", "w").close()
held = array.array("i", [0])
while fcntl.ioctl(fifo, termios.FIONREAD, held) == 0 and held[0] < size - 256:
    time.sleep(0.02)
open("full", "w").close()
signal.pause()
EOF
for signal in INT TERM HUP none; do
    row=transcript-stuck-reader-$signal
    if [ ! -x /usr/bin/python3 ]; then
        skip "$row" "/usr/bin/python3 is missing"
        continue
    fi
    mkdir "$work/$row" && cd "$work/$row" || exit 1
    mkfifo q
    /usr/bin/python3 "$work/stuck_reader.py" q &
    reader=$!
    waitUntil "the reader to start" test -e ready || fail "the reader did not start"
    if [ "$signal" = none ]; then
        timeout -s KILL "$patience" "$bin" --plain --seed 1 --transcript q <"$work/long" >out 2>err
        status=$?
        [ "$status" = 0 ] || fail "exit status $status"
        [ "$(count out "$(notice q)")" = 1 ] || fail "the notice is not there once"
        grep -qF 'Wilt U werkelijk stoppen' out || fail "the game did not play on to the end"
    else
        # The input stays open (on descriptor 4) until the game has ended.
        mkfifo in
        env --default-signal=INT timeout -s KILL "$patience" "$bin" --plain --seed 1 --transcript q <in >out 2>err &
        game=$!
        exec 4>in
        head -n -2 "$work/long" >&4
        waitUntil "the FIFO to fill" test -e full || fail "the FIFO did not fill"
        kill -"$signal" "$game"
        wait "$game"
        status=$?
        exec 4>&-
        [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "exit status $status"
    fi
    kill "$reader"
    wait "$reader" 2>/dev/null
    cd "$work" || exit 1
done

# --- A transcript that fails at the end --------------------------------------
# The file size limit (prlimit, in bytes) stops the transcript inside each of
# its last lines in turn. Where the notice can no longer be shown before a
# prompt, stderr says so and the status is 1; never neither.
row=transcript-fails-late
if ! command -v prlimit >/dev/null; then
    skip "$row" "prlimit is missing"
else
    mkdir "$work/$row" && cd "$work/$row" || exit 1
    "$bin" --plain --seed 1 --transcript whole.txt <"$work/short" >/dev/null 2>&1
    for at in $(grep -bn '' whole.txt | tail -8 | cut -d: -f2); do
        rm -f t.txt
        prlimit --fsize=$((at + 1)) "$bin" --plain --seed 1 --transcript t.txt <"$work/short" 2>err | cat >out
        status=${PIPESTATUS[0]}
        shown=$(count out "$(notice t.txt)")
        if [ "$shown" = 1 ]; then
            [ "$status" = 0 ] && [ ! -s err ] || fail "at byte $at: shown, yet status $status, stderr $(head -1 err)"
        else
            [ "$status" = 1 ] && grep -qxF 'zomper: het transcript kan niet naar t.txt worden geschreven.' err ||
                fail "at byte $at: not reported (status $status, stderr: $(head -1 err))"
        fi
    done
    cd "$work" || exit 1
fi

# --- Too little memory (ulimit -v) ------------------------------------------
# Every limit from the lowest the program loads under up to the first it
# plays under, 8 KB apart: each ends with 0, or as an internal error (70 and
# its message), never by abort(). Below the lowest, the loader cannot map the
# libraries (127), and below that the kernel cannot map the program itself: a
# SIGSEGV before its first instruction (139; a large unoptimised build, 1.5
# to 2 MB for a Debug one), allowed only before any other status.
row=ulimit-memory
mkdir "$work/$row" && cd "$work/$row" || exit 1
underLimit() { (ulimit -v "$1"; exec "$bin" --plain --seed 1 <"$work/short" >out 2>err); }
beforeTheProgram() { [ "$1" = 127 ] || { [ "$1" = 139 ] && [ "$2" = 0 ]; }; }
memoryFrom=
if ! underLimit 262144; then
    skip "$row" "the program does not play under ulimit -v 262144 (a sanitizer's build?)"
else
    # (The shell's notes of the kernel's SIGSEGV go to /dev/null.)
    {
        limit=1024
        while underLimit "$limit"; beforeTheProgram $? 0 && [ "$limit" -lt 262144 ]; do
            limit=$((limit + 256))
        done
        memoryFrom=$((limit - 256))  # where the terminal's row starts as well
        loaded=0
        for ((limit -= 256, steps = 0; steps < 1000; limit += 8, steps++)); do
            underLimit "$limit"
            status=$?
            beforeTheProgram "$status" "$loaded" && { [ "$status" = 127 ] && loaded=1; continue; }
            loaded=1
            case $status in
                0) break ;;
                70) grep -qx 'zomper: interne fout: .*' err || fail "under $limit KB: status 70 with stderr $(head -1 err)" ;;
                *) fail "under $limit KB: status $status, stderr $(head -1 err)" ;;
            esac
        done
    } 2>/dev/null
    [ "$status" = 0 ] || fail "the program did not play under any limit tried"
fi
cd "$work" || exit 1

# --- A full disk (a 16 KB tmpfs; root) -------------------------------------
row=full-disk
if [ "$(id -u)" != 0 ] || ! mkdir -p "$work/full" || ! mount -t tmpfs -o size=16k tmpfs "$work/full" 2>/dev/null; then
    skip "$row" "mounting a small tmpfs needs root"
else
    (
        cd "$work/full" || exit 1
        printf 'oud' >spel.sav
        head -c 8000 /dev/zero >ballast  # with spel.sav three of the four pages
        "$bin" --plain --seed 1 --transcript t.txt <"$work/long" >"$work/full.out" 2>"$work/full.err"
        echo $? >"$work/full.status"
        rm -f ballast
        dd if=/dev/zero of=ballast bs=1k count=64 2>/dev/null
        printf '\nbewaar\nspel\nj\nstop\nj\n' | "$bin" --plain --seed 1 >"$work/full.save" 2>>"$work/full.err"
        echo $? >>"$work/full.status"
    )
    [ "$(cat "$work/full.status" | tr '\n' ' ')" = "0 0 " ] || fail "exit statuses $(cat "$work/full.status" | tr '\n' ' ')"
    [ -s "$work/full.err" ] && fail "stderr: $(head -3 "$work/full.err")"
    [ "$(count "$work/full.out" "$(notice t.txt)")" = 1 ] || fail "the transcript's notice is not there once"
    [ "$(tail -c 1 "$work/full/t.txt" | od -An -c | tr -d ' ')" = '\n' ] ||
        fail "the transcript ends in half a line: $(tail -c 40 "$work/full/t.txt")"
    grep -qF "$notSaved" "$work/full.save" || fail "no \"NIET bewaard\" for the save"
    [ "$(cat "$work/full/spel.sav")" = oud ] || fail "the earlier save changed"
    [ "$(leftovers "$work/full")" = 0 ] || fail "temporary files left"
    umount "$work/full"
fi

# --- Another user: a read-only save, a stranger's link in a sticky directory --
player=nobody
asPlayer() { setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups "$@"; }
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null || ! id "$player" >/dev/null 2>&1; then
    skip read-only-save "running as another user needs root, setpriv and the user $player"
    skip sticky-link "running as another user needs root, setpriv and the user $player"
elif ! (cd "$work" && asPlayer "$bin" --version >/dev/null 2>&1); then
    skip read-only-save "the user $player cannot run $bin (a directory above it is closed to others)"
    skip sticky-link "the user $player cannot run $bin (a directory above it is closed to others)"
else
    row=read-only-save
    mkdir "$work/$row" && cd "$work/$row" || exit 1
    printf 'oud' >spel.sav
    chmod 444 spel.sav
    chown "$player" . spel.sav
    asPlayer "$bin" --plain --seed 1 <"$work/save" >out 2>err
    [ $? = 0 ] || fail "exit status not 0"
    grep -qF "$notSaved" out || fail "no \"NIET bewaard\""
    [ "$(cat spel.sav)" = oud ] || fail "the read-only save was replaced"
    [ "$(stat -c %a spel.sav)" = 444 ] || fail "its mode changed"
    [ "$(leftovers)" = 0 ] || fail "temporary files left"

    # A directory like /tmp (1777, root's); in it a link by a third user to a
    # file of the player's. The player's own link there is followed.
    row=sticky-link
    mkdir -p "$work/$row/shared" "$work/$row/home" && cd "$work/$row" || exit 1
    chmod 1777 shared
    printf 'van mij\n' >home/dagboek.txt
    chown -R "$player" home
    ln -s ../home/dagboek.txt shared/zomper.log
    chown -h 4242 shared/zomper.log
    ln -s ../home/dagboek.txt shared/eigen.log
    chown -h "$player" shared/eigen.log
    cd home || exit 1
    asPlayer "$bin" --plain --seed 1 --transcript ../shared/zomper.log <"$work/short" >out 2>err
    [ $? = 0 ] || fail "exit status not 0"
    [ "$(count out "$(notice ../shared/zomper.log)")" = 1 ] || fail "the notice is not there once"
    [ "$(cat dagboek.txt)" = "van mij" ] || fail "the stranger's link was followed: $(head -3 dagboek.txt)"
    asPlayer "$bin" --plain --seed 1 --transcript ../shared/eigen.log <"$work/short" >out 2>err
    grep -qF 'Wat nu ? kijk' dagboek.txt || fail "the player's own link was not followed"
    # The third user's own regular file and FIFO (with a reader) there are
    # refused as well; a file the player makes there is written.
    touch ../shared/vreemd.txt && mkfifo ../shared/vreemd.fifo
    chown 4242 ../shared/vreemd.txt ../shared/vreemd.fifo && chmod 666 ../shared/vreemd.txt ../shared/vreemd.fifo
    (exec 3<>../shared/vreemd.fifo; exec cat <&3 >gelezen) &
    reader=$!
    waitUntil "the FIFO's reader to start" test -e gelezen || fail "the reader of the stranger's FIFO did not start"
    for name in vreemd.txt vreemd.fifo; do
        asPlayer "$bin" --plain --seed 1 --transcript "../shared/$name" <"$work/short" >out 2>err
        [ "$(count out "$(notice "../shared/$name")")" = 1 ] || fail "no notice for the stranger's $name"
    done
    kill "$reader"
    wait "$reader" 2>/dev/null
    [ -s ../shared/vreemd.txt ] && fail "the stranger's file was written: $(head -3 ../shared/vreemd.txt)"
    [ -s gelezen ] && fail "the stranger's FIFO was written: $(head -3 gelezen)"
    asPlayer "$bin" --plain --seed 1 --transcript ../shared/nieuw.txt <"$work/short" >out 2>err
    grep -qF 'Wat nu ? kijk' ../shared/nieuw.txt || fail "the player's own new file was not written"
    cd "$work" || exit 1
    [ "$(cat /proc/sys/fs/protected_symlinks 2>/dev/null)" = 1 ] &&
        echo "note [sticky-link]: fs.protected_symlinks is 1, the kernel refuses the link too"
fi

# --- Kills during saves ----------------------------------------------------
# kill -9 cannot be caught: whatever it leaves is removed by a later save once
# old; every save there is complete. SIGTERM is served at the next wait: no
# temporary file, status 143. Each kill comes at a random moment within the
# first 90 ms after the game has started: a signal that reached the shell
# forked to start it, before that became the game, would run this script's
# traps there, cleanup and all.
row=kill-9-during-saves
mkdir "$work/$row" && cd "$work/$row" || exit 1
for i in $(seq 30); do
    "$bin" --plain --seed 1 <"$work/saves" >/dev/null 2>&1 &
    waitUntil "the game to start" started $! "$bin" || fail "the game did not start"
    sleep "0.0$((RANDOM % 10))"
    kill -KILL $! 2>/dev/null
    wait $! 2>/dev/null
done
left=$(leftovers)
for f in spel*.sav; do
    [ -e "$f" ] && [ "$(stat -c %s "$f")" != 2608 ] && fail "$f is $(stat -c %s "$f") bytes"
done
find . -maxdepth 1 -name '.zomper-save-*' -exec touch -d '-1 hour' {} +
"$bin" --plain --seed 1 <"$work/save" >out 2>&1
[ "$(leftovers)" = 0 ] || fail "the next save did not remove what the kills left"
echo "note [$row]: 30 kills left $left temporary files; the next save removed them"
row=sigterm-during-saves
for i in $(seq 20); do
    "$bin" --plain --seed 1 <"$work/saves" >/dev/null 2>err &
    waitUntil "the game to start" started $! "$bin" || fail "the game did not start"
    sleep "0.0$((RANDOM % 10))"
    kill -TERM $! 2>/dev/null
    wait $!
    status=$?
    [ "$status" = 143 ] || [ "$status" = 0 ] || fail "exit status $status"
done
[ -s err ] && fail "stderr: $(head -3 err)"
[ "$(leftovers)" = 0 ] || fail "temporary files left"
cd "$work" || exit 1

# --- Signals and failures at a given step of a save (strace) ------------------
# strace delivers a signal as the save's link or rename returns (while the
# save has a hidden temporary name), or makes the sync of the directory fail
# (the second fsync: the first is the file's). A signal there ends the game
# once the save is placed, leaving no hidden file; a failed sync says "NIET
# bewaard", and the disk agrees: the earlier save is there as it was, a new
# name is not.
if ! command -v strace >/dev/null 2>&1 || ! strace -qq -o /dev/null true 2>/dev/null; then
    skip injected-saves "strace is missing or may not trace here"
else
    injected() {  # dir, what strace injects; the earlier save "oud" or none
        mkdir "$work/$1" && cd "$work/$1" || exit 1
        [ "$3" = none ] || printf 'oud' >spel.sav
        # (In a subshell, whose stderr takes the shell's note of the signal. In
        # a sanitizer's build the leak check cannot run under ptrace, and
        # SIGSEGV keeps its own action.)
        (
            ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:handle_segv=0 \
                strace -qq -f -o /dev/null -e trace=linkat,renameat,renameat2,fsync -e inject="$2" \
                "$bin" --plain --seed 1 <"$work/save" >out 2>err
            echo $? >status
        ) 2>/dev/null
        status=$(cat status)
    }
    for signal in USR1 USR2 ALRM SEGV; do
        for call in linkat renameat2; do
            row=injected-$signal-at-$call
            injected "$row" "$call:signal=$signal:when=1" oud
            [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "exit status $status"
            [ "$(leftovers)" = 0 ] || fail "a hidden save left: $(ls -A)"
            [ "$(stat -c %s spel.sav)" = 2608 ] || fail "spel.sav is not the new save: $(stat -c %s spel.sav) bytes"
            cd "$work" || exit 1
        done
    done
    for earlier in oud none; do
        row=injected-directory-sync-failure-$earlier
        injected "$row" fsync:error=EIO:when=2 "$earlier"
        [ "$status" = 0 ] || fail "exit status $status"
        grep -qF "$notSaved" out || fail "no \"NIET bewaard\""
        if [ "$earlier" = oud ]; then
            [ "$(cat spel.sav)" = oud ] || fail "the earlier save was replaced"
        else
            [ -e spel.sav ] && fail "spel.sav is there"
        fi
        [ "$(leftovers)" = 0 ] || fail "a hidden save left: $(ls -A)"
        cd "$work" || exit 1
    done
fi

# --- The terminal (tmux) -----------------------------------------------------
if ! command -v tmux >/dev/null 2>&1; then
    skip terminal "tmux is not installed"
else
    writeTmuxConf
    # The pane runs this: the terminal's settings before and after, the exit
    # status, the game's pid; LIMIT is a file size limit (ulimit -f) or "-".
    cat >"$work/run.sh" <<'EOF'
name=$1 dir=$2 limit=$3
shift 3
cd "$dir" || exit 1
ulimit -c 0
[ "$limit" = - ] || ulimit -f "$limit"
stty -a >"$name.before"
trap ':' INT
sh -c 'echo $$ >"$0"; exec "$@"' "$name.pid" "$@"
echo $? >"$name.rc"
stty -a >"$name.after"
echo "ENDED"
exec sleep infinity
EOF

    # row          | status | what happens once the game waits at its prompt
    terminalRows=$(cat <<'EOF'
term             | 143 | kill -TERM
int              | 130 | kill -INT
hup              | 129 | kill -HUP
quit             | 131 | kill -QUIT
segv             | 139 | kill -SEGV
abrt             | 134 | kill -ABRT
usr1             | 138 | kill -USR1
usr2             | 140 | kill -USR2
alrm             | 142 | kill -ALRM
xcpu             | 152 | kill -XCPU
vtalrm           | 154 | kill -VTALRM
prof             | 155 | kill -PROF
rtmin            | 162 | kill -RTMIN
rtmax            | 192 | kill -RTMAX
pipe             | 0   | kill -PIPE; stop
xfsz             | 0   | kill -XFSZ; stop
transcript-pipe  | 0   | transcript through a FIFO whose reader leaves; stop
transcript-stuck | 0   | transcript through a FIFO whose reader stops reading; stop
ulimit-save      | 0   | bewaar under ulimit -f 2; stop
EOF
    )
    while IFS='|' read -r name status action; do
        row=terminal-$(echo $name)
        status=$(echo $status)
        action=$(sed 's/^ *//; s/ *$//' <<<"$action")
        dir="$work/$row"
        mkdir "$dir"
        limit=-
        args=(--seed 1)
        case $row in
            terminal-ulimit-save) limit=2 ;;
            terminal-transcript-pipe)
                # A reader of 100 bytes, that holds the FIFO before the game starts.
                mkfifo "$dir/q"
                head -c 100 0<>"$dir/q" >/dev/null &
                transcriptReader=$!
                waitUntil "the transcript's reader to open q" holds "$transcriptReader" 0 "$dir/q" ||
                    fail "the transcript's reader did not start"
                args+=(--transcript q)
                ;;
            terminal-transcript-stuck)
                mkfifo "$dir/q"
                if [ -x /usr/bin/python3 ]; then
                    (cd "$dir" && exec /usr/bin/python3 "$work/stuck_reader.py" q) &
                    reader=$!
                    waitUntil "the reader to start" test -e "$dir/ready" || fail "the reader did not start"
                fi
                args+=(--transcript q)
                ;;
        esac
        T new-session -d -s "$row" -x 80 -y 25 \
            "env LC_ALL=C.UTF-8 TERM=$term bash '$work/run.sh' '$row' '$dir' '$limit' '$bin' ${args[*]}"
        if ! waitFor "$row" 'Welkom bij \.\.\.\.'; then
            fail "no title"
            continue
        fi
        T send-keys -t "$row" Space
        waitFor "$row" 'Wat nu \?' || fail "no prompt"
        pid=$(cat "$dir/$row.pid")
        if [[ $action == kill* ]]; then
            signal=${action#kill -}
            kill -"${signal%%;*}" "$pid" || fail "kill -${signal%%;*} failed"
        fi
        case $row in
            terminal-pipe | terminal-xfsz)
                waitUntil "SIG${signal%%;*} to be taken" taken "$pid" "${signal%%;*}" || fail "the signal stays pending"
                ;;
            terminal-transcript-pipe)
                # The reader has taken its 100 bytes of the title and left.
                waitUntil "the transcript's reader to leave" gone "$transcriptReader" ||
                    { fail "the transcript's reader did not leave"; kill "$transcriptReader"; }
                for _ in 1 2 3 4; do typeLine "$row" kijk; done
                waitFor "$row" 'Het transcript kan niet naar q' || fail "no notice on the screen"
                ;;
            terminal-transcript-stuck)
                # Commands enough to fill the FIFO; the game gives the
                # transcript up (closes it) and plays on. (The notice scrolls
                # away under the commands typed meanwhile.)
                for _ in $(seq 40); do typeLine "$row" kijk; done
                waitUntil "the FIFO to fill" test -e "$dir/full" || fail "the FIFO did not fill"
                transcriptClosed() { ! ls -l "/proc/$pid/fd" 2>/dev/null | grep -qF -- "-> $dir/q"; }
                waitUntil "the game to close the transcript" transcriptClosed ||
                    fail "the game still waits for the reader"
                typeLine "$row" wacht
                waitFor "$row" 'Wat nu \? wacht' || fail "the game does not play on"
                [ -n "${reader:-}" ] && kill "$reader" 2>/dev/null
                ;;
            terminal-ulimit-save)
                typeLine "$row" bewaar
                waitFor "$row" 'Onder welke naam' || fail "bewaar asks no name"
                typeLine "$row" spel
                waitFor "$row" 'NIET bewaard' || fail "no \"NIET bewaard\" on the screen"
                ;;
        esac
        if [ "$status" = 0 ]; then
            typeLine "$row" stop
            waitFor "$row" 'stoppen' || fail "stop asks nothing"
            T send-keys -t "$row" j
        fi
        waitFor "$row" '^ENDED$' || fail "the game did not end"
        [ "$(cat "$dir/$row.rc" 2>/dev/null)" = "$status" ] ||
            fail "exit status $(cat "$dir/$row.rc" 2>/dev/null), expected $status"
        cmp -s "$dir/$row.before" "$dir/$row.after" ||
            fail "the terminal's settings differ: $(diff "$dir/$row.before" "$dir/$row.after" | tr '\n' ' ')"
        [ "$(T display -p -t "$row" '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
            fail "the alternate screen is still on or the cursor hidden"
        [ "$(leftovers "$dir")" = 0 ] || fail "temporary files left"
        [ -e "$dir/spel.sav" ] && fail "spel.sav was made"
        T kill-session -t "$row"
    done <<<"$terminalRows"

    # Too little memory in the terminal: the limits of the plain row, 8 KB
    # apart, up to the first the game plays under (its title, then SIGTERM).
    # Each ends as an internal error (70 and the memory message) with the
    # terminal as it was, or the program could not be started (as in the plain
    # row, or 2: the shell could not).
    row=terminal-ulimit-memory
    if [ -z "$memoryFrom" ]; then
        skip "$row" "the plain row found no limit to start from"
    else
        dir="$work/$row"
        mkdir "$dir"
        cat >"$work/memory.sh" <<'EOF'
dir=$1 from=$2 bin=$3
cd "$dir" || exit 1
ulimit -c 0
stty -a >before
for ((limit = from, steps = 0; steps < 500; limit += 8, steps++)); do
    (echo "$BASHPID" >pid; ulimit -v "$limit"; exec "$bin" --seed 1) 2>"err.$limit"
    status=$?
    stty -a >after
    cmp -s before after && echo "$limit $status" >>results || echo "$limit $status stty" >>results
    [ "$status" = 143 ] && break
done
echo "ENDED"
exec sleep infinity
EOF
        T new-session -d -s "$row" -x 80 -y 25 \
            "env LC_ALL=C.UTF-8 TERM=$term bash '$work/memory.sh' '$dir' '$memoryFrom' '$bin'"
        playsOrEnds() { shows "$row" 'Welkom bij \.\.\.\.|^ENDED$'; }
        waitUntil "the game to play or the limits to end" playsOrEnds || fail "neither played nor ended"
        shows "$row" '^ENDED$' || kill -TERM "$(cat "$dir/pid")"
        waitFor "$row" '^ENDED$' || fail "the game did not end"
        loaded=0
        while read -r limit status stty; do
            [ -n "$stty" ] && fail "under $limit KB: the terminal's settings differ"
            beforeTheProgram "$status" "$loaded" && { [ "$status" = 127 ] && loaded=1; continue; }
            loaded=1
            case $status in
                143) ;;
                2) grep -q 'memory.sh: xmalloc: cannot allocate' "$dir/err.$limit" ||  # the shell, before the program
                    fail "under $limit KB: status 2, stderr $(head -c 200 "$dir/err.$limit")" ;;
                70) [ "$(cat "$dir/err.$limit")" = "zomper: interne fout: te weinig geheugen" ] ||
                    fail "under $limit KB: status 70 with stderr $(head -c 200 "$dir/err.$limit")" ;;
                *) fail "under $limit KB: status $status, stderr $(head -c 200 "$dir/err.$limit")" ;;
            esac
        done <"$dir/results"
        [ "$(tail -1 "$dir/results" | cut -d' ' -f2)" = 143 ] || fail "the game did not play under any limit tried"
        [ "$(T display -p -t "$row" '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
            fail "the alternate screen is still on or the cursor hidden"
        T kill-session -t "$row"
    fi
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all surroundings as expected"
