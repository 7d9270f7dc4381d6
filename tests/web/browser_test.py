#!/usr/bin/python3
"""The browser build in headless Chromium on a 390x844 touch screen (Debian's chromium,
chromium-driver and python3-selenium):

  1. the page loads and draws its start screen (the canvas is not blank);
  2. a tap starts the level and unlocks audio and vibration; a drag on the screen moves the player (Module.hordeQuery), and so
     does an arrow key; a turn to landscape keeps a portrait column; hiding the page pauses the
     frames and flushes the saves;
  3. the autoplay bot plays level 1 to a win, vibrating the success pattern, and the save is
     flushed to IndexedDB;
  4. a reload finds the stored level 2, with the money earned;
  5. losing the WebGL context stops the frames and asks for a reload;
  6. a screenshot of the play lands in BUILD_DIR/screenshot.png.

    browser_test.py BUILD_DIR [--fps NATIVE_BINARY]

With --fps it also prints level 1's frames per second, median over 10 s, in the browser and in
the native desktop build under Xvfb, and their ratio. Exits 0 when every check passed."""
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
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT = 390, 844
LEVEL_TIMEOUT = 300  # seconds of real time for the bot's level
SUCCESS_VIBRATION = [20, 60, 30]

# Recorded before the page runs, so the test sees every vibration the game asks for.
RECORD_VIBRATIONS = """
window.__vibrations = [];
navigator.vibrate = function (pattern) { window.__vibrations.push(pattern); return true; };
"""


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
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
    args = parser.parse_args()
    folder = os.path.abspath(args.build_dir)
    server = serve(folder)
    base = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="horde-web-")
    driver = open_browser(profile)
    try:
        load(driver, base)
        check(distinct_colours(driver.get_screenshot_as_png()) > 20, "the start screen is drawn (canvas not blank)")
        check(query(driver, "game")["screen"] == [WIDTH, HEIGHT], "the canvas fills the 390x844 screen")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        parsed = json.loads(manifest.get("data") or "{}")
        check(not manifest.get("errors") and parsed.get("name") == "Horde Rise" and parsed.get("display") ==
              "standalone" and parsed.get("orientation") == "portrait", "the manifest makes the page installable: %s"
              % (manifest.get("errors") or "parsed"))
        tap_to_start(driver)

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

        rotate_and_restore(driver)
        hide_and_show(driver)

        load(driver, base + "?autoplay=1&levels=1&seed=1")
        tap_to_start(driver, held=False)  # the bot taps the start screen itself
        started = time.time()
        fps = fps_samples(driver, 10) if args.fps else None
        time.sleep(max(0.0, started + 4 - time.time()))  # into the play
        with open(os.path.join(folder, "screenshot.png"), "wb") as f:
            f.write(driver.get_screenshot_as_png())
        last = {}

        def finished():
            game = query(driver, "game")
            if "money" in game:
                last.update(game)
            return not game["running"]
        wait_for("the bot to finish level 1", finished, LEVEL_TIMEOUT)
        check(SUCCESS_VIBRATION in driver.execute_script("return window.__vibrations"),
              "the win vibrated the success pattern")
        wait_for("the save to reach IndexedDB", lambda: driver.execute_script(
            "var s = Module.hordeStorage; return s.loaded && !s.busy && !s.again && s.flushes > 0"), 20)
        print("ok: level 1 won by the bot in %.0f s" % (time.time() - started))

        load(driver, base)
        game = query(driver, "game")
        check(game["level"] == 2, "a reload finds the stored level 2 (got %s)" % game.get("level"))
        # The bot's last frames may still add the level's reward after the last look.
        check(game["money"] >= last["money"] > 0 and game["gradesLevel"] == last["gradesLevel"],
              "and the money earned and the upgrades (%s, %s; last seen in play %s, %s)"
              % (game["money"], game["gradesLevel"], last["money"], last["gradesLevel"]))

        lose_graphics(driver)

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
    print("browser test: all passed; screenshot in", os.path.join(folder, "screenshot.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
