#pragma once

#include <cstdint>
#include <optional>

#include "platform/Key.h"
#include "platform/Wait.h"

// The key codes the page hands to the game (page/script/, codes.mjs): a typed
// character's Unicode code point, or kExtendedFlag with the scan code of an
// extended key. Kept apart from the web front end, so that it builds and is
// tested natively as well.
namespace pagekeys {

inline constexpr std::uint32_t kExtendedFlag = 0x1000000;

// The key for a page key code: an extended key for the flag; ASCII 1..127 as
// itself; any other character by the rule the terminal follows too (its code
// page 437 code above 127, else the stand-in).
Key decode(std::uint32_t pageCode);

// A load-window entry chosen in the page (zomper.choose): kChoiceFlag with
// the 0-based index, or with 0xffff for nothing chosen, plus the generation
// of the wait it was chosen at times kGenUnit (a JavaScript number, whole and
// exact far beyond any count of waits).
inline constexpr std::uint32_t kChoiceFlag = 0x2000000;
inline constexpr double kGenUnit = 0x4000000;
// The choice that `pageCode` holds, or nothing for a key.
std::optional<Input::Chosen> choiceOf(double pageCode);

}  // namespace pagekeys
