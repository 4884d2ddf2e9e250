#!/usr/bin/env python3
"""Writes the campaign's missions, their map settings and the rival tiers
(assets/balance/MissionListSO.json, MapConfigSO.json, AiConfigSO.json) and the tutorial
mission's (assets/tutorial) from the tables below and the maps in assets/maps. Tune the
tables, run this, then `realms check-balance`
and `realms sim --all`."""

import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
# The maps by the index in their file names (map_06_... is map 6), as the game numbers them.
MAPS = {int(m.group(1)): f for f in os.listdir(os.path.join(ASSETS, "maps"))
        if f.endswith(".json") and (m := re.match(r"map_(\d+)[_.]", f))}

# The mission map's marker looks after the locked one (art/icons.json, "mapMarkers").
MARKERS = 7

# Target kinds.
GOLD, WOOD, IRON, FOOD = 100, 200, 300, 400
GROW_GOLD, GROW_WOOD, GROW_IRON, GROW_FOOD = 500, 600, 700, 800
POPULATION, TAKEOVER, HOLDOUT = 900, 1000, 1100

# Rival tiers, weakest first: wait, create activity, move activity, max armies, start gold,
# gold per year, growth, region price factor, kinds (type, power, weight, cost).
VILLAGER, SWORDMAN, ARCHERS, BERSERK, WHITCH, MAGE, BOMBER, ARCHMAGE = 1, 2, 3, 4, 5, 6, 7, 8
TIERS = [
    (5, 3, 10, 3, 0, 500, 1.03, 40, [(VILLAGER, 80, 1.0, 700)]),
    (4, 3, 15, 4, 500, 700, 1.04, 45, [(VILLAGER, 100, 1.0, 700), (SWORDMAN, 220, 0.4, 1600)]),
    (4, 4, 20, 5, 800, 900, 1.05, 50, [(VILLAGER, 100, 1.0, 700), (SWORDMAN, 250, 0.5, 1500)]),
    (3, 4, 25, 6, 1000, 1100, 1.05, 55, [(VILLAGER, 100, 1.0, 700), (SWORDMAN, 250, 0.6, 1500), (ARCHERS, 450, 0.3, 2800)]),
    (3, 5, 30, 7, 1500, 1300, 1.06, 60, [(VILLAGER, 120, 1.0, 700), (SWORDMAN, 280, 0.6, 1500), (ARCHERS, 500, 0.4, 2800)]),
    (3, 5, 40, 8, 2000, 1600, 1.06, 65, [(SWORDMAN, 280, 1.0, 1500), (ARCHERS, 500, 0.5, 2800), (BERSERK, 900, 0.2, 5500)]),
    (2, 6, 50, 9, 2500, 1900, 1.07, 70, [(SWORDMAN, 300, 1.0, 1500), (ARCHERS, 550, 0.6, 2800), (BERSERK, 1000, 0.3, 5500), (WHITCH, 1400, 0.1, 7000)]),
    (2, 6, 50, 10, 3000, 2300, 1.07, 75, [(ARCHERS, 550, 1.0, 2600), (BERSERK, 1000, 0.5, 5000), (MAGE, 2000, 0.15, 10000)]),
    (2, 7, 50, 11, 3500, 2700, 1.08, 80, [(ARCHERS, 600, 1.0, 2600), (BERSERK, 1100, 0.6, 5000), (MAGE, 2100, 0.2, 9500)]),
    (2, 7, 50, 12, 4000, 3100, 1.08, 85, [(ARCHERS, 650, 1.0, 2600), (BERSERK, 1200, 0.6, 5000), (MAGE, 2300, 0.3, 9000)]),
    # Raiders for the hold-out missions: they march from the first year with deep purses, so
    # holding on to the realm is a real fight rather than a wait.
    (1, 10, 50, 20, 30000, 8000, 1.08, 90, [(SWORDMAN, 300, 1.0, 1500), (ARCHERS, 600, 0.8, 2600), (BERSERK, 1200, 0.4, 5000), (BOMBER, 1800, 0.1, 7500)]),
    (1, 12, 50, 25, 60000, 12000, 1.09, 95, [(ARCHERS, 650, 1.0, 2600), (BERSERK, 1300, 0.7, 5000), (MAGE, 2500, 0.3, 9000), (ARCHMAGE, 3200, 0.1, 12000)]),
    (1, 25, 80, 60, 200000, 30000, 1.1, 95, [(BERSERK, 1500, 1.0, 5000), (MAGE, 3000, 0.6, 9000)]),
]

