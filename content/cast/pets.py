"""The four pets beside the launcher (`Animations/PetDongHua1` to `4`): the frog, the rabbit, the
chick and the elf, each with the animations the game plays on it."""

from baker.stages.cast.declare import skeleton
from baker.stages.pictures.art import ROUND, el, group

from cast.common.faces import Eyes, brows, cheeks, mouth
from cast.common.paint import edge, falling, lit, shape, shine
from cast.common.pet import GROUND_BELOW_ORIGIN, Pet
from cast.common.rigging import Rig, grounded


def face_slots(rig: Rig, eyes: Eyes, brow_y: float | None, brow_width: float, mouth_at: tuple[float, float],
               mouth_width: float, skin: str, box: tuple, mouths: dict | None = None) -> None:
    """The eyes, brows and mouth slots on the head, in every look the pets' animations show."""
    left, top, right, bottom = box
    rig.slot("eyes", "head", {"eyes": eyes.open((0.15, 0.05)), "eyes_shut": eyes.shut(), "eyes_happy": eyes.happy(),
                              "eyes_wide": eyes.wide(), "eyes_sad": eyes.sad(), "eyes_left": eyes.looking(-1),
                              "eyes_right": eyes.looking(1)}, box)
    if brow_y is not None:
        lx, rx = eyes.xs
        rig.slot("brows", "head", {look if look == "brows" else f"brows_{look}": brows(lx, rx, brow_y, brow_width, skin,
                                                                                       "calm" if look == "brows" else look)
                                   for look in ("brows", "raised", "sad")}, (left, brow_y - 16, right, brow_y + 14))
    x, y = mouth_at
    looks = {"mouth": mouth(x, y, mouth_width, skin, "smile"), "mouth_grin": mouth(x, y, mouth_width, skin, "grin"),
             "mouth_o": mouth(x, y, mouth_width, skin, "o"), "mouth_frown": mouth(x, y + 4, mouth_width * 0.8, skin, "frown")}
    rig.slot("mouth", "head", looks | (mouths or {}), (x - mouth_width, y - mouth_width * 0.6, x + mouth_width,
                                                        y + mouth_width * 1.4))


def frog() -> Pet:
    skin, line = "#66c93a", "#1f5a17"
    rig = Rig("PetDongHua1", origin=(0, 52 - GROUND_BELOW_ORIGIN))
    grounded(rig, (0, 54), 156)
    rig.bone("root", at=(0, 52))
    rig.bone("body", "root", at=(0, 52))
    rig.bone("head", "body", at=(0, 4))
    rig.bone("handL", "body", at=(-26, 30))
    rig.bone("handR", "body", at=(26, 30))
    part = dict(stroke=line, stroke_width=4, **ROUND)
    rig.slot("feet", "root", "".join(el("ellipse", cx=x, cy=36, rx=22, ry=16, fill=falling("#60b63a"), **part)
                                      for x in (-44, 44)), (-70, 16, 70, 56))
    rig.slot("body", "body", group(el("ellipse", cx=0, cy=20, rx=40, ry=34, fill=lit(skin), **part),
                                   el("ellipse", cx=0, cy=28, rx=25, ry=22, fill="#f4ffc9")), (-44, -18, 44, 58))
    rig.slot("handL", "handL", el("ellipse", cx=-34, cy=38, rx=11, ry=9, fill=lit(skin), **part), (-48, 26, -20, 50))
    rig.slot("handR", "handR", el("ellipse", cx=34, cy=38, rx=11, ry=9, fill=lit(skin), **part), (20, 26, 48, 50))
    rig.slot("head", "head", group(
        *(el("ellipse", cx=x, cy=-48, rx=21, ry=21, fill=lit(skin), **part) for x in (-26, 26)),
        el("ellipse", cx=0, cy=-18, rx=54, ry=34, fill=lit(skin), **part),
        shine(-28, -28, 16, 7, opacity=0.5),
        cheeks(-38, 38, -15, 8, "#ff9d8a")), (-60, -74, 60, 20))
    tongue = group(
        el("path", d="M-24-16Q0 10 24-16Q0-9-24-16Z", fill="#9c1f35", stroke=line, stroke_width=3, **ROUND),
        el("path", d="M4-10Q30 8 44-4", fill="none", stroke="#e2526a", stroke_width=8, **ROUND),
        el("ellipse", cx=46, cy=-5, rx=6, ry=5, fill="#ff8d9a", stroke="#a8324a", stroke_width=2))
    face_slots(rig, Eyes(-26, 26, -48, 13, 14.9, skin), -70, 16, (0, -12), 48, skin, (-44, -66, 44, -30),
               {"mouth_grin": group(
                   el("path", d="M-24-16Q0 16 24-16Q0-9-24-16Z", fill="#9c1f35", stroke=line, stroke_width=3, **ROUND),
                   el("ellipse", cx=0, cy=-4, rx=9, ry=4, fill="#ff8d9a")), "mouth_tongue": tongue})
    pet = Pet(rig, [("handL", -1, 30), ("handR", 1, 30)])

    def tongue_flick(a):  # the frog's fidget ends with a snap of the tongue
        a.show("mouth", (0, "mouth"), (0.4, "mouth_o"), (0.6, "mouth_tongue"), (0.75, "mouth"))
    return pet, tongue_flick


