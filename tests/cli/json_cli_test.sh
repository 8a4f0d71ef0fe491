#!/bin/sh
# quadlex-cli --json: every command that prints results prints one JSON object a line, with the
# keys the man page names; the texts are escaped (quotes, control characters, bytes that are no
# UTF-8), and the statuses are those of the plain output.
# Usage: json_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"

printf 'tub era any tea urn bay tubs\n' > "$tmp/tub.txt"
printf 'any\n' > "$tmp/any.txt"
# A good puzzle and one that would not load, its name with a quote and a byte that is no UTF-8.
printf '[Tub]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n[Bad "\377"]\nSize=9\n' > "$tmp/p.ini"

# status|command|output
while IFS='|' read -r status args want; do
  # shellcheck disable=SC2086
  out=$("$CLI" $args 2> "$tmp/err")
  rc=$?
  [ "$rc" -eq "$status" ] && [ "$out" = "$(printf '%b' "$want")" ] && [ ! -s "$tmp/err" ] \
    || fail "$args: status $rc, '$out' '$(cat "$tmp/err")'"
done <<CASES
0|make-dic --json --mark-a $tmp/any.txt $tmp/tub.txt $tmp/tub.dic|{"file":"$tmp/tub.dic","words":7,"marked":1,"left_out":0}
0|words --dict $tmp/tub.dic --size 3 --json|{"word":"BAY"}\n{"word":"ERA"}\n{"word":"TEA"}\n{"word":"TUB"}\n{"word":"URN"}
1|check --dict $tmp/tub.txt --json tub qzx|{"word":"tub","valid":true}\n{"word":"qzx","valid":false}
0|solve --dict $tmp/tub.txt --size 3 --grid ..B...... --letters AAENRTUY --json|{"grid":"TUBERAANY","tests":3}
1|solve --dict $tmp/tub.txt --size 3 --grid ......... --letters TUBERAANX --json|{"grid":null,"tests":0}
0|count --dict $tmp/tub.txt --size 3 --grid ......... --letters TUBERAANY --json|{"solutions":2,"limit_reached":false}
0|count --dict $tmp/tub.txt --size 3 --grid ......... --letters TUBERAANY --limit 1 --json|{"solutions":1,"limit_reached":true}
0|squares --dict $tmp/tub.txt --size 3 --json|{"squares":2,"complete":true}
1|generate --dict $tmp/tub.txt --size 5 --seed 1 --json|{"square":null}
1|puzzles --json $tmp/p.ini|{"name":"Tub","ok":true}\n{"name":"Bad \\\\"\\\\ufffd\\\\"","ok":false,"reason":"Size must be 3, 4 or 5 (9)"}
CASES

# The timed forms carry "ms"; generate's squares and hints are those of the plain output.
out=$("$CLI" solve --dict "$tmp/tub.txt" --size 3 --grid ..B...... --letters AAENRTUY --json --time)
echo "$out" | grep -Eq '^\{"grid":"TUBERAANY","tests":3,"ms":[0-9]+\.[0-9]{3}\}$' || fail "solve --json --time: $out"
plain=$("$CLI" generate --dict "$tmp/tub.txt" --size 3 --seed 4 --one-solution)
json=$("$CLI" generate --dict "$tmp/tub.txt" --size 3 --seed 4 --one-solution --json)
[ "$json" = "{\"square\":\"${plain% *}\",\"start\":\"${plain#* }\"}" ] || fail "generate --json: '$json' for '$plain'"

# Every line is JSON, where a JSON reader is at hand.
if command -v python3 > /dev/null; then
  for args in "puzzles --json $tmp/p.ini" "squares --dict $tmp/tub.txt --size 3 --list --json --time"; do
    # shellcheck disable=SC2086
    "$CLI" $args | python3 -c 'import json, sys; [json.loads(line) for line in sys.stdin]' \
      || fail "$args: a line that is not JSON"
  done
fi

finish json_cli
