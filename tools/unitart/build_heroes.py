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
    "SpeechMotion" from the idles and the walk into the speech loop, which the figure leaves like an idle (walk,
    attack, death)."""
    data45.fsm(template, kind, unit, idles, walk, attacks, deaths, walk_sound, attack_variants)
    path = f"{ANIM}/unitfsm/{template}.controller.json"
    doc = json.load(open(path))
    doc["comment"] = f"{template} (hero, {kind}): battle state machine over the clips of {unit}, with the speech loop (trigger SpeechMotion); written by tools/unitart/build_heroes.py."
    doc["parameters"].append({"name": "SpeechMotion", "type": "trigger"})
    base = doc["layers"][0]
    base["states"].append({"name": "speech", "clip": speech, "speedParameter": "idleSpeed", "hooks": []})
    T = base["transitions"]
    # from the idles and the walk only: an Any State transition would pull a dead figure out of its death
    for i, st in enumerate([x["name"] for x in base["states"] if x["name"].startswith("idle_")] + ["walk"]):
        T.insert(2 + i, {"from": st, "to": "speech", "conditions": [{"parameter": "SpeechMotion"}]})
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


def tank_hero(name, template, art, bones, sb, side, comment, idles, walk, attacks, deaths, flinch, speech, ctrl_comment):
    """A TankGeneral hero: attack_0 the ranged attack ("rangedAttack"), attack_1 the melee blow ("attack"), and
    in the battle machine the blows as DealDamage (the TankUnit contract)."""
    age, _ = find(name)
    write_skeleton(age, name, art, bones, sb, comment, red=side)
    controller(name, name, ctrl_comment, idles, walk, attacks, deaths, flinch, "units/common/none", speech=speech)
    battle_fsm(template, "TankUnit", name, idles, walk, [data45.deal(a) for a in attacks], deaths, speech, attack_variants=1)


def hannibal():
    import age1
    from clipkit import clip
    a = heroes.hannibal()
    M = age1.MAM_J
    bones = [("root", None, M["root"]), ("body", "root", M["body"]), ("tail", "body", M["tail"]), ("head", "body", M["head"]),
             ("ear", "head", M["ear"]), ("trunk_1", "head", M["trunk_1"]), ("trunk_2", "trunk_1", M["trunk_2"])]
    for leg in ("bl", "fl", "br", "fr"):
        bones += [("leg_upper_" + leg, "body", M["leg_upper_" + leg]), ("leg_lower_" + leg, "leg_upper_" + leg, M["leg_lower_" + leg])]
    H = heroes.HAN_J
    bones += [("rider_torso", "body", H["rider_torso"]), ("rider_head", "rider_torso", H["rider_head"])]
    for side in ("l", "r"):
        bones += [(f"rider_arm_upper_{side}", "rider_torso", H[f"rider_arm_upper_{side}"]),
                  (f"rider_arm_lower_{side}", f"rider_arm_upper_{side}", H[f"rider_arm_lower_{side}"]),
                  (f"rider_prop_{side}", f"rider_arm_lower_{side}", H[f"rider_prop_{side}"])]
    bones = [(n, p, a.map(xy)) for n, p, xy in bones]
    sb = {p[0]: p[0] for p in a.parts if not p[0].endswith("_red")}
    sb.update({"caparison_side": "body", "howdah": "body", "rider_weapon": "rider_prop_r"})
    F, s = "hero_hannibal", heroes.HAN_S
    Q = lambda src, nm, cm, ts=1.0, ev=None: hero_clips.heavier(src, nm, cm, ts, ev, s=s, folder=F)
    idles = [Q("quadruped_idle_sway", "idle_sway", "Hannibal's elephant sways (the quadruped idle, its moves scaled 1.3x)."),
             Q("quadruped_idle_shake", "idle_shake", "Hannibal's elephant shakes its head (the quadruped idle, scaled 1.3x).")]
    walk = Q("quadruped_walk", "walk", "Hannibal's elephant walks (the quadruped walk, FootstepHeavy on the front feet, scaled 1.3x).")
    tusk = Q("quadruped_tusk", "attack_tusk", "Melee blow (attack_1): the elephant's tusk swipe, scaled 1.3x; PrepareAttack, Attack at the impact.")
    deaths = [Q("quadruped_death_collapse", "death_collapse", "Hannibal's elephant collapses (DeathThudStrong), scaled 1.3x."),
              Q("quadruped_death_topple", "death_topple", "Hannibal's elephant topples over (DeathThudStrong), scaled 1.3x.")]
    flinch = Q("quadruped_flinch", "flinch", "Hit reaction of the elephant (the quadruped flinch, scaled 1.3x).")
    # the javelin: wound back behind the head, hurled forward; the javelin kept pointing along the throw
    T = 1.0
    throw = clip(F, "attack_throw", "Ranged attack (attack_0): Hannibal winds a javelin back and hurls it while the elephant rears a little and "
                 "trumpets; PrepareAttack at the wind-up, Attack at the release (the javelin slot empties, a new one is in hand at 0.9).", T, False, {
        "rider_torso": {"rotation": [(0, 0), (0.12, -4), (0.38, 14, "out"), (0.55, -12, "in"), (0.7, -8), (T, 0, "inOut")]},
        "rider_head": {"rotation": [(0, 0), (0.38, -6), (0.55, 4), (T, 0)]},
        "rider_arm_upper_r": {"rotation": [(0, 0), (0.12, 10), (0.38, -130, "out"), (0.55, 50, "in"), (0.7, 40), (T, 0, "inOut")]},
        "rider_arm_lower_r": {"rotation": [(0, 0), (0.38, -30, "out"), (0.55, 0, "in"), (T, 0)]},
        "rider_prop_r": {"rotation": [(0, 0), (0.38, 90, "out"), (0.55, -105, "in"), (0.7, -100), (0.9, 0, "inOut"), (T, 0)]},
        "rider_arm_upper_l": {"rotation": [(0, 0), (0.38, 60, "out"), (0.55, -20, "in"), (T, 0)]},
        "root": {"rotation": [(0, 0), (0.15, -2), (0.4, 6, "out"), (0.6, 0, "in"), (T, 0)], "y": [(0, 0), (0.4, 0.4 * s, "out"), (0.6, 0, "in"), (T, 0)]},
        "head": {"rotation": [(0, 0), (0.4, 10, "out"), (0.6, -4), (T, 0)]},
        "trunk_1": {"rotation": [(0, 0), (0.4, 30, "out"), (0.6, 10), (T, 0)]},
        "trunk_2": {"rotation": [(0, 0), (0.4, 50, "out"), (0.6, 20), (T, 0)]}},
        events=[(0.15, "PrepareAttack"), (0.55, "Attack")],
        slots={"rider_weapon": {"attachment": [{"time": 0, "value": "rider_weapon"}, {"time": 0.55, "value": ""}, {"time": 0.9, "value": "rider_weapon"}]}})
    L = 2.4
    speech = clip(F, "speech", "Hannibal's speech: the elephant rears and trumpets, Hannibal stands in the howdah, raises his javelin "
                  "high and sweeps the far arm at the enemy; a loop starting and ending in the rest pose.", L, True, {
        "root": {"rotation": [(0, 0), (0.6, 9, "out"), (1.1, 7, "inOut"), (1.5, 0, "in"), (1.65, -1), (L, 0)],
                 "x": [(0, 0), (0.6, -0.3 * s, "out"), (1.5, 0, "in"), (L, 0)], "y": [(0, 0), (0.6, 1.0 * s, "out"), (1.1, 0.8 * s), (1.5, 0, "in"), (1.6, 0.06), (L, 0)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.6, 30, "out"), (1.1, 26), (1.5, 0, "in"), (L, 0)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.6, 22, "out"), (1.1, 20), (1.5, 0, "in"), (L, 0)]},
        "head": {"rotation": [(0, 0), (0.6, 16, "out"), (1.1, 12), (1.5, -4), (1.9, 4), (L, 0)]},
        "trunk_1": {"rotation": [(0, 0), (0.6, 45, "out"), (1.1, 40), (1.5, 5), (L, 0)]},
        "trunk_2": {"rotation": [(0, 0), (0.6, 70, "out"), (1.1, 62), (1.5, 10), (L, 0)]},
        "ear": {"rotation": [(0, 0), (0.5, 14), (0.9, -6), (1.3, 12), (1.7, -4), (L, 0)]},
        "rider_torso": {"rotation": [(0, 0), (0.5, 6, "out"), (1.6, 6), (2.1, 0, "inOut"), (L, 0)], "y": [(0, 0), (0.5, 0.5, "out"), (1.8, 0.5), (2.2, 0, "inOut"), (L, 0)]},
        "rider_head": {"rotation": [(0, 0), (0.5, 10, "out"), (1.0, 2), (1.4, 10), (2.0, 0), (L, 0)]},
        "rider_arm_upper_r": {"rotation": [(0, 0), (0.5, 150, "out"), (0.8, 140), (1.1, 150), (1.4, 140), (1.7, 150), (2.2, 0, "inOut"), (L, 0)]},
        "rider_arm_lower_r": {"rotation": [(0, 0), (0.5, -10, "out"), (1.7, -10), (2.2, 0), (L, 0)]},
        "rider_prop_r": {"rotation": [(0, 0), (0.5, -140, "out"), (1.7, -140), (2.2, 0, "inOut"), (L, 0)]},
        "rider_arm_upper_l": {"rotation": [(0, 0), (0.6, 80, "out"), (1.2, 60, "inOut"), (1.7, 85, "inOut"), (2.2, 0, "inOut"), (L, 0)]},
        "rider_arm_lower_l": {"rotation": [(0, 0), (0.6, -10), (1.7, -10), (2.2, 0), (L, 0)]}})
    tank_hero("hero_hannibal", "HeroHannibal", a, bones, sb, "caparison_side",
              "Rig of the hero HeroHannibal from assets/art/units/age2/hero_hannibal.svg (baked by tf_assets): the quadruped bones of the Mammoth and War "
              "Elephant (body, head, ear, trunk_1-2, tail, leg_upper/lower_<f|b><l|r>) placed 1.3x, 0.09 world units per SVG unit (about 28 units tall to the rider's plume at "
              "scale 1), the root at the feet; the rider's bones rider_torso, rider_head, rider_arm_upper/lower_l/r, rider_prop_l/r hang from the body. "
              "Attachments are scaled x3. Slot caparison_side carries the side colour; the \"red\" skin (the AI's, which every hero wears) swaps it for "
              "the AI's red. Slot rider_weapon is the javelin (emptied by the throw at its release).",
              idles, walk, [throw, tusk], deaths, flinch, speech,
              "HeroHannibal (TankUnit hero): the quadruped idles, walk (FootstepHeavy), flinch and deaths (DeathThudStrong) scaled 1.3x, attack_0 the "
              "javelin throw (ranged), attack_1 the tusk swipe (melee), and the speech loop (trigger SpeechMotion).")


def ramnificant():
    sp = hero_clips.speech("hero_ramnificant", "speech", "Ramnificant's speech: the god-king lifts his khopesh to the sun, sweeps the "
                           "crook across the field and tips his horned crown back in disdain; slow and grand, a loop starting and ending "
                           "in the rest pose.", raise_r=160, point_l=95, beckon=False, stomp=False, lean=9, length=2.5, shake=6)
    humanoid_hero("hero_ramnificant", "HeroRamnificant", "MeleeUnit", {"weapon": "prop_r", "offhand": "prop_l", "collar_side": "torso"},
                  "collar_side", ["overhead", "sweep"], sp, " Slot weapon holds the khopesh, offhand (far hand) the crook.")


def rider_bones(D):
    """The Dragoon's horse-and-rider bone layout (age4.DG)."""
    bones = [("root", None, D["root"]), ("horse", "root", D["horse"]), ("horse_tail", "horse", D["horse_tail"]), ("horse_neck", "horse", D["horse_neck"]),
             ("horse_head", "horse_neck", D["horse_head"])]
    for leg in ("bl", "fl", "br", "fr"):
        bones += [("leg_upper_" + leg, "horse", D["leg_upper_" + leg]), ("leg_lower_" + leg, "leg_upper_" + leg, D["leg_lower_" + leg])]
    bones += [("rider_pelvis", "horse", D["rider_pelvis"]), ("rider_torso", "rider_pelvis", D["rider_torso"]), ("rider_head", "rider_torso", D["rider_head"]),
              ("rider_arm_upper_l", "rider_torso", D["rider_arm_upper_l"]), ("rider_arm_lower_l", "rider_arm_upper_l", D["rider_arm_lower_l"]),
              ("rider_prop_l", "rider_arm_lower_l", D["rider_prop_l"]),
              ("rider_arm_upper_r", "rider_torso", D["rider_arm_upper_r"]), ("rider_arm_lower_r", "rider_arm_upper_r", D["rider_arm_lower_r"]),
              ("rider_prop_r", "rider_arm_lower_r", D["rider_prop_r"]), ("rider_leg", "rider_pelvis", D["rider_leg"])]
    return bones


