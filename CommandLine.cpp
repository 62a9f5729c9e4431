/*
 * Turns the words of argv into a CommandLine value and builds the help, version and hint texts
 * that go with it. parseCommandLine walks the options from left to right with getopt_long and
 * stops at the first help, version or mistake; failed() then makes a fresh value that carries the
 * message. Two kinds of global state are shared: getopt's own variables (optind, optopt, optarg,
 * opterr), so two parses must not run at once, and the language of the program, which --language
 * sets in mid-parse. The texts are translated when they are asked for, so usageText and usageHint
 * belong after the parse.
 */
#include "CommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "frontends/plain/PlainFrontend.h"
#include "platform/Ascii.h"

namespace {

// The long options' values lie above every character, so that an error's
// optopt tells a long option from a short one.
enum Option : int {
    // The values count on from here: 256 for help up to 262 for language, which makes endOfOptions
    // 263. A char holds at most 255, so 'h' and helpOption can share one switch.
    helpOption = 256,
    versionOption,
    seedOption,
    transcriptOption,
    plainOption,
    asciiOption,
    languageOption,
    endOfOptions  // one past the last
};

// A row for each option, in the order of their values, and the row of zeros
// that ends the table.
constexpr auto kOptions = std::to_array<struct option>({
    {"help", no_argument, nullptr, helpOption},
    {"version", no_argument, nullptr, versionOption},
    {"seed", required_argument, nullptr, seedOption},
    {"transcript", required_argument, nullptr, transcriptOption},
    {"plain", no_argument, nullptr, plainOption},
    {"ascii", no_argument, nullptr, asciiOption},
    {"language", required_argument, nullptr, languageOption},
    {nullptr, 0, nullptr, 0},
});
// 263 - 256 + 1 = 8: seven options and the closing row.
static_assert(kOptions.size() == endOfOptions - helpOption + 1);
// Row i must hold the value 256 + i, so a row left out or swapped stops the build. The closing row
// matters as much: getopt_long gets no length and searches until it meets a null name.
static_assert([] {
    for (std::size_t i = 0; i + 1 < kOptions.size(); ++i) {
        if (kOptions[i].name == nullptr || kOptions[i].val != helpOption + static_cast<int>(i))
            return false;
    }
    const struct option& end = kOptions.back();
    return end.name == nullptr && end.has_arg == 0 && end.flag == nullptr && end.val == 0;
}());

// The whole text has to be the number. "12x" stops at the x, short of end; "-5", "+5" and " 5"
// fail at the first character; 18446744073709551616 is one too large and gives an error instead of
// wrapping to 0.
std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || at != end)
        return std::nullopt;
    return value;
}

// The length is tested first because for a shorter name size() - 4 would wrap around to a huge
// position and substr would throw. "SPEL.SAV" passes, and so does a bare ".sav".
bool endsInSav(std::string_view name) {
    return name.size() >= 4 && ascii::equalIgnoringCase(name.substr(name.size() - 4), ".sav");
}

