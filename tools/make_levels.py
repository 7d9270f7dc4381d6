#!/usr/bin/env python3
"""Writes assets/levels/levelNN.json, each level's sky and back-wall materials, the stress level
and the level list from the compact level descriptions at the end of this file.

    python3 tools/make_levels.py [ROOT]     (ROOT defaults to the repository holding this script)

Edit a level's line below, run this, then `horde-rise --validate`, the bots
(tests/scripts/bot_wins_every_level.sh, tools/novice_table.py) before committing the regenerated
files. A level whose start a guard can see is refused here."""
import json, os, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

W = "templates/world/"
C = "templates/characters/"
MATERIALS = W + "materials/"
FLOOR_HEIGHT = 4.0
# A guard's sight reaches 7 units along its floor (the enemy's "Sight" box); a guard on the start
# floor keeps this far from the start even at the end of its patrol.
START_CLEARANCE = 10.0

# The back-wall colours, muted so that the violet monster, the green horde and the blue soldiers
# all stand out on every one of them.
WALLS = {"concrete": "#8E8A82", "sand": "#B8A27A", "teal": "#6F8580", "brick": "#9C5B45", "cream": "#C9BB9B",
         "charcoal": "#4A4650", "clay": "#A86F52", "pale": "#A9A9A6", "ochre": "#A88B4A", "rose": "#A8787A",
         "taupe": "#8A7A6A", "night": "#3E3A46", "plaster": "#BFB3A5", "khaki": "#9A9470",
         "slate": "#5E6268", "stone": "#7C766C"}
# Props: (template, whether it hangs on the back wall).
PROPS = {"crate": False, "barrel": False, "lamp": False, "cone": False,
         "poster": True, "window": True, "vent": True, "wall_pipe": True, "neon": True}


def write(path, text):
    with open(f"{ROOT}/assets/{path}", "w") as out:
        out.write(text)


def floor(n, scale, children, wall, props, busy):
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
    # Scenery every 6 units along the floor, kinds in turn, kept clear of anything a player
    # has to read (ladders, pipes, walls, buildings, the trader, the exit).
    half = 8.0 * scale
    x, i = -half + 3.0, n
    while x < half - 2.5:
        if all(abs(x - b) > 2.2 for b in busy):
            kids.append({"template": W + f"props/{props[i % len(props)]}.json", "name": None, "position": [x, 0, 0]})
            i += 1
        x += 6.0
    return {"template": W + "floor.json", "name": f"Floor{n}", "position": [0, FLOOR_HEIGHT * (n - 1), 0],
            "children": kids,
            "overrides": {"Platform": {"position": [0.0, 0, 0], "scale": [scale, 1, 1]},
                          "Platform/BackWall:MeshRenderer": {"material": MATERIALS + f"wall_{wall}.json"}}}


def name_children(objs):
    counts = {}
    base = {"ladder.json": "Ladder", "breaking_wall.json": "Wall", "building_floor.json": "Building"}
    for o in objs:
        for c in o.get("children", []):
            b = base.get(c["template"].split("/")[-1], "Prop")
            counts[b] = counts.get(b, 0) + 1
            c["name"] = f"{b}{counts[b]}"


def start_horde(player_x, start_floor, zombies, scale):
    # A small horde behind the player; a big one spread from the floor's end to a little ahead of
    # the player (still far from the first guard), so that it reads as a crowd.
    first = -8.0 * scale + 0.8  # inside the floor's end cap
    if zombies <= 6:
        gap = min(0.8, (player_x - 1.2 - first) / max(zombies - 1, 1))
        xs = [player_x - 1.2 - gap * i for i in range(zombies)]
    else:
        last = player_x + 5.0
        xs = [last - (last - first) * i / (zombies - 1) for i in range(zombies)]
    return [{"template": C + "zombie.json", "name": f"Zombie{i + 1}",
             "position": [round(x, 2), FLOOR_HEIGHT * (start_floor - 1), 0]} for i, x in enumerate(xs)]


def check_start(name, player_x, start_floor, enemies):
    for x, f, reach, *_ in enemies:
        if f == start_floor and abs(x - player_x) - reach < START_CLEARANCE:
            sys.exit(f"{name}: the guard at x={x} on floor {f} (patrol {reach}) comes within "
                     f"{abs(x - player_x) - reach:.1f} of the start at x={player_x}; keep {START_CLEARANCE}")


