#!/usr/bin/env python3
"""Figures of the browser build in headless Chromium as a phone (390 x 844 at pixel ratio 3,
1170 x 2532 device pixels): the time from the page's navigation to its first frame, the frames
of the campaign screen on the largest map (mission 30, 40 regions) while a finger pans it, the
frames drawn on a still screen, and the transfer size of the page gzipped. Prints the figures;
asserts nothing (the browser test checks behaviour, this measures).

    python3 bench/web/frame_budget.py [--web build/web] [--mission 30]

A frame's time is the main loop's tick and drawing as the page sees it (the animation frame's
callback); the browser's own compositing comes after it.
"""

import argparse
import functools
import gzip
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
import browser_test as bt  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default="build/web")
    parser.add_argument("--mission", type=int, default=30, help="the mission's number, as on the mission map")
    args = parser.parse_args()

    sizes = {name: os.path.getsize(os.path.join(args.web, name)) for name in sorted(os.listdir(args.web))}
    packed = sum(len(gzip.compress(open(os.path.join(args.web, n), "rb").read(), 9)) for n in sizes)
    print(f"transfer: {sum(sizes.values()) / 1e6:.2f} MB, {packed / 1e6:.2f} MB gzipped")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(bt.Handler, directory=args.web))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="realms-chromium-")
    browser, port = bt.start_chromium(profile)
    try:
        page = bt.open_page(port)
        page.call("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/")
        page.wait_scene("Map_Tutorial", 90)
        page.wait("the first frame", lambda: page.js("Module.realmsFirstFrameAt || 0"))
        print(f"first frame: {page.js('Module.realmsFirstFrameAt'):.0f} ms after the navigation")

        assert page.js(f"Module.ccall('realms_open_scene', 'number', ['string', 'number'], ['GameMap', {args.mission - 1}])")
        page.wait_scene("GameMap", 60)
        time.sleep(2.0)
        before = page.js("Module.realmsFrames")
        time.sleep(2.0)
        print(f"still screen: {page.js('Module.realmsFrames') - before} frames drawn in 2 s")

        # Two fingers pinch the map open and closed, then one pans it, for three seconds each,
        # a move every 16 ms.
        page.js("Module.realmsFrameTimes = []")
        cx, cy = 195, 420

        def touch(kind, points):
            page.call("Input.dispatchTouchEvent", type=kind,
                      touchPoints=[{"x": x, "y": y, "id": i + 1} for i, (x, y) in enumerate(points)])

        touch("touchStart", [(cx, cy - 40), (cx, cy + 40)])
        start = time.monotonic()
        while time.monotonic() - start < 3.0:
            t = (time.monotonic() - start) / 3.0
            gap = 40 + 110 * (1 - abs(2 * t - 1))  # apart, then together again
            touch("touchMove", [(cx, cy - gap), (cx, cy + gap)])
            time.sleep(0.016)
        touch("touchEnd", [])
        touch("touchStart", [(cx, cy)])
        start = time.monotonic()
        while time.monotonic() - start < 3.0:
            t = (time.monotonic() - start) / 3.0
            touch("touchMove", [(cx + 80 * (1 - abs(2 * t - 1)), cy + 120 * (1 - abs(2 * t - 1)))])
            time.sleep(0.016)
        touch("touchEnd", [])
        times = sorted(page.js("Module.realmsFrameTimes.slice()"))
        q = page.query()
        if times:
            print(f"campaign screen, mission {args.mission}, {q['screen'][0]}x{q['screen'][1]}: {len(times)} frames, "
                  f"median {times[len(times) // 2]:.2f} ms, 95th percentile {times[int(len(times) * 0.95)]:.2f} ms, "
                  f"worst {times[-1]:.2f} ms")
        page.shot("build/web-shots/largest-map.png" if os.path.isdir("build/web-shots") else os.devnull)
        page.close()
    finally:
        browser.terminate()
        browser.wait(10)
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
