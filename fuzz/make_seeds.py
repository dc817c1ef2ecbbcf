#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora into the build tree: gazetteer lines and the tests' cases.

usage: make_seeds.py GAZETTEER_DIR OUT_DIR
"""
import bz2
import os
import random
import sys

TEXTS = [b"lurgan", b"massereene", b"aghalee", b"aghalee town", b"  LURGAN ", b"lurgan|antrim", b"ulster|",
         b"e|l", b"*", b" * ", b"**", b"* *", b"|", b"||", b"", b"   ", b"b", b"a", b"\xc3\x89ire", b"\t\r\n"]
LINES = [b"AGHALEE Town|Aghalee|Upper Massereene|Lurgan|Antrim|Ulster", b"a| b|c", b"a|  b|c", b"a |b",
         b"Place|Parish|Barony|Union|County|Province", b"x|p|b||Antrim|Ulster", b"a|b"]
WORDS = [b"Robert", b"Rupert", b"Rubin", b"Hannah", b"Mississippi", b"Gutierrez", b"Tymczak", b"Lloyd",
         b"Pfister", b"Jackson", b"Ashcraft", b"Skerries", b"Ssss", b"Lee", b"A", b"1st", b"O'Dorney", b"'Dorney"]


def county_lines(gazetteer):
    lines = []
    for name in sorted(os.listdir(gazetteer)):
        if name.endswith(".txt"):
            with open(os.path.join(gazetteer, name), "rb") as f:
                lines.extend(line for line in f.read().split(b"\n") if line)
    return lines


def write(folder, items):
    os.makedirs(folder, exist_ok=True)
    for i, item in enumerate(items):
        with open(os.path.join(folder, "seed-%04d" % i), "wb") as f:
            f.write(item)


def main():
    gazetteer, out = sys.argv[1], sys.argv[2]
    rng = random.Random(1214)
    lines = county_lines(gazetteer)
    sample = rng.sample(lines, min(300, len(lines))) + LINES
    places = [line.split(b"|")[0] for line in sample]

    records = []
    for line in sample:
        text = rng.choice(TEXTS + [p.lower() for p in places[:50]])
        records.append(bytes([rng.randrange(4), rng.randrange(8)]) + text + b"\0" + line)
    write(os.path.join(out, "fuzz_record_match"), records)
    write(os.path.join(out, "fuzz_soundex"), WORDS + places)
    write(os.path.join(out, "fuzz_capitalise"), places)
    write(os.path.join(out, "fuzz_split_replace"), sample + [b"|" + l.replace(b"|", b"| ") for l in LINES])
    blocks = []
    for n in (1, 5, 40):
        text = b"\n".join(rng.sample(lines, n)) + b"\n"
        block = bz2.compress(text, 9)
        blocks += [block, block[: len(block) // 2], block + b"trailing", b"\n" + text]
    write(os.path.join(out, "fuzz_bz2_load"), blocks)


if __name__ == "__main__":
    main()
