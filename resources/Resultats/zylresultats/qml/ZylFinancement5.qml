import QtQuick 2.4
import com.zyl.analysefinancement5model 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylResultsPages.js" as Pages

// For one loss level and one effort level, how their scenarios spread over
// the dangers (or, with isDanger false, over the systems).
Rectangle {
    id: root
    objectName: isDanger ? "financement5" : "financement5Bis"
    property bool isDanger: true
    property string title: qsTr("Répartition des dangers par valeurs de pertes et d'efforts")
    property string caption1: qsTr("Pertes par danger")
    property string caption2: qsTr("Efforts par danger")
    property alias model: spreadModel
    property alias combobox1: combobox1
    property alias combobox2: combobox2
    property alias pie1: pie1
    property alias pie2: pie2
    property bool ready: false
    readonly property real slotWidth: width / 2 - dp(10)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function showPie(pie, isPertes, level) {
        pie.chartData = Pages.copy(spreadModel.perteEffort(root.isDanger, isPertes, level));
        pie.redraw();
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    color: ZYLSETTINGS.constants.colors.white245
    border.color: "#666"

    ZylAnalyseFinancement5Model { id: spreadModel }

    Text {
        id: titleText
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - root.dp(20)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.title
        color: "black"
        font.pixelSize: root.dp(18)
    }

    ZylCombobox {
        id: combobox1
        objectName: "combobox1"
        x: root.dp(10)
        y: root.dp(45)
        width: root.width / 2 - root.dp(20)
        model: ["p0", "p1", "p2", "p3"]
        currentIndex: typeof index1OnStart === "undefined" ? 0 : index1OnStart
        onCurrentIndexChanged: if (root.ready) root.showPie(pie1, true, currentIndex)
    }
    ZylCombobox {
        id: combobox2
        objectName: "combobox2"
        x: root.width / 2 + root.dp(10)
        y: combobox1.y
        width: combobox1.width
        model: ["e0", "e1", "e2", "e3"]
        currentIndex: typeof index2OnStart === "undefined" ? 0 : index2OnStart
        onCurrentIndexChanged: if (root.ready) root.showPie(pie2, false, currentIndex)
    }

    ZylGlobalPie {
        id: pie1
        objectName: "pie1"
        x: root.dp(10) + (root.slotWidth - width) / 2
        y: combobox1.y + combobox1.height + root.dp(10)
        // The circle is centred in its item: kept narrow enough that the caption under it keeps its room.
        width: Math.min(root.slotWidth, height - root.dp(100))
        height: root.height - y - root.dp(10)
        chartAnimationDuration: 500
        caption: root.caption1
    }
    ZylGlobalPie {
        id: pie2
        objectName: "pie2"
        x: root.dp(10) + root.slotWidth + (root.slotWidth - width) / 2
        y: pie1.y
        width: pie1.width
        height: pie1.height
        chartAnimationDuration: 500
        caption: root.caption2
    }

    // The combo boxes' first index is set before the pies exist: draw once all is made.
    Component.onCompleted: {
        ready = true;
        showPie(pie1, true, combobox1.currentIndex);
        showPie(pie2, false, combobox2.currentIndex);
    }
}
