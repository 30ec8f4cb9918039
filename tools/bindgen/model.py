"""Reads the exposed types' C++ declarations with libclang into binding models.

Members of a type, in declaration order (a name declared in a class hides the same name of
its bases, as in C++, whatever its access):
- public constructors (not copy or move; the implicit default one when none is declared and
  the class is not abstract);
- public methods, static and instance, overloads of one name together; operators and
  templates are left out;
- properties: a public method whose name starts with a lower-case letter, with no parameters
  and a result, is the getter of a property of that name; a one-parameter `void Set<Name>(T)`
  of the same kind is its setter;
- fields: public data members; static ones too; const and constexpr ones are read-only.
Engine objects (exposed types derived from engine::Object, which the scenes own) cross only by
reference, by address or as engine::Handle, and have no constructors for the scripts.
A member whose types have no script form is left out; so are trailing defaulted parameters
from the first one without a script form on.
"""

import copy
import os
import sys

sys.path.append("/usr/lib/python3/dist-packages")
import clang.cindex as ci  # noqa: E402

import instances as inst  # noqa: E402

LIBCLANG = "/usr/lib/llvm-14/lib/libclang.so.1"

K = ci.CursorKind
T = ci.TypeKind

# bool, the integer widths (char16_t is a one-unit text) and the floating types.
NUMBERS = {T.BOOL, T.CHAR_S, T.SCHAR, T.CHAR_U, T.UCHAR, T.CHAR16, T.SHORT, T.USHORT, T.INT, T.UINT,
           T.LONG, T.ULONG, T.LONGLONG, T.ULONGLONG, T.FLOAT, T.DOUBLE}
TEXT_UNITS = {T.CHAR_S, T.CHAR16}


class Param:
    def __init__(self, name, spelling, ref, has_default):
        self.name = name
        self.spelling = spelling  # the declared type, fully qualified
        self.ref = ref            # out or ref parameter
        self.has_default = has_default


class Method:
    def __init__(self, name, is_static, is_const, result, params, min_args, max_args):
        self.name = name
        self.is_static = is_static
        self.is_const = is_const
        self.result = result      # None for void
        self.params = params
        self.min_args = min_args
        self.max_args = max_args
        self.type_argument = False  # a member template called with an exposed type as first argument
        self.part_result = False    # answers a by-reference part of its engine object
        self.factory = False        # a constructor that calls the class's static Create


class Property:
    def __init__(self, name, is_static, spelling, field, getter, setter):
        self.name = name
        self.is_static = is_static
        self.spelling = spelling
        self.field = field        # data member (else accessor functions)
        self.getter = getter      # expression text or None
        self.setter = setter      # C++ name of the setter function, "=" for a data member, or None
        self.part = False         # the getter answers a by-reference part of its engine object


ABSTRACT = "abstract class: scripts receive instances of its derived types"
SCENE_MADE = "engine object: the scenes create it (AddComponent, SceneObject.Create)"
# Reasons that the binding convention itself gives; the kept list need not repeat them.
RULED = (ABSTRACT, SCENE_MADE)


class LeftOut:
    """The members of one exposed type that have no script form (or lose trailing defaulted
    parameters), by "<declaring class>::<declaration>", with the reason."""

    def __init__(self):
        self.entries = {}

    def of(self, owner):
        return Noter(self, owner.type.get_canonical().spelling)


class Noter:
    def __init__(self, left_out, owner):
        self.left_out = left_out
        self.owner = owner

    def note(self, cursor, reason):
        self.left_out.entries["%s::%s" % (self.owner, cursor.displayname)] = reason


class TypeModel:
    def __init__(self, cxx, path):
        self.cxx = cxx
        self.path = path
        self.constructors = []
        self.methods = []         # in declaration order
        self.properties = []
        self.left_out = LeftOut()


class OpaqueModel:
    """A class that crosses without members: its canonical spelling, a script path made of its
    namespaces and name (a specialization's arguments joined into the name), its header."""

    def __init__(self, spelling, decl, repo, engine_object):
        self.cxx = spelling
        self.canonical = spelling
        self.engine_object = engine_object
        scope = qualified(decl).split("::")[:-1]
        own = spelling.split("::", len(scope))[-1] if scope else spelling
        self.path = ".".join(scope + ["".join(c if c.isalnum() else "_" for c in own).strip("_")])
        self.header = os.path.relpath(os.path.realpath(decl.location.file.name), os.path.realpath(repo))


