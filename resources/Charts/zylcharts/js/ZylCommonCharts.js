.pragma library

// The chart-type codes that pages put in ZylCharts.chartType, and the helpers
// shared by the chart kinds. Names and values on the charts are user data:
// they are only ever measured and written as text.

var ChartType = {
    "BAR": 1,
    "PIE": 2,
    "RADAR": 3,
    "RADARFILL": 4,
    "FARMER": 5,
    "ALLOC": 6,
    "FARMERLINE": 7,
    "RADARTINYLINE": 8,
    "RADARTINYLINEFIN1": 9,
    "RADARTINYLINEFIN2": 10,
    "RADARFILLWITHPAINTBACKGROUND": 11
};

// A shallow copy of the defaults in which every key of the options replaces the default.
function mergeOptions(defaults, options) {
    var merged = {};
    var key;
    for (key in defaults)
        merged[key] = defaults[key];
    if (options) {
        for (key in options)
            merged[key] = options[key];
    }
    return merged;
}

// The entry of a chart kind: `new Kind(canvas, context).<method>(data, options)`
// makes the kind's chart object, its options laid over the kind's defaults.
function chartKind(method, ChartObject, defaults) {
    return function(canvas, context) {
        this[method] = function(data, options) {
            return new ChartObject(canvas, context, data, mergeOptions(defaults, options));
        };
    };
}

// One list of the chart data, empty where the data has none.
function listOf(data, key) {
    return (data && data[key]) ? data[key] : [];
}

// What every chart object that answers the pointer starts with: its options,
// nothing lit, no tooltip, and `detectCollision(x, y)`. That lights the first
// of `items` that `under(item, x, y)` finds below the pointer and gives it the
// tooltip `tooltipOf(item, y)` makes; below none, nothing is lit. The canvas
// paints again either way.
function answerPointer(chart, canvas, options, items, under, tooltipOf) {
    chart.options = options;
    chart.highlighted = -1;
    chart.tooltip = null;
    chart.detectCollision = function(x, y) {
        var hit = -1;
        for (var k = 0; k < items.length; ++k) {
            if (under(items[k], x, y)) {
                hit = k;
                break;
            }
        }
        if (hit < 0) {
            chart.highlighted = -1;
            chart.tooltip = null;
        } else if (hit !== chart.highlighted || !chart.tooltip) {
            chart.highlighted = hit;
            chart.tooltip = tooltipOf(items[hit], y);
        }
        canvas.requestPaint();
    };
}

// The pointer over bars: the lit bar's tooltip stands over its middle, at
// the pointer's height.
function answerBarPointer(chart, canvas, options, bars) {
    answerPointer(chart, canvas, options, bars, inRect, function(bar, y) {
        return { "x": (bar.left + bar.right) / 2, "y": y, "text": chart.tooltipText(bar.value) };
    });
}

// A hit test for dots: closer to the pointer than `reach`.
function withinReach(reach) {
    return function(dot, x, y) {
        var dx = x - dot.x;
        var dy = y - dot.y;
        return Math.sqrt(dx * dx + dy * dy) < reach;
    };
}

// The tooltip: a rounded box `look.halfHeight` above and below its point, 8
// pixels wider than the text each side, the text centred in it on
// `look.baseline`, `look.drop` below the point. A tooltip that carries its own
// font is written in it; `look.fitWidth` passes the text's width on to fillText.
function drawTooltip(ctx, options, tooltip, look) {
    if (!tooltip)
        return;
    ctx.font = tooltip.font !== undefined ? tooltip.font : tooltipFont(options.tooltipFontSize);
    var w = ctx.measureText(tooltip.text).width;
    ctx.fillStyle = options.tooltipFillColor;
    roundedRect(ctx, tooltip.x - w / 2 - 8, tooltip.y - look.halfHeight, tooltip.x + w / 2 + 8,
                tooltip.y + look.halfHeight, 8);
    ctx.fill();
    ctx.fillStyle = options.tooltipTextColor;
    ctx.textAlign = "center";
    ctx.textBaseline = look.baseline;
    if (look.fitWidth)
        ctx.fillText(tooltip.text, tooltip.x, tooltip.y + look.drop, w);
    else
        ctx.fillText(tooltip.text, tooltip.x, tooltip.y + look.drop);
}

