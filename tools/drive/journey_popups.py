"""How a player passes what the map and the end of a level put in the way, by touches alone: the
popup on top is looked at and answered the cheap way (a sign-in or a free gift claimed, an offer
closed), until the popup wanted shows. A popup that takes no touch it is given is a fault.
"""

from __future__ import annotations

from drive_game import Fault, Game

# A player looks at the screen this often while nothing asks for a touch.
LOOK = "wait 0.5"
# Looks before a popup that takes every touch given to it, or a map with nothing to touch, is a fault.
MOST_LOOKS = 80
# Looks at a map with no popup before a player taps the next level's button.
IDLE_LOOKS = 6
LEVEL_SCREENS = ("GameLoadingScene", "GameScene")
# An answer given once to each showing of its popup.
ONCE = " once"
# The touches a player gives each popup on the way, the first that shows: a sign-in or a free gift
# claimed, an offer closed, a video declined.
ANSWERS = {
    "DailyLayer": ["stepmain_1/Button_1"],  # the day claims itself; then closed
    "GetRewardLayers": ["rewardClaim"],  # a chest is opened; other rewards fly off by themselves
    "WinLayer": ["Panel_1/Button_4"],  # Next
    "BoxLayer": ["boxClaim"],  # the chest of a goal reached
    "GiftsLayer": ["zhi/guanbi", "zhi/Button_1"],  # closed, or claimed when it is free
    "EstelSaleLayer": ["guanbi"],
    "SpinLayer": ["Panel_1/Button_3", "Panel_1/Button_1" + ONCE, "Panel_1/Button_5"],  # a free spin
    # Each star milestone reached is claimed, then the popup closed.
    "ChengJiuDaoJuLayer": [f"Panel_1/{row}/Button_2" + ONCE for row in ("k", "k_0", "k_1")]
                          + ["Panel_1/Button_1"],
    "RateLayer": ["stepmain_1/Button_4", "starbg_4"],  # four stars given, then sent
    "SwapGuide": ["ring"],  # a spotlight: the touch goes where the hand points
    "fuHuoLayer": ["Offer_1/Button_1"],
    "DefeltLayer": ["Button_1"],
}


def find(nodes: list[dict], path_end: str, text: str | None = None) -> dict | None:
    """The topmost visible node whose path ends with `path_end` (and whose text is `text`)."""
    for node in reversed(nodes):
        path = node["path"]
        if (path == path_end or path.endswith("/" + path_end)) and (text is None or node.get("text") == text):
            return node
    return None


def centre(node: dict) -> str:
    x, y, width, height = node["box"]
    return f"{x + width / 2:.0f} {y + height / 2:.0f}"


class PopupHand:
    """Answers the popups of one game."""

    def __init__(self, game: Game):
        self.game = game
        self.answering: str | None = None  # the popup being answered, and the answers given it once
        self.given: set[str] = set()

    def tap(self, path_end: str) -> bool:
        """Taps the named node when it shows; false when it does not."""
        node = find(self.game.nodes(), path_end)
        if node is None:
            return False
        self.game.must(f"tap {centre(node)}")
        return True

    def until_level(self, level: int) -> list[str]:
        """Passes popups until the level's start popup shows, then plays it: the classes passed."""
        passed: list[str] = []
        looks = 0
        idle = 0  # looks at the map with no popup
        while True:
            state = self.game.state()
            if state["screen"] in LEVEL_SCREENS:
                self.game.must("until GameScene 20")
                return passed
            popups = state["popups"]
            top = popups[-1] if popups else None
            if top is not None:
                seen = self.start_layer(level) if top == "StartLayer" else self.answer(top, level)
                if seen and (not passed or passed[-1] != seen):
                    passed.append(seen)
                idle = 0
            elif state["screen"] == "LevelScene":
                idle += 1
                if idle % IDLE_LOOKS == 0:
                    self.tap_level_button(level)
            looks += 1
            if looks > MOST_LOOKS:
                raise Fault(f"on the way to level {level}: stuck on {state['screen']} with {popups}; "
                            f"passed {passed}")
            self.game.must(LOOK)

    def tap_level_button(self, level: int) -> None:
        """Taps the level's button on the map where its number shows, once it shows."""
        number = find(self.game.nodes(), "Button_40/BitmapFontLabel_1", str(level))
        if number is not None:
            self.game.must(f"tap {centre(number)}")

    def start_layer(self, level: int) -> str | None:
        """Plays the level from its start popup, once a pet it unlocks has been seen."""
        if self.tap("petOk") or self.tap("petShareClose"):
            return "the pet it unlocks"
        shown = find(self.game.nodes(), "Panel_1/BitmapFontLabel_5")
        if shown is None:
            return None  # still growing in
        if shown.get("text") != str(level):
            raise Fault(f"the map opened level {shown.get('text')} where {level} was next")
        self.game.must("wait 1")
        self.tap("stepmain_1/Button_4")
        return None

    def answer(self, popup: str, level: int) -> str:
        """One touch a player gives the popup on top, the cheap way: the first of its answers that
        shows, skipping those given once already to this showing of it."""
        if popup not in ANSWERS:
            shown = [(node["path"], node.get("text")) for node in self.game.nodes()[-30:]]
            raise Fault(f"at level {level}: {popup} shows, which a player here has no answer "
                        f"for; on top: {shown}")
        if popup != self.answering:
            self.answering, self.given = popup, set()
        for name in ANSWERS[popup]:
            once = name.endswith(ONCE)
            if name in self.given or not self.tap(name.removesuffix(ONCE)):
                continue
            if once:
                self.given.add(name)
            break
        return popup

    def to_map(self, level: int) -> list[str]:
        """From the end of a level to the map, past what the win or the loss brought: the classes
        passed."""
        passed: list[str] = []
        for _ in range(MOST_LOOKS):
            state = self.game.state()
            if state["screen"] == "LevelScene":
                return passed
            if state["popups"]:
                passed.append(self.answer(state["popups"][-1], level))
            self.game.must(LOOK)
        raise Fault(f"level {level}: its end did not lead back to the map: {self.game.state()}")

    def settle(self, level: int, looks: int = 16) -> list[str]:
        """Answers what opens on the map for a while; no start popup may open. The classes passed."""
        passed: list[str] = []
        for _ in range(looks):
            popups = self.game.state()["popups"]
            if "StartLayer" in popups:
                raise Fault(f"after level {level} the map opened a start popup")
            if popups:
                passed.append(self.answer(popups[-1], level))
            self.game.must(LOOK)
        if self.game.state()["popups"]:
            raise Fault(f"after level {level} the map keeps {self.game.state()['popups']} open")
        return passed

    def open_and_close(self, button: str, popup: str, close: str) -> None:
        """A button of the map's bars opens its popup, which its close button takes away."""
        self.game.must(f"tap {button}")
        self.game.must(f"until {popup} 5")
        self.game.must("wait 1.5")
        if not self.tap(close):
            raise Fault(f"{popup} shows no {close}")
        self.game.must("wait 1.5")
        if self.game.state()["popups"]:
            raise Fault(f"{popup} did not close: {self.game.state()['popups']}")
