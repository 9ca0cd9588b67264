#!/usr/bin/env python3
"""Draws the wardrobe sheets under docs/wardrobe/: the baby in every item of every slot,
each colourable item in its base colours and its three variants, and eight outfits.

Run after make_baby.py: python3 tools/art/contact_sheet.py (needs rsvg-convert and Pillow)
"""
import random
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from outfit import COLOURABLE, dressed
from render_look import FEET, HEAD, REPO, WHOLE, render

OUT = REPO / "docs/wardrobe"
# the captions' font (fonts-comic-neue) and the white margin around each tile
LABEL_FONT = ImageFont.truetype("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", 15)
GAP = 4
ITEMS = REPO / "assets/police/src/items"
COUNTS = {"hair": 6, "cap": 6, "top": 6, "bottom": 6, "dress": 4, "shoes": 6,
          "lhs": 6, "rhs": 6, "ground": 6}
# what the baby wears under the item shown, so each sheet shows a plausible look
UNDER = {"cap": ["hair2"], "shoes": ["bottom2"], "lhs": ["top1", "bottom1"],
         "rhs": ["top1", "bottom1"], "ground": ["top2", "bottom1", "shoes1"]}
OUTFITS = [
    ["hair1", "cap1", "top1", "bottom1", "shoes1", "lhs1", "rhs1", "ground2"],
    ["hair2_2", "cap3", "top5", "bottom3", "shoes2_1", "lhs5", "rhs5", "ground1"],
    ["hair4", "cap2", "dress2", "shoes6", "lhs4", "rhs4", "ground5"],
    ["hair3_1", "cap6_3", "top3", "bottom4_2", "shoes3", "lhs2", "rhs2", "ground6"],
    ["hair6", "cap5", "dress3", "shoes4", "lhs3", "rhs6", "ground3"],
    ["hair5_3", "cap4", "top6", "bottom6_1", "shoes5_2", "lhs6", "rhs3", "ground4"],
    ["hair2", "cap1_2", "dress1_1", "shoes1_3", "lhs1", "rhs2", "ground2"],
    ["hair1_2", "cap3_1", "top4", "bottom5", "shoes6_2", "lhs5", "rhs1", "ground1"],
]


def montage(cells, columns, out):
    """cells: (png, caption) pairs, laid out row by row on white, each picture centred in a
    tile as large as the largest one, its caption under it."""
    pictures = [Image.open(png).convert("RGBA") for png, _ in cells]
    line_height = LABEL_FONT.size + 7
    label_height = max(caption.count("\n") + 1 for _, caption in cells) * line_height
    tile_w = max(p.width for p in pictures)
    tile_h = max(p.height for p in pictures) + label_height
    rows = (len(cells) + columns - 1) // columns
    cell_w, cell_h = tile_w + 2 * GAP, tile_h + 2 * GAP
    sheet = Image.new("RGB", (min(columns, len(cells)) * cell_w, rows * cell_h), "#ffffff")
    draw = ImageDraw.Draw(sheet)
    for i, (picture, (_, caption)) in enumerate(zip(pictures, cells)):
        left, top = (i % columns) * cell_w + GAP, (i // columns) * cell_h + GAP
        picture_h = tile_h - label_height
        sheet.paste(picture, (left + (tile_w - picture.width) // 2,
                              top + (picture_h - picture.height) // 2), picture)
        for n, line in enumerate(caption.split("\n")):
            draw.text((left + tile_w / 2, top + picture_h + n * line_height), line,
                      font=LABEL_FONT, fill="#000000", anchor="ma")
    sheet.save(out)
    print(f"wrote {out.relative_to(REPO)}")


def category_sheet(category, work):
    cells = []
    crop, scale = {"hair": (HEAD, 0.5), "cap": (HEAD, 0.5), "shoes": (FEET, 1)}.get(category, (WHOLE, 0.5))
    suffixes = ["", "_1", "_2", "_3"] if category in COLOURABLE else [""]
    for n in range(1, COUNTS[category] + 1):
        for suffix in suffixes:
            key = f"{category}{n}{suffix}"
            png = work / f"{key}.png"
            render(dressed(UNDER.get(category, []) + [key]), png, crop, scale)
            cells.append((png, key))
    montage(cells, len(suffixes) if len(suffixes) > 1 else 6, OUT / f"{category}.png")


def outfit_sheet(work):
    cells = []
    for i, keys in enumerate(OUTFITS, 1):
        png = work / f"outfit{i}.png"
        render(dressed(keys), png)
        cells.append((png, " ".join(keys[:4]) + "\n" + " ".join(keys[4:])))
    montage(cells, 4, OUT / "outfits.png")


def cap_hair_sheet(work):
    """Every cap on every hair style, the default hair first: hair stays under the caps."""
    cells = []
    for hair in [None] + [f"hair{n}" for n in range(1, 7)]:
        for n in range(1, 7):
            keys = ([hair] if hair else []) + [f"cap{n}"]
            png = work / ("_".join(keys) + ".png")
            render(dressed(keys), png, HEAD, 0.4)
            cells.append((png, " ".join(keys)))
    montage(cells, 6, OUT / "cap_hair.png")


def random_looks_sheet(work, count=16):
    """Looks made as the random button makes them, to catch pairs that clash."""
    rng = random.Random(7)
    cells = []
    for i in range(count):
        if rng.randint(1, 2) == 1:
            keys = [f"top{rng.randint(1, 6)}", f"bottom{rng.randint(1, 6)}"]
        else:
            keys = [f"dress{rng.randint(1, 4)}"]
        keys += [f"{c}{rng.randint(1, 6)}" for c in ("shoes", "lhs", "rhs", "cap", "ground", "hair")]
        png = work / f"random{i}.png"
        render(dressed(keys), png, WHOLE, 0.4)
        cells.append((png, " ".join(keys[:4]) + "\n" + " ".join(keys[4:])))
    montage(cells, 8, OUT / "random.png")


def sources_sheet(work):
    """Every item source on its own, as the item buttons show it."""
    cells = []
    for category, count in COUNTS.items():
        for n in range(1, count + 1):
            key = f"{category}{n}"
            png = work / f"source_{key}.png"
            subprocess.run(["rsvg-convert", "-w", "110", "-h", "110", "--keep-aspect-ratio",
                            str(ITEMS / f"{key}.svg"), "-o", str(png)], check=True)
            item = Image.open(png).convert("RGBA")
            square = Image.new("RGBA", (110, 110), (0, 0, 0, 0))
            square.paste(item, ((110 - item.width) // 2, (110 - item.height) // 2))
            square.save(png)
            cells.append((png, key))
    montage(cells, 6, OUT / "items.png")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        render(dressed([]), work / "start.png")
        montage([(work / "start.png", "starting look")], 1, OUT / "start.png")
        for category in COUNTS:
            category_sheet(category, work)
        outfit_sheet(work)
        cap_hair_sheet(work)
        random_looks_sheet(work)
        sources_sheet(work)


if __name__ == "__main__":
    main()
