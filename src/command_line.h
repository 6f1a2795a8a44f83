#pragma once

#include <optional>

// The program's command line: `--export-ics FILE` and `--import-ics FILE` work on the data
// folder without a window, and `--help` and `--version` say how. Without any of them the
// program starts as usual.
namespace command_line {

// Runs a command when the arguments hold one and gives its exit code; nothing when the
// program is to start its window. Without a home folder no command can find the data.
[[nodiscard]] std::optional<int> runCommand(int &argc, char **argv, bool hasHomeFolder);

} // namespace command_line
