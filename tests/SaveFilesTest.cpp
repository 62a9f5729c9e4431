// Saves on disk as a player meets them: links and permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "TestGame.h"
#include "saves/FindFiles.h"
#include "saves/Saves.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaved = "OK, uw huidige positie is bewaard. Laden met de instructie 'laad'.";
constexpr const char* kNotSaved =
    "Helaas, de stand is NIET bewaard: de file kon niet worden geschreven.";

std::vector<unsigned char> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The money, the last word of a save.
int savedMoney(const fs::path& path) {
    const auto bytes = fileBytes(path);
    if (bytes.size() != 2608)
        return -1;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[2606] | (bytes[2607] << 8)));
}

void touch(const fs::path& path) {
    std::ofstream(path).put('x');
}

fs::perms permissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

int entriesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

// Saves the running game as `name`, saying yes to the overwrite question.
void saveAs(TestGame& t, const std::string& name) {
    t.type(name + "\nj\n");
    t.run([&] { saveGame(t.game); });
}

TEST(SaveThroughALink, TheFileLinkedToIsReplacedAndTheLinkStays) {
    enum class Link { absolute, relative, chain, toAMissingFile };
    for (const Link kind : {Link::absolute, Link::relative, Link::chain, Link::toAMissingFile}) {
        const auto label = static_cast<int>(kind);
        TestGame t;
        TempDir elsewhere;
        const fs::path target = elsewhere.path() / "echt.sav";
        if (kind != Link::toAMissingFile) {
            touch(target);
            fs::permissions(target, fs::perms(0640));
        }
        const fs::path link = t.dir.path() / "spel.sav";
        fs::path pointsTo = target;
        if (kind == Link::relative)
            pointsTo = fs::path("..") / elsewhere.path().filename() / "echt.sav";
        if (kind == Link::chain) {
            fs::create_symlink(target, t.dir.path() / "tussen");
            pointsTo = "tussen";
        }
        fs::create_symlink(pointsTo, link);

        t.withMoney(42);
        saveAs(t, "spel");
        EXPECT_EQ(t.output().back(), kSaved) << label;
        ASSERT_TRUE(fs::is_symlink(link)) << label;
        EXPECT_EQ(fs::read_symlink(link), pointsTo) << label;
        EXPECT_EQ(savedMoney(target), 42) << label;
        if (kind != Link::toAMissingFile) {
            EXPECT_EQ(permissionsOf(target), fs::perms(0640)) << label;
        }
        EXPECT_EQ(entriesIn(elsewhere.path()), 1) << label << ": no temporary file left";
        EXPECT_EQ(entriesIn(t.dir.path()), kind == Link::chain ? 2 : 1) << label;

        // The save written through the link loads through it.
        t.withMoney(0);
        t.type("\n");
        t.run([&] { loadGame(t.game); });
        EXPECT_EQ(t.state().money, 42) << label;
    }
}

TEST(SaveThroughALink, ALoopIsNotFollowedAndNothingChanges) {
    TestGame t;
    fs::create_symlink("b.sav", t.dir.path() / "a.sav");
    fs::create_symlink("a.sav", t.dir.path() / "b.sav");
    saveAs(t, "a");
    EXPECT_EQ(t.output().back(), kNotSaved);
    EXPECT_EQ(fs::read_symlink(t.dir.path() / "a.sav"), "b.sav");
    EXPECT_EQ(fs::read_symlink(t.dir.path() / "b.sav"), "a.sav");
    EXPECT_EQ(entriesIn(t.dir.path()), 2);
}

// In a directory like /tmp (sticky, writable for all), a link someone else
// planted is not followed, as the kernel does not follow it when opening.
TEST(SaveThroughALink, AStrangersLinkInASharedDirectoryIsNotFollowed) {
    TestGame t;
    TempDir elsewhere;
    const fs::path target = elsewhere.path() / "echt.sav";
    touch(target);
    fs::permissions(t.dir.path(), fs::perms(01777));
    const fs::path link = t.dir.path() / "spel.sav";
    fs::create_symlink(target, link);
    const uid_t stranger = ::geteuid() + 4242;
    if (::lchown(link.c_str(), stranger, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "giving the link another owner needs root";
    saveAs(t, "spel");
    EXPECT_EQ(t.output().back(), kNotSaved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileBytes(target).size(), 1u) << "the file linked to is untouched";
    EXPECT_EQ(entriesIn(elsewhere.path()), 1);
}

TEST(SaveOverAFile, KeepsItsPermissionsAndANewFileFollowsTheUmask) {
    for (const auto mode : {0600, 0640, 0444, 0664}) {
        TestGame t;
        const fs::path path = t.dir.path() / "spel.sav";
        touch(path);
        fs::permissions(path, fs::perms(mode));
        saveAs(t, "spel");
        EXPECT_EQ(t.output().back(), kSaved) << std::oct << mode;
        EXPECT_EQ(fileBytes(path).size(), 2608u) << std::oct << mode;
        EXPECT_EQ(permissionsOf(path), fs::perms(mode)) << std::oct << mode;
    }
    TestGame t;
    const mode_t old = ::umask(027);
    saveAs(t, "nieuw");
    ::umask(old);
    EXPECT_EQ(permissionsOf(t.dir.path() / "nieuw.sav"), fs::perms(0640));
}

}  // namespace
