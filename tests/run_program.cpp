#include "run_program.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#if defined(_WIN32)
#include <process.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include "spawn_program.h"
#endif

namespace {

#ifdef __EMSCRIPTEN__
// A WebAssembly test under node has no std::system; node's child_process runs the command with
// the shell and gives its exit status, -1 when a signal ended it.
// clang-format off: JavaScript, which clang-format would split (=== into == =)
// NOLINTNEXTLINE: the macro defines a JavaScript function
EM_JS(int, exit_status_of_shell_command, (const char* command), {
    const result = require('child_process').spawnSync('/bin/sh', ['-c', UTF8ToString(command)], {
        stdio:
            'inherit'
    });
    return result.status == null ? -1 : result.status;
});
// Emscripten's getpid answers 42 in every process; tests running side by side need node's.
// NOLINTNEXTLINE: the macro defines a JavaScript function
EM_JS(int, node_process_id, (), { return process.pid; });
// clang-format on
#endif

int process_id()
{
#if defined(_WIN32)
    return _getpid();
#elif defined(__EMSCRIPTEN__)
    return node_process_id();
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

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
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

// Through the command interpreter: cmd under wine, the shell through node's child_process.
int exit_status_of_command(const std::filesystem::path& program, const std::string& input,
                           const std::string& output, const std::string& errors)
{
    std::string command = (*launcher == '\0' ? "" : launcher + std::string(" ")) +
                          quoted(program.string()) + " < " + quoted(input) + " > " +
                          quoted(output) + " 2> " + quoted(errors);
#ifdef _WIN32
    command = '"' + command + '"';        // cmd /c strips one outer pair of quotes
    return std::system(command.c_str());  // NOLINT(cert-env33-c): test harness
#else
    return exit_status_of_shell_command(command.c_str());
#endif
}
#else
// On POSIX systems as every test there starts a program: spawned with the files as its streams.
int exit_status_of_command(const std::filesystem::path& program, const std::string& input,
                           const std::string& output, const std::string& errors)
{
    const int input_file = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int output_file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int error_file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (input_file < 0 || output_file < 0 || error_file < 0) {
        throw std::runtime_error("cannot open the files of a program run");
    }
    const pid_t child = spawn_program(program.string(), {input_file, output_file, error_file});
    close(input_file);
    close(output_file);
    close(error_file);
    return exit_status_of(wait_status_of(child));
}
#endif

}  // namespace

program_run run_program(const std::string& program, const std::string& input,
                        const char* output_path, const char* input_path)
{
    const std::filesystem::path input_file = fresh_path("input");
    const std::filesystem::path output_file = fresh_path("output");
    const std::filesystem::path error_file = fresh_path("errors");
    std::ofstream(input_file, std::ios::binary) << input;

    program_run run;
    run.exit_status = exit_status_of_command(
        program, input_path != nullptr ? input_path : input_file.string(),
        output_path != nullptr ? output_path : output_file.string(), error_file.string());
    if (output_path == nullptr) {
        run.output = contents_of(output_file);
    }
    run.errors = contents_of(error_file);
    std::filesystem::remove(input_file);
    std::filesystem::remove(output_file);
    std::filesystem::remove(error_file);
    return run;
}
