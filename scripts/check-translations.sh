#!/usr/bin/env bash
# Checks that every translation in translations/ is current and complete, so that a new or changed
# text cannot land untranslated: lupdate run over a copy must change nothing (the committed file has
# every message of the source and no other), and no message may be unfinished, vanished or obsolete.
# Usage: scripts/check-translations.sh [LUPDATE]   (default: Qt 6's lupdate)
# To bring the files up to date: cmake --build <build dir> --target update_translations
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${1:-}
if [ -z "$lupdate" ]; then
  if [ -x /usr/lib/qt6/bin/lupdate ]; then
    lupdate=/usr/lib/qt6/bin/lupdate
  else
    lupdate=$(command -v lupdate6 || command -v lupdate || true)
  fi
fi
[ -n "$lupdate" ] && [ -x "$lupdate" ] || { echo "no lupdate (Debian package qt6-l10n-tools)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same sources, in the same order and with the same options, as the update_translations target.
mapfile -t sources < <(find src \( -name '*.cpp' -o -name '*.h' \) -type f | LC_ALL=C sort)

status=0
for language in en de fr es pt_BR; do
  ts=translations/harvolt_$language.ts
  if [ ! -f "$ts" ]; then
    echo "$ts: missing" >&2
    status=1
    continue
  fi
  options=(-silent -locations none -no-obsolete -I src)
  # English is the source's language: its file holds the plural forms only.
  [ "$language" = en ] && options+=(-pluralonly)
  cp "$ts" "$work/"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$work/harvolt_$language.ts" >/dev/null
  if ! diff -u "$ts" "$work/harvolt_$language.ts" >"$work/$language.diff"; then
    echo "$ts: not current with the source; lupdate would change it:" >&2
    head -n 60 "$work/$language.diff" >&2
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  gone=$(grep -cE 'type="(vanished|obsolete)"' "$ts" || true)
  messages=$(grep -c '<message' "$ts" || true)
  if [ "$unfinished" -gt 0 ] || [ "$gone" -gt 0 ]; then
    echo "$ts: $unfinished of $messages messages unfinished, $gone vanished or obsolete" >&2
    status=1
  else
    echo "$ts: $messages messages, all translated"
  fi
done
exit $status
