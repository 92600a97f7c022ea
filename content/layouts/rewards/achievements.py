"""The achievements screen and its rows.

CSBs/ChengjiuBG.csb: the board fills the screen and pops in over frames 0 to 30 (the game plays 0 to
60) and out over 60 to 85, under the "Achievements" ribbon and its close button. The game lays its
list of rows into "Node_1", whose corner is the list's corner.

CSBs/Node.csb: one map page's row, drawn about its header's middle. The header card holds the page's
medallion "1-40" and caption "40", the star count on its bar and the milestone chest "Button_2" with
its light "linqu"; the badge "tishi2" counts the milestones ready, and the arrows "Button_3_0" and
"Button_3" open and close the row. The open part hangs 110 points below the header's middle: the
three level goals "bb", "bb2" and "bb3", each with its level badge "guan", its bar, its count and
the claim button "linan", the locked face "hei" or the stamp "yilinqu". It unfolds over frames 0 to
25 and folds away over 25 to 40; on frame 0 it is hidden."""

from layouts.kit import *
import motions

ART = "CJ/"
FONT = "fonts/COCON.OTF"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
INK = "#4a2512"
CLOSE = (60, 85)
POP = (0, 30)
LIST_BOTTOM = 24

# The level goals: node group, levels won on the page, coins paid.
GOALS = (("bb", 10, 50), ("bb2", 25, 100), ("bb3", 40, 200))
GOAL_GAP = 166
HEADER_TO_GOALS = 110
UNFOLD, FOLD = (0, 25), (25, 40)
CLAIM_AT = (240, -24)


def words(name: str, text: str, at, size, font_size=34, color=INK, align="center"):
    return node("text", name, text=text, font=FONT, font_size=font_size, align=align, vertical_align="center",
                size=size, color=color, at=at)


layout("CSBs/ChengjiuBG.csb", length=CLOSE[1], root=node("node", "root", node(
    "panel", "Panel_1",
    board("Board_1", ART + "board.png", at=(400, 636)),
    node("sprite", "Title_1", picture=ART + "title.png", at=(400, 1196), z=3),
    close_button("Button_1", ART + "close.png", at=(728, 1200), z=4),
    node("node", "Node_1", at=(0, LIST_BOTTOM), z=2),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE,
    frames=motions.popup(open=POP, close=CLOSE)), size=DESIGN))


def header():
    """The page's card: medallion, caption, stars on their bar and the milestone chest."""
    return node(
        "node", "b",
        node("sprite", "Card_1", picture=ART + "row.png"),
        node("sprite", "1-40", picture=ART + "pic40.png", at=(-262, 4)),
        node("sprite", "40", picture=ART + "40.png", at=(-30, 40)),
        bar("StarBar_1", ART + "starBarFrame.png", ART + "starBar.png", at=(-10, -34), size=(308, 40), percent=0),
        node("sprite", "xin", node("bitmapText", "BitmapFontLabel_1", font=COUNTER_FONT, text="0", align="center",
                                   at=(174, 30), scale=0.8),
             picture=ART + "star.png", at=(-160, -32), z=2),
        node("sprite", "linqu", picture=ART + "rays.png", at=(218, 6), visible=False),
        button("Button_2", ART + "chest.png", at=(218, 6), z=2))


def goal(name: str, levels: int, coins: int, y: float):
    """A level goal: the level that ends it on its badge, what it asks, its bar and count, the coins
    it pays, and its claim button, locked face or stamp."""
    return node(
        "node", name,
        node("sprite", "Plate_1", picture=ART + "goal.png"),
        node("sprite", "guan", node("bitmapText", "BitmapFontLabel_3", font=COUNTER_FONT, text="0", align="center",
                                    at=(52, 58), scale=0.8),
             picture=ART + "level.png", at=(-258, 6)),
        words("Goal_1", f"Win {levels} levels", at=(-20, 34), size=(300, 50)),
        node("sprite", "GoalBar_1",
             node("loadingBar", "LoadingBar_1_0", picture=ART + "goalBar.png", percent=0, direction="left",
                  at=(144, 19)),
             node("bitmapText", "BitmapFontLabel_4", font=COUNTER_FONT, text="0/0", align="center", at=(144, 20),
                  scale=0.6),
             picture=ART + "goalBarFrame.png", at=(-20, -26)),
        node("sprite", "Coin_1", picture=ART + "coin.png", at=(196, 38)),
        words("Coins_1", str(coins), at=(274, 38), size=(100, 44), align="left"),
        node("sprite", "hei", picture=ART + "claimLocked.png", at=CLAIM_AT),
        node("sprite", "yilinqu", picture=ART + "claimed.png", at=CLAIM_AT, visible=False),
        button("linan", ART + "claim.png", pressed=ART + "claimPressed.png", at=CLAIM_AT, visible=False),
        at=(0, y))


def unfolding():
    """The open part's keys: hidden on frame 0, unfolding down from the header, folding back."""
    return {
        "visible": [key(UNFOLD[0], False), key(UNFOLD[0] + 1, True), key(FOLD[1], False)],
        "scale": [key(UNFOLD[0], (1, 0.05), "backOut"), key(UNFOLD[1], (1, 1), "sineIn"), key(FOLD[1], (1, 0.05))],
        "opacity": [key(UNFOLD[0], 0), key(12, 255), key(FOLD[0], 255), key(FOLD[1], 0)],
    }


layout("CSBs/Node.csb", length=FOLD[1], root=node(
    "node", "root",
    header(),
    node("sprite", "tishi2", node("bitmapText", "BitmapFontLabel_3", font=COUNTER_FONT, text="0", align="center",
                                  at=(24, 26), scale=0.6),
         picture=ART + "badge.png", at=(270, 58), z=5, visible=False),
    button("Button_3_0", ART + "down.png", at=(318, -60), z=6),
    button("Button_3", ART + "up.png", at=(318, -60), z=6, visible=False),
    node("node", "Goals",
         node("sprite", "Back_1", picture=ART + "goals.png", at=(0, -266)),
         *[goal(name, levels, coins, -100 - GOAL_GAP * i) for i, (name, levels, coins) in enumerate(GOALS)],
         at=(0, -HEADER_TO_GOALS), z=-1, frames=unfolding())))
