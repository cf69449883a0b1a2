"""Reader of the eSocial staging-table notation, for gen_schema_tables.py.

A builder section ("**Layout ...** — builder `TEstrutura_eSocial.<name>`")
holds numbered table lines whose prose gives the description, control
columns or control set with its source table, log-trigger name or audit log
off, unique keys, index, sequence name and foreign key, each followed by a
`Column | Kind | Parent | Type | Notes` table. Tables given as "those of X"
take X's columns; other difference forms are listed on stderr to be written
by hand. Every count the prose states is checked against the columns read.

Writes one .cpp per event (refusing to overwrite) with the column arrays and
the builders as calls of declararTabelas. A run of columns equal to a group
of src/core/esocial_staging/GruposESocial.h is written as that group.
"""
import re
import sys
from pathlib import Path

BUILDER = re.compile(r"^\*\*[^*]+\*\*.*builder `TEstrutura_eSocial\.(\w+)`")
SECAO = re.compile(r"^# \w+ (\d+\.\d+): (.*)$")
TABLE = re.compile(r"^(\d+)\. `(\w+)`(.*)$")
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|([^|]*)\|([^|]*)\|([^|]*)\|(.*)\|\s*$")
TICK = re.compile(r"`([^`]+)`")
TYPE = re.compile(r"^(integer|varchar|char|decimal|date|timestamp|text)(?:\((\d+)(?:,\s*(\d+))?\))?$")
FK = re.compile(r"foreign key `(\w+)`\s*(?:->|to|→|references)\s*`(\w+)`\.`(\w+)`")
COUNT = re.compile(r"(\d+) XML-node columns")
TIPOS = {"integer": "tcInt", "varchar": "tcVarchar", "char": "tcChar", "decimal": "tcDecimal",
         "date": "tcDate", "timestamp": "tcTimeStamp", "text": "tcText"}
KINDS = {"group": "tcGrupo", "element": "tcElemento", "attribute": "tcAtributo"}


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def tag(nome):
    return nome.split("_KELPO_")[0] if "_KELPO_" in nome else nome


def cut250(s):
    return s[:250]


class Coluna:
    def __init__(self, nome, kind, pai, tipo, notes):
        self.nome, self.pai = nome, pai
        self.kind = KINDS[kind.strip().split()[0].lower()]
        m = TYPE.match(tipo.strip())
        if not m:
            raise ValueError("tipo ilegível: %r" % tipo)
        self.tipo = TIPOS[m.group(1)]
        self.tamanho = int(m.group(2)) if m.group(2) else -1
        self.precisao = int(m.group(3)) if m.group(3) else -1
        pick = re.search(r"pick list `(\w+)`", notes)
        check = re.search(r"check(?: name)? `(\w+)`", notes)
        self.put = pick.group(1) if pick else None
        self.check = check.group(1) if check else None
        d = re.search(r'default "([^"]*)"', notes)
        self.default = d.group(1) if d else None
        self.notnull = "not null" in notes
        q = re.search(r'description "([^"]*)"', notes)
        self.descricao = cut250(q.group(1)) if q else tag(nome)


class Tabela:
    def __init__(self, nome, prosa):
        self.nome, self.prosa = nome, prosa
        self.colunas = []
        self.unread = []
        q = re.match(r'\s*(?:\([^)]*\),?\s*)?"([^"]*)"', prosa)
        g = re.search(r"description: the layout's text of group `(\w+)`", prosa)
        self.descricao = cut250(q.group(1)) if q else (tag(g.group(1)) if g else None)
        head = prosa.split(" — ", 1)[-1] if " — " in prosa else prosa
        self.head = head
        self.origem = None
        m = re.search(r"(master|detail) control set(?:,| \(| with)?\s*(?:source table `(\w+)`|an empty source)?", head)
        if m:
            self.controle = "mestre" if m.group(1) == "master" else "detalhe"
            self.origem = m.group(2) or ""
        elif "inline control columns" in head or "three inline" in head or "same three inline" in head:
            if "KELPO_CODIGO_RETORNO" in head or "master table" in prosa:
                self.controle = "inlineMestre"
            elif re.search(r"`KELPO_CHAVE`", head):
                self.controle = "inlineDetalheChave"
            else:
                self.controle = "inlineDetalhe"
        else:
            self.controle = None
        lt = re.search(r"log[- ]trigger name `(\w+)`", head)
        if lt:
            self.log = lt.group(1)
        elif re.search(r"log[- ]trigger name = table name", head):
            self.log = nome
        else:
            self.log = None
        self.uniques = []
        for um in re.finditer(r"unique keys?(?: \([^)]*\))? on ([^;]*)", head):
            self.uniques += TICK.findall(um.group(1).split(" — ")[0].split(". ")[0])
        ix = re.search(r"(?:inclusion-date )?index `(\w+)`", head)
        self.indice = ix.group(1) if ix and not re.search(r"no (inclusion-date )?index `", head) else None
        sq = re.search(r"sequence name `(\w+)`", head)
        self.sequencia = sq.group(1) if sq else None
        fk = FK.search(head)
        self.fk = fk.groups() if fk else None
        c = COUNT.search(prosa)
        self.contagem = int(c.group(1)) if c else None
        cp = re.search(r"(?:Columns: those of|as|declared exactly as) `(\w+)`", prosa)
        self.copia = cp.group(1) if cp and re.search(r"unchanged|the same columns|identical", prosa) else None
        self.lidas = []


