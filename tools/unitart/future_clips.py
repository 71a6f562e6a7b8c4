# Clips of the age 6 and 7 units: humanoid gun, rail-lance and lance attacks and robot deaths (units/common/, they
# fit every humanoid rig), the walker set shared by the Colossus and the Titan (units/common/walker_*) and the
# vehicle sets of the Hovertank and the Juggernaut (in each unit's folder). Angles in degrees counter-clockwise
# (+ swings a limb forward and up, + on the torso leans back, a knee bends with -), lengths in world units.
import json
from clipkit import clip, DATA
from humanoid_clips import REST, rest

C = "common"

def _track(pts):
    """Sorts keys by time and drops exact duplicates of a time (the later key wins)."""
    out = {}
    for k in pts: out[round(k[0], 4)] = k
    return [out[t] for t in sorted(out)]

def aim(name, comment, length, lift, shots, raise_t=0.28, lower_t=None, kick=6, torso_kick=5, push=0.12,
        crouch=False, prep=0.1, slot=None, reload_t=None):
    """A gun shouldered and held level (`lift` degrees up) in the near hand, fired at each time of `shots` with a
    recoil kick. The clip's own event is one `Attack` at the first shot; the shot times are returned for the battle
    copies of burst weapons. `slot` hides and shows a loaded missile (hidden at the first shot, back at reload_t)."""
    lower_t = lower_t or (length - 0.25)
    T, U, L = lift * 0.4, 62 + lift * 0.6, 58
    P = round(lift - (T + U + L), 1)
    UL, LL = 75 + lift * 0.6, 25
    b = {}
    def held(bone, r0, val, kicks=0, ease="out"):
        ks = [(0, r0), (0.06, r0 - 3 if bone == "torso" else r0), (raise_t, val, ease)]
        for s in shots:
            ks += [(s, val), (s + 0.04, val + kicks, "out"), (s + 0.12, val)]
        ks += [(lower_t, val), (length, r0, "inOut")]
        return {"rotation": _track(ks)}
    b["torso"] = held("torso", 0, T, torso_kick)
    b["head"] = held("head", 0, lift * 0.3 - 4, 0)
    b["arm_upper_r"] = held("arm_upper_r", REST["arm_upper_r"], U, 2)
    b["arm_lower_r"] = held("arm_lower_r", REST["arm_lower_r"], L, 0)
    b["prop_r"] = held("prop_r", 0, P, kick)
    b["arm_upper_l"] = held("arm_upper_l", REST["arm_upper_l"], UL, 2)
    b["arm_lower_l"] = held("arm_lower_l", REST["arm_lower_l"], LL, 0)
    px = [(0, 0), (raise_t, 0)]
    for s in shots: px += [(s, 0), (s + 0.04, -push, "out"), (s + 0.14, 0)]
    b["pelvis"] = {"x": _track(px + [(length, 0)])}
    if crouch:
        b["pelvis"]["y"] = [(0, 0), (raise_t, -0.3, "out"), (lower_t, -0.3), (length, 0, "inOut")]
        for leg in ("r", "l"):
            b["leg_upper_" + leg] = {"rotation": [(0, 0), (raise_t, 25, "out"), (lower_t, 25), (length, 0, "inOut")]}
            b["leg_lower_" + leg] = {"rotation": [(0, 0), (raise_t, -50, "out"), (lower_t, -50), (length, 0, "inOut")]}
    else:
        b["leg_upper_r"] = {"rotation": [(0, 0), (raise_t, 10), (lower_t, 10), (length, 0)]}
        b["leg_upper_l"] = {"rotation": [(0, 0), (raise_t, -8), (lower_t, -8), (length, 0)]}
    slots = None
    if slot:
        slots = {slot: {"attachment": [{"time": 0, "value": slot}, {"time": shots[0], "value": ""},
                                       {"time": reload_t or (length - 0.1), "value": slot}]}}
    path = clip(C, name, comment, length, False, b, events=[(prep, "PrepareAttack"), (shots[0], "Attack")], slots=slots)
    return {"clip": path, "shots": list(shots)}

