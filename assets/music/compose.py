"""Composes the game's music scores (assets/music/*.json) from chord plans, motifs and drum grooves.
Deterministic: the same script writes the same scores. Run: python3 compose.py <out folder>."""
import json, random, sys, os

NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
def midi(name):
    n = NOTE[name[0]]; rest = name[1:]
    while rest and rest[0] in '#b':
        n += 1 if rest[0] == '#' else -1; rest = rest[1:]
    return n + 12 * (int(rest) + 1)
MODES = {'ionian': [0, 2, 4, 5, 7, 9, 11], 'dorian': [0, 2, 3, 5, 7, 9, 10], 'aeolian': [0, 2, 3, 5, 7, 8, 10],
         'harmonic': [0, 2, 3, 5, 7, 8, 11], 'mixolydian': [0, 2, 4, 5, 7, 9, 10]}

class Piece:
    def __init__(self, name, comment, tempo, root, mode, plan, seed, bpb=4, tail=3.0, gain=4.0):
        self.name, self.comment, self.tempo, self.bpb, self.tail, self.gain = name, comment, tempo, bpb, tail, gain
        self.root, self.scale = midi(root), MODES[mode]
        self.plan = plan  # [(section letter, [degree per bar])]
        self.bars = []    # (section, index in section, degree, bar start beat)
        b = 0
        for sec, degs in plan:
            for i, d in enumerate(degs):
                self.bars.append((sec, i, d, b)); b += bpb
        self.length = b
        self.tracks = []
        self.rng = random.Random(seed)
    def seconds(self): return self.length * 60.0 / self.tempo
    def pitch(self, degree, octave):  # scale degree (may exceed 7) at an octave offset from the root
        o, d = divmod(degree, 7)
        return self.root + 12 * (octave + o) + self.scale[d]
    def chord(self, degree, octave, n=3):
        return [self.pitch(degree + 2 * k, octave) for k in range(n)]
    def track(self, name, program, channel, volume=100, pan=64, reverb=50):
        t = {'name': name, 'program': program, 'channel': channel, 'volume': volume, 'pan': pan, 'reverb': reverb,
             'notes': []}
        self.tracks.append(t); return t
    def note(self, t, beat, length, pitch, vel):
        vel = max(1, min(127, int(vel + self.rng.randint(-5, 5))))
        assert beat < self.length, (self.name, beat)
        t['notes'].append([round(beat, 4), round(min(length, self.length - beat), 4), int(pitch), vel])
    def write(self, folder):
        for t in self.tracks: t['notes'].sort(key=lambda n: (n[0], n[2]))
        doc = {'comment': self.comment, 'tempo': self.tempo, 'beatsPerBar': self.bpb, 'lengthBeats': self.length,
               'tailSeconds': self.tail, 'gain': self.gain, 'tracks': [t for t in self.tracks if t['notes']]}
        with open(os.path.join(folder, self.name + '.json'), 'w') as f:
            f.write('{\n')
            keys = [k for k in doc if k != 'tracks']
            for k in keys: f.write('  %s: %s,\n' % (json.dumps(k), json.dumps(doc[k], ensure_ascii=False)))
            f.write('  "tracks": [\n')
            out = []
            for t in doc['tracks']:
                head = ', '.join('%s: %s' % (json.dumps(k), json.dumps(t[k])) for k in t if k != 'notes')
                rows = []
                for i in range(0, len(t['notes']), 8):
                    rows.append('       ' + ', '.join(json.dumps(n) for n in t['notes'][i:i + 8]))
                out.append('    {' + head + ',\n     "notes": [\n' + ',\n'.join(rows) + '\n     ]}')
            f.write(',\n'.join(out) + '\n  ]\n}\n')
        print('%s: %d bars, %.1f s' % (self.name, self.length // self.bpb, self.seconds()))

    # ---- parts
    def bars_of(self, sections):
        return [b for b in self.bars if b[0] in sections]
    def pad(self, t, sections, octave, vel, n=3, split=1):
        for sec, i, d, b in self.bars_of(sections):
            step = self.bpb / split
            for s in range(split):
                for p in self.chord(d, octave, n): self.note(t, b + s * step, step, p, vel)
    def bass(self, t, sections, octave, vel, rhythm):
        # rhythm: [(beat, length, 'r' root | 'f' fifth | 'o' octave | 'n' next chord's root)]
        bars = self.bars
        for idx, (sec, i, d, b) in enumerate(bars):
            if sec not in sections: continue
            nxt = bars[(idx + 1) % len(bars)][2]
            for beat, ln, what in rhythm:
                p = {'r': self.pitch(d, octave), 'f': self.pitch(d + 4, octave), 'o': self.pitch(d, octave + 1),
                     'n': self.pitch(nxt, octave), 't': self.pitch(d + 2, octave)}[what]
                self.note(t, b + beat, ln, p, vel + (8 if beat == 0 else 0))
    def arp(self, t, sections, octave, vel, step, order, length=None):
        for sec, i, d, b in self.bars_of(sections):
            tones = self.chord(d, octave, 3) + [self.pitch(d + 7, octave)]
            k = 0; beat = 0.0
            while beat < self.bpb - 1e-9:
                self.note(t, b + beat, length or step, tones[order[k % len(order)]], vel + (10 if k == 0 else 0))
                k += 1; beat += step
    def melody(self, t, sections, octave, vel, motifs, lo, hi, phrase=4, cadence_len=None, variant=None):
        """motifs: rhythm cells per bar [(beat, len)], cycled; pitches follow the chords: chord tones on the first
        note and on the last bar of each phrase, stepwise motion in the scale otherwise."""
        rng = random.Random(variant if variant is not None else self.rng.random())
        cur = None
        sung = {}  # bar index in the section -> (chord degree, [(beat, len, scale index)])
        for n, (sec, i, d, b) in enumerate(self.bars_of(sections)):
            if i == 0:  # every appearance of a section sings the same line
                rng = random.Random('%s-%s' % (variant, sec)); cur = None; sung = {}
            cell = motifs[i % len(motifs)]
            end_of_phrase = (i % phrase) == phrase - 1
            # The second phrase opens with the first phrase's opening, moved to the new chord (a sequence).
            if (i % (2 * phrase)) in (phrase, phrase + 1) and (i - phrase) in sung:
                d0, cellnotes = sung[i - phrase]
                shift = d - d0
                raw = [(beat, ln, self.degree_pitch(idx + shift, d)) for beat, ln, idx in cellnotes]
                move = min((-24, -12, 0, 12, 24), key=lambda m: (sum(not (lo <= p + m <= hi) for _, _, p in raw), abs(m)))
                line = []
                for beat, ln, p in raw:
                    p += move
                    while p > hi: p -= 12
                    while p < lo: p += 12
                    line.append((beat, ln, p))
                for beat, ln, p in line:
                    self.note(t, b + beat, ln, p, vel + (8 if beat == 0 else 0))
                cur = line[-1][2]
                sung[i] = (d, [(bt, ln, self.scale_index(p)) for bt, ln, p in line])
                continue
            ct = [self.pitch(d + 2 * k, o) for o in range(-1, 6) for k in range(3)]
            ct = [p for p in ct if lo <= p <= hi]
            if end_of_phrase:
                cell = [(0, 1), (1, self.bpb - 1)] if cadence_len is None else cadence_len
            notes = []
            for j, (beat, ln) in enumerate(cell):
                if cur is None:
                    cur = min(ct, key=lambda p: abs(p - (lo + hi) // 2))
                elif j == 0 or (end_of_phrase and j == len(cell) - 1):
                    cur = min(ct, key=lambda p: (abs(p - cur) if abs(p - cur) > 0 else 3) + rng.random() * 2)
                else:
                    deg = self.scale_index(cur) + rng.choice([-2, -1, -1, 1, 1, 2, 0])
                    p = self.degree_pitch(deg, d)
                    if p < lo or p > hi: p = self.degree_pitch(self.scale_index(cur) - (1 if p > hi else -1), d)
                    cur = p
                self.note(t, b + beat, ln, cur, vel + (8 if beat == 0 else 0))
                notes.append((beat, ln, self.scale_index(cur)))
            sung[i] = (d, notes)
    def scale_index(self, p):
        rel = p - self.root; o, r = divmod(rel, 12)
        best = min(range(7), key=lambda k: abs(self.scale[k] - r))
        return o * 7 + best
    def degree_pitch(self, idx, chord=None):
        """The scale step as a pitch; in harmonic minor the raised seventh only sounds over the dominant (V), the
        melody uses the natural seventh elsewhere."""
        o, d = divmod(idx, 7)
        p = self.root + 12 * o + self.scale[d]
        if self.scale == MODES['harmonic'] and d == 6 and chord is not None and chord % 7 != 4:
            p -= 1
        return p
    def drums(self, t, sections, rows, vel=90, accent=115, fill=None, crash=None):
        """rows: {key: 'x...' 16th grid per bar}; fill: rows for the last bar of each section; crash: a cymbal key
        struck on the first beat of each section."""
        for idx, (sec, i, d, b) in enumerate(self.bars):
            if sec not in sections: continue
            if crash and i == 0: self.note(t, b, 1, crash, accent)
            last = idx + 1 == len(self.bars) or self.bars[idx + 1][0] != sec
            use = fill if (last and fill) else rows
            for key, pat in use.items():
                pat = pat.replace(' ', '').replace('|', '')
                for s, c in enumerate(pat):
                    if c in 'xX':
                        self.note(t, b + s * 0.25, 0.25, key, accent if c == 'X' else vel)

def age1_2():
    p = Piece('age1_2', 'Ages 1-2, stone and bronze: a pan-flute tune over frame drums and a horn drone, a harp in '
              'the middle section. D dorian, 104 bpm, 32 bars.', 104, 'D3', 'dorian',
              [('A', [0, 0, 6, 6, 0, 0, 3, 4]), ('B', [2, 2, 6, 6, 3, 3, 4, 4]),
               ('A', [0, 0, 6, 6, 0, 0, 3, 4]), ('C', [3, 2, 6, 0, 3, 2, 4, 4])], seed=12, gain=4.1)
    flute = p.track('pan flute', 76, 1, 100, 56, 70)
    p.melody(flute, 'A', 2, 84, [[(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 1), (1, 1), (2, 2)]], midi('D5'), midi('A5'), variant=1)
    p.melody(flute, 'C', 2, 88, [[(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)], [(0, 2), (2, 1), (3, 1)]], midi('D5'), midi('C6'), variant=3)
    harp = p.track('harp', 47, 2, 92, 76, 60)
    p.arp(harp, 'BC', 1, 72, 0.5, [0, 1, 2, 3, 2, 1, 0, 1])
    horn = p.track('horn', 61, 3, 80, 48, 60)
    p.melody(horn, 'B', 1, 80, [[(0, 2), (2, 2)], [(0, 3), (3, 1)]], midi('A3'), midi('D5'), variant=5)
    drone = p.track('drone', 71, 4, 78, 64, 50)
    p.bass(drone, 'ABAC', 0, 62, [(0, 2, 'r'), (2, 2, 'f')])
    taiko = p.track('taiko', 117, 5, 96, 64, 40)
    p.bass(taiko, 'ABAC', -1, 86, [(0, 0.5, 'r'), (2.5, 0.5, 'r')])
    dr = p.track('frame drums', 1, 10, 100, 64, 40)
    groove = {45: 'X... ..x. x... ....', 43: '.... .... ..x. x.x.', 64: '..x. x... ..x. x...', 63: '.... ..x. .... ..x.',
              69: 'x.x. x.x. x.x. x.x.'}
    fill = {45: 'X... ..x. x.x. x.x.', 43: '.... x.x. x.x. xxxx', 69: 'x.x. x.x. x.x. x.x.'}
    p.drums(dr, 'ABAC', groove, 78, 108, fill)
    return p

def age3_4():
    p = Piece('age3_4', 'Ages 3-4, steel and powder: strings and choir under a violin line, then fife and snare '
              'march. A minor, 108 bpm, 32 bars.', 108, 'A2', 'harmonic',
              [('A', [0, 5, 2, 6, 0, 3, 4, 4]), ('B', [5, 6, 0, 0, 5, 6, 4, 4]),
               ('A', [0, 5, 2, 6, 0, 3, 4, 4]), ('C', [3, 0, 3, 0, 5, 6, 4, 4])], seed=34, gain=3.1)
    strings = p.track('strings', 49, 1, 92, 64, 70)
    p.pad(strings, 'ABAC', 1, 64)
    choir = p.track('choir', 53, 2, 84, 70, 80)
    p.pad(choir, 'AC', 2, 58)
    violin = p.track('violin', 41, 3, 96, 52, 60)
    p.melody(violin, 'A', 3, 84, [[(0, 2), (2, 1), (3, 1)], [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)]], midi('A4'), midi('E6'), variant=7)
    fife = p.track('fife', 73, 4, 90, 80, 50)
    p.melody(fife, 'BC', 3, 88, [[(0, 0.75), (0.75, 0.25), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
                                [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 2)]], midi('E5'), midi('E6'), variant=9)
    cello = p.track('cello', 43, 5, 90, 44, 50)
    p.bass(cello, 'ABAC', 0, 70, [(0, 1.5, 'r'), (1.5, 0.5, 'r'), (2, 1, 'f'), (3, 1, 'o')])
    timp = p.track('timpani', 48, 6, 88, 64, 50)
    p.bass(timp, 'A', 0, 80, [(0, 1, 'r'), (3.5, 0.5, 'f')])
    dr = p.track('snare and drum', 1, 10, 100, 64, 40)
    march = {38: 'X..x x.x. X..x x.x.', 36: 'X... .... X... ....', 42: '.... x... .... x...'}
    roll = {38: 'X.x. x.x. xxxx xxxX', 36: 'X... .... X... ..x.', 49: 'X... .... .... ....'}
    p.drums(dr, 'BC', march, 72, 104, roll)
    p.drums(dr, 'A', {36: 'x... .... .... ....', 42: '.... .... x... ....'}, 60, 80, {38: '.... .... xxxx xxxX'})
    return p

def age5_6():
    p = Piece('age5_6', 'Ages 5-6, industry: a brass band march with tuba and snare, then low strings and timpani '
              'in the dark middle. B-flat major, 116 bpm, 32 bars.', 116, 'Bb2', 'ionian',
              [('A', [0, 0, 3, 4, 0, 5, 1, 4]), ('B', [5, 5, 3, 3, 0, 0, 4, 4]),
               ('C', [5, 2, 3, 0, 1, 5, 4, 4]), ('A', [0, 0, 3, 4, 0, 5, 1, 4])], seed=56, gain=3.4)
    trumpet = p.track('trumpet', 57, 1, 96, 58, 50)
    p.melody(trumpet, 'AB', 3, 90, [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 1.5), (1.5, 0.5), (2, 2)]], midi('F4'), midi('F5'), variant=11)
    horns = p.track('trombones', 58, 2, 88, 72, 50)
    p.pad(horns, 'AB', 1, 66, split=2)
    tuba = p.track('tuba', 59, 3, 100, 60, 40)
    p.bass(tuba, 'AB', 0, 84, [(0, 0.8, 'r'), (2, 0.8, 'f')])
    cello = p.track('low strings', 44, 4, 100, 50, 60)
    p.bass(cello, 'C', 0, 80, [(0, 0.5, 'r'), (0.5, 0.5, 'r'), (1, 0.5, 'o'), (1.5, 0.5, 'r'), (2, 0.5, 'f'), (2.5, 0.5, 'r'), (3, 0.5, 'o'), (3.5, 0.5, 'n')])
    strings = p.track('strings', 49, 5, 86, 76, 70)
    p.pad(strings, 'C', 1, 62)
    horn = p.track('horn', 61, 6, 92, 64, 60)
    p.melody(horn, 'C', 2, 84, [[(0, 2), (2, 1), (3, 1)], [(0, 3), (3, 1)]], midi('F3'), midi('F4'), variant=13)
    timp = p.track('timpani', 48, 7, 96, 64, 50)
    p.bass(timp, 'C', 0, 88, [(0, 1, 'r'), (2.5, 0.5, 'f'), (3, 0.5, 'f'), (3.5, 0.5, 'r')])
    dr = p.track('band drums', 1, 10, 100, 64, 40)
    p.drums(dr, 'AB', {38: '..x. x.x. ..x. x.xx', 36: 'X... .... X... ....', 49: 'x... .... .... ....', 51: '.... x... .... x...'}, 70, 104,
            {38: 'X.x. x.x. xxxx xxxX', 36: 'X... .... X... ....', 51: 'x... x... x... ....'}, crash=49)
    p.drums(dr, 'C', {36: 'x... .... .... ....'}, 64, 90, {38: '.... .... xxxx xxxX', 36: 'x... .... ....'})
    return p

def age7():
    p = Piece('age7', 'Age 7, the future: warm synth pads, a sixteenth-note arpeggio, a saw lead and an electronic '
              'beat. E minor, 120 bpm, 32 bars.', 120, 'E2', 'aeolian',
              [('A', [0, 5, 2, 6, 0, 5, 2, 6]), ('B', [3, 5, 0, 6, 3, 5, 0, 6]),
               ('A', [0, 5, 2, 6, 0, 5, 2, 6]), ('C', [5, 6, 0, 0, 5, 6, 3, 6])], seed=77, gain=3.85)
    pad = p.track('pad', 90, 1, 90, 64, 90)
    p.pad(pad, 'ABAC', 2, 62, n=4)
    arp = p.track('arpeggio', 81, 2, 78, 40, 60)
    p.arp(arp, 'ABAC', 3, 64, 0.25, [0, 1, 2, 3, 2, 1, 2, 3], length=0.2)
    lead = p.track('lead', 82, 3, 84, 84, 70)
    p.melody(lead, 'BC', 3, 86, [[(0, 1.5), (1.5, 1), (2.5, 1.5)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)]], midi('B4'), midi('B5'), variant=17)
    bass = p.track('synth bass', 39, 4, 100, 64, 30)
    p.bass(bass, 'ABAC', 1, 86, [(0, 0.4, 'r'), (0.5, 0.4, 'r'), (1, 0.4, 'o'), (1.5, 0.4, 'r'), (2, 0.4, 'r'), (2.5, 0.4, 'f'), (3, 0.4, 'o'), (3.5, 0.4, 'r')])
    dr = p.track('beat', 26, 10, 100, 64, 40)
    beat = {36: 'X... x... X... x...', 39: '.... X... .... X...', 42: 'x.x. x.x. x.x. x.x.', 46: '..x. ..x. ..x. ..x.'}
    p.drums(dr, 'BC', beat, 80, 108, {36: 'X... x... X.x. x.x.', 38: '.... X... x.x. XxXx', 42: 'x.x. x.x. x.x. ....'}, crash=49)
    p.drums(dr, 'A', {36: 'X... .... X... ....', 42: 'x.x. x.x. x.x. x.x.'}, 70, 96, {36: 'X... .... X... ....', 39: '.... .... .... X.X.'})
    return p