def rabbit() -> Pet:
    fur, line = "#f3eef8", "#8a74a8"
    pink = "#ffb3c8"
    rig = Rig("PetDongHua2", origin=(0, 62 - GROUND_BELOW_ORIGIN))
    grounded(rig, (0, 64), 116)
    rig.bone("root", at=(0, 62))
    rig.bone("body", "root", at=(0, 62))
    rig.bone("head", "body", at=(0, 0))
    rig.bone("earL", "head", at=(-16, -56))
    rig.bone("earR", "head", at=(16, -56))
    part = dict(stroke=line, stroke_width=4.5, **ROUND)
    paint = lit("#e4daf0")
    rig.slot("tail", "body", el("circle", cx=34, cy=40, r=14, fill=paint, **part), (16, 22, 52, 58))
    rig.slot("feet", "root", "".join(el("ellipse", cx=x, cy=56, rx=20, ry=10, fill=paint, **part) for x in (-20, 20)),
             (-44, 42, 44, 70))
    rig.slot("body", "body", group(el("ellipse", cx=0, cy=28, rx=34, ry=32, fill=paint, **part),
                                   el("ellipse", cx=0, cy=34, rx=20, ry=20, fill="#ffffff")), (-38, -8, 38, 64))
    ear = lambda x, turn: group(  # noqa: E731
        el("ellipse", cx=x, cy=-94, rx=14, ry=40, fill=paint, transform=f"rotate({turn} {x} -56)", **part),
        el("ellipse", cx=x, cy=-90, rx=7, ry=28, fill=pink, transform=f"rotate({turn} {x} -56)"))
    rig.slot("earL", "earL", ear(-16, -10), (-50, -142, 10, -50))
    rig.slot("earR", "earR", ear(16, 10), (-10, -142, 50, -50))
    rig.slot("head", "head", group(
        el("ellipse", cx=0, cy=-30, rx=44, ry=38, fill=paint, **part),
        shine(-20, -50, 16, 8, opacity=0.6),
        cheeks(-28, 28, -18, 8),
        el("path", d="M-5-24H5L0-18Z", fill="#ff7fa0", stroke="#c4506e", stroke_width=2, **ROUND),
        *(el("path", d=d, fill="none", stroke=line, stroke_width=1.8, opacity=0.6, **ROUND)
          for d in ("M-14-20L-34-24", "M-14-16L-34-13", "M14-20L34-24", "M14-16L34-13"))), (-48, -72, 48, 12))
    teeth = el("path", d="M-5-12H5V-5H-5Z M0-12V-5", fill="#fff", stroke=line, stroke_width=1.8)
    face_slots(rig, Eyes(-17, 17, -36, 10, 12, "#e4daf0"), -54, 13, (0, -16), 22, "#b9a8d6", (-32, -52, 32, -20),
               {"mouth": group(teeth, mouth(0, -16, 18, "#b9a8d6", "smile"))})
    return Pet(rig, [("earL", -1, 12), ("earR", 1, 12)]), None


