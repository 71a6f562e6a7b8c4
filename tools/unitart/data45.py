import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Rigs, clips and controllers of the age 4 and age 5 units (after baking their art: see README.md), their battle
# state machines (data/anim/unitfsm/<Template>.controller.json, with the state hooks of their unit kinds) and the
# rig, clip, skin, icon and sound fields of their unit templates (data/templates/units/age4.json, age5.json).
#   python3 data45.py            # everything
import sys, json
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import *
from humanoid import J
from clipkit import controller, DATA
import clips45, age1

ANIM = REPO + "/data/anim"
COMMON = {"idle_0": "units/common/humanoid_idle_breathe", "idle_1": "units/common/humanoid_idle_look",
          "idle_2": "units/common/humanoid_idle_heft", "walk": "units/common/humanoid_walk",
          "flinch": "units/common/humanoid_flinch", "none": "units/common/none",
          "death_0": "units/common/humanoid_death_back", "death_1": "units/common/humanoid_death_front"}
QUAD = {"idle_0": "units/common/quadruped_idle_sway", "idle_1": "units/common/quadruped_idle_shake", "walk": "units/common/quadruped_walk",
        "attack_0": "units/common/quadruped_stomp", "attack_1": "units/common/quadruped_tusk", "death_0": "units/common/quadruped_death_collapse",
        "death_1": "units/common/quadruped_death_topple", "flinch": "units/common/quadruped_flinch", "none": "units/common/none"}
BODY = {"arm_lower_l", "arm_upper_l", "leg_lower_l", "leg_upper_l", "pelvis", "leg_lower_r", "leg_upper_r", "torso", "head", "arm_lower_r", "arm_upper_r"}
CMT = ("Rig from assets/art/units/{age}/{unit}.svg (baked by tf_assets): bones at the part joints, 0.09 world units per SVG unit "
       "(about {h} units tall at scale 1), the root at the ground. Attachments are scaled x3: the atlas is baked at 3 px per SVG "
       "unit and read at 100 px per world unit. Slot {side} carries the side colour; the \"red\" skin swaps it for the AI's red.")

def humanoid(age, unit, art, extra, side, h, more="", bones=None, hidden=()):
    bones = bones or [(n, p, J[k]) for n, p, k in HUMANOID_BONES]
    sb = {p: p for p in BODY}
    sb.update(extra)
    write_skeleton(age, unit, art, bones, sb, CMT.format(age=age, unit=unit, h=h, side=side) + more, hidden, red=side)

