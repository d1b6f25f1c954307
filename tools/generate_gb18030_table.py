#!/usr/bin/env python3
"""Writes src/text/gb18030_table.cpp, the data of the program's own GB18030 converter.

Source: the GB18030 and CP936 converters of glibc's iconv on this machine, called through
ctypes (iconv_open/iconv of libc). Written are the two-byte table (every lead 0x81-0xFE and
trail 0x40-0x7E, 0x80-0xFE) and the four-byte area of the Basic Multilingual Plane
(81 30 81 30 .. 84 31 A4 39) as runs of consecutive code points. The supplementary planes
are arithmetic and need no data. Run from anywhere:

    tools/generate_gb18030_table.py

glibc's table is followed wherever it is a one-to-one mapping. Where it is not, the holes are
filled so that every code point of the plane has exactly one sequence and back:
- 24 private-use code points have no sequence in glibc (E78D-E796, E816-E818, E81E, E826,
  E82B, E82C, E831, E832, E83B, E843, E854, E855, E864). In code page 936 they are, in order,
  the two-byte codes that glibc now maps to other characters (A6D9-A6DF, A6EC, A6ED, A6F3,
  FE51-FE53, FE59, FE61, FE66, FE67, FE6C, FE6D, FE76, FE7E, FE90, FE91, FEA0).
- Six of those codes (FE51, FE52, FE53, FE6C, FE76, FE91) glibc maps outside the plane, to
  characters that already have their arithmetic four-byte sequence: they keep their
  private-use code point, as in code page 936.
- The other 18 codes keep glibc's character (FE10-FE19, 9FB4-9FBB), whose four-byte slots
  glibc leaves empty; each private-use code point takes the empty slot of the character that
  took its two bytes.
The script checks the result: one-to-one over the plane, equal to glibc everywhere else, and
every two-byte character of glibc's CP936 keeps its bytes.
"""

import ctypes
import ctypes.util
import pathlib
import struct
import sys

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "src/text/gb18030_table.cpp"
LEADS = range(0x81, 0xFF)
TRAILS = [*range(0x40, 0x7F), *range(0x80, 0xFF)]
FOUR_BYTE_BMP_COUNT = 39420  # 81 30 81 30 .. 84 31 A4 39
VALUES_PER_LINE = 12

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4


def converter(to_code, from_code):
    """A function converting one complete sequence, or giving None when glibc refuses it."""
    cd = libc.iconv_open(to_code.encode(), from_code.encode())
    if cd == ctypes.c_void_p(-1).value:
        sys.exit(f"iconv has no {from_code} -> {to_code}")
    output = ctypes.create_string_buffer(64)

    def convert(data):
        libc.iconv(cd, None, None, None, None)
        source = ctypes.create_string_buffer(data, len(data))
        in_ptr = ctypes.c_void_p(ctypes.addressof(source))
        in_left = ctypes.c_size_t(len(data))
        out_ptr = ctypes.c_void_p(ctypes.addressof(output))
        out_left = ctypes.c_size_t(len(output))
        args = [ctypes.byref(in_ptr), ctypes.byref(in_left), ctypes.byref(out_ptr),
                ctypes.byref(out_left)]
        if libc.iconv(cd, *args) == ctypes.c_size_t(-1).value or in_left.value:
            return None
        if libc.iconv(cd, None, None, args[2], args[3]) == ctypes.c_size_t(-1).value:
            return None
        return output.raw[:len(output) - out_left.value]

    return convert


def decoder(code):
    to_utf32 = converter("UTF-32LE", code)

    def decode(data):
        out = to_utf32(data)
        return struct.unpack("<I", out)[0] if out is not None and len(out) == 4 else None

    return decode


