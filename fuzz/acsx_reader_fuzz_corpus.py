#!/usr/bin/env python3
"""Writes the seed corpus of acsx_reader_fuzz into the folder given: small collections of several
games (a GameCube, a DS and a 3DS design), cut, padded and at the edges of the checks."""
import os
import struct
import sys

START = b"Tessilo acsx\r\n\x1a\n\xff\x7f"


def header(count: int, form: int = 1) -> bytes:
    return START + struct.pack("<HI", form, count)


def design(game: int, name: bytes, palette: int, colours: bytes = b"", part: int = 0,
           kind: int = 0) -> bytes:
    cells = bytes((n * 7) & 0xFF for n in range(512))
    return (bytes([game, part, kind, len(name)]) + name.ljust(64, b"\0")
            + struct.pack("<h", palette) + colours.ljust(15, b"\0") + b"\0\0\0" + cells)


def main() -> None:
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    gamecube = design(0, b"temp 3 5 1 9 2  ", 3)
    ds = design(1, "Ünter ★".encode(), 16)
    nl = design(2, "Robe ♪".encode(), 0,
                bytes([0x00, 0x08, 0x10, 0x27, 0x31, 0x42, 0x55, 0x66, 0x77, 0x88, 0x9F, 0xA3,
                       0xF8, 0x0F, 0xEF]), part=2, kind=1)
    three = header(3) + gamecube + ds + nl
    seeds = {
        "empty_collection": header(0),
        "header_cut": header(0)[:20],
        "one_ds": header(1) + ds,
        "three": three,
        "three_cut": three[:-100],
        "three_padded": three + b"\0" * 7,
        "later_form": header(1, form=2) + ds,
        "count_above": header(4) + gamecube + ds + nl,
        "unknown_game": header(1) + design(9, b"x", 1),
        "name_too_long": header(1) + design(1, b"abcdefghijklmnopq", 1),
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
