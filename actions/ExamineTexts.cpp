#include "actions/ExamineTexts.h"

#include <string_view>

namespace examineTexts {
namespace {

using Line = std::string_view;

// clang-format off

// ---- Scenery ----

constexpr std::array<Line, 2> vuurtoren = {
    "De vuurtoren is erg hoog. Het uitzicht vanaf de top moet schitterend zijn.",
    "Bij de ingang hangt een bordje: 'Toegang 1 gulden'.",
};
constexpr std::array<Line, 1> strand = {
    "Het strand ligt onder het zand, dus veel ziet u er niet van.",
};
constexpr std::array<Line, 1> zand = {
    "Het zand ligt op het strand, waar het hoort. Ordelijk spul, zand.",
};
constexpr std::array<Line, 1> lucht = {
    "De lucht is er om in te ademen, en dat weet u als geen ander.",
};
constexpr std::array<Line, 1> grond = {
    "De grond ligt onder uw voeten, en dat doet hij al heel lang.",
};
constexpr std::array<Line, 1> bunker = {
    "De bunker ziet er voor zijn 45 jaar nog best goed uit.",
};
constexpr std::array<Line, 2> tenten = {
    "De tenten zijn omgewaaid, maar hun eigenaars willen ze toch nog graag terug.",
    "Ze tellen dus niet als strandvondst, hoe jammer dat ook is.",
};
constexpr std::array<Line, 1> restaurant = {
    "Op de deur hangt een bordje: 'Gesloten wegens zandsuppletie op het strand'.",
};
constexpr std::array<Line, 1> duinen = {
    "De duinen zijn duinkleurig en duinvormig. Meer valt er niet over te zeggen.",
};
constexpr std::array<Line, 2> hutje = {
    "Het hutje verdient die naam nauwelijks; het is meer een schuurtje met ambitie.",
    "Het bouwtoezicht op het eiland neemt het blijkbaar niet zo nauw.",
};
constexpr std::array<Line, 1> paaltje = {
    "Gemene paaltjes zijn dat. De auto is er lelijk door toegetakeld.",
};
constexpr std::array<Line, 1> autoWreck = {
    "Het paaltje heeft de auto van voor tot achter opengereten.",
};
constexpr std::array<Line, 1> kooi = {
    "In deze eendenkooi werden vroeger eenden gevangen.",
};
constexpr std::array<Line, 1> bureau = {
    "Een stevig bureau met stevige laden, die stevig dicht zitten.",
};
constexpr std::array<Line, 1> steen = {
    "Dit is de grootste steen van het eiland. Optillen zit er niet in.",
};
constexpr std::array<Line, 3> kerk = {
    "Een oude katholieke kerk. U komt er niet meer, sinds de dominee u bij uw",
    "doop bijna liet verdrinken in het doopvont.",
    "Nou ja, u heeft eigenlijk nooit van zwemmen gehouden.",
};
constexpr std::array<Line, 2> ganzen = {
    "Het zijn inderdaad ganzen, en heel veel ook.",
    "U vraagt zich af hoeveel het er zijn en begint te tellen:",
};
constexpr std::array<Line, 3> boot = {
    "De boot heeft duidelijk betere tijden gekend.",
    "Maar de overtocht naar Vlieland is kort en de zee is er ondiep,",
    "dus volgens de kapitein kan het er nog best mee door.",
};
constexpr std::array<Line, 3> barst = {
    "Iemand heeft de barsten dichtgesmeerd met een soort gips.",
    "Zo kan niemand meer door een kier de toren binnenglippen",
    "zonder eerst netjes te betalen.",
};
constexpr std::array<Line, 3> molen = {
    "De molen is in reparatie. Een aannemer heeft er vijf wieken aan gezet,",
    "in de veronderstelling dat elke molen er zoveel heeft.",
    "Dat was de molen net iets te veel van het goede.",
};
constexpr std::array<Line, 3> muurschildering = {
    "De muurschildering is een kopie van een oude kaart van het eiland.",
    "Behalve Oost-Vlieland staat er ook een dorp West-Vlieland op.",
    "Misschien heeft de zee dat dorp lang geleden verzwolgen.",
};
constexpr std::array<Line, 8> kastje = {
    "Het kastje lijkt het slot van de stalen schuif te zijn. Er zit een smalle",
    "gleuf in, net breed genoeg voor een klein pasje. Op het kastje",
    "zit een klein, waterdicht geel briefje geplakt met de volgende tekst:",
    "'Let op: procedure gewijzigd! De code moet nu decimaal worden ingetoetst.'",
    "Op de achterkant van het briefje staat in grove letters gekrabbeld:",
    "  10 INPUT \"HEX-CODE\";H$",
    "  20 D=VAL(\"&H\"+H$): IF D<0 THEN D=D+65536",
    "  30 PRINT \"DECIMAAL:\";D",
};
constexpr std::array<Line, 3> bankje = {
    "Het bankje van de oude vissers. Het vissersgilde heeft zompers verboden",
    "erop te zitten. U haat vissers, dus u geeft het bankje een flinke schop.",
    "Au! Dat deed uw voet meer pijn dan het bankje.",
};
constexpr std::array<Line, 2> lepelaar = {
    "De laatste lepelaar van het eiland; de andere zijn allemaal vertrokken.",
    "Verder is hij van geen enkel belang.",
};
constexpr std::array<Line, 1> supermarkt = {
    "De supermarkt is alleen op zondag gesloten. Typisch.",
};
constexpr std::array<Line, 3> slufter = {
    "De slufter is een brede geul die door het gelijknamige natuurgebied",
    "kronkelt. Bij eb zou u er zo doorheen kunnen waden, maar hier is het",
    "altijd vloed.",
};
constexpr std::array<Line, 4> zompersmuseum = {
    "Een armoedig gebouwtje, en toch het hoofdkwartier van het belangrijkste",
    "(en enige) gilde van het eiland. Veel van het materiaal is in de loop",
    "der jaren weggesleept en vervangen door wrakhout, zodat de buitenkant",
    "nu mooi bij de inhoud past.",
};
constexpr std::array<Line, 2> kaasmaker = {
    "Een zwijgzame man. Waarschijnlijk omdat praten door een gasmasker",
    "nogal vermoeiend is.",
};
constexpr std::array<Line, 2> bos = {
    "Het bos bestaat voornamelijk uit bomen, met hier en daar een struik.",
    "Verder is er niets te zien. U houdt meer van hout op het strand.",
};

// ---- Persons ----

constexpr std::array<Line, 5> dezErova = {
    "Dez Erova is een zomper, en een goeie ook (beter dan u, in elk geval).",
    "Zijn fiets kan ALLES vervoeren, rijdt dwars door hoog water heen en is",
    "sneller dan elke strandvonder uit de geschiedenis.",
    "Bovendien is hij directeur van het zompersmuseum en voorzitter van het",
    "zompersgilde. Een man om rekening mee te houden.",
};
constexpr std::array<Line, 3> strandvonder = {
    "Een strandvonder die er helemaal niet uitziet als een strandvonder.",
    "Achter een klein knijpbrilletje kijken twee vriendelijke ogen u aan.",
    "De laatste jaren kwam hij niet meer aan zee, tot groot geluk van alle zompers.",
};
constexpr std::array<Line, 1> tapper = {
    "De tapper heeft in zijn leven te veel gedronken: hij is dik en rood.",
};
constexpr std::array<Line, 3> boer = {
    "Een gierige, hebberige boer. Hij bromt in plat dialect:",
    "'Mot jij doar nou de hele dag stoan te koekeloeren, jong?'",
    "Dat dialect spreken ze alleen hier in de buurt.",
};
constexpr std::array<Line, 4> voruRezuz = {
    "Een heel lange man, zo'n twee meter vijftig: de adjunct-strandvonder.",
    "Vroeger liet hij alles over aan de oude hoofdstrandvonder.",
    "Wat heeft hem ineens zo actief gemaakt?",
    "Voor de zomperij is hij een ramp.",
};
constexpr std::array<Line, 3> kapitein = {
    "Een kleine, door de zon verbrande man.",
    "Hij straalt zoveel kracht uit dat u het niet waagt",
    "om zonder kaartje aan boord te gaan.",
};
constexpr std::array<Line, 2> schrijver = {
    "Een verbitterde man. Voor zijn meesterwerken 'De Avonden aan Zee' en",
    "'Het Stenen Strandpaviljoen' heeft hij nooit een prijs gekregen.",
};
constexpr std::array<Line, 2> rovureDuva = {
    "Een nog slechtere zomper dan u. Hij neemt vooral waardeloze dingen mee",
    "en doet er vervolgens niets mee.",
};
constexpr std::array<Line, 2> ratten = {
    "De ratten hebben een opmerkelijke tekening:",
    "het lijkt wel of ze allemaal een stropdasje dragen.",
};
constexpr std::array<Line, 3> verkoper = {
    "Hij ziet er helemaal niet uit als een slager, en dat klopt: hij handelt",
    "in ijzerwaren. Hij zou graag van 9.00 tot 17.00 uur sluiten voor de lunch,",
    "maar daar heeft zijn baas bezwaar tegen.",
};
constexpr std::array<Line, 2> marinier = {
    "De marinier is nog maar een kind. U voelt een sterke neiging om hem te",
    "kietelen. Maar waarmee?",
};
constexpr std::array<Line, 1> dominee = {
    "Een heel vriendelijke, maar ietwat vermoeiende man.",
};
constexpr std::array<Line, 3> zadiRadi = {
    "Zadi Radi is de laatste hippie die ooit het beroemde Circus Boltini bezocht.",
    "Om onduidelijke redenen is hij op het eiland blijven hangen.",
    "Misschien omdat zijn rijke oom hier woont.",
};
constexpr std::array<Line, 3> geest = {
    "Het is de Geest van Geurt, de mythische zomper die in oude tijden de",
    "ark van Noach op de klippen lokte en het wrak daarna samen met zijn",
    "vriend Sjuul leegroofde.",
};
constexpr std::array<Line, 2> janVanGent = {
    "De Jan-van-Gent is grijs bij de slapen en erg mager.",
    "U heeft zelden zo'n vreemde vogel gezien.",
};
constexpr std::array<Line, 1> schilder = {
    "Een lange, zwaarmoedige man met een snor en een sikje.",
};
constexpr std::array<Line, 3> smid = {
    "Een zwaargebouwde man.",
    "Een leren schort, een laaiend vuur, een voorhamer en een aambeeld",
    "maken het plaatje compleet: dit is zonneklaar een smid.",
};
constexpr std::array<Line, 1> cassier = {
    "De cassier is tevens de eigenaar van deze winkel.",
};

// ---- Items ----

constexpr std::array<Line, 1> plankje = {
    "'n Plenkie, zeggen ze hier in het dialect. Nee, serieus: een houten plank.",
};
constexpr std::array<Line, 1> vlot = {
    "Het vlot is niet meer te gebruiken, hooguit nog als brandhout.",
};
constexpr std::array<Line, 1> laddertje = {
    "Er ontbreken een paar sporten. Dit laddertje is niet meer te gebruiken.",
};
constexpr std::array<Line, 1> biervat = {
    "Het vat lijkt nog vol te zitten. Jammer dat u niet van bier houdt.",
};
constexpr std::array<Line, 1> flesjeWijn = {
    "Een heel klein flesje, en een kurkentrekker heeft u toch al niet.",
};
// Everything that is worth reading.
constexpr std::array<Line, 1> writtenOn = {
    "Er staat iets op geschreven ! Misschien kunt u het wel lezen.",
};
constexpr std::array<Line, 1> breekijzer = {
    "Het ziet er stevig uit. U bent toch niet van plan om in te breken?",
};
constexpr std::array<Line, 1> schroevedraaier = {
    "Een schroevedraaier van chroomvanadiumstaal: een staaltje vakmanschap.",
};
constexpr std::array<Line, 1> schep = {
    "Een prima schep. U kunt er uitstekend mee graven.",
};
constexpr std::array<Line, 1> touw = {
    "Het touw is sterk genoeg om uw gewicht te dragen.",
};
constexpr std::array<Line, 1> kaasje = {
    "Het kaasje ziet er walgelijk uit, en het ruikt nog erger.",
};
constexpr std::array<Line, 4> plattegrond = {
    "Een militaire plattegrond van Vlieland uit 1941.",
    "Alle bunkers, schuttersputjes, cafés en andere strategische punten",
    "staan erop aangegeven, en ook alle wegen.",
    "Op Texel heeft u er dus weinig aan.",
};
constexpr std::array<Line, 2> sleutel = {
    "Deze sleutel is niet van u; eigenlijk moet u hem naar de politie brengen.",
    "(Ach, houd hem toch maar. Misschien komt hij nog van pas.)",
};
constexpr std::array<Line, 2> keycard = {
    "Een moderne plastic kaart voor elektronische sloten.",
    "U betwijfelt of iemand op Texel zoiets heeft.",
};
constexpr std::array<Line, 1> krik = {
    "Een prachtige krik. Had u maar een auto.",
};
constexpr std::array<Line, 1> veer = {
    "Een eendenveer. Heeft u er echt nog nooit een gezien?",
};
constexpr std::array<Line, 3> crucifix = {
    "Een klassiek gouden crucifix, bezet met diamanten en robijnen.",
    "U kunt zich zo gauw het adres van een juwelier niet herinneren.",
    "Dus besluit u dat het niet gepast zou zijn zo'n prachtig geschenk te verkopen.",
};
constexpr std::array<Line, 3> hengel = {
    "Een hengel van polycarbon, omwonden met catgut.",
    "Hij is telescopisch, zodat hij makkelijk onder uw jas verdwijnt.",
    "Stel u voor dat uw collega-zompers u ermee betrappen!",
};
constexpr std::array<Line, 1> paling = {
    "De paling is glibberig. U herinnert zich ineens dat u niet van vis houdt.",
};
constexpr std::array<Line, 1> snoek = {
    "De snoek kijkt vervaarlijk en laat zich echt niet opeten.",
};
constexpr std::array<Line, 2> haring = {
    "Een haring met augurk en uitjes op een kartonnen bordje.",
    "Hoe had u gedacht dat een haring er anders uit zou zien?",
};
constexpr std::array<Line, 4> ansichtkaart = {
    "De post op het eiland is opvallend snel.",
    "Op de kaart staat een schilderij van een oude Vlaamse meester.",
    "Het stelt de toren van Babel voor.",
    "Op de achterkant staat iets geschreven.",
};
constexpr std::array<Line, 1> viltstift = {
    "Een uitstekende paarse viltstift.",
};

// clang-format on

}  // namespace

// clang-format off
const std::array<TextLines, kScenery + 1> scenery = {
    TextLines{},
    vuurtoren,       // 1
    strand,          // 2
    zand,            // 3
    lucht,           // 4
    grond,           // 5
    bunker,          // 6
    tenten,          // 7
    restaurant,      // 8
    duinen,          // 9
    hutje,           // 10
    paaltje,         // 11
    autoWreck,       // 12
    kooi,            // 13
    bureau,          // 14
    steen,           // 15
    kerk,            // 16
    ganzen,          // 17
    boot,            // 18
    barst,           // 19
    molen,           // 20
    muurschildering, // 21
    kastje,          // 22
    bankje,          // 23
    TextLines{},     // 24 vloer: its two answers go with their condition
    lepelaar,        // 25
    supermarkt,      // 26
    slufter,         // 27
    zompersmuseum,   // 28
    kaasmaker,       // 29
    bos,             // 30
};

const std::array<std::string_view, 2> vuurtorenVlieland = {
    "Dit vuurtorentje is de moeite van het bekijken nauwelijks waard.",
    "Eigenlijk is het gewoon een hutje met een lamp achter het raam.",
};

const std::array<std::string_view, 1> geeseAfterCount = {
    "Het zijn er meer dan u kunt tellen.",
};

const std::array<std::string_view, 4> ghostAtWallPainting = {
    "De geest kijkt waar u kijkt en slaakt een ijselijke gil.",
    "'West-Vlieland! Daar woont mijn ouwe maat Sjuul, daar moet ik heen!",
    "Wilt u op de kaart aangeven waar wij nu zijn? Dan ga ik meteen",
    "naar hem toe.'",
};

const std::array<TextLines, kPersons + 1> persons = {
    TextLines{},
    dezErova,      // 1
    strandvonder,  // 2
    tapper,        // 3
    boer,          // 4
    voruRezuz,     // 5
    kapitein,      // 6
    schrijver,     // 7
    rovureDuva,    // 8
    ratten,        // 9
    verkoper,      // 10
    marinier,      // 11
    dominee,       // 12
    zadiRadi,      // 13
    geest,         // 14
    janVanGent,    // 15
    schilder,      // 16
    smid,          // 17
    TextLines{},   // 18 spion
    cassier,       // 19
};

const std::array<TextLines, kItems + 1> items = {
    TextLines{},
    plankje,          // 1
    vlot,             // 2
    laddertje,        // 3
    biervat,          // 4
    flesjeWijn,       // 5
    writtenOn,        // 6 brochure
    writtenOn,        // 7 manifest
    breekijzer,       // 8
    schroevedraaier,  // 9
    schep,            // 10
    touw,             // 11
    kaasje,           // 12
    plattegrond,      // 13
    writtenOn,        // 14 kaartje
    sleutel,          // 15
    writtenOn,        // 16 certificaat
    writtenOn,        // 17 boek
    keycard,          // 18
    krik,             // 19
    veer,             // 20
    crucifix,         // 21
    writtenOn,        // 22 brief
    hengel,           // 23
    paling,           // 24
    snoek,            // 25
    haring,           // 26
    ansichtkaart,     // 27
    viltstift,        // 28
};
// clang-format on

}  // namespace examineTexts
