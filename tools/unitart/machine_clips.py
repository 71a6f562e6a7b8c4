from clipkit import clip

def horse_legs(L, amp=30):
    """Gallop-ish: the front pair and the back pair each a little apart, lower legs folding on the swing."""
    b = {}
    for leg, ph in (("fr", 0.0), ("fl", 0.12), ("br", 0.5), ("bl", 0.62)):
        def at(t): return round((t + ph * L) % L, 3)
        up = sorted([(at(0), amp), (at(L * 0.5), -amp), (at(L * 0.75), 0)])
        lo = sorted([(at(0), 0), (at(L * 0.5), 10), (at(L * 0.7), 70 if leg[0] == "b" else -70), (at(L * 0.9), 10)])
        def wrap(k):
            if k[0][0] > 0:
                # value at 0 from the wrap segment
                last, first = k[-1], k[0]
                u = (L - last[0]) / (L - last[0] + first[0])
                v = last[1] + (first[1] - last[1]) * u
                k = [(0, round(v, 2))] + k
            return k + [(L, k[0][1])]
        b["leg_upper_" + leg] = {"rotation": wrap(up)}
        b["leg_lower_" + leg] = {"rotation": wrap(lo)}
    return b

def chariot():
    F = "chariot"; o = {}
    AR = {"archer_arm_upper_r": 10, "archer_arm_lower_r": 30, "archer_arm_upper_l": 10, "archer_arm_lower_l": 20}
    def rest(L): return {b: {"rotation": [(0, v), (L, v)]} for b, v in AR.items()}
    b = rest(2.0)
    b.update({"horse": {"y": [(0, 0, "inOut"), (1.0, -0.08, "inOut"), (2.0, 0)]},
              "horse_neck": {"rotation": [(0, 0, "inOut"), (1.0, -4, "inOut"), (2.0, 0)]},
              "horse_head": {"rotation": [(0, 0, "inOut"), (1.0, 6, "inOut"), (2.0, 0)]},
              "horse_tail": {"rotation": [(0, 0, "inOut"), (0.7, 12, "inOut"), (1.5, -6, "inOut"), (2.0, 0)]},
              "archer_torso": {"rotation": [(0, 0, "inOut"), (1.0, 2, "inOut"), (2.0, 0)]}})
    o["idle_0"] = clip(F, "idle_breathe", "Chariot idle: the horse breathes and nods, tail swishing; the archer waits.", 2.0, True, b)
    b = rest(2.2)
    b.update({"horse_neck": {"rotation": [(0, 0), (0.4, 16, "out"), (0.6, 10), (0.8, 18), (1.2, 0, "inOut"), (2.2, 0)]},
              "horse_head": {"rotation": [(0, 0), (0.4, -10), (0.8, -14), (1.2, 0), (2.2, 0)]},
              "leg_upper_fr": {"rotation": [(0, 0), (1.2, 0), (1.4, 30, "out"), (1.6, 0, "in"), (1.8, 28, "out"), (2.0, 0, "in"), (2.2, 0)]},
              "leg_lower_fr": {"rotation": [(0, 0), (1.2, 0), (1.4, -60), (1.6, 0), (1.8, -55), (2.0, 0), (2.2, 0)]},
              "archer_head": {"rotation": [(0, 0, "inOut"), (0.8, 8, "inOut"), (1.6, -4, "inOut"), (2.2, 0)]}})
    o["idle_1"] = clip(F, "idle_paw", "Chariot idle: the horse tosses its head and paws the ground twice.", 2.2, True, b)
    L = 0.8
    b = rest(L); b.update(horse_legs(L))
    b.update({"horse": {"y": [(0, -0.15), (0.2, 0.2), (0.4, -0.15), (0.6, 0.2), (0.8, -0.15)], "rotation": [(0, -2), (0.4, 2), (0.8, -2)]},
              "horse_neck": {"rotation": [(0, -6), (0.4, 4), (0.8, -6)]},
              "horse_tail": {"rotation": [(0, 10), (0.4, 18), (0.8, 10)]},
              "wheel": {"rotation": [(0, 0), (0.8, -360)]},
              "car": {"y": [(0, 0), (0.2, 0.12), (0.4, 0), (0.6, 0.12), (0.8, 0)], "rotation": [(0, 0), (0.2, 1.2), (0.4, 0), (0.6, -1), (0.8, 0)]},
              "archer_torso": {"rotation": [(0, -4), (0.4, -2), (0.8, -4)]}})
    o["walk"] = clip(F, "walk", "Chariot walk: the horse trots, the wheel turns once, the car jolts. Footstep on the front hooves' contacts.", L, True, b,
                     events=[(0.02, "Footstep", "right"), (0.42, "Footstep", "left")])
    lift = 10
    b = rest(1.0)
    b.update({"archer_torso": {"rotation": [(0, 0), (0.3, 6), (0.62, 5), (0.7, 10, "out"), (1.0, 0, "inOut")]},
              "archer_arm_upper_l": {"rotation": [(0, 10), (0.25, 95, "out"), (0.62, 95), (0.72, 100), (1.0, 10, "inOut")]},
              "archer_arm_lower_l": {"rotation": [(0, 20), (0.25, 0), (0.62, 0), (1.0, 20)]},
              "archer_prop_l": {"rotation": [(0, 0), (0.25, -90, "out"), (0.62, -90), (0.72, -100), (1.0, 0, "inOut")]},
              "archer_arm_upper_r": {"rotation": [(0, 10), (0.25, 85, "out"), (0.4, 75), (0.62, -65, "in"), (0.66, -85), (0.8, -30), (1.0, 10, "inOut")]},
              "archer_arm_lower_r": {"rotation": [(0, 30), (0.25, 10), (0.4, 30), (0.62, 150, "in"), (0.66, 120), (0.8, 60), (1.0, 30)]},
              "archer_prop_r": {"rotation": [(0, 0), (0.25, -95 + lift), (0.4, -105 + lift), (0.62, -85 - 5 + lift), (1.0, 0)]},
              "horse_head": {"rotation": [(0, 0), (0.62, 4), (1.0, 0)]}})
    o["attack_0"] = clip(F, "attack_shoot", "Chariot ranged attack: the archer raises the bow (PrepareAttack), nocks, draws and looses (Attack at the release; the arrow leaves the string).", 1.0, False, b,
                         events=[(0.12, "PrepareAttack"), (0.62, "Attack")],
                         slots={"archer_arrow": {"attachment": [{"time": 0, "value": ""}, {"time": 0.2, "value": "archer_arrow"}, {"time": 0.62, "value": ""}]}})
    b = rest(0.8)
    b.update({"horse": {"rotation": [(0, 0), (0.3, 22, "out"), (0.48, -6, "in"), (0.56, -4), (0.8, 0, "inOut")], "x": [(0, 0), (0.3, -0.3), (0.48, 0.4, "in"), (0.8, 0)],
                        "y": [(0, 0), (0.3, 1.0, "out"), (0.48, -0.1, "in"), (0.8, 0)]},
              "leg_upper_fr": {"rotation": [(0, 0), (0.3, 70, "out"), (0.48, 20, "in"), (0.8, 0)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.3, -90, "out"), (0.48, 0, "in"), (0.8, 0)]},
              "leg_upper_fl": {"rotation": [(0, 0), (0.3, 60, "out"), (0.48, 10, "in"), (0.8, 0)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.3, -80, "out"), (0.48, 0, "in"), (0.8, 0)]},
              "leg_upper_br": {"rotation": [(0, 0), (0.3, -20), (0.48, 0), (0.8, 0)]}, "leg_upper_bl": {"rotation": [(0, 0), (0.3, -20), (0.48, 0), (0.8, 0)]},
              "horse_neck": {"rotation": [(0, 0), (0.3, 10), (0.48, -12), (0.8, 0)]},
              "car": {"rotation": [(0, 0), (0.3, -3), (0.48, 2), (0.8, 0)]},
              "archer_torso": {"rotation": [(0, 0), (0.3, 10), (0.48, -10), (0.8, 0)]}})
    o["attack_1"] = clip(F, "attack_trample", "Chariot melee attack: the horse rears (PrepareAttack) and strikes down with its forehooves (Attack at 60%), the car lurching.", 0.8, False, b,
                         events=[(0.1, "PrepareAttack"), (0.48, "Attack")])
    o["flinch"] = clip(F, "flinch", "Chariot hit reaction (Hit layer): the car jolts, the horse shies.", 0.3, False, {
        "car": {"x": [(0, 0), (0.06, -0.3, "out"), (0.3, 0)], "rotation": [(0, 0), (0.06, 3), (0.3, 0)]},
        "horse_neck": {"rotation": [(0, 0), (0.06, 14, "out"), (0.3, 0)]}, "archer_head": {"rotation": [(0, 0), (0.06, 14), (0.3, 0)]}})
    o["death_0"] = clip(F, "death_crash", "Chariot death: the horse collapses forward, the car pitches up on its wheel and the archer falls out backwards; DeathThudStrong on the crash.", 1.3, False, {
        "horse": {"y": [(0, 0), (0.9, -3.2, "in"), (1.0, -2.9), (1.1, -3.2), (1.3, -3.2)], "rotation": [(0, 0), (0.3, 6), (0.9, -12, "in"), (1.3, -10)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.9, -70, "in"), (1.3, -70)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.9, 130, "in"), (1.3, 130)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.9, -60, "in"), (1.3, -60)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.9, 120, "in"), (1.3, 120)]},
        "leg_upper_br": {"rotation": [(0, 0), (0.9, 60, "in"), (1.3, 60)]}, "leg_lower_br": {"rotation": [(0, 0), (0.9, -120, "in"), (1.3, -120)]},
        "leg_upper_bl": {"rotation": [(0, 0), (0.9, 55, "in"), (1.3, 55)]}, "leg_lower_bl": {"rotation": [(0, 0), (0.9, -110, "in"), (1.3, -110)]},
        "horse_neck": {"rotation": [(0, 0), (0.3, 20), (0.9, -30, "in"), (1.3, -34)]},
        "car": {"rotation": [(0, 0), (0.6, -22, "out"), (0.9, -8, "in"), (1.0, -11), (1.3, -10)]},
        "wheel": {"rotation": [(0, 0), (0.9, -120, "out"), (1.3, -130)]},
        "archer_torso": {"x": [(0, 0), (0.9, -3.0, "out"), (1.3, -3.2)], "y": [(0, 0), (0.4, 1.0, "out"), (0.9, -2.6, "in"), (1.3, -2.6)],
                         "rotation": [(0, 0), (0.9, 85, "in"), (1.3, 90)]}},
        events=[(0.9, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_overturn", "Chariot death: the horse rears and falls back, the car tips over onto its side; DeathThudStrong when it lands.", 1.4, False, {
        "horse": {"rotation": [(0, 0), (0.4, 24, "out"), (1.0, -14, "in"), (1.4, -12)], "y": [(0, 0), (0.4, 1.2), (1.0, -3.0, "in"), (1.4, -3.0)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.4, 60), (1.0, -50), (1.4, -50)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.4, -80), (1.0, 110), (1.4, 110)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.4, 50), (1.0, -40), (1.4, -40)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.4, -70), (1.0, 100), (1.4, 100)]},
        "leg_upper_br": {"rotation": [(0, 0), (1.0, 60), (1.4, 60)]}, "leg_lower_br": {"rotation": [(0, 0), (1.0, -110), (1.4, -110)]},
        "leg_upper_bl": {"rotation": [(0, 0), (1.0, 55), (1.4, 55)]}, "leg_lower_bl": {"rotation": [(0, 0), (1.0, -100), (1.4, -100)]},
        "car": {"rotation": [(0, 0), (0.4, 6), (1.0, 40, "in"), (1.1, 34), (1.4, 36)], "y": [(0, 0), (1.0, -0.8), (1.4, -0.8)]},
        "archer_torso": {"rotation": [(0, 0), (0.4, -10), (1.0, 60, "in"), (1.4, 70)], "y": [(0, 0), (1.0, -1.5), (1.4, -1.6)]}},
        events=[(1.0, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o

def trebuchet():
    F = "trebuchet_cart"; o = {}
    # the arm fires clockwise (-) from its cocked pose; the weight counter-rotates to keep hanging, the sling whips
    o["idle_0"] = clip(F, "idle_creak", "Trebuchet idle: the cocked arm creaks under the counterweight, the weight sways a little.", 2.0, True, {
        "arm": {"rotation": [(0, 0, "inOut"), (1.0, -1.5, "inOut"), (2.0, 0)]},
        "weight": {"rotation": [(0, 0, "inOut"), (0.6, 3, "inOut"), (1.4, -3, "inOut"), (2.0, 0)]},
        "sling": {"rotation": [(0, 0, "inOut"), (1.0, 3, "inOut"), (2.0, 0)]}})
    o["idle_1"] = clip(F, "idle_settle", "Trebuchet idle: the cart rocks on its wheels and settles.", 1.6, True, {
        "frame": {"rotation": [(0, 0), (0.3, 1.2, "out"), (0.6, -0.8, "inOut"), (0.9, 0.3), (1.2, 0), (1.6, 0)], "y": [(0, 0), (0.3, 0.06), (0.6, -0.04), (1.2, 0), (1.6, 0)]},
        "weight": {"rotation": [(0, 0), (0.35, -4), (0.7, 4), (1.05, -2), (1.6, 0)]},
        "arm": {"rotation": [(0, 0), (1.6, 0)]}})
    L = 1.0
    o["walk"] = clip(F, "walk", "Trebuchet walk: the wheels roll once round, the frame bumps over the ground, the weight swings. FootstepHeavy on each bump.", L, True, {
        "wheel_back": {"rotation": [(0, 0), (L, -360)]}, "wheel_front": {"rotation": [(0, 0), (L, -360)]},
        "frame": {"y": [(0, 0, "out"), (0.25, 0.14, "in"), (0.5, 0, "out"), (0.75, 0.14, "in"), (1.0, 0)], "rotation": [(0, 0), (0.25, 1), (0.5, 0), (0.75, -1), (1.0, 0)]},
        "weight": {"rotation": [(0, 3), (0.5, -3), (1.0, 3)]}, "arm": {"rotation": [(0, 0), (1.0, 0)]}},
        events=[(0.02, "FootstepHeavy", "back"), (0.52, "FootstepHeavy", "front")])
    def shot(name, comment, release_arm, release):
        return clip(F, name, comment, 1.2, False, {
            "arm": {"rotation": [(0, 0), (0.12, 3, "out"), (release, release_arm, "in"), (release + 0.1, release_arm - 18, "out"), (release + 0.22, release_arm - 8), (1.2, 0, "inOut")]},
            "weight": {"rotation": [(0, 0), (0.12, -3), (release, -release_arm, "in"), (release + 0.1, -release_arm + 28, "out"), (release + 0.22, -release_arm + 2), (1.2, 0, "inOut")]},
            "sling": {"rotation": [(0, 0), (0.12, 0), (release - 0.12, -40, "in"), (release, -150, "in"), (release + 0.1, -200, "out"), (release + 0.3, -120), (1.2, 0, "inOut")]},
            "frame": {"rotation": [(0, 0), (release, 0), (release + 0.06, -2.5, "out"), (release + 0.25, 1), (release + 0.4, 0)], "x": [(0, 0), (release, 0), (release + 0.06, -0.35, "out"), (release + 0.4, 0, "inOut")],
                      "scaleY": [(0, 1), (release, 1), (release + 0.06, 0.94, "out"), (release + 0.25, 1.02), (release + 0.4, 1)]}},
            events=[(0.1, "PrepareAttack"), (release, "Attack")],
            slots={"stone": {"attachment": [{"time": 0, "value": "stone"}, {"time": release, "value": ""}, {"time": 1.1, "value": "stone"}]}})
    o["attack_0"] = shot("attack_fling", "Trebuchet shot: the trigger is knocked (PrepareAttack), the counterweight drops and the arm whips over; the stone leaves the sling at the top (Attack), the cart bucks, then the arm is winched back down.", -150, 0.55)
    o["attack_1"] = shot("attack_lob", "Trebuchet high shot (a steeper arc): as attack_fling with the stone let go earlier in the swing (Attack at the release).", -125, 0.5)
    o["flinch"] = clip(F, "flinch", "Trebuchet hit reaction (Hit layer): the frame judders.", 0.3, False, {
        "frame": {"x": [(0, 0), (0.05, -0.25), (0.12, 0.15), (0.2, -0.08), (0.3, 0)], "scaleY": [(0, 1), (0.05, 0.95), (0.3, 1)]}})
    o["death_0"] = clip(F, "death_collapse", "Trebuchet death: the A-frame gives, the arm crashes down forward and the front wheel breaks off; DeathThudStrong on the crash.", 1.2, False, {
        "frame": {"rotation": [(0, 0), (0.3, -3), (0.85, -9, "in"), (0.95, -7), (1.2, -8)], "y": [(0, 0), (0.85, -1.2, "in"), (0.95, -1.0), (1.2, -1.1)],
                  "scaleY": [(0, 1), (0.85, 0.8, "in"), (0.95, 0.84), (1.2, 0.82)]},
        "arm": {"rotation": [(0, 0), (0.3, -20), (0.85, -105, "in"), (0.95, -98), (1.2, -100)]},
        "weight": {"rotation": [(0, 0), (0.85, 60, "in"), (1.2, 70)]},
        "wheel_front": {"x": [(0, 0), (0.85, 1.2, "in"), (1.2, 2.4, "out")], "y": [(0, 0), (0.85, -0.6), (1.2, -0.9)], "rotation": [(0, 0), (1.2, -160)]},
        "sling": {"rotation": [(0, 0), (0.85, 60), (1.2, 80)]}},
        events=[(0.85, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_tip", "Trebuchet death: the cart tips backwards onto its tail, the arm swinging loose; DeathThudStrong when it lands.", 1.3, False, {
        "root": {"rotation": [(0, 0), (0.3, -3), (1.0, 22, "in"), (1.1, 19), (1.3, 20)], "x": [(0, 0), (1.0, -1.0, "in"), (1.3, -1.0)], "y": [(0, 0), (1.0, -0.6), (1.3, -0.6)]},
        "arm": {"rotation": [(0, 0), (0.5, -30), (1.0, -60, "in"), (1.3, -70)]},
        "weight": {"rotation": [(0, 0), (1.0, 40), (1.3, 50)]}},
        events=[(1.0, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o

def dragon():
    F = "dragon"; o = {}
    def flap(L, beats, amp=40, bob=0.5):
        ks_r, ks_l, ks_b = [], [], []
        for i in range(beats):
            t0 = L * i / beats
            ks_r += [(t0, amp, "inOut"), (t0 + L / beats * 0.45, -amp * 0.9, "inOut")]
            ks_l += [(t0, amp * 0.8, "inOut"), (t0 + L / beats * 0.45, -amp * 0.7, "inOut")]
            ks_b += [(t0, -bob, "inOut"), (t0 + L / beats * 0.5, bob, "inOut")]
        return ({"rotation": ks_r + [(L, amp)]}, {"rotation": ks_l + [(L, amp * 0.8)]}, ks_b + [(L, -bob)])
    wr, wl, bob = flap(2.0, 2)
    o["idle_0"] = clip(F, "idle_hover", "Dragon idle: hovers with two slow wingbeats, the body rising on each downstroke, the tail trailing.", 2.0, True, {
        "wing_r": wr, "wing_l": wl, "body": {"y": bob},
        "tail_1": {"rotation": [(0, 0, "inOut"), (0.5, 6, "inOut"), (1.0, 0, "inOut"), (1.5, 6, "inOut"), (2.0, 0)]},
        "tail_2": {"rotation": [(0, 0, "inOut"), (0.7, 10, "inOut"), (1.2, -4, "inOut"), (1.7, 10, "inOut"), (2.0, 0)]},
        "neck": {"rotation": [(0, 0, "inOut"), (1.0, 4, "inOut"), (2.0, 0)]},
        "leg_r": {"rotation": [(0, 0, "inOut"), (1.0, -8, "inOut"), (2.0, 0)]}, "leg_l": {"rotation": [(0, 0, "inOut"), (1.0, -6, "inOut"), (2.0, 0)]}})
    wr, wl, bob = flap(2.2, 2)
    o["idle_1"] = clip(F, "idle_snarl", "Dragon idle: hovering, it looks down the field and snarls, a puff of smoke in the jaws.", 2.2, True, {
        "wing_r": wr, "wing_l": wl, "body": {"y": bob},
        "neck": {"rotation": [(0, 0), (0.6, -12, "inOut"), (1.2, -10), (1.6, 8, "inOut"), (2.2, 0, "inOut")]},
        "head": {"rotation": [(0, 0), (0.6, -8), (1.2, -8), (1.6, 10), (2.2, 0)]},
        "jaw": {"rotation": [(0, 0), (1.2, 0), (1.35, -22, "out"), (1.6, -20), (1.8, 0, "in"), (2.2, 0)]},
        "tail_1": {"rotation": [(0, 0), (0.8, -8), (1.6, 8), (2.2, 0)]}, "tail_2": {"rotation": [(0, 0), (1.0, -14), (1.8, 12), (2.2, 0)]}})
    wr, wl, bob = flap(0.9, 1, 48, 0.6)
    o["walk"] = clip(F, "walk", "Dragon walk (it flies): one strong wingbeat per cycle, the body pitching forward, tail swinging; FootstepHeavy with \"wing\" on the downstroke (the whoosh).", 0.9, True, {
        "wing_r": wr, "wing_l": wl, "body": {"y": bob, "rotation": [(0, -4, "inOut"), (0.45, -8, "inOut"), (0.9, -4)]},
        "neck": {"rotation": [(0, 2), (0.45, -4), (0.9, 2)]}, "tail_1": {"rotation": [(0, -4), (0.45, 6), (0.9, -4)]}, "tail_2": {"rotation": [(0, -6), (0.45, 10), (0.9, -6)]},
        "leg_r": {"rotation": [(0, -20), (0.9, -20)]}, "leg_l": {"rotation": [(0, -16), (0.9, -16)]}},
        events=[(0.4, "FootstepHeavy", "wing")])
    wr, wl, bob = flap(1.0, 1, 36, 0.4)
    o["attack_0"] = clip(F, "attack_breath", "Dragon fire breath: rears the head back and draws breath (PrepareAttack), thrusts the neck forward with the jaws wide; the fire starts at Attack (58%) and pours until the jaws close.", 1.0, False, {
        "wing_r": wr, "wing_l": wl, "body": {"y": bob, "rotation": [(0, 0), (0.4, 8, "out"), (0.58, -6, "in"), (0.85, -4), (1.0, 0)]},
        "neck": {"rotation": [(0, 0), (0.4, 28, "out"), (0.58, -22, "in"), (0.85, -18), (1.0, 0, "inOut")], "scaleX": [(0, 1), (0.4, 0.92), (0.58, 1.1, "in"), (0.85, 1.05), (1.0, 1)]},
        "head": {"rotation": [(0, 0), (0.4, 16), (0.58, -14, "in"), (0.85, -12), (1.0, 0)]},
        "jaw": {"rotation": [(0, 0), (0.4, -6), (0.58, -38, "out"), (0.85, -34), (0.95, 0, "in"), (1.0, 0)]},
        "tail_1": {"rotation": [(0, 0), (0.4, -10), (0.58, 12), (1.0, 0)]}, "tail_2": {"rotation": [(0, 0), (0.4, -14), (0.58, 18), (1.0, 0)]}},
        events=[(0.15, "PrepareAttack"), (0.58, "Attack")])
    wr, wl, bob = flap(0.8, 1, 40, 0.4)
    o["attack_1"] = clip(F, "attack_swipe", "Dragon swipe: draws its claws back (PrepareAttack) and lunges, raking with the forearm and snapping (Attack at 60%).", 0.8, False, {
        "wing_r": wr, "wing_l": wl, "body": {"y": bob, "x": [(0, 0), (0.28, -0.5, "out"), (0.48, 0.8, "in"), (0.8, 0, "inOut")], "rotation": [(0, 0), (0.28, 6), (0.48, -10, "in"), (0.8, 0)]},
        "arm": {"rotation": [(0, 0), (0.28, -40, "out"), (0.48, 70, "in"), (0.6, 60), (0.8, 0)]},
        "neck": {"rotation": [(0, 0), (0.28, 14), (0.48, -18, "in"), (0.8, 0)]},
        "jaw": {"rotation": [(0, 0), (0.28, -28), (0.48, 0, "in"), (0.8, 0)]},
        "leg_r": {"rotation": [(0, 0), (0.48, 30), (0.8, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.48, "Attack")])
    o["flinch"] = clip(F, "flinch", "Dragon hit reaction (Hit layer): a jolt back in the air, the head tossed.", 0.3, False, {
        "body": {"x": [(0, 0), (0.06, -0.4, "out"), (0.3, 0)], "scaleX": [(0, 1), (0.06, 1.06), (0.3, 1)], "scaleY": [(0, 1), (0.06, 0.94), (0.3, 1)]},
        "head": {"rotation": [(0, 0), (0.06, 16, "out"), (0.3, 0)]}})
    o["death_0"] = clip(F, "death_fall", "Dragon death: the wings fold and it drops out of the air, belly first, neck and tail slamming down; DeathThudStrong on impact.", 1.3, False, {
        "body": {"y": [(0, 0), (0.25, 0.6, "out"), (0.95, -7.2, "in"), (1.05, -6.8, "out"), (1.15, -7.2, "in"), (1.3, -7.2)],
                 "rotation": [(0, 0), (0.25, 10), (0.95, -6, "in"), (1.3, -4)], "scaleY": [(0, 1), (0.95, 1), (1.0, 0.86), (1.15, 1)]},
        "wing_r": {"rotation": [(0, 0), (0.25, 50, "out"), (0.95, -70, "in"), (1.3, -80)]}, "wing_l": {"rotation": [(0, 0), (0.25, 40), (0.95, -60, "in"), (1.3, -70)]},
        "neck": {"rotation": [(0, 0), (0.25, 24), (0.95, -30, "in"), (1.3, -36)]}, "head": {"rotation": [(0, 0), (0.95, -10), (1.3, -14)]},
        "jaw": {"rotation": [(0, 0), (0.25, -30), (0.95, -10), (1.3, -14)]},
        "tail_1": {"rotation": [(0, 0), (0.25, 14), (0.95, -10, "in"), (1.3, -8)]}, "tail_2": {"rotation": [(0, 0), (0.95, -16), (1.3, -12)]},
        "leg_r": {"rotation": [(0, 0), (0.95, 50), (1.3, 60)]}, "leg_l": {"rotation": [(0, 0), (0.95, 40), (1.3, 50)]}},
        events=[(0.95, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_spiral", "Dragon death: it rolls over in the air and crashes onto its back, legs up; DeathThudStrong on impact.", 1.4, False, {
        "body": {"y": [(0, 0), (1.05, -6.0, "in"), (1.15, -5.6), (1.25, -6.0), (1.4, -6.0)], "rotation": [(0, 0), (1.05, 160, "in"), (1.15, 150), (1.4, 155)],
                 "x": [(0, 0), (1.05, -1.0), (1.4, -1.0)]},
        "wing_r": {"rotation": [(0, 0), (0.5, 60), (1.05, -40), (1.4, -50)]}, "wing_l": {"rotation": [(0, 0), (0.5, 50), (1.05, -30), (1.4, -40)]},
        "neck": {"rotation": [(0, 0), (1.05, 30), (1.4, 24)]}, "tail_1": {"rotation": [(0, 0), (1.05, 20), (1.4, 14)]},
        "leg_r": {"rotation": [(0, 0), (1.05, -40), (1.4, -50)]}, "leg_l": {"rotation": [(0, 0), (1.05, -30), (1.4, -40)]}},
        events=[(1.05, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o
