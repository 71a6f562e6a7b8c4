import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Ages 6 and 7: skeletons (from the baked manifests), art controllers and clips (data/anim/units/), the battle
# state machines of the templates (data/anim/unitfsm/<Template>.controller.json with the hooks the unit kinds
# need, and the copies of attack clips with the kind's blow events in data/anim/unitfsm/clips/), and the unit
# templates data/templates/units/age6.json and age7.json.
#   python3 build_data67.py            (after baking: cmake --build <build> --target tf_assets)
import sys, json, copy
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import *
from humanoid import J
import humanoid_clips, future_clips
from clipkit import controller, DATA as ANIM

HC = humanoid_clips.common()
FC = future_clips.humanoid_attacks()
WC = future_clips.walker()
FSM = REPO + "/data/anim/unitfsm"
TEMPLATES = REPO + "/data/templates/units"

RIG = ("Rig from assets/art/units/{age}/{unit}.svg (baked by tf_assets): bones at the part joints, 0.09 world units per "
       "SVG unit (about {h} units tall at scale 1), the root at the ground. Attachments are scaled x3: the atlas is baked "
       "at 3 px per SVG unit and read at 100 px per world unit. Slot {side} carries the side colour; the \"red\" skin "
       "swaps it for the AI's red.")

BODY = {"arm_lower_l", "arm_upper_l", "leg_lower_l", "leg_upper_l", "pelvis", "leg_lower_r", "leg_upper_r", "torso",
        "head", "arm_lower_r", "arm_upper_r"}

# unit -> what the battle state machine needs: the template, its kind, art clips per state
UNITS = {}

def humanoid(age, unit, art, extra, h, side, attacks, idles=None, deaths=None, note=""):
    bones = [(n, p, J[k]) for n, p, k in HUMANOID_BONES]
    sb = {p: p for p in BODY}
    sb.update(extra)
    write_skeleton(age, unit, art, bones, sb, RIG.format(age=age, unit=unit, h=h, side=side) + note, red=side)
    idles = idles or [HC["idle_0"], HC["idle_1"], HC["idle_2"]]
    deaths = deaths or [HC["death_0"], HC["death_1"]]
    controller(unit, unit, f"{art.name}: shared humanoid idles, walk and flinch (units/common), attacks "
               f"{', '.join(a.split('/')[-1] for a in attacks)}, deaths {', '.join(d.split('/')[-1] for d in deaths)}.",
               idles, HC["walk"], attacks, deaths, HC["flinch"], HC["none"])
    return {"idles": idles, "walk": HC["walk"], "attacks": attacks, "deaths": deaths}

def walker(age, unit, art, M, h, side, attacks, comment, hidden=()):
    names = ["root", "pelvis", "body", "head", "arm_upper_l", "arm_lower_l", "arm_upper_r", "arm_lower_r",
             "leg_upper_l", "leg_lower_l", "leg_upper_r", "leg_lower_r"]
    parent = {"pelvis": "root", "body": "pelvis", "head": "body", "arm_upper_l": "body", "arm_lower_l": "arm_upper_l",
              "arm_upper_r": "body", "arm_lower_r": "arm_upper_r", "leg_upper_l": "pelvis", "leg_lower_l": "leg_upper_l",
              "leg_upper_r": "pelvis", "leg_lower_r": "leg_upper_r"}
    bones = [(n, parent.get(n), M[n]) for n in names]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb[side] = "body"
    if "eye_flare" in sb: sb["eye_flare"] = "head"
    write_skeleton(age, unit, art, bones, sb, RIG.format(age=age, unit=unit, h=h, side=side) +
                   " Walker bones (shared with the other walker, clips units/common/walker_*): pelvis, body, head, "
                   "arm_upper/lower_l/r (the near forearm is the gun, drawn level), leg_upper/lower_l/r." +
                   (" Slot eye_flare is shown only while the laser fires." if hidden else ""), hidden=hidden, red=side)
    idles, deaths = [WC["idle_0"], WC["idle_1"]], [WC["death_0"], WC["death_1"]]
    controller(unit, unit, comment, idles, WC["walk"], attacks, deaths, WC["flinch"], WC["none"])
    return {"idles": idles, "walk": WC["walk"], "attacks": attacks, "deaths": deaths}

