#!/usr/bin/env python3
"""Generates the script bindings of the exposed types.

The list names one exposed type per line: its C++ qualified name, its script path and the
header that declares it (paths from the repository root); '#' starts a comment.

  bindgen.py --list LIST --repo ROOT --out DIR [--depfile FILE] [-I DIR ...]
"""

import argparse
import os

import emit
import model


def read_list(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 3:
                raise SystemExit("%s:%d: expected '<C++ name> <script path> <header>'" % (path, number))
            entries.append(tuple(fields))
    return entries


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def name_builders(models):
    """Builders are named after the type inside its namespace unless two types share that name."""
    shorts = [m.short for m in models]
    for m in models:
        m.builder = m.short if shorts.count(m.short) == 1 else emit.stem(m)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", required=True)
    parser.add_argument("--repo", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--depfile")
    parser.add_argument("-I", dest="includes", action="append", default=[])
    args = parser.parse_args()

    entries = read_list(args.list)
    models, included = model.read_models(entries, args.repo, ["-I" + i for i in args.includes])
    name_builders(models)
    headers = []
    for _, _, header in entries:
        if header not in headers:
            headers.append(header)

    os.makedirs(args.out, exist_ok=True)
    outputs = [os.path.join(args.out, "BindingRegistry.cpp")]
    write(outputs[0], emit.registry_source(models))
    write(os.path.join(args.out, "BindingRegistry.h"), emit.registry_header(models))
    write(os.path.join(args.out, "ExposedConversions.h"), emit.conversions_header(models, headers))
    for m in models:
        write(os.path.join(args.out, emit.stem(m) + "Binding.cpp"), emit.type_source(m))
    if args.depfile:
        repo = os.path.realpath(args.repo)
        deps = [f for f in included if f.startswith(repo + os.sep)]
        write(args.depfile, "%s: %s\n" % (os.path.realpath(outputs[0]).replace(" ", "\\ "),
                                          " \\\n  ".join(d.replace(" ", "\\ ") for d in deps)))


if __name__ == "__main__":
    main()
