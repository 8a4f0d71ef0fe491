#!/bin/sh
# quadlex-cli puzzles: every section in file order with "ok" or the load check's message, the
# exit status, and the one-line message on stderr for a bad call.
# Usage: puzzles_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"

# Hand-edited: a comment, CR LF line ends, sections out of alphabetical order.
printf '; club puzzles\r\n[Zed]\r\nFillLetters=AAENRTUY\r\nGridLetters=..B......\r\n\r\n[Short]\r\nFillLetters=AAENRTU\r\nGridLetters=..B......\r\n[Empty]\r\nSize=0\r\n[Four]\r\nSize=4\r\nFillLetters=ABCDEFGHIJKLMNO\r\nGridLetters=...............P\r\nSolution=ABCD\r\n' > "$tmp/mixed.ini"
out=$("$CLI" puzzles "$tmp/mixed.ini" 2>"$tmp/err"); rc=$?
expected=$(printf 'Zed ok\nError in puzzle Short. Not loaded\nMust be 9 Fill letters (AAENRTU)+grid letters (..B......)\nError in puzzle Empty. Not loaded\nSize must be 3, 4 or 5 (0)\nError in puzzle Four. Not loaded\nIf solution exists, it must contain 16 letters(ABCD)')
[ "$out" = "$expected" ] || fail "puzzles gave '$out'"
[ "$rc" -eq 1 ] || fail "a refused puzzle: exit status $rc, not 1"
[ -s "$tmp/err" ] && fail "stderr not empty: $(cat "$tmp/err")"

printf '[Default]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\n' > "$tmp/good.ini"
out=$("$CLI" puzzles "$tmp/good.ini"); rc=$?
[ "$out" = "Default ok" ] || fail "good file gave '$out'"
[ "$rc" -eq 0 ] || fail "good file: exit status $rc"

# A given that contradicts the solution is refused, as the window refuses to load it.
printf '[Wrong]\nSize=3\nFillLetters=AENRTUY\nGridLetters=A.B......\nSolution=TUBERAANY\n' > "$tmp/wrong.ini"
out=$("$CLI" puzzles "$tmp/wrong.ini"); rc=$?
expected=$(printf 'Error in puzzle Wrong. Not loaded\nGridLetters must agree with the solution (A.B......)')
[ "$out" = "$expected" ] || fail "a wrong given gave '$out'"
[ "$rc" -eq 1 ] || fail "a wrong given: exit status $rc, not 1"

: > "$tmp/empty.ini"
out=$("$CLI" puzzles "$tmp/empty.ini"); rc=$?
[ -z "$out" ] && [ "$rc" -eq 0 ] || fail "empty file: '$out', exit status $rc"

for args in "" "$tmp/missing.ini" "$tmp" "$tmp/good.ini $tmp/good.ini"; do
  # shellcheck disable=SC2086
  "$CLI" puzzles $args > "$tmp/out" 2> "$tmp/err"; rc=$?
  [ "$rc" -eq 2 ] || fail "puzzles '$args': exit status $rc, not 2"
  [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "puzzles '$args': stderr '$(cat "$tmp/err")'"
  [ -s "$tmp/out" ] && fail "puzzles '$args': stdout '$(cat "$tmp/out")'"
done

# A file that can't be read says so, naming the file and the cause: a folder, a link loop, a
# file in UTF-16 (it used to read as a file without puzzles).
ln -s loop2.ini "$tmp/loop1.ini"; ln -s loop1.ini "$tmp/loop2.ini"
printf '\377\376[\000A\000]\000\n\000' > "$tmp/utf16.ini"
for c in "$tmp|Is a directory" "$tmp/loop1.ini|Too many levels of symbolic links" \
         "$tmp/utf16.ini|The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or ASCII text"; do
  file=${c%%|*}; cause=${c#*|}
  "$CLI" puzzles "$file" > "$tmp/out" 2> "$tmp/err"; rc=$?
  [ "$rc" -eq 2 ] || fail "puzzles $file: exit status $rc"
  grep -qxF "quadlex-cli: cannot read $file: $cause" "$tmp/err" || fail "puzzles $file: $(cat "$tmp/err")"
done
out=$("$CLI" puzzles -- "$tmp/good.ini") || fail "puzzles after --"
[ "$out" = "Default ok" ] || fail "puzzles after -- gave '$out'"

finish puzzles_cli
