#pragma once

#include <string>
#include <string_view>

// The file a transcript is appended to, opened and written so that nothing
// around the program can hang it, steer it or leave half a line in it:
//
// - it is opened without blocking: a FIFO without a reader is refused at
//   once instead of waiting for one; what is no regular file, FIFO or
//   character device (a socket, a directory) is refused, except a pipe or a
//   socket the program was given as /dev/fd/N;
// - a symbolic link is followed by the rule saves follow (followLinks): in a
//   shared sticky directory a link planted by someone else is refused, and
//   so is someone else's regular file or FIFO;
// - a write to a pipe or a device that is full waits in poll(), which a quit
//   signal ends; a reader that takes nothing for two seconds has stopped
//   reading, and the write fails;
// - text goes out whole or the file is given up: a write that fails (a full
//   disk, the file size limit, a pipe whose reader has gone) cuts a regular
//   file back to the end of its last complete line.
class TranscriptFile {
  public:
    TranscriptFile() = default;
    ~TranscriptFile() { close(); }
    TranscriptFile(const TranscriptFile&) = delete;
    TranscriptFile& operator=(const TranscriptFile&) = delete;

    // Opens `path` for appending, creating it (with the umask's permissions)
    // where it is missing; false when it cannot be opened or is refused.
    bool open(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }
    // Appends `text`; false, with the file cut back and closed, when it could
    // not be written whole.
    bool append(std::string_view text);
    void close();

  private:
    void cutBack(std::string_view written);

    int fd_ = -1;
    bool regular_ = false;
    bool socket_ = false;
    // What was written after the last line end, so far.
    std::size_t openLine_ = 0;
};
