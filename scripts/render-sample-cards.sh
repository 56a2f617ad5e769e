#!/bin/sh
# Prints the sample cards (a 7-table Howell set of 13 rounds and a Mitchell card for section
# "ABC", each on A4 and on US Letter) through the real Qt printer into PDF files, and renders one
# Howell card and the Mitchell card of each size to PNG for looking at.
#
# Usage: scripts/render-sample-cards.sh OUTPUT_DIR [BUILD_DIR]
# BUILD_DIR (default build/asan) must hold a built tests/printing/card_pdf_test.
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 OUTPUT_DIR [BUILD_DIR]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
build=${2:-$root/build/asan}
program=$build/tests/printing/card_pdf_test
if [ ! -x "$program" ]; then
  echo "$program is not built: cmake --build $build --target card_pdf_test" >&2
  exit 1
fi
for tool in pdftoppm pdfinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (poppler-utils)" >&2; exit 1; }
done

mkdir -p "$out"
out=$(cd "$out" && pwd)

OSTRANA_CARD_SAMPLES=$out QT_QPA_PLATFORM=offscreen \
  "$program" --gtest_filter=CardPdfTest.SampleCardsPrintWholeOnA4AndLetter >"$out/print.log" 2>&1 ||
  { cat "$out/print.log" >&2; exit 1; }

for size in a4 letter; do
  # Table 7 of the Howell set: 13 rounds, a two-way move on every side.
  pdftoppm -r 50 -f 7 -l 7 -singlefile -png "$out/howell-7-tables-$size.pdf" \
    "$out/howell-7-tables-table-7-$size"
  pdftoppm -r 50 -singlefile -png "$out/mitchell-abc-$size.pdf" "$out/mitchell-abc-$size"
done
ls "$out"/*.png
