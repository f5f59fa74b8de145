.pragma library
.import "ZylCommonCharts.js" as Common

// The bar kind: groups of bars over a linear scale starting at 0.

var defaults = {
    "scaleOverride": false,
    "scaleSteps": null,
    "scaleStepWidth": null,
    "scaleStartValue": null,
    "scaleLineColor": "rgba(0,0,0,.1)",
    "scaleLineWidth": 1,
    "scaleShowLabels": true,
    "scaleLabel": "<%=value%>",
    "scaleFontFamily": "'sans-serif'",
    "scaleFontSize": 13,
    "scaleFontStyle": "normal",
    "scaleFontColor": "black",
    "scaleShowGridLines": true,
    "scaleGridLineColor": "rgba(0,0,0,.05)",
    "scaleGridLineWidth": 1,
    "barShowStroke": true,
    "barStrokeWidth": 0.5,
    "barValueSpacing": 5,
    "barDatasetSpacing": 3,
    "tooltipFontSize": 12,
    "tooltipFillColor": "#4D4136",
    "tooltipTextColor": "#DEDEDE"
};

var BarChart = Common.chartKind("bar", BarObject, defaults);

function BarObject(canvas, ctx, data, options) {
    var self = this;
    var labels = Common.listOf(data, "labels");
    var datasets = Common.listOf(data, "datasets");
    var bars = [];
    var tooltipLook = { "halfHeight": 1.5 * options.tooltipFontSize, "baseline": "alphabetic", "drop": 2 };

    this.bars = bars;
    Common.answerBarPointer(this, canvas, options, bars);

    this.init = function() {
        var width = canvas.width;
        var height = canvas.height;
        var count = Math.max(1, labels.length);
        var band = Common.labelBand(ctx, options, labels, width);
        var widest = band.widest;
        self.widestLabel = widest;
        self.rotation = band.rotation;
        var plotHeight = height - band.room;
        plotHeight -= 5 + options.scaleFontSize;
        self.plotHeight = plotHeight;

        if (options.scaleOverride) {
            self.scale = { "steps": options.scaleSteps, "stepValue": options.scaleStepWidth,
                           "graphMin": options.scaleStartValue };
        } else {
            var bounds = Common.dataBounds(datasets);
            self.scale = Common.linearScale(0, Math.max(0, bounds.max));
        }
        self.scaleLabels = options.scaleShowLabels ? Common.scaleLabels(options.scaleLabel, self.scale, true) : [];
        self.hop = Math.floor(plotHeight / self.scale.steps);

        var longest = options.scaleShowLabels ? Math.max(1, Common.widestText(ctx, self.scaleLabels)) + 10 : 1;
        self.axisLength = width - longest - widest;
        self.groupWidth = Math.floor(self.axisLength / count);
        var d = Math.max(1, datasets.length);
        // Narrow groups (many labels, several datasets) keep room for their bars: the spacings shrink.
        self.valueSpacing = Math.min(options.barValueSpacing, self.groupWidth / 10);
        self.datasetSpacing = Math.min(options.barDatasetSpacing, self.groupWidth / (10 * d));
        self.barWidth = (self.groupWidth - 2 * options.scaleGridLineWidth - 2 * self.valueSpacing
                         - (self.datasetSpacing * d - 1) - (options.barStrokeWidth / 2 * d - 1)) / d;
        self.yAxisX = width - widest / 2 - self.axisLength;
        self.xAxisY = plotHeight + options.scaleFontSize / 2;
    };

    this.valueDistance = function(value) {
        return Common.valueDistance(value, self.scale, self.hop);
    };

    this.draw = function(progress) {
        // The scale does not follow the progress: it is kept.
        Common.drawKept(canvas, ctx, "bar", [options, data], drawScale);
        drawBars(progress);
        Common.drawTooltip(ctx, options, self.tooltip, tooltipLook);
    };

    function drawScale() {
        var width = canvas.width;
        var right = width - self.widestLabel / 2;
        ctx.lineWidth = options.scaleLineWidth;
        ctx.strokeStyle = options.scaleLineColor;
        ctx.beginPath();
        ctx.moveTo(right + 5, self.xAxisY);
        ctx.lineTo(right - self.axisLength - 5, self.xAxisY);
        ctx.stroke();

        ctx.font = Common.scaleFont(options);
        ctx.fillStyle = options.scaleFontColor;
        for (var j = 0; j < labels.length; ++j) {
            var groupLeft = self.yAxisX + j * self.groupWidth;
            if (self.rotation > 0) {
                ctx.save();
                ctx.translate(groupLeft, self.xAxisY + options.scaleFontSize);
                ctx.rotate(-self.rotation * Math.PI / 180);
                ctx.textAlign = "right";
                ctx.textBaseline = "alphabetic";
                ctx.fillText(String(labels[j]), 0, 0);
                ctx.restore();
            } else {
                ctx.textAlign = "center";
                ctx.textBaseline = "alphabetic";
                ctx.fillText(String(labels[j]), groupLeft + self.groupWidth / 2, self.xAxisY + options.scaleFontSize + 3);
            }
        }
        ctx.lineWidth = options.scaleGridLineWidth;
        ctx.strokeStyle = options.scaleGridLineColor;
        for (var g = 0; g < labels.length; ++g) {
            var after = self.yAxisX + (g + 1) * self.groupWidth;
            ctx.beginPath();
            ctx.moveTo(after, self.xAxisY + 3);
            ctx.lineTo(after, 5);
            ctx.stroke();
        }

        ctx.lineWidth = options.scaleLineWidth;
        ctx.strokeStyle = options.scaleLineColor;
        ctx.beginPath();
        ctx.moveTo(self.yAxisX, self.xAxisY + 5);
        ctx.lineTo(self.yAxisX, 5);
        ctx.stroke();

        ctx.textAlign = "right";
        ctx.textBaseline = "middle";
        if (options.scaleShowGridLines) {
            ctx.lineWidth = options.scaleGridLineWidth;
            ctx.strokeStyle = options.scaleGridLineColor;
        }
        ctx.beginPath();
        for (var i = 0; i < self.scale.steps; ++i) {
            var y = self.xAxisY - (i + 1) * self.hop;
            ctx.moveTo(self.yAxisX - 3, y);
            ctx.lineTo(options.scaleShowGridLines ? self.yAxisX + self.axisLength + 5 : self.yAxisX - 0.5, y);
            if (options.scaleShowLabels)
                ctx.fillText(self.scaleLabels[i], self.yAxisX - 8, y);
        }
        ctx.stroke();
    }

    // One bar: up from the axis, across, down to the axis again.
    function barPath(left, top) {
        ctx.moveTo(left, self.xAxisY);
        ctx.lineTo(left, top);
        ctx.lineTo(left + self.barWidth, top);
        ctx.lineTo(left + self.barWidth, self.xAxisY);
    }

    // Each bar in a path of its own: one path over the whole plot rasterises far slower.
    function drawBars(progress) {
        bars.length = 0;
        for (var i = 0; i < datasets.length; ++i) {
            var dataset = datasets[i];
            var values = dataset.data || [];
            for (var j = 0; j < values.length; ++j) {
                var value = Common.toNumber(values[j]);
                if (!Common.isNumber(value))
                    continue;
                var left = self.yAxisX + self.valueSpacing + j * self.groupWidth
                           + i * (self.barWidth + self.datasetSpacing + options.barStrokeWidth);
                var top = self.xAxisY - progress * self.valueDistance(value) + options.barStrokeWidth / 2;
                var lit = bars.length === self.highlighted;
                bars.push({ "left": left, "right": left + self.barWidth, "top": Math.min(top, self.xAxisY),
                            "bottom": Math.max(top, self.xAxisY), "value": values[j], "dataset": i, "label": j });
                ctx.beginPath();
                barPath(left, top);
                Common.paintBar(ctx, options, lit ? dataset.highlightFillColor : dataset.fillColor, dataset.strokeColor);
            }
        }
    }

    this.tooltipText = function(value) {
        return Common.tooltipText(value, 3, false);
    };
}
