#!/bin/sh
# quadlex-cli export: a page per part in the PDF (read back with poppler's pdfinfo), the PNG's
# size from its header, the solution found when none is stored, the refusals and their exit
# statuses, and no display needed.
# Usage: export_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"
command -v pdfinfo > /dev/null || { echo "export_cli: pdfinfo (poppler-utils) is not installed" >&2; exit 1; }

pages() { pdfinfo "$1" 2> /dev/null | sed -n 's/^Pages: *//p'; }
# Width and height from a PNG's IHDR chunk (bytes 17 to 24, big-endian).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
# No display of any kind: the export must not need one.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$CLI" "$@"; }

printf 'tub era any tea urn bay tubs\n' > "$tmp/tub.txt"
printf '[Known]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAANY\n[Unknown]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n[Stuck]\nSize=3\nFillLetters=AAENRTUX\nGridLetters=..B......\n' > "$tmp/p.ini"
given="--size 3 --grid ..B...... --letters AAENRTUY"

# One page, or two with the solution: stored, found with --dict (or the Medium list without
# it), given and solved.
for c in "1|$given --out $tmp/a.pdf" \
         "2|$given --out $tmp/a.pdf --solution --dict $tmp/tub.txt" \
         "2|$given --out $tmp/a.pdf --solution" \
         "1|--puzzles $tmp/p.ini --name Known --out $tmp/a.pdf" \
         "2|--puzzles $tmp/p.ini --name known --out $tmp/a.pdf --solution" \
         "2|--puzzles $tmp/p.ini --name Unknown --out $tmp/a.pdf --solution --dict $tmp/tub.txt"; do
  want=${c%%|*}; args=${c#*|}
  rm -f "$tmp/a.pdf"
  # shellcheck disable=SC2086
  headless export $args > "$tmp/out" 2> "$tmp/err"; rc=$?
  [ "$rc" -eq 0 ] || fail "export $args: exit status $rc ($(cat "$tmp/err"))"
  [ "$(pages "$tmp/a.pdf")" = "$want" ] || fail "export $args: $(pages "$tmp/a.pdf") pages, not $want"
  [ -s "$tmp/out" ] || [ -s "$tmp/err" ] && fail "export $args printed '$(cat "$tmp/out" "$tmp/err")'"
done
pdfinfo "$tmp/a.pdf" | grep -qx 'Title: *Unknown' || fail "the PDF is not titled with the puzzle's name"

# A PNG is one picture: an A4 page at 150 dots per inch, the solution page below the first.
# shellcheck disable=SC2086
headless export $given --out "$tmp/a.png" || fail "export png"
[ "$(png_size "$tmp/a.png")" = 1240x1754 ] || fail "png is $(png_size "$tmp/a.png")"
# shellcheck disable=SC2086
headless export $given --out "$tmp/b.PNG" --solution --dict "$tmp/tub.txt" || fail "export PNG with solution"
[ "$(png_size "$tmp/b.PNG")" = 1240x3508 ] || fail "png with solution is $(png_size "$tmp/b.PNG")"
# shellcheck disable=SC2086
headless export $given --out "$tmp/a.svg" || fail "export svg"
head -c 200 "$tmp/a.svg" | grep -q '<svg' || fail "the svg has no svg element"

# No solution to be found: the puzzle page alone, a note, exit status 1.
rm -f "$tmp/a.pdf"
headless export --puzzles "$tmp/p.ini" --name Stuck --out "$tmp/a.pdf" --solution --dict "$tmp/tub.txt" 2> "$tmp/err"
[ $? -eq 1 ] || fail "no solution: exit status"
[ "$(pages "$tmp/a.pdf")" = 1 ] || fail "no solution: $(pages "$tmp/a.pdf") pages"
grep -qx 'quadlex-cli: no solution found: the solution page is left out' "$tmp/err" || fail "no solution: $(cat "$tmp/err")"

# Bad arguments and files that can't be written: one line on stderr, exit status 2, no file.
for c in "--out must end in .pdf, .svg or .png|$given --out $tmp/x.jpg" \
         "--out must end in .pdf, .svg or .png|$given --out $tmp/x" \
         "export needs --out FILE.pdf, FILE.svg or FILE.png (see --help)|$given" \
         "export --puzzles FILE needs --name NAME, and takes no --size, --grid, --letters or --unique|--puzzles $tmp/p.ini --name Known --size 3 --out $tmp/x.pdf" \
         "no puzzle named 'Nope' in $tmp/p.ini|--puzzles $tmp/p.ini --name Nope --out $tmp/x.pdf" \
         "There must be 9 letters in grid + letters area|--size 3 --grid ..B...... --letters AAENRTU --out $tmp/x.pdf" \
         "export needs --puzzles FILE --name NAME, or --size N --grid GRID --letters POOL (see --help)|--grid ..B...... --out $tmp/x.pdf"; do
  msg=${c%%|*}; args=${c#*|}
  # shellcheck disable=SC2086
  headless export $args > "$tmp/out" 2> "$tmp/err"; rc=$?
  [ "$rc" -eq 2 ] || fail "export $args: exit status $rc, not 2"
  grep -qxF "quadlex-cli: $msg" "$tmp/err" || fail "export $args: stderr '$(cat "$tmp/err")'"
  [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "export $args: more than one line: $(cat "$tmp/err")"
  ls "$tmp"/x* > /dev/null 2>&1 && fail "export $args left a file"
done
# shellcheck disable=SC2086
headless export $given --out "$tmp/none/x.pdf" 2> "$tmp/err"
[ $? -eq 2 ] || fail "unwritable: exit status"
grep -q "^quadlex-cli: $tmp/none/x.pdf: " "$tmp/err" || fail "unwritable: $(cat "$tmp/err")"

"$CLI" export --help | grep -q 'export --puzzles PUZZLEFILE --name SECTION --out FILE' || fail "export --help"

finish export_cli
