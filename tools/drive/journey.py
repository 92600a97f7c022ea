#!/usr/bin/env python3
"""A player's road through the real game (quintaro-drive), by touches alone, on one save file.

The start: from an empty save, the title, the first level straight from it, then the map and the
levels in order up to --levels, each entered by the popup the map opens and played by the careful
bot through touches; a lost level (--lose-at is lost once on purpose) is retried as a player would,
declining the revive offer. Each
popup on the way is passed the cheap way: sign-ins and free gifts claimed, offers closed. Every
few levels the game is left and started again on the same save, a day later, so that the day's
sign-in opens. After each level it checks what a player would: the level won, its stars and the
coins stored, the next level's popup on the map, and no popup left that cannot be closed.

The end: a save whose levels 1 to 399 are won, level 400 played from the map, and then the map's
end: no level after 400 opens, the map's shop and gift offers still open and close, and a replay of
400 and a new day leave it so.

    journey.py --drive build/release/quintaro-drive [--levels 41] [--days-every 9] [--lose-at 7]
               [--part start|end|both]

It prints one line a level and the figures, and exits with 1 on the first fault.
"""

from __future__ import annotations

import argparse
import sys
import tempfile
import time
from datetime import datetime, timedelta
from pathlib import Path

from drive_game import Fault, Game
from journey_popups import PopupHand

FIRST_DAY = datetime(2026, 3, 2, 10, 0, 0)
LAST_LEVEL = 400
LEVELS_PER_PAGE = 40
# The title's Play button takes touches once it has grown in.
TITLE_READY = ["until MainScene 60", "wait 2.5"]
PLAY = "tap Panel_1/Button_1"


class Player:
    """One player's games on one save: each start is a new process, at a later wall clock."""

    def __init__(self, exe: str, save: Path, seed: int):
        self.exe = exe
        self.save = save
        self.seed = seed
        self.clock = FIRST_DAY
        self.game: Game | None = None
        self.hand: PopupHand | None = None

    def start(self, days_later: int = 0) -> Game:
        """Starts the game on the save, `days_later` days after the last start, and passes the title."""
        self.stop()
        self.clock += timedelta(days=days_later)
        self.seed += 1
        self.game = Game(self.exe, self.save, self.clock.isoformat(), self.seed)
        self.hand = PopupHand(self.game)
        for command in TITLE_READY + [PLAY]:
            self.game.must(command)
        return self.game

    def stop(self) -> None:
        if self.game:
            game, self.game = self.game, None
            game.close()

    def abandon(self) -> None:
        if self.game:
            self.game.kill()
            self.game = None


def expect(condition: bool, what: str) -> None:
    if not condition:
        raise Fault(what)


def page_of(level: int) -> int:
    return (level - 1) // LEVELS_PER_PAGE + 1


def progress(game: Game, level: int) -> dict:
    keys = ["CURR_LEVEL", f"LEVEL_{level}_STAR", f"map_{page_of(level)}_finish", f"map_{page_of(level)}_star",
            "Coin", "life"]
    return {key: game.get(key) for key in keys}


def play_level(player: Player, level: int, lose_first: bool = False) -> dict:
    """Plays the level on screen until it is won; declines each revive offer and retries from the
    popup the map opens again. With `lose_first` the first try throws every shot at the wall. The
    bot's answer of the won game, with the tries it took."""
    game = player.game
    lost: list[str] = []  # what each loss showed on the way back to the map
    for tries in range(1, 6):
        played = throw_away(player) if lose_first and tries == 1 else game.must("autoplay careful")
        board = game.state()["board"]
        expect(board is not None and board["level"] == level,
               f"level {level}: another level was played: {board}")
        if played["won"]:
            played.update(tries=tries, lost=lost)
            return played
        lost += player.hand.to_map(level)
        player.hand.until_level(level)
    raise Fault(f"level {level} was not won in five tries")