// The category labels under a bar plot in the scale font: the widest, how far
// they are turned, and the height they take below the plot.
function labelBand(ctx, options, labels, width) {
    ctx.font = scaleFont(options);
    var widest = Math.max(1, widestText(ctx, labels));
    var rotation = labelRotation(width, labels.length, widest);
    var room = options.scaleFontSize;
    if (rotation === 90)
        room = widest;
    else if (rotation === 45)
        room = Math.sin(Math.PI / 4) * widest;
    return { "widest": widest, "rotation": rotation, "room": room };
}

// Fills the bar path just drawn, and outlines it when the options say so.
function paintBar(ctx, options, fill, stroke) {
    ctx.fillStyle = fill;
    ctx.fill();
    if (options.barShowStroke) {
        ctx.lineWidth = options.barStrokeWidth;
        ctx.strokeStyle = stroke;
        ctx.stroke();
    }
}

// The label template: plain text replacement of "<%=value%>", nothing evaluated.
function fillTemplate(template, valueText) {
    return String(template).split("<%=value%>").join(String(valueText));
}

// Numbers and numeric texts as numbers; anything else as NaN.
function toNumber(value) {
    if (typeof value === "number")
        return value;
    if (typeof value === "string" && value.trim() !== "")
        return Number(value);
    return NaN;
}

function isNumber(value) {
    return typeof value === "number" && isFinite(value);
}

function decimalPlaces(step) {
    if (step % 1 === 0)
        return 0;
    var text = String(step);
    var exponent = text.indexOf("e-");
    if (exponent >= 0)
        return parseInt(text.substring(exponent + 2), 10) + (text.indexOf(".") >= 0 ? text.indexOf("e") - text.indexOf(".") - 1 : 0);
    return text.length - text.indexOf(".") - 1;
}

// Smallest and largest numeric value over the "data" of every dataset.
function dataBounds(datasets) {
    var bounds = { "min": Infinity, "max": -Infinity, "count": 0 };
    for (var i = 0; i < datasets.length; ++i) {
        var data = datasets[i].data || [];
        for (var j = 0; j < data.length; ++j) {
            var value = toNumber(data[j]);
            if (!isNumber(value))
                continue;
            bounds.min = Math.min(bounds.min, value);
            bounds.max = Math.max(bounds.max, value);
            ++bounds.count;
        }
    }
    if (bounds.count === 0) {
        bounds.min = 0;
        bounds.max = 0;
    }
    return bounds;
}

// The automatic linear scale: steps of a power of ten from graphMin, ending at
// the first whole step at or above the maximum, so every value lies inside it.
// A zero range (every value equal) gets a one-step scale ending at the value.
function magnitude(value) {
    return Math.floor(Math.log(value) / Math.LN10 + 1e-12);
}

function linearScale(min, max) {
    var range = max - min;
    var step;
    var graphMin;
    var graphMax;
    if (!(range > 0)) {
        step = max === 0 ? 1 : Math.pow(10, magnitude(Math.abs(max)));
        graphMax = Math.ceil(max / step - 1e-9) * step;
        if (graphMax === 0)
            graphMax = step;
        graphMin = graphMax - step;
    } else {
        step = Math.pow(10, magnitude(range));
        graphMin = Math.floor(min / step + 1e-9) * step;
        graphMax = Math.ceil(max / step - 1e-9) * step;
    }
    var steps = Math.max(1, Math.round((graphMax - graphMin) / step));
    return { "steps": steps, "stepValue": step, "graphMin": graphMin };
}

// Labels 1 .. steps of a scale, written with as many decimals as the step has.
function scaleLabels(template, scale, exponentialOutside) {
    var labels = [];
    var decimals = decimalPlaces(scale.stepValue);
    for (var i = 1; i <= scale.steps; ++i) {
        var value = scale.graphMin + i * scale.stepValue;
        var text = value.toFixed(decimals);
        if (exponentialOutside && (Math.abs(value) > 10000 || (value !== 0 && Math.abs(value) < 0.0001)))
            text = value.toExponential();
        labels.push(fillTemplate(template, text));
    }
    return labels;
}

