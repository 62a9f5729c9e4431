// Any bytes from the terminal through the key decoder: every key it gives is
// a character (code 1..255), one of the game's extended keys or one the
// terminal front end keeps for itself (PgUp, PgDn, the wheel); it never gives
// more keys than bytes; where the reads are cut makes no difference; and once
// the escape delay has passed nothing is held.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/KeyDecoder.h"
#include "platform/Key.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "key decoder: %s\n", what);
    std::abort();
}

bool isGameKey(Key key) {
    if (!key.isExtended() || terminalKeys::isReviewKey(key))
        return true;
    for (Key known :
         {keys::f1, keys::up, keys::down, keys::left, keys::right, keys::insert, keys::del})
        if (key == known)
            return true;
    return false;
}

// A decoder as the terminal front end sets one up, with a sequence learnt from
// the terminal's description that stands for a built-in one.
KeyDecoder decoder(bool utf8, bool oldMouseReports) {
    KeyDecoder d(utf8);
    d.expectOldMouseReports(oldMouseReports);
    d.addSequence("\x1b[1;2P", keys::f1);
    d.addSequence("\x1bOA", keys::down);  // a description may say otherwise than the built-in
    return d;
}

// Keys of `bytes` can be no more than its bytes, and only keys the game has.
void checkKeys(const std::vector<Key>& keys, std::string_view bytes, const char* where) {
    if (keys.size() > bytes.size())
        broken((std::string("more keys than bytes") + where).c_str());
    for (Key key : keys)
        if (!isGameKey(key))
            broken((std::string("a key the game does not have") + where).c_str());
}

}  // namespace

// The first byte chooses UTF-8 or Latin-1, mouse reports of the older form
// or not, and the length of the reads the rest is cut into; the rest is what
// the terminal sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool utf8 = (data[0] & 0x80) == 0;
    const bool oldMouseReports = (data[0] & 0x40) != 0;
    const std::size_t readLength = 1 + (data[0] & 0x0f);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<Key> whole;
    KeyDecoder once = decoder(utf8, oldMouseReports);
    once.feed(bytes, whole);
    const bool heldAtTheEnd = once.pending();
    once.delayPassed(whole);
    if (once.pending())
        broken("bytes held after the escape delay");

    std::vector<Key> cut;
    KeyDecoder inReads = decoder(utf8, oldMouseReports);
    for (std::size_t at = 0; at < bytes.size(); at += readLength)
        inReads.feed(bytes.substr(at, readLength), cut);
    if (inReads.pending() != heldAtTheEnd)
        broken("held bytes depend on where the reads are cut");
    inReads.delayPassed(cut);
    if (cut != whole)
        broken("keys depend on where the reads are cut");

    checkKeys(whole, bytes, "");

    // A slow link: every byte a read of its own, the delay passing after each.
    std::vector<Key> slow;
    KeyDecoder bytewise = decoder(utf8, oldMouseReports);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        bytewise.feed(bytes.substr(at, 1), slow);
        bytewise.delayPassed(slow);
        if (bytewise.pending())
            broken("bytes held after the escape delay");
    }
    checkKeys(slow, bytes, " on a slow link");
    return 0;
}
