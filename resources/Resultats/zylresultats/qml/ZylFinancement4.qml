import QtQuick 2.4
import com.zyl.analysefinancement4model 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylResultsPages.js" as Pages

// How the scenarios of one danger and of one system spread over the loss
// levels and the effort levels.
Rectangle {
    id: root
    objectName: "financement4"
    property alias model: levelsModel
    property alias combobox1: combobox1
    property alias combobox2: combobox2
    property alias pie1: pie1
    property alias pie2: pie2
    property alias pie3: pie3
    property alias pie4: pie4
    property alias legend1: legend1
    property alias legend2: legend2
    property alias legend3: legend3
    property alias legend4: legend4

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function showPie(pie, legend, name, isDanger, isPerte) {
        pie.chartData = Pages.copy(levelsModel.vPertesEfforts(name, isDanger, isPerte));
        pie.redraw();
        legend.setSource("ZylFinancement4Legend.qml", { "isDanger": isDanger, "isPerte": isPerte, "name": name });
    }
    // The chosen entry, read from the list itself: the box's own count and
    // text follow its model later than its index.
    function chosen(names, index) {
        return index >= 0 && index < names.length ? names[index] : undefined;
    }
    function showDanger() {
        var name = chosen(dangers, combobox1.currentIndex);
        if (name !== undefined) {
            showPie(pie1, legend1, name, true, true);
            showPie(pie2, legend2, name, true, false);
        }
    }
    function showSysteme() {
        var name = chosen(systemes, combobox2.currentIndex);
        if (name !== undefined) {
            showPie(pie3, legend3, name, false, true);
            showPie(pie4, legend4, name, false, false);
        }
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    color: ZYLSETTINGS.constants.colors.white245
    border.color: "#666"

    ZylAnalyseFinancement4Model { id: levelsModel }
    readonly property var dangers: levelsModel.dangers()
    readonly property var systemes: levelsModel.systemes()

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - root.dp(20)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: qsTr("Répartition des valeurs de pertes et d'efforts par danger et système")
        color: "black"
        font.pixelSize: root.dp(18)
    }

    ZylCombobox {
        id: combobox1
        objectName: "combobox1"
        x: root.dp(10)
        y: root.dp(45)
        width: root.width / 2 - root.dp(20)
        model: root.dangers
        currentIndex: typeof index1OnStart === "undefined" ? 0 : index1OnStart
        onCurrentIndexChanged: if (root.ready) root.showDanger()
    }
    ZylCombobox {
        id: combobox2
        objectName: "combobox2"
        x: root.width / 2 + root.dp(10)
        y: combobox1.y
        width: combobox1.width
        model: root.systemes
        currentIndex: typeof index2OnStart === "undefined" ? 0 : index2OnStart
        onCurrentIndexChanged: if (root.ready) root.showSysteme()
    }

    Item {
        id: pies
        anchors.top: combobox1.bottom
        anchors.topMargin: root.dp(10)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.dp(5)
        readonly property real pieWidth: width / 4

        Loader {
            id: legend1
            objectName: "legend1"
            x: 0 + root.dp(10)
            y: 0
        }
        ZylGlobalPie {
            id: pie1
            objectName: "pie1"
            x: 0 + (pies.pieWidth - width) / 2
            y: root.dp(110)
            width: Math.min(pies.pieWidth, height - root.dp(100))
            height: pies.height - y
            chartAnimationDuration: 500
            caption: qsTr("Pertes par danger")
        }

        Loader {
            id: legend2
            objectName: "legend2"
            x: pies.pieWidth * 1 + root.dp(10)
            y: 0
        }
        ZylGlobalPie {
            id: pie2
            objectName: "pie2"
            x: pies.pieWidth * 1 + (pies.pieWidth - width) / 2
            y: root.dp(110)
            width: Math.min(pies.pieWidth, height - root.dp(100))
            height: pies.height - y
            chartAnimationDuration: 500
            caption: qsTr("Efforts par danger")
        }

        Loader {
            id: legend3
            objectName: "legend3"
            x: pies.pieWidth * 2 + root.dp(10)
            y: 0
        }
        ZylGlobalPie {
            id: pie3
            objectName: "pie3"
            x: pies.pieWidth * 2 + (pies.pieWidth - width) / 2
            y: root.dp(110)
            width: Math.min(pies.pieWidth, height - root.dp(100))
            height: pies.height - y
            chartAnimationDuration: 500
            caption: qsTr("Pertes par système")
        }

        Loader {
            id: legend4
            objectName: "legend4"
            x: pies.pieWidth * 3 + root.dp(10)
            y: 0
        }
        ZylGlobalPie {
            id: pie4
            objectName: "pie4"
            x: pies.pieWidth * 3 + (pies.pieWidth - width) / 2
            y: root.dp(110)
            width: Math.min(pies.pieWidth, height - root.dp(100))
            height: pies.height - y
            chartAnimationDuration: 500
            caption: qsTr("Efforts par système")
        }
    }

    // The combo boxes' first index is set before the pies exist: draw once all is made.
    property bool ready: false
    Component.onCompleted: {
        ready = true;
        showDanger();
        showSysteme();
    }
}
