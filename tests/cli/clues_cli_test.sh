#!/bin/sh
# quadlex-cli clues on a WordNet database written here: the lines for a full grid, a puzzle
# solved first, a stored puzzle, no solution, bad calls and no database.
# Usage: clues_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"

wn="$tmp/wn"
wordnet_licence_only "$wn"
mkdir "$tmp/empty"
# add LEMMA GLOSS...: the noun's synsets, one per gloss, and its index line.
add() {
  lemma=$1; shift
  offsets=""
  for gloss in "$@"; do
    offset=$(wc -c < "$wn/data.noun")
    printf '%08d 03 n 01 %s 0 000 | %s  \n' "$offset" "$lemma" "$gloss" >> "$wn/data.noun"
    offsets="$offsets $(printf '%08d' "$offset")"
  done
  printf '%s n %d 0 %d 0%s  \n' "$lemma" $# $# "$offsets" >> "$wn/index.noun"
}
# The index is sorted by lemma.
add are "a unit of surface area"
add bat "nocturnal mouselike mammal" "a club used for hitting a ball"
add ten "the cardinal number that is the sum of nine and one; \"ten years\""
printf 'bat are ten\n' > "$tmp/words.txt"

run() { WNSEARCHDIR="$wn" "$@" > "$tmp/out" 2> "$tmp/err"; rc=$?; }
expected=$(printf '%s\n' "across 1: nocturnal mouselike mammal" "across 2: a unit of surface area" \
  "across 3: the cardinal number that is the sum of nine and one" "down 1: a club used for hitting a ball" \
  "down 2: 3 letters, starting with A" "down 3: 3 letters, starting with T")

# A full grid is its own solution; the same word across and down gets two senses.
run "$CLI" clues --size 3 --grid BATARETEN --letters ""
[ "$rc" -eq 0 ] && [ "$(cat "$tmp/out")" = "$expected" ] && [ ! -s "$tmp/err" ] \
  || fail "clues of a full grid: status $rc, $(cat "$tmp/out") $(cat "$tmp/err")"
# A puzzle is solved with --dict first; a stored one uses its solution.
run "$CLI" clues --dict "$tmp/words.txt" --size 3 --grid b........ --letters aaeenrtt
[ "$rc" -eq 0 ] && [ "$(cat "$tmp/out")" = "$expected" ] || fail "clues after a solve: status $rc, $(cat "$tmp/out")"
printf '[Mine]\nSize=3\nFillLetters=AAEENRTT\nGridLetters=B........\nSolution=BATARETEN\n' > "$tmp/p.ini"
run "$CLI" clues --puzzles "$tmp/p.ini" --name Mine
[ "$rc" -eq 0 ] && [ "$(cat "$tmp/out")" = "$expected" ] || fail "clues --puzzles: status $rc, $(cat "$tmp/out")"

# No solution: "none", status 1.
run "$CLI" clues --dict "$tmp/words.txt" --size 3 --grid z........ --letters aaeenrtt
[ "$rc" -eq 1 ] && [ "$(cat "$tmp/out")" = "none" ] || fail "clues without a solution: status $rc, $(cat "$tmp/out")"

# Bad calls and no database: status 2 and one line on stderr.
for call in "--size 3 --grid B........ --letters AAEENRT" "--size 3 --grid BATARETEN" \
    "--puzzles $tmp/p.ini" "--puzzles $tmp/p.ini --name Mine --size 3" "--size 3 --grid BATARETEN --letters '' extra"; do
  eval run "$CLI" clues $call
  [ "$rc" -eq 2 ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] && [ ! -s "$tmp/out" ] || fail "clues $call: status $rc"
done
WNSEARCHDIR="$tmp/empty" "$CLI" clues --size 3 --grid BATARETEN --letters "" > "$tmp/out" 2> "$tmp/err"; rc=$?
[ "$rc" -eq 2 ] && grep -qF 'apt install wordnet-base' "$tmp/err" && [ ! -s "$tmp/out" ] \
  || fail "clues without WordNet: status $rc, $(cat "$tmp/err")"

# generate --clued: BAT ARE TEN make one square, whose ARE and TEN have one sense for their two
# places; it is generated without --clued, and with it no square is made (not an unclued one).
run "$CLI" generate --dict "$tmp/words.txt" --size 3 --seed 1
[ "$rc" -eq 0 ] && [ "$(cat "$tmp/out")" = BATARETEN ] || fail "generate: status $rc, $(cat "$tmp/out")"
run "$CLI" generate --dict "$tmp/words.txt" --size 3 --seed 1 --clued
[ "$rc" -eq 1 ] && [ "$(cat "$tmp/out")" = none ] || fail "generate --clued: status $rc, $(cat "$tmp/out")"
run "$CLI" generate --dict "$tmp/words.txt" --size 3 --daily=2026-12-24 --clued
[ "$rc" -eq 2 ] && [ ! -s "$tmp/out" ] || fail "generate --daily --clued: status $rc"
WNSEARCHDIR="$tmp/empty" "$CLI" generate --dict "$tmp/words.txt" --size 3 --clued > "$tmp/out" 2> "$tmp/err"; rc=$?
[ "$rc" -eq 2 ] && grep -qF 'apt install wordnet-base' "$tmp/err" && [ ! -s "$tmp/out" ] \
  || fail "generate --clued without WordNet: status $rc, $(cat "$tmp/err")"

# export --clues (in a build with export): the clues under the grid, Across and Down numbered.
if "$CLI" export --help > /dev/null 2>&1 && command -v pdftotext > /dev/null; then
  run env -u DISPLAY QT_QPA_PLATFORM=offscreen "$CLI" export --size 3 --grid B........ --letters AAEENRTT \
    --dict "$tmp/words.txt" --out "$tmp/sheet.pdf" --clues
  text=$(pdftotext "$tmp/sheet.pdf" - 2> /dev/null | tr -s ' \n' ' ')
  [ "$rc" -eq 0 ] && printf '%s' "$text" | grep -qF "Across 1. nocturnal mouselike mammal 2. a unit of surface area" \
    && printf '%s' "$text" | grep -qF "Down 1. a club used for hitting a ball 2. 3 letters, starting with A" \
    || fail "export --clues: status $rc, $text"
  run env -u DISPLAY QT_QPA_PLATFORM=offscreen "$CLI" export --size 3 --grid Z........ --letters AAEENRTT \
    --dict "$tmp/words.txt" --out "$tmp/none.pdf" --clues
  [ "$rc" -eq 1 ] && grep -qF 'the clues are left out' "$tmp/err" || fail "export --clues without a solution: status $rc"
  WNSEARCHDIR="$tmp/empty" "$CLI" export --size 3 --grid BATARETEN --letters "" --out "$tmp/x.pdf" --clues 2> "$tmp/err"; rc=$?
  [ "$rc" -eq 2 ] && [ ! -e "$tmp/x.pdf" ] || fail "export --clues without WordNet: status $rc"
fi

finish clues_cli
