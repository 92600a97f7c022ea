"""A few lines per bone, slot and key instead of nested JSON: `Rig` builds the dictionary that
`armature()` writes as a rig file (docs/formats/rig.md).

Effects start hidden: the game shows a pooled effect in its setup pose before it plays, so every
slot here is see-through (opacity 0) until an animation keys it."""


def key(time: float, value, ease: str | None = None) -> dict:
    made = {"time": round(time, 4), "value": value}
    if ease:
        made["ease"] = ease
    return made


class Animation:
    def __init__(self, name: str, duration: float, loop: bool):
        self.data = {"name": name, "duration": duration, "loop": loop, "bones": {}, "slots": {}, "events": []}

    def bone(self, name: str, **channels) -> "Animation":
        """Keys for a bone: position=[key(...), ...], rotation=..., scale=..."""
        self.data["bones"].setdefault(name, {}).update(channels)
        return self

    def slot(self, name: str, **channels) -> "Animation":
        """Keys for a slot: opacity=..., color=..., attachment=..., z=..."""
        self.data["slots"].setdefault(name, {}).update(channels)
        return self

    def event(self, time: float, name: str) -> "Animation":
        self.data["events"].append({"time": time, "name": name})
        self.data["events"].sort(key=lambda e: e["time"])
        return self


class Rig:
    def __init__(self):
        self.bones = [{"name": "root"}]
        self.slots = []
        self.animations: list[Animation] = []

    def bone(self, name: str, parent: str = "root", position=(0, 0), rotation: float = 0, scale=1) -> str:
        self.bones.append({"name": name, "parent": parent, "position": list(position),
                           "rotation": rotation, "scale": scale})
        return name

    def part(self, name: str, picture: str, parent: str = "root", position=(0, 0), rotation: float = 0,
             scale=1, color: str | None = None) -> str:
        """A bone carrying one hidden picture, its slot of the same name."""
        self.bone(name, parent, position, rotation, scale)
        slot = {"name": name, "bone": name, "attachment": "art", "opacity": 0,
                "attachments": {"art": {"picture": picture}}}
        if color:
            slot["color"] = color
        self.slots.append(slot)
        return name

    def animation(self, name: str, duration: float, loop: bool = False) -> Animation:
        made = Animation(name, duration, loop)
        self.animations.append(made)
        return made

    def data(self) -> dict:
        return {"bones": self.bones, "slots": self.slots, "animations": [a.data for a in self.animations]}
