import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/zyltables/qml"

// A table of index codes: the hidden id, the map header, the code.
ZylBaseTable {
    id: table
    property var codes: null
    signal duplicateTyped()

    model: codes
    onUndoSignal: codes.undo()
    onRedoSignal: codes.redo()
    rowDelegate: Rectangle {
        height: table.dp(table.heightTableCell)
        color: styleData.selected ? ZYLSETTINGS.constants.colors.white200
             : (styleData.alternate ? ZYLSETTINGS.constants.colors.alternateRowColor1
                                    : ZYLSETTINGS.constants.colors.alternateRowColor0)
    }
    itemDelegate: ZylIndexDelegate { model: table.codes; onDuplicate: table.duplicateTyped() }

    TableViewColumn { role: "col_1"; title: "ID"; width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Nom"); width: (table.viewport.width - 1) / 2; movable: false }
    TableViewColumn { role: "col_3"; title: "Index"; width: (table.viewport.width - 1) / 2; movable: false }
}
