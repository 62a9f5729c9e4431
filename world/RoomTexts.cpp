/*
 * Holds the Dutch room texts in one table indexed by room number, and hands out a room's heading
 * and long text through roomBlock. A row's position alone decides its room: the numbers beside the
 * rows are comments that nothing checks, so a row added or dropped in the middle shifts all the
 * rooms after it. A static_assert checks the table while compiling. On native builds the table is
 * then flattened to a row of texts, packed, and turned back into blocks at the first call of
 * roomBlock; with Emscripten roomBlock reads the table itself. The lines that depend on the game's
 * state, or that are printed more often than the long text, stand apart at the end, and the code
 * that prints them chooses when.
 */
#include "world/RoomTexts.h"

#include "platform/PackedTexts.h"
#include "state/GameState.h"

namespace {

// Seven beach rooms share this line.
constexpr std::string_view kPathToTheEast = "Een pad naar het oosten loopt dwars door de duinen.";
// Three rooms of the woods share their heading.
constexpr std::string_view kWoods = "U bent in het bos.";
// Rooms 67 to 74 share this heading and have no long text, so the table gives the player nothing
// to tell them apart by. Room 66, the bottom of the pit, has a heading and a long text of its own.
constexpr std::string_view kMaze = "U bent in een ondergronds doolhof.";

// clang-format off
constexpr std::array<RoomBlock, kRooms + 1> kRoomBlocks = {{
    {},
    /*   1 */ {"U bent bij de vuurtoren.",
               {"Hoog boven u torent de gebarsten vuurtoren. Hij staat er nog, maar hoe lang?"}},
    /*   2 */ {"U staat op het strand bij paal 30.", {kPathToTheEast}},
    /*   3 */ {"U staat bij de reddingboot.",
               {"In een hutje hier verkoopt men overtochten naar Vlieland. Wie wil daar nu heen?"}},
    /*   4 */ {"U staat op het Krim-strand.", {kPathToTheEast}},
    /*   5 */ {"U staat bij Camping 'Sluftervallei'.",
               {"Tussen de caravans en de barbecues heeft een zomper niets te zoeken."}},
    /*   6 */ {"U bent in De Cocksdorp.",
               {"Een auto heeft zich op de anti-autopaaltjes te pletter gereden. Ze werken dus."}},
    /*   7 */ {"U staat op de noordoever van de slufter.",
               {"Zonder boot, vliegtuig of stelten komt u deze stroom echt niet over.",
                "Er zit niets anders op dan de lange weg eromheen te lopen."}},
    /*   8 */ {"U staat in de Slufter.",
               {"In het broedseizoen worden wandelaars hier zonder waarschuwing neergeschoten.",
                "Gelukkig voor u is het broedseizoen net voorbij."}},
    /*   9 */ {"U staat bij de Roggesloot.",
               {"U bent geen visser, en dus komt u hier vrijwel nooit."}},
    /*  10 */ {"U staat bij Boerderij Zeeburg.",
               {"De ganzen zijn voor één keer weg, dus wordt het land gauw even omgeploegd."}},
    /*  11 */ {"U staat op de zuidoever van de slufter.",
               {"De wilde stroom van de slufter verspert u de weg naar het noorden."}},
    /*  12 */ {"U staat op de dijk bij de slufter.",
               {"Vanaf de dijk ziet u het hele eiland liggen. Het ligt er rustig bij."}},
    /*  13 */ {"U staat in midden-eierland.",
               {"Meer valt er over midden-eierland werkelijk niet te zeggen."}},
    /*  14 */ {"U bent in Polder de Eendracht.",
               {"Hier grazen de ganzen, met duizenden tegelijk. Het zijn vooral rotganzen.",
                "De rotgans (Branta bernicla) is een kleine, donkere gans met een witte",
                "halsvlek. Behalve de gewone donkerbuikrotgans bestaat er een zeldzamere",
                "ondersoort, de witbuikrotgans, die zich maar af en toe tussen de andere laat",
                "zien. Rotganzen broeden ver weg op de toendra van Noord-Siberië, waar het",
                "'s zomers nooit donker wordt. De winter brengen ze door aan de kusten van",
                "de Noordzee, en dus ook hier op Texel, tot ergernis van de boeren.",
                "U vindt het allemaal vreselijk interessant."}},
    /*  15 */ {"U staat op de Schorren.",
               {"Het ruikt hier naar oud zeewier en dode vis, en niet zo'n klein beetje ook."}},
    /*  16 */ {"U bent op het strand bij paal 22.", {kPathToTheEast}},
    /*  17 */ {"U bent in de mui.",
               {"Een eenzame lepelaar fleurt de boel hier een beetje op."}},
    /*  18 */ {"U staat in zuid-eierland.",
               {"In dit gehucht woont de Schilder."}},
    /*  19 */ {"U bent bij de Martha-hoeve.",
               {"Dit is de mooiste boerderij van het hele eiland.",
                "Het bouwvallige huisje ernaast is uw eigen thuis. Iets minder mooi."}},
    /*  20 */ {"U staat op de waddendijk.",
               {"Vanaf hier ziet u vooral water, en achter dat water nog meer water."}},
    /*  21 */ {"U bent op het strand bij paal 20.",
               {"Langs een pad uit het oosten komen bleke mensen het strand op,",
                "en langs datzelfde pad gaan verbrande mensen er weer af."}},
    /*  22 */ {"U bent in de Koog.",
               {"Het is hier druk: overal toeristen, en die willen allemaal eten.",
                "Daarom staat hier een grote supermarkt."}},
    /*  23 */ {"U bent op de Waal en Burger-dijk.",
               {"Talloze weidevogels bederven hier het uitzicht, en ze weten het."}},
    /*  24 */ {"U staat midden in de polder.",
               {"Er is hier niets te zien behalve gras, gras en nog eens gras."}},
    /*  25 */ {"U bent bij de molen bij krassekeet.",
               {"Ondanks de harde wind draait de molen niet. Hij heeft zeker vrij."}},
    /*  26 */ {"U bent op het strand bij paal 18.", {kPathToTheEast}},
    /*  27 */ {kWoods,
               {"Er staan hier nogal wat bomen."}},
    /*  28 */ {"U bent bij Kilstee.",
               {"Hier woont uw beste vriend, Rovure Duva."}},
    /*  29 */ {"U bent in het buurtschap Bargen.",
               {"Aan de smidse hangt een bordje: 'De smid is aanwezig.'"}},
    /*  30 */ {"U bent in Oosterend.",
               {"Hier woont Zadi Radi."}},
    /*  31 */ {"U bent in een klein natuurreservaat.",
               {"Kon u zich de naam van dit prachtige plekje nu maar herinneren."}},
    /*  32 */ {"U bent op het strand bij paal 16.", {kPathToTheEast}},
    /*  33 */ {kWoods,
               {"Er staan hier heel erg veel bomen."}},
    /*  34 */ {"U bent bij de Agnes-hoeve.",
               {"Hier woont de oude strandvonder."}},
    /*  35 */ {"U bent in de Waal.",
               {"De deur van de kerk staat open."}},
    /*  36 */ {"U bent op de Spangerweg.",
               {"De schapen vragen zich af wat u hier in vredesnaam komt doen."}},
    /*  37 */ {"U bent bij de Zandkes.",
               {"Hier is nog nooit iemand geweest: nergens is een voetspoor te bekennen."}},
    /*  38 */ {"U bent op het strand bij westerslag.", {kPathToTheEast}},
    /*  39 */ {kWoods,
               {"Men zegt dat hier ergens een Schrijver woont."}},
    /*  40 */ {"U bent in Den Burg.",
               {"Er is hier een grote gereedschapswinkel."}},
    /*  41 */ {"U bent bij boerderij De Veen.",
               {"Op een bord bij het hek staat: 'Oud hout gekocht en verkocht'."}},
    /*  42 */ {"U bent bij Dijkmanshuizen.",
               {"Er staat hier een bankje voor oude vissers."}},
    /*  43 */ {"U bent op het strand bij de Jan Aye-slag.", {kPathToTheEast}},
    /*  44 */ {"U bent in de Bollenkamer.",
               {"Er staat hier een oude bunker."}},
    /*  45 */ {"U bent bij de eende-kooi van Zuid-haffel.",
               {"De eende-kooi is al lang tot een ruïne vervallen."}},
    /*  46 */ {"U bent op de Hoge Berg.",
               {"Een grote steen kroont de top van de heuvel."}},
    /*  47 */ {"U bent in Oudeschild.",
               {"Hier staat het zompersmuseum, opgetrokken uit wrakhout en zeildoek.",
                "Voor sommigen een armoedige hoop rommel, voor u een paleis."}},
    /*  48 */ {"U bent op het strand bij Paal negen.",
               {"Een restaurant staat op het punt om van het duin af te tuimelen."}},
    /*  49 */ {"U staat op het Loodsmansduin.",
               {"Veel tenten zijn bijna omgewaaid; het waait hier boven nogal eens hard."}},
    /*  50 */ {"U bent in Den Hoorn.",
               {"Er staat hier een moderne tapperij, die 'De Verdronken Duitser' heet."}},
    /*  51 */ {"U bent bij boerderij Sint Donatus.",
               {"De kaaslucht is hier overweldigend."}},
    /*  52 */ {"U bent in de Prins Hendrik-polder.",
               {"Een eenzame scholekster probeert u aan zijn snavel te rijgen.",
                "Dat is meteen het grootste avontuur dat u hier zult beleven."}},
    /*  53 */ {"U bent op het strand bij paal 8.",
               {"Een pad naar het oosten loopt over de lage duinen."}},
    /*  54 */ {"U bent in de Geul.",
               {"De modder maakt vlekken op uw zondagse laarzen."}},
    /*  55 */ {"U bent aan de noordzijde van de Mokbaai.",
               {"Overal steken plastic en blikjes uit de stinkende grond omhoog.",
                "Het lijkt wel een oude vuilnisbelt."}},
    /*  56 */ {"U bent bij Het Horntje.",
               {"Hier leggen de veerboten van het eiland aan.",
                "De rederij is trots op haar vloot van maar liefst vijf boten,",
                "waarvan er vier in reparatie liggen. Ook een manier van varen."}},
    /*  57 */ {"U bent op De Hors.",
               {"U staat er weer versteld van: zoveel zand bij elkaar."}},
    /*  58 */ {"U bent aan de zuidzijde van de Mokbaai.",
               {"Vanuit een wachthuisje bij de kazerne bekijkt een marinier u achterdochtig."}},
    /*  59 */ {"U bent in de houtopslag van boerderij Veen.",
               {"Een oude, sluw uitziende boer kijkt u verwachtingsvol aan."}},
    /*  60 */ {"U bent nu in de tapperij 'De Verdronken Duitser.",
               {"Aan de bleke muren hangen vlaggen en zonnebrillen,",
                "en een paar verbleekte foto's van al even bleke mensen."}},
    /*  61 */ {"U bent nu in het huis van de oude strandvonder.",
               {"Op elke plank staan half afgebouwde modellen van oude schepen.",
                "Het is een wonder dat hij nog aan zijn eigenlijke werk toekomt."}},
    /*  62 */ {"U bent nu in het zompersmuseum.",
               {"Dit is het hoofdkwartier van de zompers. Alles wat ooit het strand vervuilde",
                "en te nutteloos of te lelijk was om te verkopen, heeft hier een plaatsje.",
                "U voelt zich hier helemaal thuis."}},
    /*  63 */ {"U bent nu in Slagers ijzerhandel.",
               {"Er is hier van alles te koop, al zien de schappen er nogal leeg uit.",
                "Boven de toonbank hangt een bord:",
                "'Breekijzers, schroevedraaiers, scheppen en touwen'.",
                "De winkelier wacht af wat u gaat doen."}},
    /*  64 */ {"U bent nu in de kaasmakerij.",
               {"De stank is hier niet lang uit te houden.",
                "Wilt u een kaasje, koop het dan snel."}},
    /*  65 */ {"U bent in een oude duitse bunker.",
               {"Over deze bunkers doen vreemde verhalen de ronde.",
                "In een ervan zou ooit een heuse schat gevonden zijn.",
                "In een andere zat een soldaat die nooit gehoord had dat de oorlog voorbij was.",
                "Jaren later werd hij daar teruggevonden door een oude bekende.",
                "Ze hebben de ontmoeting allebei overleefd, en dat is heel wat."}},
    /*  66 */ {"U bent op de bodem van een put in een ondergronds doolhof.",
               {"Door verborgen kieren valt een zwak schijnsel naar binnen,",
                "net genoeg om iets te kunnen zien."}},
    /*  67 */ {kMaze, {}},
    /*  68 */ {kMaze, {}},
    /*  69 */ {kMaze, {}},
    /*  70 */ {kMaze, {}},
    /*  71 */ {kMaze, {}},
    /*  72 */ {kMaze, {}},
    /*  73 */ {kMaze, {}},
    /*  74 */ {kMaze, {}},
    /*  75 */ {"U bent nu in een hutje waar u een kaartje kunt kopen naar Vlieland.",
               {"Het dak is van een visnet gemaakt: droog, zolang het geen vis regent.",
                "Hier ligt een klein bootje aangemeerd."}},
    /*  76 */ {},
    /*  77 */ {},
    /*  78 */ {"U staat op de Vliehors.",
               {"Het doet u denken aan de Hors op Texel, alleen met nog meer zand.",
                "Hier ligt de boot naar Texel, als u dat armzalige ding een boot wilt noemen."}},
    /*  79 */ {"U bent nu in de vuurtoren.",
               {"Een gulden is veel geld voor wat u hier te zien krijgt:",
                "het uitzicht bestaat vooral uit wolken.",
                "De mensen passen hier goed op hun spullen; er raakt nooit iets zoek."}},
    /*  80 */ {"U bent in het huis van de Schrijver.",
               {"In de boekenkasten staan alleen boeken van de Schrijver zelf."}},
    /*  81 */ {"U bent in het huis van Rovure Duva.",
               {"Het huis staat propvol nutteloze rommel van het strand."}},
    /*  82 */ {"U bent in een geheime kamer.",
               {"Er lijkt een deur naar een tweede kamer te zijn."}},
    /*  83 */ {"U bent in de tweede kamer.",
               {"De vloer krioelt van de ratten.",
                "U blijft niet lang genoeg om verder rond te kijken."}},
    /*  84 */ {"U bent bij de uitgang van de Piet Dourlein-kazerne.",
               {"Dit is verboden terrein, maar daar trekt u zich niets van aan."}},
    /*  85 */ {"U bent in een soort paleolithisch graf.",
               {"Hier waren de geesten van lang gestorven oerbewoners rond."}},
    /*  86 */ {"U bent in het kerkje van de Waal.",
               {"U bent niet gelovig, maar het is hier wel heerlijk koel."}},
    /*  87 */ {"U bent in het huis van Zadi Radi.",
               {"Het huis is volgestouwd met pamfletten en posters."}},
    /*  88 */ {"U bent in het kantoortje van de generaal.",
               {"U hoort hier niet te zijn, dus houd u heel erg stil.",
                "Er staat een groot bureau."}},
    /*  89 */ {"U bent in een kleine supermarkt.",
               {"Er is hier niets te koop wat u zou willen hebben."}},
    /*  90 */ {"U bent nu in uw eigen huis.",
               {"Er is hier niets wat een beschrijving waard is.",
                "U komt hier eigenlijk alleen om te slapen, te eten",
                "en om de post op te halen."}},
    /*  91 */ {"U bent nu in het huis van de Schilder.",
               {"Het huis staat vol met schildersspullen: kwasten, doeken, ezels en verf,",
                "alles keurig in het gelid langs de muren opgesteld.",
                "Opmerkelijk genoeg is er nergens",
                "ook maar één schilderij te bekennen."}},
    /*  92 */ {"U staat nu op het uiterste west-puntje van de Vliehors.",
               {"Aan de overkant van het water ligt Texel. Een ontroerend gezicht."}},
    /*  93 */ {"U staat nu aan de noordzee op de Vliehors.",
               {"U denkt weemoedig aan de zee bij Texel."}},
    /*  94 */ {"U bent nu bij het Posthuis.",
               {"Het Posthuis lijkt gesloten te zijn."}},
    /*  95 */ {"U bent nu in de meeuwenduinen.",
               {"Er zijn hier veel meeuwen, maar op Texel zijn er meer."}},
    /*  96 */ {"U bent nu in de Kroonpolders.",
               {"Een bord meldt dat dit een natuurreservaat is: verboden toegang.",
                "Zoals gewoonlijk trekt u zich daar niets van aan."}},
    /*  97 */ {"U bent nu in het bomenland.",
               {"Het heet zo omdat hier een paar bomen staan."}},
    /*  98 */ {"U bent nu in Midden-Vlieland.",
               {"Dit dorp is nooit gebouwd, maar het staat wel op de kaart.",
                "Het heet zo omdat het midden op het eiland ligt."}},
    /*  99 */ {"U bent nu op het vuurduin.",
               {"Het is genoemd naar de vuurtoren die erop staat."}},
    /* 100 */ {},
    /* 101 */ {},
    /* 102 */ {"U bent nu in Oost-Vlieland.",
               {"Het heet zo omdat het op de oostpunt van het eiland ligt.",
                "Zelfs u verzint betere namen dan deze eilanders."}},
    /* 103 */ {"U bent in een smidse.",
               {"Het is heet in de smidse, en er is een smid."}},
    /* 104 */ {"U bent hier in het gemeentehuis van Oost-vlieland.",
               {"Een grote muurschildering siert een van de wanden."}},
    /* 105 */ {"U bent nu in West-Vlieland.",
               {"Van de oude huizen van dit lang geleden verdronken dorp",
                "druipt nog altijd zeewater."}},
    /* 106 */ {"U bent in een luchtsluis.",
               {"Deze ruimte is gebouwd toen het dorp al onder water lag.",
                "Ze is vermomd als een verzonken huis, maar het is duidelijk een luchtsluis:",
                "er hangt zelfs een bordje met 'LUCHTSLUIS' erop.",
                "Verder staat er een soort kastje."}},
    /* 107 */ {"U bent in een schuilplaats van spionnen.",
               {"De muren zijn volgekalkt met leuzen in een onbegrijpelijke taal."}},
    /* 108 */ {"U bent in de kelder onder het huis van de strandvonder.", {}},
}};

// These follow on from room 89's own line, which says that nothing here is worth buying:
// "Hoewel..." takes that back. They are not part of the room's block, so they don't count towards
// kMaxLongTextLines. The size is written out: a third line needs the 2 raised or it won't compile,
// while a line taken away without lowering it leaves an empty view at the end, which
// linesAreContiguous does not look at.
constexpr std::array<std::string_view, 2> kFishingRodLines = {
    "Hoewel... die hengel daar ziet er eigenlijk best aardig uit.",
    "(Foei! Een zomper is toch zeker geen halfbakken visser!)",
};
// clang-format on

// A long text is its first lines; an empty line in between would cut it short.
constexpr bool linesAreContiguous() {
    // lineCount stops at the first empty line, so every slot from there on must be empty too. With
    // the lines "a", "", "c" it gives 1; slot 1 is empty and passes, but slot 2 holds "c", a text
    // longText would never show, and the answer is false. Room 14 fills all eight slots, so its
    // count is 8 and the inner loop has nothing to check.
    for (const RoomBlock& block : kRoomBlocks)
        for (int i = block.lineCount(); i < kMaxLongTextLines; ++i)
            if (!block.lines[i].empty())
                return false;
    // Blocks without any text, such as 0, 76 and 100, pass as well: their count is 0 and all their
    // slots are found empty. The headings are not looked at, so a block with lines but no heading
    // would also pass.
    return true;
}
// Checked while compiling, so a gap in the table stops the build and costs nothing when the game
// runs. It stands before the #ifndef on purpose of reach: it holds for the Emscripten build and
// the native one alike.
static_assert(linesAreContiguous());

#ifndef __EMSCRIPTEN__
// The blocks' texts in a row, each block's heading and then its lines.
constexpr std::size_t kTextsPerBlock = 1 + kMaxLongTextLines;
// The lambda is called on the spot, and because the result is constexpr it runs in the compiler.
// It needs no capture, as kRoomBlocks is a constant at namespace scope. The row has to be a named
// constant, since the next step uses it twice, once inside a template argument.
constexpr auto kBlockTexts = [] {
    // One slot for each heading and for each possible line, used or not: a table of 109 blocks
    // gives 109 * 9 = 981 texts.
    std::array<std::string_view, kRoomBlocks.size() * kTextsPerBlock> texts{};
    // Block b begins at b * kTextsPerBlock, which is 9 slots a block. Room 14 thus has its heading
    // at 126 and its lines at 127 to 134, and room 15 begins at 135. unpackBlocks counts on
    // exactly this layout, so a change to the order or the stride must be made in both.
    for (std::size_t b = 0; b < kRoomBlocks.size(); ++b) {
        texts[b * kTextsPerBlock] = kRoomBlocks[b].heading;
        // All the slots are copied, not just the first lineCount() of them. The empty ones keep
        // the stride fixed, so that a text's place follows from its room and line without a table
        // of offsets.
        for (int i = 0; i < kMaxLongTextLines; ++i)
            texts[b * kTextsPerBlock + 1 + static_cast<std::size_t>(i)] = kRoomBlocks[b].lines[i];
    }
    // Returned by value, but the views still point at the string literals of the table, which last
    // as long as the program, so nothing here dangles.
    return texts;
}();
// The packed size is worked out first and passed as a template argument, because the type of the
// result depends on it and a function parameter can't serve as a constant. On native builds this
// is the form the running game reads: kRoomBlocks and kBlockTexts are used only while compiling.
constexpr auto kPackedBlocks = packTexts<packedSize(kBlockTexts)>(kBlockTexts);

// The blocks as views, made the first time a room is described.
std::array<RoomBlock, kRooms + 1> unpackBlocks() {
    // The same number of blocks as kRoomBlocks, with the unused block 0 included, so a room's
    // number serves as the index here too, without subtracting one.
    std::array<RoomBlock, kRooms + 1> blocks{};
    // The reverse of the loop that filled kBlockTexts. For b = 14 it takes the heading from 126
    // and the lines from 127 onwards.
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        blocks[b].heading = kPackedBlocks[b * kTextsPerBlock];
        // The empty slots are read back as well and must come out empty: lineCount on the rebuilt
        // block stops at the first empty line, just as it does on the table. Room 1 gets its one
        // line from slot 10, and slots 11 to 17 give the empty ones.
        for (int i = 0; i < kMaxLongTextLines; ++i)
            blocks[b].lines[i] =
                kPackedBlocks[b * kTextsPerBlock + 1 + static_cast<std::size_t>(i)];
    }
    return blocks;
}
#endif

}  // namespace

