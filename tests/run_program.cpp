#include "run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

int temporary_file_with(const std::string& contents)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        throw std::runtime_error("tmpfile failed");
    }
    const int descriptor = dup(fileno(file));
    std::fclose(file);
    if (!contents.empty() &&
        write(descriptor, contents.data(), contents.size()) !=
            static_cast<ssize_t>(contents.size())) {
        throw std::runtime_error("writing the input failed");
    }
    lseek(descriptor, 0, SEEK_SET);
    return descriptor;
}

std::string contents_of(int descriptor)
{
    std::string contents;
    lseek(descriptor, 0, SEEK_SET);
    char chunk[65536];
    for (ssize_t got; (got = read(descriptor, chunk, sizeof chunk)) > 0;) {
        contents.append(chunk, static_cast<std::size_t>(got));
    }
    close(descriptor);
    return contents;
}

}  // namespace

program_run run_program(const std::string& program, const std::string& input,
                        const char* output_path)
{
    const int input_file = temporary_file_with(input);
    const int output_file =
        output_path != nullptr ? open(output_path, O_WRONLY) : temporary_file_with({});
    const int error_file = temporary_file_with({});
    if (output_file < 0) {
        throw std::runtime_error("cannot open the output path");
    }

    const pid_t child = fork();
    if (child == 0) {
        dup2(input_file, 0);
        dup2(output_file, 1);
        dup2(error_file, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input_file);
    int status = 0;
    waitpid(child, &status, 0);

    program_run run;
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (output_path != nullptr) {
        close(output_file);
    } else {
        run.output = contents_of(output_file);
    }
    run.errors = contents_of(error_file);
    return run;
}
