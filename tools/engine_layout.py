#!/usr/bin/env python3
"""Sorts each engine module's headers into its public interface and its internals.

Rule: a header of engine/<module>/ is public when code outside the engine (game/, app/, fuzz/)
includes it, or when a public header includes it (of any module, so the closure is taken);
every other header is internal and lives in engine/<module>/internal/. Headers below other
sub-folders (the platform backends) stay where they are, but their includes count like any
other header's. The script moves headers both ways with git mv, rewrites every mention of a
moved header's path in the tree (includes, docs), and changes nothing on a tree already sorted.

Usage: tools/engine_layout.py [--dry-run]   (from anywhere inside the repository)
"""
import argparse
import re
import subprocess
import sys
from collections import deque
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUTSIDE = ("game", "app", "fuzz")  # code that may see only the public headers
REWRITTEN = ("engine", "game", "app", "tests", "bench", "fuzz", "tools", "docs")
SOURCE_SUFFIXES = {".h", ".cpp"}
TEXT_SUFFIXES = SOURCE_SUFFIXES | {".md", ".txt", ".py", ".sh", ".cmake"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
ENGINE_PATH = re.compile(r"(?<![\w/.])engine/\w+/(?:internal/)?\w+\.h\b")


def tree_files(folders, suffixes):
    for folder in folders:
        base = ROOT / folder
        if base.is_dir():
            yield from (p for p in sorted(base.rglob("*")) if p.is_file() and p.suffix in suffixes)


def rel(path):
    return path.relative_to(ROOT).as_posix()


class Header:
    """One header, known by its module and name wherever it sits now."""

    def __init__(self, path, module=None):
        self.path = path
        self.module = module  # None: a header that never moves
        self.public = False

    def wanted(self):
        if self.module is None:
            return rel(self.path)
        folder = f"engine/{self.module}" if self.public else f"engine/{self.module}/internal"
        return f"{folder}/{self.path.name}"


def collect_headers():
    """Maps every spelling of an engine header's path (public or internal) to its Header."""
    by_spelling = {}
    for module_dir in sorted(p for p in (ROOT / "engine").iterdir() if p.is_dir()):
        module = module_dir.name
        for path in sorted(module_dir.rglob("*")):
            if not path.is_file() or path.suffix != ".h":
                continue
            depth = path.relative_to(module_dir).parts
            movable = len(depth) == 1 or (len(depth) == 2 and depth[0] == "internal")
            if not movable:
                by_spelling[rel(path)] = Header(path)
                continue
            spellings = [f"engine/{module}/{path.name}", f"engine/{module}/internal/{path.name}"]
            if any(s in by_spelling for s in spellings):
                sys.exit(f"engine_layout: {path.name} is both public and internal in engine/{module}")
            header = Header(path, module)
            for spelling in spellings:
                by_spelling[spelling] = header
    return by_spelling


def engine_includes(path, by_spelling):
    text = path.read_text(encoding="utf-8")
    found = []
    for name in INCLUDE.findall(text):
        if name in by_spelling:
            found.append(by_spelling[name])
        elif "/" not in name and path.is_relative_to(ROOT / "engine") and (path.parent / name).exists():
            sys.exit(f"engine_layout: {rel(path)} includes \"{name}\" by a relative path; "
                     f"write it from the tree's root (engine/<module>/{name})")
    return found


def mark_public(by_spelling):
    headers = {id(h): h for h in by_spelling.values()}.values()
    queue = deque()
    for path in tree_files(OUTSIDE, SOURCE_SUFFIXES):
        queue.extend(engine_includes(path, by_spelling))
    while queue:
        header = queue.popleft()
        if not header.public:
            header.public = True
            queue.extend(engine_includes(header.path, by_spelling))
    return list(headers)


def move(headers, dry_run):
    moved = {}
    for header in headers:
        target = ROOT / header.wanted()
        if target == header.path:
            continue
        moved[rel(header.path)] = header.wanted()
        if not dry_run:
            target.parent.mkdir(exist_ok=True)
            subprocess.run(["git", "mv", rel(header.path), header.wanted()], cwd=ROOT, check=True)
            old_folder = header.path.parent
            if old_folder.name == "internal" and not any(old_folder.iterdir()):
                old_folder.rmdir()
    return moved


def rewrite(by_spelling, dry_run):
    """Spells every mention of an engine header by where the header now belongs."""
    changed = []
    text_files = list(tree_files(REWRITTEN, TEXT_SUFFIXES)) + sorted(ROOT.glob("*.md"))
    for path in text_files:
        text = path.read_text(encoding="utf-8")

        def wanted(match):
            header = by_spelling.get(match.group(0))
            return header.wanted() if header else match.group(0)

        new = ENGINE_PATH.sub(wanted, text)
        if new != text:
            changed.append(rel(path))
            if not dry_run:
                path.write_text(new, encoding="utf-8")
    return changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dry-run", action="store_true", help="report what would change, change nothing")
    args = parser.parse_args()

    by_spelling = collect_headers()
    headers = mark_public(by_spelling)
    changed = rewrite(by_spelling, args.dry_run)  # before moving: the files are read where they are
    moved = move(headers, args.dry_run)

    print(f"{'module':<12} {'public':>6} {'internal':>8}")
    for module in sorted({h.module for h in headers if h.module}):
        own = [h for h in headers if h.module == module]
        public = sum(h.public for h in own)
        print(f"{module:<12} {public:>6} {len(own) - public:>8}")
    fixed = [h for h in headers if h.module is None]
    if fixed:
        print(f"left in place (below module sub-folders): {len(fixed)}")
    verb = "would move" if args.dry_run else "moved"
    print(f"{verb} {len(moved)} headers, {'would rewrite' if args.dry_run else 'rewrote'} "
          f"{len(changed)} files")
    for old, new in sorted(moved.items()):
        print(f"  {old} -> {new}")


if __name__ == "__main__":
    main()