def rider_speech(folder, comment, s, L=2.4):
    """A mounted hero's speech: the horse rears and paws, the rider raises his weapon high (the wrist keeping it
    upright) and sweeps the far arm at the enemy."""
    from clipkit import clip
    return clip(folder, "speech", comment, L, True, {
        "root": {"rotation": [(0, 0), (0.55, 14, "out"), (1.0, 11, "inOut"), (1.4, 0, "in"), (1.55, -1), (L, 0)],
                 "y": [(0, 0), (0.55, 0.9 * s, "out"), (1.0, 0.7 * s), (1.4, 0, "in"), (1.5, 0.05), (L, 0)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.55, 50, "out"), (0.8, 30), (1.0, 55), (1.4, 0, "in"), (L, 0)]},
        "leg_lower_fr": {"rotation": [(0, 0), (0.55, -60, "out"), (0.8, -30), (1.0, -60), (1.4, 0, "in"), (L, 0)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.55, 35, "out"), (0.9, 50), (1.1, 30), (1.4, 0, "in"), (L, 0)]},
        "leg_lower_fl": {"rotation": [(0, 0), (0.55, -50, "out"), (1.1, -40), (1.4, 0, "in"), (L, 0)]},
        "horse_neck": {"rotation": [(0, 0), (0.55, 8, "out"), (1.4, -4, "in"), (1.8, 2), (L, 0)]},
        "horse_head": {"rotation": [(0, 0), (0.55, 12, "out"), (0.9, 4), (1.4, -6), (1.9, 3), (L, 0)]},
        "horse_tail": {"rotation": [(0, 0), (0.6, -20), (1.2, 10), (1.8, -6), (L, 0)]},
        "rider_torso": {"rotation": [(0, 0), (0.55, -10, "out"), (1.4, 4, "in"), (1.8, 6), (L, 0)]},
        "rider_head": {"rotation": [(0, 0), (0.5, 12, "out"), (0.9, 2), (1.3, 12), (1.9, 0), (L, 0)]},
        "rider_arm_upper_r": {"rotation": [(0, 0), (0.5, 150, "out"), (0.8, 136), (1.1, 150), (1.4, 136), (1.7, 150), (2.2, 0, "inOut"), (L, 0)]},
        "rider_arm_lower_r": {"rotation": [(0, 0), (0.5, -10, "out"), (1.7, -10), (2.2, 0), (L, 0)]},
        "rider_prop_r": {"rotation": [(0, 0), (0.5, -120, "out"), (0.8, -110), (1.1, -120), (1.4, -110), (1.7, -120), (2.2, 0, "inOut"), (L, 0)]},
        "rider_arm_upper_l": {"rotation": [(0, 0), (0.6, 80, "out"), (1.2, 60, "inOut"), (1.7, 85, "inOut"), (2.2, 0, "inOut"), (L, 0)]},
        "rider_arm_lower_l": {"rotation": [(0, 0), (0.6, -20), (1.7, -10), (2.2, 0), (L, 0)]}})