def vehicle(age, unit, art, M, h, side, bones, hover, comment):
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb[side] = "hull"
    sb.update({"pads": "hull", "sensor": "turret"})
    sb = {k: v for k, v in sb.items() if k in M or k in (side, "pads", "sensor")}
    write_skeleton(age, unit, art, [(n, p, M[n]) for n, p in bones], sb, RIG.format(age=age, unit=unit, h=h, side=side) +
                   " Bones: " + ", ".join(n for n, p in bones[1:]) + ".", red=side)
    K = future_clips.vehicle(unit, art.name.capitalize(), hover, [n for n, p in bones if n.startswith("wheel")])
    controller(unit, unit, comment, [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]],
               [K["death_0"], K["death_1"]], K["flinch"], K["none"])
    return {"idles": [K["idle_0"], K["idle_1"]], "walk": K["walk"], "attacks": [K["attack_0"], K["attack_1"]],
            "deaths": [K["death_0"], K["death_1"]]}

def age6():
    import age6 as A
    U = {}
    U["Marksman"] = ("marksman", "GunUnit", humanoid("age6", "marksman", A.marksman(), {"weapon": "prop_r", "vest_side": "torso"}, 11.0, "vest_side",
                     [FC["rifle_aim"]["clip"], FC["rifle_kneel"]["clip"]]), [FC["rifle_aim"]["shots"], FC["rifle_kneel"]["shots"]])
    U["Trooper"] = ("trooper", "GunUnit", humanoid("age6", "trooper", A.trooper(), {"weapon": "prop_r", "vest_side": "torso"}, 10.9, "vest_side",
                    [FC["rifle_burst"]["clip"], FC["rifle_burst_crouch"]["clip"]]), [FC["rifle_burst"]["shots"], FC["rifle_burst_crouch"]["shots"]])
    U["Lancer"] = ("lancer", "RangedUnit", humanoid("age6", "lancer", A.lancer(), {"weapon": "prop_r", "vest_side": "torso"}, 11.0, "vest_side",
                   [FC["rail_shoulder"]["clip"], FC["rail_high"]["clip"]]), None)
    U["Hovertank"] = ("hovertank", "TankUnit", vehicle("age6", "hovertank", A.hovertank(), A.HT, 9.2, "hull_side",
                      [("root", None), ("hull", "root"), ("glow", "hull"), ("turret", "hull"), ("barrel", "turret")], True,
                      "Hovertank (TankUnit): humming idles on its lift pads, a gliding drive (FootstepHeavy), attack_0 the ranged shot, attack_1 the point-blank shot (Attack at the shot), deaths (DeathThudStrong); the Hit layer plays the flinch."), None)
    colossus_gun = future_clips.walker_gun("colossus", "attack_cannon", "Colossus rotary cannon: plants its near foot to brace (LiftFoot, DroppingFoot), levels the cannon arm at the target as the cockpit dips to aim (PrepareAttack), fires (Attack at 60%) and rocks back.")
    U["Colossus"] = ("colossus", "SpecialUnit", walker("age6", "colossus", A.colossus(), A.CO, 19.4, "plate_side", [WC["stomp"], colossus_gun],
                     "Colossus (SpecialUnit): the walker idles and walk (FootstepHeavy), attack_0 the stomp (PrepareAttack, LiftFoot, DroppingFoot, Attack: the area blow), attack_1 the braced cannon blast, deaths (DeathThudStrong); the Hit layer plays the flinch."), None)
    return U

