#!/bin/sh
# Prints the sample cards (a 7-table Howell set of 13 rounds and a Mitchell card for section
# "ABC", each on A4 and on US Letter) from the command line into PDF files, and renders one
# Howell card and the Mitchell card of each size to PNG for looking at.
#
# Usage: scripts/render-sample-cards.sh OUTPUT_DIR [PATH-TO-OSTRANA]
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 OUTPUT_DIR [PATH-TO-OSTRANA]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
program=${2:-$root/build/release/program/ostrana}
[ -x "$program" ] || { echo "no program at $program (make build)" >&2; exit 1; }
command -v pdftoppm >/dev/null || { echo "pdftoppm is missing (poppler-utils)" >&2; exit 1; }
mkdir -p "$out"

for size in a4 letter; do
  "$program" howell 7 --rounds 13 --paper "$size" --pdf "$out/howell-7-tables-$size.pdf"
  "$program" mitchell 2 --section ABC --single --paper "$size" --pdf "$out/mitchell-abc-$size.pdf"
  # Table 7 of the Howell set: 13 rounds, a two-way move on every side.
  pdftoppm -r 50 -f 7 -l 7 -singlefile -png "$out/howell-7-tables-$size.pdf" \
    "$out/howell-7-tables-table-7-$size"
  pdftoppm -r 50 -singlefile -png "$out/mitchell-abc-$size.pdf" "$out/mitchell-abc-$size"
done
ls "$out"/*.png
