import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Writes <unit>.skeleton.json from the unit's art description and its baked manifest.
import json, os
K = 0.09            # world units per SVG unit (a humanoid is about 11 units tall at scale 1, 5.5 at the unit scale 0.5)
BAKE = 3.0          # bake scale, pixels per SVG unit
PPU = 100.0         # texture pixels per world unit the sprite library assumes for baked atlases
ATT = K * PPU / BAKE  # attachment scale making a baked frame K world units per SVG unit
BAKED = os.environ.get("TF_ART_BUILD", os.path.join(REPO, "build-art")) + "/baked/art/units"
DATA = REPO + "/data/anim/units"

HUMANOID_BONES = [("root", None, "root"), ("pelvis", "root", "hip"), ("torso", "pelvis", "waist"), ("head", "torso", "neck"),
    ("arm_upper_l", "torso", "sh_l"), ("arm_lower_l", "arm_upper_l", "el_l"), ("prop_l", "arm_lower_l", "ha_l"),
    ("arm_upper_r", "torso", "sh_r"), ("arm_lower_r", "arm_upper_r", "el_r"), ("prop_r", "arm_lower_r", "ha_r"),
    ("leg_upper_l", "pelvis", "hip_l"), ("leg_lower_l", "leg_upper_l", "kn_l"),
    ("leg_upper_r", "pelvis", "hip_r"), ("leg_lower_r", "leg_upper_r", "kn_r")]

def r4(v): return round(v, 4)

def write_skeleton(age, unit, art, bones, slot_bone, comment, hidden=(), variants=None, defaults=None, red=None):
    """bones: [(name, parent, (x, y) in SVG units)]; slot_bone: part -> bone for every drawn slot (art order);
    variants: slot -> {attachment: frame}; defaults: slot -> attachment shown at setup; red: side slot name."""
    m = json.load(open(f"{BAKED}/{age}/{unit}/manifest.json"))
    sprites = {s["name"]: s for s in m["sprites"]}
    origin = {b[0]: b[2] for b in bones}
    jb = []
    for name, parent, (x, y) in bones:
        b = {"name": name}
        if parent:
            px, py = origin[parent]
            b["parent"] = parent
            b["x"], b["y"] = r4((x - px) * K), r4(-(y - py) * K)
        jb.append(b)
    def attach(frame, bone):
        s = sprites[frame]
        bx, by = origin[bone]
        a = {"frame": frame, "pivot": [r4(s["pivot"][0]), r4(1 - s["pivot"][1])],
             "size": [r4(s["size"][0] * K / ATT), r4(s["size"][1] * K / ATT)], "scaleX": r4(ATT), "scaleY": r4(ATT)}
        dx, dy = r4((s["pivotSvg"][0] - bx) * K), r4(-(s["pivotSvg"][1] - by) * K)
        if abs(dx) > 1e-4: a["x"] = dx
        if abs(dy) > 1e-4: a["y"] = dy
        return a
    variants = variants or {}
    defaults = defaults or {}
    slots, skin = [], {}
    order = [p[0] for p in art.parts if p[0] in slot_bone]
    for i, part in enumerate(order):
        bone = slot_bone[part]
        atts = variants.get(part, {part: part})
        skin[part] = {an: attach(fr, bone) for an, fr in atts.items()}
        shown = "" if part in hidden else defaults.get(part, next(iter(atts)))
        slots.append({"name": part, "bone": bone, "attachment": shown or None, "order": i})
    skins = {"default": skin}
    if red:
        a = dict(skin[red][red]); a.update(attach(red + "_red", slot_bone[red]))
        skins["red"] = {red: {red: a}}
    doc = {"comment": comment, "atlas": f"art/units/{age}/{unit}", "bones": jb, "slots": slots, "skins": skins}
    os.makedirs(f"{DATA}/{unit}", exist_ok=True)
    with open(f"{DATA}/{unit}/{unit}.skeleton.json", "w") as fh:
        fh.write(dumps(doc) + "\n")

def dumps(doc):
    """JSON with one line per bone, slot, attachment and key list (readable diffs)."""
    def inner(v, ind, depth):
        if isinstance(v, dict) and depth < 3 and any(isinstance(x, (dict, list)) for x in v.values()):
            items = [f'{ind} {json.dumps(k)}: {inner(x, ind + " ", depth + 1)}' for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + ind + "}"
        if isinstance(v, list) and depth < 2 and any(isinstance(x, dict) for x in v):
            items = [ind + " " + json.dumps(x) for x in v]
            return "[\n" + ",\n".join(items) + "\n" + ind + "]"
        return json.dumps(v)
    return inner(doc, "", 0)
