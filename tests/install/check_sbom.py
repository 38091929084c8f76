#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a bill of materials: an SPDX 2.3 JSON document with the fields and
forms SPDX 2.3 asks for, and the components a test names with the versions it
expects.
Prints one line for each check, as the test scripts do; exits 1 where one fails.

usage: check_sbom.py DOCUMENT [NAME=VERSION ...] [--program FILE] [--no-others]

NAME=VERSION: a package of that name must be in the document, with that
version. --program: the document's program (the package it describes) must
carry this file's SHA-256 checksum. --no-others: the packages named are the
document's only ones.
"""
import hashlib
import json
import re
import sys

from license_expression import get_spdx_licensing

RELATIONSHIP_TYPES = {
    'DESCRIBES', 'DESCRIBED_BY', 'CONTAINS', 'CONTAINED_BY', 'DEPENDS_ON', 'DEPENDENCY_OF',
    'DEPENDENCY_MANIFEST_OF', 'BUILD_DEPENDENCY_OF', 'DEV_DEPENDENCY_OF', 'OPTIONAL_DEPENDENCY_OF',
    'PROVIDED_DEPENDENCY_OF', 'TEST_DEPENDENCY_OF', 'RUNTIME_DEPENDENCY_OF', 'EXAMPLE_OF', 'GENERATES',
    'GENERATED_FROM', 'ANCESTOR_OF', 'DESCENDANT_OF', 'VARIANT_OF', 'DISTRIBUTION_ARTIFACT', 'PATCH_FOR',
    'PATCH_APPLIED', 'COPY_OF', 'FILE_ADDED', 'FILE_DELETED', 'FILE_MODIFIED', 'EXPANDED_FROM_ARCHIVE',
    'DYNAMIC_LINK', 'STATIC_LINK', 'DATA_FILE_OF', 'TEST_CASE_OF', 'BUILD_TOOL_OF', 'DEV_TOOL_OF', 'TEST_OF',
    'TEST_TOOL_OF', 'DOCUMENTATION_OF', 'OPTIONAL_COMPONENT_OF', 'METAFILE_OF', 'PACKAGE_OF', 'AMENDS',
    'PREREQUISITE_FOR', 'HAS_PREREQUISITE', 'REQUIREMENT_DESCRIPTION_FOR', 'SPECIFICATION_FOR', 'OTHER'}
CHECKSUM_LENGTHS = {'SHA1': 40, 'SHA224': 56, 'SHA256': 64, 'SHA384': 96, 'SHA512': 128, 'MD5': 32}
PURPOSES = {'APPLICATION', 'FRAMEWORK', 'LIBRARY', 'CONTAINER', 'OPERATING-SYSTEM', 'DEVICE', 'FIRMWARE', 'SOURCE',
            'ARCHIVE', 'FILE', 'INSTALL', 'OTHER'}

failures = 0


def check(description, passed, detail=''):
    global failures
    if passed:
        print(f'PASS   : {description}')
    else:
        failures += 1
        print(f'FAIL!  : {description}' + (f': {detail}' if detail else ''))


def licence_ok(expression):
    if expression in ('NONE', 'NOASSERTION'):
        return True
    return not get_spdx_licensing().validate(expression).errors


def structure(document):
    check('SPDX version 2.3', document.get('spdxVersion') == 'SPDX-2.3', document.get('spdxVersion'))
    check("the document's data licence is CC0-1.0", document.get('dataLicense') == 'CC0-1.0')
    check("the document's id", document.get('SPDXID') == 'SPDXRef-DOCUMENT')
    check('a name', bool(document.get('name')))
    namespace = document.get('documentNamespace', '')
    check('a namespace: an absolute URI without "#"', re.match(r'^[a-z][a-z0-9+.-]*://\S+$', namespace) is not None
          and '#' not in namespace, namespace)
    creation = document.get('creationInfo', {})
    check('created: a UTC time', re.fullmatch(r'\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ', creation.get('created', '')) is not None,
          creation.get('created'))
    creators = creation.get('creators', [])
    check('creators: persons, organisations or tools', bool(creators) and all(
        re.match(r'^(Person|Organization|Tool): \S', creator) for creator in creators), creators)

    packages = document.get('packages', [])
    check('packages', bool(packages))
    ids = [package.get('SPDXID', '') for package in packages]
    check('package ids of the SPDXRef- form, each once',
          all(re.fullmatch(r'SPDXRef-[A-Za-z0-9.-]+', i) for i in ids) and len(ids) == len(set(ids)), ids)
    for package in packages:
        name = package.get('name', '?')
        problems = []
        if not package.get('name'):
            problems.append('no name')
        location = package.get('downloadLocation', '')
        if location not in ('NONE', 'NOASSERTION') and not re.match(r'^[a-z][a-z0-9+.-]*(\+[a-z]+)?://\S+$', location):
            problems.append(f'download location {location!r}')
        if package.get('filesAnalyzed', True) and not package.get('packageVerificationCode'):
            problems.append('files analysed, but no verification code')
        for field in ('licenseConcluded', 'licenseDeclared'):
            if field in package and not licence_ok(package[field]):
                problems.append(f'{field} {package[field]!r} is no SPDX licence expression')
        if 'copyrightText' in package and not package['copyrightText']:
            problems.append('an empty copyright text')
        for supplier in [package['supplier']] if 'supplier' in package else []:
            if supplier != 'NOASSERTION' and not re.match(r'^(Person|Organization): \S', supplier):
                problems.append(f'supplier {supplier!r}')
        for checksum in package.get('checksums', []):
            length = CHECKSUM_LENGTHS.get(checksum.get('algorithm'))
            if length is None or not re.fullmatch(f'[0-9a-f]{{{length}}}', checksum.get('checksumValue', '')):
                problems.append(f'checksum {checksum}')
        for reference in package.get('externalRefs', []):
            if reference.get('referenceCategory') not in ('SECURITY', 'PACKAGE-MANAGER', 'PERSISTENT-ID', 'OTHER'):
                problems.append(f'reference category {reference.get("referenceCategory")!r}')
            if reference.get('referenceType') == 'purl' and not re.match(
                    r'^pkg:[a-z.+-]+/\S+@\S+$', reference.get('referenceLocator', '')):
                problems.append(f'purl {reference.get("referenceLocator")!r}')
        if 'primaryPackagePurpose' in package and package['primaryPackagePurpose'] not in PURPOSES:
            problems.append(f'purpose {package["primaryPackagePurpose"]!r}')
        check(f'package {name}: as SPDX 2.3 lays it out', not problems, '; '.join(problems))

    known = set(ids) | {'SPDXRef-DOCUMENT'}
    relationships = document.get('relationships', [])
    bad = [r for r in relationships if r.get('relationshipType') not in RELATIONSHIP_TYPES
           or r.get('spdxElementId') not in known or r.get('relatedSpdxElement') not in known]
    check('relationships: known types between known elements', not bad, bad)
    described = [r['relatedSpdxElement'] for r in relationships
                 if r.get('spdxElementId') == 'SPDXRef-DOCUMENT' and r.get('relationshipType') == 'DESCRIBES']
    check('the document describes a package', bool(described))
    reached = set(described)
    growing = True
    while growing:
        more = {r['relatedSpdxElement'] for r in relationships if r.get('spdxElementId') in reached}
        growing = not more <= reached
        reached |= more
    check('every package related to what the document describes', set(ids) <= reached, set(ids) - reached)
    return packages, described


def main():
    arguments = sys.argv[1:]
    no_others = '--no-others' in arguments
    if no_others:
        arguments.remove('--no-others')
    program = None
    if '--program' in arguments:
        at = arguments.index('--program')
        program = arguments[at + 1]
        del arguments[at:at + 2]
    with open(arguments[0], encoding='utf-8') as file:
        document = json.load(file)
    packages, described = structure(document)
    for expectation in arguments[1:]:
        name, version = expectation.split('=', 1)
        found = [package.get('versionInfo') for package in packages if package.get('name') == name]
        check(f'{name} {version}', found == [version], found)
    if no_others:
        named = {expectation.split('=', 1)[0] for expectation in arguments[1:]}
        others = sorted(package.get('name', '?') for package in packages if package.get('name') not in named)
        check('no package but those named', not others, others)
    if program:
        with open(program, 'rb') as file:
            digest = hashlib.sha256(file.read()).hexdigest()
        sums = [c.get('checksumValue') for p in packages if p.get('SPDXID') in described for c in p.get('checksums', [])]
        check("the described package: the program's SHA-256", digest in sums, sums)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
