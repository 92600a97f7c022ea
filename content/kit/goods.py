"""What the shop sells, as the pictures show it: the price, the goods and the counts of each pack
and deal. The game's own tables (src/core/shop/goods_catalogue.cpp, src/core/services/shop_deals.h)
hold the same numbers, and a test keeps the two in step; change both together."""

from typing import NamedTuple

HOUR = 3600


class DiamondPack(NamedTuple):
    goods_id: int
    price: str
    diamonds: int
    life_seconds: int


class GiftPack(NamedTuple):
    goods_id: int
    price: str
    name: str
    # (prop, count) in the order the shop grants them
    contents: tuple


class Deal(NamedTuple):
    count: int
    # a prop, or "coins" for a pack of count x 10000 coins
    goods: str


DIAMOND_PACKS = (
    DiamondPack(4, "0.99", 150, 1 * HOUR),
    DiamondPack(5, "1.99", 300, 1 * HOUR),
    DiamondPack(6, "4.99", 750, 2 * HOUR),
    DiamondPack(7, "7.99", 1700, 4 * HOUR),
    DiamondPack(8, "14.99", 3200, 8 * HOUR),
    DiamondPack(9, "44.99", 8200, 16 * HOUR),
)

GIFT_PACKS = (
    GiftPack(15, "1.99", "Helper Pack", (("three_ball_change", 2), ("ten_balls", 1), ("colour_ball", 2))),
    GiftPack(16, "4.99", "Level Pass Pack", (("little_bomb", 3), ("vine", 3), ("colour_ball", 3), ("bomb", 3))),
    GiftPack(17, "7.99", "Luxury Pack", (("colour_ball", 5), ("little_bomb", 5), ("ten_balls", 8), ("vine", 5))),
    GiftPack(18, "1.99", "Stamina Pack", (("life", 5), ("life", 15), ("life", 30))),
)

DEALS = (
    Deal(1, "coins"),
    Deal(3, "coins"),
    Deal(3, "vine"),
    Deal(3, "three_ball_change"),
    Deal(3, "ten_balls"),
    Deal(3, "little_bomb"),
    Deal(3, "bomb"),
    Deal(3, "colour_ball"),
)
