// The whole game won from the title screen to the diploma, by commands typed
// through the parser. The first day's finds lie where the sea puts them, so
// the player walks to whatever lies on the beach; everything else follows the
// puzzle chain.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "TestGame.h"
#include "actions/KeypadCode.h"
#include "core/Vocabulary.h"

namespace {

class Player {
  public:
    explicit Player(TestGame& t) : t_(t) {}

    void command(const std::string& line) {
        t_.play(line + "\n");
        ASSERT_TRUE(t_.waitingForKey || t_.programEnded) << line;
        t_.waitingForKey = false;
        ++commands;
    }

    // The room that a step in direction d leads to, the boat's crossings included.
    int destination(int room, int d) const {
        const auto& s = t_.state();
        const int e = s.exits[room][d];
        if (e == 76) {
            const bool boards =
                s.items[item::kaartje].place == 0 && s.items[item::plattegrond].place == 0;
            return boards ? 78 : 75;
        }
        if (e == 77)
            return s.items[item::kaartje].place == 0 ? 75 : 78;
        return e;
    }

    // The next direction on a shortest way to `target`, avoiding the rooms that bite.
    std::optional<int> firstStep(int target) const {
        const int from = t_.state().playerRoom;
        std::array<int, kRooms + 1> firstDir{};
        std::array<bool, kRooms + 1> seen{};
        std::deque<int> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const int room = queue.front();
            queue.pop_front();
            if (room == target)
                return firstDir[room];
            for (int d = 1; d <= kDirections; ++d) {
                const int next = destination(room, d);
                if (next == 0 || seen[next])
                    continue;
                const bool dangerous =
                    next == 79 || next == 83 || next == 85 || next == 108 || next == 61;
                if (dangerous && next != target)
                    continue;
                seen[next] = true;
                firstDir[next] = room == from ? d : firstDir[room];
                queue.push_back(next);
            }
        }
        return std::nullopt;
    }

    void goTo(int target) {
        for (int guard = 0; t_.state().playerRoom != target && guard < 200; ++guard) {
            const auto d = firstStep(target);
            ASSERT_TRUE(d.has_value())
                << "no way from " << t_.state().playerRoom << " to " << target;
            command(std::string(vocabulary[*d]));
        }
        ASSERT_EQ(t_.state().playerRoom, target);
    }

    int commands = 0;

  private:
    TestGame& t_;
};

