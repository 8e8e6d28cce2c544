#!/usr/bin/env python3
"""Layering check: every link of a component stays in the layers its own layer may use, and every
file of a component includes headers only of its own component and of the components its target
lists in LINKS, of those layers.

The layers, the components, their folders, links and layers come from <build>/tarq_layering.txt,
which the CMake configure step writes from the tarq_layer() and tarq_component() calls, so a
component added later is checked without an edit here. A component may link the components of its
own layer and of the layers its layer USES; a module layer (one not declared APART) may also link
every module layer declared before it. Any other link runs upward or out of the module into what
sits apart from it, and is refused where it is declared (the component's CMakeLists.txt) and where
a file includes a header of it.

A file belongs to the component whose folder is the nearest above it (a folder without a
CMakeLists.txt, such as a plain header folder, belongs to the component above it). An include is
resolved as the compiler resolves a quoted include: beside the including file first, then from the
repository root; includes that resolve to no file of the repository (system and library headers) are
not checked. Upward references by forward declaration are no includes and so stay allowed.

  check-layering.py --build <build dir> [--root <repository>]
  check-layering.py --build <build dir> --self-test [undeclared|upward|apart]

--self-test copies the components into a scratch folder, makes one deliberate fault in the copy
and expects the check to refuse exactly that fault; without a case it runs every case:
  undeclared: a file of vindelrules/values includes the controller of vindelrules/run, which
              vindelrules_values does not link;
  upward:     the conditions of comp/tarqqov2/print/expressions link the VAT print classes of
              ust/print (a link running upward from layer comp/tarqqov2 to layer ust) and a file
              of them includes one;
  apart:      the stand-in host library links the VAT data-processing service and includes it.
"""
import argparse
import copy
import os
import re
import shutil
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
CHECKED_SUFFIXES = ('.cpp', '.cc', '.h', '.hpp', '.def', '.inc')


class Layering:
    """The layers in their declared order and the components with their folders, links and layer."""

    def __init__(self):
        self.layers = []  # names, lowest first
        self.kind = {}  # layer -> 'module' or 'apart'
        self.uses = {}  # layer -> set of layers
        self.components = {}  # name -> (folders, set of links, layer)

    def may_use(self, layer, other):
        if other == layer or other in self.uses[layer]:
            return True
        if self.kind[layer] != 'module' or self.kind[other] != 'module':
            return False
        return self.layers.index(other) < self.layers.index(layer)

    def why_not(self, layer, other):
        if self.kind[layer] == 'module' and self.kind[other] == 'module':
            return f'which runs upward from layer {layer} to layer {other}'
        return f'which layer {layer} does not use'


def split_list(text):
    return [item for item in text.split(';') if item]


def read_layering(build_dir):
    path = os.path.join(build_dir, 'tarq_layering.txt')
    layering = Layering()
    with open(path, encoding='utf-8') as f:
        for line in f:
            fields = line.rstrip('\n').split('|')
            if fields == ['']:
                continue
            if fields[0] == 'layer':
                _, name, kind, _folders, uses = fields
                layering.layers.append(name)
                layering.kind[name] = kind
                layering.uses[name] = set(split_list(uses))
            elif fields[0] == 'component':
                _, name, folders, links, layer = fields
                layering.components[name] = (split_list(folders), set(split_list(links)), layer)
            else:
                raise SystemExit(f'{path}: a line of unknown kind: {line.rstrip()}')
    for name, (_, links, layer) in layering.components.items():
        if layer not in layering.kind:
            raise SystemExit(f'{path}: component {name} lies in layer {layer}, which is not declared')
        for link in links - layering.components.keys():
            raise SystemExit(f'{path}: component {name} links {link}, which is no component')
    return layering


def owner_table(components):
    owners = {}
    for name, (folders, _, _) in components.items():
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


def check(root, layering):
    return check_links(layering) + check_includes(root, layering)


def check_links(layering):
    found = []
    components = layering.components
    for name, (folders, links, layer) in sorted(components.items()):
        for link in sorted(links):
            other = components[link][2]
            if not layering.may_use(layer, other):
                found.append(f'{folders[0]}/CMakeLists.txt: {name} links {link} of layer {other}, '
                             f'{layering.why_not(layer, other)}')
    return found


def check_includes(root, layering):
    owners = owner_table(layering.components)
    violations = []
    for name, (folders, _, _) in sorted(layering.components.items()):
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
                    violations += check_file(root, full, rel, name, layering, owners)
    return violations


