#!/usr/bin/python3
"""The page's languages, from po/LINGUAS and po/LL.po.

    languages.py SOURCE_DIR OUT_DIR

writes into OUT_DIR, for the build of the page (frontends/web/Web.cmake):
  page-languages.json   every language of po/LINGUAS with the few of the
                        page's words it needs before that language's file
                        is had ({code: {key: text}}: its name, the switch's
                        label and what the page says where the file cannot
                        be had), which the page's script is bundled with;
                        the rest travel in the language's file
                        (zomper-LL.cat, po/catalogue.py), from which the
                        program hands them to the page
  first-screen.LL.html  the title as the page comes with it, in each
                        language: page/first-screen.html (the Dutch, one
                        row a line) with the rows of startupScreens.kTitleRows
                        put in as LL.po translates them
  title.html            the small script behind the rows that puts in the
                        rows in which the page's language differs from the
                        Dutch, names the language in <html lang> and in
                        window.zomperLanguage (which the page's script
                        takes) and gives the words of the progress shown
                        until the game is ready (window.zomperProgress),
                        before the first paint: the language chosen by the
                        rule of script/language.mjs's chooseLanguage

A language without its own name (language.name) fails, and so does a page
message that quotes a command ('laad') that is not a word of its language."""

import html
import importlib
import json
import os
import re
import sys


def load_catalogue(root):
    sys.path.insert(0, os.path.join(root, "po"))
    return importlib.import_module("catalogue")


def page_words(entries, translated):
    """The page's words of a PO file's entries: Dutch (`translated` false:
    the msgids) or the translation, without untranslated or fuzzy ones."""
    words = {}
    for e in entries:
        key = e.get("msgctxt", "")
        if not (key.startswith("page.") or key in ("language.name", "language.yesKey")):
            continue
        text = e.get("msgstr", "") if translated else e["msgid"]
        if translated and (not text or "fuzzy" in e["flags"]):
            continue
        words[key[len("page."):] if key.startswith("page.") else key] = text
    return words


# The page's words a language has on the page itself: the switch's (its name
# and label) and the note of a language file that cannot be had; every other
# word comes with the file.
KEPT = ("language.name", "languageSwitch", "languageMissing")
# The words of the progress, which the script before the first paint gives.
PROGRESS = ("loading", "starting")


def vocabulary(entries, translated):
    return {(e.get("msgstr") if translated else e["msgid"]) for e in entries
            if re.fullmatch(r"word\.\d+", e.get("msgctxt", ""))}


def faults_of(code, words, vocabulary_words):
    faults = []
    if not words.get("language.name"):
        faults.append(f"{code}: no language.name, the language's own name, for the page's switch")
    for key, text in sorted(words.items()):
        for word in re.findall(r"'([^' ]+)'", text):
            if word.lower() not in vocabulary_words:
                faults.append(f"{code}: page.{key} names the command '{word}', "
                              "which is no word of the language")
    return faults


ROW = re.compile(r'<div><span class="([^"]*)">(.*)</span></div>')


def first_screen(dutch_rows, title_dutch, title_translated):
    """The first screen's rows (as page/first-screen.html has them) with the
    title's rows translated."""
    lines = dict(zip(title_dutch.split("\n"), title_translated.split("\n")))
    out = []
    for row in dutch_rows:
        m = ROW.fullmatch(row)
        if not m:
            raise SystemExit(f"languages.py: a row of first-screen.html is not one span: {row!r}")
        text = html.unescape(m.group(2))
        if text in lines:
            row = f'<div><span class="{m.group(1)}">{html.escape(lines[text], quote=False)}</span></div>'
        out.append(row)
    return out


def js_string(text):
    return json.dumps(text, ensure_ascii=False).replace("</", "<\\/")


def title_script(codes, differing, progress):
    """The script that puts in a language's rows before the first paint, by
    the rule of script/language.mjs's chooseLanguage, and gives the words of
    its progress ({code: [loading, starting]}, Dutch among them)."""
    rows = ",".join(f"{js_string(code)}:{{{','.join(f'{n}:{js_string(r)}' for n, r in diff)}}}"
                    for code, diff in differing.items() if diff)
    said = ",".join(f"{js_string(code)}:[{','.join(js_string(w) for w in words)}]"
                    for code, words in progress.items())
    return ("<script>(function(){var c=" + js_string(",".join(["nl"] + codes)) + ".split(','),"
            "w=c.join(',').toLowerCase().split(','),"
            "k=function(l){var a=typeof l=='string'?w.indexOf(l.toLowerCase()):-1;return a<0?null:c[a]},"
            "l=k(new URLSearchParams(location.search).get('lang')),s=null,i,n=navigator.languages||[];"
            "try{s=localStorage.getItem('zomper-language')}catch(e){}l=l||k(s);"
            "for(i=0;!l&&i<n.length;i++)l=k(String(n[i]).replace(/-/g,'_'))||k(String(n[i]).split('-')[0]);"
            "if(l&&l!='nl')document.documentElement.lang=l.split('@')[0].replace('_','-');"
            "window.zomperLanguage=l=l||'nl';window.zomperProgress={" + said + "}[l];"
            "var d={" + rows + "}[l];if(d){var r=document.getElementById('rows').children;"
            "for(i in d)r[i].outerHTML=d[i]}})()</script>")


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    root, out = argv
    catalogue = load_catalogue(root)
    template = catalogue.read_po(os.path.join(root, "po", "zomper.pot"))
    title_key = "startupScreens.kTitleRows"
    title = next(e["msgid"] for e in template if e["msgctxt"] == title_key)
    with open(os.path.join(root, "frontends", "web", "page", "first-screen.html"), encoding="utf-8") as f:
        dutch_rows = f.read().splitlines()
    codes = catalogue.linguas(root)
    dutch = page_words(template, False)
    faults = faults_of("nl", dutch, vocabulary(template, False))
    languages, differing = {}, {}
    progress = {"nl": [dutch[k] for k in PROGRESS]}
    os.makedirs(out, exist_ok=True)
    for code in codes:
        entries = catalogue.read_po(os.path.join(root, "po", code + ".po"))
        words = page_words(entries, True)
        faults += faults_of(code, words, {w.lower() for w in vocabulary(entries, True) if w})
        languages[code] = {k: words.get(k, dutch.get(k)) for k in KEPT}
        progress[code] = [words.get(k, dutch[k]) for k in PROGRESS]
        translated = next((e.get("msgstr") for e in entries if e["msgctxt"] == title_key
                           and e.get("msgid") == title), "") or title
        rows = first_screen(dutch_rows, title, translated)
        write_if_changed(os.path.join(out, f"first-screen.{code}.html"), "\n".join(rows) + "\n")
        differing[code] = [(n, r) for n, (r, d) in enumerate(zip(rows, dutch_rows)) if r != d]
    if faults:
        for f in faults:
            print("languages.py:", f, file=sys.stderr)
        return 1
    write_if_changed(os.path.join(out, "page-languages.json"),
                     json.dumps(languages, ensure_ascii=False, indent=1, sort_keys=True) + "\n")
    write_if_changed(os.path.join(out, "title.html"), title_script(codes, differing, progress))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
