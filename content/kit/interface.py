"""Interface pieces: panels, ribbons, buttons, bars, badges, price tags and light rays. Sizes are
in points; each piece's picture fits its outline and the shadow under it."""

import math

from baker.stages.pictures.art import ROUND, Art, blur, el, group, linear, radial

from .icons import FADE, coin_body, diamond_body
from .palette import (BUTTONS, INK, PARCHMENT, PARCHMENT_SHADE, WHITE, WOOD_DARK, WOOD_EDGE,
                      WOOD_LIGHT, dark, deep, light, named)
from .shapes import outlined, placed
from .type import cap_height, text_width, words

EDGE = 6  # the dark line round wood
FRAME = 28  # wood between a panel's edge and its parchment
PANEL_RADIUS = 58
PARCHMENT_RADIUS = PANEL_RADIUS - 20
PANEL_DROP = 12  # the panel's thickness, seen below it
BUTTON_DROP = 7
PRESSED_SINK = 0.7  # how much of its thickness a pressed button goes down
BUTTON_SIZES = {"small": (150, 72), "medium": (232, 100), "large": (300, 112), "wide": (400, 112)}
BUTTON_TEXT = 0.52  # type size, a share of the button's height


def _check(width: float, height: float, what: str, least: float) -> None:
    if width < least or height < least:
        raise ValueError(f"a {what} is at least {least:g} points a side, not {width:g} x {height:g}")


def panel(width: float = 640, height: float = 660) -> Art:
    """A wooden frame holding parchment; the whole picture is `width` by `height` plus its edge and
    thickness. For any size at run time, use it as a nine-slice with `panel_insets()`."""
    _check(width, height, "panel", 2 * (PANEL_RADIUS + FRAME))
    w, h = width, height
    inner_w, inner_h = w - 2 * FRAME, h - 2 * FRAME
    body = group(
        outlined("rect", WOOD_EDGE, INK, EDGE, x=-w / 2, y=-h / 2 + PANEL_DROP, width=w, height=h, rx=PANEL_RADIUS),
        outlined("rect", linear("#e3a55c", WOOD_LIGHT, WOOD_DARK), INK, EDGE, x=-w / 2, y=-h / 2, width=w,
                 height=h, rx=PANEL_RADIUS),
        el("rect", x=-w / 2 + 8, y=-h / 2 + 6, width=w - 16, height=h - 16, rx=PANEL_RADIUS - 6, fill="none",
           stroke="#f5c98a", stroke_width=3, opacity=0.7),
        outlined("rect", dark(WOOD_DARK, 0.2), dark(WOOD_DARK, 0.2), 4, x=-inner_w / 2 - 3, y=-inner_h / 2 - 1,
                 width=inner_w + 6, height=inner_h + 6, rx=PANEL_RADIUS - 18),
        outlined("rect", linear(PARCHMENT, PARCHMENT, PARCHMENT_SHADE), "#8d4f1f", 4, x=-inner_w / 2,
                 y=-inner_h / 2, width=inner_w, height=inner_h, rx=PARCHMENT_RADIUS))
    return Art(body, w + EDGE, h + EDGE + PANEL_DROP, top=-h / 2 - EDGE / 2)


def panel_insets() -> dict:
    """The panel's cap insets for a nine-slice, in picture points: the wood's and the parchment's
    rounded corners stay whole; only straight edges stretch."""
    side = EDGE / 2 + FRAME + PARCHMENT_RADIUS + 4
    return {"left": side, "right": side, "top": side, "bottom": side + PANEL_DROP}


