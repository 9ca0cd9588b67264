"""Small helpers that write the police level's class files: documents, named children and
the fragments of art that the panels and layouts are put together from.

A class file's user units are stage units; a named child is a <g> with an inkscape:label,
and data-kind says what it becomes in the game (see assets/README.md).
"""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
POLICE = ROOT / "assets" / "police"
PANEL_SOURCES = POLICE / "src" / "panels"

SVG_NS = "http://www.w3.org/2000/svg"
INKSCAPE_NS = "http://www.inkscape.org/namespaces/inkscape"
XLINK_NS = "http://www.w3.org/1999/xlink"
SODIPODI_NS = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
for _prefix, _uri in (("", SVG_NS), ("inkscape", INKSCAPE_NS), ("xlink", XLINK_NS),
                      ("sodipodi", SODIPODI_NS)):
    ET.register_namespace(_prefix, _uri)

OUTLINE = "#3b2f3a"
OUTLINE_WIDTH = 3
FONT = "Quicksand"


def fmt(value):
    """A number as short as it can be written."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def document(view_box, body, root_attrs=""):
    """A whole class file: view_box is (x, y, width, height) in stage units."""
    x, y, w, h = view_box
    extra = f" {root_attrs}" if root_attrs else ""
    return (f'<svg xmlns="{SVG_NS}" xmlns:inkscape="{INKSCAPE_NS}" '
            f'width="{fmt(w)}" height="{fmt(h)}" viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}"'
            f'{extra}>\n{body}\n</svg>\n')


def named(label, body="", at=None, scale=None, kind=None, attrs=""):
    """A named child: its instance name, content, position, scale and kind."""
    parts = [f'inkscape:label="{label}"']
    if kind:
        parts.append(f'data-kind="{kind}"')
    transform = []
    if at is not None:
        transform.append(f"translate({fmt(at[0])} {fmt(at[1])})")
    if scale is not None:
        transform.append(f"scale({fmt(scale)})")
    if transform:
        parts.append(f'transform="{" ".join(transform)}"')
    if attrs:
        parts.append(attrs)
    return f'<g {" ".join(parts)}>{body}</g>'


def instance(label, class_name, at=(0, 0), attrs=""):
    """A named child that is an instance of another library class."""
    extra = f" {attrs}" if attrs else ""
    return (f'<g inkscape:label="{label}" data-class="{class_name}" '
            f'transform="translate({fmt(at[0])} {fmt(at[1])})"{extra}/>')


def frame(body, label=None, stop=False):
    """One frame of a clip."""
    attrs = f' data-frame="{label}"' if label else ""
    if stop:
        attrs += ' data-stop="true"'
    return f"<g{attrs}>{body}</g>"


def group(body, transform=None, attrs=""):
    """Plain artwork grouped, optionally moved."""
    parts = [f'transform="{transform}"'] if transform else []
    if attrs:
        parts.append(attrs)
    head = " ".join(parts)
    return f"<g {head}>{body}</g>" if head else f"<g>{body}</g>"


def text(content, x, y, size, fill, stroke=OUTLINE, weight="bold", anchor="middle"):
    """Baked text in the game's round face, outlined so it reads on any colour."""
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-weight="{weight}" '
            f'font-size="{fmt(size)}" text-anchor="{anchor}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{fmt(size / 9)}" paint-order="stroke" '
            f'stroke-linejoin="round">{content}</text>')


def write_classes(made):
    """Writes class files, {class name: text}, into assets/police, and says so."""
    for name, content in made.items():
        path = POLICE / f"{name}.svg"
        path.write_text(content, encoding="utf-8")
        print(f"wrote {path.relative_to(ROOT)}")


# --- fragments: SVG files whose content is embedded into class files ----------------------

class Fragment:
    """The drawing of an SVG file: its viewBox and its elements, ready to embed.

    Ids are prefixed so that many copies can live in one file, named groups lose their
    labels (inside a button nothing is a child of its own), and editor clutter is dropped.
    """

    def __init__(self, root, view_box):
        self.root = root
        self.view_box = view_box

    @classmethod
    def load(cls, path, prefix):
        root = ET.parse(path).getroot()
        view_box = tuple(float(v) for v in re.split(r"[\s,]+", root.get("viewBox").strip()))
        fragment = cls(root, view_box)
        fragment._clean(prefix)
        return fragment

    def _clean(self, prefix):
        for parent in self.root.iter():
            for child in list(parent):
                if not isinstance(child.tag, str) or child.tag in (
                        f"{{{SODIPODI_NS}}}namedview", f"{{{SVG_NS}}}metadata",
                        f"{{{SVG_NS}}}title"):
                    parent.remove(child)
        renamed = {}
        for element in self.root.iter():
            element.attrib.pop(f"{{{INKSCAPE_NS}}}label", None)
            element.attrib.pop(f"{{{INKSCAPE_NS}}}groupmode", None)
            if "id" in element.attrib:
                renamed[element.get("id")] = f"{prefix}-{element.get('id')}"
                element.set("id", renamed[element.get("id")])

        def relink(value):
            value = re.sub(r"url\(#([^)]+)\)",
                           lambda m: f"url(#{renamed.get(m.group(1), m.group(1))})", value)
            if value.startswith("#") and value[1:] in renamed:
                value = "#" + renamed[value[1:]]
            return value

        for element in self.root.iter():
            for key, value in element.attrib.items():
                element.set(key, relink(value))

    def find_id(self, suffix):
        """The element whose id was `suffix` before prefixing, or None."""
        for element in self.root.iter():
            if element.get("id", "").endswith(f"-{suffix}"):
                return element
        return None

    def markup(self, elements=None):
        """The elements inside the root (or the given ones of them), as text in the file's
        own coordinates."""
        chosen = list(self.root) if elements is None else elements
        text = "".join(ET.tostring(child, encoding="unicode") for child in chosen)
        return text.replace(f' xmlns="{SVG_NS}"', "")

    def fitted(self, box, centre=(0, 0)):
        """The drawing scaled to fit a square of side `box` around `centre`."""
        return fitted(self.markup(), self.view_box, box, centre)


def fitted(markup, view_box, box, centre=(0, 0)):
    """Art drawn inside `view_box`, scaled to fit a square of side `box` around `centre`."""
    x, y, w, h = view_box
    scale = box / max(w, h)
    dx = centre[0] - (x + w / 2) * scale
    dy = centre[1] - (y + h / 2) * scale
    return group(markup, f"translate({fmt(dx)} {fmt(dy)}) scale({fmt(scale)})")


def icon(name, prefix, box, centre=(0, 0)):
    """One of the panel icons of src/panels/icons, fitted into a square."""
    return Fragment.load(PANEL_SOURCES / "icons" / f"{name}.svg", prefix).fitted(box, centre)