# --- the game's battle state machines ---------------------------------------------------------------------
def fsm(template, kind, unit, idles, walk, attacks, deaths, walk_sound=None, attack_variants=1):
    """The battle controller of a unit template: parameters and transitions as the unit kinds drive them, hooks
    picking idles and deaths, ending attacks (UnitAttackBehaviour) and, for machines, the engine sound of the walk."""
    P = [{"name": "speed", "type": "float", "default": 0}, {"name": "idleSpeed", "type": "float", "default": 1},
         {"name": "attackSpeed", "type": "float", "default": 1}, {"name": "deathSpeed", "type": "float", "default": 1},
         {"name": "attack", "type": "trigger"}, {"name": "rangedAttack", "type": "trigger"}, {"name": "death", "type": "trigger"},
         {"name": "attackType", "type": "int", "default": 0}, {"name": "deathType", "type": "int", "default": 0},
         {"name": "idleType", "type": "int", "default": 0}]
    weights = {1: [100], 2: [70, 30], 3: [70, 15, 15]}[len(idles)]
    S = []
    for i, c in enumerate(idles):
        hooks = []
        if i == 0:
            hooks = [{"type": "UnitIdleBehavior", "idleAnimationsProbability": weights},
                     {"type": "UnitSetup", "deathAnimationsProbability": [50, 50], "deathSpeed": True}]
        S.append({"name": f"idle_{i}", "clip": c, "speedParameter": "idleSpeed", "hooks": hooks})
    wh = [{"type": "UnitWalkBehavior"}]
    if walk_sound: wh.append({"type": "AnimationSound", "clip": walk_sound})
    S.append({"name": "walk", "clip": walk, "speedParameter": "speed", "hooks": wh})
    for i, c in enumerate(attacks):
        S.append({"name": f"attack_{i}", "clip": c, "speedParameter": "attackSpeed", "hooks": [{"type": "UnitAttackBehaviour", "movingAttack": False}]})
    for i, c in enumerate(deaths):
        S.append({"name": f"death_{i}", "clip": c, "speedParameter": "deathSpeed", "hooks": []})
    T = [{"from": "Any State", "to": "death_1", "conditions": [{"parameter": "death"}, {"parameter": "deathType", "mode": "Equals", "threshold": 1}]},
         {"from": "Any State", "to": "death_0", "conditions": [{"parameter": "death"}]}]
    for s in [f"idle_{i}" for i in range(len(idles))] + ["walk"]:
        if kind in ("RangedUnit", "ThrowingUnit"):
            T.append({"from": s, "to": "attack_0", "conditions": [{"parameter": "rangedAttack"}]})
        elif kind in ("RangedMeleeUnit", "TankUnit"):
            T.append({"from": s, "to": "attack_1", "conditions": [{"parameter": "attack"}]})
            T.append({"from": s, "to": "attack_0", "conditions": [{"parameter": "rangedAttack"}]})
        else:
            if attack_variants > 1:
                T.append({"from": s, "to": "attack_1", "conditions": [{"parameter": "attack"}, {"parameter": "attackType", "mode": "Equals", "threshold": 1}]})
            T.append({"from": s, "to": "attack_0", "conditions": [{"parameter": "attack"}]})
        if s == "walk":
            T.append({"from": s, "to": "idle_0", "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.001}]})
        else:
            T.append({"from": s, "to": "walk", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.001}]})
    for i in range(1, len(idles)):
        T.append({"from": "idle_0", "to": f"idle_{i}", "conditions": [{"parameter": "idleType", "mode": "Equals", "threshold": i}], "hasExitTime": True, "exitTime": 0.99})
        T.append({"from": f"idle_{i}", "to": "idle_0", "conditions": [], "hasExitTime": True, "exitTime": 1.0})
    for i in range(len(attacks)):
        T.append({"from": f"attack_{i}", "to": "idle_0", "conditions": [], "hasExitTime": True, "exitTime": 1.0})
    doc = {"comment": f"{template} ({kind}): battle state machine over the clips of {unit}; written by tools/unitart/data45.py.",
           "parameters": P, "layers": [{"name": "Base", "defaultState": "idle_0", "states": S, "transitions": T}]}
    with open(f"{ANIM}/unitfsm/{template}.controller.json", "w") as fh:
        fh.write(json.dumps(doc, indent=1) + "\n")

def deal(clip_path):
    """A copy of a clip with its blow events as "DealDamage" (what RangedMeleeUnit and TankUnit answer)."""
    d = json.load(open(f"{ANIM}/{clip_path}.clip.json"))
    d["comment"] = f"{clip_path} with its blow events as \"DealDamage\" (generated for the unit kinds)"
    for e in d.get("events", []):
        if e["function"] == "Attack": e["function"] = "DealDamage"
    name = clip_path.replace("/", "_") + "_deal"
    with open(f"{ANIM}/unitfsm/clips/{name}.clip.json", "w") as fh:
        fh.write(json.dumps(d, indent=1) + "\n")
    return f"unitfsm/clips/{name}"

def both(template, kind, unit, comment, idles, walk, attacks, deaths, flinch, none, walk_sound=None, attack_variants=1, dealing=False):
    controller(unit, unit, comment, idles, walk, attacks, deaths, flinch, none)
    game_attacks = [deal(a) for a in attacks] if dealing else attacks
    fsm(template, kind, unit, idles, walk, game_attacks, deaths, walk_sound, attack_variants)
    return game_attacks[0]

H3 = lambda: [COMMON["idle_0"], COMMON["idle_1"], COMMON["idle_2"]]
D2 = lambda: [COMMON["death_0"], COMMON["death_1"]]

