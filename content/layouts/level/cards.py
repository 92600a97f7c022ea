"""The tutorial cards, each acting out its own rule on a miniature board
over the frame ranges the game plays (see docs/content/cards.md), and the card of the first-time
spotlight on the steps button. The rows are the bubbles from the top row down; slots are (row,
column)."""

from layouts.kit import *
from layouts.kit.cards import ART, INK, TITLE_FONT, Card, neighbours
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
            rows=["33552244", "61135246", "..24...."], loop=(0, 50), close=(50, 75), balls="52", play_button=False)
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

# Level 41: a ball beside the basket fills it with its colour, and it throws that colour round it.
card = Card("CSBs/shucailan.csb", "Baskets", "Land a bubble by the basket: it throws that colour on the bubbles round it!",
            rows=["11336622", "24635141", "652P4316"], loop=(70, 210), close=(210, 233), balls="555")
landed = card.shoot(3, 3, at=80)
card.recolour((2, 3), "5", landed + 2)
near = {n for s in neighbours(2, 3) for n in neighbours(*s) + [s]} - {(2, 3), (3, 3)}
thrown = [s for s in sorted(near) if s in card.cells]
for i, slot in enumerate(thrown):
    card.recolour(slot, "5", card.throw(card.cell(2, 3).place(), slot, "PopColor5.png", landed + 14 + i))
landed = card.shoot(3, 4, at=landed + 36)
card.pop(card.group((3, 4)), at=landed + 2)
card.make()

# Level 61: after every shot the turntable passes the six bubbles round it one place on.
card = Card("CSBs/zhuanpan.csb", "Turntables", "After every shot the turntable turns the six bubbles round it.",
            rows=["55446611", "26153426", "354R2614", "..36...."], loop=(70, 180), close=(180, 203), balls="631")
landed = card.shoot(3, 4, at=76)
gone = card.pop([(3, 4), (3, 3), (2, 5)], at=landed + 2)
card.turntable((2, 3), gone + 8)
card.make()

# Level 81: a spider eats a ball beside it that pops nothing; clear what it hangs from and it drops.
card = Card("CSBs/zhizhu.csb", "Spiders", "A spider eats a ball beside it that pops nothing. Clear what it hangs from!",
            rows=["33552244", "623.1146", "256.S..."], loop=(70, 210), close=(210, 233), balls="213")
landed = card.shoot(3, 4, at=76)
spider = card.cell(2, 4)
spider.position().hold(landed + 2)
spider.position().to(landed + 6, (spider.at[0], spider.at[1] - 14), "sineOut")
spider.position().to(landed + 14, spider.at, "sineInOut")
card.pulse((2, 4), landed + 2)
card.burst_cell((3, 4), landed + 6)
landed = card.shoot(2, 5, at=landed + 12)
gone = card.pop([(2, 5), (1, 4), (1, 5)], at=landed + 2)
card.fall([(2, 4)], at=gone)
card.make()

# Level 91: a ball or a pop beside a cloud blows it off; the bubble under it can then be matched.
card = Card("CSBs/baiyun.csb", "Clouds", "Clouds hide bubbles. A ball or a pop beside a cloud blows it away!",
            rows=["33446655", "42113565", "655.63.."], loop=(70, 220), close=(220, 243), balls="155",
            covers={(1, 1): "cloud", (2, 2): "cloud", (2, 4): "cloud", (1, 6): "cloud"})
landed = card.shoot(2, 3, at=80)
card.break_cover((2, 2), landed + 2, drift=30)
card.break_cover((2, 4), landed + 2, drift=30)
card.pop([(2, 3), (1, 2), (1, 3)], at=landed + 2)
card.break_cover((1, 1), landed + 6, drift=30)
landed = card.shoot(3, 2, at=landed + 28)
card.pop([(3, 2), (2, 2), (2, 1)], at=landed + 2)
card.make()

# Level 101: a shot goes through transparent bubbles, popping them, and lands beyond.
card = Card("CSBs/paopao.csb", "Clear Bubbles", "Shots fly through clear bubbles and pop them on the way!",
            rows=["22446655", "35113624", "642.5231", "4.NN.6N.", "N..N..N."], loop=(70, 295), close=(295, 318),
            balls="156")
for i, slot in enumerate([(3, 2), (3, 3), (4, 3)]):
    card.pulse(slot, 84 + 6 * i)
landed = card.shoot(2, 3, at=120, through=[(4, 3), (3, 3), (3, 2)])
card.pop([(2, 3), (1, 2), (1, 3)], at=landed + 2)
card.make()

# Level 121: a ball beside the spirit house lets its spirits out; they pop every bubble of its colour.
card = Card("CSBs/jinglingxiaowo.csb", "Spirit Houses", "Land a bubble by a spirit house: its spirits pop every bubble of that colour!",
            rows=["33552633", "142w5316", "263....."], loop=(70, 235), close=(260, 285), balls="314")
landed = card.shoot(2, 3, at=80)
house = card.cell(1, 3).place()
card.pulse((1, 3), landed + 2)
card.flash(house, landed + 8, size=3)
for i, slot in enumerate([(2, 3), (2, 2), (1, 5), (0, 1), (0, 0), (0, 6), (0, 7)]):
    card.spirit(house, [slot], at=landed + 12 + 3 * i, frames_each=20)
card.burst_cell((1, 3), landed + 60)
card.make()

# Level 141: iced bubbles match nothing; a pop beside them breaks the ice.
card = Card("CSBs/bingkuai.csb", "Ice", "Iced bubbles never match. Pop bubbles beside them to break the ice!",
            rows=["55336644", "43122536", "65...11."], loop=(70, 220), close=(220, 245), balls="123",
            covers={(1, 3): "ice", (1, 4): "ice"})
