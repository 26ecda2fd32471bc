"""Packs named pictures into one texture, as small as it can be made."""

from dataclasses import dataclass

import numpy
from PIL import Image

PIXELS_PER_UNIT = 2
MAX_SIDE = 2048  # pixels; the largest texture that every phone takes
EXTRUSION = 2  # pixels of repeated edge, so that filtering never reaches a neighbour
WIDTH_STEP = 4  # pixels between the texture widths that are tried


@dataclass
class Atlas:
    image: Image.Image
    corners: dict  # name -> (x, y) of the picture's top left, in pixels


def pack(pictures):
    """The atlas of a dictionary from names to RGBA images."""
    cells = {name: _extrude(picture) for name, picture in pictures.items()}
    size, places = _smallest_layout({name: cell.size for name, cell in cells.items()})
    image = Image.new("RGBA", size)
    for name, place in places.items():
        image.paste(cells[name], place)
    return Atlas(image, {name: (x + EXTRUSION, y + EXTRUSION) for name, (x, y) in places.items()})


def _extrude(picture):
    margin = (EXTRUSION, EXTRUSION)
    return Image.fromarray(numpy.pad(numpy.asarray(picture), (margin, margin, (0, 0)), "edge"))


def _smallest_layout(sizes):
    widest = max(width for width, _ in sizes.values())
    layouts = [_layout(sizes, width) for width in range(widest, MAX_SIDE + 1, WIDTH_STEP)]
    layouts = [layout for layout in layouts if layout]
    if not layouts:
        raise ValueError(f"the pictures do not fit into {MAX_SIDE} x {MAX_SIDE} pixels")
    return min(layouts, key=lambda layout: layout[0][0] * layout[0][1])


def _layout(sizes, width):
    """Puts each cell, largest first, into the topmost free rectangle that holds it.

    Returns the size used and the cells' places, or None when one finds no room.
    """
    free = [(0, 0, width, MAX_SIDE)]  # left, top, right, bottom; they may overlap
    boxes = {}
    for name in sorted(sizes, key=lambda name: (-sizes[name][0] * sizes[name][1], name)):
        w, h = sizes[name]
        fits = [(y, x) for x, y, right, bottom in free if right - x >= w and bottom - y >= h]
        if not fits:
            return None
        y, x = min(fits)
        boxes[name] = (x, y, x + w, y + h)
        free = _without(free, boxes[name])
    used = (max(box[2] for box in boxes.values()), max(box[3] for box in boxes.values()))
    return used, {name: box[:2] for name, box in boxes.items()}


def _without(free, box):
    """The largest rectangles that stay free once the box is taken."""
    untouched = [space for space in free if not _overlap(space, box)]
    pieces = {piece for space in free if _overlap(space, box) for piece in _around(space, box)}
    spaces = untouched + list(pieces)
    return untouched + [p for p in pieces if not any(s != p and _holds(s, p) for s in spaces)]


def _around(space, box):
    left, top, right, bottom = space
    sides = [(left, top, box[0], bottom), (box[2], top, right, bottom),
             (left, top, right, box[1]), (left, box[3], right, bottom)]
    return [side for side in sides if side[0] < side[2] and side[1] < side[3]]


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _holds(a, b):
    return a[0] <= b[0] and a[1] <= b[1] and a[2] >= b[2] and a[3] >= b[3]
