"""The tutorial cards of the first thirty levels, each acting out its own rule on a miniature board
over the frame ranges the game plays (see docs/content/cards.md), and the card of the first-time
spotlight on the steps button. The rows are the bubbles from the top row down; slots are (row,
column)."""

from layouts.kit import *
from layouts.kit.cards import ART, INK, TITLE_FONT, Card
import motions

# Level 1: a ball joins two of its colour; the three pop and what hung from them drops.
card = Card("CSBs/jichuxiao.csb", "Match Three", "Shoot a bubble next to two of its colour: three or more together pop!",
            rows=["33552244", "611.5246", "...2....", "..5....."], loop=(70, 220), close=(220, 243), balls="134")
landed = card.shoot(2, 2, at=90)
gone = card.pop([(2, 2), (1, 1), (1, 2)], at=landed + 2)
card.fall([(2, 3), (3, 2)], at=gone)
card.make()

# Level 2: the yellows in the corner are out of a straight shot's reach; a bank off the wall gets there.
card = Card("CSBs/sheqiangfantan.csb", "Bank Shots", "Aim at the wall: the bubble bounces off it to reach the corners.",
            rows=["22446655", "4524466.", "33466225", ".66.4...", ".55....."], loop=(70, 220), close=(220, 243),
            balls="356")
landed = card.shoot(3, 0, at=90, wall="left")
card.pop([(3, 0), (2, 0), (2, 1)], at=landed + 2)
card.make()

# Level 3: the ball in the shooter and the waiting one change places, as the steps button does.
card = Card("CSBs/qiehuanpao.csb", "Swap Balls", "Tap the shots counter to swap your ball for the next one.",
            rows=["33552244", "61135246", "..24...."], loop=(0, 50), close=(50, 75), balls="52")
card.swap(at=24)
card.make()

# Level 4: a ball lands beside a bomb bubble, which bursts and takes its neighbours with it.
card = Card("CSBs/zhadan.csb", "Bombs", "Land a ball beside a bomb bubble: it bursts and takes its neighbours with it!",
            rows=["11223344", "25346152", "3416K251", "...6....", "...2...."], loop=(70, 240), close=(240, 263),
            balls="513")
landed = card.shoot(3, 4, at=90)
card.flash(card.cell(2, 4).place(), landed + 4, size=5)
gone = card.pop([(2, 4), (3, 4), (2, 3), (2, 5), (1, 4), (1, 5), (3, 3)], at=landed + 4)
card.fall([(4, 3)], at=gone)
card.make()

# Level 6: the rainbow ball takes the colour of the bubbles it touches, and the whole group pops.
card = Card("CSBs/caisepaopaodaoju.csb", "Rainbow Ball", "The rainbow ball takes the colour it touches: the whole group pops!",
            rows=["22114455", "13662415", "24666351"], loop=(70, 220), close=(220, 243), balls="Z31")
landed = card.shoot(3, 3, at=90)
card.recolour((3, 3), "6", landed + 2)
card.pop([(3, 3), (2, 3), (2, 4), (2, 2), (1, 2), (1, 3)], at=landed + 14)
card.make()

# Level 8: a spirit asleep in a red bubble wakes as the reds pop and flies off, popping bubbles.
card = Card("CSBs/jingling.csb", "Sleeping Spirits", "Pop the bubble a spirit sleeps in: it wakes and pops bubbles as it flies!",
            rows=["33552464", "451J2536", "........"], loop=(70, 260), close=(260, 285), balls="134")
sleeper = card.cell(1, 3).place()
landed = card.shoot(2, 3, at=90)
card.pop([(2, 3), (1, 2), (1, 3)], at=landed + 2)
card.spirit(sleeper, [(0, 5), (1, 6), (0, 2), (0, 0)], at=landed + 12, frames_each=14)
card.make()

# Level 10: stones never pop; clearing the greens they hang from drops them.
card = Card("CSBs/shitou.csb", "Stones", "Stones never pop. Clear the bubbles they hang from and down they go!",
            rows=["44113355", "35222461", "...ss...", "...s...."], loop=(70, 220), close=(220, 243), balls="214")
landed = card.shoot(2, 5, at=90)
gone = card.pop([(2, 5), (1, 4), (1, 3), (1, 2)], at=landed + 2)
card.fall([(2, 3), (2, 4), (3, 3)], at=gone)
card.make()

# Level 12: the super bomb blasts two rings of bubbles round the spot where it lands.
card = Card("CSBs/zhadandaoju.csb", "Super Bomb", "The super bomb blasts every bubble round the spot where it lands!",
            rows=["12345612", "34561234", "56123456"], loop=(50, 200), close=(200, 225), balls="!31")
landed = card.shoot(3, 3, at=66)
card.flash(card.cell(3, 3).place(), landed + 2, size=7)
card.pop([(3, 3), (2, 3), (2, 4), (2, 2), (2, 5), (1, 2), (1, 3), (1, 4), (1, 5), (2, 1), (2, 6)], at=landed + 2)
card.make()