def glorious3():
    p = Piece('glorious3', 'Generals: a heavy battle theme. Driving low strings, horn melody, brass stabs, choir, '
              'timpani and war drums. C minor, 132 bpm, 40 bars.', 132, 'C2', 'harmonic',
              [('A', [0, 0, 5, 5, 3, 3, 4, 4]), ('B', [0, 6, 5, 4, 0, 6, 5, 4]), ('A', [0, 0, 5, 5, 3, 3, 4, 4]),
               ('C', [5, 6, 0, 0, 5, 6, 4, 4]), ('B', [0, 6, 5, 4, 0, 6, 5, 4])], seed=33, gain=2.2)
    low = p.track('low strings', 49, 1, 100, 50, 50)
    p.bass(low, 'ABAC', 1, 86, [(k * 0.5, 0.4, 'r' if k % 4 != 3 else 'f') for k in range(8)])
    p.bass(low, 'B', 1, 86, [(k * 0.5, 0.4, 'r' if k not in (3, 7) else 'o') for k in range(8)])
    contra = p.track('contrabass', 44, 2, 100, 60, 40)
    p.bass(contra, 'ABAC', 0, 90, [(0, 1.5, 'r'), (1.5, 0.5, 'r'), (2, 2, 'r')])
    horns = p.track('horns', 61, 3, 104, 70, 60)
    p.melody(horns, 'AC', 2, 96, [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)]], midi('G3'), midi('C5'), variant=19)
    brass = p.track('brass', 62, 4, 96, 80, 50)
    for sec, i, d, b in p.bars_of('B'):
        for beat in (0, 1.5, 3):
            for q in p.chord(d, 2): p.note(brass, b + beat, 0.4, q, 96)
    trumpet = p.track('trumpets', 57, 5, 92, 56, 60)
    p.melody(trumpet, 'B', 3, 96, [[(0, 2), (2, 1), (3, 1)], [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)]], midi('C4'), midi('C5'), variant=23)
    choir = p.track('choir', 53, 6, 88, 64, 80)
    p.pad(choir, 'BC', 2, 66)
    timp = p.track('timpani', 48, 7, 100, 64, 50)
    p.bass(timp, 'ABAC', 0, 96, [(0, 1, 'r'), (2, 0.5, 'f'), (2.5, 0.5, 'r'), (3, 1, 'r')])
    taiko = p.track('war drum', 117, 8, 100, 64, 40)
    p.bass(taiko, 'BC', -1, 100, [(0, 0.5, 'r'), (1.5, 0.5, 'r'), (2, 0.5, 'r'), (3, 0.5, 'r'), (3.5, 0.5, 'r')])
    dr = p.track('drums', 1, 10, 100, 64, 40)
    p.drums(dr, 'ABAC', {36: 'X... ..x. X... ..x.', 38: '.... X... .... X...', 41: '.... .... ..x. x...', 42: 'x.x. x.x. x.x. x.x.'}, 84, 112,
            {36: 'X... ..x. X... ....', 41: '.... x.x. x.x. ....', 45: '.... .... .... xxxx', 42: 'x.x. x.x. x.x. ....'}, crash=49)
    return p

