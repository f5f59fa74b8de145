import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The financing of the risk: six tiles, each opening one financing result page in place.
Rectangle {
    id: root
    objectName: "financement"
    property alias expander: expander
    property string windowTitle: qsTr("Financement du Risque")
    property var tileModel: tiles

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: parent
    color: "#141414"

    ListModel {
        id: tiles
        ListElement {
            idNav: "coutEffortRisque"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFinancementDanger.qml"; resultatsType: "analyseFinancement1" }
            ]
            colorDelegate: "#094AB2"
            imageDelegate: "icon-synthese.png"
        }
        ListElement {
            idNav: "coutPerteEffort"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFinancementCoutsGraphiques.qml"; resultatsType: "analyseFinancement2" }
            ]
            colorDelegate: "#D24726"
            imageDelegate: "icon-kiviat.png"
        }
        ListElement {
            idNav: "financement3"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFinancement3.qml"; resultatsType: "analyseFinancement3" }
            ]
            colorDelegate: "#B81A5D"
            imageDelegate: "icon-financement3.png"
        }
        ListElement {
            idNav: "financement4"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFinancement4.qml"; resultatsType: "analyseFinancement4" }
            ]
            colorDelegate: "#F18700"
            imageDelegate: "icon-financement4.png"
        }
        ListElement {
            idNav: "financement5"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFinancement5.qml"; resultatsType: "analyseFinancement5" }
            ]
            colorDelegate: "#087830"
            imageDelegate: "icon-financement5.png"
        }
        ListElement {
            idNav: "financement5bis"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFinancement5Bis.qml"; resultatsType: "analyseFinancement5bis" }
            ]
            colorDelegate: "#B39EB5"
            imageDelegate: "icon-financement5bis.png"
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
                objectName: "financementTiles"
                model: root.tileModel
                names: [qsTr("Financement Global"), qsTr("Financement par Actions et Paramètres"),
                        qsTr("Pertes et efforts"), qsTr("Pertes, efforts par danger et système"),
                        qsTr("Répartition des dangers par valeurs de pertes et d'efforts"),
                        qsTr("Répartition des sytèmes par valeurs de pertes et d'efforts")]
                delegate: ZylFlowListExpanderDelegate { flv: expander }
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < count) scrollTimer.restart()
            }
        }
    }

    // Brings the opened tile to the top once it has grown.
    Timer {
        id: scrollTimer
        objectName: "scrollTimer"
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
