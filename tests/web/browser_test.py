#!/usr/bin/python3
"""The browser build in headless Chromium on a 390x844 touch screen (Debian's chromium,
chromium-driver and python3-selenium):

  1. the page loads (its first frame reported against a 2 s goal) and draws its start screen; the offline worker
     caches every file of the build; the page passes Chromium's installability check and shows
     "Add to home screen" over the start screen when the browser offers to install it;
  2. a tap starts the level and unlocks audio and vibration; a drag on the screen moves the player (Module.hordeQuery), and so
     does an arrow key; a notch and a home bar push the HUD and the joystick's zone clear of
     them; a turn to landscape keeps a portrait column; hiding the page pauses the frames and
     flushes the saves;
  3. with the network gone, a reload still starts the game, and the autoplay bot plays level 1 to
     a win with the frame counter shown (?fps), vibrating the success pattern with close pulses
     merged; the save is flushed to IndexedDB and the console stays quiet;
  4. a new build published on the server takes over: its worker caches the new files and removes
     the old cache;
  5. a reload finds the stored level 2, with the money earned;
  6. losing the WebGL context stops the frames and asks for a reload;
  7. pictures land in BUILD_DIR: start-screen.png (with the install button), insets.png (the
     HUD clear of a notch), screenshot.png (level 1 in play, the frame counter in its corner).

    browser_test.py BUILD_DIR [--fps NATIVE_BINARY] [--measure LEVEL...]

--measure plays each level (a number or a name, "stress" where the build has it) with the bot
for a few seconds and prints the frame counter's median figures. --fps also prints level 1's
frames per second, median over 10 s, in the browser and in the native desktop build under Xvfb,
and their ratio. Exits 0 when every check passed."""
import argparse
import functools
import http.server
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT = 390, 844
LEVEL_TIMEOUT = 300  # seconds of real time for the bot's level
FIRST_FRAME_MS = 2000  # the goal on a quiet machine: reported, since a loaded one misses it by chance
FIRST_FRAME_HANG_MS = 20000  # a start this slow is a fault, whatever the load
SUCCESS_VIBRATION = [20, 60, 30]
MERGE_MS = 150  # vibrations closer than this merge, unless the later one is stronger
NOTCH = {"top": 47, "bottom": 34}  # a phone's notch and home bar, CSS pixels
MEASURE_SECONDS = 8
CONSOLE_REPEATS = 3  # a line printed more often than this repeats per frame or per hit

# Recorded before the page runs, so the test sees every vibration the game asks for.
RECORD_VIBRATIONS = """
window.__vibrations = [];
navigator.vibrate = function (pattern) {
  window.__vibrations.push({pattern: pattern, at: performance.now()});
  return true;
};
"""

# The browser's offer to install the page, as Chromium makes it; its prompt() counts its uses.
OFFER_INSTALL = """
window.__prompted = window.__prompted || 0;
var offer = new Event('beforeinstallprompt', {cancelable: true});
offer.prompt = function () { window.__prompted++; return Promise.resolve({outcome: 'dismissed'}); };
window.dispatchEvent(offer);
"""


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def serve(folder):
    """The build folder on a local port. Its `offline` flag refuses every request (the network is
    gone); `overrides` maps a path to other bytes to serve (a new build published)."""
    handler = functools.partial(BuildHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.offline, server.overrides = False, {}
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class BuildHandler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path.lstrip("/")
        if self.server.offline:
            self.send_error(503)
        elif path in self.server.overrides:
            body = self.server.overrides[path]
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        else:
            super().do_GET()

    def log_message(self, *args):
        pass


def open_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader",
                "--user-data-dir=" + profile, "--window-size=%d,%d" % (WIDTH, HEIGHT),
                "--autoplay-policy=user-gesture-required"):
        options.add_argument(arg)
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": 1, "touch": True}})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_VIBRATIONS})
    return driver


def query(driver, name):
    return driver.execute_script(
        "return window.Module && Module.hordeQuery && Module.calledRun ? Module.hordeQuery(arguments[0]) : null",
        name)


