// The inputs the fuzzer found interesting, kept as a regression table: each must still be read
// as the C library reads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "reading_agreement.h"

namespace {

TEST(reading_corpus, every_kept_input_is_read_as_the_c_library_reads_it)
{
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(READING_CORPUS_DIRECTORY)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        const std::string why =
            reading_disagreement(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(why, "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0U);
}

}  // namespace
