import QtQuick 2.4
import com.zyl.scenarioHierarchicalController 1.0
import "qrc:/Scenarios/zylscenarios/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// A new scenario tied to the chosen cell of the map: "Valider" writes it,
// the cell counts it and the window closes. A scenario that could not be
// written is reported, with why when the controller knows, and the window
// stays open.
Rectangle {
    id: root
    signal close()
    property ZylScenarioHierarchicalController od: ZylScenarioHierarchicalController {}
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
            if (root.od.save_quit())
                root.close();
            else
                Modal.show(root, qsTr("Nouveau scénario"), root.od.failure !== "" ? root.od.failure
                           : qsTr("Le scénario n'a pas pu être enregistré : la base de données a refusé l'écriture."));
        }
    }

    Component.onCompleted: {
        diagram.load({
            systemeList: od.systemeList, dangerList: od.dangerList, consequencesList: od.consequencesList,
            systeme: od.systeme, danger: od.danger, consequences: od.consequences,
            ec: "", sd: "", ea: "", er: ""
        });
        od.assoCartoRow = typeof associationCartoRow === "undefined" ? -1 : associationCartoRow;
        od.assoCartoColum = typeof associationCartoColumn === "undefined" ? -1 : associationCartoColumn;
        od.assoCartoRowLine = typeof associationCartoRowLine === "undefined" ? 0 : associationCartoRowLine;
        od.assoCartoColumnLine = typeof associationCartoColumnLine === "undefined" ? 0 : associationCartoColumnLine;
        od.assoCartoName = typeof associationCartoName === "undefined" ? "" : associationCartoName;
    }
}
