"""Layout sources: one file a screen or popup, each calling `layout(...)`. The pieces they share are in
`layouts.kit`; a source starts with `from layouts.kit import *`."""
