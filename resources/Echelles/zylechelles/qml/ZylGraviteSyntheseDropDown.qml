import QtQuick 2.4

// The summary of how the scenarios use the gravity scale, as the model counted it.
ZylDropDown {
    id: root
    property var model: null
    property var lines: []
    readonly property var widths: [width * 0.85, width * 0.15]
    header: qsTr("Synthèse")
    bodyHeight: titles.height + list.height
    Component.onCompleted: {
        if (!model)
            return;
        lines = [{ "label": qsTr("Nombre des Conséquences différentes identifiées dans les Scénarios"), "value": String(model.consequencesDifferentes) },
                 { "label": qsTr("Nombre de Scénarios dont les Conséquences sont décrites dans l'Echelle de Gravité"), "value": String(model.nbIntitule) },
                 { "label": qsTr("Taux de Conséquences (en %) non identifiées"), "value": String(model.tauxConsequences) }];
    }
    Column {
        width: parent.width
        ZylColumnTitles {
            id: titles
            width: parent.width
            titles: ["", qsTr("NSI")]
            widths: root.widths
        }
        Column {
            id: list
            width: parent.width
            Repeater {
                model: root.lines
                ZylGraviteSyntheseDelegate {
                    width: list.width
                    row: index
                    label: modelData.label
                    value: modelData.value
                    widths: root.widths
                }
            }
        }
    }
}
