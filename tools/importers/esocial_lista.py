"""Reader of the nested-list staging notation, for gen_schema_tables.py.

A table is a bold line (`name` and its description in quotes), a paragraph
saying master or detail (parent, key column and referenced group column),
unique constraints, the inclusion-date index, log-trigger name, custom
sequence name, "Not added to the data dictionary" and the control columns;
then a bullet list of XML nodes: each group (or the detail's key column) is
a bullet `tag` (group) / (key column) / (continued), a colon and its element
and attribute children separated by semicolons, child groups nested below.
An element is `name` type [not null] [default "v"] [check n from `put`];
an attribute carries "@" before its name. Check names are chk_ + the table
name cut to 19 characters + _N_ + n.

Each section ends with a table of its tables and their XML-node column
counts: every table read is checked against it. Tables that a layout gives
as differences from a twin ("XML-node columns as in `T`") take T's columns
and the changes kept in esocial_diferencas_lista.py.

Writes one .cpp per event (Evento<code>_<suffix>.cpp), refusing to
overwrite, through the writer of esocial_staging.py.
"""
import re
import sys
from pathlib import Path

import esocial_staging as base

# Tables whose control columns the listing declares as their first columns.
base.CONTROLES["beneficio"] = "ccNenhum"

SECAO = re.compile(r"^# \w+ (\d+\.\d+): (.*)$")
BOLD = re.compile(r'^\*\*`(\w+)`\*\*\s*(?:"(.*)")?(?::\s*as `(\w+)`.*)?\s*$')
BULLET = re.compile(r"^( *)- (@?)`(\w+)` \((group|key column|continued)\)(?::\s*(.*))?$")
ELEM = re.compile(r"^(@?)`(\w+)` (int|varchar|char|decimal|date|timestamp|text)(?:\((\d+)(?:,\s*(\d+))?\))?(.*)$")
BOLD2 = re.compile(r"^\*\*`(\w+)`\*\*: (master|detail of `(\w+)`: its `(\w+)` refers to `(\w+)` there); (.*)$")
LINHA2 = re.compile(r"^\|\s*`(\w+)`\s*\|\s*([GEA])\s*\|([^|]*)\|\s*tc(\w+)(?:\((\d+)(?:,(\d+))?\))?\s*\|([^|]*)(?:\|([^|]*))?\|\s*$")
TIPOS2 = {"Int": "int", "Varchar": "varchar", "Char": "char", "Decimal": "decimal", "Date": "date",
          "TimeStamp": "timestamp", "Text": "text"}
MEMBRO = re.compile(r"^\|\s*`(\w+)`\s*\|\s*(master|detail)\s*\|[^|]*\|\s*(\d+)\s*\|")
COMO = re.compile(r"XML-node columns as in `(\w+)`")
TIPOS = {"int": "integer"}


class Coluna(base.Coluna):
    def __init__(self, nome, kind, pai, tipo, tamanho=None, precisao=None, notas=""):
        tipo = TIPOS.get(tipo, tipo)
        texto = tipo + ("(%s%s)" % (tamanho, ", " + precisao if precisao else "") if tamanho else "")
        super().__init__(nome, kind, pai, texto, notas)
        self.descricao_propria = None


def ler_elemento(texto, pai, tabela):
    m = ELEM.match(texto.strip())
    if not m:
        raise ValueError("elemento ilegível: %r" % texto)
    arroba, nome, tipo, tam, prec, resto = m.groups()
    notas = []
    if "not null" in resto:
        notas.append("not null")
    d = re.search(r'default [`"]([^`"]*)[`"]', resto)
    if d:
        notas.append('default "%s"' % d.group(1))
    ck = re.search(r"check (\d+) from `(\w+)`", resto)
    if ck:
        notas.append("check `chk_%s_N_%s` pick list `%s`" % (tabela[:19], ck.group(1), ck.group(2)))
    return Coluna(nome, "attribute" if arroba else "element", pai, tipo, tam, prec, " ".join(notas))


