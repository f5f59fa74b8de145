"""Prints what a spreadsheet reader sees in an .xls (xlrd) or .xlsx (openpyxl) file, as JSON.

With --many and several files, one interpreter reads them all: a JSON object of
each path's dump, or of its error text when the file cannot be read."""
import json
import sys


def dump_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    for sheet in book.sheets():
        cells, formats = [], {}
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                kind = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number"}.get(cell.ctype, "blank")
                row.append([kind, cell.value])
                xf = book.xf_list[cell.xf_index]
                font = book.font_list[xf.font_index]
                formats["%d,%d" % (r, c)] = {
                    "halign": xf.alignment.hor_align, "valign": xf.alignment.vert_align,
                    "rotation": xf.alignment.rotation,
                    "borders": [xf.border.left_line_style, xf.border.right_line_style,
                                xf.border.top_line_style, xf.border.bottom_line_style],
                    "borderColours": [xf.border.left_colour_index, xf.border.right_colour_index,
                                      xf.border.top_colour_index, xf.border.bottom_colour_index],
                    "fillPattern": xf.background.fill_pattern,
                    "fillColour": xf.background.background_colour_index,
                    "patternColour": xf.background.pattern_colour_index,
                    "fillRgb": "%02X%02X%02X" % tuple(book.colour_map.get(xf.background.background_colour_index) or (0, 0, 0)),
                    "fontName": font.name, "fontHeight": font.height, "weight": font.weight,
                    "italic": bool(font.italic), "underline": font.underline_type,
                    "fontColour": font.colour_index,
                }
            cells.append(row)
        sheets.append({"name": sheet.name, "cells": cells, "formats": formats,
                       "merges": sorted([list(m) for m in sheet.merged_cells]),
                       "widths": {str(k): v.width for k, v in sheet.colinfo_map.items()}})
    return {"sheets": sheets}


def dump_xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheets = []
    for ws in book.worksheets:
        cells, formats = [], {}
        for r, row in enumerate(ws.iter_rows()):
            values = []
            for c, cell in enumerate(row):
                values.append(["blank" if cell.value is None else "text", cell.value or ""])
                formats["%d,%d" % (r, c)] = {
                    "halign": cell.alignment.horizontal, "valign": cell.alignment.vertical,
                    "borders": [cell.border.left.style, cell.border.right.style,
                                cell.border.top.style, cell.border.bottom.style],
                    "fillType": cell.fill.fill_type,
                    "fillRgb": str(cell.fill.fgColor.rgb) if cell.fill.fill_type else None,
                }
            cells.append(values)
        sheets.append({"name": ws.title, "cells": cells, "formats": formats})
    return {"sheets": sheets}


def dump(path):
    return dump_xlsx(path) if path.endswith(".xlsx") else dump_xls(path)


def dump_many(paths):
    dumps = {}
    for path in paths:
        try:
            dumps[path] = dump(path)
        except Exception as error:  # one unreadable file must not hide the others
            dumps[path] = {"error": "%s: %s" % (type(error).__name__, error)}
    return dumps


if __name__ == "__main__":
    if sys.argv[1] == "--many":
        json.dump(dump_many(sys.argv[2:]), sys.stdout)
    else:
        json.dump(dump(sys.argv[1]), sys.stdout)
