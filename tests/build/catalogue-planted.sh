#!/usr/bin/env bash
# The template test catches what it is there for: on a copy of the sources it
# passes, and one word changed in a long text, on any of its lines, or in a
# table of lines, makes it fail.
# Usage: catalogue-planted.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "${1:?usage: catalogue-planted.sh SOURCE_DIR}" && pwd) || exit 1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$source_dir" && find po state core input world actions island saves frontends platform \
    CommandLine.cpp main.cpp WebMain.cpp \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.pot' -o -name '*.po' \
    -o -name '*.mjs' \) -print |
    tar -cf - -T - | tar -xf - -C "$copy") || { echo "FAIL: cannot copy the sources" >&2; exit 1; }
check() { /usr/bin/python3 "$copy/po/catalogue.py" check "$copy" >/dev/null 2>&1; }
check || fail "the copy as it is fails the template test"

# file                        word      planted
cases="
actions/ExamineTexts.cpp      juwelier  goudsmid
actions/ExamineTexts.cpp      Vlaamse   Hollandse
world/RoomTexts.cpp           gebarsten gescheurde
island/SpyTurn.cpp            Spion     Spionne
core/StartupScreens.cpp       Welkom    Welcome
world/IslandMap.cpp           Vuurtoren Vuurtorens
frontends/web/page/script/language.mjs Leesweergave Leesmodus
"
while read -r file word planted; do
    [ -n "$file" ] || continue
    cp "$source_dir/$file" "$copy/$file"
    grep -q "$word" "$copy/$file" || { fail "$file has no '$word' to change"; continue; }
    sed -i "0,/$word/s//$planted/" "$copy/$file"
    check && fail "'$word' changed to '$planted' in $file passes the template test"
    cp "$source_dir/$file" "$copy/$file"
done <<<"$cases"
# A text printed without a name, its Dutch unchanged, fails it too, naming
# its place: its key would be its first words.
cp "$source_dir/actions/Kill.cpp" "$copy/actions/Kill.cpp"
/usr/bin/python3 -c 'import re, sys; p = sys.argv[1]; t = open(p).read()
open(p, "w").write(re.sub(r"named\(\"secondTime\",\s*(\"[^\"]*\")\)", r"\1", t))' "$copy/actions/Kill.cpp"
grep -q 'named("secondTime"' "$copy/actions/Kill.cpp" && fail "actions/Kill.cpp has no named(\"secondTime\", ...) to take away"
out=$(/usr/bin/python3 "$copy/po/catalogue.py" check "$copy" 2>&1) &&
    fail "a text without a name passes the template test"
grep -q '^actions/Kill.cpp:[0-9]*: the text "Dit is al de tweede keer' <<<"$out" ||
    fail "the template test does not name the place of a text without a name: $out"
cp "$source_dir/actions/Kill.cpp" "$copy/actions/Kill.cpp"
# The English against the template: an entry taken out, a Dutch source that
# changed after it was translated, a line too long for the screen.
po=$copy/po/en.po
checkpo() { /usr/bin/python3 "$copy/po/catalogue.py" checkpo "$copy" "$po" >/dev/null 2>&1; }
checkpo || fail "the copy's po/en.po as it is fails the translation test"
plant() {  # description, python on the text of en.po
    cp "$source_dir/po/en.po" "$po"
    /usr/bin/python3 -c "import sys; p = sys.argv[1]; t = open(p).read(); $2; open(p, 'w').write(t)" "$po"
    checkpo && fail "$1 passes the translation test"
}
plant "the crucifix's English taken out" \
    't = t.replace(t[t.index("msgctxt \"examine.crucifix\""):], t[t.index("msgctxt \"examine.crucifix\""):].split("\n\n", 1)[1])'
plant "the crucifix's Dutch changed under its English" 't = t.replace("juwelier", "goudsmid")'
plant "an English template without its place" \
    't = t.replace("msgstr \"You give {1} to the innkeeper.\"", "msgstr \"You give it to the innkeeper.\"")'
plant "an English line of 85 cells" \
    'import re; t = re.sub(r"(msgctxt \"examine.kNotHere\"\nmsgid .*\nmsgstr )\".*\"", lambda m: m.group(1) + "\"" + "x" * 85 + "\"", t)'
