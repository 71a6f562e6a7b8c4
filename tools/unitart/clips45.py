# Clips of the age 4 and age 5 units (data/anim/units/<unit>/): shoulder-arms shots for the humanoid gunmen, the
# cannon crew, the dragoon's horse and rider, and the machines (the Ironclad steam wagon, the Tank). The humanoids
# keep the shared idles, walk, flinch and deaths in units/common; the Walker uses the shared quadruped clips.
# Angles are degrees counter-clockwise added to the setup pose (see humanoid_clips.py).
import json, math, os
from clipkit import clip, DATA
from humanoid_clips import REST
import machine_clips

def _r(b, t): return (t, REST.get(b, 0))

# --- humanoid shots ---------------------------------------------------------------------------------------
def shoulder_shot(F, name, comment, length, shots, lean, lift=0, kneel=False, aim_at=0.28, down_at=None, reload=None,
                  hidden=None, cycle=False, recoil=8):
    """A long gun held in the near hand (drawn upright leaning `lean` degrees forward) brought up level to the
    shoulder by `aim_at`, one Attack per time in `shots` (a kick back each), lowered from `down_at`. `reload`
    (start, end) mimes ramming or loading with the near arm; `cycle` works a bolt between shots; `hidden` = (slot,
    frame): the slot is emptied at the first shot and filled again at the end of the reload."""
    t0 = 0.1
    last = shots[-1]
    down = down_at or min(last + 0.18, length - 0.25)
    T = -3 + (lift * 0.3)          # the torso leans into the gun
    U, L = 55 + lift * 0.5, 68     # near arm: elbow out front, the hand at the shoulder
    P = round(lift - (90 - lean) - (T + U + L), 1)
    FU, FL = 86 + lift * 0.6, 4    # far arm: reaching forward under the barrel
    b = {"torso": [(0, 0), (t0, -3), (aim_at, T, "out")], "head": [(0, 0), (aim_at, -6 - lift * 0.2, "out")],
         "arm_upper_r": [_r("arm_upper_r", 0), (t0, -10), (aim_at, U, "out")], "arm_lower_r": [_r("arm_lower_r", 0), (aim_at, L, "out")],
         "prop_r": [(0, 0), (t0, 4), (aim_at, P, "out")],
         "arm_upper_l": [_r("arm_upper_l", 0), (aim_at, FU, "out")], "arm_lower_l": [_r("arm_lower_l", 0), (aim_at, FL, "out")],
         "pelvis_x": [(0, 0), (aim_at, -0.1)]}
    for i, s in enumerate(shots):
        k = recoil
        b["torso"] += [(s - 0.02, T), (s + 0.04, T + k * 0.6, "out"), (s + 0.14, T, "inOut")]
        b["prop_r"] += [(s - 0.02, P), (s + 0.04, P + k, "out"), (s + 0.14, P, "inOut")]
        b["arm_upper_r"] += [(s - 0.02, U), (s + 0.04, U + k * 0.5, "out"), (s + 0.14, U)]
        b["pelvis_x"] += [(s - 0.02, -0.1), (s + 0.04, -0.28, "out"), (s + 0.16, -0.1)]
        if cycle and i < len(shots) - 1:
            mid = (s + shots[i + 1]) / 2
            b["arm_lower_r"] += [(s + 0.04, L), (mid, L + 24, "out"), (shots[i + 1] - 0.04, L, "in")]
    b["torso"] += [(down, T), (length, 0, "inOut")]
    b["head"] += [(down, -6 - lift * 0.2), (length, 0, "inOut")]
    b["prop_r"] += [(down, P), (length, 0, "inOut")]
    b["arm_upper_l"] += [(down, FU), (length, REST["arm_upper_l"], "inOut")]
    b["arm_lower_l"] += [(down, FL), (length, REST["arm_lower_l"], "inOut")]
    b["pelvis_x"] += [(down, -0.1), (length, 0)]
    if reload:
        r0, r1 = reload
        n = 2
        ks = [(down, U)]
        for j in range(n):
            a = r0 + (r1 - r0) * j / n
            ks += [(a + (r1 - r0) / n * 0.5, 150, "out"), (a + (r1 - r0) / n, 60, "in")]
        b["arm_upper_r"] += ks + [(length, REST["arm_upper_r"], "inOut")]
        b["arm_lower_r"] += [(down, L), (r0 + 0.05, 20), (r1, 30), (length, REST["arm_lower_r"])]
    else:
        b["arm_upper_r"] += [(down, U), (length, REST["arm_upper_r"], "inOut")]
        b["arm_lower_r"] += [(down, L), (length, REST["arm_lower_r"], "inOut")]
    bones = {k: {"rotation": v} for k, v in b.items() if k != "pelvis_x"}
    bones["pelvis"] = {"x": b["pelvis_x"]}
    if kneel:
        dn = aim_at * 0.8
        up0 = down + 0.05
        bones["pelvis"]["y"] = [(0, 0), (dn, -1.55, "out"), (up0, -1.55), (length, 0, "inOut")]
        bones["leg_upper_r"] = {"rotation": [(0, 0), (dn, 84, "out"), (up0, 84), (length, 0, "inOut")]}
        bones["leg_lower_r"] = {"rotation": [(0, 0), (dn, -86, "out"), (up0, -86), (length, 0, "inOut")]}
        bones["leg_upper_l"] = {"rotation": [(0, 0), (dn, -4, "out"), (up0, -4), (length, 0, "inOut")]}
        bones["leg_lower_l"] = {"rotation": [(0, 0), (dn, -92, "out"), (up0, -92), (length, 0, "inOut")]}
    else:
        bones["leg_upper_r"] = {"rotation": [(0, 0), (aim_at, 10), (down, 10), (length, 0)]}
        bones["leg_upper_l"] = {"rotation": [(0, 0), (aim_at, -8), (down, -8), (length, 0)]}
    for bone in bones.values():
        for p, ks in bone.items():
            ks.sort(key=lambda k: k[0])
            out = []
            for k in ks:   # drop keys at equal times (keep the later)
                if out and abs(out[-1][0] - k[0]) < 1e-6: out[-1] = k
                else: out.append(k)
            bone[p] = out
    ev = [(0.12, "PrepareAttack")] + [(s, "Attack") for s in shots]
    slots = None
    if hidden:
        slot, frame = hidden
        back = (reload[1] if reload else length - 0.1)
        slots = {slot: {"attachment": [{"time": 0, "value": frame}, {"time": shots[0], "value": ""}, {"time": round(back, 3), "value": frame}]}}
    return clip(F, name, comment, length, False, bones, events=ev, slots=slots)