class Tabela(base.Tabela):
    def __init__(self, nome, descricao):
        super().__init__(nome, '"%s"' % descricao)
        self.descricao = base.cut250(descricao)
        self.adicionada = True
        self.twin = None
        self.prosa_lida = False
        self.controle = None
        self.fk = None
        self.uniques = []
        self.indice = None
        self.log = None
        self.sequencia = None

    def ler_prosa(self, linha):
        m = re.match(r"Detail table of `(\w+)`: key column `(\w+)` references `(\w+)`\.`(\w+)`", linha)
        if m:
            self.fk = (m.group(2), m.group(3), m.group(4))
            self.controle = "inlineDetalhe"
            self.prosa_lida = True
        elif linha.startswith("Master table"):
            self.controle = "inlineMestre"
            self.prosa_lida = True
        u = re.search(r"Unique constraints? on ([^.]*)\.", linha)
        if u:
            self.uniques = base.TICK.findall(u.group(1))
        i = re.search(r"Index `(\w+)` on `KELPO_DATA_INCLUSAO`", linha)
        if i:
            self.indice = i.group(1)
        lg = re.search(r"Log trigger `(\w+)`", linha)
        if lg:
            self.log = lg.group(1)
        sq = re.search(r"Custom sequence name `(\w+)`", linha)
        if sq:
            self.sequencia = sq.group(1)
        cx = re.search(r"Control columns of an S-1\.x (master|detail) \(`addCampos\w+`, source table `(\w+)`\)", linha)
        if cx:
            self.controle = "mestre" if cx.group(1) == "master" else "detalhe"
            self.origem = cx.group(2)
        if "Not added to the data dictionary" in linha:
            self.adicionada = False
        if "with `KELPO_CHAVE` (nullable)" in linha and self.controle == "inlineDetalhe":
            self.controle = "inlineDetalheChave"
        c = COMO.search(linha)
        if c:
            self.twin = c.group(1)


def ler_tabela2(b):
    """A table line of the column-table notation: kind, link, comment, control set, keys and names."""
    nome, kind, pai, chave, ref, resto = b.groups()
    c = re.match(r'comment "(.*)"; ((?:master|detail|benefit) control columns.*)$', resto)
    t = Tabela(nome, c.group(1))
    t.cols2 = True
    resto = c.group(2)
    if pai:
        t.fk = (chave, pai, ref)
    if resto.startswith("benefit control columns"):
        t.controle = "beneficio"
        t.colunas = controle_beneficio(re.search(r'`KELPO_TABELA` default "(\w+)"', resto).group(1))
    elif "of `TEstrutura_eSocial.addCampos" in resto:
        t.controle = "mestre" if resto.startswith("master") else "detalhe"
        t.origem = re.search(r'source table "(\w+)"', resto).group(1)
    else:
        t.controle = "inlineMestre" if resto.startswith("master") else "inlineDetalhe"
    u = re.search(r"unique constraints? on ([^;]*)", resto)
    if u:
        t.uniques = base.TICK.findall(u.group(1))
    lg = re.search(r"audit trigger name `(\w+)`", resto)
    t.log = lg.group(1) if lg else None
    i = re.search(r"index `(\w+)` on `KELPO_DATA_INCLUSAO`", resto)
    t.indice = i.group(1) if i else None
    return t


def controle_beneficio(origem):
    """The control set of the benefit masters, declared as the table's first columns."""
    def col(nome, tipo, notas, descricao, auto=False):
        c = Coluna(nome, "element", None, tipo, notas=notas)
        c.descricao = descricao
        if auto:
            c.tipo = "tcAutoInt"
        return c
    return [col("KELPO_ID", "integer", "not null", "ID da Tabela controlado pelo KELPO", True),
            col("KELPO_DATA_INCLUSAO", "timestamp", 'not null default "NOW"', "Data da inclusão do registro"),
            col("KELPO_TABELA", "varchar(30)", 'not null default "%s"' % origem, "Tabela que gerou o registro"),
            col("KELPO_CHAVE", "varchar(15)", "not null", "Chave da tabela que gerou o registro"),
            col("KELPO_CODIGO_RETORNO", "varchar(3)", "", "Código de retorno do eSocial")]


def ler_linha2(t, r):
    nome, kind, pai, tipo, tam, prec, check, _ = r.groups()
    if not getattr(t, "com_check", False):
        check = ""
    pai = base.TICK.findall(pai)
    notas = ""
    ck = re.match(r"\s*(\d+),\s*`(\w+)`", check)
    if ck:
        n = ck.group(1)
        notas = "check `chk_%s_N_%s` pick list `%s`" % (t.nome[:30 - 7 - len(n)], n, ck.group(2))
    papel = {"G": "group", "E": "element", "A": "attribute"}[kind]
    if nome == "procEmi" and t.nome.lower().endswith("_v_s_1_0_00"):
        notas += ' default "1"'  # the layout's emission process: the employer's own program
    t.colunas.append(Coluna(nome, papel, pai[0] if pai else None, TIPOS2[tipo], tam, prec, notas))


