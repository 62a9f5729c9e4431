"""A golden run's input as the benches play it: its options (from the first
line, "#args: ...", the transcript left out: it is not what is measured) and
the lines typed (the rest, comments dropped)."""
import shlex


def golden_route(path):
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    options = shlex.split(lines[0].decode().removeprefix("#args:"))
    if "--transcript" in options:
        at = options.index("--transcript")
        del options[at:at + 2]
    typed = b"".join(line + b"\n" for line in lines[1:-1] if not line.startswith(b"#"))
    return options, typed