def musketeer():
    F = "musketeer"; o = {}
    o["attack_0"] = shoulder_shot(F, "attack_volley", "Musket shot, standing: brings the musket up to the shoulder and aims (PrepareAttack), fires (Attack at 50%, a hard kick), lowers it and rams the next charge.", 1.2, [0.55], 18, reload=(0.75, 1.1))
    o["attack_1"] = shoulder_shot(F, "attack_kneel", "Musket shot, kneeling (the front rank): drops to one knee as it shoulders the musket (PrepareAttack), fires (Attack), rises.", 1.2, [0.6], 18, kneel=True)
    return o

def sniper():
    F = "sniper"; o = {}
    o["attack_0"] = shoulder_shot(F, "attack_kneel_aim", "Sniper shot: kneels and takes a long aim through the scope (PrepareAttack), one shot (Attack at 62%), works the bolt, rises.", 1.2, [0.74], 18, kneel=True, aim_at=0.35, recoil=6)
    o["attack_1"] = shoulder_shot(F, "attack_stand_aim", "Sniper shot, standing: shoulders the rifle and aims (PrepareAttack), one shot (Attack), lowers it.", 1.1, [0.62], 18, aim_at=0.3, recoil=6)
    return o

def rifleman():
    F = "rifleman"; o = {}
    o["attack_0"] = shoulder_shot(F, "attack_rapid", "Rifle fire, standing: shoulders the rifle (PrepareAttack) and fires three quick rounds (three Attack events), working the bolt between them, then lowers it.", 1.2, [0.36, 0.6, 0.84], 18, aim_at=0.24, cycle=True, recoil=7)
    o["attack_1"] = shoulder_shot(F, "attack_rapid_kneel", "Rifle fire, kneeling: drops to one knee (PrepareAttack) and fires three quick rounds (three Attack events), working the bolt, then rises.", 1.2, [0.4, 0.62, 0.84], 18, kneel=True, aim_at=0.26, cycle=True, recoil=7)
    return o

def rocket_trooper():
    F = "rocket_trooper"; o = {}
    o["attack_0"] = shoulder_shot(F, "attack_launch", "Rocket launch: shoulders the tube and aims (PrepareAttack), fires (Attack at 50%: the rocket leaves the tube, a big kick), lowers the tube and loads a new rocket.", 1.2, [0.6], 50, aim_at=0.32, recoil=14, reload=(0.82, 1.1), hidden=("rocket", "rocket"))
    o["attack_1"] = shoulder_shot(F, "attack_launch_high", "Rocket launch, high (a steep arc for far targets): the tube tilted up; Attack at the launch, then a reload.", 1.2, [0.6], 50, lift=22, aim_at=0.32, recoil=14, reload=(0.82, 1.1), hidden=("rocket", "rocket"))
    return o

# --- derived clips (a shared clip with bones renamed or tracks added) ------------------------------------
def derive(src, folder, name, comment, rename=None, extra=None, events=None):
    d = json.load(open(f"{DATA}/{src[len('units/'):]}.clip.json"))
    bones = {}
    for b, tr in d["bones"].items():
        bones[(rename or {}).get(b, b)] = tr
    for b, tr in (extra or {}).items():
        bones.setdefault(b, {}).update({p: [{"time": round(k[0], 4), "value": round(k[1], 4), **({"ease": k[2]} if len(k) > 2 else {})} for k in ks] for p, ks in tr.items()})
    d["bones"] = bones
    d["comment"] = comment
    if events is not None: d["events"] = [dict(time=e[0], function=e[1], **({"string": e[2]} if len(e) > 2 else {})) for e in events]
    os.makedirs(f"{DATA}/{folder}", exist_ok=True)
    with open(f"{DATA}/{folder}/{name}.clip.json", "w") as fh:
        fh.write(json.dumps(d, indent=1) + "\n")
    return f"units/{folder}/{name}"

