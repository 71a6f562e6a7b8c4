import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The generals' heroes: art, rigs, art controllers and clips, and their battle state machines.
#   python3 build_heroes.py art [hero ...]    # write the SVGs (assets/art/units/<age>/hero_<name>.svg)
#   (bake: cmake --build <build> --target tf_assets)
#   python3 build_heroes.py data [hero ...]   # rigs, clips, controllers (data/anim/units/hero_<name>/) and the
#                                             # battle state machines data/anim/unitfsm/Hero<Name>.controller.json
import sys, json
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import *
from humanoid import J
from clipkit import controller
import heroes, hero_clips, data45
from hero_kit import HERO_SCALE

ROOT = REPO + "/assets/art/units"
ANIM = REPO + "/data/anim"
BODY = {"arm_lower_l", "arm_upper_l", "leg_lower_l", "leg_upper_l", "pelvis", "leg_lower_r", "leg_upper_r", "torso", "head",
        "arm_lower_r", "arm_upper_r"}
CMT = ("Rig of the hero {hero} from assets/art/units/{age}/{unit}.svg (baked by tf_assets): the humanoid bone layout "
       "placed {s}x (hero_kit.py), 0.09 world units per SVG unit (about {h} units tall at scale 1), the root at the feet. "
       "Attachments are scaled x3: the atlas is baked at 3 px per SVG unit and read at 100 px per world unit. Slot {side} "
       "carries the side colour; the \"red\" skin (the AI's, which every hero wears) swaps it for the AI's red.")


def find(name):
    for age, table in heroes.HEROES.items():
        if name in table: return age, table[name]
    raise KeyError(name)


def art(names):
    for name in names:
        age, fn = find(name)
        a = fn()
        a.write(f"{ROOT}/{age}/{name}.svg", BAKE, f"{a.name}: baked at 3 px per SVG unit (rigs place 0.09 world units per SVG unit; see docs/content.md).")
        print("wrote", age, name, len(a.parts), "parts")


def battle_fsm(template, kind, unit, idles, walk, attacks, deaths, speech, attack_variants, walk_sound=None):
    """The battle state machine of a hero template: the one of its unit kind (data45.fsm) plus the trigger
    "SpeechMotion" into the speech loop, which the figure leaves like an idle (walk, attack, death)."""
    data45.fsm(template, kind, unit, idles, walk, attacks, deaths, walk_sound, attack_variants)
    path = f"{ANIM}/unitfsm/{template}.controller.json"
    doc = json.load(open(path))
    doc["comment"] = f"{template} (hero, {kind}): battle state machine over the clips of {unit}, with the speech loop (trigger SpeechMotion); written by tools/unitart/build_heroes.py."
    doc["parameters"].append({"name": "SpeechMotion", "type": "trigger"})
    base = doc["layers"][0]
    base["states"].append({"name": "speech", "clip": speech, "speedParameter": "idleSpeed", "hooks": []})
    T = base["transitions"]
    T.insert(2, {"from": "Any State", "to": "speech", "conditions": [{"parameter": "SpeechMotion"}]})
    if kind in ("RangedMeleeUnit", "TankUnit"):
        T.append({"from": "speech", "to": "attack_1", "conditions": [{"parameter": "attack"}]})
        T.append({"from": "speech", "to": "attack_0", "conditions": [{"parameter": "rangedAttack"}]})
    else:
        if attack_variants > 1:
            T.append({"from": "speech", "to": "attack_1", "conditions": [{"parameter": "attack"}, {"parameter": "attackType", "mode": "Equals", "threshold": 1}]})
        T.append({"from": "speech", "to": "attack_0", "conditions": [{"parameter": "attack"}]})
    T.append({"from": "speech", "to": "walk", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.001}]})
    with open(path, "w") as fh:
        fh.write(json.dumps(doc, indent=1) + "\n")


def humanoid_hero(name, template, kind, extra, side, attacks, speech, note="", hidden=(), variants=None, defaults=None):
    """A hero on the humanoid body: rig, art controller (units/<name>/<name>) and battle state machine
    (unitfsm/<template>). `attacks`: names in hero_clips.humanoid_set() (two: attack_0, attack_1)."""
    age, fn = find(name)
    a = fn()
    H = hero_clips.humanoid_set()
    bones = [(n, p, a.map(J[k])) for n, p, k in HUMANOID_BONES]
    sb = {p: p for p in BODY}
    sb.update(extra)
    h = round((J["root"][1] - 14) * HERO_SCALE * K, 1)
    write_skeleton(age, name, a, bones, sb, CMT.format(hero=template, age=age, unit=name, s=HERO_SCALE, h=h, side=side) + note,
                   hidden, variants, defaults, red=side)
    idles = [H["idle_0"], H["idle_1"], H["idle_2"]]
    deaths = [H["death_0"], H["death_1"]]
    att = [H[x] for x in attacks]
    controller(name, name, f"{template} ({kind} hero): the heavy hero idles, walk (FootstepHeavy), flinch and deaths (DeathThudStrong) of units/common/hero_*, "
               f"attacks hero_{attacks[0]} and hero_{attacks[1]}, and the speech loop (trigger SpeechMotion) {speech.split('/')[-1]}.",
               idles, H["walk"], att, deaths, H["flinch"], H["none"], speech=speech)
    battle_fsm(template, kind, name, idles, H["walk"], att, deaths, speech, attack_variants=2)


def data(names):
    for name in names:
        DATA_FN[name]()
        print("data", name)


def brom():
    sp = hero_clips.speech("hero_brom", "speech", "Brom's speech: brandishes the maul overhead, points at the enemy and beckons, "
                           "throws his head back roaring and stamps; a loop starting and ending in the rest pose.", raise_r=150, point_l=78)
    humanoid_hero("hero_brom", "HeroBrom", "MeleeUnit", {"weapon": "prop_r", "mantle_side": "torso"}, "mantle_side",
                  ["overhead", "sweep"], sp, " Slot weapon holds the boulder maul.")


def gerard():
    sp = hero_clips.speech("hero_gerard", "speech", "General Gerard's speech: raises his sword to the sky, points it at the enemy's "
                           "lines with the shield arm and calls his legions on, chin up; a loop starting and ending in the rest pose.",
                           raise_r=140, point_l=60, beckon=False, stomp=True, lean=4, length=2.4, shake=8)
    humanoid_hero("hero_gerard", "HeroGerard", "MeleeUnit", {"weapon": "prop_r", "shield": "prop_l", "cloak_side": "torso"}, "cloak_side",
                  ["overhead", "thrust"], sp, " Slot weapon holds the bronze sword, shield (far hand) the oval shield.")


DATA_FN = {"hero_brom": brom, "hero_gerard": gerard}

if __name__ == "__main__":
    what, names = sys.argv[1], sys.argv[2:] or list(DATA_FN)
    (art if what == "art" else data)(names)
