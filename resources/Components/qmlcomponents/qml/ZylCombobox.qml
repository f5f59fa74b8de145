import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

ComboBox {
    id: root
    opacity: enabled ? 1 : 0.5
    style: ComboBoxStyle {
        background: Rectangle {
            implicitWidth: 120
            implicitHeight: 25
            color: ZYLSETTINGS.constants.colors.white230
            border.width: 1
            border.color: ZYLSETTINGS.constants.colors.grey120
            Rectangle {
                x: parent.width - 30
                width: 1
                height: parent.height
                color: ZYLSETTINGS.constants.colors.greyblack
            }
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                sourceSize.width: 10
                sourceSize.height: 10
                source: "qrc:/Tables/images/zyltables/images/triangle.png"
            }
        }
        label: Text {
            verticalAlignment: Text.AlignVCenter
            text: control.currentText
            font.pixelSize: ZYLSETTINGS.constants.normalFontSize
            color: control.enabled ? "black" : ZYLSETTINGS.constants.colors.white180
            elide: Text.ElideRight
            rightPadding: 30
        }
    }
}
