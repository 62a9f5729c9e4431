/*
 * Holds the Dutch descriptions that "bekijk" prints, in three constant tables for scenery, persons
 * and items. A thing's number is also its row, with row 0 left empty, so the three lookup
 * functions index directly and the static_assert on the order of the keys guards that. Whether the
 * player can see the thing is settled before the lookup, by examine's helpers; nothing here reads
 * or changes the game's state. Sentences that depend on that state are therefore kept out of the
 * tables: some stand as arrays at the end, others beside their condition in Examine.cpp.
 */
#include "actions/ExamineTexts.h"

#include <string_view>

namespace examineTexts {
namespace {

// What every item that is worth reading shows when it is looked at.
constexpr std::string_view kWrittenOn =
    "Er staat iets op geschreven ! Misschien kunt u het wel lezen.";

// clang-format off
// ---- Scenery ----

constexpr std::array<KeyedText<8>, kScenery + 1> kSceneryTexts = {{
    {},
    {scenery::vuurtoren, {
        "De vuurtoren is erg hoog. Het uitzicht vanaf de top moet schitterend zijn.",
        "Bij de ingang hangt een bordje: 'Toegang 1 gulden'.",
    }},
    {scenery::strand, {"Het strand ligt onder het zand, dus veel ziet u er niet van."}},
    {scenery::zand, {"Het zand ligt op het strand, waar het hoort. Ordelijk spul, zand."}},
    {scenery::lucht, {"De lucht is er om in te ademen, en dat weet u als geen ander."}},
    {scenery::grond, {"De grond ligt onder uw voeten, en dat doet hij al heel lang."}},
    {scenery::bunker, {"De bunker ziet er voor zijn 45 jaar nog best goed uit."}},
    {scenery::tenten, {
        "De tenten zijn omgewaaid, maar hun eigenaars willen ze toch nog graag terug.",
        "Ze tellen dus niet als strandvondst, hoe jammer dat ook is.",
    }},
    {scenery::restaurant, {
        "Op de deur hangt een bordje: 'Gesloten wegens zandsuppletie op het strand'.",
    }},
    {scenery::duinen, {
        "De duinen zijn duinkleurig en duinvormig. Meer valt er niet over te zeggen.",
    }},
    {scenery::hutje, {
        "Het hutje verdient die naam nauwelijks; het is meer een schuurtje met ambitie.",
        "Het bouwtoezicht op het eiland neemt het blijkbaar niet zo nauw.",
    }},
    {scenery::paaltje, {"Gemene paaltjes zijn dat. De auto is er lelijk door toegetakeld."}},
    {scenery::auto_, {"Het paaltje heeft de auto van voor tot achter opengereten."}},
    {scenery::kooi, {"In deze eendenkooi werden vroeger eenden gevangen."}},
    {scenery::bureau, {"Een stevig bureau met stevige laden, die stevig dicht zitten."}},
    {scenery::steen, {"Dit is de grootste steen van het eiland. Optillen zit er niet in."}},
    {scenery::kerk, {
        "Een oude katholieke kerk. U komt er niet meer, sinds de dominee u bij uw",
        "doop bijna liet verdrinken in het doopvont.",
        "Nou ja, u heeft eigenlijk nooit van zwemmen gehouden.",
    }},
    {scenery::ganzen, {
        "Het zijn inderdaad ganzen, en heel veel ook.",
        "U vraagt zich af hoeveel het er zijn en begint te tellen:",
    }},
    {scenery::boot, {
        "De boot heeft duidelijk betere tijden gekend.",
        "Maar de overtocht naar Vlieland is kort en de zee is er ondiep,",
        "dus volgens de kapitein kan het er nog best mee door.",
    }},
    {scenery::barst, {
        "Iemand heeft de barsten dichtgesmeerd met een soort gips.",
        "Zo kan niemand meer door een kier de toren binnenglippen",
        "zonder eerst netjes te betalen.",
    }},
    {scenery::molen, {
        "De molen is in reparatie. Een aannemer heeft er vijf wieken aan gezet,",
        "in de veronderstelling dat elke molen er zoveel heeft.",
        "Dat was de molen net iets te veel van het goede.",
    }},
    {scenery::muurschildering, {
        "De muurschildering is een kopie van een oude kaart van het eiland.",
        "Behalve Oost-Vlieland staat er ook een dorp West-Vlieland op.",
        "Misschien heeft de zee dat dorp lang geleden verzwolgen.",
    }},
    {scenery::kastje, {
        "Het kastje lijkt het slot van de stalen schuif te zijn. Er zit een smalle",
        "gleuf in, net breed genoeg voor een klein pasje. Op het kastje",
        "zit een klein, waterdicht geel briefje geplakt met de volgende tekst:",
        "'Let op: procedure gewijzigd! De code moet nu decimaal worden ingetoetst.'",
        "Op de achterkant van het briefje staat in grove letters gekrabbeld:",
        "  10 INPUT \"HEX-CODE\";H$",
        "  20 D=VAL(\"&H\"+H$): IF D<0 THEN D=D+65536",
        "  30 PRINT \"DECIMAAL:\";D",
    }},
    {scenery::bankje, {
        "Het bankje van de oude vissers. Het vissersgilde heeft zompers verboden",
        "erop te zitten. U haat vissers, dus u geeft het bankje een flinke schop.",
        "Au! Dat deed uw voet meer pijn dan het bankje.",
    }},
    {scenery::vloer, {}},  // its two answers go with their condition
    {scenery::lepelaar, {
        "De laatste lepelaar van het eiland; de andere zijn allemaal vertrokken.",
        "Verder is hij van geen enkel belang.",
    }},
    {scenery::supermarkt, {"De supermarkt is alleen op zondag gesloten. Typisch."}},
    {scenery::slufter, {
        "De slufter is een brede geul die door het gelijknamige natuurgebied",
        "kronkelt. Bij eb zou u er zo doorheen kunnen waden, maar hier is het",
        "altijd vloed.",
    }},
    {scenery::zompersmuseum, {
        "Een armoedig gebouwtje, en toch het hoofdkwartier van het belangrijkste",
        "(en enige) gilde van het eiland. Veel van het materiaal is in de loop",
        "der jaren weggesleept en vervangen door wrakhout, zodat de buitenkant",
        "nu mooi bij de inhoud past.",
    }},
    {scenery::kaasmaker, {
        "Een zwijgzame man. Waarschijnlijk omdat praten door een gasmasker",
        "nogal vermoeiend is.",
    }},
    {scenery::bos, {
        "Het bos bestaat voornamelijk uit bomen, met hier en daar een struik.",
        "Verder is er niets te zien. U houdt meer van hout op het strand.",
    }},
}};

// ---- Persons ----

constexpr std::array<KeyedText<5>, kPersons + 1> kPersonTexts = {{
    {},
    {person::dezErova, {
        "Dez Erova is een zomper, en een goeie ook (beter dan u, in elk geval).",
        "Zijn fiets kan ALLES vervoeren, rijdt dwars door hoog water heen en is",
        "sneller dan elke strandvonder uit de geschiedenis.",
        "Bovendien is hij directeur van het zompersmuseum en voorzitter van het",
        "zompersgilde. Een man om rekening mee te houden.",
    }},
    {person::strandvonder, {
        "Een strandvonder die er helemaal niet uitziet als een strandvonder.",
        "Achter een klein knijpbrilletje kijken twee vriendelijke ogen u aan.",
        "De laatste jaren kwam hij niet meer aan zee, tot groot geluk van alle zompers.",
    }},
    {person::tapper, {"De tapper heeft in zijn leven te veel gedronken: hij is dik en rood."}},
    {person::boer, {
        "Een gierige, hebberige boer. Hij bromt in plat dialect:",
        "'Mot jij doar nou de hele dag stoan te koekeloeren, jong?'",
        "Dat dialect spreken ze alleen hier in de buurt.",
    }},
    {person::voruRezuz, {
        "Een heel lange man, zo'n twee meter vijftig: de adjunct-strandvonder.",
        "Vroeger liet hij alles over aan de oude hoofdstrandvonder.",
        "Wat heeft hem ineens zo actief gemaakt?",
        "Voor de zomperij is hij een ramp.",
    }},
    {person::kapitein, {
        "Een kleine, door de zon verbrande man.",
        "Hij straalt zoveel kracht uit dat u het niet waagt",
        "om zonder kaartje aan boord te gaan.",
    }},
    {person::schrijver, {
        "Een verbitterde man. Voor zijn meesterwerken 'De Avonden aan Zee' en",
        "'Het Stenen Strandpaviljoen' heeft hij nooit een prijs gekregen.",
    }},
    {person::rovureDuva, {
        "Een nog slechtere zomper dan u. Hij neemt vooral waardeloze dingen mee",
        "en doet er vervolgens niets mee.",
    }},
    {person::ratten, {
        "De ratten hebben een opmerkelijke tekening:",
        "het lijkt wel of ze allemaal een stropdasje dragen.",
    }},
    {person::verkoper, {
        "Hij ziet er helemaal niet uit als een slager, en dat klopt: hij handelt",
        "in ijzerwaren. Hij zou graag van 9.00 tot 17.00 uur sluiten voor de lunch,",
        "maar daar heeft zijn baas bezwaar tegen.",
    }},
    {person::marinier, {
        "De marinier is nog maar een kind. U voelt een sterke neiging om hem te",
        "kietelen. Maar waarmee?",
    }},
    {person::dominee, {"Een heel vriendelijke, maar ietwat vermoeiende man."}},
    {person::zadiRadi, {
        "Zadi Radi is de laatste hippie die ooit het beroemde Circus Boltini bezocht.",
        "Om onduidelijke redenen is hij op het eiland blijven hangen.",
        "Misschien omdat zijn rijke oom hier woont.",
    }},
    {person::geest, {
        "Het is de Geest van Geurt, de mythische zomper die in oude tijden de",
        "ark van Noach op de klippen lokte en het wrak daarna samen met zijn",
        "vriend Sjuul leegroofde.",
    }},
    {person::janVanGent, {
        "De Jan-van-Gent is grijs bij de slapen en erg mager.",
        "U heeft zelden zo'n vreemde vogel gezien.",
    }},
    {person::schilder, {"Een lange, zwaarmoedige man met een snor en een sikje."}},
    {person::smid, {
        "Een zwaargebouwde man.",
        "Een leren schort, een laaiend vuur, een voorhamer en een aambeeld",
        "maken het plaatje compleet: dit is zonneklaar een smid.",
    }},
    {person::spion, {}},  // he gives nothing away
    {person::cassier, {"De cassier is tevens de eigenaar van deze winkel."}},
}};

// ---- Items ----

constexpr std::array<KeyedText<4>, kItems + 1> kItemTexts = {{
    {},
    {item::plankje, {"'n Plenkie, zeggen ze hier in het dialect. Nee, serieus: een houten plank."}},
    {item::vlot, {"Het vlot is niet meer te gebruiken, hooguit nog als brandhout."}},
    {item::laddertje, {"Er ontbreken een paar sporten. Dit laddertje is niet meer te gebruiken."}},
    {item::biervat, {"Het vat lijkt nog vol te zitten. Jammer dat u niet van bier houdt."}},
    {item::flesjeWijn, {"Een heel klein flesje, en een kurkentrekker heeft u toch al niet."}},
    {item::brochure, {kWrittenOn}},
    {item::manifest, {kWrittenOn}},
    {item::breekijzer, {"Het ziet er stevig uit. U bent toch niet van plan om in te breken?"}},
    {item::schroevedraaier, {
        "Een schroevedraaier van chroomvanadiumstaal: een staaltje vakmanschap.",
    }},
    {item::schep, {"Een prima schep. U kunt er uitstekend mee graven."}},
    {item::touw, {"Het touw is sterk genoeg om uw gewicht te dragen."}},
    {item::kaasje, {"Het kaasje ziet er walgelijk uit, en het ruikt nog erger."}},
    {item::plattegrond, {
        "Een militaire plattegrond van Vlieland uit 1941.",
        "Alle bunkers, schuttersputjes, cafés en andere strategische punten",
        "staan erop aangegeven, en ook alle wegen.",
        "Op Texel heeft u er dus weinig aan.",
    }},
    {item::kaartje, {kWrittenOn}},
    {item::sleutel, {
        "Deze sleutel is niet van u; eigenlijk moet u hem naar de politie brengen.",
        "(Ach, houd hem toch maar. Misschien komt hij nog van pas.)",
    }},
    {item::certificaat, {kWrittenOn}},
    {item::boek, {kWrittenOn}},
    {item::keycard, {
        "Een moderne plastic kaart voor elektronische sloten.",
        "U betwijfelt of iemand op Texel zoiets heeft.",
    }},
    {item::krik, {"Een prachtige krik. Had u maar een auto."}},
    {item::veer, {"Een eendenveer. Heeft u er echt nog nooit een gezien?"}},
    {item::crucifix, {
        "Een klassiek gouden crucifix, bezet met diamanten en robijnen.",
        "U kunt zich zo gauw het adres van een juwelier niet herinneren.",
        "Dus besluit u dat het niet gepast zou zijn zo'n prachtig geschenk te verkopen.",
    }},
    {item::brief, {kWrittenOn}},
    {item::hengel, {
        "Een hengel van polycarbon, omwonden met catgut.",
        "Hij is telescopisch, zodat hij makkelijk onder uw jas verdwijnt.",
        "Stel u voor dat uw collega-zompers u ermee betrappen!",
    }},
    {item::paling, {"De paling is glibberig. U herinnert zich ineens dat u niet van vis houdt."}},
    {item::snoek, {"De snoek kijkt vervaarlijk en laat zich echt niet opeten."}},
    {item::haring, {
        "Een haring met augurk en uitjes op een kartonnen bordje.",
        "Hoe had u gedacht dat een haring er anders uit zou zien?",
    }},
    {item::ansichtkaart, {
        "De post op het eiland is opvallend snel.",
        "Op de kaart staat een schilderij van een oude Vlaamse meester.",
        "Het stelt de toren van Babel voor.",
        "Op de achterkant staat iets geschreven.",
    }},
    {item::viltstift, {"Een uitstekende paarse viltstift."}},
}};
// clang-format on

static_assert(keyedInOrder(kSceneryTexts) && keyedInOrder(kPersonTexts) &&
              keyedInOrder(kItemTexts));

}  // namespace

// examineScenery comes here after sceneryRefusal has let the noun through. The row holds what is
// true at every look, and the caller adds the rest: the state of the bunker's door, the krik in
// the auto, the veer in the kooi. Two rows need care. The one for vuurtoren describes the tower on
// Texel, while from room::vuurduin the caller prints vuurtorenVlieland instead. The one for vloer
// is empty, because examineFloor has two answers of its own and does not ask for it.
TextLines sceneryText(int noun) {
    // The index is not checked: noun has to lie in 0..kScenery, which fits the kScenery + 1 rows,
    // and 0 gives the empty row. The 8 in KeyedText<8> matches the longest description, that of
    // the kastje, with five lines of prose and three of its little program; a ninth line there
    // means raising that number.
    return keyedTable<kSceneryTexts>()[noun].text();
}
// The number is the same one that indexes state.persons, and examinePerson has already made sure
// that this person is in the player's room. The spion has an empty row, so looking at him adds no
// description. The schilder's row leaves out his lack of inspiration, which the caller prints
// after it while his phase is 0; a sentence that stops being true in a later phase belongs there
// too, not in the row.
TextLines personText(int person) {
    // Someone with nothing to tell still needs a row. If the spion's were dropped, the cassier,
    // who comes right after him, would move up into his place and be described under his number.
    // The longest row here is that of dezErova, whose five lines match KeyedText<5>.
    return keyedTable<kPersonTexts>()[person].text();
}
// examineItem asks for this when the item is carried or lies in the player's room, so a
// description has to fit both cases. Things to read share kWrittenOn, which says that there is
// writing but not what it says; the ansichtkaart has a picture to describe as well and ends with a
// hint of its own. The krik and the veer have ordinary rows, although they come into play only
// once discoverItem has put them in a room: until then they are refused before the lookup.
TextLines itemText(int item) {
    // Valid numbers run from 0 to kItems, and again 0 is the empty row. The plattegrond and the
    // ansichtkaart fill the four lines of KeyedText<4>, so those two cannot grow without a larger
    // number in the table's type.
    return keyedTable<kItemTexts>()[item].text();
}

// clang-format off
const std::array<std::string_view, 2> vuurtorenVlieland = {
    "Dit vuurtorentje is de moeite van het bekijken nauwelijks waard.",
    "Eigenlijk is het gewoon een hutje met een lamp achter het raam.",
};

// Kept apart from the row for ganzen because the count comes between them. That row ends with
// "begint te tellen:", countGeese then prints 1 to 10 with a pause after each number and ends the
// line, and this is the conclusion. The number of lines is part of the array's type, so a second
// line changes the 1 here and in the declaration that Examine.cpp uses.
const std::array<std::string_view, 1> geeseAfterCount = {
    "Het zijn er meer dan u kunt tellen.",
};

// Follows the description of the muurschildering, which has just named West-Vlieland, the word the
// ghost cries out. examineWallPainting prints it when he is in the room and his phase is 1, then
// sets the phase to 2, so the next look shows the painting alone. His speech opens in the second
// line and closes in the fourth; it has to be finished here, since a player without the viltstift
// gets one more line from the narrator straight after it.
const std::array<std::string_view, 4> ghostAtWallPainting = {
    "De geest kijkt waar u kijkt en slaakt een ijselijke gil.",
    "'West-Vlieland! Daar woont mijn ouwe maat Sjuul, daar moet ik heen!",
    "Wilt u op de kaart aangeven waar wij nu zijn? Dan ga ik meteen",
    "naar hem toe.'",
};

// clang-format on

}  // namespace examineTexts
