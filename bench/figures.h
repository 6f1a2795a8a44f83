#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

// Real time per iteration, in seconds, of each benchmark that ran, by its function's name.
using Timings = std::map<std::string, double>;

// Runs the registered benchmarks (console report as usual), then hands their timings to
// `printFigures`, which prints this program's figures with printFigure. Returns non-zero when
// a timing the figures need is missing.
int runAndReport(int argc, char **argv, const std::function<void(const Timings &)> &printFigures);

// Prints "figure NAME VALUE UNIT", the line ./dev bench gathers.
void printFigure(const std::string &name, double value, const std::string &unit);

} // namespace bench
