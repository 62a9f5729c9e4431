/*
 * Holds fixed rows of text that the item handlers pass to printLines. The views point at string
 * literals, so they stay valid for the whole run, and to_array counts the rows itself, so one can
 * be added without adjusting a size.
 */
#pragma once

#include <array>
#include <string_view>

// The longer texts of "gebruik": discoveries, the deaths and the two tricks
// with the rope and the feather. One entry per screen row.

// clang-format off
inline constexpr auto kCrowbarArrest = std::to_array<std::string_view>({
    "Met het breekijzer wrikt u krakend het bureau van de generaal open.",
    "Op het lawaai stormen vijf mariniers binnen, die u onmiddellijk arresteren.",
    "Dat was niet de juiste aanpak: u verdwijnt voor vijftien jaar in de cel.",
});

// Shown only while the exit at the Zandkes is still 0; later digging gets the ordinary reply.
inline constexpr auto kSpadeFindsRoom = std::to_array<std::string_view>({
    "U graaft een klein kuiltje en stuit op een luik. U graaft verder, tilt het luik",
    "op en ontdekt daaronder een geheime kamer.",
});

// Printed before movePlayer describes the maze, so the climb reads ahead of the arrival.
inline constexpr auto kRopeDown = std::to_array<std::string_view>({
    "U knoopt het touw aan een uitstekende spijker en klimt voorzichtig omlaag.",
    "Onderweg prent u zich elke richel en elk gat in de wand goed in, zodat u",
    "voortaan ook zonder touw naar beneden en weer naar boven kunt klimmen.",
});

// Also the reply in the bunker once its exit is open.
inline constexpr auto kRopeLasso = std::to_array<std::string_view>({
    "U knoopt een lasso en probeert hem boven uw hoofd rond te zwaaien, maar u raakt",
    "er hopeloos in verstrikt. U haalt de knoop er weer uit. Cowboy wordt u nooit.",
});

inline constexpr auto kKeyOpensDoor = std::to_array<std::string_view>({
    "De sleutel past precies in het slot. U draait hem om en duwt de deur open.",
    "Een doordringende lucht van kleine beestjes komt u tegemoet.",
});

// Using the feather changes no phase, so this can appear again while zadiRadi's phase is 1.
inline constexpr auto kMarinePushesThrough = std::to_array<std::string_view>({
    "De marinier proest het uit. Als zijn sergeant dit ziet, wordt hij ontslagen!",
    "Voor de sergeant iets merkt, duwt hij u gauw door de poort naar binnen.",
});

// Needs the geest at phase 2; the handler moves it to 3, so an immediate repeat gets the ordinary
// reply.
inline constexpr auto kGhostSentAhead = std::to_array<std::string_view>({
    "Met de viltstift kruist u op de oude kaart aan waar u en de geest nu staan.",
    "De geest knikt tevreden. 'Nu weet ik de weg. Tot ziens in West-Vlieland!'",
    "Daarna zweeft hij langzaam weg.",
});

// Followed by the line about the wrong code, then the game ends as lost.
inline constexpr auto kHarpoons = std::to_array<std::string_view>({
    "Uit de muur schieten kleine harpoentjes, die u van alle kanten doorboren.",
});

inline constexpr auto kFishingOnTheBeach = std::to_array<std::string_view>({
    "Dez Erova ziet u vissen vanaf het strand en roept u iets verschrikkelijks toe.",
    "U beseft dat u uw lidmaatschap van het zompersgilde kwijt bent en dat het",
    "leven geen zin meer heeft. Met hengel en al stort u zich in zee, waar een",
    "langszwemmende makreel een smakelijk maal aan u heeft. U bent dood.",
});
// clang-format on
