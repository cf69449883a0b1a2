#!/usr/bin/env python3
"""Imports a new module's table declarations into C++, once.

The declarations in src/core/schema are the source: they are edited by hand
and nothing in the build runs this tool. It only saves typing when a new
module arrives with its tables described in Markdown: a bold line per table
(name, description and flags), a column table, and key, foreign-key and index
lines. Each "# <Kind> <n>: <title>" section that declares tables becomes one
new .cpp holding an array of TabelaDecl in document order, written as
designated initialisers that leave out every default. Runs of columns equal
to a group of src/core/schema/ColunasComuns.h are written as that group.

The tool refuses to overwrite a file: after the import the code is owned by
hand. It prints the extern declarations to add to DeclaracaoTabela.h and the
module's figures for the count test; lines it cannot read are listed on stderr
for review.
"""
import argparse
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GROUPS_HEADER = ROOT / "src/core/schema/ColunasComuns.h"

TYPES = {"tcChar", "tcVarchar", "tcText", "tcInt", "tcLongInt", "tcAutoInt", "tcAutoLongInt", "tcTime",
         "tcTimeStamp", "tcLongText", "tcBlob", "tcLongBlob", "tcDecimal", "tcDate"}

BOLD = re.compile(r"^\*\*`([^`]+)`\*\*\s*(.*)$")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
NAMES = re.compile(r"`([^`]+)`")


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def split_names(text):
    """'a, `b`, c' -> [a, b, c]"""
    return [n.strip().strip("`") for n in text.split(",") if n.strip()]


class Table:
    def __init__(self, name, rest):
        self.name = name
        self.desc = ""
        self.log = None  # None: log off
        self.temporary = False
        self.module = None
        self.columns = []
        self.pk = None
        self.fks = []
        self.indexes = []
        self.drops = []
        self.identifier = None
        self.copy_of = None
        self.unread = []
        m = QUOTED.match(rest.strip())
        if m:
            self.desc = m.group(1)
            rest = rest.strip()[m.end():]
        flags = rest.split(" - ", 1)[1] if " - " in rest else rest.lstrip("- ")
        for flag in [f.strip() for f in re.split(r"[,;]", flags)]:
            if flag.startswith("log off"):
                self.log = None
            elif flag.startswith("log "):
                self.log = flag[4:].strip()
            elif flag == "temporary":
                self.temporary = True
            elif flag == "general module":
                self.module = "@geral"
            elif flag.startswith("module "):
                self.module = flag[7:].strip()


def parse_column(cells, table):
    name_cell, typ, size, null, default, check, title = cells[:7]
    names = NAMES.findall(name_cell)
    if not names or typ not in TYPES:
        return None
    col = {"nome": names[0], "tipo": typ, "adicional": "additional" in name_cell,
           "tamanho": -1, "precisao": -1, "valorDefault": None, "check": None, "put": None, "titulo": None,
           "descricao": ""}
    size = size.strip()
    if size:
        parts = size.split(",")
        col["tamanho"] = int(parts[0])
        if len(parts) > 1:
            col["precisao"] = int(parts[1])
    col["nulo"] = "tcNotNull" if null.strip() == "not null" else "tcNull"
    d = default.strip()
    if d == "the own-login code":
        col["valorDefault"] = "@autenticacaoPropria"
    elif d:
        m = QUOTED.fullmatch(d)
        if not m:
            table.unread.append("default: " + d)
        col["valorDefault"] = m.group(1) if m else d
    for n in NAMES.findall(check):
        if n.lower().startswith("put"):
            col["put"] = n
        else:
            col["check"] = n
    quoted = QUOTED.findall(title)
    if len(quoted) >= 2 and re.fullmatch(r'\s*"[^"]*"\s*/\s*"[^"]*"\s*', title):
        col["titulo"], col["descricao"] = quoted[0], quoted[1]
    elif quoted:
        col["descricao"] = quoted[0]
        if title.strip() != '"' + quoted[0] + '"':
            table.unread.append("title: " + title.strip())
    return col


FK_ONE = re.compile(r"\(([^)]*)\)\s*->\s*`([^`]+)`\s*\(([^)]*)\)")


def parse_rule(text, word):
    m = re.search(word + r"\s+(tfRestrict|tfCascade)", text)
    return m.group(1) if m else "tfRestrict"