def plate(width: float = 250, height: float = 68, colour: str = "#f7dcae") -> Art:
    """A flat, slightly sunken plate on parchment, to hold a score, a reward or a line of text."""
    _check(width, height, "plate", 24)
    r = min(height / 2, 26)
    body = group(
        el("rect", x=-width / 2, y=-height / 2, width=width, height=height, rx=r, fill=colour),
        el("rect", x=-width / 2, y=-height / 2, width=width, height=height, rx=r, fill="none",
           stroke=dark(colour, 0.18), stroke_width=3, opacity=0.6),
        el("path", d=f"M{-width / 2 + r:g} {-height / 2 + 2.5:g}H{width / 2 - r:g}", stroke=dark(colour, 0.25),
           stroke_width=3, opacity=0.35, **ROUND))
    return Art(body, width + 4, height + 4)


def ribbon(width: float = 640, text: str | None = None, colour: str = "red", size: float = 58) -> Art:
    """A title banner with folded tails; its text, if any, sits on it in white."""
    _check(width, 130, "ribbon", 130)
    fill = named(colour, BUTTONS, "ribbon")
    shade = deep(fill)
    half = width / 2 - 62
    tail = f"M{half - 40:g} -18H{half + 62:g}L{half + 36:g} 22L{half + 62:g} 62H{half - 40:g}Z"
    parts = [
        outlined("path", dark(fill, 0.18), shade, 5, d=tail),
        group(outlined("path", dark(fill, 0.18), shade, 5, d=tail), transform="scale(-1 1)"),
        el("path", d=f"M{half - 40:g} 30L{half:g} 40V22Z", fill=deep(fill, 0.7)),
        group(el("path", d=f"M{half - 40:g} 30L{half:g} 40V22Z", fill=deep(fill, 0.7)), transform="scale(-1 1)"),
        outlined("path", linear(light(fill, 0.3), fill, dark(fill, 0.08)), shade, 5,
                 d=f"M{-half:g} -40Q0-72 {half:g} -40V42Q0 10 {-half:g} 42Z"),
        el("path", d=f"M{-half + 16:g} -30Q0-60 {half - 16:g} -30", fill="none", stroke=WHITE, stroke_width=4,
           opacity=0.45, **ROUND),
    ]
    if text:
        fits = min(size, size * (2 * half - 40) / max(1.0, text_width(text, size)))
        parts.append(words(text, fits, WHITE, y=-15 + cap_height(fits) / 2, outline=shade))
    return Art(group(*parts), width + 10, 140, top=-62)


def _button_face(fill: str, w: float, h: float, sunk: float) -> str:
    shade = deep(fill)
    radius = h * 0.42
    face = linear(light(fill, 0.3 - sunk / BUTTON_DROP * 0.15), fill, dark(fill, 0.06 + sunk / BUTTON_DROP * 0.08))
    return group(
        outlined("rect", dark(fill, 0.25), shade, 4, x=-w / 2, y=-h / 2 + BUTTON_DROP, width=w, height=h, rx=radius),
        outlined("rect", face, shade, 4, x=-w / 2, y=-h / 2 + sunk, width=w, height=h, rx=radius),
        el("rect", x=-w / 2 + 14, y=-h / 2 + 7 + sunk, width=w - 28, height=h * 0.4, rx=h * 0.2, fill=FADE,
           opacity=0.7))


def button(colour: str = "green", size="medium", text: str | None = None, icon: Art | None = None,
           pressed: bool = False) -> Art:
    """A button of the interface's colours (green goes on, orange plays a video, blue answers, red
    closes), in one of BUTTON_SIZES or (width, height), with a word, an icon or both. Pressed, its
    face sits lower and darker, in the same box."""
    fill = named(colour, BUTTONS, "button")
    if isinstance(size, str):
        if size not in BUTTON_SIZES:
            raise ValueError(f"unknown button size '{size}'; one of {', '.join(BUTTON_SIZES)}")
        size = BUTTON_SIZES[size]
    w, h = size
    _check(w, h, "button", 40)
    sunk = BUTTON_DROP * PRESSED_SINK if pressed else 0.0
    parts = [_button_face(fill, w, h, sunk)]
    room = w - h * 0.6
    text_x = 0.0
    if icon is not None:
        icon_size = h * 0.62
        scale = icon_size / max(icon.width, icon.height)
        x = -w / 2 + h * 0.3 + icon_size / 2 if text else 0
        parts.append(icon.at(x - (icon.left + icon.width / 2) * scale, sunk - (icon.top + icon.height / 2) * scale,
                             scale))
        room -= icon_size
        text_x = icon_size / 2 if text else 0
    if text:
        type_size = min(h * BUTTON_TEXT, h * BUTTON_TEXT * room / max(1.0, text_width(text, h * BUTTON_TEXT)))
        parts.append(words(text, type_size, WHITE, x=text_x, y=sunk + cap_height(type_size) / 2 - 1,
                           outline=deep(fill)))
    return Art(group(*parts), w + 4, h + BUTTON_DROP + 4, top=-h / 2 - 2)


