import os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import sys, importlib
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = REPO + "/assets/art/units"
SCALE = 3.0
def main(ages):
    for age in ages:
        mod = importlib.import_module(age)
        for name, fn in mod.UNITS.items():
            art = fn()
            art.write(f"{ROOT}/{age}/{name}.svg", SCALE,
                      f"{art.name}: baked at 3 px per SVG unit (rigs place 0.09 world units per SVG unit; see docs/content.md).")
            print("wrote", age, name, len(art.parts), "parts")
if __name__ == "__main__": main(sys.argv[1:])
