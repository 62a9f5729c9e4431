#include "platform/plain/PlainFrontend.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Cp437.h"
#include "platform/ProgramEnd.h"

namespace {

// Longer lines are cut here: the game reads far less on one row.
constexpr std::size_t kMaxLine = 4096;
// The load window lists at most this many names.
constexpr std::size_t kMaxNames = 99;

constexpr std::string_view kMapWord = ":kaart";
constexpr std::string_view kEscapeWord = ":esc";

std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The load window is drawn in light grey on red, its highlight in red on
// light grey, with a marker that is an up arrow on the last name.
bool windowShown(const Screen& screen) {
    for (int r = 1; r <= Screen::kTextRows; ++r)
        for (int c = 1; c <= Screen::kColumns; ++c)
            if (screen.cell(r, c).bg == Screen::red)
                return true;
    return false;
}

std::string highlightedName(const Screen& screen) {
    for (int r = 1; r <= Screen::kTextRows; ++r) {
        std::string name;
        for (int c = 1; c <= Screen::kColumns; ++c) {
            const Cell& cell = screen.cell(r, c);
            if (cell.bg == Screen::lightGrey && cell.fg == Screen::red)
                name.push_back(static_cast<char>(cell.ch));
        }
        if (!name.empty()) {
            const auto end = name.find_last_not_of(' ');
            name.erase(end == std::string::npos ? 0 : end + 1);
            return cp437::toUtf8(name);
        }
    }
    return {};
}

bool markerOnLastName(const Screen& screen) {
    constexpr std::uint8_t kUpArrow = 24;
    for (int r = 1; r <= Screen::kTextRows; ++r)
        for (int c = 1; c <= Screen::kColumns; ++c) {
            const Cell& cell = screen.cell(r, c);
            if (cell.bg == Screen::red && cell.ch == kUpArrow)
                return true;
        }
    return false;
}

// A whole number 1..limit, or 0.
std::size_t numberIn(std::string_view text, std::size_t limit) {
    text = withoutBlanks(text);
    if (text.empty() || text.size() > 3)
        return 0;
    std::size_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n <= limit ? n : 0;
}

}  // namespace

const std::vector<PlainFrontend::Word>& PlainFrontend::words() {
    static const std::vector<Word> kWords = {
        {":kaart", "de kaart van Texel (F1); elke regel daarna haalt haar weg"},
        {":esc", "de Escape-toets"},
    };
    return kWords;
}

double PlainFrontend::secondsSinceMidnight() {
    return localSecondsSinceMidnight();
}

PlainFrontend::Position PlainFrontend::positionOf(const Screen& screen) {
    return Position{screen.cursorRow(), screen.scrolls(), screen.clears()};
}

// Once standard output has failed, nothing more is written: the program ends
// (from the wait, or from finish() on the way out).
void PlainFrontend::write(std::string_view text) {
    if (outputFailed_)
        return;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size())
        flush();
}

void PlainFrontend::flush() {
    if (outputFailed_)
        return;
    errno = 0;
    if (std::fflush(out_) != 0 || std::ferror(out_)) {
        outputFailed_ = true;
        plainio::failed("de standaarduitvoer kan niet worden geschreven", errno != 0 ? errno : EIO,
                        interrupt_);
    }
}

void PlainFrontend::writeNew(const Screen& screen) {
    write(text_.follow(screen));
}

std::string PlainFrontend::readInputLine() {
    flush();
    if (const int signal = interrupt_.received(); signal != 0)
        throw ProgramEnd{128 + signal};
    if (ended_)
        throw ProgramEnd{0};
    std::string line;
    for (;;) {
        errno = 0;
        const int c = std::getc(in_);
        if (c == EOF) {
            if (std::ferror(in_))
                plainio::failed("de standaardinvoer kan niet worden gelezen",
                                errno != 0 ? errno : EIO, interrupt_);
            ended_ = true;
            if (line.empty())
                throw ProgramEnd{0};
            return line;
        }
        if (c == '\n')
            break;
        if (line.size() < kMaxLine)
            line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool PlainFrontend::waitForKeys(const Screen& screen, std::deque<Key>& keys,
                                double timeoutSeconds) {
    if (timeoutSeconds >= 0) {
        // A pause or a look at the keyboard: no line is read, the time passes at once.
        writeNew(screen);
        now_ += timeoutSeconds;
        return false;
    }
    if (!typing_.empty()) {
        if (positionOf(screen) == typedAt_) {
            keys.push_back(typing_.front());
            typing_.pop_front();
            return true;
        }
        typing_.clear();  // the game took one key and went on: the rest is not for it
    }
    if (windowShown(screen))
        return chooseFromWindow(screen, keys);
    inWindow_ = false;

    writeNew(screen);
    const std::string line = readInputLine();
    const std::string_view word = withoutBlanks(line);
    if (word == kMapWord) {
        keys.push_back(keys::f1);
        return true;
    }
    if (word == kEscapeWord) {
        keys.push_back(Key::character(keys::escape));
        return true;
    }
    for (char c : cp437::fromUtf8(line)) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code >= 32 && code != 127)
            typing_.push_back(Key::character(code));
    }
    typing_.push_back(Key::character(keys::enter));
    typedAt_ = positionOf(screen);
    keys.push_back(typing_.front());
    typing_.pop_front();
    return true;
}

// The load window: walks down its list once to learn every name (a name
// per Down, until the marker shows the last), then asks for a number and
// answers it with as many Ups and Enter, or with Escape.
bool PlainFrontend::chooseFromWindow(const Screen& screen, std::deque<Key>& keys) {
    if (!inWindow_) {
        writeNew(screen);
        inWindow_ = true;
        windowNames_.clear();
    }
    windowNames_.push_back(highlightedName(screen));
    if (!markerOnLastName(screen) && windowNames_.size() < kMaxNames) {
        keys.push_back(keys::down);
        return true;
    }
    if (text_.midLine()) {
        write("\n");
        text_.lineEnded();
    }
    for (std::size_t i = 0; i < windowNames_.size(); ++i)
        std::fprintf(out_, "%2zu  %s\n", i + 1, windowNames_[i].c_str());
    for (;;) {
        write("Welk nummer? (alleen Enter of ");
        write(kEscapeWord);
        write(": niets laden)\n");
        const std::string line = readInputLine();
        const std::string_view answer = withoutBlanks(line);
        if (answer.empty() || answer == kEscapeWord) {
            keys.push_back(Key::character(keys::escape));
            break;
        }
        const std::size_t n = numberIn(answer, windowNames_.size());
        if (n != 0) {
            for (std::size_t i = n; i < windowNames_.size(); ++i) keys.push_back(keys::up);
            keys.push_back(Key::character(keys::enter));
            break;
        }
    }
    inWindow_ = false;
    return true;
}

void PlainFrontend::overlayBegins(const Screen& screen) {
    writeNew(screen);
    text_.beginOverlay(screen, true);
}

void PlainFrontend::overlayEnded(const Screen& screen) {
    text_.endOverlay(screen);
}

void PlainFrontend::finish(const Screen& screen) {
    writeNew(screen);
    if (text_.midLine())
        write("\n");
    text_.lineEnded();
    flush();
}
