#args: --plain --language en --seed 3 k01.sav
# The same run as texts.cmd, in English: the same keys, the English words typed.
# Texts the other runs do not show, from saved games (saves/texts/, one per
# place where someone lives; the player carries every item and 200 gulden,
# Voru Rezuz is out of play, unless a save says otherwise): every item examined,
# read and used where that is safe,
# the refusals of take, drop, give, buy and sell, and each person examined,
# given things, traded with and waited beside for his remarks.
#
# The secret room (82).
examine plank
read plank
examine raft
read raft
examine ladder
read ladder
examine keg
read keg
examine bottle
read bottle
examine brochure
read brochure
examine manifest
read manifest
examine crowbar
read crowbar
examine screwdriver
read screwdriver
examine shovel
read shovel
examine rope
read rope
examine cheese
read cheese
examine map
read map
examine ticket
read ticket
examine key
read key
examine certificate
read certificate
examine book
read book
examine card
read card
examine jack
read jack
examine feather
read feather
examine crucifix
read crucifix
examine letter
read letter
examine rod
read rod
examine eel
read eel
examine pike
read pike
examine herring
read herring
examine postcard
read postcard
examine marker
read marker
use plank
use raft
use ladder
use keg
use bottle
use brochure
use crowbar
use screwdriver
use shovel
use cheese
use key
use jack
use feather
use crucifix
use eel
use herring
use marker
use rope
use card
use map
use book
use ticket
use certificate
use letter
use postcard
use pike
use manifest
give plank
sell plank
buy plank
buy sky
sell sky
give sky
examine dez
take sky
take dez
take church
read sky
examine woods
examine hut
use sky
drop key
drop key
take plank
take key
drop sky
drop key
in
take key
out
take key
# tapper (60)
load
2
look
examine innkeeper
sell shovel
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# boer (59)
load
3
look
examine farmer
sell shovel
sell ladder
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# kapitein (75)
load
4
look
examine captain
give ticket
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# schrijver (80)
load
5
look
examine Writer
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# rovure (81)
load
6
look
examine rovure
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# verkoper (63)
load
7
look
examine shopkeeper
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# marinier (58)
load
8
look
examine marine
give jack
use feather
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# dominee (86)
load
9
look
examine vicar
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# zadi (87)
load
10
look
examine zadi
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# geest (85)
load
11
look
examine ghost
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# schilder (91)
load
12
look
examine Painter
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# smid (103)
load
13
look
examine smith
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# cassier (89)
load
14
look
wait
wait
wait
wait
wait
wait
examine cashier
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# dez (16)
load
15
look
examine dez
examine dez
sell keg
sell plank
give bottle
give raft
give shovel
sell bottle
sell sky
buy sky
buy rope
buy cheese
buy rod
buy ticket
wait
wait
wait
wait
wait
wait
# bunker (44)
load
16
look
examine bunker
use crowbar
examine bunker
wait
wait
# the tents (49)
load
17
look
examine tents
wait
wait
# the restaurant (48)
load
18
look
examine restaurant
wait
wait
# the desk (88)
load
19
look
examine desk
use screwdriver
use screwdriver
wait
wait
# the stone (46)
load
20
look
examine stone
use jack
wait
wait
# the mill (25)
load
21
look
examine mill
wait
wait
# the cabinet (106)
load
22
look
examine cabinet
wait
wait
# the bench (42)
load
23
look
examine bench
wait
wait
# the spoonbill (17)
load
24
look
examine spoonbill
wait
wait
# the supermarket (22)
load
25
look
examine supermarket
wait
wait
# the museum (47)
load
26
look
examine museum
wait
wait
# the cheese-maker (64)
load
27
look
examine dairyman
buy cheese
buy rope
buy cheese
wait
wait
# the rats (83): eaten when the cheese is gone; the game starts again
load
28
look
examine rats
give shovel
wait
wait
:esc

# Oost-Vlieland (102)
load
29
look
examine lighthouse
wait
wait
# the gannet (14)
load
30
look
wait
wait
wait
wait
examine gannet
give eel
give pike
wait
wait
# the warden's house (61)
load
31
look
examine floor
wait
wait
# the Prins Hendrik-polder (52)
load
32
look
wait
wait
# Vlieland (78)
load
33
look
wait
wait
# Voru Rezuz beside the player on the dijk (12), who carries the finds
load
34
look
use plank
give plank
examine voru
give shovel
wait
wait
wait
# Voru Rezuz comes along
load
35
look
wait
# No money
load
36
inventory
# The ghost longing for Sjuul beside the player, then sent to sleep
load
37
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
drop crucifix
# The ghost following
load
38
wait
wait
wait
wait
wait
wait
# The grave without the crucifix
load
39
look
# The town hall with the ghost, without the marker
load
40
examine mural
# Shops with nothing carried
load
41
buy cheese
buy shovel
buy rope
buy shovel
load
42
buy rope
buy cheese
buy cheese
load
43
buy rope
buy rod
buy rod
buy rod
load
44
buy rope
buy ticket
buy ticket
# Nobody sells here
load
45
buy rope
in
# The woods
load
46
examine woods
# The vuurduin
load
47
examine lighthouse
# Dez Erova beside the player (the load's turn sends him on: nobody here wants
# the manifest)
load
48
give manifest
load
48
examine dez
# Sold out: the ironmonger, the cheese-maker, the captain, the cashier
load
49
buy crowbar
load
50
buy cheese
load
51
buy ticket
load
52
buy rod
wait
wait
wait
wait
load
53
buy rope
buy rod
# To Vlieland without its map
load
54
in
# The bunker still shut
load
55
examine bunker
# The tapper buys the wine
load
56
load
56
sell bottle
load
56
sell bottle
load
56
sell bottle
sell bottle
sell shovel
# A file that is no saved game
load
60
# The marine, not yet in on Zadi Radi's errand
load
57
use feather
# The warden at home, the finds carried; then without them
load
58
look
load
59
wait
wait
wait
wait
wait
wait
wait
wait
quit
y
# Started from a saved game on the command line, where no turn passes first:
# Dez Erova is still beside the player on the dijk, and given a spade
#args: --plain --seed 1 --language en k48.sav
give shovel
# and the manifest
#args: --plain --seed 1 --language en k48.sav
give manifest
# The ghost longing for Sjuul sighs for him
#args: --plain --seed 1 --language en k37.sav
wait
wait
# The warden's remarks at home
#args: --plain --seed 3 --language en k59.sav
wait
wait
wait
# A number that is not in the load list
#args: --plain --seed 1 --language en k01.sav
load
x
99

