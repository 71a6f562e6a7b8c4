import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import sys, importlib
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import *
from humanoid import J
import humanoid_clips, mount_clips
from clipkit import controller

HC = humanoid_clips.common()
QC = mount_clips.quadruped()

def humanoid_unit(age, unit, art, extra, comment, attacks, hidden=(), variants=None, defaults=None, side=None):
    bones = [(n, p, J[k]) for n, p, k in HUMANOID_BONES]
    body = {"arm_lower_l", "arm_upper_l", "leg_lower_l", "leg_upper_l", "pelvis", "leg_lower_r", "leg_upper_r", "torso",
            "head", "arm_lower_r", "arm_upper_r"}
    sb = {p: p for p in body}
    sb.update(extra)
    write_skeleton(age, unit, art, bones, sb, comment, hidden, variants, defaults, side)
    controller(unit, unit, f"{art.name}: shared humanoid idles, walk, flinch and deaths (units/common), "
               f"attacks {', '.join(a.split('/')[-1] for a in attacks)}.",
               [HC["idle_0"], HC["idle_1"], HC["idle_2"]], HC["walk"], attacks, [HC["death_0"], HC["death_1"]],
               HC["flinch"], HC["none"])

def age1():
    import age1 as A
    c = "Rig from assets/art/units/age1/{0}.svg (baked by tf_assets): bones at the part joints, 0.09 world units per SVG unit (about {1} units tall at scale 1), the root at the feet. Attachments are scaled x3: the atlas is baked at 3 px per SVG unit and read at 100 px per world unit. Slot {2} carries the side colour; the \"red\" skin swaps it for the AI's red."
    art = A.slinger()
    humanoid_unit("age1", "slinger", art, {"offhand": "prop_l", "weapon": "prop_r", "sash_side": "torso"},
                  c.format("slinger", 10.8, "sash_side"), [HC["sling_whirl"], HC["sling_under"]], side="sash_side")
    art = A.clubman()
    humanoid_unit("age1", "clubman", art, {"u01_masse": "prop_r", "pelt_side": "torso"},
                  c.format("clubman", 10.9, "pelt_side") + " Slot u01_masse (the club) has the attachments \"club\" and \"club_spiked\".",
                  [HC["melee_overhead"], HC["melee_sweep"]],
                  variants={"u01_masse": {"club": "u01_masse", "club_spiked": "u01_masse_spiked"}}, side="pelt_side")
    art = A.spear_thrower()
    humanoid_unit("age1", "spear_thrower", art, {"offhand": "prop_l", "weapon": "prop_r", "cape_side": "torso"},
                  c.format("spear_thrower", 11.8, "cape_side"), [HC["throw_overhand"], HC["throw_lob"]], side="cape_side")
    # dino rider
    art = A.dino_rider(); D = A.DINO_J
    bones = [("root", None, D["root"]), ("body", "root", D["body"]), ("tail_1", "body", D["tail_1"]), ("tail_2", "tail_1", D["tail_2"]),
             ("neck", "body", D["neck"]), ("head", "neck", D["head"]), ("jaw", "head", D["jaw"]),
             ("leg_upper_l", "body", D["leg_upper_l"]), ("leg_lower_l", "leg_upper_l", D["leg_lower_l"]),
             ("leg_upper_r", "body", D["leg_upper_r"]), ("leg_lower_r", "leg_upper_r", D["leg_lower_r"]),
             ("rider_pelvis", "body", D["rider_pelvis"]), ("rider_torso", "rider_pelvis", D["rider_torso"]),
             ("rider_head", "rider_torso", D["rider_head"]),
             ("rider_arm_upper_l", "rider_torso", D["rider_arm_upper_l"]), ("rider_arm_lower_l", "rider_arm_upper_l", D["rider_arm_lower_l"]),
             ("rider_prop_l", "rider_arm_lower_l", D["rider_prop_l"]),
             ("rider_arm_upper_r", "rider_torso", D["rider_arm_upper_r"]), ("rider_arm_lower_r", "rider_arm_upper_r", D["rider_arm_lower_r"]),
             ("rider_prop_r", "rider_arm_lower_r", D["rider_prop_r"]), ("rider_leg", "rider_pelvis", D["rider_leg"])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb.update({"saddle_side": "rider_pelvis", "rider_weapon": "rider_prop_r"})
    write_skeleton("age1", "dino_rider", art, bones, sb, c.format("dino_rider", 13.5, "saddle_side") + " Mount bones: body, tail_1-2, neck, head, jaw, leg_upper/lower_l/r; rider bones are prefixed rider_.", red="saddle_side")
    DC = mount_clips.dino()
    controller("dino_rider", "dino_rider", "Dino rider: its own idles, walk, club smash and bite, deaths; the Hit layer plays the flinch.",
               [DC["idle_0"], DC["idle_1"]], DC["walk"], [DC["attack_0"], DC["attack_1"]], [DC["death_0"], DC["death_1"]], DC["flinch"], DC["none"])
    quad("age1", "mammoth", A.mammoth(), A.MAM_J, c.format("mammoth", 16, "blanket_side"), "blanket_side", {})

def quad(age, unit, art, M, comment, side, extra_slots):
    bones = [("root", None, M["root"]), ("body", "root", M["body"]), ("tail", "body", M["tail"]), ("head", "body", M["head"]),
             ("ear", "head", M["ear"]), ("trunk_1", "head", M["trunk_1"]), ("trunk_2", "trunk_1", M["trunk_2"])]
    for leg in ("bl", "fl", "br", "fr"):
        bones += [("leg_upper_" + leg, "body", M["leg_upper_" + leg]), ("leg_lower_" + leg, "leg_upper_" + leg, M["leg_lower_" + leg])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb[side] = "body"
    sb.update(extra_slots)
    write_skeleton(age, unit, art, bones, sb, comment + " Shares the quadruped clips in units/common (bones body, head, ear, trunk_1-2, tail, leg_upper/lower_<f|b><l|r>).", red=side)
    controller(unit, unit, f"{art.name}: the shared quadruped idles, walk (FootstepHeavy), stomp (PrepareAttack, LiftFoot, DroppingFoot, Attack) and tusk swipe, deaths (DeathThudStrong); the Hit layer plays the flinch.",
               [QC["idle_0"], QC["idle_1"]], QC["walk"], [QC["attack_0"], QC["attack_1"]], [QC["death_0"], QC["death_1"]], QC["flinch"], QC["none"])

def age2():
    import age2 as A, machine_clips
    c = "Rig from assets/art/units/age2/{0}.svg (baked by tf_assets): bones at the part joints, 0.09 world units per SVG unit (about {1} units tall at scale 1), the root at the feet. Attachments are scaled x3: the atlas is baked at 3 px per SVG unit and read at 100 px per world unit. Slot {2} carries the side colour; the \"red\" skin swaps it for the AI's red."
    humanoid_unit("age2", "archer", A.archer(), {"quiver": "torso", "bow": "prop_l", "arrow": "prop_r", "tunic_side": "torso"},
                  c.format("archer", 11.6, "tunic_side") + " Slot arrow is empty until the bow clips nock an arrow.",
                  [HC["bow_level"], HC["bow_high"]], hidden=("arrow",), side="tunic_side")
    humanoid_unit("age2", "hoplite", A.hoplite(), {"plume_side": "head", "shield": "prop_l", "weapon": "prop_r"},
                  c.format("hoplite", 12.6, "plume_side"), [HC["melee_thrust"], HC["melee_jab"]], side="plume_side")
    humanoid_unit("age2", "javelineer", A.javelineer(), {"shield": "prop_l", "weapon": "prop_r", "tunic_side": "torso"},
                  c.format("javelineer", 11.0, "tunic_side"), [HC["throw_overhand"], HC["throw_lob"]], side="tunic_side")
    quad("age2", "war_elephant", A.war_elephant(), A.age1.MAM_J, c.format("war_elephant", 19.8, "caparison_side"), "caparison_side", {"howdah": "body"})
    art = A.chariot(); C = A.CH
    bones = [("root", None, C["root"]), ("car", "root", C["car"]), ("wheel", "car", C["wheel"]),
             ("archer_torso", "car", C["archer_torso"]), ("archer_head", "archer_torso", C["archer_head"]),
             ("archer_arm_upper_l", "archer_torso", C["archer_arm_upper_l"]), ("archer_arm_lower_l", "archer_arm_upper_l", C["archer_arm_lower_l"]),
             ("archer_prop_l", "archer_arm_lower_l", C["archer_prop_l"]),
             ("archer_arm_upper_r", "archer_torso", C["archer_arm_upper_r"]), ("archer_arm_lower_r", "archer_arm_upper_r", C["archer_arm_lower_r"]),
             ("archer_prop_r", "archer_arm_lower_r", C["archer_prop_r"]),
             ("horse", "root", C["horse"]), ("horse_tail", "horse", C["horse_tail"]), ("horse_neck", "horse", C["horse_neck"]),
             ("horse_head", "horse_neck", C["horse_head"])]
    for leg in ("bl", "fl", "br", "fr"):
        bones += [("leg_upper_" + leg, "horse", C["leg_upper_" + leg]), ("leg_lower_" + leg, "leg_upper_" + leg, C["leg_lower_" + leg])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb.update({"car_back": "car", "car_side": "car", "archer_bow": "archer_prop_l", "archer_arrow": "archer_prop_r"})
    write_skeleton("age2", "chariot", art, bones, sb, c.format("chariot", 13.0, "car_side") + " The car (car, wheel, archer_*) and the horse (horse, horse_neck, horse_head, horse_tail, leg_upper/lower_<f|b><l|r>) hang from the root separately.", hidden=("archer_arrow",), red="car_side")
    K = machine_clips.chariot()
    controller("chariot", "chariot", "Chariot (RangedMeleeUnit): attack_0 the archer's shot (attackVariant 0, far targets), attack_1 the horse's trample (attackVariant 1, close ones); idles, walk, deaths of its own; the Hit layer plays the flinch.",
               [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], K["flinch"], K["none"])

def age3():
    import age3 as A, machine_clips
    c = "Rig from assets/art/units/age3/{0}.svg (baked by tf_assets): bones at the part joints, 0.09 world units per SVG unit (about {1} units tall at scale 1), the root at the ground. Attachments are scaled x3: the atlas is baked at 3 px per SVG unit and read at 100 px per world unit. Slot {2} carries the side colour; the \"red\" skin swaps it for the AI's red."
    humanoid_unit("age3", "crossbowman", A.crossbowman(), {"weapon": "prop_r", "bolt": "prop_r", "tabard_side": "torso"},
                  c.format("crossbowman", 11.2, "tabard_side") + " Slot bolt is the loaded bolt (the crossbow clips hide it from the shot to the end of the reload).",
                  [HC["crossbow_level"], HC["crossbow_high"]], side="tabard_side")
    humanoid_unit("age3", "man_at_arms", A.man_at_arms(), {"weapon": "prop_r", "shield_side": "prop_l"},
                  c.format("man_at_arms", 11.0, "shield_side"), [HC["melee_overhead"], HC["melee_sweep"]], side="shield_side")
    humanoid_unit("age3", "axe_thrower", A.axe_thrower(), {"weapon": "prop_r", "tunic_side": "torso", "axes_spare": "pelvis"},
                  c.format("axe_thrower", 11.0, "tunic_side"), [HC["throw_overhand"], HC["throw_lob"]], side="tunic_side")
    art = A.trebuchet_cart(); T = A.TR
    bones = [("root", None, T["root"]), ("frame", "root", T["frame"]), ("wheel_back", "frame", T["wheel_back"]), ("wheel_front", "frame", T["wheel_front"]),
             ("arm", "frame", T["arm"]), ("weight", "arm", T["weight"]), ("sling", "arm", T["sling"])]
    sb = {"frame": "frame", "weight": "weight", "arm": "arm", "sling": "sling", "stone": "sling", "wheel_back": "wheel_back", "wheel_front": "wheel_front", "board_side": "frame"}
    write_skeleton("age3", "trebuchet_cart", art, bones, sb, c.format("trebuchet_cart", 14.5, "board_side") + " Bones: frame, wheel_back, wheel_front, arm (turns about the axle; - fires), weight (hangs from the arm's short end), sling (at the long end, holding the stone slot).", red="board_side")
    K = machine_clips.trebuchet()
    controller("trebuchet_cart", "trebuchet_cart", "Trebuchet Cart (TankUnit): creaking idles, a rolling walk (FootstepHeavy), two shots (Attack at the stone's release), deaths (DeathThudStrong); the Hit layer plays the flinch.",
               [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], K["flinch"], K["none"])
    art = A.dragon(); D = A.DR
    bones = [("root", None, D["root"]), ("body", "root", D["body"]), ("tail_1", "body", D["tail_1"]), ("tail_2", "tail_1", D["tail_2"]),
             ("neck", "body", D["neck"]), ("head", "neck", D["head"]), ("jaw", "head", D["jaw"]), ("wing_l", "body", D["wing_l"]), ("wing_r", "body", D["wing_r"]),
             ("leg_l", "body", D["leg_l"]), ("leg_r", "body", D["leg_r"]), ("arm", "body", D["arm"])]
    sb = {p[0]: p[0] for p in art.parts if not p[0].endswith("_red")}
    sb["harness_side"] = "body"
    write_skeleton("age3", "dragon", art, bones, sb, c.format("dragon", 18.4, "harness_side") + " The body hovers about 9.5 units above the root. Bones: body, neck, head, jaw (opens with -), wing_l/r, tail_1-2, leg_l/r, arm.", red="harness_side")
    K = machine_clips.dragon()
    controller("dragon", "dragon", "Dragon (SpecialUnit, Mythical): hovering idles, a flying walk (one FootstepHeavy \"wing\" per beat), fire breath (attack_0: Attack when the fire starts) and a claw swipe (attack_1), falling deaths (DeathThudStrong); the Hit layer plays the flinch.",
               [K["idle_0"], K["idle_1"]], K["walk"], [K["attack_0"], K["attack_1"]], [K["death_0"], K["death_1"]], K["flinch"], K["none"])

if __name__ == "__main__":
    for a in sys.argv[1:]: globals()[a]()
