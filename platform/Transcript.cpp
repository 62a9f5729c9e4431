#include "platform/Transcript.h"

Transcript::Transcript(Frontend& inner, std::string path, const std::string& header)
    : inner_(inner), path_(std::move(path)) {
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    write(header + "\n");
}

Transcript::~Transcript() {
    if (file_ != nullptr)
        std::fclose(file_);
}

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
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
        fail();
}

void Transcript::fail() {
    failed_ = true;
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!reported_ && report_) {
        reported_ = true;
        report_("(Het transcript kan niet naar " + path_ +
                " worden geschreven; het spel gaat door zonder.)");
    }
}

void Transcript::text(const TextLine& line) {
    if (line.kind == TextKind::text || line.kind == TextKind::diploma)
        write(line.text + "\n");
    inner_.text(line);
}