def gongas():
    import age4
    a = heroes.gongas()
    bones = [(n, p, a.map(xy)) for n, p, xy in rider_bones(age4.DG)]
    sb = {p[0]: p[0] for p in a.parts if not p[0].endswith("_red")}
    sb.update({"saddle_side": "horse", "rider_weapon": "rider_prop_r"})
    F, s = "hero_gongas", heroes.KHAN_S
    Q = lambda src, nm, cm, ts=1.0, ev=None: hero_clips.heavier("dragoon/" + src, nm, cm, ts, ev, s=s, folder=F, slots=False)
    idles = [Q("idle_breathe", "idle_breathe", "Gongas Kang's horse breathes and the khan waits (the Dragoon's idle, slower, scaled 1.35x).", 1.1),
             Q("idle_paw", "idle_paw", "Gongas Kang's horse paws the ground (the Dragoon's idle, slower, scaled 1.35x).", 1.1)]
    walk = Q("walk", "walk", "Gongas Kang's horse walks (the Dragoon's walk, slower; FootstepHeavy on each contact).", 1.2, {"Footstep": "FootstepHeavy"})
    atts = [Q("attack_slash", "attack_slash", "Sabre cut from a half-rear (the Dragoon's slash, slower, his sabre always in hand); PrepareAttack, Attack at the impact.", 1.15),
            Q("attack_shoot", "attack_lunge", "Sabre lunge: the arm thrown forward level along the Dragoon's carbine aim; PrepareAttack, Attack at 60%.", 1.0)]
    deaths = [Q("death_collapse", "death_collapse", "Gongas Kang's horse collapses under him (DeathThudStrong), slower, scaled 1.35x.", 1.1),
              Q("death_rear", "death_rear", "Gongas Kang's horse rears and falls (DeathThudStrong), scaled 1.35x.", 1.05)]
    flinch = Q("flinch", "flinch", "Hit reaction (the Dragoon's flinch, scaled 1.35x).")
    speech = rider_speech(F, "Gongas Kang's speech: his horse rears and paws the air, the khan raises his sabre high and sweeps his arm at "
                          "the enemy, roaring; a loop starting and ending in the rest pose.", s)
    age, _ = find("hero_gongas")
    write_skeleton(age, "hero_gongas", a, bones, sb,
                   "Rig of the hero HeroGongas from assets/art/units/age3/hero_gongas.svg (baked by tf_assets): the Dragoon's horse-and-rider bones "
                   "(horse, horse_neck, horse_head, horse_tail, leg_upper/lower_<f|b><l|r>; rider_* with rider_pelvis on the horse) placed 1.35x, "
                   "0.09 world units per SVG unit (about 23 units tall to the helmet's tassel at scale 1), the root at the feet. Attachments are scaled x3. Slot saddle_side "
                   "carries the side colour; the \"red\" skin (the AI's, which every hero wears) swaps it for the AI's red. Slot rider_weapon is the sabre.",
                   red="saddle_side")
    controller("hero_gongas", "hero_gongas", "HeroGongas (MeleeUnit hero): the Dragoon's idles, walk (FootstepHeavy), flinch and deaths "
               "(DeathThudStrong) made slower and scaled 1.35x, attacks the sabre cut and the lunge, and the speech loop (trigger SpeechMotion).",
               idles, walk, atts, deaths, flinch, "units/common/none", speech=speech)
    battle_fsm("HeroGongas", "MeleeUnit", "hero_gongas", idles, walk, atts, deaths, speech, attack_variants=2)


