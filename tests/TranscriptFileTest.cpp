// The transcript's file against what may stand at its path or happen to it:
// FIFOs with and without a reader, other kinds of file, a file that stops
// taking bytes halfway, a stranger's link, file or FIFO in a shared
// directory, pipes and sockets given as descriptors, a reader that stops.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "TestGame.h"
#include "platform/TranscriptFile.h"
#include "platform/WriteAll.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TranscriptFile, OpensWhatCanTakeTextAtOnceAndRefusesTheRest) {
    TempDir dir;
    const fs::path fifo = dir.path() / "pijp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() / "map");
    std::ofstream(dir.path() / "oud.txt") << "eerder\n";
    struct Case {
        fs::path path;
        bool opens;
    };
    for (const Case& c : {
             Case{dir.path() / "nieuw.txt", true},
             Case{dir.path() / "oud.txt", true},
             Case{"/dev/null", true},
             Case{fifo, false},  // no reader: refused, not waited for
             Case{dir.path() / "map", false},
             Case{dir.path() / "geen" / "map.txt", false},
         }) {
        TranscriptFile file;
        EXPECT_EQ(file.open(c.path.string()), c.opens) << c.path;
        EXPECT_EQ(file.isOpen(), c.opens) << c.path;
        if (c.opens) {
            EXPECT_TRUE(file.append("regel\n")) << c.path;
        }
    }
    EXPECT_EQ(contents(dir.path() / "oud.txt"), "eerder\nregel\n");
    EXPECT_EQ(contents(dir.path() / "nieuw.txt"), "regel\n");

    // With a reader the FIFO is written like a file.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    TranscriptFile file;
    ASSERT_TRUE(file.open(fifo.string()));
    EXPECT_TRUE(file.append("door de pijp\n"));
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 13);
    EXPECT_STREQ(buffer, "door de pijp\n");
    // The reader gone (SIGPIPE ignored, as the program does): the write fails.
    ::close(reader);
    const auto old = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_FALSE(file.append("niemand\n"));
    EXPECT_FALSE(file.isOpen());
    std::signal(SIGPIPE, old);
}

// A write cut short by the file size limit (as by a full disk) leaves the
// file at the end of its last complete line, wherever that line was written.
TEST(TranscriptFile, AWriteCutShortLeavesTheLastCompleteLine) {
    struct Case {
        std::vector<std::string> writes;  // the last one fails
        std::string left;
    };
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // The limit: 32 bytes, after "eerder\n" (7) already in the file.
    for (const Case& c : {
             Case{{"een\ntwee\n", "drie vier vijf zes zeven acht negen tien\n"},
                  "eerder\neen\ntwee\n"},
             Case{{"een\ntwee\ndrie vier vijf zes zeven\nacht\n"}, "eerder\neen\ntwee\n"},
             Case{{"een\ntw", "ee\ndrie", " vier vijf zes zeven acht negen\n"},
                  "eerder\neen\ntwee\n"},
             Case{{"een halve regel", " en nog meer dan er past\n"}, "eerder\n"},
         }) {
        TempDir dir;
        const fs::path path = dir.path() / "verslag.txt";
        std::ofstream(path) << "eerder\n";
        TranscriptFile file;
        ASSERT_TRUE(file.open(path.string()));
        rlimit limited = old;
        limited.rlim_cur = 32;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        for (std::size_t i = 0; i + 1 < c.writes.size(); ++i)
            EXPECT_TRUE(file.append(c.writes[i])) << c.writes[i];
        EXPECT_FALSE(file.append(c.writes.back()));
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(contents(path), c.left) << c.writes.back();
    }
    std::signal(SIGXFSZ, oldSignal);
}

// In a directory like /tmp (sticky, writable for all), a link someone else
// planted is not followed: the rule of saves.
TEST(TranscriptFile, AStrangersLinkInASharedDirectoryIsRefused) {
    TempDir shared;
    TempDir mine;
    const fs::path target = mine.path() / "dagboek.txt";
    std::ofstream(target) << "van mij\n";
    fs::permissions(shared.path(), fs::perms(01777));
    const fs::path link = shared.path() / "zomper.log";
    fs::create_symlink(target, link);
    TranscriptFile own;
    EXPECT_TRUE(own.open(link.string())) << "the player's own link is followed";
    own.close();
    if (::lchown(link.c_str(), ::geteuid() + 4242, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "giving the link another owner needs root";
    TranscriptFile file;
    EXPECT_FALSE(file.open(link.string()));
    EXPECT_EQ(contents(target), "van mij\n");

    // So is a stranger's own regular file or FIFO (with a reader) there.
    const fs::path theirs = shared.path() / "vreemd.txt";
    const fs::path fifo = shared.path() / "vreemd.fifo";
    std::ofstream(theirs) << "van een ander\n";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const fs::path& path : {theirs, fifo}) {
        ASSERT_EQ(::chown(path.c_str(), ::geteuid() + 4242, static_cast<gid_t>(-1)), 0);
        TranscriptFile stranger;
        EXPECT_FALSE(stranger.open(path.string())) << path;
    }
    char buffer[16];
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "the stranger's reader got text";
    ::close(reader);
    EXPECT_EQ(contents(theirs), "van een ander\n");
    TranscriptFile made;
    EXPECT_TRUE(made.open((shared.path() / "nieuw.txt").string())) << "one the player makes there";
}

// A pipe or a socket the program was given serves by its descriptor's name.
TEST(TranscriptFile, APipeOrASocketGivenAsADescriptorIsWritten) {
    const auto old = std::signal(SIGPIPE, SIG_IGN);
    for (const bool socket : {false, true}) {
        int ends[2];
        ASSERT_EQ(socket ? ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) : ::pipe(ends), 0);
        const int reader = ends[0];
        const int writer = ends[1];
        const std::string n = std::to_string(writer);
        for (const std::string& path : {"/dev/fd/" + n, "/proc/self/fd/" + n,
                                        "/proc/" + std::to_string(::getpid()) + "/fd/" + n}) {
            TranscriptFile file;
            ASSERT_TRUE(file.open(path)) << path;
            EXPECT_TRUE(file.append("regel\n")) << path;
            char buffer[16] = {};
            EXPECT_EQ(::read(reader, buffer, sizeof buffer), 6) << path;
            EXPECT_STREQ(buffer, "regel\n");
        }
        ::close(reader);
        ::close(writer);
    }
    std::signal(SIGPIPE, old);
    TranscriptFile closed;
    EXPECT_FALSE(closed.open("/dev/fd/999")) << "a descriptor that is not open";
}

// A reader that stops reading: the write waiting for it ends at a quit
// signal, or once the reader has taken nothing for a while.
TEST(TranscriptFile, AWriteToAFullPipeEndsAtAQuitSignalOrAfterItsPatience) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
    const std::string block(4096, 'x');
    while (::write(ends[1], block.data(), block.size()) > 0) {
    }
    errno = 0;
    EXPECT_EQ(writeAll(ends[1], "regel\n", 6, false, 20), 0u);
    EXPECT_EQ(errno, ETIMEDOUT);

    TranscriptFile file;
    ASSERT_TRUE(file.open("/dev/fd/" + std::to_string(ends[1])));
    noteQuitSignal(SIGTERM);
    EXPECT_FALSE(file.append("regel\n"));
    noteQuitSignal(0);
    EXPECT_FALSE(file.isOpen());
    ::close(ends[0]);
    ::close(ends[1]);
}

}  // namespace
