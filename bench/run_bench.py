#!/usr/bin/env python3
"""make bench: every figure of the ruler beside the floor's, in one table.

The floor is bench/floor.cpp: a bare frameless on-top Qt window of the ruler's
size that paints a few lines and shows the pointer in a label every 400 ms.
Times on a shared machine wander; ratios measured side by side in one run hold,
and callgrind's instruction counts do not move at all.

    bench/run_bench.py BUILD_DIR [--quick]
"""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTS = 7          # interleaved starts of each program
MEMORY_AFTER_S = 3  # after the window is mapped
IDLE_S = 30         # pointer still


# ---- X servers and processes -------------------------------------------------

class XServer:
    """An Xvfb of our own on a free display, with openbox if asked."""

    def __init__(self, window_manager=False, size="1280x1024"):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            self.display = ":" + pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.wm = None
        if window_manager:
            self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            time.sleep(1.0)
        self.run(["xdotool", "mousemove", "640", "512"])

    def run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=60).stdout

    def close(self):
        for proc in (self.wm, self.proc):
            if proc and proc.poll() is None:
                proc.terminate()
                proc.wait(timeout=10)


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def activity(pid):
    """Nanoseconds on a CPU and context switches (voluntary: wake-ups) of every thread."""
    cpu_ns = voluntary = involuntary = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            cpu_ns += int((task / "schedstat").read_text().split()[0])
            for line in (task / "status").read_text().splitlines():
                if line.startswith("voluntary_ctxt_switches:"):
                    voluntary += int(line.split()[1])
                elif line.startswith("nonvoluntary_ctxt_switches:"):
                    involuntary += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return cpu_ns, voluntary, involuntary


class Programs:
    def __init__(self, build, scratch):
        self.probe = build / "bench" / "zentrel_map_probe"
        self.floor = build / "bench" / "zentrel_floor"
        # The ruler keeps its settings beside itself: a copy of its own, with none yet.
        self.ruler_dir = scratch / "ruler"
        self.ruler_dir.mkdir()
        self.ruler = self.ruler_dir / "zentrel"
        shutil.copy2(build / "app" / "zentrel", self.ruler)
        self.size = (477, 51)

    def argv(self, name):
        if name == "ruler":
            return [str(self.ruler)]
        return [str(self.floor), str(self.size[0]), str(self.size[1])]

    def clean(self):
        for f in self.ruler_dir.glob("*.ini"):
            f.unlink()

    def start_timed(self, name, x):
        """Starts a program; returns it with the milliseconds from fork to its window viewable."""
        self.clean()
        probe = subprocess.Popen([str(self.probe)], env=x.env, stdout=subprocess.PIPE, text=True)
        assert probe.stdout.readline().strip() == "ready"
        t0 = time.monotonic_ns()
        env = dict(x.env, ZENTREL_STARTUP_TRACE=str(t0)) if name == "ruler" else x.env
        self.trace = tempfile.TemporaryFile(mode="w+")
        proc = subprocess.Popen(self.argv(name), env=env, cwd=self.ruler_dir,
                                stdout=subprocess.DEVNULL, stderr=self.trace)
        line = probe.stdout.readline().split()
        probe.wait(timeout=10)
        mapped_ns, _, width, height = (int(v) for v in line)
        return proc, (mapped_ns - t0) / 1e6, (width, height)


# ---- Figures of whole processes ----------------------------------------------

def read_trace(trace):
    """The ruler's start-up stages: {stage: milliseconds since it was started}."""
    trace.seek(0)
    stages = {}
    for line in trace:
        if line.startswith("zentrel-startup "):
            stage, ms = line[len("zentrel-startup "):].rsplit(" ", 1)
            stages[stage] = float(ms)
    return stages


