#include "platform/RunningText.h"

#include <algorithm>
#include <vector>

#include "platform/Cp437.h"

namespace {

std::string trimmed(std::string text) {
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

bool isTextCell(const Cell& cell) {
    return cell.bg == Screen::blue;
}

}  // namespace

std::string RunningText::follow(const Screen& screen) {
    std::string out;
    if (inOverlay_ && !overlayShown_)
        return out;
    const std::uint64_t scrolled = screen.scrolls() - state_.scrolls;
    const bool cleared = screen.clears() != state_.clears;
    const bool title = settings_.leaveOutTitle && screen.clearsSinceTextMode() == 1;

    struct Found {
        std::string text;
        bool complete;
        const std::optional<Seen>* old;
    };
    std::vector<Found> found;

    // Rows that left the top since the last call: complete lines. The row that
    // left at the j-th scroll was row j + 1 of the page seen last, unless the
    // page had been cleared in between.
    for (std::uint64_t n = state_.scrolls; n < screen.scrolls(); ++n) {
        const Screen::ScrolledRow* row = screen.scrolledRow(n);
        if (row == nullptr)
            continue;  // more rows than are kept went by between two waits
        const std::uint64_t j = n - state_.scrolls;
        const bool same = j < state_.rows.size() && row->clears == state_.clears;
        found.push_back({trimmed(row->cp437), true, same ? &state_.rows[j] : nullptr});
    }

    // The page as text, windows taken away: row r was row r + scrolled.
    auto oldRow = [&](int r) -> const std::optional<Seen>* {
        const std::uint64_t j = scrolled + static_cast<std::uint64_t>(r - 1);
        return !cleared && j < state_.rows.size() ? &state_.rows[j] : nullptr;
    };
    std::array<std::string, Screen::kTextRows> page;
    int last = 0;
    for (int r = 1; r <= Screen::kTextRows; ++r) {
        std::string& text = page[static_cast<std::size_t>(r - 1)];
        text.resize(Screen::kColumns, ' ');
        const std::optional<Seen>* old = oldRow(r);
        for (int c = 1; c <= Screen::kColumns; ++c) {
            const Cell& cell = screen.cell(r, c);
            if (isTextCell(cell)) {
                text[static_cast<std::size_t>(c - 1)] = static_cast<char>(cell.ch);
            } else if (old && *old && static_cast<std::size_t>(c) <= (*old)->text.size()) {
                text[static_cast<std::size_t>(c - 1)] =
                    (*old)->text[static_cast<std::size_t>(c - 1)];
            }
        }
        if (text.find_first_not_of(' ') != std::string::npos)
            last = r;
    }

    const int cursorRow = screen.cursorRow() <= Screen::kTextRows ? screen.cursorRow() : 0;
    const int end = std::max(last, cursorRow);
    State next;
    next.scrolls = screen.scrolls();
    next.clears = screen.clears();
    for (int r = 1; r <= end; ++r) {
        std::string text = page[static_cast<std::size_t>(r - 1)];
        const bool writing = r == cursorRow && r == end;
        if (writing) {
            // The row being written on: as far as the cursor, or not yet at all.
            if (!settings_.partialLines || screen.cursorColumn() == 1)
                continue;
            const std::size_t upTo =
                std::max(trimmed(text).size(), static_cast<std::size_t>(screen.cursorColumn() - 1));
            text.resize(upTo);
            if (text.empty())
                continue;
        } else {
            text = trimmed(text);
        }
        if (!title)
            found.push_back({text, !writing, oldRow(r)});
        next.rows[static_cast<std::size_t>(r - 1)] = Seen{text, writing};
    }
    // Top to bottom, but the row that was being written on goes on first.
    for (auto& f : found) {
        if (f.old && *f.old && (*f.old)->partial) {
            emit(out, f.text, f.complete, f.old);
            f.old = nullptr;
            f.text.clear();
            f.complete = false;  // done
        }
    }
    for (const auto& f : found)
        if (f.complete || !f.text.empty())
            emit(out, f.text, f.complete, f.old);
    state_ = next;
    return out;
}

void RunningText::emit(std::string& out, const std::string& text, bool complete,
                       const std::optional<Seen>* old) {
    if (old && *old) {
        const Seen& seen = **old;
        if (!seen.partial && seen.text == text)
            return;  // shown already
        if (seen.partial && midLine_) {
            // The row written last, partly: only the rest follows.
            std::string rest;
            bool continues = false;
            if (text.compare(0, seen.text.size(), seen.text) == 0) {
                rest = text.substr(seen.text.size());
                continues = true;
            } else if (seen.text.compare(0, text.size(), text) == 0 &&
                       trimmed(seen.text.substr(text.size())).empty()) {
                continues = true;  // the same, but for the blanks after it
            }
            if (continues) {
                out += cp437::toUtf8(rest);
                if (complete) {
                    out += '\n';
                    midLine_ = false;
                }
                return;
            }
        }
    }
    if (midLine_) {
        out += '\n';
        midLine_ = false;
    }
    out += cp437::toUtf8(text);
    if (complete) {
        out += '\n';
    } else {
        midLine_ = true;
    }
}

void RunningText::beginOverlay(const Screen& screen, bool shown) {
    beforeOverlay_ = state_;
    inOverlay_ = true;
    overlayShown_ = shown;
    state_ = State{};
    state_.scrolls = screen.scrolls();
    state_.clears = screen.clears();
}

void RunningText::endOverlay(const Screen& screen) {
    const bool shown = overlayShown_;
    state_ = beforeOverlay_;
    state_.scrolls = screen.scrolls();
    state_.clears = screen.clears();
    inOverlay_ = false;
    if (shown) {
        for (auto& row : state_.rows)
            if (row && row->partial)
                row.reset();
    }
}
