import QtQuick 2.4

// The analysis per function, phase and sub-system: the four tiles of the
// analysis per danger on the system pages, Kiviat and decision tiles in each
// other's colours.
ZylAnalyseDangerGenerique {
    objectName: "analyseFonctions"
    windowTitle: qsTr("Analyse Système")
    tileModel: ListModel {
        ListElement {
            idNav: "synthese"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylAnalyseSysteme_1.qml"; resultatsType: "analyseFct1" }
            ]
            colorDelegate: "#094AB2"
            imageDelegate: "icon-synthese.png"
        }
        ListElement {
            idNav: "kiviat"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylKiviatSysteme.qml"; resultatsType: "analyseFct4" }
            ]
            colorDelegate: "#8C0095"
            imageDelegate: "icon-stats-complementaires.png"
        }
        ListElement {
            idNav: "farmer"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylFarmerSysteme.qml"; resultatsType: "analyseFct3" }
            ]
            colorDelegate: "#008A00"
            imageDelegate: "icon-farmer.png"
        }
        ListElement {
            idNav: "decision"
            loaderSourceDelegate: [
                ListElement { qmlSourceFile: "qrc:/Resultats/zylresultats/qml/ZylAnalyseSysteme_2.qml"; resultatsType: "analyseFct2" }
            ]
            colorDelegate: "#D24726"
            imageDelegate: "icon-kiviat.png"
        }
    }
}
