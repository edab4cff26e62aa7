#!/usr/bin/env bash
# The tariff package script: a .deb of the fixture, lintian-clean, unpacked into a
# temporary root and found there by the program through XDG_DATA_DIRS.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
repo=$(cd "$(dirname "$0")/../.." && pwd)
"$repo/tests/tariffs/fixture-2027.sh" "$E2E_DIR/2027.toml"
deb=$(TPCALC=$tpcalc "$repo/scripts/tariff-deb.sh" "$E2E_DIR/2027.toml" 1 "$E2E_DIR" 2>"$E2E_DIR/build.log") ||
    fail "the package was not built: $(cat "$E2E_DIR/build.log")"
[ "$(basename "$deb")" = tpcalc-tariff-2027_2027.01.01.1_all.deb ] || fail "the package is named $deb"
[ "$(dpkg-deb -f "$deb" Architecture)" = all ] || fail "not architecture-independent"
[ "$(dpkg-deb -f "$deb" Depends)" = tpcalc ] || fail "does not depend on tpcalc"
root=$E2E_DIR/root
dpkg-deb -x "$deb" "$root"
cmp -s "$root/usr/share/tpcalc/tariffs/2027.toml" "$E2E_DIR/2027.toml" || fail "the file is not in /usr/share/tpcalc/tariffs"
export XDG_DATA_HOME=$E2E_DIR/home XDG_DATA_DIRS=$root/usr/share
said=$(LANG=C "$tpcalc" --check-tariff) || fail "the installed set does not check: $said"
case "$said" in *"$root/usr/share/tpcalc/tariffs/2027.toml: "*"Тестовый тариф на 2027 год"*) ;;
    *) fail "the program does not see the packaged file:
$said" ;; esac
# A file that does not check is not packaged.
echo 'title = ' >"$E2E_DIR/bad.toml"
if TPCALC=$tpcalc "$repo/scripts/tariff-deb.sh" "$E2E_DIR/bad.toml" 1 "$E2E_DIR" 2>/dev/null; then fail "a bad file was packaged"; fi
if [ "${CI:-}" = true ] || command -v lintian >/dev/null; then
    command -v lintian >/dev/null || fail "lintian is not installed"
    lintian --pedantic --display-info "$deb" >"$E2E_DIR/lintian.log" 2>&1 || true
    grep -v 'running with root privileges' "$E2E_DIR/lintian.log" | grep -E '^[EW]: ' &&
        fail "lintian reports errors or warnings (above)"
    grep -E '^[IP]: ' "$E2E_DIR/lintian.log" | sed 's/^/lintian, informational: /' || true
else
    echo "SKIP: lintian not installed, package not checked"
fi
echo "PASS: the tariff package installs the file where every desk finds it"