def close_button(size: float = 88) -> Art:
    """The round red button that closes a popup."""
    fill = BUTTONS["red"]
    shade = deep(fill)
    r = size / 2
    cross = f"M{-r * 0.34:g} {-r * 0.34:g}L{r * 0.34:g} {r * 0.34:g}M{r * 0.34:g} {-r * 0.34:g}L{-r * 0.34:g} {r * 0.34:g}"
    body = group(
        outlined("circle", dark(fill, 0.25), shade, 4, r=r, cy=BUTTON_DROP * r / 44),
        outlined("circle", linear(light(fill, 0.3), fill, dark(fill, 0.06)), shade, 4, r=r),
        el("ellipse", cx=0, cy=-r * 0.48, rx=r * 0.62, ry=r * 0.3, fill=FADE, opacity=0.8),
        el("path", d=cross, fill="none", stroke=shade, stroke_width=r * 0.3, transform=f"translate(0 {r * 0.06:g})", **ROUND),
        el("path", d=cross, fill="none", stroke=WHITE, stroke_width=r * 0.24, **ROUND))
    return Art(body, size + 6, size + 6 + BUTTON_DROP * r / 44, top=-r - 3)


def bar_frame(width: float = 300, height: float = 34) -> Art:
    """The groove a progress bar fills."""
    _check(width, height, "bar", 12)
    body = group(
        outlined("rect", INK, INK, 6, x=-width / 2, y=-height / 2, width=width, height=height, rx=height / 2),
        outlined("rect", linear("#3d1e0c", "#6b3a1c"), "#f0bd7c", 3, x=-width / 2, y=-height / 2, width=width,
                 height=height, rx=height / 2))
    return Art(body, width + 8, height + 8)


def bar_fill(width: float = 290, height: float = 24, colour: str = "green") -> Art:
    """What fills the groove, at its full length (the game shows a part of it)."""
    _check(width, height, "bar", 8)
    fill = named(colour, {"green": "#5ccf2e", "gold": "#ffc61a", "blue": "#2b8cf2", "red": "#f0384a"}, "bar")
    body = group(
        el("rect", x=-width / 2, y=-height / 2, width=width, height=height, rx=height / 2,
           fill=linear(light(fill, 0.45), fill, dark(fill, 0.12))),
        el("rect", x=-width / 2 + height * 0.35, y=-height / 2 + height * 0.14, width=width - height * 0.7,
           height=height * 0.3, rx=height * 0.15, fill=WHITE, opacity=0.45))
    return Art(body, width, height)


def badge(text: str, colour: str = "red", size: float = 40) -> Art:
    """A count on a round badge, for the corner of a button or an icon."""
    fill = named(colour, BUTTONS, "badge")
    shade = deep(fill)
    r = size / 2
    width = max(size, text_width(text, size * 0.62) + size * 0.55)
    body = group(
        outlined("rect", linear(light(fill, 0.3), fill, dark(fill, 0.1)), shade, 3, x=-width / 2, y=-r, width=width,
                 height=size, rx=r),
        el("rect", x=-width / 2 + 3, y=-r + 3, width=width - 6, height=size - 6, rx=r - 3, fill="none",
           stroke=WHITE, stroke_width=2.5, opacity=0.9),
        words(text, size * 0.62, WHITE, y=cap_height(size * 0.62) / 2, outline=shade))
    return Art(body, width + 4, size + 4)


