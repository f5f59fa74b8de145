.pragma library

// Shared constants of every QML page: scale, font sizes and colours.

var constants = {
    "scale": 1.05,
    "titleFontSize": 21,
    "subTitleFontSize": 17,
    "normalFontSize": 13,
    "headerFontSize": 14,
    "heightTableCell": 35,
    "heightHeaderTable": 40,
    "colors": {
        "greyblack": "#1A1A1A",
        "alternateRowColor0": Qt.rgba(0.16862745, 0.560784313, 0.6980392, 0.1),
        "alternateRowColor1": Qt.rgba(0.0588, 0.431372, 0.5921, 0.2),
        "grey100": "#646464",
        "grey120": "#787878",
        "white150": "#969696",
        "white180": "#B4B4B4",
        "white200": "#C8C8C8",
        "white220": "#DCDCDC",
        "white230": "#E6E6E6",
        "white240": "#F0F0F0",
        "white245": "#F5F5F5",
        "grey80": "#505050",
        "grey50": "#323232",
        "clearBlue": "#777E90",
        "darkBlue": "#313644",
        "brightBlue": "#428BCA",
        "darkRed": "#A10309"
    }
};

var colorHazardousSituation = {
    "null": "white",
    "s0": "#ADADAD",
    "s1": "#C8368D",
    "s2": "#36C3C8",
    "s10": "#FF00A9"
};

var colorWin8 = {
    "teal": "#008299",
    "blue": "#2672EC",
    "purple": "#8C0095",
    "dark_Purple": "#5133AB",
    "red": "#AC193D",
    "orange": "#D24726",
    "green": "#008A00",
    "sky_Blue": "#094AB2"
};

// The size unit of every page: pages pass their context property
// contentScaleFactor, which is undefined outside the main window.
function dp(value, contentScaleFactor) {
    var factor = (contentScaleFactor === undefined || contentScaleFactor === null) ? 1 : contentScaleFactor;
    return factor * value * constants.scale;
}