def ler(texto):
    """Sections -> [(number, [(builder, [Tabela], preamble lines)])]."""
    parts = []
    builder = None
    tabela = None
    for linha in texto.splitlines():
        p = SECAO.match(linha)
        if p:
            parts.append((p.group(1), []))
            builder = tabela = None
            continue
        b = BUILDER.match(linha)
        if b and parts:
            builder = (b.group(1), [], [])
            parts[-1][1].append(builder)
            tabela = None
            continue
        if builder is None:
            continue
        t = TABLE.match(linha)
        if t:
            tabela = Tabela(t.group(2), t.group(3))
            if tabela.controle is None:
                preambulo = " ".join(builder[2])
                o = re.search(r"control sets (?:of \w+ [\d.]+ )?with the source table `(\w+)`", preambulo)
                if o and re.match(r"\s*(master|detail)", tabela.head):
                    tabela.controle = "mestre" if tabela.head.strip().startswith("master") else "detalhe"
                    tabela.origem = o.group(1)
            builder[1].append(tabela)
            continue
        if linha.startswith("**"):
            builder = tabela = None
            continue
        if tabela is None:
            builder[2].append(linha)
        r = ROW.match(linha)
        if r and tabela is not None and r.group(1) != "Column":
            try:
                tabela.colunas.append(Coluna(r.group(1), r.group(2), TICK.findall(r.group(3))[0]
                                             if TICK.findall(r.group(3)) else None, r.group(4), r.group(5)))
            except Exception as e:  # noqa: BLE001
                tabela.unread.append("%s: %s" % (r.group(1), e))
    return parts


TREE = re.compile(r"^\|\s*(\d+)\s*\|\s*`(\w+)`\s*\|([^|]*)\|([^|]*)\|([^|]*)\|\s*`(\w+)`\s*\|\s*$")


def _coluna(spec):
    nome, kind, pai, tipo = spec[:4]
    return Coluna(nome, kind, pai, tipo, spec[4] if len(spec) > 4 else "")


def _mudar(t, mudancas):
    import copy
    cols = list(t.colunas)
    for m in mudancas:
        if m[0] == "descricao":
            t.descricao = m[1]
            continue
        if m[0] == "unico":
            t.uniques.append(m[1])
            continue
        nomes = m[1] if isinstance(m[1], list) else [m[1]]
        pos = [i for i, c in enumerate(cols) for n in nomes if c.nome.lower() == n.lower()]
        if len(pos) != len(nomes):
            raise ValueError("%s: coluna de %s ausente" % (t.nome, m[1]))
        i = pos[0]
        if m[0] in ("remover", "substituir"):
            novas = [] if m[0] == "remover" else (t.lidas if m[2] == "@lidas" else [_coluna(s) for s in m[2]])
            for j in sorted(pos, reverse=True):
                del cols[j]
            cols[i:i] = novas
            continue
        if m[0] == "redefinir":
            for j in pos:
                c = cols[j]
                kind = {v: k for k, v in KINDS.items()}[c.kind]
                cols[j] = Coluna(c.nome, kind, c.pai, m[2], m[3] if len(m) > 3 else "")
            continue
        if m[0] == "antes":
            coluna = cols.pop(i)
            alvo = [j for j, c in enumerate(cols) if c.nome.lower() == m[2].lower()][0]
            cols.insert(alvo, coluna)
            continue
        novas = t.lidas if m[2] == "@lidas" else [_coluna(s) for s in m[2]]
        if m[0] == "depois":
            cols[i + 1:i + 1] = novas
        else:  # filhos
            fim = i + 1
            while fim < len(cols) and (cols[fim].pai or "").lower() == m[1].lower():
                fim += 1
            cols[i + 1:fim] = novas
    t.colunas = cols
    t.copia = None
    return t


