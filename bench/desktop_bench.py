#!/usr/bin/env python3
"""Whole-process figures of the desktop game under a virtual X display (Xvfb).

  startup  wall time from starting the process to its first frame on the screen, and its peak
           memory then, each paired in the same run with the floor (bench/floor/floor_window.cpp:
           an SDL2 + GLES3 window that clears once) and given as a ratio to it; the same against
           the floor that also draws one triangle with a shader of its own (--draw: what any
           frame drawn with shaders costs the driver); and the time to the stage ready to play
           (the game first at rest: loaded, faded in, nothing moving) with the peak memory by
           then, so that work moved behind the first frame still shows
  idle     CPU time of 10 s on a stage where nothing moves (target: under 2 % of one core)
  tween    CPU time of one frame (update and draw) while tweens run
  move     CPU time of one frame while the board moves: four arrow-key swipes on stage 2 (by
           xdotool), read around the swipes, against the same stretch of a run without them
  clear    CPU time of one frame of the last step of stage 2's clearing walk (the stage tool's)
           and the clear window coming in after it, against a run that stops a step short
Every figure is the median of the runs, the floors and the game taking turns: the machine may be
shared, so single runs swing. With --against OTHER_EXE (another build of the game, say the one
before a change) the move and clear frames are measured for both in turn, run by run, with the
ratio of each pair; --only picks figures (startup, idle, tween, move, clear).

Usage: desktop_bench.py NUMBOX_EXE FLOOR_EXE DATA_DIR [--levels NUMBOX_LEVELS] [--runs N]
                        [--against OTHER_EXE] [--only FIGURE,...]
"""
import argparse
import json
import os
import re
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("desktop_bench: Xvfb did not start")
    return server, ":" + number


def peak_mib(pid):
    # The resident high-water mark so far.
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def cpu_seconds(pid):
    # utime and stime, the kernel's counters behind getrusage, of a process still running.
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def children_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


class Game:
    """The game in its window; stderr read line by line, so waits end on what the game says
    (the game's plain lines, there with --verbose)."""

    def __init__(self, exe, args, env):
        self.started = time.time()
        self.process = subprocess.Popen([exe] + args, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, errors="replace")

    def wait_for(self, pattern):
        for line in self.process.stderr:
            m = re.search(pattern, line)
            if m:
                return m
        sys.exit(f"desktop_bench: the game ended before saying {pattern!r}")

    def stop(self):
        self.process.send_signal(signal.SIGTERM)  # SDL turns it into a quit event
        self.process.stderr.read()
        return self.process.wait(timeout=30)


