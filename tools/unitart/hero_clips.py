# Clips of the generals' heroes. A humanoid hero keeps the humanoid bone layout, so its clips are the shared
# humanoid clips made heavier: moves in world units scaled with the figure (HERO_SCALE), a slower tempo, heavy
# footsteps (FootstepHeavy) and a strong death thud; plus a speech clip of each hero's own ("SpeechMotion").
import json
from clipkit import clip, DATA
from hero_kit import HERO_SCALE

C = "common"
REST = {"arm_upper_r": -4, "arm_lower_r": 28, "arm_upper_l": 4, "arm_lower_l": 14}


def _tuples(ks, ts):
    out = []
    for k in ks:
        e = k.get("ease") or ("step" if k.get("interp") == "step" else None)
        out.append((k["time"] * ts, k["value"]) + ((e,) if e else ()))
    return out


def heavier(src, name, comment, ts, events=None, s=HERO_SCALE, folder=C, slots=True, extra=()):
    """A copy of units/common/<src> (or units/<src> when it names a folder) with its times stretched by `ts`,
    its moves (x, y) scaled by `s` and its events renamed by `events` (old function -> new); `slots` False drops
    its slot keys."""
    d = json.load(open(f"{DATA}/{src if '/' in src else 'common/' + src}.clip.json"))
    bones = {}
    for b, tr in d["bones"].items():
        bones[b] = {}
        for p, ks in tr.items():
            t = _tuples(ks, ts)
            if p in ("x", "y"): t = [(k[0], k[1] * s) + k[2:] for k in t]
            bones[b][p] = t
    ev = []
    for e in d.get("events", []):
        fn = (events or {}).get(e["function"], e["function"])
        ev.append((round(e["time"] * ts, 4), fn) + ((e["string"],) if "string" in e else ()))
    ev = sorted(ev + [(round(t * ts, 4), fn) for t, fn in extra])
    L = round(d["length"] * ts, 4)
    for b in bones.values():
        for p in b: b[p] = [(min(k[0], L),) + k[1:] for k in b[p]]
    sl = d.get("slots") if slots else None
    if sl: sl = {k: {p: [dict(e, time=round(min(e["time"] * ts, L), 4)) for e in ks] for p, ks in v.items()} for k, v in sl.items()}
    return clip(folder, name, comment, L, d["loop"], bones, ev, sl)


def humanoid_set():
    """The heavy humanoid clips every humanoid hero shares (units/common/hero_*)."""
    out = {}
    out["idle_0"] = heavier("humanoid_idle_breathe", "hero_idle_breathe", "Hero idle: the humanoid breathing idle, slower and deeper for a figure 1.65x tall.", 1.15)
    out["idle_1"] = heavier("humanoid_idle_look", "hero_idle_look", "Hero idle: looks up the field and back (the humanoid look with its moves scaled to the hero).", 1.0)
    out["idle_2"] = heavier("humanoid_idle_heft", "hero_idle_heft", "Hero idle: hefts the weapon, slower (the humanoid heft, scaled to the hero).", 1.15)
    out["walk"] = heavier("humanoid_walk", "hero_walk", "Hero walk: the humanoid walk at a heavier tempo (1.0 s) with a deeper bob; FootstepHeavy on each contact (front feet: a big figure shakes the ground).", 1.0 / 0.9,
                          {"Footstep": "FootstepHeavy"})
    out["flinch"] = heavier("humanoid_flinch", "hero_flinch", "Hero hit reaction: the humanoid flinch, its shove scaled to the hero.", 1.0)
    out["death_0"] = heavier("humanoid_death_back", "hero_death_back", "Hero death: topples on his back like the humanoid death, slower, the fall scaled to the hero; DeathThudStrong when he hits the ground.", 1.15,
                             {"DeathThudWeak": "DeathThudStrong"})
    out["death_1"] = heavier("humanoid_death_front", "hero_death_front", "Hero death: falls on his face like the humanoid death, slower, the fall scaled to the hero; DeathThudStrong when he hits the ground.", 1.15,
                             {"DeathThudWeak": "DeathThudStrong"})
    out["none"] = "units/common/none"
    for a, src in (("overhead", "melee_overhead"), ("sweep", "melee_sweep"), ("thrust", "melee_thrust"), ("jab", "melee_jab")):
        out[a] = heavier(src, f"hero_{a}", f"Hero blow: the humanoid {src} at a heavier tempo (x1.15), its step scaled to the hero; PrepareAttack at the wind-up, Attack at the impact (same share of the clip).", 1.15)
    return out