// Pixel distance of a value from the axis or the centre, kept inside the scale.
function valueDistance(value, scale, hop) {
    var outer = scale.steps * scale.stepValue;
    var fraction = (value - scale.graphMin) / outer;
    fraction = Math.max(0, Math.min(1, fraction));
    return fraction * scale.steps * hop;
}

// Tooltip text of a bar or radar value: exponential outside [0.0001, 10000],
// a text with a decimal point rewritten with the given number of decimals.
function tooltipText(value, decimals, roundFirst) {
    var number = toNumber(value);
    var text;
    if (number > 10000 || number < 0.0001)
        text = number.toExponential(3);
    else
        text = typeof value === "string" ? value.trim() : String(value);
    if (text.indexOf(".") >= 0) {
        var denoted = Number(text);
        if (roundFirst)
            denoted = Math.round(denoted * 100) / 100;
        text = denoted.toFixed(decimals);
    }
    return text;
}

function roundedRect(ctx, left, top, right, bottom, radius) {
    ctx.beginPath();
    ctx.moveTo(left + radius, top);
    ctx.lineTo(right - radius, top);
    ctx.quadraticCurveTo(right, top, right, top + radius);
    ctx.lineTo(right, bottom - radius);
    ctx.quadraticCurveTo(right, bottom, right - radius, bottom);
    ctx.lineTo(left + radius, bottom);
    ctx.quadraticCurveTo(left, bottom, left, bottom - radius);
    ctx.lineTo(left, top + radius);
    ctx.quadraticCurveTo(left, top, left + radius, top);
    ctx.closePath();
}

function widestText(ctx, texts) {
    var widest = 0;
    for (var i = 0; i < texts.length; ++i)
        widest = Math.max(widest, ctx.measureText(String(texts[i])).width);
    return widest;
}

// How category labels are turned when they do not fit under their group: 0, 45 or 90 degrees.
function labelRotation(width, count, widest) {
    var perLabel = width / Math.max(1, count);
    if (perLabel < widest)
        return perLabel < Math.cos(Math.PI / 4) * widest ? 90 : 45;
    return 0;
}

function scaleFont(options) {
    return options.scaleFontStyle + " " + options.scaleFontSize + "px " + options.scaleFontFamily;
}

function tooltipFont(size) {
    return "bold " + size + "pt sans-serif";
}

function inRect(rect, x, y) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

// A picture of what `paint` draws on a cleared canvas, kept by the canvas in
// its `chartLayers` under `name` and used again while the canvas size and
// `inputs` (everything the painting reads) stay the same. Outlining the glyphs
// of labels and names is the dearest part of a chart, and every animation step
// builds a new chart object that draws the same scale and names again: the
// parts that the progress does not move are drawn once. Null when the canvas
// keeps no layers or cannot read its pixels back; the caller then paints them.
function keptLayer(canvas, ctx, name, inputs, paint) {
    var layers = canvas.chartLayers;
    if (!layers || typeof ctx.getImageData !== "function")
        return null;
    var key = JSON.stringify([canvas.width, canvas.height, inputs], keepNonFinite);
    var kept = layers[name];
    if (kept && kept.key === key)
        return kept.image;
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    paint();
    var image = ctx.getImageData(0, 0, canvas.width, canvas.height);
    // On a high-density screen the pixels read back outnumber the canvas
    // units, and are not drawn back one for one: such a canvas paints in full.
    if (!image || !(Math.abs(image.width - canvas.width) < 1 && Math.abs(image.height - canvas.height) < 1)) {
        delete layers[name];
        return null;
    }
    layers[name] = { "key": key, "image": image };
    return image;
}

// JSON writes NaN and the infinities all as null; a key must tell them apart.
function keepNonFinite(key, value) {
    return typeof value === "number" && !isFinite(value) ? String(value) : value;
}

// The kept picture, pixel for pixel where it was read.
function drawLayer(ctx, image) {
    ctx.drawImage(image, 0, 0);
}

// A cleared canvas with what `paint` draws on it: the kept picture where
// there is one (see keptLayer), else painted anew.
function drawKept(canvas, ctx, name, inputs, paint) {
    var layer = keptLayer(canvas, ctx, name, inputs, paint);
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    if (layer)
        drawLayer(ctx, layer);
    else
        paint();
}
