#pragma once

#include <string>

// Why a read or a write failed, in German plain ASCII for the usual causes, otherwise the
// system's own text for the error number.
std::string error_reason(int error_number);