# The missions in campaign order: map index, rival tiers (one or two), year limit, gems,
# start resources (gold, wood, iron, food), start production (same order), targets,
# population scale of the rivals' and the neutral regions. The typical player's share of wins
# falls gently from the first five missions to the last ten, with no middle mission harder
# than the few after it; collect targets and growth targets move its wins in steps, so tune
# them with `realms sim --all` on several seeds. The last five share the Kingdom of Ash and
# differ in how many people its rivals' and free regions hold.
MISSIONS = [
    # Green Vale (6 regions), an open vale
    (0, [0], 12, 10, (800, 300, 150, 600), (12000, 150, 80, 500), [(GOLD, 2500)], 1.0),
    (0, [0], 12, 10, (800, 300, 150, 600), (12000, 150, 80, 500), [(HOLDOUT, 6), (WOOD, 900)], 1.2),
    (0, [0], 14, 12, (900, 300, 200, 700), (12000, 160, 90, 550), [(POPULATION, 42000)], 0.4),
    # Twin Rivers (9), a river valley
    (1, [1], 14, 12, (900, 400, 200, 700), (13000, 170, 100, 600), [(GROW_FOOD, 2600)], 1.0),
    (1, [1], 15, 14, (1000, 400, 200, 800), (13000, 170, 100, 600), [(IRON, 900), (HOLDOUT, 5)], 0.8),
    (1, [0], 14, 14, (1000, 400, 250, 800), (13000, 180, 110, 650), [(GROW_WOOD, 950)], 1.1),
    # Salt Coast (13), the sea along one side
    (2, [2], 6, 15, (1100, 450, 250, 850), (14000, 180, 110, 700), [(GROW_GOLD, 2300)], 1.0),
    (2, [2, 1], 7, 16, (1100, 450, 250, 900), (14000, 190, 120, 700), [(FOOD, 7900)], 1.0),
    (2, [3], 12, 16, (1200, 500, 300, 900), (14000, 190, 120, 750), [(GROW_IRON, 560)], 1.2),
    (2, [0, 0], 20, 18, (1200, 500, 300, 900), (15000, 200, 130, 750), [(TAKEOVER, 1)], 0.8),
    # High Marches (18)
    (3, [3, 2], 13, 18, (1300, 500, 300, 1000), (15000, 200, 130, 800), [(POPULATION, 135000)], 1.0),
    (3, [3, 3], 7, 20, (1300, 550, 350, 1000), (15000, 210, 140, 800), [(GOLD, 6000), (IRON, 1500)], 1.2),
    # Stone Gate (20), a mountain pass
    (8, [10, 10], 11, 20, (1450, 550, 350, 1000), (16000, 210, 140, 850), [(HOLDOUT, 7)], 1.0),
    (8, [4, 3], 6, 22, (1400, 600, 350, 1100), (16000, 220, 150, 850), [(GROW_FOOD, 2600), (POPULATION, 200000)], 1.2),
    # Ford Isles (22), islands joined by fords
    (9, [4, 4], 7, 22, (1500, 600, 400, 1100), (16000, 220, 150, 900), [(WOOD, 4500)], 1.0),
    (9, [5], 9, 24, (1500, 650, 400, 1200), (17000, 230, 160, 900), [(GROW_GOLD, 4600)], 1.2),
    # Fenlands (24)
    (4, [3, 3], 18, 24, (1600, 650, 400, 1200), (17000, 230, 160, 950), [(TAKEOVER, 1)], 1.0),
    (4, [5, 5], 8, 26, (1600, 700, 450, 1200), (17000, 240, 170, 950), [(WOOD, 6300)], 1.2),
    (4, [6], 9, 26, (1700, 700, 450, 1300), (18000, 240, 170, 1000), [(FOOD, 25000)], 0.8),
    # Crowded Heart (30), a crowded heartland
    (10, [6, 5], 19, 28, (1700, 750, 450, 1300), (18000, 250, 180, 1000), [(POPULATION, 180000)], 1.0),
    (10, [6, 6], 5, 28, (1800, 750, 500, 1300), (18000, 250, 180, 1050), [(IRON, 2500)], 1.2),
    # Broken Crown (31), three lands between two rivers
    (5, [12, 11], 7, 30, (1800, 800, 500, 1400), (19000, 260, 190, 1050), [(HOLDOUT, 7), (IRON, 3700)], 1.0),
    (5, [7, 6], 6, 30, (1900, 800, 500, 1400), (19000, 260, 190, 1100), [(IRON, 3050)], 1.2),
    (5, [7, 6], 9, 32, (1900, 850, 550, 1400), (19000, 270, 200, 1100), [(GOLD, 12000), (WOOD, 3000)], 0.8),
    # Kingdom of Ash (40)
    (6, [8], 7, 32, (2000, 850, 550, 1500), (20000, 270, 200, 1150), [(GROW_GOLD, 22000), (GROW_FOOD, 3000)], 1.0),
    (6, [8, 7], 8, 34, (2000, 900, 550, 1500), (20000, 280, 210, 1150), [(POPULATION, 420000)], 0.9),
    (6, [8, 8], 6, 34, (2100, 900, 600, 1600), (20000, 280, 210, 1200), [(WOOD, 18900), (FOOD, 29400)], 1.1),
    (6, [12, 12], 10, 36, (2100, 950, 600, 1600), (21000, 290, 220, 1200), [(HOLDOUT, 10), (WOOD, 53400), (FOOD, 88000)], 1.2),
    (6, [9, 8], 6, 38, (2200, 950, 650, 1700), (21000, 290, 220, 1250), [(WOOD, 10800), (IRON, 8100), (GROW_WOOD, 1890), (GROW_IRON, 1350)], 0.8),
    (6, [5, 4], 25, 40, (2200, 1000, 650, 1700), (22000, 300, 230, 1300), [(TAKEOVER, 1)], 1.0),
]


