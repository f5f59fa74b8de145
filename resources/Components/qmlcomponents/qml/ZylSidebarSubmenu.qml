import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS

// A side-menu section: a header that folds its entries, or that is itself an entry.
Rectangle {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    property string sectionText: ""
    property string sectionTextId: ""
    property url source: ""
    property alias model: repeater.model
    property alias delegate: repeater.delegate
    property ExclusiveGroup exclusiveGroupMainMenu: null
    property bool isCollapsed: true
    property alias isMainMenuChecked: header.checked
    readonly property bool hasItems: repeater.count > 0
    signal clickedOnMainSubMenu(string value)

    function itemAt(index) { return repeater.itemAt(index); }

    onExclusiveGroupMainMenuChanged: if (exclusiveGroupMainMenu) exclusiveGroupMainMenu.bindCheckable(header)

    width: dp(220)
    height: header.height + items.height
    color: "#555555"
    clip: true

    Rectangle {
        id: header
        property bool checked: false
        objectName: "section_" + root.sectionTextId
        width: parent.width
        height: root.dp(50)
        color: checked ? "white" : Qt.darker("#555555", 1.1)
        border.color: Qt.darker("#555555", 1.3)
        ZylSectionTitle {
            anchors.fill: parent
            text: root.sectionText
            source: root.source
            textColor: header.checked ? ZYLSETTINGS.constants.colors.grey50 : ZYLSETTINGS.constants.colors.white180
        }
        ZylTintedImage {
            anchors.right: parent.right
            anchors.rightMargin: root.dp(15)
            anchors.verticalCenter: parent.verticalCenter
            width: root.dp(12)
            height: width
            visible: root.hasItems
            source: root.isCollapsed ? "qrc:/Components/images/qmlcomponents/images/arrow-down.png"
                                     : "qrc:/Components/images/qmlcomponents/images/arrow-up.png"
            color: headerMouse.containsMouse ? ZYLSETTINGS.constants.colors.brightBlue : ZYLSETTINGS.constants.colors.white180
        }
        MouseArea {
            id: headerMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (root.hasItems) {
                    root.isCollapsed = !root.isCollapsed;
                } else {
                    header.checked = true;
                    root.clickedOnMainSubMenu(root.sectionTextId);
                }
            }
        }
    }
    Column {
        id: items
        anchors.top: header.bottom
        width: parent.width
        height: root.isCollapsed ? 0 : implicitHeight
        opacity: root.isCollapsed ? 0 : 1
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Repeater { id: repeater }
    }
}
