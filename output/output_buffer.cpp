#include "output_buffer.h"

#include <algorithm>
#include <cassert>
#include <cerrno>

#include "error_reason.h"
#include "would_block.h"

bool mark_failed(output_buffer& output, int error_number)
{
    output.failed = true;
    output.error_number = error_number;
    return false;
}

bool write_all(output_buffer& output, const char* data, std::size_t size)
{
    if (output.failed) {
        return false;
    }
    while (size > 0) {
        const long written = output.calls->write_some(output.file_descriptor, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A descriptor in non-blocking mode (a terminal or pipe some other program set so) is
        // only not ready yet: wait for it, as a blocking write would.
        if (written < 0 && would_block(errno)) {
            if (output.calls->wait_until_writable(output.file_descriptor)) {
                continue;
            }
            return mark_failed(output, failed_wait(errno));
        }
        if (written <= 0) {
            return mark_failed(output, written < 0 ? errno : EIO);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
output_buffer make_output_buffer(const system_calls& calls, int file_descriptor,
                                 std::size_t capacity)
{
    return output_buffer{
        &calls, file_descriptor, allocate_array<char>(capacity), capacity, 0, false, 0};
}

bool close_output(output_buffer& output)
{
    if (!flush_output(output)) {
        return false;
    }
    // Some file systems (network, quota) report a failed write only when the file is closed.
    // EINTR is no such failure: the descriptor is closed all the same (Linux, and POSIX leaves
    // it open to the system), and closing it again could close another.
    if (output.calls->close_descriptor(output.file_descriptor) != 0 && errno != EINTR) {
        return mark_failed(output, errno);
    }
    return true;
}

bool flush_output(output_buffer& output)
{
    const bool written = write_all(output, output.storage.get(), output.used);
    output.used = 0;
    return written;
}

bool append_output(output_buffer& output, std::string_view bytes)
{
    if (output.capacity - output.used < bytes.size()) {
        if (!flush_output(output)) {
            return false;
        }
        if (bytes.size() > output.capacity) {
            return write_all(output, bytes.data(), bytes.size());
        }
    }
    std::copy(bytes.begin(), bytes.end(), output.storage.get() + output.used);
    output.used += bytes.size();
    return !output.failed;
}

bool flush_and_write(output_buffer& output, std::string_view bytes)
{
    return flush_output(output) && write_all(output, bytes.data(), bytes.size());
}

char* reserve_output(output_buffer& output, std::size_t size)
{
    assert(size <= output.capacity && "a reservation beyond the buffer's capacity");
    if (output.capacity - output.used < size && !flush_output(output)) {
        return nullptr;
    }
    return output.failed ? nullptr : output.storage.get() + output.used;
}
