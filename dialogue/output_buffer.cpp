/*
 * Collects output in a fixed-size buffer and writes it to a descriptor when space runs out or a
 * flush is asked for. The first failure sets failed, which stops later writes, and keeps its error
 * number.
 */
#include "output_buffer.h"

#include <algorithm>
#include <cerrno>

#include "write_some.h"

namespace {

// Writes all bytes, resuming after partial writes and interrupted calls.
bool write_all(output_buffer& output, const char* data, std::size_t size)
{
    if (output.failed) {
        return false;
    }
    while (size > 0) {
        const long written = write_some(output.file_descriptor, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of no bytes counts as a failure too, with EIO as its reason; retrying could loop
        // forever.
        if (written <= 0) {
            output.failed = true;
            output.error_number = written < 0 ? errno : EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

output_buffer make_output_buffer(int file_descriptor, std::size_t capacity)
{
    return output_buffer{file_descriptor, std::vector<char>(capacity), 0, false, 0};
}

bool flush_output(output_buffer& output)
{
    const bool written = write_all(output, output.storage.data(), output.used);
    // Emptied even after a failure: the unwritten bytes are dropped.
    output.used = 0;
    return written;
}

bool append_output(output_buffer& output, std::string_view bytes)
{
    if (output.storage.size() - output.used < bytes.size()) {
        if (!flush_output(output)) {
            return false;
        }
        // Larger than the whole buffer: written directly, after the flush above so that the order
        // holds.
        if (bytes.size() > output.storage.size()) {
            return write_all(output, bytes.data(), bytes.size());
        }
    }
    std::copy(bytes.begin(), bytes.end(), output.storage.data() + output.used);
    output.used += bytes.size();
    return !output.failed;
}

bool flush_and_write(output_buffer& output, std::string_view bytes)
{
    return flush_output(output) && write_all(output, bytes.data(), bytes.size());
}

// Returns where the caller may write, without advancing used. The size must not exceed the
// capacity, since a flush is all that makes room.
char* reserve_output(output_buffer& output, std::size_t size)
{
    if (output.storage.size() - output.used < size && !flush_output(output)) {
        return nullptr;
    }
    return output.failed ? nullptr : output.storage.data() + output.used;
}
