#!/usr/bin/env python3
"""Transcribes the table declarations of the schema description into C++ data.

Reads the Markdown column tables of each declared table (a bold line with the
name, description and flags; a column table; key, foreign-key and index lines)
and writes one .cpp per source section into src/core/schema, each holding an
array of TabelaDecl in document order. Lines it cannot read are listed on
stderr so that they can be reviewed and handled in the builder.

usage: gen_schema_tables.py <document.md> <out-dir> [--check]
"""
import re
import shutil
import subprocess
import sys
from pathlib import Path

# Section title -> (generated file stem, C++ array name).
SECTIONS = {
    "Historical, auxiliary and temporary tables": ("TabelasDerivadas", "kTabelasDerivadas"),
    "Load tables, evaluation and survey tables, financial-integration settings": ("TabelasCarga", "kTabelasCarga"),
    "General tables: build order and system settings": ("TabelasConfiguracao", "kTabelasConfiguracao"),
    "Statutory rate tables": ("TabelasLegais", "kTabelasLegais"),
    "User, group and access-right tables": ("TabelasUsuarios", "kTabelasUsuarios"),
    "Report-filter and saved-filter tables": ("TabelasFiltros", "kTabelasFiltros"),
    "Formula and user file-layout tables": ("TabelasFormulasLayouts", "kTabelasFormulasLayouts"),
    "Reference code tables": ("TabelasReferencia", "kTabelasReferencia"),
    "Job-family, position and department tables": ("TabelasCargosDepartamentos", "kTabelasCargosDepartamentos"),
    "eSocial control tables": ("TabelasControleESocial", "kTabelasControleESocial"),
    "Salary tables and salary-change batches": ("TabelasSalarios", "kTabelasSalarios"),
    "Questionnaire answers, billing, e-mail, processing-control and transfer tables":
        ("TabelasRespostasEmails", "kTabelasRespostasEmails"),
    "Person table": ("TabelaPessoas", "kTabelaPessoas"),
    "Person lawsuit and beneficiary tables": ("TabelasProcessosBeneficiarios", "kTabelasProcessosBeneficiarios"),
    "General module builder and its first registers": ("TabelasRegistrosGerais", "kTabelasRegistrosGerais"),
    "Employer hierarchy table": ("TabelasHierarquias", "kTabelasHierarquias"),
    "Business units, public-sector registers and document management":
        ("TabelasUnidadesNegocio", "kTabelasUnidadesNegocio"),
    "Tax lotations": ("TabelasLotacoes", "kTabelasLotacoes"),
    "Person profile tables": ("TabelasPerfilPessoas", "kTabelasPerfilPessoas"),
    "Audit log, change records and saved variables": ("TabelasAuditoria", "kTabelasAuditoria"),
    "Establishments and schools": ("TabelasEstabelecimentos", "kTabelasEstabelecimentos"),
    "Employment contracts": ("TabelasContratos", "kTabelasContratos"),
    "Vacation planning, situations and personnel movements":
        ("TabelasFeriasMovimentacoes", "kTabelasFeriasMovimentacoes"),
    "Medical certificates": ("TabelasAtestados", "kTabelasAtestados"),
    "Competences, report catalogue, stored queries, access groups and custom fields":
        ("TabelasCompetenciasRelatorios", "kTabelasCompetenciasRelatorios"),
    "Work schedules": ("TabelasEscalas", "kTabelasEscalas"),
    "Dashboard tables": ("TabelasPaineis", "kTabelasPaineis"),
    "Transport voucher files, chart of accounts and grading concepts":
        ("TabelasValeTransportePlanoContas", "kTabelasValeTransportePlanoContas"),
    "Questionnaires": ("TabelasQuestionarios", "kTabelasQuestionarios"),
}
DERIVED = "Historical, auxiliary and temporary tables"
LOADS = "Load tables, evaluation and survey tables, financial-integration settings"