def prepare_stage(exe, data, prefs, stage, env):
    subprocess.run([exe, "--headless", "--data", data, "--prefs", prefs, "--stage", str(stage),
                    "--play", "wait:1"], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def main():
    figures = ["startup", "idle", "tween", "move", "clear"]
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("floor")
    parser.add_argument("data")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--levels", help="numbox-levels, for the walk that clears stage 2")
    parser.add_argument("--against", help="another build of the game, measured in turn with it")
    parser.add_argument("--only", default=",".join(figures),
                        help="the figures to measure, of " + ", ".join(figures))
    o = parser.parse_args()
    only = set(o.only.split(","))
    if not only <= set(figures):
        sys.exit(f"desktop_bench: --only takes {', '.join(figures)}")
    if shutil.which("Xvfb") is None:
        sys.exit("desktop_bench: Xvfb is not installed (Debian package xvfb)")
    games = [o.exe] + ([o.against] if o.against else [])

    server, display = start_xvfb()
    scratch = tempfile.mkdtemp(prefix="numbox-bench-")
    env = dict(os.environ, DISPLAY=display)
    startup, ready, memory, rest_memory = [], [], [], []
    floors = {"clears": ([], []), "draws": ([], [])}
    idle_share = whole_run = None
    per_frame = []
    move_frame = {exe: [] for exe in games}
    move_frames = {exe: [] for exe in games}
    clear_frame = {exe: [] for exe in games}
    clear_frames = {exe: [] for exe in games}
    try:
        # Start-up: the window system, GL context, atlases and the first scene, to the first swap,
        # the game and the floor taking turns so both see the same machine.
        for i in range(o.runs if "startup" in only else 0):
            for name, args in (("clears", []), ("draws", ["--draw"])):
                floor = Game(o.floor, args, env)
                shown = float(floor.wait_for(r"first frame shown at ([0-9.]+)").group(1))
                floors[name][1].append(peak_mib(floor.process.pid))
                floors[name][0].append((shown - floor.started) * 1000)
                floor.stop()

            prefs = os.path.join(scratch, f"startup{i}.sqlite")
            prepare_stage(o.exe, o.data, prefs, 2, env)
            game = Game(o.exe, ["--verbose", "--data", o.data, "--prefs", prefs], env)
            shown = float(game.wait_for(r"first frame shown at ([0-9.]+)").group(1))
            memory.append(peak_mib(game.process.pid))
            rest = float(game.wait_for(r"first at rest at ([0-9.]+)").group(1))
            rest_memory.append(peak_mib(game.process.pid))
            startup.append((shown - game.started) * 1000)
            ready.append((rest - game.started) * 1000)
            game.stop()

        # Idle: stage 2 (no tutorial, the menu closed), 5 s to settle, then 10 s of nothing.
        if "idle" in only:
            prefs = os.path.join(scratch, "idle.sqlite")
            prepare_stage(o.exe, o.data, prefs, 2, env)
            before_children = children_cpu()
            game = Game(o.exe, ["--verbose", "--data", o.data, "--prefs", prefs], env)
            game.wait_for(r"first frame shown")
            time.sleep(5)
            cpu0, t0 = cpu_seconds(game.process.pid), time.monotonic()
            time.sleep(10)
            cpu1, t1 = cpu_seconds(game.process.pid), time.monotonic()
            game.stop()
            idle_share = (cpu1 - cpu0) / (t1 - t0) * 100
            whole_run = children_cpu() - before_children

        # Tweens: the first stage's opening (fade, side menu) draws every frame. Screenshot runs
        # step the game flat out; two lengths apart give the CPU of the frames in between.
        def screenshot_run(after, i):
            prefs = os.path.join(scratch, f"tween{after}-{i}.sqlite")
            before = children_cpu()
            out = subprocess.run([o.exe, "--verbose", "--data", o.data, "--prefs", prefs, "--screenshot",
                                  os.path.join(scratch, "s.png"), "--after", str(after)],
                                 env=env, check=True, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True, errors="replace").stderr
            drawn = int(re.search(r"after \d+ frames, (\d+) drawn", out).group(1))
            return children_cpu() - before, drawn

        for i in range(o.runs if "tween" in only else 0):
            short_cpu, short_drawn = screenshot_run(0.5, i)
            long_cpu, long_drawn = screenshot_run(1.5, i)
            if long_drawn > short_drawn:
                per_frame.append((long_cpu - short_cpu) / (long_drawn - short_drawn) * 1000)

        # Moves: stage 2 at rest, then four swipes (one way and back, twice), to a picture at a
        # fixed game time. The process's CPU is read just before the first key and after the last
        # move has ended, so start-up (which swings most) is left out; the same run without the
        # keys counts the frames the stage draws by itself, and the CPU of its idle loop.
        keys = ["Left", "Right", "Left", "Right"]

        def move_run(exe, press, i):
            prefs = os.path.join(scratch, f"move{games.index(exe)}-{int(press)}-{i}.sqlite")
            prepare_stage(exe, o.data, prefs, 2, env)
            game = Game(exe, ["--verbose", "--data", o.data, "--prefs", prefs, "--stage", "2",
                              "--screenshot", os.path.join(scratch, "m.png"),
                              "--after", str(3 + 1.2 * len(keys))], env)
            game.wait_for(r"first at rest at")
            time.sleep(0.3)
            cpu0 = cpu_seconds(game.process.pid)
            for key in keys:
                if press:
                    subprocess.run(["xdotool", "key", key], env=env, check=False,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(1.2)
            cpu1 = cpu_seconds(game.process.pid)
            drawn = int(game.wait_for(r"after \d+ frames, (\d+) drawn").group(1))
            game.process.stderr.read()
            game.process.wait(timeout=30)
            return cpu1 - cpu0, drawn

        if "move" in only and shutil.which("xdotool") is not None:
            for i in range(o.runs):
                for exe in games:
                    still_cpu, still_drawn = move_run(exe, False, i)
                    moved_cpu, moved_drawn = move_run(exe, True, i)
                    if moved_drawn > still_drawn:
                        move_frames[exe].append(moved_drawn - still_drawn)
                        move_frame[exe].append(
                            (moved_cpu - still_cpu) / (moved_drawn - still_drawn) * 1000)

        # The clear window: stage 2 walked to one step short of its clear, then the CPU of the
        # last step and the window coming in (3 s), against the same stretch without that step.
        arrows = {"U": "Up", "D": "Down", "L": "Left", "R": "Right"}
        walk = []
        if o.levels and "clear" in only:
            solved = subprocess.run([o.levels, "solve", os.path.join(o.data, "DBmap.json"),
                                     "--stage", "2", "--json"], check=True, capture_output=True,
                                    text=True).stdout
            walk = [arrows[d] for d in json.loads(solved)["stages"][0]["solution"].split()]

        def clear_run(exe, last, i):
            prefs = os.path.join(scratch, f"clear{games.index(exe)}-{int(last)}-{i}.sqlite")
            prepare_stage(exe, o.data, prefs, 2, env)
            game = Game(exe, ["--verbose", "--data", o.data, "--prefs", prefs, "--stage", "2",
                              "--screenshot", os.path.join(scratch, "c.png"),
                              "--after", str(3 + 1.2 * len(walk) + 4)], env)
            game.wait_for(r"first at rest at")
            time.sleep(0.3)
            for key in walk[:-1]:
                subprocess.run(["xdotool", "key", key], env=env, check=False,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(1.2)
            cpu0 = cpu_seconds(game.process.pid)
            if last:
                subprocess.run(["xdotool", "key", walk[-1]], env=env, check=False,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(3)
            cpu1 = cpu_seconds(game.process.pid)
            drawn = int(game.wait_for(r"after \d+ frames, (\d+) drawn").group(1))
            game.process.stderr.read()
            game.process.wait(timeout=30)
            return cpu1 - cpu0, drawn

        if walk and shutil.which("xdotool") is not None:
            for i in range(o.runs):
                for exe in games:
                    short_cpu, short_drawn = clear_run(exe, False, i)
                    full_cpu, full_drawn = clear_run(exe, True, i)
                    if full_drawn > short_drawn:
                        clear_frames[exe].append(full_drawn - short_drawn)
                        clear_frame[exe].append(
                            (full_cpu - short_cpu) / (full_drawn - short_drawn) * 1000)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    runs = lambda xs, unit: ", ".join(f"{x:.0f}" for x in xs) + " " + unit
    med = statistics.median
    if startup:
        t, m = med(startup), med(memory)
        print(f"start-up to first frame: median {t:.0f} ms (runs: {runs(startup, 'ms')})")
        print(f"peak memory at the first frame: median {m:.1f} MiB (runs: {runs(memory, 'MiB')})")
        for name, (times, peaks) in floors.items():
            ft, fm = med(times), med(peaks)
            print(f"  floor window that {name}: {ft:.0f} ms, {fm:.1f} MiB; game/floor: "
                  f"first frame {t / ft:.2f}, peak memory {m / fm:.2f} (floor runs: "
                  f"{runs(times, 'ms')})")
        print(f"start-up to stage 2 ready to play: median {med(ready):.0f} ms "
              f"(runs: {', '.join(f'{s:.0f}' for s in ready)}); peak memory by then: median "
              f"{med(rest_memory):.1f} MiB (runs: {runs(rest_memory, 'MiB')})")
    if idle_share is not None:
        print(f"idle stage, 10 s: {idle_share:.2f} % of one core "
              f"(whole 15 s run incl. start-up: {whole_run:.2f} s CPU)")
    if per_frame:
        print(f"frame while tweens run: median {med(per_frame):.2f} ms CPU "
              f"(runs: {', '.join(f'{p:.2f}' for p in per_frame)})")

    def frame_figure(what, frame, frames, missing):
        if not frame[o.exe]:
            print(f"{what}: not measured ({missing})")
            return
        print(f"{what}: median {med(frame[o.exe]):.2f} ms CPU over {med(frames[o.exe]):.0f} frames "
              f"(runs: {', '.join(f'{p:.2f}' for p in frame[o.exe])})")
        if o.against and frame[o.against]:
            other = frame[o.against]
            ratios = [a / b for a, b in zip(frame[o.exe], other)]
            print(f"  against {o.against}: median {med(other):.2f} ms CPU over "
                  f"{med(frames[o.against]):.0f} frames (runs: "
                  f"{', '.join(f'{p:.2f}' for p in other)}); ratio run by run: median "
                  f"{med(ratios):.2f} ({', '.join(f'{r:.2f}' for r in ratios)})")

    if "move" in only:
        frame_figure("frame during a move", move_frame, move_frames,
                     "no xdotool, or the swipes drew nothing")
    if "clear" in only:
        frame_figure("frame of the clearing step and the clear window coming in", clear_frame,
                     clear_frames, "no --levels, no xdotool, or nothing drawn")
    return 0


if __name__ == "__main__":
    sys.exit(main())
