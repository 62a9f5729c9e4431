#args: --plain --seed 3 k01.sav
# Texts the other runs do not show, from saved games (saves/texts/, one per
# place where someone lives; the player carries every item and 200 gulden,
# Voru Rezuz is out of play, unless a save says otherwise): every item examined,
# read and used where that is safe,
# the refusals of take, drop, give, buy and sell, and each person examined,
# given things, traded with and waited beside for his remarks.
#
# The secret room (82).
bekijk plankje
lees plankje
bekijk vlot
lees vlot
bekijk laddertje
lees laddertje
bekijk biervat
lees biervat
bekijk flesje
lees flesje
bekijk brochure
lees brochure
bekijk manifest
lees manifest
bekijk breekijzer
lees breekijzer
bekijk schroevedraaier
lees schroevedraaier
bekijk schep
lees schep
bekijk touw
lees touw
bekijk kaasje
lees kaasje
bekijk plattegrond
lees plattegrond
bekijk kaartje
lees kaartje
bekijk sleutel
lees sleutel
bekijk certificaat
lees certificaat
bekijk boek
lees boek
bekijk keycard
lees keycard
bekijk krik
lees krik
bekijk veer
lees veer
bekijk crucifix
lees crucifix
bekijk brief
lees brief
bekijk hengel
lees hengel
bekijk paling
lees paling
bekijk snoek
lees snoek
bekijk haring
lees haring
bekijk ansichtkaart
lees ansichtkaart
bekijk viltstift
lees viltstift
gebruik plankje
gebruik vlot
gebruik laddertje
gebruik biervat
gebruik flesje
gebruik brochure
gebruik breekijzer
gebruik schroevedraaier
gebruik schep
gebruik kaasje
gebruik sleutel
gebruik krik
gebruik veer
gebruik crucifix
gebruik paling
gebruik haring
gebruik viltstift
gebruik touw
gebruik keycard
gebruik plattegrond
gebruik boek
gebruik kaartje
gebruik certificaat
gebruik brief
gebruik ansichtkaart
gebruik snoek
gebruik manifest
geef plankje
verkoop plankje
koop plankje
koop lucht
verkoop lucht
geef lucht
bekijk dez
pak lucht
pak dez
pak kerk
lees lucht
bekijk bos
bekijk hutje
gebruik lucht
leg sleutel
leg sleutel
pak plankje
pak sleutel
leg lucht
leg sleutel
in
pak sleutel
uit
pak sleutel
# tapper (60)
laad
2
kijk
bekijk tapper
verkoop schep
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# boer (59)
laad
3
kijk
bekijk boer
verkoop schep
verkoop laddertje
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# kapitein (75)
laad
4
kijk
bekijk kapitein
geef kaartje
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# schrijver (80)
laad
5
kijk
bekijk schrijver
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# rovure (81)
laad
6
kijk
bekijk rovure
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# verkoper (63)
laad
7
kijk
bekijk verkoper
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# marinier (58)
laad
8
kijk
bekijk marinier
geef krik
gebruik veer
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# dominee (86)
laad
9
kijk
bekijk dominee
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# zadi (87)
laad
10
kijk
bekijk zadi
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# geest (85)
laad
11
kijk
bekijk geest
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# schilder (91)
laad
12
kijk
bekijk schilder
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# smid (103)
laad
13
kijk
bekijk smid
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# cassier (89)
laad
14
kijk
wacht
wacht
wacht
wacht
wacht
wacht
bekijk cassier
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# dez (16)
laad
15
kijk
bekijk dez
bekijk dez
verkoop biervat
verkoop plankje
geef flesje
geef vlot
geef schep
verkoop flesje
verkoop lucht
koop lucht
koop touw
koop kaasje
koop hengel
koop kaartje
wacht
wacht
wacht
wacht
wacht
wacht
# bunker (44)
laad
16
kijk
bekijk bunker
gebruik breekijzer
bekijk bunker
wacht
wacht
# the tents (49)
laad
17
kijk
bekijk tenten
wacht
wacht
# the restaurant (48)
laad
18
kijk
bekijk restaurant
wacht
wacht
# the desk (88)
laad
19
kijk
bekijk bureau
gebruik schroevedraaier
gebruik schroevedraaier
wacht
wacht
# the stone (46)
laad
20
kijk
bekijk steen
gebruik krik
wacht
wacht
# the mill (25)
laad
21
kijk
bekijk molen
wacht
wacht
# the cabinet (106)
laad
22
kijk
bekijk kastje
wacht
wacht
# the bench (42)
laad
23
kijk
bekijk bankje
wacht
wacht
# the spoonbill (17)
laad
24
kijk
bekijk lepelaar
wacht
wacht
# the supermarket (22)
laad
25
kijk
bekijk supermarkt
wacht
wacht
# the museum (47)
laad
26
kijk
bekijk zompersmuseum
wacht
wacht
# the cheese-maker (64)
laad
27
kijk
bekijk kaasmaker
koop kaasje
koop touw
koop kaasje
wacht
wacht
# the rats (83): eaten when the cheese is gone; the game starts again
laad
28
kijk
bekijk ratten
geef schep
wacht
wacht
:esc

