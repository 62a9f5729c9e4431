#include "frontends/web/WebFrontend.h"

#include <emscripten.h>

#include <array>
#include <string>
#include <type_traits>
#include <variant>

#include "frontends/web/PageKeys.h"
#include "platform/Cp437.h"

namespace {

// The page's side of the wait lives in page/page.js (Module.zomperPage).
// clang-format off
EM_JS(void, zomper_draw, (const std::uint32_t* cells, int row, int column, int visible,
                          int startLine, int endLine), {
    Module.zomperPage.draw(cells, row, column, visible, startLine, endLine);
});
EM_ASYNC_JS(void, zomper_wait, (double timeoutSeconds), {
    await Module.zomperPage.wait(timeoutSeconds);
});
EM_JS(double, zomper_next_key, (), {
    return Module.zomperPage.nextKey();
});
EM_JS(void, zomper_text, (const char* kind, const char* text, int wrapped), {
    if (Module.zomperPage.text)
        Module.zomperPage.text(UTF8ToString(kind), UTF8ToString(text), wrapped !== 0);
});
EM_JS(void, zomper_wait_is, (const char* json), {
    if (Module.zomperPage.waitIs) Module.zomperPage.waitIs(JSON.parse(UTF8ToString(json)));
});
// A question or prompt the game asks while its answer is typed already, and
// the kind of its wait: the page learns it without a wait (the log says the
// question when its answer comes, and of the answer a key's, J or N).
EM_JS(void, zomper_asked, (const char* kind, const char* prompt), {
    if (Module.zomperPage.asked) Module.zomperPage.asked(UTF8ToString(kind), UTF8ToString(prompt));
});
EM_JS(void, zomper_ended, (int status), {
    Module.zomperPage.ended(status);
});
EM_JS(void, zomper_failed, (const char* what), {
    Module.zomperPage.failed(UTF8ToString(what));
});
EM_JS(double, zomper_time_of_day, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
});
// clang-format on

// The names of the kinds of waits, in the order of Wait's alternatives.
constexpr auto kWaitKinds =
    std::to_array<const char*>({"key", "commandLine", "nameLine", "choice", "pause"});
static_assert(kWaitKinds.size() == std::variant_size_v<Wait>);

}  // namespace

Key WebFrontend::decodeKey(std::uint32_t pageCode) {
    return pagekeys::decode(pageCode);
}

// Each cell as its character's code point in the low 16 bits, the foreground
// in bits 16..19 and the background in bits 20..23.
void WebFrontend::draw(const Screen& screen) {
    if (drawn_ && screen.version() == drawnVersion_)
        return;
    static std::array<std::uint32_t, Screen::kRows * Screen::kColumns> cells;
    std::size_t i = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.cell(row, column);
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

void WebFrontend::takeKeys(Input& input) {
    for (double code = zomper_next_key(); code >= 0; code = zomper_next_key()) {
        if (const auto chosen = pagekeys::choiceOf(code)) {
            input.chosen = chosen;
            continue;
        }
        if (code < pagekeys::kGenUnit)
            input.keys.push_back(decodeKey(static_cast<std::uint32_t>(code)));
    }
}

void WebFrontend::text(const TextLine& line) {
    lines_.push_back(line);
}

void WebFrontend::sendText() {
    for (const TextLine& line : lines_)
        zomper_text(textKindName(line.kind), line.text.c_str(), line.wrapped ? 1 : 0);
    lines_.clear();
}

namespace {

// A whole number, without the C library's formatting (which would bring its
// floating-point printing into the page).
void appendNumber(std::string& out, long long value) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0) out += digits[--n];
}

// The page's name of a key wait's keys (script/main.mjs reads them); a new
// kind of KeyWait::Keys is a compile error here until it has one.
const char* keysName(KeyWait::Keys keys) {
    switch (keys) {
        case KeyWait::Keys::any:
            return "any";
        case KeyWait::Keys::yesNo:
            return "yesNo";
        case KeyWait::Keys::escape:
            return "escape";
    }
    return "any";
}

void appendJson(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

// The wait as JSON: {"kind", "gen"} and the fields of its kind, named as in
// platform/Wait.h ("milliseconds" for a pause's seconds).
void WebFrontend::sendWait(const Wait& wait) {
    std::string json = "{\"kind\":\"";
    auto text = [&json](const char* name, std::string_view value) {
        json += ",\"";
        json += name;
        json += "\":";
        appendJson(json, value);
    };
    auto number = [&json](const char* name, long long value) {
        json += ",\"";
        json += name;
        json += "\":";
        appendNumber(json, value);
    };
    auto lineWait = [&](const std::string& prompt, const std::string& line) {
        text("prompt", prompt);
        text("line", line);
    };
    std::visit(
        [&](const auto& w) {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, KeyWait>) {
                json += "key\"";
                json += ",\"keys\":\"";
                json += keysName(w.keys);
                json += '"';
                text("prompt", w.prompt);
            } else if constexpr (std::is_same_v<W, CommandLineWait>) {
                json += "commandLine\"";
                lineWait(w.prompt, w.line);
                number("cursor", w.cursor);
                json += w.overwrite ? ",\"overwrite\":true" : ",\"overwrite\":false";
                number("maxLength", w.maxLength);
            } else if constexpr (std::is_same_v<W, NameLineWait>) {
                json += "nameLine\"";
                lineWait(w.prompt, w.line);
                number("cursor", static_cast<long long>(w.line.size()));
                number("maxLength", w.maxLength);
            } else if constexpr (std::is_same_v<W, ChoiceWait>) {
                json += "choice\",\"names\":[";
                for (std::size_t i = 0; i < w.names.size(); ++i) {
                    if (i > 0)
                        json += ',';
                    appendJson(json, w.names[i]);
                }
                json += ']';
                number("highlighted", w.highlighted);
            } else {
                json += "pause\"";
                number("milliseconds", static_cast<long long>(w.seconds * 1000.0));
            }
        },
        wait);
    number("gen", genOf(wait));
    json += '}';
    zomper_wait_is(json.c_str());
}

bool WebFrontend::waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                              double timeoutSeconds) {
    draw(screen);
    sendText();
    const std::size_t before = input.keys.size();
    takeKeys(input);
    if (input.keys.size() == before && !input.chosen && timeoutSeconds != 0.0) {
        sendWait(wait);
        zomper_wait(timeoutSeconds);
        takeKeys(input);
    } else if (!promptOf(wait).empty()) {
        zomper_asked(kWaitKinds[wait.index()], promptOf(wait).c_str());
    }
    return input.keys.size() > before || input.chosen.has_value();
}

double WebFrontend::steadySeconds() {
    return emscripten_get_now() / 1000.0;
}

double WebFrontend::secondsSinceMidnight() {
    return zomper_time_of_day();
}

void WebFrontend::finish(const Screen& screen, int exitStatus) {
    draw(screen);
    sendText();
    zomper_ended(exitStatus);
}

void WebFrontend::fail(const Screen& screen, std::string_view what) {
    draw(screen);
    zomper_failed(std::string(what).c_str());
}
