#pragma once

#include <cstdio>
#include <string>

#include "system_calls.h"

// The rest of an unusable item, for a message: the characters up to the next white space or the
// end of input, at most `limit` of them, "..." when the item goes on. Consumes what it shows and
// leaves the white space unread, so that what remains of the line is still there to discard.
std::string rest_of_item(const system_calls& calls, std::FILE* input, std::size_t limit);