def throw_away(player: Player) -> dict:
    """Every shot along the left wall until the revive offer shows; the level's cards are passed as
    a player passes them, and a hint that dims the screen is waited out."""
    game = player.game
    for _ in range(200):
        state = game.state()
        board = state["board"]
        if "fuHuoLayer" in state["popups"]:
            return {"won": False}
        if state["popups"]:
            pass_card(player, state["popups"][-1])
        elif board["canShoot"] and not board["turnRunning"]:
            game.must("until ready 15")
            game.must("shoot -67")
        game.must("wait 0.5")
    raise Fault(f"the shots thrown away never ran out: {game.state()}")


def pass_card(player: Player, card: str) -> None:
    """A card's button once it takes touches, or a tap anywhere on the spotlight of the last shots."""
    if card == "GuideCard":
        player.game.must("wait 1.2")
        player.hand.tap("guidePlay")  # a card without one goes by itself
    elif card == "MoveGuide":
        player.game.must("wait 0.6")
        player.game.must("tap 400 640")


def check_win(game: Game, level: int, before: dict, played: dict) -> dict:
    """The win popup shows the stars the bot counted; once its coins have landed the progress is stored."""
    game.must("until WinLayer 15")
    game.must("wait 4")
    after = progress(game, level)
    page = page_of(level)
    stars = after[f"LEVEL_{level}_STAR"]
    expect(played["stars"] == stars, f"level {level}: {played['stars']} stars shown, {stars} stored")
    expect(1 <= stars <= 3, f"level {level}: {stars} stars stored")
    expect(after["CURR_LEVEL"] == level, f"level {level}: CURR_LEVEL is {after['CURR_LEVEL']}")
    first = before["CURR_LEVEL"] < level
    if first:
        expect(after[f"map_{page}_finish"] == before[f"map_{page}_finish"] + 1,
               f"level {level}: page {page} counts {after[f'map_{page}_finish']} first wins")
        expect(after[f"map_{page}_star"] == before[f"map_{page}_star"] + stars,
               f"level {level}: page {page} counts {after[f'map_{page}_star']} stars")
    expect(after["Coin"] > before["Coin"], f"level {level}: no coins for the win ({before['Coin']} then "
                                           f"{after['Coin']})")
    expect(after["life"] >= before["life"], f"level {level}: the win did not give back the lives")
    return after


def say(line: str) -> None:
    print(line, flush=True)


def start_part(exe: str, work: Path, levels: int, days_every: int, lose_at: int, seed: int) -> None:
    """From an empty save: the title, level 1 straight from it, then each level from the map; the
    level `lose_at` is lost once first."""
    player = Player(exe, work / "start.db", seed)
    try:
        game = player.start()
        game.must("until GameScene 20")
        expect(game.state()["board"]["level"] == 1, "the title's Play did not open level 1")
        for level in range(1, levels + 1):
            if level > 1:
                if (level - 1) % days_every == 0:
                    player.start(days_later=1)
                seen = player.hand.until_level(level)
            else:
                seen = []
            game = player.game
            before = progress(game, level)
            played = play_level(player, level, lose_first=level == lose_at)
            check_win(game, level, before, played)
            won = [popup for popup in player.hand.to_map(level) if popup != "WinLayer"]
            say(f"level {level}: {played['stars']} stars in {played['shots']} shots, {played['tries']} tries;"
                f" passed {', '.join(seen) or 'nothing'}"
                + (f"; lost past {', '.join(dict.fromkeys(played['lost']))}" if played["lost"] else "")
                + (f"; won {', '.join(sorted(set(won)))}" if won else ""))
        player.hand.until_level(levels + 1)
        player.stop()
    except BaseException:
        player.abandon()
        raise


