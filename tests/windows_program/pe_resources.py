#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Windows executable carries in its resources, as Windows reads it
(Debian's python3-pefile):
  pe_resources.py icons EXE          the sizes of its icon's images
  pe_resources.py icon EXE SIZE OUT  that icon's image of SIZE px, to OUT
  pe_resources.py version EXE        its version resource: LANGUAGE KEY=VALUE
                                     for each string, and the fixed versions
  pe_resources.py manifest EXE       its manifest
  pe_resources.py rcdata EXE         its raw data resources: NAME SHA256 each
Its icon is the first icon group, whatever its name or id: the one Windows
shows for the file.
"""
import hashlib
import struct
import sys

import pefile

RT_ICON = 3
RT_RCDATA = 10
RT_GROUP_ICON = 14
RT_MANIFEST = 24


def entries(pe, kind):
    """The resources of one kind: (name or id, language, data), in order."""
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if type_entry.id != kind:
            continue
        for name_entry in type_entry.directory.entries:
            for language_entry in name_entry.directory.entries:
                data = language_entry.data.struct
                yield (name_entry.id if name_entry.id is not None else str(name_entry.name),
                       language_entry.id, pe.get_data(data.OffsetToData, data.Size))


def icon_images(pe):
    """The first icon group's images, by name or id: {size: bytes}. (An entry's width 0 is 256.)"""
    images = {image_id: data for image_id, _, data in entries(pe, RT_ICON)}
    _, _, group = next(entries(pe, RT_GROUP_ICON))
    _, _, count = struct.unpack_from('<HHH', group, 0)
    found = {}
    for index in range(count):
        width, _, _, _, _, _, _, image_id = struct.unpack_from('<BBBBHHIH', group, 6 + 14 * index)
        found[width or 256] = images[image_id]
    return found


def main():
    command, path = sys.argv[1], sys.argv[2]
    pe = pefile.PE(path)
    if command == 'icons':
        print(*sorted(icon_images(pe)))
    elif command == 'icon':
        with open(sys.argv[4], 'wb') as out:
            out.write(icon_images(pe)[int(sys.argv[3])])
    elif command == 'version':
        for info in getattr(pe, 'FileInfo', []):
            for entry in info:
                for table in getattr(entry, 'StringTable', []):
                    for key, value in table.entries.items():
                        print(table.LangID.decode().lower(), f'{key.decode()}={value.decode()}')
        fixed = pe.VS_FIXEDFILEINFO[0]
        print('FileVersion', '.'.join(str(part) for part in (
            fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
            fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)))
    elif command == 'manifest':
        for _, _, data in entries(pe, RT_MANIFEST):
            sys.stdout.write(data.decode('utf-8'))
    elif command == 'rcdata':
        for name, _, data in entries(pe, RT_RCDATA):
            print(name, hashlib.sha256(data).hexdigest())
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
