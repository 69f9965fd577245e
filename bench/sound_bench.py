"""The game's sound as a listener meets it: see sound_bench.sh."""
import array
import math
import os
import re
import subprocess
import sys
import tempfile
import time

RATE = 48000


def start_display():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "540x960x24"],
                            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def record(game, data, stream, args, keys, seconds):
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=stream)
    with tempfile.TemporaryDirectory() as scratch:
        proc = subprocess.Popen([game, "--data", data, "--prefs", os.path.join(scratch, "p.db")] + args,
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        window = subprocess.run(["xdotool", "search", "--name", "numbox"], env=env,
                                capture_output=True, text=True).stdout.split()
        for key in keys:
            if window:
                subprocess.run(["xdotool", "key", "--window", window[0], key], env=env)
            time.sleep(0.8)
        time.sleep(seconds)
        proc.terminate()
        proc.wait()
    xvfb.terminate()
    xvfb.wait()


def a_weighted(samples):
    """IEC 61672 A-weighting: first-order sections through the bilinear transform, 0 dB at 1 kHz."""
    k = 2.0 * RATE
    sections = [(True, 20.598997), (True, 20.598997), (True, 107.65265), (True, 737.86223),
                (False, 12194.217), (False, 12194.217)]

    def run(x):
        for zero_at_dc, f in sections:
            w = 2 * math.pi * f
            b1, b0 = (1.0, 0.0) if zero_at_dc else (0.0, w)
            n0, n1, d0, d1 = b1 * k + b0, -b1 * k + b0, k + w, -k + w
            x1 = y1 = 0.0
            out = []
            for v in x:
                y = (n0 * v + n1 * x1 - d1 * y1) / d0
                x1, y1 = v, y
                out.append(y)
            x = out
        return x

    tone = run([math.sin(2 * math.pi * 1000 * i / RATE) for i in range(RATE // 4)])
    gain = max(abs(v) for v in tone[len(tone) // 2:])
    return [v / gain for v in run(samples)]


def db(values):
    energy = sum(v * v for v in values) / max(1, len(values))
    return 10 * math.log10(energy) if energy > 0 else -200


def events(samples):
    """Runs of sound, split where 30 ms of silence lie between."""
    out, start, last = [], None, None
    for i, v in enumerate(samples):
        if abs(v) > 1e-4:
            if start is None or i - last > 0.03 * RATE:
                if start is not None:
                    out.append((start, last + 1))
                start = i
            last = i
    if start is not None:
        out.append((start, last + 1))
    return out


def sox_rms(path, effect):
    text = subprocess.run(["sox", "-t", "f32", "-r", str(RATE), "-c", "1", path, "-n"] + effect + ["stats"],
                          capture_output=True, text=True).stderr
    for line in text.splitlines():
        if line.startswith("RMS lev dB"):
            return float(line.split()[-1])
    return -200.0


def report(name, stream, folder):
    samples = array.array("f")
    with open(stream, "rb") as f:
        samples.frombytes(f.read())
    at_clamp = sum(1 for v in samples if abs(v) >= 0.999)
    print(f"{name}: {len(samples) / RATE:.1f} s, peak {max(map(abs, samples), default=0):.3f}, "
          f"samples at the clamp {at_clamp}")
    subprocess.run(["sox", "-t", "f32", "-r", str(RATE), "-c", "1", stream, "-n", "spectrogram",
                    "-t", name, "-o", os.path.join(folder, name + ".png")])
    print("  at s    ms    RMS dB  dB(A)  peak   first    last     >300 Hz")
    for n, (s, e) in enumerate(events(samples)):
        part = samples[s:e]
        path = os.path.join(folder, f"{name}-{n}.raw")
        with open(path, "wb") as f:
            f.write(part.tobytes())
        whole, high = sox_rms(path, []), sox_rms(path, ["sinc", "300"])
        above = 10 ** ((high - whole) / 10) if whole > -200 else 0
        print(f"  {s / RATE:5.2f} {1000 * (e - s) / RATE:5.0f} {db(part):8.1f} {db(a_weighted(list(part))):6.1f}"
              f"  {max(map(abs, part)):.3f} {part[0]:7.4f} {part[-1]:7.4f}  {100 * above:5.1f} %")


KEYS = {"U": "Up", "D": "Down", "L": "Left", "R": "Right"}


def solve(tool, data, stage):
    """The best walk's keys and the allowance, as the stage tool gives them."""
    text = subprocess.run([tool, "solve", os.path.join(data, "DBmap.json"), "--stage", str(stage)],
                          capture_output=True, text=True).stdout
    walk = re.search(r'best walk "([UDLR ]*)"', text)
    allowance = re.search(r"(\d+) moves\)", text)
    return [KEYS[c] for c in (walk.group(1) if walk else "") if c in KEYS], int(allowance.group(1)) if allowance else 7


def main():
    game, tool, data, folder = sys.argv[1:5]
    os.makedirs(folder, exist_ok=True)
    best, _ = solve(tool, data, 2)
    _, allowance = solve(tool, data, 3)
    # Back and forth until the moves run out (the door is not on the way twice in a row).
    spent = [("Left", "Right")[i % 2] for i in range(allowance + 1)]
    runs = [("opening-title", [], [], 12), ("clear", ["--stage", "2"], best, 6),
            ("out-of-moves", ["--stage", "3"], spent, 4)]
    for name, args, keys, seconds in runs:
        stream = os.path.join(folder, name + ".f32")
        record(game, data, stream, args, keys, seconds)
        report(name, stream, folder)


if __name__ == "__main__":
    main()
