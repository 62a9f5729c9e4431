#!/usr/bin/env python3
"""Measures the real program in a pseudo-terminal of 80x25, side by side with
two peer curses programs (nano editing a new file, dialog asking for a line):

  start-up   time from start to the first complete frame (the output's first
             burst: it ends when the terminal stays quiet for a while)
  idle CPU   utime+stime (/proc/PID/stat) and run time (/proc/PID/schedstat)
             while the program waits for a key, and its wake-ups (context
             switches) over the same time
  bytes/key  bytes written to the terminal for one character typed at the end
             of a line
  turn       bytes written for a command whose output scrolls (the game only)
  peak RSS   VmHWM from /proc/PID/status

Only the standard library: pty, select, /proc. Usage:
  bench/terminal_bench.py [--binary build/zomper] [--idle 10] [--runs 15]
Peers that are missing are installed with apt-get when running as root.
"""

import argparse
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
CLK_TCK = os.sysconf("SC_CLK_TCK")
QUIET = 0.15  # a frame is complete when nothing more arrives for this long


class Program:
    """One program running in its own pseudo-terminal."""

    def __init__(self, argv, cwd, env):
        # The clock starts at the exec, not at the fork: the child sends the
        # time (the same monotonic clock as the parent's) over a pipe that the
        # exec closes, so Python's own fork and set-up are not counted.
        clock_read, clock_write = os.pipe()
        os.set_inheritable(clock_write, False)
        pid, fd = pty.fork()
        if pid == 0:
            try:
                os.close(clock_read)
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
                os.chdir(cwd)
                os.write(clock_write, struct.pack("d", time.perf_counter()))
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(clock_write)
        sent = b""
        while len(sent) < 8:
            chunk = os.read(clock_read, 8 - len(sent))
            if not chunk:
                break
            sent += chunk
        os.close(clock_read)
        self.started = struct.unpack("d", sent)[0] if len(sent) == 8 else time.perf_counter()
        self.pid, self.fd = pid, fd
        self.alive = True

    def read_until_quiet(self, quiet=QUIET, limit=5.0):
        """Reads until the output pauses for `quiet` seconds after its first
        byte; returns the bytes and the time of the last one."""
        data, last = b"", None
        deadline = time.perf_counter() + limit
        while time.perf_counter() < deadline:
            wait = quiet if last is not None else deadline - time.perf_counter()
            ready, _, _ = select.select([self.fd], [], [], max(0.0, wait))
            if not ready:
                if last is not None:
                    break
                continue
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
            last = time.perf_counter()
        return data, last

    def drain(self):
        while select.select([self.fd], [], [], 0)[0]:
            try:
                if not os.read(self.fd, 65536):
                    return
            except OSError:
                return

    def type(self, text):
        os.write(self.fd, text.encode())

    def cpu(self):
        """(utime+stime in seconds, run time in seconds, context switches)."""
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])
        try:
            with open(f"/proc/{self.pid}/schedstat") as f:
                run = int(f.read().split()[0]) / 1e9
        except OSError:
            run = float("nan")
        switches = self.status("voluntary_ctxt_switches") + self.status("nonvoluntary_ctxt_switches")
        return ticks / CLK_TCK, run, switches

    def status(self, key):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0

    def stop(self):
        if not self.alive:
            return
        self.alive = False
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.kill(self.pid, sig)
            except ProcessLookupError:
                break
            for _ in range(50):
                self.drain()
                done, _ = os.waitpid(self.pid, os.WNOHANG)
                if done:
                    os.close(self.fd)
                    return
                time.sleep(0.02)
        os.close(self.fd)


