#!/bin/sh
# quadlex-cli generate --level and --everyday, rate and everyday: every level's line, its puzzle
# rated back as that level, the givens stored with --out, hand-made puzzles rated, the rarest
# word's level, everyday squares from the table and from the generator, refusals.
# Usage: levels_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"
DATA="$(cd "$(dirname "$0")/../../data" && pwd)"

# The letters of SQUARE ($1) in the cells START ($2) leaves empty.
pool_of() {
  i=1
  while [ "$i" -le ${#1} ]; do
    [ "$(echo "$2" | cut -c $i)" = "." ] && printf '%s' "$(echo "$1" | cut -c $i)"
    i=$((i + 1))
  done
}

for level in easy medium hard expert; do
  line=$("$CLI" generate --dict "$DATA/General.Dic" --size 4 --unique --level $level --seed 5 --out "$tmp/$level.ini") \
    || fail "generate --level $level"
  echo "$line" | grep -Eqx '[A-Z]{16} [A-Z.]{16}' || fail "--level $level printed '$line'"
  square=${line% *}
  start=${line#* }
  echo "$start" | grep -q '^[A-Z.]*$' || fail "--level $level start '$start'"
  rated=$("$CLI" rate --dict "$DATA/General.Dic" --size 4 --grid "$start" --letters "$(pool_of "$square" "$start")") \
    || fail "rate of the $level puzzle"
  echo "$rated" | grep -Eqx "level=$level givens=[0-9]+ steps=[0-9]+ rarest=(10|20|35|40|50)" \
    || fail "the $level puzzle $start rated '$rated'"
  grep -qx "GridLetters=$start" "$tmp/$level.ini" || fail "--out did not store the $level givens: $(cat "$tmp/$level.ini")"
  grep -qx "Solution=$square" "$tmp/$level.ini" || fail "--out did not store the $level square"
  Level=$(echo "$level" | cut -c1 | tr a-z A-Z)$(echo "$level" | cut -c2-)
  grep -qx "Level=$Level" "$tmp/$level.ini" || fail "--out did not store Level=$Level: $(cat "$tmp/$level.ini")"
  "$CLI" puzzles "$tmp/$level.ini" > /dev/null || fail "the $level puzzle would not load"
done
"$CLI" generate --dict "$DATA/General.Dic" --size 4 --seed 5 --out "$tmp/plain.ini" > /dev/null || fail "generate"
! grep -q '^Level=' "$tmp/plain.ini" || fail "a puzzle without a level stored one: $(cat "$tmp/plain.ini")"

# The same seed, the same puzzles.
a=$("$CLI" generate --dict "$DATA/General.Dic" --size 3 --level hard --seed 9 --count 3)
b=$("$CLI" generate --dict "$DATA/General.Dic" --size 3 --level hard --seed 9 --count 3)
[ "$a" = "$b" ] && [ "$(echo "$a" | wc -l)" -eq 3 ] || fail "seed 9 gave '$a' and then '$b'"

# Hand-made: TUB ERA ANY across, TEA URN BAY down, with BUN and TAN besides.
printf 'tub era any tea urn bay bun tan\n' > "$tmp/tub.txt"
rate() { "$CLI" rate --dict "$tmp/tub.txt" --size 3 --grid "$1" --letters "$2"; }
out=$(rate ..B...... AAENRTUY) || fail "rate easy"
[ "$out" = "level=easy givens=1 steps=4 rarest=-" ] || fail "..B...... rated '$out'"
out=$(rate .....A... ABENRTUY) || fail "rate medium"
[ "$out" = "level=medium givens=1 steps=4 rarest=-" ] || fail ".....A... rated '$out'"
out=$(rate T........ AABENRUY)
[ $? -eq 1 ] || fail "two solutions: exit status"
[ "$out" = "level=none givens=1 steps=0 rarest=-" ] || fail "T........ rated '$out'"
# With levels beside the list, the rarest word of the solution.
printf '[10]\nany\nera\ntea\n[35]\ntub\nurn\n[50]\nbay\n' > "$tmp/tub.levels"
out=$(rate ..B...... AAENRTUY)
[ "$out" = "level=easy givens=1 steps=4 rarest=50" ] || fail "rarest with levels: '$out'"
out=$("$CLI" rate --dict "$tmp/tub.txt" --size 3 --grid ..B...... --letters AAENRTUY --time)
echo "$out" | sed -n 2p | grep -Eq '^ms=[0-9]+\.[0-9]{3}$' || fail "rate --time gave '$out'"

# Everyday 5x5 squares come from the table beside the list, as listed or transposed.
transpose5() { echo "$1" | fold -w1 | awk '{ a[NR - 1] = $0 } END { for (c = 0; c < 5; c++) for (r = 0; r < 5; r++) printf "%s", a[r * 5 + c]; print "" }'; }
"$CLI" generate --dict "$DATA/General.Dic" --size 5 --everyday --seed 3 --count 5 > "$tmp/everyday" || fail "generate --everyday"
[ "$(grep -Ecx '[A-Z]{25}' "$tmp/everyday")" -eq 5 ] || fail "generate --everyday gave $(cat "$tmp/everyday")"
while read -r square; do
  grep -q "^$square \|^$(transpose5 "$square") " "$DATA/General.everyday" || fail "$square is not in the table"
done < "$tmp/everyday"
line=$("$CLI" generate --dict "$DATA/General.Dic" --size 5 --everyday --level easy --seed 3) || fail "--everyday --level"
grep -q "^${line% *} \|^$(transpose5 "${line% *}") " "$DATA/General.everyday" || fail "everyday easy $line not in the table"

# The table of a list with levels; 3x3 squares from the generator over its everyday words.
printf '[10]\nany\nera\ntea\n[35]\ntub\nurn\nbay\n[50]\nbun\ntan\n' > "$tmp/tub.levels"
out=$("$CLI" everyday --dict "$tmp/tub.txt" --size 3) || fail "everyday"
[ "$(echo "$out" | grep -v '^#')" = "TEAURNBAY 10000" ] || fail "everyday printed '$out'"
echo "$out" | head -n 1 | grep -q '^# Everyday 3x3 squares of tub.txt' || fail "everyday header: $out"
out=$("$CLI" generate --dict "$tmp/tub.txt" --size 3 --everyday --unique --seed 1 --count 4) || fail "generate --everyday 3x3"
[ "$(echo "$out" | grep -Ecx 'TUBERAANY|TEAURNBAY')" -eq 4 ] || fail "3x3 everyday squares '$out'"
printf '[10]\nany\nera\ntea\n[35]\ntub\nurn\n[40]\nbay\n' > "$tmp/tub.levels"
out=$("$CLI" generate --dict "$tmp/tub.txt" --size 3 --everyday --seed 1)
[ $? -eq 1 ] && [ "$out" = none ] || fail "no everyday square: '$out'"
rm "$tmp/tub.levels"
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --everyday 2> "$tmp/err"
[ $? -eq 2 ] || fail "--everyday without levels: exit status"
grep -q "no familiarity levels beside" "$tmp/err" || fail "--everyday without levels: $(cat "$tmp/err")"

# The Medium list when --dict is left out, its levels beside it wherever it is found; --json.
out=$("$CLI" rate --size 3 --grid ..B...... --letters AAENRTUY --json)
[ "$out" = '{"level":"expert","givens":1,"steps":0,"rarest":35}' ] || fail "rate --json on the Medium list: '$out'"
out=$("$CLI" rate --dict "$tmp/tub.txt" --size 3 --grid T........ --letters AABENRUY --json)
[ "$out" = '{"level":"none","givens":1,"steps":0,"rarest":null}' ] || fail "rate --json, no level: '$out'"
"$CLI" generate --size 4 --everyday --level medium --seed 2 > /dev/null || fail "--everyday on the Medium list by default"

# Refusals: exit status 2 and a message.
"$CLI" rate --dict "$tmp/tub.txt" --size 3 --grid ..B...... --letters AAENRTU 2> "$tmp/err"
[ $? -eq 2 ] || fail "rate short pool: exit status"
grep -qx 'quadlex-cli: There must be 9 letters in grid + letters area' "$tmp/err" || fail "short pool: $(cat "$tmp/err")"
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --level hardest 2> "$tmp/err"
[ $? -eq 2 ] || fail "--level hardest: exit status"
grep -q "easy, medium, hard or expert" "$tmp/err" || fail "--level hardest: $(cat "$tmp/err")"
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --level easy --daily 2> /dev/null
[ $? -eq 2 ] || fail "--level with --daily accepted"
"$CLI" generate --dict "$DATA/General.Dic" --size 3 --everyday --daily 2> /dev/null
[ $? -eq 2 ] || fail "--everyday with --daily accepted"
"$CLI" rate --dict "$tmp/tub.txt" --size 3 --grid ..B...... 2> /dev/null
[ $? -eq 2 ] || fail "rate without --letters accepted"

finish levels_cli
