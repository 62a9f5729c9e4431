#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A scratch directory of its own under the system's temporary directory,
// removed with everything in it when the object goes. The path is empty when
// none could be made.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "zomper-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (char* made = mkdtemp(pattern.data()))
            path_ = made;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
