# SPDX-License-Identifier: MIT
"""PNG files of rows of RGB pixels: written for the screenshots taken from an X server, read from
those a compositor writes."""
import zlib


def write_png(path, width, height, rows):
    """An 8-bit RGB PNG file of rows of RGB bytes."""
    def chunk(kind, body):
        return (len(body).to_bytes(4, "big") + kind + body +
                zlib.crc32(kind + body).to_bytes(4, "big"))
    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows))) +
                  chunk(b"IEND", b""))


def png_rows(data, alpha=False):
    """The rows of pixels of the bytes of an 8-bit RGB or RGBA PNG file, not interlaced, as
    weston writes them and as the icons are: each pixel its red, green and blue, and its alpha
    too where asked for, 255 in an RGB file."""
    chunks, at = {}, 8
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    header = chunks[b"IHDR"]
    width, height = (int.from_bytes(header[i:i + 4], "big") for i in (0, 4))
    if header[8] != 8 or header[9] not in (2, 6) or header[12] != 0:
        raise ValueError("not an 8-bit RGB or RGBA PNG file without interlace")
    channels = {2: 3, 6: 4}[header[9]]
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        at = y * (stride + 1)
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        opaque = (255,) if alpha and channels == 3 else ()
        rows.append([tuple(line[i:i + (4 if alpha else 3)]) + opaque
                     for i in range(0, stride, channels)])
        previous = line
    return rows