def starts_and_memory(programs, runs):
    x = XServer()
    try:
        # The ruler first, for the size the floor must have.
        proc, _, size = programs.start_timed("ruler", x)
        stop(proc)
        programs.size = size
        result = {name: {"start": [], "rss": [], "anon": []} for name in ("ruler", "floor")}
        traces = []
        for i in range(runs):
            for name in (("ruler", "floor") if i % 2 == 0 else ("floor", "ruler")):
                proc, ms, _ = programs.start_timed(name, x)
                time.sleep(MEMORY_AFTER_S)
                result[name]["start"].append(ms)
                result[name]["rss"].append(status_kb(proc.pid, "VmRSS"))
                result[name]["anon"].append(status_kb(proc.pid, "RssAnon"))
                stop(proc)
                if name == "ruler":
                    traces.append(dict(read_trace(programs.trace), mapped=ms))
        medians = {name: {k: statistics.median(v) for k, v in figures.items()} for name, figures in result.items()}
        medians["trace"] = {stage: statistics.median(t[stage] for t in traces if stage in t) for stage in traces[0]}
        return medians
    finally:
        x.close()


def idle(programs, seconds, minimised):
    """CPU and wake-ups of both programs side by side, the pointer still."""
    x = XServer(window_manager=minimised)
    procs = {}
    try:
        for name in ("ruler", "floor"):
            procs[name], _, _ = programs.start_timed(name, x) if not minimised else (
                subprocess.Popen(programs.argv(name), env=x.env, cwd=programs.ruler_dir,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), 0, None)
        time.sleep(2)
        if minimised:
            for name, proc in procs.items():
                windows = x.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid)]).split()
                for window in windows:
                    x.run(["xdotool", "windowminimize", "--sync", window])
            time.sleep(2)
        before = {name: activity(proc.pid) for name, proc in procs.items()}
        time.sleep(seconds)
        after = {name: activity(proc.pid) for name, proc in procs.items()}
        return {name: {"cpu_ms": (after[name][0] - before[name][0]) / 1e6,
                       "wakeups": after[name][1] - before[name][1],
                       "switches": after[name][1] + after[name][2] - before[name][1] - before[name][2]}
                for name in procs}
    finally:
        for proc in procs.values():
            stop(proc)
        x.close()


# ---- In-process figures --------------------------------------------------------

def run_bench(build, x, args, timeout=3600):
    out = subprocess.run([str(build / "bench" / "zentrel_bench")] + args, env=x.env, capture_output=True,
                         text=True, timeout=timeout)
    if out.returncode != 0:
        sys.exit(f"zentrel_bench {' '.join(args)} failed:\n{out.stderr}")
    return out.stdout


FONT_SIZES = (7, 300, 1000, -2147483648, 2147483647)  # points; 7 is the default
UNITS = ("inches", "pixels", "centimetres", "custom")


def font_paints(build, x):
    """The worst first paint, later paint and memory growth over every unit and
    orientation, for each scale font size, each strip in a fresh process."""
    worst = {}
    for size in FONT_SIZES:
        first = later = grown = 0.0
        for unit in UNITS:
            for orientation in ("lying", "standing"):
                line = run_bench(build, x, ["--font", str(size), unit, orientation]).split()
                first = max(first, float(line[1]) / 1000)
                later = max(later, float(line[2]))
                grown = max(grown, (int(line[4]) - int(line[3])) / 1024)
        worst[size] = (first, later, grown)
    return worst


def timings(build, x, quick, only="-edges"):
    """The medians of the in-process benchmarks whose names `only` matches (a leading "-": does not match)."""
    out = run_bench(build, x, ["--benchmark_format=json", "--benchmark_repetitions=" + ("3" if quick else "9"),
                               "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.2",
                               "--benchmark_filter=" + only])
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b
    return medians


def instructions(build, x, case, runs):
    """Instructions of one run of a case, by callgrind."""
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "callgrind.out"
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--callgrind-out-file={out}",
                        str(build / "bench" / "zentrel_bench"), "--count", case, str(runs)],
                       env=x.env, capture_output=True, timeout=3600, check=True)
        text = out.read_text()
    total = re.search(r"^(?:summary|totals):\s+(\d+)", text, re.M)
    return int(total.group(1)) / runs if total else float("nan")


# ---- The table ------------------------------------------------------------------

