#!/usr/bin/env bash
# The front ends that write text (plain mode, the transcript) learn what the
# game waits for from the wait and the running text it is given, never from
# the screen: none of them reads a cell, a colour, a row or the cursor. The
# page takes the lines of typed input by their kind: it learns no prompts
# and matches no line against one.
set -euo pipefail
root=${1:?usage: frontends.sh SOURCE_DIR}
cd "$root"
files=(frontends/plain/*.cpp frontends/plain/*.h platform/Transcript.cpp platform/Transcript.h)
pattern='\.cell\(|\.charAt\(|\.rowText\(|\.textAt\(|cursorRow\(|cursorColumn\(|\.fg\b|\.bg\b|\bversion\(\)'
if grep -nE "$pattern" "${files[@]}"; then
  echo "a text front end reads the screen (above) to learn what the game waits for" >&2
  exit 1
fi
page=(frontends/web/page/*.js)
if grep -nE 'startsWith\(prompt|\bprompts\b|learnPrompt|isEcho|\.partial\b' "${page[@]}"; then
  echo "the page guesses which lines echo the player's input (above)" >&2
  exit 1
fi
echo "plain mode and the transcript read nothing of the screen; the page guesses no echo"
