#include <io.h>
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

#include "io_calls.h"

namespace {

// The volume's size as NtQueryVolumeInformationFile tells it (FileFsSizeInformation, class 3),
// asked of the open handle itself: a handle that wine made of a Unix descriptor has no path.
struct volume_size {
    LARGE_INTEGER total_units;
    LARGE_INTEGER available_units;
    ULONG sectors_per_unit;
    ULONG bytes_per_sector;
};
using query_volume = LONG(WINAPI*)(HANDLE, void* status_block, void* information, ULONG length,
                                   int information_class);
constexpr int file_fs_size_information = 3;

// Whether the file behind the descriptor lies on a disk with no free unit left.
bool on_a_full_disk(int file_descriptor)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the C runtime hands out handles as integers
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file_descriptor));
    const HMODULE system_library = GetModuleHandleW(L"ntdll.dll");
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
        system_library == nullptr) {
        return false;
    }
    // NOLINTNEXTLINE(*-reinterpret-cast): GetProcAddress returns every function so
    const auto query = reinterpret_cast<query_volume>(
        reinterpret_cast<void*>(GetProcAddress(system_library, "NtQueryVolumeInformationFile")));
    std::array<ULONG_PTR, 2> status_block{};
    volume_size size{};
    return query != nullptr &&
           query(handle, status_block.data(), &size, sizeof size, file_fs_size_information) == 0 &&
           size.available_units.QuadPart == 0;
}

// The C runtime reports some writes that the system refused as EINVAL, which names no cause (as
// wine's msvcrt does for a full disk and for a reader that has gone): the system's own last error
// does, or, where a text-mode write lost it, the disk's free space.
int cause_of_refused_write(int file_descriptor, int reported)
{
    switch (GetLastError()) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;
        default:
            return on_a_full_disk(file_descriptor) ? ENOSPC : reported;
    }
}

}  // namespace

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // _write takes an unsigned int count; text mode may double every byte, so at most half.
    const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX / 2));
    SetLastError(ERROR_SUCCESS);
    const int written = _write(file_descriptor, data, chunk);
    if (written < 0 && errno == EINVAL) {
        errno = cause_of_refused_write(file_descriptor, EINVAL);
    }
    return written;
}

int close_descriptor(int file_descriptor)
{
    return _close(file_descriptor);
}

// A console's reads wait for input; a read of nothing is the end of input.
bool input_may_return_nothing(std::FILE* /*input*/)
{
    return false;
}

void let_oversized_writes_fail() {}

void write_as_a_stream(int /*file_descriptor*/) {}
