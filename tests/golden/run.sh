#!/usr/bin/env bash
# Golden runs: whole plain-mode games of the real program, each compared byte
# for byte with the output checked in beside its input (README, "Golden runs").
#
#   run.sh ZOMPER [NAME...]            compare; every run when none is named
#   run.sh --update ZOMPER [NAME...]   write NAME.out, NAME.err and NAME.transcript from the program
#
# The runs are NAME, in Dutch, for every NAME.cmd of this folder, and NAME.LL
# for every language LL of po/LINGUAS: the same run in LL, its input made
# from NAME.cmd by po/catalogue.py golden (the words translated through the
# vocabularies, "--language LL" before each start's options; a line "#LL:
# TEXT" gives the next typed line in LL where the translation cannot).
#
# NAME.cmd is the input: one typed line per line, byte for byte, blanks
# included (an empty line is Enter); lines that begin with '#' are comments and
# are not typed. Its first line is "#args: OPTIONS", the program's options;
# each further "#args:" line starts the program again, with the lines after
# it as input. Below an "#args:" line, "#status: N" gives that start's exit
# status (else 0), "#stdin: PATH" and "#stdout: PATH" its redirections
# ("#stdout: <PATH" opens PATH for reading only, "#stdout: |" is a pipe that
# nobody reads), "#limit: N" the largest file it may write, in blocks of 1024
# bytes.
# Each run plays in a fresh empty directory (the saves go there) with the
# typed lines on standard input. Its standard output must equal NAME.out and
# its standard error NAME.err (empty where there is none). The saves in
# saves/NAME/ are in the run's directory from the start. When a run of one
# start has "--transcript FILE" among its options, FILE without its dated
# header line must equal NAME.transcript.
set -u

# A start that has not ended after $hang seconds hangs: far beyond the
# slowest run on a loaded machine. ZOMPER_TEST_TIMEOUT_SCALE (a whole number,
# default 1) multiplies it, as it does ctest's limit of the run (CMakeLists.txt).
scale=${ZOMPER_TEST_TIMEOUT_SCALE:-1}
if ! [[ $scale =~ ^[1-9][0-9]*$ ]]; then
    echo "ZOMPER_TEST_TIMEOUT_SCALE must be a whole number of 1 or more, not '$scale'" >&2
    exit 2
fi
hang=$((120 * scale))

update=0
if [ "${1:-}" = --update ]; then
    update=1
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: run.sh [--update] path/to/zomper [NAME...]" >&2
    exit 2
fi
bin=$(realpath "$1") || exit 2
shift
if [ ! -x "$bin" ]; then
    echo "run.sh: $bin is no program" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
catalogue=("/usr/bin/python3" "$source/po/catalogue.py")
languages=$("${catalogue[@]}" linguas "$source") || exit 2

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for cmd in "$here"/*.cmd; do
        name=${cmd##*/}
        names+=("${name%.cmd}")
        for language in $languages; do names+=("${name%.cmd}.$language"); done
    done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zomper-golden.XXXXXX") || exit 1
# The e2e checks' guard: the work folder and the games go with the run
# however it ends (no tmux server here; the name is only the mark's).
socket="zomper-golden-$$-$RANDOM"
. "$here/../e2e/tmux.sh"
guardRun
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

failures=0
differences=0  # the failures that --update would accept
fail() {
    echo "FAIL [$1]: $2"
    failures=$((failures + 1))
}

# Compares the file $2 with the expected file $1, or in update mode writes it.
check() {
    local name=$1 expected=$2 actual=$3
    if [ $update = 1 ]; then
        if cmp -s "$expected" "$actual"; then
            echo "unchanged: ${expected##*/}"
        else
            cp "$actual" "$expected"
            echo "written: ${expected##*/} ($(wc -l <"$expected") lines)"
        fi
        return
    fi
    if [ ! -f "$expected" ]; then
        fail "$name" "${expected##*/} is missing"
        differences=$((differences + 1))
        return
    fi
    if ! cmp -s "$expected" "$actual"; then
        fail "$name" "the output differs from ${expected##*/}:"
        differences=$((differences + 1))
        diff -u --label "expected ${expected##*/}" --label "actual" "$expected" "$actual"
    fi
}