def _copiar(base, nome):
    import copy
    t = copy.copy(base)
    t.nome = nome
    t.copia = base.nome
    t.colunas = list(base.colunas)
    t.uniques = list(base.uniques)
    t.contagem = None
    return t


TREE2 = re.compile(r"^\|\s*(\d+)\s*\|\s*`(\w+)`\s*\|[^|]*\|([^|]*)\|([^|]*)\|\s*$")


def aplicar_diferencas(parts):
    from esocial_diferencas import COLUNAS, DERIVADOS, NOVAS
    lidos = {b[0]: b for _, bs in parts for b in bs}
    todas = {}
    for _, builders in parts:
        for builder in builders:
            colunas = {k.lower(): v for k, v in COLUNAS.items()}
            for t in builder[1]:
                if t.nome.lower() in colunas:
                    origem, mudancas, *ajustes = colunas[t.nome.lower()]
                    for k, v in (ajustes[0] if ajustes else {}).items():
                        setattr(t, k, v)
                    t.lidas = t.colunas
                    t.colunas = list(todas[origem.lower()].colunas)
                    _mudar(t, mudancas)
                todas[t.nome.lower()] = t
            d = DERIVADOS.get(builder[0])
            if not d:
                continue
            base = {t.nome.lower(): t for t in lidos[d["base"]][1]}
            novas = []
            if d.get("arvore"):
                proprias = {t.nome.lower(): t for t in builder[1]}
                for linha in builder[2]:
                    r = TREE.match(linha)
                    if not r:
                        continue
                    nome, contra, pai, link, seq = r.group(2), TICK.findall(r.group(3)), TICK.findall(
                        r.group(4)), TICK.findall(r.group(5)), r.group(6)
                    t = proprias.get(nome.lower()) or _copiar(base[contra[0].lower()], nome)
                    if pai and t.fk:
                        t.fk = (t.fk[0], pai[0], link[0])
                    t.sequencia = seq
                    novas.append(t)
            elif d.get("arvore2"):
                mapa = {}
                for linha in builder[2]:
                    r = TREE2.match(linha)
                    if not r:
                        continue
                    nome, contra, desc = r.group(2), TICK.findall(r.group(3)), r.group(4).strip()
                    if contra:
                        t = _copiar(base[contra[0].lower()], nome)
                        mapa[contra[0].lower()] = nome
                    else:
                        n = NOVAS[nome]
                        t = _copiar(todas[n["colunas"].lower()], nome)
                        t.fk, t.origem = n["fk"], n["origem"]
                    q = re.match(r'"([^"]*)"', desc)
                    g = re.search(r"group `(\w+)`", desc)
                    t.descricao = q.group(1) if q else tag(g.group(1))
                    t.sequencia = nome
                    novas.append(t)
                for t in novas:
                    if t.fk and t.fk[1].lower() in mapa:
                        t.fk = (t.fk[0], mapa[t.fk[1].lower()], t.fk[2])
            else:
                for b in lidos[d["base"]][1]:
                    t = _copiar(b, b.nome.replace(d["de"], d["para"]))
                    if t.fk:
                        t.fk = (t.fk[0], t.fk[1].replace(d["de"], d["para"]), t.fk[2])
                    if t.sequencia:
                        t.sequencia = t.sequencia.replace(d["de"], d["para"])
                    novas.append(t)
            contagens = {t.nome.lower(): t.contagem for t in builder[1]}
            for t in novas:
                if t.nome in d.get("mudancas", {}):
                    _mudar(t, d["mudancas"][t.nome])
                t.contagem = contagens.get(t.nome.lower(), t.contagem)
                todas[t.nome.lower()] = t
            builder[1][:] = novas