def parse(headers, repo, extra_args=(), probes=""):
    if not ci.Config.loaded:
        ci.Config.set_library_file(os.environ.get("RIDGEFELL_LIBCLANG", LIBCLANG))
    source = "".join('#include "%s"\n' % h for h in headers) + '#include "%s"\n' % os.path.basename(inst.PROBE_FILE)
    args = ["-x", "c++", "-std=c++20", "-ferror-limit=0", "-I" + repo] + list(extra_args)
    tu = ci.Index.create().parse(inst.INPUT_FILE, args=args,
                                 unsaved_files=[(inst.INPUT_FILE, source), (inst.PROBE_FILE, probes)],
                                 options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error
              and not (d.location.file and d.location.file.name == inst.PROBE_FILE)]
    if errors:
        raise SystemExit("bindgen: cannot parse the exposed headers:\n" + "\n".join(str(d) for d in errors))
    return tu


def included_files(tu):
    return sorted({os.path.realpath(i.include.name) for i in tu.get_includes()})


def qualified(cursor):
    parts = []
    while cursor and cursor.kind != K.TRANSLATION_UNIT:
        if cursor.spelling:
            parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(parts))


def find_classes(tu, names):
    """The class declarations of the wanted names; an alias names its class template specialization."""
    wanted = set(names)
    found = {}

    def walk(cursor):
        for child in cursor.get_children():
            if child.kind == K.NAMESPACE:
                walk(child)
            elif child.kind in (K.TYPE_ALIAS_DECL, K.TYPEDEF_DECL) and qualified(child) in wanted:
                decl = child.underlying_typedef_type.get_canonical().get_declaration()
                if inst.pattern_of(decl) is not None and qualified(child) not in found:
                    found[qualified(child)] = decl
            elif child.kind in (K.CLASS_DECL, K.STRUCT_DECL) and child.is_definition():
                name = qualified(child)
                if name in wanted and name not in found:
                    found[name] = child
                walk(child)

    walk(tu.cursor)
    missing = wanted - set(found)
    if missing:
        raise SystemExit("bindgen: exposed types not declared in the listed headers: " + ", ".join(sorted(missing)))
    return found


