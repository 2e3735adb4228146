/*
 * Evaluates arithmetic with + - * /, brackets, and sin and cos of degrees by recursive descent:
 * `sum` calls `product`, which calls `factor`, so the deeper one binds tighter. They all consume
 * `rest` from the front, so the calls must follow the order of the text. `calculate` gives no
 * value for a result that is not finite, so 1/0 is refused just like a misspelling.
 */
#include "tools/bake/rigs/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace bake {
namespace {

/// A mistake anywhere yields NaN, which every operation passes on to the result.
constexpr double mistake = std::numeric_limits<double>::quiet_NaN();

class Formula {
public:
    explicit Formula(std::string_view text) : rest(text) {}

    double value() {
        const double result = sum();
        return rest.empty() ? result : mistake;
    }

private:
    // Drops leading spaces even when the symbol is missing. `from_chars` skips none itself, so
    // `factor` relies on this.
    bool take(std::string_view symbol) {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        if (!rest.starts_with(symbol))
            return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    double sum() {
        for (double result = product();;) {
            if (take("+"))
                result += product();
            else if (take("-"))
                result -= product();
            else
                return result;
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take("*"))
                result *= factor();
            else if (take("/"))
                result /= factor();
            else
                return result;
        }
    }

    double factor() {
        if (take("-"))
            return -factor();
        if (take("("))
            return bracketed();
        if (take("sin("))
            return std::sin(bracketed() * radiansPerDegree);
        if (take("cos("))
            return std::cos(bracketed() * radiansPerDegree);

        double number = mistake;
        // Where no number begins, `number` stays NaN and `end` stays at the start, so nothing is
        // consumed.
        const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return number;
    }

    double bracketed() {
        const double result = sum();
        return take(")") ? result : mistake;
    }

    std::string_view rest;
};

} // namespace

std::optional<double> calculate(std::string_view text) {
    const double result = Formula(text).value();
    return std::isfinite(result) ? std::optional(result) : std::nullopt;
}

} // namespace bake
