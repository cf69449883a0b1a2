"""Reader of the heading form of table listings.

Sections are "# <Kind> <number>: <title>" and keyed by their number. In
them, each table is a "### Table `name`" heading followed by one sentence
with its caption, key and audit setting, a six-cell column table (type and
size share a cell: "`tcDecimal` 13,2") and key lines written as sentences:

    Index: `a`, `b`, unique, name `x`.
    Drops index: `a`, `b`.
    Foreign key: `a` -> `t` (`b`), on delete cascade, on update cascade, with index.

"### Additions to table `t`" blocks (columns and keys a module adds to a
table declared elsewhere, right after a table of its own) become records of
a second array that name the table they follow. A "### View" heading is
reported for hand-writing; a table whose columns "are copies of those of
`x`" is declared as a copy of it.

Called from gen_schema_tables.py with --titulos; writes one .cpp per
section holding tables, with the arrays k<Stem> and, when the section adds
to other tables, k<Stem>Adicoes.
"""
import re
import sys
from pathlib import Path

SECTION = re.compile(r"^# \w+ (\d+(?:\.\d+)*): ([^\n]*)\n", re.M)
HEADING = re.compile(r"^### (Table|Additions to table|View) `([^`]+)`\s*$")
NAMES = re.compile(r"`([^`]+)`")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
FK = re.compile(r"^Foreign key: `([^`]+)` -> `([^`]+)` \(`([^`]+)`\)(.*)\.$")
INDEX = re.compile(r"^(Index|Drops index): (.*)\.$")


class Tabela:
    """The attributes gen_schema_tables.emit reads, plus what this form adds."""

    def __init__(self, name, kind):
        self.name = name
        self.kind = kind  # "Table", "Additions to table" or "View"
        self.desc = ""
        self.log = None
        self.temporary = False
        self.module = None
        self.columns = []
        self.pk = None
        self.fks = []
        self.indexes = []
        self.drops = []
        self.identifier = None
        self.copy_of = None
        self.after = None  # additions: the table they follow
        self.history = []
        self.unread = []


def parse_header(line, t):
    """The sentence after a table heading."""
    m = QUOTED.match(line)
    if m:
        t.desc = m.group(1)
        line = line[m.end():]
    elif line.startswith('""'):
        line = line[2:]
    key = re.search(r"Primary key: (.*?)(?: \(its auto-increment column\))?\. Audit", line)
    if key:
        t.pk = NAMES.findall(key.group(1))
    elif "No primary key" not in line:
        t.unread.append("key: " + line)
    stem = re.search(r"Audit trigger: yes, stem `([^`]+)`", line)
    if stem:
        t.log = stem.group(1)
    elif "Audit trigger: no" not in line:
        t.unread.append("audit: " + line)
    hist = re.search(r"History cop(?:y|ies): ((?:`[^`]+`(?:, | and )?)+)", line)
    if hist:
        t.history = NAMES.findall(hist.group(1))
    copy = re.search(r"are copies of those of `([^`]+)`", line)
    if copy:
        t.copy_of = copy.group(1)


def parse_row(line, t):
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) != 6:
        t.unread.append("row: " + line)
        return
    name, typ, null, default, check, caption = cells
    names = NAMES.findall(name)
    m = re.fullmatch(r"`(\w+)`(?:\s+(\d+)(?:,(\d+))?)?", typ)
    if not names or not m:
        t.unread.append("row: " + line)
        return
    col = {"nome": names[0], "tipo": m.group(1), "adicional": False, "tamanho": -1, "precisao": -1,
           "valorDefault": None, "check": None, "put": None, "titulo": None, "descricao": ""}
    if m.group(2):
        col["tamanho"] = int(m.group(2))
    if m.group(3):
        col["precisao"] = int(m.group(3))
    col["nulo"] = "tcNotNull" if null == "not null" else "tcNull"
    if default:
        d = QUOTED.fullmatch(default)
        if not d:
            t.unread.append("default: " + default)
        col["valorDefault"] = d.group(1) if d else default
    c = re.fullmatch(r"`([^`]+)`,? values of `([^`]+)`", check)
    if c:
        col["check"], col["put"] = c.group(1), c.group(2)
    elif check:
        t.unread.append("check: " + check)
    if caption:
        q = QUOTED.fullmatch(caption)
        if not q:
            t.unread.append("caption: " + caption)
        # "\t" in a caption stands for a tab; emit() writes it back as an escape.
        col["descricao"] = (q.group(1) if q else caption).replace("\\t", "\t")
    t.columns.append(col)


