"""The tip shown on a closing curtain: a wooden board low on the screen with one of three tips,
each a small picture and a sentence. The game shows the one it picked and plays frames 0 to 20,
in which the board pops up from a third of its size."""

from layouts.kit import *
import motions

ART = "CSBs/Guochangyindao/"
BOARD = (660, 250)  # the board picture's size
TIPS = {
    "jinglin": "Pop the bubbles around a spirit to set it free, and it will lend you a hand.",
    "huojian": "A rocket blasts through a whole line of bubbles: aim it where they crowd.",
    "bianfu": "Bats hide the bubbles behind them, so clear a way to a bat to scare it off.",
}


def tip(name: str, sentence: str, shown: bool):
    """One tip; the game shows the one it picked and hides the others."""
    return node("node", name,
                node("sprite", "Picture_1", picture=f"{ART}{name}.png", at=(130, 128)),
                node("text", "Text_1", text=sentence, font="fonts/COCON.OTF", font_size=30, align="left",
                     vertical_align="center", size=(370, 170), color="#4a2512", at=(430, 128)),
                size=BOARD, visible=shown)


layout("CSBs/Guochangyindao.csb", length=20, root=screen(
    board("Board_1", ART + "tipBoard.png", at=(400, 260), frames=motions.popup(open=(0, 20)),
          children=[tip(name, sentence, i == 0) for i, (name, sentence) in enumerate(TIPS.items())]),
    shade=False, touch=False))
