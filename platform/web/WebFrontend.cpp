/*
 * Draws the game screen in a browser page and collects key presses from it, by calls into the
 * page's script. Each wait first draws the screen, then takes queued keys, and suspends the
 * program only if there were none and the timeout is not zero. finish and fail draw once more
 * before they tell the page how the program ended.
 */
#include "platform/web/WebFrontend.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "platform/Cp437.h"
#include "platform/web/PageKeys.h"

namespace {

// The page's side of the wait lives in page/page.js (Module.zomperPage).
// clang-format off
EM_JS(void, zomper_draw, (const std::uint32_t* cells, int row, int column, int visible,
                          int startLine, int endLine), {
    Module.zomperPage.draw(cells, row, column, visible, startLine, endLine);
});
// While this promise is pending the C++ stack stays suspended, so the browser can handle its own
// events.
EM_ASYNC_JS(void, zomper_wait, (double timeoutSeconds), {
    await Module.zomperPage.wait(timeoutSeconds);
});
EM_JS(int, zomper_next_key, (), {
    return Module.zomperPage.nextKey();
});
EM_JS(void, zomper_ended, (int status), {
    Module.zomperPage.ended(status);
});
EM_JS(void, zomper_failed, (const char* what), {
    Module.zomperPage.failed(UTF8ToString(what));
});
// Local time with milliseconds as a fraction: 13:30:15.5 gives 48615.5.
EM_JS(double, zomper_time_of_day, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
});
// clang-format on

}  // namespace

Key WebFrontend::decodeKey(std::uint32_t pageCode) {
    return pagekeys::decode(pageCode);
}

// Each cell as its character's code point in the low 16 bits, the foreground
// in bits 16..19 and the background in bits 20..23.
void WebFrontend::draw(const Screen& screen) {
    if (drawn_ && screen.version() == drawnVersion_)
        return;
    // The page gets a pointer into this one buffer, and the next draw overwrites it.
    static std::array<std::uint32_t, Screen::kRows * Screen::kColumns> cells;
    std::size_t i = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.cell(row, column);
            // Character 'A' with foreground 7 and background 1 packs to 0x170041.
            cells[i++] = static_cast<std::uint32_t>(cp437::toUnicode(cell.ch) & 0xffff) |
                         static_cast<std::uint32_t>(cell.fg & 0xf) << 16 |
                         static_cast<std::uint32_t>(cell.bg & 0xf) << 20;
        }
    }
    zomper_draw(cells.data(), screen.cursorRow(), screen.cursorColumn(),
                screen.cursorVisible() ? 1 : 0, screen.cursorStartLine(), screen.cursorEndLine());
    drawnVersion_ = screen.version();
    drawn_ = true;
}

void WebFrontend::takeKeys(std::deque<Key>& keys) {
    // A negative code means that the page has no more keys queued.
    for (int code = zomper_next_key(); code >= 0; code = zomper_next_key())
        keys.push_back(decodeKey(static_cast<std::uint32_t>(code)));
}

bool WebFrontend::waitForKeys(const Screen& screen, std::deque<Key>& keys, double timeoutSeconds) {
    draw(screen);
    const std::size_t before = keys.size();
    takeKeys(keys);
    if (keys.size() == before && timeoutSeconds != 0.0) {
        zomper_wait(timeoutSeconds);
        takeKeys(keys);
    }
    // The deque may already hold keys on entry, so only growth counts; a wait that brings no key
    // returns false.
    return keys.size() > before;
}

double WebFrontend::steadySeconds() {
    return emscripten_get_now() / 1000.0;
}

double WebFrontend::secondsSinceMidnight() {
    return zomper_time_of_day();
}

void WebFrontend::finish(const Screen& screen, int exitStatus) {
    draw(screen);
    zomper_ended(exitStatus);
}

void WebFrontend::fail(const Screen& screen, std::string_view what) {
    draw(screen);
    // UTF8ToString reads up to a zero byte, which a string_view need not have; the temporary copy
    // lives until the call returns.
    zomper_failed(std::string(what).c_str());
}