# Two keys with one Dutch text given two translations: the table, which
# finds a translation by its Dutch, would keep one and drop the other...
retranslate() {  # key, translation: python for plant
    echo "i = t.index('msgctxt \"$1\"'); j = t.index('msgstr', i); t = t[:j] + 'msgstr \"$2\"' + t[t.index('\n', j):]"
}
plant "one of the keys that share a Dutch text translated otherwise" "$(retranslate inventory.listAnd ' & ')"
# ... but not where the code looks them up by their keys: then each key's
# translation is its own, in the table by the key's hash.
cp "$source_dir/po/en.po" "$po"
/usr/bin/python3 -c "import sys; p = sys.argv[1]; t = open(p).read(); $(retranslate read.notCarried 'You have nothing of the kind to read.'); open(p, 'w').write(t)" "$po"
checkpo || fail "keys looked up by their keys, translated differently, fail the translation test"
/usr/bin/python3 - "$copy" "$po" <<'PY' || fail "the table of keys looked up by their keys"
import sys
sys.path.insert(0, sys.argv[1] + "/po")
import catalogue
keys, entries, blob = catalogue.table_of(sys.argv[2], catalogue.keyed_keys(sys.argv[1]))
def text(h):
    offset, length = entries[h]
    return blob[offset:offset + length].decode()
assert text(catalogue.text_hash("\x01read.notCarried")) == "You have nothing of the kind to read."
assert text(catalogue.text_hash("\x01examine.notCarried")) == "You don't have that."
assert text(catalogue.text_hash("Dat heeft u niet.")) == "You don't have that."
PY
plant "an English line of 80 cells" \
    'import re; t = re.sub(r"(msgctxt \"examine.kNotHere\"\nmsgid .*\nmsgstr )\".*\"", lambda m: m.group(1) + "\"" + "x" * 80 + "\"", t)'
plant "an English entry marked fuzzy" \
    't = t.replace("msgctxt \"examine.crucifix\"", "#, fuzzy\nmsgctxt \"examine.crucifix\"", 1)'
# A text that counts has every form of the language's plural rule, each
# with the Dutch's placeholders; the rule is in the header and names only
# forms it has.
plant "a text that counts without its second form" \
    't = t.replace("msgstr[1] \"You also have {1} guilders.\"\n", "")'
plant "a form of a text that counts without its number" \
    't = t.replace("msgstr[0] \"You also have {1} guilder.\"", "msgstr[0] \"You also have a guilder.\"")'
plant "a header without Plural-Forms" 't = t.replace("\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n", "")'
plant "a plural rule that names a third form of two" \
    't = t.replace("plural=(n != 1);", "plural=n % 3;")'
plant "a plural rule that is no expression" 't = t.replace("plural=(n != 1);", "plural=(n != 1;")'
# The generator compiles a rule as tests/LanguageTest.cpp's rule of three runs it.
/usr/bin/python3 - "$copy" <<'PY' || fail "the plural rule of three compiled otherwise"
import sys
sys.path.insert(0, sys.argv[1] + "/po")
import catalogue
program = catalogue.compile_plural("(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)")
assert " ".join(program) == "n 1 == 0 n 10 % 2 >= n 10 % 4 <= && n 100 % 10 < n 100 % 20 >= || && 1 2 ?: ?:", program
assert [catalogue.run_plural(program, n) for n in (1, 2, 5, 22, 25, 112)] == [0, 1, 2, 1, 2, 2]
PY
# The longest line the screen's running text takes is 79 cells: it passes.
cp "$source_dir/po/en.po" "$po"
/usr/bin/python3 -c 'import re, sys; p = sys.argv[1]; t = open(p).read(); t = re.sub(r"(msgctxt \"examine.kNotHere\"\nmsgid .*\nmsgstr )\".*\"", lambda m: m.group(1) + "\"" + "x" * 79 + "\"", t); open(p, "w").write(t)' "$po"
checkpo || fail "an English line of 79 cells fails the translation test"
cp "$source_dir/po/en.po" "$po"

