#include "actions/ReadTexts.h"

#include <string_view>

#include "actions/KeypadCode.h"

namespace readTexts {
namespace {

using Line = std::string_view;

// clang-format off

constexpr std::array<Line, 1> plankje = {
    "Het is een plankje, maar geen leesplankje: aap, noot, mies staat er niet op.",
};
constexpr std::array<Line, 1> vlot = {
    "'S.S. NOORDERLICHT'",
};
constexpr std::array<Line, 1> laddertje = {
    "'↑ Omhoog     ↓ Omlaag'",
};
constexpr std::array<Line, 1> biervat = {
    "'Zompersbier - Oogst 1952 - V.S.O.P. ****'",
};
constexpr std::array<Line, 1> flesjeWijn = {
    "'Cave des Pilleurs d'Épaves - Bordeaux - Appellation Contrôlée - 1983'",
};
constexpr std::array<Line, 8> brochure = {
    "        REGELS VOOR ZOMPERS",
    "1. Alle vondsten moeten bij de strandvonder worden ingeleverd.",
    "2. Overtreding van regel 1 is toegestaan.",
    "3. Het is verboden vondsten voor de neus van collega's weg te kapen.",
    "4. Overtreding van regel 3 is verplicht.",
    "5. Overtreding van regel 4 is toegestaan.",
    "",
    "(U concludeert dat alles mag.)",
};
constexpr std::array<Line, 17> manifest = {
    "*** OPROEP *** OPROEP *** OPROEP *** OPROEP *** OPROEP ***",
    "",
    "Afgelopen nacht is de strandvonder door een of meer onbekenden ontvoerd",
    "en, zoals u gemerkt zult hebben, vervangen door Voru Rezuz.",
    "Daardoor is georganiseerde zomperij onmogelijk geworden.",
    "De politie staat machteloos, bij gebrek aan aanwijzingen en personeel.",
    "Daarom wordt een beloning uitgeloofd voor wie de oude strandvonder",
    "behouden terugbrengt.",
    "De redder ontvangt het volgende:",
    "",
    "- een echte zompersfiets",
    "- een schouderklopje van het bestuur",
    "- de reddingsboei van De Vliegende Hollander",
    "- het directeurschap van dit museum",
    "- het voorzitterschap van het zompersgilde",
    "                    Het bestuur van het zompersgilde",
    "                    Dez Erova, voorzitter",
};
constexpr std::array<Line, 1> schep = {
    "'Goedgekeurd door de Nationale Bond van Doodgravers'",
};
constexpr std::array<Line, 1> kaasje = {
    "'Deze kaas is bereid uit de beste zeekoeienmelk'",
};
constexpr std::array<Line, 1> plattegrond = {
    "'WEG MET ZES-EN-EEN-KWART, DIE IS NIET GOED SNIK!'",
};
constexpr std::array<Line, 2> kaartje = {
    "'Veerdienst Texel-Vlieland",
    "Dit kaartje is geldig voor het hele seizoen, of zolang de boot vaart.'",
};
constexpr std::array<Line, 2> certificaat = {
    "'Hierbij wordt aan de houder de P.C. Hoofdprijs toegekend'",
    "(Een prijs voor een personal computer? En Hooft is nog fout gespeld ook.)",
};
constexpr std::array<Line, 5> boek = {
    "Een boek over spionnen op Vlieland. Lang geleden zou er op dat eiland",
    "een communistische cel actief zijn geweest. Die cel is nooit gevonden.",
    "Het enige wat men van haar schuilplaats weet, is een code, die de",
    "schrijver hier zonder blikken of blozen afdrukt: 'D0DA'.",
    "Feit of fictie?",
};
constexpr std::array<Line, 1> keycard = {
    "'(c) Krasnaja Elektronika - alle rechten voorbehouden'",
};
constexpr std::array<Line, 1> krik = {
    "'Maximale belasting 15 ton'",
};
constexpr std::array<Line, 2> veer = {
    "In piepkleine lettertjes staat er: 'KLM Luchtvracht - afdeling Eenden'.",
    "(Grapje. Er staat niets op. Niet alles hoeft gelezen te worden.)",
};
constexpr std::array<Line, 1> crucifix = {
    "'Vervaardigd in Lourdes'",
};
constexpr std::array<Line, 5> brief = {
    "Aan de Generaal. De plaats van het paleolithische graf is nu",
    "definitief vastgesteld: het ligt precies op de Hoge Berg,",
    "onder een grote steen. Mijn rekening volgt.",
    "Met de meeste hoogachting,",
    "Prof. Dr. A. Graafschap",
};
constexpr std::array<Line, 1> haring = {
    "Op het vlaggetje aan de cocktailprikker staat: 'Hollandse Nieuwe is de beste!'",
};
constexpr std::array<Line, 1> ansichtkaart = {
    "'Groeten uit Gent'",
};
constexpr std::array<Line, 1> viltstift = {
    "'Bevat: xyleen, tolueen, aceton en ethylbenzeen'",
};

// clang-format on

// The book's fourth line ends with the hide-out's code between quotes and a full stop.
constexpr std::string_view kCodeLine = boek[3];
static_assert(kCodeLine.ends_with("'."));
static_assert(kCodeLine.substr(kCodeLine.size() - 2 - kBookCodeHex.size() - 1, 1) == "'");
static_assert(kCodeLine.substr(kCodeLine.size() - 2 - kBookCodeHex.size(), kBookCodeHex.size()) ==
              kBookCodeHex);

}  // namespace

// clang-format off
const std::array<TextLines, kItems + 1> writings = {
    TextLines{},
    plankje,       // 1
    vlot,          // 2
    laddertje,     // 3
    biervat,       // 4
    flesjeWijn,    // 5
    brochure,      // 6
    manifest,      // 7
    TextLines{},   // 8 breekijzer
    TextLines{},   // 9 schroevedraaier
    schep,         // 10
    TextLines{},   // 11 touw
    kaasje,        // 12
    plattegrond,   // 13
    kaartje,       // 14
    TextLines{},   // 15 sleutel
    certificaat,   // 16
    boek,          // 17
    keycard,       // 18
    krik,          // 19
    veer,          // 20
    crucifix,      // 21
    brief,         // 22
    TextLines{},   // 23 hengel
    TextLines{},   // 24 paling
    TextLines{},   // 25 snoek
    haring,        // 26
    ansichtkaart,  // 27
    viltstift,     // 28
};
// clang-format on

}  // namespace readTexts