def check_file(root, full, rel, name, layering, owners):
    _, links, layer = layering.components[name]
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
            if used == name:
                continue
            where = f'{rel}:{number}: {name} includes "{m.group(2)}"'
            if used is None:
                found.append(f'{where} of a file outside every component, which {name} does not list in LINKS')
                continue
            other = layering.components[used][2]
            if not layering.may_use(layer, other):
                found.append(f'{where} of component {used} in layer {other}, {layering.why_not(layer, other)}')
            elif used not in links:
                found.append(f'{where} of component {used}, which {name} does not list in LINKS')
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


# One deliberate fault a case: the component that gains a link (None: none), the probe file and its
# text, and the beginnings of the findings the check must give, all of them and nothing else.
SELF_TEST_CASES = {
    'undeclared': (
        None,
        'vindelrules/values/LayeringProbe.cpp',
        '#include "vindelrules/values/RationalNumber.h"\n'
        '#include "vindelrules/run/RuntimeController.h"\n',
        ['vindelrules/values/LayeringProbe.cpp:2: vindelrules_values includes '
         '"vindelrules/run/RuntimeController.h" of component vindelrules_run, '
         'which vindelrules_values does not list in LINKS'],
    ),
    'upward': (
        ('tarq_qov2_print_expressions', 'tarq_ust_print'),
        'comp/tarqqov2/print/expressions/LayeringProbe.cpp',
        '#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"\n'
        '#include "ust/print/UStVorbereitung.h"\n',
        ['comp/tarqqov2/print/expressions/CMakeLists.txt: tarq_qov2_print_expressions links '
         'tarq_ust_print of layer ust, which runs upward from layer comp/tarqqov2 to layer ust',
         'comp/tarqqov2/print/expressions/LayeringProbe.cpp:2: tarq_qov2_print_expressions includes '
         '"ust/print/UStVorbereitung.h" of component tarq_ust_print in layer ust, '
         'which runs upward from layer comp/tarqqov2 to layer ust'],
    ),
    'apart': (
        ('tarq_hoststub', 'tarq_ust_service'),
        'hoststub/LayeringProbe.cpp',
        '#include "ust/service/UStDataProcessingService.h"\n',
        ['hoststub/CMakeLists.txt: tarq_hoststub links tarq_ust_service of layer ust, '
         'which layer hoststub does not use',
         'hoststub/LayeringProbe.cpp:1: tarq_hoststub includes "ust/service/UStDataProcessingService.h" '
         'of component tarq_ust_service in layer ust, which layer hoststub does not use'],
    ),
}


def self_test_case(root, layering, case):
    link, probe, text, expected = SELF_TEST_CASES[case]
    scratch = tempfile.mkdtemp(prefix='tarq-layering-')
    try:
        for folders, _, _ in layering.components.values():
            for folder in folders:
                src = os.path.join(root, folder)
                if os.path.isdir(src):
                    shutil.copytree(src, os.path.join(scratch, folder), dirs_exist_ok=True)
        clean = check(scratch, layering)
        if clean:
            print(f'self-test {case}: the copied tree is not clean to begin with:')
            print('\n'.join(clean))
            return 1
        faulty = copy.deepcopy(layering)
        if link is not None:
            faulty.components[link[0]][1].add(link[1])
        with open(os.path.join(scratch, probe), 'w', encoding='utf-8') as f:
            f.write(text)
        found = check(scratch, faulty)
        if len(found) == len(expected) and all(f.startswith(e) for f, e in zip(found, expected)):
            print(f'self-test {case}: the check refuses the deliberate fault:')
            print('\n'.join(found))
            return 0
        print(f'self-test {case}: expected exactly these findings:')
        print('\n'.join(expected))
        print('got:')
        print('\n'.join(found) or '(nothing)')
        return 1
    finally:
        shutil.rmtree(scratch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', required=True, help='the CMake build folder')
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('--self-test', nargs='?', const='all', choices=['all', *SELF_TEST_CASES],
                        help='refuse a deliberate fault (one case or all)')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    layering = read_layering(args.build)
    if args.self_test:
        cases = list(SELF_TEST_CASES) if args.self_test == 'all' else [args.self_test]
        return max(self_test_case(root, layering, case) for case in cases)
    violations = check(root, layering)
    for v in violations:
        print(v)
    if violations:
        print(f'{len(violations)} link(s) or include(s) that the layering does not allow')
        return 1
    print(f'layering: {len(layering.layers)} layers, {len(layering.components)} components, '
          'every link and include allowed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
