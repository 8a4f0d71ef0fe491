#!/bin/sh
# quadlex-cli count: grids counted by hand on small lists, by both rules, with the limit, and
# the pool refused as solve refuses it.
# Usage: count_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"

# TUB ERA ANY across with TEA URN BAY down, and its transpose; BAT ARE TEN is its own transpose.
printf 'tub era any tea urn bay bat are ten\n' > "$tmp/words.txt"
# The same words with ANY marked: a valid word, but not the solver's.
printf 'any\n' > "$tmp/marked.txt"
"$CLI" make-dic --mark-a "$tmp/marked.txt" "$tmp/words.txt" "$tmp/marked.dic" > /dev/null || fail "make-dic"

# list|grid|pool|options|output|status
while IFS='|' read -r list grid pool opts want status; do
  # shellcheck disable=SC2086
  out=$("$CLI" count --dict "$tmp/$list" --size 3 --grid "$grid" --letters "$pool" $opts 2> "$tmp/err")
  rc=$?
  [ "$out" = "$want" ] && [ "$rc" -eq "$status" ] \
    || fail "count $list $grid $pool $opts: '$out' status $rc, $(cat "$tmp/err")"
done <<CASES
words.txt|T........|ABEANRUY||solutions=2|0
words.txt|t........|abeanruy|--unique|solutions=2|0
words.txt|T........|ABEANRUY|--checked|solutions=2|0
words.txt|T........|ABEANRUY|--limit 1|solutions=1+|0
words.txt|T........|ABEANRUY|--limit 2|solutions=2+|0
words.txt|T........|ABEANRUY|--limit 3|solutions=2|0
words.txt|TU.......|ABEANRY||solutions=1|0
words.txt|.........|TUBERAANY||solutions=2|0
words.txt|B........|AATRETEN||solutions=1|0
words.txt|B........|AATRETEN|--unique|solutions=0|1
words.txt|B........|AATRETEN|--unique --checked|solutions=1|0
words.txt|T........|ABEANRUX||solutions=0|1
marked.dic|T........|ABEANRUY||solutions=0|1
marked.dic|T........|ABEANRUY|--checked|solutions=2|0
CASES

out=$("$CLI" count --dict "$tmp/words.txt" --size 3 --grid T........ --letters ABEANRUY --time)
echo "$out" | sed -n 2p | grep -Eq '^ms=[0-9]+\.[0-9]{3}$' || fail "--time gave '$out'"

# Refused before counting: nothing on stdout, the message on stderr, status 2.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  out=$("$CLI" count --dict "$tmp/words.txt" --size 3 $args 2> "$tmp/err")
  rc=$?
  [ "$rc" -eq 2 ] && [ -z "$out" ] || fail "count $args: status $rc, '$out'"
  grep -qxF "quadlex-cli: $message" "$tmp/err" || fail "count $args: $(cat "$tmp/err")"
done <<CASES
--grid T........ --letters ABEANRU|There must be 9 letters in grid + letters area
--grid T........ --letters ABEANRUY --limit 0|--limit must be a whole number from 1 up
--grid T....... --letters ABEANRUY|--grid must be 9 characters, '.' or a letter each
--grid T........|count needs --size N, --grid GRID and --letters POOL (see --help)
--grid T........ --letters ABEANRUY --name X|unknown option '--name' (see --help)
CASES

finish count_cli
