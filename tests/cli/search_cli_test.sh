#!/bin/sh
# quadlex-cli solve and generate: the two output lines, the refused pool, --time, repeatable
# seeds, --out written as puzzles that solve --puzzles reads back, --one-solution puzzles that an
# independent count finds one grid of.
# Usage: search_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"
DATA="$(cd "$(dirname "$0")/../../data" && pwd)"

# TUB ERA ANY across, TEA URN BAY down.
printf 'tub era any tea urn bay tubs\n' > "$tmp/tub.txt"

out=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid ..b...... --letters aaenrtuy) || fail "solve"
[ "$out" = "$(printf 'TUBERAANY\ntests=3')" ] || fail "solve with a hint gave '$out'"
out=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid ......... --letters TUBERAANY --unique)
[ "$out" = "$(printf 'TEAURNBAY\ntests=3')" ] || fail "solve without hints gave '$out'"
out=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid ......... --letters TUBERAANX)
[ $? -eq 1 ] || fail "solve none: exit status"
[ "$out" = "$(printf 'none\ntests=0')" ] || fail "unsolvable gave '$out'"

out=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid ..B...... --letters AAENRTUY --time)
echo "$out" | sed -n 3p | grep -Eq '^ms=[0-9]+\.[0-9]{3}$' || fail "--time gave '$out'"

# A pool that doesn't fill the grid: the program's message, exit 2, nothing on stdout.
out=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid ..B...... --letters AAENRTU 2> "$tmp/err")
[ $? -eq 2 ] || fail "short pool: exit status"
[ -z "$out" ] || fail "short pool printed '$out'"
grep -qx 'quadlex-cli: There must be 9 letters in grid + letters area' "$tmp/err" || fail "short pool: $(cat "$tmp/err")"
"$CLI" solve --dict "$tmp/tub.txt" --size 4 --grid ..B...... --letters AAENRTUY 2> /dev/null
[ $? -eq 2 ] || fail "grid of the wrong length accepted"
"$CLI" solve --dict "$tmp/tub.txt" --size 6 --grid ..B...... --letters AAENRTUY 2> /dev/null
[ $? -eq 2 ] || fail "size 6 accepted"

# generate: the same seed, the same squares; every square a word square of the list.
a=$("$CLI" generate --dict "$DATA/General.Dic" --size 5 --unique --seed 11 --count 3) || fail "generate"
b=$("$CLI" generate --dict "$DATA/General.Dic" --size 5 --seed 11 --count 3 --unique)
[ "$a" = "$b" ] || fail "seed 11 gave '$a' and then '$b'"
[ "$(echo "$a" | grep -Ec '^[A-Z]{25}$')" = 3 ] || fail "generate --count 3 gave '$a'"
first=$(echo "$a" | head -n 1)
for i in 0 5 10 15 20; do
  row=$(echo "$first" | cut -c $((i + 1))-$((i + 5)))
  "$CLI" check --dict "$DATA/General.Dic" "$row" | grep -q ' yes$' || fail "row $row of $first is not a word"
done

# No word of the size: "none" at once, exit 1.
out=$("$CLI" generate --dict "$tmp/tub.txt" --size 5 --seed 1)
[ $? -eq 1 ] || fail "generate without words: exit status"
[ "$out" = "none" ] || fail "generate without words gave '$out'"

# --out: GenCase, GenCase2 with one hint top-left (the window's names); solve --puzzles reads them back and solves
# them as solve --grid does.
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --unique --seed 2 --count 2 --out "$tmp/p.ini" > "$tmp/gen" \
  || fail "generate --out"
"$CLI" puzzles "$tmp/p.ini" > "$tmp/list" || fail "puzzles of the generated file: $(cat "$tmp/list")"
[ "$(cat "$tmp/list")" = "$(printf 'GenCase ok\nGenCase2 ok')" ] || fail "sections: $(cat "$tmp/list")"
square=$(head -n 1 "$tmp/gen")
grep -qx "Solution=$square" "$tmp/p.ini" || fail "GenCase does not hold $square"
hint=$(echo "$square" | cut -c 1)
grep -qx "GridLetters=$hint........" "$tmp/p.ini" || fail "GenCase grid: $(grep GridLetters "$tmp/p.ini")"
rest=$(echo "$square" | cut -c 2- | fold -w1 | sort | tr -d '\n')
from_file=$("$CLI" solve --dict "$tmp/tub.txt" --puzzles "$tmp/p.ini" --name GenCase) || fail "solve --puzzles"
direct=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid "$hint........" --letters "$rest" --unique)
[ "$from_file" = "$direct" ] || fail "solve --puzzles gave '$from_file', solve --grid '$direct'"
"$CLI" solve --dict "$tmp/tub.txt" --puzzles "$tmp/p.ini" --name Missing 2> /dev/null
[ $? -eq 2 ] || fail "a missing section was solved"

