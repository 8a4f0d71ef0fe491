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
    # --no-net: the test must not depend on the addresses it finds being reachable. The YAML
    # report is plain ASCII in any locale (the text one's verdict starts with a glyph that a C
    # locale prints as "?").
    metainfo) out=$(appstreamcli validate --pedantic --no-net --format yaml "$f" 2>&1) ;;
    man)      out=$(groff -man -ww -z "$f" 2>&1) ;;
  esac
  rc=$?
  if [ "$kind" = metainfo ]; then
    # Every finding counts, pedantic ones too, but one: the upper-case letter in the component
    # ID, which stays because renaming the ID would orphan installed copies.
    printf '%s\n' "$out" | grep -q '^Passed: yes$' || rc=1
    printf '%s\n' "$out" | grep -E '^- tag: ' | grep -qv ': cid-contains-uppercase-letter$' || out=
  fi
  if [ "$rc" -ne 0 ] || [ -n "$out" ]; then
    echo "FAIL: $tool on $f:" >&2
    [ -n "$out" ] && echo "$out" >&2
    status=1
  else
    echo "$f: valid"
  fi
done
exit "$status"
