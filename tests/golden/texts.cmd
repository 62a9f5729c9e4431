#args: --plain --seed 3 k01.sav
# Texts the other runs do not show, from saved games (saves/texts/, one per
# place where someone lives; the player carries every item and 200 gulden,
# Voru Rezuz is out of play): every item examined, read and used where that is safe,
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
# tapper (60)
laad
2
kijk
bekijk tapper
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
bekijk cassier
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
geef plankje
geef schep
geef biervat
verkoop biervat
verkoop flesje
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
stop
j