def leon():
    sp = hero_clips.speech("hero_leon", "speech", "Leon the Lord's speech: raises his great sword high in salute, sweeps the far arm "
                           "across his ranks and throws his lion-crowned head back as he roars, then stamps; a loop starting and ending in "
                           "the rest pose.", raise_r=165, point_l=70, beckon=True, stomp=True, lean=7, length=2.4, shake=10)
    humanoid_hero("hero_leon", "HeroLeon", "MeleeUnit", {"weapon": "prop_r", "mantle": "torso", "surcoat_side": "torso"}, "surcoat_side",
                  ["overhead", "sweep"], sp, " Slot weapon holds the great sword, mantle (on the torso) the lion-pelt mantle.")


def rasputin():
    sp = hero_clips.speech("hero_rasputin", "speech", "Rasputin's speech: lifts his orb-crowned staff high and sways, the far hand weaving "
                           "a beckoning spell at the enemy, head thrown back in a wild laugh; a loop starting and ending in the rest pose.",
                           raise_r=155, point_l=85, beckon=True, stomp=False, lean=10, length=2.6, shake=18)
    humanoid_hero("hero_rasputin", "HeroRasputin", "MeleeUnit", {"weapon": "prop_r", "stole_side": "torso"}, "stole_side",
                  ["overhead", "thrust"], sp, " Slot weapon holds the staff.")


