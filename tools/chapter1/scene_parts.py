"""Small builders for the JSON of scene and template files (see engine/data/SceneBuilder.h).

Every UI object is placed by the centre of its rectangle, in pixels from the bottom-left
corner of its parent: ui("Name", x, y, width, height, ...).
"""

INK = "#073642"
CREAM = "#fdf6e3"
WHITE = "#ffffff"
BLUE = "#268bd2"
GREEN = "#2e9e5b"
RED = "#d64545"
YELLOW = "#ffd54f"
DIM = "#002b36c8"
CLEAR = "#ffffff00"
STICK = "#e3a857"
STICK_HEAD = "#c0392b"

# The smallest text a player reads on a phone without effort (pixels of the 1080 x 1920
# screen): best fit never shrinks a label below it.
READABLE_SIZE = 40


def ui(name, x, y, w, h, components=None, children=None, active=True):
    rect = {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5], "anchoredPosition": [x, y], "size": [w, h]}
    return _object(name, rect, components, children, active)


def stretch(name, components=None, children=None, active=True):
    return _object(name, {"stretch": True}, components, children, active)


def _object(name, rect, components, children, active):
    o = {"name": name, "rect": rect}
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def call(target, component, operation, arg=None):
    c = {"target": target, "component": component, "call": operation}
    if arg is not None:
        c["arg"] = arg
    return c


def image(color=WHITE, sprite=None, raycast=True, preserve=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite is not None:
        c["sprite"] = sprite
    if preserve:
        c["preserveAspect"] = True
    return c


def emoji(glyph):
    return {"emoji": glyph}


def rounded(radius=24, outline=None, width=0):
    s = {"shape": "roundedRect", "radius": radius}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = width
    return s


def box(outline=None, width=0):
    s = {"shape": "rectangle"}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = width
    return s


def circle():
    return {"shape": "circle"}


def polyline(points, width=10):
    return {"shape": "line", "width": width, "points": points}


def text(value, size=48, color=INK, align="MiddleCenter", best_fit=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "wrap": True}
    if best_fit:
        c.update({"bestFit": True, "minSize": READABLE_SIZE, "maxSize": max(size, READABLE_SIZE)})
    return c


def button(on_click):
    return {"type": "Button", "onClick": on_click}


def picture(name, x, y, size, glyph, raycast=False, components=None, children=None, active=True):
    return ui(name, x, y, size, size, [image(WHITE, emoji(glyph), raycast, preserve=True)] + (components or []),
              children, active)


def click_sound():
    return call("/Sfx", "AudioSource", "PlayOneShot", "click")
