import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/zyltables/qml"

// A scale table with alternating shared row colours, undo and redo on its keys.
ZylBaseTable {
    id: table
    property var scale: null
    model: scale
    onUndoSignal: scale.undo()
    onRedoSignal: scale.redo()
    rowDelegate: Rectangle {
        height: table.dp(table.heightTableCell)
        color: styleData.selected ? ZYLSETTINGS.constants.colors.white200
             : (styleData.alternate ? ZYLSETTINGS.constants.colors.alternateRowColor1
                                    : ZYLSETTINGS.constants.colors.alternateRowColor0)
    }
}
