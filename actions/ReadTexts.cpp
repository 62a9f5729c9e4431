/*
 * Finds the text written on an item by using the item number as the row index of one constant
 * table. Row 0 is an empty filler so that numbering can start at 1, and a compile-time check keeps
 * every key equal to its row. Items without writing still need a row, because leaving one out
 * would shift those after it. Such a row yields an empty span, which readItem turns into its own
 * reply. Further compile-time checks tie the code printed in the book to the constant in
 * KeypadCode.h.
 */
#include "actions/ReadTexts.h"

#include <string_view>

#include "actions/KeypadCode.h"

namespace readTexts {
namespace {

// clang-format off
constexpr std::array<KeyedText<17>, kItems + 1> kWritings = {{
    {},
    {item::plankje, {
        "Het is een plankje, maar geen leesplankje: aap, noot, mies staat er niet op.",
    }},
    {item::vlot, {"'S.S. NOORDERLICHT'"}},
    {item::laddertje, {"'↑ Omhoog     ↓ Omlaag'"}},
    {item::biervat, {"'Zompersbier - Oogst 1952 - V.S.O.P. ****'"}},
    {item::flesjeWijn, {"'Cave des Pilleurs d'Épaves - Bordeaux - Appellation Contrôlée - 1983'"}},
    {item::brochure, {
        "        REGELS VOOR ZOMPERS",
        "1. Alle vondsten moeten bij de strandvonder worden ingeleverd.",
        "2. Overtreding van regel 1 is toegestaan.",
        "3. Het is verboden vondsten voor de neus van collega's weg te kapen.",
        "4. Overtreding van regel 3 is verplicht.",
        "5. Overtreding van regel 4 is toegestaan.",
        "",
        "(U concludeert dat alles mag.)",
    }},
    {item::manifest, {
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
    }},
    {item::breekijzer, {}},
    {item::schroevedraaier, {}},
    {item::schep, {"'Goedgekeurd door de Nationale Bond van Doodgravers'"}},
    {item::touw, {}},
    {item::kaasje, {"'Deze kaas is bereid uit de beste zeekoeienmelk'"}},
    {item::plattegrond, {"'WEG MET ZES-EN-EEN-KWART, DIE IS NIET GOED SNIK!'"}},
    {item::kaartje, {
        "'Veerdienst Texel-Vlieland",
        "Dit kaartje is geldig voor het hele seizoen, of zolang de boot vaart.'",
    }},
    {item::sleutel, {}},
    {item::certificaat, {
        "'Hierbij wordt aan de houder de P.C. Hoofdprijs toegekend'",
        "(Een prijs voor een personal computer? En Hooft is nog fout gespeld ook.)",
    }},
    {item::boek, {
        "Een boek over spionnen op Vlieland. Lang geleden zou er op dat eiland",
        "een communistische cel actief zijn geweest. Die cel is nooit gevonden.",
        "Het enige wat men van haar schuilplaats weet, is een code, die de",
        "schrijver hier zonder blikken of blozen afdrukt: 'D0DA'.",
        "Feit of fictie?",
    }},
    {item::keycard, {"'(c) Krasnaja Elektronika - alle rechten voorbehouden'"}},
    {item::krik, {"'Maximale belasting 15 ton'"}},
    {item::veer, {
        "In piepkleine lettertjes staat er: 'KLM Luchtvracht - afdeling Eenden'.",
        "(Grapje. Er staat niets op. Niet alles hoeft gelezen te worden.)",
    }},
    {item::crucifix, {"'Vervaardigd in Lourdes'"}},
    {item::brief, {
        "Aan de Generaal. De plaats van het paleolithische graf is nu",
        "definitief vastgesteld: het ligt precies op de Hoge Berg,",
        "onder een grote steen. Mijn rekening volgt.",
        "Met de meeste hoogachting,",
        "Prof. Dr. A. Graafschap",
    }},
    {item::hengel, {}},
    {item::paling, {}},
    {item::snoek, {}},
    {item::haring, {
        "Op het vlaggetje aan de cocktailprikker staat: 'Hollandse Nieuwe is de beste!'",
    }},
    {item::ansichtkaart, {"'Groeten uit Gent'"}},
    {item::viltstift, {"'Bevat: xyleen, tolueen, aceton en ethylbenzeen'"}},
}};
// clang-format on

static_assert(keyedInOrder(kWritings));

// The book's fourth line ends with the hide-out's code between quotes and a full stop.
constexpr std::string_view kCodeLine = kWritings[item::boek].lines[3];
// The offsets below count back from the end of the line, so they hold only while exactly these two
// characters follow the code.
static_assert(kCodeLine.ends_with("'."));
// The opening quote must stand directly before the code: with four digits that is 2 + 4 + 1 = 7
// characters from the end of 'D0DA'. and so a longer code in the text cannot pass on its last
// digits alone.
static_assert(kCodeLine.substr(kCodeLine.size() - 2 - kBookCodeHex.size() - 1, 1) == "'");
// Compares the four characters that start six from the end with kBookCodeHex. The text holds its
// own copy of the code, so changing only one of the two stops the build.
static_assert(kCodeLine.substr(kCodeLine.size() - 2 - kBookCodeHex.size(), kBookCodeHex.size()) ==
              kBookCodeHex);

}  // namespace

// The item number is not range-checked here, so callers must pass 0 to kItems. The span points
// into a table with static lifetime and stays valid after the return.
TextLines writing(int item) {
    // text() drops only the trailing padding: the brochure fills 8 of the 17 lines, so 9 are cut,
    // while its empty seventh line is kept.
    return keyedTable<kWritings>()[item].text();
}

}  // namespace readTexts
