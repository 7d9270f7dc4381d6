#!/usr/bin/env python3
"""Writes assets/levels/levelNN.json from the compact level descriptions at the end of this file.

    python3 tools/make_levels.py [ROOT]     (ROOT defaults to the repository holding this script)

Edit a level's line below, run this, then `horde-rise --validate` and the bot
(tests/scripts/bot_wins_every_level.sh) before committing the regenerated files."""
import json, os, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

W = "templates/world/"
C = "templates/characters/"


def floor(n, scale, children):
    kids = []
    for kind, x, *rest in children:
        if kind == "ladder":
            kids.append({"template": W + "ladder.json", "name": None, "position": [x, 0, 0]})
        elif kind == "wall":
            count = rest[0]
            kids.append({"template": W + "breaking_wall.json", "name": None, "position": [x, 0, 0],
                         "overrides": {":BreakingWall": {"Count": count},
                                       "Label/Panel/Text:Text": {"text": f"0/{count}"}}})
        elif kind == "building":
            kids.append({"template": W + "building_floor.json", "name": None, "position": [x, 0, 0]})
    return {"template": W + "floor.json", "name": f"Floor{n}", "position": [0, 4.0 * (n - 1), 0],
            "children": kids,
            "overrides": {"Platform": {"position": [0.0, 0, 0], "scale": [scale, 1, 1]}}}


def name_children(objs):
    counts = {}
    for o in objs:
        base = {"ladder.json": "Ladder", "breaking_wall.json": "Wall", "building_floor.json": "Building"}
        for c in o.get("children", []):
            b = base[c["template"].split("/")[-1]]
            counts[b] = counts.get(b, 0) + 1
            c["name"] = f"{b}{counts[b]}"


def build(num, title, fog, scale, floors, player_x, zombies, enemies, trader=None, pipes=(), exit=None):
    children = [{"template": W + "camera_rig.json", "name": "CameraRig"},
                {"template": W + "backdrop.json", "name": "Backdrop"}]
    fl = [floor(i + 1, scale, kids) for i, kids in enumerate(floors)]
    name_children(fl)
    children += fl
    for i, (x, f, right) in enumerate(pipes):
        p = {"template": W + "pipe.json", "name": f"Pipe{i + 1}", "position": [x, 4.0 * (f - 1), 0]}
        if right:
            p["overrides"] = {"Body": {"rotation": [0, 180, 0]}, "Down/Exit": {"position": [1.7, 0, 0]},
                              "Up/Exit": {"position": [1.7, 0, 0]}}
        children.append(p)
    if trader:
        children.append({"template": W + "trader_stand.json", "name": "Trader",
                         "position": [trader[0], 4.0 * (trader[1] - 1), 0]})
    if exit:
        children.append({"template": W + "exit.json", "name": "Exit", "position": [exit[0], 4.0 * (exit[1] - 1), 0]})
    children.append({"template": C + "player.json", "name": "Player", "position": [player_x, 0.0, 0]})
    for i in range(zombies):
        children.append({"template": C + "zombie.json", "name": f"Zombie{i + 1}",
                         "position": [round(player_x - 1.2 - 0.8 * i, 2), 0.0, 0]})
    n_enemy = n_big = 0
    for x, f, reach, *big in enemies:
        if big:
            n_big += 1
            o = {"template": C + "big_enemy.json", "name": f"BigEnemy{n_big}"}
        else:
            n_enemy += 1
            o = {"template": C + "enemy.json", "name": f"Enemy{n_enemy}"}
        o["position"] = [x, 4.0 * (f - 1), 0]
        o["overrides"] = {"WayPointLeft": {"position": [-reach, 0, 0]}, "WayPointRight": {"position": [reach, 0, 0]}}
        if big:
            o["overrides"][":BigEnemy"] = {"XPPerUnit": 300}
        children.append(o)
    root = {"name": f"Level{num:02d} {title}",
            "components": [{"type": "Level", "skybox": f"templates/world/materials/sky{num:02d}.json",
                            "fogColor": fog, "ZombieTemplate": C + "zombie.json"},
                           {"type": "ZombieHandler", "zombieSpawnAnimation": C + "spawn_zombie.json"},
                           {"type": "XPHandler"}],
            "children": children}
    with open(f"{ROOT}/assets/levels/level{num:02d}.json", "w") as out:
        out.write(json.dumps({"type": "Template", "root": root}, indent=1) + "\n")


B = "big"
# Floor half widths: scale 16 * s / 2.
build(1, "First Bite", "#E6C3A6", 4.0, [[]], -28, 2,
      [(-16, 1, 2), (-2, 1, 2), (12, 1, 2), (26, 1, 2)])
build(2, "Going Up", "#BFD9EA", 2.5, [[("ladder", 17)], []], -16, 2,
      [(-10, 1, 1.5), (1, 1, 3), (10, 1, 2), (12, 2, 3), (3, 2, 3), (-6, 2, 3), (-15, 2, 2)])
