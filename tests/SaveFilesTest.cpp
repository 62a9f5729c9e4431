// Saves on disk as a player meets them: links, permissions, the order of the
// listing and a directory with more saves than the listing holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

#include "TestGame.h"
#include "saves/FindFiles.h"
#include "saves/Saves.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaved = "OK, uw huidige positie is bewaard. Laden met de instructie 'laad'.";
constexpr const char* kNotSaved =
    "Helaas, de stand is NIET bewaard: de file kon niet worden geschreven.";
constexpr const char* kOnly99 = "Er zijn meer dan 99 files; alleen de eerste 99 worden getoond.";

// A file that cannot be opened gives an empty vector, so a missing save shows up as a wrong size.
std::vector<unsigned char> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The money, the last word of a save; -1 where there is no save.
int savedMoney(const fs::path& path) {
    if (!fs::is_regular_file(path))
        return -1;
    const auto bytes = fileBytes(path);
    if (bytes.size() != 2608)
        return -1;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[2606] | (bytes[2607] << 8)));
}

// Leaves exactly one byte, so a size of 1 later means the file was not written, against 2608 for a
// save.
void touch(const fs::path& path) {
    std::ofstream(path).put('x');
}

// Follows a link to its target, so the path of the file itself is passed where a link is involved.
fs::perms permissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// Counts links, directories and hidden names alike, so a temporary file left behind shows in the
// number.
int entriesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

// Saves the running game as `name`, saying yes to the overwrite question.
void saveAs(TestGame& t, const std::string& name) {
    // The name and the answer are queued beforehand, because saveGame asks for both within the one
    // run below.
    t.type(name + "\nj\n");
    t.run([&] { saveGame(t.game); });
}

// Each kind of link is saved through in a directory of its own. The link must keep its text, the
// target must get the new contents and its old permissions, and neither directory may keep a
// temporary file.
TEST(SaveThroughALink, TheFileLinkedToIsReplacedAndTheLinkStays) {
    enum class Link { absolute, relative, chain, toAMissingFile };
    for (const Link kind : {Link::absolute, Link::relative, Link::chain, Link::toAMissingFile}) {
        const auto label = static_cast<int>(kind);
        TestGame t;
        TempDir elsewhere;
        const fs::path target = elsewhere.path() / "echt.sav";
        // For the missing file the link is left dangling, and the save has to create the target.
        if (kind != Link::toAMissingFile) {
            touch(target);
            fs::permissions(target, fs::perms(0640));
        }
        const fs::path link = t.dir.path() / "spel.sav";
        fs::path pointsTo = target;
        // A relative link is resolved from the directory it lies in. The two temporary directories
        // are taken to be neighbours, so ".." and the other's name lead there.
        if (kind == Link::relative)
            pointsTo = fs::path("..") / elsewhere.path().filename() / "echt.sav";
        // The path is spel.sav to tussen to echt.sav, so following a single link is not enough.
        if (kind == Link::chain) {
            fs::create_symlink(target, t.dir.path() / "tussen");
            pointsTo = "tussen";
        }
        fs::create_symlink(pointsTo, link);

        t.withMoney(42);
        saveAs(t, "spel");
        EXPECT_EQ(t.output().back(), kSaved) << label;
        ASSERT_TRUE(fs::is_symlink(link)) << label;
        // Reads the text stored in the link without resolving it, so a link rewritten to an
        // equivalent path would fail.
        EXPECT_EQ(fs::read_symlink(link), pointsTo) << label;
        EXPECT_EQ(savedMoney(target), 42) << label;
        if (kind != Link::toAMissingFile) {
            EXPECT_EQ(permissionsOf(target), fs::perms(0640)) << label;
        }
        EXPECT_EQ(entriesIn(elsewhere.path()), 1) << label << ": no temporary file left";
        // The chain has the link tussen beside spel.sav; the other kinds have spel.sav alone.
        EXPECT_EQ(entriesIn(t.dir.path()), kind == Link::chain ? 2 : 1) << label;

        // The save written through the link loads through it.
        t.withMoney(0);
        // Enter takes the entry the window opens on; spel.sav is the only .sav name in this
        // directory. The money was set to 0 first, so 42 can only come from the file.
        t.type("\n");
        t.run([&] { loadGame(t.game); });
        EXPECT_EQ(t.state().money, 42) << label;
    }
}

