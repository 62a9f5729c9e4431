#include "frontends/web/WebFiles.h"

#include <emscripten.h>

namespace {

// The page's side lives in page/script/ (Module.zomperPage, main.mjs).
// clang-format off
// The saves there are now, read afresh: how many.
EM_ASYNC_JS(int, zomper_list_saves, (), {
    return await Module.zomperPage.listSaves();
});
// The name of save `index` of the last listing into `buffer` (`size` bytes
// with its terminating zero): its length, or -1 when it does not fit.
EM_JS(int, zomper_save_name, (int index, char* buffer, int size), {
    return Module.zomperPage.saveName(index, buffer, size);
});
// Whether the page holds a save `name`.
EM_JS(int, zomper_has_save, (const char* name), {
    return Module.zomperPage.hasSave(UTF8ToString(name)) ? 1 : 0;
});
// The save `name` as the browser keeps it now: its first `size` bytes into
// `buffer`; its whole length, or -1 when there is no such save.
EM_ASYNC_JS(int, zomper_fetch_save, (const char* name, unsigned char* buffer, int size), {
    return await Module.zomperPage.fetchSave(UTF8ToString(name), buffer, size);
});
// The save `name` of `size` bytes stored, over one of that name where `over`,
// else only while the name is still new: 0, 1 when the browser does not keep
// it, 2 when the name was taken meanwhile (another tab) and nothing written.
EM_ASYNC_JS(int, zomper_store_save, (const char* name, const unsigned char* bytes, int size,
                                     int over), {
    return await Module.zomperPage.storeSave(UTF8ToString(name), bytes, size, over !== 0);
});
// clang-format on

// Longer names than these are no saves of the game's.
constexpr int kNameBytes = 256;

}  // namespace

std::vector<std::string> WebFiles::find(std::string_view pattern) const {
    std::vector<std::string> names;
    const int count = zomper_list_saves();
    for (int i = 0; i < count; ++i) {
        char name[kNameBytes];
        if (zomper_save_name(i, name, kNameBytes) >= 0 && matches(pattern, name))
            names.emplace_back(name);
    }
    return names;
}

bool WebFiles::isRegularFile(std::string_view name) const {
    return zomper_has_save(std::string(name).c_str()) != 0;
}

std::optional<std::vector<std::int16_t>> WebFiles::readWords(std::string_view name,
                                                             std::size_t count) const {
    std::vector<unsigned char> bytes(count * 2);
    const int size = static_cast<int>(bytes.size());
    if (zomper_fetch_save(std::string(name).c_str(), bytes.data(), size) < size)
        return std::nullopt;
    return wordsOf(bytes.data(), count);
}

// A new save whose name another tab took meanwhile is asked about, as in
// the terminal program: the listing just before finds most, and the page
// writes a new save only while its name is still new for the rest.
Files::Written WebFiles::writeWords(std::string_view name, const std::vector<std::int16_t>& words,
                                    Placing placing) {
    if (placing == Placing::asNew && !find(name).empty())
        return Written::taken;
    const std::vector<unsigned char> bytes = bytesOf(words);
    switch (zomper_store_save(std::string(name).c_str(), bytes.data(),
                              static_cast<int>(bytes.size()), placing == Placing::over ? 1 : 0)) {
        case 0:
            return Written::yes;
        case 2:
            return Written::taken;
        default:
            return Written::no;
    }
}
