#!/usr/bin/python3
"""The catalogue of the game's texts: every text a player can meet, under a key,
with its Dutch as the code holds it.

    catalogue.py pot  SOURCE_DIR OUT.pot     write the template from the code
    catalogue.py check SOURCE_DIR [--update] compare po/zomper.pot with the code

The Dutch stays in the C++ sources, where the code and its tests read it; this
reads the sources as the compiler does (string literals, adjacent ones joined,
comments skipped) and gathers them into messages:
  - a table of lines (std::array of string_view, the KeyedText and RoomBlock
    tables) gives one message per text, its lines joined by "\\n";
  - a table whose rows are alternatives (one remark of several) gives one
    message per row;
  - any other literal with a letter in it is a message of its own.
The key (msgctxt) names the file's area and the thing: room.14.long,
examine.crucifix, use.kCrowbarArrest, ghost.following.2 for a remark of a
table), or by the name written beside it, named("NAME", "DUTCH"), give.boerUninterested; a literal without a name is refused by check, which names
its place, since a key made of its first words would change with the Dutch.
A sentence built around one print
item is a template, "{1}" in the item's place (Screen::printTemplate), so that
a translation orders its own sentence; lists (the exits, the inventory) stay
items with their joining words.
A text that counts, counted("KEY", "ONE", "OTHER"), has plural forms
(msgid_plural, msgstr[0], msgstr[1], ...; the header's Plural-Forms, which
the tables carry compiled); a noun with its article at one place is
keyed("noun.ITEM.PLACE", "een paling") (world/Nouns.cpp).

    catalogue.py checkpo SOURCE_DIR PO        a translation against the template
    catalogue.py merge SOURCE_DIR [LL...] [--compendium FILE]
                                              po/LL.po for every key of the template
                                              (every language of po/LINGUAS)
    catalogue.py cpp SOURCE_DIR OUT_DIR       the languages the program is built with
    catalogue.py cat SOURCE_DIR PO OUT.cat    a language's table as the site's file
    catalogue.py linguas SOURCE_DIR           the languages of po/LINGUAS
    catalogue.py coverage SOURCE_DIR [LL] [--list]  the keys no golden run shows
    catalogue.py golden SOURCE_DIR LL NAME.cmd  a golden run's input in LL"""

import os
import re
import subprocess
import sys
import tempfile

# The folders and files whose literals are texts a player can meet.
SOURCES = ["state", "core", "input", "world", "actions", "island", "saves"]
# Tables whose rows are alternatives or parts, each row a message of its own.
ROW_TABLES = {"vocabulary", "kDirectionPhrases", "kRemarks", "kBirds"}
# The programs and front ends: only the literals they translate (translated(...))
# or keep to translate (catalogued(...)) are texts; the rest are names of
# options, files, terminal capabilities.
MARKED_SOURCES = ["CommandLine.cpp", "main.cpp", "WebMain.cpp", "frontends", "platform"]
# Tables that are not Dutch texts: the English words, which the catalogue's
# translations of the Dutch words must equal (tests/CatalogueTest.cpp).
SKIP_TABLES = {"englishVocabulary"}
# Literals that are no text: file patterns and the like.
NOT_TEXTS = {"*.sav", ".sav", "D0DA", "zomper: %s\n"}


