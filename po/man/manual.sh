#!/usr/bin/env bash
# The manual's translations, made with po4a as Debian does: doc/zomper.6, the
# Dutch page, is the source; po/man/zomper.6.pot holds its paragraphs and
# po/man/LL.po their translation into LL.
#
#   manual.sh update SOURCE_DIR [LL...]  write the template from doc/zomper.6
#                                        and bring po/man/LL.po up to it (every
#                                        one there is when none is named; a new
#                                        LL gets a file of empty entries)
#   manual.sh template SOURCE_DIR        the template is doc/zomper.6's as it is
#   manual.sh check SOURCE_DIR LL        po/man/LL.po translates every paragraph
#                                        of doc/zomper.6 as it is now: none
#                                        missing, untranslated or fuzzy
#   manual.sh page SOURCE_DIR LL OUT     write the page in LL to OUT
set -euo pipefail
command=${1:?usage: manual.sh update|template|check|page SOURCE_DIR ...}
source_dir=$(cd "${2:?usage: manual.sh $command SOURCE_DIR ...}" && pwd)
shift 2
cd "$source_dir"
master=doc/zomper.6
dir=po/man
pot=$dir/zomper.6.pot
version=$(sed -n 's/^project(zomper VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The page is roff (man), in UTF-8, and so is each translation.
po4a_options=(-f man -M UTF-8)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zomper-manual.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The template of doc/zomper.6 as it is now, to $1.
write_template() {
    po4a-updatepo "${po4a_options[@]}" -m "$master" -p "$1" \
        --package-name zomper --package-version "${version:-1.0}" \
        --copyright-holder "zomper-ontwikkelaars" \
        --msgid-bugs-address "zomper@example.org" >/dev/null 2>"$scratch/log" || {
        cat "$scratch/log" >&2
        echo "manual.sh: po4a cannot read $master" >&2
        exit 1
    }
}
# A PO file without the line that changes each time it is written.
without_date() { grep -v '^"POT-Creation-Date: ' "$1"; }

case $command in
update)
    write_template "$scratch/new.pot"
    if [ -f "$pot" ] && diff -q <(without_date "$pot") <(without_date "$scratch/new.pot") >/dev/null; then
        : # unchanged: keep its date, so that the file shows no diff
    else
        cp "$scratch/new.pot" "$pot"
    fi
    languages=("$@")
    if [ ${#languages[@]} -eq 0 ]; then
        for po in "$dir"/*.po; do
            [ -e "$po" ] || continue
            name=${po##*/}
            languages+=("${name%.po}")
        done
    fi
    for language in "${languages[@]}"; do
        po=$dir/$language.po
        if [ -f "$po" ]; then
            # A changed paragraph keeps its translation, marked fuzzy beside the
            # Dutch it was made from (#| msgid), until a translator reviews it.
            msgmerge --quiet --update --backup=none --previous "$po" "$pot"
        else
            msginit --no-translator --no-wrap --locale="$language" -i "$pot" -o "$po" >/dev/null
        fi
        echo "$po"
    done
    ;;
template)
    write_template "$scratch/new.pot"
    if ! diff -u <(without_date "$pot") <(without_date "$scratch/new.pot") >"$scratch/diff"; then
        head -n 60 "$scratch/diff"
        echo "FAIL: $pot is not the template of $master; write it anew with"
        echo "      po/man/manual.sh update . (and translate what changed)"
        exit 1
    fi
    echo "$pot is the template of $master"
    ;;
check)
    language=${1:?usage: manual.sh check SOURCE_DIR LL}
    po=$dir/$language.po
    [ -f "$po" ] || { echo "FAIL: no $po"; exit 1; }
    msgfmt --check -o /dev/null "$po" || { echo "FAIL: msgfmt finds $po broken"; exit 1; }
    write_template "$scratch/new.pot"
    # msgcmp names each paragraph of the page as it is now that the
    # translation lacks, leaves empty or has fuzzy (its line in the template
    # or in the PO file).
    if ! msgcmp "$po" "$scratch/new.pot" >"$scratch/missing" 2>&1; then
        faults=$(grep -E 'used but not defined|needs to be reviewed|untranslated' "$scratch/missing" |
            grep -v -e 'warning:' -e 'but this definition is similar')
        echo "$faults" | head -n 20
        echo "FAIL: $po: paragraphs of $master without a reviewed translation: $(grep -c . <<<"$faults")"
        echo "      (po/man/manual.sh update . $language, then translate them and take the fuzzy flags away)"
        exit 1
    fi
    stats=$(msgfmt --statistics -o /dev/null "$po" 2>&1)
    case $stats in
    *fuzzy* | *untranslated*)
        echo "FAIL: $po: $stats"
        exit 1
        ;;
    esac
    echo "$po translates every paragraph of $master: $stats"
    ;;
page)
    language=${1:?usage: manual.sh page SOURCE_DIR LL OUT}
    out=${2:?usage: manual.sh page SOURCE_DIR LL OUT}
    # -k 0: a translation in progress still gives a page (its missing
    # paragraphs in Dutch); the check above is what insists on all of them.
    po4a-translate "${po4a_options[@]}" -m "$master" -p "$dir/$language.po" \
        -L UTF-8 -l "$scratch/page" -k 0 >/dev/null 2>"$scratch/log" || {
        cat "$scratch/log" >&2
        echo "manual.sh: po4a cannot write the page in $language" >&2
        exit 1
    }
    # po4a escapes the hyphens of every argument, the date of .TH too, which
    # then is no date to man and mandoc.
    sed -e '/^\.TH /s/\\-/-/g' "$scratch/page" >"$out"
    ;;
*)
    echo "usage: manual.sh update|template|check|page SOURCE_DIR ..." >&2
    exit 2
    ;;
esac