build(3, "Down the Drain", "#A8CFA0", 2.5, [[], []], -16, 2,
      [(-10, 1, 1.5), (0, 1, 3), (9, 1, 2), (12, 2, 3), (3, 2, 3), (-6, 2, 3), (-15, 2, 2)],
      pipes=[(17, 1, False)])
build(4, "Brick by Brick", "#D99A7A", 2.75, [[("wall", 4, 3), ("ladder", 20)], []], -18, 2,
      [(-11, 1, 2), (-4, 1, 1.5), (10, 1, 2), (15, 1, 1.5), (14, 2, 3), (5, 2, 3), (-5, 2, 3), (-15, 2, 2)])
build(5, "Shopkeeper", "#F0D7A8", 2.75, [[("ladder", 20)], []], -18, 2,
      [(-11, 1, 2), (-3, 1, 3), (5, 1, 3), (12, 1, 2), (17, 1, 1), (5, 2, 3), (-4, 2, 3), (-13, 2, 3),
       (-19, 2, 1)],
      trader=(16, 2))
build(6, "House Call", "#2E3A5E", 2.75, [[("building", 8), ("ladder", 20)], [("building", -2)]], -18, 3,
      [(-11, 1, 3), (-2, 1, 3), (13, 1, 2), (17, 1, 1), (14, 2, 3), (6, 2, 2), (-7, 2, 3), (-12, 2, 2),
       (-18, 2, 1)])
build(7, "The Brute", "#B86B5A", 2.75, [[("ladder", 20)], []], -18, 3,
      [(-9, 1, 3), (0, 1, 2), (4, 1, 1), (10, 1, 2), (15, 1, 2), (14, 2, 2), (7, 2, 2), (1, 2, 4, B), (-7, 2, 2),
       (-12, 2, 2), (-18, 2, 1)],
      trader=(-14, 1))
build(8, "Way Out", "#90CFCB", 2.75, [[("ladder", 20)], [("ladder", -20)], []], -18, 3,
      [(-10, 1, 3), (-2, 1, 2), (5, 1, 2), (11, 1, 2), (16, 1, 1), (13, 2, 3), (5, 2, 3), (-4, 2, 3),
       (-8, 2, 1), (-12, 2, 2), (-17, 2, 1),
       (-8, 3, 2), (0, 3, 3), (8, 3, 3), (16, 3, 2)],
      exit=(-17, 3))
build(9, "Crossroads", "#7AB8A8", 2.75, [[("wall", 2, 3), ("ladder", 19)], [], []], -18, 3,
      [(-10, 1, 2), (-5, 1, 2), (8, 1, 3), (14, 1, 2), (12, 2, 3), (3, 2, 3), (-6, 2, 3), (-13, 2, 2, B),
       (-10, 3, 3), (0, 3, 3), (10, 3, 3)],
      trader=(-14, 1), pipes=[(-19, 2, True)])
build(10, "Block Party", "#7E8F9C", 2.75,
      [[("building", 8), ("ladder", 19)], [("wall", 0, 3), ("ladder", -19)], [("building", 6)]], -18, 3,
      [(-8, 1, 3), (0, 1, 2), (3, 1, 1), (14, 1, 2), (13, 2, 3), (9, 2, 1), (4, 2, 2), (-7, 2, 3), (-13, 2, 3),
       (-12, 3, 3), (-3, 3, 3, B), (14, 3, 3)],
      trader=(-14, 1))
build(11, "High Rise", "#E08A74", 2.75, [[("ladder", 19)], [], [("ladder", 19), ("wall", 6, 3)], []], -16, 4,
      [(-6, 1, 3), (4, 1, 3), (13, 1, 3), (12, 2, 3), (2, 2, 2), (-2, 2, 1), (-8, 2, 3), (-12, 3, 3),
       (-3, 3, 3), (14, 3, 2, B), (12, 4, 3), (2, 4, 2), (-2, 4, 1), (-8, 4, 3)],
      trader=(-14, 1), pipes=[(-19, 2, True)], exit=(-18, 4))
build(12, "Night of the Horde", "#1F2940", 3.0,
      [[("building", 3), ("wall", 15, 2), ("ladder", 21)], [], [("wall", -4, 3), ("building", 10), ("ladder", 21)], []],
      -18, 4,
      [(-10, 1, 2), (-4, 1, 2), (9, 1, 2), (12, 1, 1), (14, 2, 3), (4, 2, 3, B), (-6, 2, 3), (-14, 2, 3),
       (-12, 3, 3, B), (3, 3, 3), (16, 3, 3), (14, 4, 3), (4, 4, 3), (-8, 4, 3)],
      trader=(-16, 1), pipes=[(-21, 2, True)], exit=(-20, 4))
