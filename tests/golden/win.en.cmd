#args: --plain --language en --seed 1 --transcript transcript.txt
# The same run as win.cmd, in English: the same keys, the English words typed.
# The game won: the commands of the scripted playthrough (harness/Playthrough.cpp,
# as `zomper_web_reference game 1` prints them; its last keys, x, Escape and a
# blank, are typed here as the lines x, :esc and an empty one), from the title
# to the diploma. The transcript of the same run is compared as well.
#
# The title's "press a key".

# The first day: what the sea brings, wood sold to the farmer and drink to
# the tapper, until the day ends at 50 gulden.
wait
sw
east
south
south
south
south
south
south
west
north
take plank
east
east
east
south
south
south
in
sell plank
out
north
north
north
west
west
west
take raft
east
east
east
south
south
south
in
sell raft
out
south
west
west
west
north
north
north
north
take plank
east
east
east
south
south
south
in
sell plank
out
south
south
south
west
west
south
take ladder
north
north
north
north
east
east
in
sell ladder
out
north
north
north
north
north
north
nw
nw
west
east
south
south
south
south
south
south
south
south
south
south
west
north
north
north
north
north
north
north
east
north
west
east
south
south
south
south
south
south
south
south
south
south
take raft
north
north
north
north
east
east
in
sell raft
out
south
south
south
west
west
west
take ladder
north
north
north
east
east
east
in
sell ladder
out
south
south
south
west
west
south
north
north
north
north
north
north
north
north
north
north
north
west
east
south
south
south
west
south
south
south
south
south
north
north
take raft
east
east
east
south
in
sell raft
out
north
north
north
north
north
north
nw
nw
west
east
south
south
south
south
south
south
south
south
south
south
south
south
nw
north
north
north
north
north
north
north
south
south
south
south
south
south
south
take plank
north
north
north
east
east
east
in
sell plank
out
north
north
north
north
north
north
nw
west
west
east
south
south
south
south
west
take ladder
east
east
east
south
south
south
in
sell ladder
out
north
north
north
north
north
north
west
west
west
east
south
west
take raft
east
east
east
south
south
south
south
south
in
sell raft
out
north
north
north
north
north
north
nw
west
west
take plank
east
east
se
south
south
south
south
south
south
in
sell plank
# The shops are open: tools, cheese, the ticket and the fishing rod.
out
south
south
south
south
west
in
buy crowbar
buy screwdriver
buy shovel
buy rope
out
east
south
south
in
buy cheese
out
north
north
north
north
north
north
north
north
nw
nw
in
buy ticket
out
south
south
south
south
south
in
buy rod
# Rovure Duva's certificate for the Schrijver's book.
out
east
south
in
out
south
south
west
in
give certificate
# Zadi Radi's task, the feather for the marine, the letter in the general's
# desk.
out
north
north
east
east
east
in
out
south
south
south
west
west
examine decoy
take feather
north
north
north
north
north
north
north
north
examine car
take jack
south
south
south
south
south
south
south
south
south
south
west
south
east
use feather
in
use screwdriver
# The key in the lighthouse, the map of Vlieland in the maze.
out
out
west
north
north
north
north
north
north
north
north
north
north
north
north
north
in
take key
out
south
south
south
south
south
south
south
south
south
south
use crowbar
in
use rope
north
west
sw
take map
north
west
east
north
out
out
# The keycard among the rats, with the cheese to keep them busy.
north
east
east
east
ne
use shovel
in
use key
in
take card
out
# Fish for the gannet, his postcard for the Schilder, the Schilder's pen.
out
north
nw
north
north
nw
west
use rod
use rod
use rod
east
south
examine geese
give herring
south
in
take postcard
out
west
in
give postcard
take marker
# The dominee's crucifix, sixteen turns in the church.
out
east
south
south
south
in
wait
wait
wait
wait
wait
wait
wait
wait
wait
wait
wait
wait
wait
wait
wait
# The grave under the stone, and the ghost woken with the crucifix.
out
south
south
use jack
in
# To Vlieland with the ghost: the old map in the town hall, the reunion on the
# Vliehors.
out
north
north
north
north
north
north
north
nw
nw
in
in
east
east
ne
east
east
east
in
examine mural
use marker
# The keypad of the air lock, the spy's confession.
out
west
west
west
west
west
west
west
in
use card
53466
in
# The hatch in the warden's floor.
out
out
east
south
in
out
se
south
south
south
south
south
south
in
examine floor
# The cellar: the victory waits for Escape (other keys do nothing), the
# diploma for any key.
in
x
:esc

