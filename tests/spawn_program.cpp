/*
 * Forks a child, plainly or on a new pseudo-terminal, and hands it to one shared routine that
 * places the streams, runs the preparation and replaces the process image. That routine never
 * returns, so what follows each fork runs in the parent alone. The process id then goes to the
 * wait, whose raw status is decoded separately.
 */
#include "spawn_program.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <vector>

namespace {

// The emulator of a cross build with its arguments (empty when native).
constexpr const char* launcher = PROGRAM_LAUNCHER;

// In the child: the streams in place, the preparation made, then the program, or exit 127.
[[noreturn]] void become_program(const std::string& program, program_streams streams,
                                 child_preparation prepare)
{
    const int targets[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    const int sources[] = {streams.input, streams.output, streams.errors};
    for (int stream = 0; stream < 3; ++stream) {
        // The copy dup2 makes lacks the close-on-exec flag, so a descriptor opened with it still
        // reaches the program.
        if (sources[stream] >= 0 && dup2(sources[stream], targets[stream]) < 0) {
            _exit(126);
        }
    }
    if (prepare != nullptr) {
        prepare();
    }
    std::vector<std::string> words;
    std::istringstream launcher_words(launcher);
    for (std::string word; launcher_words >> word;) {
        words.push_back(word);
    }
    words.push_back(program);
    // Pointers are taken only once the words are complete, as a growing vector would move the
    // strings.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

}  // namespace

pipe_ends make_pipe()
{
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) {
        return {-1, -1};
    }
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    return {ends[0], ends[1]};
}

pid_t spawn_program(const std::string& program, program_streams streams, child_preparation prepare)
{
    const pid_t child = fork();
    if (child == 0) {
        become_program(program, streams, prepare);
    }
    return child;
}

pid_t spawn_program_at_terminal(const std::string& program, int& terminal, program_streams streams,
                                child_preparation prepare)
{
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        become_program(program, streams, prepare);
    }
    return child;
}

int wait_status_of(pid_t child)
{
    int status = 0;
    // A signal can interrupt the wait before the child ends, so EINTR repeats it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

int exit_status_of(int wait_status)
{
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}