// The command line's messages, each under its key commandLine.NAME; {1}, {2}
// are their places.
namespace message {
// {1} is the last code but one and {2} the last; languageList puts the commas before them itself.
constexpr std::string_view lastOfList = catalogued("{1} of {2}");
// The upper bound named here is the largest std::uint64_t, the limit that number() keeps; change
// the two together.
constexpr std::string_view seedNeedsNumber =
    catalogued("--seed verwacht een geheel getal van 0 tot 18446744073709551615, niet '{1}'");
constexpr std::string_view transcriptNeedsFile =
    catalogued("--transcript verwacht de naam van een file");
// {1} is the text of languageList(), {2} the word that was given.
constexpr std::string_view languageNeedsLanguage =
    catalogued("--language verwacht {1}, niet '{2}'");
constexpr std::string_view optionNeedsArgument = catalogued("optie '{1}' verwacht een argument");
constexpr std::string_view optionTakesNoArgument = catalogued("optie '{1}' verwacht geen argument");
constexpr std::string_view unknownOption = catalogued("onbekende optie '{1}'");
constexpr std::string_view oneSavedGameOnly =
    catalogued("er kan maar één bewaarde stand tegelijk worden geladen");
constexpr std::string_view emptySaveName = catalogued("de naam van de bewaarde stand is leeg");
constexpr std::string_view hint = catalogued("Probeer 'zomper --help' voor meer informatie.");
// The help is cut in three where usageText inserts rows: the languages follow this piece, the
// words for keys follow usageLocale. Each piece ends in a line break, so that what comes next
// starts on a line of its own.
constexpr std::string_view usage = catalogued(
    "Gebruik: zomper [OPTIE]... [NAAM[.sav]]\n"
    "Een tekstavontuur op Texel: u bent Doda Duzorize, zomper.\n"
    "\n"
    "Met NAAM begint het spel meteen in de bewaarde stand NAAM.sav (ook een pad\n"
    "naar een file mag), zonder titel en inleiding. Een NAAM die met '-' begint,\n"
    "komt na '--': zomper -- -x.sav\n"
    "\n"
    "  --seed N           de toevalsgenerator begint bij N in plaats van bij de\n"
    "                     tijd van de dag: dezelfde N en dezelfde toetsen geven\n"
    "                     hetzelfde spel\n"
    "  --transcript FILE  schrijft de lopende tekst van het spel achteraan in FILE\n"
    "  --plain            eenvoudige weergave: regels tekst in en uit, zonder\n"
    "                     cursor en kleuren (schermlezers, brailleleesregels,\n"
    "                     scripts); vanzelf zonder terminal of met TERM=dumb\n"
    "  --ascii            kaders en pijlen in ASCII, ook in een UTF-8-terminal\n"
    "  --language TAAL    de taal van het spel, een van:\n");
constexpr std::string_view usageLocale = catalogued(
    "                     zonder deze optie kiest de locale (LANGUAGE, LC_ALL,\n"
    "                     LC_MESSAGES, LANG), anders Nederlands\n"
    "  -h, --help         toont deze hulp en stopt\n"
    "  -V, --version      toont de versie en stopt\n"
    "\n"
    "In de eenvoudige weergave is elke regel van de invoer een commando; waar het\n"
    "spel op een toets wacht, telt de eerste letter (alleen Enter is Enter); de\n"
    "eerste regel is de toets waarop de titel wacht. Het einde van de invoer stopt\n"
    "het spel. Een woord alleen op een regel staat voor een toets die een regel\n"
    "niet kan bevatten:\n");
constexpr std::string_view usageLoadList = catalogued(
    "Het laadvenster wordt een genummerde lijst: typ het nummer van de stand.\n"
    "\n"
    "ESCDELAY (milliseconden, standaard 25) zegt hoe lang een Escape op de rest\n"
    "van een toets mag wachten.\n");
}  // namespace message

// The languages of the program for a message: "de, en of nl", their
// codes in alphabetical order.
std::string languageList() {
    // Sorted in a vector of its own; usageText shows the codes in the order languageCodes() gives.
    // There must be at least one code, since back() is taken below.
    std::vector<std::string_view> codes = languageCodes();
    std::sort(codes.begin(), codes.end());
    std::string list(codes.back());
    // Built from the back. With de, en, nl the list starts as "nl", i = 1 makes it "en of nl", and
    // i = 0 puts "de, " before that. A single code skips the loop and stands alone.
    for (std::size_t i = codes.size() - 1; i-- > 0;)
        list = i + 2 == codes.size() ? filled(translated(message::lastOfList), {codes[i], list})
                                     : std::string(codes[i]) + ", " + list;
    return list;
}

// Starts from an empty CommandLine, so options read before the mistake are dropped. A language
// already set stays in force, and the message is in it.
CommandLine failed(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::error;
    line.error = std::move(error);
    return line;
}

}  // namespace

