import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Clip and controller writers.
import json, os
DATA = REPO + "/data/anim/units"

def keys(*ks):
    out = []
    for k in ks:
        d = {"time": round(k[0], 4), "value": round(k[1], 4)}
        if len(k) > 2 and k[2]: 
            if k[2] == "step": d["interp"] = "step"
            else: d["ease"] = k[2]
        out.append(d)
    return out

def clip(folder, name, comment, length, loop, bones, events=(), slots=None):
    doc = {"comment": comment, "length": length, "loop": loop}
    if events:
        ev = []
        for e in events:
            d = {"time": e[0], "function": e[1]}
            if len(e) > 2: d["string"] = e[2]
            ev.append(d)
        doc["events"] = ev
    doc["bones"] = {b: {p: keys(*ks) for p, ks in tr.items()} for b, tr in bones.items()}
    if slots: doc["slots"] = slots
    os.makedirs(f"{DATA}/{folder}", exist_ok=True)
    lines = ["{", f' "comment": {json.dumps(comment)},', f' "length": {length},', f' "loop": {json.dumps(loop)},']
    if "events" in doc:
        lines.append(' "events": [')
        lines.append(",\n".join("  " + json.dumps(e) for e in doc["events"]))
        lines.append(' ],')
    lines.append(' "bones": {')
    bl = []
    for b, tr in doc["bones"].items():
        inner = ",\n".join(f'   {json.dumps(p)}: {json.dumps(v)}' for p, v in tr.items())
        bl.append(f'  {json.dumps(b)}: {{\n{inner}\n  }}')
    lines.append(",\n".join(bl))
    lines.append(' }' + ("," if slots else ""))
    if slots:
        lines.append(' "slots": ' + json.dumps(slots))
    lines.append("}")
    with open(f"{DATA}/{folder}/{name}.clip.json", "w") as fh:
        fh.write("\n".join(lines) + "\n")
    return f"units/{folder}/{name}"

def controller(folder, name, comment, idles, walk, attacks, deaths, flinch, none, speech=None):
    """States idle_<i>, walk, attack_<i>, death_<i> on the Base layer; a Hit layer plays the flinch over them.
    `speech` (the generals' heroes): a state "speech" entered by the trigger "SpeechMotion" from any idle or the
    walk, left like an idle (walking, attack, die)."""
    P = [{"name": "walking", "type": "bool", "default": False}, {"name": "attack", "type": "trigger"},
         {"name": "attackVariant", "type": "int", "default": 0}, {"name": "hit", "type": "trigger"},
         {"name": "die", "type": "trigger"}, {"name": "deathVariant", "type": "int", "default": 0},
         {"name": "idleVariant", "type": "int", "default": 0}, {"name": "walkSpeed", "type": "float", "default": 1}]
    I = [f"idle_{i}" for i in range(len(idles))]
    A = [f"attack_{i}" for i in range(len(attacks))]
    D = [f"death_{i}" for i in range(len(deaths))]
    states = [{"name": n, "clip": c} for n, c in zip(I, idles)]
    states.append({"name": "walk", "clip": walk, "speedParameter": "walkSpeed"})
    states += [{"name": n, "clip": c} for n, c in zip(A, attacks)]
    states += [{"name": n, "clip": c} for n, c in zip(D, deaths)]
    if speech:
        P.append({"name": "SpeechMotion", "type": "trigger"})
        states.append({"name": "speech", "clip": speech})
    T = []
    def tr(a, b, conds, exit=None):
        t = {"from": a, "to": b, "conditions": conds}
        if exit is not None: t["hasExitTime"], t["exitTime"] = True, exit
        T.append(t)
    def variant(param, states_, a, base, exit=None):
        for j in range(len(states_) - 1, 0, -1):
            tr(a, states_[j], base + [{"parameter": param, "mode": "Equals", "threshold": j}], exit)
        tr(a, states_[0], base, exit)
    for s in I + ["walk"] + A + (["speech"] if speech else []):
        variant("deathVariant", D, s, [{"parameter": "die"}])
    if speech:
        for s in I + ["walk"]:
            tr(s, "speech", [{"parameter": "SpeechMotion"}])
        tr("speech", "walk", [{"parameter": "walking", "mode": "True"}])
        variant("attackVariant", A, "speech", [{"parameter": "attack"}])
    for i, s in enumerate(I):
        tr(s, "walk", [{"parameter": "walking", "mode": "True"}])
        variant("attackVariant", A, s, [{"parameter": "attack"}])
        for j, o in enumerate(I):
            if j != i:
                tr(s, o, [{"parameter": "idleVariant", "mode": "Equals", "threshold": j}], 0.99)
    variant("attackVariant", A, "walk", [{"parameter": "attack"}])
    variant("idleVariant", I, "walk", [{"parameter": "walking", "mode": "False"}])
    for s in A:
        variant("attackVariant", A, s, [{"parameter": "attack"}], 1.0)
        tr(s, "walk", [{"parameter": "walking", "mode": "True"}], 1.0)
        variant("idleVariant", I, s, [], 1.0)
    hit = {"name": "Hit", "defaultState": "none",
           "states": [{"name": "none", "clip": none}, {"name": "flinch", "clip": flinch}],
           "transitions": [{"from": "none", "to": "flinch", "conditions": [{"parameter": "hit"}]},
                           {"from": "flinch", "to": "flinch", "conditions": [{"parameter": "hit"}]},
                           {"from": "flinch", "to": "none", "hasExitTime": True, "exitTime": 1.0}]}
    doc = {"comment": comment, "parameters": P,
           "layers": [{"name": "Base", "defaultState": "idle_0", "states": states, "transitions": T}, hit]}
    os.makedirs(f"{DATA}/{folder}", exist_ok=True)
    def compact(v, ind=""):
        if isinstance(v, dict) and any(isinstance(x, list) and x and isinstance(x[0], dict) and len(json.dumps(x)) > 100 for x in v.values()) or (isinstance(v, dict) and "layers" in v):
            return "{\n" + ",\n".join(f'{ind} {json.dumps(k)}: {compact(x, ind + " ")}' for k, x in v.items()) + "\n" + ind + "}"
        if isinstance(v, list) and v and isinstance(v[0], dict) and len(json.dumps(v)) > 100:
            return "[\n" + ",\n".join(ind + " " + compact(x, ind + " ") for x in v) + "\n" + ind + "]"
        return json.dumps(v)
    with open(f"{DATA}/{folder}/{name}.controller.json", "w") as fh:
        fh.write(compact(doc) + "\n")