def wait_for(what, condition, timeout):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure("timed out after %d s waiting for %s" % (timeout, what))


def load(driver, url):
    driver.get(url)
    wait_for("the game's first frames", lambda: (query(driver, "game") or {}).get("frames", 0) > 20, 60)


def status_text(driver):
    return driver.execute_script("var s = document.getElementById('status'); return s.hidden ? '' : s.textContent")


def worker_build(folder):
    """The version and the file list the build wrote into its offline worker."""
    prefix = "const BUILD = "
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as f:
        line = next(line for line in f if line.startswith(prefix))
    return json.loads(line[len(prefix):].split(";")[0])


def offline_caches(driver):
    """Whether the worker controls the page, and every cache with the paths it holds."""
    return driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        caches.keys().then(function (names) {
          return Promise.all(names.map(function (name) {
            return caches.open(name).then(function (cache) { return cache.keys(); }).then(function (requests) {
              return [name, requests.map(function (r) { return new URL(r.url).pathname.slice(1); }).sort()];
            });
          }));
        }).then(function (entries) {
          done({controlled: !!navigator.serviceWorker.controller, caches: Object.fromEntries(entries)});
        }, function (error) { done({error: String(error)}); });""")


def wait_for_cache(driver, build):
    expected = {"horde-rise-" + build["version"]: sorted(build["files"])}
    state = {}

    def cached():
        state.update(offline_caches(driver))
        return state.get("controlled") and state.get("caches") == expected
    try:
        wait_for("the worker to cache build %s" % build["version"], cached, 30)
    except Failure as failure:
        raise Failure("%s (last seen: %s)" % (failure, state))


def set_network(driver, server, online):
    """Online or not for the page (DevTools' offline emulation) and for anything else that asks
    the server (it refuses every request)."""
    server.offline = not online
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": not online, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def touch(driver, kind, x, y):
    points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 0}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def tap_to_start(driver, held=True):
    """The first tap dismisses the game's start screen and is the gesture that unlocks audio
    and vibration."""
    game = query(driver, "game")
    check(not game["unlocked"], "before a tap: audio and vibration locked")
    if held:
        check(game["timeScale"] == 0, "the start screen holds the level until a tap")
    touch(driver, "touchStart", WIDTH / 2, HEIGHT / 2)
    touch(driver, "touchEnd", WIDTH / 2, HEIGHT / 2)
    wait_for("the tap to unlock the game", lambda: query(driver, "game")["unlocked"], 10)
    wait_for("the audio to start", lambda: driver.execute_script(
        "return typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'running'"), 10)
    print("ok: the tap unlocked vibration and started the audio")
    if held:
        wait_for("the level to start", lambda: query(driver, "game")["timeScale"] == 1, 10)
        print("ok: the tap started the level")


def drag(driver, start, end, hold_seconds):
    touch(driver, "touchStart", *start)
    steps = 10
    for i in range(1, steps + 1):
        t = i / steps
        touch(driver, "touchMove", start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
        time.sleep(0.03)
    time.sleep(hold_seconds)
    touch(driver, "touchEnd", *end)


def rotate_and_restore(driver):
    """A turn to landscape keeps the game a portrait column at the full height; turning back
    restores the full screen."""
    def metrics(width, height):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        time.sleep(0.5)
        return query(driver, "game")["screen"]
    wide = metrics(HEIGHT, WIDTH)
    check(wide[1] == WIDTH and abs(wide[0] - WIDTH * 9 / 16) <= 1, "landscape: a portrait column %s" % wide)
    # A notch at the side of a turned phone is far from the column; one at the top is not.
    set_insets(driver, {"left": 47, "top": 20})
    wait_for("the turned phone's insets", lambda: query(driver, "hud")["safeArea"] == [0, 20, 0, 0], 5)
    set_insets(driver, {})
    print("ok: landscape: the column keeps clear of a notch at the top, not of one far at the side")
    check(metrics(WIDTH, HEIGHT) == [WIDTH, HEIGHT], "portrait again: the full screen")


def set_hidden(driver, hidden):
    driver.execute_script("""
        var hidden = arguments[0];
        Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return hidden; }});
        Object.defineProperty(document, 'visibilityState', {configurable: true,
            get: function () { return hidden ? 'hidden' : 'visible'; }});
        document.dispatchEvent(new Event('visibilitychange'));""", hidden)


def hide_and_show(driver):
    """Hiding the page stops the frames and flushes the saves; showing it resumes."""
    flushes = driver.execute_script("return Module.hordeStorage.flushes")
    set_hidden(driver, True)
    frames = query(driver, "game")["frames"]
    time.sleep(0.5)
    check(query(driver, "game")["frames"] == frames, "hidden: the frame loop pauses")
    wait_for("the flush on hiding", lambda: driver.execute_script("return Module.hordeStorage.flushes") > flushes, 10)
    print("ok: hidden: the storage folder is flushed")
    set_hidden(driver, False)
    time.sleep(0.5)
    check(query(driver, "game")["frames"] > frames + 5, "shown again: the frames go on")


def lose_graphics(driver):
    """A lost WebGL context stops the frames and tells the player to reload."""
    driver.execute_script("document.getElementById('canvas').getContext('webgl2')"
                          ".getExtension('WEBGL_lose_context').loseContext()")
    status = driver.find_element("id", "status")
    wait_for("the lost-graphics message", lambda: status.is_displayed() and "reload" in status.text, 10)
    frames = query(driver, "game")["frames"]
    set_hidden(driver, True)
    set_hidden(driver, False)  # showing the page again must not restart them
    time.sleep(0.5)
    check(query(driver, "game")["frames"] == frames, "lost graphics: the frames stop and the page says to reload")


def installable(driver, folder):
    """Chromium finds nothing against installing the page, offers it, and the page shows its
    button over the start screen; the button hands the offer back to the browser."""
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors")
    check(errors == [], "Chromium's installability check passes (%s)" % (errors or "no errors"))
    button = driver.find_element("id", "install")
    wait_for("the browser's offer to install", button.is_displayed, 10)
    check(button.text == "Add to home screen" and query(driver, "game")["startScreen"],
          "the start screen shows \"Add to home screen\"")
    with open(os.path.join(folder, "start-screen.png"), "wb") as f:
        f.write(driver.get_screenshot_as_png())
    # An offer of our own, to count its prompts; a click rather than a tap, which would also be
    # the gesture the next check waits for.
    driver.execute_script(OFFER_INSTALL + "document.getElementById('install').click();")
    check(driver.execute_script("return window.__prompted") == 1 and not button.is_displayed(),
          "the button asks the browser to install the page, once")
    driver.execute_script(OFFER_INSTALL)  # offered again, for the start of play to take away


def set_insets(driver, insets):
    """A notch and a home bar, through DevTools' safe-area emulation where Chromium has it and
    through the page's variables where it has not. Empty insets take them away."""
    try:
        driver.execute_cdp_cmd("Emulation.setSafeAreaInsetsOverride", {"insets": insets})
        return "DevTools' safe-area emulation"
    except Exception:
        driver.execute_script("""
            var insets = arguments[0], style = document.documentElement.style;
            ['top', 'right', 'bottom', 'left'].forEach(function (side) {
              if (side in insets) style.setProperty('--safe-' + side, insets[side] + 'px');
              else style.removeProperty('--safe-' + side);
            });""", insets)
        return "the page's --safe-* variables"


