.pragma library
.import "ZylCommonCharts.js" as Common

// The Farmer kind: a risk matrix split into zones by two staircase frontiers,
// with one labelled dot per category. FARMERLINE uses it without zones and
// with the y = x line.

var defaults = {
    "scaleOverlay": true,
    "intraScaleStepValueX": 0.2,
    "intraScaleStepValueY": 0.2,
    "normalScaleStepValueX": 1,
    "normalScaleStepValueY": 1,
    "decimalNumber": 1,
    "pointsFillColor": "black",
    "pointDotRadius": 3,
    "pointDotStrokeWidth": 1,
    "highlightedPointFillColor": "blue",
    "filldangers": true,
    "drawLineyx": false,
    "lineyxWidth": 2,
    "lineyxColor": "#FF7536",
    "scaleLineColor": "rgba(0,0,0,.1)",
    "scaleLineWidth": 1,
    "scaleShowLabels": true,
    "scaleLabel": "<%=value%>",
    "scaleFontFamily": "'sans-serif'",
    "scaleFontStyle": "normal",
    "scaleFontColor": "black",
    "scaleShowGridLines": true,
    "scaleGridLineColor": "rgba(0,0,0,.1)",
    "scaleGridLineWidth": 1,
    "scaleFontSize": 14,
    "axeNamesFontSize": 15,
    "axeNameFontSize": 15,
    "pointsFontSize": 12,
    "tooltipFontSize": 14,
    "tooltipFillColor": "#4D4136",
    "tooltipTextColor": "#DEDEDE"
};

var HIDDEN = "NoDrawing";
var TOOLTIP_WIDTH = 300;

var FarmerChart = Common.chartKind("farmer", FarmerObject, defaults);

// Scale of one axis over [min, max] in fine steps of `intra`. A range of zero
// (no points, or all on one line) is widened to start at 0 and span at least 1.
// A step that does not divide the range adds one more step rather than one
// fewer: the scale always reaches the largest value, so no point falls off the
// plot (the cost plots take their steps from the other axis's bound).
function axisScale(min, max, intra, decimals, options) {
    if (!(max - min > 0)) {
        min = Math.min(0, isFinite(min) ? min : 0);
        max = Math.max(min + 1, isFinite(max) ? max : 0);
    }
    var k = Common.magnitude(max - min);
    var unit = Math.pow(10, k);
    var graphMin = Math.floor(min / unit + 1e-9) * unit;
    var graphMax = Math.ceil(max / unit - 1e-9) * unit;
    var steps = Math.max(1, Math.ceil((graphMax - graphMin) / intra - 1e-9));
    var labels = [];
    for (var i = 1; i <= steps; ++i)
        labels.push(valueLabel(graphMin + i * intra, decimals, options));
    return { "min": min, "max": max, "graphMin": graphMin, "graphMax": graphMax, "steps": steps,
             "labels": labels, "top": graphMin + steps * intra };
}

function valueLabel(value, decimals, options) {
    var text = (Math.abs(value) > 1e4 || (value !== 0 && Math.abs(value) < 1e-4)) ? value.toExponential(1)
                                                                                   : value.toFixed(decimals);
    return options.scaleShowLabels ? Common.fillTemplate(options.scaleLabel, text) : "";
}

// The values 0, s, 2s... up to max, written as the labels are.
function thickValues(max, step, decimals) {
    var values = {};
    if (!(step > 0))
        return values;
    for (var i = 0; i * step <= max + 1e-9; ++i)
        values[(i * step).toFixed(decimals)] = true;
    return values;
}