class Types:
    """Which C++ types have a script form, given the set of exposed types."""

    def __init__(self, exposed, engine_objects):
        self.exposed = exposed
        self.engine_objects = engine_objects
        # Classes that cross without being exposed, by canonical spelling: the declaration of
        # each; shared ones (std::shared_ptr) and engine objects (engine::Handle).
        self.opaque = {}
        self.opaque_engine_objects = {}
        self.owner_is_engine_object = False  # of the type being read

    def spelling(self, t):
        return t.get_canonical().spelling

    def record_name(self, t):
        return qualified(t.get_canonical().get_declaration())

    @staticmethod
    def exposed_name(t):
        """What the exposed and engine-object sets hold: the canonical spelling of the class."""
        return t.get_canonical().get_declaration().type.get_canonical().spelling

    def is_by_reference(self, t):
        """An exposed type that cannot be copied: it crosses only as itself (by reference or
        shared), never by value."""
        c = t.get_canonical()
        name = self.exposed_name(c)
        return c.kind == T.RECORD and name in self.exposed and name not in self.engine_objects \
            and not copyable(c.get_declaration())

    def is_engine_object(self, t):
        c = t.get_canonical()
        return c.kind == T.RECORD and self.exposed_name(c) in self.engine_objects

    def value_ok(self, t, inward, by_ref=False):
        """A type passed by value (or by reference); inward: from script to native."""
        c = t.get_canonical()
        if c.kind in NUMBERS or c.kind == T.ENUM:
            return True
        if c.kind == T.POINTER:
            pointee = c.get_pointee()
            if self.is_engine_object(pointee):
                return True
            # Opaque senders and text constants go out only.
            return not inward and pointee.kind in (T.VOID, T.CHAR_S) and pointee.is_const_qualified()
        if c.kind != T.RECORD:
            return False
        if self.exposed_name(c) in self.exposed:
            return by_ref or (self.exposed_name(c) not in self.engine_objects and not self.is_by_reference(c))
        name = self.record_name(c)
        args = [c.get_template_argument_type(i) for i in range(c.get_num_template_arguments())]
        if name in ("std::basic_string", "std::__cxx11::basic_string", "std::basic_string_view"):
            return bool(args) and args[0].get_canonical().kind in TEXT_UNITS
        if name in ("std::vector", "std::optional"):
            return bool(args) and self.item_ok(args[0], inward)
        if name == "std::pair":
            return len(args) == 2 and all(self.item_ok(a, inward) for a in args)
        if name == "std::initializer_list":
            return inward and bool(args) and self.item_ok(args[0], inward)
        if name == "std::shared_ptr":
            if not args:
                return False
            if self.exposed_name(args[0]) in self.exposed:
                # An exposed type crosses shared only when scripts may change it.
                return not args[0].is_const_qualified()
            return self.note_opaque(args[0])
        if name == "engine::Handle":
            return bool(args) and (self.is_engine_object(args[0]) or self.note_opaque_engine_object(args[0]))
        if name == "std::function" and args and args[0].kind == T.FUNCTIONPROTO:
            proto = args[0]
            result_ok = proto.get_result().kind == T.VOID or self.value_ok(proto.get_result(), not inward)
            return result_ok and all(self.param_ok(a, not inward) for a in proto.argument_types())
        return False

    def note_opaque(self, t):
        """A class of the system or the platform held by a shared pointer crosses as an opaque
        native object (without members) when it is not exposed."""
        decl = t.get_canonical().get_declaration()
        if decl.kind not in (K.CLASS_DECL, K.STRUCT_DECL) or qualified(decl).startswith("std::"):
            return False
        self.opaque[self.exposed_name(t)] = decl
        return True

    def note_opaque_engine_object(self, t):
        """An engine object type that is not exposed crosses as a weak reference without members."""
        decl = t.get_canonical().get_declaration()
        if decl.kind not in (K.CLASS_DECL, K.STRUCT_DECL) or not decl.is_definition() \
                or not derives_from(decl, "engine::Object"):
            return False
        self.opaque_engine_objects[self.exposed_name(t)] = decl
        return True

    def item_ok(self, t, inward):
        """An item of a container: held by value, so never a view."""
        return self.value_ok(t, inward) and self.record_name(t.get_canonical()) != "std::basic_string_view"

    def param_ok(self, t, inward=True):
        c = t.get_canonical()
        if c.kind == T.LVALUEREFERENCE:
            return self.value_ok(c.get_pointee(), inward, by_ref=True)
        if c.kind == T.RVALUEREFERENCE:
            return self.value_ok(c.get_pointee(), inward)
        return self.value_ok(c, inward)

    def result_ok(self, t):
        c = t.get_canonical()
        if c.kind == T.VOID:
            return True
        if c.kind == T.LVALUEREFERENCE:
            return self.value_ok(c.get_pointee(), False, by_ref=True)
        if c.kind == T.RVALUEREFERENCE:
            return self.value_ok(c.get_pointee(), False)
        return self.value_ok(c, False)

    def is_ref(self, t):
        """An out or ref parameter; an engine object taken by reference is just the object."""
        c = t.get_canonical()
        return (c.kind == T.LVALUEREFERENCE and not c.get_pointee().is_const_qualified()
                and not self.is_engine_object(c.get_pointee()) and not self.is_by_reference(c.get_pointee()))


def copyable(decl, depth=0):
    """Whether the class can be copied, as far as its declarations show: no deleted or hidden
    copy constructor, no unique_ptr member, and bases and class members that can be copied."""
    if depth > 4:
        return True
    pattern = inst.pattern_of(decl)
    for c in (pattern if pattern is not None else decl).get_children():
        if c.kind == K.CONSTRUCTOR and c.is_copy_constructor() \
                and (is_deleted(c) or c.access_specifier != ci.AccessSpecifier.PUBLIC):
            return False
        if c.kind in (K.FIELD_DECL, K.CXX_BASE_SPECIFIER) and not copyable_type(c.type, depth):
            return False
    return True


