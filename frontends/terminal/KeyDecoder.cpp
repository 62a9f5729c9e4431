#include "frontends/terminal/KeyDecoder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/Cp437.h"

namespace {

struct BuiltIn {
    std::string_view bytes;
    Key key;
};

// clang-format off
// What common terminals send for the keys the game knows (and for PgUp and
// PgDn, which the front end keeps): VT100/xterm in normal and application
// cursor mode, the VT220 editing keys, the Linux console and rxvt function
// keys, and the application keypad.
constexpr auto kBuiltIn = std::to_array<BuiltIn>({
    {"\x1b[A",   keys::up},
    {"\x1b[B",   keys::down},
    {"\x1b[C",   keys::right},
    {"\x1b[D",   keys::left},
    {"\x1bOA",   keys::up},
    {"\x1bOB",   keys::down},
    {"\x1bOC",   keys::right},
    {"\x1bOD",   keys::left},
    {"\x1b[2~",  keys::insert},
    {"\x1b[3~",  keys::del},
    {"\x1b[5~",  terminalKeys::pageUp},
    {"\x1b[6~",  terminalKeys::pageDown},
    {"\x1bOP",   keys::f1},
    {"\x1b[11~", keys::f1},
    {"\x1b[[A",  keys::f1},
    {"\x1bOM",   Key::character(keys::enter)},
    {"\x1bOj",   Key::character('*')},
    {"\x1bOk",   Key::character('+')},
    {"\x1bOl",   Key::character(',')},
    {"\x1bOm",   Key::character('-')},
    {"\x1bOn",   Key::character('.')},
    {"\x1bOo",   Key::character('/')},
    {"\x1bOp",   Key::character('0')},
    {"\x1bOq",   Key::character('1')},
    {"\x1bOr",   Key::character('2')},
    {"\x1bOs",   Key::character('3')},
    {"\x1bOt",   Key::character('4')},
    {"\x1bOu",   Key::character('5')},
    {"\x1bOv",   Key::character('6')},
    {"\x1bOw",   Key::character('7')},
    {"\x1bOx",   Key::character('8')},
    {"\x1bOy",   Key::character('9')},
});
// clang-format on

constexpr std::uint8_t kEsc = 0x1b;
// Longer sequences are not kept; they can match nothing and are dropped.
constexpr std::size_t kMaxSequence = 32;

bool isIntermediate(std::uint8_t b) {
    return b >= 0x20 && b <= 0x2f;
}

}  // namespace

// clang-format off
// The sequences by their grammar (intermediates are 0x20..0x2f, parameters
// 0x30..0x3f, finals 0x40..0x7e): ESC intermediates final, ESC [ parameters
// and intermediates final, ESC [ [ final (the Linux console's function keys),
// ESC O parameters final. The first kind is never a key: read to its end and dropped.
//                                                          goes on     ended by    a key
const KeyDecoder::Grammar KeyDecoder::kIntermediate  = {0x20, 0x2f, 0x30, 0x7e, false};
const KeyDecoder::Grammar KeyDecoder::kControl       = {0x20, 0x3f, 0x40, 0x7e, true};
const KeyDecoder::Grammar KeyDecoder::kLinuxFunction = {0x01, 0x00, 0x40, 0x7e, true};
const KeyDecoder::Grammar KeyDecoder::kSingleShift   = {0x30, 0x3f, 0x40, 0x7e, true};
// clang-format on

KeyDecoder::KeyDecoder(bool utf8) : utf8_(utf8) {
    for (const auto& entry : kBuiltIn) known_.push_back({std::string(entry.bytes), entry.key});
}

void KeyDecoder::addSequence(std::string_view bytes, Key key) {
    known_.push_back({std::string(bytes), key});
}

void KeyDecoder::feed(std::string_view bytes, std::vector<Key>& out) {
    for (char c : bytes) feedByte(static_cast<std::uint8_t>(c), out);
}

void KeyDecoder::delayPassed(std::vector<Key>& out) {
    if (state_ == State::escape)
        out.push_back(Key::character(keys::escape));
    reset();
}

void KeyDecoder::reset() {
    state_ = State::ground;
    sequence_.clear();
    discardCharacter_ = false;
}

