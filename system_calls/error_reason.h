#pragma once

#include <string>

// Why a read or a write failed, in German plain ASCII: the usual causes in words, any other by
// its error number (the system's own text would be English). A negative number is a channel
// that was not ready and could not be waited for (see failed_wait).
std::string error_reason(int error_number);

// What a read or write keeps as its error when its channel was not ready (O_NONBLOCK) and the
// wait for it failed: the wait's own error number, negated, so that the message names the wait
// and its reason instead of passing the wait's reason off as the transfer's.
constexpr int failed_wait(int wait_error_number)
{
    return -wait_error_number;
}
