"""The baby's wardrobe rules, as the dress-up level applies them: the starting look, and
what a pick of an item key or a colour variant key does to the slots."""

HUES = {"1": 180, "2": 70, "3": -116}
COLOURABLE = ("hair", "cap", "top", "bottom", "dress", "shoes")
SLOT_OF = {"hair": "hairMC", "cap": "capMC", "top": "topMC", "bottom": "bottomMC",
           "dress": "dressMC", "shoes": "shoesMC", "lhs": "lhsMC", "rhs": "rhsMC",
           "ground": "groundMC"}


def start_look():
    """Slot name -> (frame label, hue or None)."""
    look = {slot: ("blank", None) for slot in SLOT_OF.values()}
    look.update(hairMC=("default", None), hairMC2=("blank", None),
                defaultTop=("fr_defaultTop", None), defaultBottom=("fr_defaultBottom", None))
    return look


def split_key(key):
    """"top3_2" -> ("top", "top3", 70); "lhs4" -> ("lhs", "lhs4", None)."""
    base, _, suffix = key.partition("_")
    category = base.rstrip("0123456789")
    return category, base, HUES[suffix] if suffix else None


def pick(look, key):
    category, base, hue = split_key(key)
    frame = "fr_" + base
    slots = ["hairMC", "hairMC2"] if category == "hair" else [SLOT_OF[category]]
    for slot in slots:
        look[slot] = (frame, hue if category in COLOURABLE else None)
    if category == "top":
        look["defaultTop"] = look["dressMC"] = ("blank", None)
        if look["bottomMC"][0] == "blank":
            look["defaultBottom"] = ("fr_defaultBottom", None)
    elif category == "bottom":
        look["defaultBottom"] = look["dressMC"] = ("blank", None)
        if look["topMC"][0] == "blank":
            look["defaultTop"] = ("fr_defaultTop", None)
    elif category == "dress":
        for slot in ("topMC", "bottomMC", "defaultTop", "defaultBottom"):
            look[slot] = ("blank", None)
    return look


def dressed(keys):
    look = start_look()
    for key in keys:
        pick(look, key)
    return look
