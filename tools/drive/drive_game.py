"""One run of the real game under the driver (quintaro-drive), fed one command at a time, for the
scripts that play it as a player would. docs/engine/host.md lists the commands and their answers.
"""

from __future__ import annotations

import json
import subprocess
import threading
from pathlib import Path


class Fault(Exception):
    """What a player would call a fault of the game: a refused command or a wrong result."""


class Game:
    """The driver on a save file (or none: in memory), at a wall clock, with a seed."""

    def __init__(self, exe: str, save: Path | None, clock: str, seed: int):
        saved = ["--save", str(save)] if save else []
        self.process = subprocess.Popen(
            [exe, *saved, "--seed", str(seed), "--clock", clock],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.err: list[str] = []
        self._reader = threading.Thread(target=lambda: self.err.extend(self.process.stderr), daemon=True)
        self._reader.start()

    def run(self, command: str) -> dict:
        """The answer to one command, ok or not."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise Fault(f"the game stopped at '{command}':\n{self.log_tail()}")
        return json.loads(line)

    def must(self, command: str) -> dict:
        """The answer to a command that has to be ok."""
        answer = self.run(command)
        if not answer["ok"]:
            raise Fault(f"'{command}': {answer['error']}")
        return answer

    def get(self, key: str, absent=0):
        """A stored value, or `absent` when the store has none."""
        value = self.must(f"get {key}")["value"]
        return absent if value is None else value

    def state(self) -> dict:
        return self.must("state")

    def nodes(self) -> list[dict]:
        return self.must("tree")["nodes"]

    def close(self) -> None:
        """Ends the input, as a player leaves the game: it goes to the background and shuts down."""
        self.process.stdin.close()
        status = self.process.wait(timeout=60)
        self._reader.join(timeout=5)
        if status != 0:
            raise Fault(f"the game stopped with status {status}:\n{self.log_tail()}")

    def kill(self) -> None:
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log_tail(self) -> str:
        return "".join(self.err[-20:])
