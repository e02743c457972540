#!/usr/bin/env python3
"""Start-up time and running CPU share of a program, for the presentation and start-up figures.

    bench/startup_cpu.py startup PROGRAM [RUNS]   exec to the first shown frame, in ms
    bench/startup_cpu.py cpu PROGRAM [RUNS]       share of one core while the title runs

Runs from the program's folder (its pictures beside it), with SDL's dummy drivers unless
SDL_VIDEODRIVER / SDL_AUDIODRIVER say otherwise (run under xvfb-run for an X server). Prints
each run and the median: on a shared machine single runs scatter widely.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

MARKER = b"Esc injected after 1 frames"


def environment(frames):
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env["TOLVANE_INJECT_ESC_AFTER_FRAMES"] = str(frames)
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp()
    return env


def startup_ms(program):
    start = time.monotonic()
    p = subprocess.Popen([program], cwd=os.path.dirname(program), env=environment(1),
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seen = None
    for line in p.stderr:
        if MARKER in line:
            seen = (time.monotonic() - start) * 1000
            break
    p.stderr.read()
    p.wait()
    return seen


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, all threads


def cpu_share(program):
    settle = float(os.environ.get("SETTLE_SECONDS", "3"))  # longer where GL loads slowly
    window = float(os.environ.get("WINDOW_SECONDS", "10"))
    p = subprocess.Popen([program], cwd=os.path.dirname(program), env=environment(10**9),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(settle)  # past start-up, the title running
    t0, c0 = time.monotonic(), cpu_ticks(p.pid)
    time.sleep(window)
    t1, c1 = time.monotonic(), cpu_ticks(p.pid)
    p.terminate()
    p.wait()
    return 100.0 * (c1 - c0) / os.sysconf("SC_CLK_TCK") / (t1 - t0)


def main():
    what, program = sys.argv[1], os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    measure = startup_ms if what == "startup" else cpu_share
    values = [v for v in (measure(program) for _ in range(runs)) if v is not None]
    unit = "ms" if what == "startup" else "% of a core"
    print(" ".join("%.1f" % v for v in values), "| median %.1f %s" % (statistics.median(values), unit))


if __name__ == "__main__":
    main()
