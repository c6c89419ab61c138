#!/usr/bin/env python3
"""Writes assets/OrderCatalogue.json: the dishes of the three kitchens.

For every world: the order ids in matching order with their component lists (bottom layer
first, the plate first), and the picture rule of every component: its picture list and the
upgrade key whose value indexes it ("none" for a single picture, "always 0" for a list whose
first entry is always used). Deterministic; gen_economy_sheet.py imports ORDERS from here.
"""
import json
import os
from itertools import combinations

LEVELS = 3  # pictures per upgradable component (upgrade values 0, 1, 2)


def subsets_in_order(extras):
    """Nothing, each single extra, each pair, all three: the order of ids A1..A8."""
    out = [[]]
    for size in range(1, len(extras) + 1):
        out.extend(list(c) for c in combinations(extras, size))
    return out


def family(prefix, base, extras):
    return [(f"{prefix}{i + 1}", base + subset) for i, subset in enumerate(subsets_in_order(extras))]


WORLD1_ORDERS = [
    ("T1_A1", ["plate", "kebab"]),
    ("T1_A2", ["plate", "kebab", "salad1"]),
    ("T1_A3", ["plate", "kebab", "sause1"]),
    ("T1_A4", ["plate", "kebab", "salad1", "sause1"]),
    ("T1_B1", ["plate2", "bbq"]),
    ("T1_B2", ["plate2", "bbq", "salad2"]),
    ("T1_B3", ["plate2", "bbq", "sause2"]),
    ("T1_B4", ["plate2", "bbq", "salad2", "sause2"]),
    ("T1_C1", ["coffee"]),
    ("T1_D1", ["bread"]),
]

WORLD2_ORDERS = (
    family("T2_A", ["round_pizza", "cheese"], ["ketchup", "olives", "sausage"])
    + family("T2_B", ["rect_pizza", "cheese_rect"], ["ketchup_rect", "mushroom", "capsicum"])
    + [("T2_C1", ["drink"]), ("T2_D1", ["donut"]), ("T2_E1", ["soup"]), ("T2_F1", ["sweet"])]
)

WORLD3_ORDERS = (
    family("T3_A", ["egg_plate", "egg"], ["bread", "steak", "fries"])
    + family("T3_B", ["cake_plate", "cake"], ["honey", "fruits", "cake_icecream"])
    + family("T3_C", ["pie_plate", "pie"], ["mango", "strawberry", "cream"])
    + [("T3_D1", ["t3_shake"]), ("T3_E1", ["t3_icecream"])]
)

ORDERS = [WORLD1_ORDERS, WORLD2_ORDERS, WORLD3_ORDERS]


def plate(name):
    """A plate: one picture, no upgrade, always the bottom layer."""
    return {"picture": name, "index": "none", "pictures": [name], "plate": True}


def first_only(name):
    return {"picture": name, "index": "always 0", "pictures": [f"{name}_0"]}


def by_key(name, key):
    return {"picture": name, "index": key, "pictures": [f"{name}_{i}" for i in range(LEVELS)]}


def two_level(name, set_key, key):
    """A topping whose picture set follows the pancake's look and whose entry follows its own level."""
    sets = [f"{name}_{s + 1}" for s in range(LEVELS)]
    return {"picture": name, "index": key, "set_index": set_key,
            "picture_sets": [[f"{s}_{i}" for i in range(LEVELS)] for s in sets]}


WORLD1_COMPONENTS = {
    "plate": plate("plate"),
    "plate2": plate("plate2"),
    "kebab": by_key("kebab1", "kabab_update"),
    "sause1": by_key("sause1", "sause1_update"),
    "salad1": by_key("salad1", "salad1_update"),
    "bbq": by_key("kebab2", "bbq_update"),
    "sause2": by_key("sause2", "sause2_update"),
    "salad2": by_key("salad2", "salad2_update"),
    "coffee": by_key("coffee", "coffee_update"),
    "bread": by_key("bread", "pie_update"),
}

WORLD2_COMPONENTS = {
    "round_pizza": first_only("round_pizza"),
    "rect_pizza": first_only("rect_pizza"),
    "cheese": by_key("cheese", "t2_cheese_update"),
    "cheese_rect": by_key("cheese_rect", "t2_cheese_update"),
    "ketchup": by_key("ketchup", "t2_ketchup_update"),
    "ketchup_rect": by_key("ketchup_rect", "t2_ketchup_update"),
    "mushroom": by_key("mushroom", "t2_mushroom_update"),
    "capsicum": by_key("capsicum", "t2_capsicum_update"),
    "olives": by_key("olives", "t2_olives_update"),
    "sausage": by_key("sausage", "t2_sausage_update"),
    "drink": by_key("drink", "t2_drink_update"),
    "donut": by_key("donut", "t2_donut_update"),
    "sweet": by_key("sweet", "t2_sweet_update"),
    "soup": by_key("soup", "t2_soop_update"),
}

WORLD3_COMPONENTS = {
    "egg_plate": plate("egg_plate"),
    "cake_plate": plate("cake_plate"),
    "pie_plate": plate("pie_plate"),
    "egg": by_key("egg", "t3_egg_upgrade"),
    "bread": by_key("egg_bread", "t3_bread_upgrade"),
    "steak": by_key("egg_steak", "t3_steak_upgrade"),
    "fries": by_key("egg_fries", "t3_fries_upgrade"),
    "cake": by_key("cake", "t3_pan_cake_upgrade"),
    "honey": by_key("cake_honey", "t3_pan_cake_upgrade"),
    "fruits": two_level("cake_fruits", "t3_pan_cake_upgrade", "t3_pancake_fruits_upgrade"),
    "cake_icecream": two_level("cake_icecream", "t3_pan_cake_upgrade", "t3_pancake_icecream_upgrade"),
    "pie": by_key("pie", "t3_pie_upgrade"),
    "cream": by_key("pie_cream", "t3_pie_upgrade"),
    "strawberry": by_key("pie_strawberry", "t3_strawberry_upgrade"),
    "mango": by_key("pie_mango", "t3_mango_upgrade"),
    "t3_shake": by_key("t3_shake", "t3_shake_upgrade"),
    "t3_icecream": by_key("t3_icecream", "t3_ice_cream_upgrade"),
}

COMPONENTS = [WORLD1_COMPONENTS, WORLD2_COMPONENTS, WORLD3_COMPONENTS]


def catalogue_text():
    """One order or component per line, so a diff of the file shows what changed."""
    worlds = []
    for number, (orders, components) in enumerate(zip(ORDERS, COMPONENTS), start=1):
        order_lines = ",\n".join(
            "    " + json.dumps({"id": order_id, "components": parts}) for order_id, parts in orders)
        component_lines = ",\n".join(
            f"    {json.dumps(name)}: {json.dumps(rule)}" for name, rule in components.items())
        worlds.append(f'  {{"world": {number},\n   "orders": [\n{order_lines}\n   ],\n'
                      f'   "components": {{\n{component_lines}\n   }}}}')
    return '{"worlds": [\n' + ",\n".join(worlds) + "\n]}\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "assets", "OrderCatalogue.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(catalogue_text())
    print(f"wrote {path}")


if __name__ == "__main__":
    main()