def cannoneer():
    F = "cannoneer"; o = {}
    o["walk"] = derive("units/common/humanoid_walk", F, "walk", "Cannoneer walk: the gunner walks behind his gun (the shared humanoid walk), the gun rolling on (the wheel turns one spoke per cycle) and jolting. Footstep on each contact.",
                       extra={"wheel": {"rotation": [(0, 0), (0.9, -30)]}, "cannon": {"y": [(0, 0), (0.225, 0.06), (0.45, 0), (0.675, 0.06), (0.9, 0)],
                              "rotation": [(0, 0), (0.225, 0.8), (0.45, 0), (0.675, -0.6), (0.9, 0)]}})
    o["death_0"] = derive("units/common/humanoid_death_back", F, "death_back", "Cannoneer death: the gunner falls on his back behind the gun (the shared death on the crew bone); the gun rocks; DeathThudWeak when he lands.",
                          rename={"root": "crew"}, extra={"cannon": {"rotation": [(0, 0), (0.3, 2, "out"), (0.6, -1), (0.9, 0)]}})
    o["death_1"] = derive("units/common/humanoid_death_front", F, "death_front", "Cannoneer death: the gunner pitches forward onto his face (the shared death on the crew bone); the gun tips back on its trail; DeathThudWeak on landing.",
                          rename={"root": "crew"}, extra={"barrel": {"rotation": [(0, 0), (0.78, 6, "in"), (1.0, 5)]}})
    def fire(name, comment, elev):
        rel = 0.62; L = 1.2
        return clip(F, name, comment, L, False, {
            "pelvis": {"x": [(0, 0), (0.1, -0.1), (0.4, 0.6, "out"), (rel, 0.6), (rel + 0.08, 0.2, "out"), (L, 0, "inOut")],
                       "y": [(0, 0), (0.1, -0.1), (0.4, -0.35), (rel, -0.35), (rel + 0.1, -0.1), (L, 0)]},
            "torso": {"rotation": [(0, 0), (0.1, 3), (0.4, -16, "out"), (rel, -16), (rel + 0.06, 4, "out"), (rel + 0.3, -2), (L, 0, "inOut")]},
            "head": {"rotation": [(0, 0), (0.4, 6), (rel, 6), (rel + 0.06, 18, "out"), (L, 0, "inOut")]},
            "arm_upper_r": {"rotation": [_r("arm_upper_r", 0), (0.1, -12), (0.4, 62, "out"), (rel, 62), (rel + 0.1, 30, "out"), (L, REST["arm_upper_r"], "inOut")]},
            "arm_lower_r": {"rotation": [_r("arm_lower_r", 0), (0.4, 10, "out"), (rel, 10), (rel + 0.1, 40), _r("arm_lower_r", L)]},
            "prop_r": {"rotation": [(0, 0), (0.4, -40, "out"), (rel, -40), (rel + 0.1, -10), (L, 0, "inOut")]},
            "arm_upper_l": {"rotation": [_r("arm_upper_l", 0), (0.4, -30), (rel, -30), (rel + 0.06, 70, "out"), (rel + 0.3, 50), _r("arm_upper_l", L)]},
            "arm_lower_l": {"rotation": [_r("arm_lower_l", 0), (rel + 0.06, 60, "out"), _r("arm_lower_l", L)]},
            "leg_upper_r": {"rotation": [(0, 0), (0.4, 24, "out"), (rel, 24), (rel + 0.1, 6), (L, 0)]},
            "leg_lower_r": {"rotation": [(0, 0), (0.4, -20), (rel, -20), (L, 0)]},
            "leg_upper_l": {"rotation": [(0, 0), (0.4, -14, "out"), (rel, -14), (L, 0)]},
            "barrel": {"rotation": [(0, 0), (0.3, elev, "inOut"), (rel, elev), (rel + 0.05, elev + 5, "out"), (rel + 0.3, elev), (1.05, elev), (L, 0, "inOut")],
                       "x": [(0, 0), (rel, 0), (rel + 0.04, -0.5, "out"), (rel + 0.3, 0, "inOut")]},
            "cannon": {"x": [(0, 0), (rel, 0), (rel + 0.06, -0.7, "out"), (rel + 0.4, -0.5), (L, 0, "inOut")],
                       "rotation": [(0, 0), (rel, 0), (rel + 0.05, 4, "out"), (rel + 0.2, -1), (rel + 0.35, 0)],
                       "scaleY": [(0, 1), (rel, 1), (rel + 0.05, 0.94, "out"), (rel + 0.2, 1.02), (rel + 0.3, 1)]},
            "wheel": {"rotation": [(0, 0), (rel, 0), (rel + 0.06, 30, "out"), (rel + 0.4, 22), (L, 0, "inOut")]}},
            events=[(0.12, "PrepareAttack"), (rel, "Attack")])
    o["attack_0"] = fire("attack_fire", "Cannon shot: the gunner lays the gun and leans in with the linstock (PrepareAttack), touches off the charge (Attack at 52%: the ball leaves the muzzle), the gun leaps back on its wheel, he flinches from the blast and runs it back up.", 4)
    o["attack_1"] = fire("attack_fire_high", "Cannon shot, high (a steep arc for far targets): the barrel is raised before the linstock goes in; Attack at the shot, the recoil as attack_fire.", 16)
    return o

