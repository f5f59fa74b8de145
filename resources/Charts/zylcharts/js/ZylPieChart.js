.pragma library
.import "ZylCommonCharts.js" as Common

// The pie kind: slices from twelve o'clock clockwise, each with its share as a label.

var defaults = {
    "segmentShowStroke": true,
    "segmentStrokeColor": "#fff",
    "segmentStrokeWidth": 2,
    "animation": true,
    "animationSteps": 100,
    "animateRotate": true,
    "animateScale": false,
    "onAnimationComplete": null,
    "tooltipFontSize": 11,
    "scaleFontSize": 13,
    "tooltipFillColor": "#4D4136",
    "tooltipTextColor": "#D2D2D2"
};

var PieChart = Common.chartKind("pie", PieObject, defaults);

function PieObject(canvas, ctx, data, options) {
    var self = this;
    var datasets = Common.listOf(data, "datasets");
    var radius = Math.min(canvas.height / 2, canvas.width / 2) - 5;
    var centreX = canvas.width / 2;
    var centreY = canvas.height / 2;
    var slices = [];

    this.options = options;
    this.total = 0;
    this.radius = radius;
    this.centre = { "x": centreX, "y": centreY };
    this.slices = slices;

    this.init = function() {
        var total = 0;
        for (var i = 0; i < datasets.length; ++i) {
            var value = Common.toNumber(datasets[i].value);
            if (Common.isNumber(value))
                total += value;
        }
        self.total = total;
    };

    // "C2: 36 %": the share of the final total, halves rounded up.
    this.labelText = function(index) {
        var share = Common.toNumber(datasets[index].value) / self.total * 100;
        return String(datasets[index].name) + ": " + Math.floor(share + 0.5) + " %";
    };

    this.draw = function(progress) {
        ctx.clearRect(0, 0, canvas.width, canvas.height);
        slices.length = 0;
        // Every share is undefined: nothing to draw.
        if (!(self.total > 0) || radius <= 0)
            return;
        var rotate = (options.animation && options.animateRotate) ? progress : 1;
        var scale = options.animateScale ? progress : 1;
        var start = -Math.PI / 2;
        for (var i = 0; i < datasets.length; ++i) {
            var value = Common.toNumber(datasets[i].value);
            var sweep = Common.isNumber(value) ? rotate * (value / self.total) * 2 * Math.PI : 0;
            ctx.beginPath();
            ctx.arc(centreX, centreY, scale * radius, start, start + sweep, false);
            ctx.lineTo(centreX, centreY);
            ctx.closePath();
            ctx.fillStyle = datasets[i].color;
            ctx.fill();
            if (options.segmentShowStroke) {
                ctx.lineWidth = options.segmentStrokeWidth;
                ctx.strokeStyle = options.segmentStrokeColor;
                ctx.lineJoin = "round";
                ctx.stroke();
            }
            slices.push({ "start": start, "end": start + sweep });
            start += sweep;
        }
        drawLabels();
    };

    // Labels sit half the radius out on each slice's bisector.
    function drawLabels() {
        ctx.font = Common.tooltipFont(options.tooltipFontSize);
        ctx.textAlign = "left";
        ctx.textBaseline = "alphabetic";
        for (var i = 0; i < slices.length; ++i) {
            var middle = (slices[i].start + slices[i].end) / 2;
            var x = centreX + Math.cos(middle) * radius / 2;
            var y = centreY + Math.sin(middle) * radius / 2;
            var text = self.labelText(i);
            var w = ctx.measureText(text.substring(0, text.length - 2)).width;
            var h = 1.5 * options.tooltipFontSize;
            // The box keeps room for the " %" suffix, also in a large font.
            var right = Math.max(x + w / 2 + 20, x - w / 2 + ctx.measureText(text).width + 8);
            ctx.fillStyle = options.tooltipFillColor;
            Common.roundedRect(ctx, x - w / 2 - 8, y - h / 2 - 5, right, y + h / 2 + 5, 8);
            ctx.fill();
            ctx.fillStyle = options.tooltipTextColor;
            ctx.fillText(text, x - w / 2, y + 5);
        }
    }

    // No page hovers a pie: the hook only draws the labels again.
    this.detectCollision = function(x, y) {
        drawLabels();
    };
}
