#!/bin/sh
# quadlex-cli make-dic, words and check on small fixtures: output bytes, exit status, and the
# one-line message on stderr for every kind of bad call.
# Usage: dictionary_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"

printf 'Cattle\ncat dog\r\ncats\n' > "$tmp/plain.txt"
printf 'dog\nnot-in-the-list\n' > "$tmp/marks.txt"

# make-dic: sorted, case folded, CR LF, marks only from --mark-a
"$CLI" make-dic "$tmp/plain.txt" "$tmp/plain.dic" > /dev/null || fail "make-dic plain"
printf '\200cat\r\n\203s\r\n\203tle\r\n\200dog\r\n' > "$tmp/expected.dic"
cmp -s "$tmp/plain.dic" "$tmp/expected.dic" || fail "make-dic output bytes"

"$CLI" make-dic --mark-a "$tmp/marks.txt" "$tmp/plain.txt" "$tmp/marked.dic" > "$tmp/summary" \
  || fail "make-dic --mark-a"
printf '\200cat\r\n\203s\r\n\203tle\r\n\300dog\r\n' > "$tmp/expected.dic"
cmp -s "$tmp/marked.dic" "$tmp/expected.dic" || fail "make-dic --mark-a output bytes"
grep -q '4 words, 1 marked A' "$tmp/summary" || fail "make-dic summary: $(cat "$tmp/summary")"

# The mark covers the inflections the list holds: CATS with CAT, but not CATTLE.
printf 'cat\n' | "$CLI" make-dic --mark-a - "$tmp/plain.txt" "$tmp/cat.dic" > "$tmp/summary" || fail "make-dic --mark-a cat"
[ "$("$CLI" words --dict "$tmp/cat.dic" --size 4)" = "" ] || fail "--mark-a cat left CATS unmarked"
grep -q '4 words, 2 marked A' "$tmp/summary" || fail "--mark-a cat marked more than CAT and CATS: $(cat "$tmp/summary")"

# A compressed input is read as such and written back unchanged.
"$CLI" make-dic "$tmp/marked.dic" "$tmp/again.dic" > /dev/null || fail "make-dic compressed"
cmp -s "$tmp/marked.dic" "$tmp/again.dic" || fail "make-dic of a compressed file changed it"

# words: unmarked words of one length, upper case
out=$("$CLI" words --dict "$tmp/marked.dic" --size 3) || fail "words"
[ "$out" = "CAT" ] || fail "words --size 3 gave '$out'"
out=$("$CLI" words --size 4 --dict "$tmp/marked.dic") || fail "words, options swapped"
[ "$out" = "CATS" ] || fail "words --size 4 gave '$out'"

# check: the word as given, marks ignored; status 1 as some are no words
out=$("$CLI" check --dict "$tmp/marked.dic" Dog ca cattle 'ca t'); rc=$?
expected=$(printf 'Dog yes\nca no\ncattle yes\nca t no')
[ "$out" = "$expected" ] || fail "check gave '$out'"
[ "$rc" -eq 1 ] || fail "check with words that are not valid: status $rc"

