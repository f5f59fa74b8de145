#pragma once

#include <cstddef>
#include <cstdint>

// Entry points of the fuzz harnesses of pasted and dropped payloads, of
// stored map rows and of project files. Each takes any bytes and returns 0;
// a fault aborts. tools/fuzz-payloads.sh builds each one as a libFuzzer
// program, tst_payloadfuzz replays the kept inputs through them.
int fuzzCellPayload(const uint8_t *data, size_t size);
int fuzzTreeDrag(const uint8_t *data, size_t size);
int fuzzBandDrop(const uint8_t *data, size_t size);
int fuzzStoredMap(const uint8_t *data, size_t size);
int fuzzProjectFile(const uint8_t *data, size_t size);

// The harnesses need a GUI application (fonts, items): one is made offscreen
// when the program has none.
void fuzzEnsureApplication();

// The analysis of the harnesses' store, made once in a temporary SQLite
// file and current. Its folder becomes the working directory: a corpus
// named by a relative path is no longer found (tools/fuzz-payloads.sh names
// it whole).
int fuzzStoreAnalyse();

// Delivers what an input left queued, as the program's event loop would
// between two user actions: without it, queued calls and deferred deletes
// pile up from one input to the next.
void fuzzDeliverEvents();

// The choices an input makes before its payload: where it pastes or drops,
// on what. Past the end, zero.
class FuzzChoices
{
public:
    FuzzChoices(const uint8_t *&data, size_t &size, size_t count)
        : m_data(data)
        , m_count(count < size ? count : size)
    {
        data += m_count;
        size -= m_count;
    }

    // The next choice among `among` (at least 1).
    int next(int among) { return m_at < m_count ? int(m_data[m_at++] % unsigned(among)) : (++m_at, 0); }

private:
    const uint8_t *m_data;
    size_t m_count;
    size_t m_at = 0;
};

// Fails the input: a fault a sanitizer would not see.
[[noreturn]] void fuzzFail(const char *why);