// One byte through the state machine. A byte that cannot continue the
// sequence being collected ends it as malformed (dropped) and is then read
// afresh, so an ESC always starts a new sequence.
void KeyDecoder::feedByte(std::uint8_t b, std::vector<Key>& out) {
    switch (state_) {
        case State::ground:
            ground(b, out);
            return;
        case State::escape:
            if (b == '[' || b == 'O' || isIntermediate(b)) {
                state_ = State::sequence;
                grammar_ = b == '[' ? &kControl : b == 'O' ? &kSingleShift : &kIntermediate;
                sequence_.push_back(static_cast<char>(b));
            } else if (b == kEsc) {
                out.push_back(Key::character(keys::escape));  // the first ESC stood alone
            } else if (b >= 0x80) {
                reset();
                if (utf8_)
                    startUtf8(b, true);  // Alt with a non-ASCII character: dropped
            } else {
                reset();  // Alt with an ASCII key: not a key of the game
            }
            return;
        case State::sequence:
            sequenceByte(b, out);
            return;
        case State::mouse:
            if (mouseBytesLeft_-- == 3)
                mouseButton_ = b - 32;
            if (mouseBytesLeft_ == 0) {
                mouseReport(mouseButton_, out);
                reset();
            }
            return;
        case State::utf8:
            if ((b & 0xc0) != 0x80) {
                reset();
                feedByte(b, out);
                return;
            }
            codePoint_ = (codePoint_ << 6) | (b & 0x3f);
            if (--continuationLeft_ > 0)
                return;
            {
                const bool valid = codePoint_ >= minimum_ && codePoint_ <= 0x10ffff &&
                                   (codePoint_ < 0xd800 || codePoint_ > 0xdfff);
                if (valid && !discardCharacter_)
                    out.push_back(cp437::nonAsciiKey(codePoint_));
            }
            reset();
            return;
    }
}

// A byte outside any sequence: the control keys, a character, or the start
// of an escape sequence or of a UTF-8 character.
void KeyDecoder::ground(std::uint8_t b, std::vector<Key>& out) {
    if (b == kEsc) {
        state_ = State::escape;
        sequence_.assign(1, static_cast<char>(kEsc));
    } else if (b == 0) {
        // Ctrl-Space: code 0 would read as an extended key
    } else if (b == '\r' || b == '\n') {
        out.push_back(Key::character(keys::enter));
    } else if (b == 0x7f || b == 0x08) {
        out.push_back(Key::character(keys::backspace));
    } else if (b < 0x80) {
        out.push_back(Key::character(b));
    } else if (utf8_) {
        startUtf8(b, false);
    } else {
        out.push_back(cp437::nonAsciiKey(b));
    }
}

// One byte of the sequence under way.
void KeyDecoder::sequenceByte(std::uint8_t b, std::vector<Key>& out) {
    if (grammar_ == &kControl && sequence_.size() == 2 && b == '[') {
        grammar_ = &kLinuxFunction;
        sequence_.push_back('[');
    } else if (b >= grammar_->goesOnFrom && b <= grammar_->goesOnTo) {
        if (sequence_.size() < kMaxSequence)
            sequence_.push_back(static_cast<char>(b));
    } else if (b < grammar_->endsFrom || b > grammar_->endsTo) {
        reset();
        feedByte(b, out);
    } else if (grammar_->canBeKey) {
        sequence_.push_back(static_cast<char>(b));
        finishSequence(out);
    } else {
        reset();
    }
}

void KeyDecoder::startUtf8(std::uint8_t lead, bool discard) {
    if (lead >= 0xc2 && lead <= 0xdf) {
        continuationLeft_ = 1;
        codePoint_ = lead & 0x1f;
        minimum_ = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        continuationLeft_ = 2;
        codePoint_ = lead & 0x0f;
        minimum_ = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        continuationLeft_ = 3;
        codePoint_ = lead & 0x07;
        minimum_ = 0x10000;
    } else {
        return;  // a stray continuation byte or an invalid lead: dropped
    }
    state_ = State::utf8;
    discardCharacter_ = discard;
}

void KeyDecoder::finishSequence(std::vector<Key>& out) {
    if (oldMouseReports_ && sequence_ == "\x1b[M") {
        state_ = State::mouse;
        mouseBytesLeft_ = 3;
        return;
    }
    // ESC [ < button ; column ; row M (pressed) or m (released).
    if (sequence_.size() > 4 && sequence_.compare(0, 3, "\x1b[<") == 0 && sequence_.back() == 'M') {
        int button = 0;
        const auto [end, error] =
            std::from_chars(sequence_.data() + 3, sequence_.data() + sequence_.size(), button);
        if (error == std::errc{} && *end == ';')
            mouseReport(button, out);
        reset();
        return;
    }
    for (auto it = known_.rbegin(); it != known_.rend(); ++it) {
        if (it->bytes == sequence_) {
            out.push_back(it->key);
            break;
        }
    }
    reset();
}

// Of a mouse report, only the wheel (buttons 64 and 65, with or without
// Shift, Alt or Ctrl held) is a key.
void KeyDecoder::mouseReport(int button, std::vector<Key>& out) const {
    constexpr int kModifiers = 4 | 8 | 16;
    if ((button & ~kModifiers) == 64)
        out.push_back(terminalKeys::wheelUp);
    else if ((button & ~kModifiers) == 65)
        out.push_back(terminalKeys::wheelDown);
}

EscapeDelays escapeDelays(const char* escdelay) {
    EscapeDelays delays;
    if (escdelay != nullptr && *escdelay != '\0') {
        const std::string_view text(escdelay);
        long milliseconds = 0;
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), milliseconds);
        if (error == std::errc{} && end == text.data() + text.size() && milliseconds >= 0)
            delays.loneEscape = static_cast<double>(std::min(milliseconds, 60000L)) / 1000.0;
    }
    delays.sequence = std::max(delays.sequence, delays.loneEscape);
    return delays;
}
