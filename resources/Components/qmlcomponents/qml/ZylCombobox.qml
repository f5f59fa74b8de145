import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

ComboBox {
    id: root
    opacity: enabled ? 1 : 0.5
    style: ComboBoxStyle {
        id: comboStyle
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
        // Items can be user text (user names, hosts): shown as typed, never
        // as markup, here and in the drop-down list.
        label: Text {
            objectName: "comboText"
            verticalAlignment: Text.AlignVCenter
            text: control.currentText
            textFormat: Text.PlainText
            font.pixelSize: ZYLSETTINGS.constants.normalFontSize
            color: control.enabled ? "black" : ZYLSETTINGS.constants.colors.white180
            elide: Text.ElideRight
            rightPadding: 30
        }
        __dropDownStyle: MenuStyle {
            font: comboStyle.font
            __labelColor: comboStyle.textColor
            __selectedLabelColor: comboStyle.selectedTextColor
            __selectedBackgroundColor: comboStyle.selectionColor
            __maxPopupHeight: 600
            __menuItemType: "comboboxitem"
            __scrollerStyle: ScrollViewStyle { }
            itemDelegate.label: Text {
                text: styleData.text
                textFormat: Text.PlainText
                color: __currentTextColor
                font: comboStyle.font
            }
        }
    }
}
