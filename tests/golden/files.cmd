#args: --plain --seed 1 k01.sav
# Saving where the name is taken by no file (saves/files/map.sav is a
# directory) and where the file cannot be written (weg.sav is a symbolic link
# into a directory that is not there). Before them a name with a letter
# beyond ASCII: Dutch takes no such key (the name is "naef.x", refused for its
# dot), a translation takes it and refuses the name for the letter.
bewaar
naïef.x
map
weg
j
laad

