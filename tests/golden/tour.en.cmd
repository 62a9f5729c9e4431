#args: --plain --language en --seed 2 --transcript transcript.txt
# The same run as tour.cmd, in English: the same keys, the English words typed.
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
taken
xyz
  xyz   abc  
# The small commands, in full and abbreviated.
help
h
restart
n
wait
wa
inventory
inv
# At the lighthouse: scenery, the air and the ground, no object, the slufter
# far away (an empty line first), `kijk` with a word that is no object, and
# `*` repeating a command of two words.
examine lighthouse
x crack
examine sky
*
x ground
examine
examine slufter
look north
# The plank that washed up here: taken with blanks all around, examined,
# read and used, abbreviated and in capitals; an object of several words
# that is no word.
  take   plank 
examine plank
read pla
use plank
TAKE PLANK
give bottle of wine to cor
# A way that is not there; the lighthouse without money.
n
in
# Every direction: zw, no (NO), zuid, zo, nw, in, uit, oost, west, noord.
sw
examine beach
x sand
x dunes
NE
south
examine hut
se
examine bollard
examine car
take jack
t jack
read jack
use jack
drop jack
d jack
take ja
nw
in
examine boat
examine captain
buy ticket
buy jack
bu rope
give jack
sell jack
in
out
south
east
south
west
examine slufter
# The dike (12) east to midden-eierland (13) and on to Polder de Eendracht
# (14), whose long text shows on the first visit.
south
east
east
examine geese
give jack
nor
w
l
# Long descriptions on every move, then short again.
verbose
e
s
bri
south
south
south
south
examine church
in
x vicar
giv jack
o
ver
south
brief
# The farmer buys wood.
in
examine farmer
give jack
sel jack
sell plank
sell plank
out
# The beach warden at home.
north
west
in
examine warden
give jack
examine floor
out
# The museum's brochure.
east
east
south
south
in
take brochure
rea brochure
*
examine brochure
u brochure
drop brochure
out
# The map at the prompt, taken away by an empty line and by a line of text.
:map

:map
look
# A new game, the title's key, `*` asking again, and no.
res
y

*
n
inv
# Stop: no, then yes.
q
n
quit
y
