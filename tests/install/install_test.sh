#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop and a packager rely on: every
# file in its place, the desktop entry and the AppStream metadata valid and pointing at each other,
# the icon well-formed vector art, the manual page rendering without a warning and describing
# every option, the installed program running away from the build tree with its desktop and
# printers parts beside it, and one version throughout.
#
# install_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION APP_ID BINDIR DATADIR MANDIR LIBDIR
set -uo pipefail

if [ $# -ne 9 ]; then
  echo "usage: $0 CMAKE BUILD_DIR SOURCE_DIR VERSION APP_ID BINDIR DATADIR MANDIR LIBDIR" >&2
  exit 2
fi
cmake=$1 build=$2 source=$3 version=$4 app_id=$5 bindir=$6 datadir=$7 mandir=$8 libdir=$9

# A root of its own, with the program under usr as a distribution has it.
root=$(mktemp -d "${TMPDIR:-/tmp}/ostrana-install.XXXXXX") || exit 1
prefix=$root/usr
# cmake --install rewrites the build's manifest, which uninstalling a real install relies on:
# keep the one there and put it back afterwards.
manifest=$build/install_manifest.txt
saved=$root/saved_manifest
if [ -e "$manifest" ]; then
  cp -p -- "$manifest" "$saved" || exit 1
fi
restore() {
  if [ -e "$saved" ]; then
    cp -p -- "$saved" "$manifest"
  else
    rm -f -- "$manifest"
  fi
  rm -rf -- "$root"
}
trap restore EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a checker that must succeed and say nothing beyond its success line (matched by $1).
quiet_check() {
  local what=$1 success=$2
  shift 2
  local out
  if ! out=$("$@" 2>&1); then
    fail "$what: $* failed:"$'\n'"$out"
  elif grep -q -v -e "$success" -e '^[[:space:]]*$' <<<"$out"; then
    fail "$what: $* reported:"$'\n'"$out"
  fi
}

if ! log=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
  echo "FAIL: cmake --install $build --prefix $prefix:" >&2
  echo "$log" >&2
  exit 1
fi

program=$prefix/$bindir/ostrana
part=$prefix/$libdir/ostrana/desktop.so
printers=$prefix/$libdir/ostrana/printers.so
desktop=$prefix/$datadir/applications/$app_id.desktop
icon=$prefix/$datadir/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
manpage=$prefix/$mandir/man1/ostrana.1
license=$prefix/$datadir/doc/ostrana/LICENSE

# Everything in its place.
[ -x "$program" ] || fail "the program is not installed as $program"
[ -f "$part" ] || fail "the program's desktop part is not installed as $part"
[ -f "$printers" ] || fail "the program's printers part is not installed as $printers"
for f in "$desktop" "$icon" "$metainfo" "$manpage" "$license"; do
  [ -f "$f" ] || fail "$f is not installed"
done
# Every data file of the source tree is installed (a new one needs its install rule): a template
# (.in) with every placeholder filled in, any other file as it is; the desktop files are named
# after the desktop id.
while IFS= read -r -d '' f; do
  relative=${f#"$source/share/"}
  installed=${relative%.in}
  case $installed in
    CMakeLists.txt) continue ;;
    man/*) target=$prefix/$mandir/${installed#man/} ;;
    */ostrana.*) target=$prefix/$datadir/${installed%/ostrana.*}/$app_id.${installed##*/ostrana.} ;;
    *) target=$prefix/$datadir/$installed ;;
  esac
  if [ "$installed" != "$relative" ]; then
    if ! [ -f "$target" ] || grep -q '@[A-Z_]*@' "$target"; then
      fail "share/$relative is not installed, filled in, as ${target#"$prefix/"}"
    fi
  elif ! cmp -s "$f" "$target"; then
    fail "share/$relative is not installed as ${target#"$prefix/"}"
  fi
done < <(find "$source/share" -type f -print0)
# The manifest lists exactly the installed files, so that removing what it lists uninstalls.
if [ -f "$manifest" ]; then
  listed=$(sort "$manifest")
  installed=$(find "$prefix" -type f -o -type l | sort)
  if [ "$listed" != "$installed" ]; then
    fail "the install manifest does not list the installed files:"$'\n'"$(
      diff <(echo "$listed") <(echo "$installed")
    )"
  fi
else
  fail "cmake --install wrote no $manifest"
fi
# The installed program and its parts find every library they need.
for f in "$program" "$part" "$printers"; do
  if [ -e "$f" ] && command -v ldd >/dev/null; then
    missing=$(ldd "$f" 2>&1 | grep 'not found')
    [ -z "$missing" ] || fail "$f lacks libraries:"$'\n'"$missing"
  fi
