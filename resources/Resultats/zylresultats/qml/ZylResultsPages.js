.pragma library

// Fills the list models of the result pages from the chart model's lists.

// One row per legend entry: its class name (or the total's label) and its value.
function fillLegend(listModel, values, totalLabel) {
    var names = ["C1", "C2", "C3", totalLabel];
    listModel.clear();
    for (var i = 0; i < values.length && i < names.length; ++i)
        listModel.append({ "col_1": names[i], "col_2": values[i] });
}

// One row per matrix row: col_1 (hidden) to col_6.
function fillMatrix(listModel, rows) {
    listModel.clear();
    for (var i = 0; i < rows.length; ++i) {
        var element = {};
        for (var c = 0; c < 6; ++c)
            element["col_" + (c + 1)] = rows[i][c] !== undefined ? String(rows[i][c]) : "";
        listModel.append(element);
    }
}