def copyable_type(t, depth):
    """A standard container copies when its elements do."""
    t = t.get_canonical()
    if t.kind != T.RECORD:
        return True
    decl = t.get_declaration()
    name = qualified(decl)
    if name in ("std::unique_ptr", "std::mutex", "std::thread", "std::atomic"):
        return False
    if name.startswith("std::"):
        return all(copyable_type(t.get_template_argument_type(i), depth + 1)
                   for i in range(max(t.get_num_template_arguments(), 0)))
    return copyable(decl, depth + 1)


def has_default(param_cursor):
    # The default is the parameter's expression child; tokens serve where libclang lists none
    # (a declaration written by a macro has the macro call's tokens, so the child decides there).
    return any(c.kind.is_expression() for c in param_cursor.get_children()) \
        or any(tok.spelling == "=" for tok in param_cursor.get_tokens())


def is_deleted(cursor):
    tokens = [tok.spelling for tok in cursor.get_tokens()]
    return any(a == "=" and b == "delete" for a, b in zip(tokens, tokens[1:]))


def is_writable_static(cursor, t):
    return not t.is_const_qualified() and not any(tok.spelling == "constexpr" for tok in cursor.get_tokens())


def same(t):
    return t


def written(t, fallback):
    return t.spelling if t is not None and not isinstance(t, list) else fallback.spelling


def read_method(cursor, types, left_out, resolve=same):
    """`resolve` turns the written types of a template's member into the specialization's.
    What has no script form is noted in `left_out` (a whole member, or its trailing defaulted
    parameters)."""
    params = []
    args = list(cursor.get_arguments())
    read = 0
    for arg in args:
        t = resolve(arg.type)
        expansion = t if isinstance(t, list) else [t]
        if any(e is None or not types.param_ok(e) for e in expansion):
            break
        for k, e in enumerate(expansion):
            name = "%s%d" % (arg.spelling, k) if isinstance(t, list) else arg.spelling
            params.append(Param(name, types.spelling(e), types.is_ref(e), has_default(arg)))
        read += 1
    if read < len(args):
        missing = args[read]
        why = "parameter '%s' (%s) has no script form" % (missing.spelling, written(resolve(missing.type), missing.type))
        if not has_default(missing):
            left_out.note(cursor, why)
            return None
        left_out.note(cursor, why + "; called without it and the parameters after it")
    required = sum(1 for p in params if not p.has_default)
    is_ctor = cursor.kind == K.CONSTRUCTOR
    result = None
    part = False
    if not is_ctor:
        rt = resolve(cursor.result_type)
        if rt is None or not types.result_ok(rt):
            left_out.note(cursor, "result (%s) has no script form" % written(rt, cursor.result_type))
            return None
        c = rt.get_canonical()
        part = c.kind == T.LVALUEREFERENCE and types.is_by_reference(c.get_pointee())
        if part and (cursor.is_static_method() or not types.owner_is_engine_object):
            left_out.note(cursor, "result (%s) is a part of an object that scripts cannot follow"
                          % written(rt, cursor.result_type))
            return None
        if rt.get_canonical().kind != T.VOID:
            result = types.spelling(rt)
    method = Method(cursor.spelling, cursor.is_static_method(), cursor.is_const_method(), result, params,
                    required, len(params))
    method.part_result = part
    return method


def read_template(cursor, types, left_out):
    """A member template whose first template parameter is a type takes that type as its first
    script argument (an exposed type's type object); any further template parameter must be a
    pack that the call leaves empty. Only a constrained template (a requires-clause says which
    types it serves) gets a script form; its parameters must not depend on the type argument."""
    template_params = [c for c in cursor.get_children() if c.kind in inst.PARAMETERS]
    head = []
    for tok in cursor.get_tokens():
        if tok.spelling in ("{", ";"):
            break
        head.append(tok.spelling)
    packs = [p for p in template_params[1:] if "..." in [t.spelling for t in p.get_tokens()]]
    if not template_params or template_params[0].kind != K.TEMPLATE_TYPE_PARAMETER \
            or len(packs) != len(template_params) - 1:
        left_out.note(cursor, "member template whose type argument a script cannot name")
        return None
    if "requires" not in head:
        left_out.note(cursor, "member template without a requires-clause: the types it serves are not declared")
        return None
    names = {p.spelling for p in template_params}
    params = []
    for arg in [c for c in cursor.get_children() if c.kind == K.PARM_DECL]:
        words = set(tok.spelling for tok in arg.get_tokens())
        if words & {p.spelling for p in packs}:
            continue  # the pack, left empty
        if words & names or not types.param_ok(arg.type):
            left_out.note(cursor, "parameter '%s' (%s) has no script form" % (arg.spelling, arg.type.spelling))
            return None
        params.append(Param(arg.spelling, types.spelling(arg.type), types.is_ref(arg.type), has_default(arg)))
    required = sum(1 for p in params if not p.has_default)
    result = None if cursor.result_type.spelling == "void" else "auto"
    method = Method(cursor.spelling, cursor.is_static_method(), cursor.is_const_method(), result, params,
                    required, len(params))
    method.type_argument = True
    method.note = lambda reason: left_out.note(cursor, reason)
    return method


