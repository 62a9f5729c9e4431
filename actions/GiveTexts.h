/*
 * Supplies the multi-row answers that the handlers in Give.cpp pass to printLines. The words only
 * tell of an exchange; the handler moves items and persons in separate statements, so a change to
 * the story here needs a matching one there. The manifest reply, for instance, hands the paper
 * back because dezErovaTakes leaves it carried.
 */
#pragma once

#include <array>
#include <string_view>

// The longer replies of "geef". One entry per screen row.

// clang-format off
inline constexpr auto kDezReadsManifest = std::to_array<std::string_view>({
    "Dez Erova pakt het manifest aan en zegt: 'Het klopt wat hier staat. Maar wilt u",
    "de strandvonder echt zelf gaan zoeken? Waar zou u dan moeten beginnen?'",
    "Hij geeft u het manifest terug en loopt verder.",
});

// schrijverTakes sets the book straight to carried, so the last rows must put it in the player's
// hands, not on the ground.
inline constexpr auto kSchrijverGetsPrize = std::to_array<std::string_view>({
    "De Schrijver bekijkt het certificaat en stamelt: 'Is... is dat voor mij? Een",
    "literaire prijs? Voor mij?' Bevend van geluk neemt hij de prijs in ontvangst.",
    "'Omdat u hem bent komen brengen, wil ik u iets geven,' zegt hij, en hij drukt",
    "u als dank een boek in handen.",
});

inline constexpr auto kGannetRefusesPaling = std::to_array<std::string_view>({
    "De Jan-van-Gent snuffelt aan de paling. 'Bah, veel te glibberig!' Vol afschuw",
    "smijt hij het beest in een wijde boog ver weg terug in de sloot.",
});

inline constexpr auto kGannetRefusesSnoek = std::to_array<std::string_view>({
    "De Jan-van-Gent snuffelt aan de snoek. 'Veel te gevaarlijk, met die tanden!'",
    "Vol afschuw smijt hij het beest in een wijde boog ver weg terug in de sloot.",
});

// The promise to be heard from again prepares for the postcard, which gannetTastes places in the
// player's house as he leaves.
inline constexpr auto kGannetEatsHaring = std::to_array<std::string_view>({
    "De matroos uit Gent bekijkt de haring met glinsterende ogen. Hij neemt zijn pet",
    "af en slikt de haring met uitjes en al in één keer door.",
    "'Allee, zo'nen vis, dat hebben wij thuis in België nergens, hé!' zegt hij.",
    "'Merci, vriend. Ge zult nog van mij horen!'",
    "Daarop wandelt hij op zijn gemak terug naar zijn fregat.",
});

// The dropped viltstift is the player's only hint here that schilderTakes has put one in the
// painter's house.
inline constexpr auto kSchilderStartsPainting = std::to_array<std::string_view>({
    "De Schilder bestudeert de ansichtkaart en zijn gezicht begint te stralen.",
    "Zonder een woord te zeggen loopt hij ermee naar een van zijn ezels en ruimt die",
    "wat op. Daarbij valt er een viltstift op de grond, maar dat merkt hij niet.",
    "Hij zet een leeg doek op de ezel, legt de kaart ernaast en begint ingespannen",
    "te schilderen.",
});
// clang-format on
