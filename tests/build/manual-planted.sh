#!/usr/bin/env bash
# The manual's checks catch what they are there for: on a copy of doc/ and
# po/man they pass; a word changed in a paragraph of doc/zomper.6 fails the
# template and every translation; the update keeps each translation, marked
# fuzzy beside the Dutch it was made from, which still fails until reviewed;
# a translation taken out fails too. And the page in each language is that
# language's, a changed paragraph in it shown in Dutch, not dropped.
# Usage: manual-planted.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "${1:?usage: manual-planted.sh SOURCE_DIR}" && pwd) || exit 1
copy=$(mktemp -d "${TMPDIR:-/tmp}/zomper-manual-planted.XXXXXX") || exit 1
trap 'rm -rf "$copy"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
(cd "$source_dir" && tar -cf - CMakeLists.txt doc/zomper.6 po/man) | tar -xf - -C "$copy" ||
    { echo "FAIL: cannot copy the sources" >&2; exit 1; }
manual() { bash "$copy/po/man/manual.sh" "$@"; }
languages=()
for po in "$copy"/po/man/*.po; do
    name=${po##*/}
    languages+=("${name%.po}")
done
[ ${#languages[@]} -gt 0 ] || fail "no po/man/LL.po"

manual template "$copy" >/dev/null || fail "the copy's template as it is fails"
for language in "${languages[@]}"; do
    manual check "$copy" "$language" >/dev/null || fail "$language: the copy as it is fails"
done

# A word of one paragraph (the beach warden's) changed in the Dutch page.
sed -i '0,/strandvonder/s//strandvoogd/' "$copy/doc/zomper.6"
grep -q strandvoogd "$copy/doc/zomper.6" || fail "doc/zomper.6 has no 'strandvonder' to change"
manual template "$copy" >/dev/null && fail "a changed paragraph passes the template check"
for language in "${languages[@]}"; do
    out=$(manual check "$copy" "$language")
    [[ $out == *"without a reviewed translation: 1"* ]] ||
        fail "$language: a changed paragraph of doc/zomper.6 passes, or is not the one named: $out"
done
manual update "$copy" >/dev/null || fail "the update after a changed paragraph"
manual template "$copy" >/dev/null || fail "the updated template fails"
for language in "${languages[@]}"; do
    po=$copy/po/man/$language.po
    out=$(manual check "$copy" "$language")
    [[ $out == *"without a reviewed translation: 1"* ]] ||
        fail "$language: the merged, fuzzy translation passes: $out"
    # The translation kept, fuzzy, with the Dutch it was made from beside it.
    entry=$(msggrep --msgid -e strandvoogd "$po")
    [[ $entry == *"#, fuzzy"* && $entry == *"#| "*strandvonder* ]] ||
        fail "$language: the changed paragraph is not marked fuzzy beside its old Dutch: $entry"
    [[ $(msgattrib --only-fuzzy "$po" | grep -c '^msgid ') -eq 2 ]] ||
        fail "$language: not just the changed paragraph is fuzzy"
    # Reviewed, it passes again.
    msgattrib --clear-fuzzy --clear-previous "$po" -o "$po" && manual check "$copy" "$language" >/dev/null ||
        fail "$language: the reviewed translation fails"
    # A paragraph's translation taken out fails.
    cp "$po" "$copy/reviewed.po"
    /usr/bin/python3 - "$po" <<'PY'
import re, sys
p = sys.argv[1]
t = open(p, encoding="utf-8").read()
i = t.index("strandvoogd")
j = t.index("\nmsgstr ", i)
k = t.find("\n\n", j)
t = t[:j] + '\nmsgstr ""' + (t[k:] if k >= 0 else "\n")
open(p, "w", encoding="utf-8").write(t)
PY
    out=$(manual check "$copy" "$language")
    [[ $out == *"without a reviewed translation: 1"* ]] ||
        fail "$language: a paragraph without its translation passes: $out"
    # The page still comes, the paragraph in Dutch rather than lost, the
    # rest in its language.
    manual page "$copy" "$language" "$copy/page" || { fail "$language: no page"; continue; }
    grep -q strandvoogd "$copy/page" || fail "$language: the untranslated paragraph is lost from the page"
    grep -q '^zomper \\- een tekstavontuur' "$copy/page" &&
        fail "$language: the page's NAME line is the Dutch one"
    cp "$copy/reviewed.po" "$po"
done
[ "$failures" -eq 0 ] && echo "the manual's checks catch a changed, a fuzzy and a missing paragraph in ${languages[*]}"
[ "$failures" -eq 0 ]
