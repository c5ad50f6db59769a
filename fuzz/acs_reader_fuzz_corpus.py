#!/usr/bin/env python3
"""Writes the seed corpus of acs_reader_fuzz into the folder given: small collection files at
the edges of the record-count rule and of the palette check."""
import os
import struct
import sys

RECORD = 530


def record(name: bytes, palette: int, colour: int) -> bytes:
    data = bytes([(colour << 4) | ((colour + 1) & 0x0F)]) * 512
    return name.ljust(16, b" ")[:16] + struct.pack("<h", palette) + data


def main() -> None:
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    one = record(b"temp 3 5 1 9 2", 1, 3)
    two = one + record(b"  lead", 16, 14)
    seeds = {
        "empty": b"",
        "short_264": one[:264],
        "half_265": one[:265],
        "one": one,
        "one_plus_200": one + b"\x20" * 200,
        "one_plus_265": one + one[:265],
        "two_plus_265": two + one[:265],
        "one_plus_300": one + one[:300],
        "two": two,
        "palette_17_last": two + record(b"bad", 17, 2),
        "palette_below_1": record(b"zero", 0, 0) + record(b"minus", -1, 5),
        "code_page_names": record(bytes(range(0x80, 0x90)), 2, 7)
        + record(bytes(range(0xF0, 0x100)), 3, 9),
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name + ".acs"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
