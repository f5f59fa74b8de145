import QtQuick 2.4
import com.zyl.coutcontroller 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The header of the risk-reduction cost page: the share of a scenario's value
// given to its actions, and the uncertainty of their costs.
Rectangle {
    id: root
    objectName: "coutReducRisqueHeader"
    property alias controller: controller
    property alias ratioSlider: ratioSlider
    property alias incertitudeSlider: incertitudeSlider

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    // The sliders show the stored settings; setting a slider to the value
    // its controller holds writes nothing.
    function applySettings() {
        ratioSlider.value = controller.ratioScenarRisques;
        incertitudeSlider.value = controller.incertitudeRisques;
    }
    function reloadSettings() {
        controller.reload();
        applySettings();
    }

    color: "#302F2F"
    width: 800
    height: dp(120)

    ZylFinancementCoutController { id: controller }
    // A write refused or cancelled: the controller holds the stored settings again.
    Connections {
        target: controller
        function onSettingsChanged() { root.applySettings() }
    }

    Text {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: root.dp(15)
        anchors.top: parent.top
        anchors.topMargin: root.dp(15)
        anchors.right: ratioLabel.left
        anchors.rightMargin: root.dp(10)
        elide: Text.ElideRight
        text: qsTr("Coûts des Pertes et des Efforts")
        color: ZYLSETTINGS.constants.colors.white230
        font.pixelSize: root.dp(ZYLSETTINGS.constants.titleFontSize - 4)
    }
    Text {
        id: ratioLabel
        anchors.right: ratioSlider.left
        anchors.rightMargin: root.dp(10)
        anchors.verticalCenter: ratioSlider.verticalCenter
        width: root.dp(150)
        wrapMode: Text.WordWrap
        text: qsTr("Ratio Actions/Paramètres (%)")
        color: ZYLSETTINGS.constants.colors.white230
        font.pixelSize: root.dp(12)
    }
    ZylSlider {
        id: ratioSlider
        objectName: "ratioSlider"
        anchors.right: parent.right
        anchors.rightMargin: root.dp(20)
        anchors.top: title.top
        anchors.topMargin: root.dp(20)
        width: root.dp(100)
        onValueChanged: controller.ratioScenarRisques = Math.round(value)
    }
    ZylInternalWindow {
        id: panel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.dp(40)
        titleInternalWindow: qsTr("Réduction des Risques")
    }
    Text {
        anchors.right: incertitudeSlider.left
        anchors.rightMargin: root.dp(10)
        anchors.verticalCenter: panel.verticalCenter
        width: Math.max(root.dp(80), implicitWidth)
        text: qsTr("Incertitude (%)")
        color: ZYLSETTINGS.constants.colors.white230
        font.pixelSize: root.dp(12)
    }
    ZylSlider {
        id: incertitudeSlider
        objectName: "incertitudeSlider"
        anchors.right: panel.right
        anchors.rightMargin: root.dp(15)
        anchors.verticalCenter: panel.verticalCenter
        width: root.dp(100)
        onValueChanged: controller.incertitudeRisques = Math.round(value)
    }

    Component.onCompleted: applySettings()
}