for name in "${names[@]}"; do
    base=$name
    cmd="$here/$name.cmd"
    for language in $languages; do
        if [ "${name%".$language"}" != "$name" ] && [ -f "$here/${name%".$language"}.cmd" ]; then
            base=${name%".$language"}
            mkdir -p "$work/input"
            cmd="$work/input/$name.cmd"
            "${catalogue[@]}" golden "$source" "$language" "$here/$base.cmd" >"$cmd" || {
                fail "$name" "$base.cmd could not be translated into $language"
                continue 2
            }
        fi
    done
    if [ ! -f "$cmd" ]; then
        fail "$name" "no $name.cmd"
        continue
    fi
    first=$(head -n 1 "$cmd")
    if [ "${first#\#args: }" = "$first" ]; then
        fail "$name" "the first line of $base.cmd is not \"#args: OPTIONS\""
        continue
    fi

    run="$work/$name"
    mkdir -p "$run/dir"
    # The saved games a run starts from or loads: saves/NAME/ (for NAME.LL,
    # those of NAME), copied into its directory, with any directories and
    # symbolic links among them as they are.
    saves="$here/saves/$base"
    if [ -d "$saves" ]; then
        cp -R "$saves"/. "$run/dir/"
    fi

    # Splits the .cmd into its program starts: each "#args:" line begins one,
    # the lines up to the next are its input ($run/input.N) and its settings
    # (#status, #stdin, #stdout, #limit; $run/settings.N).
    starts=0
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in
        '#args: '*)
            starts=$((starts + 1))
            printf '%s\n' "$line" >"$run/settings.$starts"
            : >"$run/input.$starts"
            ;;
        '#status: '* | '#stdin: '* | '#stdout: '* | '#limit: '*) printf '%s\n' "$line" >>"$run/settings.$starts" ;;
        '#'*) ;;
        *) printf '%s\n' "$line" >>"$run/input.$starts" ;;
        esac
    done <"$cmd"

    : >"$run/stdout"
    : >"$run/stderr"
    typed=0
    broken=0
    for ((n = 1; n <= starts; ++n)); do
        setting() { sed -n "s/^#$1: //p" "$run/settings.$n" | tail -n 1; }
        options=$(setting args)
        expected=$(setting status)
        expected=${expected:-0}
        stdin=$(setting stdin)
        stdout=$(setting stdout)
        limit=$(setting limit)
        # The options are split as the shell splits words, quotes included.
        args=()
        eval "args=($options)"
        # Each start after the first writes its output, and its messages if
        # it has any, after a line that names its options.
        [ "$n" -gt 1 ] && echo "#args: $options" >>"$run/stdout"
        (
            cd "$run/dir" || exit 125
            exec <"${stdin:-$run/input.$n}"
            case $stdout in
            '') exec >>"$run/stdout" ;;
            '<'*) exec 1<"${stdout#<}" ;; # open for reading only
            '|')
                # A pipe whose reading end is closed: the reader has gone.
                # shellcheck disable=SC2094 # the pipe is opened twice on purpose
                mkfifo "$run/pipe" && exec 3<>"$run/pipe" 1>"$run/pipe" 3<&- && rm "$run/pipe"
                ;;
            *) exec >"$stdout" ;;
            esac
            if [ -n "$limit" ]; then
                ulimit -f "$limit" || exit 125
            fi
            exec timeout "$hang" "$bin" "${args[@]}" 2>"$run/messages"
        )
        status=$?
        if [ -s "$run/messages" ]; then
            [ "$n" -gt 1 ] && echo "#args: $options" >>"$run/stderr"
            cat "$run/messages" >>"$run/stderr"
        fi
        if [ "$status" != "$expected" ]; then
            fail "$name" "exit status $status ($expected expected) for \"$options\", on stderr:"
            tail -n 20 "$run/messages"
            broken=1
        fi
        typed=$((typed + $(wc -l <"$run/input.$n")))
    done
    [ $update = 1 ] && [ $broken = 1 ] && continue  # nothing is written from a run that failed

    check "$name" "$here/$name.out" "$run/stdout"
    # Standard error must equal NAME.err, or be empty where there is none.
    if [ -s "$run/stderr" ] || [ -f "$here/$name.err" ]; then
        if [ $update = 1 ] && [ ! -s "$run/stderr" ]; then
            rm -f "$here/$name.err"
            echo "removed: $name.err"
        else
            check "$name" "$here/$name.err" "$run/stderr"
        fi
    fi

    # The transcript of a run with one start.
    transcript=
    if [ "$starts" = 1 ]; then
        for ((i = 0; i < ${#args[@]}; ++i)); do
            case ${args[i]} in
            --transcript) transcript=${args[i + 1]:-} ;;
            --transcript=*) transcript=${args[i]#--transcript=} ;;
            esac
        done
    fi
    if [ -n "$transcript" ]; then
        file="$run/dir/$transcript"
        header='^=== zomper, [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2} ===$'
        if [ ! -f "$file" ]; then
            fail "$name" "no transcript $transcript written"
        elif ! head -n 1 "$file" | grep -Eq "$header"; then
            fail "$name" "the transcript's first line is no dated header: $(head -n 1 "$file")"
        else
            tail -n +2 "$file" >"$run/transcript"
            check "$name" "$here/$name.transcript" "$run/transcript"
        fi
    fi
    [ $update = 1 ] || echo "ran: $name ($typed lines typed)"
done

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    if [ $differences -gt 0 ]; then
        echo "If the new output is meant, accept it and read the diff before committing:"
        echo "  $0 --update $bin ${names[*]} && git diff tests/golden"
    fi
    exit 1
fi
[ $update = 1 ] || echo "all golden runs match"
exit 0
