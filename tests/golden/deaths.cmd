#args: --plain --seed 1
# Saves and loads, and each way to die with its Escape prompt: the winning
# game's commands (as in win.cmd) with saves, deaths and loads between them.
# The kill counter lives outside the game: two kills in the first game, the
# third after two loads, the fourth after the last death.
#
# The title's "press a key".

# The first day, and the shops up to the fishing rod in the supermarket.
wacht
zw
oost
zuid
zuid
zuid
zuid
zuid
zuid
west
noord
pak plankje
oost
oost
oost
zuid
zuid
zuid
in
verkoop plankje
uit
noord
noord
noord
west
west
west
pak vlot
oost
oost
oost
zuid
zuid
zuid
in
verkoop vlot
uit
zuid
west
west
west
noord
noord
noord
noord
pak plankje
oost
oost
oost
zuid
zuid
zuid
in
verkoop plankje
uit
zuid
zuid
zuid
west
west
zuid
pak laddertje
noord
noord
noord
noord
oost
oost
in
verkoop laddertje
uit
noord
noord
noord
noord
noord
noord
nw
nw
west
oost
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
west
noord
noord
noord
noord
noord
noord
noord
oost
noord
west
oost
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
pak vlot
noord
noord
noord
noord
oost
oost
in
verkoop vlot
uit
zuid
zuid
zuid
west
west
west
pak laddertje
noord
noord
noord
oost
oost
oost
in
verkoop laddertje
uit
zuid
zuid
zuid
west
west
zuid
noord
noord
noord
noord
noord
noord
noord
noord
noord
noord
noord
west
oost
zuid
zuid
zuid
west
zuid
zuid
zuid
zuid
zuid
noord
noord
pak vlot
oost
oost
oost
zuid
in
verkoop vlot
uit
noord
noord
noord
noord
noord
noord
nw
nw
west
oost
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
nw
noord
noord
noord
noord
noord
noord
noord
zuid
zuid
zuid
zuid
zuid
zuid
zuid
pak plankje
noord
noord
noord
oost
oost
oost
in
verkoop plankje
uit
noord
noord
noord
noord
noord
noord
nw
west
west
oost
zuid
zuid
zuid
zuid
west
pak laddertje
oost
oost
oost
zuid
zuid
zuid
in
verkoop laddertje
uit
noord
noord
noord
noord
noord
noord
west
west
west
oost
zuid
west
pak vlot
oost
oost
oost
zuid
zuid
zuid
zuid
zuid
in
verkoop vlot
uit
noord
noord
noord
noord
noord
noord
nw
west
west
pak plankje
oost
oost
zo
zuid
zuid
zuid
zuid
zuid
zuid
in
verkoop plankje
uit
zuid
zuid
zuid
zuid
west
in
koop breekijzer
koop schroevedraaier
koop schep
koop touw
uit
oost
zuid
zuid
in
koop kaasje
uit
noord
noord
noord
noord
noord
noord
noord
noord
nw
nw
in
koop kaartje
uit
zuid
zuid
zuid
zuid
zuid
in
koop hengel
# Nothing to load yet; the first save (no list of saves before the name).
laad
bewaar
spel
# Two kills of four.
dood
d
# Fishing on the beach (room 21, west of De Koog): the first death. At its
# Escape prompt other keys and Enter do nothing, the map comes and goes, and
# :esc starts a new game (the title's key again).
uit
west
gebruik hengel
j

:kaart

:esc

# The numbered load list: cancelled with Enter, with :esc, a number that is
# not in the list, then the save.
laad

la
:esc
laad
7
1
# On to the general's office (88), where the screwdriver finds the letter.
uit
oost
zuid
in
uit
zuid
zuid
west
in
geef certificaat
uit
noord
noord
oost
oost
oost
in
uit
zuid
zuid
zuid
west
west
bekijk kooi
pak veer
noord
noord
noord
noord
noord
noord
noord
noord
bekijk auto
pak krik
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
west
zuid
oost
gebruik veer
in
gebruik schroevedraaier
# A save under a name that exists: the map over the question, then N; the
# name prompt again: the map over it, an empty name, a name with a blank and
# one with a dot are refused; a new name.
bew
spel
:kaart

n
:kaart


a b
a.b
kazerne
# The crowbar in the general's office: the second death.
gebruik breekijzer
:esc

laad
1
# On to the secret room (82), whose door the key has just opened.
uit
uit
west
noord
noord
noord
noord
noord
noord
noord
noord
noord
noord
noord
noord
noord
in
pak sleutel
uit
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
zuid
gebruik breekijzer
in
gebruik touw
noord
west
zw
pak plattegrond
noord
west
oost
noord
uit
uit
noord
oost
oost
oost
no
gebruik schep
in
gebruik sleutel
# The save overwritten with J; the third kill.
bewaar
kazerne
j
dood
# Into the rats' room without the cheese: the third death.
leg kaasje
in
:esc

la
1
# With the cheese, on to the keypad of the air lock (106).
in
pak keycard
uit
uit
noord
nw
noord
noord
nw
west
gebruik hengel
gebruik hengel
gebruik hengel
oost
zuid
bekijk ganzen
geef haring
zuid
in
pak ansichtkaart
uit
west
in
geef ansichtkaart
pak viltstift
uit
oost
zuid
zuid
zuid
in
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
wacht
wacht
wacht
uit
zuid
zuid
gebruik krik
in
uit
noord
noord
noord
noord
noord
noord
noord
nw
nw
in
in
oost
oost
no
oost
oost
oost
in
bekijk muurschildering
gebruik viltstift
uit
west
west
west
west
west
west
west
in
gebruik keycard
# A wrong code: the fourth death.
12345
:esc

# The fourth kill: the fifth death.
dood
:esc

# The first save again, the inventory, and the end of the input (as stop + J).
laad
2
inventaris
