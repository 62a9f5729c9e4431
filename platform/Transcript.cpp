#include "platform/Transcript.h"

Transcript::Transcript(Frontend& inner, std::string path, const std::string& header)
    : inner_(inner), path_(std::move(path)) {
    if (!file_.open(path_)) {
        failed_ = true;
        return;
    }
    write(header + "\n");
}

Transcript::~Transcript() = default;

std::string Transcript::sessionHeader(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
    return std::string("=== zomper, ") + date + " ===";
}

void Transcript::reportTo(Report report) {
    report_ = std::move(report);
    if (failed_)
        fail();
}

void Transcript::write(const std::string& text) {
    if (failed_ || text.empty())
        return;
    if (!file_.append(text))
        fail();
}

void Transcript::fail() {
    failed_ = true;
    file_.close();
    if (!reported_ && report_) {
        reported_ = true;
        report_("(Het transcript kan niet naar " + path_ +
                " worden geschreven; het spel gaat door zonder.)");
    }
}

void Transcript::record(const Screen& screen) {
    const std::string text = text_.follow(screen);
    write(text);
}

bool Transcript::waitForKeys(const Screen& screen, std::deque<Key>& keys, double timeoutSeconds) {
    record(screen);
    return inner_.waitForKeys(screen, keys, timeoutSeconds);
}

void Transcript::overlayBegins(const Screen& screen) {
    record(screen);
    text_.beginOverlay(screen, false);
    inner_.overlayBegins(screen);
}

void Transcript::overlayEnded(const Screen& screen) {
    inner_.overlayEnded(screen);
    text_.endOverlay(screen);
}

void Transcript::finish(const Screen& screen) {
    record(screen);
}
