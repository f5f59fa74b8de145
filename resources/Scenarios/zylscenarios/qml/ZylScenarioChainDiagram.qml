import QtQuick 2.4

// The chain of a scenario, left to right: system and danger with the contact
// event, then the hazardous situation with the initiating event, the feared
// event and the consequence, joined by connectors and "ET" gates. Both
// scenario editors show it with their own controller; the diagram only
// reports the user's edits, once `ready` is set.
Item {
    id: diagram
    objectName: "diagram"

    readonly property int margin: 10
    readonly property int widgetWidth: 170
    readonly property int comboHeight: 50
    readonly property int textHeight: 100
    readonly property int etWidth: 40
    readonly property int dotSize: 10
    readonly property int arrowSize: 10
    readonly property int arrowGap: 5
    // Length of each connector segment, from the width (at least 10).
    property real linesWidth: 20
    // Edits reach the controller only once the page has filled the diagram.
    property bool ready: false

    property alias systemeCombo: systemeCombo
    property alias dangerCombo: dangerCombo
    property alias consequencesCombo: consequencesCombo
    property alias ecArea: ecArea
    property alias sdArea: sdArea
    property alias eaArea: eaArea
    property alias erArea: erArea
    property alias validateButton: validateButton

    // field is the controller's property name: systeme, danger, consequences, ec, sd, ea, er.
    signal edited(string field, string value)
    signal validated()

    function updateLinesWidth() {
        var minimum = 2 * margin + 100 + 4 * widgetWidth + 2 * etWidth;
        var value = (width - minimum) / 5;
        linesWidth = value < 10 ? 10 : value;
    }

    // Fills the choices and the texts, then lets edits through; a value
    // missing from its choices leaves its combo box without a selection. The
    // combo boxes pick their first entry as they complete: the values are
    // applied once every item of the page has completed.
    function load(values) {
        Qt.callLater(apply, values);
    }

    function apply(values) {
        systemeCombo.model = values.systemeList;
        dangerCombo.model = values.dangerList;
        consequencesCombo.model = values.consequencesList;
        systemeCombo.currentIndex = systemeCombo.find(values.systeme);
        dangerCombo.currentIndex = dangerCombo.find(values.danger);
        consequencesCombo.currentIndex = consequencesCombo.find(values.consequences);
        ecArea.text = values.ec;
        sdArea.text = values.sd;
        eaArea.text = values.ea;
        erArea.text = values.er;
        ready = true;
    }

    function report(field, value) {
        if (ready)
            edited(field, value);
    }

    onWidthChanged: updateLinesWidth()
    Component.onCompleted: updateLinesWidth()

    // Columns and rows of the chain.
    readonly property real column1: margin
    readonly property real column2: column1 + widgetWidth + dotSize + 2 * linesWidth + etWidth + arrowSize + arrowGap
    readonly property real column3: column2 + widgetWidth + dotSize + 2 * linesWidth + etWidth + arrowSize + arrowGap
    readonly property real column4: column3 + widgetWidth + linesWidth + arrowSize + arrowGap
    readonly property real systemeTop: 25
    readonly property real firstConnector: height / 2
    readonly property real bottomTextTop: height - margin - textHeight
    readonly property real bottomConnector: bottomTextTop + textHeight / 2
    readonly property real secondConnector: (firstConnector + bottomConnector) / 2


    // ------------------------------------------------------------ widgets

    ZylScenarioLabel { target: systemeCombo; text: qsTr("Système:") }
    ZylChainComboBox {
        id: systemeCombo
        objectName: "systemeCombo"
        x: diagram.column1
        y: diagram.systemeTop
        width: diagram.widgetWidth
        height: diagram.comboHeight
        onCurrentTextChanged: diagram.report("systeme", currentText)
    }

    ZylScenarioLabel { target: dangerCombo; text: qsTr("Danger:") }
    ZylChainComboBox {
        id: dangerCombo
        objectName: "dangerCombo"
        x: diagram.column1
        y: diagram.firstConnector - height / 2
        width: diagram.widgetWidth
        height: diagram.comboHeight
        onCurrentTextChanged: diagram.report("danger", currentText)
    }

    ZylScenarioLabel { target: ecArea; text: qsTr("Evenement Contact (EC):") }
    ZylChainTextArea {
        id: ecArea
        objectName: "ecArea"
        x: diagram.column1
        y: diagram.bottomTextTop
        width: diagram.widgetWidth
        height: diagram.textHeight
        textFormat: TextEdit.PlainText
        onTextChanged: diagram.report("ec", text)
    }

    ZylScenarioLabel { target: sdArea; text: qsTr("Situation Dangereuse (SD):") }
    ZylChainTextArea {
        id: sdArea
        objectName: "sdArea"
        x: diagram.column2
        y: diagram.firstConnector - height / 2
        width: diagram.widgetWidth
        height: diagram.textHeight
        textFormat: TextEdit.PlainText
        onTextChanged: diagram.report("sd", text)
    }

    ZylScenarioLabel { target: eaArea; text: qsTr("Evénement Amorce (EA):") }
    ZylChainTextArea {
        id: eaArea
        objectName: "eaArea"
        x: diagram.column2
        y: diagram.bottomTextTop
        width: diagram.widgetWidth
        height: diagram.textHeight
        textFormat: TextEdit.PlainText
        onTextChanged: diagram.report("ea", text)
    }

    ZylScenarioLabel { target: erArea; text: qsTr("Evénement redouté (ER):") }
    ZylChainTextArea {
        id: erArea
        objectName: "erArea"
        x: diagram.column3
        y: diagram.secondConnector - height / 2
        width: diagram.widgetWidth
        height: diagram.textHeight
        textFormat: TextEdit.PlainText
        onTextChanged: diagram.report("er", text)
    }

    ZylScenarioLabel { target: consequencesCombo; text: qsTr("Conséquences:") }
    ZylChainComboBox {
        id: consequencesCombo
        objectName: "consequencesCombo"
        x: diagram.column4
        y: diagram.secondConnector - height / 2
        width: diagram.widgetWidth
        height: diagram.comboHeight
        onCurrentTextChanged: diagram.report("consequences", currentText)
    }

    Rectangle {
        id: validateButton
        objectName: "validateButton"
        width: 120
        height: 40
        x: diagram.width - diagram.margin - width
        y: diagram.height - diagram.margin - height
        color: "#008A00"
        Text {
            anchors.centerIn: parent
            text: qsTr("Valider")
            color: "white"
            font.pixelSize: 14
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: diagram.validated()
        }
    }

    // ------------------------------------------------------------ connectors

    // Dots right of the system, the danger and the contact event, joined.
    ZylScenarioDot { x: diagram.column1 + diagram.widgetWidth; centreY: systemeCombo.y + systemeCombo.height / 2 }
    ZylScenarioDot { x: diagram.column1 + diagram.widgetWidth; centreY: diagram.firstConnector }
    ZylScenarioDot { x: diagram.column1 + diagram.widgetWidth; centreY: diagram.bottomConnector }
    Rectangle {
        x: diagram.column1 + diagram.widgetWidth + diagram.dotSize / 2
        y: systemeCombo.y + systemeCombo.height / 2
        width: 1
        height: diagram.bottomConnector - y
        color: "#1A1A1A"
    }
    ZylScenarioConnector {
        x: diagram.column1 + diagram.widgetWidth + diagram.dotSize
        centreY: diagram.firstConnector
        linesWidth: diagram.linesWidth
        etWidth: diagram.etWidth
        gate: true
    }

    // The hazardous situation and the initiating event lead through "ET" to the feared event.
    ZylScenarioDot { x: diagram.column2 + diagram.widgetWidth; centreY: diagram.firstConnector }
    ZylScenarioDot { x: diagram.column2 + diagram.widgetWidth; centreY: diagram.bottomConnector }
    Rectangle {
        x: diagram.column2 + diagram.widgetWidth + diagram.dotSize / 2
        y: diagram.firstConnector
        width: 1
        height: diagram.bottomConnector - y
        color: "#1A1A1A"
    }
    ZylScenarioConnector {
        x: diagram.column2 + diagram.widgetWidth + diagram.dotSize / 2
        centreY: diagram.secondConnector
        linesWidth: diagram.linesWidth + (diagram.dotSize - diagram.arrowGap) / 2
        etWidth: diagram.etWidth
        gate: true
    }

    // The feared event leads to the consequence.
    ZylScenarioConnector {
        x: diagram.column3 + diagram.widgetWidth
        centreY: diagram.secondConnector
        linesWidth: diagram.linesWidth
        gate: false
    }
}
