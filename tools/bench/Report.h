#pragma once

#include <optional>
#include <string>

namespace bench {

/// The table of figures. Rows are printed as they come.
class Report {
public:
    void heading(const std::string& title);
    /// A figure that meets its target when it is no more than `limit`.
    void row(const std::string& name, double figure, const std::string& unit,
             std::optional<double> limit = {});
    /// Says how many targets were met. True when all were.
    bool conclude() const;

private:
    int targets = 0;
    int met = 0;
};

} // namespace bench