def level_root(name, sky, fog, children):
    return {"name": name,
            "components": [{"type": "Level", "skybox": sky, "fogColor": fog, "ZombieTemplate": C + "zombie.json"},
                           {"type": "ZombieHandler", "zombieSpawnAnimation": C + "spawn_zombie.json"},
                           {"type": "XPHandler"}],
            "children": children}


def build(num, title, look, scale, floors, player_x, zombies, enemies, trader=None, pipes=(), exit=None,
          start_floor=1):
    sky_top, sky_bottom, fog, wall, props = look
    name = f"Level{num:02d} {title}"
    check_start(name, player_x, start_floor, enemies)
    write(f"templates/world/materials/sky{num:02d}.json",
          json.dumps({"type": "Material", "shader": "Sky", "color": "#FFFFFF",
                      "colors": {"_TopColor": sky_top, "_BottomColor": sky_bottom}}) + "\n")
    children = [{"template": W + "camera_rig.json", "name": "CameraRig"},
                {"template": W + "backdrop.json", "name": "Backdrop"}]
    busy = {}
    for i, kids in enumerate(floors):
        busy.setdefault(i + 1, []).extend(k[1] for k in kids)
        busy.setdefault(i + 2, []).extend(k[1] for k in kids if k[0] == "ladder")  # where it arrives
    for x, f, right in pipes:
        busy.setdefault(f, []).append(x)
        busy.setdefault(f + 1, []).append(x)
    for piece in (trader, exit):
        if piece:
            busy.setdefault(piece[1], []).append(piece[0])
    fl = [floor(i + 1, scale, kids, wall, props, busy.get(i + 1, [])) for i, kids in enumerate(floors)]
    name_children(fl)
    children += fl
    for i, (x, f, right) in enumerate(pipes):
        p = {"template": W + "pipe.json", "name": f"Pipe{i + 1}", "position": [x, FLOOR_HEIGHT * (f - 1), 0]}
        if right:
            p["overrides"] = {"Body": {"rotation": [0, 180, 0]}, "Down/Exit": {"position": [1.7, 0, 0]},
                              "Up/Exit": {"position": [1.7, 0, 0]}}
        children.append(p)
    if trader:
        children.append({"template": W + "trader_stand.json", "name": "Trader",
                         "position": [trader[0], FLOOR_HEIGHT * (trader[1] - 1), 0]})
    if exit:
        children.append({"template": W + "exit.json", "name": "Exit",
                         "position": [exit[0], FLOOR_HEIGHT * (exit[1] - 1), 0]})
    children.append({"template": C + "player.json", "name": "Player",
                     "position": [player_x, FLOOR_HEIGHT * (start_floor - 1), 0]})
    children += start_horde(player_x, start_floor, zombies, scale)
    n_enemy = n_big = 0
    for x, f, reach, *big in enemies:
        if big:
            n_big += 1
            o = {"template": C + "big_enemy.json", "name": f"BigEnemy{n_big}"}
        else:
            n_enemy += 1
            o = {"template": C + "enemy.json", "name": f"Enemy{n_enemy}"}
        o["position"] = [x, FLOOR_HEIGHT * (f - 1), 0]
        o["overrides"] = {"WayPointLeft": {"position": [-reach, 0, 0]}, "WayPointRight": {"position": [reach, 0, 0]}}
        if big:
            o["overrides"][":BigEnemy"] = {"XPPerUnit": 300}
        children.append(o)
    root = level_root(name, MATERIALS + f"sky{num:02d}.json", fog, children)
    write(f"levels/level{num:02d}.json", json.dumps({"type": "Template", "root": root}, indent=1) + "\n")
    return f"levels/level{num:02d}.json"


def squads(floor_number, x_from, x_to, step, size, reach=1.0, gap=1.2, brutes=0):
    """Guards in squads of `size` standing `gap` apart, one squad every `step` units; the last
    `brutes` of each squad are big enemies (melee: they thin the horde, not the player)."""
    out, x = [], x_from
    while x <= x_to + 1e-6:
        out += [(round(x + gap * k, 2), floor_number, reach, *([B] if k >= size - brutes else []))
                for k in range(size)]
        x += step
    return out


