#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string_view>

#include "CommandLine.h"
#include "core/Program.h"
#include "frontends/plain/PlainFrontend.h"
#include "frontends/plain/PlainIo.h"
#include "frontends/terminal/CursesFrontend.h"
#include "frontends/terminal/Signals.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "platform/ProgramEnd.h"
#include "platform/SystemErrors.h"
#include "saves/Saves.h"

#ifndef ZOMPER_VERSION
#define ZOMPER_VERSION "0"
#endif

namespace {

constexpr std::string_view kOutOfMemory = catalogued("zomper: interne fout: te weinig geheugen\n");

// The end of an exception that cannot be handled: an internal error like any
// other. Under a memory limit (ulimit -v) even an exception may find no memory
// to be thrown in, and the program ends here without one. No heap is used.
[[noreturn]] void endInternalError() {
    std::string_view message = translated(kOutOfMemory);
    if (const auto current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
        } catch (...) {
            message = translated(named("unexpectedException",
                                       "zomper: interne fout: een onverwachte uitzondering\n"));
        }
    }
    signals::restoreTerminalAfterCrash();
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
    ::_exit(70);
}

constexpr std::string_view kNoSuchSave = catalogued("Deze file bestaat niet; er is niets geladen.");

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A standard descriptor that was closed when the program started would be
// taken by the first file opened (the transcript's, a save's): /dev/null
// stands in for it.
void fillClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);  // the lowest free one: `fd`
    }
}

// Writes `text` to standard output; 0 when it went out, otherwise 1 with a
// message on standard error.
int print(const std::string& text) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(
            stderr, "zomper: %s: %s\n",
            std::string(translated(keyed("main.outputFailed",
                                         "de standaarduitvoer kan niet worden geschreven")))
                .c_str(),
            systemErrorText(errno != 0 ? errno : EIO).c_str());
        return 1;
    }
    return 0;
}

// Plain mode where asked for, and where no terminal could show the game:
// no terminal on both sides, no TERM, or TERM=dumb. (One that cannot place
// the cursor is found by the terminal front end, which reads its description
// once.)
bool plainMode(const CommandLine& line) {
    if (line.plain || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return true;
    const char* term = std::getenv("TERM");
    return term == nullptr || *term == '\0' || std::string_view(term) == "dumb";
}

// Plain mode on standard input and output. INT, TERM and HUP end it at its
// next wait, or in a read or write that is blocked, with 128 + the signal.
int playPlain(Files& files, const ProgramOptions& options) {
    plainio::Interrupt interrupt;
    if (signals::openWakePipe())
        interrupt.wakeDescriptor = signals::wakeDescriptor();
    signals::installQuitHandlers();
    interrupt.signal = signals::quitSignal;
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    const std::unique_ptr<std::FILE, Close> in{plainio::openInput(STDIN_FILENO, interrupt)};
    const std::unique_ptr<std::FILE, Close> out{plainio::openOutput(STDOUT_FILENO, interrupt)};
    // A terminal shows what is typed already.
    PlainFrontend plain{in ? in.get() : stdin, out ? out.get() : stdout,
                        isatty(STDIN_FILENO) && isatty(STDOUT_FILENO), interrupt};
    return runOn(plain, files, options);
}

}  // namespace

// Reads the command line, then runs the game in the terminal or in plain
// mode until it ends; the terminal is put back on every way out (the front
// end's destructor covers the unexpected ones).
int main(int argc, char* argv[]) {
    std::set_terminate(endInternalError);
    fillClosedStandardDescriptors();
    signals::ignoreWriteSignals();
    // The locale's language, until --language says otherwise.
    setLanguage(languageOfLocale({environment("LC_ALL"), environment("LC_MESSAGES"),
                                  environment("LANG"), environment("LANGUAGE")}));
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::help:
            return print(usageText());
        case CommandLine::Action::version:
            return print(versionText(ZOMPER_VERSION));
        case CommandLine::Action::error:
            std::fprintf(stderr, "zomper: %s\n%s\n", line.error.c_str(),
                         std::string(usageHint()).c_str());
            return 2;
        case CommandLine::Action::play:
            break;
    }
    ProgramOptions options;
    options.seed = line.seed;
    options.transcript = line.transcript;
    try {
        if (line.savedGame) {
            if (struct stat info{};
                ::stat(line.savedGame->c_str(), &info) != 0 && errno == ENOENT) {
                std::fprintf(stderr, "zomper: %s: %s\n", line.savedGame->c_str(),
                             std::string(translated(kNoSuchSave)).c_str());
                return 1;
            }
            options.savedGame = readSavedGame(*line.savedGame);
            if (!options.savedGame) {
                std::fprintf(stderr, "zomper: %s: %s\n", line.savedGame->c_str(),
                             std::string(translated(kNoGoodSave)).c_str());
                return 1;
            }
        }
        Files files{"."};
        if (plainMode(line))
            return playPlain(files, options);
        std::unique_ptr<CursesFrontend> terminal;
        try {
            terminal = std::make_unique<CursesFrontend>(
                line.ascii, CursesFrontend::WithoutCursorAddressing::throwCursorless);
        } catch (const CursesFrontend::Cursorless&) {
            return playPlain(files, options);  // a terminal that cannot place the cursor
        }
        return runOn(*terminal, files, options);
    } catch (const ProgramEnd& end) {  // no usable terminal
        return end.exitStatus;
    } catch (const std::bad_alloc&) {
        const std::string_view message = translated(kOutOfMemory);
        std::fwrite(message.data(), 1, message.size(), stderr);
        return 70;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zomper: %s: %s\n",
                     std::string(translated(named("internalError", "interne fout"))).c_str(),
                     error.what());
        return 70;
    }
}
