#!/bin/sh
# quadlex-cli squares: counts of small lists worked out by hand, the list in ascending order and
# the same for any number of threads, --checked, --time, and Ctrl+C: the squares so far, status
# 130, with the progress shown on standard error before it.
# Usage: squares_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"
DATA="$(cd "$(dirname "$0")/../../data" && pwd)"

# TUB ERA ANY with its transpose; CAT ARE TEA is its own transpose; ANY marked in marked.dic.
printf 'tub era any tea urn bay\n' > "$tmp/tub.txt"
printf 'cat are tea\n' > "$tmp/cat.txt"
printf 'abc def xyz\n' > "$tmp/none.txt"
printf 'any\n' > "$tmp/any.txt"
"$CLI" make-dic --mark-a "$tmp/any.txt" "$tmp/tub.txt" "$tmp/marked.dic" > /dev/null || fail "make-dic"

# list|options|output|status
while IFS='|' read -r list opts want status; do
  # shellcheck disable=SC2086
  out=$("$CLI" squares --dict "$tmp/$list" --size 3 $opts 2> "$tmp/err")
  rc=$?
  [ "$out" = "$(printf "$want")" ] && [ "$rc" -eq "$status" ] \
    || fail "squares $list $opts: '$out' status $rc, $(cat "$tmp/err")"
done <<CASES
tub.txt||squares=2|0
tub.txt|--list|TEAURNBAY\nTUBERAANY\nsquares=2|0
tub.txt|--unique --threads 1|squares=2|0
cat.txt|--list|CATARETEA\nsquares=1|0
cat.txt|--unique|squares=0|1
none.txt|--list|squares=0|1
marked.dic||squares=0|1
marked.dic|--checked --list|TEAURNBAY\nTUBERAANY\nsquares=2|0
tub.txt|--json|{"squares":2,"complete":true}|0
tub.txt|--list --json --threads 3|{"square":"TEAURNBAY"}\n{"square":"TUBERAANY"}\n{"squares":2,"complete":true}|0
CASES

# The listed squares: ascending, each N*N letters, as many as counted, the same on any threads.
"$CLI" squares --size 3 --dict "$DATA/General.Dic" --list --threads 1 > "$tmp/one" || fail "squares --list on 1 thread"
sed '$d' "$tmp/one" > "$tmp/grids"
[ "$(tail -n 1 "$tmp/one")" = "squares=$(wc -l < "$tmp/grids" | tr -d ' ')" ] || fail "the count is not the lines: $(tail -n 1 "$tmp/one")"
LC_ALL=C sort -c "$tmp/grids" || fail "the squares are not in ascending order"
grep -qvE '^[A-Z]{9}$' "$tmp/grids" && fail "a line that is no 3x3 square"
for threads in 2 8; do
  "$CLI" squares --size 3 --dict "$DATA/General.Dic" --list --threads $threads > "$tmp/many" || fail "--threads $threads"
  cmp -s "$tmp/one" "$tmp/many" || fail "--threads $threads listed other squares than one thread"
done
[ "$("$CLI" squares --size 3 --dict "$DATA/General.Dic")" = "$(tail -n 1 "$tmp/one")" ] || fail "counted is not listed"
out=$("$CLI" squares --size 3 --dict "$tmp/tub.txt" --time)
echo "$out" | sed -n 2p | grep -Eq '^ms=[0-9]+\.[0-9]{3}$' || fail "--time gave '$out'"

# Ctrl+C: the squares so far as "squares=K+", status 130; listed, K is the squares printed. The
# Large 5x5 list runs long enough to show its progress first.
for opts in "" "--list"; do
  # The last run's progress must not pass for this one's: a kill before the program takes
  # SIGINT is ignored (an asynchronous command of a script starts with SIGINT ignored).
  rm -f "$tmp/err"
  # shellcheck disable=SC2086
  "$CLI" squares --size 5 --dict "$DATA/Full.Dic" --threads 2 $opts > "$tmp/out" 2> "$tmp/err" &
  pid=$!
  k=0
  while [ $k -lt 100 ] && ! grep -qs 'so far' "$tmp/err"; do sleep 0.1; k=$((k + 1)); done
  kill -INT $pid
  wait $pid
  rc=$?
  [ "$rc" -eq 130 ] || fail "squares $opts after Ctrl+C: status $rc"
  grep -Eq '^quadlex-cli: squares: [0-9]+ so far, [0-9]+% searched, [0-9]+ s$' "$tmp/err" \
    || fail "squares $opts: no progress line: $(cat "$tmp/err")"
  last=$(tail -n 1 "$tmp/out")
  echo "$last" | grep -Eq '^squares=[0-9]+\+$' || fail "squares $opts after Ctrl+C: '$last'"
  if [ -n "$opts" ]; then
    [ "$last" = "squares=$(($(wc -l < "$tmp/out") - 1))+" ] || fail "--list printed other than $last"
  fi
done

finish squares_cli
