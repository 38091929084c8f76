#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the bill of materials of a release as an SPDX 2.3 JSON document.

usage: sbom.py windows --compiler CXX [common options]
       sbom.py debian [common options]
common options: --facts res/program.facts --font FONT.ttf --boost-header boost/version.hpp
                --program PROGRAM --name DOCUMENT_NAME --output FILE [--default-time SECONDS]

The program's components and their versions come from the build: the Debian
packages that hold what it links (found by their files: on Windows, the C and
C++ run-time libraries the cross-compiler links in), Boost's version header
and the font's own name table. The document's time is SOURCE_DATE_EPOCH's (else
--default-time) and its namespace is made from the program's checksum, so the
same build writes the same document.
"""
import argparse
import datetime
import hashlib
import json
import os
import re
import struct
import subprocess
import sys
import urllib.parse


def read_facts(path):
    facts = {}
    with open(path, encoding='utf-8') as file:
        for line in file:
            match = re.match(r"^(TOLVIK_[A-Z_]+)=(.*)$", line.rstrip('\n'))
            if match:
                facts[match.group(1)] = re.sub(r"^'(.*)'$", r'\1', match.group(2))
    return facts


def sha256(path):
    with open(path, 'rb') as file:
        return hashlib.sha256(file.read()).hexdigest()


def debian_package_of(path):
    """The installed Debian package that holds `path`: (name, version, source name, source version)."""
    # dpkg knows a file by the path its package gives, with /usr or without.
    candidates = []
    for candidate in (path, os.path.realpath(path)):
        candidates += [candidate, candidate[len('/usr'):] if candidate.startswith('/usr/') else '/usr' + candidate]
    for candidate in candidates:
        search = subprocess.run(['dpkg-query', '--search', candidate], capture_output=True, text=True)
        if search.returncode == 0:
            break
    else:
        sys.exit(f'sbom.py: no installed Debian package holds {path}')
    # "PACKAGE[:ARCH][, PACKAGE...]: PATH"
    name = search.stdout.splitlines()[0].rsplit(': ', 1)[0].split(', ')[0]
    fields = subprocess.run(['dpkg-query', '--show', '--showformat',
                             '${binary:Package}\t${Version}\t${source:Package}\t${source:Version}', name],
                            check=True, capture_output=True, text=True).stdout.split('\t')
    return tuple(fields)


def purl(name, version, arch):
    with open('/etc/os-release', encoding='utf-8') as file:
        codename = re.search(r'^VERSION_CODENAME=(\S+)$', file.read(), re.MULTILINE).group(1)
    return f"pkg:deb/debian/{name}@{urllib.parse.quote(version, safe='')}?arch={arch}&distro={codename}"


def font_version(path):
    """The version a TrueType font states of itself (name table, name ID 5), without "Version "."""
    with open(path, 'rb') as file:
        data = file.read()
    tables = {}
    for index in range(struct.unpack('>H', data[4:6])[0]):
        tag, _, offset, length = struct.unpack('>4sIII', data[12 + 16 * index:28 + 16 * index])
        tables[tag] = (offset, length)
    offset, _ = tables[b'name']
    _, count, strings = struct.unpack('>HHH', data[offset:offset + 6])
    for index in range(count):
        platform, _, _, name_id, length, start = struct.unpack(
            '>HHHHHH', data[offset + 6 + 12 * index:offset + 18 + 12 * index])
        if name_id == 5 and platform == 3:
            raw = data[offset + strings + start:offset + strings + start + length]
            return re.sub(r'^Version\s*', '', raw.decode('utf-16-be')).strip()
    sys.exit(f'{path}: the font states no version')


def boost_version(header):
    with open(header, encoding='utf-8') as file:
        match = re.search(r'#define BOOST_LIB_VERSION "([0-9_]+)"', file.read())
    return match.group(1).replace('_', '.')


def spdx_id(*parts):
    return 'SPDXRef-' + '-'.join(re.sub(r'[^A-Za-z0-9.-]+', '.', part).strip('.') for part in parts)


class Document:
    def __init__(self, name, namespace, created, creators):
        self.data = {
            'spdxVersion': 'SPDX-2.3',
            'dataLicense': 'CC0-1.0',
            'SPDXID': 'SPDXRef-DOCUMENT',
            'name': name,
            'documentNamespace': namespace,
            'creationInfo': {'created': created, 'creators': creators},
            'packages': [],
            'relationships': [],
        }

    def package(self, identifier, name, version, licence_declared, download='NOASSERTION', supplier=None,
                **extra):
        package = {'name': name, 'SPDXID': identifier, 'versionInfo': version, 'downloadLocation': download,
                   'filesAnalyzed': False, 'licenseConcluded': 'NOASSERTION', 'licenseDeclared': licence_declared,
                   'copyrightText': extra.pop('copyright', None) or 'NOASSERTION'}
        if supplier:
            package['supplier'] = supplier
        package.update(extra)
        self.data['packages'].append(package)
        return identifier

    def relate(self, element, relationship, related):
        self.data['relationships'].append(
            {'spdxElementId': element, 'relationshipType': relationship, 'relatedSpdxElement': related})

    def write(self, path):
        with open(path, 'w', encoding='utf-8') as file:
            json.dump(self.data, file, indent=2, ensure_ascii=False)
            file.write('\n')


def debian_package(document, path, relationship, parent, what):
    """Adds the Debian package that holds `path` (a file the build used), related to `parent`."""
    name, version, source, source_version = debian_package_of(path)
    identifier = spdx_id('Debian', name)
    if any(package['SPDXID'] == identifier for package in document.data['packages']):
        return identifier
    arch = subprocess.run(['dpkg-query', '--show', '--showformat', '${Architecture}', name], check=True,
                          capture_output=True, text=True).stdout
    document.package(identifier, name.split(':')[0], version, 'NOASSERTION', supplier='Organization: Debian',
                     sourceInfo=f"Debian's source package {source} {source_version}",
                     comment=what,
                     externalRefs=[{'referenceCategory': 'PACKAGE-MANAGER', 'referenceType': 'purl',
                                    'referenceLocator': purl(name.split(':')[0], version, arch)}])
    document.relate(parent, relationship, identifier)
    return identifier


def common_components(document, program, args):
    """What every build carries or compiles in: the forms' font and Boost's headers."""
    font = document.package(
        'SPDXRef-FreeSans', 'FreeSans', font_version(args.font),
        'GPL-3.0-or-later WITH Font-exception-2.0', download='https://www.gnu.org/software/freefont/',
        supplier='Organization: GNU FreeFont contributors',
        sourceInfo="GNU FreeFont's FreeSans, cut down to the characters of a Russian interface "
                   '(tools/subset-font.sh); carried in the program as a resource',
        primaryPackagePurpose='OTHER')
    document.relate(program, 'CONTAINS', font)
    boost = debian_package(document, args.boost_header, 'STATIC_LINK', program,
                           "Boost's headers; Boost.Multiprecision is compiled into the program")
    for package in document.data['packages']:
        if package['SPDXID'] == boost:
            package['licenseDeclared'] = 'BSL-1.0'
            package['comment'] += f' (Boost {boost_version(args.boost_header)})'


def the_program(document, facts, args):
    return document.package(
        'SPDXRef-tolvik', facts['TOLVIK_NAME'], facts['TOLVIK_VERSION'], 'GPL-3.0-or-later',
        download=facts['TOLVIK_SOURCE_URL'], supplier=f"Organization: {facts['TOLVIK_AUTHORS']}",
        copyright=f"Copyright {facts['TOLVIK_COPYRIGHT']}", homepage=facts['TOLVIK_HOMEPAGE'],
        checksums=[{'algorithm': 'SHA256', 'checksumValue': sha256(args.program)}],
        primaryPackagePurpose='APPLICATION',
        description=facts['TOLVIK_DESCRIPTION'])


def windows(document, facts, args):
    program = the_program(document, facts, args)
    # The C and C++ run-time libraries, linked in: where the compiler finds
    # them, each Debian package once, with what of it the program links.
    linked = {}
    for library, what in (('libstdc++.a', "GCC's C++ library"), ('libgcc.a', "GCC's run-time library"),
                          ('libgcc_eh.a', "GCC's exception unwinder"),
                          ('libssp.a', "GCC's stack protector and checked functions"),
                          ('libmingw32.a', "MinGW-w64's run-time start-up"),
                          ('libmingwex.a', "MinGW-w64's C library extensions"),
                          ('libmsvcrt.a', "MinGW-w64's additions to Windows' C library (msvcrt.dll)"),
                          ('libwinpthread.a', "MinGW-w64's POSIX threads")):
        path = subprocess.run([args.compiler, f'-print-file-name={library}'], check=True, capture_output=True,
                              text=True).stdout.strip()
        identifier = debian_package(document, path, 'STATIC_LINK', program, what)
        linked.setdefault(identifier, []).append(what)
    for package in document.data['packages']:
        if package['SPDXID'] in linked:
            package['comment'] = '; '.join(linked[package['SPDXID']])
        if package['name'].startswith(('g++-mingw-w64', 'gcc-mingw-w64')):
            package['licenseDeclared'] = 'GPL-3.0-or-later WITH GCC-exception-3.1'
        elif package['name'].startswith('mingw-w64'):
            package['licenseDeclared'] = 'ZPL-2.1 AND MIT'
    common_components(document, program, args)


def debian(document, facts, args):
    program = the_program(document, facts, args)
    # What the program links at run time: its needed libraries, as the loader finds them.
    needed = subprocess.run(['readelf', '--dynamic', '--wide', args.program], check=True, capture_output=True,
                            text=True).stdout
    libraries = subprocess.run(['ldd', args.program], check=True, capture_output=True, text=True).stdout
    for match in re.finditer(r'^\s*(\S+) => (/\S+)', libraries, re.MULTILINE):
        if f'[{match.group(1)}]' in needed:
            debian_package(document, match.group(2), 'DYNAMIC_LINK', program, f'provides {match.group(1)}')
    common_components(document, program, args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('platform', choices=('windows', 'debian'))
    parser.add_argument('--facts', required=True)
    parser.add_argument('--font', required=True)
    parser.add_argument('--boost-header', required=True)
    parser.add_argument('--program', required=True)
    parser.add_argument('--name', required=True)
    parser.add_argument('--output', required=True)
    parser.add_argument('--compiler')
    parser.add_argument('--default-time', help='the time where SOURCE_DATE_EPOCH is not set (seconds)')
    args = parser.parse_args()
    if args.platform == 'windows' and not args.compiler:
        parser.error('windows: --compiler is needed, to find the run-time libraries it links in')
    epoch = os.environ.get('SOURCE_DATE_EPOCH') or args.default_time
    if not epoch:
        sys.exit('sbom.py: no SOURCE_DATE_EPOCH, and no --default-time')
    facts = read_facts(args.facts)
    created = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc)
    document = Document(
        args.name, f"{facts['TOLVIK_SOURCE_URL']}spdx/{args.name}-{sha256(args.program)}",
        created.strftime('%Y-%m-%dT%H:%M:%SZ'),
        [f"Organization: {facts['TOLVIK_AUTHORS']}", f"Tool: tolvik-sbom-{facts['TOLVIK_VERSION']}"])
    document.relate('SPDXRef-DOCUMENT', 'DESCRIBES', 'SPDXRef-tolvik')
    if args.platform == 'windows':
        windows(document, facts, args)
    else:
        debian(document, facts, args)
    document.write(args.output)


if __name__ == '__main__':
    main()
