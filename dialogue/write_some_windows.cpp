#include <io.h>

#include <algorithm>
#include <climits>

#include "write_some.h"

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // _write takes an unsigned int count; text mode may double every byte, so at most half.
    const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX / 2));
    return _write(file_descriptor, data, chunk);
}