# --- the dragoon: a rider on a horse (the chariot's horse layout) -----------------------------------------
def dragoon():
    F = "dragoon"; o = {}
    R = {"rider_arm_upper_r": 0, "rider_arm_lower_r": 0, "rider_arm_upper_l": 0, "rider_arm_lower_l": 0}
    def rest(L): return {b: {"rotation": [(0, v), (L, v)]} for b, v in R.items()}
    b = rest(2.0)
    b.update({"horse": {"y": [(0, 0, "inOut"), (1.0, -0.08, "inOut"), (2.0, 0)]},
              "horse_neck": {"rotation": [(0, 0, "inOut"), (1.0, -4, "inOut"), (2.0, 0)]},
              "horse_head": {"rotation": [(0, 0, "inOut"), (1.0, 6, "inOut"), (2.0, 0)]},
              "horse_tail": {"rotation": [(0, 0, "inOut"), (0.7, 12, "inOut"), (1.5, -6, "inOut"), (2.0, 0)]},
              "rider_torso": {"rotation": [(0, 0, "inOut"), (1.0, 2, "inOut"), (2.0, 0)], "scaleY": [(0, 1, "inOut"), (1.0, 1.02, "inOut"), (2.0, 1)]},
              "rider_head": {"rotation": [(0, 0, "inOut"), (1.0, -3, "inOut"), (2.0, 0)]}})
    o["idle_0"] = clip(F, "idle_breathe", "Dragoon idle: the horse breathes and nods, tail swishing; the rider sits easy.", 2.0, True, b)
    b = rest(2.2)
    b.update({"horse_neck": {"rotation": [(0, 0), (0.4, 16, "out"), (0.6, 10), (0.8, 18), (1.2, 0, "inOut"), (2.2, 0)]},
              "horse_head": {"rotation": [(0, 0), (0.4, -10), (0.8, -14), (1.2, 0), (2.2, 0)]},
              "leg_upper_fr": {"rotation": [(0, 0), (1.2, 0), (1.4, 30, "out"), (1.6, 0, "in"), (1.8, 28, "out"), (2.0, 0, "in"), (2.2, 0)]},
              "leg_lower_fr": {"rotation": [(0, 0), (1.2, 0), (1.4, -60), (1.6, 0), (1.8, -55), (2.0, 0), (2.2, 0)]},
              "rider_head": {"rotation": [(0, 0, "inOut"), (0.8, 8, "inOut"), (1.6, -5, "inOut"), (2.2, 0)]},
              "rider_torso": {"rotation": [(0, 0), (0.4, -4), (1.2, 0, "inOut"), (2.2, 0)]}})
    o["idle_1"] = clip(F, "idle_paw", "Dragoon idle: the horse tosses its head and paws the ground twice; the rider looks down the field.", 2.2, True, b)
    L = 0.8
    b = rest(L); b.update(machine_clips.horse_legs(L))
    b.update({"horse": {"y": [(0, -0.15), (0.2, 0.2), (0.4, -0.15), (0.6, 0.2), (0.8, -0.15)], "rotation": [(0, -2), (0.4, 2), (0.8, -2)]},
              "horse_neck": {"rotation": [(0, -6), (0.4, 4), (0.8, -6)]},
              "horse_tail": {"rotation": [(0, 10), (0.4, 18), (0.8, 10)]},
              "rider_pelvis": {"y": [(0, 0), (0.1, -0.12), (0.3, 0.1), (0.5, -0.12), (0.7, 0.1), (0.8, 0)]},
              "rider_torso": {"rotation": [(0, -4), (0.2, -1), (0.4, -4), (0.6, -1), (0.8, -4)]},
              "rider_head": {"rotation": [(0, 2), (0.4, -1), (0.8, 2)]}})
    o["walk"] = clip(F, "walk", "Dragoon walk: the horse trots, the rider rising in the saddle. Footstep on the front hooves' contacts.", L, True, b,
                     events=[(0.02, "Footstep", "right"), (0.42, "Footstep", "left")])
    b = rest(1.0)
    T, U, Lo = 4, 62, 22
    P = -(T + U + Lo)
    b.update({"rider_torso": {"rotation": [(0, 0), (0.3, T, "out"), (0.6, T), (0.64, T + 8, "out"), (0.8, T), (1.0, 0, "inOut")]},
              "rider_head": {"rotation": [(0, 0), (0.3, -6), (0.64, 6), (1.0, 0)]},
              "rider_arm_upper_r": {"rotation": [(0, 0), (0.3, U, "out"), (0.6, U), (0.64, U + 8, "out"), (0.8, U), (1.0, 0, "inOut")]},
              "rider_arm_lower_r": {"rotation": [(0, 0), (0.3, Lo, "out"), (0.8, Lo), (1.0, 0, "inOut")]},
              "rider_prop_r": {"rotation": [(0, 0), (0.3, P, "out"), (0.6, P), (0.64, P + 6, "out"), (0.8, P), (1.0, 0, "inOut")]},
              "rider_arm_upper_l": {"rotation": [(0, 0), (0.3, 40, "out"), (0.8, 40), (1.0, 0)]},
              "horse_head": {"rotation": [(0, 0), (0.6, 0), (0.66, 10, "out"), (1.0, 0)]},
              "horse": {"x": [(0, 0), (0.6, 0), (0.66, -0.15, "out"), (1.0, 0)]}})
    o["attack_0"] = clip(F, "attack_shoot", "Dragoon shot: the rider brings the carbine up and aims from the saddle (PrepareAttack), fires (Attack at 60%, a kick; the horse starts), lowers it.", 1.0, False, b,
                         events=[(0.12, "PrepareAttack"), (0.6, "Attack")])
    b = rest(0.8)
    b.update({"horse": {"rotation": [(0, 0), (0.3, 16, "out"), (0.48, -5, "in"), (0.56, -3), (0.8, 0, "inOut")], "x": [(0, 0), (0.3, -0.3), (0.48, 0.5, "in"), (0.8, 0)],
                        "y": [(0, 0), (0.3, 0.8, "out"), (0.48, -0.1, "in"), (0.8, 0)]},
              "leg_upper_fr": {"rotation": [(0, 0), (0.3, 60, "out"), (0.48, 20, "in"), (0.8, 0)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.3, -80, "out"), (0.48, 0, "in"), (0.8, 0)]},
              "leg_upper_fl": {"rotation": [(0, 0), (0.3, 50, "out"), (0.48, 10, "in"), (0.8, 0)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.3, -70, "out"), (0.48, 0, "in"), (0.8, 0)]},
              "leg_upper_br": {"rotation": [(0, 0), (0.3, -16), (0.48, 0), (0.8, 0)]}, "leg_upper_bl": {"rotation": [(0, 0), (0.3, -16), (0.48, 0), (0.8, 0)]},
              "horse_neck": {"rotation": [(0, 0), (0.3, 10), (0.48, -12), (0.8, 0)]},
              "rider_torso": {"rotation": [(0, 0), (0.08, -3), (0.3, 8, "out"), (0.48, -18, "in"), (0.58, -16), (0.8, 0, "inOut")],
                              "scaleY": [(0, 1), (0.3, 1.04), (0.48, 0.94, "in"), (0.6, 1), (0.8, 1)]},
              "rider_arm_upper_r": {"rotation": [(0, 0), (0.08, -10), (0.3, 160, "out"), (0.48, 30, "in"), (0.58, 10), (0.8, 0, "inOut")]},
              "rider_arm_lower_r": {"rotation": [(0, 0), (0.3, 30, "out"), (0.48, 0, "in"), (0.8, 0)]},
              "rider_prop_r": {"rotation": [(0, 0), (0.3, 20), (0.48, -40, "in"), (0.58, -50), (0.8, 0)]},
              "rider_arm_upper_l": {"rotation": [(0, 0), (0.3, 30), (0.48, -10), (0.8, 0)]}})
    o["attack_1"] = clip(F, "attack_slash", "Dragoon close attack: the horse half-rears as the rider draws his sabre high (PrepareAttack), then cuts down with it as the forehooves land (Attack at 60%), and sheathes it.", 0.8, False, b,
                         events=[(0.1, "PrepareAttack"), (0.48, "Attack")],
                         slots={"rider_weapon": {"attachment": [{"time": 0, "value": "rider_weapon"}, {"time": 0.06, "value": ""}, {"time": 0.74, "value": "rider_weapon"}]},
                                "sabre": {"attachment": [{"time": 0, "value": ""}, {"time": 0.06, "value": "sabre"}, {"time": 0.74, "value": ""}]}})
    o["flinch"] = clip(F, "flinch", "Dragoon hit reaction (Hit layer): the horse shies, the rider jolts back.", 0.3, False, {
        "horse": {"x": [(0, 0), (0.06, -0.3, "out"), (0.3, 0)], "rotation": [(0, 0), (0.06, 3), (0.3, 0)]},
        "horse_neck": {"rotation": [(0, 0), (0.06, 14, "out"), (0.3, 0)]}, "rider_torso": {"rotation": [(0, 0), (0.06, 10, "out"), (0.3, 0)]},
        "rider_head": {"rotation": [(0, 0), (0.06, 14), (0.3, 0)]}})
    o["death_0"] = clip(F, "death_collapse", "Dragoon death: the horse's forelegs buckle and it collapses forward; the rider is thrown off backwards; DeathThudStrong on the crash.", 1.3, False, {
        "horse": {"y": [(0, 0), (0.9, -3.2, "in"), (1.0, -2.9), (1.1, -3.2), (1.3, -3.2)], "rotation": [(0, 0), (0.3, 6), (0.9, -12, "in"), (1.3, -10)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.9, -70, "in"), (1.3, -70)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.9, 130, "in"), (1.3, 130)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.9, -60, "in"), (1.3, -60)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.9, 120, "in"), (1.3, 120)]},
        "leg_upper_br": {"rotation": [(0, 0), (0.9, 60, "in"), (1.3, 60)]}, "leg_lower_br": {"rotation": [(0, 0), (0.9, -120, "in"), (1.3, -120)]},
        "leg_upper_bl": {"rotation": [(0, 0), (0.9, 55, "in"), (1.3, 55)]}, "leg_lower_bl": {"rotation": [(0, 0), (0.9, -110, "in"), (1.3, -110)]},
        "horse_neck": {"rotation": [(0, 0), (0.3, 20), (0.9, -30, "in"), (1.3, -34)]},
        "rider_pelvis": {"x": [(0, 0), (0.9, -3.0, "out"), (1.3, -3.2)], "y": [(0, 0), (0.4, 1.0, "out"), (0.9, -2.2, "in"), (1.3, -2.2)],
                         "rotation": [(0, 0), (0.9, 80, "in"), (1.3, 86)]},
        "rider_arm_upper_r": {"rotation": [(0, 0), (0.9, 120), (1.3, 130)]}, "rider_arm_upper_l": {"rotation": [(0, 0), (0.9, 100), (1.3, 110)]}},
        events=[(0.9, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_rear", "Dragoon death: the horse rears and falls back on its side, the rider slumping over its neck; DeathThudStrong when it lands.", 1.4, False, {
        "horse": {"rotation": [(0, 0), (0.4, 22, "out"), (1.0, -12, "in"), (1.4, -10)], "y": [(0, 0), (0.4, 1.1), (1.0, -3.0, "in"), (1.4, -3.0)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.4, 60), (1.0, -50), (1.4, -50)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.4, -80), (1.0, 110), (1.4, 110)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.4, 50), (1.0, -40), (1.4, -40)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.4, -70), (1.0, 100), (1.4, 100)]},
        "leg_upper_br": {"rotation": [(0, 0), (1.0, 60), (1.4, 60)]}, "leg_lower_br": {"rotation": [(0, 0), (1.0, -110), (1.4, -110)]},
        "leg_upper_bl": {"rotation": [(0, 0), (1.0, 55), (1.4, 55)]}, "leg_lower_bl": {"rotation": [(0, 0), (1.0, -100), (1.4, -100)]},
        "rider_torso": {"rotation": [(0, 0), (0.4, 14), (1.0, -50, "in"), (1.4, -56)]}, "rider_head": {"rotation": [(0, 0), (1.0, -20), (1.4, -24)]},
        "rider_arm_upper_r": {"rotation": [(0, 0), (1.0, -30), (1.4, -40)]}},
        events=[(1.0, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o

# --- machines ---------------------------------------------------------------------------------------------
def _rear(d, th):
    """Root offset that keeps a point d world units behind the root on the ground while turning by th degrees."""
    return round(-d * (1 - math.cos(math.radians(th))), 3), round(d * math.sin(math.radians(th)), 3)

def ironclad():
    F = "ironclad"; o = {}
    o["idle_0"] = clip(F, "idle_thrum", "Ironclad idle: the engine thrums (the hull shivers on its springs), the funnel pulses with each stroke.", 2.0, True, {
        "hull": {"y": [(0, 0), (0.25, 0.05), (0.5, 0), (0.75, 0.05), (1.0, 0), (1.25, 0.05), (1.5, 0), (1.75, 0.05), (2.0, 0)]},
        "funnel": {"scaleY": [(0, 1), (0.5, 1.04, "out"), (1.0, 1), (1.5, 1.04, "out"), (2.0, 1)], "rotation": [(0, 0), (1.0, 1.5, "inOut"), (2.0, 0, "inOut")]},
        "gun": {"rotation": [(0, 0), (2.0, 0)]}})
    o["idle_1"] = clip(F, "idle_vent", "Ironclad idle: blows off steam (the funnel shudders, the hull lifts on its springs) and trains the bow gun up and back.", 2.2, True, {
        "hull": {"y": [(0, 0), (0.3, 0.12, "out"), (0.6, 0, "inOut"), (2.2, 0)], "rotation": [(0, 0), (0.3, 0.8), (0.8, 0), (2.2, 0)]},
        "funnel": {"rotation": [(0, 0), (0.2, -4, "out"), (0.4, 3), (0.6, -2), (0.8, 0), (2.2, 0)], "scaleY": [(0, 1), (0.2, 1.08, "out"), (0.6, 1), (2.2, 1)]},
        "gun": {"rotation": [(0, 0), (1.0, 0), (1.4, 8, "inOut"), (1.8, 8), (2.2, 0, "inOut")]}})
    L = 1.0
    o["walk"] = clip(F, "walk", "Ironclad walk: the iron wheels roll (one spoke per stroke), the hull bumps and pitches over the ground, the funnel rocks. FootstepHeavy on each bump (the ground shakes).", L, True, {
        "wheel_back": {"rotation": [(0, 0), (L, -45)]}, "wheel_front": {"rotation": [(0, 0), (L, -45)]},
        "hull": {"y": [(0, 0, "out"), (0.25, 0.16, "in"), (0.5, 0, "out"), (0.75, 0.16, "in"), (1.0, 0)], "rotation": [(0, 0), (0.25, 1.2), (0.5, 0), (0.75, -1), (1.0, 0)]},
        "funnel": {"rotation": [(0, 2), (0.5, -2), (1.0, 2)]}},
        events=[(0.02, "FootstepHeavy", "right"), (0.52, "FootstepHeavy", "left")])
    d = (140 - 84) * 0.09
    x14, y14 = _rear(d, 14); x16, y16 = _rear(d, 16)
    o["attack_0"] = clip(F, "attack_slam", "Ironclad area blow: the boiler builds pressure (PrepareAttack), it rears on its back wheel as the front wheel leaves the ground (LiftFoot), hangs, drops (DroppingFoot) and slams down with a squash, the bow gun firing into the ground (Attack at 60%: the blast), then settles.", 1.2, False, {
        "root": {"rotation": [(0, 0), (0.15, -2), (0.42, 14, "out"), (0.55, 16), (0.72, -2, "in"), (0.82, 1), (1.0, 0, "inOut"), (1.2, 0)],
                 "x": [(0, 0), (0.15, 0), (0.42, x14, "out"), (0.55, x16), (0.72, 0, "in"), (1.2, 0)],
                 "y": [(0, 0), (0.15, -0.08), (0.42, y14, "out"), (0.55, y16), (0.72, 0, "in"), (0.8, 0.1), (0.9, 0), (1.2, 0)]},
        "hull": {"scaleY": [(0, 1), (0.15, 0.96), (0.42, 1.04), (0.72, 1.0), (0.76, 0.88, "out"), (0.9, 1.03), (1.05, 1)], "scaleX": [(0, 1), (0.72, 1), (0.76, 1.05, "out"), (0.9, 1)]},
        "wheel_back": {"rotation": [(0, 0), (0.42, 20), (0.72, -10), (1.2, 0)]}, "wheel_front": {"rotation": [(0, 0), (0.42, -40), (0.72, -60), (1.2, -45)]},
        "funnel": {"rotation": [(0, 0), (0.42, -8), (0.72, 6, "in"), (0.85, -4), (1.0, 0)], "scaleY": [(0, 1), (0.1, 1.1), (0.72, 0.9), (0.9, 1)]},
        "gun": {"rotation": [(0, 0), (0.42, -20), (0.72, -24), (0.74, -18, "out"), (1.0, 0)], "x": [(0, 0), (0.72, 0), (0.75, -0.4, "out"), (1.0, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.3, "LiftFoot"), (0.58, "DroppingFoot"), (0.72, "Attack")])
    o["attack_1"] = clip(F, "attack_broadside", "Ironclad gun blow: the bow gun is trained on the enemy (PrepareAttack) and fires point-blank (Attack at 60%), the whole wagon bucking back on its wheels.", 1.0, False, {
        "gun": {"rotation": [(0, 0), (0.3, 6, "inOut"), (0.6, 6), (0.64, 10, "out"), (0.9, 0, "inOut")], "x": [(0, 0), (0.6, 0), (0.63, -0.6, "out"), (0.9, 0, "inOut")]},
        "hull": {"x": [(0, 0), (0.6, 0), (0.64, -0.4, "out"), (1.0, 0, "inOut")], "rotation": [(0, 0), (0.6, 0), (0.64, 2.5, "out"), (0.8, -0.8), (1.0, 0)],
                 "scaleY": [(0, 1), (0.6, 1), (0.64, 0.94, "out"), (0.8, 1.02), (1.0, 1)]},
        "wheel_back": {"rotation": [(0, 0), (0.6, 0), (0.7, 16, "out"), (1.0, 0)]}, "wheel_front": {"rotation": [(0, 0), (0.6, 0), (0.7, 20, "out"), (1.0, 0)]},
        "funnel": {"rotation": [(0, 0), (0.6, 0), (0.66, -5, "out"), (0.8, 3), (1.0, 0)]}},
        events=[(0.12, "PrepareAttack"), (0.6, "Attack")])
    o["flinch"] = clip(F, "flinch", "Ironclad hit reaction (Hit layer): the armour rings, the hull judders.", 0.3, False, {
        "hull": {"x": [(0, 0), (0.05, -0.25), (0.12, 0.15), (0.2, -0.08), (0.3, 0)], "scaleY": [(0, 1), (0.05, 0.95), (0.3, 1)]},
        "funnel": {"rotation": [(0, 0), (0.06, -6), (0.3, 0)]}})
    o["death_0"] = clip(F, "death_burst", "Ironclad death: the boiler bursts: the funnel is blown off backwards, the hull drops on its axles with a crunch and the front wheel buckles; DeathThudStrong on the crash.", 1.2, False, {
        "funnel": {"x": [(0, 0), (0.2, -0.5, "out"), (0.8, -3.2, "in"), (1.2, -3.4)], "y": [(0, 0), (0.3, 3.0, "out"), (0.8, -2.5, "in"), (1.2, -2.6)],
                   "rotation": [(0, 0), (0.8, 100, "in"), (1.2, 96)]},
        "hull": {"y": [(0, 0), (0.15, 0.4, "out"), (0.8, -1.0, "in"), (0.9, -0.8), (1.2, -1.0)], "rotation": [(0, 0), (0.15, 3), (0.8, -5, "in"), (1.2, -4)],
                 "scaleY": [(0, 1), (0.8, 1), (0.85, 0.86, "out"), (1.0, 0.92)]},
        "wheel_front": {"rotation": [(0, 0), (0.8, 30), (1.2, 36)], "x": [(0, 0), (0.8, 0.8), (1.2, 1.0)]},
        "gun": {"rotation": [(0, 0), (0.8, -30, "in"), (1.2, -34)]}},
        events=[(0.8, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_tip", "Ironclad death: the front wheel gives way and the wagon noses into the ground, rolling over onto its front; DeathThudStrong when it lands.", 1.4, False, {
        "root": {"rotation": [(0, 0), (0.3, 3), (1.0, -16, "in"), (1.1, -13), (1.4, -14)], "x": [(0, 0), (1.0, 1.0, "in"), (1.4, 1.0)], "y": [(0, 0), (1.0, -0.3), (1.4, -0.3)]},
        "wheel_front": {"x": [(0, 0), (0.5, 0.5), (1.0, 2.4, "in"), (1.4, 3.0)], "rotation": [(0, 0), (1.4, -200)]},
        "funnel": {"rotation": [(0, 0), (1.0, 20), (1.4, 26)]}, "gun": {"rotation": [(0, 0), (1.0, 30), (1.4, 34)]}},
        events=[(1.0, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o

def tank(mg_shots=(0.42, 0.52, 0.62)):
    F = "tank"; o = {}
    o["idle_0"] = clip(F, "idle_engine", "Tank idle: the engine idles, the hull shivering on the track; the sponson gun rests.", 2.0, True, {
        "hull": {"y": [(round(i * 0.125, 3), 0.04 if i % 2 else 0) for i in range(17)]},
        "gun": {"rotation": [(0, 0), (2.0, 0)]}})
    o["idle_1"] = clip(F, "idle_traverse", "Tank idle: the sponson gun traverses up and down the field, the machine gun follows.", 2.2, True, {
        "hull": {"y": [(round(i * 0.1375, 4), 0.04 if i % 2 else 0) for i in range(17)]},
        "gun": {"rotation": [(0, 0), (0.6, 8, "inOut"), (1.2, 8), (1.7, -4, "inOut"), (2.2, 0, "inOut")]},
        "mg": {"rotation": [(0, 0), (0.8, 10, "inOut"), (1.4, -6, "inOut"), (2.2, 0, "inOut")]}})
    L = 1.0
    o["walk"] = clip(F, "walk", "Tank walk: the track grinds round (the ground run slides back two links per cycle), the sprockets turn, the hull lurches and pitches. FootstepHeavy on each lurch (the clank).", L, True, {
        "treads": {"x": [(0, 0), (L, -1.62)]},
        "wheel_back": {"rotation": [(0, 0), (L, -120)]}, "wheel_front": {"rotation": [(0, 0), (L, -120)]},
        "hull": {"y": [(0, 0, "out"), (0.25, 0.12, "in"), (0.5, 0, "out"), (0.75, 0.12, "in"), (1.0, 0)], "rotation": [(0, 0.5), (0.5, -0.7), (1.0, 0.5)]},
        "gun": {"rotation": [(0, 0), (0.5, 2), (1.0, 0)]}},
        events=[(0.02, "FootstepHeavy", "back"), (0.52, "FootstepHeavy", "front")])
    rel = 0.5
    def cannon(name, comment, elev):
        return clip(F, name, comment, 1.0, False, {
            "gun": {"rotation": [(0, 0), (0.3, elev, "inOut"), (rel, elev), (rel + 0.04, elev + 4, "out"), (0.8, elev), (1.0, 0, "inOut")],
                    "x": [(0, 0), (rel, 0), (rel + 0.03, -0.45, "out"), (0.8, 0, "inOut")]},
            "hull": {"rotation": [(0, 0), (rel, 0), (rel + 0.05, 2.5, "out"), (rel + 0.2, -1), (rel + 0.35, 0)], "x": [(0, 0), (rel, 0), (rel + 0.05, -0.3, "out"), (1.0, 0, "inOut")],
                     "scaleY": [(0, 1), (rel, 1), (rel + 0.05, 0.95, "out"), (rel + 0.2, 1.02), (rel + 0.3, 1)]},
            "treads": {"x": [(0, 0), (rel, 0), (rel + 0.05, 0.3, "out"), (1.0, 0)]}},
            events=[(0.12, "PrepareAttack"), (rel, "Attack")])
    o["attack_0"] = cannon("attack_cannon", "Tank gun shot: the sponson gun is laid on the target (PrepareAttack) and fires (Attack at 50%: the shell leaves the barrel), the gun recoiling and the hull rocking back on the track.", 3)
    o["attack_1"] = clip(F, "attack_mg", "Tank close attack: the bow machine gun swings onto the enemy (PrepareAttack) and rattles off a burst (one Attack per shot, three), juddering, then swings back.", 0.9, False, {
        "mg": {"rotation": [(0, 0), (0.3, -8, "out")] + [(t + dt, -8 + j, "") for t in mg_shots for dt, j in ((0.0, 0), (0.03, 3))] + [(0.72, -8), (0.9, 0, "inOut")],
               "x": [(0, 0), (0.3, 0)] + [(t + dt, v) for t in mg_shots for dt, v in ((0.0, 0), (0.03, -0.12))] + [(0.72, 0), (0.9, 0)]},
        "hull": {"y": [(0, 0), (0.4, 0)] + [(t + 0.03, 0.03) for t in mg_shots] + [(0.72, 0), (0.9, 0)]}},
        events=[(0.1, "PrepareAttack")] + [(t, "Attack") for t in mg_shots])
    o["flinch"] = clip(F, "flinch", "Tank hit reaction (Hit layer): the shell rings off the armour, the hull judders.", 0.3, False, {
        "hull": {"x": [(0, 0), (0.05, -0.22), (0.12, 0.12), (0.2, -0.06), (0.3, 0)], "scaleY": [(0, 1), (0.05, 0.96), (0.3, 1)]}})
    o["death_0"] = clip(F, "death_brewup", "Tank death: the ammunition goes up: the hull is thrown up and drops back askew, the sponson gun knocked down and the machine gun skewed; DeathThudStrong on landing.", 1.2, False, {
        "hull": {"y": [(0, 0), (0.2, 1.2, "out"), (0.7, -0.3, "in"), (0.8, -0.1), (1.2, -0.3)], "rotation": [(0, 0), (0.2, 5, "out"), (0.7, -3, "in"), (1.2, -2.5)],
                 "scaleY": [(0, 1), (0.7, 1), (0.75, 0.88, "out"), (0.9, 0.96), (1.2, 0.94)]},
        "gun": {"rotation": [(0, 0), (0.2, 30, "out"), (0.7, -28, "in"), (1.2, -30)], "x": [(0, 0), (0.2, -0.5), (1.2, -0.6)]},
        "mg": {"rotation": [(0, 0), (0.7, 40, "in"), (1.2, 44)]}, "treads": {"y": [(0, 0), (0.7, -0.2), (1.2, -0.2)]}},
        events=[(0.7, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_ditch", "Tank death: it lurches forward and noses down into a shell hole, the tail lifting; DeathThudStrong when it settles.", 1.4, False, {
        "root": {"rotation": [(0, 0), (0.3, 2), (1.0, -16, "in"), (1.1, -13), (1.4, -14)], "x": [(0, 0), (1.0, 1.4, "in"), (1.4, 1.4)], "y": [(0, 0), (1.0, -1.6, "in"), (1.4, -1.6)]},
        "wheel_back": {"rotation": [(0, 0), (1.0, -160, "out"), (1.4, -160)]},
        "gun": {"rotation": [(0, 0), (1.0, -10), (1.4, -14)]}},
        events=[(1.0, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o
