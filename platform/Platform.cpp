#include "platform/Platform.h"

#include <algorithm>

Platform::Platform(Frontend& frontend, Files& files) : frontend_(frontend), files_(files) {}

bool Platform::isMapKey(Key key) {
    return key.isExtended(keys::scanF1) || key.isCharacter(keys::ctrlK);
}

bool Platform::fill(double timeoutSeconds) {
    if (!queue_.empty())
        return true;
    return frontend_.waitForKeys(screen_, queue_, timeoutSeconds) && !queue_.empty();
}

bool Platform::serveMapKeys() {
    while (!queue_.empty() && isMapKey(queue_.front())) {
        queue_.pop_front();
        if (inTrap_ || !trap_) {
            if (inTrap_) {  // while the map is shown the map key closes it like any key
                queue_.push_front(keys::f1);
                return true;
            }
            continue;
        }
        inTrap_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{inTrap_};
        frontend_.overlayBegins(screen_);
        trap_();
        frontend_.overlayEnded(screen_);
    }
    return !queue_.empty();
}

std::optional<Key> Platform::pollKey() {
    while (fill(0.0)) {
        if (!serveMapKeys())
            continue;
        const Key key = queue_.front();
        queue_.pop_front();
        return key;
    }
    return std::nullopt;
}

Key Platform::waitKey() {
    for (;;) {
        fill(-1.0);
        if (!serveMapKeys())
            continue;
        const Key key = queue_.front();
        queue_.pop_front();
        return key;
    }
}

void Platform::pause(double seconds) {
    const double end = frontend_.steadySeconds() + seconds;
    for (;;) {
        const double left = end - frontend_.steadySeconds();
        if (!queue_.empty()) {
            // Any key ends the pause; the map key is served first and ends it too.
            serveMapKeys();
            return;
        }
        if (left <= 0.0)
            return;
        if (!fill(left))
            return;
    }
}

std::string Platform::readLine(std::string_view prompt, int maxLength) {
    screen_.print(prompt);
    std::string line;
    const int room = Screen::kColumns - screen_.cursorColumn();
    const int limit = std::max(0, std::min(maxLength, room));
    screen_.setCursorShape(7, 8);  // the thin insert cursor, whatever the editor left
    screen_.showCursor(true);
    for (;;) {
        const Key key = waitKey();
        if (key.isCharacter(keys::enter))
            break;
        if (key.isCharacter(keys::backspace) || key.isCharacter(127)) {
            if (!line.empty()) {
                line.pop_back();
                screen_.moveToColumn(screen_.cursorColumn() - 1);
                screen_.print(" ");
                screen_.moveToColumn(screen_.cursorColumn() - 1);
            }
            continue;
        }
        if (!key.isExtended() && key.code >= 32 && key.code <= 126 &&
            static_cast<int>(line.size()) < limit) {
            line.push_back(static_cast<char>(key.code));
            screen_.printCp437(std::string(1, static_cast<char>(key.code)));
        }
    }
    screen_.showCursor(false);
    screen_.newLine();
    return line;
}
