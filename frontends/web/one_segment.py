#!/usr/bin/python3
"""Puts the active data segments of a wasm module into one, the gaps between
them as zeros.

wasm-opt's memory packing splits the data at every run of zeros, so that the
zeros are not in the file: for the game's tables (pointers and small numbers
between zeros) that is some 400 segments, each with its offset and length,
which compress worse than the zeros they leave out (a first visit 0.8 KB
larger gzipped, the file 13 KB smaller unpacked). The memory the module
starts with is the same byte for byte.

  one_segment.py IN.wasm OUT.wasm
"""
import sys

DATA, DATA_COUNT = 11, 12


def uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if byte < 0x80:
            if byte & 0x40:
                value -= 1 << shift
            return value, at


def put_uleb(value):
    out = bytearray()
    while True:
        byte = value & 0x7f
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def put_sleb(value):
    out = bytearray()
    while True:
        byte = value & 0x7f
        value >>= 7
        if (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40):
            out.append(byte)
            return bytes(out)
        out.append(byte | 0x80)


def segments(body):
    """(offset, bytes) of each segment; every one must be active in memory 0
    at a constant offset, as Emscripten writes them."""
    count, at = uleb(body, 0)
    found = []
    for _ in range(count):
        kind, at = uleb(body, at)
        if kind != 0 or body[at] != 0x41:
            raise SystemExit('one_segment.py: a data segment that is not active at a constant')
        offset, at = sleb(body, at + 1)
        if body[at] != 0x0b:
            raise SystemExit('one_segment.py: a data segment\'s offset is not a constant')
        size, at = uleb(body, at + 1)
        found.append((offset, body[at:at + size]))
        at += size
    if at != len(body):
        raise SystemExit('one_segment.py: the data section has bytes after its segments')
    return found


def joined(found):
    found = sorted(found)
    start = found[0][0]
    memory = bytearray()
    for offset, data in found:
        if offset - start < len(memory):
            raise SystemExit('one_segment.py: data segments overlap')
        memory += bytes(offset - start - len(memory)) + data
    return (put_uleb(1) + b'\x00\x41' + put_sleb(start) + b'\x0b' + put_uleb(len(memory)) +
            bytes(memory))


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, 'rb') as f:
        wasm = f.read()
    if wasm[:8] != b'\0asm\1\0\0\0':
        raise SystemExit('one_segment.py: %s is no wasm module' % source)
    sections = []
    at = 8
    while at < len(wasm):
        size, body = uleb(wasm, at + 1)
        sections.append([wasm[at], wasm[body:body + size]])
        at = body + size
    count = 0
    for section in sections:
        if section[0] == DATA:
            found = segments(section[1])
            if found:
                section[1] = joined(found)
            count = len(found) and 1
    out = bytearray(wasm[:8])
    for kind, content in sections:
        if kind == DATA_COUNT:
            content = put_uleb(count)
        out += bytes([kind]) + put_uleb(len(content)) + content
    with open(target, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main()
