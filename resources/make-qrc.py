#!/usr/bin/env python3
"""Writes the .qrc files of the resource tree from the files on disk.

Icons are drawn as SVG and published under the raster names the pages use
(.png, .jpg, .ico): Qt's image readers recognise SVG by its content.
Run again after adding or removing a file."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RASTER_NAMES = {"icon-quorvane": ".jpg", "ico-quorvane": ".ico"}

GROUPS = {
    "main.qrc": ["main.qml", "settings.js"],
    "components.qrc": ["Components"],
    "navigation.qrc": ["Navigation"],
    "user.qrc": ["User"],
    "tables.qrc": ["Tables"],
    "pages.qrc": ["Cartographie", "Echelles", "Resultats", "Fiches", "Scenarios", "Charts"],
}


def entries(path):
    full = os.path.join(HERE, path)
    if os.path.isfile(full):
        yield path
        return
    for base, dirs, files in os.walk(full):
        dirs.sort()
        for name in sorted(files):
            yield os.path.relpath(os.path.join(base, name), HERE)


def line(path):
    stem, ext = os.path.splitext(path)
    if ext == ".svg":
        alias = stem + RASTER_NAMES.get(os.path.basename(stem), ".png")
        return '    <file alias="%s">%s</file>\n' % (alias, path)
    return "    <file>%s</file>\n" % path


for qrc, roots in GROUPS.items():
    files = [p for r in roots if os.path.exists(os.path.join(HERE, r)) for p in entries(r)]
    if not files:
        continue
    with open(os.path.join(HERE, qrc), "w") as out:
        out.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n')
        out.writelines(line(p) for p in files)
        out.write("</qresource>\n</RCC>\n")
