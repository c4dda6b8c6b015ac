// Storage for the output's bytes taken from the C library's malloc, which answers exhausted memory
// with a null pointer: no exception is thrown, so none has to be allocated (where even that fails,
// an exception would end the program in std::terminate). Every user checks for null.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>

struct free_storage {
    void operator()(void* storage) const
    {
        std::free(storage);
    }  // NOLINT(*-no-malloc)
};

template <typename element>
using malloc_array = std::unique_ptr<element[], free_storage>;  // NOLINT(*-avoid-c-arrays)

// `count` elements, uninitialized; null where memory is exhausted or count is 0.
template <typename element>
malloc_array<element> allocate_array(std::size_t count)
{
    static_assert(std::is_trivially_copyable_v<element> &&
                  std::is_trivially_destructible_v<element>);
    if (count == 0 || count > SIZE_MAX / sizeof(element)) {
        return malloc_array<element>{};
    }
    // NOLINTNEXTLINE(*-no-malloc, *-owning-memory): see above; the result is checked by the caller
    return malloc_array<element>{static_cast<element*>(std::malloc(count * sizeof(element)))};
}
