/*
 * Gathers the linked platform's functions into one constant table, so that callers reach them
 * through pointers a test can replace.
 */
#include "system_calls.h"

#include "io_calls.h"
#include "pipe_calls.h"
#include "stream_character.h"

const system_calls& platform_system_calls()
{
    // Static, so the returned reference stays valid; the initialisers must keep the order of the
    // struct's members.
    static constexpr system_calls calls{
        .write_some = write_some,
        .read_character = stream_character,
        .unread_character = unread_stream_character,
        .wait_until_readable = wait_until_readable,
        .wait_until_writable = wait_until_writable,
        .close_descriptor = close_descriptor,
        .splice_some = splice_some,
        .lasting_pages = lasting_pages,
        .pipe_capacity = pipe_capacity,
        .largest_pipe_capacity = largest_pipe_capacity,
        .set_pipe_capacity = set_pipe_capacity,
    };
    return calls;
}
