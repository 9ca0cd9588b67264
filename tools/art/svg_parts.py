"""Reading and writing the SVG pieces that the baby and its sheets are made of."""
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
INKSCAPE = "http://www.inkscape.org/namespaces/inkscape"
LABEL = f"{{{INKSCAPE}}}label"
ET.register_namespace("", SVG)
ET.register_namespace("inkscape", INKSCAPE)


def parse(path):
    return ET.parse(path).getroot()


def source_children(root, skip_ids=(), only_id=None):
    """The definitions and the drawn top-level elements of a source file.

    only_id keeps just the children of the top-level group with that id; skip_ids leaves
    out the top-level elements with those ids."""
    defs, children = [], []
    for el in root:
        if el.tag == f"{{{SVG}}}defs":
            defs.extend(el)
        elif only_id is not None:
            if el.get("id") == only_id:
                children.extend(el)
        elif el.get("id") not in skip_ids:
            children.append(el)
    return defs, children


def label(name, children, kind=None):
    """A named child: a group with an inkscape label and, when given, its data-kind."""
    group = ET.Element(f"{{{SVG}}}g", {LABEL: name})
    if kind:
        group.set("data-kind", kind)
    group.extend(children)
    return group
