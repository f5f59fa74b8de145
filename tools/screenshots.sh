#!/bin/sh
# Pictures of the login page, the chooser, the dashboards, the map with its counting pages,
# the reference bases, the user pages, the scale pages,
# the scenario table and the report of its check, the scenario diagrams, the result sheets (map of results,
# statistics, safety allocation), the sheet-link dialogs and the major scenarios, the global
# analysis pages and a gallery of every chart type, the map's
# scenario-link dialogs and note editors, the analyses per danger, per system and per impact target, the two scenario editors
# and the column filter,
# the cost view and the cost pages, the financing window on each kind of key, the allocation page,
# the export choosers and a result page exported as PDF (read back by pdftoppm),
# the pages of the journey on the sample analysis of tools/sample-analysis, which the
# map, scenario, sheet, result and cost pictures show as well,
# the two A4 sheets exported as PDF (read back the same way, once),
# the gravity scale exported as PDF (read back the same way) and the acceptability matrix
# exported as a picture
# at 1280 x 800 and 1920 x 1080, taken under a virtual X server, into
# docs/screenshots/; then the pages, the map, the scenario editors, the sheet
# links and the cost pages once more in English, at 1280 x 800 (names ending in
# "-en-1280x800"). BUILD_DIR picks the build folder (default: build).
# ENGLISH_ONLY=1 takes only the English ones.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$here/$build" ;; esac
out="$here/docs/screenshots"

cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target qml_screenshots scenario_screenshots result_screenshots sheetlinks_screenshots map_screenshots category_screenshots editor_screenshots diagram_screenshots finance_screenshots journey_screenshots sheet_screenshots scale_export_screenshots translations -j "${JOBS:-2}"
mkdir -p "$out"
english="$build/app/quorvane_en.qm"
if [ "${ENGLISH_ONLY:-0}" = 1 ]; then sizes=""; else sizes="1280x800 1920x1080"; fi
for size in $sizes; do
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/qml/qml_screenshots" "$out" "$size"
    QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 ${size}x24" \
        "$build/tests/scenarios/scenario_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/scenarios/diagram_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/results/result_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/results/sheetlinks_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/map/map_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/charts/category_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/scenarios/editor_screenshots" "$out" "$size"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/tests/finance/finance_screenshots" "$out" "$size"
    QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 ${size}x24" \
        "$build/tests/journey/journey_screenshots" "$out" "$size"
done
if [ "${ENGLISH_ONLY:-0}" != 1 ]; then
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QTWEBENGINE_DISABLE_SANDBOX=1 \
        "$build/tests/export/sheet_screenshots" "$out"
    QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$build/tests/export/scale_export_screenshots" "$out"
fi
# The English interface, as "Language" -> English shows it.
for program in qml/qml_screenshots map/map_screenshots scenarios/editor_screenshots \
    results/sheetlinks_screenshots finance/finance_screenshots; do
    QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tests/$program" "$out" en-1280x800 "$english"
done