TEST(SaveThroughALink, ALoopIsNotFollowedAndNothingChanges) {
    TestGame t;
    // A symbolic link may be made before its target exists, which is how the two can point at each
    // other.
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
    // An owner who is neither the player nor the owner of the directory. A link belonging to
    // either of those would be followed under the kernel's rule.
    const uid_t stranger = ::geteuid() + 4242;
    // lchown changes the link itself, where chown would change the file it points to. A group of
    // -1 leaves the group as it is.
    if (::lchown(link.c_str(), stranger, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "giving the link another owner needs root";
    saveAs(t, "spel");
    EXPECT_EQ(t.output().back(), kNotSaved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileBytes(target).size(), 1u) << "the file linked to is untouched";
    EXPECT_EQ(entriesIn(elsewhere.path()), 1);
}

TEST(SaveOverAFile, KeepsItsPermissionsAndANewFileFollowsTheUmask) {
    // 0664 is the telling one: under the common umask 022 a newly created file would lose the
    // group's write bit, so the old mode has to be put back on purpose.
    for (const auto mode : {0600, 0640, 0664}) {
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
    // A new file asks for 0666, and taking away 027 leaves 0640. The umask belongs to the whole
    // process, so the old one is restored straight after the save.
    const mode_t old = ::umask(027);
    saveAs(t, "nieuw");
    ::umask(old);
    EXPECT_EQ(permissionsOf(t.dir.path() / "nieuw.sav"), fs::perms(0640));
}

// A save the player may not write is refused, as opening it for writing
// would be, and left as it is; the rename would have replaced it silently.
TEST(SaveOverAFile, AReadOnlySaveIsRefusedAndLeftAsItIs) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file (tests/e2e/surroundings.sh runs this as "
                        "another user)";
    TestGame t;
    const fs::path path = t.dir.path() / "spel.sav";
    touch(path);
    fs::permissions(path, fs::perms(0444));
    saveAs(t, "spel");
    EXPECT_EQ(t.output().back(), kNotSaved);
    EXPECT_EQ(fileBytes(path).size(), 1u);
    EXPECT_EQ(permissionsOf(path), fs::perms(0444));
    // The refusal leaves no temporary file beside the save.
    EXPECT_EQ(entriesIn(t.dir.path()), 1);
}

// Another game saves under the same new name at the moment this one does: its
// file appears after the game looked for the name and before the save is
// placed. It is asked about as a file that was there, never replaced unasked.
class RacedFiles : public Files {
  public:
    RacedFiles(const fs::path& dir, bool asDirectory) : Files(dir), asDirectory_(asDirectory) {}
    Written writeWords(std::string_view name, const std::vector<std::int16_t>& words,
                       Placing placing) override {
        if (!raced_) {
            raced_ = true;
            const fs::path path = directory() / std::string(name);
            if (asDirectory_) {
                fs::create_directory(path);
            } else {
                std::vector<char> other(2608, 0);
                other[2606] = 7;  // the other game's money
                std::ofstream(path, std::ios::binary).write(other.data(), 2608);
            }
        }
        return Files::writeWords(name, words, placing);
    }

  private:
    bool asDirectory_;
    bool raced_ = false;
};

TEST(SaveRace, ANewNameTakenMeanwhileIsAskedAboutAndNotReplacedUnasked) {
    constexpr const char* kAsked = "Onder welke naam wilt u deze stand bewaren? ";
    struct Case {
        const char* label;
        bool asDirectory;
        const char* keys;
        std::vector<std::string> output;
        int moneyInSpel;  // -1: spel.sav is no file
        bool ander;
    };
    const std::vector<Case> cases = {
        {"declined",
         false,
         "spel\nnander\n",
         {"", std::string(kAsked) + "spel", "Deze file bestaat al. Overschrijven ? (J/N)N",
          std::string(kAsked) + "ander", kSaved},
         7,
         true},
        {"overwritten",
         false,
         "spel\nj",
         {"", std::string(kAsked) + "spel", "Deze file bestaat al. Overschrijven ? (J/N)J", kSaved},
         42,
         false},
        {"a directory",
         true,
         "spel\nander\n",
         {"", std::string(kAsked) + "spel", std::string(kNoFileName), std::string(kAsked) + "ander",
          kSaved},
         -1,
         true},
    };
    for (const Case& c : cases) {
        const bool asDirectory = c.asDirectory;
        TestGame t([asDirectory](const fs::path& dir) {
            return std::make_unique<RacedFiles>(dir, asDirectory);
        });
        t.withMoney(42);
        t.type(c.keys);
        t.run([&] { saveGame(t.game); });
        EXPECT_FALSE(t.waitingForKey) << c.label;
        EXPECT_EQ(t.output(), c.output) << c.label;
        EXPECT_EQ(savedMoney(t.dir.path() / "spel.sav"), c.moneyInSpel) << c.label;
        EXPECT_EQ(savedMoney(t.dir.path() / "ander.sav"), c.ander ? 42 : -1) << c.label;
        EXPECT_EQ(entriesIn(t.dir.path()), c.ander ? 2 : 1) << c.label << ": no temporary file";
    }
}

// What no save may replace, under the save's name or at the end of its link.
enum class Node { directory, fifo, linkToFifo, linkToDevice };

// Makes `node` at `path` (what it stands for in `elsewhere`); false where it
// cannot be made here (a device needs root).
bool make(Node node, const fs::path& path, const fs::path& elsewhere) {
    switch (node) {
        case Node::directory:
            return fs::create_directory(path);
        case Node::fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case Node::linkToFifo:
            fs::create_symlink(elsewhere / "pijp", path);
            return ::mkfifo((elsewhere / "pijp").c_str(), 0600) == 0;
        case Node::linkToDevice:
            fs::create_symlink(elsewhere / "nul", path);
            return ::mknod((elsewhere / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    return false;
}

// The kind of what `path` names once links are followed.
fs::file_type kindOf(const fs::path& path) {
    return fs::status(path).type();
}

TEST(SaveOverANode, OnlyARegularFileIsReplaced) {
    for (const Node node : {Node::directory, Node::fifo, Node::linkToFifo, Node::linkToDevice}) {
        const auto label = static_cast<int>(node);
        TempDir dir, elsewhere;
        const fs::path path = dir.path() / "spel.sav";
        if (!make(node, path, elsewhere.path())) {
            EXPECT_EQ(node, Node::linkToDevice) << label;
            continue;  // making a device needs root
        }
        const fs::file_type before = kindOf(path);
        Files files{dir.path()};
        const std::vector<std::int16_t> words(1304, 1);
        EXPECT_EQ(files.writeWords("spel.sav", words, Files::Placing::over), Files::Written::no)
            << label;
        EXPECT_EQ(files.writeWords("spel.sav", words, Files::Placing::asNew), Files::Written::taken)
            << label;
        EXPECT_EQ(kindOf(path), before) << label;
        EXPECT_TRUE(files.isNoFile("spel.sav")) << label;
        EXPECT_EQ(entriesIn(dir.path()), 1) << label;
        const bool linked = node == Node::linkToFifo || node == Node::linkToDevice;
        EXPECT_EQ(entriesIn(elsewhere.path()), linked ? 1 : 0) << label << ": no temporary file";

        // The player is not offered to write over it, and picks another name.
        TestGame t;
        TempDir away;
        ASSERT_TRUE(make(node, t.dir.path() / "spel.sav", away.path())) << label;
        t.type("spel\nander\n");
        t.run([&] { saveGame(t.game); });
        EXPECT_EQ(t.output(), (std::vector<std::string>{
                                  "",
                                  "Onder welke naam wilt u deze stand bewaren? spel",
                                  std::string(kNoFileName),
                                  "Onder welke naam wilt u deze stand bewaren? ander",
                                  kSaved,
                              }))
            << label;
        EXPECT_EQ(kindOf(t.dir.path() / "spel.sav"), before) << label;
    }
    // A link to nothing is no node in the way: the save creates what it names.
    TestGame t;
    fs::create_symlink("echt.sav", t.dir.path() / "spel.sav");
    EXPECT_FALSE(t.files.isNoFile("spel.sav"));
}

// The directory's entry of a new save is on disk before the save counts as
// made: a directory that cannot be synced is a save that failed, and the disk
// says so too: the earlier file of that name is back, a new name gone again.
class UnsyncedFiles : public Files {
  public:
    UnsyncedFiles(const fs::path& dir, int error) : Files(dir), error_(error) {}

  protected:
    int syncDirectory(int) override {
        errno = error_;
        return -1;
    }

  private:
    int error_;
};

TEST(SaveToDisk, AFailedSyncOfTheDirectoryIsAFailedSaveThatLeavesTheEarlierFile) {
    struct Case {
        int error;
        bool earlier;  // spel.sav is there before, with the money 7
        const char* said;
        int moneyAfter;  // -1: no save there
    };
    for (const Case& c : std::initializer_list<Case>{
             {EIO, true, kNotSaved, 7},
             {EIO, false, kNotSaved, -1},
             {ENOSPC, true, kNotSaved, 7},
             {ENOSPC, false, kNotSaved, -1},
             {EINVAL, true, kSaved, 42},  // the file system syncs no directories
             {EINVAL, false, kSaved, 42},
         }) {
        const std::string label = std::to_string(c.error) + (c.earlier ? " over a save" : " new");
        const int error = c.error;
        TestGame t(
            [error](const fs::path& dir) { return std::make_unique<UnsyncedFiles>(dir, error); });
        if (c.earlier) {
            std::vector<char> earlier(2608, 0);
            earlier[2606] = 7;
            std::ofstream(t.dir.path() / "spel.sav", std::ios::binary).write(earlier.data(), 2608);
        }
        t.withMoney(42);
        saveAs(t, "spel");
        EXPECT_EQ(t.output().back(), c.said) << label;
        EXPECT_EQ(savedMoney(t.dir.path() / "spel.sav"), c.moneyAfter) << label;
        EXPECT_EQ(entriesIn(t.dir.path()), c.moneyAfter < 0 ? 0 : 1)
            << label << ": a temporary file";
    }
}

// What a killed save left behind is removed by the next save in that
// directory once it is old: only the player's own regular files of that name.
TEST(SaveLeftovers, OldTemporarySavesOfThePlayersAreRemovedByTheNextSave) {
    TestGame t;
    const fs::path dir = t.dir.path();
    // Sets both the access and the modification time back. Without AT_SYMLINK_NOFOLLOW the time of
    // "bewaard" would change instead of that of the link pointing to it.
    const auto age = [](const fs::path& path, int seconds) {
        const timespec times[2] = {{std::time(nullptr) - seconds, 0},
                                   {std::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
    };
    struct Case {
        const char* name;
        bool removed;
    };
    // Each kept name fails in one respect: age, number of links, kind of file, or the name itself.
    // The matching names have six characters after the prefix, where Lang1234 has eight.
    const std::vector<Case> cases = {
        {".zomper-save-Oud123", true},     // an hour old, the player's
        {".zomper-save-Vers12", false},    // a minute old: maybe another game's save in progress
        {".zomper-save-Link12", false},    // a hard link to a file of the player's
        {".zomper-save-Sym123", false},    // a symbolic link
        {".zomper-save-Lang1234", false},  // another name
        {"zomper-save-Oud123", false},
    };
    touch(dir / ".zomper-save-Oud123");
    age(dir / ".zomper-save-Oud123", 3600);
    touch(dir / ".zomper-save-Vers12");
    age(dir / ".zomper-save-Vers12", 60);
    touch(dir / "bewaard");
    // A hard link is the same file under a second name, so its link count is 2 and ageing it ages
    // "bewaard" too.
    fs::create_hard_link(dir / "bewaard", dir / ".zomper-save-Link12");
    age(dir / ".zomper-save-Link12", 3600);
    // The target is a regular file of the player's, so only a look at the link itself, without
    // following it, tells the two apart.
    fs::create_symlink("bewaard", dir / ".zomper-save-Sym123");
    age(dir / ".zomper-save-Sym123", 3600);
    touch(dir / ".zomper-save-Lang1234");
    age(dir / ".zomper-save-Lang1234", 3600);
    touch(dir / "zomper-save-Oud123");
    age(dir / "zomper-save-Oud123", 3600);
    saveAs(t, "spel");
    EXPECT_EQ(t.output().back(), kSaved);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / c.name)), !c.removed) << c.name;
    EXPECT_EQ(entriesIn(dir), 7);  // the five kept, "bewaard" and the save
}

// The saves, created in an order a directory might give them back in.
void fillWithSaves(const fs::path& dir) {
    // Zee.SAV tests both the suffix and the order: compared byte by byte, its capital would come
    // before "a1.sav".
    for (const char* name : {"boot.sav", "e5.sav", "g7.sav", "Zee.SAV", "d4.sav", "a1.sav"})
        touch(dir / name);
    // A directory and a pipe with the right suffix, neither of which may be listed. Opening the
    // pipe for reading would also block, as nothing writes to it.
    fs::create_directory(dir / "dir.sav");
    ASSERT_EQ(::mkfifo((dir / "pijp.sav").c_str(), 0600), 0);
}

TEST(SaveListing, RegularFilesByNameWithoutRegardToCase) {
    TestGame t;
    fillWithSaves(t.dir.path());
    t.type("nieuw\n");
    t.run([&] { saveGame(t.game); });
    // Names stand in columns of 16 characters, five to a row, so the sixth starts a new row.
    EXPECT_EQ(t.output(),
              (std::vector<std::string>{
                  "Deze files bestaan al:",
                  "a1.sav          boot.sav        d4.sav          e5.sav          g7.sav",
                  "Zee.SAV",
                  "Onder welke naam wilt u deze stand bewaren? nieuw",
                  kSaved,
              }));
}

TEST(LoadWindow, RegularFilesByNameWithoutRegardToCase) {
    TestGame t;
    fillWithSaves(t.dir.path());
    t.run([&] { loadGame(t.game); });  // stops while the window waits for a key
    ASSERT_TRUE(t.waitingForKey);
    const std::vector<std::string> window = {
        "╔══════════════════╦═╗", "║ a1.sav           ║↓║", "║ boot.sav         ║ ║",
        "║ d4.sav           ║ ║", "║ e5.sav           ║ ║", "║ g7.sav           ║ ║",
        "║ Zee.SAV          ║ ║", "╚══════════════════╩═╝",
    };
    // The window's eight rows start at screen row 2, column 13. Each is 22 cells wide: 18 for the
    // name, one for the scroll bar and three for the borders.
    for (int r = 0; r < static_cast<int>(window.size()); ++r)
        EXPECT_EQ(t.screen().textAt(2 + r, 13, 22), window[r]) << r;
}

// A directory of `count` saves named s000.sav, s001.sav, ...
void fillWithNumberedSaves(const fs::path& dir, int count) {
    // Made from the highest number down, so a listing in order of creation would not look sorted
    // by accident.
    for (int i = count - 1; i >= 0; --i) {
        char name[16];
        std::snprintf(name, sizeof name, "s%03d.sav", i);
        touch(dir / name);
    }
}

TEST(SaveListing, MoreThan99SavesAreSaidToBeCut) {
    // 99 is the largest number shown in full and 100 the first that is cut.
    for (const int count : {99, 100}) {
        TestGame t;
        fillWithNumberedSaves(t.dir.path(), count);
        t.type("nieuw\n");
        t.run([&] { saveGame(t.game); });
        const auto out = t.output();
        // One heading, twenty rows of names, the question and the result make 23; the notice about
        // the cut makes 24. Nineteen full rows hold s000 to s094, so out[20] has the last four.
        ASSERT_EQ(out.size(), count == 99 ? 23u : 24u) << count;
        EXPECT_EQ(out[0], "Deze files bestaan al:");
        EXPECT_EQ(out[1].substr(0, 8), "s000.sav");
        EXPECT_EQ(out[20], "s095.sav        s096.sav        s097.sav        s098.sav") << count;
        if (count == 100) {
            EXPECT_EQ(out[21], kOnly99);
        }
        // Counted from the end, because the notice moves the question down by one when there are
        // 100.
        EXPECT_EQ(out[out.size() - 2], "Onder welke naam wilt u deze stand bewaren? nieuw")
            << count;
    }
}

TEST(LoadWindow, MoreThan99SavesAreSaidToBeCut) {
    for (const int count : {99, 100}) {
        TestGame looking;
        fillWithNumberedSaves(looking.dir.path(), count);
        // More presses than there are entries, so the selection has to stop at the last one and
        // not go round to the first.
        for (int i = 0; i < 110; ++i) looking.press(keys::down);
        looking.run([&] { loadGame(looking.game); });
        ASSERT_TRUE(looking.waitingForKey);
        EXPECT_EQ(looking.row(1), count == 100 ? kOnly99 : "") << count;
        EXPECT_EQ(looking.screen().textAt(14, 13, 22), "║ s098.sav         ║↑║")
            << "the 99th is the last";

        // A new game, since the first one is still waiting inside its window.
        TestGame leaving;
        fillWithNumberedSaves(leaving.dir.path(), count);
        leaving.press(Key::character(keys::escape));
        leaving.run([&] { loadGame(leaving.game); });
        auto expected = std::vector<std::string>{"Actie afgebroken."};
        // The notice is printed before the window opens, so it comes ahead of the line about the
        // cancelled action.
        if (count == 100)
            expected.insert(expected.begin(), kOnly99);
        EXPECT_EQ(leaving.output(), expected) << count;
    }
}

}  // namespace
