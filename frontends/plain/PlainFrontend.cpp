#include "frontends/plain/PlainFrontend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/Ascii.h"
#include "platform/ChoiceText.h"
#include "platform/Clock.h"
#include "platform/Cp437.h"
#include "platform/Grammar.h"
#include "platform/Language.h"
#include "platform/ProgramEnd.h"

namespace {

// Longer lines are cut here: the game reads far less on one row.
constexpr std::size_t kMaxLine = 4096;

// The words that stand for the keys a line cannot hold, in Dutch; a
// translation gives its own (plainFrontend.mapWord, plainFrontend.escapeWord).
constexpr std::string_view mapWord = catalogued(":kaart");
constexpr std::string_view escapeWord = catalogued(":esc");

// A word is taken in the language of the run and in Dutch.
bool isMapWord(std::string_view word) {
    return word == mapWord || word == translated(mapWord);
}
bool isEscapeWord(std::string_view word) {
    return word == escapeWord || word == translated(escapeWord);
}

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

// The keys of a typed line, as the terminal gives them: a character beyond
// ASCII its code page 437 code, or the stand-in where the code page lacks it
// (cp437::nonAsciiKey); control characters left out.
std::deque<Key> keysOf(std::string_view line) {
    std::deque<Key> typed;
    for (const char32_t c : cp437::codePoints(line)) {
        if (c >= 0x80)
            typed.push_back(cp437::nonAsciiKey(c));
        else if (c >= 32 && c != 127)
            typed.push_back(Key::character(static_cast<std::uint8_t>(c)));
    }
    return typed;
}

// A typed line as its keys give it, for writing back: control characters
// left out, what code page 437 cannot hold as the stand-in.
std::string shownLine(std::string_view line) {
    std::string cells;
    for (const Key key : keysOf(line)) cells.push_back(static_cast<char>(key.code));
    return cp437::toUtf8(cells);
}

}  // namespace

std::vector<PlainFrontend::Word> PlainFrontend::words() {
    return {
        {translated(mapWord),
         named("mapWordMeaning", "de kaart van Texel (F1); elke regel daarna haalt haar weg")},
        {translated(escapeWord), named("escapeWordMeaning", "de Escape-toets")},
    };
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

// The text and its line end; the line end alone costs a character's write.
void PlainFrontend::writeLine(std::string_view text) {
    write(text);
    if (outputError_ != 0)
        return;
    errno = 0;
    if (std::fputc('\n', out_) == EOF)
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
        plainio::failed(
            std::string(translated(keyed("plainFrontend.outputFailed",
                                         "de standaarduitvoer kan niet worden geschreven")))
                .c_str(),
            outputError_, interrupt_);
    }
}

void PlainFrontend::endLine() {
    if (midLine_)
        write("\n");
    midLine_ = false;
    written_ = 0;
}

// The line the game waits on, as far as it stands: written where plain mode
// reads the answer, without a line end. At a pause it waits to be complete.
void PlainFrontend::writeOpen() {
    if (!open_)
        return;
    const std::string& text = open_->text;
    if (!midLine_ || open_->given == 0) {
        endLine();
        write(text);
    } else {
        write(std::string_view(text).substr(std::min(written_, text.size())));
    }
    midLine_ = true;
    written_ = text.size();
    open_.reset();
}