# Bad calls: status 2, exactly one line on stderr, nothing on stdout.
expect_error() {
  "$CLI" "$@" > "$tmp/out" 2> "$tmp/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'$*' exited $status"
  [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "'$*' stderr: $(cat "$tmp/err")"
  [ -s "$tmp/out" ] && fail "'$*' printed: $(cat "$tmp/out")"
  return 0
}
expect_error make-dic "$tmp/missing.txt" "$tmp/x.dic"
expect_error make-dic --mark-a "$tmp/missing.txt" "$tmp/plain.txt" "$tmp/x.dic"
expect_error make-dic "$tmp/plain.txt"
expect_error make-dic --mark-a
expect_error make-dic --unknown "$tmp/plain.txt" "$tmp/x.dic"
expect_error make-dic "$tmp/plain.txt" "$tmp/no/such/folder/x.dic"
expect_error words --dict "$tmp/missing.dic" --size 3
expect_error words --dict "$tmp/marked.dic"
# --size as every other command takes it: 3, 4 or 5.
for size in 0 1 2 6 9 3x 256; do
  expect_error words --dict "$tmp/marked.dic" --size $size
  grep -qx 'quadlex-cli: --size must be 3, 4 or 5' "$tmp/err" || fail "words --size $size: $(cat "$tmp/err")"
done
expect_error words --dict "" --size 3
expect_error check --dict "$tmp/marked.dic"
expect_error check --dict "$tmp/missing.dic" cat
# A word that starts with '-' is taken for an option this command doesn't have, not checked.
expect_error check --dict "$tmp/marked.dic" -x cat
grep -qx "quadlex-cli: unknown option '-x' (see --help)" "$tmp/err" || fail "check -x: $(cat "$tmp/err")"
[ -e "$tmp/x.dic" ] && fail "a failed make-dic wrote its output"

# "--" ends the options, so a word that starts with "-" can be checked.
out=$("$CLI" check --dict "$tmp/marked.dic" -- --cat -x cat)
[ $? -eq 1 ] || fail "check after --: status"
[ "$out" = "$(printf -- '--cat no\n-x no\ncat yes')" ] || fail "check after -- gave '$out'"
out=$("$CLI" make-dic -- "$tmp/plain.txt" "$tmp/dashes.dic") || fail "make-dic after --"

# An option given twice is refused, not half taken.
expect_error check --dict "$tmp/marked.dic" --dict "$tmp/plain.txt" cat
expect_error words --dict "$tmp/marked.dic" --size 3 --size 4
grep -qx 'quadlex-cli: --size given more than once (see --help)' "$tmp/err" || fail "repeated --size: $(cat "$tmp/err")"
expect_error make-dic --mark-a "$tmp/marks.txt" --mark-a "$tmp/marks.txt" "$tmp/plain.txt" "$tmp/x.dic"

# A word list that is no file is refused at once, naming it and the cause.
mkfifo "$tmp/fifo.dic"
timeout 10 "$CLI" check --dict "$tmp/fifo.dic" cat 2> "$tmp/err"
[ $? -eq 2 ] || fail "a FIFO as the word list: exit status"
grep -qx "quadlex-cli: Dictionary file $tmp/fifo.dic could not be read Not a regular file: it is a FIFO (named pipe)" "$tmp/err" \
  || fail "a FIFO as the word list: $(cat "$tmp/err")"

# A list saved as UTF-16 is refused as the INI readers refuse it; one with no word of 3 to 5
# letters loads with a warning, which changes no answer.
printf '\377\376t\000u\000b\000\n\000' > "$tmp/utf16.txt"
"$CLI" check --dict "$tmp/utf16.txt" tub > "$tmp/out" 2> "$tmp/err"
[ $? -eq 2 ] && [ ! -s "$tmp/out" ] || fail "a UTF-16 word list: exit status or output $(cat "$tmp/out")"
grep -qxF "quadlex-cli: Dictionary file $tmp/utf16.txt could not be read The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or ASCII text" "$tmp/err" \
  || fail "a UTF-16 word list: $(cat "$tmp/err")"
printf 'at quokka\n' > "$tmp/long.txt"
out=$("$CLI" check --dict "$tmp/long.txt" quokka 2> "$tmp/err") || fail "check on a list of long words: status"
[ "$out" = "quokka yes" ] || fail "check on a list of long words gave '$out'"
grep -qxF "quadlex-cli: Dictionary file $tmp/long.txt holds no words of 3 to 5 letters, so no puzzle can be made or solved with it." "$tmp/err" \
  || fail "no words of 3 to 5 letters: $(cat "$tmp/err")"

# A shipped list by its name, found where the program finds its lists (here beside it), from a
# folder that holds no file of that name; a file of that name comes first. Without --dict:
# the Medium list.
DATA="$(cd "$(dirname "$0")/../../data" && pwd)"
"$CLI" words --dict "$DATA/General.Dic" --size 3 > "$tmp/medium.txt" || fail "words of General.Dic"
"$CLI" words --dict "$DATA/Full.Dic" --size 3 > "$tmp/large.txt" || fail "words of Full.Dic"
cmp -s "$tmp/medium.txt" "$tmp/large.txt" && fail "the two lists have the same words of 3 letters"
mkdir "$tmp/elsewhere"
for c in "General.Dic|medium" "medium|medium" "MEDIUM|medium" "Full.Dic|large" "large|large" "|medium"; do
  name=${c%%|*}; want=${c#*|}
  (cd "$tmp/elsewhere" && "$CLI" words ${name:+--dict "$name"} --size 3 > "$tmp/named.txt" 2> "$tmp/err") \
    || fail "words --dict '$name': $(cat "$tmp/err")"
  cmp -s "$tmp/named.txt" "$tmp/$want.txt" || fail "words --dict '$name' is not the $want list"
done
cp "$tmp/plain.dic" "$tmp/elsewhere/large"
out=$(cd "$tmp/elsewhere" && "$CLI" words --dict large --size 3)
[ "$out" = "$(printf 'CAT\nDOG')" ] || fail "a file named large was not taken first: '$out'"
out=$("$CLI" check cat zzzq) ; rc=$?
[ "$rc" -eq 1 ] && [ "$out" = "$(printf 'cat yes\nzzzq no')" ] || fail "check without --dict: $rc '$out'"

# An empty list is no list to look words up in: said, status 2.
: > "$tmp/empty.txt"
expect_error check --dict "$tmp/empty.txt" cat
grep -qx "quadlex-cli: the word list $tmp/empty.txt is empty" "$tmp/err" || fail "empty list: $(cat "$tmp/err")"
"$CLI" words --dict - --size 3 < /dev/null > "$tmp/out" 2> "$tmp/err"
[ $? -eq 2 ] && grep -qx 'quadlex-cli: the word list on standard input is empty' "$tmp/err" \
  || fail "empty standard input: $(cat "$tmp/err")"

finish dictionary_cli
