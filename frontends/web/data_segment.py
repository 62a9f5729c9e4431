#!/usr/bin/python3
"""The wasm's data in one segment.

    data_segment.py WASM

rewrites WASM (in place) with its active data segments joined into one, the
gaps between them zeros. wasm-opt leaves the data as some 370 segments, each
run of zeros between the texts left out; the zeros cost nothing once gzipped,
but each segment's header (its offset and length) does: joined, the site's
wasm is about 0.7 KB smaller gzipped (13 KB larger as it is). The memory is
the same: the gaps are zeros, as a fresh memory is. Only the form wasm-opt
writes for Emscripten's memory is taken (MVP active segments at constant
offsets, no data count section); any other fails, and so does an overlap."""

import os
import sys


def read_uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def read_sleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return (value - (1 << shift) if byte & 0x40 else value), at


def uleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def sleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        done = (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40)
        out.append(byte | (0 if done else 0x80))
        if done:
            return bytes(out)


DATA, DATA_COUNT = 11, 12
I32_CONST, END = 0x41, 0x0B


def joined(body):
    """The data section's body with its segments joined into one."""
    count, at = read_uleb(body, 0)
    segments = []
    for _ in range(count):
        kind, at = read_uleb(body, at)
        if kind != 0 or body[at] != I32_CONST:
            raise SystemExit("data_segment.py: a data segment that is not active at a constant offset")
        offset, at = read_sleb(body, at + 1)
        if body[at] != END:
            raise SystemExit("data_segment.py: a data segment's offset is not one constant")
        size, at = read_uleb(body, at + 1)
        segments.append((offset, body[at:at + size]))
        at += size
    if at != len(body):
        raise SystemExit("data_segment.py: the data section has bytes after its segments")
    if len(segments) < 2:
        return body
    segments.sort(key=lambda segment: segment[0])
    start = segments[0][0]
    data = bytearray()
    for offset, bytes_ in segments:
        if offset < start + len(data):
            raise SystemExit("data_segment.py: two data segments overlap")
        data += bytes(offset - start - len(data))
        data += bytes_
    return uleb(1) + bytes([0, I32_CONST]) + sleb(start) + bytes([END]) + uleb(len(data)) + bytes(data)


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    path = argv[0]
    with open(path, "rb") as f:
        wasm = f.read()
    if wasm[:8] != b"\0asm\1\0\0\0":
        raise SystemExit(f"data_segment.py: {path} is no wasm module")
    out = bytearray(wasm[:8])
    at = 8
    while at < len(wasm):
        section = wasm[at]
        size, start = read_uleb(wasm, at + 1)
        body = wasm[start:start + size]
        if section == DATA_COUNT:
            raise SystemExit("data_segment.py: a data count section (bulk memory): not joined")
        if section == DATA:
            body = joined(body)
            out += bytes([DATA]) + uleb(len(body)) + body
        else:
            out += wasm[at:start + size]
        at = start + size
    with open(path + ".tmp", "wb") as f:
        f.write(out)
    os.replace(path + ".tmp", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