def hud_clears_the_notch(driver, folder):
    """With a notch and a home bar the HUD's buttons move down and the joystick's zone ends above
    the bar; without them everything is back at the screen's edges."""
    def edges(hud):
        button, stick = hud["SettingsButton"], hud["Joystick"]
        return button[1], stick[1] + stick[3]
    button_top, stick_bottom = edges(query(driver, "hud"))
    how = set_insets(driver, NOTCH)
    wait_for("the insets to reach the game", lambda: query(driver, "hud")["safeArea"][1] > 0, 5)
    moved_top, moved_bottom = edges(query(driver, "hud"))
    check(abs(moved_top - button_top - NOTCH["top"]) < 1 and abs(stick_bottom - moved_bottom - NOTCH["bottom"]) < 1,
          "a notch and a home bar (through %s) push the HUD down %.0f px and the joystick's zone up %.0f px"
          % (how, moved_top - button_top, stick_bottom - moved_bottom))
    check(query(driver, "game")["screen"] == [WIDTH, HEIGHT], "and the game still draws under them, edge to edge")
    with open(os.path.join(folder, "insets.png"), "wb") as f:
        f.write(driver.get_screenshot_as_png())
    set_insets(driver, {})
    wait_for("the HUD to return", lambda: edges(query(driver, "hud")) == (button_top, stick_bottom), 5)
    print("ok: without them the HUD is back at the edges")


