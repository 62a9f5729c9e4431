#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"

// The random real that makes uniformInt(n) give k.
inline double pick(int k, int n) {
    const double r = (k - 0.25) / n;
    EXPECT_EQ(Random::uniformIntFrom(r, n), k);
    return r;
}

// Screen columns of a UTF-8 text: one per code point.
inline int columns(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Narrative text: the given number of lines, each one shorter than a row.
inline void expectLines(const std::vector<std::string>& lines, std::size_t count,
                        const char* what) {
    EXPECT_EQ(lines.size(), count) << what;
    for (const auto& line : lines) {
        EXPECT_LT(columns(line), 80) << what << ": " << line;
        EXPECT_FALSE(line.empty()) << what;
    }
}
