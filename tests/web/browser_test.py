#!/usr/bin/env python3
"""The browser build played in headless Chromium, as a phone: 390 x 844 CSS pixels at a pixel
ratio of 3, touch on. It reaches the lesson's map, opens the lesson with a tap by touch, leaves
it for the main menu with its reward, reloads the page and finds the progress kept (the game
opens on the main menu with the reward); with --desktop, the desktop program reads the browser's
save file with 'realms save dump'; a second tab is turned away while the first plays. After the
reload it opens the store and the card screen, exports the save from the settings (a download),
wins the first mission by touch, finds the analytics batches posted to this machine's endpoint,
and imports the export back through the page's file input (a file that is not a save refused
first). With the site gone the installed game still opens from its service worker's copy. A
screenshot is written at each step. A second browser in Russian finds the game's first start in
Russian.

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

    # What the game posted to /analytics: (content type, body) per request.
    posts = []

    def log_message(self, *args):
        pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length)
        if self.path.split("?")[0] != "/analytics":
            self.send_error(404)
            return
        Handler.posts.append((self.headers.get("Content-Type", ""), body.decode("utf-8", "replace")))
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()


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

    def tap(self, name, timeout=60.0):
        """A finger down and up at the centre of the object, as the phone's touch screen sends it."""
        def usable(q):
            # Active, usable, and a tap at its centre lands on it: not on a popup's veil, a
            # panel still moving in or a notice over it, whatever the machine's speed.
            return q and q.get("active") and q.get("interactable") and q.get("reachable") and q.get("rect")

        def settled():
            # Usable, and still where it was a moment ago: a popup may still be moving in.
            first = self.query(name)
            if not usable(first):
                return None
            time.sleep(0.15)
            second = self.query(name)
            return second if usable(second) and second.get("rect") == first["rect"] else None
        q = self.wait(f"'{name}' on the screen", settled, timeout)
        box = self.js("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        x, y, w, h = q["rect"]
        sx, sy = box[2] / q["screen"][0], box[3] / q["screen"][1]
        point = {"x": box[0] + (x + w / 2) * sx, "y": box[1] + (y + h / 2) * sy, "id": 1}
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        time.sleep(0.1)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def touch_drag(self, name, dy):
        """A finger pressed on the object and moved `dy` CSS pixels up or down, then lifted."""
        q = self.wait(f"'{name}' on the screen", lambda: (lambda q: q if q and q.get("active") and q.get("rect") else None)(self.query(name)))
        box = self.js("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        x, y, w, h = q["rect"]
        sx, sy = box[2] / q["screen"][0], box[3] / q["screen"][1]
        px, py = box[0] + (x + w / 2) * sx, box[1] + (y + h / 2) * sy
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": px, "y": py, "id": 1}])
        for step in range(1, 11):
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": px, "y": py + dy * step / 10, "id": 1}])
            time.sleep(0.02)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def shown(self, name, within):
        """The object's query while it is active and whole inside the object `within`."""
        q, frame = self.query(name), self.query(within)
        if not (q and q.get("active") and q.get("rect") and frame and frame.get("rect")):
            return None
        x, y, w, h = q["rect"]
        fx, fy, fw, fh = frame["rect"]
        return q if y >= fy - 1 and y + h <= fy + fh + 1 else None

    def scroll_to(self, name, scroll):
        """Drags the scroll view towards the object until it stands whole inside it, each drag
        awaited until the view has stopped gliding, however slowly the machine draws."""
        def at_rest():
            first = (self.query(name) or {}).get("rect")
            time.sleep(0.2)
            second = (self.query(name) or {}).get("rect")
            return first is not None and first == second
        for _ in range(12):
            self.wait(f"'{scroll}' at rest", at_rest, 30)
            if self.shown(name, scroll):
                return
            q, frame = self.query(name), self.query(scroll)
            below = q and q.get("rect") and frame and frame.get("rect") and \
                q["rect"][1] + q["rect"][3] > frame["rect"][1] + frame["rect"][3]
            self.touch_drag(scroll, -300 if below else 300)
        raise AssertionError(f"'{name}' never scrolled into view")

    def shot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        self.ws.close()


def start_chromium(profile, language="en-US"):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
             "--remote-debugging-port=0", "--remote-allow-origins=*", f"--user-data-dir={profile}",
             # The game follows the browser's language (navigator.language, which headless
             # Chromium takes from --accept-lang, not --lang): the checks read English texts,
             # but for the one first start in Russian.
             f"--lang={language}", f"--accept-lang={language}", "about:blank"]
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


# The random source's seed of the game in the page: one whose first mission a player who only
# ends years wins.
SEED = 1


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
            # Every load of the page seeds the game's random source alike, so the year's events
            # of the mission played below are the same at every run, and so is its outcome.
            page.call("Page.addScriptToEvaluateOnNewDocument", source=f"window.realmsSeed = {SEED};")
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

        def first_start_follows_the_browsers_language():
            # A browser of its own, in Russian, with nothing saved: the game opens in Russian.
            ru_profile = tempfile.mkdtemp(prefix="realms-chromium-ru-")
            ru_browser = None
            try:
                ru_browser, ru_port = start_chromium(ru_profile, "ru")
                ru_page = open_page(ru_port)
                language = ru_page.js("navigator.language")
                ru_page.call("Page.navigate", url=url)
                ru_page.wait_scene("Map_Tutorial", timeout=90)
                hint = ru_page.wait("the lesson's hint", lambda: (ru_page.query("Text_Hint") or {}).get("text"), 30)
                ru_page.shot(os.path.join(args.shots, "1-lesson-map-ru.png"))
                ru_page.close()
                assert hint == "Нажмите на обучение, чтобы начать.", f"navigator.language {language}: the hint reads {hint!r}"
            finally:
                if ru_browser:
                    ru_browser.terminate()
                    try:
                        ru_browser.wait(10)
                    except subprocess.TimeoutExpired:
                        ru_browser.kill()
                shutil.rmtree(ru_profile, ignore_errors=True)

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
            page.wait("the progress", lambda: (page.query("Text_Diamonds") or {}).get("text") == diamonds[0], 30)
            page.shot(os.path.join(args.shots, "6-offline.png"))

        downloads = os.path.join(profile, "downloads")
        exported = []
        diamonds = ["30"]  # the balance the game last showed: what the offline start must show

        def analytics_to_this_machine():
            # The player's own settings.json in the data folder names the upload address; the
            # game reads it at the next start (the reload).
            syncs = page.js("Module.realmsSyncs")
            setting = json.dumps({"analyticsUploadUrl": url + "analytics"})
            page.js(f"Module.FS.writeFile('/data/settings.json', {json.dumps(setting)}), Module.realmsSyncData(), true")
            page.wait("the settings written to IndexedDB",
                      lambda: page.js("Module.realmsSyncs") > syncs and not page.js("Module.realmsSyncBusy"), 30)

        def open_and_close(tab, screen, shot_name):
            page.tap(tab)
            page.wait(f"the {screen}", lambda: (page.query(screen) or {}).get("active"), 30)
            time.sleep(1.0)
            page.shot(os.path.join(args.shots, shot_name))
            page.tap(f"{screen}/Panel/Head/Button_Close")
            page.wait(f"the {screen} closed", lambda: not (page.query(screen) or {}).get("active"), 30)

        def store_and_cards():
            open_and_close("Button_Store", "StoreScreen", "7-store.png")
            open_and_close("Button_Armies", "ArmiesScreen", "8-cards.png")
            assert (page.query("ArmiesScreen") or {}).get("found"), "no card screen"

        def open_transfer_card():
            page.tap("Button_Settings")
            page.wait("the settings", lambda: (page.query("SettingsScreen") or {}).get("active"), 30)
            time.sleep(0.8)
            page.scroll_to("Panel_Transfer/Buttons/Button_Import", "Scroll_Settings")

        def status():
            return (page.query("Panel_Transfer/Text_Status") or {}).get("text", "")

        def export_save():
            os.makedirs(downloads, exist_ok=True)
            try:
                page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
            except RuntimeError:
                page.call("Page.setDownloadBehavior", behavior="allow", downloadPath=downloads)
            open_transfer_card()
            page.tap("Panel_Transfer/Buttons/Button_Export")
            def downloaded():
                files = [f for f in os.listdir(downloads) if f.startswith("realms-save-") and f.endswith(".realms")]
                return files[0] if files else None
            name = page.wait("the downloaded save", downloaded, 30)
            exported.append(os.path.join(downloads, name))
            # The game hears of the offered file on its main loop, which may come after the
            # browser has written the download.
            said = f"Your save is downloaded as {name}."
            try:
                page.wait("the status line", lambda: status() == said, 30)
            except AssertionError:
                raise AssertionError(f"the status reads {status()!r}, not {said!r}")
            with open(exported[0], "rb") as f:
                assert f.read().startswith(b"Realms save\nformat 1\n"), "not a save export"
            page.shot(os.path.join(args.shots, "9-exported.png"))
            if args.desktop:
                dump = subprocess.run([args.desktop, "save", "dump", exported[0]], capture_output=True, text=True, timeout=60)
                assert dump.returncode == 0, dump.stdout + dump.stderr
                assert json.loads(dump.stdout.splitlines()[0])["_diamonds"] == 30, dump.stdout
            page.tap("SettingsScreen/Panel/Head/Button_Close")
            page.wait("the settings closed", lambda: not (page.query("SettingsScreen") or {}).get("active"), 30)

        def win_a_mission():
            page.tap("Slot_1")
            page.tap("Button_Play")
            page.wait_scene("GameMap", timeout=60)
            time.sleep(1.0)
            page.shot(os.path.join(args.shots, "10-mission.png"))
            # Years end by touch until the treasury holds the mission's gold; a year with news
            # shows its result first.
            end = time.monotonic() + 180
            years = 0
            while not (page.query("Canvas_LevelResult/Content/Victory") or {}).get("active"):
                assert time.monotonic() < end, "the mission was not won in time"
                assert not (page.query("Canvas_LevelResult/Content/Defeat") or {}).get("active"), "the mission was lost"
                # Whichever of the two a tap reaches now; the year's end may put its result
                # over the button in the meantime, and the loop then looks again.
                for name in ("Panel_YearResult/Button_Continue", "EndYearButton"):
                    q = page.query(name) or {}
                    if q.get("active") and q.get("interactable") and q.get("reachable"):
                        try:
                            page.tap(name, timeout=5)
                            years += name == "EndYearButton"
                        except AssertionError:
                            pass
                        break
                time.sleep(0.4)
            figures["years ended to win the first mission"] = years
            time.sleep(1.0)
            page.shot(os.path.join(args.shots, "11-victory.png"))
            page.tap("Canvas_LevelResult/Content/Buttons/Button_Continue")
            page.wait_scene("MainMenu", timeout=60)
            page.wait("the mission's diamonds", lambda: (page.query("Text_Diamonds") or {}).get("text") == "40", 30)
            diamonds[0] = "40"
            # Its saved year is gone with the win (a file replaced by a later save came back
            # once the newer one was deleted, until the page mended the browser's rename).
            assert not (page.query("Button_ContinueMission") or {}).get("active"), "the won mission is offered to continue"
            # The save writer works in slices of the main loop: the removal is awaited, then it
            # must hold once the writes to IndexedDB under way are done.
            saved_mission = "Module.FS.analyzePath('/data/PersistantSave/SavedMission.pso').exists"
            page.wait("the won mission's save removed", lambda: not page.js(saved_mission), 30)
            page.wait("the writes to IndexedDB done",
                      lambda: not page.js("Module.realmsSyncBusy || !!Module.realmsSyncTimer"), 30)
            assert not page.js(saved_mission), "the won mission's save is back"

        def analytics_arrive():
            # Batches go out when full or 30 s after their first line.
            page.wait("an analytics batch", lambda: Handler.posts, 60)
            for content_type, body in Handler.posts:
                assert content_type.startswith("application/x-ndjson"), content_type
                lines = [json.loads(line) for line in body.splitlines() if line.strip()]
                assert lines, "an empty batch"
                for line in lines:
                    assert "time" in line and ("name" in line or "userProperty" in line), line
            figures["analytics batches received"] = len(Handler.posts)

        def give_file(path):
            page.call("Page.setInterceptFileChooserDialog", enabled=True)
            token = "(document.getElementById('realms-file') || {dataset: {}}).dataset.token || ''"
            before = page.js(token)
            page.tap("Panel_Transfer/Buttons/Button_Import")
            page.wait("the page's file input", lambda: page.js(token) not in ("", before), 30)
            root = page.call("DOM.getDocument", depth=1)["root"]["nodeId"]
            node = page.call("DOM.querySelector", nodeId=root, selector="#realms-file")["nodeId"]
            page.call("DOM.setFileInputFiles", files=[path], nodeId=node)

        def import_save():
            open_transfer_card()
            junk = os.path.join(downloads, "not-a-save.realms")
            with open(junk, "w") as f:
                f.write("a letter, not a save\n")
            give_file(junk)
            page.wait("the refusal", lambda: status() == "This file is not a Realms save.", 30)
            page.shot(os.path.join(args.shots, "12-import-refused.png"))
            give_file(exported[0])
            page.wait("the question", lambda: (page.query("Panel_ConfirmImport") or {}).get("active"), 30)
            page.scroll_to("Panel_ConfirmImport/Buttons/Button_Replace", "Scroll_Settings")
            page.shot(os.path.join(args.shots, "13-import-asked.png"))
            syncs = page.js("Module.realmsSyncs")
            page.tap("Panel_ConfirmImport/Buttons/Button_Replace")
            page.wait("the menu on the imported progress", lambda: (lambda q: q and q["scene"] == "MainMenu" and not q["loading"]
                      and not (page.query("SettingsScreen") or {}).get("active"))(page.query()), 60)
            page.wait("the imported diamonds", lambda: (page.query("Text_Diamonds") or {}).get("text") == "30", 30)
            diamonds[0] = "30"
            page.wait("the import written to IndexedDB",
                      lambda: page.js("Module.realmsSyncs") > syncs and not page.js("Module.realmsSyncBusy"), 30)
            kept = page.js("Module.FS.readdir('/data/PersistantSave').filter(n => n.startsWith('PlayerDataSO.pso.before-import-')).length")
            assert kept == 1, f"{kept} copies of the progress before the import"
            page.shot(os.path.join(args.shots, "14-imported.png"))

        if check("first launch reaches the lesson's map", first_launch):
            check("a still screen draws nothing", still_screen)
            check("the canvas follows a rotation", follows_rotation)
            check("a first start follows the browser's language", first_start_follows_the_browsers_language)
            if check("a tap by touch opens the lesson", open_lesson) and check("leaving the lesson reaches the main menu, saved", leave_the_lesson):
                if args.desktop:
                    check("the browser's save reads with 'realms save dump'", save_reads_on_the_desktop)
                check("a second tab is turned away", second_tab)
                analytics = check("the player's settings name this machine's analytics endpoint", analytics_to_this_machine)
                if check("a reload keeps the progress", reload_keeps_progress):
                    check("the store and the card screen open", store_and_cards)
                    saved = check("the settings export the save as a download", export_save)
                    if check("the first mission is won by touch", win_a_mission) and saved:
                        check("the export imports back through the file input", import_save)
                    if analytics:
                        check("analytics batches arrive, well-formed", analytics_arrive)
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
