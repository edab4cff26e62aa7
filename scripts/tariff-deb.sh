#!/usr/bin/env bash
# Builds a small architecture-independent Debian package of a tariff file, to give every
# desk the same file: it installs it into /usr/share/tpcalc/tariffs/ and depends on
# tpcalc. The file is checked first as the program reads it.
# Usage: scripts/tariff-deb.sh FILE.toml [REVISION [OUTPUT-FOLDER]]
#   REVISION: 1 by default; a corrected file of the same valid_from takes the next one.
# The package is tpcalc-tariff-NAME_VALIDFROM.REVISION_all.deb (NAME: the file's name
# without .toml); TPCALC names the program to check with (default: tpcalc on the PATH),
# TARIFF_MAINTAINER the package's maintainer.
set -euo pipefail
file=${1:?usage: $0 FILE.toml [REVISION [OUTPUT-FOLDER]]}
revision=${2:-1}
out=${3:-.}
tpcalc=${TPCALC:-tpcalc}
maintainer=${TARIFF_MAINTAINER:-tpcalc developers <tpcalc@talmir.ru>}

[ -f "$file" ] || { echo "$0: $file: no such file" >&2; exit 1; }
case "$file" in *.toml) ;; *) echo "$0: $file: a tariff file ends in .toml" >&2; exit 1 ;; esac
case "$revision" in '' | *[!0-9]*) echo "$0: the revision is a whole number: $revision" >&2; exit 1 ;; esac
# Problems stop it; warnings are shown and left to the administrator.
"$tpcalc" --check-tariff "$file" >&2 || { echo "$0: $file does not check; nothing built" >&2; exit 1; }

name=$(basename "$file" .toml)
# A Debian package name: lower-case letters, digits, '+', '-' and '.'.
slug=$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]' | tr -c 'a-z0-9+.\n-' '-' | sed 's/^[^a-z0-9]*//')
[ -n "$slug" ] || { echo "$0: $file: its name gives no package name" >&2; exit 1; }
package=tpcalc-tariff-$slug
from=$(sed -n 's/^valid_from *= *\([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\).*/\1/p' "$file" | head -n1)
[ -n "$from" ] || { echo "$0: $file: no valid_from line" >&2; exit 1; }
version=$(echo "$from" | tr - .).$revision
title=$(sed -n 's/^title *= *"\(.*\)".*/\1/p' "$file" | head -n1)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
umask 022
mkdir -p "$root/DEBIAN" "$root/usr/share/tpcalc/tariffs" "$root/usr/share/doc/$package"
install -m 0644 "$file" "$root/usr/share/tpcalc/tariffs/$name.toml"
cat >"$root/usr/share/doc/$package/copyright" <<COPYRIGHT
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: $package
Comment: The tariff file of tpcalc, as approved by the regulator's decision it names.

Files: *
Copyright: $(date -u +%Y) АО ТАЛМИР
License: proprietary
 The rates are those of the decision the file names; the file is for the
 desks of АО ТАЛМИР.
COPYRIGHT
cat >"$root/usr/share/doc/$package/changelog" <<CHANGELOG
$package ($version) unstable; urgency=medium

  * The tariff "$title", valid from $from.

 -- $maintainer  $(date -u -R)
CHANGELOG
gzip -9n "$root/usr/share/doc/$package/changelog"
cat >"$root/DEBIAN/control" <<CONTROL
Package: $package
Version: $version
Architecture: all
Maintainer: $maintainer
Depends: tpcalc
Section: misc
Priority: optional
Description: tariff for tpcalc valid from $from
 The tariff file $name.toml of the grid connection charge calculator, installed
 for every desk into /usr/share/tpcalc/tariffs/. The program takes it on the
 day it comes into force.
CONTROL
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k2 >DEBIAN/md5sums)
mkdir -p "$out"
deb=$out/${package}_${version}_all.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
