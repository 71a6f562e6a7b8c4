# Shared humanoid clips (data/anim/units/common/): every humanoid skeleton has the same bones, so these fit all.
# Angles in degrees counter-clockwise: for a rig facing right, + swings a limb forward/up, + on the torso leans
# back; a knee bends with -; lengths in world units at rig scale 1.
from clipkit import clip
C = "common"
# Rest pose every humanoid clip starts and ends in (the near forearm forward, holding the weapon up).
REST = {"arm_upper_r": -4, "arm_lower_r": 28, "arm_upper_l": 4, "arm_lower_l": 14, "prop_r": 0, "prop_l": 0}

def rest(b, t): return (t, REST.get(b, 0))

def common():
    out = {}
    out["idle_0"] = clip(C, "humanoid_idle_breathe", "Humanoid idle: slow breathing, a small head nod; starts and ends in the rest pose.", 2.0, True, {
        "pelvis": {"y": [(0, 0, "inOut"), (1.0, -0.07, "inOut"), (2.0, 0)]},
        "torso": {"rotation": [(0, 0, "inOut"), (1.0, 2, "inOut"), (2.0, 0)], "scaleY": [(0, 1, "inOut"), (1.0, 1.025, "inOut"), (2.0, 1)]},
        "head": {"rotation": [(0, 0, "inOut"), (1.0, -3, "inOut"), (2.0, 0)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0) + ("inOut",), (1.0, -7, "inOut"), rest("arm_upper_r", 2.0)]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0) + ("inOut",), (1.0, 32, "inOut"), rest("arm_lower_r", 2.0)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0) + ("inOut",), (1.0, 7, "inOut"), rest("arm_upper_l", 2.0)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), rest("arm_lower_l", 2.0)]}})
    out["idle_1"] = clip(C, "humanoid_idle_look", "Humanoid idle: looks up the field and back, weight on the back foot.", 2.4, True, {
        "pelvis": {"x": [(0, 0, "inOut"), (0.6, -0.12, "inOut"), (1.8, -0.12, "inOut"), (2.4, 0)],
                   "y": [(0, 0, "inOut"), (1.2, -0.05, "inOut"), (2.4, 0)]},
        "torso": {"rotation": [(0, 0, "inOut"), (0.6, -3, "inOut"), (1.8, -3, "inOut"), (2.4, 0)]},
        "head": {"rotation": [(0, 0, "inOut"), (0.5, 9, "out"), (1.0, 8, "inOut"), (1.4, -6, "inOut"), (1.9, -5, "inOut"), (2.4, 0)]},
        "leg_upper_l": {"rotation": [(0, 0, "inOut"), (0.6, 4, "inOut"), (1.8, 4, "inOut"), (2.4, 0)]},
        "leg_upper_r": {"rotation": [(0, 0, "inOut"), (0.6, -3, "inOut"), (1.8, -3, "inOut"), (2.4, 0)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0) + ("inOut",), (1.2, 0, "inOut"), rest("arm_upper_r", 2.4)]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), rest("arm_lower_r", 2.4)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0) + ("inOut",), (1.2, -4, "inOut"), rest("arm_upper_l", 2.4)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0) + ("inOut",), (1.2, 24, "inOut"), rest("arm_lower_l", 2.4)]}})
    out["idle_2"] = clip(C, "humanoid_idle_heft", "Humanoid idle: hefts the weapon (a quick lift and settle), then waits.", 1.8, True, {
        "pelvis": {"y": [(0, 0), (0.25, -0.12, "out"), (0.5, 0.04, "inOut"), (0.8, 0, "inOut"), (1.8, 0)]},
        "torso": {"rotation": [(0, 0), (0.25, -3, "out"), (0.55, 4, "inOut"), (1.0, 0, "inOut"), (1.8, 0)]},
        "head": {"rotation": [(0, 0), (0.3, -4), (0.6, 3, "inOut"), (1.1, 0), (1.8, 0)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.25, -10, "out"), (0.55, 22, "inOut"), (1.0, -2, "inOut"), rest("arm_upper_r", 1.8)]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.25, 20, "out"), (0.55, 55, "inOut"), (1.0, 26, "inOut"), rest("arm_lower_r", 1.8)]},
        "prop_r": {"rotation": [(0, 0), (0.55, -8, "inOut"), (1.0, 0)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.55, -6, "inOut"), rest("arm_upper_l", 1.2)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.55, 20), rest("arm_lower_l", 1.2)]}})
    # walk: right foot contacts at 0, left at 0.45; the pelvis is lowest on each contact
    W = 0.9
    out["walk"] = clip(C, "humanoid_walk", "Humanoid walk: legs from the hips, knees bending on the swing, arms against the legs, a bob that is lowest on each contact. Footstep on each contact.", W, True, {
        "pelvis": {"y": [(0, -0.1, "out"), (0.225, 0.12, "in"), (0.45, -0.1, "out"), (0.675, 0.12, "in"), (0.9, -0.1)]},
        "torso": {"rotation": [(0, -5), (0.225, -3), (0.45, -5), (0.675, -3), (0.9, -5)]},
        "head": {"rotation": [(0, 3), (0.225, 1), (0.45, 3), (0.675, 1), (0.9, 3)]},
        "leg_upper_r": {"rotation": [(0, 26, "inOut"), (0.45, -24, "inOut"), (0.9, 26)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.3, -6), (0.45, -18), (0.62, -50, "out"), (0.8, -12), (0.9, 0)]},
        "leg_upper_l": {"rotation": [(0, -24, "inOut"), (0.45, 26, "inOut"), (0.9, -24)]},
        "leg_lower_l": {"rotation": [(0, -18), (0.17, -50, "out"), (0.35, -12), (0.45, 0), (0.75, -6), (0.9, -18)]},
        "arm_upper_l": {"rotation": [(0, 24, "inOut"), (0.45, -18, "inOut"), (0.9, 24)]},
        "arm_lower_l": {"rotation": [(0, 22), (0.45, 10), (0.9, 22)]},
        "arm_upper_r": {"rotation": [(0, -12, "inOut"), (0.45, 6, "inOut"), (0.9, -12)]},
        "arm_lower_r": {"rotation": [(0, 28), (0.45, 32), (0.9, 28)]},
        "prop_r": {"rotation": [(0, 2), (0.45, -4), (0.9, 2)]}},
        events=[(0.02, "Footstep", "right"), (0.47, "Footstep", "left")])
    out["flinch"] = clip(C, "humanoid_flinch", "Hit reaction (the Hit layer, over whatever the body does): a shove back with a squash, the head snapping.", 0.3, False, {
        "pelvis": {"x": [(0, 0), (0.06, -0.3, "out"), (0.3, 0, "inOut")],
                   "scaleX": [(0, 1), (0.06, 1.1, "out"), (0.18, 0.96), (0.3, 1)],
                   "scaleY": [(0, 1), (0.06, 0.9, "out"), (0.18, 1.04), (0.3, 1)]},
        "head": {"rotation": [(0, 0), (0.06, 14, "out"), (0.3, 0, "inOut")]}})
    out["none"] = clip(C, "none", "Nothing: the resting state of the Hit layer (keys no bone).", 0.5, True, {})
    out["death_0"] = clip(C, "humanoid_death_back", "Humanoid death: knees buckle, falls on the back, arms thrown up; DeathThudWeak when the body lands, a squash and a small bounce.", 1.2, False, {
        "root": {"rotation": [(0, 0), (0.25, 6, "out"), (0.92, 90, "in"), (1.02, 84, "out"), (1.12, 90, "in"), (1.2, 90)],
                 "y": [(0, 0), (0.25, -0.5, "out"), (0.92, 1.0, "in"), (1.02, 1.25, "out"), (1.12, 1.0, "in"), (1.2, 1.0)],
                 "x": [(0, 0), (0.92, -1.0, "in"), (1.2, -1.0)],
                 "scaleX": [(0, 1), (0.92, 1), (0.97, 0.82, "out"), (1.1, 1.0)]},
        "torso": {"rotation": [(0, 0), (0.25, -10, "out"), (0.92, 4), (1.2, 0)]},
        "head": {"rotation": [(0, 0), (0.25, -12), (0.92, 14, "in"), (1.05, -6), (1.2, 0)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.25, 22, "out"), (0.92, 30), (1.2, 24)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.25, -40, "out"), (0.92, -12), (1.2, -16)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.25, 12, "out"), (0.92, 6), (1.2, 8)]},
        "leg_lower_l": {"rotation": [(0, 0), (0.25, -30, "out"), (0.92, -6), (1.2, -8)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.4, 60, "out"), (0.92, 150, "in"), (1.2, 140)]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.92, 10), (1.2, 20)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.4, 40, "out"), (0.92, 120, "in"), (1.2, 110)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.92, 20), (1.2, 30)]},
        "prop_r": {"rotation": [(0, 0), (0.92, 30), (1.2, 40)]}},
        events=[(0.92, "DeathThudWeak")])
    out["death_1"] = clip(C, "humanoid_death_front", "Humanoid death: staggers back from the blow, then pitches forward onto the face; DeathThudWeak on landing.", 1.0, False, {
        "root": {"rotation": [(0, 0), (0.15, 7, "out"), (0.78, -90, "in"), (0.86, -85, "out"), (0.94, -90, "in"), (1.0, -90)],
                 "y": [(0, 0), (0.15, -0.1), (0.78, 1.1, "in"), (0.86, 1.3, "out"), (0.94, 1.1, "in"), (1.0, 1.1)],
                 "x": [(0, 0), (0.15, -0.4, "out"), (0.78, 1.0, "in"), (1.0, 1.0)],
                 "scaleX": [(0, 1), (0.78, 1), (0.83, 0.84, "out"), (0.96, 1.0)]},
        "torso": {"rotation": [(0, 0), (0.15, 12, "out"), (0.5, -8), (1.0, -4)]},
        "head": {"rotation": [(0, 0), (0.15, 16, "out"), (0.78, 18), (1.0, 10)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.15, -10), (0.5, 20), (1.0, 6)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.3, -45, "out"), (1.0, -20)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.15, 10), (1.0, -6)]},
        "leg_lower_l": {"rotation": [(0, 0), (0.4, -30), (1.0, -10)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.15, -30, "out"), (0.78, 150, "in"), (1.0, 160)]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.78, 10), (1.0, 0)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.15, -20, "out"), (0.78, 140, "in"), (1.0, 150)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.78, 20), (1.0, 10)]},
        "prop_r": {"rotation": [(0, 0), (0.78, -20), (1.0, -30)]}},
        events=[(0.78, "DeathThudWeak")])

    # --- attacks -----------------------------------------------------------------------------------------
    out["melee_overhead"] = clip(C, "melee_overhead", "Overhead blow: a short dip, wind up high behind the head (PrepareAttack), smash down with a forward step and a squash (Attack at 62%), recover.", 0.8, False, {
        "pelvis": {"y": [(0, 0), (0.1, -0.12), (0.3, 0.1, "out"), (0.5, -0.35, "in"), (0.6, -0.3), (0.8, 0, "inOut")],
                   "x": [(0, 0), (0.3, -0.15), (0.5, 0.35, "in"), (0.8, 0, "inOut")]},
        "torso": {"rotation": [(0, 0), (0.1, -4), (0.3, 16, "out"), (0.5, -18, "in"), (0.6, -16), (0.8, 0, "inOut")],
                  "scaleY": [(0, 1), (0.1, 0.96), (0.3, 1.06, "out"), (0.5, 0.92, "in"), (0.62, 1.0), (0.8, 1)]},
        "head": {"rotation": [(0, 0), (0.3, -8), (0.5, 6), (0.8, 0)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.1, -16), (0.3, 205, "out"), (0.5, 50, "in"), (0.6, 40), (0.8, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.3, 45, "out"), (0.5, 5, "in"), (0.6, 8), rest("arm_lower_r", 0.8)]},
        "prop_r": {"rotation": [(0, 0), (0.3, 10), (0.5, -25, "in"), (0.6, -20), (0.8, 0)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.3, 40, "out"), (0.5, -20, "in"), rest("arm_upper_l", 0.8)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.3, 40), (0.5, 10), rest("arm_lower_l", 0.8)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.3, -4), (0.5, 24, "in"), (0.6, 22), (0.8, 0, "inOut")]},
        "leg_lower_r": {"rotation": [(0, 0), (0.3, -16), (0.5, -4), (0.8, 0)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.3, 6), (0.5, -14, "in"), (0.8, 0, "inOut")]},
        "leg_lower_l": {"rotation": [(0, 0), (0.5, -14), (0.8, 0)]}},
        events=[(0.12, "PrepareAttack"), (0.5, "Attack")])
    out["melee_sweep"] = clip(C, "melee_sweep", "Side sweep: draws the weapon back low (PrepareAttack), swings it round at chest height with a twist (Attack at 60%), follows through.", 0.75, False, {
        "pelvis": {"x": [(0, 0), (0.25, -0.3, "out"), (0.45, 0.3, "in"), (0.75, 0, "inOut")],
                   "y": [(0, 0), (0.25, -0.15), (0.45, -0.25), (0.75, 0)]},
        "torso": {"rotation": [(0, 0), (0.08, -3), (0.25, 12, "out"), (0.45, -14, "in"), (0.55, -16), (0.75, 0, "inOut")],
                  "scaleX": [(0, 1), (0.25, 0.94), (0.45, 1.08, "in"), (0.6, 1), (0.75, 1)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.08, 6), (0.25, -75, "out"), (0.45, 105, "in"), (0.55, 120), (0.75, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.25, 50, "out"), (0.45, 8, "in"), (0.55, 4), rest("arm_lower_r", 0.75)]},
        "prop_r": {"rotation": [(0, 0), (0.25, 30), (0.45, -40, "in"), (0.55, -50), (0.75, 0)]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.25, 50, "out"), (0.45, -30, "in"), rest("arm_upper_l", 0.75)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.25, 30), rest("arm_lower_l", 0.75)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.25, -8), (0.45, 20, "in"), (0.75, 0, "inOut")]},
        "leg_upper_l": {"rotation": [(0, 0), (0.25, 10), (0.45, -12, "in"), (0.75, 0, "inOut")]},
        "leg_lower_r": {"rotation": [(0, 0), (0.25, -14), (0.45, -4), (0.75, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.45, "Attack")])
    out["melee_thrust"] = clip(C, "melee_thrust", "Spear thrust: draws the spear back at the hip (PrepareAttack), lunges with it level (Attack at 60%), pulls back.", 0.7, False, {
        "pelvis": {"x": [(0, 0), (0.22, -0.35, "out"), (0.42, 0.55, "in"), (0.5, 0.5), (0.7, 0, "inOut")],
                   "y": [(0, 0), (0.22, -0.1), (0.42, -0.3), (0.7, 0)]},
        "torso": {"rotation": [(0, 0), (0.22, 8, "out"), (0.42, -12, "in"), (0.5, -11), (0.7, 0, "inOut")],
                  "scaleX": [(0, 1), (0.22, 0.95), (0.42, 1.08, "in"), (0.55, 1), (0.7, 1)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.22, -40, "out"), (0.42, 75, "in"), (0.5, 78), (0.7, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.22, 80, "out"), (0.42, 10, "in"), (0.5, 8), rest("arm_lower_r", 0.7)]},
        "prop_r": {"rotation": [(0, 0), (0.22, -114, "out"), (0.42, -139, "in"), (0.5, -140), (0.7, 0, "inOut")]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.22, 50), (0.42, 30), rest("arm_upper_l", 0.7)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.22, 40), rest("arm_lower_l", 0.7)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.22, -6), (0.42, 28, "in"), (0.7, 0, "inOut")]},
        "leg_lower_r": {"rotation": [(0, 0), (0.22, -10), (0.42, -6), (0.7, 0)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.22, 8), (0.42, -16, "in"), (0.7, 0, "inOut")]},
        "leg_lower_l": {"rotation": [(0, 0), (0.42, -16), (0.7, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.42, "Attack")])
    out["melee_jab"] = clip(C, "melee_jab", "Overhand spear jab: lifts the spear above the shoulder (PrepareAttack), stabs down and forward (Attack at 60%), recovers.", 0.7, False, {
        "pelvis": {"x": [(0, 0), (0.22, -0.2, "out"), (0.42, 0.4, "in"), (0.7, 0, "inOut")],
                   "y": [(0, 0), (0.22, 0.06), (0.42, -0.3, "in"), (0.7, 0)]},
        "torso": {"rotation": [(0, 0), (0.22, 10, "out"), (0.42, -14, "in"), (0.7, 0, "inOut")],
                  "scaleY": [(0, 1), (0.22, 1.05), (0.42, 0.93, "in"), (0.55, 1), (0.7, 1)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.22, 150, "out"), (0.42, 100, "in"), (0.5, 98), (0.7, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.22, 60, "out"), (0.42, -10, "in"), rest("arm_lower_r", 0.7)]},
        "prop_r": {"rotation": [(0, 0), (0.22, -190, "out"), (0.42, -110, "in"), (0.5, -108), (0.7, 0, "inOut")]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.22, 40), (0.42, 20), rest("arm_upper_l", 0.7)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.22, 30), rest("arm_lower_l", 0.7)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.42, 20, "in"), (0.7, 0, "inOut")]},
        "leg_upper_l": {"rotation": [(0, 0), (0.42, -12, "in"), (0.7, 0, "inOut")]}},
        events=[(0.1, "PrepareAttack"), (0.42, "Attack")])

    def throw(name, comment, rel_arm, rel_torso, length=1.0, release=0.55):
        return clip(C, name, comment, length, False, {
            "pelvis": {"x": [(0, 0), (0.35, -0.35, "out"), (release, 0.35, "in"), (release + 0.15, 0.3), (length, 0, "inOut")],
                       "y": [(0, 0), (0.1, -0.1), (0.35, 0.05), (release, -0.25, "in"), (length, 0, "inOut")]},
            "torso": {"rotation": [(0, 0), (0.1, -4), (0.35, 20, "out"), (release, rel_torso, "in"), (release + 0.15, rel_torso - 4), (length, 0, "inOut")],
                      "scaleY": [(0, 1), (0.1, 0.96), (0.35, 1.05), (release, 0.95), (release + 0.15, 1), (length, 1)]},
            "head": {"rotation": [(0, 0), (0.35, -6), (release, 4), (length, 0)]},
            "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.1, -14), (0.35, 215, "out"), (release, rel_arm, "in"), (release + 0.15, rel_arm - 40, "out"), (length, REST["arm_upper_r"], "inOut")]},
            "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.35, 55, "out"), (release, 6, "in"), (release + 0.15, 10), rest("arm_lower_r", length)]},
            "prop_r": {"rotation": [(0, 0), (0.35, -60, "out"), (release, -70), (length, 0)]},
            "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.35, 95, "out"), (release, 20, "in"), rest("arm_upper_l", length)]},
            "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.35, 10), (release, 30), rest("arm_lower_l", length)]},
            "leg_upper_l": {"rotation": [(0, 0), (0.35, 22, "out"), (release, 10), (length, 0, "inOut")]},
            "leg_lower_l": {"rotation": [(0, 0), (0.35, -8), (length, 0)]},
            "leg_upper_r": {"rotation": [(0, 0), (0.35, -12, "out"), (release, 18, "in"), (length, 0, "inOut")]},
            "leg_lower_r": {"rotation": [(0, 0), (0.35, -16), (release, -4), (length, 0)]}},
            events=[(0.15, "PrepareAttack"), (release, "Attack")],
            slots={"weapon": {"attachment": [{"time": 0, "value": "weapon"}, {"time": release, "value": ""},
                                             {"time": length - 0.08, "value": "weapon"}]}})
    out["throw_overhand"] = throw("throw_overhand", "Overhand throw of the weapon in the near hand (slot 'weapon'): steps in, cocks the arm far back (PrepareAttack), hurls it flat; Attack and the weapon leaves the hand at the release; a new one is in hand at the end.", 70, -18)
    out["throw_lob"] = throw("throw_lob", "Lobbed throw (a high arc for far targets): like throw_overhand but released with the arm high and the body upright; Attack at the release.", 125, -6)

    out["sling_whirl"] = clip(C, "sling_whirl", "Sling over the head: raises the sling and whirls it twice (PrepareAttack), snaps the arm forward and lets fly (Attack at the release), the cords swing through.", 1.1, False, {
        "pelvis": {"x": [(0, 0), (0.5, -0.2), (0.7, 0.3, "in"), (1.1, 0, "inOut")],
                   "y": [(0, 0), (0.1, -0.1), (0.3, 0.05), (0.7, -0.2), (1.1, 0)]},
        "torso": {"rotation": [(0, 0), (0.2, 8, "out"), (0.55, 12), (0.7, -14, "in"), (0.85, -10), (1.1, 0, "inOut")]},
        "head": {"rotation": [(0, 0), (0.3, 6), (0.7, -2), (1.1, 0)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.2, 175, "out"), (0.55, 185), (0.7, 95, "in"), (0.85, 60), (1.1, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.2, 10), (0.55, 10), (0.7, 0), rest("arm_lower_r", 1.1)]},
        "prop_r": {"rotation": [(0, 0), (0.2, -60), (0.375, -420), (0.55, -780), (0.7, -900, "out"), (0.9, -1040), (1.1, -1080, "inOut")]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.3, 70, "out"), (0.7, 30), rest("arm_upper_l", 1.1)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.3, 10), rest("arm_lower_l", 1.1)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.5, -6), (0.7, 16, "in"), (1.1, 0, "inOut")]},
        "leg_upper_l": {"rotation": [(0, 0), (0.3, 12), (0.7, -4), (1.1, 0, "inOut")]}},
        events=[(0.1, "PrepareAttack"), (0.7, "Attack")])
    out["sling_under"] = clip(C, "sling_under", "Underarm sling: swings the sling back and round at the side twice (PrepareAttack), releases on the upswing (Attack at the release).", 1.0, False, {
        "pelvis": {"x": [(0, 0), (0.4, -0.25), (0.62, 0.25, "in"), (1.0, 0, "inOut")]},
        "torso": {"rotation": [(0, 0), (0.3, 10, "out"), (0.62, -10, "in"), (1.0, 0, "inOut")]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.25, -50, "out"), (0.45, 30), (0.62, 120, "in"), (0.8, 80), (1.0, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.25, 10), (0.62, 0), rest("arm_lower_r", 1.0)]},
        "prop_r": {"rotation": [(0, 0), (0.25, 300), (0.45, 620), (0.62, 760, "out"), (0.85, 700), (1.0, 720, "inOut")]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.3, 60), (0.62, 20), rest("arm_upper_l", 1.0)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.62, 14, "in"), (1.0, 0)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.3, 10), (0.62, -6), (1.0, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.62, "Attack")])

    def bow(name, comment, lift):
        # the bow (far hand, prop_l) and the arrow (near hand, prop_r) are counter-rotated to stay level
        return clip(C, name, comment, 1.0, False, {
            "pelvis": {"y": [(0, 0), (0.3, -0.1), (0.62, -0.1), (0.75, 0.02), (1.0, 0)]},
            "torso": {"rotation": [(0, 0), (0.3, lift * 0.5 + 2), (0.62, lift * 0.5), (0.7, lift * 0.5 + 6, "out"), (1.0, 0, "inOut")]},
            "head": {"rotation": [(0, 0), (0.3, lift * 0.4), (0.62, lift * 0.4), (1.0, 0)]},
            "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.25, 88 + lift * 0.5, "out"), (0.62, 88 + lift * 0.5), (0.72, 92 + lift * 0.5), (1.0, REST["arm_upper_l"], "inOut")]},
            "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.25, 0), (0.62, 0), rest("arm_lower_l", 1.0)]},
            "prop_l": {"rotation": [(0, 0), (0.25, -88, "out"), (0.62, -88), (0.72, -96), (1.0, 0, "inOut")]},
            "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.25, 80 + lift * 0.5, "out"), (0.4, 70 + lift * 0.5), (0.62, -70 + lift * 0.5, "in"), (0.66, -90 + lift * 0.5, "out"), (0.8, -40), (1.0, REST["arm_upper_r"], "inOut")]},
            "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.25, 10, "out"), (0.4, 30), (0.62, 150, "in"), (0.66, 120), (0.8, 60), rest("arm_lower_r", 1.0)]},
            "prop_r": {"rotation": [(0, 0), (0.25, -91 + 0.25 * lift), (0.4, -101), (0.62, -80), (1.0, 0)]},
            "leg_upper_r": {"rotation": [(0, 0), (0.3, 8), (0.62, 8), (1.0, 0)]},
            "leg_upper_l": {"rotation": [(0, 0), (0.3, -6), (0.62, -6), (1.0, 0)]}},
            events=[(0.12, "PrepareAttack"), (0.62, "Attack")],
            slots={"arrow": {"attachment": [{"time": 0, "value": ""}, {"time": 0.2, "value": "arrow"}, {"time": 0.62, "value": ""}]}})
    out["bow_level"] = bow("bow_level", "Bow shot, level: raises the bow (PrepareAttack), nocks and draws to the cheek, looses (Attack at the release, the arrow leaves the string), the string hand flies back.", 0)
    out["bow_high"] = bow("bow_high", "Bow shot, high (an arc for far targets): as bow_level with the body and the bow tilted up; Attack at the release.", 30)
    def crossbow(name, comment, lift):
        # the crossbow (near hand) is held level at the shoulder: prop_r = lift - (torso + upper + lower)
        return clip(C, name, comment, 1.2, False, {
            "torso": {"rotation": [(0, 0), (0.25, lift * 0.4), (0.4, lift * 0.4), (0.46, lift * 0.4 + 7, "out"), (0.6, 2), (1.0, 2), (1.2, 0)]},
            "head": {"rotation": [(0, 0), (0.25, lift * 0.3 - 6), (0.4, lift * 0.3 - 6), (0.6, -10), (1.0, -6), (1.2, 0)]},
            "pelvis": {"x": [(0, 0), (0.4, 0), (0.46, -0.25, "out"), (0.6, 0), (1.2, 0)], "y": [(0, 0), (0.6, -0.25), (1.0, -0.25), (1.2, 0)]},
            "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.25, 62 + lift * 0.6, "out"), (0.4, 62 + lift * 0.6), (0.46, 70 + lift * 0.6), (0.6, 20), (1.0, 20), (1.2, REST["arm_upper_r"])]},
            "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.25, 58, "out"), (0.4, 58), (0.6, 40), (1.0, 40), rest("arm_lower_r", 1.2)]},
            "prop_r": {"rotation": [(0, 0), (0.25, round(lift - (lift * 0.4 + 62 + lift * 0.6 + 58), 1), "out"), (0.4, round(lift - (lift * 0.4 + 62 + lift * 0.6 + 58), 1)),
                                    (0.46, round(lift - (lift * 0.4 + 7 + 70 + lift * 0.6 + 58) + 8, 1)), (0.6, -120), (1.0, -120), (1.2, 0)]},
            "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.25, 75 + lift * 0.6, "out"), (0.4, 75 + lift * 0.6), (0.6, 30), (0.7, 60), (0.8, 30), (0.9, 60), (1.0, 30), (1.2, REST["arm_upper_l"])]},
            "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.25, 25), (0.4, 25), (0.6, 60), (0.7, 20), (0.8, 60), (0.9, 20), (1.0, 60), rest("arm_lower_l", 1.2)]},
            "leg_upper_r": {"rotation": [(0, 0), (0.25, 10), (0.4, 10), (1.2, 0)]},
            "leg_upper_l": {"rotation": [(0, 0), (0.25, -8), (0.4, -8), (1.2, 0)]}},
            events=[(0.1, "PrepareAttack"), (0.4, "Attack")],
            slots={"bolt": {"attachment": [{"time": 0, "value": "bolt"}, {"time": 0.4, "value": ""}, {"time": 0.95, "value": "bolt"}]}})
    out["crossbow_level"] = crossbow("crossbow_level", "Crossbow shot, level: shoulders the crossbow and aims (PrepareAttack), shoots (Attack at the release, the bolt leaves, a recoil), then lowers it and winds the string back; a new bolt at the end.", 0)
    out["crossbow_high"] = crossbow("crossbow_high", "Crossbow shot, high (an arc for far targets): as crossbow_level aimed up; Attack at the release.", 25)
    return out
