#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "frontends/web/PageKeys.h"
#include "platform/Frontend.h"

// The browser front end: the game runs as WebAssembly inside the page. At a
// wait it hands the screen's cells to the page, which draws them, and then
// suspends (Asyncify) until the page has a key or the timeout has passed, so
// the page runs nothing while the game waits. Keys the player types while the
// game is busy are kept in order by the page.
class WebFrontend : public Frontend {
  public:
    bool waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                     double timeoutSeconds) override;
    // Lines of the running text go to the page at the next wait.
    void text(const TextLine& line) override;
    double steadySeconds() override;
    double secondsSinceMidnight() override;

    // The program has ended: the last screen is drawn and stays; the page
    // offers to play again.
    void finish(const Screen& screen, int exitStatus) override;
    // The program has stopped on an internal error.
    void fail(const Screen& screen, std::string_view what);

    // The key for a key code of the page (frontends/web/PageKeys.h).
    static constexpr std::uint32_t kExtendedFlag = pagekeys::kExtendedFlag;
    static Key decodeKey(std::uint32_t pageCode);

  private:
    void draw(const Screen& screen);
    void takeKeys(Input& input);
    void sendText();
    // Tells the page what the game waits for (zomper_wait_is), as one JSON
    // object of the wait's fields (platform/Wait.h), read by script/main.mjs:
    //   kind         "key", "commandLine", "nameLine", "choice" or "pause"
    //   gen          the wait's generation number (every kind)
    //   key:         keys ("any", "yesNo" or "escape"), prompt (the question
    //                asked, or "")
    //   commandLine: prompt, line (typed so far), cursor (0-based, in code
    //                points of line), overwrite (true or false), maxLength
    //   nameLine:    prompt, line, cursor (at the line's end), maxLength
    //   choice:      names (the load window's, in order), highlighted (0-based)
    //   pause:       milliseconds
    // Texts are UTF-8 JSON strings; numbers are whole.
    void sendWait(const Wait& wait);

    std::uint64_t drawnVersion_ = 0;
    bool drawn_ = false;
    std::vector<TextLine> lines_;
};
