"""Members of class template specializations, which libclang does not list.

A specialization's members are read from its template's declarations. Their types are written
in terms of the template's parameters, so each one is resolved by a probe: a struct derived
from the specialization, declared in the template's namespace, that names the template
parameters after the specialization's arguments and declares one alias per member type. The
probes are appended to the parsed source; a probe that does not compile leaves its member
without a script form.
"""

import re

import clang.cindex as ci

K = ci.CursorKind
PARAMETERS = (K.TEMPLATE_TYPE_PARAMETER, K.TEMPLATE_NON_TYPE_PARAMETER, K.TEMPLATE_TEMPLATE_PARAMETER)
# Both parsed sources are in memory only, side by side.
INPUT_FILE = "/bindgen/bindgen_input.cpp"
PROBE_FILE = "/bindgen/bindgen_probes.cpp"


def pattern_of(cursor):
    """The template of a specialization's declaration; None for any other class."""
    if cursor.kind not in (K.CLASS_DECL, K.STRUCT_DECL):
        return None
    template = ci.conf.lib.clang_getSpecializedCursorTemplate(cursor)
    return template if template is not None and template.kind == K.CLASS_TEMPLATE else None


def is_pack(parameter):
    return "..." in [t.spelling for t in parameter.get_tokens()]


def namespaces(cursor):
    names = []
    parent = cursor.semantic_parent
    while parent is not None and parent.kind == K.NAMESPACE:
        names.append(parent.spelling)
        parent = parent.semantic_parent
    return list(reversed(names))


def member_types(pattern):
    """Every type spelling that the template's public members and its bases are written with."""
    spellings = []
    for child in pattern.get_children():
        if child.kind == K.CXX_BASE_SPECIFIER:
            spellings.append(child.type.spelling)
        elif child.access_specifier != ci.AccessSpecifier.PUBLIC:
            continue
        elif child.kind in (K.CXX_METHOD, K.CONSTRUCTOR):
            spellings += [a.type.spelling for a in child.get_arguments()]
            if child.kind == K.CXX_METHOD:
                spellings.append(child.result_type.spelling)
        elif child.kind in (K.FIELD_DECL, K.VAR_DECL):
            spellings.append(child.type.spelling)
    return list(dict.fromkeys(spellings))


class Specialization:
    def __init__(self, number, spelling, pattern, argument_types):
        self.name = "bindgen_probe_%d" % number
        self.spelling = spelling          # canonical spelling of the specialization
        self.pattern = pattern
        params = [c for c in pattern.get_children() if c.kind in PARAMETERS]
        # The template's own name with its parameters is the specialization itself.
        self.own_name = "%s<%s>" % (pattern.spelling, ", ".join(p.spelling for p in params))
        self.type_params = [(p.spelling, argument_types[i]) for i, p in enumerate(params)
                            if p.kind == K.TEMPLATE_TYPE_PARAMETER and i < len(argument_types) and not is_pack(p)]
        # A parameter pack (the last parameter) stands for the remaining arguments.
        self.pack = next(((p.spelling, argument_types[i:]) for i, p in enumerate(params) if is_pack(p)), None)
        self.spellings = member_types(pattern)

    def in_probe(self, spelling):
        """The spelling with the template's own name (bare, qualified or with its parameters)
        written as the injected name of the specialization, which the probe inherits."""
        bare = self.pattern.spelling
        qualified = "::".join(namespaces(self.pattern) + [bare])
        return spelling.replace(self.own_name, bare).replace(qualified + "::", bare + "::")

    def expand(self, spelling):
        """The types of a pack expansion ("const Args &..."), one per argument; None for any
        other spelling."""
        if not self.pack or not spelling.endswith("..."):
            return None
        name, arguments = self.pack
        pattern = re.compile(r"\b%s\b" % re.escape(name))
        return [pattern.sub(a, spelling[:-3]) for a in arguments]

    def source(self):
        lines = ["struct %s : ::%s {" % (self.name, self.spelling)]
        lines += ["    using %s = %s;" % (name, arg) for name, arg in self.type_params]
        for i, spelling in enumerate(self.spellings):
            expansion = self.expand(spelling)
            if expansion is None:
                lines.append("    using t%d = %s;" % (i, self.in_probe(spelling)))
            else:
                lines += ["    using t%d_%d = %s;" % (i, k, self.in_probe(e)) for k, e in enumerate(expansion)]
        lines.append("};")
        opened = namespaces(self.pattern)
        return "".join("namespace %s { " % n for n in opened) + "\n".join(lines) + " }" * len(opened) + "\n"


class Instances:
    """The specializations met so far, with their resolved member types once probed."""

    def __init__(self):
        self.by_spelling = {}
        self.resolved = {}    # specialization spelling -> {type spelling: resolved type}

    def source(self):
        return "".join(s.source() for s in self.by_spelling.values())

    def note(self, decl):
        """Records the specialization `decl`; True when it is new."""
        spelling = decl.type.get_canonical().spelling
        if spelling in self.by_spelling:
            return False
        t = decl.type.get_canonical()
        args = [t.get_template_argument_type(i) for i in range(t.get_num_template_arguments())]
        self.by_spelling[spelling] = Specialization(len(self.by_spelling), spelling, pattern_of(decl),
                                                    [a.get_canonical().spelling for a in args])
        return True

    def read_probes(self, tu):
        """Takes the probes' alias types from a parse that included them."""
        probes = {s.name: s for s in self.by_spelling.values()}
        for probe in probes.values():  # a pack left empty expands to no types
            types = self.resolved.setdefault(probe.spelling, {})
            types.update({spelling: [] for spelling in probe.spellings if probe.expand(spelling) == []})
        failed = {d.location.line for d in tu.diagnostics
                  if d.severity >= ci.Diagnostic.Error and d.location.file and d.location.file.name == PROBE_FILE}

        def walk(cursor):
            for child in cursor.get_children():
                if child.kind == K.NAMESPACE:
                    walk(child)
                elif child.kind == K.STRUCT_DECL and child.spelling in probes:
                    probe = probes[child.spelling]
                    types = self.resolved.setdefault(probe.spelling, {})
                    for alias in child.get_children():
                        if alias.kind == K.TYPE_ALIAS_DECL and alias.spelling.startswith("t") \
                                and alias.location.line not in failed:
                            t = alias.underlying_typedef_type
                            if t.kind == ci.TypeKind.INVALID:
                                continue
                            index, _, part = alias.spelling[1:].partition("_")
                            spelling = probe.spellings[int(index)]
                            if part:  # one type of a pack expansion, in order
                                types.setdefault(spelling, []).append(t)
                            else:
                                types[spelling] = t

        walk(tu.cursor)

    def members(self, decl):
        """The template's children and a resolver from their written types to real ones."""
        probe = self.by_spelling.get(decl.type.get_canonical().spelling)
        types = self.resolved.get(probe.spelling, {}) if probe else {}
        return (list(probe.pattern.get_children()) if probe else []), (lambda t: types.get(t.spelling))
