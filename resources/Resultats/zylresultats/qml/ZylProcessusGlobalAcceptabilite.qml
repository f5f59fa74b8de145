import QtQuick 2.4
import com.zyl.analyseGlobaleModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "ZylResultsPages.js" as Pages

// The acceptability process: the matrix and its cells per class above, the
// mean risk of each cell and its sum per class below.
Rectangle {
    id: root
    objectName: "processusGlobalAcceptabilite"
    property alias model0: model0
    property alias model0Legend: model0Legend
    property alias model1Legend: model1Legend
    property var modelRM: []
    property alias upperHalf: upper
    property alias lowerHalf: lower

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    ListModel { id: model0 }
    ListModel { id: model0Legend }
    ListModel { id: model1Legend }

    ZylProcessGlobalAcceptabiliteCriticite {
        id: upper
        x: root.dp(10)
        y: root.dp(10)
        width: root.width - 2 * root.dp(10)
        height: root.height / 2 - root.dp(20)
        matrixModel: model0
        legendModel: model0Legend
    }
    ZylProcessGlobalAcceptabiliteRisqueMoyen {
        id: lower
        x: upper.x
        y: upper.y + upper.height + root.dp(10)
        width: upper.width
        height: upper.height
        matrixModel: model0
        meanRisks: root.modelRM
        legendModel: model1Legend
    }

    Component.onCompleted: {
        modelRM = ZylAnalyseGlobaleModel.formattedResultsacceptabiliteRM;
        Pages.fillMatrix(model0, ZylAnalyseGlobaleModel.formattedResultsacceptabilite);
        Pages.fillLegend(model0Legend, ZylAnalyseGlobaleModel.formattedResultsacceptabiliteLegend, qsTr("Total"));
        Pages.fillLegend(model1Legend, ZylAnalyseGlobaleModel.formattedResultsacceptabiliteRMLegend, qsTr("Total"));
    }
}
