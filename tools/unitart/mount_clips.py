from clipkit import clip

def dino():
    F = "dino_rider"; o = {}
    R = {"rider_arm_upper_r": -6, "rider_arm_lower_r": 20, "rider_arm_upper_l": 10, "rider_arm_lower_l": 20}
    def rr(b, t): return (t, R[b])
    rider_rest = lambda L: {b: {"rotation": [rr(b, 0), rr(b, L)]} for b in R}
    b = rider_rest(2.0)
    b.update({"body": {"y": [(0, 0, "inOut"), (1.0, -0.1, "inOut"), (2.0, 0)], "rotation": [(0, 0, "inOut"), (1.0, 1.5, "inOut"), (2.0, 0)]},
              "tail_1": {"rotation": [(0, 0, "inOut"), (1.0, 5, "inOut"), (2.0, 0)]},
              "tail_2": {"rotation": [(0, 0, "inOut"), (1.2, 9, "inOut"), (2.0, 0)]},
              "neck": {"rotation": [(0, 0, "inOut"), (1.0, -4, "inOut"), (2.0, 0)]},
              "head": {"rotation": [(0, 0, "inOut"), (1.0, 5, "inOut"), (2.0, 0)]},
              "rider_torso": {"rotation": [(0, 0, "inOut"), (1.0, 2, "inOut"), (2.0, 0)]}})
    o["idle_0"] = clip(F, "idle_breathe", "Dino rider idle: the mount breathes and sways its tail, the rider sits easy.", 2.0, True, b)
    b = rider_rest(2.2)
    b.update({"body": {"y": [(0, 0), (1.1, -0.06), (2.2, 0)]},
              "neck": {"rotation": [(0, 0, "inOut"), (0.5, 10, "out"), (1.0, 10), (1.4, -6, "inOut"), (2.2, 0, "inOut")]},
              "head": {"rotation": [(0, 0), (0.5, -8), (1.0, -8), (1.2, 4), (2.2, 0)]},
              "jaw": {"rotation": [(0, 0), (1.0, 0), (1.1, -18, "out"), (1.2, 0, "in"), (1.3, -14, "out"), (1.4, 0), (2.2, 0)]},
              "tail_1": {"rotation": [(0, 0), (0.6, -6), (1.4, 6), (2.2, 0)]},
              "tail_2": {"rotation": [(0, 0), (0.8, -12), (1.6, 10), (2.2, 0)]},
              "rider_head": {"rotation": [(0, 0, "inOut"), (0.6, 8, "inOut"), (1.6, -4, "inOut"), (2.2, 0)]}})
    o["idle_1"] = clip(F, "idle_snap", "Dino rider idle: the mount looks about and snaps its jaws twice.", 2.2, True, b)
    L = 0.8
    b = rider_rest(L)
    b.update({"body": {"y": [(0, -0.25, "out"), (0.2, 0.2, "in"), (0.4, -0.25, "out"), (0.6, 0.2, "in"), (0.8, -0.25)],
                       "rotation": [(0, -3), (0.2, -1), (0.4, -3), (0.6, -1), (0.8, -3)]},
              "leg_upper_r": {"rotation": [(0, 32, "inOut"), (0.4, -28, "inOut"), (0.8, 32)]},
              "leg_lower_r": {"rotation": [(0, 0), (0.3, 8), (0.5, 40, "out"), (0.7, 10), (0.8, 0)]},
              "leg_upper_l": {"rotation": [(0, -28, "inOut"), (0.4, 32, "inOut"), (0.8, -28)]},
              "leg_lower_l": {"rotation": [(0, 8), (0.1, 40, "out"), (0.3, 10), (0.4, 0), (0.7, 8), (0.8, 8)]},
              "tail_1": {"rotation": [(0, 4), (0.2, -4), (0.4, 4), (0.6, -4), (0.8, 4)]},
              "tail_2": {"rotation": [(0, -4), (0.2, 8), (0.4, -4), (0.6, 8), (0.8, -4)]},
              "neck": {"rotation": [(0, -6), (0.2, 0), (0.4, -6), (0.6, 0), (0.8, -6)]},
              "head": {"rotation": [(0, 5), (0.2, 0), (0.4, 5), (0.6, 0), (0.8, 5)]},
              "rider_pelvis": {"y": [(0, 0.1), (0.1, -0.15), (0.3, 0.1), (0.5, -0.15), (0.7, 0.1), (0.8, 0.1)]},
              "rider_torso": {"rotation": [(0, -6), (0.2, -2), (0.4, -6), (0.6, -2), (0.8, -6)]}})
    o["walk"] = clip(F, "walk", "Dino rider walk: the mount strides on its two big legs, tail and neck swinging against the body, the rider bouncing. Footstep on each contact.", L, True, b,
                     events=[(0.02, "Footstep", "right"), (0.42, "Footstep", "left")])
    o["attack_0"] = clip(F, "attack_club", "Dino rider attack: the rider raises the club high (PrepareAttack) and smashes down past the mount's head (Attack at 62%), the mount lunging with it.", 0.8, False, {
        "rider_torso": {"rotation": [(0, 0), (0.3, 18, "out"), (0.5, -20, "in"), (0.8, 0, "inOut")], "scaleY": [(0, 1), (0.3, 1.06), (0.5, 0.92), (0.62, 1), (0.8, 1)]},
        "rider_arm_upper_r": {"rotation": [rr("rider_arm_upper_r", 0), (0.1, -20), (0.3, 200, "out"), (0.5, 60, "in"), (0.6, 50), rr("rider_arm_upper_r", 0.8)]},
        "rider_arm_lower_r": {"rotation": [rr("rider_arm_lower_r", 0), (0.3, 40), (0.5, 0, "in"), rr("rider_arm_lower_r", 0.8)]},
        "rider_arm_upper_l": {"rotation": [rr("rider_arm_upper_l", 0), (0.3, 50), (0.5, 0), rr("rider_arm_upper_l", 0.8)]},
        "rider_arm_lower_l": {"rotation": [rr("rider_arm_lower_l", 0), rr("rider_arm_lower_l", 0.8)]},
        "body": {"x": [(0, 0), (0.3, -0.3, "out"), (0.5, 0.4, "in"), (0.8, 0, "inOut")], "rotation": [(0, 0), (0.3, 4), (0.5, -5, "in"), (0.8, 0)]},
        "neck": {"rotation": [(0, 0), (0.3, 8), (0.5, -10, "in"), (0.8, 0)]}},
        events=[(0.12, "PrepareAttack"), (0.5, "Attack")])
    o["attack_1"] = clip(F, "attack_bite", "Dino rider attack: the mount rears its head back with the jaws open (PrepareAttack) and lunges to bite (Attack at 60%, the jaws snap shut).", 0.7, False, {
        "body": {"x": [(0, 0), (0.25, -0.4, "out"), (0.42, 0.6, "in"), (0.7, 0, "inOut")], "rotation": [(0, 0), (0.25, 6), (0.42, -8, "in"), (0.7, 0)]},
        "neck": {"rotation": [(0, 0), (0.25, 22, "out"), (0.42, -24, "in"), (0.5, -22), (0.7, 0, "inOut")]},
        "head": {"rotation": [(0, 0), (0.25, 10), (0.42, -12, "in"), (0.7, 0)], "scaleX": [(0, 1), (0.42, 1.1, "in"), (0.55, 1), (0.7, 1)]},
        "jaw": {"rotation": [(0, 0), (0.25, -35, "out"), (0.38, -40), (0.42, 0, "in"), (0.5, 0), (0.7, 0)]},
        "tail_1": {"rotation": [(0, 0), (0.25, -8), (0.42, 10), (0.7, 0)]},
        "rider_torso": {"rotation": [(0, 0), (0.25, 8), (0.42, -6), (0.7, 0)]},
        "rider_arm_upper_r": {"rotation": [rr("rider_arm_upper_r", 0), (0.25, 30), rr("rider_arm_upper_r", 0.7)]},
        "rider_arm_lower_r": {"rotation": [rr("rider_arm_lower_r", 0), rr("rider_arm_lower_r", 0.7)]},
        "rider_arm_upper_l": {"rotation": [rr("rider_arm_upper_l", 0), (0.25, 60), rr("rider_arm_upper_l", 0.7)]},
        "rider_arm_lower_l": {"rotation": [rr("rider_arm_lower_l", 0), rr("rider_arm_lower_l", 0.7)]}},
        events=[(0.1, "PrepareAttack"), (0.42, "Attack")])
    o["flinch"] = clip(F, "flinch", "Dino rider hit reaction (Hit layer): the mount jolts back and squashes, the rider's head snaps.", 0.3, False, {
        "body": {"x": [(0, 0), (0.06, -0.35, "out"), (0.3, 0, "inOut")], "scaleX": [(0, 1), (0.06, 1.08), (0.3, 1)], "scaleY": [(0, 1), (0.06, 0.92), (0.3, 1)]},
        "rider_head": {"rotation": [(0, 0), (0.06, 14, "out"), (0.3, 0)]}})
    o["death_0"] = clip(F, "death_collapse", "Dino rider death: the mount's legs give way and it crashes down onto its belly, the rider tumbling off backwards; DeathThudStrong when the mount hits the ground.", 1.3, False, {
        "body": {"y": [(0, 0), (0.2, 0.3, "out"), (0.9, -3.6, "in"), (1.0, -3.3, "out"), (1.1, -3.6, "in"), (1.3, -3.6)],
                 "rotation": [(0, 0), (0.2, 6), (0.9, -10, "in"), (1.3, -8)],
                 "scaleY": [(0, 1), (0.9, 1), (0.95, 0.88), (1.1, 1)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.9, 70, "in"), (1.3, 72)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.9, -120, "in"), (1.3, -118)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.9, 60, "in"), (1.3, 62)]},
        "leg_lower_l": {"rotation": [(0, 0), (0.9, -110, "in"), (1.3, -108)]},
        "neck": {"rotation": [(0, 0), (0.2, 20), (0.9, -26, "in"), (1.3, -30)]},
        "head": {"rotation": [(0, 0), (0.9, -10), (1.3, -14)]},
        "jaw": {"rotation": [(0, 0), (0.9, -20), (1.3, -16)]},
        "tail_1": {"rotation": [(0, 0), (0.9, -14), (1.3, -10)]},
        "tail_2": {"rotation": [(0, 0), (0.9, -10), (1.3, -8)]},
        "rider_pelvis": {"x": [(0, 0), (0.9, -3.5, "out"), (1.3, -4)], "y": [(0, 0), (0.4, 1.2, "out"), (0.9, -1.4, "in"), (1.3, -1.5)],
                         "rotation": [(0, 0), (0.9, 80, "in"), (1.3, 90)]},
        "rider_arm_upper_r": {"rotation": [(0, -6), (0.9, 140), (1.3, 130)]},
        "rider_arm_lower_r": {"rotation": [(0, 20), (1.3, 20)]},
        "rider_arm_upper_l": {"rotation": [(0, 10), (0.9, 120), (1.3, 110)]},
        "rider_arm_lower_l": {"rotation": [(0, 20), (1.3, 20)]}},
        events=[(0.9, "DeathThudStrong")])
    o["death_1"] = clip(F, "death_stumble", "Dino rider death: the mount stumbles forward and nose-dives, the rider slumping over its neck; DeathThudStrong on the crash.", 1.2, False, {
        "body": {"x": [(0, 0), (0.8, 1.4, "in"), (1.2, 1.5)], "y": [(0, 0), (0.8, -3.2, "in"), (0.9, -2.9), (1.0, -3.2), (1.2, -3.2)],
                 "rotation": [(0, 0), (0.3, 8, "out"), (0.8, -24, "in"), (0.9, -20), (1.0, -22), (1.2, -22)]},
        "leg_upper_r": {"rotation": [(0, 0), (0.8, 80, "in"), (1.2, 80)]},
        "leg_lower_r": {"rotation": [(0, 0), (0.8, -100), (1.2, -100)]},
        "leg_upper_l": {"rotation": [(0, 0), (0.3, -30), (0.8, 40, "in"), (1.2, 40)]},
        "leg_lower_l": {"rotation": [(0, 0), (0.8, -90), (1.2, -90)]},
        "neck": {"rotation": [(0, 0), (0.8, -20, "in"), (1.2, -22)]},
        "tail_1": {"rotation": [(0, 0), (0.8, 20), (1.0, 12), (1.2, 14)]},
        "tail_2": {"rotation": [(0, 0), (0.8, 15), (1.2, 10)]},
        "rider_torso": {"rotation": [(0, 0), (0.3, 20), (0.8, -50, "in"), (1.2, -55)]},
        "rider_head": {"rotation": [(0, 0), (0.8, -20), (1.2, -25)]},
        "rider_arm_upper_r": {"rotation": [(0, -6), (0.8, 100), (1.2, 90)]},
        "rider_arm_lower_r": {"rotation": [(0, 20), (1.2, 10)]},
        "rider_arm_upper_l": {"rotation": [(0, 10), (0.8, 90), (1.2, 80)]},
        "rider_arm_lower_l": {"rotation": [(0, 20), (1.2, 10)]}},
        events=[(0.8, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o

def quadruped():
    """Shared by the Mammoth and the War Elephant (same bone names)."""
    C = "common"; o = {}
    o["idle_0"] = clip(C, "quadruped_idle_sway", "Big quadruped idle: slow breathing, the trunk swaying, an ear flap, the tail swishing.", 2.4, True, {
        "body": {"y": [(0, 0, "inOut"), (1.2, -0.12, "inOut"), (2.4, 0)], "scaleY": [(0, 1, "inOut"), (1.2, 1.015, "inOut"), (2.4, 1)]},
        "head": {"rotation": [(0, 0, "inOut"), (1.2, -3, "inOut"), (2.4, 0)]},
        "trunk_1": {"rotation": [(0, 0, "inOut"), (0.8, 6, "inOut"), (1.8, -5, "inOut"), (2.4, 0)]},
        "trunk_2": {"rotation": [(0, 0, "inOut"), (1.0, 12, "inOut"), (2.0, -8, "inOut"), (2.4, 0)]},
        "ear": {"rotation": [(0, 0), (1.4, 0), (1.55, -14, "out"), (1.75, 2), (1.9, 0), (2.4, 0)]},
        "tail": {"rotation": [(0, 0, "inOut"), (0.6, 14, "inOut"), (1.4, -10, "inOut"), (2.4, 0)]}})
    o["idle_1"] = clip(C, "quadruped_idle_shake", "Big quadruped idle: shakes its head and curls the trunk up, ears flapping.", 2.0, True, {
        "body": {"y": [(0, 0), (1.0, -0.08), (2.0, 0)]},
        "head": {"rotation": [(0, 0), (0.3, 6, "out"), (0.5, -5), (0.7, 5), (0.9, -3), (1.2, 0, "inOut"), (2.0, 0)]},
        "trunk_1": {"rotation": [(0, 0), (0.6, 22, "out"), (1.3, 20), (2.0, 0, "inOut")]},
        "trunk_2": {"rotation": [(0, 0), (0.6, 55, "out"), (1.3, 50), (2.0, 0, "inOut")]},
        "ear": {"rotation": [(0, 0), (0.3, -18), (0.5, 4), (0.7, -16), (0.9, 2), (1.2, 0), (2.0, 0)]},
        "tail": {"rotation": [(0, 0), (0.5, -12), (1.0, 10), (2.0, 0)]}})
    L = 1.0
    def leg(phase):  # contact at `phase`: the leg is forward, then moves back through stance, swings forward
        p = lambda t: (t + phase) % L
        ks = sorted([(p(0), 16), (p(0.5), -16), (p(0.7), -4), (p(0.85), 12)])
        lower = sorted([(p(0), 0), (p(0.5), 4), (p(0.65), 30), (p(0.85), 8)])
        def wrap(k):
            assert k[0][0] == 0
            return [(round(t, 3), v) for t, v in k] + [(L, k[0][1])]
        return wrap(ks), wrap(lower)
    b = {}
    for name, ph in (("fr", 0.0), ("bl", 0.0), ("fl", 0.5), ("br", 0.5)):
        u, lo = leg(ph)
        b["leg_upper_" + name] = {"rotation": u}
        b["leg_lower_" + name] = {"rotation": lo}
    b["body"] = {"y": [(0, -0.12, "out"), (0.25, 0.1, "in"), (0.5, -0.12, "out"), (0.75, 0.1, "in"), (1.0, -0.12)],
                 "rotation": [(0, -1), (0.25, 1), (0.5, -1), (0.75, 1), (1.0, -1)]}
    b["head"] = {"rotation": [(0, 2), (0.25, -2), (0.5, 2), (0.75, -2), (1.0, 2)]}
    b["trunk_1"] = {"rotation": [(0, -4), (0.5, 6), (1.0, -4)]}
    b["trunk_2"] = {"rotation": [(0, 6), (0.5, -8), (1.0, 6)]}
    b["ear"] = {"rotation": [(0, 0), (0.25, -6), (0.5, 0), (0.75, -6), (1.0, 0)]}
    b["tail"] = {"rotation": [(0, 8), (0.5, -8), (1.0, 8)]}
    o["walk"] = clip(C, "quadruped_walk", "Big quadruped walk: diagonal leg pairs, a heavy bob, trunk and tail swinging. FootstepHeavy on each front-foot contact (the screen shakes).", L, True, b,
                     events=[(0.02, "FootstepHeavy", "right"), (0.52, "FootstepHeavy", "left")])
    # stomp: rear up about the back feet (root turned and lifted so the hind feet stay put)
    import math
    def rear(th):
        d = 5.9
        return -d * (1 - math.cos(math.radians(th))), d * math.sin(math.radians(th))
    x20, y20 = rear(22); x24, y24 = rear(26); xm, ym = rear(-4)
    o["attack_0"] = clip(C, "quadruped_stomp", "Stomp (the Special): shifts its weight back (PrepareAttack), rears up on the hind legs as the front feet leave the ground (LiftFoot), hangs, drops them (DroppingFoot) and slams them down with a squash (Attack at 60%: the area blow), then settles.", 1.2, False, {
        "root": {"rotation": [(0, 0), (0.15, -3), (0.45, 22, "out"), (0.55, 26), (0.72, -4, "in"), (0.82, 1), (1.0, 0, "inOut"), (1.2, 0)],
                 "x": [(0, 0), (0.15, 0), (0.45, round(x20, 3), "out"), (0.55, round(x24, 3)), (0.72, 0, "in"), (1.2, 0)],
                 "y": [(0, 0), (0.15, -0.1), (0.45, round(y20, 3), "out"), (0.55, round(y24, 3)), (0.72, 0, "in"), (0.8, 0.1), (0.9, 0), (1.2, 0)]},
        "body": {"scaleY": [(0, 1), (0.15, 0.96), (0.45, 1.05), (0.72, 1.0), (0.76, 0.88, "out"), (0.9, 1.03), (1.05, 1)], "scaleX": [(0, 1), (0.72, 1), (0.76, 1.06, "out"), (0.9, 0.99), (1.05, 1)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.2, 0), (0.45, 55, "out"), (0.55, 60), (0.72, 4, "in"), (0.9, 0)]},
        "leg_lower_fr": {"rotation": [(0, 0), (0.2, 0), (0.45, -70, "out"), (0.55, -75), (0.72, 0, "in"), (0.9, 0)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.22, 0), (0.47, 45, "out"), (0.55, 50), (0.72, 2, "in"), (0.9, 0)]},
        "leg_lower_fl": {"rotation": [(0, 0), (0.22, 0), (0.47, -60, "out"), (0.55, -65), (0.72, 0, "in"), (0.9, 0)]},
        "leg_upper_br": {"rotation": [(0, 0), (0.45, -22), (0.55, -26), (0.72, 4), (0.9, 0)]},
        "leg_upper_bl": {"rotation": [(0, 0), (0.45, -22), (0.55, -26), (0.72, 4), (0.9, 0)]},
        "head": {"rotation": [(0, 0), (0.45, 14), (0.55, 16), (0.72, -10, "in"), (0.9, -4), (1.2, 0)]},
        "trunk_1": {"rotation": [(0, 0), (0.45, 40, "out"), (0.55, 45), (0.72, -6, "in"), (1.2, 0)]},
        "trunk_2": {"rotation": [(0, 0), (0.45, 60, "out"), (0.55, 70), (0.72, -10, "in"), (1.0, 4), (1.2, 0)]},
        "ear": {"rotation": [(0, 0), (0.45, -20), (0.72, 10), (0.9, -6), (1.2, 0)]},
        "tail": {"rotation": [(0, 0), (0.45, -20), (0.72, 20), (1.2, 0)]}},
        events=[(0.1, "PrepareAttack"), (0.22, "LiftFoot"), (0.58, "DroppingFoot"), (0.72, "Attack")])
    o["attack_1"] = clip(C, "quadruped_tusk", "Tusk swipe: lowers the head and draws back (PrepareAttack), tosses the head up and forward (Attack at 60%).", 0.9, False, {
        "root": {"x": [(0, 0), (0.3, -0.5, "out"), (0.54, 0.6, "in"), (0.9, 0, "inOut")]},
        "body": {"rotation": [(0, 0), (0.3, -3), (0.54, 3), (0.9, 0)]},
        "head": {"rotation": [(0, 0), (0.3, -18, "out"), (0.54, 20, "in"), (0.64, 18), (0.9, 0, "inOut")]},
        "trunk_1": {"rotation": [(0, 0), (0.3, -10), (0.54, 25, "in"), (0.9, 0)]},
        "trunk_2": {"rotation": [(0, 0), (0.3, -20), (0.54, 40, "in"), (0.9, 0)]},
        "ear": {"rotation": [(0, 0), (0.3, 8), (0.54, -16), (0.9, 0)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.3, -8), (0.54, 10), (0.9, 0)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.3, -6), (0.54, 8), (0.9, 0)]}},
        events=[(0.12, "PrepareAttack"), (0.54, "Attack")])
    o["flinch"] = clip(C, "quadruped_flinch", "Big quadruped hit reaction (Hit layer): a jolt back, a squash, the head tossed.", 0.3, False, {
        "body": {"x": [(0, 0), (0.06, -0.3, "out"), (0.3, 0, "inOut")], "scaleX": [(0, 1), (0.06, 1.05), (0.3, 1)], "scaleY": [(0, 1), (0.06, 0.95), (0.3, 1)]},
        "head": {"rotation": [(0, 0), (0.06, 8, "out"), (0.3, 0)]}})
    o["death_0"] = clip(C, "quadruped_death_collapse", "Big quadruped death: the legs buckle and it sinks onto its belly, head and trunk dropping; DeathThudStrong as it lands.", 1.5, False, {
        "body": {"y": [(0, 0), (0.3, 0.2), (1.1, -4.4, "in"), (1.2, -4.0, "out"), (1.3, -4.4, "in"), (1.5, -4.4)],
                 "rotation": [(0, 0), (0.3, 3), (1.1, -5, "in"), (1.5, -4)], "scaleY": [(0, 1), (1.1, 1), (1.15, 0.9), (1.3, 1)]},
        "leg_upper_fr": {"rotation": [(0, 0), (1.1, -70, "in"), (1.5, -72)]}, "leg_lower_fr": {"rotation": [(0, 0), (1.1, 140, "in"), (1.5, 142)]},
        "leg_upper_fl": {"rotation": [(0, 0), (1.1, -66, "in"), (1.5, -68)]}, "leg_lower_fl": {"rotation": [(0, 0), (1.1, 136, "in"), (1.5, 138)]},
        "leg_upper_br": {"rotation": [(0, 0), (1.1, 70, "in"), (1.5, 72)]}, "leg_lower_br": {"rotation": [(0, 0), (1.1, -140, "in"), (1.5, -142)]},
        "leg_upper_bl": {"rotation": [(0, 0), (1.1, 66, "in"), (1.5, 68)]}, "leg_lower_bl": {"rotation": [(0, 0), (1.1, -136, "in"), (1.5, -138)]},
        "head": {"rotation": [(0, 0), (0.3, 10), (1.1, -16, "in"), (1.5, -18)]},
        "trunk_1": {"rotation": [(0, 0), (0.3, 20), (1.1, -10), (1.5, -12)]},
        "trunk_2": {"rotation": [(0, 0), (0.3, 30), (1.1, 30), (1.5, 40)]},
        "ear": {"rotation": [(0, 0), (1.1, 10), (1.5, 12)]},
        "tail": {"rotation": [(0, 0), (1.1, -30), (1.5, -34)]}},
        events=[(1.1, "DeathThudStrong")])
    o["death_1"] = clip(C, "quadruped_death_topple", "Big quadruped death: rears in pain, then topples forward onto its knees and chest; DeathThudStrong on the crash.", 1.4, False, {
        "root": {"rotation": [(0, 0), (0.35, 12, "out"), (1.0, -10, "in"), (1.1, -8), (1.4, -9)],
                 "y": [(0, 0), (0.35, 1.2, "out"), (1.0, -3.2, "in"), (1.1, -2.9), (1.2, -3.2), (1.4, -3.2)],
                 "x": [(0, 0), (1.0, 1.5, "in"), (1.4, 1.6)]},
        "leg_upper_fr": {"rotation": [(0, 0), (0.35, 40), (1.0, -60, "in"), (1.4, -60)]}, "leg_lower_fr": {"rotation": [(0, 0), (0.35, -40), (1.0, 120, "in"), (1.4, 120)]},
        "leg_upper_fl": {"rotation": [(0, 0), (0.35, 30), (1.0, -55, "in"), (1.4, -55)]}, "leg_lower_fl": {"rotation": [(0, 0), (0.35, -30), (1.0, 115, "in"), (1.4, 115)]},
        "leg_upper_br": {"rotation": [(0, 0), (1.0, 30), (1.4, 32)]}, "leg_lower_br": {"rotation": [(0, 0), (1.0, -50), (1.4, -52)]},
        "leg_upper_bl": {"rotation": [(0, 0), (1.0, 26), (1.4, 28)]}, "leg_lower_bl": {"rotation": [(0, 0), (1.0, -46), (1.4, -48)]},
        "head": {"rotation": [(0, 0), (0.35, 18), (1.0, -20, "in"), (1.4, -22)]},
        "trunk_1": {"rotation": [(0, 0), (0.35, 40), (1.0, -5), (1.4, 0)]},
        "trunk_2": {"rotation": [(0, 0), (0.35, 60), (1.0, 20), (1.4, 30)]},
        "tail": {"rotation": [(0, 0), (0.35, -20), (1.0, 20), (1.4, 10)]}},
        events=[(1.0, "DeathThudStrong")])
    o["none"] = "units/common/none"
    return o