TEST(Playthrough, FromTheTitleToTheDiploma) {
    TestGame t;
    t.type(" ");
    t.run([&] { startGame(t.game); });
    t.waitingForKey = false;
    Player p(t);
    auto& s = t.state();

    // The first day: sell the sea's finds until the day ends at 50 gulden.
    for (int guard = 0; s.persons[person::strandvonder].room != 108 && guard < 400; ++guard) {
        int find = 0;
        for (int i = 1; i <= 5 && find == 0; ++i) {
            if (s.items[i].place == 0)
                find = i;
        }
        if (find != 0) {
            p.goTo(find <= item::laddertje ? 59 : 60);
            p.command("verkoop " + std::string(itemWord(find)));
            continue;
        }
        for (int i = 1; i <= 5 && find == 0; ++i) {
            for (int k = 1; k <= kBeachRooms; ++k) {
                if (s.items[i].place == s.beachRooms[k])
                    find = i;
            }
        }
        if (find == 0) {
            p.command("wacht");
            continue;
        }
        p.goTo(s.items[find].place);
        if (s.items[find].place == s.playerRoom)
            p.command("pak " + std::string(itemWord(find)));
    }
    ASSERT_EQ(s.playerRoom, 90) << "the night passed";
    ASSERT_GE(s.money, 50);

    // The shops are open: tools, cheese, the ticket and the fishing rod.
    p.goTo(63);
    for (const char* tool : {"breekijzer", "schroevedraaier", "schep", "touw"})
        p.command(std::string("koop ") + tool);
    p.goTo(64);
    p.command("koop kaasje");
    p.goTo(75);
    p.command("koop kaartje");
    p.goTo(89);
    p.command("koop hengel");
    for (int i : {item::breekijzer, item::schroevedraaier, item::schep, item::touw, item::kaasje,
                  item::kaartje, item::hengel})
        ASSERT_EQ(s.items[i].place, 0) << itemWord(i);

    // Rovure Duva's certificate for the Schrijver's book.
    p.goTo(81);
    ASSERT_EQ(s.items[item::certificaat].place, 0);
    p.goTo(80);
    p.command("geef certificaat");
    ASSERT_EQ(s.items[item::boek].place, 0);

    // Zadi Radi's task, the feather for the marine, the letter in the general's desk.
    p.goTo(87);
    ASSERT_EQ(s.persons[person::zadiRadi].phase, 1);
    p.goTo(45);
    p.command("bekijk kooi");
    p.command("pak veer");
    p.goTo(6);
    p.command("bekijk auto");
    p.command("pak krik");
    p.goTo(58);
    p.command("gebruik veer");
    ASSERT_EQ(s.playerRoom, 84);
    p.command("in");
    p.command("gebruik schroevedraaier");
    ASSERT_EQ(s.items[item::brief].place, 0);

    // The key in the lighthouse, the map of Vlieland in the maze.
    p.goTo(79);
    p.command("pak sleutel");
    p.goTo(44);
    p.command("gebruik breekijzer");
    p.goTo(65);
    p.command("gebruik touw");
    ASSERT_EQ(s.playerRoom, 66);
    p.goTo(74);
    p.command("pak plattegrond");
    p.goTo(44);

    // The keycard among the rats, with the cheese to keep them busy.
    p.goTo(37);
    p.command("gebruik schep");
    p.goTo(82);
    p.command("gebruik sleutel");
    p.goTo(83);
    p.command("pak keycard");
    p.goTo(37);
    ASSERT_EQ(s.items[item::keycard].place, 0);

    // Fish for the gannet, his postcard for the Schilder, the Schilder's pen.
    p.goTo(9);
    for (int i = 0; i < 3; ++i) p.command("gebruik hengel");
    ASSERT_EQ(s.items[item::haring].place, 0);
    p.goTo(14);
    p.command("bekijk ganzen");
    p.command("geef haring");
    p.goTo(90);
    p.command("pak ansichtkaart");
    p.goTo(91);
    p.command("geef ansichtkaart");
    p.command("pak viltstift");

    // The dominee's crucifix, sixteen turns in the church.
    p.goTo(86);
    for (int guard = 0; s.items[item::crucifix].place != 0 && guard < 20; ++guard)
        p.command("wacht");
    ASSERT_EQ(s.items[item::crucifix].place, 0);

    // The grave under the stone, and the ghost woken with the crucifix.
    p.goTo(46);
    p.command("gebruik krik");
    p.goTo(85);
    ASSERT_EQ(s.persons[person::geest].phase, 1);

    // To Vlieland with the ghost: the old map in the town hall, the reunion on the Vliehors.
    p.goTo(104);
    ASSERT_EQ(s.persons[person::geest].room, 104);
    p.command("bekijk muurschildering");
    p.command("gebruik viltstift");
    ASSERT_EQ(s.persons[person::geest].phase, 3);
    p.goTo(92);
    ASSERT_EQ(s.exits[92][dir::west], 105);

    // The keypad of the air lock, the spy's confession.
    p.goTo(106);
    p.command("gebruik keycard\n" + std::string(kKeypadCode));
    ASSERT_EQ(s.exits[106][dir::in], 107);
    p.goTo(107);
    ASSERT_EQ(s.persons[person::spion].phase, 1);

    // The hatch in the warden's floor, and the rescue.
    p.goTo(61);
    p.command("bekijk vloer");
    ASSERT_EQ(s.exits[61][dir::in], 108);
    // The victory waits for Escape (other keys do nothing), the diploma for any key.
    t.type("in\n");
    t.press(Key::character('x'));
    t.press(Key::character(keys::escape));
    t.press(Key::character(' '));
    t.play("");
    EXPECT_TRUE(t.programEnded);
    EXPECT_EQ(t.frontend.keysLeft(), 0u);
    bool diploma = false;
    for (int r = 1; r <= 24; ++r)
        diploma = diploma || t.row(r).find("D I P L O M A") != std::string::npos;
    EXPECT_TRUE(diploma);
    RecordProperty("commands", p.commands);
}

}  // namespace
