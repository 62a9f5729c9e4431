#include "frontends/plain/PlainFrontend.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/Ascii.h"
#include "platform/Clock.h"
#include "platform/Cp437.h"
#include "platform/ProgramEnd.h"

namespace {

// Longer lines are cut here: the game reads far less on one row.
constexpr std::size_t kMaxLine = 4096;

// The words that stand for the keys a line cannot hold (string literals, so
// that their data() ends with a zero for words()).
constexpr std::string_view kMapWord = ":kaart";
constexpr std::string_view kEscapeWord = ":esc";

// A whole number 1..limit, or 0.
std::size_t numberIn(std::string_view text, std::size_t limit) {
    text = ascii::trimBlanks(text);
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

// The keys of a typed line: its characters in code page 437, control characters left out.
std::deque<Key> keysOf(std::string_view line) {
    std::deque<Key> typed;
    for (char c : cp437::fromUtf8(line)) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code >= 32 && code != 127)
            typed.push_back(Key::character(code));
    }
    return typed;
}

}  // namespace

const std::vector<PlainFrontend::Word>& PlainFrontend::words() {
    static const std::vector<Word> kWords = {
        {kMapWord.data(), "de kaart van Texel (F1); elke regel daarna haalt haar weg"},
        {kEscapeWord.data(), "de Escape-toets"},
    };
    return kWords;
}

double PlainFrontend::secondsSinceMidnight() {
    return localSecondsSinceMidnight();
}

// Once standard output has failed, nothing more is written; the program ends
// at the next wait for a line (or in finish() on the way out), not in the
// middle of the game's text.
void PlainFrontend::write(std::string_view text) {
    if (outputError_ != 0 || text.empty())  // an empty view may hold no pointer for fwrite
        return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size())
        outputError_ = errno != 0 ? errno : EIO;
}

void PlainFrontend::flush() {
    if (outputError_ == 0) {
        errno = 0;
        if (std::fflush(out_) != 0 || std::ferror(out_))
            outputError_ = errno != 0 ? errno : EIO;
    }
    if (outputError_ != 0 && !outputReported_) {
        outputReported_ = true;
        plainio::failed("de standaarduitvoer kan niet worden geschreven", outputError_, interrupt_);
    }
}

void PlainFrontend::endLine() {
    if (midLine_)
        write("\n");
    midLine_ = false;
    written_.clear();
}

void PlainFrontend::writePartial(const std::string& partial) {
    if (midLine_ && partial.compare(0, written_.size(), written_) == 0) {
        write(std::string_view(partial).substr(written_.size()));
        written_ = partial;
        return;
    }
    endLine();
    if (partial.empty())
        return;
    write(partial);
    written_ = partial;
    midLine_ = true;
}

// Where `line` goes on from the partial line written before it: the rest
// of it, or nothing when it is that line without its trailing blanks.
std::optional<std::string_view> PlainFrontend::restAfterWritten(std::string_view line) const {
    if (line.compare(0, written_.size(), written_) == 0)
        return line.substr(written_.size());
    const std::string_view written = written_;
    if (written.compare(0, line.size(), line) == 0 &&
        ascii::trimBlanks(written.substr(line.size())).empty())
        return std::string_view{};
    return std::nullopt;
}

void PlainFrontend::text(const TextLine& line) {
    if (line.kind == TextKind::loadWindow)
        return;  // its names come with the choice
    if (typedShown_) {
        // The terminal has shown the prompt and the typed line: the game's
        // full words follow only where they say something else.
        typedShown_ = false;
        if (const auto rest = restAfterWritten(line.text)) {
            const std::string_view words = ascii::trimBlanks(*rest);
            written_.clear();
            if (!ascii::equalIgnoringCase(words, ascii::trimBlanks(typed_))) {
                write(words);
                write("\n");
            }
            return;
        }
        written_.clear();
    }
    if (midLine_) {
        if (const auto rest = restAfterWritten(line.text)) {
            write(*rest);
            write("\n");
            midLine_ = false;
            written_.clear();
            return;
        }
    }
    endLine();
    write(line.text);
    write("\n");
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

bool PlainFrontend::waitForKeys(const Screen&, const Wait& wait, Input& input,
                                double timeoutSeconds) {
    if (timeoutSeconds >= 0) {
        // A pause or a look at the keyboard: no line is read, the time passes at once.
        writePartial(wait.partial);
        now_ += timeoutSeconds;
        return false;
    }
    if (wait.kind == Wait::Kind::choice) {
        offerChoice(wait, input);
        return true;
    }

    writePartial(wait.partial);
    const std::string line = readInputLine();
    if (inputEchoed_) {
        typedShown_ = true;
        typed_ = line;
        midLine_ = false;  // the terminal has ended the line
    }
    const std::string_view word = ascii::trimBlanks(line);
    if (word == kMapWord) {
        input.keys.push_back(keys::f1);
        return true;
    }
    if (word == kEscapeWord) {
        input.keys.push_back(Key::character(keys::escape));
        return true;
    }
    std::deque<Key> typed = keysOf(line);
    if (wait.kind == Wait::Kind::commandLine || wait.kind == Wait::Kind::nameLine) {
        // The whole line, for the wait it answers.
        for (Key key : typed) input.keys.push_back(key);
        input.keys.push_back(Key::character(keys::enter));
    } else {
        input.keys.push_back(typed.empty() ? Key::character(keys::enter) : typed.front());
    }
    return true;
}

// The load window as a numbered list, answered by its number; Enter alone
// or :esc chooses nothing, :kaart shows the map.
void PlainFrontend::offerChoice(const Wait& wait, Input& input) {
    endLine();
    typedShown_ = false;
    for (std::size_t i = 0; i < wait.names.size(); ++i)
        std::fprintf(out_, "%2zu  %s\n", i + 1, wait.names[i].c_str());
    for (;;) {
        write("Welk nummer? (alleen Enter of ");
        write(kEscapeWord);
        write(": niets laden)\n");
        const std::string line = readInputLine();
        const std::string_view answer = ascii::trimBlanks(line);
        if (answer == kMapWord) {
            input.keys.push_back(keys::f1);
            return;
        }
        if (answer.empty() || answer == kEscapeWord) {
            input.chosen = Input::kNone;
            return;
        }
        const std::size_t n = numberIn(answer, wait.names.size());
        if (n != 0) {
            input.chosen = static_cast<int>(n - 1);
            return;
        }
    }
}

void PlainFrontend::finish(const Screen&, int) {
    endLine();
    flush();
}