def lex(text):
    """The string literals of C++ source, adjacent ones joined: (value, line, offset)."""
    # A preprocessing number: digits, letters, dots, exponents' signs and digit separators.
    number = re.compile(r"\.?[0-9](?:'[0-9A-Za-z_]|[eEpP][+-]|[0-9A-Za-z_.])*")
    out = []
    i, n, line = 0, len(text), 1
    last_end = None
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            line += text.count("\n", i, j)
            i = j + 2
        elif c == "#" and (i == 0 or text[text.rfind("\n", 0, i) + 1:i].strip() == ""):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif (c.isdigit() or c == "." and text[i + 1:i + 2].isdigit()) and not (
                i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            # A number, whose digit separators (32'767) start no character literal.
            i = number.match(text, i).end()
        elif c == "'":
            j = i + 1
            while j < n and text[j] not in "'\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1 if j < n and text[j] == "'" else j
        elif c == '"' or text.startswith('R"', i) and not text[i - 1].isalnum():
            start = i
            if c == "R":
                d = text.index("(", i + 2)
                delim = ")" + text[i + 2:d] + '"'
                e = text.index(delim, d)
                value = text[d + 1:e]
                i = e + len(delim)
            else:
                j, buf = i + 1, []
                while text[j] != '"':
                    if text[j] == "\\":
                        esc = text[j + 1]
                        if esc == "x":
                            h = re.match(r"[0-9A-Fa-f]+", text[j + 2:]).group(0)
                            buf.append(chr(int(h, 16)))
                            j += 2 + len(h)
                        else:
                            buf.append({"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r", "e": "\x1b", "a": "\a"}[esc])
                            j += 2
                    else:
                        buf.append(text[j])
                        j += 1
                value = "".join(buf)
                i = j + 1
            line += text.count("\n", start, i)
            if last_end is not None and text[last_end:start].strip() == "" and out:
                v, l, o = out[-1]
                out[-1] = (v + value, l, o)
            else:
                out.append((value, line, start))
            last_end = i
            continue
        else:
            i += 1
        if c not in " \t\n":
            last_end = None
    return out


def matching(text, i):
    """The offset just past the brace that closes the one at i."""
    depth = 0
    for lit in re.finditer(r'[{}]|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\]|\\.)\'|//[^\n]*|R"\((?:.|\n)*?\)"', text[i:]):
        tok = lit.group(0)
        if tok == "{":
            depth += 1
        elif tok == "}":
            depth -= 1
            if depth == 0:
                return i + lit.end()
    raise ValueError("unbalanced braces")


def area_of(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    stem = re.sub(r"(Texts|Turn)$", "", stem)
    return stem[0].lower() + stem[1:]


def slug(text):
    words = re.findall(r"[a-z0-9]+", text.lower().replace("ë", "e").replace("é", "e"))
    return "-".join(words[:5]) or "x"


# The keys made of a text's first words, for a literal the code gives no
# name: such a key changes with its Dutch, so the check refuses them.
UNNAMED = set()


def unnamed(area, text):
    key = f"{area}.{slug(text)}"
    UNNAMED.add(key)
    return key


KEYED = re.compile(r"\b(keyed|named|counted)\(")
# The Dutch for any count but one of the texts that count, counted("KEY",
# "ONE", "OTHER"), by key, as gather found them: their entries have plural
# forms (msgid_plural, msgstr[0], msgstr[1], ...).
PLURALS = {}


def keyed_of(text, lits, area=None):
    """The texts the code names: keyed("KEY", "DUTCH"), which the program
    looks up by its key, counted("KEY", "ONE", "OTHER"), a text that counts,
    looked up by its key too, and named("NAME", "DUTCH"), the key AREA.NAME:
    (key, dutch, line) and the offsets of the literals they take; a counted
    text's Dutch for other counts in PLURALS. Only the keyed and counted ones
    without an area."""
    found, taken = [], set()
    for m in KEYED.finditer(text):
        if area is None and m.group(1) == "named":
            continue
        n = 3 if m.group(1) == "counted" else 2
        inside = [(v, l, o) for v, l, o in lits if o > m.start()][:n]
        # A call in the code, its literals right after it; not one in a comment.
        if len(inside) == n and text[m.end():inside[0][2]].strip() == "":
            (key, _, ko), (dutch, line, do) = inside[:2]
            found.append((key if m.group(1) != "named" else f"{area}.{key}", dutch, line))
            taken.update(o for _, _, o in inside)
            if n == 3:
                PLURALS[key] = inside[2][0]
    return found, taken


def marked_messages_of(path, text):
    """(key, dutch, line) of a file whose texts are marked."""
    lits = lex(text)
    area = area_of(path)
    found, keyed_taken = keyed_of(text, lits, area)
    for m in re.finditer(r"\b(translated|catalogued)\(", text):
        depth, i = 0, m.end() - 1
        for j in range(i, len(text)):
            if text[j] == "(":
                depth += 1
            elif text[j] == ")":
                depth -= 1
                if depth == 0:
                    break
        # A text given a name of its own: std::string_view NAME = catalogued("...").
        named = m.group(1) == "catalogued" and re.search(
            r"std::string_view\s+(\w+)\s*=\s*$", text[max(0, m.start() - 200):m.start()])
        for value, line, offset in lits:
            if i < offset < j and offset not in keyed_taken and re.search(r"[A-Za-zë]", value):
                key = f"{area}.{named.group(1)}" if named else unnamed(area, value)
                found.append((key, value, line))
    return found


def table_starts(kinds, text):
    """The tables of rows of one of `kinds` (a pattern), each match ending at
    its opening brace, its name in group 2 and its kind in group 1 or 3:
    std::array<KIND, N> NAME = {, auto NAME = std::to_array<KIND>({, or
    std::array<KIND, N> NAME = std::to_array<KIND>({ (a size declared apart)."""
    for m in re.finditer(rf"(?:std::array<({kinds}),[^>]*>|\bauto)\s+(\w+)\s*=\s*"
                         rf"(?:std::to_array<({kinds})>\()?\{{", text):
        if m.group(1) or m.group(3):
            yield m


def messages_of(path, text):
    """(key, dutch, line) of one source file."""
    if any(path == m or path.startswith(m + "/") for m in MARKED_SOURCES):
        return marked_messages_of(path, text)
    lits = lex(text)
    area = area_of(path)
    found, keyed_taken = keyed_of(text, lits, area)
    taken = {k for k, (_, _, o) in enumerate(lits) if o in keyed_taken}

    def inside(a, b):
        return [k for k, (_, _, o) in enumerate(lits) if a <= o < b and k not in taken]

    # Tables of lines: std::array<std::string_view, N> NAME = { ... }, or
    # auto NAME = std::to_array<std::string_view>({ ... }) (table_starts).
    for m in table_starts(r"std::string_view|KeyedText<\d+>|RoomBlock", text):
        kind, name = m.group(1) or m.group(3), m.group(2)
        start = m.end() - 1
        end = matching(text, start)
        body = text[start + 1:end - 1]
        if kind == "std::string_view":
            ks = inside(start, end)
            if name in SKIP_TABLES:
                pass
            elif name in ROW_TABLES:
                # Tables by number (an unused entry 0) keep their numbers.
                first = 0 if ks and lits[ks[0]][0] == "" else 1
                prefix = "word" if name == "vocabulary" else f"{area}.{name}"
                for r, k in enumerate(ks):
                    if lits[k][0]:
                        found.append((f"{prefix}.{r + first}", lits[k][0], lits[k][1]))
            elif ks:
                found.append((f"{area}.{name}", "\n".join(lits[k][0] for k in ks), lits[ks[0]][1]))
            taken.update(ks)
        else:
            # Rows: {thing::name, {lines}} or /* N */ {"heading", {lines}}
            for row in re.finditer(r"(?:/\*\s*(\d+)\s*\*/\s*)?\{(\w+::\w+)?", body):
                if row.group(0) == "{" or row.start() != 0 and False:
                    pass
                rs = start + 1 + row.start() + (row.group(0).index("{"))
                if rs in taken or not (row.group(1) or row.group(2)):
                    continue
                re_end = matching(text, rs)
                ks = inside(rs, re_end)
                if kind == "RoomBlock":
                    room = row.group(1)
                    inner = text.find("{", rs + 1)
                    heading = [k for k in ks if lits[k][2] < inner]
                    lines = [k for k in ks if lits[k][2] > inner]
                    for k in heading:
                        found.append((f"room.{room}.heading", lits[k][0], lits[k][1]))
                    if lines:
                        found.append((f"room.{room}.long", "\n".join(lits[k][0] for k in lines), lits[lines[0]][1]))
                    # lines named by a constant of the file
                    refs = re.findall(r"\bk[A-Z]\w*", text[rs:re_end])
                    if refs and not lines:
                        consts = dict(re.findall(r"constexpr std::string_view (k\w+) =\s*(\"(?:[^\"\\]|\\.)*\")", text))
                        vals = [lex(consts[r])[0][0] for r in refs if r in consts]
                        if vals:
                            found.append((f"room.{room}.long", "\n".join(vals), 0))
                else:
                    thing = row.group(2).split("::")[1].rstrip("_")
                    if ks:
                        found.append((f"{area}.{thing}", "\n".join(lits[k][0] for k in ks), lits[ks[0]][1]))
                taken.update(ks)
                taken.add(rs)
    # A remark of a few lines (island/Ambient.h): one text, keyed by its
    # table and its number in it (the number the draw gives it, from 1):
    # kFollowing's second is ghost.following.2.
    rows = {}
    for m in table_starts("Remark", text):
        start = m.end() - 1
        name = re.sub(r"^k([A-Z])", lambda c: c.group(1).lower(), m.group(2))
        body = text[start:matching(text, start)]
        for r, row in enumerate(re.finditer(r"\bRemark\{", body)):
            rows[start + row.start()] = f"{area}.{name}.{r + 1}"
    for m in re.finditer(r"\bRemark\{", text):
        start = m.end() - 1
        ks = inside(start, matching(text, start))
        if ks:
            dutch = "\n".join(lits[k][0] for k in ks)
            found.append((rows.get(m.start()) or unnamed(area, dutch), dutch, lits[ks[0]][1]))
            taken.update(ks)
    # Named single texts: [constexpr] std::string_view NAME = "...";
    for m in re.finditer(r"std::string_view\s+(\w+)\s*=\s*(?=[\"R])", text):
        for k in inside(m.end() - 1, m.end() + 1):
            if not re.search(r"[A-Za-zë]", lits[k][0]) or lits[k][0] in NOT_TEXTS:
                continue
            found.append((f"{area}.{m.group(1)}", lits[k][0], lits[k][1]))
            taken.add(k)
    for k, (value, line, _) in enumerate(lits):
        if k in taken or not re.search(r"[A-Za-zë]", value) or value in NOT_TEXTS:
            continue
        found.append((unnamed(area, value), value, line))
    return found


# The keys the code gives its texts with keyed(...), as gather found them.
KEYED_KEYS = set()
# The extracted comment of such a text in the template.
KEYED_COMMENT = "#. looked up by its key"
# Where gather met a text without a name: (file:line, Dutch).
UNNAMED_PLACES = []


# The page's own words (the browser edition): the Dutch of the page's script,
# `export const DUTCH = { key: 'text' + 'more', ... };`, each under page.KEY.
# A key with a dot in it (language.name) is the game's entry, which the page
# uses too: the game's code is its source.
PAGE_WORDS = "frontends/web/page/script/language.mjs"


def page_objects(text):
    """Where the page's Dutch objects begin: DUTCH, the words its script
    says, and DUTCH_ON_PAGE, those it never needs (index.html's labels, ...)."""
    return [text.index(f"export const {name} = {{") for name in ("DUTCH", "DUTCH_ON_PAGE")]


def page_messages(root):
    """(key, dutch, place) of the page's words."""
    path = os.path.join(root, PAGE_WORDS)
    if not os.path.exists(path):
        return []
    text = open(path, encoding="utf-8").read()
    found = []
    entry = re.compile(r"^  (?:'([\w.]+)'|(\w+)): ((?:'(?:[^'\\\n]|\\.)*'(?:\s*\+\s*)?)+),", re.M)
    for start, m in ((start, m) for start in page_objects(text)
                     for m in entry.finditer(text[start:text.index("\n};", start)])):
        key = m.group(1) or m.group(2)
        if "." in key:
            continue
        dutch = "".join(re.sub(r"\\(.)", r"\1", part)
                        for part in re.findall(r"'((?:[^'\\\n]|\\.)*)'", m.group(3)))
        line = text.count("\n", 0, start + m.start()) + 1
        found.append((f"page.{key}", dutch, f"{PAGE_WORDS}:{line}"))
    return found


def on_page(entry):
    """Whether an entry of the template or a translation is one of the page's words."""
    return entry.get("msgctxt", "").startswith("page.")


def gather(root):
    msgs = []
    files = []
    for top in SOURCES + MARKED_SOURCES:
        if os.path.isfile(os.path.join(root, top)):
            files.append(os.path.join(root, top))
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            files += [os.path.join(dirpath, f) for f in names if f.endswith((".cpp", ".h"))]
    for path in sorted(files):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        rel = os.path.relpath(path, root)
        for key, dutch, line in messages_of(rel, text):
            msgs.append((key, dutch, f"{rel}:{line}"))
            if key in UNNAMED:
                UNNAMED_PLACES.append((f"{rel}:{line}", dutch))
        KEYED_KEYS.update(key for key, _, _ in keyed_of(text, lex(text))[0])
    msgs += page_messages(root)
    # One key, one message: a key met twice (the same reply in two places of
    # a file) keeps its first place; two texts under one key are told apart.
    seen = {}
    out = []
    for key, dutch, where in msgs:
        if key in seen:
            if seen[key] == dutch:
                continue
            n = 2
            while f"{key}.{n}" in seen and seen[f"{key}.{n}"] != dutch:
                n += 1
            key = f"{key}.{n}"
            if key in seen:
                continue
        seen[key] = dutch
        out.append((key, dutch, where))
    return out


def po_string(s):
    s = s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    parts = s.split("\n")
    if len(parts) == 1:
        return f'"{s}"'
    return '""\n' + "\n".join(f'"{p}\\n"' for p in parts[:-1]) + f'\n"{parts[-1]}"'


def write_pot(msgs, out):
    with open(out, "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr ""\n'
                '"Project-Id-Version: zomper\\n"\n'
                '"Language: nl\\n"\n'
                '"MIME-Version: 1.0\\n"\n'
                '"Content-Type: text/plain; charset=UTF-8\\n"\n'
                '"Content-Transfer-Encoding: 8bit\\n"\n'
                f'"Plural-Forms: {DUTCH_PLURAL_FORMS}\\n"\n')
        for key, dutch, where in msgs:
            comment = KEYED_COMMENT + "\n" if key in KEYED_KEYS else ""
            if key in PLURALS:
                f.write(f"\n{comment}#: {where}\nmsgctxt {po_string(key)}\nmsgid {po_string(dutch)}\n"
                        f"msgid_plural {po_string(PLURALS[key])}\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n")
            else:
                f.write(f"\n{comment}#: {where}\nmsgctxt {po_string(key)}\nmsgid {po_string(dutch)}\nmsgstr \"\"\n")


def unquote(s):
    out, i = [], 1
    while i < len(s) - 1:
        c = s[i]
        if c == "\\":
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}[s[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_po(path):
    """The entries of a PO file: dicts of msgctxt, msgid, msgstr, flags,
    comments; an entry with plural forms has msgid_plural and its forms, in
    order, as "plural" (msgstr[0], msgstr[1], ...) in place of msgstr."""
    entries, cur, field = [], None, None

    def flush():
        if cur is not None and "msgid" in cur:
            entries.append(cur)

    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        if line.startswith("#"):
            if cur is None or "msgid" in cur:
                flush()
                cur = {"flags": set(), "comments": []}
            if line.startswith("#,"):
                cur["flags"].update(f.strip() for f in line[2:].split(","))
            elif line.startswith("#~"):
                cur["obsolete"] = True
            else:
                cur["comments"].append(line)
            continue
        m = re.match(r"(msgctxt|msgid_plural|msgid|msgstr\[(\d+)\]|msgstr)\s+(\".*\")$", line)
        if m:
            if m.group(1) in ("msgctxt", "msgid") and cur is not None and "msgid" in cur:
                flush()
                cur = None
            if cur is None:
                cur = {"flags": set(), "comments": []}
            field = m.group(1)
            if m.group(2) is not None:
                # A plural form: msgstr[N], kept by its number.
                field = ("plural", int(m.group(2)))
                cur.setdefault("forms", {})[field[1]] = unquote(m.group(3))
            else:
                cur[field] = unquote(m.group(3))
        elif line.startswith('"'):
            if isinstance(field, tuple):
                cur["forms"][field[1]] += unquote(line)
            else:
                cur[field] += unquote(line)
    flush()
    for e in entries:
        if "forms" in e:
            forms = e.pop("forms")
            e["plural"] = [forms.get(n, "") for n in range(max(forms) + 1)]
    return [e for e in entries if e.get("msgid") and not e.get("obsolete")]


def cpp_string(s):
    out = []
    for ch in s:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 32:
            out.append(f"\\{ord(ch):03o}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def text_hash(text):
    """FNV-1a, 32 bits, of the text's UTF-8 bytes (platform/Language.h has the
    same); a key's is that of its bytes after a byte 1 (keyHash)."""
    h = 0x811c9dc5
    for byte in text.encode("utf-8"):
        h = ((h ^ byte) * 0x01000193) & 0xFFFFFFFF
    return h


# The texts of several lines that the game prints line by line (a picture
# row by row, a visit with pauses between its lines): their lines are found
# one by one as well. Any other text is found whole; English that a run
# shows in Dutch fails catalogue.coverage.
LINE_BY_LINE = {"startupScreens.kTitleRows", "startupScreens.kIntroductionRows",
                "islandMap.kMapRows", "diploma.kDiploma", "dominee.kVisit", "warden.kRescue"}


# The keys of the nouns with their articles (world/Nouns.cpp).
NOUN_PREFIX = "noun."
# Between the forms of a text that counts, in a table.
PLURAL_SEPARATOR = "\x1f"
# The plural rule of Dutch, the source, as gettext writes it in a header.
DUTCH_PLURAL_FORMS = "nplurals=2; plural=(n != 1);"
# The key under which a translation's table holds its plural rule, compiled
# (no key of the template is spelled so: every key has a dot).
PLURAL_RULE_KEY = "Plural-Forms"

# gettext's grammar of the plural expression, from loosest to tightest:
# "c ? a : b", ||, &&, == !=, < > <= >=, + -, * / %, unary !, n, numbers and
# brackets; its values unsigned long.
_BINARY = [("||",), ("&&",), ("==", "!="), ("<", ">", "<=", ">="), ("+", "-"), ("*", "/", "%")]


def compile_plural(expression):
    """A plural expression as the program runs it: its tokens in postfix
    order ("n 1 !="), the condition of "c ? a : b" last as "?:" (c a b ?:).
    SystemExit with the fault where it is none of gettext's."""
    tokens = re.findall(r"\s*(\d+|n|\|\||&&|==|!=|<=|>=|[-+*/%<>!?:()]|\S)", expression)
    if "".join(tokens).replace(" ", "") != expression.replace(" ", "").replace("\t", ""):
        raise SystemExit(f"catalogue.py: Plural-Forms: not a plural expression: {expression!r}")
    at = [0]

    def peek():
        return tokens[at[0]] if at[0] < len(tokens) else None

    def take(expected=None):
        tok = peek()
        if tok is None or expected is not None and tok != expected:
            raise SystemExit(f"catalogue.py: Plural-Forms: {expected or 'more'} expected in {expression!r}")
        at[0] += 1
        return tok

    def ternary():
        out = binary(0)
        if peek() == "?":
            take("?")
            then = ternary()
            take(":")
            out = out + then + ternary() + ["?:"]
        return out

    def binary(level):
        if level == len(_BINARY):
            return unary()
        out = binary(level + 1)
        while peek() in _BINARY[level]:
            op = take()
            out = out + binary(level + 1) + [op]
        return out

    def unary():
        tok = take()
        if tok == "!":
            return unary() + ["!"]
        if tok == "(":
            out = ternary()
            take(")")
            return out
        if tok == "n" or tok.isdigit():
            return [tok]
        raise SystemExit(f"catalogue.py: Plural-Forms: unexpected {tok!r} in {expression!r}")

    program = ternary()
    if peek() is not None:
        raise SystemExit(f"catalogue.py: Plural-Forms: unexpected {peek()!r} in {expression!r}")
    return program


def run_plural(program, n):
    """The form a compiled plural expression gives for n, as the program
    computes it (platform/Grammar.cpp): unsigned 64-bit values, x / 0 and x % 0
    are 0."""
    mask = (1 << 64) - 1
    stack = []
    for tok in program:
        if tok == "n":
            stack.append(n & mask)
        elif tok.isdigit():
            stack.append(int(tok) & mask)
        elif tok == "!":
            stack.append(int(not stack.pop()))
        elif tok == "?:":
            b, a, c = stack.pop(), stack.pop(), stack.pop()
            stack.append(a if c else b)
        else:
            y, x = stack.pop(), stack.pop()
            stack.append({"||": lambda: int(bool(x or y)), "&&": lambda: int(bool(x and y)),
                          "==": lambda: int(x == y), "!=": lambda: int(x != y),
                          "<": lambda: int(x < y), ">": lambda: int(x > y),
                          "<=": lambda: int(x <= y), ">=": lambda: int(x >= y),
                          "+": lambda: (x + y) & mask, "-": lambda: (x - y) & mask,
                          "*": lambda: (x * y) & mask, "/": lambda: x // y if y else 0,
                          "%": lambda: x % y if y else 0}[tok]())
    return stack[0]


def plural_forms_of(header):
    """(nplurals, the expression) of a PO header's Plural-Forms; nothing
    where it has none."""
    m = re.search(r"^Plural-Forms:\s*(.*)$", header, re.M)
    if not m:
        return None
    rule = m.group(1).strip()
    n = re.search(r"nplurals\s*=\s*(\d+)\s*;", rule)
    e = re.search(r"plural\s*=\s*(.*?)\s*;?\s*$", rule[n.end():] if n else "")
    if not n or not e:
        raise SystemExit(f"catalogue.py: Plural-Forms: 'nplurals=N; plural=EXPRESSION;' expected, not {rule!r}")
    return int(n.group(1)), e.group(1)


def plural_rule(po):
    """A translation's plural rule: (nplurals, compiled expression), checked:
    for every count the game may print (0 to 32767, and beyond) it names one
    of the nplurals forms. SystemExit naming the fault otherwise."""
    header = read_header(po)
    forms = plural_forms_of(header)
    if forms is None:
        raise SystemExit(f"catalogue.py: {po}: its header has no Plural-Forms "
                         f"(Dutch, English, German: {DUTCH_PLURAL_FORMS})")
    nplurals, expression = forms
    program = compile_plural(expression)
    if not 1 <= nplurals <= 9:
        raise SystemExit(f"catalogue.py: {po}: Plural-Forms: nplurals={nplurals}; 1 to 9 are taken")
    for n in list(range(0, 1001)) + [32767, 100000, 1000001]:
        if run_plural(program, n) >= nplurals:
            raise SystemExit(f"catalogue.py: {po}: Plural-Forms: plural={expression} gives form "
                             f"{run_plural(program, n)} for n = {n}, where there are {nplurals}")
    return nplurals, program


def read_header(po):
    """The text of a PO file's header entry (msgid "")."""
    text = open(po, encoding="utf-8").read()
    m = re.match(r'(?:#.*\n)*msgid ""\nmsgstr ((?:".*"\n?)+)', text)
    return unquote_lines(m.group(1)) if m else ""


def unquote_lines(block):
    return "".join(unquote(l.strip()) for l in block.strip().split("\n"))


def linguas(root):
    """The translations of po/LINGUAS, in its order: one code a line (or
    several, blank-separated), '#' beginning a comment. Dutch, the source, is
    not listed."""
    path = os.path.join(root, "po", "LINGUAS")
    codes = []
    for line in open(path, encoding="utf-8") if os.path.exists(path) else []:
        for code in line.split("#", 1)[0].split():
            if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?(@[a-z]+)?", code):
                raise SystemExit(f"catalogue.py: po/LINGUAS: {code!r} is no language code (ll, ll_CC, ll@variant)")
            if code == "nl" or code in codes:
                raise SystemExit(f"catalogue.py: po/LINGUAS: {code} is listed twice (Dutch is always there)")
            codes.append(code)
    return codes


def language_of(po):
    """A language file's language: its name, po/LL.po."""
    return os.path.splitext(os.path.basename(po))[0]


def keyed_keys(root):
    """The keys whose texts the code looks up by their keys (the template says so)."""
    return {e["msgctxt"] for e in read_po(os.path.join(root, "po", "zomper.pot"))
            if KEYED_COMMENT in e["comments"]}


def table_of(po, keyed=frozenset()):
    """The table of a translation: every translated text by the hash of its
    Dutch, and each line of the texts printed line by line by the hash of its
    Dutch line, and each of the `keyed` keys' by the hash of its key, as
    (sorted hashes, {hash: (offset, length)}, the text's bytes).
    The Dutch is in the program already; the translation is one block of
    text, each entry a place in it."""
    blob = bytearray()
    entries = {}   # hash -> (offset, length); the first for a Dutch text wins
    dutch_of = {}
    def add(dutch, offset, length, h=None):
        h = text_hash(dutch) if h is None else h
        if h in dutch_of and dutch_of[h] != dutch:
            raise SystemExit(f"catalogue.py: two texts or keys with one hash: {dutch!r}, {dutch_of[h]!r}")
        if h not in entries:
            dutch_of[h] = dutch
            entries[h] = (offset, length)
    # The texts found by their Dutch first, so that a Dutch text under keys
    # both keyed and not is found by its Dutch as the keys not keyed have it.
    ordered = sorted(read_po(po), key=lambda e: e["msgctxt"] in keyed)
    # The texts that count, by their keys: their forms in the order of the
    # language's plural rule, apart by a byte 0x1f (PLURAL_SEPARATOR); the
    # rule itself, compiled, under the key Plural-Forms: "NPLURALS PROGRAM".
    plurals = [e for e in ordered if "plural" in e]
    if plurals:
        nplurals, program = plural_rule(po)
        rule = f"{nplurals} {' '.join(program)}"
        start = len(blob)
        blob += rule.encode("utf-8")
        add("\x01" + PLURAL_RULE_KEY, start, len(blob) - start)
    for e in plurals:
        if "fuzzy" in e["flags"] or not all(e["plural"]) or len(e["plural"]) != nplurals:
            continue
        start = len(blob)
        blob += PLURAL_SEPARATOR.join(e["plural"]).encode("utf-8")
        add("\x01" + e["msgctxt"], start, len(blob) - start)
    # A text that the translation leaves as the Dutch is left out where
    # the program prints the Dutch without it: found by its Dutch alone (not
    # by its key, not a noun's phrase), and given no other translation under
    # another key.
    as_dutch = {}
    for e in ordered:
        if e.get("msgstr") and "fuzzy" not in e["flags"]:
            as_dutch[e["msgid"]] = as_dutch.get(e["msgid"], True) and e["msgstr"] == e["msgid"]
    for e in ordered:
        if not e.get("msgstr") or "fuzzy" in e["flags"]:
            continue
        if on_page(e):
            # The page's words travel with the language's table, found by
            # their key alone: the page asks the program for them once the
            # table is had (WebMain.cpp). Their Dutch is the page's own.
            start = len(blob)
            blob += e["msgstr"].encode("utf-8")
            add("\x01" + e["msgctxt"], start, len(blob) - start)
            continue
        if e["msgctxt"] not in keyed and text_hash(e["msgid"]) in entries:
            continue
        if (as_dutch[e["msgid"]] and e["msgctxt"] not in keyed
                and not e["msgctxt"].startswith(NOUN_PREFIX)):
            continue
        dutch, translation = e["msgid"], e["msgstr"]
        start = len(blob)
        blob += translation.encode("utf-8")
        # A noun's phrase is only ever found by its key: its Dutch is never
        # printed whole.
        if not e["msgctxt"].startswith(NOUN_PREFIX):
            add(dutch, start, len(blob) - start)
        if e["msgctxt"] in keyed:
            add("\x01" + e["msgctxt"], start, len(blob) - start)
        if e["msgctxt"] in LINE_BY_LINE:
            d, g = dutch.split("\n"), translation.split("\n")
            if len(d) != len(g):
                raise SystemExit(f"catalogue.py: {po}: {e['msgctxt']} is printed line by line; "
                                 f"its translation needs its {len(d)} lines")
            offset = start
            for a, b in zip(d, g):
                n = len(b.encode("utf-8"))
                if a.strip() and a != b and text_hash(a) not in entries:
                    add(a, offset, n)
                offset += n + 1
    if len(blob) >= 1 << 24:
        raise SystemExit(f"catalogue.py: {po}: the translation does not fit the table's offsets")
    for h, (offset, length) in entries.items():
        if length >= 4096:
            raise SystemExit(f"catalogue.py: {po}: a translated text of 4096 bytes or more")
    return sorted(entries), entries, bytes(blob)


def write_if_changed(out, data):
    """Writes the file only where it changed, so that nothing is built again for nothing."""
    mode = "wb" if isinstance(data, bytes) else "w"
    if os.path.exists(out) and open(out, "rb" if mode == "wb" else "r",
                                    **({} if mode == "wb" else {"encoding": "utf-8"})).read() == data:
        return
    with open(out + ".tmp", mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(data)
    os.replace(out + ".tmp", out)


def write_table_file(root, po, out):
    """A language's table as a file of its own (zomper-LL.cat), for the
    browser edition's site, which fetches it only when the language is
    chosen (catalogue::readTableFile): "ZCT2", the number of entries N
    (32-bit little-endian), then the hashes, sorted, as the differences
    from the one before (the first from 0), and then the lengths of the
    texts, each number cut into its bytes and the bytes laid out one plane
    after the other (the lowest bytes of all N first: 4 planes of the
    hashes, 2 of the lengths), and last the texts, one after the other in
    the hashes' order. Sorted hashes differ by about 2^32 / N, so their top
    plane is nearly all small numbers, and laid out so gzip finds that: the
    file is 3 KB smaller gzipped than with each entry's hash and place in
    full."""
    import struct
    keys, entries, blob = table_of(po, keyed_keys(root))
    texts = [blob[entries[h][0]:entries[h][0] + entries[h][1]] for h in keys]
    differences = [h - before for h, before in zip(keys, [0] + keys[:-1])]
    def planes(numbers, width):
        packed = b"".join(n.to_bytes(width, "little") for n in numbers)
        return b"".join(packed[i::width] for i in range(width))
    data = b"ZCT2" + struct.pack("<I", len(keys))
    data += planes(differences, 4) + planes([len(t) for t in texts], 2)
    write_if_changed(out, data + b"".join(texts))


def write_cpp(root, out_dir):
    """The languages the programs are built with, from po/LINGUAS: their
    codes (Languages.cpp) and their tables (Catalogues.cpp, which the
    browser site leaves out: it fetches a language's file instead)."""
    codes = linguas(root)
    lines = ["// Generated from po/LINGUAS by po/catalogue.py: do not edit.",
             '#include "platform/Language.h"', "", "#include <array>", "",
             "std::span<const std::string_view> catalogue::translations() {",
             f"    static constexpr std::array<std::string_view, {len(codes)}> kCodes = {{"]
    lines += [f"        {cpp_string(c)}," for c in codes]
    lines += ["    };", "    return kCodes;", "}", ""]
    write_if_changed(os.path.join(out_dir, "Languages.cpp"), "\n".join(lines))

    f = ["// Generated from po/LINGUAS and its po/LL.po by po/catalogue.py: do not edit.",
         '#include "platform/Language.h"', "", "#include <array>", "", "namespace {", ""]
    for n, code in enumerate(codes):
        keys, entries, blob = table_of(os.path.join(root, "po", f"{code}.po"), keyed_keys(root))
        f.append(f"// {code}")
        f.append(f"constexpr char kText{n}[] =")
        text = blob.decode("utf-8")
        f += [f"    {cpp_string(text[i:i + 60])}" for i in range(0, len(text), 60)]
        f.append('    "";')
        size = max(len(keys), 1)
        f.append(f"constexpr std::array<std::uint32_t, {size}> kHashes{n} = {{{{")
        f += [f"    0x{h:08x}u," for h in keys] or ["    0,"]
        f.append("}};")
        f.append("// Each text's place: its offset times 4096 plus its length.")
        f.append(f"constexpr std::array<std::uint32_t, {size}> kPlaces{n} = {{{{")
        f += [f"    {entries[h][0] * 4096 + entries[h][1]}u," for h in keys] or ["    0,"]
        f.append("}};")
        f.append(f"const catalogue::Table kTable{n}{{std::span(kHashes{n}).first({len(keys)}), "
                 f"std::span(kPlaces{n}).first({len(keys)}), kText{n}}};")
        f.append("")
    f += ["}  // namespace", "",
          "const catalogue::Table* catalogue::builtInTable(std::string_view code) {"]
    for n, code in enumerate(codes):
        f += [f"    if (code == {cpp_string(code)})", f"        return &kTable{n};"]
    f += ["    return nullptr;", "}", ""]
    write_if_changed(os.path.join(out_dir, "Catalogues.cpp"), "\n".join(f))


def header_of(po, language):
    """A language file's header entry, as the file has it; a new file's from
    the template's, in its language."""
    if os.path.exists(po):
        text = open(po, encoding="utf-8").read()
        if text.startswith('msgid ""'):
            lines = text.split("\n")
            n = 2
            while n < len(lines) and lines[n].startswith('"'):
                n += 1
            return "\n".join(lines[:n]) + "\n"
    return ('msgid ""\nmsgstr ""\n'
            '"Project-Id-Version: zomper\\n"\n'
            '"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"\n'
            '"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"\n'
            '"Language-Team: LANGUAGE\\n"\n'
            f'"Language: {language}\\n"\n'
            '"MIME-Version: 1.0\\n"\n'
            '"Content-Type: text/plain; charset=UTF-8\\n"\n'
            '"Content-Transfer-Encoding: 8bit\\n"\n'
            '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"\n')


def write_po(entries, out, header):
    with open(out, "w", encoding="utf-8") as f:
        f.write(header)
        for e in entries:
            # gettext's order: extracted comments, places, flags, the previous Dutch.
            for c in e.get("comments", []):
                if c.startswith(("#.", "#:")):
                    f.write(c + "\n")
            if e.get("flags"):
                f.write("#, " + ", ".join(sorted(e["flags"])) + "\n")
            for c in e.get("comments", []):
                if c.startswith("#|"):
                    f.write(c + "\n")
            f.write(f"msgctxt {po_string(e['msgctxt'])}\nmsgid {po_string(e['msgid'])}\n")
            if "msgid_plural" in e:
                f.write(f"msgid_plural {po_string(e['msgid_plural'])}\n")
                for n, form in enumerate(e["plural"]):
                    f.write(f"msgstr[{n}] {po_string(form)}\n")
                f.write("\n")
            else:
                f.write(f"msgstr {po_string(e.get('msgstr', ''))}\n\n")


def merge(pot, po, compendium):
    """po filled for every key of pot: its own translation where it has one for
    the same Dutch; where the key's Dutch changed, its translation kept but
    marked fuzzy, the Dutch it was made from beside it (gettext's "#|"), so
    that the checks fail until someone has looked at it; else the translation
    of the same Dutch under a key of another name (a key renamed), else the
    compendium's for the Dutch, else the line of a compendium text of as many
    lines that holds the Dutch line."""
    own, own_text, own_key = {}, {}, {}
    # The texts that count: their forms kept by key while their Dutch (both
    # forms) stays; else kept, but fuzzy; a new one gets as many empty forms
    # as the language's rule has.
    own_plural = {}
    nplurals = 2
    if os.path.exists(po):
        try:
            forms = plural_forms_of(read_header(po))
        except SystemExit:
            forms = None  # not filled in yet: checkpo says so
        if forms:
            nplurals = forms[0]
        for e in read_po(po):
            if "plural" in e:
                own_plural[e["msgctxt"]] = e
            if e.get("msgstr"):
                own[(e["msgctxt"], e["msgid"])] = e
                own_key[e["msgctxt"]] = e
                if "fuzzy" not in e["flags"]:
                    own_text.setdefault(e["msgid"], e["msgstr"])
    comp, lines = {}, {}
    for e in read_po(compendium) if compendium else []:
        if not e.get("msgstr") or "fuzzy" in e["flags"]:
            continue
        comp.setdefault(e["msgid"], e["msgstr"])
        d, g = e["msgid"].split("\n"), e["msgstr"].split("\n")
        if len(d) > 1 and len(d) == len(g):
            for a, b in zip(d, g):
                lines.setdefault(a, b)
    out = []
    for e in read_po(pot):
        key = (e["msgctxt"], e["msgid"])
        entry = {"msgctxt": e["msgctxt"], "msgid": e["msgid"], "comments": e["comments"], "flags": set()}
        if "msgid_plural" in e:
            entry["msgid_plural"] = e["msgid_plural"]
            was = own_plural.get(e["msgctxt"])
            if was is None and e["msgid"] in own_text:
                # A text that counts now, translated before as one text: its
                # translation in every form, to be reviewed.
                entry["plural"] = [own_text[e["msgid"]]] * nplurals
                entry["flags"] = {"fuzzy"}
            elif was is None:
                entry["plural"] = [""] * nplurals
            else:
                # As many forms as the rule has (a rule filled in since, or
                # changed): forms missing are added empty, none is dropped.
                entry["plural"] = was["plural"] + [""] * (nplurals - len(was["plural"]))
                entry["flags"] = set(was["flags"])
                entry["comments"] = [c for c in was["comments"] if c.startswith(("#.", "#|"))] + e["comments"]
                if (was["msgid"], was.get("msgid_plural")) != (e["msgid"], e["msgid_plural"]):
                    entry["flags"].add("fuzzy")
                    if not any(c.startswith("#|") for c in was["comments"]):
                        entry["comments"] = ["#| msgid " + po_string(was["msgid"]).replace("\n", "\n#| ")] + entry["comments"]
                if "fuzzy" not in entry["flags"]:
                    entry["comments"] = [c for c in entry["comments"] if not c.startswith("#|")]
            entry["comments"] = list(dict.fromkeys(entry["comments"]))
            out.append(entry)
            continue
        if key in own:
            entry["msgstr"] = own[key]["msgstr"]
            entry["flags"] = set(own[key]["flags"])
            # The Dutch a fuzzy translation was made from, until it is reviewed.
            kept = ("#.", "#|") if "fuzzy" in entry["flags"] else ("#.",)
            entry["comments"] = [c for c in own[key]["comments"] if c.startswith(kept)] + e["comments"]
        elif e["msgctxt"] in own_key:  # its Dutch changed: to be reviewed
            was = own_key[e["msgctxt"]]
            entry["msgstr"] = was["msgstr"]
            entry["flags"] = set(was["flags"]) | {"fuzzy"}
            previous = [c for c in was["comments"] if c.startswith("#|")]
            entry["comments"] = [c for c in was["comments"] if c.startswith("#.")] + (
                previous or ["#| " + ("msgid " if n == 0 else "") + l
                             for n, l in enumerate(po_string(was["msgid"]).split("\n"))]) + e["comments"]
        elif e["msgid"] in own_text:  # the same Dutch under a key of a new name
            entry["msgstr"] = own_text[e["msgid"]]
        elif e["msgid"] in comp:
            entry["msgstr"] = comp[e["msgid"]]
        elif e["msgid"] in lines:
            entry["msgstr"] = lines[e["msgid"]]
        elif "\n" in e["msgid"] and all(not l or l in comp for l in e["msgid"].split("\n")):
            # A text printed line by line, translated line by line.
            entry["msgstr"] = "\n".join(comp[l] if l else "" for l in e["msgid"].split("\n"))
        entry["comments"] = list(dict.fromkeys(entry["comments"]))
        out.append(entry)
    write_po(out, po, header_of(po, language_of(po)))


# Texts drawn as pictures in fixed places (the title, the introduction's
# screen, the map, the diploma): their English keeps the Dutch's rows, each no
# wider than the Dutch row. Every other line is running text, under 80 cells.
PICTURES = {"startupScreens.kTitleRows", "islandMap.kMapRows", "islandMap.kMapFooter",
            "diploma.kDiploma"}
# Beyond code page 437's printable characters the screen shows these three arrows.
EXTRA_CELLS = set("↕↑↓")


def cells(text):
    return len(text)


def in_cp437(text):
    for ch in text:
        if ch in EXTRA_CELLS:
            continue
        try:
            ch.encode("cp437")
        except UnicodeEncodeError:
            return False
    return True


def placeholders(text):
    return sorted(re.findall(r"\{\d+\}|%[sd]", text))


def text_faults(key, label, english, dutch_text, flags):
    """The faults of one translated text (or one plural form, `label` naming
    it) of the template's key, against its Dutch."""
    faults = []
    e = {"msgid": dutch_text, "flags": flags}
    if not english:
        faults.append(f"{label}: not translated")
        return faults
    if "fuzzy" in e["flags"]:
        faults.append(f"{label}: fuzzy")
    if placeholders(english) != placeholders(e["msgid"]):
        faults.append(f"{label}: placeholders {placeholders(english)} where the Dutch has "
                      f"{placeholders(e['msgid'])}")
    if key == "language.yesKey" and not re.fullmatch(r"[A-MO-Za-mo-z]", english):
        faults.append(f"{label}: the yes key is one letter a-z, not N (the no key): {english!r}")
    if key == "vocabulary.abbreviations" and not re.fullmatch(r"[^\s=]+=[^\s=]+( [^\s=]+=[^\s=]+)*", english):
        faults.append(f"{label}: blank-separated pairs TYPED=WORD: {english!r}")
    if key.startswith("page."):
        return faults  # the page's words are no rows of the game's screen
    if not in_cp437(english):
        faults.append(f"{label}: a character outside code page 437: {english!r}")
    d, g = e["msgid"].split("\n"), english.split("\n")
    if key in PICTURES:
        if len(g) != len(d):
            faults.append(f"{label}: {len(g)} rows where the picture has {len(d)}")
        for n, (a, b) in enumerate(zip(d, g), 1):
            # A row inside a frame keeps the frame's width; any other row fits the screen.
            framed = a[-1:] in "║│╗╝╣╢" and a[-1:] != ""
            if framed and cells(b) != cells(a):
                faults.append(f"{label}: row {n} is {cells(b)} cells where its frame is {cells(a)}")
            elif cells(b) > 80:
                faults.append(f"{label}: row {n} is {cells(b)} cells, wider than the screen")
    else:
        for n, b in enumerate(g, 1):
            if cells(b) > 79 and cells(b) > cells(d[min(n, len(d)) - 1]):
                faults.append(f"{label}: line {n} is {cells(b)} cells; a line is at most 79")
    return faults


def check_po(root, po_path):
    """The faults of a translation against the template, one line each."""
    pot = {e["msgctxt"]: e for e in read_po(os.path.join(root, "po", "zomper.pot"))}
    faults = []
    seen = set()
    for e in read_po(po_path):
        key = e.get("msgctxt", "")
        seen.add(key)
        if key not in pot:
            faults.append(f"{key}: not a key of the template (taken out of the code?)")
            continue
        if e["msgid"] != pot[key]["msgid"]:
            faults.append(f"{key}: its Dutch source changed; translate it again:\n  was: "
                          f"{e['msgid']!r}\n  now: {pot[key]['msgid']!r}")
            continue
        if e.get("msgid_plural") != pot[key].get("msgid_plural"):
            faults.append(f"{key}: its Dutch for other counts changed, or its plural forms; translate "
                          f"it again:\n  was: {e.get('msgid_plural')!r}\n  now: "
                          f"{pot[key].get('msgid_plural')!r}")
            continue
        if "msgid_plural" in e:
            # A text that counts: as many forms as the language's plural rule
            # has, each checked as a text of its own.
            try:
                nplurals = plural_rule(po_path)[0]
            except SystemExit as fault:
                faults.append(f"{key}: {fault}")
                nplurals = len(e.get("plural", []))
            if len(e.get("plural", [])) != nplurals:
                faults.append(f"{key}: {len(e.get('plural', []))} plural forms where Plural-Forms has "
                              f"nplurals={nplurals}")
            forms = [(f"{key} msgstr[{n}]", form) for n, form in enumerate(e.get("plural", []))]
            dutch = e["msgid_plural"]
        else:
            forms = [(key, e.get("msgstr", ""))]
            dutch = e["msgid"]
        for label, english in forms:
            faults += text_faults(key, label, english, dutch, e["flags"])
    for key in pot:
        if key not in seen:
            faults.append(f"{key}: missing from {os.path.basename(po_path)}")
    # The table finds a translation by its Dutch: keys that share their Dutch
    # share their translation, and a different one would be dropped, unless
    # the code looks them up by their keys (keyed).
    by_dutch = {}
    keyed = keyed_keys(root)
    for e in read_po(po_path):
        if e.get("msgstr") and "fuzzy" not in e["flags"] and e["msgctxt"] not in keyed:
            by_dutch.setdefault(e["msgid"], []).append(e)
    for same in by_dutch.values():
        if len({e["msgstr"] for e in same}) > 1:
            keys = ", ".join(e["msgctxt"] for e in same)
            faults.append(f"{keys}: one Dutch text, different translations; the program finds a "
                          f"translation by its Dutch, so these keys need one (or the code "
                          f"keyed(...) texts): {same[0]['msgid']!r}")
    return faults


def shown_lines(text):
    """The lines of a text that a run must show: those with a letter in them,
    without the blanks at their ends (plain mode leaves the rows' ends out)."""
    return [l.strip() for l in text.split("\n") if re.search(r"[A-Za-z]", l)]


def shown_in(line, run):
    """Whether a run shows the line; a template's {1} (or {2}...) is any print item, and the
    row may end between the items."""
    if not re.search(r"\{\d\}", line):
        return line in run
    parts = [re.escape(p.strip()) for p in re.split(r"\{\d\}", line)]
    return re.search(r"[\s\S]{1,60}?".join(parts), run) is not None


# Entries that are the language's data, not texts a run shows.
NOT_SHOWN = {"vocabulary.abbreviations", "language.yesKey"}


def coverage(root):
    """The keys that no golden run shows, by language (Dutch, and every
    language of po/LINGUAS); and Dutch left in a translation's runs."""
    golden = os.path.join(root, "tests", "golden")
    languages = linguas(root)
    runs = {lang: "" for lang in ["nl"] + languages}
    for name in sorted(os.listdir(golden)):
        # What a run writes on standard output and on standard error:
        # NAME.out in Dutch, NAME.LL.out in LL.
        if name.endswith((".out", ".err")):
            parts = name.split(".")
            lang = parts[-2] if len(parts) > 2 and parts[-2] in runs else "nl"
            runs[lang] += open(os.path.join(golden, name), encoding="utf-8").read()
    faults = []
    template = read_po(os.path.join(root, "po", "zomper.pot"))
    for e in template:
        if e["msgctxt"] in NOT_SHOWN or on_page(e):  # the page's words: shown by the page
            continue
        missing = [l for l in shown_lines(e["msgid"]) if not shown_in(l, runs["nl"])]
        if missing:
            faults.append(f"nl: {e['msgctxt']} is shown by no golden run ({missing[0]!r})")
    for lang in languages:
        entries = read_po(os.path.join(root, "po", f"{lang}.po"))
        for e in entries:
            if e["msgctxt"] in NOT_SHOWN or on_page(e):
                continue
            # A text that counts is shown where one of its forms is.
            missing = min(([l for l in shown_lines(text) if not shown_in(l, runs[lang])]
                           for text in e.get("plural", [e.get("msgstr", "")])), key=len)
            if missing:
                faults.append(f"{lang}: {e['msgctxt']} is shown by no golden run ({missing[0]!r})")
        lines = set(runs[lang].split("\n"))
        for e in entries:
            if "plural" in e:
                continue
            for d, g in zip(e["msgid"].split("\n"), e.get("msgstr", "").split("\n")):
                if d.strip() != g.strip() and len(d.strip()) > 12 and " " in d.strip() and d.strip() in lines:
                    faults.append(f"{lang}: {e['msgctxt']} shows its Dutch in a run of {lang}: {d.strip()!r}")
    return faults


def word_ranges(root):
    """The command words, and the object words from the last down (the order
    the parser tries them in), as state/Vocabulary.h numbers them."""
    text = open(os.path.join(root, "state", "Vocabulary.h"), encoding="utf-8").read()
    n = {name: int(value) for name, value in re.findall(r"\b(k\w+)\s*=\s*(\d+)\s*[,;]", text)}
    return range(1, n["kCommandWords"] + 1), range(n["kWords"], n["kFirstItemWord"] - 1, -1)


class Vocabulary:
    """A language's words as the game reads them (input/Parser.cpp): its
    abbreviations first, then the command words by prefix in order, the
    object words from the last down (word_ranges)."""

    def __init__(self, entries):
        text = {e["msgctxt"]: e.get("msgstr") or e["msgid"] for e in entries}
        self.words = {int(k[5:]): v for k, v in text.items() if re.fullmatch(r"word\.\d+", k)}
        self.abbreviations = [pair.split("=", 1) for pair in
                              text.get("vocabulary.abbreviations", "").split() if "=" in pair]
        self.yes = text.get("language.yesKey", "J")
        self.plain_words = [text.get(k, "") for k in ("plainFrontend.mapWord", "plainFrontend.escapeWord")]

    def resolve(self, typed, order):
        for short, word in self.abbreviations:
            if short.lower() == typed.lower():
                for w in order:
                    if self.words[w].lower() == word.lower():
                        return w
        if typed:
            for w in order:
                if self.words[w].lower().startswith(typed.lower()):
                    return w
        return 0

    def spell(self, w, typed, source, order):
        """Word w as this language types it for `typed` of the source
        language: in full for a full word, else as short as the source had
        it, or shorter never, or longer where that is what reaches w."""
        full = self.words[w]
        if typed.lower() != source.words[w].lower():
            forms = [short for short, word in self.abbreviations
                     if word.lower() == full.lower() and len(short) >= len(typed)]
            forms += [full[:n] for n in range(len(typed), len(full) + 1)]
            for form in forms:
                if self.resolve(form, order) == w:
                    full = form
                    break
        if typed == typed.lower():
            return full.lower()
        if typed == typed.upper() and typed != typed.lower():
            return full.upper()
        return full


def golden_input(root, lang, cmd):
    """A golden run's input in another language: the Dutch run's lines with
    "--language LL" in front of each start's options, each command translated
    word by word through the vocabularies (the command word, and the object
    where the whole of it is a word; anything else as typed), plain mode's
    words as the language spells them, a line of the Dutch yes key alone as
    the language's yes key. A line "#LL: TEXT" gives the next typed line in
    LL as TEXT, where the translation cannot carry it."""
    dutch = Vocabulary(read_po(os.path.join(root, "po", "zomper.pot")))
    other = Vocabulary(read_po(os.path.join(root, "po", f"{lang}.po")))
    commands, objects = word_ranges(root)
    out, given = [], None
    for line in open(cmd, encoding="utf-8").read().split("\n")[:-1]:
        if line.startswith("#args: "):
            out.append(f"#args: --language {lang} " + line[len("#args: "):])
            continue
        if line.startswith(f"#{lang}: ") or line == f"#{lang}:":
            given = line[len(lang) + 3:]
            continue
        if line.startswith("#"):
            out.append(line)
            continue
        if given is not None:
            out.append(given)
            given = None
            continue
        m = re.fullmatch(r"(\s*)(\S*)(\s*)(.*?)(\s*)", line)
        lead, verb, gap, obj, trail = m.groups()
        if verb in dutch.plain_words and not obj:
            out.append(lead + other.plain_words[dutch.plain_words.index(verb)] + trail)
            continue
        if verb.lower() == dutch.yes.lower() and not obj:
            out.append(lead + (other.yes.lower() if verb.islower() else other.yes.upper()) + trail)
            continue
        w = dutch.resolve(verb, commands)
        if w:
            verb = other.spell(w, verb, dutch, commands)
            # The object by its word, an object's or else a command's ("kijk noord").
            for order in (objects, commands):
                o = dutch.resolve(obj, order)
                if o:
                    obj = other.spell(o, obj, dutch, order)
                    break
        out.append(lead + verb + gap + obj + trail)
    return "".join(l + "\n" for l in out)


def main(argv):
    if len(argv) >= 2 and argv[0] == "coverage":
        # The keys not shown yet, by language, that the test lets pass: any
        # other key not shown fails, and so does a listed key a run now shows,
        # so that the list only shrinks.
        known = set()
        listed = os.path.join(argv[1], "tests", "golden", "not-shown.txt")
        if os.path.exists(listed):
            known = {l.strip() for l in open(listed, encoding="utf-8")
                     if l.strip() and not l.startswith("#")}
        # coverage SOURCE_DIR [LL] [--list]: one language (nl for Dutch), or all.
        only = next((a for a in argv[2:] if not a.startswith("--")), None)
        faults = [f for f in coverage(argv[1]) if only is None or f.startswith(only + ": ")]
        if only is not None:
            known = {k for k in known if k.startswith(only + " ")}
        failed = 0
        unshown = set()
        for f in faults:
            m = re.match(r"(\S+): (\S+) is shown by no golden run", f)
            if m:
                unshown.add(f"{m.group(1)} {m.group(2)}")
                if f"{m.group(1)} {m.group(2)}" in known:
                    continue
            print("FAIL:", f)
            failed += 1
        keys = {e["msgctxt"] for e in read_po(os.path.join(argv[1], "po", "zomper.pot"))}
        for k in sorted(known - unshown):
            why = "is shown now" if k.split(" ", 1)[-1] in keys else "is no key any more"
            print(f"FAIL: {k} {why}: take it out of tests/golden/not-shown.txt")
            failed += 1
        if "--list" in argv:
            for k in sorted(unshown):
                print(k)
        return 1 if failed else 0
    if len(argv) >= 3 and argv[0] == "checkpo":
        faults = check_po(argv[1], argv[2])
        for f in faults:
            print("FAIL:", f)
        return 1 if faults else 0
    if len(argv) >= 2 and argv[0] == "merge":
        # merge SOURCE_DIR [LL...] [--compendium FILE]: every language of
        # po/LINGUAS when none is named; a language without its file gets one.
        root, rest = argv[1], argv[2:]
        compendium = None
        if "--compendium" in rest:
            at = rest.index("--compendium")
            compendium = rest[at + 1]
            del rest[at:at + 2]
        for lang in rest or linguas(root):
            merge(os.path.join(root, "po", "zomper.pot"), os.path.join(root, "po", f"{lang}.po"),
                  compendium)
        return 0
    if len(argv) >= 3 and argv[0] == "cpp":
        write_cpp(argv[1], argv[2])
        return 0
    if len(argv) >= 4 and argv[0] == "cat":
        write_table_file(argv[1], argv[2], argv[3])
        return 0
    if len(argv) >= 4 and argv[0] == "golden":
        sys.stdout.write(golden_input(argv[1], argv[2], argv[3]))
        return 0
    if len(argv) >= 2 and argv[0] == "linguas":
        print("\n".join(linguas(argv[1])))
        return 0
    if len(argv) >= 3 and argv[0] == "pot":
        write_pot(gather(argv[1]), argv[2])
        return 0
    if len(argv) >= 2 and argv[0] == "check":
        root = argv[1]
        pot = os.path.join(root, "po", "zomper.pot")
        with tempfile.TemporaryDirectory() as tmp:
            fresh = os.path.join(tmp, "zomper.pot")
            write_pot(gather(root), fresh)
            if UNNAMED_PLACES:
                for where, dutch in UNNAMED_PLACES:
                    print(f"{where}: the text \"{dutch.splitlines()[0]}\" has no name; name it where"
                          " it is printed, named(\"NAME\", \"...\"), or give it a constant")
                print("FAIL: texts without a name would be keyed by their first words,"
                      " and lose their translations when the Dutch changes")
                return 1
            # Compare the messages, not the places they were found at.
            strip = lambda p: [l for l in open(p, encoding="utf-8") if not l.startswith("#:")]
            if os.path.exists(pot) and strip(pot) == strip(fresh):
                if "--update" in argv and open(pot).read() != open(fresh).read():
                    os.replace(fresh, pot)
                    print("po/zomper.pot: places updated")
                return 0
            if "--update" in argv:
                os.replace(fresh, pot)
                print("po/zomper.pot written")
                return 0
            subprocess.run(["diff", "-u", "-I", "^#:", pot, fresh])
            print("FAIL: the code's texts differ from po/zomper.pot;"
                  " if the change is meant, accept it with: po/catalogue.py check . --update")
            return 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