def build_stress():
    """1,000 zombies over the left of four floors chasing the player, a handful of guards at the
    far end of the top floor to walk to: the horde at scale, outside the level cycle
    (--level stress)."""
    scale, floors = 5.0, 4
    ladders = [[("ladder", 36)], [("ladder", -36)], [("ladder", 36)], []]
    fl = [floor(i + 1, scale, kids, "stone", ["window", "crate"], [k[1] for k in kids])
          for i, kids in enumerate(ladders)]
    name_children(fl)
    children = [{"template": W + "camera_rig.json", "name": "CameraRig"},
                {"template": W + "backdrop.json", "name": "Backdrop"}] + fl
    player_x = -30.0
    children.append({"template": C + "player.json", "name": "Player", "position": [player_x, 0.0, 0]})
    per_floor = 1000 // floors
    for i in range(1000):
        f, k = divmod(i, per_floor)
        children.append({"template": C + "zombie.json", "name": f"Zombie{i + 1}",
                         "position": [round(-36 + 46 * (k + 0.5) / per_floor, 2), FLOOR_HEIGHT * f, 0]})
    for i, x in enumerate((26, 31, 36)):  # clear of the zombies, who would otherwise end the level
        children.append({"template": C + "enemy.json", "name": f"Enemy{i + 1}", "position": [x, FLOOR_HEIGHT * 3, 0],
                         "overrides": {"WayPointLeft": {"position": [-1, 0, 0]},
                                       "WayPointRight": {"position": [1, 0, 0]}}})
    write(f"templates/world/materials/sky_stress.json",
          json.dumps({"type": "Material", "shader": "Sky", "color": "#FFFFFF",
                      "colors": {"_TopColor": "#20122E", "_BottomColor": "#B04A3A"}}) + "\n")
    root = level_root("LevelStress The Thousand", MATERIALS + "sky_stress.json", "#6A3A3A", children)
    write("levels/stress.json", json.dumps({"type": "Template", "root": root}) + "\n")
    write("config/stress_level.json", json.dumps({"type": "LevelsDataSO", "Levels": ["levels/stress.json"]}, indent=2) + "\n")


for wall, colour in WALLS.items():
    write(f"templates/world/materials/wall_{wall}.json", json.dumps({"type": "Material", "shader": "Lit", "color": colour}) + "\n")

B = "big"
LEVELS = []
# Looks: sky top, sky bottom, fog, back wall, props. Floor half widths: scale 16 * s / 2.
LEVELS.append(build(1, "First Bite", ("#5E8FD6", "#F2C9A0", "#E6C3A6", "concrete", ["crate", "poster"]), 4.0, [[]], -28, 2,
      [(-16, 1, 2), (-2, 1, 2), (12, 1, 2), (26, 1, 2)]))
LEVELS.append(build(2, "Going Up", ("#3F7FD9", "#BFE3F5", "#BFD9EA", "sand", ["window", "barrel"]), 2.5, [[("ladder", 17)], []], -17, 2,
      [(-5, 1, 1.5), (4, 1, 2), (11, 1, 1.5), (12, 2, 3), (3, 2, 3), (-6, 2, 3), (-15, 2, 2)]))
LEVELS.append(build(3, "Down the Drain", ("#2E5E4E", "#B9E3A8", "#A8CFA0", "teal", ["wall_pipe", "vent"]), 2.5, [[], []], -17, 2,
      [(-5, 1, 1.5), (3, 1, 2), (10, 1, 2), (12, 2, 3), (3, 2, 3), (-6, 2, 3), (-15, 2, 2)],
      pipes=[(17, 1, False)]))
LEVELS.append(build(4, "Brick by Brick", ("#3B2F6B", "#F29E6B", "#D99A7A", "brick", ["poster", "crate"]), 2.75, [[("wall", 4, 3), ("ladder", 20)], []], -19, 2,
      [(-7, 1, 1.5), (-1, 1, 1), (10, 1, 2), (15, 1, 1.5), (14, 2, 3), (5, 2, 3), (-5, 2, 3), (-15, 2, 2)]))
LEVELS.append(build(5, "Shopkeeper", ("#6A8FD0", "#FFE2A8", "#F0D7A8", "cream", ["window", "lamp"]), 2.75, [[("ladder", 20)], []], -19, 2,
      [(-7, 1, 2), (0, 1, 2), (6, 1, 2), (12, 1, 2), (17, 1, 1), (5, 2, 3), (-4, 2, 3), (-13, 2, 3),
       (-19, 2, 1)],
      trader=(16, 2)))