def evento(builder):
    return re.match(r"MontarEstrutura_(S\d{4})_", builder).group(1)


def ident(nome):
    return "k" + nome


def emit_coluna(c):
    campos = [".nome = %s" % cstr(c.nome), ".tipo = %s" % c.tipo]
    if c.tamanho >= 0:
        campos.append(".tamanho = %d" % c.tamanho)
    if c.precisao >= 0:
        campos.append(".precisao = %d" % c.precisao)
    if c.notnull:
        campos.append(".nulo = tcNotNull")
    if c.default is not None:
        campos.append(".valorDefault = %s" % cstr(c.default))
    if c.check:
        campos.append(".check = %s" % cstr(c.check))
    if c.put:
        campos.append(".put = %s" % cstr(c.put))
    if c.descricao != tag(c.nome):
        campos.append(".descricao = %s" % cstr(c.descricao))
    if c.kind != "tcElemento":
        campos.append(".no = %s" % c.kind)
    if c.pai:
        campos.append(".pai = %s" % cstr(c.pai))
    return "    {" + ", ".join(campos) + "},"


CONTROLES = {"inlineMestre": "ccInlineMestre", "inlineDetalhe": "ccInlineDetalhe",
             "inlineDetalheChave": "ccInlineDetalheChave", "mestre": "ccMestre", "detalhe": "ccDetalhe"}


GRUPOS_ESOCIAL = Path(__file__).resolve().parents[2] / "src/core/esocial_staging/GruposESocial.h"
GRUPO = re.compile(r"^inline constexpr ColunaDecl (\w+)\[\] = \{\n(.*?)^\};", re.S | re.M)


def _canon(texto):
    return re.sub(r"\s+", " ", texto.strip()).rstrip(",")


def ler_grupos(caminho=GRUPOS_ESOCIAL):
    """The plain column groups of the header, longest first, each as its rows' text."""
    if not caminho.exists():
        return []
    grupos = []
    for nome, corpo in GRUPO.findall(caminho.read_text(encoding="utf-8")):
        linhas = re.split(r"\n(?=    \{)", corpo.rstrip("\n"))
        grupos.append((nome, [_canon(l) for l in linhas]))
    return sorted(grupos, key=lambda g: -len(g[1]))


def pedacos_colunas(linhas, grupos, usados):
    """Runs of own rows and names of the header groups they contain, in order."""
    canon = [_canon(l) for l in linhas]
    pedacos, proprias, i = [], [], 0
    while i < len(linhas):
        achado = next((g for g in grupos if canon[i:i + len(g[1])] == g[1]), None)
        if achado is None:
            proprias.append(linhas[i])
            i += 1
            continue
        if proprias:
            pedacos.append(proprias)
            proprias = []
        pedacos.append(achado[0])
        usados.add(achado[0])
        i += len(achado[1])
    if proprias:
        pedacos.append(proprias)
    return pedacos


