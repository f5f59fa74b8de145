#!/usr/bin/env python3
"""Draws the line icons of the resource tree as SVG on a 24 x 24 grid.

Run from anywhere: ./make-icons.py rewrites every icon under resources/, then
./make-qrc.py lists them."""
import os, sys
root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
D = "#323232"
W = "#FFFFFF"

def svg(body, color=D, size=96, vb=24, sw=1.6, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round">%s</g>%s</svg>\n'
            % (size, size, vb, vb, color, sw, body, extra))

# Motifs on a 24 x 24 grid
user = '<circle cx="12" cy="8" r="3.5"/><path d="M5 20c0-3.9 3.1-7 7-7s7 3.1 7 7"/>'
user_small = '<circle cx="10" cy="8" r="3.2"/><path d="M3.5 19.5c0-3.6 2.9-6.5 6.5-6.5 2 0 3.8.9 5 2.3"/>'
db = '<ellipse cx="10" cy="5.5" rx="6.5" ry="2.5"/><path d="M3.5 5.5v12c0 1.4 2.9 2.5 6.5 2.5"/><path d="M16.5 5.5v5"/><path d="M3.5 11.5c0 1.4 2.9 2.5 6.5 2.5"/>'
warn = '<path d="M12 3.5 21 19.5H3z"/><path d="M12 9.5v4.5"/><circle cx="12" cy="16.8" r=".4"/>'
warn_small = '<path d="M17.5 12 22 20h-9z"/><path d="M17.5 15v2"/>'
gear_small = '<circle cx="17.5" cy="17" r="2"/><path d="M17.5 12.5v1.5M17.5 20v1.5M13 17h1.5M20.5 17H22M14.3 13.8l1.1 1.1M19.6 19.1l1.1 1.1M14.3 20.2l1.1-1.1M19.6 14.9l1.1-1.1"/>'
folder = '<path d="M3 6.5h6l2 2h10v10.5H3z"/>'
table = '<rect x="3" y="4.5" width="18" height="15" rx="1"/><path d="M3 9.5h18M3 14.5h18M9 4.5v15M15 4.5v15"/>'
doc = '<path d="M6 3h8.5L19 7.5V21H6z"/><path d="M14.5 3v4.5H19"/>'
check = '<path d="M5 12.5l4.5 4.5L19 7.5"/>'
cross = '<path d="M6 6l12 12M18 6 6 18"/>'
plus_br = '<path d="M18.5 14.5v6M15.5 17.5h6"/>'
minus_br = '<path d="M15.5 17.5h6"/>'
gauge = '<path d="M3.5 16a8.5 8.5 0 0 1 17 0"/><path d="M12 16l4-5"/><circle cx="12" cy="16" r="1"/><path d="M5.5 19.5h13"/>'
bars = '<path d="M4 20h16"/><rect x="5" y="14" width="3" height="6"/><rect x="10.5" y="10" width="3" height="10"/><rect x="16" y="5" width="3" height="15"/>'
target = '<circle cx="12" cy="12" r="8.5"/><circle cx="12" cy="12" r="5"/><circle cx="12" cy="12" r="1.5"/>'
target_arrow = '<circle cx="11" cy="13" r="7.5"/><circle cx="11" cy="13" r="3.5"/><path d="M11 13l9-9M16.5 4H20v3.5"/>'
dice = '<rect x="4" y="4" width="16" height="16" rx="3"/><circle cx="8.5" cy="8.5" r=".9"/><circle cx="15.5" cy="15.5" r=".9"/><circle cx="12" cy="12" r=".9"/><circle cx="15.5" cy="8.5" r=".9"/><circle cx="8.5" cy="15.5" r=".9"/>'
bolt = '<path d="M13.5 3 5.5 13.5h6L10 21l8.5-11h-6z"/>'
matrix = '<rect x="3.5" y="3.5" width="17" height="17" rx="1"/><path d="M3.5 9.2h17M3.5 14.8h17M9.2 3.5v17M14.8 3.5v17"/><path d="M4.8 16.8l1.3 1.3 2.2-2.3"/>'
checklist = '<path d="M4 6l1.5 1.5L8 5M4 12l1.5 1.5L8 11M4 18l1.5 1.5L8 17"/><path d="M11 6.5h9M11 12.5h9M11 18.5h9"/>'
coins = '<ellipse cx="9" cy="7" rx="5.5" ry="2.5"/><path d="M3.5 7v4c0 1.4 2.5 2.5 5.5 2.5s5.5-1.1 5.5-2.5V7"/><path d="M9.5 16c.9 1.1 3 1.8 5.5 1.8 3 0 5.5-1.1 5.5-2.5v-4c0-1.3-2-2.3-4.5-2.5"/><path d="M9.5 16v3.5c.9 1 3 1.8 5.5 1.8 3 0 5.5-1.1 5.5-2.5v-3.5"/>'
euro = '<path d="M17.5 6.5a6.5 6.5 0 1 0 0 11"/><path d="M5 10.5h8M5 13.5h8"/>'
pie = '<path d="M12 3.5a8.5 8.5 0 1 0 8.5 8.5H12z"/><path d="M14.5 1.8a8 8 0 0 1 7.7 7.7h-7.7z"/>'
shield = '<path d="M12 3 19.5 6v5.5c0 4.5-3.2 8-7.5 9.5-4.3-1.5-7.5-5-7.5-9.5V6z"/>'
globe = '<circle cx="12" cy="12" r="8.5"/><path d="M3.5 12h17M12 3.5c2.5 2.5 3.5 5.5 3.5 8.5s-1 6-3.5 8.5c-2.5-2.5-3.5-5.5-3.5-8.5s1-6 3.5-8.5z"/>'
linechart = '<path d="M4 4v16h16"/><path d="M7 15l4-5 3 3 5-7"/>'
branch = '<circle cx="6" cy="5.5" r="2"/><circle cx="6" cy="18.5" r="2"/><circle cx="18" cy="12" r="2"/><path d="M6 7.5v9M6 12h2a4 4 0 0 0 4-4M12 8a4 4 0 0 1 4 4"/>'
mapgrid = '<path d="M3 6.5 9 4l6 2.5L21 4v13.5L15 20l-6-2.5L3 20z"/><path d="M9 4v13.5M15 6.5V20"/>'
risk_map = '<rect x="3.5" y="3.5" width="17" height="17" rx="1"/><path d="M3.5 9.2h17M3.5 14.8h17M9.2 3.5v17M14.8 3.5v17"/><rect x="10.2" y="10.2" width="3.6" height="3.6" fill="currentColor"/>'
scales = '<path d="M12 4v16M7 20h10M5 7h14"/><path d="M5 7l-2.5 6a2.5 2.5 0 0 0 5 0zM19 7l-2.5 6a2.5 2.5 0 0 0 5 0z"/>'
key = '<circle cx="8" cy="15" r="4"/><path d="M11 12 19.5 3.5M16.5 6.5l2.5 2.5M14 9l2 2"/>'
lock = '<rect x="5" y="10.5" width="14" height="10" rx="1.5"/><path d="M8 10.5V7.5a4 4 0 0 1 8 0v3"/><path d="M12 14.5v2.5"/>'
pencil = '<path d="M4 20l1-4.5L16 4.5l3.5 3.5L8.5 19z"/><path d="M13.5 7l3.5 3.5"/>'
trash = '<path d="M4 6.5h16M9.5 6.5V4h5v2.5"/><path d="M6 6.5 7 20.5h10l1-14"/><path d="M10 10v7M14 10v7"/>'
eye = '<path d="M2.5 12S6 5.5 12 5.5 21.5 12 21.5 12 18 18.5 12 18.5 2.5 12 2.5 12z"/><circle cx="12" cy="12" r="3"/>'
star = '<path d="M12 3.5l2.6 5.5 6 .7-4.4 4.1 1.2 5.9L12 16.8l-5.4 2.9 1.2-5.9-4.4-4.1 6-.7z"/>'
floppy = '<path d="M4 4h13l3 3v13H4z"/><path d="M8 4v5h7V4"/><rect x="7.5" y="13" width="9" height="7"/>'
undo = '<path d="M8.5 5 4 9.5 8.5 14"/><path d="M4 9.5h10a6 6 0 0 1 0 12h-4"/>'
redo = '<path d="M15.5 5 20 9.5 15.5 14"/><path d="M20 9.5H10a6 6 0 0 0 0 12h4"/>'
zoom = '<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.5 15.5l5 5"/>'
logout = '<path d="M14 4H5v16h9"/><path d="M10 12h10.5M17 8.5l3.5 3.5-3.5 3.5"/>'
export_ = '<path d="M4 13v7h16v-7"/><path d="M12 15V3.5M7.5 8 12 3.5 16.5 8"/>'
import_ = '<path d="M4 13v7h16v-7"/><path d="M12 3.5V15M7.5 10.5 12 15l4.5-4.5"/>'
calc = '<rect x="5" y="3" width="14" height="18" rx="1.5"/><rect x="7.5" y="5.5" width="9" height="4"/><path d="M8.5 13h.1M12 13h.1M15.5 13h.1M8.5 17h.1M12 17h.1M15.5 17h.1" stroke-width="2.2"/>'
house = '<path d="M3.5 11.5 12 4l8.5 7.5"/><path d="M6 9.5V20h12V9.5"/><path d="M10 20v-5.5h4V20"/>'
index_ = '<path d="M10 6.5h10M10 12h10M10 17.5h10"/><rect x="3.5" y="4.5" width="4" height="4" rx=".5"/><rect x="3.5" y="10" width="4" height="4" rx=".5"/><rect x="3.5" y="15.5" width="4" height="4" rx=".5"/>'
options = '<path d="M4 7h9M17 7h3M4 17h3M11 17h9"/><circle cx="15" cy="7" r="2"/><circle cx="9" cy="17" r="2"/>'
radar = '<path d="M12 3 20.5 9.2 17.3 19.5H6.7L3.5 9.2z"/><path d="M12 8l4.5 3-1.5 5.5H9.5L8 11z"/><path d="M12 3v9M20.5 9.2 12 12M17.3 19.5 12 12M6.7 19.5 12 12M3.5 9.2 12 12" stroke-width="0.8"/>'
pages_multi = '<rect x="7" y="3" width="12" height="15" rx="1"/><path d="M5 6v15h11"/>'
page_single = '<rect x="6" y="3" width="12" height="18" rx="1"/>'
fit = '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/><rect x="8" y="8" width="8" height="8"/>'
expand = '<path d="M14 4h6v6M20 4l-7 7M10 20H4v-6M4 20l7-7"/>'
book = '<path d="M4 4.5h6a2 2 0 0 1 2 2V20a2 2 0 0 0-2-2H4z"/><path d="M20 4.5h-6a2 2 0 0 0-2 2V20a2 2 0 0 1 2-2h6z"/>'
spinner = '<path d="M12 3.5a8.5 8.5 0 1 1-8.5 8.5" stroke-width="2.4"/>'
synth = doc + '<path d="M9 17v-3M12 17v-5M15 17v-2"/>'
excel = '<rect x="4" y="3.5" width="16" height="17" rx="1"/><path d="M8.5 8.5l7 7M15.5 8.5l-7 7"/>'
farmer = '<circle cx="12" cy="10" r="3.2"/><path d="M5 20c0-3.9 3.1-6.5 7-6.5s7 2.6 7 6.5"/><path d="M6.5 6.8h11M8.5 6.8 9.5 3.5h5l1 3.3"/>'
andgate = '<path d="M6 5h6a7 7 0 0 1 0 14H6z"/><path d="M2.5 9H6M2.5 15H6M19 12h2.5"/>'
tree = '<rect x="9" y="3" width="6" height="4" rx=".5"/><rect x="3" y="17" width="6" height="4" rx=".5"/><rect x="15" y="17" width="6" height="4" rx=".5"/><path d="M12 7v5M6 17v-5h12v5"/>'
counter = '<rect x="3.5" y="5" width="17" height="14" rx="1.5"/><path d="M9 9l-1 6M13 9l-1 6M7.2 10.5h7M6.8 13.5h7"/><path d="M17 10v4"/>'
plug = '<path d="M15 13h6v2.5a3 3 0 0 1-6 0zM16.5 10.5V13M19.5 10.5V13M18 18.5V22"/>'
language = '<circle cx="12" cy="12" r="8.5"/><path d="M3.5 12h17M12 3.5c2.5 2.5 3.5 5.5 3.5 8.5s-1 6-3.5 8.5c-2.5-2.5-3.5-5.5-3.5-8.5s1-6 3.5-8.5z"/>'
serial = doc + '<path d="M9 14h6M12.5 11.5 15 14l-2.5 2.5"/>'

