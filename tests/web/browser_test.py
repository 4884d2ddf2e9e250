#!/usr/bin/env python3
"""The browser build played in headless Chromium, as a phone: 390 x 844 CSS pixels at a pixel
ratio of 3, touch on. It reaches the lesson's map, opens the lesson with a tap by touch, leaves
it for the main menu with its reward, reloads the page and finds the progress kept (the game
opens on the main menu with the reward); with --desktop, the desktop program reads the browser's
save file with 'realms save dump'; a second tab is turned away while the first plays; and
with the site gone the installed game still opens from its service worker's copy. A screenshot
is written at each step.

    python3 tests/web/browser_test.py [--web build/web] [--shots build/web-shots] [--desktop build/release/app/realms]

Driven through Chromium's DevTools protocol with python3-websocket; the page is served from
this machine (127.0.0.1) and the browser profile is a fresh folder, removed at the end.
"""

import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Page:
    """One page target over the DevTools protocol: commands, and the page's own JavaScript."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"].get("args", [])
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def js(self, expression):
        for attempt in range(20):
            try:
                result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
                break
            except RuntimeError as e:  # asked while the page was navigating: ask the new page
                if "navigated" not in str(e) and "context" not in str(e).lower():
                    raise
                time.sleep(0.25)
        else:
            raise RuntimeError(f"{expression}: the page kept navigating")
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def query(self, name=""):
        text = self.js("typeof Module !== 'undefined' && Module.calledRun ? "
                       f"Module.ccall('realms_query', 'string', ['string'], [{json.dumps(name)}]) : null")
        return json.loads(text) if text else None

    def wait(self, what, test, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = test()
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}")

    def wait_scene(self, scene, timeout=60.0):
        def ready():
            q = self.query()
            return q and q["scene"] == scene and not q["loading"]
        self.wait(f"the scene {scene}", ready, timeout)

    def tap(self, name):
        """A finger down and up at the centre of the object, as the phone's touch screen sends it."""
        def settled():
            # Usable, and still where it was a moment ago: a popup may still be moving in.
            first = self.query(name)
            if not (first and first.get("active") and first.get("interactable") and first.get("rect")):
                return None
            time.sleep(0.15)
            second = self.query(name)
            return second if second and second.get("rect") == first["rect"] and second.get("interactable") else None
        q = self.wait(f"'{name}' on the screen", settled)
        box = self.js("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        x, y, w, h = q["rect"]
        sx, sy = box[2] / q["screen"][0], box[3] / q["screen"][1]
        point = {"x": box[0] + (x + w / 2) * sx, "y": box[1] + (y + h / 2) * sy, "id": 1}
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        time.sleep(0.1)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def shot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        self.ws.close()


def start_chromium(profile):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
             "--remote-debugging-port=0", "--remote-allow-origins=*", f"--user-data-dir={profile}",
             # The game follows the browser's language: the checks read English texts.
             "--lang=en-US", "about:blank"]
    if os.geteuid() == 0:
        flags.insert(0, "--no-sandbox")  # Chromium refuses to run its sandbox as root
    browser = subprocess.Popen(["chromium", *flags], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    end = time.monotonic() + 30
    while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
        if time.monotonic() > end or browser.poll() is not None:
            raise RuntimeError("Chromium did not start")
        time.sleep(0.1)
    with open(port_file) as f:
        port = int(f.readline())
    return browser, port


def open_page(port, url=None):
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as r:
        targets = [t for t in json.load(r) if t["type"] == "page"]
    if url:
        request = urllib.request.Request(f"http://127.0.0.1:{port}/json/new?{url}", method="PUT")
        with urllib.request.urlopen(request) as r:
            target = json.load(r)
    else:
        target = targets[0]
    page = Page(target["webSocketDebuggerUrl"])
    page.call("Runtime.enable")
    page.call("Page.enable")
    page.call("Emulation.setDeviceMetricsOverride", **PHONE)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    return page


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default="build/web")
    parser.add_argument("--shots", default="build/web-shots")
    parser.add_argument("--desktop", help="the desktop program, to read the browser's save with 'realms save dump'")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=args.web))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    profile = tempfile.mkdtemp(prefix="realms-chromium-")
    browser = None
    results = []
    figures = {}
    pages = []
    server_stopped = [False]

    def check(name, fn):
        try:
            fn()
            results.append((name, None))
            print(f"ok   {name}", flush=True)
        except Exception as e:  # one failed step is reported and the rest still tried
            results.append((name, e))
            print(f"FAIL {name}: {e}", flush=True)
            for line in pages[0].console[-15:]:
                print(f"     page: {line}", flush=True)
            return False
        return True

    try:
        browser, port = start_chromium(profile)
        page = open_page(port)
        pages.append(page)

        def first_launch():
            page.call("Page.navigate", url=url)
            page.wait_scene("Map_Tutorial", timeout=90)
            page.wait("the first frame", lambda: page.js("Module.realmsFirstFrameAt || 0"))
            figures["first frame (ms after navigation)"] = round(page.js("Module.realmsFirstFrameAt"))
            time.sleep(1.0)
            page.shot(os.path.join(args.shots, "1-lesson-map.png"))
            q = page.query()
            assert q["screen"] == [390 * 3, 844 * 3], f"drawing buffer {q['screen']}, not the phone's pixels"

        def still_screen():
            # Once the map has settled no frame is drawn while nothing moves.
            page.wait("the map at rest", lambda: (lambda a: (time.sleep(0.6), page.js("Module.realmsFrames") == a)[1])(page.js("Module.realmsFrames")), 30)
            before = page.js("Module.realmsFrames")
            time.sleep(2.0)
            drawn = page.js("Module.realmsFrames") - before
            figures["frames drawn on a still screen in 2 s"] = drawn
            assert drawn == 0, f"{drawn} frames drawn on a still screen"

        def frame_times(name):
            times = sorted(page.js("Module.realmsFrameTimes.slice()") or [])
            if times:
                figures[f"{name}: frames drawn"] = len(times)
                figures[f"{name}: median frame (ms)"] = round(times[len(times) // 2], 2)
                figures[f"{name}: 95th percentile frame (ms)"] = round(times[int(len(times) * 0.95)], 2)

        def follows_rotation():
            # Turned on its side and back: the drawing buffer follows the viewport each time.
            for width, height in ((844, 390), (390, 844)):
                page.call("Emulation.setDeviceMetricsOverride", **{**PHONE, "width": width, "height": height})
                page.wait(f"a {width}x{height} screen",
                          lambda: (page.query() or {}).get("screen") == [width * 3, height * 3], 30)

        def open_lesson():
            page.js("Module.realmsFrameTimes = []")
            page.tap("Slot_1")
            page.wait_scene("GameMap_Tutorial", timeout=60)
            page.wait("the first note", lambda: (page.query("Hint_WELCOME/Box/Button_Next") or {}).get("active"), 30)
            time.sleep(0.5)
            frame_times("opening the lesson")
            page.shot(os.path.join(args.shots, "2-lesson.png"))

        def leave_the_lesson():
            syncs = page.js("Module.realmsSyncs")
            page.tap("Canvas_Tutorial/Content/Button_Skip")
            page.tap("Popup_SkipTutorial/Frame/Buttons/Button_Leave")
            page.wait_scene("MainMenu", timeout=60)
            page.wait("the reward", lambda: (page.query("Text_Diamonds") or {}).get("text") == "30", 30)
            # The save is kept once its write to IndexedDB has completed.
            page.wait("the save written to IndexedDB",
                      lambda: page.js("Module.realmsSyncs") > syncs and not page.js("Module.realmsSyncBusy"), 30)
            time.sleep(1.0)
            page.shot(os.path.join(args.shots, "3-main-menu.png"))

        def save_reads_on_the_desktop():
            # The browser's save files are the desktop's, byte for byte: its program reads them.
            folder = tempfile.mkdtemp(prefix="realms-browser-save-")
            try:
                for name in ("PlayerDataSO.pso", "PlayerDataSO.pso.hash"):
                    data = page.js(f"Array.from(Module.FS.readFile('/data/PersistantSave/{name}'))")
                    with open(os.path.join(folder, name), "wb") as f:
                        f.write(bytes(data))
                dump = subprocess.run([args.desktop, "save", "dump", os.path.join(folder, "PlayerDataSO.pso")],
                                      capture_output=True, text=True, timeout=60)
                assert dump.returncode == 0, dump.stdout + dump.stderr
                saved = json.loads(dump.stdout.splitlines()[0])
                assert saved["_diamonds"] == 30 and saved["tutorialComplete"], dump.stdout
            finally:
                shutil.rmtree(folder, ignore_errors=True)

        def second_tab():
            other = open_page(port, url)
            try:
                text = other.wait("the second tab's message", lambda: other.js(
                    "(() => { const m = document.getElementById('message'); return m && !m.hidden ? m.textContent : ''; })()"), 60)
                assert "already open" in text, text
                assert not other.js("typeof Module !== 'undefined' && !!Module.calledRun"), "the second tab started the game"
                other.shot(os.path.join(args.shots, "4-second-tab.png"))
            finally:
                other.call("Page.close")
                other.close()

        def reload_keeps_progress():
            page.call("Page.reload", ignoreCache=False)
            page.wait("the game after the reload", lambda: (lambda q: q and q["scene"] in ("MainMenu", "Map_Tutorial") and not q["loading"])(page.query()), 90)
            page.wait_scene("MainMenu", timeout=30)
            page.wait("the reward", lambda: (page.query("Text_Diamonds") or {}).get("text") == "30", 30)
            time.sleep(1.0)
            page.shot(os.path.join(args.shots, "5-after-reload.png"))

        def plays_offline():
            # Installed: the service worker keeps the files; with the site gone the game still opens.
            page.wait("the service worker in control", lambda: page.js("!!navigator.serviceWorker.controller"), 30)
            page.wait("every file kept", lambda: page.js(
                "caches.open('realms').then(c => c.keys()).then(k => k.length)") >= 10, 30)
            server.shutdown()
            server.server_close()
            server_stopped[0] = True
            page.call("Page.reload", ignoreCache=False)
            page.wait_scene("MainMenu", timeout=90)
            page.wait("the reward", lambda: (page.query("Text_Diamonds") or {}).get("text") == "30", 30)
            page.shot(os.path.join(args.shots, "6-offline.png"))

        if check("first launch reaches the lesson's map", first_launch):
            check("a still screen draws nothing", still_screen)
            check("the canvas follows a rotation", follows_rotation)
            if check("a tap by touch opens the lesson", open_lesson) and check("leaving the lesson reaches the main menu, saved", leave_the_lesson):
                if args.desktop:
                    check("the browser's save reads with 'realms save dump'", save_reads_on_the_desktop)
                check("a second tab is turned away", second_tab)
                if check("a reload keeps the progress", reload_keeps_progress):
                    check("the installed game plays offline", plays_offline)
        page.close()
    except Exception as e:
        results.append(("the browser", e))
        print(f"FAIL the browser: {e}", flush=True)
    finally:
        if browser:
            browser.terminate()
            try:
                browser.wait(10)
            except subprocess.TimeoutExpired:
                browser.kill()
        if not server_stopped[0]:
            server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    for name, value in figures.items():
        print(f"figure: {name}: {value}")
    failed = sum(1 for _, e in results if e)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
