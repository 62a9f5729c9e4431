#pragma once

#include <array>
#include <string_view>

// clang-format off
// The fourth "dood": the player turns the weapon on himself.
inline constexpr auto kSamuraiEnding = std::to_array<std::string_view>({
    "Er komt toevallig een samoeraizwaard voorbij. U grijpt het en snijdt, geheel",
    "volgens het ritueel, uw eigen buik open. Zo. Bent u nu eindelijk tevreden ?",
});
// clang-format on
