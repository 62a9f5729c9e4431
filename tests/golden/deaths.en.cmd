#args: --plain --language en --seed 1
# The same run as deaths.cmd, in English: the same keys, the English words typed.
# Saves and loads, and each way to die with its Escape prompt: the winning
# game's commands (as in win.cmd) with saves, deaths and loads between them.
# The kill counter lives outside the game: two kills in the first game, the
# third after two loads, the fourth after the last death.
#
# The title's "press a key".

# The first day, and the shops up to the fishing rod in the supermarket.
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
# Nothing to load yet; the first save (no list of saves before the name).
load
save
spel
# Two kills of four.
kill
k
# Fishing on the beach (room 21, west of De Koog): the first death. At its
# Escape prompt other keys and Enter do nothing, the map comes and goes, and
# :esc starts a new game (the title's key again).
out
west
use rod
j

:map

:esc

# The numbered load list: cancelled with Enter, with :esc, a number that is
# not in the list, then the save.
load

loa
:esc
load
7
1
# On to the general's office (88), where the screwdriver finds the letter.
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
# A save under a name that exists: the map over the question, then N; the
# name prompt again: the map over it, an empty name, a name with a blank and
# one with a dot are refused; a new name.
sav
spel
:map

n
:map


a b
a.b
kazerne
# The crowbar in the general's office: the second death.
use crowbar
:esc

load
1
# On to the secret room (82), whose door the key has just opened.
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
north
east
east
east
ne
use shovel
in
use key
# The save overwritten with J; the third kill.
save
kazerne
y
kill
# Into the rats' room without the cheese: the third death.
drop cheese
in
:esc

loa
1
# With the cheese, on to the keypad of the air lock (106).
in
take card
out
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
out
south
south
use jack
in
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
# A wrong code: the fourth death.
12345
:esc

# The fourth kill: the fifth death.
kill
:esc

# The first save again, the inventory, and the end of the input (as stop + J).
load
2
inventory
