import QtQuick 2.4

// One loss or effort class: its lines copied from the model when built.
ZylDropDown {
    id: root
    property var model: null
    property int firstRow: 0
    property int rows: 1
    property real listHeight: 150
    property var lines: []
    readonly property var widths: [Math.max(dp(110), width * 0.2), width - Math.max(dp(110), width * 0.2)]
    bodyHeight: titles.height + dp(listHeight)
    Component.onCompleted: {
        if (!model)
            return;
        var copy = [];
        for (var r = firstRow; r < firstRow + rows && r < model.rowCount(); ++r)
            copy.push({ "row": r, "subIndex": String(model.getCellText(3, r)), "title": String(model.getCellText(4, r)) });
        lines = copy;
        if (copy.length > 0)
            header = model.getCellText(1, firstRow) + " --- " + model.getCellText(2, firstRow);
    }
    Column {
        width: parent.width
        ZylColumnTitles {
            id: titles
            width: parent.width
            titles: [qsTr("Sous-index"), qsTr("Intitulés")]
            widths: root.widths
        }
        Flickable {
            width: parent.width
            height: root.dp(root.listHeight)
            contentHeight: list.height
            clip: true
            Column {
                id: list
                width: parent.width
                Repeater {
                    model: root.lines
                    ZylFinancementDelegate {
                        width: list.width
                        model: root.model
                        row: modelData.row
                        subIndex: modelData.subIndex
                        title: modelData.title
                        widths: root.widths
                    }
                }
            }
        }
    }
}
