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

// One row per level of a loss or effort legend: "p0".."p3" (or "e0".."e3")
// and the total's label, each with its count.
function fillLevelLegend(listModel, values, prefix, totalLabel) {
    var names = [prefix + "0", prefix + "1", prefix + "2", prefix + "3", totalLabel];
    listModel.clear();
    for (var i = 0; i < values.length && i < names.length; ++i)
        listModel.append({ "col_1": names[i], "col_2": values[i] });
}

// A deep copy of a model's value, as every chart is given one.
function copy(value) {
    return JSON.parse(JSON.stringify(value));
}
