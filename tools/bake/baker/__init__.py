"""The content baker: turns the text sources under content/ into the game's assets."""
