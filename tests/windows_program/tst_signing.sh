#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Windows build's files, of the 64-bit program or the 32-bit one, signed as
# ./setup.sh windows signs them when given a certificate and its key: here a
# throwaway self-signed one, made for the test, in a clone of the sources.
# Every signature verifies: tolvik.exe's, the uninstaller's inside the
# installer, the installer's. Removing tolvik.exe's signature gives this
# build's unsigned tolvik.exe to the bit, the one the unsigned SHA256SUMS
# lists; the signed zip and installer hold the unsigned ones' files to the
# bit, but for the program, which is signed, and the installer's uninstaller.
# usage: tst_signing.sh SOURCE_DIR BUILD_DIR x64|x86
set -uo pipefail

source_dir=$1
build=$2
# shellcheck source=../support/checks.sh
. "$source_dir/tests/support/checks.sh"
# shellcheck source=architecture.sh
. "$source_dir/tests/windows_program/architecture.sh" "$3" || exit 1
# shellcheck source=../support/build_elsewhere.sh
. "$source_dir/tests/support/build_elsewhere.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
installer=tolvik-$TOLVIK_VERSION-windows-$architecture.exe
zip=tolvik-$TOLVIK_VERSION-windows-$architecture.zip

# The unsigned packages of this build.
unsigned=$work/unsigned
(cd "$build" && cpack -G "NSIS;ZIP" -B "$unsigned" >"$work/unsigned.log" 2>&1) || {
    cat "$work/unsigned.log"
    echo "FAIL!  : cpack made no unsigned packages"
    exit 1
}

# A certificate and its key, as a maintainer would give them.
openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Tolvik test signer" \
    -keyout "$work/key.pem" -out "$work/certificate.pem" >"$work/openssl.log" 2>&1 || {
    cat "$work/openssl.log"
    echo "FAIL!  : no throwaway certificate"
    exit 1
}

# The signed files, built as ./setup.sh windows builds them.
clone=$work/signed-build-of-tolvik
clone_working_tree "$source_dir" "$clone" || exit 1
(
    cd "$clone" &&
        export TOLVIK_SIGN_CERTIFICATE=$work/certificate.pem TOLVIK_SIGN_KEY=$work/key.pem &&
        cmake --preset "$preset" -DBUILD_TESTING=OFF >"$work/signed.log" 2>&1 &&
        cmake --build --preset "$preset" >>"$work/signed.log" 2>&1 &&
        cpack --preset "$preset" >>"$work/signed.log" 2>&1
) || {
    tail -n 30 "$work/signed.log"
    echo "FAIL!  : the signed files were not built"
    exit 1
}
signed=$clone/$build_folder/release

verifies() { osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verify.log" 2>&1; }
unsigned_copy() { osslsigncode remove-signature -in "$1" -out "$2" >"$work/remove.log" 2>&1; }
mkdir -p "$work/signed-installer" "$work/unsigned-installer" "$work/signed-zip" "$work/unsigned-zip"
7zz x -y -o"$work/signed-installer" "$signed/$installer" >/dev/null
7zz x -y -o"$work/unsigned-installer" "$unsigned/$installer" >/dev/null
unzip -q "$signed/$zip" -d "$work/signed-zip"
unzip -q "$unsigned/$zip" -d "$work/unsigned-zip"
for file in "$signed/tolvik.exe" "$work/signed-installer/Uninstall.exe" "$signed/$installer"; do
    check "signed and verified: ${file#"$work"/}" yes "$(verifies "$file" && echo yes || { cat "$work/verify.log"; echo no; })"
done
check "the unsigned files are not signed" no "$(verifies "$build/release/tolvik.exe" && echo yes || echo no)"
check "SHA256SUMS over the signed files" yes "$(cd "$signed" && sha256sum --check --strict --quiet SHA256SUMS && echo yes || echo no)"

# Without its signature, the program is the unsigned one to the bit.
unsigned_copy "$signed/tolvik.exe" "$work/tolvik.exe"
same_bits "tolvik.exe, its signature removed: the unsigned build's" "$work/tolvik.exe" "$build/release/tolvik.exe"

# The packages: the same files, the program signed. (The unsigned installer
# writes its uninstaller as it installs: it holds none to compare.)
packed_the_same() { # packed_the_same WHAT SIGNED_FOLDER UNSIGNED_FOLDER
    local file
    check "$1: the same files as unsigned" "$(cd "$3" && find . -type f ! -name Uninstall.exe | sort)" \
        "$(cd "$2" && find . -type f ! -name Uninstall.exe | sort)"
    while IFS= read -r file; do
        if [ "${file##*/}" = tolvik.exe ]; then
            check "$1: ${file#./} signed" yes "$(verifies "$2/$file" && echo yes || echo no)"
            unsigned_copy "$2/$file" "$work/packed.exe"
            same_bits "$1: ${file#./}, its signature removed" "$work/packed.exe" "$build/release/tolvik.exe"
        else
            same_bits "$1: ${file#./}" "$2/$file" "$3/$file"
        fi
    done < <(cd "$3" && find . -type f ! -name Uninstall.exe | sort)
}
packed_the_same "the zip" "$work/signed-zip" "$work/unsigned-zip"
packed_the_same "the installer" "$work/signed-installer" "$work/unsigned-installer"

finish
