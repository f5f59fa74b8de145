import QtQuick 2.4
import com.zyl.coutcontroller 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The header of the safety-parameter cost page: the uncertainty of their costs.
Rectangle {
    id: root
    objectName: "coutParamSecuHeader"
    property alias controller: controller
    property alias incertitudeSlider: incertitudeSlider

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function applySettings() {
        incertitudeSlider.value = controller.incertitudeSecus;
    }
    function reloadSettings() {
        controller.reload();
        applySettings();
    }

    color: "#302F2F"
    width: 800
    height: dp(56)

    ZylFinancementCoutController { id: controller }
    // A write refused or cancelled: the controller holds the stored settings again.
    Connections {
        target: controller
        function onSettingsChanged() { root.applySettings() }
    }

    ZylInternalWindow {
        id: panel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.dp(40)
        titleInternalWindow: qsTr("Paramètres de Sécurité")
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
        onValueChanged: controller.incertitudeSecus = Math.round(value)
    }

    Component.onCompleted: applySettings()
}
