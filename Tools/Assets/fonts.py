"""Remakes Resources/fonts, in the BMFont text format, from Assets/Fonts/fonts.toml."""

import math
import string
import tomllib
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import atlas

ROOT = Path(__file__).resolve().parents[2]
RECIPES = ROOT / "Assets/Fonts/fonts.toml"
OUTPUT = ROOT / "Resources/fonts"
TYPEFACES = Path("/usr/share/fonts/opentype/mplus")

INK = (0x2B, 0x21, 0x40)  # the pictures' outline colour
OVERSAMPLING = 8  # glyphs are drawn this much larger, so that hinting does not bend them
FINE_PER_UNIT = atlas.PIXELS_PER_UNIT * OVERSAMPLING


@dataclass
class Glyph:
    image: Image.Image
    offset: tuple  # pixels from the pen, at the top of the line, to the image's top left
    advance: int


class Face:
    """A typeface at one size, with its digits centred in the line and all of one width."""

    def __init__(self, typeface, size, line_height, outline):
        self.font = ImageFont.truetype(str(TYPEFACES / typeface), round(size * FINE_PER_UNIT))
        self.outline = round(outline * FINE_PER_UNIT)
        self.line_height = round(line_height * atlas.PIXELS_PER_UNIT)
        _, top, _, bottom = self.font.getbbox("0", anchor="ls")
        self.base = round((self.line_height - (top + bottom) / OVERSAMPLING) / 2)

    def advance(self, character):
        alike = string.digits if character in string.digits else character
        return math.ceil((max(map(self.font.getlength, alike)) + self.outline) / OVERSAMPLING)

    def glyph(self, character):
        advance = self.advance(character)
        margin = self.line_height  # room for whatever reaches out of the glyph's cell
        size = (advance + 2 * margin, self.line_height + 2 * margin)
        canvas = Image.new("RGBA", tuple(side * OVERSAMPLING for side in size),
                           (*INK, 0) if self.outline else (255, 255, 255, 0))
        pen = ((margin + advance / 2) * OVERSAMPLING, (margin + self.base) * OVERSAMPLING)
        ImageDraw.Draw(canvas).text(pen, character, "white", self.font, anchor="ms",
                                    stroke_width=self.outline, stroke_fill=INK)
        image = canvas.reduce(OVERSAMPLING)
        left, top, right, bottom = image.getchannel("A").getbbox() or (margin,) * 4
        # A clear pixel all round keeps the edges smooth when a label is scaled.
        box = (left - 1, top - 1, right + 1, bottom + 1)
        return Glyph(image.crop(box), (box[0] - margin, box[1] - margin), advance)


def char_line(character, glyph, corner):
    return (f"char id={ord(character)} x={corner[0]} y={corner[1]} "
            f"width={glyph.image.width} height={glyph.image.height} "
            f"xoffset={glyph.offset[0]} yoffset={glyph.offset[1]} xadvance={glyph.advance} "
            "page=0 chnl=15")


def make_font(name, characters, **style):
    face = Face(**style)
    glyphs = {character: face.glyph(character) for character in sorted(characters)}
    page = atlas.pack({character: glyph.image for character, glyph in glyphs.items()})
    page.image.save(OUTPUT / f"{name}.png", optimize=True)
    lines = [
        f'info face="{name}" size={face.font.size // OVERSAMPLING} unicode=1',
        f"common lineHeight={face.line_height} base={face.base} "
        f"scaleW={page.image.width} scaleH={page.image.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
        *(char_line(c, glyph, page.corners[c]) for c, glyph in glyphs.items()),
    ]
    (OUTPUT / f"{name}.fnt").write_text("\n".join(lines) + "\n")
    print(f"{name}.fnt: {len(glyphs)} glyphs, {page.image.width} x {page.image.height}")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, recipe in tomllib.loads(RECIPES.read_text("utf-8")).items():
        make_font(name, **recipe)


if __name__ == "__main__":
    main()
