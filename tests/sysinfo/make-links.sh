#!/bin/sh
# The links the Windows file test follows under Wine, made as Unix links: Wine's
# CreateSymbolicLinkW makes none. A link at the file, and one at its ".bak" out of the folder.
set -eu
root=$1
rm -rf "$root"
mkdir -p "$root/gdzie-indziej"
printf 'stare\n' >"$root/gdzie-indziej/zestawy.txt"
printf 'notatki\n' >"$root/notatki.txt"
ln -s gdzie-indziej/zestawy.txt "$root/zestawy.txt"
ln -s ../notatki.txt "$root/gdzie-indziej/zestawy.txt.bak"