def visible_text(data):
    """The printable characters in terminal output, escape sequences left out."""
    text = re.sub(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b[()][0-9A-Za-z]|\x1b.", b"", data)
    return re.sub(rb"[\x00-\x1f]", b"", text).decode("utf-8", "replace")


def ensure_peers(peers):
    missing = [p for p, (exe, _) in peers.items() if shutil.which(exe) is None]
    if missing and os.geteuid() == 0 and shutil.which("apt-get"):
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        subprocess.run(["apt-get", "update", "-qq"], **quiet)
        subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", *missing],
                       env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"}, **quiet)
    return {p: v for p, v in peers.items() if shutil.which(v[0])}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "zomper"))
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of waiting measured")
    parser.add_argument("--runs", type=int, default=15, help="start-ups timed per program")
    parser.add_argument("--keys", type=int, default=20, help="characters typed per program")
    parser.add_argument("--term", default="xterm-256color")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="zomper-bench-")
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": work, "TERM": args.term,
           "LC_ALL": "C.UTF-8"}
    programs = {"zomper": (os.path.abspath(args.binary), [])}
    programs.update(ensure_peers({
        "nano": ("nano", ["--ignorercfiles", os.path.join(work, "new.txt")]),
        "dialog": ("dialog", ["--inputbox", "Naam:", "8", "40"]),
    }))

    def launch(name):
        exe, extra = programs[name]
        return Program([exe, *extra], work, env)

    results = {name: {} for name in programs}
    try:
        # Start-up, one program at a time so that they do not disturb each other.
        for name in programs:
            times = []
            for _ in range(args.runs):
                p = launch(name)
                _, last = p.read_until_quiet()
                if last is not None:
                    times.append((last - p.started) * 1000)
                p.stop()
            results[name]["startup"] = statistics.median(times) if times else float("nan")
            results[name]["startup_min"] = min(times) if times else float("nan")

        # Waiting for a key, all at once over the same seconds; the game waits
        # at its command prompt where it has one (past the title).
        running = {name: launch(name) for name in programs}
        for name, p in running.items():
            frame, _ = p.read_until_quiet()
            if name == "zomper" and "Welkom bij".encode() in frame:
                p.type(" ")
                p.read_until_quiet()
        time.sleep(0.5)
        for p in running.values():
            p.drain()
        before = {name: p.cpu() for name, p in running.items()}
        end = time.perf_counter() + args.idle
        while time.perf_counter() < end:
            select.select([p.fd for p in running.values()], [], [], end - time.perf_counter())
            for p in running.values():
                p.drain()
        after = {name: p.cpu() for name, p in running.items()}
        for name in programs:
            (t0, r0, s0), (t1, r1, s1) = before[name], after[name]
            results[name]["cpu_ticks"] = (t1 - t0) / args.idle * 100
            results[name]["cpu_run"] = (r1 - r0) / args.idle * 100
            results[name]["wakeups"] = s1 - s0

        # Typing at the end of a line.
        for name, p in running.items():
            counts = []
            for _ in range(args.keys):
                p.type("x")
                data, _ = p.read_until_quiet(quiet=0.1, limit=2.0)
                counts.append(len(data))
            results[name]["key_median"] = statistics.median(counts)
            results[name]["key_max"] = max(counts)
            # A turn: a command whose output scrolls the screen (the game only).
            turns = []
            if name == "zomper":
                p.type("\x1b")  # clear the typed line
                p.read_until_quiet(quiet=0.1, limit=1.0)
                for _ in range(5):
                    p.type("kijk\r")
                    data, _ = p.read_until_quiet(quiet=0.1, limit=2.0)
                    turns.append((len(data), len(visible_text(data))))
            results[name]["turn"] = statistics.median(t[0] for t in turns) if turns else None
            results[name]["turn_text"] = statistics.median(t[1] for t in turns) if turns else None
            results[name]["peak"] = p.status("VmHWM") / 1024
        for p in running.values():
            p.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    names = list(programs)
    rows = [
        ("first complete frame (median of %d, ms)" % args.runs, "startup", "%.1f"),
        ("first complete frame (fastest, ms)", "startup_min", "%.1f"),
        ("CPU waiting %gs, utime+stime (%%)" % args.idle, "cpu_ticks", "%.2f"),
        ("CPU waiting %gs, schedstat (%%)" % args.idle, "cpu_run", "%.4f"),
        ("wake-ups while waiting", "wakeups", "%d"),
        ("bytes per typed character (median)", "key_median", "%g"),
        ("bytes per typed character (max)", "key_max", "%d"),
        ("bytes for a turn that scrolls (median of 5 \"kijk\")", "turn", "%g"),
        ("  of which printable characters", "turn_text", "%g"),
        ("peak memory VmHWM (MiB)", "peak", "%.1f"),
    ]
    print("| measure (%dx%d, TERM=%s) | %s |" % (COLUMNS, ROWS, args.term, " | ".join(names)))
    print("|---|" + "---|" * len(names))
    for label, key, fmt in rows:
        cells = ("-" if results[n][key] is None else fmt % results[n][key] for n in names)
        print("| %s | %s |" % (label, " | ".join(cells)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