def ler_lista(tabela, linhas):
    """Bullets -> columns in declaration order."""
    pilha = []  # (indent, tag)
    for linha in linhas:
        b = BULLET.match(linha)
        if not b:
            raise ValueError("linha ilegível: %r" % linha)
        recuo, _, tag, kind, filhos = len(b.group(1)), b.group(2), b.group(3), b.group(4), b.group(5)
        while pilha and pilha[-1][0] >= recuo:
            pilha.pop()
        pai = pilha[-1][1] if pilha else None
        if kind == "group":
            tabela.colunas.append(Coluna(tag, "group", pai, "int"))
        elif kind == "key column":
            c = Coluna(tag, "element", None, "int")
            c.descricao = tabela.descricao
            tabela.colunas.append(c)
        pilha.append((recuo, tag))
        for filho in (filhos or "").split(";"):
            if filho.strip():
                tabela.colunas.append(ler_elemento(filho, tag, tabela.nome))


def ler(texto):
    """Sections -> [(number, [Tabela], {table: count})]."""
    secoes = []
    tabela, lista = None, []

    def fechar():
        if tabela is not None and lista:
            ler_lista(tabela, lista)

    for linha in texto.splitlines():
        s = SECAO.match(linha)
        if s:
            fechar()
            tabela, lista = None, []
            secoes.append((s.group(1), [], {}))
            continue
        if not secoes:
            continue
        b2 = BOLD2.match(linha)
        if b2:
            fechar()
            tabela, lista = ler_tabela2(b2), []
            secoes[-1][1].append(tabela)
            continue
        if linha.startswith("| Column |") and tabela is not None:
            tabela.com_check = "Check no." in linha
        r2 = LINHA2.match(linha)
        if r2 and tabela is not None and getattr(tabela, "cols2", False):
            ler_linha2(tabela, r2)
            continue
        b = BOLD.match(linha)
        if b:
            fechar()
            tabela, lista = Tabela(b.group(1), b.group(2) or ""), []
            tabela.twin = b.group(3)
            secoes[-1][1].append(tabela)
            continue
        m = MEMBRO.match(linha)
        if m:
            secoes[-1][2][m.group(1)] = int(m.group(3))
        if tabela is None:
            continue
        if linha.startswith(("|", "#", "**")) and not getattr(tabela, "cols2", False) or linha.startswith("#"):
            fechar()
            tabela, lista = None, []
            continue
        if BULLET.match(linha):
            lista.append(linha)
        elif linha.strip() and not lista:
            tabela.ler_prosa(linha)
    fechar()
    return secoes


def copiar_anterior(nome, todas, anterior):
    """A table the listing names only in its table of members: the same table
    of the previous layout version under the new version's names."""
    import copy
    for novo, velho in anterior.items():
        if nome.endswith(novo):
            twin = todas[(nome[:-len(novo)] + velho).lower()]
            t = copy.copy(twin)
            t.nome, t.twin, t.copia = nome, twin.nome, None
            t.colunas, t.uniques = list(twin.colunas), list(twin.uniques)
            if twin.fk:
                t.fk = (twin.fk[0], twin.fk[1].replace(velho, novo), twin.fk[2])
            if twin.sequencia:
                t.sequencia = nome
            return t
    raise ValueError("%s: tabela não listada e sem versão anterior" % nome)


def aplicar_diferencas(secoes):
    from esocial_diferencas_lista import ANTERIOR, DESLOCAMENTOS, DIFERENCAS
    todas = {}
    for _, tabelas, contagens in secoes:
        lidas = {t.nome: t for t in tabelas}
        if contagens and any(n not in lidas for n in contagens):
            conhecidas = {**todas, **{k.lower(): v for k, v in lidas.items()}}
            tabelas.clear()
            for n in contagens:
                t = lidas.get(n) or copiar_anterior(n, conhecidas, ANTERIOR)
                conhecidas[n.lower()] = t
                tabelas.append(t)
        for t in tabelas:
            if t.twin:
                herdar(t, todas[t.twin.lower()], DESLOCAMENTOS, DIFERENCAS.get(t.nome, []))
            todas[t.nome.lower()] = t


def trocar_layout(nome, de, para):
    return nome.replace(de[-6:], para[-6:]) if nome else nome


