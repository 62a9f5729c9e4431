#args: --plain --seed 1 --transcript transcript.txt
# The game won: the commands of the scripted playthrough (harness/Playthrough.cpp,
# as `zomper_web_reference game 1` prints them; its last keys, x, Escape and a
# blank, are typed here as the lines x, :esc and an empty one), from the title
# to the diploma. The transcript of the same run is compared as well.
#
# The title's "press a key".

# The first day: what the sea brings, wood sold to the farmer and drink to
# the tapper, until the day ends at 50 gulden.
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
# The shops are open: tools, cheese, the ticket and the fishing rod.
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
# Rovure Duva's certificate for the Schrijver's book.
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
# Zadi Radi's task, the feather for the marine, the letter in the general's
# desk.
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
# The key in the lighthouse, the map of Vlieland in the maze.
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
# The keycard among the rats, with the cheese to keep them busy.
noord
oost
oost
oost
no
gebruik schep
in
gebruik sleutel
in
pak keycard
uit
# Fish for the gannet, his postcard for the Schilder, the Schilder's pen.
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
# The dominee's crucifix, sixteen turns in the church.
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
# The grave under the stone, and the ghost woken with the crucifix.
uit
zuid
zuid
gebruik krik
in
# To Vlieland with the ghost: the old map in the town hall, the reunion on the
# Vliehors.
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
# The keypad of the air lock, the spy's confession.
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
53466
in
# The hatch in the warden's floor.
uit
uit
oost
zuid
in
uit
zo
zuid
zuid
zuid
zuid
zuid
zuid
in
bekijk vloer
# The cellar: the victory waits for Escape (other keys do nothing), the
# diploma for any key.
in
x
:esc

