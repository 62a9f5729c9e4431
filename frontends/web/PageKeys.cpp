/*
 * Splits the page's numbers into keys and load-window choices; choiceOf has to be asked first,
 * since decode does not look at the choice flag.
 */
#include "frontends/web/PageKeys.h"

#include <cmath>

#include "platform/Cp437.h"

namespace pagekeys {

Key decode(std::uint32_t pageCode) {
    if (pageCode & kExtendedFlag)
        return Key::extended(static_cast<std::uint8_t>(pageCode & 0xff));
    if (pageCode > 0 && pageCode < 0x80)
        return Key::character(static_cast<std::uint8_t>(pageCode));
    // Code 0 would read as an extended key; it gets the stand-in as the terminal gives it.
    return cp437::nonAsciiKey(static_cast<char32_t>(pageCode));
}

std::optional<Input::Chosen> choiceOf(double pageCode) {
    // Written as a negation so that NaN is turned away too; below 2^53 a double holds whole
    // numbers exactly.
    if (!(pageCode >= 0) || pageCode >= 0x1p53)
        return std::nullopt;
    const double gen = std::floor(pageCode / kGenUnit);
    // Less than kGenUnit remains, so it fits 32 bits: 0xE000002 gives generation 3 and leaves
    // 0x2000002, the flag with index 2.
    const auto code = static_cast<std::uint32_t>(pageCode - gen * kGenUnit);
    if (!(code & kChoiceFlag))
        return std::nullopt;
    const auto index = static_cast<int>(code & 0xffff);
    return Input::Chosen{.index = index == 0xffff ? Input::kNone : index,
                         .gen = static_cast<WaitGen>(gen)};
}

}  // namespace pagekeys
