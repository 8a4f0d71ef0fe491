#!/bin/sh
# quadlex-cli links no Qt and loads none: every command but export runs with a Qt platform that
# doesn't exist, and the dynamic loader's own log (LD_DEBUG=libs) names no Qt library. Export,
# where it is built, does load Qt: proof that the log would show it.
# Usage: no_qt_cli_test.sh QUADLEX_CLI
. "$(dirname "$0")/common.sh"
DATA="$(cd "$(dirname "$0")/../../data" && pwd)"

ldd "$CLI" > "$tmp/ldd" || fail "ldd $CLI"
grep -i 'libQt' "$tmp/ldd" && fail "quadlex-cli links Qt"

printf 'tub era any tea urn bay\n' > "$tmp/tub.txt"
printf '[Tub]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n' > "$tmp/p.ini"
# Runs quadlex-cli with the loader's log on; fails when its status is not the one given or the
# log names a Qt library.
without_qt() {
  want=$1; shift
  QT_QPA_PLATFORM=no-such-platform LD_DEBUG=libs "$CLI" "$@" > "$tmp/out" 2> "$tmp/err"
  rc=$?
  [ "$rc" -eq "$want" ] || fail "$*: status $rc, not $want: $(grep -v '^ *[0-9]*:' "$tmp/err" | head -n 3)"
  grep -q 'calling init:' "$tmp/err" || fail "$*: no loader log, so nothing was checked"
  grep -i 'init:.*libQt' "$tmp/err" && fail "$*: loaded Qt"
  return 0
}
without_qt 0 --version
without_qt 0 --help
without_qt 0 make-dic "$tmp/tub.txt" "$tmp/tub.dic"
without_qt 0 words --dict "$tmp/tub.dic" --size 3
without_qt 0 check --dict "$tmp/tub.txt" tub
without_qt 0 solve --dict "$tmp/tub.txt" --size 3 --grid ..B...... --letters AAENRTUY
without_qt 0 solve --dict "$tmp/tub.txt" --puzzles "$tmp/p.ini" --name Tub --json
without_qt 0 count --dict "$tmp/tub.txt" --size 3 --grid ......... --letters TUBERAANY --threads 2
without_qt 0 squares --dict "$tmp/tub.txt" --size 3 --list
without_qt 0 generate --dict "$DATA/General.Dic" --size 4 --seed 3 --one-solution
without_qt 0 puzzles "$tmp/p.ini"
WNSEARCHDIR="$tmp/none" without_qt 2 define tuber
without_qt 0 export --help

if [ -x "$(dirname "$CLI")/quadlex-cli-export" ]; then
  env -u QT_QPA_PLATFORM LD_DEBUG=libs "$CLI" export --size 3 --grid ..B...... --letters AAENRTUY \
    --out "$tmp/a.svg" > "$tmp/out" 2> "$tmp/err" || fail "export: $(grep -v '^ *[0-9]*:' "$tmp/err" | head -n 3)"
  grep -qi 'init:.*libQt6Gui' "$tmp/err" || fail "the loader's log of export names no Qt: the check sees nothing"
fi

finish no_qt_cli
