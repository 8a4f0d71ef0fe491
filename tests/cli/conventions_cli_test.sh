#!/bin/sh
# quadlex-cli's command-line conventions: --version, COMMAND --help, --opt=value, "-" as the
# word list for standard input, write errors and the exit statuses of a "no" answer.
# Usage: conventions_cli_test.sh QUADLEX_CLI VERSION
. "$(dirname "$0")/common.sh"
VERSION="$2"
DATA="$(cd "$(dirname "$0")/../../data" && pwd)"

# TUB ERA ANY across, TEA URN BAY down.
printf 'tub era any tea urn bay tubs\n' > "$tmp/tub.txt"
"$CLI" make-dic "$tmp/tub.txt" "$tmp/tub.dic" > /dev/null || fail "make-dic tub"

# Runs the command with stdout and stderr to $tmp/out and $tmp/err; leaves its status in $rc.
run() { "$@" > "$tmp/out" 2> "$tmp/err"; rc=$?; }

# --version: the project's version on the first line, then the licence; status 0, nothing on
# stderr.
run "$CLI" --version
[ "$rc" -eq 0 ] && [ "$(head -n 1 "$tmp/out")" = "quadlex-cli $VERSION" ] && [ ! -s "$tmp/err" ] \
  || fail "--version: status $rc, '$(cat "$tmp/out")' '$(cat "$tmp/err")'"
grep -q '^License GPL-3.0-or-later: GNU GPL version 3 or later' "$tmp/out" \
  || fail "--version names no licence: $(cat "$tmp/out")"

# COMMAND --help: that command's usage alone on stdout, status 0, even after other options or
# with a file that is not there; after "--" it is a word again.
for c in "make-dic|make-dic [--mark-a FILE] [--json] IN OUT" "words|words [--dict FILE] --size N [--json]" \
         "check|check [--dict FILE] [--json] WORD..." \
         "solve|solve [--dict FILE] --size N --grid GRID --letters POOL [--unique] [--time] [--json]" \
         "count|count [--dict FILE] --size N --grid GRID --letters POOL [--unique] [--checked]" \
         "squares|squares [--dict FILE] --size N [--unique] [--checked] [--list] [--threads T]" \
         "generate|generate [--dict FILE] --size N [--unique]" "puzzles|puzzles [--json] FILE" \
         "define|define [--time] [--json] WORD..."; do
  command=${c%%|*}; form=${c#*|}
  for args in "--help" "$tmp/missing.dic --size 9 --help"; do
    # shellcheck disable=SC2086
    run "$CLI" "$command" $args
    [ "$rc" -eq 0 ] && [ ! -s "$tmp/err" ] || fail "$command $args: status $rc, $(cat "$tmp/err")"
    case "$(head -n 1 "$tmp/out")" in
      "Usage: quadlex-cli $form"*) ;;
      *) fail "$command $args: $(head -n 1 "$tmp/out")" ;;
    esac
    others=$(grep -c '^  [a-z]' "$tmp/out")
    [ "$others" -eq 0 ] || fail "$command --help lists other commands too"
  done
done
run "$CLI" solve --help
grep -qF '   or: quadlex-cli solve [--dict FILE] --puzzles PUZZLEFILE' "$tmp/out" || fail "solve --help: second form"
run "$CLI" check --dict "$tmp/tub.dic" -- --help
[ "$rc" -eq 1 ] && [ "$(cat "$tmp/out")" = "--help no" ] || fail "check -- --help: status $rc, $(cat "$tmp/out")"

# --opt=value is --opt value: the same output and status, a value may hold "=" itself.
cp "$tmp/tub.dic" "$tmp/a=b.dic"
while IFS='|' read -r spaced joined; do
  # shellcheck disable=SC2086
  run "$CLI" $spaced; a_rc=$rc; cp "$tmp/out" "$tmp/a"
  # shellcheck disable=SC2086
  run "$CLI" $joined
  [ "$rc" -eq "$a_rc" ] && cmp -s "$tmp/a" "$tmp/out" && [ ! -s "$tmp/err" ] \
    || fail "'$joined' ($rc: $(cat "$tmp/out") $(cat "$tmp/err")) is not '$spaced' ($a_rc: $(cat "$tmp/a"))"
