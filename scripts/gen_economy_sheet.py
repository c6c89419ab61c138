#!/usr/bin/env python3
"""Writes assets/EconomySheet.json (the level tuning of the three worlds) and assets/XpRewards.json.

Deterministic: the same knobs and seed give the same files. Orders only name dishes whose
every component the kitchen offers at that level. The coin target of a level is a share of
the most its orders can pay at base upgrades (prices plus the full-patience tip), and the
clock leaves room for every customer. The simulator tunes the knobs later.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_order_catalogue import ORDERS  # noqa: E402

# ---- tuning knobs: shared by the three worlds ---------------------------------------------
SEED = 20261223
TIP_PER_DISH = 3

# Of CANDIDATES random customer lists per level, the one whose most possible pay is closest to
# the level's pay budget is kept.
CANDIDATES = 16

# Chance of a 1-, 2- or 3-dish order at the first and at the last level.
DISH_COUNT_WEIGHTS_FIRST = [0.70, 0.30, 0.00]
DISH_COUNT_WEIGHTS_LAST = [0.25, 0.45, 0.30]

# Weight of a dish unlocked within the last RECENT_LEVELS levels, against 1 for older ones.
RECENT_LEVELS = 6
RECENT_WEIGHT = 2.0

# Clock: the longer of two estimates times a safety factor. Seats: a customer holds a seat for
# the overhead (walk in, pile collected) plus the cooking of its dishes, four seats at once.
# Hands: a good player spends `player_seconds` per dish, one dish after another. Plus the
# opening (2 s wait and four arrivals 5 s apart). Lessons seat one customer at a time.
SEAT_OVERHEAD_SECONDS = 7
OPENING_SECONDS = 2 + 3 * 5
LESSON_TIME_SLACK = 2.0
SEATS = 4

# Coins and gems for claiming experience level k (entry k - 1). Levels 2..8 are paid from the
# lists, entry 8 is only previewed, and from level 9 on the game pays k x 100 coins and 10 gems,
# so the lists stay below that. Entry 0 (level 1) is never claimed.
XP_COIN_REWARD = [50, 100, 150, 250, 350, 450, 550, 700, 850]
XP_GEM_REWARD = [1, 2, 3, 4, 5, 6, 7, 8, 9]


class Knobs:
    """The tuning of one world. Each world keeps its own block below, so tuning one world
    touches no line of another.

    levels: number of levels.
    target_share_first/last: coin target as a share of the level's most possible pay at base
        upgrades, rising from the first to the last level; or target_share_points, the share at
        each (level, share) point with straight lines between.
    customers_first/last: customers per level (level 2 .. last); lessons have their own lists.
    pay_budget_first/last: the most a level's orders can pay at base upgrades, aimed at from
        first to last level, so the coin targets rise smoothly.
    customer_time_first/last: patience of a three-dish order ("Customer Time").
    dish_seconds, player_seconds, time_slack: the clock estimate (see above).
    lessons: one-customer-at-a-time lesson levels and their orders; lesson_customer_time: their
        patience where it differs.
    unlock_level: level from which the kitchen offers a component; price: its price at base
        upgrades; price_upgraded: once every upgrade is bought (None: held to base prices).
    """

    def __init__(self, **values):
        self.target_share_points = None
        self.lessons = {}
        self.lesson_customer_time = None
        self.price_upgraded = None
        self.__dict__.update(values)


# The target shares of every world are fitted to the casual player's journeys of the whole
# game (scripts/fit_level_targets.py, from which these points come): each level's target lets
# nearly every seed win it within its tries, about a quarter to a third of the levels end with
# three stars, no level asks more than the orders pay with the kitchen the player has then,
# the relaxed pace wins every level at its first try, and in world 1 the expert's campaign from
# a fresh install wins every level too. A share above 1 asks for more than a kitchen at base
# upgrades can pay, so the upgrades bought on the way count.

# ---- world 1: kebab and BBQ ----------------------------------------------------------------
# The world-2 bonus of level 20 and the XP level the player needs to buy world 2 shape the
# middle of the world: the shares rise from level 21, when the player has spent the bonus on
# its kitchen or saves for world 2. Patience is the tightest of the three worlds: short enough that a hesitant player
# loses a customer now and then, and the clock has no slack beyond the estimate, so a slow
# player also meets the clock. The first lesson keeps its unhurried patience.
WORLD1 = Knobs(
    levels=40,
    target_share_first=0.55, target_share_last=0.70,
    target_share_points=[(1, 0.55), (2, 0.817), (3, 0.87), (4, 0.474), (5, 0.482), (6, 0.452), (7, 0.418),
                         (8, 0.399), (9, 0.333), (10, 0.351), (11, 0.476), (12, 0.542), (13, 0.629), (14, 0.513),
                         (15, 0.505), (16, 0.519), (17, 0.602), (18, 0.692), (19, 0.712), (20, 0.831), (21, 1.054),
                         (22, 1.232), (23, 1.232), (24, 1.153), (25, 1.125), (26, 1.198), (27, 1.246), (28, 1.199),
                         (29, 1.075), (30, 1.165), (31, 1.239), (32, 1.146), (33, 1.196), (34, 1.049), (35, 1.21),
                         (36, 1.302), (37, 1.338), (38, 1.328), (39, 1.25), (40, 1.361)],
    customers_first=5, customers_last=16,
    pay_budget_first=55, pay_budget_last=330,
    customer_time_first=60, customer_time_last=38,
    dish_seconds=9, player_seconds=6, time_slack=0.9,
    lessons={1: [["T1_A1"], ["T1_A1"], ["T1_C1"], ["T1_A1"]]},
    lesson_customer_time={1: 90},
    unlock_level={"plate": 1, "kebab": 1, "coffee": 1, "plate2": 4, "bbq": 4, "salad2": 8, "sause2": 9,
                  "salad1": 11, "sause1": 12, "bread": 18},
    price={"plate": 0, "plate2": 0, "kebab": 5, "bbq": 5, "salad1": 2, "salad2": 2, "sause1": 2, "sause2": 2,
           "coffee": 6, "bread": 6},
    price_upgraded={"plate": 0, "plate2": 0, "kebab": 9, "bbq": 9, "salad1": 6, "salad2": 6, "sause1": 6,
                    "sause2": 6, "coffee": 10, "bread": 10},
)

# ---- world 2: pizza, donuts, soup, drinks, ice cream ----------------------------------------
# The player arrives with what world 1 left in its bank, equips the kitchen, then saves for
# world 3, so the early levels are played with few upgrades. A pizza takes longer than a kebab
# (toppings, then the oven), so patience is looser than world 1's and the clock has no slack
# beyond the estimate.
WORLD2 = Knobs(
    levels=50,
    target_share_first=0.55, target_share_last=0.70,
    target_share_points=[(1, 0.55), (2, 0.942), (3, 0.955), (4, 0.96), (5, 0.957), (6, 0.954), (7, 0.96),
                         (8, 0.958), (9, 0.955), (10, 1.065), (11, 1.058), (12, 0.991), (13, 1.079), (14, 1.072),
                         (15, 1.138), (16, 1.152), (17, 1.167), (18, 1.087), (19, 1.12), (20, 1.218), (21, 1.135),
                         (22, 1.219), (23, 1.166), (24, 1.193), (25, 1.038), (26, 1.226), (27, 1.147), (28, 1.114),
                         (29, 1.199), (30, 1.1), (31, 1.223), (32, 1.093), (33, 1.241), (34, 1.099), (35, 1.301),
                         (36, 1.319), (37, 1.27), (38, 1.314), (39, 1.262), (40, 1.346), (41, 1.376), (42, 1.366),
                         (43, 1.377), (44, 1.436), (45, 1.294), (46, 1.487), (47, 1.468), (48, 1.432), (49, 1.424),
                         (50, 1.48)],
    customers_first=5, customers_last=18,
    pay_budget_first=95, pay_budget_last=640,
    customer_time_first=90, customer_time_last=65,
    dish_seconds=12, player_seconds=8, time_slack=1.0,
    lessons={1: [["T2_A1"], ["T2_A1"], ["T2_C1"], ["T2_A1"]]},
    unlock_level={"round_pizza": 1, "cheese": 1, "drink": 1, "rect_pizza": 4, "cheese_rect": 4, "ketchup": 8,
                  "ketchup_rect": 8, "mushroom": 9, "olives": 12, "donut": 17, "soup": 21, "capsicum": 24,
                  "sausage": 25, "sweet": 30},
    price={"round_pizza": 8, "rect_pizza": 8, "cheese": 3, "cheese_rect": 3, "ketchup": 3, "ketchup_rect": 3,
           "mushroom": 4, "olives": 4, "capsicum": 5, "sausage": 4, "drink": 8, "donut": 8, "soup": 8, "sweet": 4},
    price_upgraded={"round_pizza": 10, "rect_pizza": 10, "cheese": 7, "cheese_rect": 7, "ketchup": 7, "ketchup_rect": 7,
                    "mushroom": 8, "olives": 8, "capsicum": 9, "sausage": 8, "drink": 13, "donut": 13, "soup": 13,
                    "sweet": 8},
)

# ---- world 3: eggs, pancakes, pies, shakes, ice cream ---------------------------------------
# The player arrives with the bank world 2 left and buys its first cards at once. The kitchen
# starts with one pan, one griddle and one of each plate, and the gem-priced stations come
# late, so one slow dish holds up the next: patience stays a little above world 1's. The dip at
# level 10 gives room to learn toast and steak on a single egg plate.
WORLD3 = Knobs(
    levels=50,
    target_share_first=0.55, target_share_last=0.70,
    target_share_points=[(1, 0.935), (2, 0.823), (3, 0.929), (4, 0.984), (5, 1.016), (6, 0.833), (7, 1.056),
                         (8, 1.021), (9, 1.033), (10, 0.585), (11, 0.881), (12, 0.792), (13, 0.697), (14, 0.864),
                         (15, 0.858), (16, 0.912), (17, 0.875), (18, 0.949), (19, 0.964), (20, 1.054), (21, 1.018),
                         (22, 0.88), (23, 0.922), (24, 0.942), (25, 1.054), (26, 0.772), (27, 0.909), (28, 0.855),
                         (29, 1.005), (30, 0.891), (31, 1.102), (32, 0.927), (33, 1.056), (34, 1.037), (35, 1.022),
                         (36, 1.104), (37, 1.181), (38, 1.165), (39, 1.212), (40, 1.27), (41, 1.196), (42, 1.164),
                         (43, 1.205), (44, 1.249), (45, 1.234), (46, 1.316), (47, 1.217), (48, 1.212), (49, 1.335),
                         (50, 1.278)],
    customers_first=5, customers_last=18,
    pay_budget_first=95, pay_budget_last=680,
    customer_time_first=80, customer_time_last=55,
    dish_seconds=12, player_seconds=8, time_slack=1.35,
    unlock_level={"egg_plate": 1, "egg": 1, "t3_shake": 1, "cake_plate": 4, "cake": 4, "pie_plate": 8, "pie": 8,
                  "bread": 9, "steak": 10, "honey": 14, "fruits": 15, "mango": 19, "strawberry": 20,
                  "t3_icecream": 24, "fries": 26, "cake_icecream": 28, "cream": 30},
    price={"egg_plate": 0, "cake_plate": 0, "pie_plate": 0, "egg": 8, "bread": 5, "steak": 4, "fries": 4,
           "cake": 8, "honey": 4, "fruits": 4, "cake_icecream": 4, "pie": 8, "mango": 4, "strawberry": 4,
           "cream": 4, "t3_shake": 9, "t3_icecream": 9},
    price_upgraded={"egg_plate": 0, "cake_plate": 0, "pie_plate": 0, "egg": 12, "bread": 9, "steak": 8, "fries": 8,
                    "cake": 12, "honey": 4, "fruits": 8, "cake_icecream": 8, "pie": 12, "mango": 8, "strawberry": 8,
                    "cream": 8, "t3_shake": 14, "t3_icecream": 14},
)

KNOBS = [WORLD1, WORLD2, WORLD3]
# -------------------------------------------------------------------------------------------


def lerp(first, last, fraction):
    return first + (last - first) * fraction


def progress(world, level):
    return (level - 1) / (KNOBS[world].levels - 1)


def target_share(world, level):
    k = KNOBS[world]
    if k.target_share_points is None:
        return lerp(k.target_share_first, k.target_share_last, progress(world, level))
    for (level0, share0), (level1, share1) in zip(k.target_share_points, k.target_share_points[1:]):
        if level0 <= level <= level1:
            return lerp(share0, share1, (level - level0) / (level1 - level0))
    raise ValueError(f"no target share for world {world + 1} level {level}")


def dish_unlock(world, components):
    return max(KNOBS[world].unlock_level[c] for c in components)


def dish_price(world, components):
    return sum(KNOBS[world].price[c] for c in components)


def max_pay(world, customers):
    dishes = dict(ORDERS[world])
    return sum(dish_price(world, dishes[i]) + TIP_PER_DISH for order in customers for i in order)


def max_pay_upgraded(world, customers):
    prices = KNOBS[world].price_upgraded or KNOBS[world].price
    dishes = dict(ORDERS[world])
    return sum(sum(prices[c] for c in dishes[i]) + TIP_PER_DISH for order in customers for i in order)


def level_time(world, customers, lesson):
    k = KNOBS[world]
    seat_seconds = sum(SEAT_OVERHEAD_SECONDS + k.dish_seconds * len(order) for order in customers)
    if lesson:
        seconds = 2 + seat_seconds * LESSON_TIME_SLACK
    else:
        hands_seconds = k.player_seconds * sum(len(order) for order in customers)
        seconds = OPENING_SECONDS + SEAT_OVERHEAD_SECONDS + max(seat_seconds / SEATS, hands_seconds) * k.time_slack
    return int(-(-seconds // 5) * 5)  # up to a multiple of 5


def generate_customers(world, level, rng):
    k = KNOBS[world]
    budget = lerp(k.pay_budget_first, k.pay_budget_last, progress(world, level))
    candidates = [random_customers(world, level, progress(world, level), rng) for _ in range(CANDIDATES)]
    return min(candidates, key=lambda customers: abs(max_pay(world, customers) - budget))


def random_customers(world, level, fraction, rng):
    k = KNOBS[world]
    unlocks = {order_id: dish_unlock(world, parts) for order_id, parts in ORDERS[world]}
    offered = [i for i, _ in ORDERS[world] if unlocks[i] <= level]
    new_here = [i for i in offered if unlocks[i] == level and level > 1]
    weights = [RECENT_WEIGHT if level - unlocks[i] < RECENT_LEVELS else 1.0 for i in offered]
    count = round(lerp(k.customers_first, k.customers_last, fraction)) + rng.choice([-1, 0, 1])
    count_weights = [lerp(a, b, fraction) for a, b in zip(DISH_COUNT_WEIGHTS_FIRST, DISH_COUNT_WEIGHTS_LAST)]

    # A dish that opens at this level is first ordered alone, so its lesson has a clear order.
    customers = [[i] for i in new_here]
    while len(customers) < max(count, len(new_here)):
        size = min(rng.choices([1, 2, 3], weights=count_weights)[0], len(offered))
        order = []
        while len(order) < size:
            pick = rng.choices(offered, weights=weights)[0]
            if pick not in order:
                order.append(pick)
        customers.append(order)
    return customers


def level_entry(world, level, rng):
    k = KNOBS[world]
    lesson = level in k.lessons
    customers = k.lessons.get(level) or generate_customers(world, level, rng)
    patience = round(lerp(k.customer_time_first, k.customer_time_last, progress(world, level)))
    return {
        "Customer Time": (k.lesson_customer_time or {}).get(level, patience),
        "Coins": round(max_pay(world, customers) * target_share(world, level)),
        "Time": level_time(world, customers, lesson),
        "Customers": customers,
    }


def world_rng(world):
    """Each world draws from its own stream, so tuning one world leaves the levels of the
    others as they are (world 1 keeps the stream it has always had)."""
    return random.Random(SEED) if world == 0 else random.Random(f"{SEED}-world-{world + 1}")


def check(sheet):
    """The promises the game relies on; a knob change that breaks one stops the script."""
    dishes = [dict(orders) for orders in ORDERS]
    for world, levels in enumerate(sheet):
        assert len(levels) == KNOBS[world].levels + 1, world
        for level, entry in enumerate(levels[1:], start=1):
            for order in entry["Customers"]:
                assert 1 <= len(order) <= 3 and len(set(order)) == len(order), (world, level, order)
                for order_id in order:
                    assert dish_unlock(world, dishes[world][order_id]) <= level, (world, level, order_id)
            assert 0 < entry["Coins"] < max_pay_upgraded(world, entry["Customers"]), (world, level)
    assert sheet[0][1]["Customers"][0] == ["T1_A1"] and sheet[1][1]["Customers"][0] == ["T2_A1"]


def sheet_text(sheet):
    """One level per line."""
    worlds = []
    for levels in sheet:
        worlds.append(" [\n" + ",\n".join("  " + json.dumps(entry) for entry in levels) + "\n ]")
    return "[\n" + ",\n".join(worlds) + "\n]\n"


def main():
    placeholder = {"Customer Time": 0, "Coins": 0, "Time": 0, "Customers": []}
    sheet = []
    for world, k in enumerate(KNOBS):
        rng = world_rng(world)
        sheet.append([placeholder] + [level_entry(world, level, rng) for level in range(1, k.levels + 1)])
    check(sheet)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "assets", "EconomySheet.json"), "w", encoding="utf-8") as out:
        out.write(sheet_text(sheet))
    with open(os.path.join(root, "assets", "XpRewards.json"), "w", encoding="utf-8") as out:
        json.dump({"XpCoinReward": XP_COIN_REWARD, "XpGemReward": XP_GEM_REWARD}, out, indent=1)
        out.write("\n")
    print("wrote assets/EconomySheet.json and assets/XpRewards.json")


if __name__ == "__main__":
    main()