def vibrations_merged(driver):
    """Every pulse vibrates except those closer than MERGE_MS to the last one that did and not
    stronger than it; the win's pattern comes through."""
    vibrations = driver.execute_script("return window.__vibrations")
    asked = query(driver, "game")["haptics"]
    patterns = [v["pattern"] for v in vibrations]
    check(SUCCESS_VIBRATION in patterns, "the win vibrated the success pattern")
    # The page's clock is coarsened (Chromium rounds and jitters performance.now), so a gap the
    # game measured at just over the window can read a fraction of a millisecond short here.
    close = [(a, b) for a, b in zip(vibrations, vibrations[1:])
             if b["at"] - a["at"] < MERGE_MS - 1 and sum(b["pattern"]) <= sum(a["pattern"])]
    check(not close and len(vibrations) <= asked,
          "pulses closer than %d ms merged: %d of %d pulses vibrated%s" % (
              MERGE_MS, len(vibrations), asked,
              "".join("; %.1f ms apart: %s, %s" % (b["at"] - a["at"], a["pattern"], b["pattern"]) for a, b in close[:3])))


def console_quiet(entries):
    """Nothing in the console repeats per frame or per hit."""
    counts = {}
    for entry in entries:
        # "URL LINE:COLUMN text": the text decides what repeats.
        text = entry["message"].split(" ", 2)[-1]
        counts[text] = counts.get(text, 0) + 1
    repeated = sorted(((n, text) for text, n in counts.items() if n > CONSOLE_REPEATS), reverse=True)
    check(not repeated, "a quiet console over the level: %d lines, none more than %d times%s"
          % (len(entries), CONSOLE_REPEATS, "".join("\n    %dx %s" % (n, t[:160]) for n, t in repeated)))


def new_build_takes_over(driver, server, folder):
    """A new build published on the server: its worker (a new version) caches the new files,
    takes over and removes the old build's cache."""
    build = worker_build(folder)
    with open(os.path.join(folder, "service-worker.js"), "rb") as f:
        worker = f.read()
    with open(os.path.join(folder, "page.js"), "rb") as f:
        page = f.read() + b"\n// the next build\n"
    published = dict(build, version=build["version"][:-4] + "next")
    server.overrides = {"service-worker.js": worker.replace(build["version"].encode(), published["version"].encode()),
                        "page.js": page}
    driver.execute_script("navigator.serviceWorker.getRegistration().then(function (r) { r.update(); })")
    wait_for_cache(driver, published)
    served = driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        caches.match('page.js').then(function (r) { return r.text(); }).then(done);""")
    check(served.endswith("// the next build\n"), "a new build replaces the cache (%s -> %s), the old one removed"
          % (build["version"], published["version"]))


def frame_counter(driver):
    """The overlay's figures, checked against the text it shows."""
    fps = query(driver, "fps")
    check(fps and fps["fps"] > 0 and fps["label"] == "%.0f fps %.1f ms" % (fps["fps"], fps["ms"]),
          "?fps shows the frame counter: \"%s\"" % (fps or {}).get("label"))
    return fps