landed = card.shoot(2, 4, at=80)
card.pop([(2, 4), (2, 5), (2, 6)], at=landed + 2)
card.break_cover((1, 3), landed + 3)
card.break_cover((1, 4), landed + 4)
landed = card.shoot(2, 3, at=landed + 26)
card.pop([(2, 3), (1, 3), (1, 4)], at=landed + 2)
card.make()

# Level 161: a ball beside the firecracker lights it; three flares fly off and pop bubbles anywhere.
card = Card("CSBs/baozhu.csb", "Firecrackers", "A bubble beside a firecracker lights it: three flares pop bubbles anywhere!",
            rows=["44221166", "3561b425", "624..351"], loop=(70, 235), close=(260, 285), balls="534")
landed = card.shoot(2, 4, at=80)
fuse = card.cell(1, 4).place()
card.pulse((1, 4), landed + 2)
for i, (slot, flare) in enumerate([((0, 1), "baizhur.png"), ((2, 6), "baozhuy.png"), ((0, 6), "baozhub.png")]):
    arrived = card.throw(fuse, slot, flare, landed + 10 + 2 * i, frames=40, scale=1.3, lift=24)
    card.burst_cell(slot, arrived)
card.burst_cell((1, 4), landed + 40)
card.make()

# Level 181: a ball that lands beside eggs cracks them; the ball, left hanging on nothing, drops.
card = Card("CSBs/niaodan.csb", "Eggs", "A bubble landing beside an egg cracks it open.",
            rows=["66335511", "24613542", "51e.ee36"], loop=(70, 160), close=(220, 245), balls="236")
for slot in [(2, 2), (2, 4), (2, 5)]:
    wobble = card.cell(*slot).track("rotation", 0)
    for i, degrees in enumerate((-6, 6, -4, 0)):
        wobble.to(76 + 6 * i + slot[1], degrees, "sineInOut")
landed = card.shoot(3, 4, at=76)
card.flash(card.cell(2, 4).place(), landed + 2, size=2.4)
card.flash(card.cell(2, 5).place(), landed + 2, size=2.4)
gone = card.pop([(2, 4), (2, 5)], at=landed + 2)
card.fall([(3, 4)], at=gone)
card.make()

# Level 201: a two-layer bubble matches by either colour; the first match breaks its shell only.
card = Card("CSBs/shuangse.csb", "Two-Layer Bubbles", "A two-layer bubble matches either colour. The first pop only breaks its shell!",
            rows=["33446611", "64522316", "31...64."], loop=(70, 220), close=(220, 245), balls="523",
            covers={(1, 3): "double5"})
landed = card.shoot(2, 3, at=80)
card.pop([(2, 3), (1, 2)], at=landed + 2)
card.break_cover((1, 3), landed + 5)
card.pulse((1, 3), landed + 12)
landed = card.shoot(2, 4, at=landed + 30)
card.pop([(2, 4), (1, 3), (1, 4)], at=landed + 2)
card.make()

# Level 221: the rocket turns after every shot, and a ball beside it fires it along its line. The game
# plays "ArmatureNode_1", the rocket's own armature, at frames 71 and 130: its idle, once it has turned.
card = Card("CSBs/xuanzhuanjiguang.csb", "Rotating Rockets", "The rocket turns after every shot. Land beside it to fire it!",
            rows=["55336644", "41256312", "633r2516"], loop=(70, 220), close=(220, 245), balls="315")
card.turn((2, 3), 30)
rocket = card.armature("ArmatureNode_1", "xuanzhuanhuojian", (2, 3), z=2, rotation=30)
landed = card.shoot(3, 1, at=76)
card.pop([(3, 1), (2, 1), (2, 2)], at=landed + 2)
for piece in (card.cell(2, 3), rocket):
    spin = piece.track("rotation", 30)
    spin.hold(116)
    spin.to(130, 450, "sineInOut")
landed = card.shoot(3, 3, at=134)
rocket.shown().jump(landed + 2, False)
card.burst_cell((2, 3), landed + 2)
card.line_clear("radial.png", [(2, 3), (2, 4), (2, 5), (2, 6), (2, 7)], at=landed + 2, rotation=90)
card.fall([(3, 3)], at=landed + 10)
card.make()

# Level 241: a bat's bubble cut loose flies to a new place instead of falling. "ArmatureNode_1" is the
# bat, which the game sets flying at frame 175 and back to its idle half a second later.
card = Card("CSBs/bianfu.csb", "Bats", "A bat never falls: when its bubble loses its hold, it flies to a new spot!",
            rows=["44553366", "25114623", "36.5..41"], loop=(70, 220), close=(220, 245), balls="123")
bat = card.armature("ArmatureNode_1", "bianfu", (2, 3), lift=0.15, z=3)
landed = card.shoot(2, 2, at=110)
gone = card.pop([(2, 2), (1, 2), (1, 3)], at=landed + 2)
card.pulse((2, 3), gone + 2)
card.move((2, 3), (2, 5), 175, 30, riders=[bat])
card.make()

# Level 281: a shut lock keeps its bubble out of a match; locks open and shut after every shot.
card = Card("CSBs/paopaosuo.csb", "Locks", "A shut lock keeps its bubble out of a match. Locks open and shut after every shot.",
            rows=["33556644", "42111635", "561..324"], loop=(70, 220), close=(220, 245), balls="111",
            covers={(1, 3): "lock"})
landed = card.shoot(2, 3, at=80)
card.pop([(2, 3), (1, 2), (2, 2)], at=landed + 2)
card.lock_turn((1, 3), landed + 4, toggle=False)
card.lock_turn((1, 3), landed + 30)
landed = card.shoot(2, 4, at=landed + 40)
card.pop([(2, 4), (1, 3), (1, 4)], at=landed + 2)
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
