// Placeholder data of the result charts, shown until a model's data is chosen.

// The allocation chart before a system is chosen.
var ChartAllocData1 = {
    "labels": [qsTr("G1"), qsTr("G2"), qsTr("G3"), qsTr("G4"), qsTr("G5")],
    "datasets": [{
        "highlightFillColor": "rgba(0,99,198,0.4)",
        "strokeColor": "rgba(180,180,180,1)",
        "fillColor": "rgba(0,99,198,0.2)",
        "data": [5e-1, 1e-1, 1e-2, 1e-3, 1e-4]
    }]
};
