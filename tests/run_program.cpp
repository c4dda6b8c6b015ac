#include "run_program.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#else
#include <process.h>
#endif

namespace {

// Runs the programs through the emulator of a cross build (empty when native).
constexpr const char* launcher = PROGRAM_LAUNCHER;

std::string quoted(const std::string& text)
{
#ifdef _WIN32
    return '"' + text + '"';
#else
    std::string quoted_text = "'";
    for (const char character : text) {
        quoted_text += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted_text + "'";
#endif
}

int process_id()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

std::filesystem::path fresh_path(const char* role)
{
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() / ("program_run_" + std::to_string(process_id()) +
                                                     "_" + std::to_string(counter++) + "_" + role);
}

std::string contents_of(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

program_run run_program(const std::string& program, const std::string& input,
                        const char* output_path, const char* input_path)
{
    const std::filesystem::path input_file = fresh_path("input");
    const std::filesystem::path output_file = fresh_path("output");
    const std::filesystem::path error_file = fresh_path("errors");
    std::ofstream(input_file, std::ios::binary) << input;

    std::string command = (*launcher == '\0' ? "" : launcher + std::string(" ")) + quoted(program) +
                          " < " + quoted(input_path != nullptr ? input_path : input_file.string()) +
                          " > " +
                          quoted(output_path != nullptr ? output_path : output_file.string()) +
                          " 2> " + quoted(error_file.string());
#ifdef _WIN32
    command = '"' + command + '"';  // cmd /c strips one outer pair of quotes
#endif
    const int status = std::system(command.c_str());  // NOLINT(cert-env33-c): test harness

    program_run run;
#ifdef _WIN32
    run.exit_status = status;
#else
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    if (output_path == nullptr) {
        run.output = contents_of(output_file);
    }
    run.errors = contents_of(error_file);
    std::filesystem::remove(input_file);
    std::filesystem::remove(output_file);
    std::filesystem::remove(error_file);
    return run;
}
