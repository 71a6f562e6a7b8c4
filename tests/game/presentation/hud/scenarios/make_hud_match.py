# Writes tests/game/presentation/hud/scenarios/hud_match.json: a whole match played only through taps on the HUD (the
# places are the "hud" dump's centres at the harness's 1280 x 720 screen). Run it again after a layout change:
#   python3 make_hud_match.py hud_match.json
import json, sys
P = {  # tap targets at 1280 x 720 (the harness's screen), from the "hud" dump
 'Infantry': (68, 70), 'Support': (183, 70), 'AntiArmor': (299, 70), 'Armored': (415, 70), 'Special': (531, 70),
 'Info': (641, 70), 'Spell': (532, 592), 'Evolve': (802, 592), 'Speed': (1104, 659), 'Pause': (1217, 659),
 'Upgrades': (1024, 68), 'Turrets': (1190, 68),
 'ExpandBuy': (561, 202), 'TurretBuy': (443, 196), 'Tower1': (251, 385), 'SellBuy': (443, 196),
 'Resume': (640, 520), 'Sound': (640, 405), 'Music': (640, 306), 'Damage': (640, 207),
 'UpInfantryTab': (165, 544), 'UpUnlockTab': (894, 544), 'UpLeftBuy': (514, 214), 'UpRightBuy': (1061, 214),
 'UpGoldTab': (773, 544), 'UpClose': (1135, 549),
}
acts = []
marks = {}
def tap(t, name, note=None):
    x, y = P[name]
    acts.append({"at": round(t, 3), "do": "tap", "x": x, "y": y})
t = 0.5
# The opening: a first wave, the turret menu (a block, a turret, a sale, a turret again), research.
for n in ['Infantry', 'Support', 'Infantry', 'AntiArmor', 'Armored']:
    tap(t, n); t += 0.1
t = 2.0
tap(t, 'Turrets'); t += 0.5
tap(t, 'ExpandBuy'); t += 0.5
tap(t, 'TurretBuy'); t += 0.5
tap(t, 'Tower1'); t += 0.5
tap(t, 'SellBuy'); t += 0.5
tap(t, 'TurretBuy'); t += 0.5
tap(t, 'Turrets'); t += 0.5; marks['turrets'] = t - 0.1
tap(t, 'Upgrades'); t += 1.0
tap(t, 'UpLeftBuy'); t += 0.3
tap(t, 'UpRightBuy'); t += 0.3
tap(t, 'UpGoldTab'); t += 0.3
tap(t, 'UpLeftBuy'); t += 0.3
tap(t, 'UpUnlockTab'); t += 0.3
tap(t, 'UpLeftBuy'); t += 0.3
tap(t, 'UpClose'); t += 0.5; marks['research'] = t - 0.1
tap(t, 'Special'); t += 0.3
tap(t, 'Info'); t += 1.0
tap(t, 'Info'); t += 0.5
tap(t, 'Pause'); t += 0.5; marks['paused'] = t - 0.1
tap(t, 'Sound'); t += 0.3
tap(t, 'Sound'); t += 0.3
tap(t, 'Resume'); t += 0.5; marks['resumed'] = t - 0.1
tap(t, 'Spell'); t += 0.5
tap(t, 'Speed'); t += 0.3
tap(t, 'Speed'); t += 0.3
marks['fastest'] = t
opening = t
# Then waves every two seconds, an evolution every 25 s, the special attack whenever it is ready.
age = 1
t = max(t, 14.0)
while t < 600:
    for n in ['Infantry', 'Support', 'AntiArmor', 'Armored', 'Special']:
        tap(t, n); t += 0.1
    if int(t) % 25 < 2 and age < 7:
        tap(t, 'Evolve'); t += 0.1; age += 1
    tap(t, 'Spell'); t += 0.1
    t += 1.4
doc = {
  "scene": "_Scenes/GameWorld", "seed": 7, "seconds": 600, "difficulty": "Normal",
  # The taps are timed for a game without adverts: the info bar's interstitial would cover the HUD.
  "publisher": False,
  "settings": {"bonusGold": 200000, "allowFreeAgeUp": True, "allowFreeSpellCast": True, "showTutorial": False},
  "until": "gameOver",
  "dumps": sorted(round(v, 2) for v in marks.values()),
  "actions": acts,
}
# One action per line, so the file reads as the script it is.
acts_text = ",\n".join("  " + json.dumps(a) for a in doc.pop("actions"))
head = json.dumps(doc, indent=1)[:-2]
open(sys.argv[1], "w").write(head + ',\n "actions": [\n' + acts_text + "\n ]\n}\n")
print(len(acts), "actions, opening ends", round(opening, 2), marks)
