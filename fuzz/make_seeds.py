#!/usr/bin/env python3
"""Writes the large seed inputs of the catalogue, radiator, style and settings
file harnesses and the long entries of the numeric edit's harness into
OUT/<harness>/ (scripts/fuzz.sh calls it before a run).

The small committed seeds keep the inputs below the sizes where a reader's
memory or time grows out of bounds; these reach them: catalogues of about
160 KB of records (distinct symbols, and one symbol for all; carriers of
the primary-energy factor catalogue), the same with
every record's text running past the record's end, and compressed files whose
body of some 200 KB inflates to 200 MB. The records are copied from the committed seeds,
each with a symbol of its own and the next positions put right. With the
build's catalogue folder it also takes the shipped climate station catalogues
the build writes there, whole and as an index.

Usage: make_seeds.py OUT [CATALOGUE_FOLDER]
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
# The harnesses write the body behind the file header, whose length this is:
# next positions in a body count from the start of the file. The header of a
# compressed file is one byte longer (its compressed flag).
HEADER = 110
COMPRESSED_HEADER = HEADER + 1
# The two check words in front of the list of a protected catalogue.
PROTECTION_WORDS = 8
TARGET = 160 * 1024


def read_seed(harness, name, mode_byte=True):
    with open(os.path.join(HERE, "corpus", harness, name), "rb") as f:
        data = f.read()
    return data[1:] if mode_byte else data


def records_of(body, start=0):
    """The records (class id and data, without the next position) of a body
    whose list starts at Start (behind the check words of a protected one)."""
    count = struct.unpack_from("<i", body, start)[0]
    pos, result = start + 12, []
    for _ in range(count):
        end = struct.unpack_from("<i", body, pos)[0] - HEADER
        if not pos + 8 <= end <= len(body):
            raise ValueError("the template's next positions do not chain")
        result.append(body[pos + 4:end])
        pos = end
    return result


def body_of(records, limit=10, header=HEADER):
    out = bytearray(struct.pack("<iii", len(records), max(limit, len(records)), 10))
    for record in records:
        out += struct.pack("<i", header + len(out) + 4 + len(record)) + record
    return bytes(out)


def with_text(record, old, new):
    """The record with its text Old (after its 16-bit length) replaced by New."""
    key = struct.pack("<H", len(old)) + old
    at = record.index(key)
    return record[:at] + struct.pack("<H", len(new)) + new + record[at + len(key):]


def long_texts(record, texts):
    """The record with the lengths of Texts raised to the largest: each text
    then runs on into the records after it."""
    for old in texts:
        key = struct.pack("<H", len(old)) + old
        at = record.index(key)
        record = record[:at] + b"\xff\xff" + record[at + 2:]
    return record


def many(template, symbol, make_symbol, one_symbol):
    n = max(1, TARGET // (len(template) + 4))
    if one_symbol:
        return [template] * n
    return [with_text(template, symbol, make_symbol(i)) for i in range(n)]


def base36(i, width):
    digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    s = ""
    for _ in range(width):
        i, r = divmod(i, 36)
        s = digits[r] + s
    return s.encode()


def write(out, harness, name, data):
    folder = os.path.join(out, harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# The station catalogues the build writes, with their signatures.
STATION_CATALOGUES = [("StacjeMeteorologiczneNowe.smn", b"VTRCDSMN1.60", "stations_new"),
                      ("Stacjemeteorologiczne.stm", b"VTRCDSTM1.60", "stations_meteo"),
                      ("Stacjeaktynometryczne.sta", b"VTRCDSTA1.60", "stations_acti")]


def write_station_seeds(out, folder):
    """The records of each station catalogue, loaded whole (mode 0) and as an
    index (mode 2). The files are protected with the program's second
    protection byte, which the harness does not use: the records go into an
    unprotected body."""
    for file_name, signature, name in STATION_CATALOGUES:
        with open(os.path.join(folder, file_name), "rb") as f:
            data = f.read()
        if data[12:24] != signature:
            sys.exit("%s: signature %r expected" % (file_name, signature))
        body = body_of(records_of(data[HEADER:], PROTECTION_WORDS))
        write(out, "fuzz_catalog_file", name + ".bin", bytes([0]) + body)
        write(out, "fuzz_catalog_file", name + "_index.bin", bytes([2]) + body)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    if len(sys.argv) == 3:
        write_station_seeds(out, sys.argv[2])
    # Some 200 KB that inflate to 200 MB (a reader may stop at its inflate bound).
    zeros = zlib.compress(bytes(200 * 1024 * 1024), 9)

    # Catalogue files: mode byte (load in mode % 5, bit 5 compressed), body.
    cat = records_of(read_seed("fuzz_catalog_file", "full.bin"))[0]
    symbol = b"A1\tWall A1"
    cats = many(cat, symbol, lambda i: b"S%09d" % i, False)
    distinct = body_of(cats)
    one = body_of(many(cat, symbol, None, True))
    overlapping = body_of([long_texts(r, [b"Brick\x01old"]) for r in many(cat, symbol, lambda i: b"S%09d" % i, False)])
    for name, mode, body in [("big_full.bin", 0, distinct), ("big_index.bin", 2, distinct),
                             ("big_one_symbol.bin", 0, one), ("big_one_symbol_index.bin", 2, one),
                             ("big_overlapping.bin", 0, overlapping), ("big_overlapping_index.bin", 2, overlapping),
                             ("big_compressed.bin", 35, zlib.compress(body_of(cats, header=COMPRESSED_HEADER), 9)),
                             ("zeros_compressed.bin", 35, zeros), ("zeros_compressed_index.bin", 32, zeros)]:
        write(out, "fuzz_catalog_file", name, bytes([mode]) + body)

    # Parameter catalogues: carrier records, each with a symbol of its own.
    carrier = records_of(read_seed("fuzz_catalog_file", "carriers.bin"))[0]
    carriers = body_of(many(carrier, b"Olej opa\xb3owy", lambda i: b"C%09d" % i, False))
    write(out, "fuzz_catalog_file", "big_carriers.bin", bytes([0]) + carriers)

    # Radiator files: mode byte (bits 1-2 the load, bit 3 compressed), body.
    rad = records_of(read_seed("fuzz_radiator_file", "radiators"))[0]
    rad_records = many(rad, b"R300", lambda i: b"R" + base36(i, 3), False)
    rads = body_of(rad_records)
    one_rad = body_of(many(rad, b"R300", None, True))
    for name, mode, body in [("big_full", 0, rads), ("big_index", 4, rads), ("big_one_symbol", 0, one_rad),
                             ("big_compressed", 8, zlib.compress(body_of(rad_records, header=COMPRESSED_HEADER), 9)), ("zeros_compressed", 8, zeros),
                             ("zeros_compressed_index", 12, zeros)]:
        write(out, "fuzz_radiator_file", name, bytes([mode]) + body)

    # The numeric edit's exit path: options byte, decimals byte, a line of
    # 1 MiB (a formula with variables, and one number).
    write(out, "fuzz_num_edit_exit", "long_formula", bytes([0x01, 2]) + b"1+H1*2-" * (1024 * 1024 // 7) + b"1")
    write(out, "fuzz_num_edit_exit", "long_number", bytes([0x00, 2]) + b"7" * (1024 * 1024))

    # Style files: the body alone.
    style = records_of(read_seed("fuzz_style_file", "two_styles.bin", mode_byte=False))[0]
    styles = body_of(many(style, b"Format", lambda i: b"F%05d" % i, False))
    write(out, "fuzz_style_file", "big_styles.bin", styles)
    write(out, "fuzz_style_file", "big_one_symbol.bin", body_of(many(style, b"Format", None, True)))
    write(out, "fuzz_style_file", "big_long_texts.bin",
          body_of([long_texts(with_text(style, b"Format", b"F%05d" % i), [b"Format"])
                   for i in range(len(records_of(styles)))]))

    # A tab-set layout naming 255 identifiers that no tab carries: a window
    # makes a tab for each one.
    layout = "[TF_Item]\nCount=i:255\n" + "".join(
        "\n[TF_Item\\Items\\%d]\nCaption=s:Zak\u0142adka %d\nOryginalIndex=i:%d\nPredefinied=s:0\n" % (n, n, 1000 + n)
        for n in range(1, 256))
    write(out, "fuzz_config_file", "tab_layout_255_unknown", layout.encode("utf-8"))


if __name__ == "__main__":
    main()