def lance_thrust(name, comment):
    """A lance drawn level in the near hand: drawn back at the hip (PrepareAttack), lunged forward level (Attack at
    60%), pulled back."""
    def lvl(T, U, L): return round(-(T + U + L), 1)
    return clip(C, name, comment, 0.75, False, {
        "pelvis": {"x": [(0, 0), (0.08, 0.05), (0.25, -0.35, "out"), (0.45, 0.55, "in"), (0.52, 0.5), (0.75, 0, "inOut")],
                   "y": [(0, 0), (0.25, -0.1), (0.45, -0.3), (0.75, 0)]},
        "torso": {"rotation": [(0, 0), (0.08, -2), (0.25, 8, "out"), (0.45, -12, "in"), (0.52, -11), (0.75, 0, "inOut")],
                  "scaleX": [(0, 1), (0.25, 0.95), (0.45, 1.08, "in"), (0.58, 1), (0.75, 1)]},
        "arm_upper_r": {"rotation": [rest("arm_upper_r", 0), (0.25, -30, "out"), (0.45, 70, "in"), (0.52, 72), (0.75, REST["arm_upper_r"], "inOut")]},
        "arm_lower_r": {"rotation": [rest("arm_lower_r", 0), (0.25, 60, "out"), (0.45, 10, "in"), (0.52, 8), rest("arm_lower_r", 0.75)]},
        "prop_r": {"rotation": [(0, 0), (0.25, lvl(8, -30, 60), "out"), (0.45, lvl(-12, 70, 10), "in"), (0.52, lvl(-11, 72, 8)), (0.75, 0, "inOut")]},
        "arm_upper_l": {"rotation": [rest("arm_upper_l", 0), (0.25, 50), (0.45, 30), rest("arm_upper_l", 0.75)]},
        "arm_lower_l": {"rotation": [rest("arm_lower_l", 0), (0.25, 40), rest("arm_lower_l", 0.75)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.25, -6), (0.45, 28, "in"), (0.75, 0, "inOut")]},
        "leg_lower_r": {"rotation": [(0, 0), (0.25, -10), (0.45, -6), (0.75, 0)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.25, 8), (0.45, -16, "in"), (0.75, 0, "inOut")]},
        "leg_lower_l": {"rotation": [(0, 0), (0.45, -16), (0.75, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.45, "Attack")])

def strong_copy(src, name, comment):
    """A copy of a shared humanoid clip whose landing thud is DeathThudStrong (robots land like machines)."""
    doc = json.load(open(f"{DATA}/common/{src}.clip.json"))
    doc["comment"] = comment
    for e in doc.get("events", []):
        if e["function"] == "DeathThudWeak": e["function"] = "DeathThudStrong"
    with open(f"{DATA}/common/{name}.clip.json", "w") as fh:
        fh.write(json.dumps(doc, indent=1) + "\n")
    return f"units/common/{name}"