# --one-solution: the same squares as without it, each followed by its starting grid, which
# holds the square's letters at its hints and which an independent count finds one grid of.
DICT="$DATA/General.Dic"
plain=$("$CLI" generate --dict "$DICT" --size 5 --unique --seed 5 --count 4)
"$CLI" generate --dict "$DICT" --size 5 --unique --seed 5 --count 4 --one-solution --out "$tmp/one.ini" > "$tmp/one" \
  || fail "generate --one-solution"
[ "$(cut -d' ' -f1 "$tmp/one")" = "$plain" ] || fail "--one-solution changed the squares: $(cat "$tmp/one")"
k=0
while read -r square start; do
  k=$((k + 1))
  name=GenCase$k; [ "$k" -eq 1 ] && name=GenCase
  echo "$start" | grep -Eq '^[A-Z][A-Z.]{24}$' || { fail "starting grid '$start' of $square"; continue; }
  echo "$start" | grep -q '[A-Z].*[A-Z]' || fail "$square kept only its top-left hint: a transpose fits too"
  printf '%s' "$square" | fold -w1 > "$tmp/s"
  printf '%s' "$start" | fold -w1 > "$tmp/g"
  [ -z "$(paste "$tmp/s" "$tmp/g" | awk '$2 != "." && $2 != $1')" ] || fail "hints of $start are not the letters of $square"
  pool=$(paste "$tmp/s" "$tmp/g" | awk '$2 == "." {print $1}' | sort | tr -d '\n')
  out=$("$CLI" count --dict "$DICT" --size 5 --grid "$start" --letters "$pool" --checked)
  [ "$out" = "solutions=1" ] || fail "count --checked of $start: '$out'"
  grep -qx "GridLetters=$start" "$tmp/one.ini" || fail "$name of $start: $(grep GridLetters "$tmp/one.ini")"
  grep -qx "FillLetters=$pool" "$tmp/one.ini" || fail "$name pool $pool: $(grep FillLetters "$tmp/one.ini")"
  [ "$("$CLI" solve --puzzles "$tmp/one.ini" --name "$name" --dict "$DICT" | head -n 1)" = "$square" ] \
    || fail "$name does not solve to $square"
done < "$tmp/one"
[ "$k" -eq 4 ] || fail "--one-solution --count 4 printed $k lines"
# A square that is its own transpose needs no hint beyond the top-left one.
printf 'bat are ten\n' > "$tmp/bat.txt"
out=$("$CLI" generate --dict "$tmp/bat.txt" --size 3 --seed 1 --one-solution)
[ "$out" = "BATARETEN B........" ] || fail "symmetric square: '$out'"

# --daily: the puzzle of a day is the same on every run; this one is pinned, because a change
# would give every player another puzzle of that day. Without a date it is today's.
a=$("$CLI" generate --dict "$DICT" --size 5 --daily=2026-12-24) || fail "generate --daily"
b=$("$CLI" generate --dict "$DICT" --size 5 --daily=2026-12-24)
[ "$a" = "$b" ] || fail "--daily=2026-12-24 gave '$a' and then '$b'"
[ "$a" = "BASKSALONESPREEAHEADLARDS B..K..............A..A..." ] || fail "the day's puzzle changed: '$a'"
c=$("$CLI" generate --dict "$DICT" --size 5 --daily=2026-12-25)
[ "$c" != "$a" ] || fail "two days gave the same puzzle '$a'"
[ "$("$CLI" generate --dict "$DICT" --size 3 --daily)" = "$("$CLI" generate --dict "$DICT" --size 3 --daily="$(date +%F)")" ] \
  || fail "--daily alone is not today's puzzle"
# Refused, exit 2, with a reason: not a real day, a date as the next argument, a seed or a count.
for args in "--daily=2026-02-30" "--daily=26-12-24" "--daily=" "--daily 2026-12-24" "--daily --seed 3" \
            "--daily=2026-12-24 --count 2"; do
  # shellcheck disable=SC2086
  out=$("$CLI" generate --dict "$DICT" --size 4 $args 2> "$tmp/err")
  [ $? -eq 2 ] && [ -z "$out" ] || fail "generate $args: '$out', status not 2"
  grep -q '^quadlex-cli: .*daily' "$tmp/err" || fail "generate $args: $(cat "$tmp/err")"
done
"$CLI" generate --dict "$DICT" --size 4 --daily 2026-12-24 2> "$tmp/err"
grep -qx "quadlex-cli: a date goes with --daily as --daily=2026-12-24" "$tmp/err" || fail "date as an argument: $(cat "$tmp/err")"
# --out keeps the day's name, or the first free one after it.
for k in 1 2; do
  "$CLI" generate --dict "$DICT" --size 4 --daily=2026-12-24 --out "$tmp/daily.ini" > "$tmp/day" || fail "--daily --out"
