import QtQuick 2.4
import QtQuick.Window 2.2
import "qrc:/settings.js" as ZYLSETTINGS

// The light drop-down of the scenario diagram: a list of texts, the current
// one shown. Built on Qt Quick alone, so that the editors open quickly.
FocusScope {
    id: combo
    property var model: []
    property int currentIndex: -1
    readonly property int count: model ? model.length : 0
    readonly property string currentText: currentIndex >= 0 && currentIndex < count ? String(model[currentIndex]) : ""
    property bool popupVisible: false
    readonly property int entryHeight: 30
    readonly property int shownEntries: Math.min(count, 8)
    signal activated(int index)

    function find(text) {
        for (var i = 0; i < count; ++i)
            if (String(model[i]) === text)
                return i;
        return -1;
    }
    function choose(index) {
        currentIndex = index;
        popupVisible = false;
        activated(index);
    }
    function openPopup() {
        var below = combo.Window.height - combo.mapToItem(null, 0, combo.height).y;
        popup.y = below >= popup.height || below >= combo.mapToItem(null, 0, 0).y ? combo.height : -popup.height;
        popupVisible = true;
    }

    z: popupVisible ? 100 : 0
    activeFocusOnTab: true
    Keys.onUpPressed: if (currentIndex > 0) choose(currentIndex - 1)
    Keys.onDownPressed: if (currentIndex < count - 1) choose(currentIndex + 1)
    Keys.onEscapePressed: popupVisible = false
    onActiveFocusChanged: if (!activeFocus) popupVisible = false

    Rectangle {
        anchors.fill: parent
        color: ZYLSETTINGS.constants.colors.white230
        border.width: 1
        border.color: combo.activeFocus ? ZYLSETTINGS.constants.colors.brightBlue : ZYLSETTINGS.constants.colors.grey120
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.right: separator.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: combo.currentText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: ZYLSETTINGS.constants.normalFontSize
            color: "black"
        }
        Rectangle {
            id: separator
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
            source: "qrc:/Components/images/qmlcomponents/images/triangle.png"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                combo.forceActiveFocus();
                if (combo.popupVisible)
                    combo.popupVisible = false;
                else
                    combo.openPopup();
            }
        }
    }

    Rectangle {
        id: popup
        visible: combo.popupVisible
        width: combo.width
        height: combo.shownEntries * combo.entryHeight + 2
        color: "white"
        border.width: 1
        border.color: ZYLSETTINGS.constants.colors.grey120
        ListView {
            objectName: "entries"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: combo.popupVisible ? combo.model : []
            currentIndex: combo.currentIndex
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                width: ListView.view.width
                height: combo.entryHeight
                color: index === combo.currentIndex ? "#C4D4F6" : (entryMouse.containsMouse ? "#E6E6E6" : "white")
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    text: String(modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: ZYLSETTINGS.constants.normalFontSize
                }
                MouseArea {
                    id: entryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: combo.choose(index)
                }
            }
        }
    }
}
