#!/bin/sh
# Builds the shipped word lists from Debian's scowl package with the program's own encoder
# (quadlex-cli make-dic):
#   General.Dic (Medium): english-words and american-words of sizes 10, 20, 35, 40, 50
#   Full.Dic    (Large):  the same of sizes 10 to 70
# and beside each its words' familiarity levels (General.levels, Full.levels): a word's level is
# the smallest scowl size whose list holds it (10 = most common ... 95 = rarest), and the table
# of everyday 5x5 squares that generate --everyday draws from (General.everyday, Full.everyday),
# made by quadlex-cli everyday from the list and its levels.
# Only lines that are entirely a..z are kept: proper names, possessives and contractions would
# otherwise be cut into fragments such as a one-letter word "s". data/offensive-*.txt's words
# and their inflections get mark A: still accepted when typed, never put into a puzzle.
#
# Usage:
#   scripts/build-dicts.sh [--cli QUADLEX_CLI] [--out DIR]   write both lists (default: data/)
#   scripts/build-dicts.sh [--cli QUADLEX_CLI] --check       rebuild into a temporary folder and
#                                                             compare with the committed files
#   scripts/build-dicts.sh --offensive-from EN_JSON          rewrite data/offensive-words.txt
#                                                             from naughty-words' en.json
# QUADLEX_CLI defaults to $QUADLEX_CLI, then bin/quadlex-cli.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
DATA="$ROOT/data"
SCOWL=/usr/share/dict/scowl
SCOWL_COPYRIGHT=/usr/share/doc/scowl/copyright
MEDIUM_SIZES="10 20 35 40 50"
LARGE_SIZES="10 20 35 40 50 55 60 70"

cli="${QUADLEX_CLI:-$ROOT/bin/quadlex-cli}"
out="$DATA"
check=0
offensive_from=""
while [ $# -gt 0 ]; do
  case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --check) check=1; shift ;;
    --offensive-from) offensive_from="$2"; shift 2 ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    *) echo "build-dicts.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

if [ -n "$offensive_from" ]; then
  # The single-word entries that are entirely a..z: read as a plain list, a phrase such as
  # "2 girls 1 cup" would mark its harmless words too.
  sed -n 's/^[[:space:]]*"\([a-z][a-z]*\)",\{0,1\}[[:space:]]*$/\1/p' "$offensive_from" \
    | LC_ALL=C sort -u > "$DATA/offensive-words.txt"
  echo "$DATA/offensive-words.txt: $(wc -l < "$DATA/offensive-words.txt") words"
  exit 0
fi

[ -d "$SCOWL" ] || { echo "build-dicts.sh: $SCOWL missing (apt-get install scowl)" >&2; exit 2; }
[ -x "$cli" ] || { echo "build-dicts.sh: $cli not found (build quadlex-cli or pass --cli)" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
[ "$check" -eq 1 ] && out="$tmp/out"
mkdir -p "$out"

# words SIZES: the a..z lines of english-words and american-words of those sizes
words() {
  files=""
  for size in $1; do
    files="$files $SCOWL/english-words.$size $SCOWL/american-words.$size"
  done
  # shellcheck disable=SC2086
  LC_ALL=C grep -hE '^[a-z]+$' $files
}

# levels LIST SIZES: the familiarity levels of LIST's words, one section a size ("[35]"), its
# words in ascending order, each written as the number of letters it shares with the word before
# it (none: no number) and then the rest of it, as the compressed lists write theirs. Scowl puts
# each word in the list of one size only, the smallest that holds it, so a word's section is its
# level.
levels() {
  printf '%s\n' "# Familiarity levels of the words of $1: a word's level is the smallest size of" \
    "# Debian's scowl lists that holds it (10 = most common ... 95 = rarest). One section a" \
    "# level, its words in ascending order, each as the number of letters it shares with the" \
    "# word before it and then the rest. Made by scripts/build-dicts.sh."
  for size in $2; do
    echo "[$size]"
    words "$size" | LC_ALL=C sort -u | LC_ALL=C awk '{
      n = 0
      while (n < length(prev) && n < length($0) && substr(prev, n + 1, 1) == substr($0, n + 1, 1)) n++
      print (n > 0 ? n : "") substr($0, n + 1)
      prev = $0
    }'
  done
}

words "$MEDIUM_SIZES" > "$tmp/medium.txt"
words "$LARGE_SIZES" > "$tmp/large.txt"
# The notes of our additions start with "#"; read as words they would be marked too.
{ cat "$DATA/offensive-words.txt"; grep -v '^#' "$DATA/offensive-additions.txt"; } > "$tmp/offensive.txt"
"$cli" make-dic --mark-a "$tmp/offensive.txt" "$tmp/medium.txt" "$out/General.Dic"
"$cli" make-dic --mark-a "$tmp/offensive.txt" "$tmp/large.txt" "$out/Full.Dic"
levels General.Dic "$MEDIUM_SIZES" > "$out/General.levels"
levels Full.Dic "$LARGE_SIZES" > "$out/Full.levels"
"$cli" everyday --dict "$out/General.Dic" --size 5 > "$out/General.everyday"
"$cli" everyday --dict "$out/Full.Dic" --size 5 > "$out/Full.everyday"
cp "$SCOWL_COPYRIGHT" "$out/SCOWL-COPYRIGHT"

if [ "$check" -eq 1 ]; then
  status=0
  for f in General.Dic Full.Dic General.levels Full.levels General.everyday Full.everyday SCOWL-COPYRIGHT; do
    if cmp -s "$out/$f" "$DATA/$f"; then
      echo "$f: identical"
    else
      echo "$f: differs from data/$f" >&2
      status=1
    fi
  done
  if [ "$status" -ne 0 ]; then
    echo "installed scowl: $(dpkg-query -W -f='${Version}' scowl 2>/dev/null || echo unknown)" >&2
  fi
  exit "$status"
fi
