#!/usr/bin/env python3
"""Lays out the files the web page preloads, and the ones it fetches later.

    stage.py --data DATA --assets ASSETS --baked BAKED --stage OUT --lazy-music LAZY [--font FONT]

OUT gets what the page's file system holds from the start:
  data/                     the data folder as it is
  assets/fonts.json         naming fonts/ui.ttf
  assets/fonts/ui.ttf       the CJK font cut to the characters the string tables use (data/strings is the source
                            of truth) and the few labels the scenes write out ("text" fields), printable ASCII and
                            Latin-1
  assets/sounds/<n>.ogg     every baked sound as Ogg Vorbis (short ones through oggenc, a tenth of the float bake;
                            long ones are baked as Ogg and copied; the game reads it
                            as a recorded sound, so no recipe is rendered in the browser)
  baked/art/                the baked art: each atlas with its manifest (the game draws from the atlases; the
                            single parts/ images are left out)
  baked/icon.png            the window icon (the age-one emblem)
  baked/music/<n>.ogg       only the pieces the first screens play (the menu's)
LAZY gets every other baked piece of music (<n>.ogg), which the page fetches when a match first asks for it.
"""
import argparse
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

# Music a player hears before the first match: the front door's scenes load it with the scene.
STAGE_EAGER_MUSIC = {"menu"}


def stage_fail(message):
    print(f"stage.py: {message}", file=sys.stderr)
    sys.exit(1)


def stage_strings(data_dir: Path):
    """Every character of every text in data/strings (both languages), and the fallback ranges."""
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x100))
    chars |= set("…—–‘’“”、。，！？：；（）《》【】·％＋－×÷")

    def walk(value, where):
        if isinstance(value, str):
            chars.update(value)
        elif isinstance(value, dict):
            for k, v in value.items():
                walk(v, where)
        elif isinstance(value, list):
            for v in value:
                walk(v, where)

    files = sorted((data_dir / "strings").rglob("*.json"))
    if not files:
        stage_fail(f"{data_dir / 'strings'}: no string tables found")
    for f in files:
        try:
            walk(json.loads(f.read_text(encoding="utf-8")), f)
        except (OSError, ValueError) as e:
            stage_fail(f"{f}: cannot read the string table ({e})")

    # The few labels the scenes still write out as they are (symbols such as a check mark, "<b>√</b>"): every
    # "text" field of the other data files.
    def texts(value):
        if isinstance(value, dict):
            for k, v in value.items():
                if k == "text" and isinstance(v, str) and not v.startswith("@str:"):
                    chars.update(re.sub(r"</?[a-z]+(=[^>]*)?>", "", v))
                else:
                    texts(v)
        elif isinstance(value, list):
            for v in value:
                texts(v)

    for f in sorted(data_dir.rglob("*.json")):
        if (data_dir / "strings") in f.parents:
            continue
        try:
            texts(json.loads(f.read_text(encoding="utf-8")))
        except (OSError, ValueError) as e:
            stage_fail(f"{f}: cannot read the data file ({e})")
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def stage_font_source(assets: Path, font_arg):
    if font_arg:
        return Path(font_arg)
    listing = assets / "fonts.json"
    try:
        fonts = json.loads(listing.read_text(encoding="utf-8"))["fonts"]
    except (OSError, ValueError, KeyError) as e:
        stage_fail(f"{listing}: fonts: cannot read the font list ({e})")
    for f in fonts:
        p = Path(f) if os.path.isabs(f) else listing.parent / f
        if p.is_file():
            return p
    stage_fail(f"{listing}: fonts: none of {fonts} exists")


def stage_font(source: Path, text: str, out: Path):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    font = TTFont(str(source), fontNumber=0, lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False  # the game draws at many sizes; the font's own hints add size, not clarity here
    sub = subset.Subsetter(options=options)
    sub.populate(text=text)
    sub.subset(font)
    out.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(out))


def stage_sound_pcm16(src: Path, dst: Path):
    """A baked WAV (32-bit float or 16-bit PCM) written as 16-bit PCM."""
    raw = src.read_bytes()
    if raw[:4] != b"RIFF" or raw[8:12] != b"WAVE":
        stage_fail(f"{src}: not a WAV file")
    pos, fmt, data = 12, None, None
    while pos + 8 <= len(raw):
        cid, size = raw[pos:pos + 4], struct.unpack_from("<I", raw, pos + 4)[0]
        body = raw[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
            if fmt[0] == 0xFFFE and len(body) >= 26:  # WAVE_FORMAT_EXTENSIBLE: the sub-format's first word
                fmt = (struct.unpack_from("<H", body, 24)[0],) + fmt[1:]
        elif cid == b"data":
            data = body
        pos += 8 + size + (size & 1)
    if fmt is None or data is None:
        stage_fail(f"{src}: no fmt or data chunk")
    tag, channels, rate, _, _, bits = fmt
    if tag == 1 and bits == 16:
        samples = data
    elif tag == 3 and bits == 32:
        count = len(data) // 4
        floats = struct.unpack(f"<{count}f", data[:count * 4])
        samples = struct.pack(f"<{count}h", *(max(-32768, min(32767, round(v * 32768.0))) for v in floats))
    else:
        stage_fail(f"{src}: format {tag} with {bits} bits is not a baked sound")
    dst.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(dst), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples)