def parse_line(line, table):
    body = line[2:].strip().rstrip(".")
    if body.startswith("Primary key:"):
        m = re.search(r"\(([^)]*)\)", body)
        if m:
            table.pk = split_names(m.group(1))
        return True
    if body.startswith("Foreign key:") or body.startswith("Foreign keys, each"):
        head, _, rest = body.partition(":") if body.startswith("Foreign key:") else body.partition(": ")
        rule_text = body if body.startswith("Foreign key:") else head
        on_delete = parse_rule(rule_text, "on delete")
        on_update = parse_rule(rule_text, "on update")
        index = "without index" not in rule_text and "with index" in rule_text
        found = FK_ONE.findall(rest)
        if not found:
            return False
        for cols, target, refs in found:
            table.fks.append((split_names(cols), target, split_names(refs), on_delete, on_update, index))
        return True
    if body.startswith("Index to drop:"):
        m = re.search(r"\(([^)]*)\)", body)
        table.drops.append((split_names(m.group(1)), "constraint" in body.split(")")[-1]))
        return True
    if body.startswith("Index") and ":" in body:
        rest = body.split(":", 1)[1]
        m = re.search(r"\(([^)]*)\)", rest)
        if not m:
            return False
        named = NAMES.match(rest.strip())
        name = named.group(1) if named else ""
        tail = rest[m.end():]
        unique = bool(re.search(r"(?<!not )unique", tail)) and "not unique" not in tail
        constraint = "constraint" in tail and "not a constraint" not in tail
        table.indexes.append((split_names(m.group(1)), name, unique, constraint))
        return True
    if body.startswith("Identifier column:"):
        table.identifier = body.split(":", 1)[1].strip().strip("`")
        return True
    m = re.match(r"Columns: a copy of every column of `([^`]+)`", body)
    if m:
        table.copy_of = m.group(1)
        return True
    return False


def sections(text):
    out = {}
    parts = re.split(r"^# \w+ [\d.]+: ([^\n]*)\n", text, flags=re.M)
    for i in range(1, len(parts), 2):
        out[parts[i]] = parts[i + 1]
    return out


def parse_section(body):
    tables = []
    current = None
    for raw in body.splitlines():
        line = raw.rstrip()
        m = BOLD.match(line)
        if m:
            current = Table(m.group(1), m.group(2))
            tables.append(current)
            continue
        if line.startswith("**"):
            current = None
            continue
        if current is None:
            continue
        if line.startswith("| `"):
            cells = [c.strip() for c in line.strip("|").split("|")]
            if len(cells) >= 7:
                col = parse_column(cells, current)
                if col:
                    current.columns.append(col)
                    continue
            current.unread.append("row: " + line)
        elif line.startswith("- "):
            if not parse_line(line, current):
                current.unread.append(line)
        elif line.startswith("Columns: a copy of every column of"):
            parse_line("- " + line, current)
    return tables


# Members of ColunaDecl in declaration order, with the defaults a
# declaration leaves out (see DeclaracaoTabela.h).
COLUMN_MEMBERS = [("nome", None), ("tipo", None), ("tamanho", -1), ("precisao", -1), ("nulo", "tcNull"),
                  ("valorDefault", None), ("check", None), ("put", None), ("titulo", None), ("descricao", ""),
                  ("adicional", False)]
ENUM_MEMBERS = {"tipo", "nulo"}


def value(member, v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int) or member in ENUM_MEMBERS:
        return str(v)
    return cstr(v)


def column(c):
    parts = [".%s = %s" % (m, value(m, c[m])) for m, default in COLUMN_MEMBERS
             if m in ("nome", "tipo") or c[m] != default]
    return "{" + ", ".join(parts) + "}"


GROUP = re.compile(r"inline constexpr ColunaDecl (\w+)\[\] = \{(.*?)\n\};", re.S)
RECORD = re.compile(r"\{(\.nome\b.*?)\}", re.S)
MEMBER = re.compile(r'\.(\w+)\s*=\s*("(?:[^"\\]|\\.)*"|[-\w]+)')


def read_groups():
    """The column groups of ColunasComuns.h, as lists of column dicts."""
    if not GROUPS_HEADER.exists():
        return []
    groups = []
    for name, body in GROUP.findall(GROUPS_HEADER.read_text(encoding="utf-8")):
        cols = []
        for rec in RECORD.findall(body):
            c = {m: d for m, d in COLUMN_MEMBERS}
            for member, raw in MEMBER.findall(rec):
                if raw.startswith('"'):
                    c[member] = raw[1:-1].replace('\\"', '"').replace("\\\\", "\\")
                elif raw in ("true", "false"):
                    c[member] = raw == "true"
                elif re.fullmatch(r"-?\d+", raw):
                    c[member] = int(raw)
                else:
                    c[member] = raw
            cols.append(c)
        groups.append((name, cols))
    return sorted(groups, key=lambda g: -len(g[1]))