# A text that counts now, translated before as one text, keeps that
# translation in each of its forms, fuzzy until it is reviewed.
cp "$source_dir/po/en.po" "$po"
/usr/bin/python3 - "$copy" "$po" <<'PY' || fail "a text that counts now, merged from its one translation"
import re, subprocess, sys
sys.path.insert(0, sys.argv[1] + "/po")
import catalogue
root, po = sys.argv[1], sys.argv[2]
t = open(po, encoding="utf-8").read()
t, n = re.subn(r'(msgctxt "inventory.moneyBesides"\nmsgid ".*"\n)msgid_plural .*\nmsgstr\[0\] .*\nmsgstr\[1\] .*\n',
               r'\1msgstr "You also have {1} guilders."\n', t)
assert n == 1, "the planted entry"
open(po, "w", encoding="utf-8").write(t)
catalogue.merge(root + "/po/zomper.pot", po, None)
entry = {e["msgctxt"]: e for e in catalogue.read_po(po)}["inventory.moneyBesides"]
assert entry["plural"] == ["You also have {1} guilders."] * 2, entry
assert "fuzzy" in entry["flags"], entry
assert any("inventory.moneyBesides msgstr[0]: fuzzy" in f for f in catalogue.check_po(root, po))
# A rule of three given later: the next merge gives each text that counts a
# third form, empty, and checkpo asks for it.
t = open(po, encoding="utf-8").read().replace(
    "nplurals=2; plural=(n != 1);", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2);")
open(po, "w", encoding="utf-8").write(t)
catalogue.merge(root + "/po/zomper.pot", po, None)
entry = {e["msgctxt"]: e for e in catalogue.read_po(po)}["inventory.moneyAlone"]
assert entry["plural"][:2] == ["Oh yes, you do have {1} guilder.", "Oh yes, you do have {1} guilders."], entry
assert entry["plural"][2] == "", entry
assert "inventory.moneyAlone msgstr[2]: not translated" in catalogue.check_po(root, po)
PY
cp "$source_dir/po/en.po" "$po"

# A changed Dutch text keeps its key: the template written anew and every
# translation merged, each keeps its translation of the key, marked fuzzy
# beside the Dutch it was made from, and fails the checks until reviewed.
cp "$source_dir/po/LINGUAS" "$copy/po/LINGUAS"
file=actions/ExamineTexts.cpp
sed -i "0,/juwelier/s//goudsmid/" "$copy/$file"
/usr/bin/python3 "$copy/po/catalogue.py" check "$copy" --update >/dev/null &&
    /usr/bin/python3 "$copy/po/catalogue.py" merge "$copy" ||
    fail "the template or the merge after a changed Dutch text"
for language in $(/usr/bin/python3 "$copy/po/catalogue.py" linguas "$copy"); do
    po=$copy/po/$language.po
    /usr/bin/python3 - "$source_dir/po/$language.po" "$po" <<'PY' || fail "$language: the changed crucifix"
import sys
sys.path.insert(0, sys.argv[1].rsplit("/", 1)[0])
import catalogue
before = {e["msgctxt"]: e for e in catalogue.read_po(sys.argv[1])}["examine.crucifix"]
after = {e["msgctxt"]: e for e in catalogue.read_po(sys.argv[2])}["examine.crucifix"]
assert "goudsmid" in after["msgid"], "the merged entry has the new Dutch"
assert after["msgstr"] == before["msgstr"], "the translation is kept"
assert "fuzzy" in after["flags"], "the translation is marked fuzzy"
assert any(c.startswith("#| msgid") for c in after["comments"]), "the old Dutch is beside it"
PY
    out=$(/usr/bin/python3 "$copy/po/catalogue.py" checkpo "$copy" "$po")
    [[ $out == *"examine.crucifix: fuzzy"* ]] ||
        fail "$language: a changed Dutch text passes checkpo: $out"
    [[ $(msgfmt --check --statistics -o /dev/null "$po" 2>&1) == *fuzzy* ]] ||
        fail "$language: msgfmt counts no fuzzy translation after a changed Dutch text"
done
exit $((failures > 0))