LEVELS.append(build(6, "House Call", ("#0E1633", "#3C4C7A", "#2E3A5E", "charcoal", ["lamp", "neon"]), 2.75, [[("building", 8), ("ladder", 20)], [("building", -2)]], -19, 3,
      [(-6, 1, 2), (0, 1, 2), (13, 1, 2), (17, 1, 1), (14, 2, 3), (6, 2, 2), (-7, 2, 3), (-12, 2, 2),
       (-18, 2, 1)]))
LEVELS.append(build(7, "The Brute", ("#4A1F2E", "#E07A5F", "#B86B5A", "clay", ["barrel", "vent"]), 2.75, [[("ladder", 20)], []], -19, 3,
      [(-6, 1, 2), (0, 1, 2), (4, 1, 1), (10, 1, 2), (15, 1, 2), (14, 2, 2), (7, 2, 2), (1, 2, 4, B), (-7, 2, 2),
       (-12, 2, 2), (-18, 2, 1)],
      trader=(-14, 1)))
LEVELS.append(build(8, "Way Out", ("#1E5F74", "#A8E6E2", "#90CFCB", "pale", ["cone", "wall_pipe"]), 2.75, [[("ladder", 20)], [("ladder", -20)], []], -19, 3,
      [(-6, 1, 2), (0, 1, 2), (6, 1, 2), (11, 1, 2), (16, 1, 1), (13, 2, 3), (5, 2, 3), (-4, 2, 3),
       (-8, 2, 1), (-12, 2, 2), (-17, 2, 1),
       (-8, 3, 2), (0, 3, 3), (8, 3, 3), (16, 3, 2)],
      exit=(-17, 3)))
LEVELS.append(build(9, "Crossroads", ("#16343A", "#8FCFC3", "#7AB8A8", "ochre", ["crate", "window"]), 2.75, [[("wall", 2, 3), ("ladder", 19)], [], []], -19, 3,
      [(-7, 1, 2), (-3, 1, 1), (8, 1, 3), (14, 1, 2), (12, 2, 3), (3, 2, 3), (-6, 2, 3), (-13, 2, 2, B),
       (-10, 3, 3), (0, 3, 3), (10, 3, 3)],
      trader=(-14, 1), pipes=[(-19, 2, True)]))
LEVELS.append(build(10, "Block Party", ("#2F3A45", "#8FA3B3", "#7E8F9C", "rose", ["poster", "barrel"]), 2.75,
      [[("building", 8), ("ladder", 19)], [("wall", 0, 3), ("ladder", -19)], [("building", 6)]], -19, 3,
      [(-7, 1, 2), (0, 1, 2), (3, 1, 1), (14, 1, 2), (13, 2, 3), (9, 2, 1), (4, 2, 2), (-7, 2, 3), (-13, 2, 3),
       (-12, 3, 3), (-3, 3, 3, B), (14, 3, 3)],
      trader=(-14, 1)))
LEVELS.append(build(11, "High Rise", ("#44307A", "#FF9A76", "#E08A74", "taupe", ["vent", "lamp"]), 2.75, [[("ladder", 19)], [], [("ladder", 19), ("wall", 6, 3)], []], -19, 4,
      [(-6, 1, 3), (4, 1, 3), (13, 1, 3), (12, 2, 3), (2, 2, 2), (-2, 2, 1), (-8, 2, 3), (-12, 3, 3),
       (-3, 3, 3), (14, 3, 2, B), (12, 4, 3), (2, 4, 2), (-2, 4, 1), (-8, 4, 3)],
      trader=(-14, 1), pipes=[(-19, 2, True)], exit=(-18, 4)))
LEVELS.append(build(12, "Night of the Horde", ("#05070F", "#27344F", "#1F2940", "night", ["neon", "lamp"]), 3.0,
      [[("building", 3), ("wall", 15, 2), ("ladder", 21)], [], [("wall", -4, 3), ("building", 10), ("ladder", 21)], []],
      -21, 4,
      [(-8, 1, 2), (-4, 1, 1), (9, 1, 2), (12, 1, 1), (14, 2, 3), (4, 2, 3, B), (-6, 2, 3), (-14, 2, 3),
       (-12, 3, 3, B), (3, 3, 3), (16, 3, 3), (14, 4, 3), (4, 4, 3), (-8, 4, 3)],
      trader=(-16, 1), pipes=[(-21, 2, True)], exit=(-20, 4)))

