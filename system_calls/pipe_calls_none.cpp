#include <cerrno>

#include "pipe_calls.h"

// No way to hand pages to a pipe here: the write path carries every byte.

long splice_some(int /*file_descriptor*/, const char* /*data*/, std::size_t /*size*/)
{
    errno = ENOSYS;
    return -1;
}

char* lasting_pages(std::size_t /*size*/)
{
    return nullptr;
}

long pipe_capacity(int /*file_descriptor*/)
{
    return -1;
}

long largest_pipe_capacity()
{
    return -1;
}

long set_pipe_capacity(int /*file_descriptor*/, long /*size*/)
{
    errno = ENOSYS;
    return -1;
}
