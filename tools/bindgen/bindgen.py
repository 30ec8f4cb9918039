#!/usr/bin/env python3
"""Generates the script bindings of the exposed types.

The list names one exposed type per line: its C++ qualified name, its script path and the
header that declares it (paths from the repository root); '#' starts a comment.

Every public member of an exposed type that gets no script form is written to the report
(left_out_members.txt in DIR) with the reason. Unless the convention itself leaves it out
(constructors of engine objects and abstract classes), the kept list (--kept) must name it:
one line per member or glob pattern of members, "<pattern> | <reason>". The generation fails
on a member that the kept list does not name and on a kept line that names no left-out member.

  bindgen.py --list LIST --kept KEPT --repo ROOT --out DIR [--depfile FILE] [-I DIR ...] [-D NAME ...]
"""

import argparse
import fnmatch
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


def read_kept(path):
    kept = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip() if line.lstrip().startswith("#") else line.strip()
            if not text:
                continue
            pattern, bar, reason = text.partition(" | ")
            if not bar or not pattern.strip() or not reason.strip():
                raise SystemExit("%s:%d: expected '<member or pattern> | <reason>'" % (path, number))
            kept.append((pattern.strip(), reason.strip(), number))
    return kept


def check_left_out(models, kept, kept_path):
    """The report's lines, and the faults: left-out members that no kept line names, kept
    lines that name none."""
    entries = {}
    for m in models:
        entries.update(m.left_out.entries)
    used = set()
    report, faults = [], []
    for member in sorted(entries):
        reason = entries[member]
        if reason in model.RULED:
            report.append("%s | %s" % (member, reason))
            continue
        match = next((k for k in kept if fnmatch.fnmatchcase(member, k[0])), None)
        if match is None:
            faults.append("left out and not kept: %s | %s" % (member, reason))
            report.append("%s | %s | NOT KEPT" % (member, reason))
        else:
            used.add(match[2])
            report.append("%s | %s | kept: %s" % (member, reason, match[1]))
    faults += ["%s:%d: names no left-out member: %s" % (kept_path, k[2], k[0]) for k in kept if k[2] not in used]
    return report, faults


def write(path, text):
    """Leaves a file that already holds the text untouched, so that its dependants stay built."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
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
    parser.add_argument("--kept", required=True)
    parser.add_argument("--repo", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--depfile")
    parser.add_argument("-I", dest="includes", action="append", default=[])
    parser.add_argument("-D", dest="defines", action="append", default=[])
    args = parser.parse_args()

    entries = read_list(args.list)
    models, opaque, included = model.read_models(entries, args.repo, ["-I" + i for i in args.includes] + ["-D" + d for d in args.defines])
    name_builders(models)

    conversions = os.path.join(args.out, "Conversions")
    os.makedirs(conversions, exist_ok=True)
    outputs = [os.path.join(args.out, "BindingRegistry.cpp")]
    write(outputs[0], emit.registry_source(models, opaque))
    write(os.path.join(args.out, "BindingRegistry.h"), emit.registry_header(models))
    write(os.path.join(args.out, "ExposedConversions.h"), emit.conversions_header(models, opaque))
    for m, entry in zip(models, entries):
        write(os.path.join(conversions, emit.stem(m) + ".h"), emit.type_conversions(m, entry[2]))
    for o in opaque:
        write(os.path.join(conversions, emit.stem(o) + ".h"), emit.type_conversions(o, o.header, opaque=True))
    classes = list(models) + list(opaque)
    for m in models:
        write(os.path.join(args.out, emit.stem(m) + "Binding.cpp"), emit.type_source(m, classes))
    report, faults = check_left_out(models, read_kept(args.kept), args.kept)
    write(os.path.join(args.out, "left_out_members.txt"),
          "# Public members of the exposed types without a script form, with the reason.\n"
          + "".join(line + "\n" for line in report))
    if faults:
        raise SystemExit("bindgen: members without a script form (see %s):\n  %s"
                         % (os.path.join(args.out, "left_out_members.txt"), "\n  ".join(faults)))
    if args.depfile:
        repo = os.path.realpath(args.repo)
        deps = [f for f in included if f.startswith(repo + os.sep)]
        write(args.depfile, "%s: %s\n" % (os.path.realpath(outputs[0]).replace(" ", "\\ "),
                                          " \\\n  ".join(d.replace(" ", "\\ ") for d in deps)))


if __name__ == "__main__":
    main()