# The tutorial mission (assets/tutorial): the lesson's own map, with the player's home at the
# bottom, one rival region beside it to buy, one far away to take at the end and the rest free
# to march into. The rivals stand idle (no tier) and no random event strikes, so the lesson
# always goes as its hints say. Start stocks pay for the army, a food upgrade and a purchase.
TUTORIAL_MAP = "map_07_first_fields.json"
TUTORIAL_OWNERS = {"Wolfholt": 0, "Stagworth": 1, "Coldhaven": 2}
TUTORIAL = {
    "yearsLimit": 20,
    "gems": 30,
    "baseResources": {"gold": 3000, "wood": 600, "iron": 300, "food": 900},
    "baseProduction": {"gold": 12000, "wood": 150, "iron": 80, "food": 500},
    "missions": [{"types": TAKEOVER, "target": 1}],
}


def load_map(index):
    with open(os.path.join(ASSETS, "maps", MAPS[index])) as f:
        return json.load(f)


def region_config(mapdata, rivals, scale):
    """Every region's start: the map's owners, a rival the mission does not have gives its
    regions to no one; rivals' and neutral populations scaled."""
    out = []
    for r in mapdata["regions"]:
        owner = r["owner"]
        if owner in (1, 2) and owner > rivals:
            owner = 3
        people = r["population"] if owner == 0 else int(round(r["population"] * scale / 500.0)) * 500
        out.append({"regionId": r["id"], "ownerId": owner, "population": people})
    return out


def main():
    missions, map_configs = [], []
    seen_maps = set()
    # The campaign's maps in the order it first reaches them; the mission map has a few marker
    # looks, taken in turn.
    campaign_maps = list(dict.fromkeys(m[0] for m in MISSIONS))
    for level, (mapindex, tiers, years, gems, res, prod, targets, scale) in enumerate(MISSIONS):
        mapdata = load_map(mapindex)
        map_configs.append({"mapIndex": mapindex, "regionConfig": region_config(mapdata, len(tiers), scale)})
        missions.append({
            "yearsLimit": years,
            "mapConfigId": level,
            "isNewMap": mapindex not in seen_maps,
            "eventsConfigId": 0,
            "markerId": 1 + campaign_maps.index(mapindex) % MARKERS,
            "iconId": 1 + (level % 10),
            "gems": gems,
            "baseResources": dict(zip(("gold", "wood", "iron", "food"), res)),
            "baseProduction": dict(zip(("gold", "wood", "iron", "food"), prod)),
            "missions": [{"types": t, "target": v} for t, v in targets],
            "aiConfigsIndex": tiers,
        })
        seen_maps.add(mapindex)
    ai = []
    for (wait, create, move, maxa, start, per_year, grow, coef, kinds) in TIERS:
        ai.append({
            "waitTime": wait, "armyCreateActivity": create, "armyMoveActivity": move, "maxArmies": maxa,
            "startGold": start, "goldPerYear": per_year, "goldGrowRate": grow, "buyRegionCoef": coef,
            "armiesParam": [{"armiesType": k, "armyPower": p, "spawnWeight": w, "cost": c} for k, p, w, c in kinds],
        })
    write("MissionListSO.json", {"mission": missions})
    write("MapConfigSO.json", {"mapConfig": map_configs})
    write("AiConfigSO.json", {"aiConfigs": ai})
    write_tutorial()


def write_tutorial():
    mapindex = next(i for i, f in MAPS.items() if f == TUTORIAL_MAP)
    regions = [{"regionId": r["id"], "ownerId": TUTORIAL_OWNERS.get(r["name"], 3), "population": r["population"]}
               for r in load_map(mapindex)["regions"]]
    mission = dict(TUTORIAL, mapConfigId=0, isNewMap=True, eventsConfigId=-1, markerId=0, iconId=0, aiConfigsIndex=[])
    order = ("yearsLimit", "mapConfigId", "isNewMap", "eventsConfigId", "markerId", "iconId", "gems",
             "baseResources", "baseProduction", "missions", "aiConfigsIndex")
    write("MissionListSO.json", {"mission": [{k: mission[k] for k in order}]}, "tutorial")
    write("MapConfigSO.json", {"mapConfig": [{"mapIndex": mapindex, "regionConfig": regions}]}, "tutorial")


def write(name, doc, folder="balance"):
    os.makedirs(os.path.join(ASSETS, folder), exist_ok=True)
    with open(os.path.join(ASSETS, folder, name), "w") as f:
        json.dump(doc, f, indent=4)
        f.write("\n")


if __name__ == "__main__":
    sys.exit(main())
