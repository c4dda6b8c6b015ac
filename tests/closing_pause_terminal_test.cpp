// The dialogue at a terminal: every prompt shows before the program waits, and the closing pause
// holds the program until the user presses RETURN. With the output in a file, the RETURN echoed
// at the terminal is not in the file: the program itself ends the file's last line.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "case_table.h"
#include "spawn_program.h"

namespace {

using case_table::PrintTo;

// Reads from the terminal until `expected` has appeared; false if it does not within 10 s.
bool read_until(int terminal, std::string& screen, const std::string& expected)
{
    while (screen.find(expected) == std::string::npos) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t got = read(terminal, chunk, sizeof chunk);
        if (got <= 0) {
            return false;
        }
        screen.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

// Waits for the program to end, reads what it left on the terminal (the read fails once all is
// read), closes the terminal and returns the program's exit status.
int exit_status_at_the_end(pid_t child, int terminal, std::string& screen)
{
    const int status = wait_status_of(child);
    static_cast<void>(read_until(terminal, screen, std::string(1, '\0')));
    close(terminal);
    return exit_status_of(status);
}

void type(int terminal, const std::string& keys)
{
    ASSERT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

TEST(closing_pause_at_a_terminal, waits_for_return_after_the_results)
{
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal);
    ASSERT_GE(child, 0);

    std::string screen;
    ASSERT_TRUE(read_until(terminal, screen, "abschliessen \r\n")) << screen;  // before any input
    type(terminal, "1\n");
    ASSERT_TRUE(read_until(terminal, screen, "ANzahl")) << screen;
    type(terminal, "3.7\n");
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    EXPECT_NE(screen.find("0.540302 \r\n0.857553 \r\n0.654290 \r\nZum Beenden"), std::string::npos)
        << screen;

    // The ".7" left on the count's line is no answer: the program must still be waiting.
    usleep(300000);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended before RETURN";

    type(terminal, "\n");
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(terminal);
}

TEST(closing_pause_at_a_terminal, ends_the_line_of_an_output_file)
{
    const std::filesystem::path output_path =
        std::filesystem::temp_directory_path() /
        ("closing_pause_output_" + std::to_string(getpid()) + ".txt");
    // Typed at the terminal, written to a file: attractor > file
    const int output_file =
        open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output_file, 0);
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal, {-1, output_file});
    ASSERT_GE(child, 0);
    close(output_file);

    type(terminal, "1\n2\n\n");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(terminal);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream file(output_path, std::ios::binary);
    const std::string output{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(output_path);
    EXPECT_TRUE(output.ends_with("0.857553 \nZum Beenden RETURN-Taste druecken . . .\n")) << output;
}

// A terminal another program left in non-blocking mode (standard input, output and errors share
// it): the program waits for the typed numbers and for room on the terminal, writes every line
// and waits for the pause's RETURN.
void make_terminal_non_blocking()
{
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
}

TEST(closing_pause_at_a_terminal, a_non_blocking_terminal_gets_every_line)
{
    int terminal = -1;
    const pid_t child =
        spawn_program_at_terminal(ATTRACTOR_PATH, terminal, {}, make_terminal_non_blocking);
    ASSERT_GE(child, 0);
    std::string screen;
    ASSERT_TRUE(read_until(terminal, screen, "abschliessen \r\n")) << screen;
    usleep(100000);  // the program finds no input yet
    type(terminal, "1\n");
    ASSERT_TRUE(read_until(terminal, screen, "ANzahl")) << screen;
    type(terminal, "100000\n");
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    type(terminal, "\n");
    const int status = wait_status_of(child);
    close(terminal);
    EXPECT_EQ(exit_status_of(status), 0);
    std::size_t result_lines = 0;
    for (std::size_t at = screen.find(" \r\n"); at != std::string::npos;
         at = screen.find(" \r\n", at + 1)) {
        ++result_lines;
    }
    EXPECT_EQ(result_lines, 100000U + 2) << "the prompts and every result line";
    EXPECT_EQ(screen.find("Fehler"), std::string::npos) << "no error reported";
}

// A terminal whose echo is off (stty -echo) shows no typed RETURN: the program itself ends the
// pause's line, so that the next shell prompt starts on a line of its own.
void turn_echo_off()
{
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// A terminal in non-canonical mode with MIN 0 and TIME 0 (stty -icanon min 0 time 0): a read
// returns nothing at once while no key has been pressed, which is no end of input.
void return_reads_at_once()
{
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    modes.c_cc[VMIN] = 0;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

struct terminal_mode_case {
    const char* why;
    child_preparation prepare;
};

class terminal_modes : public testing::TestWithParam<terminal_mode_case> {};

TEST_P(terminal_modes, wait_for_each_answer)
{
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal, {}, GetParam().prepare);
    ASSERT_GE(child, 0);
    std::string screen;
    ASSERT_TRUE(read_until(terminal, screen, "abschliessen \r\n")) << screen;
    usleep(200000);  // the program finds no input yet
    type(terminal, "1\n");
    ASSERT_TRUE(read_until(terminal, screen, "ANzahl")) << screen;
    usleep(200000);
    type(terminal, "3\n");
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    usleep(200000);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended before RETURN: " << screen;
    type(terminal, "\n");
    EXPECT_EQ(exit_status_at_the_end(child, terminal, screen), 0);
    // The pause's line ends: by the echoed RETURN, or by the program where the echo shows none
    // (echo off) or shows it as "^J" (non-canonical mode).
    const std::string pause_line = "0.654290 \r\nZum Beenden RETURN-Taste druecken . . .";
    EXPECT_NE(screen.find(pause_line), std::string::npos) << screen;
    EXPECT_TRUE(screen.ends_with("\r\n")) << screen;
    EXPECT_EQ(screen.find("Fehler"), std::string::npos) << screen;
}

INSTANTIATE_TEST_SUITE_P(pause, terminal_modes,
                         testing::Values(terminal_mode_case{"echo_off", turn_echo_off},
                                         terminal_mode_case{"reads_return_at_once",
                                                            return_reads_at_once}),
                         case_table::row_name);

// Ctrl-D at the pause ends the input: the pause returns, and the program ends the line itself,
// since no RETURN was echoed.
TEST(closing_pause_at_a_terminal, ctrl_d_ends_the_pause_and_the_line)
{
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal);
    ASSERT_GE(child, 0);
    std::string screen;
    type(terminal, "1\n2\n");
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    type(terminal, "\x04");
    EXPECT_EQ(exit_status_at_the_end(child, terminal, screen), 0);
    EXPECT_TRUE(screen.ends_with("0.857553 \r\nZum Beenden RETURN-Taste druecken . . .\r\n"))
        << screen;
}

// Input from one terminal, output to another: the RETURN echoes on the input's terminal, so the
// program ends the output's line itself.
TEST(closing_pause_at_a_terminal, another_terminal_ends_the_line)
{
    const int keyboard = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(keyboard, 0);
    ASSERT_EQ(grantpt(keyboard), 0);
    ASSERT_EQ(unlockpt(keyboard), 0);
    const int keyboard_side = open(ptsname(keyboard), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(keyboard_side, 0);
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal, {keyboard_side});
    ASSERT_GE(child, 0);
    close(keyboard_side);
    std::string screen;
    type(keyboard, "1\n2\n");
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    type(keyboard, "\n");
    EXPECT_EQ(exit_status_at_the_end(child, terminal, screen), 0);
    close(keyboard);
    EXPECT_TRUE(screen.ends_with("Zum Beenden RETURN-Taste druecken . . .\r\n")) << screen;
}

// "in 3": the reading takes "in " as a broken inf and reports it; the "3" on the same line is no
// answer to the pause, which still waits for the next RETURN.
TEST(closing_pause_at_a_terminal, after_bad_input_waits_for_the_next_return)
{
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal);
    ASSERT_GE(child, 0);
    std::string screen;
    type(terminal, "in 3\n");
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    usleep(300000);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended before RETURN: " << screen;
    type(terminal, "\n");
    EXPECT_EQ(exit_status_at_the_end(child, terminal, screen), 1);
    EXPECT_NE(screen.find("gefunden wurde \"in\""), std::string::npos) << screen;
}

