#include "platform/web/WebFiles.h"

#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// clang-format off
// Resolves to 0 once the save directory is stored in IndexedDB, else to 1.
EM_ASYNC_JS(int, zomper_sync_saves, (), {
    return await Module.zomperPage.syncSaves();
});
// clang-format on

// The bytes of a regular file, or nothing when there is none.
std::optional<std::string> readBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace(static_cast<std::size_t>(info.st_size), '\0');
        if (::read(fd, bytes->data(), bytes->size()) != static_cast<ssize_t>(bytes->size()))
            bytes.reset();
    }
    ::close(fd);
    return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    if (::write(fd, bytes.data(), bytes.size()) < 0) {
        // nothing more to do: the file system is memory, and the save was refused anyway
    }
    ::close(fd);
}

}  // namespace

bool WebFiles::writeWords(std::string_view name, const std::vector<std::int16_t>& words) {
    const std::string path = (directory() / std::string(name)).string();
    const std::optional<std::string> earlier = readBytes(path);
    if (!Files::writeWords(name, words))
        return false;
    if (zomper_sync_saves() == 0)
        return true;
    // Not kept: put the file system back as IndexedDB still has it.
    if (earlier)
        writeBytes(path, *earlier);
    else
        ::unlink(path.c_str());
    return false;
}
