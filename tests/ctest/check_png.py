#!/usr/bin/env python3
"""check_png.py FILE [WIDTH HEIGHT]: fails unless FILE is a PNG (of that size, when given) with at least 16
distinct colours in a sample of its pixels, i.e. not a blank picture. Minimal reader for the 8-bit RGB/RGBA,
non-interlaced PNGs SDL_image writes."""
import struct
import sys
import zlib


def read(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat, w, h, bpp = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise SystemExit(f"{path}: unexpected PNG format depth={depth} type={ctype}")
            bpp = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    return w, h, bpp, zlib.decompress(idat)


def sample_colours(w, h, bpp, raw):
    stride = w * bpp
    prev = bytearray(stride)
    colours = set()
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if y % 4 == 0:
            for x in range(0, w, 4):
                colours.add(bytes(line[x * bpp:x * bpp + 3]))
    return colours


def main():
    path = sys.argv[1]
    w, h, bpp, raw = read(path)
    if len(sys.argv) >= 4 and (w, h) != (int(sys.argv[2]), int(sys.argv[3])):
        raise SystemExit(f"{path}: {w} x {h}, expected {sys.argv[2]} x {sys.argv[3]}")
    colours = sample_colours(w, h, bpp, raw)
    print(f"{path}: {w} x {h}, {len(colours)} colours in the sample")
    sys.exit(0 if len(colours) >= 16 else 1)


main()
