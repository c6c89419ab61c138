#!/usr/bin/env python3
"""Fits the coin target of every level to what the casual player earns on the whole journey.

    fit_level_targets.py [--sim build/threetables-sim] [--seeds 1-80,20261223-20261237] [--jobs 4]
                         [--worlds 1,2,3] [--state fit-state.json] [--caps-only] [--write]

Plays one casual journey of the whole game per seed (threetables-sim campaign --world all),
reads what each level earned on its first try on each seed and how many tries it took, and
puts each level's target
  - at the quantile of first-try earnings below which a share of the seeds may lose the first
    try (FIRST_TRY_LOSSES of the world; a lost level is played again and, lost twice, the
    kitchen upgraded, so most of them still win it within its tries). A level that fewer than
    WON_IN_TRIES of the seeds won within its tries has that share halved for good; a world
    whose levels came out with more than STAR_BAND of three stars allows its other levels more
    first-try losses, with fewer a little less. Both are kept in --state between fits;
  - no higher than lets the seeds above a quantile earn the 40 coins over the target that
    three stars ask for, the quantile searched per world so that THREE_STAR_SHARE of its levels
    end with three stars (most with one or two).
No target is above what the level's orders pay, every tip included, with the weakest kitchen
any seed had on the first try, less KITCHEN_MARGIN of it: no seed needs an upgrade it could not
afford. The first levels of a world (three stars whatever is earned) are set for the worst seed. In
world 1, which a player starts from a fresh install, no target is set above what an expert earns
on the first try in the world's own campaign (threetables-sim campaign --world 1), so that
campaign's expert check holds too; worlds 2 and 3 are only ever reached through the journey,
which brings the coins, gems and XP that a fresh start of them lacks. Nor is a target above
what RELAXED_MISSES of the seeds fall below on the first try of a journey at the relaxed pace
of 75 % (the assist setting), which must win each level at its first try in 14 of 15.

It prints each world's `target_share_points` (the target as a share of the most the level's
orders pay at base upgrades, as scripts/gen_economy_sheet.py reads it); with --write it puts
them into the generator, which then has to be run. A target changes what the player banks and
buys, so each fit moves the shares only part of the way (DAMPING); fit, generate and fit again
until the figures settle (the sheet is read at start, so nothing needs rebuilding). With
--caps-only it leaves every target as it is but lowers those above a cap (the relaxed pace's,
the weakest kitchen's, world 1's expert's).
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_economy_sheet as sheet  # noqa: E402

THREE_STAR_SURPLUS = 40   # coins over the target that three stars ask for (levels from 4 on)
FIRST_STARRED_LEVEL = 4   # below it every win has three stars
FIRST_LEVELS_MARGIN = 3   # coins below the worst seed on the first levels
RELAXED = 75              # the relaxed-pace setting whose first tries cap the targets
RELAXED_MISSES = 0.02     # share of the seeds that may lose a first try at that pace
KITCHEN_MARGIN = 0.04     # of what the weakest kitchen can pay at most
TRIES_PER_LEVEL = 3
FIRST_TRY_LOSSES = {1: 0.15, 2: 0.25, 3: 0.25}  # per world, before the state scales them
MOST_FIRST_TRY_LOSSES = 0.3
WON_IN_TRIES = 0.98       # share of the seeds that must win a level within its tries
STAR_BAND = (0.22, 0.28)  # three-star share of a world's levels played that the fit steers into
THREE_STAR_SHARE = 0.25   # of a world's levels, aimed at by the quantile
DAMPING = 0.5             # of the old share kept in each new one, so that the fits settle


class Level:
    def __init__(self):
        self.first = []      # earned on the first try, per seed
        self.lost_first = 0  # seeds that lost the first try
        self.missed = 0      # seeds that did not win it within its tries
        self.three_stars = 0
        self.kitchen_pays = math.inf  # the least of what the seeds' kitchens could pay at most


def seed_range(text):
    """Seeds from "A-B", or from several such ranges separated by commas."""
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds.extend(range(int(first), int(last or first) + 1))
    return seeds


def run_report(command, path):
    subprocess.run(command + ["--report", path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(path, encoding="utf-8") as f:
        return json.load(f)["campaigns"]


def journey(sim, seed, folder, relaxed=100):
    command = [sim, "campaign", "--world", "all", "--pace", "casual", "--seed", str(seed), "--relaxed", str(relaxed)]
    return run_report(command, os.path.join(folder, f"journey-{seed}-{relaxed}.json"))


def world1_expert(sim, seed, folder):
    command = [sim, "campaign", "--world", "1", "--pace", "expert", "--seed", str(seed)]
    return run_report(command, os.path.join(folder, f"world1-{seed}.json"))


def levels_of(reports):
    """{world: {level: Level}} over the seeds' reports."""
    levels = {}
    for campaigns in reports:
        for campaign in campaigns:
            for row in campaign["levels"]:
                level = levels.setdefault(campaign["world"], {}).setdefault(row["level"], Level())
                level.first.append(row["first_try_earned"])
                level.lost_first += 1 if row["tries"] > 1 else 0
                level.missed += 0 if row["won"] and row["tries"] <= TRIES_PER_LEVEL else 1
                level.three_stars += 1 if row["stars"] == 3 else 0
                if row["first_try_most_pay"] > 0:
                    level.kitchen_pays = min(level.kitchen_pays, row["first_try_most_pay"])
    return levels


