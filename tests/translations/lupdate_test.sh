#!/usr/bin/env bash
# lupdate, run over the sources into copies of the committed .ts files, finds no text that they
# lack: every text of the program is in the translations. Fails naming each one left out.
# Usage: lupdate_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source"
copies=()
for ts in translations/ostrana_*.ts; do
  cp "$ts" "$scratch/"
  copies+=("$scratch/$(basename "$ts")")
done
[ ${#copies[@]} -eq 8 ] || { echo "expected 8 .ts files, found ${#copies[@]}"; exit 1; }
"$lupdate" -locations none -no-obsolete -silent window cli common printing/qt program movements/texts.cpp \
  -ts "${copies[@]}"
# Each message as "context | source", before and after.
messages() {
  python3 -c '
import sys, xml.etree.ElementTree as ET
for c in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in c.iter("message"):
        print(c.findtext("name") + " | " + m.findtext("source").replace("\n", "\\n"))
' "$1" | sort -u
}
status=0
for ts in translations/ostrana_*.ts; do
  missing=$(comm -13 <(messages "$ts") <(messages "$scratch/$(basename "$ts")"))
  if [ -n "$missing" ]; then
    echo "$ts lacks these texts (run: cmake --build BUILD --target update_translations):"
    echo "$missing"
    status=1
  fi
done
exit $status