def humanoid_attacks():
    o = {}
    o["rifle_aim"] = aim("rifle_aim", "Long rifle, standing: shoulders the rifle and takes aim (PrepareAttack), one shot with a hard kick (Attack), works the bolt and lowers it.", 1.1, 0, [0.55], raise_t=0.32, kick=8, torso_kick=6)
    o["rifle_kneel"] = aim("rifle_kneel", "Long rifle, crouched and aimed a little up (far targets): drops into a crouch as it shoulders the rifle (PrepareAttack), one shot (Attack), rises.", 1.2, 10, [0.6], raise_t=0.34, kick=8, torso_kick=6, crouch=True)
    o["rifle_burst"] = aim("rifle_burst", "Assault rifle, standing: shoulders it (PrepareAttack) and fires a three-round burst, a kick on each round (Attack on the first; the battle copy has one event per round), lowers it.", 1.0, 0, [0.38, 0.5, 0.62], raise_t=0.25, kick=5, torso_kick=3, push=0.08)
    o["rifle_burst_crouch"] = aim("rifle_burst_crouch", "Assault rifle, crouched: drops into a crouch and shoulders it (PrepareAttack), a three-round burst (Attack on the first round), rises.", 1.1, 4, [0.42, 0.54, 0.66], raise_t=0.28, kick=5, torso_kick=3, push=0.08, crouch=True)
    o["rail_shoulder"] = aim("rail_shoulder", "Rail lance: heaves the tube onto the shoulder and charges it (PrepareAttack), fires with a heavy recoil that rocks the body back (Attack at the release), lowers it.", 1.2, 0, [0.62], raise_t=0.34, kick=10, torso_kick=10, push=0.35)
    o["rail_high"] = aim("rail_high", "Rail lance aimed high (a far target): as rail_shoulder with the tube tilted up; Attack at the release.", 1.2, 18, [0.62], raise_t=0.34, kick=10, torso_kick=10, push=0.35)
    o["beam_aim"] = aim("beam_aim", "Energy rifle: raises it and locks on (PrepareAttack), fires a beam with a short pulse of recoil (Attack), lowers it.", 1.0, 0, [0.55], raise_t=0.3, kick=4, torso_kick=3, push=0.08)
    o["beam_high"] = aim("beam_high", "Energy rifle aimed up (a far target): as beam_aim tilted up; Attack at the shot.", 1.0, 16, [0.55], raise_t=0.3, kick=4, torso_kick=3, push=0.08)
    o["lance_shot"] = aim("lance_shot", "Void lance levelled at a far target (PrepareAttack), a bolt leaves the crystal head (Attack at the release), the lance swings back up.", 1.0, 4, [0.55], raise_t=0.3, kick=7, torso_kick=5, push=0.15)
    o["lance_thrust"] = lance_thrust("lance_thrust", "Void lance thrust: draws the lance back level at the hip (PrepareAttack), lunges with it (Attack at 60%), pulls back.")
    o["robot_death_back"] = strong_copy("humanoid_death_back", "robot_death_back", "Robot death: the humanoid fall on the back (units/common/humanoid_death_back) landing with DeathThudStrong, as heavy as a machine.")
    o["robot_death_front"] = strong_copy("humanoid_death_front", "robot_death_front", "Robot death: the humanoid pitch forward onto the face (units/common/humanoid_death_front) landing with DeathThudStrong.")
    return o

# ---------------------------------------------------------------------------------------------------------
# Walkers (Colossus, Titan): bones root, pelvis, body, head, arm_upper/lower_l/r, leg_upper/lower_l/r. The near
# forearm (arm_lower_r) is a gun drawn level at the setup pose.

