"""The kit: the shared pieces every screen's pictures are made from (palette, icons, panels,
ribbons, buttons, bars, badges, price tags, captions, light rays). A recipe starts with
`from kit import *`."""

from baker.stages.pictures.art import Art, el, group, linear, radial
from baker.stages.pictures.declare import picture, sheet

from .icons import (bird, bomb, bubble, coin, colour_ball, diamond, heart, infinity, little_bomb, star,
                    ten_balls, three_ball_change, video_sign, vine, water_drop)
from .interface import (BUTTON_SIZES, badge, bar_fill, bar_frame, button, close_button, glow,
                        panel, panel_insets, plate, plus_badge, price_tag, rays, ribbon,
                        soft_shadow)
from .palette import BUBBLES, COLOURS, INK, PARCHMENT, WOOD_DARK, WOOD_LIGHT
from .type import caption, tinted_caption

__all__ = [
    "Art", "el", "group", "linear", "radial", "picture", "sheet",
    "bird", "bomb", "bubble", "coin", "colour_ball", "diamond", "heart", "infinity", "little_bomb", "star",
    "ten_balls", "three_ball_change", "video_sign", "vine", "water_drop",
    "BUTTON_SIZES", "badge", "bar_fill", "bar_frame", "button", "close_button", "glow", "panel",
    "panel_insets", "plate", "plus_badge", "price_tag", "rays", "ribbon", "soft_shadow",
    "BUBBLES", "COLOURS", "INK", "PARCHMENT", "WOOD_DARK", "WOOD_LIGHT",
    "caption", "tinted_caption",
]
