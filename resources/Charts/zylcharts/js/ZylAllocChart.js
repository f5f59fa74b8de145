.pragma library
.import "ZylCommonCharts.js" as Common

// The allocation kind: bars hanging from the top line of a decade scale whose
// top is 1, for the small probabilities of the safety allocation.

var defaults = {
    "scaleOverlay": false,
    "scaleDivider": 1,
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
    "barStrokeWidth": 1,
    "barValueSpacing": 5,
    "barDatasetSpacing": 1,
    "tooltipFontSize": 12,
    "tooltipFillColor": "#4D4136",
    "tooltipTextColor": "#DEDEDE"
};

var AllocChart = Common.chartKind("alloc", AllocObject, defaults);

// Only a value in (0, 1] has a place on the decade scale.
function onScale(value) {
    return Common.isNumber(value) && value > 0 && value <= 1;
}

function AllocObject(canvas, ctx, data, options) {
    var self = this;
    var labels = Common.listOf(data, "labels");
    var datasets = Common.listOf(data, "datasets");
    var bars = [];
    var tooltipLook = { "halfHeight": 1.5 * options.tooltipFontSize, "baseline": "middle", "drop": 2 };

    this.bars = bars;
    Common.answerBarPointer(this, canvas, options, bars);

    this.init = function() {
        var W = canvas.width;
        var H = canvas.height;
        var count = Math.max(1, labels.length);
        var band = Common.labelBand(ctx, options, labels, W);
        var Nw = band.widest;
        self.widestLabel = Nw;
        self.rotation = band.rotation;
        var h = H - band.room;
        self.S = h - 5 - 1.5 * options.scaleFontSize;

        // The smallest value on the scale, rounded to its decade, sets how many decades show.
        var smallest = Infinity;
        for (var i = 0; i < datasets.length; ++i) {
            var values = datasets[i].data || [];
            for (var j = 0; j < values.length; ++j) {
                var value = Common.toNumber(values[j]);
                if (onScale(value))
                    smallest = Math.min(smallest, value);
            }
        }
        var exponent = 0;
        if (smallest !== Infinity) {
            var text = smallest.toExponential(0);
            exponent = parseInt(text.substring(text.indexOf("e") + 1), 10);
        }
        var steps = Math.abs(exponent) + 1;
        if (options.scaleDivider > 1)
            steps = Math.max(1, Math.round(steps / options.scaleDivider));
        self.steps = steps;
        self.decadeLabels = [Common.fillTemplate(options.scaleLabel, "1E+0")];
        for (var d = 1; d <= steps; ++d)
            self.decadeLabels.push(Common.fillTemplate(options.scaleLabel, "1E-" + d));

        self.hop = Math.floor(self.S / steps);
        var Wl = options.scaleShowLabels ? Common.widestText(ctx, self.decadeLabels) + 10 : 1;
        self.axisLength = W - Wl - Nw - options.scaleFontSize / 2;
        self.groupWidth = Math.floor(self.axisLength / count);
        var n = Math.max(1, datasets.length);
        self.barWidth = (self.groupWidth - 2 * options.scaleGridLineWidth - 2 * options.barValueSpacing
                         - (options.barDatasetSpacing * n - 1) - ((options.barStrokeWidth / 2) * n - 1)) / n;
        self.P = W - Nw / 2 - self.axisLength + options.scaleFontSize / 2;
        self.axisY = H + options.scaleFontSize;
        self.topLine = self.axisY - steps * self.hop;
    };

    // Label of decade line j (1 = lowest): exponent steps - j.
    this.lineLabel = function(j) {
        return self.decadeLabels[self.steps - j];
    };

    this.draw = function(progress) {
        if (options.scaleOverlay) {
            ctx.clearRect(0, 0, canvas.width, canvas.height);
            drawBars(progress);
            drawScale();
        } else {
            // The scale does not follow the progress: under the bars it is kept.
            Common.drawKept(canvas, ctx, "alloc", [options, data], drawScale);
            drawBars(progress);
        }
        Common.drawTooltip(ctx, options, self.tooltip, tooltipLook);
    };

    function drawScale() {
        var W = canvas.width;
        var right = W - self.widestLabel / 2;
        var g = self.groupWidth;
        ctx.lineWidth = options.scaleLineWidth;
        ctx.strokeStyle = options.scaleLineColor;
        ctx.beginPath();
        ctx.moveTo(right + 5, self.axisY);
        ctx.lineTo(right - self.axisLength - 5, self.axisY);
        ctx.stroke();

        ctx.font = Common.scaleFont(options);
        ctx.fillStyle = options.scaleFontColor;
        var labelsY = self.axisY - self.S - options.scaleFontSize / 2;
        for (var i = 0; i < labels.length; ++i) {
            if (self.rotation > 0) {
                // Turned labels read upward from just above the top line, in the band kept for them.
                ctx.save();
                ctx.translate(self.P + i * g + g / 2, self.topLine - 5);
                ctx.rotate(-self.rotation * Math.PI / 180);
                ctx.textAlign = "left";
                ctx.textBaseline = "middle";
                ctx.fillText(String(labels[i]), 0, 0);
                ctx.restore();
            } else {
                ctx.textAlign = "center";
                ctx.textBaseline = "middle";
                ctx.fillText(String(labels[i]), self.P + i * g + g / 2, labelsY);
            }
        }
        ctx.lineWidth = options.scaleGridLineWidth;
        ctx.strokeStyle = options.scaleGridLineColor;
        for (var s = 0; s < labels.length; ++s) {
            ctx.beginPath();
            ctx.moveTo(self.P + (s + 1) * g, self.axisY + 3);
            ctx.lineTo(self.P + (s + 1) * g, labelsY);
            ctx.stroke();
        }

        ctx.lineWidth = options.scaleLineWidth;
        ctx.strokeStyle = options.scaleLineColor;
        ctx.beginPath();
        ctx.moveTo(self.P, self.axisY + 5);
        ctx.lineTo(self.P, 5);
        ctx.stroke();

        ctx.textAlign = "right";
        ctx.textBaseline = "middle";
        ctx.lineWidth = options.scaleGridLineWidth;
        ctx.strokeStyle = options.scaleGridLineColor;
        ctx.beginPath();
        for (var j = 1; j <= self.steps; ++j) {
            var y = self.axisY - j * self.hop;
            if (options.scaleShowGridLines) {
                ctx.moveTo(self.P - 3, y);
                ctx.lineTo(self.P + self.axisLength + 5, y);
            }
            if (options.scaleShowLabels)
                ctx.fillText(self.lineLabel(j), self.P - 8, y);
        }
        ctx.stroke();
    }

    // A bar hangs |log10(value)| decades from the top line and grows with the progress;
    // a value off the scale has no bar but keeps its column for the tooltip.
    function drawBars(progress) {
        bars.length = 0;
        var top = self.topLine + options.barStrokeWidth / 2;
        for (var i = 0; i < datasets.length; ++i) {
            var dataset = datasets[i];
            var values = dataset.data || [];
            for (var j = 0; j < values.length; ++j) {
                var value = Common.toNumber(values[j]);
                var left = self.P + options.barValueSpacing + j * self.groupWidth
                           + i * (self.barWidth + options.barDatasetSpacing + options.barStrokeWidth);
                var right = left + self.barWidth;
                var index = bars.length;
                if (!onScale(value)) {
                    bars.push({ "left": left, "right": right, "top": top, "bottom": top + self.steps * self.hop,
                                "value": value, "drawn": false });
                    continue;
                }
                var bottom = top + Math.abs(Math.log(value) / Math.LN10) * self.hop * progress;
                bars.push({ "left": left, "right": right, "top": top, "bottom": bottom, "value": value, "drawn": true });
                // Each bar in a path of its own: one path over the whole plot rasterises far slower.
                ctx.beginPath();
                ctx.rect(left, top, self.barWidth, bottom - top);
                Common.paintBar(ctx, options, index === self.highlighted ? dataset.highlightFillColor : dataset.fillColor,
                                dataset.strokeColor);
            }
        }
    }

    this.tooltipText = function(value) {
        var number = Common.toNumber(value);
        return Common.isNumber(number) ? number.toExponential(3) : String(value);
    };
}
