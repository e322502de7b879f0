#!/usr/bin/env python3
"""The page's files beside the linked module.

    page_files.py pieces --assets DIR --font FILE --plan FILE --out DIR [--sounds DIR] [--pngquant EXE]
                         [--exact NAME]...
        cuts the asset pack (and the font) into pieces the page fetches one after another:
        sniper-<piece>.data, each the piece's files one after the other, and pieces.json, which
        names every file's place in its piece. The plan lists the pieces in the order the page
        wants them, each with the names (shell patterns) of its files; the first is what the
        intro and the menu read, a file no piece names goes in the last, and a piece larger than
        --limit bytes is cut in two or more. With pngquant, PNG pictures go in quantised where
        that keeps them within its quality floor and makes them smaller, but for those named by
        --exact (shell patterns), which go in as they are. With --sounds, each MP3 of the pack goes
        in as the Ogg Vorbis of the same name in that folder (the asset generator's --web-sounds),
        under its own name: the game finds a sound in whichever format the pack holds.
    page_files.py finish --dir DIR --source DIR
        writes into the built page what it needs around the module: the pieces' table put into
        sniper.html, the page's scripts, the app manifest and the service worker, which keeps
        every file of this one build under a name made of a hash of their bytes.
"""

import argparse
import fnmatch
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys

PIECE_LIMIT = 1536 * 1024
# pngquant's exit codes for "the result would be worse than the floor" and "not smaller".
PNGQUANT_KEPT = {98, 99}
PAGE_SCRIPTS = ["density.js", "phone.js", "loading.js"]
ICONS = [("icon-192.png", 192), ("icon-512.png", 512)]
TABLE_MARK = "/*@PIECES@*/[]"


def read_plan(path):
    """[(piece name, [patterns])] in the plan's order."""
    plan = []
    for raw in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("[") and line.endswith("]"):
            plan.append((line[1:-1], []))
        elif plan:
            plan[-1][1].append(line)
        else:
            sys.exit(f"page_files: {path}: a pattern before the first [piece]")
    if not plan:
        sys.exit(f"page_files: {path} names no piece")
    return plan


def quantised(source, cache, pngquant, exact):
    """The bytes the page ships for a picture: quantised when pngquant makes it smaller."""
    if not pngquant or source.suffix != ".png" or any(fnmatch.fnmatch(source.name, p) for p in exact):
        return source
    target = cache / source.name
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return target if target.stat().st_size < source.stat().st_size else source
    cache.mkdir(parents=True, exist_ok=True)
    result = subprocess.run([pngquant, "--quality=80-100", "--speed", "3", "--strip", "--skip-if-larger",
                             "--force", "--output", str(target), "--", str(source)], capture_output=True)
    if result.returncode in PNGQUANT_KEPT or result.returncode != 0:
        if result.returncode not in PNGQUANT_KEPT:
            print(f"page_files: pngquant failed on {source.name}; shipped as it is", file=sys.stderr)
        shutil.copyfile(source, target)
    return target if target.stat().st_size < source.stat().st_size else source


def page_sound(source, sounds):
    """(name in the module's files, the file to read) for a sound of the pack."""
    if not sounds or source.suffix != ".mp3":
        return source.name, source
    vorbis = pathlib.Path(sounds) / (source.stem + ".ogg")
    if not vorbis.is_file():
        sys.exit(f"page_files: {vorbis} missing (the asset generator's --web-sounds makes it)")
    return vorbis.name, vorbis


def split(files, limit):
    """Consecutive runs of files of at most `limit` bytes each (a larger file stands alone)."""
    runs, run, size = [], [], 0
    for f in files:
        n = f[1].stat().st_size
        if run and size + n > limit:
            runs.append(run)
            run, size = [], 0
        run.append(f)
        size += n
    if run:
        runs.append(run)
    return runs


