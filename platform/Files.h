#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save directory: the current directory of the program, or a temporary
// one in tests. Names are plain file names inside it. A front end whose
// storage is not a file system (the browser's) derives from it.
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
    virtual bool isRegularFile(std::string_view name) const;

    // Reads `count` little-endian 16-bit words; nothing if the file cannot be
    // opened or is shorter.
    virtual std::optional<std::vector<std::int16_t>> readWords(std::string_view name,
                                                               std::size_t count) const;

    // Writes the words little-endian, through a symbolic link to the file it
    // points to, keeping an existing file's permissions; returns whether the
    // file was written.
    virtual bool writeWords(std::string_view name, const std::vector<std::int16_t>& words);

  protected:
    // Whether `name` matches `pattern`, as find() compares them.
    static bool matches(std::string_view pattern, std::string_view name);
    // The words as the file holds them, little-endian, and back: `count`
    // words from twice as many bytes.
    static std::vector<unsigned char> bytesOf(const std::vector<std::int16_t>& words);
    static std::vector<std::int16_t> wordsOf(const unsigned char* bytes, std::size_t count);

  private:
    std::filesystem::path directory_;
};
