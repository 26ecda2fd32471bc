"""Remakes Resources/images from Assets/Pictures.

Each folder there becomes a sprite sheet with a frame for each drawing, except `common`, which
holds what the drawings share. A drawing outside the folders becomes a picture file of its own.
"""

import plistlib
from pathlib import Path

import atlas
import drawing

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "Assets/Pictures"
OUTPUT = ROOT / "Resources/images"


def render_folder(folder):
    return {f"{path.stem}.png": drawing.render(path, atlas.PIXELS_PER_UNIT)
            for path in sorted(folder.glob("*.svg"))}


def braces(*values):
    return "{" + ",".join(map(str, values)) + "}"


def make_sheet(folder):
    frames = render_folder(folder)
    sheet = atlas.pack(frames)
    texture = OUTPUT / f"{folder.name}_gameimage.png"
    sheet.image.save(texture, optimize=True)
    texture.with_suffix(".plist").write_bytes(plistlib.dumps({
        "frames": {name: {"frame": braces(braces(*sheet.corners[name]), braces(*frame.size))}
                   for name, frame in frames.items()},
        "metadata": {"textureFileName": texture.name, "size": braces(*sheet.image.size)},
    }))
    print(f"{texture.name}: {len(frames)} frames, {sheet.image.width} x {sheet.image.height}")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for folder in sorted(SOURCES.iterdir()):
        if folder.is_dir() and folder.name != "common":
            make_sheet(folder)
    for name, picture in render_folder(SOURCES).items():
        picture.save(OUTPUT / name, optimize=True)


if __name__ == "__main__":
    main()
