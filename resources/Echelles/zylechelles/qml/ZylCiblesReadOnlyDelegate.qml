import QtQuick 2.4

// An importance cell: shown only.
ZylScaleCellDelegate {
    editableColumns: []
}
