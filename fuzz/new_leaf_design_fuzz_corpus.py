#!/usr/bin/env python3
"""Writes the seed corpus of new_leaf_design_fuzz into the folder given: made-up designs of 620
and 2160 bytes (names at their longest, surrogates, palettes at the edges of the colour
table, kinds at the edge) and sizes next to them."""
import os
import struct
import sys


def utf16(text: str, units: int) -> bytes:
    return text.encode("utf-16-le").ljust(units * 2, b"\0")[: units * 2]


def header(title: str, creator: str, town: str, palette: bytes, kind: int) -> bytes:
    data = utf16(title, 21) + struct.pack("<H", 0x1234) + utf16(creator, 9) + b"\0\0"
    data += struct.pack("<H", 0xBEEF) + utf16(town, 9) + b"\0\0\x19\x31"
    data += palette + b"\xcc\x0a" + bytes([kind]) + b"\0\0"
    assert len(data) == 0x6C
    return data


def main() -> None:
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    palette = bytes([0x00, 0x08, 0x0F, 0x10, 0x1F, 0x38, 0x4F, 0x80, 0x9F, 0xB8, 0xC0, 0xDF, 0xE8,
                     0xEF, 0xF8])
    cells = bytes((i * 37) & 0xFF for i in range(0x200))
    normal = header("Tessilo", "Ann", "Elm", palette, 0x09) + cells
    pro = header("A" * 20, "B" * 9, "C" * 9, palette, 0x03) + cells * 4 + b"\0\0\x5a\0"
    seeds = {
        "normal": normal,
        "pro": pro,
        # A lone high surrogate, a letter and a pair, in place of the title's first 8 bytes.
        "surrogates": b"\x00\xd8A\x00" + "\U0001F408".encode("utf-16-le") + normal[8:],
        "palette_ff": normal[:0x58] + b"\xff" + normal[0x59:],
        "palette_unused_column": normal[:0x60] + b"\x3a" + normal[0x61:],
        "kind_0a": normal[:0x69] + b"\x0a" + normal[0x6A:],
        "short": normal[:619],
        "long": normal + b"\0",
        "empty": b"",
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name + ".acnl"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