def parse_key_line(line, t):
    m = FK.match(line)
    if m:
        rest = m.group(4)
        on_delete = "tfCascade" if "on delete cascade" in rest else "tfRestrict"
        on_update = "tfCascade" if "on update cascade" in rest else "tfRestrict"
        t.fks.append(([m.group(1)], m.group(2), [m.group(3)], on_delete, on_update, "with index" in rest))
        return True
    m = INDEX.match(line)
    if not m:
        return False
    body = m.group(2)
    name = re.search(r", name `([^`]+)`$", body)
    if name:
        body = body[:name.start()]
    unique = body.endswith(", unique")
    body = re.sub(r", (not )?unique$", "", body)
    cols = NAMES.findall(body)
    if m.group(1) == "Drops index":
        t.drops.append((cols, False))
    else:
        t.indexes.append((cols, name.group(1) if name else "", unique, False))
    return True


def parse_section(body):
    items = []
    t = None
    header_next = False
    for raw in body.splitlines():
        line = raw.rstrip()
        h = HEADING.match(line)
        if h:
            t = Tabela(h.group(2), h.group(1))
            items.append(t)
            header_next = h.group(1) != "Additions to table"
            continue
        if line.startswith("#") or line.startswith("**"):
            t = None
            continue
        if t is None or not line:
            continue
        if header_next:
            header_next = False
            if t.kind == "View":
                t.desc = QUOTED.match(line).group(1) if QUOTED.match(line) else ""
                t.unread.append("view, declared by hand: " + line)
            else:
                parse_header(line, t)
            continue
        if t.kind == "Additions to table" and t.after is None:
            after = re.search(r"right after `([^`]+)` is added|while declaring `([^`]+)`", line)
            if after:
                t.after = after.group(1) or after.group(2)
                continue
        if line.startswith("| `"):
            parse_row(line, t)
        elif line.startswith("|"):
            continue
        elif not parse_key_line(line, t):
            t.unread.append(line)
    return items


def sections(text):
    parts = SECTION.split(text)
    return {parts[i]: (parts[i + 1], parts[i + 2]) for i in range(1, len(parts), 3)}


def emit_adicoes(adds, array, gen, groups):
    """The additions of one section: AdicaoDecl records after the tables."""
    body = []
    entries = []
    for n, a in enumerate(adds):
        base = "%s%d" % (gen.identifier(a.name), n)
        members = [".tabela = " + gen.cstr(a.name), ".apos = " + (gen.cstr(a.after) if a.after else "nullptr")]
        if a.columns:
            body.append("constexpr ColunaDecl colunas%s[] = {\n%s\n};\n" % (
                base, "\n".join("    %s," % gen.column(c) for c in a.columns)))
            members.append(".colunas = colunas" + base)
        if a.fks:
            rows = []
            for cols, target, refs, on_delete, on_update, index in a.fks:
                fk = [".campos = " + gen.cstr(",".join(cols)), ".tabela = " + gen.cstr(target),
                      ".referencias = " + gen.cstr(",".join(refs))]
                if on_delete != "tfRestrict":
                    fk.append(".onDelete = " + on_delete)
                if on_update != "tfRestrict":
                    fk.append(".onUpdate = " + on_update)
                if not index:
                    fk.append(".makeIndex = false")
                rows.append("    {%s}," % ", ".join(fk))
            body.append("constexpr FkDecl fks%s[] = {\n%s\n};\n" % (base, "\n".join(rows)))
            members.append(".fks = fks" + base)
        if a.indexes:
            rows = []
            for cols, name, unique, _ in a.indexes:
                ix = [".campos = " + gen.cstr(",".join(cols))]
                if name:
                    ix.append(".nome = " + gen.cstr(name))
                if unique:
                    ix.append(".unico = true")
                rows.append("    {%s}," % ", ".join(ix))
            body.append("constexpr IndexDecl indices%s[] = {\n%s\n};\n" % (base, "\n".join(rows)))
            members.append(".indices = indices" + base)
        entries.append("    {%s}," % ", ".join(members))
    return "\n".join(["namespace {", ""] + body + ["constexpr AdicaoDecl kAdicoes[] = {", *entries, "};", "",
                      "}  // namespace", "", "const std::span<const AdicaoDecl> %s{kAdicoes};" % array, ""])