def plus_badge(size: float = 40) -> Art:
    """The green "+" that offers more of something."""
    fill = BUTTONS["green"]
    shade = deep(fill)
    r = size / 2
    plus = f"M{-r * 0.45:g} 0H{r * 0.45:g}M0 {-r * 0.45:g}V{r * 0.45:g}"
    body = group(
        outlined("circle", linear(light(fill, 0.3), fill, dark(fill, 0.1)), shade, 3, r=r),
        el("ellipse", cx=0, cy=-r * 0.5, rx=r * 0.6, ry=r * 0.28, fill=FADE, opacity=0.7),
        el("path", d=plus, fill="none", stroke=shade, stroke_width=r * 0.42, transform=f"translate(0 {r * 0.06:g})", **ROUND),
        el("path", d=plus, fill="none", stroke=WHITE, stroke_width=r * 0.28, **ROUND))
    return Art(body, size + 4, size + 4)


def price_tag(amount, currency: str = "coin", height: float = 60, width: float | None = None) -> Art:
    """A price: the currency's icon and the amount on a pill."""
    icons = {"coin": coin_body, "diamond": diamond_body}
    if currency not in icons:
        raise ValueError(f"unknown currency '{currency}'; one of {', '.join(icons)}")
    text = str(amount)
    type_size = height * 0.62
    icon = height * 1.05
    need = icon + text_width(text, type_size) + height * 0.7
    width = max(need, width or 0)
    r = height / 2
    body = group(
        outlined("rect", linear("#fff3d0", "#f2d09a"), "#a8672f", 3.5, x=-width / 2, y=-r, width=width, height=height,
                 rx=r),
        el("rect", x=-width / 2 + r * 0.6, y=-r + 4, width=width - r * 1.2, height=height * 0.28, rx=height * 0.14,
           fill=WHITE, opacity=0.5),
        placed(icons[currency](), -width / 2 + icon / 2 - 2, 0, icon / 100),
        words(text, type_size, WHITE, x=(icon - 4) / 2, y=cap_height(type_size) / 2, outline="#7a3b12"))
    return Art(body, width + 6, height + 8, top=-r - 3)


def rays(size: float = 600, count: int = 12, colour: str = "#ffe98a") -> Art:
    """Light rays round a centre, fading outwards; the game turns them slowly behind a prize."""
    if count < 3:
        raise ValueError("light rays need at least 3 beams")
    r = size / 2
    paint = radial((0, colour, 0.85), (0.55, colour, 0.35), (1, colour, 0), cx=0, cy=0, r=r, in_points=True)
    half = math.tan(math.pi / count / 2) * r
    beam = f"M0 0L{-half:g} {-r:g}H{half:g}Z"
    body = group(*(group(el("path", d=beam, fill=paint), transform=f"rotate({360 * i / count:g})")
                   for i in range(count)))
    return Art(body, size, size)


def glow(size: float = 200, colour: str = "#fffbe0") -> Art:
    """A soft round light."""
    return Art(el("circle", r=size / 2, fill=radial((0, colour, 0.95), (0.4, colour, 0.55), (1, colour, 0))),
               size, size)


def soft_shadow(width: float = 120, height: float | None = None, colour: str = "#2b1608") -> Art:
    """The soft shadow under something that stands on the ground: a blurred oval, darker at its
    middle. Place it under the object's foot."""
    height = width * 0.22 if height is None else height
    _check(width, height, "shadow", 4)
    spread = height * 0.35
    body = el("ellipse", rx=width / 2 - spread, ry=height / 2 - spread * 0.6, fill=colour, opacity=0.3,
              filter=blur(spread * 0.5))
    return Art(body, width, height)