# From here on the levels are built to a bigger horde: squads of guards to convert, wider floors.
LEVELS.append(build(13, "Two Brutes", ("#2B4C7E", "#F6D8AE", "#D8C3A0", "plaster", ["crate", "cone"]), 3.0,
      [[("ladder", 21)], [("ladder", -21)], []], -21, 4,
      [(-4, 3, 1), (-9, 1, 2), (-4, 1, 1), (6, 1, 2), (14, 1, 2), (16, 2, 2), (8, 2, 3, B), (0, 2, 2), (-8, 2, 3, B),
       (-15, 2, 2), (-10, 3, 3), (2, 3, 3), (12, 3, 3)],
      trader=(-15, 1)))
LEVELS.append(build(14, "Downhill", ("#FFB36B", "#FFE8C8", "#F2CFA4", "taupe", ["lamp", "vent"]), 3.0,
      [[], [("ladder", -21)], [("ladder", 21)], []], -21, 4,
      [(10, 3, 1), (-8, 2, 1), (-9, 4, 2), (-3, 4, 1), (6, 4, 2), (14, 4, 2), (14, 3, 3), (5, 3, 2), (-4, 3, 3), (-13, 3, 2),
       (-12, 2, 3), (-3, 2, 2), (6, 2, 3, B), (14, 2, 2), (15, 1, 3), (4, 1, 3), (-8, 1, 3)],
      pipes=[(21, 1, False)], start_floor=4))
LEVELS.append(build(15, "Wall of Six", ("#3D2C5C", "#E8A0A8", "#C88A92", "khaki", ["poster", "window"]), 3.0,
      [[("ladder", 21)], [("wall", 2, 6), ("ladder", -21)], []], -21, 7,
      [(3, 3, 1), (-4, 3, 1), (-9, 1, 2), (-5, 1, 1), (3, 1, 2), (7, 1, 1), (14, 1, 2), (16, 2, 2), (10, 2, 2), (6, 2, 1),
       (-6, 2, 2), (-12, 2, 3), (-16, 2, 1), (-10, 3, 3), (0, 3, 3), (11, 3, 3)],
      trader=(-16, 1)))
LEVELS.append(build(16, "Main Street", ("#4F86C6", "#DDEBF7", "#B9CCE0", "brick", ["barrel", "lamp"]), 6.0,
      [[("building", 20)]], -44, 6,
      squads(1, -32, 40, 15, 2, 1.0, 1.6) + [(36, 1, 1)], trader=(-4, 1)))
LEVELS.append(build(17, "Pipeworks", ("#12343B", "#6FB7A8", "#5E9C90", "stone", ["wall_pipe", "vent"]), 3.0,
      [[], [], [], []], -21, 4,
      [(10, 3, 1), (-2, 4, 1), (-10, 2, 1), (0, 3, 1), (8, 4, 1), (-4, 4, 1), (-9, 1, 2), (-2, 1, 2), (8, 1, 2), (15, 1, 1), (14, 2, 3), (5, 2, 2), (-4, 2, 3), (-13, 2, 2),
       (-15, 3, 2), (-6, 3, 2), (4, 3, 3, B), (15, 3, 2), (-8, 4, 3), (2, 4, 3), (12, 4, 3)],
      trader=(12, 2), pipes=[(21, 1, False), (-21, 2, True), (21, 3, False)]))
LEVELS.append(build(18, "Tower", ("#1B2A4A", "#7FA7D9", "#6D8CB8", "cream", ["window", "barrel"]), 2.75,
      [[("ladder", 19)], [("ladder", -19)], [("ladder", 19)], [("ladder", -19)], []], -19, 4,
      [(6, 2, 1), (8, 5, 1), (-2, 3, 1), (-3, 4, 1), (7, 3, 1), (-2, 5, 1), (4, 1, 1), (7, 4, 1), (-3, 5, 1), (-7, 1, 2), (3, 1, 2), (12, 1, 2), (12, 2, 3), (2, 2, 2), (-8, 2, 3), (-8, 3, 3), (2, 3, 2),
       (12, 3, 3, B), (12, 4, 3), (2, 4, 2), (-8, 4, 3), (-8, 5, 3), (4, 5, 3)],
      trader=(-14, 1), exit=(14, 5)))
