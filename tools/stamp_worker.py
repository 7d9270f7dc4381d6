#!/usr/bin/python3
"""Writes the browser build's offline worker: the template's `const BUILD = null;` line becomes
the build's version (a hash of every file it caches, so any change to the game, its assets or its
page makes a new version) and the list of those files, relative to the build folder.

    stamp_worker.py TEMPLATE OUTPUT BUILD_DIR FILE..."""
import hashlib
import json
import os
import sys

MARKER = "const BUILD = null;"


def main():
    template, output, root, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    names = sorted(os.path.relpath(f, root) for f in files)
    digest = hashlib.sha256()
    for name in names:
        with open(os.path.join(root, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    lines = [line for line in text.splitlines() if line.startswith(MARKER)]
    if len(lines) != 1:
        sys.exit("%s: expected one line starting with '%s'" % (template, MARKER))
    build = json.dumps({"version": digest.hexdigest()[:16], "files": names})
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        f.write(text.replace(lines[0], "const BUILD = %s;" % build))
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
