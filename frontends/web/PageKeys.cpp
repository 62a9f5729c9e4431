#include "frontends/web/PageKeys.h"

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

}  // namespace pagekeys