def measure(driver, base, level):
    """The frame counter's median over MEASURE_SECONDS of the bot playing a level (a number or a
    name); None when the build has no such level."""
    driver.get(base + "?autoplay=1&levels=1&seed=1&fps&level=" + urllib.parse.quote(str(level)))
    def outcome():
        if status_text(driver).startswith("horde-rise:"):  # the game refused the level
            return "refused"
        return (query(driver, "game") or {}).get("frames", 0) > 20 and "started"
    if wait_for("level %s to start" % level, outcome, 60) == "refused":
        print("level %s: not in this build (%s)" % (level, status_text(driver).splitlines()[0]))
        return None
    wait_for("the bot to start level %s" % level, lambda: query(driver, "game")["timeScale"] == 1, 10)
    time.sleep(2)  # into the play, past the first frames' figures
    samples = []
    for _ in range(MEASURE_SECONDS):
        time.sleep(1.0)
        samples.append(query(driver, "fps"))
    return statistics.median(s["fps"] for s in samples), statistics.median(s["ms"] for s in samples)


def hold_key(driver, code, key_code, seconds):
    event = {"code": code, "key": code, "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code}
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(event, type="rawKeyDown"))
    time.sleep(seconds)
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(event, type="keyUp"))


def decode_png(data):
    """The pixels of an 8-bit RGB or RGBA PNG (what Chromium's screenshots are), as rows of bytes."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6), "unexpected PNG format"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if color == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def distinct_colours(png):
    width, height, channels, rows = decode_png(png)
    seen = set()
    for y in range(0, height, 7):
        for x in range(0, width, 7):
            seen.add(bytes(rows[y][x * channels:x * channels + 3]))
    return len(seen)


def fps_samples(driver, seconds):
    """Frames per second of the game loop, one sample per second, timed by the page's clock."""
    def look():
        return driver.execute_script("return [Module.hordeQuery('game').frames, performance.now()]")
    samples = []
    last_frames, last_ms = look()
    for _ in range(seconds):
        time.sleep(1.0)
        frames, ms = look()
        samples.append(round((frames - last_frames) * 1000.0 / (ms - last_ms), 1))
        last_frames, last_ms = frames, ms
    return samples


