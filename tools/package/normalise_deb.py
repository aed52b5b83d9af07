#!/usr/bin/python3
"""Gives each member of a Debian package's ar archive the mode 644.

Usage: normalise_deb.py PACKAGE.deb...
cpack takes the members' modes from the files it wrote them to, so the builder's umask would show in the
package (rw-rw-r-- under umask 002); their times and owners it already sets from SOURCE_DATE_EPOCH and root.
"""
import sys

HEADER = 60   # name 16, time 12, owner 6, group 6, mode 8, size 10, end mark 2
MODE = slice(40, 48)


def normalise(path):
    with open(path, 'r+b') as deb:
        assert deb.read(8) == b'!<arch>\n', f'{path} is not an ar archive'
        offset = 8
        while header := deb.read(HEADER):
            assert len(header) == HEADER and header[58:60] == b'`\n', f'{path}: broken member header at {offset}'
            deb.seek(offset + MODE.start)
            deb.write(b'100644'.ljust(MODE.stop - MODE.start))
            size = int(header[48:58])
            offset += HEADER + size + size % 2   # members start on even offsets
            deb.seek(offset)


if __name__ == '__main__':
    for path in sys.argv[1:]:
        normalise(path)
