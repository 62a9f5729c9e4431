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

    // Where writeWords may put a save: only under a name that nothing has
    // yet (a name that appeared meanwhile is left alone), or over the regular
    // file of that name.
    enum class Placing { asNew, over };
    // What became of a save: written, not written, or not placed as new
    // because something of that name is there now.
    enum class Written { yes, no, taken };

    // Writes the words little-endian, through a symbolic link to the file it
    // points to, keeping an existing file's permissions. Only a regular file
    // is written over: a directory, a FIFO or a device is never replaced.
    virtual Written writeWords(std::string_view name, const std::vector<std::int16_t>& words,
                               Placing placing);

    // Whether `name` is taken by what no save may be written over: a
    // directory, a FIFO, a device or a socket, or a symbolic link to one. A
    // link to nothing is not: a save creates the file it points to.
    virtual bool isNoFile(std::string_view name) const;

  protected:
    // Whether `name` matches `pattern`, as find() compares them.
    static bool matches(std::string_view pattern, std::string_view name);
    // The words as the file holds them, little-endian, and back: `count`
    // words from twice as many bytes.
    static std::vector<unsigned char> bytesOf(const std::vector<std::int16_t>& words);
    static std::vector<std::int16_t> wordsOf(const unsigned char* bytes, std::size_t count);
    // Puts the directory's entries on disk once a save has its name (fsync);
    // 0 or -1 with errno. A seam for the tests.
    virtual int syncDirectory(int dirFd);

  private:
    std::filesystem::path directory_;
};