def make_pieces(args):
    assets = pathlib.Path(args.assets)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    plan = read_plan(args.plan)
    cache = out / "quantised"
    names = sorted(p.name for p in assets.iterdir() if p.is_file() and not p.name.startswith("."))
    # (path in the module's files, the file to read)
    everything = []
    for n in names:
        name, source = page_sound(assets / n, args.sounds)
        everything.append(("/assets/" + name, quantised(source, cache, args.pngquant, args.exact)))
    everything.append(("/fonts/" + pathlib.Path(args.font_name).name, pathlib.Path(args.font)))

    taken = set()
    groups = []
    for piece, patterns in plan:
        chosen = [f for f in everything if f[0] not in taken and
                  any(fnmatch.fnmatch(pathlib.PurePosixPath(f[0]).name, p) for p in patterns)]
        taken.update(f[0] for f in chosen)
        groups.append((piece, chosen))
    rest = [f for f in everything if f[0] not in taken]
    groups[-1][1].extend(rest)

    table = []
    for piece, files in groups:
        runs = split(files, args.limit)
        for i, run in enumerate(runs):
            name = piece if i == 0 else f"{piece}-{i + 1}"
            data = f"sniper-{name}.data"
            entries, offset = [], 0
            with open(out / data, "wb") as blob:
                for module_path, source in run:
                    body = source.read_bytes()
                    blob.write(body)
                    entries.append({"path": module_path, "start": offset, "end": offset + len(body)})
                    offset += len(body)
            table.append({"name": name, "data": data, "bytes": offset, "files": entries})
    # An earlier build's pieces (or its one whole pack) would be served beside this one's.
    kept = {p["data"] for p in table}
    for old in [*out.glob("sniper-*.data"), out / "sniper.data"]:
        if old.exists() and old.name not in kept:
            old.unlink()
    (out / "pieces.json").write_text(json.dumps(table, ensure_ascii=False, indent=0) + "\n", encoding="utf-8")
    for p in table:
        print(f"page_files: {p['data']}: {len(p['files'])} files, {p['bytes'] / 1048576:.2f} MiB")


def manifest():
    return {
        "name": "狙击手",
        "short_name": "狙击手",
        "lang": "zh-CN",
        "start_url": "sniper.html",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#000000",
        "theme_color": "#000000",
        "icons": [{"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"}
                  for name, size in ICONS],
    }


def finish(args):
    page = pathlib.Path(args.dir)
    source = pathlib.Path(args.source)
    table = json.loads((page / "pieces.json").read_text(encoding="utf-8"))
    html = page / "sniper.html"
    text = html.read_text(encoding="utf-8")
    if TABLE_MARK not in text:
        sys.exit(f"page_files: {html} has no {TABLE_MARK} for the pieces' table")
    text = text.replace(TABLE_MARK, json.dumps(table, ensure_ascii=False, separators=(",", ":")))
    html.write_text(text, encoding="utf-8")
    for name in PAGE_SCRIPTS:
        shutil.copyfile(source / name, page / name)
    (page / "sniper.webmanifest").write_text(json.dumps(manifest(), ensure_ascii=False, indent=1) + "\n",
                                             encoding="utf-8")
    for name, _ in ICONS:
        if not (page / name).is_file():
            sys.exit(f"page_files: {page / name} missing (the asset generator's --web-icons makes it)")

    files = ["sniper.html", "sniper.js", "sniper.wasm", "sniper.webmanifest"] + PAGE_SCRIPTS + \
        [name for name, _ in ICONS] + [p["data"] for p in table]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + hashlib.sha256((page / name).read_bytes()).digest())
    version = digest.hexdigest()[:16]
    worker = (source / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace('"@VERSION@"', json.dumps(version)).replace('["@FILES@"]', json.dumps(files))
    (page / "sniper-sw.js").write_text(worker, encoding="utf-8")
    print(f"page_files: build {version}, {len(files)} files kept offline")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("pieces")
    p.add_argument("--assets", required=True)
    p.add_argument("--font", required=True)
    p.add_argument("--font-name", default="wqy-microhei-texts.ttf")
    p.add_argument("--plan", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--sounds", default="")
    p.add_argument("--pngquant", default="")
    p.add_argument("--exact", action="append", default=[])
    p.add_argument("--limit", type=int, default=PIECE_LIMIT)
    f = sub.add_parser("finish")
    f.add_argument("--dir", required=True)
    f.add_argument("--source", required=True)
    args = parser.parse_args()
    make_pieces(args) if args.command == "pieces" else finish(args)


if __name__ == "__main__":
    main()
