#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signs a Windows executable in place with Authenticode (Debian's
# osslsigncode), SHA-256, named with the program's title and page: the
# certificate (PEM or DER, with its chain), its private key, where the key has
# a password the file that holds it, and where given an RFC 3161 time-stamp
# server, which keeps the signature valid after the certificate expires.
# usage: sign.sh --certificate FILE --key FILE [--password-file FILE]
#                [--timestamp URL] EXECUTABLE
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../res/program.facts
. "$here/res/program.facts"

options=()
while [ $# -gt 1 ]; do
    case "$1" in
    --certificate) options+=(-certs "$2") ;;
    --key) options+=(-key "$2") ;;
    --password-file) options+=(-readpass "$2") ;;
    --timestamp) options+=(-ts "$2") ;;
    *)
        echo "sign.sh: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift 2
done
file=${1:?usage: sign.sh --certificate FILE --key FILE [--password-file FILE] [--timestamp URL] EXECUTABLE}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
osslsigncode sign "${options[@]}" -h sha256 -n "$TOLVIK_TITLE" -i "$TOLVIK_HOMEPAGE" \
    -in "$file" -out "$work/signed" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
cat "$work/signed" >"$file"