def children_of(cursor, instances):
    """A class's declarations with the resolver of their types (a specialization's come from its template)."""
    if inst.pattern_of(cursor) is not None:
        return instances.members(cursor)
    return list(cursor.get_children()), same


def public_bases(cursor, instances):
    children, resolve = children_of(cursor, instances)
    for base in children:
        if base.kind == K.CXX_BASE_SPECIFIER and base.access_specifier == ci.AccessSpecifier.PUBLIC:
            t = resolve(base.type)
            decl = t.get_canonical().get_declaration() if t is not None else None
            if decl is not None and decl.kind in (K.CLASS_DECL, K.STRUCT_DECL) \
                    and not qualified(decl).startswith("std::"):
                yield decl


def class_members(cursor, instances):
    """Public members of the class and of its public bases that it does not hide, each with its
    resolver and the class that declares it."""
    children, resolve = children_of(cursor, instances)
    own = [(c, resolve, cursor) for c in children if c.access_specifier == ci.AccessSpecifier.PUBLIC]
    # As in C++, a name declared in the class hides the bases' members of that name, whatever its access.
    names = {c.spelling for c in children if c.kind != K.CXX_BASE_SPECIFIER}
    members = list(own)
    for decl in public_bases(cursor, instances):
        members += [(m, r, o) for m, r, o in class_members(decl, instances) if m.spelling not in names
                    and m.kind != K.CONSTRUCTOR]
    return members


def note_specializations(cursors, instances):
    """Records every specialization among the classes and their bases; True when one was new."""
    new = False
    for cursor in cursors:
        if inst.pattern_of(cursor) is not None:
            new = instances.note(cursor) or new
        new = note_specializations(list(public_bases(cursor, instances)), instances) or new
    return new


def derives_from(cursor, base_name):
    # A specialization's bases are its template's (libclang lists no members of a specialization).
    pattern = inst.pattern_of(cursor)
    for base in (pattern if pattern is not None else cursor).get_children():
        if base.kind == K.CXX_BASE_SPECIFIER:
            decl = base.type.get_canonical().get_declaration()
            if qualified(decl) == base_name or derives_from(decl, base_name):
                return True
    return False


def nested_name(cursor):
    """The name inside its namespace: "TweenFuns_Sine" for Ridgefell::TweenFuns::Sine."""
    parts = []
    while cursor.kind in (K.CLASS_DECL, K.STRUCT_DECL):
        parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "_".join(reversed(parts))