def chick() -> Pet:
    down, line = "#ffd84a", "#a86a12"
    beak = "#ff9a1e"
    rig = Rig("PetDongHua3", origin=(0, 50 - GROUND_BELOW_ORIGIN))
    grounded(rig, (0, 52), 112)
    rig.bone("root", at=(0, 50))
    rig.bone("body", "root", at=(0, 50))
    rig.bone("head", "body", at=(0, 0))
    rig.bone("wingL", "body", at=(-36, 4))
    rig.bone("wingR", "body", at=(36, 4))
    rig.bone("tuft", "head", at=(0, -40))
    part = dict(stroke=line, stroke_width=4.5, **ROUND)
    foot = lambda x: f"M{x - 10} 50L{x} 38L{x + 10} 50M{x} 38V50"  # noqa: E731
    rig.slot("feet", "root", el("path", d=foot(-14) + foot(14), fill="none", stroke=edge(beak), stroke_width=5, **ROUND),
             (-30, 30, 30, 56))
    rig.slot("tuft", "tuft", group(*(el("path", d=f"M0-38Q{x * 0.6} -62 {x} -60Q{x * 0.4} -48 0-38Z", fill=lit(down),
                                        **part) for x in (-14, 4, 16))), (-22, -68, 24, -34))
    wing = lambda side: el("path", d=f"M{side * 34}-6Q{side * 62} 4 {side * 56} 28Q{side * 44} 22 {side * 34} 24Z",  # noqa: E731
                           fill=falling("#ffc72e"), **part)
    rig.slot("wingL", "wingL", wing(-1), (-66, -12, -28, 34))
    rig.slot("wingR", "wingR", wing(1), (28, -12, 66, 34))
    rig.slot("body", "body", group(
        el("ellipse", cx=0, cy=4, rx=44, ry=44, fill=lit(down), **part),
        el("ellipse", cx=4, cy=22, rx=26, ry=20, fill="#fff4c2", opacity=0.8),
        shine(-18, -22, 16, 9, opacity=0.75), cheeks(-26, 26, 4, 7)), (-50, -44, 50, 52))
    closed = group(el("path", d="M-9-4Q0-12 9-4L0 8Z", fill=lit(beak), stroke=edge(beak), stroke_width=3, **ROUND))
    opened = group(el("path", d="M-10-6Q0-14 10-6L0 0Z", fill=lit(beak), stroke=edge(beak), stroke_width=3, **ROUND),
                   el("path", d="M-8 2L8 2L0 12Z", fill=lit(beak), stroke=edge(beak), stroke_width=3, **ROUND),
                   el("path", d="M-7 0H7L0 4Z", fill="#9c1f35"))
    face_slots(rig, Eyes(-17, 17, -12, 9, 11, down), -28, 12, (0, -2), 22, "#e0a020", (-30, -26, 30, 2),
               {"mouth": closed, "mouth_grin": opened, "mouth_o": opened,
                "mouth_frown": group(closed, el("path", d="M-6 12Q0 8 6 12", fill="none", stroke=line, stroke_width=2))})
    return Pet(rig, [("wingL", -1, 28), ("wingR", 1, 28), ("tuft", 1, 8)]), None


