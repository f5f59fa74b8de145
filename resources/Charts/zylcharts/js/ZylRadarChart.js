.pragma library
.import "ZylCommonCharts.js" as Common

// The radar kind: one axis per label, clockwise from straight up, rings of a
// linear scale and one closed polygon per dataset.

var defaults = {
    "paintBackgroundWithFirstDataColor": false,
    "scaleOverlay": false,
    "scaleOverride": false,
    "scaleSteps": null,
    "scaleStepWidth": null,
    "scaleStartValue": null,
    "scaleShowLine": true,
    "scaleLineColor": "rgba(0,0,0,.2)",
    "scaleLineWidth": 1,
    "scaleShowLabels": true,
    "scaleLabel": "<%=value%>",
    "scaleFontFamily": "'sans-serif'",
    "scaleFontSize": 13,
    "scaleFontStyle": "normal",
    "scaleFontColor": "black",
    "scaleShowLabelBackdrop": true,
    "scaleBackdropColor": "rgba(255,255,255,0.75)",
    "scaleBackdropPaddingY": 2,
    "scaleBackdropPaddingX": 2,
    "angleShowLineOut": true,
    "angleLineColor": "rgba(0,0,0,.2)",
    "angleLineWidth": 1,
    "pointLabelFontFamily": "'sans-serif'",
    "pointLabelFontStyle": "normal",
    "pointLabelFontSize": 14,
    "pointLabelFontColor": "black",
    "pointDot": true,
    "pointDotRadius": 2,
    "pointDotStrokeWidth": 5,
    "datasetStroke": true,
    "datasetStrokeWidth": 2,
    "datasetFill": true,
    "animation": true,
    "animationSteps": 60,
    "animationEasing": "easeOutQuart",
    "onAnimationComplete": null,
    "tooltipFontSize": 12,
    "tooltipFillColor": "#4D4136",
    "tooltipTextColor": "#D2D2D2"
};

// The background dataset of the Kiviat pages covers the whole web.
var BACKGROUND_VALUE = 25;

var RadarChart = Common.chartKind("radar", RadarObject, defaults);

