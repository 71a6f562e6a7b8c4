import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import sys, json, subprocess, os
# Composite preview from the baked parts (manifest positions, paint order; red twins and variants left out).
B = os.environ.get("TF_ART_BUILD", os.path.join(REPO, "build-art")) + "/baked/art/units/"
out = []
for name in sys.argv[1:]:
    d = B + name
    m = json.load(open(d + "/manifest.json"))
    vb = m["viewBox"]; s = m["scale"]
    args = ["convert", "-size", f"{int(vb[2]*s)}x{int(vb[3]*s)}", "xc:#d8e4c8"]
    for sp in sorted(m["sprites"], key=lambda q: q["order"]):
        n = sp["name"]
        if n.endswith("_red") or n.endswith("_spiked") or n in ("arrow", "bolt", "archer_arrow"): continue
        x = int(round((sp["position"][0] - vb[0]) * s)); y = int(round((sp["position"][1] - vb[1]) * s))
        args += [d + "/" + sp["file"], "-geometry", f"+{x}+{y}", "-composite"]
    png = f"/tmp/unitart/prev_{os.path.basename(name)}.png"
    subprocess.run(args + [png], check=True)
    out.append(png)
subprocess.run(["convert"] + out + ["-background", "#d8e4c8", "-gravity", "south", "+append", "-resize", "50%", "/tmp/unitart/preview.png"], check=True)
