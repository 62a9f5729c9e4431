#include "input/LineEditor.h"

#include "platform/Platform.h"

std::string LineEditor::editLine(Platform& platform) {
    std::string line;
    for (;;) {
        const Key key = platform.waitKey();
        if (key.isCharacter(13)) return line;
        if (!key.isExtended() && key.code >= 32 && key.code <= 126) {
            line.push_back(static_cast<char>(key.code));
            platform.screen().printCp437(std::string(1, static_cast<char>(key.code)));
        }
    }
}
