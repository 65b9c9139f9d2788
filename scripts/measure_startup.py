#!/usr/bin/python3
"""Start-up time and peak memory of the calculator against a minimal Qt window.

Starts each program in turn on the X server in DISPLAY, times from the start
of the process until the server maps its main window, reads the processor
time that the process (all its threads) has used by then, then reads the peak
resident memory (VmHWM) one second later and ends it. Prints the medians, the
ratios and the spread of the ratios run by run. The processor time is the
figure to trust on a busy machine, where the wall time also counts the waits
for other programs.

Usage: measure_startup.py BUILD_DIR [RUNS]   (run under xvfb-run)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
import shutil

from Xlib import X, display


def cpu_seconds(pid):
    """Time on the processor so far, all threads, from the scheduler's
    nanosecond counters."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:  # a thread that has just ended
            pass
    return total / 1e9


def mapped_after(command, title, cwd):
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = None
    cpu = None
    deadline = start + 20
    while time.monotonic() < deadline:
        event = d.next_event()
        if event.type == X.MapNotify:
            name = event.window.get_wm_name()
            if name == title:
                elapsed = time.monotonic() - start
                cpu = cpu_seconds(process.pid)
                break
    time.sleep(1)
    with open(f"/proc/{process.pid}/status") as status:
        peak_kib = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    process.terminate()
    process.wait()
    d.close()
    if elapsed is None:
        raise SystemExit(f"{command[0]}: no window {title!r} was mapped")
    return elapsed, cpu, peak_kib


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    work = tempfile.mkdtemp()
    shutil.copy(os.path.join(build, "Diode_Base.diod"), work)
    programs = {
        "dorvantel": ([os.path.join(build, "dorvantel")], "Dorvantel 1.0"),
        "minimal": ([os.path.join(build, "tests", "e2e", "minimal_window")], "Minimal 1.0"),
    }
    results = {name: [] for name in programs}
    for _ in range(runs):
        for name, (command, title) in programs.items():
            results[name].append(mapped_after(command, title, work))
    shutil.rmtree(work)
    medians = {}
    for name, samples in results.items():
        times = [s[0] * 1000 for s in samples]
        cpus = [s[1] * 1000 for s in samples]
        peaks = [s[2] / 1024 for s in samples]
        medians[name] = (statistics.median(times), statistics.median(cpus), statistics.median(peaks))
        print(f"{name:10s} start to mapped: median {medians[name][0]:7.1f} ms "
              f"(min {min(times):.1f}, max {max(times):.1f}), processor {medians[name][1]:6.1f} ms; "
              f"peak memory median {medians[name][2]:6.1f} MiB")
    t, c, m = (medians["dorvantel"][i] / medians["minimal"][i] for i in range(3))
    print(f"ratio: start-up {t:.2f}x, processor time to mapped {c:.2f}x, peak memory {m:.2f}x  "
          f"({runs} runs each, alternating)")
    # The machine's own pace drifts from run to run by more than the difference measured; the ratios
    # of the runs made side by side show how far one figure can be trusted.
    if runs >= 4:
        pairs = list(zip(results["dorvantel"], results["minimal"]))
        for label, index in (("start-up", 0), ("processor time", 1)):
            quartiles = statistics.quantiles([ours[index] / theirs[index] for ours, theirs in pairs], n=4)
            print(f"{label} ratio of the runs side by side: quartiles "
                  + " / ".join(f"{q:.2f}x" for q in quartiles))


if __name__ == "__main__":
    main()
