/*
 * Replaces the system calls with functions that follow scripts and record what they were asked to
 * do, all in one file-wide state. fake_system_calls() clears that state and returns the table of
 * functions; fake() gives access to the state. A test therefore has to ask for the table first and
 * write its scripts afterwards, because the reset discards earlier ones.
 */
#include "fake_system_calls.h"

#include <algorithm>
#include <cerrno>

#include "stream_character.h"

namespace {

fake_system state;

// Applies the next scripted answer to a transfer of `size` bytes: the count taken, or -1 with
// errno set.
long transfer(std::deque<scripted_answer>& script, int file_descriptor, const char* data,
              std::size_t size, std::string* also)
{
    // With no script left, the whole transfer is accepted.
    long taken = static_cast<long>(size);
    if (!script.empty()) {
        const scripted_answer answer = script.front();
        // Each call uses up one answer, including a failing one, which records no data.
        script.pop_front();
        if (answer.error_number != 0) {
            errno = answer.error_number;
            return -1;
        }
        // A negative accept sets no limit. With size 10 and accept 4, the first 4 bytes are
        // recorded and 4 is returned, a short write the caller has to continue.
        if (answer.accept >= 0) {
            taken = std::min(taken, answer.accept);
        }
    }
    state.arrived[file_descriptor].append(data, static_cast<std::size_t>(taken));
    if (also != nullptr) {
        also->append(data, static_cast<std::size_t>(taken));
    }
    return taken;
}

long fake_write(int file_descriptor, const char* data, std::size_t size)
{
    return transfer(state.writes, file_descriptor, data, size, nullptr);
}

long fake_splice(int file_descriptor, const char* data, std::size_t size)
{
    // Spliced bytes are recorded twice: in arrived along with the written ones, and in spliced on
    // their own.
    return transfer(state.splices, file_descriptor, data, size, &state.spliced[file_descriptor]);
}

int fake_read(std::FILE* input)
{
    if (!state.read_errors.empty()) {
        const int error_number = state.read_errors.front();
        state.read_errors.pop_front();
        // A 0 in the script lets this read go through to the stream, so an error can be placed
        // after several good reads.
        if (error_number != 0) {
            errno = error_number;
            return EOF;
        }
    }
    return stream_character(input);
}

bool fake_wait(int& waits)
{
    // Counted before the outcome is decided, so failed waits are included.
    ++waits;
    if (!state.waits_succeed) {
        errno = state.wait_error;
    }
    return state.waits_succeed;
}

bool fake_wait_to_read(std::FILE* /*input*/)
{
    return fake_wait(state.waits_to_read);
}

bool fake_wait_to_write(int /*file_descriptor*/)
{
    return fake_wait(state.waits_to_write);
}

int fake_close(int file_descriptor)
{
    // Recorded even when the close is scripted to fail.
    state.closed.push_back(file_descriptor);
    if (state.close_error != 0) {
        errno = state.close_error;
        return -1;
    }
    return 0;
}

char* fake_lasting_pages(std::size_t size)
{
    // The buffer is held in state.pages, so it belongs to the state and not to the caller.
    return state.pages.emplace_back(size).data();
}

long fake_pipe_capacity(int /*file_descriptor*/)
{
    return state.pipe_capacity;
}

long fake_largest_pipe_capacity()
{
    return state.largest_pipe_capacity;
}

long fake_set_pipe_capacity(int /*file_descriptor*/, long size)
{
    state.pipe_capacity_requests.push_back(size);
    // The capacity never shrinks: at 65536, a request for 4096 is recorded but 65536 is returned.
    state.pipe_capacity = std::max(state.pipe_capacity, size);
    return state.pipe_capacity;
}

}  // namespace

fake_system& fake()
{
    return state;
}

const system_calls& fake_system_calls()
{
    state = fake_system{};
    static constexpr system_calls calls{
        .write_some = fake_write,
        .read_character = fake_read,
        .unread_character = unread_stream_character,
        .wait_until_readable = fake_wait_to_read,
        .wait_until_writable = fake_wait_to_write,
        .close_descriptor = fake_close,
        .splice_some = fake_splice,
        .lasting_pages = fake_lasting_pages,
        .pipe_capacity = fake_pipe_capacity,
        .largest_pipe_capacity = fake_largest_pipe_capacity,
        .set_pipe_capacity = fake_set_pipe_capacity,
    };
    return calls;
}