# Oost-Vlieland (102)
laad
29
kijk
bekijk vuurtoren
wacht
wacht
# the gannet (14)
laad
30
kijk
wacht
wacht
wacht
wacht
bekijk jan
geef paling
geef snoek
wacht
wacht
# the warden's house (61)
laad
31
kijk
bekijk vloer
wacht
wacht
# the Prins Hendrik-polder (52)
laad
32
kijk
wacht
wacht
# Vlieland (78)
laad
33
kijk
wacht
wacht
# Voru Rezuz beside the player on the dijk (12), who carries the finds
laad
34
kijk
gebruik plankje
geef plankje
bekijk voru
geef schep
wacht
wacht
wacht
# Voru Rezuz comes along
laad
35
kijk
wacht
# No money
laad
36
inventaris
# The ghost longing for Sjuul beside the player, then sent to sleep
laad
37
wacht
wacht
wacht
wacht
wacht
wacht
wacht
wacht
wacht
wacht
wacht
wacht
leg crucifix
# The ghost following
laad
38
wacht
wacht
wacht
wacht
wacht
wacht
# The grave without the crucifix
laad
39
kijk
# The town hall with the ghost, without the marker
laad
40
bekijk muurschildering
# Shops with nothing carried
laad
41
koop kaasje
koop schep
koop touw
koop schep
laad
42
koop touw
koop kaasje
koop kaasje
laad
43
koop touw
koop hengel
koop hengel
koop hengel
laad
44
koop touw
koop kaartje
koop kaartje
# Nobody sells here
laad
45
koop touw
i
# The woods
laad
46
bekijk bos
# The vuurduin
laad
47
bekijk vuurtoren
# Dez Erova beside the player (the load's turn sends him on: nobody here wants
# the manifest)
laad
48
geef manifest
laad
48
bekijk dez
# Sold out: the ironmonger, the cheese-maker, the captain, the cashier
laad
49
koop breekijzer
laad
50
koop kaasje
laad
51
koop kaartje
laad
52
koop hengel
wacht
wacht
wacht
wacht
laad
53
koop touw
koop hengel
# To Vlieland without its map
laad
54
in
# The bunker still shut
laad
55
bekijk bunker
# The tapper buys the wine
laad
56
laad
56
verkoop flesje
laad
56
verkoop flesje
laad
56
verkoop flesje
verkoop flesje
verkoop schep
# A file that is no saved game
laad
60
# The marine, not yet in on Zadi Radi's errand
laad
57
gebruik veer
# The warden at home, the finds carried; then without them
laad
58
kijk
laad
59
wacht
wacht
wacht
wacht
wacht
wacht
wacht
wacht
stop
j
# Started from a saved game on the command line, where no turn passes first:
# Dez Erova is still beside the player on the dijk, and given a spade
#args: --plain --seed 1 k48.sav
geef schep
# and the manifest
#args: --plain --seed 1 k48.sav
geef manifest
# The ghost longing for Sjuul sighs for him
#args: --plain --seed 1 k37.sav
wacht
wacht
# The warden's remarks at home
#args: --plain --seed 3 k59.sav
wacht
wacht
wacht
# A number that is not in the load list
#args: --plain --seed 1 k01.sav
laad
x
99

