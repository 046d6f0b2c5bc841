#!/usr/bin/env python3
"""Writes a 16-colour Windows icon file from a picture drawn in text.

The picture file holds one or more images, each headed by "size N" and
followed by N rows of N characters. Each character is one pixel: a hex digit
picks a colour of the standard 16-colour palette, "." is transparent.
Lines starting with "#" are comments.

usage: make_icon.py PICTURE.txt OUTPUT.ico
"""
import struct
import sys

# The system's 16 colours, in the order of their hex digits, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
TRANSPARENT = "."


def read_images(path):
    images = []
    rows = None
    with open(path, encoding="ascii") as picture:
        for number, line in enumerate(picture, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("size "):
                rows = []
                images.append((int(line.split()[1]), rows, number))
                continue
            if rows is None:
                sys.exit(f"{path}:{number}: pixels before any 'size' line")
            if any(c not in "0123456789abcdefABCDEF" + TRANSPARENT for c in line):
                sys.exit(f"{path}:{number}: only hex digits and '{TRANSPARENT}' may draw pixels")
            rows.append(line)
    for size, rows, number in images:
        if len(rows) != size or any(len(row) != size for row in rows):
            sys.exit(f"{path}:{number}: an image of size {size} needs {size} rows of {size} pixels")
    if not images:
        sys.exit(f"{path}: no image")
    return [(size, rows) for size, rows, _ in images]


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def image_data(size, rows):
    """BITMAPINFOHEADER, palette, 4-bit colour bits and 1-bit mask, rows bottom up."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colours = b""
    mask = b""
    for row in reversed(rows):
        indices = [0 if c == TRANSPARENT else int(c, 16) for c in row]
        colours += padded(bytes(indices[i] << 4 | indices[i + 1] for i in range(0, size, 2)))
        bits = 0
        mask_row = b""
        for i, c in enumerate(row):
            bits = bits << 1 | (c == TRANSPARENT)
            if i % 8 == 7:
                mask_row += bytes([bits])
                bits = 0
        mask += padded(mask_row)
    return header + palette + colours + mask


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    images = read_images(sys.argv[1])
    datas = [image_data(size, rows) for size, rows in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for (size, _), data in zip(images, datas):
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    with open(sys.argv[2], "wb") as icon:
        icon.write(directory + b"".join(datas))


if __name__ == "__main__":
    main()
