#!/usr/bin/env python3
"""Writes settings/catalogue.json: the publisher's other games and their page on each portal.

The rows are placeholders on the reserved example domains, made the same way every run, with
the shape the link handler expects: 157 games; 148 on both web portals (28 of those without an
NLW page) and 9 on the stores only; every row has a Google Play, App Store and Amazon entry,
some of them empty.
"""
import json
import pathlib

ROWS = 157
STORE_ONLY = 9        # rows without "ZLM" and "NLW"
NLW_EMPTY = 28        # web rows whose NLW entry is empty
GP_EMPTY = 17
GP_WITH_LANGUAGE = 10
APPS_EMPTY = 51
APPS_WITH_MT = 69
APPS_WITH_LS = 2      # of those with "mt"
AZS_EMPTY = 59
AZS_WITH_SLASH = 71

ADJECTIVES = ["baby", "happy", "little", "sunny", "tiny", "merry", "cosy", "jolly", "sweet",
              "bouncy", "snowy", "rainbow", "magic"]
NOUNS = ["Doctor", "Pet", "Bath", "Salon", "Bakery", "Garden", "Farm", "School", "Party",
         "Picnic", "Dentist", "Kitchen", "Nursery"]
STOREFRONTS = ["us", "gb", "lb"]


def keys():
    for noun in NOUNS:
        for adjective in ADJECTIVES:
            yield adjective + noun


def slug(key):
    return "".join("-" + c.lower() if c.isupper() else c for c in key)


def row(index, key):
    entry = {}
    if index >= STORE_ONLY:
        web = index - STORE_ONLY
        entry["ZLM"] = f"https://games.example.com/{slug(key)}.html"
        entry["NLW"] = "" if web < NLW_EMPTY else f"https://nelo.example.org/games/{slug(key)}.html"
    gp = f"https://play.example.net/store/apps/details?id=com.example.{key.lower()}"
    if index < GP_EMPTY:
        gp = ""
    elif index < GP_EMPTY + GP_WITH_LANGUAGE:
        gp += "&hl=en"
    entry["GP"] = gp
    apps_index = index - APPS_EMPTY
    if apps_index < 0:
        entry["APPS"] = ""
    else:
        front = STOREFRONTS[index % len(STOREFRONTS)]
        apps = f"https://apps.example.net/{front}/app/{slug(key)}/id{100000000 + index}"
        if apps_index < APPS_WITH_MT:
            apps += "?mt=8" + ("&ls=1" if apps_index < APPS_WITH_LS else "")
        entry["APPS"] = apps
    azs_index = (index * 7) % ROWS  # spread the Amazon gaps over other rows than the others'
    if azs_index < AZS_EMPTY:
        entry["AZS"] = ""
    else:
        azs = f"https://appstore.example.net/{slug(key)}/dp/B0{index:08d}"
        entry["AZS"] = azs + ("/" if azs_index - AZS_EMPTY < AZS_WITH_SLASH else "")
    return entry


def main():
    names = list(keys())[:ROWS]
    catalogue = {key: row(i, key) for i, key in enumerate(names)}
    out = pathlib.Path(__file__).resolve().parents[2] / "settings" / "catalogue.json"
    out.write_text(json.dumps(catalogue, indent=1) + "\n")


if __name__ == "__main__":
    main()
