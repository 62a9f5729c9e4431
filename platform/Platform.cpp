/*
 * Stands between the game and the front end. The waits for a key go through fill(), which sends
 * out the running text and has the front end put keys in the queue, then through serveMapKeys(),
 * which takes map keys off its head; what remains is handed to the game. `queue_` is the key queue
 * inside `input_`, so the front end and these methods share it.
 */
#include "platform/Platform.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "platform/Language.h"

Platform::Platform(Frontend& frontend, Files& files) : frontend_(frontend), files_(files) {}

bool Platform::isMapKey(Key key) {
    return key.isExtended(keys::scanF1) || key.isCharacter(keys::ctrlK);
}

bool Platform::isLineKey(Key key) {
    if (key.isExtended())
        return false;
    return (key.code >= 32 && key.code <= 126) ||
           (!inDutch() && cp437::isLetterBeyondAscii(key.code));
}

bool Platform::fill(const Wait& given, double timeoutSeconds) {
    if (!queue_.empty())
        return true;  // most keys of a typed line: no wait, and no copy of it
    Wait wait = given;
    for (const TextLine& line : text_.take()) frontend_.text(line);
    // Each wait handed over gets a new number, by which a choice made for an earlier wait is
    // recognised below and dropped.
    ++gen_;
    std::visit([this](auto& w) { w.gen = gen_; }, wait);
    input_.chosen.reset();
    const bool got = frontend_.waitForKeys(screen_, wait, input_, timeoutSeconds);
    // A choice is taken by the wait it was made for, and only at a choice.
    if (input_.chosen && (!std::holds_alternative<ChoiceWait>(wait) || input_.chosen->gen != gen_))
        input_.chosen.reset();
    // A choice ends the wait even with no key queued.
    return (got && !queue_.empty()) || input_.chosen.has_value();
}

bool Platform::serveMapKeys() {
    // Only the head is looked at: a map key typed behind other keys waits for its turn.
    while (!queue_.empty() && isMapKey(queue_.front())) {
        queue_.pop_front();
        if (inTrap_ || !trap_) {
            if (inTrap_) {  // while the map is shown the map key closes it like any key
                // Put back as F1 even if it was Ctrl-K. Returning at once matters, as the loop
                // would otherwise take it off again without end.
                queue_.push_front(keys::f1);
                return true;
            }
            continue;
        }
        inTrap_ = true;
        // Clears the flag even when the trap is left by an exception; the trap may itself wait for
        // keys through this object.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{inTrap_};
        trap_();
    }
    return !queue_.empty();
}

std::optional<Key> Platform::pollKey() {
    // If the queue held nothing but map keys, they are served and the poll starts again.
    while (fill(PauseWait::of(0.0), 0.0)) {
        if (!serveMapKeys())
            continue;
        const Key key = queue_.front();
        queue_.pop_front();
        return key;
    }
    return std::nullopt;
}

Key Platform::waitKey(const Wait& wait) {
    for (;;) {
        fill(wait, -1.0);
        if (!serveMapKeys())
            continue;
        const Key key = queue_.front();
        queue_.pop_front();
        return key;
    }
}

Key Platform::ask(std::string_view question, KeyWait::Keys keys) {
    screen_.print(question);
    // After the print, so that the column is the one where the answer begins.
    text_.inputFrom(TextKind::answer, screen_.cursorColumn());
    return waitKey(KeyWait::of(keys, std::string(translated(question))));
}

Platform::Choice Platform::waitChoice(ChoiceWait wait) {
    for (;;) {
        fill(wait, -1.0);
        if (input_.chosen) {
            const int chosen = input_.chosen->index;
            input_.chosen.reset();
            // The index comes from the front end, so one outside the names is turned into kNone.
            const bool valid = chosen >= 0 && chosen < static_cast<int>(wait.names.size());
            return Choice{Key{}, valid ? chosen : Input::kNone};
        }
        if (!serveMapKeys())
            continue;
        const Key key = queue_.front();
        queue_.pop_front();
        return Choice{key, std::nullopt};
    }
}

void Platform::pause(double seconds) {
    // The end is fixed once and the time left is computed from it on each round. A key that
    // arrives in fill() is found by the next round and left in the queue.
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
        if (!fill(PauseWait::of(left), left))
            return;
    }
}

std::string Platform::readLine(std::string_view prompt, int maxLength) {
    screen_.print(prompt);
    std::string line;
    const int room = Screen::kColumns - screen_.cursorColumn();
    // A negative length or a full row gives 0: no character is taken, but Enter still ends the
    // input.
    const int limit = std::max(0, std::min(maxLength, room));
    screen_.setCursorShape(7, 8);  // the thin insert cursor, whatever the editor left
    screen_.showCursor(true);
    text_.inputFrom(TextKind::answer, screen_.cursorColumn());
    for (;;) {
        // Built anew for each key, so the front end gets the line as it now stands. `line` holds
        // one code page 437 byte per character, which lets its size serve as the count of
        // characters.
        NameLineWait wait;
        wait.prompt = translated(prompt);
        wait.line = cp437::toUtf8(line);
        wait.maxLength = limit;
        const Key key = waitKey(wait);
        if (key.isCharacter(keys::enter))
            break;
        // Many terminals send 127 for Backspace.
        if (key.isCharacter(keys::backspace) || key.isCharacter(127)) {
            if (!line.empty()) {
                line.pop_back();
                // Printing the blank moves the cursor on, hence the second step back.
                screen_.moveToColumn(screen_.cursorColumn() - 1);
                screen_.print(" ");
                screen_.moveToColumn(screen_.cursorColumn() - 1);
            }
            continue;
        }
        if (isLineKey(key) && static_cast<int>(line.size()) < limit) {
            line.push_back(static_cast<char>(key.code));
            screen_.printCp437(std::string(1, static_cast<char>(key.code)));
        }
    }
    screen_.showCursor(false);
    screen_.newLine();
    return cp437::toUtf8(line);
}

void Platform::finish(int exitStatus) {
    // Text added since the last wait has no later fill() to carry it.
    for (const TextLine& line : text_.take()) frontend_.text(line);
    frontend_.finish(screen_, exitStatus);
}
