"""Renders one SVG drawing, with the style sheet and the parts that it takes from other files.

rsvg-convert follows no link out of a drawing's own folder, so the linked files are copied into
one document first.
"""

import io
import re
import subprocess
from xml.etree import ElementTree

from PIL import Image

SVG = "http://www.w3.org/2000/svg"
STYLE_SHEET_LINK = re.compile(r'<\?xml-stylesheet[^>]*href="([^"]+)"')

ElementTree.register_namespace("", SVG)


def render(path, scale):
    """The drawing as an RGBA image with `scale` pixels to each of its units."""
    png = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=_self_contained(path),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _self_contained(path):
    documents = {}
    _load(path.resolve(), documents)
    root, *linked = documents.values()
    definitions = ElementTree.SubElement(root, f"{{{SVG}}}defs")
    for document in linked:
        definitions.extend(document)
    for link in STYLE_SHEET_LINK.findall(path.read_text("utf-8")):
        ElementTree.SubElement(root, f"{{{SVG}}}style").text = (path.parent / link).read_text("utf-8")
    _check_links(root, path)
    return ElementTree.tostring(root)


def _load(path, documents):
    """Adds the file and all that it links to, with each id prefixed by its file's name."""
    if path in documents:
        return
    documents[path] = ElementTree.parse(path).getroot()
    for element in documents[path].iter():
        for key, value in element.items():
            if key == "id":
                element.set(key, f"{path.stem}.{value}")
            elif key == "href":
                file, _, part = value.partition("#")
                target = (path.parent / file).resolve() if file else path
                _load(target, documents)
                element.set(key, f"#{target.stem}.{part}")
            else:
                element.set(key, value.replace("url(#", f"url(#{path.stem}."))


def _check_links(root, path):
    """The renderer would leave out a misspelt part without a word."""
    ids = {element.get("id") for element in root.iter()}
    for element in root.iterfind(".//*[@href]"):
        if element.get("href")[1:] not in ids:
            raise ValueError(f"{path}: there is no part {element.get('href')}")