function FarmerObject(canvas, ctx, data, options) {
    var self = this;
    var points = Common.listOf(data, "datasets");
    var verticalNames = Common.listOf(data, "verticalAxeNames");
    var horizontalNames = Common.listOf(data, "horizontalAxeNames");
    var colours = Common.listOf(data, "risksFillColor");
    var risks = Common.listOf(data, "risks");
    var dots = [];
    // The tooltip carries the font its text fits in.
    var tooltipLook = { "halfHeight": 1.5 * options.tooltipFontSize, "baseline": "middle", "drop": 2, "fitWidth": true };

    this.dots = dots;
    Common.answerPointer(this, canvas, options, dots, Common.withinReach(options.pointDotRadius + 5), function(dot) {
        var point = dot.point;
        var layout = self.tooltipLayout(String(point.completeName !== undefined ? point.completeName : point.name));
        return { "x": dot.x + 30, "y": dot.y, "text": layout.text, "font": layout.font };
    });

    function boldScaleFont() {
        return "bold " + options.scaleFontSize + "px " + options.scaleFontFamily;
    }

    this.init = function() {
        var W = canvas.width;
        var H = canvas.height;
        var decimals = options.decimalNumber;
        var maxX = -Infinity, minX = Infinity, maxY = -Infinity, minY = Infinity;
        for (var i = 0; i < points.length; ++i) {
            if (points[i].name === HIDDEN) {
                points[i].x = Math.round(points[i].x);
                points[i].y = Math.round(points[i].y);
            }
            var x = Common.toNumber(points[i].x);
            var y = Common.toNumber(points[i].y);
            if (!Common.isNumber(x) || !Common.isNumber(y))
                continue;
            maxX = Math.max(maxX, x);
            minX = Math.min(minX, x);
            maxY = Math.max(maxY, y);
            minY = Math.min(minY, y);
        }
        self.n = verticalNames.length;

        var scaleX = axisScale(minX, maxX, options.intraScaleStepValueX, decimals, options);
        var scaleY = axisScale(minY, maxY, options.intraScaleStepValueY, decimals, options);
        maxX = scaleX.max;
        maxY = scaleY.max;
        self.bounds = { "minX": scaleX.min, "maxX": maxX, "minY": scaleY.min, "maxY": maxY };

        var band = Common.labelBand(ctx, options, horizontalNames, W);
        var Ly = ctx.measureText(maxY.toFixed(decimals)).width;
        var Nw = band.widest;
        var h = H - band.room;
        h -= 5 + options.scaleFontSize;
        var S = h - 2 * Ly - 1.5 * options.axeNamesFontSize - 10;

        var Lx = ctx.measureText(maxX.toFixed(decimals)).width;
        var Wl = options.scaleShowLabels ? Common.widestText(ctx, scaleY.labels) + 10 : 1;
        // Right of the plot: half the widest band name, and at least room for
        // the last value label across, turned upright on the plot's edge (a
        // text takes about 0.6 of its size each side of its middle).
        var right = Math.max(Nw / 2, options.scaleShowLabels ? 0.6 * options.scaleFontSize + 2 : 0);
        var Sw = W - Wl - Nw - (Lx + 1.5 * options.axeNamesFontSize + 10) - (right - Nw / 2);

        self.scaleY = scaleY;
        self.scaleX = scaleX;
        self.S = S;
        self.Sw = Sw;
        self.P = W - right - Sw;
        self.B = S + options.scaleFontSize / 2;
        self.hopY = S / scaleY.steps;
        self.hopX = Sw / scaleX.steps;
        self.uy = S / scaleY.top;
        self.ux = Sw / scaleX.top;
        self.zy = zoom(maxY, scaleY.graphMin);
        self.zx = zoom(maxX, scaleX.graphMin);
        self.thickY = thickValues(maxY, options.normalScaleStepValueY, decimals);
        self.thickX = thickValues(maxX, options.normalScaleStepValueX, decimals);
    };

    function zoom(max, graphMin) {
        var top = Math.round(max);
        return top - graphMin !== 0 ? top / (top - graphMin) : 1;
    }

    // Canvas position of a data point.
    this.position = function(x, y) {
        return { "x": self.P + x * self.ux * self.zx,
                 "y": self.B - (y - self.scaleY.graphMin) * self.uy * self.zy };
    };

    this.draw = function(progress) {
        // Only the zones follow the progress: what lies over them is kept.
        var layer = Common.keptLayer(canvas, ctx, "farmer", [options, data, self.highlighted], drawOverZones);
        ctx.clearRect(0, 0, canvas.width, canvas.height);
        if (!options.scaleOverlay)
            drawScale();
        drawZones(progress);
        if (layer) {
            placeDots();
            Common.drawLayer(ctx, layer);
        } else {
            drawOverZones();
        }
        Common.drawTooltip(ctx, options, self.tooltip, tooltipLook);
    };

    function drawOverZones() {
        if (options.scaleOverlay)
            drawScale();
        drawDiagonal();
        drawDots();
    }

    function drawScale() {
        var decimals = options.decimalNumber;
        var P = self.P, B = self.B;
        var uyz = self.uy * self.zy;
        var uxz = self.ux * self.zx;
        ctx.font = boldScaleFont();
        var Ly = ctx.measureText(self.bounds.maxY.toFixed(decimals)).width;
        var Lx = ctx.measureText(self.bounds.maxX.toFixed(decimals)).width;
        ctx.fillStyle = options.scaleFontColor;
        ctx.textAlign = "right";
        ctx.textBaseline = "middle";

        ctx.font = "bold " + options.axeNamesFontSize + "px " + options.scaleFontFamily;
        var gMinY = self.scaleY.graphMin;
        var f = gMinY % 1 === 0 ? uyz : (Math.ceil(gMinY) - gMinY) * uyz;
        var p = Math.floor(gMinY);
        for (var i = p; i < p + self.n && i < verticalNames.length; ++i) {
            if (i < 0)
                continue;
            ctx.fillText(String(verticalNames[i]), P - Ly - 15, B - f / 2 - (i - p) * uyz);
        }
        var gMinX = self.scaleX.graphMin;
        var px = Math.floor(gMinX + options.intraScaleStepValueX);
        var fx = gMinX === px ? uxz : (Math.ceil(gMinX) - gMinX) * uxz;
        for (var hIndex = Math.max(0, px); hIndex < horizontalNames.length; ++hIndex)
            ctx.fillText(String(horizontalNames[hIndex]), P + fx / 2 + (hIndex - px) * uxz + self.hopX / 2, B + Ly + 20);

        ctx.strokeStyle = options.scaleLineColor;
        ctx.lineWidth = options.scaleLineWidth;
        ctx.beginPath();
        ctx.moveTo(P, B + 5);
        ctx.lineTo(P, 5);
        ctx.stroke();

        // Grid lines in three paths: fine, thick (twice as wide) and the dashes of the thick ones.
        var fine = [], thick = [], dashes = [];
        for (var j = 1; j <= self.scaleY.steps; ++j) {
            var y = B - j * self.hopY;
            var isThick = self.thickY[(gMinY + j * options.intraScaleStepValueY).toFixed(decimals)] === true;
            (isThick ? thick : fine).push([P - 3, y, P + self.Sw + 5, y]);
            if (isThick)
                dashes.push([P - Ly - 15, y, P - Ly - 30, y]);
        }
        for (var k = 1; k <= self.scaleX.steps; ++k) {
            var x = P + k * self.hopX;
            var isThickX = self.thickX[(gMinX + k * options.intraScaleStepValueX).toFixed(decimals)] === true;
            (isThickX ? thick : fine).push([x, B, x, B - self.S]);
            if (isThickX)
                dashes.push([x, B + Ly + 15, x, B + Ly + 30]);
        }
        ctx.strokeStyle = options.scaleGridLineColor;
        if (options.scaleShowGridLines) {
            strokeLines(fine, options.scaleGridLineWidth);
            strokeLines(thick, options.scaleGridLineWidth * 2);
        }
        strokeLines(dashes, options.scaleGridLineWidth + 1.5);

        ctx.font = Common.scaleFont(options);
        for (var l = 1; l <= self.scaleY.steps; ++l)
            ctx.fillText(self.scaleY.labels[l - 1], P - 8, B - l * self.hopY);
        for (var m = 1; m <= self.scaleX.steps; ++m) {
            ctx.save();
            ctx.translate(P + m * self.hopX, B + 8);
            ctx.rotate(-Math.PI / 2);
            ctx.fillText(self.scaleX.labels[m - 1], 0, 0);
            ctx.restore();
        }

        var verticalTitle = String(data.verticalAxeName !== undefined ? data.verticalAxeName : "");
        var titleWidth = ctx.measureText(verticalTitle).width;
        ctx.font = "bold " + options.axeNameFontSize + "px " + options.scaleFontFamily;
        ctx.save();
        ctx.translate(P - Ly - 45, self.S / 2 - titleWidth / 2);
        ctx.rotate(-Math.PI / 2);
        ctx.textAlign = "right";
        ctx.fillText(verticalTitle, 0, 0);
        ctx.restore();
        ctx.textAlign = "center";
        ctx.fillText(String(data.horizontalAxeName !== undefined ? data.horizontalAxeName : ""),
                     P + self.Sw / 2, B + Ly + 45);
    }

    function strokeLines(lines, width) {
        if (lines.length === 0)
            return;
        ctx.lineWidth = width;
        ctx.beginPath();
        for (var i = 0; i < lines.length; ++i) {
            ctx.moveTo(lines[i][0], lines[i][1]);
            ctx.lineTo(lines[i][2], lines[i][3]);
        }
        ctx.stroke();
    }

    function polygon(frontier, closeX, closeY, colour, progress) {
        var xs = frontier.x || [];
        var ys = frontier.y || [];
        var uyz = self.uy * self.zy;
        var uxz = self.ux * self.zx;
        ctx.beginPath();
        for (var i = 0; i < xs.length && i < ys.length; ++i) {
            var cx = (self.P + xs[i] * uxz) * progress;
            var cy = (self.B - (self.n - ys[i]) * uyz + self.scaleY.graphMin * uyz) * progress;
            if (i === 0)
                ctx.moveTo(cx, cy);
            else
                ctx.lineTo(cx, cy);
        }
        ctx.lineTo(closeX * progress, closeY * progress);
        ctx.closePath();
        ctx.fillStyle = colour;
        ctx.fill();
    }

    function drawZones(progress) {
        if (!options.filldangers)
            return;
        ctx.save();
        ctx.beginPath();
        ctx.rect(self.P, self.B - self.scaleY.top * self.uy, self.scaleX.top * self.ux, self.scaleY.top * self.uy);
        ctx.clip();
        if (colours.length === 3) {
            ctx.fillStyle = colours[1];
            ctx.fillRect(self.P, self.B - self.scaleY.top * self.uy, self.scaleX.top * self.ux, self.scaleY.top * self.uy);
        }
        if (risks.length > 0 && colours.length > 0) {
            polygon(risks[0], self.P, self.B, colours[0], progress);
            polygon(risks[risks.length - 1], self.P + self.n * self.ux * self.zx, self.B - self.n * self.uy * self.zy,
                    colours[colours.length - 1], progress);
        }
        ctx.restore();
    }

    function drawDiagonal() {
        if (!options.drawLineyx)
            return;
        var G = self.scaleY.graphMax;
        ctx.strokeStyle = options.lineyxColor;
        ctx.lineWidth = options.lineyxWidth;
        ctx.beginPath();
        ctx.moveTo(self.P + self.scaleX.graphMin * self.ux * self.zx, self.B + self.scaleY.graphMin * self.uy * self.zy);
        ctx.lineTo(self.P + G * self.ux * self.zx, self.B - G * self.uy * self.zy);
        ctx.stroke();
    }

    function paintDots(colour, width) {
        ctx.fillStyle = colour;
        ctx.strokeStyle = colour;
        ctx.lineWidth = width;
        ctx.fill();
        ctx.stroke();
    }

    // The drawn dots, in data order, for drawing and hit-testing.
    function placeDots() {
        dots.length = 0;
        for (var i = 0; i < points.length; ++i) {
            var point = points[i];
            var x = Common.toNumber(point.x);
            var y = Common.toNumber(point.y);
            if (point.name === HIDDEN || !Common.isNumber(x) || !Common.isNumber(y))
                continue;
            var at = self.position(x, y);
            dots.push({ "x": at.x, "y": at.y, "point": point });
        }
    }

    // Every dot in one path (the highlighted one on its own), then their names.
    function drawDots() {
        placeDots();
        var radius = options.pointDotRadius;
        ctx.beginPath();
        for (var i = 0; i < dots.length; ++i) {
            if (i === self.highlighted)
                continue;
            ctx.moveTo(dots[i].x + radius, dots[i].y);
            ctx.arc(dots[i].x, dots[i].y, radius, 0, 2 * Math.PI, false);
        }
        paintDots(options.pointsFillColor, options.pointDotStrokeWidth);
        var lit = dots[self.highlighted];
        if (lit) {
            ctx.beginPath();
            ctx.arc(lit.x, lit.y, radius, 0, 2 * Math.PI, false);
            paintDots(options.highlightedPointFillColor, options.pointDotStrokeWidth + 4);
        }
        ctx.fillStyle = "black";
        ctx.font = options.pointsFontSize + "px sans-serif";
        ctx.textAlign = "left";
        ctx.textBaseline = "middle";
        for (var d = 0; d < dots.length; ++d)
            ctx.fillText(String(dots[d].point.name), dots[d].x + 8, dots[d].y + 2);
    }

    // Long texts get a smaller font and are cut at a word, ending with "...".
    this.tooltipLayout = function(text) {
        var font = Common.tooltipFont(options.tooltipFontSize);
        ctx.font = options.pointsFontSize + "px sans-serif";
        if (ctx.measureText(text).width > TOOLTIP_WIDTH) {
            var words = text.split(" ");
            var kept = words[0];
            for (var i = 1; i < words.length; ++i) {
                if (ctx.measureText(kept + " " + words[i]).width < TOOLTIP_WIDTH) {
                    kept += " " + words[i];
                } else {
                    kept += "...";
                    break;
                }
            }
            text = kept;
            font = Common.tooltipFont(0.6 * options.tooltipFontSize);
        }
        return { "text": text, "font": font };
    };
}