def stalisov():
    import age7
    from clipkit import clip
    a = heroes.stalisov()
    T, H = age7.JG, heroes.ST_J
    bones = [("root", None, T["root"]), ("tracks", "root", T["tracks"])] + [(f"wheel_{i}", "tracks", T[f"wheel_{i}"]) for i in range(1, 5)]
    bones += [("hull", "root", T["hull"]), ("turret", "hull", T["turret"]), ("barrel", "turret", T["barrel"]),
              ("cmdr_torso", "turret", H["cmdr_torso"]), ("cmdr_head", "cmdr_torso", H["cmdr_head"]),
              ("cmdr_arm_upper_r", "cmdr_torso", H["cmdr_arm_upper_r"]), ("cmdr_arm_lower_r", "cmdr_arm_upper_r", H["cmdr_arm_lower_r"])]
    bones = [(n, p, a.map(xy)) for n, p, xy in bones]
    sb = {p[0]: p[0] for p in a.parts if not p[0].endswith("_red")}
    sb["skirt_side"] = "hull"
    F, s = "hero_stalisov", heroes.STAL_S
    Q = lambda src, nm, cm, ts=1.0, ev=None: hero_clips.heavier("juggernaut/" + src, nm, cm, ts, ev, s=s, folder=F)
    idles = [Q("idle_hum", "idle_hum", "Stalisov's tank idles, rumbling (the Juggernaut's idle, scaled 1.4x, slower).", 1.1),
             Q("idle_scan", "idle_scan", "Stalisov's tank swings its turret over the field (the Juggernaut's idle, scaled 1.4x, slower).", 1.1)]
    walk = Q("walk", "walk", "Stalisov's tank rolls forward, road wheels turning (FootstepHeavy back and front), scaled 1.4x, slower.", 1.1)
    shot = Q("attack_shot", "attack_shot", "Ranged attack (attack_0): the great gun fires with a heavy recoil (the Juggernaut's shot, scaled 1.4x); PrepareAttack, Attack at the shot.", 1.1)
    blast = Q("attack_blast", "attack_blast", "Melee attack (attack_1): the point-blank blast with the hull lurching forward (the Juggernaut's, scaled 1.4x); PrepareAttack, Attack.", 1.1)
    deaths = [Q("death_burst", "death_burst", "Stalisov's tank bursts, the turret thrown up (DeathThudStrong), scaled 1.4x.", 1.1),
              Q("death_nosedive", "death_nosedive", "Stalisov's tank noses into the ground (DeathThudStrong), scaled 1.4x.", 1.1)]
    flinch = Q("flinch", "flinch", "Hit reaction of the tank (scaled 1.4x).")
    L = 2.4
    speech = clip(F, "speech", "Stalisov's speech: the commander rises in the hatch and shakes his fist at the enemy, then points; the turret "
                  "swings round to the enemy and the great gun lifts, the hull rocking on its tracks; a loop starting and ending in the rest pose.", L, True, {
        "cmdr_torso": {"y": [(0, 0), (0.4, 0.7 * s, "out"), (2.0, 0.7 * s), (2.3, 0, "inOut"), (L, 0)],
                       "rotation": [(0, 0), (0.5, 8, "out"), (1.0, 2), (1.5, 8), (2.0, 0), (L, 0)]},
        "cmdr_head": {"rotation": [(0, 0), (0.5, 12, "out"), (0.8, 4), (1.1, 12), (1.6, -4), (2.1, 0), (L, 0)]},
        "cmdr_arm_upper_r": {"rotation": [(0, 0), (0.45, 130, "out"), (0.65, 110), (0.85, 130), (1.05, 110), (1.3, 95, "inOut"), (1.9, 95), (2.2, 0, "inOut"), (L, 0)]},
        "cmdr_arm_lower_r": {"rotation": [(0, 0), (0.45, 60, "out"), (0.65, 80), (0.85, 60), (1.05, 80), (1.3, 0, "inOut"), (1.9, 0), (2.2, 0), (L, 0)]},
        "turret": {"rotation": [(0, 0), (0.6, 3, "inOut"), (1.4, -2, "inOut"), (2.0, 0, "inOut"), (L, 0)]},
        "barrel": {"rotation": [(0, 0), (0.7, 10, "out"), (1.6, 10), (2.1, 0, "inOut"), (L, 0)]},
        "hull": {"rotation": [(0, 0), (0.3, 1.2), (0.7, -0.8), (1.1, 1.0), (1.5, -0.6), (1.9, 0.6), (L, 0)], "y": [(0, 0), (0.35, 0.12), (0.8, -0.06), (1.3, 0.1), (L, 0)]}})
    tank_hero("hero_stalisov", "HeroStalisov", a, bones, sb, "skirt_side",
              "Rig of the hero HeroStalisov from assets/art/units/age6/hero_stalisov.svg (baked by tf_assets): the Juggernaut's tank bones (tracks, "
              "wheel_1-4, hull, turret, barrel) placed 1.4x, 0.09 world units per SVG unit (about 20 units tall to the commander's cap at scale 1), the root at the ground; the "
              "commander's bones cmdr_torso, cmdr_head, cmdr_arm_upper/lower_r hang from the turret. Attachments are scaled x3. Slot skirt_side carries "
              "the side colour; the \"red\" skin (the AI's, which every hero wears) swaps it for the AI's red.",
              idles, walk, [shot, blast], deaths, flinch, speech,
              "HeroStalisov (TankUnit hero): the Juggernaut's idles, drive (FootstepHeavy), flinch and deaths (DeathThudStrong) scaled 1.4x, attack_0 the "
              "great gun's shot (ranged), attack_1 the point-blank blast (melee), and the speech loop (trigger SpeechMotion) of the commander in the hatch.")


