#!/bin/bash
# The bash completion of quadlex-cli against the program's own help: every command completes,
# and each command offers exactly the options its usage names (and --help); then the values:
# sizes, the shipped lists for --dict, the puzzle names of the --puzzles file, --opt=value.
# Usage: completion_cli_test.sh QUADLEX_CLI COMPLETION_FILE
. "$(dirname "$0")/common.sh"
# shellcheck source=/dev/null
. "$2"

# Completes the words given, the last one being the word under the cursor.
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _quadlex_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

commands=$("$CLI" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u)
[ -n "$commands" ] || fail "no commands in --help"
[ "$(complete_line quadlex-cli '' | grep -v '^--')" = "$commands" ] || fail "commands: $(complete_line quadlex-cli '' | tr '\n' ' ')"
for command in $commands; do
  # The options of its usage lines ("--daily[=YYYY-MM-DD]" is --daily and --daily=).
  "$CLI" "$command" --help | sed -n '/^Usage:/,/^$/p' | grep -oE -- '--[a-z-]+(\[=)?' \
    | sed 's/\[=$/=/' > "$tmp/used"
  sed 's/=$//' "$tmp/used" | grep -qx -- '--daily' && echo '--daily' >> "$tmp/used"
  { sort -u "$tmp/used"; echo '--help'; } | sort -u > "$tmp/want"
  complete_line quadlex-cli "$command" -- | sort -u > "$tmp/got"
  cmp -s "$tmp/want" "$tmp/got" || fail "$command: completes $(tr '\n' ' ' < "$tmp/got"), its usage names $(tr '\n' ' ' < "$tmp/want")"
done

[ "$(complete_line quadlex-cli squares --size '' | tr '\n' ' ')" = "3 4 5 " ] || fail "--size values"
complete_line quadlex-cli squares --dict '' | grep -qx large || fail "--dict does not offer the shipped lists"
[ "$(complete_line quadlex-cli words --dict = Fu)" = "Full.Dic" ] || fail "--dict=Fu: $(complete_line quadlex-cli words --dict = Fu)"
printf '[GenCase1]\r\nSize=3\r\n[Daily 2026-01-01]\nSize=4\n' > "$tmp/p.ini"
[ "$(complete_line quadlex-cli solve --puzzles "$tmp/p.ini" --name '')" = "$(printf 'Daily 2026-01-01\nGenCase1')" ] \
  || fail "--name: $(complete_line quadlex-cli solve --puzzles "$tmp/p.ini" --name '' | tr '\n' '|')"
[ -z "$(complete_line quadlex-cli solve --grid '')" ] || fail "--grid offers values"

finish completion_cli