def won_save(game: Game, last: int) -> None:
    """Stores levels 1 to `last` as won with two stars each and their pages' counts, as they stand
    for a player who has come so far."""
    for level in range(1, last + 1):
        game.must(f"set LEVEL_{level}_STAR int 2")
    for page in range(1, page_of(last) + 1):
        finished = min(last - (page - 1) * LEVELS_PER_PAGE, LEVELS_PER_PAGE)
        game.must(f"set map_{page}_finish int {finished}")
        game.must(f"set map_{page}_star int {2 * finished}")
    game.must(f"set CURR_LEVEL int {last}")


def the_end(player: Player) -> str:
    """The map after the last level: nothing opens a level after it, there is no button for one, and
    the bars' offers still open and close. What it passed on the way."""
    hand, game = player.hand, player.game
    passed = hand.settle(LAST_LEVEL)
    expect(game.get("CURR_LEVEL") == LAST_LEVEL, f"CURR_LEVEL is {game.get('CURR_LEVEL')} after 400")
    expect(1 <= game.get(f"LEVEL_{LAST_LEVEL}_STAR") <= 3, "level 400's stars are not stored")
    numbers = [node.get("text") for node in game.nodes()
               if node["path"].endswith("Button_40/BitmapFontLabel_1")]
    expect(str(LAST_LEVEL) in numbers, f"the map does not show level 400's button: {numbers}")
    expect(str(LAST_LEVEL + 1) not in numbers, "the map shows a button for level 401")
    hand.open_and_close("Node_1/Button_4_0", "ShopLayer", "Panel_1/Button_1")
    hand.open_and_close("Node_1/Button_2", "GiftsLayer", "zhi/guanbi")
    return (f"passed {', '.join(dict.fromkeys(passed)) or 'nothing'}; no level after 400; "
            "shop and gift open and close")


def replay_last(player: Player) -> None:
    """Level 400 again from its button on the map, won, and back to the map."""
    player.hand.tap_level_button(LAST_LEVEL)
    player.hand.until_level(LAST_LEVEL)
    before = progress(player.game, LAST_LEVEL)
    played = play_level(player, LAST_LEVEL)
    check_win(player.game, LAST_LEVEL, before, played)
    player.hand.to_map(LAST_LEVEL)


def end_part(exe: str, work: Path, seed: int) -> None:
    """Levels 1 to 399 won: 400 from the map, then what the map offers after it."""
    player = Player(exe, work / "end.db", seed)
    try:
        game = Game(exe, player.save, player.clock.isoformat(), seed)
        game.must("until MainScene 60")
        won_save(game, LAST_LEVEL - 1)
        game.close()
        player.start()
        seen = player.hand.until_level(LAST_LEVEL)
        game = player.game
        before = progress(game, LAST_LEVEL)
        played = play_level(player, LAST_LEVEL)
        check_win(game, LAST_LEVEL, before, played)
        player.hand.to_map(LAST_LEVEL)
        say(f"level 400: {played['stars']} stars in {played['shots']} shots;"
            f" passed {', '.join(seen) or 'nothing'}")
        say(f"after its first win: {the_end(player)}")
        replay_last(player)
        say(f"after a replay: {the_end(player)}")
        player.start(days_later=1)
        say(f"a day later: {the_end(player)}")
        player.stop()
    except BaseException:
        player.abandon()
        raise


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True, help="the quintaro-drive program")
    parser.add_argument("--levels", type=int, default=41, help="levels the start plays from an empty save")
    parser.add_argument("--days-every", type=int, default=9, help="levels between two starts a day apart")
    parser.add_argument("--lose-at", type=int, default=7, help="a level lost once, then retried")
    parser.add_argument("--part", choices=["start", "end", "both"], default="both")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="journey-") as folder:
        try:
            if args.part in ("start", "both"):
                start_part(args.drive, Path(folder), args.levels, args.days_every, args.lose_at, args.seed)
            if args.part in ("end", "both"):
                end_part(args.drive, Path(folder), args.seed)
        except Fault as fault:
            say(f"fault: {fault}")
            return 1
    say(f"journey done in {time.monotonic() - began:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
