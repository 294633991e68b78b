#!/usr/bin/env python3
"""Makes a copy of a TrueType font that browsers accept: drops the font editor's source tables
(TSI0-TSI5; an empty one makes Chrome refuse the whole font) and, as the font's licence asks of
a modified version, gives it a family name of our own, keeping its copyright and licence texts.

    web_font.py IN.ttf OUT.ttf "Family Name"
"""
import struct
import sys

KEEP_NAME_IDS = (0, 7, 8, 9, 11, 12, 13, 14)  # copyright, trademark, makers, licence


def read_tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag] = data[offset:offset + length]
    return data[:4], tables


def checksum(block):
    block += b"\0" * (-len(block) % 4)
    return sum(struct.unpack(">%dI" % (len(block) // 4), block)) & 0xFFFFFFFF


def renamed(name_table, family):
    fmt, count, string_offset = struct.unpack(">HHH", name_table[:6])
    records = []
    for i in range(count):
        rec = struct.unpack(">HHHHHH", name_table[6 + 12 * i:18 + 12 * i])
        platform, encoding, language, name_id, length, offset = rec
        text = name_table[string_offset + offset:string_offset + offset + length]
        if platform == 3 and name_id in KEEP_NAME_IDS:
            records.append((platform, encoding, language, name_id, text))
    ours = {1: family, 2: "Bold", 4: family + " Bold", 6: family.replace(" ", "") + "-Bold"}
    for name_id, text in ours.items():
        records.append((3, 1, 0x409, name_id, text.encode("utf-16-be")))
    records.sort()
    strings = b""
    head = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records))
    body = b""
    for platform, encoding, language, name_id, text in records:
        body += struct.pack(">HHHHHH", platform, encoding, language, name_id, len(text), len(strings))
        strings += text
    return head + body + strings


def main():
    source, target, family = sys.argv[1:4]
    version, tables = read_tables(open(source, "rb").read())
    tables = {tag: body for tag, body in tables.items() if not tag.startswith(b"TSI")}
    tables[b"name"] = renamed(tables[b"name"], family)
    tags = sorted(tables)
    count = len(tags)
    power = 1
    while power * 2 <= count:
        power *= 2
    header = version + struct.pack(">HHHH", count, power * 16, power.bit_length() - 1,
                                   count * 16 - power * 16)
    offset = 12 + 16 * count
    directory, blobs = b"", b""
    head_at = None
    for tag in tags:
        body = tables[tag]
        if tag == b"head":
            body = body[:8] + b"\0\0\0\0" + body[12:]  # adjustment recomputed below
            head_at = offset + len(blobs)
        directory += struct.pack(">4sIII", tag, checksum(body), offset + len(blobs), len(body))
        blobs += body + b"\0" * (-len(body) % 4)
    font = bytearray(header + directory + blobs)
    adjustment = (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF
    font[head_at + 8:head_at + 12] = struct.pack(">I", adjustment)
    open(target, "wb").write(font)


if __name__ == "__main__":
    main()
