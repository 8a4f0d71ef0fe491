# Shared by the CLI test scripts: sourced as `. "$(dirname "$0")/common.sh"` with the
# quadlex-cli path as $1. Gives CLI, a scratch folder $tmp, fail() and finish().
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Ends the script: status 1 when any case failed (never the count, which could wrap to 0).
finish() {
  [ "$failures" -eq 0 ] || { echo "$1: $failures failed" >&2; exit 1; }
  echo "$1: all passed"
  exit 0
}
# wordnet_licence_only DIR: a WordNet database in DIR whose eight files hold only the licence
# line WordNet's files start with; a test appends its synsets and index lines.
wordnet_licence_only() {
  mkdir "$1"
  for p in noun verb adj adv; do
    printf '  1 This software and database is being provided to you  \n' > "$1/data.$p"
    cp "$1/data.$p" "$1/index.$p"
  done
}
