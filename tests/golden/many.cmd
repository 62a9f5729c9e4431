#args: --plain --seed 1
# A hundred files to load and to save over (saves/many/, empty): the lists
# show the first 99.

laad

bewaar