def speech(folder, name, comment, raise_r=150, point_l=75, beckon=True, stomp=True, lean=6, length=2.4, shake=14,
           lower_r=None, rest=None):
    """A taunting speech loop starting and ending in the rest pose: the weapon brandished overhead (`raise_r`
    degrees at the shoulder, shaken by `shake`), the free arm pointed at the enemy (`point_l`) and beckoning,
    the head thrown back as he shouts, a stomp in the middle."""
    REST = rest if rest is not None else globals()["REST"]
    L = length
    q = lambda v: round(v * L / 2.4, 4)
    lr = REST["arm_lower_r"] if lower_r is None else lower_r
    up = (REST["arm_upper_r"] + REST["arm_lower_r"]) - raise_r - (lr - 8) + 20
    bones = {
        "pelvis": {"y": [(0, 0), (q(0.3), -0.12 * HERO_SCALE, "out"), (q(0.6), 0.04, "inOut")] +
                        ([(q(1.1), 0.1, "out"), (q(1.25), -0.3 * HERO_SCALE, "in"), (q(1.45), 0, "inOut")] if stomp else []) + [(L, 0)]},
        "torso": {"rotation": [(0, 0), (q(0.5), lean, "out"), (q(0.9), lean - 3, "inOut"), (q(1.25), -4, "in"), (q(1.6), lean, "out"), (q(2.1), 1, "inOut"), (L, 0)],
                  "scaleY": [(0, 1), (q(0.5), 1.05, "out"), (q(1.25), 0.94, "in"), (q(1.5), 1.02), (L, 1)]},
        "head": {"rotation": [(0, 0), (q(0.45), 12, "out"), (q(0.8), 4, "inOut"), (q(1.1), 14, "out"), (q(1.25), -6, "in"), (q(1.7), 10, "out"), (q(2.1), 0, "inOut"), (L, 0)]},
        "arm_upper_r": {"rotation": [(0, REST["arm_upper_r"]), (q(0.45), raise_r, "out"), (q(0.75), raise_r - shake, "inOut"), (q(1.0), raise_r, "inOut"),
                                     (q(1.3), raise_r - shake, "inOut"), (q(1.6), raise_r, "inOut"), (q(2.1), REST["arm_upper_r"] + 6, "inOut"), (L, REST["arm_upper_r"])]},
        "arm_lower_r": {"rotation": [(0, REST["arm_lower_r"]), (q(0.45), lr - 8, "out"), (q(1.6), lr - 8), (q(2.1), REST["arm_lower_r"] + 4, "inOut"), (L, REST["arm_lower_r"])]},
        # the wrist turns the weapon back up (about 20 degrees forward of upright) while the arm is raised
        "prop_r": {"rotation": [(0, 0), (q(0.45), up + 8, "out"), (q(0.75), up + shake - 6), (q(1.0), up + 8), (q(1.3), up + shake - 6), (q(1.6), up + 4),
                                (q(2.1), 0, "inOut"), (L, 0)]},
        "arm_upper_l": {"rotation": [(0, REST["arm_upper_l"]), (q(0.5), point_l, "out"), (q(1.2), point_l - 4, "inOut"), (q(1.5), point_l - 30, "inOut"), (q(2.1), REST["arm_upper_l"] + 4, "inOut"), (L, REST["arm_upper_l"])]},
        "arm_lower_l": {"rotation": [(0, REST["arm_lower_l"]), (q(0.5), 0, "out")] +
                        ([(q(0.8), 60, "inOut"), (q(1.0), 5, "inOut"), (q(1.2), 60, "inOut"), (q(1.5), 30, "inOut")] if beckon else [(q(1.5), 10)]) +
                        [(q(2.1), REST["arm_lower_l"], "inOut"), (L, REST["arm_lower_l"])]},
        "leg_upper_r": {"rotation": [(0, 0), (q(0.5), 6, "inOut"), (q(1.1), 14, "out"), (q(1.25), 4, "in"), (q(2.1), 0, "inOut"), (L, 0)]},
        "leg_lower_r": {"rotation": [(0, 0), (q(1.1), -22, "out"), (q(1.25), -2, "in"), (L, 0)]},
        "leg_upper_l": {"rotation": [(0, 0), (q(0.5), -5, "inOut"), (q(2.1), 0, "inOut"), (L, 0)]},
    }
    if rest is not None: del bones["prop_r"]  # a walker's forearm is its gun: no hand bone
    return clip(folder, name, comment, L, True, bones)