def voltornator():
    import age7
    a = heroes.voltornator()
    T, V = age7.TI, heroes.VOLT_J
    names = ["root", "pelvis", "body", "head", "arm_upper_l", "arm_lower_l", "arm_upper_r", "arm_lower_r", "leg_upper_l", "leg_lower_l",
             "leg_upper_r", "leg_lower_r"]
    parent = {"pelvis": "root", "body": "pelvis", "head": "body", "arm_upper_l": "body", "arm_lower_l": "arm_upper_l", "arm_upper_r": "body",
              "arm_lower_r": "arm_upper_r", "leg_upper_l": "pelvis", "leg_lower_l": "leg_upper_l", "leg_upper_r": "pelvis", "leg_lower_r": "leg_upper_r"}
    bones = [(n, parent.get(n), T[n]) for n in names] + [("laser_point", "arm_lower_r", V["laser_point"]), ("blast_point", "root", V["blast_point"])]
    bones = [(n, p, a.map(xy)) for n, p, xy in bones]
    sb = {p[0]: p[0] for p in a.parts if not p[0].endswith("_red")}
    sb.update({"plate_side": "body", "eye_flare": "head", "coil_l": "body", "coil_r": "body"})
    F, s = "hero_voltornator", heroes.VOLT_S
    Q = lambda src, nm, cm, ts=1.0, ev=None, extra=(): hero_clips.heavier(src, nm, cm, ts, ev, s=s, folder=F, extra=extra)
    idles = [Q("walker_idle_hum", "idle_hum", "Voltornator hums, its coils charged (the walker idle, scaled 1.2x)."),
             Q("walker_idle_scan", "idle_scan", "Voltornator scans the field (the walker idle, scaled 1.2x).", 1.1)]
    walk = Q("walker_walk", "walk", "Voltornator strides (the walker walk, FootstepHeavy on each front foot, scaled 1.2x).")
    atts = [Q("walker_stomp", "attack_stomp", "attack_0, the volt stomp: lifts a foot (LiftFoot), brings it down (DroppingFoot) and discharges at the impact "
              "(Attack: the laser from laser_point and the blast at blast_point); PrepareAttack at the wind-up (the walker stomp, scaled 1.2x)."),
            Q("titan/attack_eye_laser", "attack_bolt", "attack_1, the volt bolt: braces a foot (LiftFoot, DroppingFoot), aims the cannon (PrepareAttack) and fires "
              "(Attack at 60%, eye_flare shown for 0.3 s) (the Titan's laser, scaled 1.2x).")]
    deaths = [Q("walker_death_kneel", "death_kneel", "Voltornator's knees buckle (DeathThudWeak as they strike) and it crashes down (DeathThudStrong), scaled 1.2x.",
                extra=[(0.5, "DeathThudWeak")]),
              Q("walker_death_topple", "death_topple", "Voltornator topples (DeathThudStrong), scaled 1.2x.")]
    flinch = Q("walker_flinch", "flinch", "Hit reaction of the machine (scaled 1.2x).")
    speech = hero_clips.speech(F, "speech", "Voltornator's speech: raises the volt cannon to the sky, sweeps the claw at the enemy, throws its horned "
                               "head back and stamps, coils crackling; a loop starting and ending in the rest pose.", raise_r=120, point_l=70,
                               beckon=True, stomp=True, lean=5, length=2.4, shake=10, lower_r=8,
                               rest={"arm_upper_r": 0, "arm_lower_r": 0, "arm_upper_l": 0, "arm_lower_l": 0})
    age, _ = find("hero_voltornator")
    write_skeleton(age, "hero_voltornator", a, bones, sb,
                   "Rig of the hero HeroVoltornator from assets/art/units/age7/hero_voltornator.svg (baked by tf_assets): the walker bones of the Titan "
                   "(pelvis, body, head, arm_upper/lower_l/r with the near forearm the volt cannon, leg_upper/lower_l/r) placed 1.2x, 0.09 world units "
                   "per SVG unit (about 31 units tall at scale 1), the root at the feet. Spawn-point bones: laser_point (the cannon's muzzle, on "
                   "arm_lower_r) and blast_point (on the ground ahead of the feet, on the root). Attachments are scaled x3. Slot plate_side carries "
                   "the side colour; the \"red\" skin (the AI's, which every hero wears) swaps it for the AI's red. Slot eye_flare is shown only "
                   "while the volt bolt fires.", hidden=("eye_flare",), red="plate_side")
    controller("hero_voltornator", "hero_voltornator", "HeroVoltornator (VoltGeneral hero, the MeleeUnit contract with the stomp's foot events): the walker "
               "idles and walk (FootstepHeavy) scaled 1.2x, attack_0 the volt stomp (PrepareAttack, LiftFoot, DroppingFoot, Attack), attack_1 the volt "
               "bolt (PrepareAttack, LiftFoot, DroppingFoot, Attack), deaths (DeathThudWeak at the knees, DeathThudStrong), and the speech loop "
               "(trigger SpeechMotion).", idles, walk, atts, deaths, flinch, "units/common/none", speech=speech)
    battle_fsm("HeroVoltornator", "MeleeUnit", "hero_voltornator", idles, walk, atts, deaths, speech, attack_variants=2)