done
if ! [ -f "$desktop" ] || ! [ -f "$icon" ] || ! [ -f "$metainfo" ] || ! [ -f "$manpage" ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi

# The desktop entry: valid, starting the installed program, naming the installed icon.
quiet_check "desktop entry" '^$' desktop-file-validate "$desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(entry Exec)
[ "${exec_line%% *}" = ostrana ] || fail "Exec=$exec_line does not start the program ostrana"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon=$(entry Icon) is not $app_id"
[ "$(entry Type)" = Application ] || fail "Type=$(entry Type) is not Application"
[ "$(entry Name)" = "Ostrana Printer" ] || fail "Name=$(entry Name) is not the program's title"
[ -n "$(entry Keywords)" ] || fail "the desktop entry has no Keywords"

# The AppStream metadata: valid on its own and within the installed tree (where the desktop entry
# it launches must be found), for this release, under the licence the repository carries.
quiet_check "metainfo" '^✔ Validation was successful' appstreamcli validate --no-net "$metainfo"
quiet_check "installed tree" '^✔ Validation was successful\|^[^ ]*\.metainfo\.xml$' \
  appstreamcli validate-tree --no-net "$root"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<name>Ostrana Printer</name>" "$metainfo" || fail "the metainfo's name is not the program's title"
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metainfo has no release $version"
grep -q '<project_license>MIT</project_license>' "$metainfo" ||
  fail "the metainfo's project licence is not MIT"
grep -q '^MIT License' "$source/LICENSE" || fail "LICENSE is not the MIT licence"
grep -q '<content_rating type="oars-1' "$metainfo" || fail "the metainfo has no content rating"

# The icon: well-formed SVG, drawn as vectors only.
if command -v xmllint >/dev/null; then
  quiet_check "icon" '^$' xmllint --noout "$icon"
else
  quiet_check "icon" '^$' python3 -c 'import sys, xml.etree.ElementTree as e; e.parse(sys.argv[1])' "$icon"
fi
grep -q '<svg[^>]*xmlns="http://www.w3.org/2000/svg"' "$icon" || fail "the icon is not an SVG document"
grep -q '<svg[^>]*viewBox="0 0 128 128"' "$icon" || fail "the icon has no square viewBox"
if grep -q -i -e '<image' -e 'data:' -e '\.png' "$icon"; then
  fail "the icon embeds or links a raster image"
fi

# The manual page: renders without a warning, and belongs to this version.
out=$(groff -t -man -Tutf8 -ww -z "$manpage" 2>&1)
[ -z "$out" ] || fail "groff warns on the manual page:"$'\n'"$out"
if command -v man >/dev/null; then
  out=$(MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
  [ -z "$out" ] || fail "man warns on the manual page:"$'\n'"$out"
fi
if command -v mandoc >/dev/null; then
  quiet_check "manual page" '^$' mandoc -Tlint -Wwarning "$manpage"
fi
grep -q "^\.TH OSTRANA 1 [^ ]* \"Ostrana $version\"" "$manpage" ||
  fail "the manual page's title line does not name Ostrana $version"
# It describes the window, the exit statuses, the fonts and every option the program lists.
rendered=$(groff -t -man -Tutf8 -P -cbou -rLL=200n "$manpage" 2>/dev/null)
for text in "THE WINDOW" "Print Set" "Print 1 Card" "Set Up Printer" "EXIT STATUS" "FONTS" \
  "fonts-liberation2"; do
  grep -q -F -e "$text" <<<"$rendered" || fail "the manual page does not mention $text"
done

# The installed program, away from the build tree: it tells its version, documents its options,
# and prints.
if [ -x "$program" ]; then
  out=$("$program" --version 2>&1)
  [ "$out" = "ostrana $version" ] || fail "ostrana --version says \"$out\", not \"ostrana $version\""
  if help=$("$program" --help 2>&1); then
    options=$(grep -o -e '--[a-z][a-z-]*' <<<"$help" | sort -u)
    [ -n "$options" ] || fail "ostrana --help lists no options:"$'\n'"$help"
    for option in $options; do
      grep -q -F -e "$option" <<<"$rendered" || fail "the manual page does not describe $option"
    done
    # The papers that --help offers, and the manual page in the same words.
    papers=$(sed -n 's/^ *--paper SIZE *\(.*\) (any case).*/\1/p' <<<"$help")
    [ -n "$papers" ] || fail "ostrana --help names no papers:"$'\n'"$help"
    grep -q -F -e "$papers, in any case" <<<"$rendered" ||
      fail "the manual page does not offer the papers $papers"
  else
    fail "ostrana --help failed:"$'\n'"$help"
  fi
  # A printer command loads the installed printers part: a missing one would be said instead of
  # the print server's answer.
  out=$(CUPS_SERVER=$root/no-cups.sock "$program" --list-printers 2>&1)
  if grep -q "cannot be reached" <<<"$out"; then
    fail "the installed program does not reach its printers part:"$'\n'"$out"
  fi
  cards=$root/cards.pdf
  if out=$("$program" mitchell 3 --section B --pdf "$cards" 2>&1); then
    if command -v pdfinfo >/dev/null; then
      pages=$(pdfinfo "$cards" 2>/dev/null | sed -n 's/^Pages: *//p')
      [ "$pages" = 3 ] || fail "the installed program printed ${pages:-no} pages for 3 tables"
    else
      [ -s "$cards" ] || fail "the installed program wrote no PDF"
    fi
  else
    fail "the installed program did not print a Mitchell set to PDF:"$'\n'"$out"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "installed and checked in $prefix"
