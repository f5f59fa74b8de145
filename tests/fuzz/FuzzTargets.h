#pragma once

#include <cstddef>
#include <cstdint>

// Entry points of the fuzz harnesses of pasted and dropped payloads and of
// stored map rows. Each takes any bytes and returns 0; a fault aborts.
// tools/fuzz-payloads.sh builds each one as a libFuzzer program,
// tst_payloadfuzz replays the kept inputs through them.
int fuzzCellPayload(const uint8_t *data, size_t size);
int fuzzTreeDrag(const uint8_t *data, size_t size);
int fuzzBandDrop(const uint8_t *data, size_t size);
int fuzzStoredMap(const uint8_t *data, size_t size);

// The harnesses need a GUI application (fonts, items): one is made offscreen
// when the program has none.
void fuzzEnsureApplication();