def main(args, gen, parse=None, cabecalho="core/schema/payroll/DeclaracaoFolha.h"):
    """Imports the sections of args.documento named by --secao NUMBER=Stem;
    `parse` reads a section of another form into the same records."""
    parse = parse or parse_section
    stems = dict(s.split("=", 1) for s in args.secao)
    groups = gen.read_groups()
    out = Path(args.saida)
    files = []
    for number, (title, body) in sections(Path(args.documento).read_text(encoding="utf-8")).items():
        if number not in stems:
            continue
        items = parse(body)
        tables = [i for i in items if i.kind == "Table"]
        for t in tables:
            # A copy takes its columns from its source when it is declared.
            t.copied, t.columns = (t.columns, []) if t.copy_of else ([], t.columns)
        adds = [i for i in items if i.kind == "Additions to table"]
        files.append((out / (stems[number] + ".cpp"), "k" + stems[number], items, tables, adds))
    existing = [str(f[0]) for f in files if f[0].exists()]
    if existing:
        sys.exit("refused: already declared, edit by hand: " + ", ".join(existing))

    totals = dict(tabelas=0, colunas=0, fks=0, indices=0, drops=0, pks=0, adicoes=0, colunasAd=0, fksAd=0,
                  indicesAd=0, views=0)
    for path, array, items, tables, adds in files:
        text = gen.emit(tables, path.stem, array, groups)
        text = text.replace('#include "core/schema/DeclaracaoTabela.h"',
                            '#include "%s"' % cabecalho)
        if adds:
            head, tail = text.rsplit("}  // namespace kelpo::core::schema", 1)
            text = head + emit_adicoes(adds, array + "Adicoes", gen, groups) + "\n}  // namespace kelpo::core::schema" + tail
        path.write_text(gen.formatted(path, text.replace("\t", "\\t")), encoding="utf-8")
        for i in items:
            for u in i.unread:
                print("%s %s: %s" % (path.name, i.name, u[:200]), file=sys.stderr)
        totals["tabelas"] += len(tables)
        totals["colunas"] += sum(len(t.columns) + len(t.copied) for t in tables)
        totals["fks"] += sum(len(t.fks) for t in tables)
        totals["indices"] += sum(len(t.indexes) for t in tables)
        totals["drops"] += sum(len(t.drops) for t in tables)
        totals["pks"] += sum(1 for t in tables if t.pk)
        totals["adicoes"] += len(adds)
        totals["colunasAd"] += sum(len(a.columns) for a in adds)
        totals["fksAd"] += sum(len(a.fks) for a in adds)
        totals["indicesAd"] += sum(len(a.indexes) for a in adds)
        totals["views"] += sum(1 for i in items if i.kind == "View")
    print("// %s:" % Path(cabecalho).name)
    for path, array, _, _, adds in files:
        print("extern const std::span<const TabelaDecl> %s;" % array)
        if adds:
            print("extern const std::span<const AdicaoDecl> %sAdicoes;" % array)
    print("// %(tabelas)d tables, %(colunas)d columns, %(fks)d foreign keys, %(indices)d indexes, "
          "%(drops)d index drops, %(pks)d primary keys; %(adicoes)d additions (%(colunasAd)d columns, "
          "%(fksAd)d foreign keys, %(indicesAd)d indexes); %(views)d views" % totals)
