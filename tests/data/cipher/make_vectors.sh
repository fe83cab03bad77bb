#!/bin/sh
# Re-creates the encrypted payloads (*.b64) from the plain texts next to them,
# in the layout the service sends: `openssl enc` salted format, MD5 key
# derivation, one iteration, base64 on one line. The salt is random, so every
# run gives different but equivalent payloads.
#
# Passphrases (test-only values):
#   all payloads            "vantel-test-passphrase"
#   passphrase-low-byte     the bytes 63 6c e9 2d 41 ("cl\xe9-A"), which is what
#                           the passphrase "clé-Ł" becomes when each UTF-16
#                           unit is cut to its low 8 bits (U+0141 -> 0x41)
#
# Sizes: inline.json (6100 bytes) gives 8172 characters, the longest payload
# below the 8192-character worker threshold; worker.json (6120 bytes) gives
# exactly 8192.
set -eu
cd "$(dirname "$0")"

enc() { # enc <plain file> <payload file> <openssl -pass argument>
    /usr/bin/openssl enc -aes-256-cbc -md md5 -salt -base64 -A -pass "$3" -in "$1" -out "$2" 2>/dev/null
}

for f in small null malformed-utf8 inline worker books; do
    enc "$f.json" "$f.b64" pass:vantel-test-passphrase
done
enc not-json.txt not-json.b64 pass:vantel-test-passphrase

# One block whose last plain byte is 0, encrypted without padding: always an
# invalid PKCS7 tail on decryption.
printf 'padding-is-bad!\000' > bad-padding.bin
/usr/bin/openssl enc -aes-256-cbc -md md5 -salt -base64 -A -nopad \
    -pass pass:vantel-test-passphrase -in bad-padding.bin -out bad-padding.b64 2>/dev/null
rm bad-padding.bin

pass_file=$(mktemp)
trap 'rm -f "$pass_file"' EXIT
printf 'cl\351-A' > "$pass_file"
enc passphrase-low-byte.json passphrase-low-byte.b64 "file:$pass_file"

wc -c inline.b64 worker.b64