def elf() -> Pet:
    skin, line = "#ffd9bd", "#b0643e"
    leaf = "#3fbf3a"
    rig = Rig("PetDongHua4", origin=(0, 70 - GROUND_BELOW_ORIGIN))
    rig.bone("root", at=(0, 70))
    rig.bone("body", "root", at=(0, 60))
    rig.bone("head", "body", at=(0, 10))
    rig.bone("wingL", "body", at=(-8, 18))
    rig.bone("wingR", "body", at=(8, 18))
    rig.bone("hat", "head", at=(0, -60))
    part = dict(stroke=line, stroke_width=4, **ROUND)
    glass = dict(fill=lit("#bff0ff"), stroke="#4a9ac4", stroke_width=3, opacity=0.85, **ROUND)
    wing = lambda s: group(  # noqa: E731
        el("path", d=f"M{s * 8} 18C{s * 40}-30 {s * 78}-16 {s * 64} 12C{s * 56} 26 {s * 30} 26 {s * 8} 20Z", **glass),
        el("path", d=f"M{s * 8} 24C{s * 40} 30 {s * 56} 48 {s * 40} 58C{s * 26} 60 {s * 12} 42 {s * 8} 24Z", **glass),
        el("path", d=f"M{s * 14} 16C{s * 34}-6 {s * 52}-8 {s * 60} 4", fill="none", stroke="#fff", stroke_width=3,
           opacity=0.7, **ROUND))
    rig.slot("wingL", "wingL", wing(-1), (-84, -30, 0, 64))
    rig.slot("wingR", "wingR", wing(1), (0, -30, 84, 64))
    rig.slot("body", "body", group(
        el("path", d="M-12 60L-10 72M12 60L10 72", fill="none", stroke=line, stroke_width=6, **ROUND),
        el("path", d="M0 4C-18 8-30 40-30 60Q0 70 30 60C30 40 18 8 0 4Z", fill=lit(leaf), stroke=edge(leaf),
           stroke_width=4, **ROUND),
        el("path", d="M-30 60Q-20 52-15 64Q-8 54 0 66Q8 54 15 64Q20 52 30 60", fill="none", stroke=edge(leaf),
           stroke_width=3, **ROUND),
        el("circle", cx=0, cy=30, r=5, fill="#ffd92e", stroke="#a87a12", stroke_width=2)), (-36, 0, 36, 78))
    rig.slot("head", "head", group(
        el("path", d="M-34-26L-56-40L-38-10Z M34-26L56-40L38-10Z", fill=lit(skin), **part),
        el("ellipse", cx=0, cy=-20, rx=38, ry=34, fill=lit(skin), **part),
        el("path", d="M-36-28Q-30-52 0-54Q30-52 36-28Q20-40 6-34Q-10-44-36-28Z", fill=falling("#b05a2a", 0.2),
           stroke="#6a3416", stroke_width=3.5, **ROUND),
        shine(-20, -34, 12, 6, opacity=0.5), cheeks(-24, 24, -8, 7)), (-60, -60, 60, 18))
    rig.slot("hat", "hat", group(
        el("path", d="M-34-40Q-30-76 4-92Q14-98 24-104Q22-86 30-70Q38-54 34-40Q0-48-34-40Z", fill=lit(leaf),
           stroke=edge(leaf), stroke_width=4, **ROUND),
        el("path", d="M-20-46Q0-70 22-98", fill="none", stroke="#c6f06a", stroke_width=3, opacity=0.8, **ROUND),
        el("circle", cx=25, cy=-104, r=6, fill="#ffd92e", stroke="#a87a12", stroke_width=2)), (-40, -112, 42, -36))
    face_slots(rig, Eyes(-14, 14, -18, 9, 11, skin), -34, 11, (0, -2), 18, "#e0a080", (-28, -32, 28, -4))
    return Pet(rig, [("wingL", -1, 24), ("wingR", 1, 24)], hovers=True), None


# The frog plays pingchang, dongyixia, tiao, gaoxing and shibai; the rabbit no tiao; the chick
# fidgets by hopping (tiao) and dances dongyixia; the elf adds kaixin.
pet, extra = frog()
pet.idle(); pet.fidget(extra); pet.hop("tiao", 0.9, 46, 1); pet.happy(); pet.sulk()
skeleton("Animations/PetDongHua1", *pet.rig.build())

pet, _ = rabbit()
pet.idle(); pet.fidget(); pet.happy(); pet.sulk()
skeleton("Animations/PetDongHua2", *pet.rig.build())

pet, _ = chick()
pet.idle(); pet.fidget(); pet.hop("tiao", 0.55, 22, 2); pet.happy(); pet.sulk()
skeleton("Animations/PetDongHua3", *pet.rig.build())

pet, _ = elf()
pet.idle(); pet.fidget(); pet.happy(); pet.twirl(); pet.sulk()
skeleton("Animations/PetDongHua4", *pet.rig.build())