def emit_evento(ev, builders, arrays, grupos=()):
    out = ["// Staging tables of event %s-%s, one builder per layout." % (ev[0], ev[1:]),
           '#include "core/esocial_staging/EstruturaESocial.h"', "",
           "namespace kelpo::core::esocial {", "", "using schema::ColunaDecl;", "using schema::FkDecl;",
           "using schema::IndexDecl;", "", "namespace {", ""]
    corpo = []
    usados = set()
    proprios = set()  # arrays are local to their file
    for nome, tabelas, *_ in builders:
        decls = []
        for t in tabelas:
            cols = arrays.get(t.copia.lower()) if t.copia else None
            if cols not in proprios:
                cols = None
            if cols is not None:
                arrays[t.nome.lower()] = cols
            else:
                pedacos = pedacos_colunas([emit_coluna(c) for c in t.colunas], grupos, usados)
                inteira = len(pedacos) == 1 and isinstance(pedacos[0], str)  # the table is one group
                cols = pedacos[0] if inteira else ident(t.nome)
                arrays[t.nome.lower()] = cols
                proprios.add(cols)
                if inteira:
                    pass
                elif len(pedacos) == 1:
                    out += ["constexpr ColunaDecl %s[] = {" % cols] + pedacos[0] + ["};", ""]
                else:
                    partes = [p if isinstance(p, str) else "{\n%s\n}" % "\n".join(p) for p in pedacos]
                    out += ["constexpr auto %s = schema::colunas(%s);" % (cols, ", ".join(partes)), ""]
            campos = [".nome = %s" % cstr(t.nome), ".descricao = %s" % cstr(t.descricao or "")]
            if t.log:
                campos.append(".log = %s" % cstr(t.log))
            campos.append(".colunas = %s" % cols)
            if t.fk:
                out.append("constexpr FkDecl %s_fk[] = {{.campos = %s, .tabela = %s, .referencias = %s, "
                           ".onDelete = tfCascade}};" % (ident(t.nome), cstr(t.fk[0]), cstr(t.fk[1]),
                                                         cstr(t.fk[2])))
                campos.append(".fks = %s_fk" % ident(t.nome))
            idx = ["{.campos = %s, .unico = true}" % cstr(u) for u in t.uniques]
            if t.indice:
                idx.append("{.campos = \"KELPO_DATA_INCLUSAO\", .nome = %s}" % cstr(t.indice))
            if idx:
                out.append("constexpr IndexDecl %s_ix[] = {%s};" % (ident(t.nome), ", ".join(idx)))
                campos.append(".indices = %s_ix" % ident(t.nome))
            campos.append(".controle = schema::%s" % CONTROLES[t.controle])
            if t.controle in ("mestre", "detalhe"):
                campos.append(".origem = %s" % cstr(t.origem))
            if t.sequencia:
                campos.append(".sequencia = %s" % cstr(t.sequencia))
            decls.append("    {" + ", ".join(campos) + "},")
        out += ["constexpr TabelaDecl k%s[] = {" % nome] + decls + ["};", ""]
        corpo += ["void TEstrutura_eSocial::%s() {" % nome, "  declararTabelas(k%s);" % nome, "}", ""]
    out += ["}  // namespace", ""] + corpo + ["}  // namespace kelpo::core::esocial", ""]
    if usados:
        out.insert(2, '#include "core/esocial_staging/GruposESocial.h"')
    return "\n".join(out)


def problemas(t, copias):
    p = list(t.unread)
    if not t.colunas and not (t.copia and t.copia.lower() in copias):
        p.append("sem colunas")
    if t.controle is None:
        p.append("controle ilegível")
    if t.descricao is None:
        p.append("sem descrição")
    if t.contagem is not None and t.colunas and t.contagem != len(t.colunas):
        p.append("%d colunas lidas, %d declaradas" % (len(t.colunas), t.contagem))
    nomes = {c.nome.lower() for c in t.colunas}
    for c in t.colunas:
        if c.pai and c.pai.lower() not in nomes:
            p.append("pai %s de %s ausente" % (c.pai, c.nome))
    return p


def main(argv):
    import subprocess
    if len(argv) != 2:
        sys.exit("uso: gen_schema_tables.py esocial <documento.md> <pasta de saída>")
    parts = ler(Path(argv[0]).read_text(encoding="utf-8"))
    aplicar_diferencas(parts)
    saida = Path(argv[1])
    por_evento, feitos, copias = {}, [], set()
    for part, builders in parts:
        for nome, tabelas, *_ in builders:
            erros = []
            for t in tabelas:
                erros += ["%s: %s" % (t.nome, e) for e in problemas(t, copias)]
                copias.add(t.nome.lower())
            if erros or not tabelas:
                print("%s %s não importado: %s" % (part, nome, "; ".join(erros) or "sem tabelas"), file=sys.stderr)
                continue
            por_evento.setdefault(evento(nome), []).append((nome, tabelas))
            feitos.append(nome)
    arquivos = {saida / ("Evento%s.cpp" % ev): bs for ev, bs in por_evento.items()}
    existentes = [str(p) for p in arquivos if p.exists()]
    if existentes:
        sys.exit("recusado: já declarado, edite à mão: " + ", ".join(existentes))
    arrays = {}
    grupos = ler_grupos()
    for path, bs in arquivos.items():
        texto = emit_evento(path.stem[len("Evento"):], bs, arrays, grupos)
        try:
            estilo = Path(__file__).resolve().parents[2] / "src/core/esocial_staging" / path.name
            texto = subprocess.run(["clang-format", "--assume-filename=" + str(estilo)], input=texto,
                                   capture_output=True, text=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            pass
        path.write_text(texto, encoding="utf-8")
    print("\n".join(feitos))
    return 0