def current_sound_bakes(folder: Path) -> dict:
    """Each baked sound's current file by name: its .wav or .ogg, the newer where an older bake left both."""
    bakes = {}
    for f in sorted(folder.glob("*.wav")) + sorted(folder.glob("*.ogg")):
        if f.stem not in bakes or f.stat().st_mtime > bakes[f.stem].stat().st_mtime:
            bakes[f.stem] = f
    return bakes


def stage_sound_ogg(src: Path, dst: Path, quality: str):
    """A baked WAV encoded as Ogg Vorbis (through a 16-bit copy, which every oggenc reads)."""
    with tempfile.TemporaryDirectory() as tmp:
        pcm = Path(tmp) / src.name
        stage_sound_pcm16(src, pcm)
        dst.parent.mkdir(parents=True, exist_ok=True)
        run = subprocess.run(["oggenc", "-Q", "-q", quality, "-o", str(dst), str(pcm)], capture_output=True, text=True)
        if run.returncode != 0:
            stage_fail(f"{src}: oggenc failed: {run.stderr.strip()}")


def stage_art(src: Path, dst: Path):
    """The atlases and manifests, without the parts/ folders the game never reads."""
    shutil.copytree(src, dst, ignore=lambda folder, names: ["parts"] if "parts" in names else [])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--data", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--baked", required=True)
    ap.add_argument("--stage", required=True)
    ap.add_argument("--lazy-music", required=True)
    ap.add_argument("--sound-quality", default="4", help="oggenc's -q for the sounds (default 4)")
    ap.add_argument("--font", help="the font to cut (default: the first of assets/fonts.json that exists)")
    a = ap.parse_args()
    data, assets, baked = Path(a.data), Path(a.assets), Path(a.baked)
    stage, lazy = Path(a.stage), Path(a.lazy_music)
    for p, what in ((data, "--data"), (assets, "--assets"), (baked / "art", "--baked (art)"),
                    (baked / "sounds", "--baked (sounds)"), (baked / "music", "--baked (music)")):
        if not p.is_dir():
            stage_fail(f"{what}: {p} is not a folder")

    for d in (stage, lazy):
        if d.exists():
            shutil.rmtree(d)
    shutil.copytree(data, stage / "data")
    stage_art(baked / "art", stage / "baked" / "art")
    icon = baked / "art" / "icons" / "ages" / "parts" / "age1.png"
    if icon.is_file():
        shutil.copy2(icon, stage / "baked" / "icon.png")

    text = stage_strings(data)
    stage_font(stage_font_source(assets, a.font), text, stage / "assets" / "fonts" / "ui.ttf")
    (stage / "assets" / "fonts.json").write_text(json.dumps({"fonts": ["fonts/ui.ttf"]}) + "\n")

    if shutil.which("oggenc") is None:
        stage_fail("oggenc (Debian's vorbis-tools) is needed to compress the sounds")
    # A short sound is baked as a float WAV and compressed here; a long one is baked as Ogg already and copied.
    # Where an older bake left both forms of one sound, the newer file is the current bake.
    for stem, f in sorted(current_sound_bakes(baked / "sounds").items()):
        dst = stage / "assets" / "sounds" / (stem + ".ogg")
        if f.suffix == ".ogg":
            dst.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(f, dst)
        else:
            stage_sound_ogg(f, dst, a.sound_quality)

    lazy.mkdir(parents=True)
    (stage / "baked" / "music").mkdir(parents=True)
    pieces = sorted((baked / "music").glob("*.ogg"))
    if not pieces:
        stage_fail(f"{baked / 'music'}: no .ogg music (the web page ships music as Ogg only)")
    for ogg in pieces:
        target = stage / "baked" / "music" if ogg.stem in STAGE_EAGER_MUSIC else lazy
        shutil.copy2(ogg, target / ogg.name)
    print(f"stage.py: {len(text)} characters in the font, {len(pieces)} pieces of music "
          f"({len(pieces) - len(STAGE_EAGER_MUSIC)} fetched when needed)")


if __name__ == "__main__":
    main()
