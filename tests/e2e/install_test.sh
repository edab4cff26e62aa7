#!/usr/bin/env bash
# Installs into a temporary prefix and builds the .deb, then checks that the
# desktop sees one consistent application: binary, entry, icons, metainfo.
# Usage: install_test.sh <path of the built tpcalc>
source "$(dirname "$0")/lib.sh"

build=$(dirname "$(realpath "$1")")
id=ru.talmir.tpcalc
prefix=$E2E_DIR/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
# The module of printing and PDF reading, loaded on first use from ../lib/tpcalc.
module=lib/tpcalc/libtpcalc_sheet.so
expected=(bin/tpcalc "$module" "$desktop" "$metainfo")
for size in 16 32 48 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done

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
for size in 16 32 48 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    read -r w h < <(od -An -j16 -N8 -tu1 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "$icon is ${w}x$h, expected ${size}x$size"
done

# The entry launches the installed binary with the installed icon, in Russian.
desktop-file-validate "$prefix/$desktop" || fail "desktop entry does not validate"
key() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
[ "$(key Exec)" = tpcalc ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)'"
[ "$(key 'Name\[ru\]')" = "Калькулятор технологического присоединения" ] || fail "Name[ru] is '$(key 'Name\[ru\]')'"
[ -n "$(key 'Comment\[ru\]')" ] || fail "no Comment[ru]"
[ "$(key Categories)" = "Office;Finance;" ] || fail "Categories is '$(key Categories)'"

# The metainfo names the same id and launches the same entry.
grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" \
    || fail "metainfo does not launch $id.desktop"
grep -q '<release version="1.0.0" date="2026-12-31"' "$prefix/$metainfo" || fail "metainfo lacks release 1.0.0"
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
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqpdf29 libjpeg62-turbo \
    fonts-liberation2; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = qt6-translations-l10n ] || fail "Recommends is not qt6-translations-l10n: $recommends"
[ "$(dpkg-deb -f "$deb" Package)" = tpcalc ] || fail "package is not named tpcalc"
echo "PASS: install and package"
