import QtQuick 2.4

// The analyses that can be deleted (never the open one).
ZylTableUserAnalyses {
    heightTableCell: 35
}
