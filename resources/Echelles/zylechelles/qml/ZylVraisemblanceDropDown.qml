import QtQuick 2.4

// The likelihood levels V1 to V5 with the periods T1 to T4 between them,
// copied from the model when built.
ZylDropDown {
    id: root
    property var model: null
    property var lines: []
    readonly property var widths: [width * 0.1, width * 0.3, width * 0.35, width * 0.25]
    header: qsTr("Vraisemblance")
    opened: true
    bodyHeight: titles.height + list.height
    Component.onCompleted: {
        if (!model)
            return;
        var copy = [];
        for (var r = 0; r < 5 && r < model.rowCount(); ++r) {
            copy.push({ "row": r, "period": false, "classe": String(model.getCellText(1, r)),
                        "intitule": String(model.getCellText(2, r)), "value": String(model.getCellText(3, r)) });
            if (r < 4)
                copy.push({ "row": r, "period": true, "classe": "", "intitule": String(model.getCellText(5, r)),
                            "value": String(model.getCellText(6, r)) });
        }
        lines = copy;
    }
    Column {
        width: parent.width
        ZylColumnTitles {
            id: titles
            width: parent.width
            titles: [qsTr("Classe"), qsTr("Intitulé"), qsTr("Fréquence"), qsTr("Période de retour (T)")]
            widths: root.widths
        }
        Column {
            id: list
            objectName: "vraisemblanceLines"
            width: parent.width
            Repeater {
                model: root.lines
                ZylVraisemblancedelegate {
                    width: list.width
                    model: root.model
                    row: modelData.row
                    period: modelData.period
                    classe: modelData.classe
                    intitule: modelData.intitule
                    value: modelData.value
                    widths: root.widths
                }
            }
        }
    }
}
