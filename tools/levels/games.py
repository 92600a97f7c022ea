"""Games played by the driver's bot: one driver process plays one level several times in a row,
and many such processes run side by side."""

from __future__ import annotations

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

GAME_SECONDS = 120
"""The most wall time one game may take before its process is given up for stuck."""
START = "until MainScene 60"
ENVIRONMENT = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}


@dataclass
class Game:
    won: bool = False
    shots: int = 0
    score: int = 0
    stars: int = 0
    error: str = ""
    """Why the game did not come to an end the rules allow ("" when it did)."""


@dataclass
class Run:
    """Games of one level by one bot in one process: the driver's seed repeats them exactly."""

    level: int
    bot: str
    seed: int
    games: int
    goal: bool = False

    def commands(self) -> list[str]:
        goal = " goal" if self.goal else ""
        commands = [START]
        for game in range(self.games):
            commands += [f"level {self.level}", f"autoplay {self.bot} {game}{goal}"]
        return commands


def _game(answer: dict | None, start: dict | None) -> Game:
    """A game from the driver's answers to `level N` and `autoplay` (None where it gave none)."""
    for reply in (start, answer):
        if reply is None:
            return Game(error="the driver stopped")
        if not reply.get("ok"):
            return Game(error=reply.get("error", "not ok"))
    return Game(answer["won"], answer["shots"], answer["score"], answer["stars"])


def parse(run: Run, out: str) -> list[Game]:
    """The games of a run from the driver's output: one JSON answer a line, in command order."""
    answers = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    answers += [None] * (1 + 2 * run.games - len(answers))
    if answers[0] is not None and not answers[0].get("ok"):
        return [Game(error=f"the game did not start: {answers[0].get('error')}")] * run.games
    pairs = zip(answers[1::2], answers[2::2])
    return [_game(answer, start) for start, answer in pairs]


def play(drive: Path, assets: Path, run: Run) -> list[Game]:
    """Plays a run in its own driver process on these assets."""
    args = [str(drive), "--seed", str(run.seed), "--assets", str(assets)]
    try:
        done = subprocess.run(args, input="\n".join(run.commands()) + "\n", capture_output=True, text=True,
                              timeout=GAME_SECONDS * run.games, env={**os.environ, **ENVIRONMENT})
        out = done.stdout
    except subprocess.TimeoutExpired as stuck:
        out = stuck.stdout.decode() if isinstance(stuck.stdout, bytes) else stuck.stdout or ""
    return parse(run, out)


def play_all(drive: Path, assets: Path, runs: list[Run], jobs: int) -> dict[tuple[int, str], list[Game]]:
    """Plays every run, `jobs` processes at a time; the games by (level, bot)."""
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        played = pool.map(lambda run: play(drive, assets, run), runs)
        return {(run.level, run.bot): games for run, games in zip(runs, played)}


def default_jobs() -> int:
    return max(1, (os.cpu_count() or 2) - 1)
