#args: --plain --language en --seed 1 k01.sav
# Saving where the name is taken by no file (saves/files/map.sav is a
# directory) and where the file cannot be written (weg.sav is a symbolic link
# into a directory that is not there).
save
map
weg
y
load