// A terminal in raw mode (stty raw) hands over the carriage return that RETURN sends, not a line
// break, and writes "\n" without a carriage return. The carriage return ends the rest of a typed
// line and answers the pause, for a count and for unusable input alike.
void make_raw()
{
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    cfmakeraw(&modes);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// Whether the program ends within five seconds; if not, it is killed.
bool ends_within_five_seconds(pid_t child, int& status)
{
    for (int waited = 0; waited < 50; ++waited) {
        if (waitpid(child, &status, WNOHANG) == child) {
            return true;
        }
        usleep(100000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

struct raw_terminal_case {
    const char* why;
    const char* typed;  // the answers, each RETURN a carriage return
    const char* shown;  // what the screen shows before the pause
    int exit_status;
    bool answered = false;  // the typed keys answer the pause already
};

class raw_terminal : public testing::TestWithParam<raw_terminal_case> {};

TEST_P(raw_terminal, carriage_return_answers)
{
    int terminal = -1;
    const pid_t child = spawn_program_at_terminal(ATTRACTOR_PATH, terminal, {}, make_raw);
    ASSERT_GE(child, 0);
    std::string screen;
    ASSERT_TRUE(read_until(terminal, screen, "abschliessen \n")) << screen;
    type(terminal, GetParam().typed);
    ASSERT_TRUE(read_until(terminal, screen, "Zum Beenden RETURN-Taste druecken . . .")) << screen;
    EXPECT_NE(screen.find(GetParam().shown), std::string::npos) << screen;
    int status = 0;
    if (!GetParam().answered) {
        usleep(300000);  // the rest of the last line is no answer
        EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended before RETURN: " << screen;
        type(terminal, "\r");
    }
    ASSERT_TRUE(ends_within_five_seconds(child, status))
        << "a carriage return did not end the pause";
    close(terminal);
    EXPECT_EQ(exit_status_of(status), GetParam().exit_status);
}

INSTANTIATE_TEST_SUITE_P(
    pause, raw_terminal,
    testing::Values(
        raw_terminal_case{"count", "1\r3\r", "0.540302 \n0.857553 \n0.654290 \nZum Beenden", 0},
        raw_terminal_case{"count_with_a_fraction", "1\r3.7\r", "0.654290 \nZum Beenden", 0},
        raw_terminal_case{"unusable_start_value", "abc\r", "gefunden wurde \"abc\"", 1},
        // The carriage return that broke "inf" off ended its line: the next one answers.
        raw_terminal_case{"a_broken_word_ends_its_line", "in\r\r", "gefunden wurde \"in\"", 1,
                          true}),
    case_table::row_name);

}  // namespace
