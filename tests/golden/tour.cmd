#args: --plain --seed 2 --transcript transcript.txt
# One game on the first day: every verb but bewaar, laad and dood (those are
# in deaths.cmd), in full and abbreviated, every direction, two-word commands,
# lines with extra blanks, `*`, the map, `lang` and `kort`, `herstart` with N
# and then J, `stop` with N and then J.
#
# The title's "press a key".

# Lines the parser refuses, and so no turn: `*` before any command, a word
# longer than every command word, an unknown word, and one typed with blanks,
# which the refusal shows as typed.
*
#en: taken
pakken
xyz
  xyz   abc  
# The small commands, in full and abbreviated.
help
h
herstart
n
wacht
wa
inventaris
inv
# At the lighthouse: scenery, the air and the ground, no object, the slufter
# far away (an empty line first), `kijk` with a word that is no object, and
# `*` repeating a command of two words.
bekijk vuurtoren
b barst
bekijk lucht
*
b grond
bekijk
bekijk slufter
kijk noord
# The plank that washed up here: taken with blanks all around, examined,
# read and used, abbreviated and in capitals; an object of several words
# that is no word.
  pak   plankje 
bekijk plankje
lees plan
gebruik plankje
PAK PLANKJE
#en: give bottle of wine to cor
geef flesje wijn aan cor
# A way that is not there; the lighthouse without money.
n
in
# Every direction: zw, no (NO), zuid, zo, nw, in, uit, oost, west, noord.
zw
bekijk strand
b zand
b duinen
NO
zuid
bekijk hutje
zo
bekijk paaltje
bekijk auto
pak krik
p krik
lees krik
gebruik krik
leg krik
l krik
pak kr
nw
in
bekijk boot
bekijk kapitein
koop kaartje
koop krik
ko touw
geef krik
verkoop krik
in
uit
zuid
oost
zuid
west
bekijk slufter
# The dike (12) east to midden-eierland (13) and on to Polder de Eendracht
# (14), whose long text shows on the first visit.
zuid
oost
oost
bekijk ganzen
geef krik
noo
w
k
# Long descriptions on every move, then short again.
lang
o
z
kor
zuid
zuid
zuid
zuid
bekijk kerk
i
b dominee
gee krik
u
lan
zuid
kort
# The farmer buys wood.
in
bekijk boer
geef krik
v krik
verkoop plankje
verkoop plankje
uit
# The beach warden at home.
noord
west
in
bekijk strandvonder
geef krik
bekijk vloer
uit
# The museum's brochure.
oost
oost
zuid
zuid
in
pak brochure
lee brochure
*
bekijk brochure
g brochure
leg brochure
uit
# The map at the prompt, taken away by an empty line and by a line of text.
:kaart

:kaart
kijk
# A new game, the title's key, `*` asking again, and no.
her
j

*
n
inv
# Stop: no, then yes.
s
n
stop
j