// When an option is repeated, the last one counts. Options may also follow the name of the save,
// as in "zomper spel --plain": GNU getopt moves the other words behind them, unless
// POSIXLY_CORRECT is set.
CommandLine parseCommandLine(int argc, char* const argv[]) {
    CommandLine line;
    optind = 0;  // from the start (glibc), also when called again
    opterr = 0;  // the messages are the program's own
    for (;;) {
        // The leading colon makes a missing argument come back as ':' and not as '?', which gives
        // it a message of its own. Long names may be shortened, "--tr" for --transcript.
        const int c = getopt_long(argc, argv, ":hV", kOptions.data(), nullptr);
        if (c == -1)
            break;
        // The option that was wrong, as typed. getopt sets optopt to a short
        // option's character, to a long option's value, or to 0 for a long
        // option it does not know; a long option is the word just read, up
        // to its '=', while a short one may stand inside a cluster ("-xy").
        auto given = [&] {
            if (optopt > 0 && optopt < helpOption)
                return std::string("-") + static_cast<char>(optopt);
            // For "--plain=ja" this gives "--plain". The bounds keep optind - 1 inside argv.
            const std::string word = optind > 0 && optind <= argc ? argv[optind - 1] : "";
            return word.substr(0, word.find('='));
        };
        switch (c) {
            case 'h':
            case helpOption:
                line.action = CommandLine::Action::help;
                return line;
            case 'V':
            case versionOption:
                line.action = CommandLine::Action::version;
                return line;
            case seedOption: {
                line.seed = number(optarg);
                if (!line.seed)
                    return failed(filled(translated(message::seedNeedsNumber), {optarg}));
                break;
            }
            case transcriptOption:
                // "--transcript=" counts for getopt as an argument that is given, but empty, so it
                // has to be caught here.
                if (*optarg == '\0')
                    return failed(std::string(translated(message::transcriptNeedsFile)));
                line.transcript = optarg;
                break;
            case plainOption:
                line.plain = true;
                break;
            case asciiOption:
                line.ascii = true;
                break;
            case languageOption:
                line.language = languageNamed(optarg);
                if (!line.language)
                    return failed(filled(translated(message::languageNeedsLanguage),
                                         {languageList(), optarg}));
                // The rest of the line is read, and answered, in its language.
                setLanguage(*line.language);
                break;
            case ':':
                return failed(filled(translated(message::optionNeedsArgument), {given()}));
            default:
                // An unknown long option leaves optopt at 0 and an unknown short one leaves its
                // character, both below 256, so they fall through to the last message.
                if (optopt >= helpOption)  // a known long option with "=value"
                    return failed(filled(translated(message::optionTakesNoArgument), {given()}));
                return failed(filled(translated(message::unknownOption), {given()}));
        }
    }
    if (argc - optind > 1)
        return failed(std::string(translated(message::oneSavedGameOnly)));
    if (optind < argc) {
        std::string name = argv[optind];
        // Tested before the ending is added, or an empty name would turn into ".sav".
        if (name.empty())
            return failed(std::string(translated(message::emptySaveName)));
        if (!endsInSav(name))
            name += ".sav";
        line.savedGame = name;
    }
    return line;
}

std::string usageText() {
    std::string text(translated(message::usage));
    // Each language by its code and its own name.
    for (const std::string_view code : languageCodes()) {
        std::string entry = "                       " + std::string(code);
        // The name starts at column 27, or two spaces after a code too long for that.
        entry.resize(std::max<std::size_t>(entry.size() + 2, 27), ' ');
        text += entry + std::string(languageName(code)) + "\n";
    }
    text += translated(message::usageLocale);
    for (const auto& word : PlainFrontend::words()) {
        std::string entry = "  ";
        entry += word.word;
        // resize cuts as well as pads: after the two spaces a word has 19 bytes, and needs one
        // fewer to stay clear of its meaning.
        entry.resize(21, ' ');
        text += entry + std::string(translated(word.meaning)) + "\n";
    }
    text += translated(message::usageLoadList);
    return text;
}

std::string_view usageHint() {
    return translated(message::hint);
}

std::string versionText(std::string_view version) {
    return "zomper " + std::string(version) + "\n";
}
