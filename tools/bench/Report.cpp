/*
 * Prints the table to standard output and counts, over all headings, the rows that have a limit
 * and those that keep to it. Rows without a limit are printed but leave the verdict alone.
 */
#include "tools/bench/Report.h"

#include <cmath>
#include <cstdio>

namespace bench {
namespace {

constexpr int nameWidth = 62;

/// Three significant digits, and a count as it is.
int decimalsFor(double figure) {
    // So 12 stays 12, while 12.34 becomes 12.3, 1.234 becomes 1.23 and 0.1234 becomes 0.123.
    if (figure == std::round(figure) || std::abs(figure) >= 100)
        return 0;
    if (std::abs(figure) >= 10)
        return 1;
    return std::abs(figure) >= 1 ? 2 : 3;
}

} // namespace

void Report::heading(const std::string& title) {
    // Rows are indented by two, so the wider name keeps the columns in line.
    std::printf("\n%-*s %8s %-6s %8s\n", nameWidth + 2, title.c_str(), "measured", "", "at most");
}

void Report::row(const std::string& name, double figure, const std::string& unit,
                 std::optional<double> limit) {
    std::printf("  %-*s %8.*f %-6s", nameWidth, name.c_str(), decimalsFor(figure), figure,
                unit.c_str());
    if (limit) {
        ++targets;
        met += figure <= *limit;
        std::printf(" %8.3g  %s", *limit, figure <= *limit ? "met" : "MISSED");
    }
    std::puts("");
    std::fflush(stdout);
}

bool Report::conclude() const {
    std::printf("\n%d of %d targets met\n", met, targets);
    return met == targets;
}

} // namespace bench
