// A stream that holds the given bytes, for the tests of the reading.
#pragma once

#include <cstdio>
#include <string>

// fmemopen of zero bytes is refused by some C libraries; a tmpfile serves for all.
inline std::FILE* stream_of(const std::string& bytes)
{
    std::FILE* stream = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::rewind(stream);
    return stream;
}
