.pragma library

// Helpers shared by the QML tables.

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value));
}
