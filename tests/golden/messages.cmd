#args: --help
# The help, and each fault of the command line on its own start.
#args: --bogus
#status: 2
#args: --transcript
#status: 2
#args: --help=x
#status: 2
#args: --seed x
#status: 2
#args: --transcript=
#status: 2
#args: --language fr
#status: 2
#args: een twee
#status: 2
#args: ''
#status: 2
# A saved game on the command line that is not there.
#args: --plain --seed 1 geen
#status: 1
#args: --plain --seed 1 --transcript .

kijk
#args: --plain --seed 1 --transcript /dev/full

kijk
# The transcript that fails when the game has left the screen.
#args: --plain --seed 1 --transcript /dev/full
#status: 1
# Standard output and input that cannot be used.
#args: --help
#stdout: /dev/full
#status: 1
#args: --plain --seed 1
#stdout: /dev/full
#status: 1

kijk
#args: --plain --seed 1
#stdin: .
#status: 1
#args: --help
#stdout: <.
#status: 1
#args: --plain --seed 1
#stdout: |
#status: 1

kijk
#args: --plain --seed 1
#stdout: groot
#limit: 1
#status: 1

kijk
