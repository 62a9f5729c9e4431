#pragma once

#include <string>
#include <vector>

// One command played through the parser: what was typed after the prompt and
// every line the command and the island's turn printed before the next prompt.
struct PlayedTurn {
    std::string typed;
    std::vector<std::string> lines;
};

// Splits a transcript at its prompts. The empty line after the echo and the
// one before the next prompt belong to the prompt, not to the turn.
inline std::vector<PlayedTurn> playedTurns(const std::vector<std::string>& out) {
    const std::string prompt = "Wat nu ? ";
    std::vector<PlayedTurn> turns;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i].rfind(prompt, 0) != 0)
            continue;
        PlayedTurn turn{out[i].substr(prompt.size()), {}};
        std::size_t end = i + 1;
        while (end < out.size() && out[end].rfind("Wat nu ?", 0) != 0) ++end;
        if (end == out.size())
            break;  // the last prompt, waiting for a command
        for (std::size_t k = i + 2; k + 1 < end; ++k) turn.lines.push_back(out[k]);
        turns.push_back(turn);
        i = end - 1;
    }
    return turns;
}
