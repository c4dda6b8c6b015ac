#include "splice_block.h"

// No way to hand pages to a pipe here: every byte takes the write path.
std::uint64_t splice_block_repeatedly(int /*file_descriptor*/, std::string_view /*block*/,
                                      std::uint64_t /*times*/)
{
    return 0;
}
