"""The pieces layouts are put together from: the screen, the popup's board, ribbon, buttons, close
button, price tag and bar. Each is a node (or a small tree) with the names the game looks up given
by the source; pictures are named by the file or sheet frame that the picture recipes bake.
Positions are in design points from the parent's bottom-left corner, y up; the screen is 800 x 1280.
In the example below, the pictures under CSBs/Common/ are example names that no recipe bakes.

    from layouts.kit import *
    import motions

    layout("CSBs/Shangdiantili.csb", sheets=["GameUI.plist"], root=screen(
        board("stepmain_1", "CSBs/Common/board.png", at=CENTRE, frames=motions.popup(open=(0, 30), close=(60, 82)),
              children=[close_button("Button_1", "CSBs/Common/close.png", at=(560, 820))])))
"""

from baker.stages.layouts.declare import key, layout, node

DESIGN = (800, 1280)
CENTRE = (DESIGN[0] / 2, DESIGN[1] / 2)
PRESS_ZOOM = 0.1  # a pressed button grows by a tenth
DIM_OPACITY = 150  # the shade behind a popup


def screen(*children, name: str = "Panel_1", shade: bool = True, touch: bool = True, frames=None):
    """The root of a screen or popup: a full-screen panel `name` that takes the touches that fall
    through (so nothing behind a popup reacts), dimmed behind a popup when `shade`."""
    shade_fields = {"background_color": "#000000", "background_opacity": DIM_OPACITY} if shade else {}
    return node("node", "root", node("panel", name, *children, size=DESIGN, touch_enabled=touch,
                                     frames=frames, **shade_fields), size=DESIGN)


def dim(opening, closing=None, name: str = "Shade_1"):
    """The shade behind a popup whose board moves on its own, fading in over the `opening` frames
    (and out over `closing`), and reaching well past the design screen, so that a layout fitted to a
    taller or shorter window still covers it."""
    width, height = DESIGN
    fade = [key(opening[0], 0), key(opening[1], 255)]
    if closing:
        fade += [key(closing[0], 255), key(closing[1], 0)]
    return node("panel", name, size=(3 * width, 3 * height), at=(-width, -height), z=-1,
                background_color="#000000", background_opacity=DIM_OPACITY, frames={"opacity": fade})


def board(name: str, picture: str, at=CENTRE, children=(), frames=None, **fields):
    """The popup's wooden board, a picture centred on `at`, holding the popup's contents; give it
    the popup's motion as `frames`."""
    return node("sprite", name, *children, picture=picture, at=at, frames=frames, **fields)


def _middle(size) -> tuple[float, float]:
    """Where a child sits in the middle of a picture `size` points large: a picture's children are
    placed from its bottom-left corner."""
    return (size[0] / 2, size[1] / 2)


def ribbon(name: str, picture: str, at, size=None, title: str | None = None, font: str = "fonts/COCON.OTF",
           font_size: float = 44, title_name: str = "Text_1", **fields):
    """A title banner, `size` being its picture's size; the title, when given, is a text in its
    middle that the game may change."""
    children = []
    if title is not None:
        children.append(node("text", title_name, text=title, font=font, font_size=font_size, align="center",
                             vertical_align="center", at=_middle(size)))
    return node("sprite", name, *children, picture=picture, at=at, **fields)


def button(name: str, picture: str, at, pressed: str | None = None, disabled: str | None = None,
           size=None, label: str | None = None, font: str = "fonts/COCON.OTF", font_size: float = 40,
           label_name: str = "Text_1", children=(), **fields):
    """A button that grows a little while pressed, with an optional word in the middle of its
    picture, `size` points large."""
    kids = list(children)
    if label is not None:
        kids.append(node("text", label_name, text=label, font=font, font_size=font_size, align="center",
                         vertical_align="center", at=_middle(size)))
    return node("button", name, *kids, normal=picture, pressed=pressed, disabled=disabled, at=at,
                zoom_on_press=True, zoom_scale=PRESS_ZOOM, **fields)


def close_button(name: str, picture: str, at, **fields):
    """The round red button that closes a popup."""
    return button(name, picture, at, **fields)


def price_tag(name: str, picture: str, at, size, font: str, amount: str = "0",
              label_name: str = "BitmapFontLabel_1", label_at=None, **fields):
    """A price: the tag's picture (with its currency), `size` points large, and the amount in a
    bitmap font, which the game sets, at `label_at` on it (by default in its middle)."""
    label = node("bitmapText", label_name, font=font, text=amount, align="center", at=label_at or _middle(size))
    return node("sprite", name, label, picture=picture, at=at, **fields)


def bar(name: str, frame: str, fill: str, at, size, percent: float = 100, fill_name: str = "LoadingBar_1",
        **fields):
    """A bar: its groove `frame`, `size` points large, and the `fill` picture in its middle as a bar
    that fills from the left."""
    filling = node("loadingBar", fill_name, picture=fill, percent=percent, direction="left", at=_middle(size))
    return node("sprite", name, filling, picture=frame, at=at, **fields)


__all__ = ["CENTRE", "DESIGN", "bar", "board", "button", "close_button", "dim", "key", "layout", "node", "price_tag",
           "ribbon", "screen"]
