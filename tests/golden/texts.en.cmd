#args: --plain --language en --seed 3 k01.sav
# The same run as texts.cmd, in English: the same keys, the English words typed.
# Texts the other runs do not show, from saved games (saves/texts/, one per
# place where someone lives; the player carries every item and 200 gulden,
# Voru Rezuz is out of play): every item examined, read and used where that is safe,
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
# tapper (60)
load
2
look
examine innkeeper
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
examine cashier
give plank
give shovel
give keg
sell keg
sell bottle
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
give plank
give shovel
give keg
sell keg
sell bottle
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
quit
y