def walker():
    o = {}
    o["idle_0"] = clip(C, "walker_idle_hum", "Walker idle: the body settles and rises on its hydraulics, the head scans slowly, the gun arm sways.", 2.2, True, {
        "pelvis": {"y": [(0, 0, "inOut"), (1.1, -0.15, "inOut"), (2.2, 0)]},
        "leg_upper_r": {"rotation": [(0, 0, "inOut"), (1.1, 4, "inOut"), (2.2, 0)]}, "leg_lower_r": {"rotation": [(0, 0, "inOut"), (1.1, -8, "inOut"), (2.2, 0)]},
        "leg_upper_l": {"rotation": [(0, 0, "inOut"), (1.1, 4, "inOut"), (2.2, 0)]}, "leg_lower_l": {"rotation": [(0, 0, "inOut"), (1.1, -8, "inOut"), (2.2, 0)]},
        "body": {"rotation": [(0, 0, "inOut"), (1.1, 1.5, "inOut"), (2.2, 0)]},
        "head": {"rotation": [(0, 0, "inOut"), (0.7, 5, "inOut"), (1.6, -3, "inOut"), (2.2, 0)]},
        "arm_upper_r": {"rotation": [(0, 0, "inOut"), (1.1, -3, "inOut"), (2.2, 0)]},
        "arm_upper_l": {"rotation": [(0, 0, "inOut"), (1.1, 3, "inOut"), (2.2, 0)]}})
    o["idle_1"] = clip(C, "walker_idle_scan", "Walker idle: looks down the field and back, raises the gun arm to check it and lowers it again.", 2.0, True, {
        "head": {"rotation": [(0, 0), (0.4, -9, "out"), (0.9, -8), (1.3, 6, "inOut"), (1.7, 5), (2.0, 0, "inOut")]},
        "body": {"rotation": [(0, 0), (0.4, -2), (1.3, 2), (2.0, 0)]},
        "arm_upper_r": {"rotation": [(0, 0), (0.5, 20, "out"), (1.2, 22), (1.7, 0, "inOut"), (2.0, 0)]},
        "arm_lower_r": {"rotation": [(0, 0), (0.5, -20, "out"), (1.2, -14), (1.7, 0, "inOut"), (2.0, 0)]},
        "pelvis": {"y": [(0, 0), (1.0, -0.08), (2.0, 0)]}})
    W = 1.0
    o["walk"] = clip(C, "walker_walk", "Walker walk: slow heavy strides, the body dropping on each contact and rocking, the arms swinging against the legs. FootstepHeavy on each foot contact (the screen shakes).", W, True, {
        "pelvis": {"y": [(0, -0.25, "out"), (0.25, 0.12, "in"), (0.5, -0.25, "out"), (0.75, 0.12, "in"), (1.0, -0.25)],
                   "rotation": [(0, -2), (0.5, 2), (1.0, -2)]},
        "body": {"rotation": [(0, -3), (0.25, -1), (0.5, -3), (0.75, -1), (1.0, -3)], "scaleY": [(0, 0.97), (0.25, 1.0), (0.5, 0.97), (0.75, 1.0), (1.0, 0.97)]},
        "head": {"rotation": [(0, 3), (0.25, 0), (0.5, 3), (0.75, 0), (1.0, 3)]},
        "leg_upper_r": {"rotation": [(0, 20, "inOut"), (0.5, -20, "inOut"), (1.0, 20)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.35, -6), (0.5, -14), (0.7, -46, "out"), (0.9, -10), (1.0, 0)]},
        "leg_upper_l": {"rotation": [(0, -20, "inOut"), (0.5, 20, "inOut"), (1.0, -20)]},
        "leg_lower_l": {"rotation": [(0, -14), (0.2, -46, "out"), (0.4, -10), (0.5, 0), (0.85, -6), (1.0, -14)]},
        "arm_upper_l": {"rotation": [(0, 12, "inOut"), (0.5, -10, "inOut"), (1.0, 12)]},
        "arm_upper_r": {"rotation": [(0, -6, "inOut"), (0.5, 6, "inOut"), (1.0, -6)]}},
        events=[(0.02, "FootstepHeavy", "right"), (0.52, "FootstepHeavy", "left")])
    o["stomp"] = clip(C, "walker_stomp", "Walker stomp: leans back and shifts its weight (PrepareAttack), raises the near foot high (LiftFoot), holds, drives it down (DroppingFoot) and slams it (Attack at 60%: the area blow) with a squash, settles.", 1.2, False, {
        "pelvis": {"y": [(0, 0), (0.1, -0.2), (0.45, 0.25, "out"), (0.58, 0.3), (0.72, -0.35, "in"), (0.85, 0.05), (1.0, 0, "inOut"), (1.2, 0)],
                   "x": [(0, 0), (0.45, -0.4, "out"), (0.72, 0.3, "in"), (1.2, 0, "inOut")]},
        "body": {"rotation": [(0, 0), (0.1, -3), (0.45, 8, "out"), (0.58, 9), (0.72, -8, "in"), (0.9, -2), (1.2, 0, "inOut")],
                 "scaleY": [(0, 1), (0.1, 0.96), (0.45, 1.04), (0.72, 1.0), (0.76, 0.9, "out"), (0.9, 1.03), (1.05, 1)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.25, 20), (0.45, 55, "out"), (0.58, 58), (0.72, 6, "in"), (0.9, 0)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.25, -30), (0.45, -70, "out"), (0.58, -72), (0.72, -4, "in"), (0.9, 0)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.45, -10), (0.72, 6), (0.9, 0)]},
        "leg_lower_l": {"rotation": [(0, 0), (0.45, -6), (0.72, -12), (0.9, 0)]},
        "head": {"rotation": [(0, 0), (0.45, 6), (0.72, -10, "in"), (0.9, -3), (1.2, 0)]},
        "arm_upper_r": {"rotation": [(0, 0), (0.45, 30, "out"), (0.72, -15, "in"), (1.2, 0, "inOut")]},
        "arm_upper_l": {"rotation": [(0, 0), (0.45, 35, "out"), (0.72, -10, "in"), (1.2, 0, "inOut")]}},
        events=[(0.1, "PrepareAttack"), (0.25, "LiftFoot"), (0.58, "DroppingFoot"), (0.72, "Attack")])
    o["flinch"] = clip(C, "walker_flinch", "Walker hit reaction (Hit layer): the body jolts back on its hydraulics, the head snaps.", 0.3, False, {
        "body": {"rotation": [(0, 0), (0.06, 4, "out"), (0.3, 0, "inOut")], "scaleY": [(0, 1), (0.06, 0.95), (0.3, 1)]},
        "pelvis": {"x": [(0, 0), (0.06, -0.3, "out"), (0.3, 0, "inOut")]},
        "head": {"rotation": [(0, 0), (0.06, 10, "out"), (0.3, 0)]}})
    o["death_0"] = clip(C, "walker_death_kneel", "Walker death: the knees give, it drops onto them and slumps forward, the head and arms hanging; DeathThudStrong when the knees hit the ground, a squash and a small bounce.", 1.4, False, {
        "pelvis": {"y": [(0, 0), (0.25, 0.2, "out"), (0.95, -4.2, "in"), (1.05, -3.9, "out"), (1.15, -4.2, "in"), (1.4, -4.2)],
                   "rotation": [(0, 0), (0.95, -8), (1.4, -10)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.95, 85, "in"), (1.4, 88)]}, "leg_lower_r": {"rotation": [(0, 0), (0.95, -110, "in"), (1.4, -112)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.95, 70, "in"), (1.4, 72)]}, "leg_lower_l": {"rotation": [(0, 0), (0.95, -100, "in"), (1.4, -102)]},
        "body": {"rotation": [(0, 0), (0.25, 6), (0.95, -18, "in"), (1.05, -14), (1.4, -24)], "scaleY": [(0, 1), (0.95, 1), (1.0, 0.9), (1.15, 1)]},
        "head": {"rotation": [(0, 0), (0.25, 10), (0.95, -20, "in"), (1.4, -28)]},
        "arm_upper_r": {"rotation": [(0, 0), (0.95, -30), (1.4, -40)]}, "arm_lower_r": {"rotation": [(0, 0), (0.95, -30), (1.4, -45)]},
        "arm_upper_l": {"rotation": [(0, 0), (0.95, -20), (1.4, -30)]}},
        events=[(0.95, "DeathThudStrong")])
    o["death_1"] = clip(C, "walker_death_topple", "Walker death: staggers back a step, then topples over backwards, the legs kicking up; DeathThudStrong as it crashes down, a small bounce.", 1.5, False, {
        "root": {"rotation": [(0, 0), (0.3, 5, "out"), (1.1, 84, "in"), (1.2, 78, "out"), (1.3, 84, "in"), (1.5, 84)],
                 "x": [(0, 0), (0.3, -0.5), (1.1, -2.5, "in"), (1.5, -2.5)],
                 "y": [(0, 0), (1.1, 1.6, "in"), (1.2, 1.9), (1.3, 1.6), (1.5, 1.6)]},
        "body": {"rotation": [(0, 0), (0.3, 8), (1.1, -6), (1.5, -4)]},
        "head": {"rotation": [(0, 0), (0.3, 12), (1.1, 18, "in"), (1.5, 10)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.3, -18), (1.1, 20), (1.5, 16)]}, "leg_lower_r": {"rotation": [(0, 0), (0.3, -10), (1.1, -30), (1.5, -26)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.3, 12), (1.1, 30), (1.5, 26)]},
        "arm_upper_r": {"rotation": [(0, 0), (0.5, 50, "out"), (1.1, 100, "in"), (1.5, 90)]},
        "arm_upper_l": {"rotation": [(0, 0), (0.5, 40, "out"), (1.1, 90, "in"), (1.5, 80)]}},
        events=[(1.1, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o

def walker_gun(folder, name, comment, brace=True, slots=None, recoil=1.0):
    """The walker's gun attack: braces with a small lift and plant of the near foot (LiftFoot, DroppingFoot), raises
    the gun arm level at the target, the head dipping to aim (PrepareAttack), fires (Attack at 60%) with a recoil."""
    ev = [(0.1, "PrepareAttack")]
    if brace: ev += [(0.18, "LiftFoot"), (0.36, "DroppingFoot")]
    ev.append((0.6, "Attack"))
    return clip(folder, name, comment, 1.0, False, {
        "pelvis": {"y": [(0, 0), (0.18, 0.1), (0.4, -0.2, "in"), (0.5, -0.1), (0.6, -0.1), (0.66, -0.25, "out"), (1.0, 0, "inOut")],
                   "x": [(0, 0), (0.6, 0), (0.65, -0.45 * recoil, "out"), (1.0, 0, "inOut")]},
        "leg_upper_r": {"rotation": [(0, 0), (0.25, 22, "out"), (0.4, 10, "in"), (0.8, 10), (1.0, 0)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.25, -30, "out"), (0.4, -6, "in"), (0.8, -6), (1.0, 0)]},
        "body": {"rotation": [(0, 0), (0.3, -4), (0.6, -4), (0.65, 6 * recoil, "out"), (0.8, 2), (1.0, 0, "inOut")]},
        "head": {"rotation": [(0, 0), (0.3, -12, "out"), (0.6, -12), (0.7, -4), (1.0, 0, "inOut")]},
        "arm_upper_r": {"rotation": [(0, 0), (0.35, 55, "out"), (0.6, 55), (0.65, 62, "out"), (0.8, 55), (1.0, 0, "inOut")]},
        "arm_lower_r": {"rotation": [(0, 0), (0.35, -51, "out"), (0.6, -51), (0.65, -48), (0.8, -51), (1.0, 0, "inOut")]},
        "arm_upper_l": {"rotation": [(0, 0), (0.35, 20), (0.6, 20), (1.0, 0)]}},
        events=ev, slots=slots)

# ---------------------------------------------------------------------------------------------------------
# Vehicles: bones root, hull, turret, barrel, and the drive: `glow` (hover pads) or `tracks` with `wheel_1..4`.

def vehicle(folder, label, hover, wheels=()):
    o = {}
    def drive_idle(L):
        if hover:
            return {"glow": {"scaleY": [(0, 1, "inOut"), (L / 2, 0.8, "inOut"), (L, 1)], "y": [(0, 0, "inOut"), (L / 2, 0.15, "inOut"), (L, 0)]}}
        return {"tracks": {"y": [(0, 0), (L / 4, 0.02), (L / 2, 0), (3 * L / 4, 0.02), (L, 0)]}}
    hull_y = [(0, 0, "inOut"), (1.0, 0.22, "inOut"), (2.0, 0)] if hover else [(0, 0), (0.5, 0.03), (1.0, 0), (1.5, 0.03), (2.0, 0)]
    b = {"hull": {"y": hull_y, "rotation": [(0, 0, "inOut"), (1.0, 0.8, "inOut"), (2.0, 0)]},
         "turret": {"rotation": [(0, 0, "inOut"), (1.0, -0.6, "inOut"), (2.0, 0)]}}
    b.update(drive_idle(2.0))
    o["idle_0"] = clip(folder, "idle_hum", f"{label} idle: the engine hums, the hull " + ("bobs on its lift pads, the pads flickering." if hover else "rumbles on its tracks."), 2.0, True, b)
    b = {"turret": {"rotation": [(0, 0), (0.4, 3, "out"), (0.9, 3), (1.3, -2, "inOut"), (1.7, -2), (2.2, 0, "inOut")]},
         "barrel": {"rotation": [(0, 0), (0.4, 4, "out"), (0.9, 6), (1.3, -2, "inOut"), (1.7, -1), (2.2, 0, "inOut")]},
         "hull": {"y": hull_y[:2] + [(2.2, 0)] if hover else [(0, 0), (2.2, 0)]}}
    b.update(drive_idle(2.2))
    o["idle_1"] = clip(folder, "idle_scan", f"{label} idle: the turret swings up the field and back, the gun lifting and dipping.", 2.2, True, b)
    L = 0.9
    b = {"hull": {"y": ([(0, 0.1, "inOut"), (0.45, 0.3, "inOut"), (0.9, 0.1)] if hover else [(0, 0, "out"), (0.22, 0.06, "in"), (0.45, 0, "out"), (0.67, 0.06, "in"), (0.9, 0)]),
                  "rotation": [(0, -1.5), (0.45, -0.5), (0.9, -1.5)] if hover else [(0, 0), (0.22, 0.6), (0.45, 0), (0.67, -0.6), (0.9, 0)]},
         "turret": {"rotation": [(0, 0), (0.45, 0.8), (0.9, 0)]}}
    if hover:
        b["glow"] = {"scaleX": [(0, 1.1), (0.45, 1.2), (0.9, 1.1)], "scaleY": [(0, 1.2), (0.2, 0.9), (0.45, 1.3), (0.7, 0.9), (0.9, 1.2)]}
    else:
        for w in wheels: b[w] = {"rotation": [(0, 0), (L, -360)]}
        b["tracks"] = {"y": [(0, 0), (0.22, 0.03), (0.45, 0), (0.67, 0.03), (0.9, 0)]}
    o["walk"] = clip(folder, "walk", f"{label} drive: " + ("glides forward nose down, the lift pads flaring." if hover else "the road wheels turn once round, the hull rocks over the ground.") +
                     " FootstepHeavy on each bump (the ground shakes).", L, True, b,
                     events=[(0.02, "FootstepHeavy", "back"), (0.47, "FootstepHeavy", "front")])
    def shot(name, comment, elev, fire, length):
        b = {"turret": {"rotation": [(0, 0), (0.3, elev * 0.3, "out"), (fire, elev * 0.3), (fire + 0.05, elev * 0.3 + 2, "out"), (length, 0, "inOut")]},
             "barrel": {"rotation": [(0, 0), (0.3, elev * 0.7, "out"), (fire, elev * 0.7), (fire + 0.05, elev * 0.7 + 3, "out"), (fire + 0.3, elev * 0.7), (length, 0, "inOut")],
                        "x": [(0, 0), (fire, 0), (fire + 0.04, -0.9, "out"), (fire + 0.4, 0, "inOut"), (length, 0)]},
             "hull": {"rotation": [(0, 0), (fire, 0), (fire + 0.05, 2.5, "out"), (fire + 0.25, -0.8), (fire + 0.45, 0), (length, 0)],
                      "x": [(0, 0), (fire, 0), (fire + 0.05, -0.35, "out"), (fire + 0.45, 0, "inOut"), (length, 0)],
                      "scaleY": [(0, 1), (fire, 1), (fire + 0.05, 0.94, "out"), (fire + 0.25, 1.02), (fire + 0.4, 1), (length, 1)]}}
        if hover: b["glow"] = {"scaleY": [(0, 1), (fire, 1), (fire + 0.05, 1.5, "out"), (fire + 0.4, 1), (length, 1)]}
        return clip(folder, name, comment, length, False, b, events=[(0.1, "PrepareAttack"), (fire, "Attack")])
    o["attack_0"] = shot("attack_shot", f"{label} ranged shot: the turret lifts the gun onto the target (PrepareAttack), fires (Attack) with the barrel slamming back and the hull rocking.", 6, 0.5, 1.0)
    o["attack_1"] = shot("attack_blast", f"{label} point-blank shot at a close target: the gun dips (PrepareAttack) and fires (Attack), the hull bucks.", -8, 0.45, 0.9)
    b = {"hull": {"x": [(0, 0), (0.05, -0.25), (0.12, 0.12), (0.2, -0.06), (0.3, 0)], "scaleY": [(0, 1), (0.05, 0.95), (0.3, 1)]},
         "turret": {"rotation": [(0, 0), (0.05, 3, "out"), (0.3, 0)]}}
    o["flinch"] = clip(folder, "flinch", f"{label} hit reaction (Hit layer): the hull judders, the turret jerks.", 0.3, False, b)
    drop = -1.1 if hover else -0.3
    b = {"turret": {"y": [(0, 0), (0.12, 1.6, "out"), (0.45, 2.2), (0.9, 0.2, "in"), (1.0, 0.5), (1.1, 0.2), (1.3, 0.2)],
                    "x": [(0, 0), (0.9, -1.5), (1.3, -1.6)], "rotation": [(0, 0), (0.45, 25), (0.9, 38, "in"), (1.3, 36)]},
         "barrel": {"rotation": [(0, 0), (0.9, -14), (1.3, -16)]},
         "hull": {"y": [(0, 0), (0.12, 0.3, "out"), (0.8, drop, "in"), (0.88, drop + 0.2), (0.96, drop), (1.3, drop)],
                  "rotation": [(0, 0), (0.12, -3), (0.8, 2, "in"), (1.3, 1.5)], "scaleY": [(0, 1), (0.8, 1), (0.85, 0.9), (1.0, 1)]}}
    if hover: b["glow"] = {"scaleY": [(0, 1), (0.3, 1.6), (0.7, 0.01, "in"), (1.3, 0.01)], "scaleX": [(0, 1), (0.7, 0.3), (1.3, 0.3)]}
    o["death_0"] = clip(folder, "death_burst", f"{label} death: an explosion throws the turret up and off its ring; it lands askew on the wrecked hull" +
                        (", which drops out of the air as the pads die" if hover else "") + "; DeathThudStrong on the crash.", 1.3, False, b, events=[(0.8, "DeathThudStrong")])
    b = {"hull": {"rotation": [(0, 0), (0.3, 2), (0.95, -10, "in"), (1.05, -8), (1.3, -9)], "y": [(0, 0), (0.95, drop - 0.2, "in"), (1.05, drop), (1.3, drop - 0.1)],
                  "x": [(0, 0), (0.95, 0.8), (1.3, 0.8)]},
         "barrel": {"rotation": [(0, 0), (0.5, -10), (0.95, -22, "in"), (1.3, -20)]},
         "turret": {"rotation": [(0, 0), (0.95, -4), (1.3, -5)]}}
    if hover: b["glow"] = {"scaleY": [(0, 1), (0.2, 0.5), (0.3, 1.3), (0.5, 0.3), (0.7, 0.01), (1.3, 0.01)]}
    o["death_1"] = clip(folder, "death_nosedive", f"{label} death: the engine dies, the nose drops and it ploughs into the ground, the gun drooping; DeathThudStrong on the impact.", 1.3, False, b, events=[(0.95, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o