def fmt(value, unit):
    if value != value:  # NaN
        return "—"
    if unit == "":
        return f"{value:.0f}"
    if unit in ("µs", "ms") and value < 10:
        return f"{value:.2f} {unit}"
    return f"{value:.1f} {unit}" if value < 100 else f"{value:.0f} {unit}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--quick", action="store_true", help="fewer runs, shorter idle: a try, not a figure")
    a = parser.parse_args()
    build = a.build.resolve()
    starts = 3 if a.quick else STARTS
    idle_s = 5 if a.quick else IDLE_S

    rows = []  # figure, measured, floor, ratio, target, met

    def row(figure, measured, floor, target, met):
        ratio = f"{measured[0] / floor[0]:.2f} ×" if floor and floor[0] else "—"
        rows.append((figure, fmt(*measured), fmt(*floor) if floor else "—", ratio, target,
                     "yes" if met else "**no**"))

    scratch = Path(tempfile.mkdtemp(prefix="zentrel-bench-"))
    try:
        programs = Programs(build, scratch)
        print("bench: in-process timings ...", file=sys.stderr)
        # As wide as a 4K monitor, the edge measure reading a whole row of 3840
        # pixels, beside the same firings without it on that screen.
        x = XServer(size="3840x2160")
        try:
            edges = timings(build, x, a.quick, only="readout/firing")
        finally:
            x.close()
        x = XServer()
        try:
            medians = timings(build, x, a.quick)
            print("bench: instruction counts (callgrind) ...", file=sys.stderr)
            counted = {case: instructions(build, x, case, runs) for case, runs in
                       [("paint/inches 100% 477x27", 20), ("readout", 50), ("floor", 50),
                        ("readout, pointer still", 100), ("floor, pointer still", 100)] +
                       [(name, 3) for name in medians if name.startswith("paint/") and "inches" not in name]}
            print("bench: scale font sizes ...", file=sys.stderr)
            fonts = font_paints(build, x)
            print("bench: memory over many firings ...", file=sys.stderr)
            memory = run_bench(build, x, ["--memory"]).split()
            print("bench: equality with every operation drawn (slow) ...", file=sys.stderr)
            equality = {}
            for line in run_bench(build, x, ["--equality"]).splitlines():
                _, name, verdict, detail = line.split("\t")
                equality[name] = (verdict, detail)
        finally:
            x.close()
        print("bench: starts and memory ...", file=sys.stderr)
        process = starts_and_memory(programs, starts)
        print("bench: idle, pointer still ...", file=sys.stderr)
        quiet = idle(programs, idle_s, minimised=False)
        print("bench: idle, minimised (openbox) ...", file=sys.stderr)
        hidden = idle(programs, idle_s, minimised=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    r, f = process["ruler"], process["floor"]
    print("Start-up of the ruler, median ms since it was started:", file=sys.stderr)
    for stage, ms in sorted(process["trace"].items(), key=lambda item: item[1]):
        print(f"  {ms:7.1f}  {stage}", file=sys.stderr)
    stages = " → ".join(f"{stage} {ms:.0f}" for stage, ms in sorted(process["trace"].items(), key=lambda i: i[1]))
    row(f"start to mapped window (median of {starts} interleaved; the ruler's stages, ms: {stages})",
        (r["start"], "ms"), (f["start"], "ms"),
        "≤ 1.2 × floor", r["start"] <= 1.2 * f["start"])
    row(f"RSS {MEMORY_AFTER_S} s after mapping", (r["rss"] / 1024, "MB"), (f["rss"] / 1024, "MB"), "≤ 1.2 × floor",
        r["rss"] <= 1.2 * f["rss"])
    row(f"RssAnon {MEMORY_AFTER_S} s after mapping", (r["anon"] / 1024, "MB"), (f["anon"] / 1024, "MB"),
        "≤ 2 × floor", r["anon"] <= 2 * f["anon"])
    still = (f" (one firing, pointer still: {counted['readout, pointer still'] / 1000:.1f} k instr, "
             f"floor {counted['floor, pointer still'] / 1000:.1f} k)")
    for label, figures in ((f"idle {idle_s} s, pointer still", quiet), (f"minimised {idle_s} s (openbox)", hidden)):
        rr, ff = figures["ruler"], figures["floor"]
        row(f"{label}: CPU" + still, (rr["cpu_ms"], "ms"), (ff["cpu_ms"], "ms"), "≤ 1 × floor",
            rr["cpu_ms"] <= ff["cpu_ms"])
        row(f"{label}: wake-ups (voluntary switches)", (rr["wakeups"], ""), (ff["wakeups"], ""), "≤ 1 × floor",
            rr["wakeups"] <= ff["wakeups"])

    def paint_row(name, target_us):
        m = medians[name]
        t = m["real_time"] if m["time_unit"] == "us" else m["real_time"] / 1000
        cpu = m["cpu_time"] if m["time_unit"] == "us" else m["cpu_time"] / 1000
        verdict, detail = equality.get(name, ("", ""))
        same = {"same": ", same pixels as every operation", "differs": ", **pixels differ**",
                "not drawn": f", plain drawing not run ({detail.split(':')[0]})"}.get(verdict, "")
        figure = name.replace("paint/", "strip paint, ") + f" (CPU {cpu:.0f} µs, {counted.get(name, float('nan')) / 1000:.0f} k instr{same})"
        row(figure, (t, "µs"), None, f"≤ {target_us:g} µs median", t <= target_us and verdict != "differs")

    paint_row("paint/inches 100% 477x27", 150)
    for name in medians:
        if name.startswith("paint/") and "inches" not in name:
            paint_row(name, 1000)

    first7, _, grown7 = fonts[7]
    for size, (first, later, grown) in fonts.items():
        label = f"FontSize={size}" + (" (the default)" if size == 7 else "")
        row(f"first paint of a strip, {label}, worst of 4 units × 2 orientations", (first, "ms"), None,
            "≤ default's + 50 ms", first <= first7 + 50)
        row(f"later paints, {label}, worst median", (later, "µs"), None, "≤ 1000 µs median", later <= 1000)
        row(f"memory taken by the paints, {label}, worst", (grown, "MB"), None, "≤ default's + 10 MB",
            grown <= grown7 + 10)

    floor_fire = medians["readout/floor firing"]
    trips = medians["readout/pointer read and round trip"]
    for name, label in (("readout/firing", "lying"), ("readout/firing, standing", "standing")):
        fire = medians[name]
        counts = f"; {counted['readout'] / 1000:.0f} k instr, floor {counted['floor'] / 1000:.0f} k" if label == "lying" else ""
        row(f"readout firing, {label}, pointer moving, repaint and flush (CPU {fire['cpu_time']:.0f} µs{counts}; "
            f"scale paints per firing {fire['strip_paints']:g}, window paints {fire['window_paints']:g}; "
            f"the pointer read and one round trip alone take {trips['real_time']:.0f} µs)",
            (fire["real_time"], "µs"), (floor_fire["real_time"], "µs"), "≤ 50 µs median, scale not repainted",
            fire["real_time"] <= 50 and fire["strip_paints"] == 0)
    for name, label in (("readout/firing, edges", "lying, one row of 3840 pixels"),
                        ("readout/firing, edges, standing", "standing, one column of 2160 pixels")):
        fire = edges[name]
        base = edges[name.replace(", edges", "")]
        row(f"readout firing with Mesurer entre les bords, {label} read (CPU {fire['cpu_time']:.0f} µs; "
            f"without the mode {base['real_time']:.0f} µs)",
            (fire["real_time"], "µs"), (base["real_time"], "µs"), "≤ without the mode + 1000 µs",
            fire["real_time"] <= base["real_time"] + 1000)
    rss0, rss1, anon0, anon1 = (int(v) for v in memory[1:5])
    growth = rss1 - rss0
    row(f"memory after 10,000 firings and 1,000 paints (RSS {rss0} → {rss1} kB, RssAnon {anon0} → {anon1} kB)",
        (growth, "kB growth"), None, "no growth beyond noise (≤ 132 kB)", growth <= 132 and anon1 - anon0 <= 132)

    print()
    print("| figure | measured | floor | ratio | target | met |")
    print("|---|---|---|---|---|---|")
    for r_ in rows:
        print("| " + " | ".join(r_) + " |")
    print()
    print(f"Machine: {os.cpu_count()} CPUs, load average {os.getloadavg()[0]:.1f} at the end.")


if __name__ == "__main__":
    main()
