#include <emscripten.h>

#include <cerrno>

#include "io_calls.h"
#include "system_calls.h"

// The programs in a web page: what they write goes to the page's console, what they read comes
// from the lines typed there, and the repeating tail goes to the page by reference, one call per
// tail block, as it goes to a pipe on Linux. The page (index.html) supplies the Module functions
// called here.
//
// The page stays responsive: the input arrives in chunks of up to input_chunk bytes (one wait
// each, however long a pasted line), and a run that writes for longer than a frame gives the
// page's event loop a turn before it goes on.

namespace {

// clang-format off: JavaScript, which clang-format would split (=== into == =)
// NOLINTBEGIN: the macros define JavaScript functions
EM_JS(void, page_write, (int file_descriptor, const char* data, int size),
      { Module.page_write(file_descriptor, HEAPU8.subarray(data, data + size)); });

EM_ASYNC_JS(int, page_read, (unsigned char* data, int capacity), {
    const bytes = await Module.page_read(capacity);
    HEAPU8.set(bytes, data);
    return bytes.length;
});

EM_ASYNC_JS(void, page_turn, (), { await Module.page_turn(); });

EM_JS(void, page_repeat_block, (const char* data, int size),
      { Module.page_repeat_block(data, HEAPU8.subarray(data, data + size)); });
// NOLINTEND
// clang-format on

// A turn for the page's event loop once the run has kept it waiting this long: well within the
// 100 ms after which a browser calls a task long.
constexpr double longest_stretch_milliseconds = 10.0;

void give_the_page_a_turn_when_due()
{
    static double stretch_start = emscripten_get_now();
    if (emscripten_get_now() - stretch_start >= longest_stretch_milliseconds) {
        page_turn();
        stretch_start = emscripten_get_now();
    }
}

// The console takes every byte at once; writes larger than an int are cut into pieces.
constexpr std::size_t largest_piece = std::size_t{1} << 30U;

long write_to_page(int file_descriptor, const char* data, std::size_t size)
{
    const std::size_t piece = size < largest_piece ? size : largest_piece;
    page_write(file_descriptor, data, static_cast<int>(piece));
    give_the_page_a_turn_when_due();
    return static_cast<long>(piece);
}

// The typed bytes not yet read, and the one byte the reader may push back (always the byte it
// read last, so it goes back where it came from).
constexpr int input_chunk = 1 << 16;

struct page_input {
    unsigned char bytes[input_chunk];
    int next = 0;
    int end = 0;
};

page_input& typed_input()
{
    static page_input input;
    return input;
}

// The next byte typed into the page; the program waits (without blocking the page) until the
// user has sent a line. The page's input never ends.
int character_from_page(std::FILE* /*input*/)
{
    errno = 0;
    page_input& input = typed_input();
    // A read that brought nothing is made again: the page's input has no end.
    while (input.next >= input.end) {
        input.end = page_read(input.bytes, input_chunk);
        input.next = 0;
    }
    return input.bytes[input.next++];
}

void character_back_to_page(std::FILE* /*input*/, int character)
{
    page_input& input = typed_input();
    if (character >= 0 && input.next > 0) {
        input.bytes[--input.next] = static_cast<unsigned char>(character);
    }
}

// The console stays open for the next run.
int console_stays_open(int /*file_descriptor*/)
{
    return 0;
}

// The whole block at each call: the page counts its lines and keeps the last of them.
long repeat_block_on_page(int /*file_descriptor*/, const char* data, std::size_t size)
{
    page_repeat_block(data, static_cast<int>(size));
    give_the_page_a_turn_when_due();
    return static_cast<long>(size);
}

// The block stays where it is for the rest of the run, so the page may keep its text by address.
char* block_pages(std::size_t size)
{
    return new char[size];  // NOLINT(cppcoreguidelines-owning-memory): lives as long as the page
}

// The page takes a block of any size: as a pipe that holds it whole.
constexpr long page_capacity = 1L << 30U;

long capacity_of_page(int file_descriptor)
{
    return file_descriptor == 1 ? page_capacity : -1;
}

long no_larger_capacity()
{
    return page_capacity;
}

long capacity_unchanged(int /*file_descriptor*/, long /*size*/)
{
    return page_capacity;
}

}  // namespace

const system_calls& platform_system_calls()
{
    static constexpr system_calls calls{
        .write_some = write_to_page,
        .read_character = character_from_page,
        .unread_character = character_back_to_page,
        .wait_until_readable = wait_until_readable,
        .wait_until_writable = wait_until_writable,
        .close_descriptor = console_stays_open,
        .splice_some = repeat_block_on_page,
        .lasting_pages = block_pages,
        .pipe_capacity = capacity_of_page,
        .largest_pipe_capacity = no_larger_capacity,
        .set_pipe_capacity = capacity_unchanged,
    };
    return calls;
}

void let_oversized_writes_fail() {}

void write_as_a_stream(int /*file_descriptor*/) {}
