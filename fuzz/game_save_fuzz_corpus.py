#!/usr/bin/env python3
"""Writes the seed corpus of game_save_fuzz into the folder given: small made-up inputs, none a
copy of a real file. Raw files (first byte below 0x80) at the edges of the form checks, and
patches over the fuzzer's own made-up saves (first byte 0x80 | form, +0x08 to set the sums
again) that reach each check behind them."""
import os
import struct
import sys

BLOCK = 0x2000


def card_sums(block: bytes, start: int, end: int):
    total = inv = 0
    for i in range(start, end, 2):
        word = struct.unpack(">H", block[i:i + 2])[0]
        total += word
        inv += word ^ 0xFFFF
    total &= 0xFFFF
    inv &= 0xFFFF
    return (0 if total == 0xFFFF else total, 0 if inv == 0xFFFF else inv)


def header(mbit: int) -> bytes:
    block = bytearray(b"\xff" * BLOCK)
    block[0:0x22] = bytes(range(0x22))
    block[0x22:0x26] = struct.pack(">HH", mbit, 0)
    block[0x1FC:0x200] = struct.pack(">HH", *card_sums(block, 0, 0x1FC))
    return bytes(block)


def entry(code: bytes, name: bytes, blocks: int) -> bytes:
    e = bytearray(0x40)
    e[0:6] = code + b"01"
    e[6] = 0xFF
    e[8:8 + len(name)] = name
    e[0x38:0x3A] = struct.pack(">H", blocks)
    e[0x3A:0x3C] = b"\xff\xff"
    return bytes(e)


def patch(offset: int, data: bytes) -> bytes:
    return struct.pack(">I", offset)[1:] + bytes([len(data)]) + data


def main() -> None:
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    town = b"DobutsunomoriP_MURA"
    seeds = {
        "raw_empty": b"\x00",
        "raw_gcs_magic": b"\x00GCSAVE" + bytes(20),
        "raw_sav_magic": b"\x00DATELGC_SAVE" + bytes(0xC0),
        "raw_gci_cut": b"\x00" + entry(b"GAFE", town, 57) + bytes(600),
        "raw_gci_japanese": b"\x00" + entry(b"GAFJ", town, 57) + bytes(64),
        "raw_gci_other": b"\x00" + entry(b"GALE", b"Other", 0),
        "raw_gci_unfinished": b"\x00" + entry(b"GAFE", town + b"_d", 0),
        "raw_card_header": b"\x00" + header(4) + bytes(100),
        "raw_noise": b"\x00" + bytes(range(256)) * 3,
    }
    save = 0x40 + 0x26000  # the first save copy in the made-up .gci
    storage = 0x40 + 0xCF20
    for form in range(8):
        seeds[f"sound_{form}"] = bytes([0x80 | form, form * 37 % 256])
        seeds[f"resummed_{form}"] = bytes([0x88 | form, form * 11 % 256])
    seeds.update({
        "gci_version": bytes([0x88, 3]) + patch(save + 3, b"\x07"),
        "gci_game_code": bytes([0x88, 4]) + patch(save + 4, b"GAFP"),
        "gci_town_id": bytes([0x88, 5]) + patch(save + 8, b"\x11\x11"),
        "gci_second_copy": bytes([0x80, 6]) + patch(0x40 + 0x4C000 + 0x100, b"\x42"),
        "gci_sum": bytes([0x80, 7]) + patch(save + 0x200, b"\x42"),
        "gci_storage_sum": bytes([0x80, 8]) + patch(storage + 0x300, b"\x42"),
        "gci_storage_town": bytes([0x88, 9]) + patch(storage + 2, b"\x00\x00"),
        "gci_players": bytes([0x88, 10]) + patch(save + 0x20 + 0x1086, b"\x00")
        + patch(save + 0x20 + 0x2440 + 0x1086, b"\x01")
        + patch(save + 0x20 + 3 * 0x2440 + 0x1086, b"\x01"),
        "gci_palette_high": bytes([0x88, 11]) + patch(save + 0x20 + 0x1240 + 0x10, b"\xf0"),
        "gci_blocks": bytes([0x80, 12]) + patch(0x38, b"\x00\x3a"),
        "gci_maker": bytes([0x80, 13]) + patch(4, b"08"),
        "sav_swapped": bytes([0x82, 14]) + patch(0x80 + 0x38, b"\x39\x00"),
        "card_chain": bytes([0x8B, 15]) + patch(3 * BLOCK + 0x0A + 2 * 10, b"\xff\xff"),
        "card_loop": bytes([0x8B, 16]) + patch(3 * BLOCK + 0x0A + 2 * 20, b"\x00\x06"),
        "card_far": bytes([0x8B, 17]) + patch(3 * BLOCK + 0x0A + 2 * 30, b"\x07\xff"),
        "card_counter": bytes([0x8C, 18]) + patch(1 * BLOCK + 0x1FFA, b"\x7f\xff"),
        "card_table_counter": bytes([0x8D, 19]) + patch(3 * BLOCK + 4, b"\x80\x00"),
        "card_header_size": bytes([0x8B, 20]) + patch(0x22, b"\x00\x08"),
        "card_first_block": bytes([0x8D, 21]) + patch(BLOCK + 0x36, b"\x00\x04"),
        "card_entry_name": bytes([0x8E, 22]) + patch(2 * BLOCK + 0x08, b"DobutsunomoriP_PL_"),
    })
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
