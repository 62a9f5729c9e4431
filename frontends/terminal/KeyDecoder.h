#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Key.h"

// Keys the terminal front end keeps for itself, to page through the running
// text that has left the screen; the game never sees them. PgUp and PgDn
// have the PC's scan codes, the mouse wheel codes the PC keyboard has not.
namespace terminalKeys {
inline constexpr Key pageUp = Key::extended(73);
inline constexpr Key pageDown = Key::extended(81);
inline constexpr Key wheelUp = Key::extended(0xf1);
inline constexpr Key wheelDown = Key::extended(0xf2);
constexpr bool isReviewKey(Key key) {
    return key == pageUp || key == pageDown || key == wheelUp || key == wheelDown;
}
}  // namespace terminalKeys

// Turns the bytes a terminal sends into the keyboard's key codes.
//
// Escape sequences are parsed by their grammar (ESC [ parameters final,
// ESC O final, ESC intermediates final), so a sequence the game has no key
// for is dropped whole and never leaks into the input as stray characters.
// A lone ESC is held until more bytes arrive or the caller reports that the
// escape delay has passed; so is a sequence split over several reads.
// Non-ASCII characters arrive as one key with a code above 127. Mouse reports
// (ESC [ < b ; x ; y M, and where the terminal sends the older form, ESC [ M
// and three bytes) give the wheel's keys; every other report is dropped.
//
// Pure: no terminal and no clock; the caller decides when the delay is over.
class KeyDecoder {
  public:
    // `utf8`: bytes above 127 are UTF-8; otherwise each is one Latin-1 character.
    explicit KeyDecoder(bool utf8 = true);

    // Teaches a further escape sequence (from the terminal's description);
    // it takes precedence over the built-in ones.
    void addSequence(std::string_view bytes, Key key);
    // The terminal reports the mouse in the older form: ESC [ M and three
    // bytes of any value, which must not be read as keys.
    void expectOldMouseReports(bool expect) { oldMouseReports_ = expect; }

    // Decodes `bytes`, appending every completed key to `out`.
    void feed(std::string_view bytes, std::vector<Key>& out);
    // Whether bytes are held, waiting for the rest of a sequence.
    bool pending() const { return state_ != State::ground; }
    // Whether what is held is an ESC alone, which may be the Escape key.
    bool holdsLoneEscape() const { return state_ == State::escape; }
    // The escape delay has passed without more bytes: a held lone ESC becomes
    // Escape; an unfinished sequence is dropped.
    void delayPassed(std::vector<Key>& out);

  private:
    enum class State { ground, escape, sequence, utf8, mouse };

    // A sequence under way (State::sequence): the bytes that go on with it,
    // the bytes that end it (any other ends it as malformed and is read
    // afresh), and whether its end can be a key.
    struct Grammar {
        std::uint8_t goesOnFrom, goesOnTo;
        std::uint8_t endsFrom, endsTo;
        bool canBeKey;
    };
    static const Grammar kIntermediate, kControl, kLinuxFunction, kSingleShift;

    void feedByte(std::uint8_t b, std::vector<Key>& out);
    void ground(std::uint8_t b, std::vector<Key>& out);
    void sequenceByte(std::uint8_t b, std::vector<Key>& out);
    void startUtf8(std::uint8_t lead, bool discard);
    void finishSequence(std::vector<Key>& out);
    void mouseReport(int button, std::vector<Key>& out) const;
    void reset();

    struct Known {
        std::string bytes;
        Key key;
    };

    bool utf8_;
    std::vector<Known> known_;
    State state_ = State::ground;
    std::string sequence_;
    const Grammar* grammar_ = nullptr;
    // The character being collected in State::utf8.
    char32_t codePoint_ = 0;
    int continuationLeft_ = 0;
    char32_t minimum_ = 0;
    // The character belongs to an Alt-modified key and is dropped.
    bool discardCharacter_ = false;
    bool oldMouseReports_ = false;
    // The bytes of an older mouse report still to come, and its first.
    int mouseBytesLeft_ = 0;
    int mouseButton_ = 0;
};

// How long held bytes wait for more. A lone ESC waits the escape delay:
// ESCDELAY from the environment in milliseconds, as curses programs take it,
// else 25 ms, short enough for Escape to answer at once. A sequence under way
// (ESC O, ESC [ ...) cannot be the Escape key: it waits at least a second, so
// that a slow link may split it anywhere but after the ESC.
struct EscapeDelays {
    double loneEscape = 0.025;
    double sequence = 1.0;
};
EscapeDelays escapeDelays(const char* escdelay);
