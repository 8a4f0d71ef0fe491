#!/bin/sh
# validate.sh KIND FILE...: runs the desktop's own checker on the installed desktop files and man
# pages. Any message fails, warnings included. Exit 77 (skipped) when the checker is missing.
set -u
kind="$1"; shift
case "$kind" in
  desktop)  tool=desktop-file-validate ;;
  metainfo) tool=appstreamcli ;;
  man)      tool=groff ;;
  *) echo "validate.sh: unknown kind '$kind'" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "$tool is not installed (scripts/deps.sh installs it): skipped"
  exit 77
fi
status=0
for f in "$@"; do
  case "$kind" in
    desktop)  out=$(desktop-file-validate "$f" 2>&1) ;;
    # --no-net: the test must not depend on the addresses it finds being reachable.
    metainfo) out=$(appstreamcli validate --no-net --no-color "$f" 2>&1) ;;
    man)      out=$(groff -man -ww -z "$f" 2>&1) ;;
  esac
  rc=$?
  # appstreamcli always ends with its verdict; only its findings count.
  out=$(printf '%s\n' "$out" | grep -v '^✔ Validation was successful')
  if [ "$rc" -ne 0 ] || [ -n "$out" ]; then
    echo "FAIL: $tool on $f:" >&2
    [ -n "$out" ] && echo "$out" >&2
    status=1
  else
    echo "$f: valid"
  fi
done
exit "$status"
