import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The global analysis: four tiles, each opening one result page in place.
Rectangle {
    id: root
    objectName: "analyseGlobale"
    property alias expander: expander

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: parent
    color: "#141414"

    ListModel {
        id: tiles
        ListElement {
            idNav: "2"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylRisquesInitiauxGlobaux.qml"; resultatsType: "analyseGlobale3" }
            ]
            colorDelegate: "#008A00"
            imageDelegate: "icon-stats-complementaires.png"
        }
        ListElement {
            idNav: "3"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylRisquesInitiauxGlobauxResiduels.qml"; resultatsType: "analyseGlobale4" }
            ]
            colorDelegate: "#8C0095"
            imageDelegate: "icon-repartition-index.png"
        }
        ListElement {
            idNav: "4"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylSyntheseActions.qml"; resultatsType: "analyseGlobale5" }
            ]
            colorDelegate: "#F58D00"
            imageDelegate: "icon-tableau.png"
        }
        ListElement {
            idNav: "1"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylProcessusGlobalAcceptabilite.qml"; resultatsType: "analyseGlobale1" }
            ]
            colorDelegate: "#094AB2"
            imageDelegate: "icon-resultat.png"
        }
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.topMargin: root.dp(15)
        anchors.leftMargin: root.dp(20)
        anchors.rightMargin: root.dp(20)
        anchors.bottomMargin: root.dp(20)
        titleInternalWindow: qsTr("Analyse Globale")
        modelButton: []

        Item {
            anchors.fill: parent
            anchors.margins: root.dp(10)
            ZylFlowListViewExpander {
                id: expander
                objectName: "globalTiles"
                model: tiles
                names: [qsTr("Risques Initiaux globaux"), qsTr("Risques Résiduels globaux"), qsTr("Synthèse"),
                        qsTr("Processus global d'Acceptabilité")]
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