def hades():
    sp = hero_clips.speech("hero_hades", "speech", "Hades' speech: lifts his two-pronged staff high, beckons the enemy to the underworld "
                           "with a slow sweep of his pale hand and tips his crowned head back in a cold laugh, swaying like smoke; a loop "
                           "starting and ending in the rest pose.", raise_r=150, point_l=88, beckon=True, stomp=False, lean=8, length=2.8, shake=8)
    humanoid_hero("hero_hades", "HeroHades", "MeleeUnit", {"weapon": "prop_r", "cape": "torso", "sash_side": "torso"}, "sash_side",
                  ["thrust", "jab"], sp, " Slot weapon holds the two-pronged staff, cape (on the torso) his cloak. Slot head has two "
                  "attachments: \"head\" (the default: spiked iron crown) and \"head_flaming\" (a crown of blue flame), swapped by the "
                  "Chimera (targetSlot \"head\", attachmentPath \"head_flaming\").",
                  variants={"head": {"head": "head", "head_flaming": "head_flaming"}})


DATA_FN = {"hero_hades": hades, "hero_voltornator": voltornator, "hero_stalisov": stalisov, "hero_rasputin": rasputin, "hero_leon": leon, "hero_brom": brom, "hero_gerard": gerard, "hero_hannibal": hannibal, "hero_ramnificant": ramnificant, "hero_gongas": gongas}

if __name__ == "__main__":
    what, names = sys.argv[1], sys.argv[2:] or list(DATA_FN)
    (art if what == "art" else data)(names)
