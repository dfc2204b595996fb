#pragma once

#include <optional>

// What Kurvex does with its command line before any window exists, as a
// Debian user expects of a desktop program: --version and --help answer on
// standard output, any other argument is refused in one line (exit 2), and
// with no display at all, or an X display it cannot reach, Kurvex says so in
// one line (exit 1) instead of letting the toolkit abort. Returns the exit code when the program ends
// here, nothing when it goes on to start.
std::optional<int> answerCommandLine(int argc, char *argv[]);