void PlainFrontend::text(const TextLine& line) {
    if (line.kind == TextKind::loadWindow)
        return;  // its names come with the choice
    if (line.given == 0)
        endLine();  // a line begun afresh: one written open before is left where it stands
    if (line.kind == TextKind::open) {
        open_ = line;
        return;
    }
    open_.reset();
    const std::string_view text = line.text;
    if (typedAfter_ && holdsInput(line.kind) && line.given > 0) {
        // The terminal has shown the line as far as it was written and the
        // typed line after it: the game's full words follow only where they
        // say something else.
        const std::string_view words =
            ascii::trimBlanks(text.substr(std::min(*typedAfter_, text.size())));
        typedAfter_.reset();
        if (!cp437::equalIgnoringCase(words, ascii::trimBlanks(typed_))) {
            writeLine(words);
        }
        return;
    }
    typedAfter_.reset();
    writeLine(text.substr(midLine_ ? std::min(written_, text.size()) : 0));
    midLine_ = false;
    written_ = 0;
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
                plainio::failed(
                    std::string(translated(named("inputUnreadable",
                                                 "de standaardinvoer kan niet worden gelezen")))
                        .c_str(),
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
        now_ += timeoutSeconds;
        return false;
    }
    if (const auto* choice = std::get_if<ChoiceWait>(&wait)) {
        offerChoice(*choice, input);
        return true;
    }

    writeOpen();
    const std::string line = readInputLine();
    if (inputEchoed_) {
        // The terminal has shown the typed line after what was written, and its end.
        typedAfter_ = midLine_ ? written_ : 0;
        typed_ = line;
        midLine_ = false;
        written_ = 0;
    }
    const std::string_view word = ascii::trimBlanks(line);
    if (isMapWord(word)) {
        input.keys.push_back(keys::f1);
        return true;
    }
    if (isEscapeWord(word)) {
        input.keys.push_back(Key::character(keys::escape));
        return true;
    }
    std::deque<Key> typed = keysOf(line);
    if (std::holds_alternative<CommandLineWait>(wait) ||
        std::holds_alternative<NameLineWait>(wait)) {
        // The whole line, for the wait it answers.
        for (Key key : typed) input.keys.push_back(key);
        input.keys.push_back(Key::character(keys::enter));
    } else {
        input.keys.push_back(typed.empty() ? Key::character(keys::enter) : typed.front());
    }
    return true;
}

// The load window as a numbered list, answered by its number; Enter alone
// or :esc chooses nothing, :kaart shows the map. The answer is written back
// after the question where the terminal does not show it, a number that is
// not in the list is told so, and the name chosen is said.
void PlainFrontend::offerChoice(const ChoiceWait& wait, Input& input) {
    endLine();
    typedAfter_.reset();
    for (std::size_t i = 0; i < wait.names.size(); ++i)
        std::fprintf(out_, "%2zu  %s\n", i + 1, wait.names[i].c_str());
    const std::string range =
        filled(countedText(counted("plainFrontend.chooseRange", "kies {1}", "kies 1 tot {1}"),
                           wait.names.size()),
               {std::to_string(wait.names.size())});
    for (;;) {
        write(filled(
            translated(named("loadChoice", "Welk nummer? (alleen Enter of {1}: niets laden) ")),
            {translated(escapeWord)}));
        const std::string line = readInputLine();
        const std::string_view answer = ascii::trimBlanks(line);
        const std::string shown = shownLine(answer);
        if (!inputEchoed_) {
            write(shown);
            write("\n");
        }
        if (isMapWord(answer)) {
            input.keys.push_back(keys::f1);
            return;
        }
        if (answer.empty() || isEscapeWord(answer)) {
            input.chosen = Input::Chosen{.index = Input::kNone, .gen = wait.gen};
            return;
        }
        const std::size_t n = numberIn(answer, wait.names.size());
        if (n != 0) {
            write(chosenNameLine(wait.names[n - 1]));
            write("\n");
            input.chosen = Input::Chosen{.index = static_cast<int>(n - 1), .gen = wait.gen};
            return;
        }
        const bool isNumber = answer.find_first_not_of("0123456789") == std::string_view::npos;
        // {1} the number typed, {2} (or {1}) the numbers there are to choose.
        write(isNumber ? filled(translated(named("loadNumberNotListed",
                                                 "Nummer {1} staat niet in de lijst; {2}.")),
                                {shown, range})
                       : filled(translated(named("loadNotANumber",
                                                 "Dat is geen nummer uit de lijst; {1}.")),
                                {range}));
        write("\n");
    }
}

void PlainFrontend::finish(const Screen&, int) {
    writeOpen();
    endLine();
    flush();
}
