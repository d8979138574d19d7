#!/usr/bin/env python3
"""Writes the small bitmap files that seed the bitmap reader's fuzz target (fuzz/seeds/bmp_reader)."""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "seeds", "bmp_reader")


def bmp(width, height, bits, pixels, palette=(), compression=0, header=40, masks=()):
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
        pal = b"".join(struct.pack("<BBB", c & 255, c >> 8 & 255, c >> 16) for c in palette)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                           len(palette), 0)
        extra = b"".join(struct.pack("<I", m) for m in masks)
        info = info + extra if header == 40 else (info + extra).ljust(header, b"\0")
        pal = b"".join(struct.pack("<BBBB", c & 255, c >> 8 & 255, c >> 16, 0) for c in palette)
    offset = 14 + len(info) + len(pal)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + pal + pixels


def rows(stride, *row_bytes):
    return b"".join(bytes(r).ljust(stride, b"\0") for r in row_bytes)


SEEDS = {
    "1bit.bmp": bmp(10, 2, 1, rows(4, [0xAA, 0xC0], [0x01, 0x40]), palette=[0xFFFFFF, 0]),
    "4bit-topdown.bmp": bmp(3, -2, 4, rows(4, [0x12, 0x30], [0x45, 0x60]), palette=list(range(0, 16 * 0x111111, 0x111111))),
    "8bit.bmp": bmp(5, 3, 8, rows(8, [0, 1, 2, 3, 4], [4, 3, 2, 1, 0], [1, 1, 1, 1, 1]), palette=[0xFF, 0xFF00, 0xFF0000, 0, 0xFFFFFF]),
    "4bit-core.bmp": bmp(3, 2, 4, rows(4, [0x01, 0x20], [0x21, 0x00]), palette=[0xFF, 0xFF00, 0xFF0000] + [0] * 13,
                         header=12),
    "16bit-555.bmp": bmp(3, 1, 16, rows(8, [0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00])),
    "16bit-565.bmp": bmp(2, 1, 16, rows(4, [0x00, 0xF8, 0xE0, 0x07]), compression=3, masks=[0xF800, 0x07E0, 0x001F]),
    "24bit.bmp": bmp(3, 2, 24, rows(12, [0, 0, 255, 0, 255, 0, 255, 0, 0], [9, 9, 9, 200, 200, 200, 0, 0, 0])),
    "32bit-v5-masks.bmp": bmp(2, -1, 32, rows(8, [1, 2, 3, 0, 4, 5, 6, 0]), compression=3, header=124,
                              masks=[0xFF, 0xFF00, 0xFF0000]),
    "rle8.bmp": bmp(4, 3, 8, bytes([2, 1, 1, 2, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 0, 1, 1, 4, 0, 1]),
                    palette=[0xFFFFFF, 0, 0xFF, 0xFF00, 0xFF0000], compression=1),
    "rle4.bmp": bmp(5, 2, 4, bytes([5, 0x12, 0, 0, 0, 5, 0x12, 0x34, 0x10, 0, 0, 1]),
                    palette=[0xFFFFFF, 0, 0xFF, 0xFF00, 0xFF0000], compression=2),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    print(f"wrote {len(SEEDS)} seeds to {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
