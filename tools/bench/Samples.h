#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace ironhold {

/// Readings of one quantity. There must be at least one before anything is asked of them.
class Samples {
public:
    void Add(double value) { values.push_back(value); }

    double Mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }
    double Median() const { return Percentile(50); }
    double Max() const { return std::ranges::max(values); }
    double Count() const { return static_cast<double>(values.size()); }
    /// How many readings exceed `limit`.
    double CountAbove(double limit) const {
        return static_cast<double>(std::ranges::count_if(values, [limit](double value) { return value > limit; }));
    }

    /// The least reading that `percent` of them do not exceed.
    double Percentile(double percent) const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
        return sorted[rank - 1];
    }

private:
    std::vector<double> values;
};

} // namespace ironhold
