import QtQuick 2.4

// An impact-target cell: the name and the index can be edited.
ZylScaleCellDelegate {
    editableColumns: [1, 2]
}