# Columns that must hold the general module's code or the own-login code.
WIDEN = {
    ("modulos", "codigo"): 10,
    ("configuracoes", "autenticacaoModo"): 10,
    ("grupos_acessos", "codModulo"): 10,
    ("relatorios_filtros", "modulo"): 10,
    ("relatorios", "modulo"): 6,
    ("painel_calendario_modulos", "modulo"): 10,
    ("painel_notificacoes_modulos", "modulo"): 10,
}

# Texts the documents leave to the implementer.
TABLE_DESC = {
    "fp_lote_itens_MP936": "Itens do lote de redução de jornada e suspensão de contrato",
    "quest_perguntasIdiomas": "Questionários - Idiomas das perguntas",
}
COLUMN_DESC = {
    ("configuracoes", "Proxy_utiliza"): "Utiliza proxy",
    ("configuracoes", "Proxy_servidor"): "Nome servidor do proxy",
    ("pessoas_proc_adm_judic", "idPessoa"): "ID do colaborador",
}

TYPES = {"tcChar", "tcVarchar", "tcText", "tcInt", "tcLongInt", "tcAutoInt", "tcAutoLongInt", "tcTime",
         "tcTimeStamp", "tcLongText", "tcBlob", "tcLongBlob", "tcDecimal", "tcDate"}

BOLD = re.compile(r"^\*\*`([^`]+)`\*\*\s*(.*)$")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
NAMES = re.compile(r"`([^`]+)`")


def cstr(s):
    if s is None:
        return "nullptr"
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def split_names(text):
    """'a, `b`, c' -> [a, b, c]"""
    return [n.strip().strip("`") for n in text.split(",") if n.strip()]


class Table:
    def __init__(self, name, rest, section):
        self.name = name
        self.section = section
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
        self.log_set = "log" in flags
        if not self.desc and name in TABLE_DESC:
            self.desc = TABLE_DESC[name]


def parse_column(cells, table):
    name_cell, typ, size, null, default, check, title = cells[:7]
    names = NAMES.findall(name_cell)
    if not names or typ not in TYPES:
        return None
    col = {"name": names[0], "type": typ, "additional": "additional" in name_cell}
    size = size.strip()
    col["size"], col["prec"] = -1, -1
    if size:
        parts = size.split(",")
        col["size"] = int(parts[0])
        if len(parts) > 1:
            col["prec"] = int(parts[1])
    widened = WIDEN.get((table.name, col["name"]))
    if widened:
        col["size"] = widened
    col["null"] = "tcNotNull" if null.strip() == "not null" else "tcNull"
    d = default.strip()
    if d == "the own-login code":
        col["default"] = "@autenticacaoPropria"
    elif d:
        m = QUOTED.fullmatch(d)
        if not m:
            table.unread.append("default: " + d)
        col["default"] = m.group(1) if m else d
    else:
        col["default"] = None
    col["check"], col["put"] = None, None
    for n in NAMES.findall(check):
        if n.lower().startswith("put"):
            col["put"] = n
        else:
            col["check"] = n
    quoted = QUOTED.findall(title)
    col["title"], col["desc"] = None, ""
    if len(quoted) >= 2 and re.fullmatch(r'\s*"[^"]*"\s*/\s*"[^"]*"\s*', title):
        col["title"], col["desc"] = quoted[0], quoted[1]
    elif quoted:
        col["desc"] = quoted[0]
        if title.strip() != '"' + quoted[0] + '"':
            table.unread.append("title: " + title.strip())
    if (table.name, col["name"]) in COLUMN_DESC and not col["desc"]:
        col["desc"] = COLUMN_DESC[(table.name, col["name"])]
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


