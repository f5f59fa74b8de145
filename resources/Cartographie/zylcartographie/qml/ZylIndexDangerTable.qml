import QtQuick 2.4

// The danger codes.
ZylIndexTable {
    objectName: "indexDangerTable"
}