done
[ "$("$CLI" puzzles "$tmp/daily.ini" | tr '\n' ' ')" = "Daily 2026-12-24 ok Daily 2026-12-24 2 ok " ] \
  || fail "--daily --out: $("$CLI" puzzles "$tmp/daily.ini")"
grep -qx "GridLetters=$(cut -d' ' -f2 "$tmp/day")" "$tmp/daily.ini" || fail "--daily --out: the hints are not stored"
grep -qx "Unique=1" "$tmp/daily.ini" || fail "--daily --out: not stored as unique"
grep -qxE "Level=(Easy|Medium)" "$tmp/daily.ini" || fail "--daily --out: the level is not stored"
# A list without familiarity levels has the generator's draw, on standard input too.
printf 'bat ore wed bow are ted\n' > "$tmp/own.txt"
out=$("$CLI" generate --dict "$tmp/own.txt" --size 3 --daily=2026-12-24) || fail "--daily on a list without levels"
[ "$out" = "BOWARETED BO......." ] || fail "--daily without levels: '$out'"
[ "$("$CLI" generate --dict - --size 3 --daily=2026-12-24 < "$tmp/own.txt")" = "$out" ] || fail "--daily from stdin"

# solve --puzzles names the file and the cause when it can't be read.
"$CLI" solve --dict "$tmp/tub.txt" --puzzles "$tmp" --name GenCase1 2> "$tmp/err"
[ $? -eq 2 ] || fail "solve --puzzles of a folder: exit status"
grep -qxF "quadlex-cli: cannot read $tmp: Is a directory" "$tmp/err" || fail "solve --puzzles of a folder: $(cat "$tmp/err")"

# An empty --out is refused before anything is generated; so is a repeated option.
out=$("$CLI" generate --dict "$tmp/tub.txt" --size 3 --seed 2 --out '' 2> "$tmp/err")
[ $? -eq 2 ] && [ -z "$out" ] || fail "--out '': '$out', $(cat "$tmp/err")"
grep -qx "quadlex-cli: --out must not be empty" "$tmp/err" || fail "--out '': $(cat "$tmp/err")"
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --size 4 > /dev/null 2> "$tmp/err"
[ $? -eq 2 ] || fail "generate with --size twice was not refused"

# A batch into a file that holds puzzles takes the first names it does not hold: GenCase3 and
# GenCase4 join.
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --count 2 --out "$tmp/p.ini" > /dev/null || fail "second batch"
[ "$("$CLI" puzzles "$tmp/p.ini" | tr '\n' ' ')" = "GenCase ok GenCase2 ok GenCase3 ok GenCase4 ok " ] \
  || fail "second batch: $("$CLI" puzzles "$tmp/p.ini")"

# The first free name, in any case and past a gap: gencase and GENCASE2 are held, so two puzzles
# become GenCase3 and GenCase5, not GenCase0012's next nor a copy of gencase4's name.
printf '[gencase]\n[GENCASE2]\n[GenCase0012]\n[gencase4]\n[GenCase5x]\n' > "$tmp/odd.ini"
"$CLI" generate --dict "$tmp/tub.txt" --size 3 --seed 2 --count 2 --out "$tmp/odd.ini" > /dev/null || fail "batch after odd names"
[ "$(grep '^\[' "$tmp/odd.ini" | tr '\n' ' ')" = "[gencase] [GENCASE2] [GenCase0012] [gencase4] [GenCase5x] [GenCase3] [GenCase5] " ] \
  || fail "after odd names: $(grep '^\[' "$tmp/odd.ini" | tr '\n' ' ')"

# Two batches into one file at the same time, again and again: no puzzle of either is lost.
for round in 1 2 3 4 5; do
  rm -f "$tmp/both.ini"
  "$CLI" generate --dict "$DATA/General.Dic" --size 3 --count 40 --out "$tmp/both.ini" > "$tmp/a" &
  a=$!
  "$CLI" generate --dict "$DATA/General.Dic" --size 3 --count 40 --out "$tmp/both.ini" > "$tmp/b" &
  b=$!
  wait $a || fail "round $round: first writer failed"
  wait $b || fail "round $round: second writer failed"
  n=$("$CLI" puzzles "$tmp/both.ini" | grep -c '^GenCase[0-9]* ok$')
  [ "$n" -eq 80 ] || fail "round $round: $n of 80 puzzles in the file"
  for f in a b; do
    while read -r square; do
      grep -qx "Solution=$square" "$tmp/both.ini" || { fail "round $round: $square of writer $f is missing"; break; }
    done < "$tmp/$f"
  done
done

finish search_cli