// Natively the blocks are packed (no pointer of them relocated at the start)
// and made views the first time a room is described; WebAssembly relocates
// nothing, and there the table is read as it is (less code to fetch).
const RoomBlock& roomBlock(int room) {
#ifdef __EMSCRIPTEN__
    // A plain index into the constant table, with no work at the first call. The range of room is
    // the same as on native builds: 0 to kRooms, with 0 giving an empty block.
    return kRoomBlocks[room];
#else
    // A static local is initialised once, when control first reaches it, and the language makes
    // other threads wait until that is done. Later calls skip the unpacking. Being static also
    // keeps the array alive after the return, so callers may hold on to the reference; a plain
    // local would leave them with a dangling one.
    static const std::array<RoomBlock, kRooms + 1> blocks = unpackBlocks();
    // The index is not checked, so room must lie in 0 to kRooms. Rooms without texts, such as the
    // markers 100 and 101, are valid and give a block with an empty heading and a line count of 0;
    // a caller needs no special case to read them.
    return blocks[room];
#endif
}

// From here on the constants stand outside the unnamed namespace. A constexpr variable normally
// has internal linkage, but the extern declarations in RoomTexts.h come first and give these
// external linkage; without that include other files could not link to them. This line is kept out
// of room 60's block because it belongs to every description, while a block's lines are printed
// only when the long text is due.
constexpr std::string_view tavernGreeting =
    "De tapper groet u zoals dat op het eiland hoort: 'Mooi weertje, hè?'";
// Kept out of room 65's block for the same reason as the tavern's greeting: in the block, the
// player would read of the pit only when the long text is due.
constexpr std::string_view bunkerPitLine =
    "In de vloer gaapt een donkere put. De klimijzers zijn al lang verdwenen.";
// This line and the next are alternatives, one of which closes room 82's long text. The block
// itself says only that there seems to be a door, which holds in both states, so the table can
// stay constant while the door changes.
constexpr std::string_view doorAjarLine = "De deur naar de tweede kamer staat op een kier.";
// "Echter" answers the block's line about the door, so this reads properly only when printed after
// it. Rewording that line means checking both door lines against it.
constexpr std::string_view doorLockedLine =
    "De deur naar een tweede kamer zit echter stevig op slot.";
// The span owns nothing; it points into kFishingRodLines, which must therefore keep static
// storage. The array stays private to this file, yet callers can walk its lines, and since the
// span carries the length, the number of lines can change without touching the header.
constexpr std::span<const std::string_view> fishingRodLines = kFishingRodLines;
