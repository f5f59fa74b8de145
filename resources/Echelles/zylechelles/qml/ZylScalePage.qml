import QtQuick 2.4
import com.zyl.nav 1.0
import "qrc:/settings.js" as ZYLSETTINGS

// The frame of a scale page: dark background, the export flow and the
// header-button handling shared by the scale pages.
Rectangle {
    id: root
    color: "#141414"
    property alias exporter: exporter

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function button(id, image, tooltip, enabled) {
        var entry = { "idButtonDelegate": id, "imageDelegate": "qrc:/Components/images/qmlcomponents/images/" + image, "tooltipDelegate": tooltip };
        if (enabled !== undefined)
            entry.enabledDelegate = enabled;
        return entry;
    }
    function exportButton(id) { return button(id, "icon-exporter.png", qsTr("Exporter")); }
    function undoButton(enabled) { return button("undo", "icon-undo.png", qsTr("Annuler l'action précédente"), enabled); }
    function redoButton(enabled) { return button("redo", "icon-redo.png", qsTr("Rétablir l'action"), enabled); }
    function backButton() { return button("echelles", "icon-nav.png", qsTr("Retour")); }
    // The window lays its buttons out from the right: the first listed is rightmost.
    function buttons(list) { return list.slice().reverse(); }
    function clicked(model, button) {
        if (button === "undo")
            model.undo();
        else if (button === "redo")
            model.redo();
        else if (button.indexOf("export_") === 0)
            exporter.open(model);
        else
            ZylNavController.setDashboardItem(button);
    }

    ZylScaleExport { id: exporter; page: root }
}
