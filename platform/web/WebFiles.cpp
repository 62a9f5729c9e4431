#include "platform/web/WebFiles.h"

#include <emscripten.h>

namespace {

// The page's side lives in page/page.js (Module.zomperPage); each resolves to
// 0 when done.
// clang-format off
// The save directory made to hold the saves the browser keeps now.
EM_ASYNC_JS(int, zomper_list_saves, (), {
    return await Module.zomperPage.listSaves();
});
// The save `name` in the save directory as the browser keeps it now.
EM_ASYNC_JS(int, zomper_fetch_save, (const char* name), {
    return await Module.zomperPage.fetchSave(UTF8ToString(name));
});
// The save `name`, just written to the save directory, stored: 0, or 1 when
// the browser does not keep it.
EM_ASYNC_JS(int, zomper_store_save, (const char* name), {
    return await Module.zomperPage.storeSave(UTF8ToString(name));
});
// clang-format on

}  // namespace

std::vector<std::string> WebFiles::find(std::string_view pattern) const {
    zomper_list_saves();
    return Files::find(pattern);
}

std::optional<std::vector<std::int16_t>> WebFiles::readWords(std::string_view name,
                                                             std::size_t count) const {
    zomper_fetch_save(std::string(name).c_str());
    return Files::readWords(name, count);
}

bool WebFiles::writeWords(std::string_view name, const std::vector<std::int16_t>& words) {
    if (!Files::writeWords(name, words))
        return false;
    return zomper_store_save(std::string(name).c_str()) == 0;
}