def parse_section(key, body):
    tables = []
    current = None
    group = None
    for raw in body.splitlines():
        line = raw.rstrip()
        m = BOLD.match(line)
        if m:
            current = Table(m.group(1), m.group(2), key)
            tables.append(current)
            group = None
            continue
        g = re.match(r"^Group ([AB]) ", line)
        if g and key == DERIVED:
            current = Table("@grupo_" + g.group(1).lower(), "- log off", key)
            tables.append(current)
            continue
        if line.startswith("*Columns added to the load") and key == LOADS:
            current = Table("@carga_colunas", "- log off", key)
            tables.append(current)
            continue
        if line.startswith("**") or line.startswith("*Load tables") or line.startswith("*Evaluation"):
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


def write(path, text):
    """Writes C++ formatted with the repository's style when clang-format is present."""
    if shutil.which("clang-format"):
        style = Path(__file__).resolve().parent.parent / ".clang-format"
        text = subprocess.run(["clang-format", "--style=file:" + str(style), "--assume-filename=" + path.name],
                              input=text, capture_output=True, text=True, check=True).stdout
    path.write_text(text, encoding="utf-8")


def emit_cols(t, var):
    rows = []
    for c in t.columns:
        rows.append("    {%s, %s, %d, %d, %s, %s, %s, %s, %s, %s, %s}" % (
            cstr(c["name"]), c["type"], c["size"], c["prec"], c["null"], cstr(c["default"]), cstr(c["check"]),
            cstr(c["put"]), cstr(c["title"]), cstr(c["desc"]), "true" if c["additional"] else "false"))
    return "const ColunaDecl %s[] = {\n%s,\n};\n" % (var, ",\n".join(rows)) if rows else ""


def parse_derived(body):
    """The summary tables of load, evaluation and survey tables."""
    rows = []
    for line in body.splitlines():
        if not line.startswith("| `"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 7 or not (cells[0].startswith("`carga_") or cells[0].startswith("`aval_")
                                   or cells[0].startswith("`pesq_")):
            continue
        name = NAMES.findall(cells[0])[0]
        desc = QUOTED.findall(cells[1])[0]
        row = {"name": name, "desc": desc, "module": None, "log": None, "fks": [], "allnull": False}
        if name.startswith("carga_"):
            module = cells[2]
            row["module"] = None if module == "(current)" else ("@geral" if module == "general" else module)
            row["allnull"] = cells[6] == "yes"
        else:
            row["module"] = "GPE"
            row["log"] = cells[2]
            for cols, target, refs in FK_ONE.findall(cells[6]):
                row["fks"].append((split_names(cols), target, split_names(refs)))
        row["when"] = NAMES.findall(cells[3])
        m = re.match(r"of `([^`]+)`(?: except `([^`]+)`)?", cells[4])
        row["source"] = m.group(1) if m else None
        row["except"] = m.group(2) if m and m.group(2) else None
        row["added"] = NAMES.findall(cells[5])
        rows.append(row)
    return rows


def emit_derived(rows, out_dir):
    lines = ["// Generated by tools/gen_schema_tables.py from the table declarations; do not edit.",
             '#include "core/schema/DeclaracaoTabela.h"', "", "namespace kelpo::core::schema {", "",
             "namespace {"]
    entries = []
    for i, r in enumerate(rows):
        if r["fks"]:
            lines.append("const FkDecl f%d[] = {\n%s,\n};\n" % (i, ",\n".join(
                "    {%s, %s, %s, tfRestrict, tfRestrict, true}" % (cstr(",".join(c)), cstr(t), cstr(",".join(rf)))
                for c, t, rf in r["fks"])))
        entries.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %s}" % (
            cstr(r["name"]), cstr(r["desc"]), cstr(r["module"]), cstr(r["log"]), cstr(",".join(r["when"])),
            cstr(r["source"]), cstr(r["except"]), cstr(",".join(r["added"])), "true" if r["allnull"] else "false",
            ("{f%d}" % i) if r["fks"] else "{}"))
    lines.append("const DerivadaDecl kDerivadas[] = {\n%s,\n};\n" % ",\n".join(entries))
    lines.append("}  // namespace\n")
    lines.append("const std::span<const DerivadaDecl> kTabelasCargaAvaliacao{kDerivadas};\n")
    lines.append("}  // namespace kelpo::core::schema")
    write(Path(out_dir) / "TabelasCargaAvaliacao.cpp", "\n".join(lines) + "\n")


