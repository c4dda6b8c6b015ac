#include "repeating_tail.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "splice_tail_block.h"

namespace {

// Writes the tail block `times` times after what is buffered: handed to a pipe by reference where
// the platform can, by write(2) from the first byte that did not go through that way.
bool write_tail_block(output_buffer& output, std::string_view block, std::uint64_t times)
{
    if (!flush_output(output)) {
        return false;
    }
    const std::uint64_t spliced =
        splice_tail_block(*output.calls, output.file_descriptor, block, times);
    std::uint64_t blocks_done = spliced / block.size();
    const std::size_t partial = spliced % block.size();
    if (partial != 0) {
        if (!flush_and_write(output, block.substr(partial))) {
            return false;
        }
        ++blocks_done;
    }
    for (; blocks_done < times; ++blocks_done) {
        if (!flush_and_write(output, block)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool write_repeating_tail(output_buffer& output, step_function step, float current,
                          std::uint64_t period, std::int64_t remaining)
{
    if (remaining <= 0) {
        return !output.failed;
    }
    const malloc_array<char> block = allocate_array<char>(tail_block_capacity);
    // The end of each line of the period in the block.
    const malloc_array<std::size_t> line_ends = allocate_array<std::size_t>(period);
    if (block == nullptr || line_ends == nullptr) {
        return mark_failed(output, ENOMEM);
    }
    std::size_t period_bytes = 0;
    for (std::size_t line = 0; line < period; ++line) {
        current = step(current);
        period_bytes += format_result_line(current, block.get() + period_bytes);
        line_ends[line] = period_bytes;
    }
    const std::size_t periods_per_block = tail_block_capacity / period_bytes;  // at least 1
    for (std::size_t copy = 1; copy < periods_per_block; ++copy) {
        std::copy_n(block.get(), period_bytes, block.get() + copy * period_bytes);
    }

    const std::int64_t lines_per_block = lines_per_tail_block(period, period_bytes);
    const std::string_view tail_block(block.get(), periods_per_block * period_bytes);
    if (!write_tail_block(output, tail_block,
                          static_cast<std::uint64_t>(remaining / lines_per_block))) {
        return false;
    }
    // Every block begins at the same point of the period, so the last lines are a prefix of it.
    const auto rest = static_cast<std::size_t>(remaining % lines_per_block);
    const std::size_t whole_periods = rest / period;
    const std::size_t extra_lines = rest % period;
    const std::size_t tail_bytes =
        whole_periods * period_bytes + (extra_lines > 0 ? line_ends[extra_lines - 1] : 0);
    return flush_and_write(output, tail_block.substr(0, tail_bytes));
}