def herdar(t, twin, deslocamentos, mudancas):
    """The twin's columns with the checks renamed and renumbered, then the changes."""
    import copy
    desloc = deslocamentos.get(t.nome, deslocamentos.get(t.nome[:5], 0))
    passos = desloc if isinstance(desloc, list) else [(None, desloc)]
    delta, proximos = passos[0][1], list(passos[1:])
    t.colunas = []
    for c in twin.colunas:
        if proximos and c.nome.lower() == proximos[0][0].lower():
            delta = proximos.pop(0)[1]
        c = copy.copy(c)
        if c.check:
            n = int(c.check.rsplit("_N_", 1)[1]) + delta
            c.check = "chk_%s_N_%d" % (t.nome[:19], n)
        t.colunas.append(c)
    if not t.prosa_lida:
        t.controle, t.uniques = twin.controle, list(twin.uniques)
        if twin.fk:
            t.fk = (twin.fk[0], trocar_layout(twin.fk[1], twin.nome, t.nome), twin.fk[2])
        if twin.log == twin.nome:
            t.log = t.nome
        if twin.indice == twin.nome + "_I1":
            t.indice = t.nome + "_I1"
        t.sequencia = trocar_layout(twin.sequencia, twin.nome, t.nome)
    base._mudar(t, [m for m in mudancas if m[0] not in ("check", "log", "indice")])
    for m in mudancas:
        if m[0] == "check":
            mudar_check(t, m[1], m[2])
        elif m[0] == "log":
            t.log = m[1]
        elif m[0] == "indice":
            t.indice = m[1]
    if "_V_2_4_" in t.nome and (not t.log or not t.indice):
        raise ValueError("%s: nome do log ou do índice não listado" % t.nome)


def mudar_check(t, coluna, numero):
    for c in t.colunas:
        if c.nome.lower() == coluna.lower():
            c.check = "chk_%s_N_%d" % (t.nome[:19], numero)
            return
    raise ValueError("%s: coluna %s ausente" % (t.nome, coluna))


def problemas(t, contagens):
    p = list(t.unread)
    n = contagens.get(t.nome)
    if n is None and contagens:
        p.append("ausente da tabela de membros")
    elif n is not None and n != len(t.colunas):
        p.append("%d colunas lidas, %d declaradas" % (len(t.colunas), n))
    if t.controle is None:
        p.append("controle ilegível")
    nomes = [c.nome.lower() for c in t.colunas]
    if len(set(nomes)) != len(nomes):
        p.append("nomes repetidos")
    for c in t.colunas:
        if c.pai and c.pai.lower() not in nomes:
            p.append("pai %s de %s ausente" % (c.pai, c.nome))
    return p


def evento(nome):
    return re.match(r"(S\d{4})_", nome, re.I).group(1).upper()


def builder(t, sufixo):
    return "MontarEstrutura_%s_0_V_%s" % (evento(t.nome), sufixo)


def main(argv):
    import subprocess
    if len(argv) != 3:
        sys.exit("uso: gen_schema_tables.py esocial-lista <documento.md> <pasta de saída> <sufixo do arquivo>")
    secoes = ler(Path(argv[0]).read_text(encoding="utf-8"))
    aplicar_diferencas(secoes)
    saida, sufixo = Path(argv[1]), argv[2]
    por_evento, erros = {}, []
    for part, tabelas, contagens in secoes:
        for t in tabelas:
            erros += ["%s %s: %s" % (part, t.nome, e) for e in problemas(t, contagens)]
            layout = re.search(r"_V_(\w+)$", t.nome, re.I).group(1).upper()
            nome = builder(t, layout)
            bs = por_evento.setdefault(evento(t.nome), [])
            if not bs or bs[-1][0] != nome:
                bs.append((nome, []))
            bs[-1][1].append(t)
    if erros:
        print("\n".join(erros), file=sys.stderr)
        return 1
    # A table whose columns come out exactly as its twin's shares the twin's array.
    todas = {t.nome.lower(): t for _, tabelas, _ in secoes for t in tabelas}
    for t in todas.values():
        twin = todas.get((t.twin or "").lower())
        if twin and [base.emit_coluna(c) for c in t.colunas] == [base.emit_coluna(c) for c in twin.colunas]:
            t.copia = twin.nome
    arquivos = {saida / ("Evento%s_%s.cpp" % (ev, sufixo)): bs for ev, bs in por_evento.items()}
    existentes = [str(p) for p in arquivos if p.exists()]
    if existentes:
        sys.exit("recusado: já declarado, edite à mão: " + ", ".join(existentes))
    grupos = base.ler_grupos()
    for path, bs in arquivos.items():
        texto = base.emit_evento(path.stem[len("Evento"):].split("_")[0], bs, {}, grupos)
        try:
            estilo = Path(__file__).resolve().parents[2] / "src/core/esocial_staging" / path.name
            texto = subprocess.run(["clang-format", "--assume-filename=" + str(estilo)], input=texto,
                                   capture_output=True, text=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            pass
        path.write_text(texto, encoding="utf-8")
    for _, tabelas, _ in secoes:
        print("%s: %d tabelas, %d colunas, %d fks" % (
            tabelas[0].nome[-6:] if tabelas else "-", len(tabelas),
            sum(len(t.colunas) for t in tabelas), sum(1 for t in tabelas if t.fk)))
    return 0
