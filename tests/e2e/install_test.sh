#!/usr/bin/env bash
# Installs into a temporary prefix and builds the .deb, then checks that the
# desktop sees one consistent application: binary, entry, icons, metainfo; that the
# manual pages and the Debian documents are there; and that lintian finds nothing to warn
# of in the package.
# Usage: install_test.sh <path of the built tpcalc>
source "$(dirname "$0")/lib.sh"

build=$(dirname "$(realpath "$1")")
id=ru.talmir.tpcalc
prefix=$E2E_DIR/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
# The module of printing and PDF reading, loaded on first use from ../lib/tpcalc/modules.
module=lib/tpcalc/modules/libtpcalc_sheet.so
expected=(bin/tpcalc "$module" "$desktop" "$metainfo" share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/tpcalc.1.gz share/man/ru/man1/tpcalc.1.gz
    share/doc/tpcalc/copyright share/doc/tpcalc/changelog.gz)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done

# Nothing missing, nothing unexpected.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) \
    || fail "installed files differ from the expected list (< expected, > installed)"
[ -x "$prefix/bin/tpcalc" ] || fail "bin/tpcalc is not executable"
for binary in bin/tpcalc "$module"; do
    if ldd "$prefix/$binary" | grep -q 'not found'; then
        fail "installed $binary has unresolved libraries: $(ldd "$prefix/$binary" | grep 'not found')"
    fi
done
# Start-up links neither printing nor the PDF reader.
if ldd "$prefix/bin/tpcalc" | grep -Eq 'libQt6PrintSupport|libqpdf'; then
    fail "bin/tpcalc links what only the module needs: $(ldd "$prefix/bin/tpcalc" | grep -E 'PrintSupport|qpdf')"
fi

# Each icon is a PNG of the size its folder names (width and height from IHDR).
for size in "${sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    read -r w h < <(od -An -j16 -N8 -tu1 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "$icon is ${w}x$h, expected ${size}x$size"
done

# The entry launches the installed binary with the installed icon, in Russian.
desktop-file-validate "$prefix/$desktop" || fail "desktop entry does not validate"
key() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
# A file manager offers it under "Open with" for a PDF and passes the one file.
[ "$(key Exec)" = "tpcalc %f" ] || fail "Exec is '$(key Exec)'"
[ "$(key MimeType)" = "application/pdf;" ] || fail "MimeType is '$(key MimeType)'"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)'"
[ "$(key 'Name\[ru\]')" = "Калькулятор технологического присоединения" ] || fail "Name[ru] is '$(key 'Name\[ru\]')'"
[ -n "$(key 'Comment\[ru\]')" ] || fail "no Comment[ru]"
[ "$(key Categories)" = "Office;Finance;" ] || fail "Categories is '$(key Categories)'"

# The metainfo names the same id and launches the same entry.
grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" \
    || fail "metainfo does not launch $id.desktop"
# One version everywhere: the program's, the changelog's newest entry, the metainfo's newest
# release, the manual pages'.
# (A program that does not know --version shows its window instead: it is ended unheard.)
version=$(timeout 10 env QT_QPA_PLATFORM=offscreen "$prefix/bin/tpcalc" --version 2>/dev/null \
    | grep -o '[0-9][0-9.]*' | head -n1 || true)
changelog=$(zcat "$prefix/share/doc/tpcalc/changelog.gz" | sed -n '1s/^tpcalc (\([^)]*\)).*/\1/p')
[ -n "$changelog" ] || fail "the changelog does not start with a tpcalc entry"
[ -z "$version" ] || [ "$version" = "$changelog" ] || fail "tpcalc --version says $version, the changelog $changelog"
grep -q "<release version=\"$changelog\"" "$prefix/$metainfo" || fail "metainfo lacks release $changelog"
for page in share/man/man1/tpcalc.1.gz share/man/ru/man1/tpcalc.1.gz; do
    zcat "$prefix/$page" | head -n1 | grep -q "\"tpcalc $changelog\"" || fail "$page is not of version $changelog"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page has errors: $warnings"
done
# The scalable icon is an SVG drawing of the same square.
grep -q '<svg [^>]*viewBox="0 0 256 256"' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon has no 256 x 256 view box"
if command -v appstreamcli >/dev/null; then
    # Even hints count: a missing content rating is only an "info".
    if ! appstreamcli validate --no-net --pedantic "$prefix/$metainfo" >"$E2E_DIR/appstream.log" 2>&1 \
        || grep -q '^[EWIP]: ' "$E2E_DIR/appstream.log"; then
        fail "metainfo does not validate cleanly: $(cat "$E2E_DIR/appstream.log")"
    fi
else
    echo "SKIP: appstreamcli not installed, metainfo not validated"
fi

# The package holds the same files under /usr and depends on what the binary links.
cpack --config "$build/CPackConfig.cmake" -B "$E2E_DIR/deb" >"$E2E_DIR/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$E2E_DIR/cpack.log")"
deb=$(find "$E2E_DIR/deb" -maxdepth 1 -name 'tpcalc_*.deb')
[ -n "$deb" ] || fail "no .deb in $E2E_DIR/deb"
diff <(printf 'usr/%s\n' "${expected[@]}" | sort) \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort) \
    || fail ".deb files differ from the installed ones"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqpdf29 libnettle8 \
    fonts-liberation2 libharfbuzz-subset0; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = qt6-translations-l10n ] || fail "Recommends is not qt6-translations-l10n: $recommends"
[ "$(dpkg-deb -f "$deb" Package)" = tpcalc ] || fail "package is not named tpcalc"
[ "$(dpkg-deb -f "$deb" Version)" = "$changelog" ] || fail "the package's version is not the changelog's $changelog"

# lintian: no error and no warning (informational tags are listed, not failed on).
if [ "${CI:-}" = true ] || command -v lintian >/dev/null; then
    command -v lintian >/dev/null || fail "lintian is not installed"
    lintian --pedantic --display-info "$deb" >"$E2E_DIR/lintian.log" 2>&1 || true
    grep -v 'running with root privileges' "$E2E_DIR/lintian.log" | grep -E '^[EW]: ' \
        && fail "lintian reports errors or warnings (above)"
    grep -E '^[IP]: ' "$E2E_DIR/lintian.log" | sed 's/^/lintian, informational: /' || true
else
    echo "SKIP: lintian not installed, package not checked"
fi
echo "PASS: install and package"
