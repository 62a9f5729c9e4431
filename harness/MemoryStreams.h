#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// C streams over memory, for driving plain mode without standard input and
// output: `in` reads a copy of the given bytes, `out` collects what is written.
class MemoryStreams {
  public:
    explicit MemoryStreams(std::string_view input = {}) : input_(input) {
        in = input_.empty() ? std::fopen("/dev/null", "r")
                            : fmemopen(input_.data(), input_.size(), "r");
        out = open_memstream(&buffer_, &size_);
        if (in == nullptr || out == nullptr)
            std::abort();
    }
    ~MemoryStreams() {
        std::fclose(in);
        std::fclose(out);
        std::free(buffer_);
    }
    MemoryStreams(const MemoryStreams&) = delete;
    MemoryStreams& operator=(const MemoryStreams&) = delete;

    // Everything written to `out` so far.
    std::string written() {
        std::fflush(out);
        return std::string(buffer_, size_);
    }

    std::FILE* in = nullptr;
    std::FILE* out = nullptr;

  private:
    std::string input_;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
};
