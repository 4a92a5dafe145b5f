#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Geometry.h"
#include "Core/Time.h"

namespace host {

/// Takes a script line apart from the left. Each reader throws `UsageError` when something else comes next.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    /// Whether only blanks and a comment are left.
    bool isAtEnd() const { return ahead().empty(); }
    bool isAtNumber() const;
    void expectEnd() const;

    /// `what` is what the line lacks if there is none.
    std::string_view word(std::string_view what);
    std::int32_t command();
    engine::Vec2 point();
    engine::Duration seconds();
    /// What stands between double quotes, or else all up to the comment.
    std::string name(std::string_view what);
    /// All that is left after one blank, as it stands.
    std::string rest();

private:
    std::string_view ahead() const;
    void skipPast(std::string_view taken);
    double number(std::string_view what, double lowest, double highest);

    std::string_view rest_;
};

}  // namespace host
