#!/usr/bin/env python3
"""Layering check: every file of a component includes headers only of its own component and of
the components its target lists in LINKS.

The components, their folders and their links come from <build>/tarq_layering.txt, which the
CMake configure step writes from the tarq_component() calls, so a component added later is checked
without an edit here. A file belongs to the component whose folder is the nearest above it (a folder
without a CMakeLists.txt, such as a plain header folder, belongs to the component above it). An
include is resolved as the compiler resolves a quoted include: beside the including file first,
then from the repository root; includes that resolve to no file of the repository (system and
library headers) are not checked. Upward references by forward declaration are no includes and so
stay allowed.

  check-layering.py --build <build dir> [--root <repository>]
  check-layering.py --build <build dir> --self-test

--self-test copies the components into a scratch folder, adds a file to vindelrules/values that
includes the controller of vindelrules/run (which vindelrules_values does not link) and expects the
check to refuse exactly that include.
"""
import argparse
import os
import re
import shutil
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
CHECKED_SUFFIXES = ('.cpp', '.cc', '.h', '.hpp', '.def', '.inc')


def read_components(build_dir):
    path = os.path.join(build_dir, 'tarq_layering.txt')
    components = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                continue
            name, folders, links = line.split('|')
            components[name] = ([d for d in folders.split(';') if d], set(l for l in links.split(';') if l))
    return components


def owner_table(components):
    owners = {}
    for name, (folders, _) in components.items():
        for folder in folders:
            owners[os.path.normpath(folder)] = name
    return owners


def owner_of(rel_path, owners):
    folder = os.path.dirname(os.path.normpath(rel_path))
    while True:
        if folder in owners:
            return owners[folder]
        if not folder or folder == '.':
            return None
        folder = os.path.dirname(folder)


def check(root, components):
    owners = owner_table(components)
    violations = []
    for name, (folders, links) in sorted(components.items()):
        for folder in folders:
            base = os.path.join(root, folder)
            if not os.path.isdir(base):
                continue
            for dirpath, dirnames, filenames in os.walk(base):
                dirnames.sort()
                for fn in sorted(filenames):
                    if not fn.endswith(CHECKED_SUFFIXES):
                        continue
                    full = os.path.join(dirpath, fn)
                    rel = os.path.relpath(full, root)
                    if owner_of(rel, owners) != name:
                        continue  # a nested component's file, checked under that component
                    violations += check_file(root, full, rel, name, links, owners)
    return violations


def check_file(root, full, rel, name, links, owners):
    found = []
    with open(full, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = resolve(root, full, m.group(1), m.group(2))
            if target is None:
                continue
            used = owner_of(target, owners)
            if used == name or used in links:
                continue
            what = 'a file outside every component' if used is None else 'component ' + used
            found.append(f'{rel}:{number}: {name} includes "{m.group(2)}" of {what}, '
                         f'which {name} does not list in LINKS')
    return found


def resolve(root, full, kind, header):
    candidates = []
    if kind == '"':
        candidates.append(os.path.join(os.path.dirname(full), header))
    candidates.append(os.path.join(root, header))
    for c in candidates:
        if os.path.isfile(c):
            return os.path.relpath(os.path.realpath(c), os.path.realpath(root))
    return None


def self_test(root, components):
    scratch = tempfile.mkdtemp(prefix='tarq-layering-')
    try:
        for folders, _ in components.values():
            for folder in folders:
                src = os.path.join(root, folder)
                if os.path.isdir(src):
                    shutil.copytree(src, os.path.join(scratch, folder), dirs_exist_ok=True)
        clean = check(scratch, components)
        if clean:
            print('self-test: the copied tree is not clean to begin with:')
            print('\n'.join(clean))
            return 1
        bad = os.path.join(scratch, 'vindelrules', 'values', 'LayeringProbe.cpp')
        with open(bad, 'w', encoding='utf-8') as f:
            f.write('#include "vindelrules/values/RationalNumber.h"\n'
                    '#include "vindelrules/run/RuntimeController.h"\n')
        found = check(scratch, components)
        expected = 'vindelrules/values/LayeringProbe.cpp:2: vindelrules_values includes ' \
                   '"vindelrules/run/RuntimeController.h" of component vindelrules_run'
        if len(found) == 1 and found[0].startswith(expected):
            print('self-test: the check refuses the undeclared include:')
            print(found[0])
            return 0
        print('self-test: expected exactly the include of the controller to be refused, got:')
        print('\n'.join(found) or '(nothing)')
        return 1
    finally:
        shutil.rmtree(scratch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', required=True, help='the CMake build folder')
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('--self-test', action='store_true')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    components = read_components(args.build)
    if args.self_test:
        return self_test(root, components)
    violations = check(root, components)
    for v in violations:
        print(v)
    if violations:
        print(f'{len(violations)} include(s) across an undeclared link')
        return 1
    print(f'layering: {len(components)} components, every include on a declared link')
    return 0


if __name__ == '__main__':
    sys.exit(main())