function RadarObject(canvas, ctx, data, options) {
    var self = this;
    var labels = Common.listOf(data, "labels");
    var datasets = Common.listOf(data, "datasets");
    var points = [];
    var tooltipLook = { "halfHeight": (1.5 * options.tooltipFontSize + 10) / 2, "baseline": "alphabetic", "drop": 5 };

    this.points = points;
    Common.answerPointer(this, canvas, options, points, Common.withinReach(5 + options.pointDotRadius), function(point) {
        return { "x": point.x + 25, "y": point.y, "text": self.tooltipText(point.value) };
    });
    this.empty = datasets.length === 0;

    this.init = function() {
        self.axes = self.empty ? 0 : (datasets[0].data || []).length;
        ctx.font = options.pointLabelFontStyle + " " + options.pointLabelFontSize + "px " + options.pointLabelFontFamily;
        var widest = Common.widestText(ctx, labels);
        var radius = Math.min(canvas.width, canvas.height) / 2;
        radius -= Math.max(widest, 0.75 * options.pointLabelFontSize);
        radius -= options.pointLabelFontSize;
        // The label straight up stands clear of the outer ring's value label
        // below it (a text takes about 0.6 of its size each side of its middle);
        // the radius gives up what that label moves out.
        self.topLabelDistance = options.pointLabelFontSize;
        if (options.scaleShowLabels)
            self.topLabelDistance = Math.max(self.topLabelDistance,
                                             0.6 * (options.scaleFontSize + options.pointLabelFontSize) + 2);
        radius -= self.topLabelDistance - options.pointLabelFontSize;
        self.radius = Math.max(0, radius);
        self.centre = { "x": canvas.width / 2, "y": canvas.height / 2 };
        if (options.scaleOverride) {
            self.scale = { "steps": options.scaleSteps, "stepValue": options.scaleStepWidth,
                           "graphMin": options.scaleStartValue };
        } else {
            var bounds = Common.dataBounds(datasets);
            self.scale = Common.linearScale(bounds.min, bounds.max);
        }
        self.scaleLabels = Common.scaleLabels(options.scaleLabel, self.scale, false);
        self.hop = self.radius / self.scale.steps;
    };

    this.valueDistance = function(value) {
        return Common.valueDistance(value, self.scale, self.hop);
    };

    // Canvas position at a distance along axis k.
    function along(k, distance) {
        var angle = k * 2 * Math.PI / self.axes;
        return { "x": self.centre.x + distance * Math.sin(angle), "y": self.centre.y - distance * Math.cos(angle) };
    }

    this.pointAt = function(k, value) {
        return along(k, self.valueDistance(value));
    };

    this.draw = function(progress) {
        ctx.clearRect(0, 0, canvas.width, canvas.height);
        if (self.empty || self.axes === 0)
            return;
        if (options.scaleOverlay) {
            drawDatasets(progress);
            drawScale();
        } else {
            drawScale();
            drawDatasets(progress);
        }
        Common.drawTooltip(ctx, options, self.tooltip, tooltipLook);
    };

    function drawScale() {
        var k;
        if (options.angleShowLineOut) {
            ctx.strokeStyle = options.angleLineColor;
            ctx.lineWidth = options.angleLineWidth;
            ctx.beginPath();
            for (k = 0; k < self.axes; ++k) {
                var end = along(k, self.radius);
                ctx.moveTo(self.centre.x, self.centre.y);
                ctx.lineTo(end.x, end.y);
            }
            ctx.stroke();
        }
        if (options.scaleShowLine) {
            ctx.strokeStyle = options.scaleLineColor;
            ctx.lineWidth = options.scaleLineWidth;
            for (var i = 1; i <= self.scale.steps; ++i) {
                ctx.beginPath();
                for (k = 0; k < self.axes; ++k) {
                    var p = along(k, i * self.hop);
                    if (k === 0)
                        ctx.moveTo(p.x, p.y);
                    else
                        ctx.lineTo(p.x, p.y);
                }
                ctx.closePath();
                ctx.stroke();
            }
        }
        if (options.scaleShowLabels) {
            ctx.font = Common.scaleFont(options);
            ctx.fillStyle = options.scaleFontColor;
            ctx.textAlign = "center";
            ctx.textBaseline = "middle";
            for (var r = 1; r <= self.scale.steps; ++r)
                ctx.fillText(self.scaleLabels[r - 1], self.centre.x, self.centre.y - r * self.hop);
        }
        ctx.font = options.pointLabelFontStyle + " " + options.pointLabelFontSize + "px " + options.pointLabelFontFamily;
        ctx.fillStyle = options.pointLabelFontColor;
        ctx.textBaseline = "middle";
        for (k = 0; k < self.axes && k < labels.length; ++k) {
            var degrees = k * 360 / self.axes;
            ctx.textAlign = (degrees === 0 || degrees === 180) ? "center" : degrees > 180 ? "right" : "left";
            var at = along(k, self.radius + (degrees === 0 ? self.topLabelDistance : options.pointLabelFontSize));
            ctx.fillText(String(labels[k]), at.x, at.y);
        }
    }

    function drawDatasets(progress) {
        points.length = 0;
        for (var i = 0; i < datasets.length; ++i) {
            var dataset = datasets[i];
            var values = dataset.data || [];
            var background = i === 0 && options.paintBackgroundWithFirstDataColor && !!dataset.fillColor;
            var corners = [];
            for (var k = 0; k < self.axes; ++k) {
                var value = background ? BACKGROUND_VALUE : Common.toNumber(values[k]);
                if (!Common.isNumber(value))
                    continue;
                var p = along(k, progress * self.valueDistance(value));
                p.value = values[k];
                p.dataset = i;
                p.axis = k;
                corners.push(p);
            }
            if (corners.length === 0)
                continue;
            ctx.beginPath();
            ctx.moveTo(corners[0].x, corners[0].y);
            for (var c = 1; c < corners.length; ++c)
                ctx.lineTo(corners[c].x, corners[c].y);
            ctx.closePath();
            ctx.lineJoin = "round";
            if (dataset.fillColor && dataset.strokeDashed === "false") {
                ctx.fillStyle = dataset.fillColor;
                ctx.fill();
            }
            if (dataset.strokeDashed === "true") {
                ctx.lineWidth = 1;
                ctx.strokeStyle = dataset.strokeColor;
                ctx.stroke();
            } else if (dataset.fillColor) {
                ctx.lineWidth = 2;
                ctx.strokeStyle = dataset.fillColor;
                ctx.stroke();
            }
            var first = points.length;
            for (var q = 0; q < corners.length; ++q)
                points.push(corners[q]);
            if (options.pointDot)
                drawPoints(dataset, first, corners);
        }
    }

    // The points of one dataset in one path; the highlighted one on its own, outlined wider.
    function drawPoints(dataset, first, corners) {
        var radius = options.pointDotRadius;
        var lit = null;
        ctx.beginPath();
        for (var q = 0; q < corners.length; ++q) {
            if (first + q === self.highlighted) {
                lit = corners[q];
                continue;
            }
            ctx.moveTo(corners[q].x + radius, corners[q].y);
            ctx.arc(corners[q].x, corners[q].y, radius, 0, 2 * Math.PI, false);
        }
        if (dataset.fillColor) {
            ctx.fillStyle = dataset.fillColor;
            ctx.fill();
        }
        ctx.lineWidth = options.pointDotStrokeWidth;
        ctx.strokeStyle = dataset.pointStrokeColor;
        ctx.stroke();
        if (!lit)
            return;
        ctx.beginPath();
        ctx.arc(lit.x, lit.y, radius, 0, 2 * Math.PI, false);
        if (dataset.fillColor)
            ctx.fill();
        ctx.lineWidth = options.pointDotStrokeWidth + 1;
        ctx.strokeStyle = dataset.highlightPointStrokeColor;
        ctx.stroke();
    }

    this.tooltipText = function(value) {
        return Common.tooltipText(value, 2, true);
    };
}
