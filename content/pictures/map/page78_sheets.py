"""How pages 7 and 8 pack their scenery into sheets, so that pieces seen together come from one
texture and the map draws them in few calls. The standing sheets split the page into bands from
foot to top: a standing piece takes its frame from its band's sheet, a landmark (and the parts that
move on it) from the one sheet that holds it. The flat sheets split it into finer bands for the
pieces strewn on the ground, each band drawn whole before the next."""

from __future__ import annotations

BOTTOM, TOP = -100, 3800  # the page's height that the bands share


class Packing:
    def __init__(self, folder: str, standing: tuple[str, ...], flat: tuple[str, ...], common: tuple[str, ...],
                 homes: dict, strewn: tuple[str, ...]):
        self.folder = folder
        self.standing = standing  # files of the standing sheets' textures, foot to top
        self.flat = flat  # files of the flat sheets' textures, foot to top
        self.common = common  # standing pieces found all over the page: in every standing sheet
        self.homes = homes  # landmark piece -> the standing sheet that holds it
        self.strewn = strewn  # the flat pieces: in every flat sheet

    def frame(self, sheet: str, piece: str) -> str:
        return f"{self.folder}{sheet.removesuffix('.png')}/{piece}"

    def plist(self, sheet: str) -> str:
        return f"{self.folder}{sheet.removesuffix('.png')}.plist"

    def plists(self) -> list[str]:
        return [self.plist(sheet) for sheet in self.standing + self.flat]

    def contents(self) -> dict[str, list[str]]:
        """Each sheet's file -> the pieces it holds."""
        held = {sheet: list(self.common) for sheet in self.standing}
        for piece, sheet in self.homes.items():
            held[sheet].append(piece)
        return held | {sheet: list(self.strewn) for sheet in self.flat}

    def standing_frame(self, piece: str, y: float) -> str:
        if piece in self.homes:
            return self.frame(self.homes[piece], piece)
        if piece not in self.common:
            raise ValueError(f"no standing sheet holds {piece}")
        return self.frame(_band(self.standing, y), piece)

    def flat_frame(self, piece: str, y: float) -> tuple[str, int]:
        """The frame of a flat piece at height `y`, and its band's place in the drawing order."""
        if piece not in self.strewn:
            raise ValueError(f"no flat sheet holds {piece}")
        sheet = _band(self.flat, y)
        return self.frame(sheet, piece), self.flat.index(sheet)


def _band(sheets, y: float) -> str:
    index = int((y - BOTTOM) * len(sheets) / (TOP - BOTTOM))
    return sheets[min(max(index, 0), len(sheets) - 1)]


def bake(packing: Packing, pieces: dict, picture, sheet) -> None:
    """Writes the page's pictures: its sheets, and the pictures of their own (ground, road, birds,
    clouds) that no sheet holds."""
    packed = packing.contents()
    in_sheets = {piece for held in packed.values() for piece in held}
    for name, held in packed.items():
        sheet(packing.plist(name), {packing.frame(name, piece): pieces[piece][0]() for piece in held})
    for name, (draw, scale) in pieces.items():
        if name not in in_sheets and name not in packed:
            picture(packing.folder + name, draw(), scale=scale)
