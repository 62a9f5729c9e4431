#pragma once

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

#include "platform/Frontend.h"
#include "platform/TranscriptFile.h"

// Whether this build can keep a transcript: the browser edition has no
// files to write one to, and leaves the code out.
#ifdef __EMSCRIPTEN__
inline constexpr bool kTranscripts = false;
#else
inline constexpr bool kTranscripts = true;
#endif

// --transcript: a front end around another one that appends the running text
// to a file as UTF-8 plain text: each line once, complete, in order, without
// trailing blanks; the title, the map, the load window and the lines still
// open (they come again, complete) are left out (a name chosen from the
// window without its keys, as in plain mode, is said in a line of its own).
// The game knows nothing of it.
//
// A file that cannot be written is reported once, through `report` (the
// program shows it as a line of its own), and the game goes on without it.
class Transcript : public Frontend {
  public:
    using Report = std::function<void(const std::string&)>;

    // Opens `path` for appending and writes `header` as the session's first line.
    Transcript(Frontend& inner, std::string path, const std::string& header);
    ~Transcript() override;
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Where failures are reported; one found already is reported at once.
    void reportTo(Report report);
    // The header line of a session started at `when` (local time).
    static std::string sessionHeader(std::time_t when);

    bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                     double timeoutSeconds) override;
    void text(const TextLine& line) override;
    void finish(const Screen& screen, int exitStatus) override {
        inner_.finish(screen, exitStatus);
    }
    double steadySeconds() override { return inner_.steadySeconds(); }
    double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }

  private:
    void write(const std::string& text);
    void fail();

    Frontend& inner_;
    std::string path_;
    TranscriptFile file_;
    Report report_;
    bool failed_ = false;
    bool reported_ = false;
};
