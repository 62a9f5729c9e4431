#include "input/Questions.h"

#include <string>

#include "platform/Ascii.h"
#include "platform/Key.h"
#include "platform/Language.h"

// The answer to a J/N question: the key is shown upper-cased and the line
// ended. Keys without a character of their own (Enter, Escape, the other
// control keys, the extended keys) show nothing before the line end.
char answerKey(Game& game, std::string_view question) {
    const Key key = game.io.ask(question, KeyWait::Keys::yesNo);
    const char shown = ascii::upper(static_cast<char>(key.code));
    if (key.code >= 32 && key.code != 127)
        game.screen.printCp437(std::string(1, shown));
    game.screen.newLine();
    return key.code >= 32 && key.code != 127 ? shown : 0;
}

bool isYes(char answer) {
    return answer == yesKey();
}
