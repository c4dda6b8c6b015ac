#pragma once

// Whether a system call failed with this reason only because its descriptor is in non-blocking
// mode and not ready yet.
bool would_block(int error_number);
