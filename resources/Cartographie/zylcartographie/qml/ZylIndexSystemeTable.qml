import QtQuick 2.4

// The system codes.
ZylIndexTable {
    objectName: "indexSystemeTable"
}
