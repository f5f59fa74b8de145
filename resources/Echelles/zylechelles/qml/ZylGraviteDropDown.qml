import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// One gravity level: its six consequence lines, copied from the model when built.
ZylDropDown {
    id: root
    property var model: null
    property int firstRow: 0
    property var lines: []
    readonly property var widths: [Math.max(dp(110), width * 0.12), width * 0.85 - Math.max(dp(110), width * 0.12), width * 0.15]
    bodyHeight: titles.height + list.height

    function fill() {
        var copy = [];
        for (var r = firstRow; r < firstRow + 6 && r < model.rowCount(); ++r)
            copy.push({ "row": r, "subIndex": String(model.getCellText(3, r)),
                        "description": String(model.getCellText(4, r)), "nsi": String(model.getCellText(5, r)) });
        lines = copy;
        if (copy.length > 0)
            header = model.getCellText(1, firstRow) + " --- " + model.getCellText(2, firstRow);
    }
    Component.onCompleted: if (model) fill()

    Column {
        width: parent.width
        ZylColumnTitles {
            id: titles
            width: parent.width
            titles: [qsTr("Sous-index"), qsTr("Description des Conséquences"), qsTr("NSI")]
            widths: root.widths
        }
        Column {
            id: list
            width: parent.width
            Repeater {
                model: root.lines
                ZylGraviteDelegate {
                    width: list.width
                    model: root.model
                    row: modelData.row
                    subIndex: modelData.subIndex
                    description: modelData.description
                    nsi: modelData.nsi
                    widths: root.widths
                }
            }
        }
    }
}