def four_byte(index):
    b4 = index % 10
    index //= 10
    b3 = index % 126
    index //= 126
    return bytes([0x81 + index // 10, 0x30 + index % 10, 0x81 + b3, 0x30 + b4])


def build():
    decode = decoder("GB18030")
    encode = converter("GB18030", "UTF-32LE")
    two = {(lead << 8) | trail: decode(bytes([lead, trail])) for lead in LEADS for trail in TRAILS}
    four = [decode(four_byte(i)) for i in range(FOUR_BYTE_BMP_COUNT)]
    if None in two.values():
        sys.exit("glibc refuses a two-byte code")
    plane = [u for u in range(0x80, 0x10000) if not 0xD800 <= u < 0xE000]
    unencodable = [u for u in plane if encode(struct.pack("<I", u)) is None]

    # Each empty four-byte slot, by the code point that counting up would put there.
    slot_of = {}
    natural = None
    for i, u in enumerate(four):
        natural = u if u is not None else natural + 1
        if u is None:
            slot_of[natural] = i
    # The two-byte codes glibc gives to a character outside the plane, or to one whose four-byte
    # slot it left empty: in code page 936 these held the code points glibc cannot encode.
    moved = sorted(c for c, u in two.items() if u > 0xFFFF or u in slot_of)
    if len(moved) != len(unencodable):
        sys.exit(f"{len(moved)} moved codes, {len(unencodable)} code points without a sequence")
    for code, private in zip(moved, unencodable):
        if two[code] > 0xFFFF:
            two[code] = private
        else:
            four[slot_of[two[code]]] = private
    return two, four


def check(two, four):
    seen = {}
    for code, u in two.items():
        seen.setdefault(u, []).append(code)
    for i, u in enumerate(four):
        seen.setdefault(u, []).append(four_byte(i))
    plane = {u for u in range(0x80, 0x10000) if not 0xD800 <= u < 0xE000}
    if set(seen) != plane or any(len(v) != 1 for v in seen.values()):
        sys.exit("the mapping is not one-to-one over the plane")
    encode = converter("GB18030", "UTF-32LE")
    for u, (sequence,) in seen.items():
        glibc = encode(struct.pack("<I", u))
        ours = sequence if isinstance(sequence, bytes) else bytes([sequence >> 8, sequence & 0xFF])
        if glibc is not None and glibc != ours:
            sys.exit(f"U+{u:04X} is {ours.hex()} here, {glibc.hex()} in glibc")
    cp936 = decoder("CP936")
    for code, u in two.items():
        gbk = cp936(bytes([code >> 8, code & 0xFF]))
        if gbk is not None and gbk != u:
            sys.exit(f"CP936 {code:04X} is U+{gbk:04X}, here U+{u:04X}")


def runs(four):
    """(first index, first code point) wherever the four-byte area stops counting up by one."""
    return [(i, u) for i, u in enumerate(four) if i == 0 or u != four[i - 1] + 1]


def emit(two, four):
    table = [two[(lead << 8) | trail] for lead in LEADS for trail in TRAILS]
    # Each entry as its step from the one before (modulo 2^16): runs of consecutive characters
    # become runs of 1, which keeps this file about half the size of the plain table.
    steps = [(u - previous + 0x8000) % 0x10000 - 0x8000
             for previous, u in zip([0] + table, table)]
    four_runs = runs(four)
    out = [
        "// Generated by tools/generate_gb18030_table.py from glibc's iconv (GB18030 and CP936):",
        "// do not edit. See the script for the few code points where glibc's table has holes.",
        '#include "text/gb18030_table.h"',
        "",
        "// Packed lines keep this file small.",
        "// clang-format off",
        "",
        "// The two-byte table in the order lead 0x81-0xFE, trail 0x40-0x7E then 0x80-0xFE: each",
        "// code point is the one before plus this step, modulo 2^16 (the first counts from 0).",
        f"const int16_t kGb18030TwoByteSteps[{len(steps)}] = {{",
    ]
    line = "   "
    for step in steps:
        cell = f" {step},"
        if len(line) + len(cell) > 100:
            out.append(line)
            line = "   "
        line += cell
    out += [
        line,
        "};",
        "",
        "// The four-byte area of the plane, 81 30 81 30 .. 84 31 A4 39 by linear index (first byte",
        "// varies slowest): from each run's first index the code points count up by one until",
        "// the next run.",
        f"const Gb18030Run kGb18030FourByteRuns[{len(four_runs)}] = {{",
    ]
    line = "   "
    for i, u in four_runs:
        cell = f" {{{i}, 0x{u:04X}}},"
        if len(line) + len(cell) > 100:
            out.append(line)
            line = "   "
        line += cell
    out += [line, "};", "", "// clang-format on", ""]
    OUTPUT.write_text("\n".join(out), encoding="utf-8")
    print(f"{OUTPUT.name}: {OUTPUT.stat().st_size} bytes, {len(table)} two-byte codes, "
          f"{len(four_runs)} four-byte runs")


def main():
    two, four = build()
    check(two, four)
    emit(two, four)


if __name__ == "__main__":
    main()
