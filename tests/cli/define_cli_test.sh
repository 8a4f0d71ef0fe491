#!/bin/sh
# quadlex-cli define on a WordNet database of three synsets written here, with the byte offsets
# its files need: the output, base forms through the exception lists and the rules, the status
# for an unknown word, and the message when there is no database.
# Usage: define_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"

wn="$tmp/wn"
wordnet_licence_only "$wn"
mkdir "$tmp/empty"
# add POS LETTER LEMMA GLOSS: appends the synset and its index line.
add() {
  offset=$(wc -c < "$wn/data.$1")
  printf '%08d 03 %s 01 %s 0 000 | %s  \n' "$offset" "$2" "$3" "$4" >> "$wn/data.$1"
  printf '%s %s 1 0 1 0 %08d  \n' "$3" "$2" "$offset" >> "$wn/index.$1"
}
add noun n mouse "small rodent"
add noun n tuber "a fleshy underground stem"
add verb v run "move fast on foot"
printf 'mice mouse\n' > "$wn/noun.exc"
printf 'ran run\n' > "$wn/verb.exc"

run() { "$@" > "$tmp/out" 2> "$tmp/err"; rc=$?; }

WNSEARCHDIR="$wn" run "$CLI" define MICE Tubers ran
expected=$(printf 'MICE\n  mouse (noun)\n    1. small rodent\nTubers\n  tuber (noun)\n    1. a fleshy underground stem\nran\n  run (verb)\n    1. move fast on foot')
[ "$rc" -eq 0 ] && [ "$(cat "$tmp/out")" = "$expected" ] && [ ! -s "$tmp/err" ] \
  || fail "define: status $rc, $(cat "$tmp/out") $(cat "$tmp/err")"

# A word WordNet doesn't know says so, and the others are still defined: status 1.
WNSEARCHDIR="$wn" run "$CLI" define qzx mouse
expected=$(printf 'qzx\n  not in WordNet\nmouse\n  mouse (noun)\n    1. small rodent')
[ "$rc" -eq 1 ] && [ "$(cat "$tmp/out")" = "$expected" ] || fail "define unknown: status $rc, $(cat "$tmp/out")"

WNSEARCHDIR="$wn" run "$CLI" define --time mouse
[ "$rc" -eq 0 ] && tail -n 1 "$tmp/out" | grep -qE '^ms=[0-9]+\.[0-9]{3}$' || fail "define --time: $(cat "$tmp/out")"

# --json: one object a word, the meanings as a list; --time adds an object of its own.
WNSEARCHDIR="$wn" run "$CLI" define --json --time qzx MICE
expected=$(printf '{"word":"qzx","meanings":[]}\n{"word":"MICE","meanings":[{"lemma":"mouse","pos":"noun","glosses":["small rodent"]}]}')
[ "$rc" -eq 1 ] && [ "$(sed '$d' "$tmp/out")" = "$expected" ] || fail "define --json: status $rc, $(cat "$tmp/out")"
tail -n 1 "$tmp/out" | grep -qE '^\{"ms":[0-9]+\.[0-9]{3}\}$' || fail "define --json --time: $(tail -n 1 "$tmp/out")"

# No database: status 2, one line naming the folder and the package, nothing on stdout.
WNSEARCHDIR="$tmp/empty" run "$CLI" define mouse
[ "$rc" -eq 2 ] && [ ! -s "$tmp/out" ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] \
  && grep -qF "$tmp/empty" "$tmp/err" && grep -qF 'apt install wordnet-base' "$tmp/err" \
  || fail "define without data: status $rc, $(cat "$tmp/err")"
WNSEARCHDIR="$wn" run "$CLI" define
[ "$rc" -eq 2 ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "define without a word: status $rc"
WNSEARCHDIR="$wn" run "$CLI" define --dict x mouse
[ "$rc" -eq 2 ] || fail "define --dict: status $rc"

# A damaged database says so instead of calling every word unknown: status 2. Converted to CR
# LF line ends, it is found when opened; a data file cut short, by the word that can't be read.
cp -r "$wn" "$tmp/crlf"
for f in "$tmp"/crlf/*; do sed 's/$/\r/' "$f" > "$f.new" && mv "$f.new" "$f"; done
WNSEARCHDIR="$tmp/crlf" run "$CLI" define mouse
[ "$rc" -eq 2 ] && [ ! -s "$tmp/out" ] \
  && grep -qxF "quadlex-cli: the WordNet database in $tmp/crlf is damaged: its file index.noun has CR LF line ends (reinstall it with: apt install --reinstall wordnet-base)" "$tmp/err" \
  || fail "define on a CR LF copy: status $rc, $(cat "$tmp/out" "$tmp/err")"
cp -r "$wn" "$tmp/cut"
head -c "$(grep -b tuber "$tmp/cut/data.noun" | cut -d: -f1)" "$wn/data.noun" > "$tmp/cut/data.noun"
WNSEARCHDIR="$tmp/cut" run "$CLI" define mouse tuber qzx
expected=$(printf 'mouse\n  mouse (noun)\n    1. small rodent\ntuber\n  its entry in WordNet is damaged\nqzx\n  not in WordNet')
[ "$rc" -eq 2 ] && [ "$(cat "$tmp/out")" = "$expected" ] \
  && grep -qxF "quadlex-cli: the WordNet database in $tmp/cut is damaged: its file data.noun does not match its index (reinstall it with: apt install --reinstall wordnet-base)" "$tmp/err" \
  || fail "define on a data file cut short: status $rc, $(cat "$tmp/out" "$tmp/err")"

# The installed database, when there is one: the unset variable means /usr/share/wordnet.
if [ -f /usr/share/wordnet/index.noun ]; then
  env -u WNSEARCHDIR "$CLI" define RAN > "$tmp/out" || fail "define RAN on the installed data"
  sed -n 2p "$tmp/out" | grep -qx '  run (verb)' || fail "define RAN: $(head -n 3 "$tmp/out")"
fi

finish define_cli
