#!/usr/bin/env python3
"""The font a page ships: one face cut down to the characters the game's texts can use.

    text_font.py characters --out FILE DIR...
        writes every character the texts can use, one code point a line in hexadecimal:
        printable ASCII and each character of the string literals in the C++ sources under
        the folders (comments are not texts, so what they hold is left out)
    text_font.py subset --font FILE [--face N] --out FILE DIR...
        writes the face with those characters only, its hinting kept

A text added to the sources later is covered by the next build without anyone listing it.
"""

import argparse
import pathlib
import sys

SOURCE_SUFFIXES = {".cpp", ".h", ".hpp", ".cc"}
PRINTABLE_ASCII = range(0x20, 0x7F)
PREFIXES = {"L", "u", "U", "u8"}
SIMPLE_ESCAPES = {"n": 0x0A, "t": 0x09, "r": 0x0D, "a": 0x07, "b": 0x08, "f": 0x0C, "v": 0x0B,
                  "\\": 0x5C, "'": 0x27, '"': 0x22, "?": 0x3F}


def unescape(body):
    """The bytes an ordinary literal's body stands for, its escapes resolved."""
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1] if i + 1 < len(body) else ""
        if e in "uU":
            width = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + width], 16)).encode("utf-8")
            i += 2 + width
        elif e == "x":
            j = i + 2
            while j < len(body) and body[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        elif e in "01234567":
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in "01234567":
                j += 1
            out.append(int(body[i + 1:j], 8) & 0xFF)
            i = j
        else:
            out.append(SIMPLE_ESCAPES.get(e, ord(e) if e else 0x5C))
            i += 2
    return bytes(out)


def literals(text):
    """Yields the text of each string literal of a C++ source, raw strings included."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            # A number, with its digit separators (1'000) and exponents, is no character literal.
            i += 1
            while i < n and (text[i].isalnum() or text[i] in "_.'" or
                             (text[i] in "+-" and text[i - 1] in "eEpP")):
                i += 1
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word.endswith("R") and word[:-1] in PREFIXES | {""}:
                open_end = text.index("(", j)
                delimiter = text[j + 1:open_end]
                close = text.index(")" + delimiter + '"', open_end)
                yield text[open_end + 1:close]
                i = close + len(delimiter) + 2
            else:
                # An encoding prefix (u8"...") leaves the literal itself to the next step.
                i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            yield unescape(text[i + 1:j]).decode("utf-8", errors="replace")
            i = j + 1
        else:
            i += 1


def text_characters(folders):
    """Every code point a text of the sources under the folders can hold."""
    found = set(PRINTABLE_ASCII)
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            for literal in literals(path.read_text(encoding="utf-8")):
                found.update(ord(ch) for ch in literal if ord(ch) > 0x7F)
    return sorted(found)


def write_subset(font_path, face, unicodes, out_path):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.font_number = face
    # What FreeType reads to draw the same pixels: the outlines with their instructions and the
    # hinting programs, the grid-fitting table, the metrics; names and layout as they were.
    options.hinting = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.legacy_kern = True
    # FontForge's timestamp: nothing reads it, and the subsetter knows no way to cut it.
    options.drop_tables += ["FFTM"]
    font = TTFont(font_path, fontNumber=face, recalcTimestamp=False, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    # Written beside and then renamed, so that a build stopped half way leaves no broken font.
    out = pathlib.Path(out_path)
    out.parent.mkdir(parents=True, exist_ok=True)
    partial = out.with_name(out.name + ".partial")
    font.save(str(partial))
    partial.replace(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    listing = commands.add_parser("characters")
    listing.add_argument("--out", required=True)
    listing.add_argument("folders", nargs="+")
    cutting = commands.add_parser("subset")
    cutting.add_argument("--font", required=True)
    cutting.add_argument("--face", type=int, default=0)
    cutting.add_argument("--out", required=True)
    cutting.add_argument("folders", nargs="+")
    args = parser.parse_args(argv)

    for folder in args.folders:
        if not pathlib.Path(folder).is_dir():
            parser.error(f"no folder {folder}")
    unicodes = text_characters(args.folders)
    if args.command == "characters":
        out = pathlib.Path(args.out)
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text("".join(f"{u:04X}\n" for u in unicodes), encoding="ascii")
    else:
        write_subset(args.font, args.face, unicodes, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
