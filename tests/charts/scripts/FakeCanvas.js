.pragma library

// A canvas and 2D context that record what a chart writes, with text widths
// chosen by the test (7 pixels a character unless told otherwise).
function canvas(width, height) {
    return { "width": width, "height": height, "repaints": 0,
             "requestPaint": function() { this.repaints += 1; } };
}

function context(widthOf) {
    var ctx = { "font": "", "texts": [], "points": [] };
    var record = function(x, y) { ctx.points.push(x, y); };
    var names = ["clearRect", "beginPath", "closePath", "fill", "stroke", "save", "restore", "rotate", "clip"];
    for (var i = 0; i < names.length; ++i)
        ctx[names[i]] = function() {};
    ctx.moveTo = record;
    ctx.lineTo = record;
    ctx.translate = record;
    ctx.arc = function(x, y) { record(x, y); };
    ctx.rect = function(x, y, w, h) { record(x, y); record(w, h); };
    ctx.fillRect = ctx.rect;
    ctx.quadraticCurveTo = function(a, b, x, y) { record(a, b); record(x, y); };
    ctx.measureText = function(text) {
        return { "width": widthOf ? widthOf(String(text), ctx.font) : String(text).length * 7 };
    };
    ctx.fillText = function(text, x, y) {
        ctx.texts.push({ "text": String(text), "x": x, "y": y, "font": ctx.font, "align": ctx.textAlign });
        record(x, y);
    };
    return ctx;
}

function textsOf(ctx) {
    var list = [];
    for (var i = 0; i < ctx.texts.length; ++i)
        list.push(ctx.texts[i].text);
    return list;
}

function findText(ctx, text) {
    for (var i = 0; i < ctx.texts.length; ++i)
        if (ctx.texts[i].text === text)
            return ctx.texts[i];
    return null;
}

// Every coordinate the chart passed to the context is a finite number.
function allFinite(ctx) {
    for (var i = 0; i < ctx.points.length; ++i)
        if (typeof ctx.points[i] !== "number" || !isFinite(ctx.points[i]))
            return false;
    return true;
}
