#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save directory: the current directory of the program, or a temporary
// one in tests. Names are plain file names inside it. A front end whose
// storage needs more than the file system (the browser's) derives from it.
class Files {
  public:
    explicit Files(std::filesystem::path directory = ".") : directory_(std::move(directory)) {}
    virtual ~Files() = default;
    Files(const Files&) = default;
    Files& operator=(const Files&) = default;
    const std::filesystem::path& directory() const { return directory_; }

    // Names of the entries of every kind that match `pattern` ('*' and '?'
    // wildcards, letters compared without regard to case), in directory order.
    virtual std::vector<std::string> find(std::string_view pattern) const;

    // Whether `name` is a regular file, or a symbolic link to one.
    bool isRegularFile(std::string_view name) const;

    // Reads `count` little-endian 16-bit words; nothing if the file cannot be
    // opened or is shorter.
    virtual std::optional<std::vector<std::int16_t>> readWords(std::string_view name,
                                                               std::size_t count) const;

    // Writes the words little-endian, through a symbolic link to the file it
    // points to, keeping an existing file's permissions; returns whether the
    // file was written.
    virtual bool writeWords(std::string_view name, const std::vector<std::int16_t>& words);

  private:
    std::filesystem::path directory_;
};
