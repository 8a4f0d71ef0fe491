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

# What can't take the file is refused with the cause and exit status 2, and left as it was: a
# FIFO, a link to a device, an existing PDF when the write fails (a file size limit, which
# needs no root, then a full disk where a small tmpfs can be mounted).
headless export $given --out "$tmp/good.pdf" || fail "export good.pdf"
mkfifo "$tmp/fifo.pdf"
# Root may replace /dev/null, and an export that went wrong once did: root's link points to a
# null device of the test's own.
null=/dev/null
if [ "$(id -u)" -eq 0 ]; then
  mkdir "$tmp/dev" && mknod "$tmp/dev/null" c 1 3 && null="$tmp/dev/null" || null=""
fi
[ -n "$null" ] && ln -s "$null" "$tmp/null.svg"
cp "$tmp/good.pdf" "$tmp/kept.pdf"
for c in "fifo.pdf|Not a regular file: it is a FIFO (named pipe)" \
         "null.svg|Not a regular file: it is a character device" \
         "kept.pdf|File too large"; do
  file=${c%%|*}; msg=${c#*|}
  [ -n "$null" ] || [ "$file" != null.svg ] || { echo "export_cli: no device node of its own: the link case is skipped"; continue; }
  # shellcheck disable=SC2086
  (trap '' XFSZ; [ "$file" != kept.pdf ] || ulimit -f 1; exec timeout 20 env -u DISPLAY "$CLI" export $given --out "$tmp/$file") \
    > "$tmp/out" 2> "$tmp/err"; rc=$?
  [ "$rc" -eq 2 ] || fail "export to $file: exit status $rc"
  grep -qxF "quadlex-cli: $tmp/$file: $msg" "$tmp/err" || fail "export to $file: stderr '$(cat "$tmp/err")'"
done
[ -p "$tmp/fifo.pdf" ] || fail "the FIFO was replaced"
[ -z "$null" ] || [ "$(readlink "$tmp/null.svg")" = "$null" ] || fail "the link to a device was replaced"
cmp -s "$tmp/good.pdf" "$tmp/kept.pdf" || fail "a failed write changed the PDF that was there"
ls "$tmp" "$tmp/dev" 2> /dev/null | grep -q '\.tmp' && fail "a failed write left a temporary file: $(ls "$tmp")"
if unshare -rm true 2> /dev/null; then
  mkdir "$tmp/full"
  # shellcheck disable=SC2016,SC2086
  unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs "$1" || exit 99
    cp "$2" "$1/a.pdf"; cat /dev/zero > "$1/fill" 2> /dev/null
    env -u DISPLAY "$3" export --size 3 --grid ..B...... --letters AAENRTUY --out "$1/a.pdf" 2> "$4"; rc=$?
    cmp -s "$2" "$1/a.pdf" || rc=98
    exit $rc' sh "$tmp/full" "$tmp/good.pdf" "$CLI" "$tmp/err"
  rc=$?
  if [ "$rc" -eq 99 ]; then
    echo "export_cli: no tmpfs can be mounted here: the full disk case is skipped"
  else
    [ "$rc" -eq 2 ] || fail "export to a full disk: exit status $rc (98: the old PDF changed)"
    grep -qxF "quadlex-cli: $tmp/full/a.pdf: No space left on device" "$tmp/err" || fail "full disk: $(cat "$tmp/err")"
  fi
else
  echo "export_cli: no user namespace for a small tmpfs: the full disk case is skipped"
fi

# The other commands never start Qt: a platform that does not exist changes nothing for them.
out=$(QT_QPA_PLATFORM=no-such-platform "$CLI" check --dict "$tmp/tub.txt" tub) || fail "check with a bogus platform"
[ "$out" = "tub yes" ] || fail "check with a bogus platform gave '$out'"
"$CLI" export --help | grep -q 'export --puzzles PUZZLEFILE --name SECTION --out FILE' || fail "export --help"

finish export_cli