icons = {
 "arrow-down": '<path d="M6 9l6 6 6-6"/>',
 "arrow-up": '<path d="M6 15l6-6 6 6"/>',
 "close_icon": cross,
 "et": andgate,
 "icon-acceuil": house,
 "icon-add-project": folder + '<path d="M12 11v6M9 14h6"/>',
 "icon-add-user": user_small + plus_br,
 "icon-agrandir": expand,
 "icon-allocation-securite": shield + '<path d="M12 7v5h4.5"/>',
 "icon-analyse-cible": target,
 "icon-analyse-fonctions": '<rect x="3" y="4" width="7" height="5" rx="1"/><rect x="14" y="4" width="7" height="5" rx="1"/><rect x="8.5" y="15" width="7" height="5" rx="1"/><path d="M6.5 9v3h11V9M12 12v3"/>',
 "icon-analyse-globale": globe,
 "icon-analyse": zoom + '<path d="M7.5 12v-2M10.5 12V8M13.5 12v-1"/>',
 "icon-analyse_danger": warn,
 "icon-bdd-connect": db + plug,
 "icon-bdd-danger": db + warn_small,
 "icon-bdd-systeme": db + gear_small,
 "icon-busy": spinner,
 "icon-calculer": calc,
 "icon-catalogue-para-secu": book,
 "icon-change-pass": key,
 "icon-change-rights": lock,
 "icon-crayon": pencil,
 "icon-criticite-residuelle": gauge + '<path d="M8 12.5l-1-1"/>',
 "icon-criticite": gauge,
 "icon-del-user": user_small + minus_br,
 "icon-denombrement-situation-danger": counter,
 "icon-diagram": tree,
 "icon-echelle-acceptabilite": matrix,
 "icon-echelle-gravite": bars,
 "icon-echelle-impact": target_arrow,
 "icon-evenement-redoute": bolt,
 "icon-excel": excel,
 "icon-exporter": export_,
 "icon-eyes": eye,
 "icon-farmer": farmer,
 "icon-fiches": doc + '<path d="M9 11h6M9 14h6M9 17h4"/>',
 "icon-financement": euro,
 "icon-financement3": coins,
 "icon-financement4": pie,
 "icon-financement5": bars + '<path d="M4 5l5 3 4-2 6 3" stroke-width="1.2"/>',
 "icon-financement5bis": linechart,
 "icon-fit-in-view": fit,
 "icon-garbage": trash,
 "icon-import-analyse": import_,
 "icon-index": index_,
 "icon-intitule-actions": checklist,
 "icon-kiviat": radar,
 "icon-load-analyse": folder + '<path d="M12 17v-6M9.5 13.5 12 11l2.5 2.5"/>',
 "icon-load": '<path d="M3 19V5.5h6l2 2h8V10"/><path d="M3 19l3-8.5h16L19 19z"/>',
 "icon-log-out": logout,
 "icon-multipage": pages_multi,
 "icon-nav": '<path d="M20 12H4.5M10.5 6 4.5 12l6 6"/>',
 "icon-options": options,
 "icon-redo": redo,
 "icon-repartition-index": pie,
 "icon-resultat": bars,
 "icon-risk-mapping": mapgrid,
 "icon-sauvegarde": floppy,
 "icon-save-bdd": db + '<path d="M17.5 12v8M15 17.5l2.5 2.5 2.5-2.5"/>',
 "icon-scales": scales,
 "icon-scenarios": branch,
 "icon-serialiation": serial,
 "icon-singlepage": page_single,
 "icon-star": star,
 "icon-stats-complementaires": linechart,
 "icon-synthese": synth,
 "icon-tableau": table,
 "icon-undo": undo,
 "icon-user": user,
 "icon-vraisemblance": dice,
 "icon-zoom-in": zoom + '<path d="M10.5 7.5v6M7.5 10.5h6"/>',
 "icon-zoom-out": zoom + '<path d="M7.5 10.5h6"/>',
 "language": language + '<path d="M16 20.5h5M18.5 14.5l-2.5 6M18.5 14.5l2.5 6" stroke-width="1.2"/>',
}
white = {
 "icon-bdd-danger-white": "icon-bdd-danger",
 "icon-bdd-systeme-white": "icon-bdd-systeme",
 "icon-carto-white": None,
 "icon-catalogue-para-secu-white": "icon-catalogue-para-secu",
 "icon-checked-white": None,
 "icon-echelle-acceptibilite-white": "icon-echelle-acceptabilite",
 "icon-echelle-criticite-white": "icon-criticite",
 "icon-echelle-gravite-white": "icon-echelle-gravite",
 "icon-echelle-impact-white": "icon-echelle-impact",
 "icon-echelle-vraisemblance-white": "icon-vraisemblance",
 "icon-evenement-redoute-white": "icon-evenement-redoute",
 "icon-index-white": "icon-index",
 "icon-intitule-action-white": "icon-intitule-actions",
 "icon-intitule-action-white2": "icon-intitule-actions",
 "icon-risk-white": None,
 "icon-scenario-white": "icon-scenarios",
 "icon-tableau-white": "icon-tableau",
}
extra_white = {"icon-carto-white": risk_map, "icon-checked-white": check, "icon-risk-white": warn}

