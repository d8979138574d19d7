#!/usr/bin/env python3
"""Writes demo/testbakg.bmp: a quiet 16 x 16 tile (pale diagonal lines on near-white) that keeps the
demo's single-pixel curve readable when the chart tiles it over the data area."""
import pathlib
import struct

SIZE = 16
BASE = (250, 250, 246)   # (r, g, b)
LINE = (232, 238, 246)


def pixel(x, y):
    return LINE if (x + y) % 8 == 0 else BASE


def bmp_bytes():
    row_size = (SIZE * 3 + 3) // 4 * 4
    rows = []
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    return header + info + data


if __name__ == "__main__":
    target = pathlib.Path(__file__).resolve().parent.parent / "demo" / "testbakg.bmp"
    target.write_bytes(bmp_bytes())
    print(target)
