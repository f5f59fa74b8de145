import QtQuick 2.4
import "qrc:/Echelles/zylechelles/qml"

// Only the code can be edited; a code another row holds is warned about and
// kept: the model renames duplicates before it writes.
ZylScaleCellDelegate {
    id: root
    signal duplicate()
    editableColumns: [2]
    onWritten: {
        var codes = model.indexList();
        for (var i = 0; i < codes.length; ++i) {
            if (i !== row && codes[i] === text) {
                root.duplicate();
                break;
            }
        }
    }
}
