#!/usr/bin/env python3
"""Tests of stage.py, the web page's file layout, on small fixtures: the font's characters come from the string
tables and the scenes' written-out labels (never the "@str:" ids or markup), a float bake becomes the same 16-bit
sound (clamped, every chunk layout read), the art keeps its atlases without parts/, and bad input names the file.
The font cut itself (fontTools) and oggenc are not needed here."""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import stage  # noqa: E402


def float_wav(path, samples, channels=1, rate=48000, extensible=False, extra_chunk=False):
    data = struct.pack(f"<{len(samples)}f", *samples)
    if extensible:
        fmt = struct.pack("<HHIIHHHHIH14s", 0xFFFE, channels, rate, rate * 4 * channels, 4 * channels, 32, 22, 32, 0, 3,
                          b"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71")
    else:
        fmt = struct.pack("<HHIIHH", 3, channels, rate, rate * 4 * channels, 4 * channels, 32)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    if extra_chunk:
        body += b"LIST" + struct.pack("<I", 3) + b"abc\x00"  # odd size: padded to even
    body += b"data" + struct.pack("<I", len(data)) + data
    Path(path).write_bytes(b"RIFF" + struct.pack("<I", len(body)) + body)


class StageTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def test_font_characters_come_from_tables_and_written_labels(self):
        data = self.root / "data"
        (data / "strings" / "zh").mkdir(parents=True)
        (data / "strings" / "en").mkdir(parents=True)
        (data / "menu").mkdir()
        (data / "strings" / "zh" / "menu.json").write_text(json.dumps({"menu.play": "开始游戏", "nested": {"a": ["时空"]}}),
                                                          encoding="utf-8")
        (data / "strings" / "en" / "menu.json").write_text(json.dumps({"menu.play": "Ünïcode"}), encoding="utf-8")
        (data / "menu" / "scene.json").write_text(json.dumps({"objects": [
            {"text": "<b>√</b>"}, {"text": "@str:菜单.表"}, {"name": "龍"}, {"label": {"text": "★"}}]}),
            encoding="utf-8")
        chars = stage.stage_strings(data)
        for c in "开始游戏时空Ünïcode√★A~ ":
            self.assertIn(c, chars)
        self.assertNotIn("龍", chars, "only texts are drawn, not other fields")
        for c in "菜单表":
            self.assertNotIn(c, chars, "a text id is not drawn")
        for c in "<>/":
            self.assertIn(c, chars)  # ASCII stays whole
        self.assertEqual(len(chars), len(set(chars)))

    def test_a_float_bake_becomes_the_same_sound_in_16_bit(self):
        samples = [0.0, 0.5, -0.5, 1.5, -1.5, 1.0 / 32768, 0.25]
        expected = [0, 16384, -16384, 32767, -32768, 1, 8192]
        for name, kw in (("plain", {}), ("extensible", {"extensible": True}), ("extra chunk", {"extra_chunk": True}),
                         ("stereo", {"channels": 2})):
            with self.subTest(name):
                src, dst = self.root / f"{name}.wav", self.root / "out" / f"{name}.wav"
                s = samples + [0.0] if kw.get("channels") == 2 else samples
                float_wav(src, s, **kw)
                stage.stage_sound_pcm16(src, dst)
                with wave.open(str(dst)) as w:
                    self.assertEqual(w.getsampwidth(), 2)
                    self.assertEqual(w.getnchannels(), kw.get("channels", 1))
                    self.assertEqual(w.getframerate(), 48000)
                    got = list(struct.unpack(f"<{len(s)}h", w.readframes(w.getnframes())))
                self.assertEqual(got[:len(expected)], expected)

    def test_each_sound_ships_its_current_bake(self):
        sounds = self.root / "sounds"
        sounds.mkdir()
        for name, older, newer in (("long", "wav", "ogg"), ("short", "ogg", "wav")):
            (sounds / f"{name}.{older}").write_bytes(b"old")
            os.utime(sounds / f"{name}.{older}", (1000, 1000))
            (sounds / f"{name}.{newer}").write_bytes(b"new")
        (sounds / "only.ogg").write_bytes(b"x")
        (sounds / "notes.txt").write_bytes(b"x")
        got = {k: v.name for k, v in stage.current_sound_bakes(sounds).items()}
        self.assertEqual(got, {"long": "long.ogg", "short": "short.wav", "only": "only.ogg"})

    def test_bad_input_names_the_file(self):
        bad = self.root / "bad.wav"
        bad.write_bytes(b"not a wav at all")
        run = subprocess.run([sys.executable, "-c", f"import sys; sys.path.insert(0, {str(HERE)!r}); import stage; "
                              f"from pathlib import Path; stage.stage_sound_pcm16(Path({str(bad)!r}), Path('x.wav'))"],
                             capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn(str(bad), run.stderr)
        table = self.root / "data" / "strings" / "zh" / "broken.json"
        table.parent.mkdir(parents=True)
        table.write_text("{ not json", encoding="utf-8")
        run = subprocess.run([sys.executable, "-c", f"import sys; sys.path.insert(0, {str(HERE)!r}); import stage; "
                              f"from pathlib import Path; stage.stage_strings(Path({str(self.root / 'data')!r}))"],
                             capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn(str(table), run.stderr)

    def test_the_art_keeps_atlases_and_leaves_parts_out(self):
        src = self.root / "art"
        for rel in ("units/age1/club/manifest.json", "units/age1/club/atlas.png", "units/age1/club/parts/head.png",
                    "hud/manifest.json", "hud/atlas.png", "hud/parts/a.png"):
            (src / rel).parent.mkdir(parents=True, exist_ok=True)
            (src / rel).write_text(rel)
        stage.stage_art(src, self.root / "out")
        kept = sorted(str(p.relative_to(self.root / "out")) for p in (self.root / "out").rglob("*") if p.is_file())
        self.assertEqual(kept, ["hud/atlas.png", "hud/manifest.json", "units/age1/club/atlas.png",
                                "units/age1/club/manifest.json"])


if __name__ == "__main__":
    unittest.main()