def quantile(values, q):
    ordered = sorted(values)
    position = q * (len(ordered) - 1)
    low = math.floor(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def first_try_losses(state, world, number):
    scale = state.get(f"scale/{world}", 1.0) * state.get(f"{world}/{number}", 1.0)
    return min(MOST_FIRST_TRY_LOSSES, FIRST_TRY_LOSSES[world] * scale)


def update_state(state, world, levels):
    """Walls keep half their first-try losses for good; the world's share of three stars steers the rest."""
    for number, level in levels.items():
        if level.missed > (1 - WON_IN_TRIES) * len(level.first):
            state[f"{world}/{number}"] = state.get(f"{world}/{number}", 1.0) / 2
            print(f"# world {world} level {number}: {level.missed} of {len(level.first)} seeds did not win it within "
                  f"its tries; {first_try_losses(state, world, number):.3f} of first tries may be lost now")
    played = sum(len(level.first) for level in levels.values())
    share = sum(level.three_stars for level in levels.values()) / played
    scale = state.get(f"scale/{world}", 1.0)
    if share > STAR_BAND[1]:
        scale *= 1.15
    elif share < STAR_BAND[0]:
        scale /= 1.1
    state[f"scale/{world}"] = scale
    return share


def fitted_target(losses, number, level, q, cap):
    cap = min(cap, level.kitchen_pays * (1 - KITCHEN_MARGIN))
    if number < FIRST_STARRED_LEVEL:
        return max(1, min(min(level.first) - FIRST_LEVELS_MARGIN, cap))
    target = min(quantile(level.first, losses(number)), cap)
    if q < 1:
        target = min(target, quantile(level.first, q) - THREE_STAR_SURPLUS)
    return max(1, math.floor(target))


def three_star_share(losses, levels, q, caps):
    """The share of levels played, over the seeds, that would end with three stars at the first try."""
    starred = played = 0
    for number, level in levels.items():
        played += len(level.first)
        target = fitted_target(losses, number, level, q, caps.get(number, math.inf))
        starred += sum(1 for v in level.first if number < FIRST_STARRED_LEVEL or v - target >= THREE_STAR_SURPLUS)
    return starred / played


def quantile_for(losses, levels, caps):
    """The quantile whose targets give the world THREE_STAR_SHARE (bisection); 1, no limit, when
    even that gives more."""
    if three_star_share(losses, levels, 1.0, caps) >= THREE_STAR_SHARE:
        return 1.0
    low, high = 0.5, 1.0
    for _ in range(30):
        middle = (low + high) / 2
        if three_star_share(losses, levels, middle, caps) > THREE_STAR_SHARE:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def base_pay(world, number):
    rng = sheet.world_rng(world - 1)
    for n in range(1, number + 1):
        entry = sheet.level_entry(world - 1, n, rng)
    return sheet.max_pay(world - 1, entry["Customers"])


def share_points(world, losses, levels, q, caps, caps_only=False):
    k = sheet.KNOBS[world - 1]
    points = []
    for number in range(1, k.levels + 1):
        if number in k.lessons or number not in levels:
            points.append((number, round(sheet.target_share(world - 1, number), 3)))
            continue
        old = sheet.target_share(world - 1, number)
        if caps_only:
            level = levels[number]
            cap = min(caps.get(number, math.inf), level.kitchen_pays * (1 - KITCHEN_MARGIN))
            points.append((number, round(min(old, math.floor(cap) / base_pay(world, number)), 3)))
            continue
        target = fitted_target(losses, number, levels[number], q, caps.get(number, math.inf))
        points.append((number, round(DAMPING * old + (1 - DAMPING) * target / base_pay(world, number), 3)))
    return points


def points_text(points):
    items = [f"({level}, {share})" for level, share in points]
    lines, line = [], "    target_share_points=["
    for item in items:
        if len(line) + len(item) + 2 > 116:
            lines.append(line.rstrip())
            line = "                         "
        line += item + ", "
    lines.append(line.rstrip(", ") + "],")
    return "\n".join(lines)


def write_points(path, world, text):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    block = re.compile(rf"(WORLD{world} = Knobs\(.*?\n)    target_share_points=\[.*?\],\n", re.S)
    if not block.search(source):
        sys.exit(f"no target_share_points in WORLD{world} of {path}")
    source = block.sub(lambda m: m.group(1) + text + "\n", source, count=1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", default="build/threetables-sim")
    # The checks in CI play the journeys of seeds 20261223 on (fifteen at the relaxed pace).
    parser.add_argument("--seeds", default="1-80,20261223-20261237")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--worlds", default="1,2,3")
    parser.add_argument("--state", help="a JSON file that keeps the walls found and each world's scale")
    parser.add_argument("--caps-only", action="store_true", help="only lower the targets above a cap")
    parser.add_argument("--write", action="store_true", help="put the fitted points into gen_economy_sheet.py")
    args = parser.parse_args()
    state = {}
    if args.state and os.path.exists(args.state):
        with open(args.state, encoding="utf-8") as f:
            state = json.load(f)
    seeds = seed_range(args.seeds)
    worlds = [int(w) for w in args.worlds.split(",")]
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        levels = levels_of(pool.map(lambda seed: journey(args.sim, seed, folder), seeds))
        caps = {}
        relaxed = levels_of(pool.map(lambda seed: journey(args.sim, seed, folder, RELAXED), seeds))
        for world, by_level in relaxed.items():
            caps[world] = {number: quantile(level.first, RELAXED_MISSES) for number, level in by_level.items()}
        if 1 in worlds:
            alone = levels_of(pool.map(lambda seed: world1_expert(args.sim, seed, folder), seeds))
            for number, level in alone[1].items():
                caps[1][number] = min(caps[1].get(number, math.inf), min(level.first) - FIRST_LEVELS_MARGIN)
    for world in worlds:
        if world not in levels:
            print(f"# world {world}: no journey reached it")
            continue
        share = update_state(state, world, levels[world]) if not args.caps_only else 0
        losses = lambda number, world=world: first_try_losses(state, world, number)  # noqa: E731
        q = quantile_for(losses, levels[world], caps.get(world, {}))
        played = sum(len(level.first) for level in levels[world].values())
        missed = sum(level.missed for level in levels[world].values())
        text = points_text(share_points(world, losses, levels[world], q, caps.get(world, {}), args.caps_only))
        print(f"# world {world}: {missed} of {played} levels played not won within their tries, {share:.0%} with "
              f"three stars; three stars limited at the {q:.2f} quantile\n{text}")
        if args.write:
            write_points(sheet.__file__, world, text)
    if args.state:
        with open(args.state, "w", encoding="utf-8") as f:
            json.dump(state, f, indent=1, sort_keys=True)

if __name__ == "__main__":
    main()
