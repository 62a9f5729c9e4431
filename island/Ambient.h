#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>

#include "input/Game.h"

// One remark of a few whole lines; every line ends the screen line.
class Remark {
  public:
    static constexpr std::size_t kMaxLines = 4;

    template <std::convertible_to<std::string_view>... Line>
    requires(sizeof...(Line) >= 1 && sizeof...(Line) <= kMaxLines) constexpr Remark(Line... lines)
        : lines_{std::string_view(lines)...}, count_(sizeof...(Line)) {}

    constexpr std::span<const std::string_view> lines() const { return {lines_.data(), count_}; }

  private:
    std::array<std::string_view, kMaxLines> lines_{};
    std::size_t count_ = 0;
};

// Draws a uniform number 1..n (n = the number of remarks) and prints that remark.
void makeRemark(Game& game, std::span<const Remark> remarks);

bool isWithPlayer(const Game& game, int person);

enum class KeepQuiet { step, none };

// The common pattern of a resident: nothing unless the player is with him;
// then, for a person whose phase is a keep-quiet flag, the keep-quiet step;
// then one of his remarks.
void ambientTurn(Game& game, int person, std::span<const Remark> remarks, KeepQuiet keepQuiet);