done <<EOF
words --dict $tmp/tub.dic --size 3|words --dict=$tmp/tub.dic --size=3
words --dict $tmp/a=b.dic --size 3|words --dict=$tmp/a=b.dic --size=3
check --dict $tmp/tub.dic tub|check --dict=$tmp/tub.dic tub
solve --dict $tmp/tub.dic --size 3 --grid ..b...... --letters aaenrtuy|solve --dict=$tmp/tub.dic --size=3 --grid=..b...... --letters=aaenrtuy
generate --dict $DATA/General.Dic --size 4 --seed 7 --count 2 --unique|generate --dict=$DATA/General.Dic --size=4 --seed=7 --count=2 --unique
make-dic --mark-a $tmp/tub.txt $tmp/tub.txt $tmp/m.dic|make-dic --mark-a=$tmp/tub.txt $tmp/tub.txt $tmp/m.dic
EOF

# Refused: status 2, one line on stderr, naming the option without its value; nothing may
# follow --help or --version.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  run "$CLI" $args
  [ "$rc" -eq 2 ] && [ ! -s "$tmp/out" ] && [ "$(cat "$tmp/err")" = "quadlex-cli: $message" ] \
    || fail "'$args': status $rc, '$(cat "$tmp/err")'"
done <<EOF
solve --dict=$tmp/tub.dic --size=3 --grid=......... --letters=TUBERAANY --unique=yes|--unique takes no value
words --dict=$tmp/tub.dic --size=3 --size 3|--size given more than once (see --help)
words --dict=$tmp/tub.dic --bogus=3|unknown option '--bogus' (see --help)
words --dict= --size=3|--dict must not be empty
words --dict=$tmp/tub.dic --size=|--size must be 3, 4 or 5
check --dict $tmp/tub.dic -x tub|unknown option '-x' (see --help)
--version extra|unexpected argument 'extra' (see --help)
--help extra|unexpected argument 'extra' (see --help)
generate --help extra|unexpected argument 'extra' (see --help)
squares --size 3 --help --list|unexpected argument '--list' (see --help)
count --size 3 --grid ......... --letters TUBERAANY --threads 0|--threads must be a whole number from 1 to 1024
squares --size 5 --threads many|--threads must be a whole number from 1 to 1024
EOF
# An empty list on standard input is said to be empty, not searched.
run "$CLI" solve --dict - --size 3 --grid ..B...... --letters AAENRTUY < /dev/null
[ "$rc" -eq 2 ] && [ ! -s "$tmp/out" ] && [ "$(tail -n 1 "$tmp/err")" = "quadlex-cli: the word list on standard input is empty" ] \
  || fail "solve --dict - of nothing: status $rc, '$(cat "$tmp/out")' '$(cat "$tmp/err")'"

# "-" reads the word list from standard input, a pipe or a redirected file, compressed or
# plain, as the same bytes in a file are read.
for list in "$tmp/tub.txt" "$tmp/tub.dic" "$DATA/General.Dic"; do
  "$CLI" words --dict "$list" --size 3 > "$tmp/file" || fail "words --dict $list"
  cat "$list" | "$CLI" words --dict - --size 3 > "$tmp/pipe" || fail "words --dict - from a pipe of $list"
  "$CLI" words --dict=- --size 3 < "$list" > "$tmp/redirect" || fail "words --dict=- < $list"
  cmp -s "$tmp/file" "$tmp/pipe" && cmp -s "$tmp/file" "$tmp/redirect" || fail "words --dict - of $list differs"