def age7():
    import age7 as A
    U = {}
    U["Seer"] = ("seer", "RangedUnit", humanoid("age7", "seer", A.seer(), {"weapon": "prop_r", "chest_side": "torso"}, 11.4, "chest_side",
                 [FC["beam_aim"]["clip"], FC["beam_high"]["clip"]]), None)
    U["Sentinel"] = ("sentinel", "MeleeUnit", humanoid("age7", "sentinel", A.sentinel(), {"weapon": "prop_r", "shield_side": "prop_l"}, 11.4, "shield_side",
                     [HC["melee_overhead"], HC["melee_sweep"]], deaths=[FC["robot_death_back"], FC["robot_death_front"]]), None)
    U["Voidlancer"] = ("voidlancer", "RangedMeleeUnit", humanoid("age7", "voidlancer", A.voidlancer(), {"weapon": "prop_r", "sash_side": "torso"}, 11.7, "sash_side",
                       [FC["lance_shot"]["clip"], FC["lance_thrust"]], deaths=[FC["robot_death_back"], FC["robot_death_front"]],
                       note=" attack_0 is the bolt shot (far targets), attack_1 the thrust (close ones)."), None)
    U["Juggernaut"] = ("juggernaut", "TankUnit", vehicle("age7", "juggernaut", A.juggernaut(), A.JG, 10.6, "hull_side",
                       [("root", None), ("tracks", "root"), ("wheel_1", "tracks"), ("wheel_2", "tracks"), ("wheel_3", "tracks"), ("wheel_4", "tracks"),
                        ("hull", "root"), ("turret", "hull"), ("barrel", "turret")], False,
                       "Juggernaut (TankUnit, Robot): rumbling idles, a rolling drive with turning road wheels (FootstepHeavy), attack_0 the twin-cannon shot, attack_1 the point-blank shot, deaths (DeathThudStrong); the Hit layer plays the flinch."), None)
    laser = future_clips.walker_gun("titan", "attack_eye_laser", "Titan laser eye: plants its near foot (LiftFoot, DroppingFoot), lowers its head at the target and raises the plasma arm (PrepareAttack), the eye flares and fires the laser (Attack at 60%, eye_flare shown for 0.3 s), a recoil.",
                                    slots={"eye_flare": {"attachment": [{"time": 0, "value": ""}, {"time": 0.6, "value": "eye_flare"}, {"time": 0.9, "value": ""}]}}, recoil=0.7)
    U["Titan"] = ("titan", "SpecialUnit", walker("age7", "titan", A.titan(), A.TI, 25.3, "plate_side", [laser, WC["stomp"]],
                  "Titan (SpecialUnit, Robot): the walker idles and walk (FootstepHeavy), attack_0 the laser eye (PrepareAttack, LiftFoot, DroppingFoot, Attack when the laser fires), attack_1 the stomp (the area blow after DroppingFoot), deaths (DeathThudStrong); the Hit layer plays the flinch.",
                  hidden=("eye_flare",)), None)
    return U

# --- battle state machines ------------------------------------------------------------------------------
def battle_clip(src, unit, suffix, rename=None, shots=None):
    """A copy of an art clip for a unit kind: the blow renamed (`DealDamage`), or one `Attack` per shot of a burst."""
    doc = json.load(open(f"{ANIM}/{src[len('units/'):]}.clip.json"))
    ev = [e for e in doc.get("events", []) if e["function"] != "Attack"]
    blows = [e for e in doc.get("events", []) if e["function"] == "Attack"]
    if shots:
        ev += [{"time": t, "function": "Attack"} for t in shots]
        what = f"\"Attack\" x{len(shots)}"
    else:
        ev += [{"time": e["time"], "function": rename} for e in blows]
        what = f"\"{rename}\""
    doc["events"] = sorted(ev, key=lambda e: e["time"])
    doc["comment"] = f"{src} with its blow event as {what} (generated for the unit kinds)"
    name = src.replace("/", "_")[len("units_"):] if False else src.replace("/", "_")
    out = f"{name}_{suffix}"
    with open(f"{FSM}/clips/{out}.clip.json", "w") as fh:
        fh.write(json.dumps(doc, indent=1) + "\n")
    return f"unitfsm/clips/{out}"

