import QtQuick 2.4
import com.zyl.od 1.0
import "qrc:/Scenarios/zylscenarios/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// Graphical editing of the selected row of the scenario table: "Valider"
// writes the chain back into that row as ordinary edits of the page; the
// window stays open.
Rectangle {
    id: root
    property ZylOD od: ZylOD {}
    property alias linesWidth: diagram.linesWidth
    property alias diagram: diagram

    width: 950
    height: 650
    color: "white"

    ZylScenarioChainDiagram {
        id: diagram
        anchors.fill: parent
        onEdited: root.od[field] = value
        onValidated: {
            if (!root.od.save_quit())
                Modal.show(root, qsTr("Editer sous forme graphique"),
                           qsTr("La ligne de ce scénario n'est plus dans le tableau : rien n'a été écrit."));
        }
    }

    Component.onCompleted: {
        diagram.load({
            systemeList: od.systemeList, dangerList: od.dangerList, consequencesList: od.consequencesList,
            systeme: od.systeme, danger: od.danger, consequences: od.consequences,
            ec: od.ec, sd: od.sd, ea: od.ea, er: od.er
        });
    }
}