def menu():
    p = Piece('menu', 'Main menu: a calm theme. Piano melody over harp and soft strings, a flute answering in the '
              'middle. F major, 84 bpm, 24 bars.', 84, 'F2', 'ionian',
              [('A', [0, 4, 5, 3, 0, 4, 3, 4]), ('B', [5, 3, 0, 4, 5, 3, 1, 4]), ('A', [0, 4, 5, 3, 0, 4, 3, 4])],
              seed=84, gain=6.0, tail=3.5)
    piano = p.track('piano', 1, 1, 96, 60, 60)
    p.melody(piano, 'A', 3, 78, [[(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 2), (2, 1), (3, 1)]], midi('C5'), midi('C6'), variant=29)
    p.arp(piano, 'A', 2, 52, 1.0, [0, 1, 2, 1])
    flute = p.track('flute', 74, 2, 88, 76, 70)
    p.melody(flute, 'B', 3, 80, [[(0, 1), (1, 1), (2, 2)], [(0, 1.5), (1.5, 0.5), (2, 2)]], midi('C5'), midi('D6'), variant=31)
    harp = p.track('harp', 47, 3, 90, 70, 70)
    p.arp(harp, 'AB', 1, 62, 0.5, [0, 1, 2, 3, 2, 1, 2, 1])
    strings = p.track('strings', 49, 4, 80, 64, 80)
    p.pad(strings, 'AB', 1, 50)
    bass = p.track('bass', 33, 5, 84, 64, 40)
    p.bass(bass, 'AB', 1, 70, [(0, 2, 'r'), (2, 2, 'f')])
    return p

if __name__ == '__main__':
    out = sys.argv[1]
    for f in (age1_2, age3_4, age5_6, age7, glorious3, menu):
        f().write(out)