def battle_controller(template, unit, kind, art, shots):
    attacks = list(art["attacks"])
    if kind in ("TankUnit", "RangedMeleeUnit"):
        attacks = [battle_clip(a, unit, "deal", rename="DealDamage") for a in attacks]
    elif kind == "GunUnit" and shots and max(len(s) for s in shots) > 1:
        attacks = [battle_clip(a, unit, f"burst{len(s)}", shots=s) for a, s in zip(attacks, shots)]
    idles = art["idles"]
    w = {2: [70, 30], 3: [70, 15, 15]}[len(idles)]
    states = [{"name": "idle_0", "clip": idles[0], "speedParameter": "idleSpeed",
               "hooks": [{"type": "UnitIdleBehavior", "idleAnimationsProbability": w},
                         {"type": "UnitSetup", "deathAnimationsProbability": [50, 50], "deathSpeed": True}]}]
    states += [{"name": f"idle_{i}", "clip": c, "speedParameter": "idleSpeed", "hooks": []} for i, c in enumerate(idles) if i]
    states.append({"name": "walk", "clip": art["walk"], "speedParameter": "speed", "hooks": [{"type": "UnitWalkBehavior"}]})
    states += [{"name": f"attack_{i}", "clip": c, "speedParameter": "attackSpeed",
                "hooks": [{"type": "UnitAttackBehaviour", "movingAttack": False}]} for i, c in enumerate(attacks)]
    states += [{"name": f"death_{i}", "clip": c, "speedParameter": "deathSpeed", "hooks": []} for i, c in enumerate(art["deaths"])]
    T = [{"from": "Any State", "to": "death_1", "conditions": [{"parameter": "death"}, {"parameter": "deathType", "mode": "Equals", "threshold": 1}]},
         {"from": "Any State", "to": "death_0", "conditions": [{"parameter": "death"}]}]
    def starts(s):
        if kind in ("RangedUnit", "ThrowingUnit"):
            return [{"from": s, "to": "attack_0", "conditions": [{"parameter": "rangedAttack"}]}]
        if kind in ("TankUnit", "RangedMeleeUnit"):
            return [{"from": s, "to": "attack_1", "conditions": [{"parameter": "attack"}]},
                    {"from": s, "to": "attack_0", "conditions": [{"parameter": "rangedAttack"}]}]
        return [{"from": s, "to": "attack_1", "conditions": [{"parameter": "attack"}, {"parameter": "attackType", "mode": "Equals", "threshold": 1}]},
                {"from": s, "to": "attack_0", "conditions": [{"parameter": "attack"}]}]
    for i in range(len(idles)):
        T += starts(f"idle_{i}") + [{"from": f"idle_{i}", "to": "walk", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.001}]}]
    T += starts("walk") + [{"from": "walk", "to": "idle_0", "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.001}]}]
    for i in range(1, len(idles)):
        T += [{"from": "idle_0", "to": f"idle_{i}", "conditions": [{"parameter": "idleType", "mode": "Equals", "threshold": i}], "hasExitTime": True, "exitTime": 0.99},
              {"from": f"idle_{i}", "to": "idle_0", "conditions": [], "hasExitTime": True, "exitTime": 1.0}]
    T += [{"from": f"attack_{i}", "to": "idle_0", "conditions": [], "hasExitTime": True, "exitTime": 1.0} for i in range(len(attacks))]
    P = [{"name": "speed", "type": "float", "default": 0}, {"name": "idleSpeed", "type": "float", "default": 1},
         {"name": "attackSpeed", "type": "float", "default": 1}, {"name": "deathSpeed", "type": "float", "default": 1},
         {"name": "attack", "type": "trigger"}, {"name": "rangedAttack", "type": "trigger"}, {"name": "death", "type": "trigger"},
         {"name": "attackType", "type": "int", "default": 0}, {"name": "deathType", "type": "int", "default": 0},
         {"name": "idleType", "type": "int", "default": 0}]
    doc = {"comment": f"{template} ({kind}): battle state machine over the clips of {unit}; generated by tools/unitart/build_data67.py.",
           "parameters": P, "layers": [{"name": "Base", "defaultState": "idle_0", "states": states, "transitions": T}]}
    with open(f"{FSM}/{template}.controller.json", "w") as fh:
        fh.write(json.dumps(doc, indent=1) + "\n")
    return attacks[0]

# --- templates ------------------------------------------------------------------------------------------
# Per template: children in the template's local units (rig scale 1; the unit's scaleSize applies). The templates'
# forward is -x (the player's units are turned 180 degrees about y), so muzzles and blast points lie at -x.
LOOK = {
    "Marksman": {"bio": "Human", "attacks": 2, "muzzle": [-9.3, 7.6], "blood": [0, 6],
                 "sounds": {"attackSounds": ["sniper_shot"], "preAttackSounds": [], "lightDeathThudSounds": ["body_fall_light"], "deathSounds": ["grunt_death"]}},
    "Trooper": {"bio": "Human", "attacks": 2, "muzzle": [-6.8, 7.6], "blood": [0, 6],
                "sounds": {"attackSounds": ["smg_burst"], "preAttackSounds": [], "lightDeathThudSounds": ["body_fall_light"], "deathSounds": ["grunt_death"]}},
    "Lancer": {"bio": "Human", "muzzle": [-8.9, 8.2], "blood": [0, 6],
               "sounds": {"rangedAttackSounds": ["rail_lance_shot"], "preRangedAttackSounds": ["rail_lance_charge"], "lightDeathThudSounds": ["body_fall_light"], "deathSounds": ["grunt_death"]}},
    "Hovertank": {"bio": "Machine", "muzzle": [-10.4, 6.6], "blood": [0, 3.5], "exhaust": [7.5, 3.5], "engine": "hover_hum",
                  "sounds": {"rangedAttackSounds": ["tank_shot"], "meleeAttackSounds": ["tank_shot"], "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["metal_crash"], "deathSounds": ["explosion_big"]}},
    "Colossus": {"bio": "Robot", "attacks": 2, "muzzle": [-9.7, 12.9], "blood": [0, 9], "laser": [-3.6, 16.8], "blast": [-8, 0],
                 "sounds": {"meleeAttackSounds": ["shell_blast"], "preMeleeAttackSounds": ["servo_whine"], "liftingFootSounds": ["servo_whine"], "droppingFootSounds": ["titan_step"],
                            "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["metal_step"], "deathSounds": ["explosion_big"]}},
    "Seer": {"bio": "Human", "muzzle": [-8.9, 7.8], "blood": [0, 6],
             "sounds": {"rangedAttackSounds": ["laser_zap"], "preRangedAttackSounds": ["beam_hum"], "lightDeathThudSounds": ["body_fall_light"], "deathSounds": ["grunt_death"]}},
    "Sentinel": {"bio": "Robot", "attacks": 2, "muzzle": [-3, 6.5], "blood": [0, 6],
                 "sounds": {"meleeAttackSounds": ["energy_hit"], "preMeleeAttackSounds": ["servo_whine"], "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["metal_crash"], "deathSounds": ["robot_death"]}},
    "Voidlancer": {"bio": "Robot", "muzzle": [-10.9, 7.6], "blood": [0, 6],
                   "sounds": {"rangedAttackSounds": ["plasma_shot"], "meleeAttackSounds": ["spear_stab"], "preMeleeAttackSounds": ["servo_whine"], "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["metal_crash"], "deathSounds": ["robot_death"]}},
    "Juggernaut": {"bio": "Robot", "muzzle": [-11.5, 8.5], "blood": [0, 4], "exhaust": [8, 5], "engine": "engine_rumble",
                   "sounds": {"rangedAttackSounds": ["cannon_boom"], "meleeAttackSounds": ["tank_shot"], "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["metal_crash"], "deathSounds": ["robot_death", "explosion_big"]}},
    "Titan": {"bio": "Robot", "attacks": 2, "muzzle": [-10, 13.7], "blood": [0, 12], "laser": [-3.1, 21.3], "blast": [-9, 0],
              "sounds": {"meleeAttackSounds": ["laser_zap"], "preMeleeAttackSounds": ["beam_hum"], "liftingFootSounds": ["servo_whine"], "droppingFootSounds": ["titan_step"],
                         "heavyDeathThudSounds": ["metal_crash"], "lightDeathThudSounds": ["titan_step"], "deathSounds": ["robot_death"]}},
}

def templates(age, U):
    path = f"{TEMPLATES}/{age}.json"
    doc = json.load(open(path))
    for t in doc["templates"]:
        name = t["name"]
        if name not in U: continue
        unit, kind, art, shots = U[name]
        first = battle_controller(name, unit, kind, art, shots)
        L = LOOK[name]
        for c in t["components"]:
            if c["type"] == "SkeletonRenderer": c["skeleton"] = f"units/{unit}/{unit}"
            if c["type"] == "Animator": c["controller"] = f"unitfsm/{name}"
            if c["type"] == "AudioSource" and "engine" in L: c["clip"] = L["engine"]
            if c["type"] == kind:
                assert c.get("unitName") == name
                c["icon"] = f"icons/units/{name}"
                c["biologyType"] = L["bio"]
                c["attackAnimationClip"] = first
                c["aiSkin"] = "red"
                # two attack variants drawn: a template still at 1 plays both (later balance values are kept)
                if "attacks" in L and c.get("numberOfAttacks", 1) == 1: c["numberOfAttacks"] = L["attacks"]
                for k, v in L["sounds"].items(): c[k] = v
        pos = {"Blood": L["blood"], "Muzzle": L["muzzle"], "Laser": L.get("laser"), "Blast": L.get("blast"), "Exhaust": L.get("exhaust")}
        for ch in t.get("children", []):
            if pos.get(ch["name"]): ch["position"] = [pos[ch["name"]][0], pos[ch["name"]][1], 0]
    with open(path, "w") as fh:
        fh.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")

if __name__ == "__main__":
    for a in (sys.argv[1:] or ["age6", "age7"]):
        templates(a, globals()[a]())
        print("wrote", a)
