#!/usr/bin/env bash
# The front ends that write text (plain mode, the transcript) learn what the
# game waits for from the wait and the running text it is given, never from
# the screen: none of them reads a cell, a colour, a row or the cursor.
set -euo pipefail
root=${1:?usage: frontends.sh SOURCE_DIR}
cd "$root"
files=(frontends/plain/*.cpp frontends/plain/*.h platform/Transcript.cpp platform/Transcript.h)
pattern='\.cell\(|\.charAt\(|\.rowText\(|\.textAt\(|cursorRow\(|cursorColumn\(|\.fg\b|\.bg\b|\bversion\(\)'
if grep -nE "$pattern" "${files[@]}"; then
  echo "a text front end reads the screen (above) to learn what the game waits for" >&2
  exit 1
fi
echo "plain mode and the transcript read nothing of the screen"