def emit(key, tables, out_dir):
    stem, array = SECTIONS[key]
    lines = ["// Generated by tools/gen_schema_tables.py from the table declarations; do not edit.",
             '#include "core/schema/DeclaracaoTabela.h"', "", "namespace kelpo::core::schema {", "",
             "namespace {"]
    entries = []
    for i, t in enumerate(tables):
        cv = "c%d" % i
        lines.append(emit_cols(t, cv))
        fks = ["    {%s, %s, %s, %s, %s, %s}" % (cstr(",".join(c)), cstr(tg), cstr(",".join(r)), d, u,
                                                "true" if ix else "false")
               for c, tg, r, d, u, ix in t.fks]
        if fks:
            lines.append("const FkDecl f%d[] = {\n%s,\n};\n" % (i, ",\n".join(fks)))
        idx = ["    {%s, %s, %s, %s, false}" % (cstr(",".join(c)), cstr(n), "true" if u else "false",
                                                "true" if k else "false") for c, n, u, k in t.indexes]
        idx += ["    {%s, \"\", false, %s, true}" % (cstr(",".join(c)), "true" if k else "false") for c, k in t.drops]
        if idx:
            lines.append("const IndexDecl x%d[] = {\n%s,\n};\n" % (i, ",\n".join(idx)))
        span = lambda cond, v: ("{%s}" % v) if cond else "{}"
        entries.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s}" % (
            cstr(t.name), cstr(t.desc), cstr(t.log), "true" if t.temporary else "false", cstr(t.module),
            span(t.columns, "c%d" % i), cstr(",".join(t.pk) if t.pk is not None else None),
            span(t.fks, "f%d" % i), span(t.indexes or t.drops, "x%d" % i), cstr(t.identifier), cstr(t.copy_of)))
    lines.append("const TabelaDecl kTabelas[] = {\n%s,\n};\n" % ",\n".join(entries))
    lines.append("}  // namespace\n")
    lines.append("const std::span<const TabelaDecl> %s{kTabelas};\n" % array)
    lines.append("}  // namespace kelpo::core::schema")
    write(Path(out_dir) / (stem + ".cpp"), "\n".join(lines) + "\n")


def main():
    doc, out_dir = sys.argv[1], sys.argv[2]
    if "--check" in sys.argv[3:]:
        # Regenerate aside and compare: the committed files must match the documents.
        import filecmp
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            sys.argv = [sys.argv[0], doc, tmp]
            main()
            stale = [f.name for f in Path(tmp).glob("*.cpp")
                     if not (Path(out_dir) / f.name).exists() or not filecmp.cmp(f, Path(out_dir) / f.name, False)]
        if stale:
            print("out of date: " + ", ".join(sorted(stale)), file=sys.stderr)
            sys.exit(1)
        return
    secs = sections(Path(doc).read_text(encoding="utf-8"))
    totals = {}
    for key in SECTIONS:
        tables = parse_section(key, secs[key])
        emit(key, tables, out_dir)
        totals[key] = tables
        if key == LOADS:
            emit_derived(parse_derived(secs[key]), out_dir)
        for t in tables:
            for u in t.unread:
                print("%s %s: %s" % (SECTIONS[key][0], t.name, u[:200]), file=sys.stderr)
    for key, tables in totals.items():
        real = [t for t in tables if not t.name.startswith("@")]
        print("%-36s tables %3d columns %4d fks %3d pks %2d indexes %2d" % (
            SECTIONS[key][0], len(real), sum(len(t.columns) for t in real), sum(len(t.fks) for t in real),
            sum(1 for t in real if t.pk is not None), sum(len(t.indexes) for t in real)))


if __name__ == "__main__":
    main()
