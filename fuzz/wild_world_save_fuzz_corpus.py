#!/usr/bin/env python3
"""Writes the seed corpus of wild_world_save_fuzz into the folder given: small made-up inputs,
none a copy of a real file. Design files (first byte below 0x80) of each size the reader tells
apart, and patches over the fuzzer's own made-up saves (first byte 0x80 | form, +0x08 to set the
sums again) that reach each check behind them."""
import os
import struct
import sys

COPY = 0x15FE0
PLAYER = 0x228C
RECORD = 0x228


def patch(offset: int, data: bytes) -> bytes:
    return struct.pack(">I", offset)[1:] + bytes([len(data)]) + data


def main() -> None:
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    seeds = {
        "design_empty": b"\x00",
        "design_blank": b"\x00" + b"\xff" * 0x200 + bytes(0x26) + b"\x09\x00",
        "design_japanese": b"\x00" + b"\xff" * 0x200 + bytes(0x20),
        "design_korean": b"\x00" + b"\xff" * 0x200 + bytes(0x34),
        "design_noise": b"\x00" + bytes(range(256)) * 2 + bytes(range(40)),
    }
    for form in range(8):
        seeds[f"sound_{form}"] = bytes([0x80 | form, form * 37 % 256])
        seeds[f"resummed_{form}"] = bytes([0x88 | form, form * 11 % 256])
    seeds.update({
        "copy1_sum": bytes([0x80, 3]) + patch(0x100, b"\x42"),
        "copy2_sum": bytes([0x80, 4]) + patch(COPY + 0x100, b"\x42"),
        "copies_differ": bytes([0x88, 5]) + patch(COPY + 0x100, b"\x42"),
        "player_gone": bytes([0x8C, 6]) + patch(0x0C + PLAYER, bytes(255)),
        "player_back": bytes([0x88, 7]) + patch(0x0C + 2 * PLAYER + 0x10, b"\x01"),
        "palette_byte": bytes([0x88, 8]) + patch(0xFAFC + 0x226, b"\xf3"),
        "flag_blank": bytes([0x88, 9]) + patch(0x15930, b"\xff" * 255),
        "dsv_footer": bytes([0x81, 10]) + patch(0x40070, b"|-DESMUME"),
        "town_gone": bytes([0x88, 11]) + patch(0, bytes(255)),
        "writer_gone": bytes([0x88, 4]) + patch(0x0C + 3 * PLAYER - RECORD, bytes(4)),
    })
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