# --- the units ----------------------------------------------------------------------------------------------
def age4():
    import age4 as A
    out = {}
    art = A.musketeer(); K = clips45.musketeer()
    humanoid("age4", "musketeer", art, {"cartridge_box": "pelvis", "coat_side": "torso", "weapon": "prop_r"}, "coat_side", 11.0)
    out["Musketeer"] = both("Musketeer", "GunUnit", "musketeer", "Musketeer (GunUnit): shared humanoid idles, walk, flinch and deaths; attack_0 the standing shot, attack_1 the kneeling shot (one Attack each).",
                            H3(), COMMON["walk"], [K["attack_0"], K["attack_1"]], D2(), COMMON["flinch"], COMMON["none"], attack_variants=2)
    art = A.grenadier()
    humanoid("age4", "grenadier", art, {"pouch": "pelvis", "coat_side": "torso", "match_tube": "prop_l", "weapon": "prop_r"}, "coat_side", 12.0,
             " Slot weapon is the grenade in hand (the throw clips empty it at the release).")
    out["Grenadier"] = both("Grenadier", "ThrowingUnit", "grenadier", "Grenadier (ThrowingUnit): shared humanoid idles, walk, flinch and deaths; attacks throw_overhand and throw_lob (the grenade in slot weapon).",
                            H3(), COMMON["walk"], ["units/common/throw_overhand", "units/common/throw_lob"], D2(), COMMON["flinch"], COMMON["none"])
    art = A.cannoneer(); K = clips45.cannoneer(); C = A.CN
    bones = [("root", None, C["root"]), ("crew", "root", C["crew"])] + [(n, "crew" if p == "root" else p, J[k]) for n, p, k in HUMANOID_BONES if n != "root"]
    bones += [("cannon", "root", C["cannon"]), ("barrel", "cannon", C["barrel"]), ("wheel", "cannon", C["wheel"])]
    humanoid("age4", "cannoneer", art, {"rammer": "torso", "coat_side": "torso", "weapon": "prop_r", "cannon": "cannon", "barrel": "barrel", "wheel": "wheel"},
             "coat_side", 11.0, " The gunner hangs from the crew bone (the humanoid bones below it); the field gun (cannon, barrel, wheel) from the root.", bones=bones)
    out["Cannoneer"] = both("Cannoneer", "RangedUnit", "cannoneer", "Cannoneer (RangedUnit): the gunner's shared idles and flinch, a walk rolling the gun, two cannon shots (Attack at the shot), deaths on the crew bone (DeathThudWeak).",
                            H3(), K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], COMMON["flinch"], COMMON["none"])
    art = A.dragoon(); D = A.DG; K = clips45.dragoon()
    bones = [("root", None, D["root"]), ("horse", "root", D["horse"]), ("horse_tail", "horse", D["horse_tail"]), ("horse_neck", "horse", D["horse_neck"]),
             ("horse_head", "horse_neck", D["horse_head"])]
    for leg in ("bl", "fl", "br", "fr"):
        bones += [("leg_upper_" + leg, "horse", D["leg_upper_" + leg]), ("leg_lower_" + leg, "leg_upper_" + leg, D["leg_lower_" + leg])]
    bones += [("rider_pelvis", "horse", D["rider_pelvis"]), ("rider_torso", "rider_pelvis", D["rider_torso"]), ("rider_head", "rider_torso", D["rider_head"]),
              ("rider_arm_upper_l", "rider_torso", D["rider_arm_upper_l"]), ("rider_arm_lower_l", "rider_arm_upper_l", D["rider_arm_lower_l"]),
              ("rider_prop_l", "rider_arm_lower_l", D["rider_prop_l"]),
              ("rider_arm_upper_r", "rider_torso", D["rider_arm_upper_r"]), ("rider_arm_lower_r", "rider_arm_upper_r", D["rider_arm_lower_r"]),
              ("rider_prop_r", "rider_arm_lower_r", D["rider_prop_r"]), ("rider_leg", "rider_pelvis", D["rider_leg"])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb.update({"shabraque_side": "horse", "rider_weapon": "rider_prop_r", "sabre": "rider_prop_r"})
    write_skeleton("age4", "dragoon", art, bones, sb, CMT.format(age="age4", unit="dragoon", h=13.5, side="shabraque_side") +
                   " Horse bones horse, horse_neck, horse_head, horse_tail, leg_upper/lower_<f|b><l|r>; rider bones rider_* (rider_pelvis on the horse). Slot sabre is empty until the slash draws it.",
                   hidden=("sabre",), red="shabraque_side")
    out["Dragoon"] = both("Dragoon", "RangedMeleeUnit", "dragoon", "Dragoon (RangedMeleeUnit): attack_0 the carbine shot (far targets), attack_1 the sabre cut from a half-rear (close ones); idles, walk, deaths of its own; the Hit layer plays the flinch.",
                          [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], K["flinch"], K["none"], dealing=True)
    art = A.ironclad(); T = A.IC; K = clips45.ironclad()
    bones = [("root", None, T["root"]), ("hull", "root", T["hull"]), ("wheel_back", "hull", T["wheel_back"]), ("wheel_front", "hull", T["wheel_front"]),
             ("funnel", "hull", T["funnel"]), ("gun", "hull", T["gun"]), ("ram", "hull", T["ram"])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb["band_side"] = "hull"
    write_skeleton("age4", "ironclad", art, bones, sb, CMT.format(age="age4", unit="ironclad", h=16.5, side="band_side") +
                   " Bones: hull, wheel_back, wheel_front (roll with -), funnel, gun (the bow gun, + raises it), ram.", red="band_side")
    out["Ironclad"] = both("Ironclad", "SpecialUnit", "ironclad", "Ironclad (SpecialUnit): thrumming idles, a rolling walk (FootstepHeavy), the rear-and-slam area blow (PrepareAttack, LiftFoot, DroppingFoot, Attack) and the bow gun (attack_1), deaths (DeathThudStrong); the Hit layer plays the flinch.",
                           [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], K["flinch"], K["none"],
                           walk_sound="steam_chuff", attack_variants=2)
    return out

def age5():
    import age5 as A
    out = {}
    art = A.sniper(); K = clips45.sniper()
    humanoid("age5", "sniper", art, {"coat_side": "torso", "binoculars": "torso", "weapon": "prop_r"}, "coat_side", 11.0)
    out["Sniper"] = both("Sniper", "GunUnit", "sniper", "Sniper (GunUnit): shared humanoid idles, walk, flinch and deaths; attack_0 the kneeling aimed shot, attack_1 the standing shot (one Attack each).",
                         H3(), COMMON["walk"], [K["attack_0"], K["attack_1"]], D2(), COMMON["flinch"], COMMON["none"], attack_variants=2)
    art = A.rifleman(); K = clips45.rifleman()
    humanoid("age5", "rifleman", art, {"pack": "torso", "tunic_side": "torso", "weapon": "prop_r"}, "tunic_side", 11.2)
    out["Rifleman"] = both("Rifleman", "GunUnit", "rifleman", "Rifleman (GunUnit): shared humanoid idles, walk, flinch and deaths; attack_0 three rounds standing, attack_1 three rounds kneeling (three Attack events each).",
                           H3(), COMMON["walk"], [K["attack_0"], K["attack_1"]], D2(), COMMON["flinch"], COMMON["none"], attack_variants=2)
    art = A.rocket_trooper(); K = clips45.rocket_trooper()
    humanoid("age5", "rocket_trooper", art, {"rocket_rack": "torso", "tunic_side": "torso", "weapon": "prop_r", "rocket": "prop_r"}, "tunic_side", 11.0,
             " Slot rocket is the rocket in the tube (the launch clips empty it at the shot and load it again).")
    out["RocketTrooper"] = both("RocketTrooper", "RangedUnit", "rocket_trooper", "Rocket Trooper (RangedUnit): shared humanoid idles, walk, flinch and deaths; attack_0 the level launch, attack_1 the high launch (Attack at the launch).",
                                H3(), COMMON["walk"], [K["attack_0"], K["attack_1"]], D2(), COMMON["flinch"], COMMON["none"])
    art = A.tank(); T = A.TK; K = clips45.tank()
    bones = [("root", None, T["root"]), ("hull", "root", T["hull"]), ("treads", "hull", T["treads"]), ("wheel_back", "hull", T["wheel_back"]),
             ("wheel_front", "hull", T["wheel_front"]), ("gun", "hull", T["gun"]), ("mg", "hull", T["mg"])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb["panel_side"] = "hull"
    write_skeleton("age5", "tank", art, bones, sb, CMT.format(age="age5", unit="tank", h=10.0, side="panel_side") +
                   " Bones: hull, treads (the track's ground run, slid back in the walk), wheel_back, wheel_front, gun (the sponson gun, + raises it), mg (the bow machine gun).", red="panel_side")
    out["Tank"] = both("Tank", "TankUnit", "tank", "Tank (TankUnit): idling and traversing, a grinding walk (FootstepHeavy), attack_0 the sponson gun (far targets, one blow event), attack_1 the machine-gun burst (close ones, three blow events), deaths (DeathThudStrong); the Hit layer plays the flinch.",
                       [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], K["flinch"], K["none"], dealing=True)
    art = A.walker(); M = A.WK
    bones = [("root", None, M["root"]), ("body", "root", M["body"]), ("tail", "body", M["tail"]), ("head", "body", M["head"]),
             ("ear", "head", M["ear"]), ("trunk_1", "head", M["trunk_1"]), ("trunk_2", "trunk_1", M["trunk_2"])]
    for leg in ("bl", "fl", "br", "fr"):
        bones += [("leg_upper_" + leg, "body", M["leg_upper_" + leg]), ("leg_lower_" + leg, "leg_upper_" + leg, M["leg_lower_" + leg])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb["plate_side"] = "body"
    write_skeleton("age5", "walker", art, bones, sb, CMT.format(age="age5", unit="walker", h=19.5, side="plate_side") +
                   " The big-quadruped layout (body, head = the cab, ear = the vent hatch, trunk_1-2 = the gun barrel, tail = the exhaust, leg_upper/lower_<f|b><l|r>), so the shared quadruped clips in units/common drive it.", red="plate_side")
    out["Walker"] = both("Walker", "SpecialUnit", "walker", "Walker (SpecialUnit): the shared quadruped idles, walk (FootstepHeavy), stamp (PrepareAttack, LiftFoot, DroppingFoot, Attack) and barrel swipe, deaths (DeathThudStrong); the Hit layer plays the flinch.",
                         [QUAD["idle_0"], QUAD["idle_1"]], QUAD["walk"], [QUAD["attack_0"], QUAD["attack_1"]], [QUAD["death_0"], QUAD["death_1"]], QUAD["flinch"], QUAD["none"],
                         walk_sound="walker_clank", attack_variants=2)
    return out

# --- the unit templates -------------------------------------------------------------------------------------
UNIT_OF = {"Musketeer": "musketeer", "Grenadier": "grenadier", "Cannoneer": "cannoneer", "Dragoon": "dragoon", "Ironclad": "ironclad",
           "Sniper": "sniper", "Rifleman": "rifleman", "RocketTrooper": "rocket_trooper", "Tank": "tank", "Walker": "walker"}
# Sounds and the animation-variant counts that follow from the clips (numbers of attack variants and of blow
# events per clip); the balance numbers are left as they are.
LOOKS = {
    "Musketeer": {"attackSounds": ["musket_shot"], "preAttackSounds": ["musket_cock"], "lightDeathThudSounds": ["club_thud"], "numberOfAttacks": 2, "attackEventsPerAnim": 1},
    "Grenadier": {"rangedAttackSounds": ["grenade_toss"], "preRangedAttackSounds": ["fuse_hiss"], "lightDeathThudSounds": ["club_thud"]},
    "Cannoneer": {"rangedAttackSounds": ["cannon_boom"], "preRangedAttackSounds": ["fuse_hiss"], "lightDeathThudSounds": ["club_thud"]},
    "Dragoon": {"rangedAttackSounds": ["musket_shot"], "meleeAttackSounds": ["sabre_slash"], "preMeleeAttackSounds": ["horse_neigh"],
                "heavyDeathThudSounds": ["heavy_thud"], "lightDeathThudSounds": ["club_thud"]},
    "Ironclad": {"meleeAttackSounds": ["cannon_boom"], "preMeleeAttackSounds": ["steam_whistle"], "liftingFootSounds": ["steam_hiss"],
                 "droppingFootSounds": ["metal_crash"], "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["steam_chuff"], "numberOfAttacks": 2},
    "Sniper": {"attackSounds": ["rifle_shot"], "preAttackSounds": ["rifle_bolt"], "lightDeathThudSounds": ["club_thud"], "numberOfAttacks": 2, "attackEventsPerAnim": 1},
    "Rifleman": {"attackSounds": ["rifle_shot"], "preAttackSounds": ["rifle_bolt"], "lightDeathThudSounds": ["club_thud"], "numberOfAttacks": 2, "attackEventsPerAnim": 3},
    "RocketTrooper": {"rangedAttackSounds": ["rocket_launch"], "preRangedAttackSounds": ["rocket_load"], "lightDeathThudSounds": ["club_thud"]},
    "Tank": {"rangedAttackSounds": ["cannon_boom"], "meleeAttackSounds": ["machine_gun"], "heavyDeathThudSounds": ["metal_crash"],
             "lightDeathThudSounds": ["metal_clank"], "attackEventsPerMeleeAnim": 3},
    "Walker": {"meleeAttackSounds": ["cannon_boom"], "preMeleeAttackSounds": ["steam_whistle"], "liftingFootSounds": ["steam_hiss"],
               "droppingFootSounds": ["metal_crash"], "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["metal_clank"], "numberOfAttacks": 2},
}
MACHINES = {"Ironclad", "Tank", "Walker"}
# Child transforms at the guns (template space, where the unit's front is -x: x = -(svg x - root x) * 0.09,
# y = (root y - svg y) * 0.09, before the unit's scale): the shot or the muzzle flash starts there.
CHILDREN = {"Musketeer": {"Muzzle": [-9.0, 6.6, 0]}, "Sniper": {"Muzzle": [-7.5, 5.6, 0]}, "Rifleman": {"Muzzle": [-8.0, 6.6, 0]},
            "Grenadier": {"Muzzle": [-2.5, 9.0, 0]}, "Cannoneer": {"Muzzle": [-13.3, 3.6, 0]}, "RocketTrooper": {"Muzzle": [-7.5, 7.2, 0]},
            "Dragoon": {"Muzzle": [-5.5, 9.6, 0], "Blood": [0, 9, 0]}, "Tank": {"Muzzle": [-6.3, 5.0, 0], "Blood": [0, 5, 0]},
            "Ironclad": {"Laser": [-11.3, 6.4, 0], "Muzzle": [-11.3, 6.4, 0]}, "Walker": {"Laser": [-9.5, 3.0, 0], "Muzzle": [-9.5, 3.0, 0]}}

def templates(age, attack_clips):
    path = f"{REPO}/data/templates/units/{age}.json"
    doc = json.load(open(path))
    for t in doc["templates"]:
        name = t["name"]
        unit = UNIT_OF[name]
        comps = t["components"]
        for c in comps:
            if c["type"] == "SkeletonRenderer":
                c["skeleton"] = f"units/{unit}/{unit}"
                c["flipX"] = True   # the rigs face +x, a unit's forward is -x
        if name == "Tank":
            for c in comps:
                if c["type"] == "AudioSource": c.update({"clip": "tank_engine", "loop": True, "mute": True})
        kind = next(c for c in comps if c["type"] in ("GunUnit", "ThrowingUnit", "RangedUnit", "RangedMeleeUnit", "TankUnit", "SpecialUnit", "MeleeUnit"))
        new = {}
        for k, v in kind.items():
            if k == "unitName": new["icon"] = f"icons/units/{name}"
            if k == "icon": continue
            new[k] = v
            if k == "attackAnimationClip": new["aiSkin"] = "red"
        new["attackAnimationClip"] = attack_clips[name]
        new.update(LOOKS[name])
        if name in MACHINES: new["biologyType"] = "Machine"
        comps[comps.index(kind)] = new
        for ch in t.get("children", []):
            if ch["name"] in CHILDREN.get(name, {}): ch["position"] = CHILDREN[name][ch["name"]]
    with open(path, "w") as fh:
        fh.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")

if __name__ == "__main__":
    templates("age4", age4())
    templates("age5", age5())
