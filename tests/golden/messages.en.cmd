#args: --language en --help
# The help, and each fault of the command line on its own start.
#args: --language en --bogus
#status: 2
#args: --language en --transcript
#status: 2
#args: --language en --help=x
#status: 2
#args: --language en --seed x
#status: 2
#args: --language en --transcript=
#status: 2
#args: --language en --language de
#status: 2
#args: --language en een twee
#status: 2
#args: --language en ''
#status: 2
# A saved game on the command line that is not there.
#args: --language en --plain --seed 1 geen
#status: 1
#args: --language en --plain --seed 1 --transcript .

look
#args: --language en --plain --seed 1 --transcript /dev/full

look
# The transcript that fails when the game has left the screen.
#args: --language en --plain --seed 1 --transcript /dev/full
#status: 1
# Standard output and input that cannot be used.
#args: --language en --help
#stdout: /dev/full
#status: 1
#args: --language en --plain --seed 1
#stdout: /dev/full
#status: 1

look
#args: --language en --plain --seed 1
#stdin: .
#status: 1
#args: --language en --help
#stdout: <.
#status: 1
#args: --language en --plain --seed 1
#stdout: |
#status: 1

look
#args: --language en --plain --seed 1
#stdout: groot
#limit: 1
#status: 1

look