def column_pieces(columns, groups, used):
    """Runs of own columns and names of the groups they contain, in order."""
    pieces, own, i = [], [], 0
    while i < len(columns):
        hit = next((g for g in groups if columns[i:i + len(g[1])] == g[1]), None)
        if hit is None:
            own.append(columns[i])
            i += 1
            continue
        if own:
            pieces.append(own)
            own = []
        pieces.append(hit[0])
        used.add(hit[0])
        i += len(hit[1])
    if own:
        pieces.append(own)
    return pieces


def identifier(name):
    words = [w for w in re.split(r"[^A-Za-z0-9]+", name) if w]
    return "".join(w[0].upper() + w[1:] for w in words)


def emit(tables, stem, array, groups):
    used = set()
    body = []
    entries = []
    for t in tables:
        base = identifier(t.name)
        members = [".nome = " + cstr(t.name)]
        if t.desc:
            members.append(".descricao = " + cstr(t.desc))
        if t.log:
            members.append(".log = " + cstr(t.log))
        if t.temporary:
            members.append(".temporaria = true")
        if t.module:
            members.append(".modulo = " + cstr(t.module))
        if t.columns:
            pieces = column_pieces(t.columns, groups, used)
            rows = lambda cols: "\n".join("    %s," % column(c) for c in cols)
            if len(pieces) == 1 and isinstance(pieces[0], list):
                body.append("constexpr ColunaDecl colunas%s[] = {\n%s\n};\n" % (base, rows(t.columns)))
            else:
                args = [p if isinstance(p, str) else "{\n%s\n}" % rows(p) for p in pieces]
                body.append("constexpr auto colunas%s = colunas(%s);\n" % (base, ", ".join(args)))
            members.append(".colunas = colunas" + base)
        if t.pk is not None:
            members.append(".primaryKey = " + cstr(",".join(t.pk)))
        if t.fks:
            rows = []
            for cols, target, refs, on_delete, on_update, index in t.fks:
                fk = [".campos = " + cstr(",".join(cols)), ".tabela = " + cstr(target),
                      ".referencias = " + cstr(",".join(refs))]
                if on_delete != "tfRestrict":
                    fk.append(".onDelete = " + on_delete)
                if on_update != "tfRestrict":
                    fk.append(".onUpdate = " + on_update)
                if not index:
                    fk.append(".makeIndex = false")
                rows.append("    {%s}," % ", ".join(fk))
            body.append("constexpr FkDecl fks%s[] = {\n%s\n};\n" % (base, "\n".join(rows)))
            members.append(".fks = fks" + base)
        if t.indexes or t.drops:
            rows = []
            for cols, name, unique, constraint in t.indexes:
                ix = [".campos = " + cstr(",".join(cols))]
                if name:
                    ix.append(".nome = " + cstr(name))
                if unique:
                    ix.append(".unico = true")
                if constraint:
                    ix.append(".constraint = true")
                rows.append("    {%s}," % ", ".join(ix))
            for cols, constraint in t.drops:
                rows.append("    {.campos = %s%s, .excluir = true}," % (
                    cstr(",".join(cols)), ", .constraint = true" if constraint else ""))
            body.append("constexpr IndexDecl indices%s[] = {\n%s\n};\n" % (base, "\n".join(rows)))
            members.append(".indices = indices" + base)
        if t.identifier:
            members.append(".identificador = " + cstr(t.identifier))
        if t.copy_of:
            members.append(".copiaDe = " + cstr(t.copy_of))
        entries.append("    {%s}," % ", ".join(members))
    includes = ['#include "core/schema/DeclaracaoTabela.h"']
    if used:
        includes.append('#include "core/schema/ColunasComuns.h"')
    return "\n".join(includes + ["", "namespace kelpo::core::schema {", "", "namespace {", ""] + body + [
        "constexpr TabelaDecl kTabelas[] = {", *entries, "};", "", "}  // namespace", "",
        "const std::span<const TabelaDecl> %s{kTabelas};" % array, "", "}  // namespace kelpo::core::schema", ""])


