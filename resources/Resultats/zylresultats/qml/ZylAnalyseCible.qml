import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The analysis per impact target: four sections, each opening one result
// page in the result container. The figures are those of the compute run
// when the dashboard tile was chosen.
Rectangle {
    id: root
    objectName: "analyseCible"
    property alias expander: expander

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: parent
    color: "#141414"

    Text {
        id: title
        objectName: "analyseCibleTitle"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: root.dp(15)
        anchors.leftMargin: root.dp(25)
        anchors.rightMargin: root.dp(25)
        text: qsTr("Analyse par cible d'impact")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: root.dp(ZYLSETTINGS.constants.titleFontSize)
        color: ZYLSETTINGS.constants.colors.white230
    }

    ListModel {
        id: sections
        ListElement {
            idNav: "synthese"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylAnalyseCible_1.qml"; resultatsType: "analyseCibleImpact1" }
            ]
            colorDelegate: "#094AB2"
            imageDelegate: "icon-synthese.png"
        }
        ListElement {
            idNav: "kiviat"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylKiviatCible.qml"; resultatsType: "analyseCibleImpact4" }
            ]
            colorDelegate: "#8C0095"
            imageDelegate: "icon-stats-complementaires.png"
        }
        ListElement {
            idNav: "farmer"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFarmerCible.qml"; resultatsType: "analyseCibleImpact3" }
            ]
            colorDelegate: "#008A00"
            imageDelegate: "icon-farmer.png"
        }
        ListElement {
            idNav: "decision"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylAnalyseCible_2.qml"; resultatsType: "analyseCibleImpact2" }
            ]
            colorDelegate: "#D24726"
            imageDelegate: "icon-kiviat.png"
        }
    }

    ZylInternalWindow {
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: root.dp(15)
        anchors.leftMargin: root.dp(20)
        anchors.rightMargin: root.dp(20)
        anchors.bottomMargin: root.dp(20)
        titleInternalWindow: ""
        modelButton: []

        Item {
            anchors.fill: parent
            anchors.margins: root.dp(10)
            ZylFlowListViewExpander {
                id: expander
                objectName: "cibleSections"
                model: sections
                names: [qsTr("Synthèse"), qsTr("Cartographie des Risques: diagrammes de Kiviat"),
                        qsTr("Cartographie des Risques: diagrammes de Farmer"),
                        qsTr("Cartographie des Risques cummulés: diagramme de Décision")]
                delegate: ZylFlowListExpanderDelegate { flv: expander }
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < count) scrollTimer.restart()
            }
        }
    }

    // Brings the opened section to the top once it has grown.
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
