#pragma once

#include <array>
#include <string_view>

// clang-format off
// The cassier sells the fishing rod to a zomper, of all people.
inline constexpr auto kCassierSellsRod = std::to_array<std::string_view>({
    "De cassier kijkt u aan met een mengeling van verbazing en minachting.",
    "'U, meneer Vorivude? U bent wel de laatste van wie ik verwacht had dat hij een",
    "hengel zou kopen. Ik ben teleurgesteld in u. Maar ja, zaken zijn zaken.'",
});
// clang-format on
