# The generals' heroes: a hero is drawn on the shared humanoid body (humanoid.py, the 150-unit layout) and
# blown up by HERO_SCALE inside a bigger document, so its rig keeps the humanoid bone layout (and the humanoid
# clips fit it) while the figure stands about 1.65 times as tall as an ordinary unit. Outlines grow with it:
# a hero reads a little heavier than the troops around it.
from svgkit import *
from humanoid import J

HERO_SCALE = 1.65


class HeroArt(Art):
    """An Art whose parts are drawn in the humanoid layout and placed scaled by `s` about the feet, with the
    root at `root` of a `viewbox` document. Pivots are mapped the same way."""

    def __init__(self, name, viewbox, comment, root, s=HERO_SCALE, src_root=J["root"]):
        super().__init__(name, viewbox, comment)
        self.s, self.root, self.src_root = s, root, src_root

    def map(self, p):
        return (self.root[0] + (p[0] - self.src_root[0]) * self.s, self.root[1] + (p[1] - self.src_root[1]) * self.s)

    def part(self, pid, pivot, *els):
        flat = []
        for e in els:
            if isinstance(e, (list, tuple)): flat.extend(e)
            else: flat.append(e)
        tx = self.root[0] - self.src_root[0] * self.s
        ty = self.root[1] - self.src_root[1] * self.s
        g = group(flat, tr=f"translate({f(tx)} {f(ty)}) scale({f(self.s)})")
        super().part(pid, self.map(pivot), [g])

    def joints(self, table):
        return {k: self.map(v) for k, v in table.items()}
