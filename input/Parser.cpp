#include "input/Parser.h"

#include <string>

#include "platform/Ascii.h"
#include "platform/Language.h"
#include "state/Vocabulary.h"

namespace {

// Whether `text` is the beginning of `word`, the letters a-z compared without
// regard to case. An empty text begins nothing.
bool isPrefixOf(std::string_view text, std::string_view word) {
    if (text.empty() || text.size() > word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ascii::lower(text[i]) != ascii::lower(word[i]))
            return false;
    }
    return true;
}

// The word of the index in the language in use.
std::string_view wordOf(int word) {
    return translated(vocabulary[static_cast<std::size_t>(word)]);
}

// The word of words first..last that the language's abbreviations give
// `text`, or 0.
int abbreviated(std::string_view text, int first, int last) {
    for (std::string_view rest = translated(abbreviations); !rest.empty();) {
        const auto blank = rest.find(' ');
        const std::string_view pair = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos ||
            !ascii::equalIgnoringCase(pair.substr(0, equals), text))
            continue;
        for (int word = first; word <= last; ++word)
            if (ascii::equalIgnoringCase(wordOf(word), pair.substr(equals + 1)))
                return word;
    }
    return 0;
}

}  // namespace

// A language's own abbreviations come first ("no" is "no", where the prefix
// rules would make it "noord"; in English "x" is examine). Then command
// words are tried in their own order, so "n" is "noord" and "k" is "kijk".
int resolveCommandWord(std::string_view text) {
    if (const int word = abbreviated(text, 1, kCommandWords))
        return word;
    for (int word = 1; word <= kCommandWords; ++word) {
        if (isPrefixOf(text, wordOf(word)))
            return word;
    }
    return 0;
}

// Object words are tried from the last one down: scenery before persons before items.
int resolveObjectWord(std::string_view text) {
    if (const int word = abbreviated(text, kFirstItemWord, kLastSceneryWord))
        return word;
    for (int word = kLastSceneryWord; word >= kFirstItemWord; --word) {
        if (isPrefixOf(text, wordOf(word)))
            return word;
    }
    return 0;
}

namespace {

// Rewrites the typed line in full words: the command word as the vocabulary
// spells it, then the object word, or the object text as typed when it matched
// nothing. An empty line follows.
void echoCommand(Screen& screen, int inputRow, int inputColumn, const Command& command,
                 std::string_view objectText) {
    screen.moveTo(inputRow, inputColumn);
    screen.printTyped(std::string(static_cast<std::size_t>(Screen::kColumns - inputColumn), ' '));
    screen.moveTo(inputRow, inputColumn);
    screen.print(vocabulary[command.verbWord]);
    screen.print(" ");
    if (command.objectWord != 0) {
        screen.printLine(vocabulary[command.objectWord]);
    } else {
        screen.printTyped(objectText);
        screen.newLine();
    }
    screen.newLine();
}

}  // namespace

// Prompts and reads lines until one begins with a command word, which fills
// game.command; a lone "*" keeps the previous command. Empty lines are ignored
// at the same prompt, a refused line gets its message and a new prompt.
void readCommand(Game& game) {
    Screen& screen = game.screen;
    Command& command = game.command;
    for (;;) {
        constexpr std::string_view kPrompt = "Wat nu ? ";
        screen.newLine();
        screen.print(kPrompt);
        const int inputRow = screen.cursorRow();
        const int inputColumn = screen.cursorColumn();
        // The line is the command's: as typed, or rewritten in full words.
        game.io.text().inputFrom(TextKind::command, inputColumn);

        std::string typed;
        std::string_view line;
        do {
            screen.moveTo(inputRow, inputColumn);
            typed = game.editor.editLine(game.io, kPrompt);
            line = ascii::trimBlanks(typed);
        } while (line.empty());

        if (line == "*" && command.verbWord > 0)
            return;

        const auto blank = line.find(' ');
        const std::string_view commandText = line.substr(0, blank);
        const std::string_view objectText = blank == std::string_view::npos
                                                ? std::string_view{}
                                                : ascii::trimBlanks(line.substr(blank));

        command.objectWord = 0;
        command.verbWord = static_cast<std::int16_t>(resolveCommandWord(commandText));
        if (command.verbWord != 0) {
            if (!objectText.empty()) {
                command.objectWord = static_cast<std::int16_t>(resolveObjectWord(objectText));
            }
            echoCommand(screen, inputRow, inputColumn, command, objectText);
            return;
        }

        screen.newLine();
        screen.printLine("Ik begrijp er niks van!!");
    }
}