img = os.path.join(root, "Components/images/qmlcomponents/images")
os.makedirs(img, exist_ok=True)
def write(path, text):
    with open(path, "w") as f: f.write(text)
for name, body in icons.items():
    write(os.path.join(img, name + ".svg"), svg(body.replace("currentColor", D)))
for name, src in white.items():
    body = extra_white.get(name) or icons[src]
    write(os.path.join(img, name + ".svg"), svg(body.replace("currentColor", W), color=W))
write(os.path.join(img, "triangle.svg"), '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20"><path d="M3 6h14l-7 9z" fill="%s"/></svg>\n' % D)

# Shadow: concentric translucent frames, stretched as a border image of border 10.
rings = "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="#000" stroke-opacity="%.3f" stroke-width="1"/>'
                % (i + .5, i + .5, 40 - 2 * i - 1, 40 - 2 * i - 1, 10 - i, 0.012 * (i + 1) ** 1.4) for i in range(10))
write(os.path.join(img, "box-shadow.svg"), '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">%s<rect x="10" y="10" width="20" height="20" fill="#000" fill-opacity="0.30"/></svg>\n' % rings)

# Logo: a blue shield with a white check, on its own and on the login band.
logo_mark = ('<path d="M32 6 54 14v16c0 13-9.5 23-22 28C19.5 53 10 43 10 30V14z" fill="#428BCA"/>'
             '<path d="M21 31l8 8 15-16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
logo = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 64 64">%s</svg>\n' % logo_mark
write(os.path.join(img, "icon-soft.svg"), logo)
write(os.path.join(img, "ico-quorvane.svg"), logo)
write(os.path.join(img, "icon-quorvane.svg"),
      '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="120" viewBox="0 0 300 60">'
      '<rect width="300" height="60" fill="#313644"/>'
      '<g transform="translate(40 6) scale(0.75)">%s</g>'
      '<text x="94" y="38" font-family="DejaVu Sans" font-size="20" font-weight="bold" fill="#F5F5F5">QUORVANE '
      '<tspan font-weight="normal" fill="#428BCA">VNX</tspan></text></svg>\n' % logo_mark)

# Table images
timg = os.path.join(root, "Tables/images/zyltables/images")
os.makedirs(timg, exist_ok=True)
write(os.path.join(timg, "button-ok-10-px.svg"), svg(check, color=W, size=10, sw=3))
write(os.path.join(timg, "button-cancel.svg"), svg(cross, color="#555555", size=10, sw=3))
write(os.path.join(timg, "button-ok.svg"), svg(check, color="#008A00", size=48, sw=2.4))
write(os.path.join(timg, "triangle.svg"), '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 20 20"><path d="M3 6h14l-7 9z" fill="%s"/></svg>\n' % D)

# Style-sheet images
rc = os.path.join(root, "Tables/images/zyltables/resources/rc")
os.makedirs(rc, exist_ok=True)
def small(name, body, size, color, sw=2):
    write(os.path.join(rc, name + ".svg"), svg(body, color=color, size=size, sw=sw))
small("down_arrow", '<path d="M6 9l6 6 6-6"/>', 10, "#505050", 3)
small("down_arrow_disabled", '<path d="M6 9l6 6 6-6"/>', 10, "#A0A0A0", 3)
small("up_arrow", '<path d="M6 15l6-6 6 6"/>', 10, "#C0C0C0", 3)
small("up_arrow_disabled", '<path d="M6 15l6-6 6 6"/>', 10, "#606060", 3)
small("checkbox", check, 9, "#C0C0C0", 3.5)
small("sizegrip", '<path d="M20 8 8 20M20 14l-6 6M20 19.5l-.5.5"/>', 12, "#909090", 2)
small("Hmovetoolbar", '<path d="M9 4v16M15 4v16" stroke-dasharray="1 2"/>', 10, "#707070", 2)
small("Vmovetoolbar", '<path d="M4 9h16M4 15h16" stroke-dasharray="1 2"/>', 10, "#707070", 2)
small("Hsepartoolbar", '<path d="M12 3v18"/>', 10, "#505050", 1.5)
small("Vsepartoolbar", '<path d="M3 12h18"/>', 10, "#505050", 1.5)
small("stylesheet-branch-end", '<path d="M12 0v12h12"/>', 16, "#B4B4B4", 1)
small("stylesheet-branch-closed", '<path d="M9 6l6 6-6 6"/>', 16, "#666666", 2)
small("stylesheet-branch-open", '<path d="M6 9l6 6 6-6"/>', 16, "#666666", 2)
print(len(icons) + len(white) + 4, "component images")
