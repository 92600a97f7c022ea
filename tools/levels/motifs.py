"""Every motif a generated level may be drawn as, by name."""

import animals  # noqa: F401  (registers its figures)
import figures  # noqa: F401  (registers its figures)
from shapes import MOTIFS

__all__ = ["MOTIFS"]
