import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The analysis per generic danger: four tiles, each opening one result page in place.
Rectangle {
    id: root
    objectName: "analyseDangers"
    property alias expander: expander
    property string windowTitle: qsTr("Analyse par Dangers")
    property var tileModel: tiles

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: parent
    color: "#141414"

    ListModel {
        id: tiles
        ListElement {
            idNav: "synthese"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylAnalyseDanger_1.qml"; resultatsType: "analyseDanger1" }
            ]
            colorDelegate: "#094AB2"
            imageDelegate: "icon-synthese.png"
        }
        ListElement {
            idNav: "kiviat"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylKiviatDanger.qml"; resultatsType: "analyseDanger4" }
            ]
            colorDelegate: "#D24726"
            imageDelegate: "icon-kiviat.png"
        }
        ListElement {
            idNav: "farmer"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFarmerDanger.qml"; resultatsType: "analyseDanger3" }
            ]
            colorDelegate: "#008A00"
            imageDelegate: "icon-farmer.png"
        }
        ListElement {
            idNav: "decision"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylAnalyseDanger_2.qml"; resultatsType: "analyseDanger2" }
            ]
            colorDelegate: "#8C0095"
            imageDelegate: "icon-stats-complementaires.png"
        }
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.topMargin: root.dp(15)
        anchors.leftMargin: root.dp(20)
        anchors.rightMargin: root.dp(20)
        anchors.bottomMargin: root.dp(20)
        titleInternalWindow: root.windowTitle
        modelButton: []

        Item {
            anchors.fill: parent
            anchors.margins: root.dp(10)
            ZylFlowListViewExpander {
                id: expander
                objectName: "categoryTiles"
                model: root.tileModel
                names: [qsTr("Synthèse"), qsTr("Cartographie des Risques: diagramme de Kiviat"),
                        qsTr("Cartographie des Risques: diagrammes de Farmer"),
                        qsTr("Cartographie des Risques cummulés: diagramme de Décision")]
                delegate: ZylFlowListExpanderDelegate { flv: expander }
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < count) scrollTimer.restart()
            }
        }
    }

    // Brings the opened tile to the top once it has grown.
    Timer {
        id: scrollTimer
        interval: 10
        repeat: false
        onTriggered: {
            var top = 0;
            for (var i = 0; i < expander.currentIndex; ++i)
                top += expander.heightsListe[i] + 10;
            expander.flickableItem.contentY = top;
        }
    }
}