def native_fps(binary, profile):
    """Level 1 with the bot in the desktop build under Xvfb: frames per second over 600 frames
    after 60 of warm-up (the bot takes longer than 660 frames to win), from the wall time of two
    otherwise equal runs, each the median of three."""
    def run(frames):
        data = tempfile.mkdtemp(dir=profile)
        command = ["xvfb-run", "-a", "-s", "-screen 0 1200x2000x24", binary, "--size", "%dx%d" % (WIDTH, HEIGHT),
                   "--autoplay", "--seed", "1", "--data-dir", data, "--frames", str(frames)]
        start = time.time()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.time() - start
    short, long = statistics.median(run(60) for _ in range(3)), statistics.median(run(660) for _ in range(3))
    return 600 / (long - short)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--fps", metavar="NATIVE_BINARY")
    parser.add_argument("--measure", nargs="+", default=[], metavar="LEVEL")
    args = parser.parse_args()
    folder = os.path.abspath(args.build_dir)
    server = serve(folder)
    base = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="horde-web-")
    driver = open_browser(profile)
    try:
        load(driver, base)
        first_frame = query(driver, "game")["firstFrameMs"]
        check(first_frame <= FIRST_FRAME_HANG_MS, "the first frame within %d ms of the navigation (%.0f ms)"
              % (FIRST_FRAME_HANG_MS, first_frame))
        print("%s: first frame %.0f ms after the navigation (goal %d ms on a quiet machine; load %.1f)"
              % ("ok" if first_frame <= FIRST_FRAME_MS else "slow", first_frame, FIRST_FRAME_MS, os.getloadavg()[0]))
        check(distinct_colours(driver.get_screenshot_as_png()) > 20, "the start screen is drawn (canvas not blank)")
        check(query(driver, "game")["screen"] == [WIDTH, HEIGHT], "the canvas fills the 390x844 screen")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        parsed = json.loads(manifest.get("data") or "{}")
        check(not manifest.get("errors") and parsed.get("name") == "Horde Rise" and parsed.get("display") ==
              "standalone" and parsed.get("orientation") == "portrait", "the manifest makes the page installable: %s"
              % (manifest.get("errors") or "parsed"))
        build = worker_build(folder)
        wait_for_cache(driver, build)
        print("ok: the worker controls the page and caches the build's %d files" % len(build["files"]))
        installable(driver, folder)
        tap_to_start(driver)
        check(not driver.find_element("id", "install").is_displayed(), "the install button goes with the start screen")

        before = query(driver, "player")
        drag(driver, (WIDTH * 0.5, HEIGHT * 0.75), (WIDTH * 0.85, HEIGHT * 0.75), 1.0)
        after = query(driver, "player")
        check(after["x"] > before["x"] + 0.5, "a drag to the right moves the player right (%.2f -> %.2f)"
              % (before["x"], after["x"]))

        before = after
        hold_key(driver, "ArrowLeft", 37, 1.0)
        after = query(driver, "player")
        check(after["x"] < before["x"] - 0.5, "holding the left arrow moves the player left (%.2f -> %.2f)"
              % (before["x"], after["x"]))

        hud_clears_the_notch(driver, folder)
        rotate_and_restore(driver)
        hide_and_show(driver)

        set_network(driver, server, online=False)
        driver.get_log("browser")  # what came before
        load(driver, base + "?autoplay=1&levels=1&seed=1&fps")
        print("ok: offline, the page and the game load from the worker's cache (first frame at %.0f ms)"
              % query(driver, "game")["firstFrameMs"])
        tap_to_start(driver, held=False)  # the bot taps the start screen itself
        started = time.time()
        fps = fps_samples(driver, 10) if args.fps else None
        time.sleep(max(0.0, started + 4 - time.time()))  # into the play
        with open(os.path.join(folder, "screenshot.png"), "wb") as f:
            f.write(driver.get_screenshot_as_png())
        counter = frame_counter(driver)
        last = {}

        def finished():
            game = query(driver, "game")
            if "money" in game:
                last.update(game)
            return not game["running"]
        wait_for("the bot to finish level 1", finished, LEVEL_TIMEOUT)
        vibrations_merged(driver)
        wait_for("the save to reach IndexedDB", lambda: driver.execute_script(
            "var s = Module.hordeStorage; return s.loaded && !s.busy && !s.again && s.flushes > 0"), 20)
        print("ok: level 1 won by the bot offline in %.0f s" % (time.time() - started))
        console_quiet(driver.get_log("browser"))
        set_network(driver, server, online=True)
        new_build_takes_over(driver, server, folder)

        load(driver, base)
        game = query(driver, "game")
        check(game["level"] == 2, "a reload finds the stored level 2 (got %s)" % game.get("level"))
        # The bot's last frames may still add the level's reward after the last look.
        check(game["money"] >= last["money"] > 0 and game["gradesLevel"] == last["gradesLevel"],
              "and the money earned and the upgrades (%s, %s; last seen in play %s, %s)"
              % (game["money"], game["gradesLevel"], last["money"], last["gradesLevel"]))

        lose_graphics(driver)

        print("frame counter on level 1 at %dx%d, 4 s into the bot's play: %s" % (WIDTH, HEIGHT, counter["label"]))
        figures = [(level, measure(driver, base, level)) for level in args.measure]
        if figures:
            print("| level | fps | frame ms |\n|---|---|---|")
            for level, measured in figures:
                if measured:
                    print("| %s | %.0f | %.1f |" % (level, measured[0], measured[1]))
        if fps:
            browser = statistics.median(fps)
            native = native_fps(args.fps, profile)
            print("fps of level 1 at %dx%d: browser %.1f (median of %s), native %.1f, browser/native %.2f"
                  % (WIDTH, HEIGHT, browser, fps, native, browser / native))
    except Failure as failure:
        print("FAILED:", failure)
        for entry in driver.get_log("browser")[-30:]:
            print("  console:", entry["message"][:300])
        return 1
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("browser test: all passed; pictures in", folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
