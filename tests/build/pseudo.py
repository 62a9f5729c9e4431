#!/usr/bin/python3
"""A pseudo-language made from the template, as gettext's en@quot is: every
text is the Dutch with its vowels marked (a -> á, e -> é, ...: letters of
code page 437, one cell each, so that every line keeps its length and its
fit), and the words are the Dutch ones with their first letter doubled
("nnoord"), which keeps every prefix rule of the Dutch, so that the game
plays as in Dutch and the Dutch runs' input, translated, plays it.

    pseudo.py SOURCE_DIR LL OUT.po      write the language
    pseudo.py check SOURCE_DIR LL < OUTPUT  the lines of OUTPUT that are not LL's"""

import os
import re
import sys

MARKS = str.maketrans("aeiouAEOU", "áéíóúÄÉÖÜ")
MARKED = set("áéíóúÄÉÖÜ")


def word(dutch):
    return dutch[0] + dutch


def translation(key, dutch):
    if re.fullmatch(r"word\.\d+", key):
        return word(dutch)
    if key == "vocabulary.abbreviations":
        return " ".join(f"{a}={word(w)}" for a, w in (p.split("=", 1) for p in dutch.split()))
    if key in ("language.yesKey", "plainFrontend.mapWord", "plainFrontend.escapeWord"):
        return dutch
    if key == "language.name":
        return "Pséúdó"
    # The placeholders ({1}, %s) have no vowels: they stay as they are.
    return dutch.translate(MARKS)


def write(root, language, out):
    sys.path.insert(0, os.path.join(root, "po"))
    import catalogue
    entries = catalogue.read_po(os.path.join(root, "po", "zomper.pot"))
    for e in entries:
        e["msgstr"] = translation(e["msgctxt"], e["msgid"])
        e["flags"] = set()
    catalogue.write_po(entries, out, catalogue.header_of(out, language))


def foreign(lines, words):
    """The lines with a letter and neither a marked vowel nor a word of the
    language: a text that did not come from the catalogue."""
    faults = []
    for n, line in enumerate(lines, 1):
        if not re.search(r"[A-Za-z]", line) or MARKED & set(line):
            continue
        if any(re.search(r"(?<![A-Za-z])" + re.escape(w) + r"(?![A-Za-z])", line, re.I)
               for w in words):
            continue
        faults.append(f"line {n}: {line!r}")
    return faults


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] != "check":
        write(sys.argv[1], sys.argv[2], sys.argv[3])
        sys.exit(0)
    if len(sys.argv) == 4 and sys.argv[1] == "check":
        sys.path.insert(0, os.path.join(sys.argv[2], "po"))
        import catalogue
        entries = catalogue.read_po(os.path.join(sys.argv[2], "po", f"{sys.argv[3]}.po"))
        words = [e["msgstr"] for e in entries if re.fullmatch(r"word\.\d+", e["msgctxt"])]
        faults = foreign(sys.stdin.read().split("\n"), words)
        for f in faults:
            print("FAIL: not the pseudo-language's:", f)
        sys.exit(1 if faults else 0)
    print(__doc__)
    sys.exit(2)