# Level 15: a ball beside a vine bubble sets its vine off; the vine sweeps the whole row away. The
# game unfolds two vines from "ArmatureNode_1" 1 s into each pass of the loop, at frame 130.
card = Card("CSBs/tengtiao.csb", "Vine Bubbles", "Hit a vine bubble: its vine sweeps the whole row away!",
            rows=["55331166", "24613542", "3615T243"], loop=(70, 220), close=(220, 243), balls="613")
card.mark("ArmatureNode_1", 2, 4)
landed = card.shoot(3, 4, at=86)
card.pulse((2, 4), landed)
card.pop([(2, 4), (2, 3), (2, 5), (2, 2), (2, 6), (2, 1), (2, 7), (2, 0)], at=130)
card.fall([(3, 4)], at=136)
card.make()

# Level 17: the vine ball clears the whole row it lands in, and what hung below it drops.
card = Card("CSBs/tengtiaodaoju.csb", "Vine Ball", "The vine ball clears the whole row it lands in!",
            rows=["33556611", "12345612", "61234561", "451.2613", "..3..5.."], loop=(70, 200), close=(220, 243),
            balls="t31")
landed = card.shoot(3, 3, at=84)
card.line_clear(ART + "vineSweep.png", [(3, 3), (3, 4), (3, 5), (3, 6), (3, 7)], at=landed + 4)
card.line_clear(ART + "vineSweep.png", [(3, 3), (3, 2), (3, 1), (3, 0)], at=landed + 4, rotation=180)
card.fall([(4, 2), (4, 5)], at=landed + 26)
card.make()

# Level 20: a web holds on like the ceiling; the greens that hang from it stay, the rest drops.
card = Card("CSBs/zhizhuwang.csb", "Spider Webs", "A web holds on like the ceiling: what hangs from it won't fall.",
            rows=["55334466", "6.11.5.2", "..2.5...", ".3..4..."], covers={(3, 1): "web"}, loop=(70, 245),
            close=(245, 270), balls="135")
landed = card.shoot(2, 3, at=90)
gone = card.pop([(2, 3), (1, 2), (1, 3)], at=landed + 2)
card.fall([(2, 4), (3, 4)], at=gone)
card.pulse((3, 1), gone + 6)
card.pulse((2, 2), gone + 10)
card.make()

# Level 25: a ball beside a rocket sets it off; it flies along its row and clears it.
card = Card("CSBs/huojian.csb", "Rockets", "Set a rocket off: it flies along its line and clears every bubble in its way!",
            rows=["33441122", "56125634", "r4563215"], loop=(70, 220), close=(220, 243), balls="236")
card.turn((2, 0), 90)
landed = card.shoot(3, 0, at=90)
card.burst_cell((2, 0), landed + 4)
card.line_clear("radial.png", [(2, 0), (2, 1), (2, 2), (2, 3), (2, 4), (2, 5), (2, 6), (2, 7)], at=landed + 4,
                rotation=90)
card.fall([(3, 0)], at=landed + 8)
card.make()

# Level 30: a colour changer takes the colour of the blues cleared beside it, and then goes with them.
card = Card("CSBs/biansepao.csb", "Colour Changers", "A colour changer takes the colour of the bubbles cleared beside it.",
            rows=["22113366", "41552361", "643.c516"], loop=(70, 220), close=(220, 245), balls="5551")
landed = card.shoot(2, 3, at=76)
gone = card.pop([(2, 3), (1, 2), (1, 3)], at=landed + 2)
card.recolour((2, 4), "5", gone + 2)
landed = card.shoot(3, 4, at=gone + 14)
card.pop([(3, 4), (2, 4), (2, 5)], at=landed + 2)
card.make()


# The first-time spotlight: a small card over the dimmed screen, opening over frames 0 to 30 and
# closing over 50 to 75, while the steps button below it shines in the lit circle.
NOTICE = (600, 330)
notice = node("panel", "Panel_1",
              node("sprite", "Board_1", picture=ART + "notice.png", at=(NOTICE[0] / 2, NOTICE[1] / 2 - 6), z=-1),
              node("sprite", "Title_1",
                   node("bitmapText", "BitmapFontLabel_1", font=TITLE_FONT, text="Few Shots Left!", align="center",
                        at=(285, 93)),
                   picture=ART + "ribbon.png", at=(NOTICE[0] / 2, NOTICE[1] - 4), z=2),
              node("sprite", "Steps_1",
                   node("bitmapText", "BitmapFontLabel_2", font="fonts/fontt.fnt", text="10", align="center",
                        at=(50, 50)),
                   picture="moveNumber.png", at=(110, 140), scale=1.1),
              node("text", "Text_1", text="The counter shows the shots you have left. Make every one count!",
                   font="fonts/COCON.OTF", font_size=31, align="center", vertical_align="center", size=(360, 180),
                   color=INK, at=(385, 140)),
              size=NOTICE, anchor=(0.5, 0.5), at=(CENTRE[0], CENTRE[1] + 60),
              frames=motions.popup(open=(0, 30), close=(50, 75)))
layout("CSBs/shenwugepaopao.csb", sheets=["GameUI.plist"], length=75, root=node("node", "root", notice, size=DESIGN))