def read_type(cxx, path, cursor, types, instances):
    model = TypeModel(cxx, path)
    specialization = inst.pattern_of(cursor) is not None
    # A specialization is known by the alias that names it.
    model.short = cxx.split("::")[-1] if specialization else nested_name(cursor)
    model.name = cxx.split("::")[-1] if specialization else cursor.spelling
    methods = []
    # A specialization's constructors are its template's; a declared one of any access removes
    # the implicit default constructor.
    declared_ctor = specialization or any(c.kind == K.CONSTRUCTOR for c in cursor.get_children())
    scene_made = cursor.is_abstract_record() or cxx in types.engine_objects
    types.owner_is_engine_object = cxx in types.engine_objects
    for m, resolve, owner in class_members(cursor, instances):
        left_out = model.left_out.of(owner)
        t = resolve(m.type) if m.kind in (K.FIELD_DECL, K.VAR_DECL) else None
        if m.kind == K.CONSTRUCTOR:
            if m.is_copy_constructor() or m.is_move_constructor() or is_deleted(m):
                continue
            if scene_made:
                left_out.note(m, ABSTRACT if cursor.is_abstract_record() else SCENE_MADE)
                continue
            ctor = read_method(m, types, left_out, resolve)
            if ctor:
                model.constructors.append(ctor)
        elif m.kind in (K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION) and not is_deleted(m):
            if m.spelling.startswith("operator"):
                left_out.note(m, "operator")
            elif m.kind == K.FUNCTION_TEMPLATE:
                method = read_template(m, types, left_out)
                if method:
                    methods.append(method)
            else:
                method = read_method(m, types, left_out, resolve)
                if method:
                    methods.append(method)
        elif m.kind in (K.FIELD_DECL, K.VAR_DECL):
            writable = t is not None and (not t.is_const_qualified() if m.kind == K.FIELD_DECL
                                          else is_writable_static(m, t))
            if t is None or not types.value_ok(t, writable):
                left_out.note(m, "type (%s) has no script form" % written(t, m.type))
                continue
            is_static = m.kind == K.VAR_DECL
            model.properties.append(Property(m.spelling, is_static, types.spelling(t), True, m.spelling,
                                             "=" if writable else None))
    if not declared_ctor and not scene_made:
        model.constructors.append(Method(cursor.spelling, False, False, None, [], 0, 0))
    # A class made only by its static Create (its constructors take a passkey) is constructed
    # from scripts through Create.
    own_shared = "std::shared_ptr<%s>" % cursor.type.get_canonical().spelling
    if not model.constructors and not scene_made:
        for m in methods:
            if m.is_static and m.name == "Create" and m.result == own_shared:
                factory = copy.copy(m)
                factory.factory = True
                model.constructors.append(factory)

    plain = {(m.name, m.is_static) for m in methods if not m.type_argument}
    for m in [m for m in methods if m.type_argument and (m.name, m.is_static) in plain]:
        m.note("member template that shares its name with plain overloads")
        methods.remove(m)
    by_name = {}
    for m in methods:
        by_name.setdefault((m.name, m.is_static), []).append(m)
    used_setters = set()
    for m in methods:
        group = by_name[(m.name, m.is_static)]
        if m.name[:1].islower() and m.max_args == 0 and m.result and len(group) == 1 and not m.type_argument:
            setter_name = "Set" + m.name[0].upper() + m.name[1:]
            setters = by_name.get((setter_name, m.is_static), [])
            setter = None
            if len(setters) == 1 and setters[0].max_args == 1 and setters[0].min_args == 1 \
                    and setters[0].result is None and not setters[0].params[0].ref:
                setter = setter_name
                used_setters.add((setter_name, m.is_static))
            model.properties.append(Property(m.name, m.is_static, m.result, False, m.name + "()", setter))
            model.properties[-1].part = m.part_result
    property_names = {(p.name, p.is_static) for p in model.properties if not p.field}
    model.methods = [m for m in methods if (m.name, m.is_static) not in property_names
                     and (m.name, m.is_static) not in used_setters]
    return model


def read_models(entries, repo, extra_args=()):
    """entries: (cxx name, script path, header) in list order."""
    headers = []
    for _, _, header in entries:
        if header not in headers:
            headers.append(header)
    instances = inst.Instances()
    while True:
        tu = parse(headers, repo, extra_args, instances.source())
        instances.read_probes(tu)
        classes = find_classes(tu, [e[0] for e in entries])
        if not note_specializations(list(classes.values()), instances):
            break
    types = Types({c.type.get_canonical().spelling for c in classes.values()},
                  {c.type.get_canonical().spelling for c in classes.values()
                   if qualified(c) == "engine::Object" or derives_from(c, "engine::Object")})
    models = [read_type(cxx, path, classes[cxx], types, instances) for cxx, path, _ in entries]
    for m, (cxx, _, _) in zip(models, entries):
        m.by_reference = types.is_by_reference(classes[cxx].type)
        m.canonical = classes[cxx].type.get_canonical().spelling
    opaque = [OpaqueModel(spelling, decl, repo, False) for spelling, decl in sorted(types.opaque.items())]
    opaque += [OpaqueModel(spelling, decl, repo, True) for spelling, decl in sorted(types.opaque_engine_objects.items())]
    return models, opaque, included_files(tu)
