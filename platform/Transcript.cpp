/*
 * Wraps another front end: waits and text lines go on to it, while the finished lines and names
 * chosen by index are also appended to a file. Output goes through write(), and a failure there
 * leads to fail(), which closes the file and sets failed_, so later writes are dropped while the
 * forwarding continues.
 */
#include "platform/Transcript.h"

#include "platform/ChoiceText.h"
#include "platform/Language.h"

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
    // The constructor can fail before a report function exists, so fail() runs again here to
    // deliver that message.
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
    // Without a report function reported_ stays false, which keeps the message due for reportTo().
    if (!reported_ && report_) {
        reported_ = true;
        report_(filled(
            translated(named(
                "unwritable",
                "(Het transcript kan niet naar {1} worden geschreven; het spel gaat door zonder.)")),
            {path_}));
    }
}

bool Transcript::waitForKeys(const Screen& screen, const Wait& wait, Input& input,
                             double timeoutSeconds) {
    // The inner call comes first because it may fill in input.chosen, read below.
    const bool answered = inner_.waitForKeys(screen, wait, input, timeoutSeconds);
    // The bounds check leaves out kNone (-1): with two names, only 0 and 1 are written.
    if (const auto* choice = std::get_if<ChoiceWait>(&wait);
        answered && choice && input.chosen && input.chosen->index >= 0 &&
        input.chosen->index < static_cast<int>(choice->names.size()))
        write(chosenNameLine(choice->names[static_cast<std::size_t>(input.chosen->index)]) + "\n");
    return answered;
}

void Transcript::text(const TextLine& line) {
    if (line.kind == TextKind::text || holdsInput(line.kind) || line.kind == TextKind::diploma)
        write(line.text + "\n");
    inner_.text(line);
}
