import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// An editable title cell: the text is written to the model when the edit ends.
Rectangle {
    id: cell
    clip: true
    property var table: null
    property var tableModel: null
    readonly property int gridColumn: styleData.role ? parseInt(styleData.role.substring(4)) - 1 : -1
    readonly property bool editableColumn: styleData.role === "col_4" || styleData.role === "col_5"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    color: styleData.row % 2 ? "#EFF1FC" : "#E4E8FA"

    TextInput {
        id: input
        objectName: "cellInput"
        anchors.left: parent.left
        anchors.right: saver.left
        anchors.leftMargin: cell.dp(10)
        anchors.rightMargin: cell.dp(5)
        anchors.verticalCenter: parent.verticalCenter
        text: styleData.value !== undefined && styleData.value !== null ? styleData.value : ""
        readOnly: !cell.editableColumn || typeof editable === "undefined" || !editable
        selectByMouse: true
        clip: true
        color: ZYLSETTINGS.constants.colors.grey50
        font.pixelSize: cell.dp(ZYLSETTINGS.constants.normalFontSize)
        // A long title is shown from its start, not scrolled to its end,
        // whenever it is not being edited.
        function showStart() {
            if (!activeFocus)
                cursorPosition = 0;
        }
        onTextChanged: showStart()
        onActiveFocusChanged: showStart()
        onReadOnlyChanged: showStart() // becoming editable moves the cursor to the end
        Component.onCompleted: showStart()
        onEditingFinished: {
            if (readOnly)
                return;
            focus = false;
            // An analysis keeps a title: the lists and the home page name it by it.
            if (cell.gridColumn === 3 && text.trim() === "") {
                text = styleData.value !== undefined && styleData.value !== null ? styleData.value : "";
                if (cell.table)
                    cell.table.titleRefused();
                return;
            }
            saver.start();
            if (cell.tableModel)
                cell.tableModel.setCellText(cell.gridColumn, styleData.row, text);
        }
    }
    ZylSaveWaiting {
        id: saver
        anchors.right: parent.right
        anchors.rightMargin: cell.dp(5)
        anchors.verticalCenter: parent.verticalCenter
    }
}
