import QtQuick 2.4

// The analyses whose sharing the user may change.
ZylTableUserAnalyses {
    heightTableCell: 30
}