done
out=$(printf 'tub\nera\n' | "$CLI" check --dict - TUB ERA) || fail "check --dict - from a pipe"
[ "$out" = "$(printf 'TUB yes\nERA yes')" ] || fail "check --dict - gave '$out'"
printf 'era\n' | "$CLI" make-dic --mark-a - "$tmp/tub.txt" "$tmp/marked.dic" > /dev/null || fail "make-dic --mark-a -"
[ "$("$CLI" words --dict "$tmp/marked.dic" --size 3 | tr '\n' ' ')" = "ANY BAY TEA TUB URN " ] || fail "--mark-a - did not mark ERA"
"$CLI" make-dic - "$tmp/piped.dic" < "$tmp/tub.txt" > /dev/null || fail "make-dic - OUT"
cmp -s "$tmp/piped.dic" "$tmp/tub.dic" || fail "make-dic - OUT differs from make-dic FILE OUT"
out=$(cat "$tmp/tub.txt" | "$CLI" solve --dict - --size 3 --grid ..B...... --letters AAENRTUY) || fail "solve --dict -"
[ "$out" = "$(printf 'TUBERAANY\ntests=3')" ] || fail "solve --dict - gave '$out'"

# Standard input that can't be read, or holds more than a file may: the file's message, status 2.
while IFS='|' read -r how cause; do
  case $how in
    folder) run "$CLI" check --dict - tub < / ;;
    closed) run "$CLI" check --dict - tub <&- ;;
    huge) head -c $(((256 << 20) + 1)) /dev/zero | "$CLI" check --dict - tub > "$tmp/out" 2> "$tmp/err"; rc=$? ;;
    twice) run "$CLI" make-dic --mark-a - - "$tmp/x.dic" < "$tmp/tub.txt" ;;
  esac
  [ "$rc" -eq 2 ] && [ ! -s "$tmp/out" ] && [ "$(cat "$tmp/err")" = "quadlex-cli: $cause" ] \
    || fail "standard input $how: status $rc, '$(cat "$tmp/err")'"
done <<EOF
folder|Dictionary file - could not be read Is a directory
closed|Dictionary file - could not be read Bad file descriptor
huge|Dictionary file - could not be read File too large (over 256 MiB)
twice|only one word list can come from standard input
EOF

# Output that can't be written: status 2 and the cause, whatever the command, also when the
# failure comes long before the end (all 5-letter words).
if [ -w /dev/full ]; then
  printf '[Default]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n' > "$tmp/p.ini"
  while read -r args; do
    # shellcheck disable=SC2086
    "$CLI" $args > /dev/full 2> "$tmp/err"; rc=$?
    [ "$rc" -eq 2 ] && [ "$(cat "$tmp/err")" = "quadlex-cli: write error: No space left on device" ] \
      || fail "'$args' > /dev/full: status $rc, '$(cat "$tmp/err")'"
  done <<EOF
--version
--help
words --help
words --dict $DATA/Full.Dic --size 5
check --dict $tmp/tub.dic tub
solve --dict $tmp/tub.dic --size 3 --grid ..B...... --letters AAENRTUY
generate --dict $tmp/tub.txt --size 3 --seed 1 --count 3
puzzles $tmp/p.ini
make-dic $tmp/tub.txt $tmp/full.dic
EOF
else
  echo "conventions_cli: no /dev/full here, write errors not checked"
fi

# A "no" answer is status 1 with its whole output: check with a word that is not valid, solve
# printing "none"; "yes" throughout is 0.
while IFS='|' read -r status args expected; do
  # shellcheck disable=SC2086
  run "$CLI" $args
  [ "$rc" -eq "$status" ] && [ "$(cat "$tmp/out")" = "$(printf "$expected")" ] && [ ! -s "$tmp/err" ] \
    || fail "'$args': status $rc (not $status), '$(cat "$tmp/out")' '$(cat "$tmp/err")'"
done <<EOF
0|check --dict $tmp/tub.dic tub ERA|tub yes\nERA yes
1|check --dict $tmp/tub.dic tub tubx era|tub yes\ntubx no\nera yes
1|check --dict $tmp/tub.dic nope|nope no
1|solve --dict $tmp/tub.dic --size 3 --grid ......... --letters TUBERAANX|none\ntests=0
0|solve --dict $tmp/tub.dic --size 3 --grid ......... --letters TUBERAANY|TEAURNBAY\ntests=3
EOF

finish conventions_cli