LEVELS.append(build(19, "Blackout", ("#040509", "#1C2338", "#161C2C", "charcoal", ["neon", "window"]), 3.0,
      [[("building", -6), ("wall", 10, 3), ("ladder", 21)], [("building", 4), ("ladder", -21)],
       [("wall", -8, 4), ("building", 8), ("ladder", 21)], []], -21, 5,
      [(-8, 2, 1), (10, 3, 1), (4, 2, 1), (-2, 3, 1), (0, 4, 1), (-4, 1, 1), (6, 3, 1), (-10, 4, 1), (9, 4, 1), (-10, 1, 1), (0, 1, 2), (14, 1, 2), (16, 2, 2), (8, 2, 3), (-4, 2, 3, B), (-14, 2, 3), (-14, 3, 2),
       (0, 3, 3), (14, 3, 2), (14, 4, 3), (4, 4, 3, B), (-6, 4, 3), (-15, 4, 2)],
      trader=(-16, 1), pipes=[(-21, 2, True)], exit=(-20, 4)))
LEVELS.append(build(20, "Brute Force", ("#6B1E1E", "#F2A65A", "#D08050", "slate", ["cone", "wall_pipe"]), 3.5,
      [[("ladder", 25)], [("ladder", -25)], []], -25, 6,
      [(6, 1, 1), (-10, 2, 1), (14, 2, 1), (10, 2, 1), (-18, 2, 1), (-2, 2, 1), (0, 3, 1), (12, 3, 1), (-12, 3, 1), (-11, 1, 2), (-6, 1, 1), (2, 1, 3, B), (14, 1, 2), (19, 1, 1), (18, 2, 3), (10, 2, 3, B), (2, 2, 2),
       (-6, 2, 3), (-14, 2, 3, B), (-20, 2, 1), (-16, 3, 3), (-8, 3, 2), (8, 3, 3, B), (18, 3, 3)],
      trader=(-20, 1)))
LEVELS.append(build(21, "Horde Rising", ("#5A2A4A", "#F0B27A", "#C98E6E", "sand", ["crate", "neon"]), 4.0,
      [[("ladder", 29)], [("ladder", -29)], [("ladder", 29)], []], -29, 40,
      squads(1, -17, 24, 10, 2, brutes=2) + squads(2, -24, 22, 10, 2, brutes=2) + squads(3, -24, 22, 10, 2, brutes=2) + squads(4, -20, 20, 11, 2, brutes=1),
      trader=(-24, 1), exit=(-31.5, 1)))
LEVELS.append(build(22, "The Swarm", ("#263B2E", "#C9D98A", "#A9B77A", "rose", ["lamp", "poster"]), 4.0,
      [[("ladder", 29)], [("building", 0), ("ladder", -29)], [("ladder", 29)], []], -29, 40,
      squads(1, -17, 24, 10, 2, brutes=2) + squads(2, -24, 22, 10, 2, brutes=2) + squads(3, -24, 22, 11, 2, brutes=1) + squads(4, -22, 22, 11, 2, brutes=1),
      trader=(-24, 1), exit=(-31.5, 1)))
LEVELS.append(build(23, "Siege", ("#3A4F6A", "#E9C46A", "#C9A85A", "clay", ["barrel", "vent"]), 4.0,
      [[("wall", 0, 8), ("ladder", 29)], [("ladder", -29)], [("wall", 4, 10), ("ladder", 29)], []], -29, 40,
      squads(1, -17, -5, 10, 2, brutes=2) + squads(1, 6, 24, 10, 2, brutes=2) + squads(2, -24, 22, 10, 2, brutes=2) + squads(3, -24, -4, 10, 2, brutes=1)
      + squads(3, 10, 22, 10, 2, brutes=1) + squads(4, -22, 22, 11, 2, brutes=1),
      trader=(-24, 1), exit=(-31.5, 1)))
LEVELS.append(build(24, "Last Stand", ("#0A0F1F", "#7A2E3A", "#5A2A34", "pale", ["lamp", "neon"]), 4.0,
      [[("building", -6), ("ladder", 29)], [("wall", 8, 6), ("ladder", -29)], [("building", 10), ("ladder", 29)], []],
      -29, 40,
      squads(1, -17, 24, 10, 2, brutes=2) + squads(2, -24, 22, 10, 2, brutes=2) + [(-14, 2, 3, B)] + squads(3, -24, 22, 12, 2, brutes=1)
      + [(2, 3, 3, B)] + squads(4, -22, 22, 14, 2, brutes=1),
      trader=(-24, 1), exit=(-31.5, 1)))

write("config/levels.json", json.dumps({"type": "LevelsDataSO", "Levels": LEVELS}, indent=2) + "\n")
build_stress()
