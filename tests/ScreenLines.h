#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"

// The cells a row of UTF-8 text takes on the screen: one per code point.
inline int cellsOf(std::string_view utf8) {
    int cells = 0;
    for (unsigned char c : utf8) cells += (c & 0xC0) != 0x80;
    return cells;
}

// Every printed row is shorter than a screen row, so no line was broken.
inline void expectShortRows(const std::vector<std::string>& rows) {
    for (const auto& row : rows) EXPECT_LT(cellsOf(row), 80) << row;
}

// The random value that makes a uniform draw 1..n come out as k.
inline double drawFor(int k, int n) {
    const double r = (k - 0.5) / n;
    EXPECT_EQ(Random::uniformIntFrom(r, n), k);
    return r;
}

inline bool anyRowContains(const std::vector<std::string>& rows, std::string_view word) {
    for (const auto& row : rows) {
        if (row.find(word) != std::string::npos)
            return true;
    }
    return false;
}

// Narrative text: the given number of lines, each one shorter than a row.
inline void expectLines(const std::vector<std::string>& lines, std::size_t count,
                        const char* what) {
    EXPECT_EQ(lines.size(), count) << what;
    for (const auto& line : lines) {
        EXPECT_LT(cellsOf(line), 80) << what << ": " << line;
        EXPECT_FALSE(line.empty()) << what;
    }
}
inline void expectLines(std::span<const std::string_view> lines, std::size_t count,
                        const char* what) {
    expectLines(std::vector<std::string>(lines.begin(), lines.end()), count, what);
}

// A narrative text with the number of lines it must have, for expectTexts.
struct CountedText {
    const char* name;
    std::span<const std::string_view> lines;
    std::size_t count;
};
inline void expectTexts(std::initializer_list<CountedText> texts) {
    for (const CountedText& text : texts) expectLines(text.lines, text.count, text.name);
}