def formatted(path, text):
    """C++ in the repository's style when clang-format is present."""
    if not shutil.which("clang-format"):
        return text
    return subprocess.run(["clang-format", "--style=file:" + str(ROOT / ".clang-format"),
                           "--assume-filename=" + path.name], input=text, capture_output=True, text=True,
                          check=True).stdout


def default_stem(title):
    words = re.findall(r"[A-Za-z0-9]+", title)
    return "Tabelas" + "".join(w[0].upper() + w[1:] for w in words[:4])


def main():
    if sys.argv[1:2] == ["esocial-lista"]:  # the nested-list staging notation
        sys.path.insert(0, str(Path(__file__).resolve().parent / "importers"))
        import esocial_lista
        sys.exit(esocial_lista.main(sys.argv[2:]))
    if sys.argv[1:2] == ["esocial"]:  # the eSocial staging notation has a reader of its own
        sys.path.insert(0, str(Path(__file__).resolve().parent / "importers"))
        import esocial_staging
        sys.exit(esocial_staging.main(sys.argv[2:]))
    if sys.argv[1:2] == ["cronograma"]:  # the structure update's migration schedule
        sys.path.insert(0, str(Path(__file__).resolve().parent / "importers"))
        import cronograma_atualizacao
        sys.exit(cronograma_atualizacao.main(sys.argv[2:]))
    if sys.argv[1:2] == ["medicina"]:  # the health and safety module's default rows
        sys.path.insert(0, str(Path(__file__).resolve().parent / "importers"))
        import dados_medicina
        sys.exit(dados_medicina.main(sys.argv[2:]))
    if sys.argv[1:2] == ["movimentacoes"]:  # the system's own movement types
        sys.path.insert(0, str(Path(__file__).resolve().parent / "importers"))
        import movimentacoes_fixas
        sys.exit(movimentacoes_fixas.main(sys.argv[2:]))
    if sys.argv[1:2] == ["codigos"]:  # the structure update's built-in code tables
        sys.path.insert(0, str(Path(__file__).resolve().parent / "importers"))
        import tabelas_codigos
        sys.exit(tabelas_codigos.main(sys.argv[2:]))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("documento", help="Markdown text of the module's table declarations")
    parser.add_argument("saida", help="folder of the new .cpp files (src/core/schema)")
    parser.add_argument("--secao", action="append", default=[], metavar="TITLE=Stem",
                        help='file stem (and, as k<Stem>, array name) of the section of that title; '
                        'by default "Tabelas" followed by the first words of the title')
    parser.add_argument("--titulos", action="store_true",
                        help="the document lists tables under headings (see importers/tabelas_por_titulo.py)")
    parser.add_argument("--modulo", action="store_true",
                        help="the document lists tables in the module form (see importers/tabelas_modulo.py)")
    args = parser.parse_args()
    if args.modulo:
        from importers import tabelas_modulo
        return tabelas_modulo.main(args, sys.modules[__name__])
    if args.titulos:
        from importers import tabelas_por_titulo
        return tabelas_por_titulo.main(args, sys.modules[__name__])
    stems = dict(s.split("=", 1) for s in args.secao)
    groups = read_groups()
    out_dir = Path(args.saida)

    files = []
    for title, body in sections(Path(args.documento).read_text(encoding="utf-8")).items():
        tables = parse_section(body)
        if not tables:
            continue
        stem = stems.get(title, default_stem(title))
        path = out_dir / (stem + ".cpp")
        files.append((path, "k" + stem, tables))
    existing = [str(p) for p, _, _ in files if p.exists()]
    if existing:
        sys.exit("refused: already declared, edit by hand: " + ", ".join(existing))

    for path, array, tables in files:
        path.write_text(formatted(path, emit(tables, path.stem, array, groups)), encoding="utf-8")
        for t in tables:
            for u in t.unread:
                print("%s %s: %s" % (path.name, t.name, u[:200]), file=sys.stderr)
    print("// DeclaracaoTabela.h:")
    for path, array, _ in files:
        print("extern const std::span<const TabelaDecl> %s;" % array)
    print("// ContagensModulosTest.cpp (tables, columns, fks, primary keys, indexes):")
    for path, array, tables in files:
        print("//   %-36s %3d %4d %3d %2d %2d" % (
            array, len(tables), sum(len(t.columns) for t in tables), sum(len(t.fks) for t in tables),
            sum(1 for t in tables if t.pk is not None), sum(len(t.indexes) for t in tables)))


if __name__ == "__main__":
    main()
