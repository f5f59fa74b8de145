import QtQuick 2.4
import QtQuick.Window 2.2

Window {
    id: root
    title: qsTr("QUORVANE VNX")
    width: 500
    height: 200
    minimumWidth: 500
    minimumHeight: 200
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    visible: true
    color: "white"

    Row {
        anchors.centerIn: parent
        spacing: 30
        Image {
            width: 120
            height: 120
            sourceSize.width: 120
            sourceSize.height: 120
            source: "qrc:/Components/images/qmlcomponents/images/icon-soft.png"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Text {
                text: qsTr("QUORVANE VNX")
                font.pixelSize: 22
                color: "#323232"
            }
            Text {
                text: "version <b>" + (typeof applicationVersion === "undefined" ? "" : applicationVersion) + "</b>"
                textFormat: Text.StyledText
                font.pixelSize: 14
                color: "#323232"
            }
        }
    }
}
